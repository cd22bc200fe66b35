// Rich text as the notes keep it: RTF, read into and written from a
// QTextDocument.  Qt reads and writes HTML and Markdown but not RTF, so both
// directions are ours.
//
// The writer emits compact RTF 1.x that word processors read: only the font
// and colour tables the text uses, and a control word only where a format
// changes, so a note of plain text costs little more than its text.
//
// The reader takes what the writer produces and what word processors commonly
// write (groups, control words, \'hh in the font's code page, \u with its \uc
// skip count, font and colour tables, character and paragraph formats, tab
// stops, both ways of writing bullets and numbered lists) and skips what a
// note cannot show (pictures, headers, style sheets, document information,
// ignorable destinations).  Bad input is read as far as it makes sense and
// never crashes, hangs or takes memory out of proportion to its size.
#pragma once

#include <QTextFormat>

#include <string>
#include <string_view>

class QTextDocument;

namespace vm::rtf {

// The character set (a Windows font charset number, as \fcharsetN) chosen
// for a run of text.  Qt's fonts have no such thing, so it rides along in
// the character format to keep what the user picked.
inline constexpr int CharsetProperty = QTextFormat::UserProperty + 0x52;

// The document as RTF.  An empty document (no text, no list) gives "", so an
// untouched note stays empty rather than holding formatting codes.
std::string write(const QTextDocument& document);

// Replaces the content of `into` with the note `rtf`.  Text that does not
// start with "{\rtf" is read as plain text (lines become paragraphs).
// Returns false when the input was damaged (unbalanced, truncated, not RTF
// where it claimed to be); what could be read is in `into` all the same.
bool read(std::string_view rtf, QTextDocument& into);

// The text of a note without its formats: paragraphs end with "\n" except
// the last, tabs stay tabs.  UTF-8.
std::string plainText(std::string_view rtf);

// Whether the stored note holds anything at all, even formatting codes
// without text: only an empty or blank field is empty.
bool holdsAnything(std::string_view rtf);

}  // namespace vm::rtf
