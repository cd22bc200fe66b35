// What an entry takes as it is typed into, by the picture of its value.
//
// A number picture ("@N4B", "@N-10.2") takes only what it can show: digits,
// a point where it has places, a leading minus where it has "-", no more
// places than it shows and no more digits than fit its width.  Anything
// else typed or pasted is refused there and then, so the entry never holds
// text that would be read as some other number.  A text picture ("@s45")
// takes at most its width in characters.  Other pictures leave the entry
// as it is.
#pragma once

#include <QValidator>

#include <string>
#include <string_view>

#include "base/Picture.h"

class QLineEdit;

namespace vm {

class NumberPictureValidator : public QValidator {
 public:
  NumberPictureValidator(std::string_view picture, QObject* parent);

  // Invalid: a character or a length the picture cannot show.
  // Intermediate: the start of a number ("-", ".").  Acceptable: a number,
  // or nothing (zero).
  State validate(QString& input, int& pos) const override;
  // What cannot be read as a number when the entry is left is cleared.
  void fixup(QString& input) const override;

 private:
  Picture picture_;
};

void setEntryPicture(QLineEdit* entry, std::string_view picture);

}  // namespace vm
