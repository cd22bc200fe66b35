// Rpt_SingleSelectedBrewOnly: the full record of the brew selected in the
// brew browser on one sheet, with its brief and detailed notes as rich text
// in areas that grow to take the whole of each note, continuing on the
// following pages when a note is long.
#pragma once

#include <string>

#include "reports/SingleBrewReport.h"

class QWidget;

namespace vm {

class SingleSelectedBrewOnly : public SingleBrewReport {
 public:
  // `includeNotes` false prints both notes areas empty (the report's own
  // copy of the brew loses its notes; the stored brew is never touched).
  SingleSelectedBrewOnly(const BrewRecord& selected, bool includeNotes);
  ~SingleSelectedBrewOnly() override;

  // The values worked out when the progress window opens.
  const std::string& batchName2() const { return batchName2_; }
  const std::string& sugarString() const { return sugarStrg_; }
  const std::string& water() const { return water_; }
  const std::string& tempString() const { return tempStrg_; }
  const std::string& alcString() const { return alcStrg_; }
  const std::string& oTemp() const { return oTemp_; }
  const std::string& fTemp() const { return fTemp_; }

  // LOC:OTEMP / LOC:FTEMP of a free-text temperature under GLO:TEMPPROMPT.
  static std::string temperatureText(const std::string& field, int tempPrompt);

 protected:
  void computeOnOpen() override;
  void perRecord() override;
  report::PageLayout pageLayout() override;
  std::vector<report::Band> detailBands() override;

 private:
  bool includeNotes_;
  std::string batchName2_, sugarStrg_, water_, tempStrg_, alcStrg_, oTemp_, fTemp_;
};

// Asks whether to include the notes (only when the brew has any), then runs
// the report on the caller's behalf; the caller waits for its preview.
ReportRun* Rpt_SingleSelectedBrewOnly(const BrewRecord& selected, QWidget* caller = nullptr);

}  // namespace vm
