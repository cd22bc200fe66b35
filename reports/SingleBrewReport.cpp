#include "reports/SingleBrewReport.h"

#include <QTextDocument>

#include <cctype>
#include <cstdlib>

#include "platform/richtext/Rtf.h"
#include "store/Globals.h"

namespace vm {

SingleBrewReport::SingleBrewReport(std::string procedure, Find find, const BrewRecord& selected)
    : ReportRun(std::move(procedure)), find_(find), selected_(selected) {}

double SingleBrewReport::leadingNumber(const std::string& text) {
  // As a number reads from text: blanks before it are skipped, then an
  // optional sign, digits and one point; anything else ends it.
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  std::string number;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) number += text[i++];
  bool point = false, digits = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (std::isdigit(static_cast<unsigned char>(c))) {
      digits = true;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      break;
    }
    number += c;
  }
  return digits ? std::strtod(number.c_str(), nullptr) : 0;
}

std::string SingleBrewReport::batchOrKit(const BrewRecord& brew) {
  const bool blank = brew.brewBatchName.find_first_not_of(' ') == std::string::npos;
  return blank ? brew.brewKit : brew.brewBatchName;
}

std::shared_ptr<QTextDocument> SingleBrewReport::noteDocument(const std::string& rtfText,
                                                              const report::FontSpec& font) {
  if (!rtf::holdsAnything(rtfText)) return nullptr;
  auto doc = std::make_shared<QTextDocument>();
  // Text without a font of its own prints in the area's font.
  doc->setDefaultFont(report::qtFont(font));
  rtf::read(rtfText, *doc);
  return doc;
}

bool SingleBrewReport::openTables() {
  if (find_ == Find::NoBrew) return true;  // a blank sheet reads nothing
  return brews_.open() == Status::Ok;
}

void SingleBrewReport::closeTables() {
  if (find_ != Find::NoBrew) brews_.close();
}

void SingleBrewReport::prepare() {
  switch (find_) {
    case Find::NoBrew:
      found_ = true;
      break;
    case Find::ByRecord:
      found_ =
          brews_.fetchRecord(FieldValue{std::int64_t{selected_.recordNumber}}, brew_) == Status::Ok;
      break;
    case Find::ByBatchNumber:
      // The key leaves out brews without a batch number, so batch 0 finds
      // nothing.
      found_ = selected_.batchNumber != 0 &&
               brews_.fetch(brew::kKeyBrewNumber, FieldValue{std::int64_t{selected_.batchNumber}},
                            brew_) == Status::Ok;
      break;
  }
  computeOnOpen();
  setPage(pageLayout());
  bands_ = detailBands();
}

bool SingleBrewReport::printNext() {
  if (done_ || !found_) return false;
  done_ = true;
  perRecord();
  for (int i = bandRepeats(); i > 0; --i)
    for (const report::Band& band : bands_) writer().print(band);
  return true;
}

void clearAgeString() {
  globals().ageString.clear();
}

}  // namespace vm
