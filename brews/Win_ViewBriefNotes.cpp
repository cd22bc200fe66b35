/*
 * Shows a brew's brew::kNotes field through NotesViewer, with the brief-notes title and help.
 */
#include "brews/Win_ViewBriefNotes.h"

namespace vm {

Win_ViewBriefNotes::Win_ViewBriefNotes(const BrewRecord& record, QWidget* parent)
    : NotesViewer(kProcedure, "Brief notes viewer...", brew::kNotes, record, parent) {
  setHelp("Brief notes viewer...", kProcedure);
}

}  // namespace vm
