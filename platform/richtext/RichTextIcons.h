// The notes toolbar's pictures, drawn here with QPainter so they are our own
// and sharp at any size.
#pragma once

#include <QIcon>
#include <QString>

namespace vm {

// `name` is the toolbar command: "template", "find", "replace", "cut",
// "copy", "paste", "undo", "redo", "tabs", "indents", "alignLeft",
// "alignCentre", "alignRight", "alignJustify", "bullets", "bold", "italic",
// "underline", "fontColour", "highlight".
QIcon richTextIcon(const QString& name);
// A square of the colour, for the colour menus; an empty colour draws the
// "automatic" cross.
QIcon colourSwatch(const QColor& colour);

}  // namespace vm
