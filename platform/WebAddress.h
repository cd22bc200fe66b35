// Web addresses handed to the desktop.  A web link's address is whatever the
// user typed or pasted, and the desktop's "open" action would start any
// program or document it names; so only web addresses are handed over.
//
//   http://, https://, ftp://   with a host: opened as they are
//   mailto:                     with an address after it
//   www.example.org[/...]       a bare host name (two or more labels, an
//                               optional port and path): opened as http://
//
// Anything else (a program or file path, file:, javascript:, a command line,
// text with control characters) is refused.  What is handed over is the
// address fully percent-encoded (blanks, quotes and the like escaped), so a
// browser's command line can never be broken out of.
#pragma once

#include <QString>

#include <optional>

class QWidget;

namespace vm {

// The text to hand the desktop for the stored address `stored` (surrounding
// blanks ignored), or nothing when it is not a web address.
std::optional<QString> webAddressToOpen(const QString& stored);

// Opens `stored` in the default web browser through OpenShellDocument when
// it is a web address; a refusal of the desktop shows nothing.  False, with
// nothing handed over, when it is not a web address.
bool OpenWebAddress(const QString& stored, QWidget* owner = nullptr);

}  // namespace vm
