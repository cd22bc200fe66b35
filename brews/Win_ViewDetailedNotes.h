// Win_ViewDetailedNotes: the detailed notes (ALE:NOTESBIG) of a brew in a large, resizable
// window for comfortable reading; Print runs the notes report of that brew.
#pragma once

#include "brews/NotesViewer.h"

namespace vm {

class Win_ViewDetailedNotes : public NotesViewer {
  Q_OBJECT
 public:
  static constexpr const char* kProcedure = "Win_ViewDetailedNotes";

  explicit Win_ViewDetailedNotes(const BrewRecord& record, QWidget* parent = nullptr);
};

}  // namespace vm
