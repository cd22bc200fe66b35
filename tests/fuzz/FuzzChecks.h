// What must hold for any input to the program's readers of outside text.
// Each check feeds the bytes to one reader, runs what it reads through the
// matching writer and reads that again, and returns "" when all held or a
// sentence saying what did not.  The libFuzzer targets abort on a sentence;
// the normal test run feeds every input kept under tests/fuzz/regressions/.
#pragma once

#include <string>
#include <string_view>

namespace vm::fuzz {

// The settings files reader and writer.  The input splits at its first two
// NUL bytes into "section\nkey\nvalue", a second "section\nkey" whose value
// must not change, and the file's text.  Works in the current folder.
std::string checkSettings(std::string_view input);

// Display pictures: the first line is a picture, the rest a typed text.
// What parses formats under the same picture and parses back the same.
std::string checkPictures(std::string_view input);

// Decimal text: parse, write, parse again; a few sums that must hold.
std::string checkDecimalText(std::string_view input);

// List format text: what parses writes back to a text that parses the same.
std::string checkListFormat(std::string_view input);

// Sumpad fed key presses: each byte's low five bits name a key (0 types the
// following text up to a NUL into the display); with the top bit set, the
// next byte says how many times to press it again.  The display never holds
// more than its 15 characters and always reads back as the value it shows.
std::string checkSumpad(std::string_view input);

// The text-file viewer's reading of a file (the CSV viewer's): the input is
// written to a file in the current folder and read back as rows.  Every
// line of the file, decoded as a whole, is shown by its rows in order, none
// longer than a row holds and no character parted; no row is left over.
std::string checkTextFileRows(std::string_view input);

}  // namespace vm::fuzz
