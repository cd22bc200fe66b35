/*
 * Turns a picture string into limits on a QLineEdit: a maximum length for text pictures, and for
 * number pictures a NumberPictureValidator that checks sign, point, digits and width as the user
 * types.
 */
#include "platform/EntryPicture.h"

#include <QLineEdit>

#include <algorithm>

namespace vm {

NumberPictureValidator::NumberPictureValidator(std::string_view picture, QObject* parent)
    : QValidator(parent), picture_(Picture::parse(picture)) {}

QValidator::State NumberPictureValidator::validate(QString& input, int&) const {
  // A blank is nothing a number picture shows; zero under "B" is no text.
  const QString& text = input;
  if (text.isEmpty()) return Acceptable;
  int at = 0;
  bool minus = false;
  if (text[0] == '-') {
    if (!picture_.allowMinus) return Invalid;
    minus = true;
    ++at;
  }
  int whole = 0, places = 0;
  bool point = false;
  for (; at < text.size(); ++at) {
    const QChar c = text[at];
    if (c == '.') {
      // A second point is refused, and so is any point where the picture has no places.
      if (point || picture_.places == 0) return Invalid;
      point = true;
    } else if (c.isDigit() && c.unicode() < 128) {
      (point ? places : whole)++;
    } else {
      return Invalid;
    }
  }
  if (places > picture_.places) return Invalid;
  // The width holds the sign, the whole digits, the point and the places.
  const int room = picture_.width - (picture_.places > 0 ? picture_.places + 1 : 0) -
                   (minus ? 1 : 0);
  if (picture_.width > 0 && whole > std::max(room, 1)) return Invalid;
  // A lone "-" or "." is Intermediate, so fixup clears it when the entry is left.
  return whole + places > 0 ? Acceptable : Intermediate;
}

void NumberPictureValidator::fixup(QString& input) const {
  QString copy = input;
  int pos = 0;
  if (validate(copy, pos) != Acceptable) input.clear();
}

void setEntryPicture(QLineEdit* entry, std::string_view picture) {
  const Picture p = Picture::parse(picture);
  if (p.kind == Picture::Kind::Text && p.width > 0) {
    entry->setMaxLength(p.width);
  } else if (p.kind == Picture::Kind::Number) {
    entry->setValidator(new NumberPictureValidator(picture, entry));
  }
}

}  // namespace vm
