/*
 * The run must go start(), then work() until it returns false, then finish() or abandon(). start()
 * opens the QSaveFile and the brew table and records the lowest and highest record numbers. work()
 * reads pages by record-number key, resuming after the last record read, and gathers lines in
 * buffer_. flush() writes buffer_ to the file once it reaches 256 KiB, and finish() writes the
 * rest and commits. fail() records the reason and sets atEnd_, so any later work() call stops at
 * once.
 */
#include "export/CsvExportRun.h"

#include <QFileInfo>
#include <QString>
#include <QStringEncoder>

#include "export/CsvFormat.h"
#include "store/Fields.h"

namespace vm::csv {

namespace {

// Bytes gathered before they go to the file.
constexpr std::size_t kFlushSize = 256 * 1024;

// The file's own character set; the lines arrive as UTF-8.
QByteArray encoded(const std::string& utf8) {
#ifdef Q_OS_WIN
  // Made once and shared by every flush of every run in the process.
  static QStringEncoder encoder(QStringConverter::System);
  return encoder.encode(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
#else
  // fromRawData does not copy, so the bytes point into buffer_; flush() writes them before it
  // clears buffer_.
  return QByteArray::fromRawData(utf8.data(), static_cast<qsizetype>(utf8.size()));
#endif
}

}  // namespace

CsvExportRun::CsvExportRun(std::int32_t singleBrew) : single_(singleBrew) {}

CsvExportRun::~CsvExportRun() {
  abandon();
}

// A later failure overwrites the reason recorded by an earlier one.
void CsvExportRun::fail(Result why, std::string text) {
  failure_ = why;
  error_ = std::move(text);
  atEnd_ = true;
}

CsvExportRun::Result CsvExportRun::start() {
  // A folder of that name would only be found out by the final rename.
  if (QFileInfo(kExportFileName).isDir()) {
    fail(Result::FileError, "it is a folder");
    return failure_;
  }
  file_ = std::make_unique<QSaveFile>(QString::fromLatin1(kExportFileName));
  if (!file_->open(QIODevice::WriteOnly)) {
    fail(Result::FileError, file_->errorString().toStdString());
    file_.reset();
    return failure_;
  }
  // abandon() here also drops the temporary file that was just opened.
  if (table_.open() != Status::Ok) {  // the store has shown its message
    fail(Result::TableError, table_.errorText());
    abandon();
    return failure_;
  }
  BrewRecord first, last;
  Status s = table_.first(view_, first);
  if (s == Status::Ok) s = table_.last(view_, last);
  // NotFound from either end means the table is empty. The file stays open with atEnd_ set, so
  // finish() commits an empty file.
  if (s == Status::NotFound) {
    atEnd_ = true;
    return Result::Empty;
  }
  if (s != Status::Ok) {
    fail(Result::TableError, table_.errorText());
    return failure_;
  }
  low_ = first.recordNumber;
  high_ = last.recordNumber;
  // Reserving past the flush size lets the buffer reach the threshold without reallocating.
  buffer_.reserve(kFlushSize + 4096);
  return Result::Ok;
}

bool CsvExportRun::work(std::chrono::steady_clock::duration budget) {
  if (atEnd_ || !file_) return false;
  const auto until = std::chrono::steady_clock::now() + budget;
  // A do-while loop, so each call reads at least one page even with a zero budget.
  do {
    const Status s = haveLast_ ? table_.pageAfter(view_, last_, kBrewsPerRead, page_)
                               : table_.firstPage(view_, kBrewsPerRead, page_);
    if (s != Status::Ok) {
      fail(Result::TableError, table_.errorText());
      return false;
    }
    if (page_.empty()) {
      atEnd_ = true;
      break;
    }
    for (const BrewRecord& brew : page_) {
      ++lineNumber_;
      if (single_ == 0) {
        appendLine(buffer_, exportRecordOf(brew, lineNumber_));
        ++written_;
      } else if (brew.recordNumber == single_) {
        singleKit_ = std::string(trimRight(brew.brewKit));
        appendLine(buffer_, exportRecordOf(brew, lineNumber_));
        ++written_;
      }
    }
    // Only the last record is kept, as the key from which pageAfter() resumes.
    last_ = std::move(page_.back());
    haveLast_ = true;
    if (buffer_.size() >= kFlushSize && !flush(false)) return false;
  } while (std::chrono::steady_clock::now() < until);
  // True when the budget ran out with brews left; false once the table has ended.
  return !atEnd_;
}

bool CsvExportRun::flush(bool all) {
  // With all false, nothing is written below kFlushSize. With all true, any non-empty buffer is
  // written. A short write counts as a failure.
  if (buffer_.empty() || (!all && buffer_.size() < kFlushSize)) return true;
  const QByteArray bytes = encoded(buffer_);
  if (file_->write(bytes) != bytes.size()) {
    fail(Result::FileError, file_->errorString().toStdString());
    return false;
  }
  buffer_.clear();
  return true;
}

bool CsvExportRun::finish() {
  table_.close();
  // If start() failed or abandon() ran, there is nothing to commit; the result reports whether no
  // failure was recorded.
  if (!file_) return failure_ == Result::Ok;
  if (failure_ == Result::FileError || !flush(true)) {
    abandon();
    return false;
  }
  // commit() renames the temporary file over the export file.
  if (!file_->commit()) {
    fail(Result::FileError, file_->errorString().toStdString());
    file_.reset();
    return false;
  }
  file_.reset();
  return true;
}

void CsvExportRun::abandon() {
  table_.close();
  file_.reset();  // an uncommitted QSaveFile removes its temporary file
}

// Example: with low 10, high 110 and the last record read at 60, the result is 50*100/100 = 50. A
// single record (high equal to low) gives 100.
int CsvExportRun::percent() const {
  if (!haveLast_) return 0;
  if (high_ <= low_) return 100;
  const std::int64_t at = last_.recordNumber;
  return static_cast<int>((at - low_) * 100 / (high_ - low_));
}

}  // namespace vm::csv
