/*
 * Shows a brew's brew::kNotesBig field through NotesViewer, with the detailed-notes title and
 * help.
 */
#include "brews/Win_ViewDetailedNotes.h"

namespace vm {

Win_ViewDetailedNotes::Win_ViewDetailedNotes(const BrewRecord& record, QWidget* parent)
    : NotesViewer(kProcedure, "Detailed notes viewer...", brew::kNotesBig, record, parent) {
  setHelp("Detailed notes viewer...", kProcedure);
}

}  // namespace vm
