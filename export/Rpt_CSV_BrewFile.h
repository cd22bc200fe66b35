// Rpt_CSV_BrewFile: the one-page key to the columns of a one-brew export.
// Every field of the brew with its label, in the order of the file's
// columns, so that the user can tell which value is which in a file that
// has no header line.  The printer is chosen first ("Choose Printer"), then
// the brew is read with the usual progress window and its page previewed;
// printing from the preview goes to the printer already chosen.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "reports/ReportRun.h"
#include "store/Tables.h"

class QWidget;

namespace vm {

class Rpt_CSV_BrewFile : public ReportRun {
 public:
  static constexpr const char* kProcedure = "Rpt_CSV_BrewFile";

  // The brew with this record number.
  explicit Rpt_CSV_BrewFile(std::int32_t recordNumber);

  // Asks for the printer, then runs the report on `caller`, which stays
  // blocked until the preview closes.  `then` runs when it is all over:
  // after the preview, or at once when the printer choice was cancelled.
  static void print(QWidget* caller, std::int32_t recordNumber, std::function<void()> then = {});

  // The report's stock text: "Yes" when the stock flag is numerically 1.
  static std::string stockText(const BrewRecord& brew);

 protected:
  bool openTables() override;
  void closeTables() override;
  void prepare() override;
  bool printNext() override;
  report::PreviewOptions previewOptions() const override;

 private:
  report::PageLayout pageLayout() const;
  report::Band keyBand();

  std::int32_t recordNumber_;
  BrewTable brews_;
  View view_;
  BrewRecord brew_;
  bool done_ = false;
  report::Band key_;
};

}  // namespace vm
