// Win_ViewBriefNotes: the brief notes (ALE:NOTES) of a brew in a large, resizable
// window for comfortable reading; Print runs the notes report of that brew.
#pragma once

#include "brews/NotesViewer.h"

namespace vm {

class Win_ViewBriefNotes : public NotesViewer {
  Q_OBJECT
 public:
  static constexpr const char* kProcedure = "Win_ViewBriefNotes";

  explicit Win_ViewBriefNotes(const BrewRecord& record, QWidget* parent = nullptr);
};

}  // namespace vm
