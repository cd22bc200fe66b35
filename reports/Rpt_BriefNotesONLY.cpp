// Rpt_BriefNotesONLY: the brief notes of the selected brew on their own.
#include "reports/NotesOnlyReport.h"

namespace vm {

ReportRun* Rpt_BriefNotesONLY(const BrewRecord& selected, QWidget* caller) {
  return ReportRun::start(new NotesOnlyReport(selected, false), caller);
}

}  // namespace vm
