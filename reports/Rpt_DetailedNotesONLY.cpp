// Rpt_DetailedNotesONLY: the detailed notes of the selected brew on their own.
#include "reports/NotesOnlyReport.h"

namespace vm {

ReportRun* Rpt_DetailedNotesONLY(const BrewRecord& selected, QWidget* caller) {
  return ReportRun::start(new NotesOnlyReport(selected, true), caller);
}

}  // namespace vm
