// The rows of a text file as the text-file viewer shows them.
//
// A row holds at most 255 characters; a longer line goes on over the rows
// that follow, so nothing of the file is hidden.  The file is read into
// memory once and its rows are indexed by position, and only the rows asked
// for are turned into text, so a file of a hundred thousand lines opens at
// once.  The bytes are read in the system's 8-bit character set (UTF-8 off
// Windows, the ANSI code page on Windows).  Lines end at LF; a CR before it
// (or at the end of the file) is not part of the line.
//
// Knows nothing of windows, so the fuzzer can feed it any bytes.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

namespace vm {

class TextFileRows {
 public:
  static constexpr int kRowWidth = 255;

  // Reads the file; false (with the system's reason) when it cannot be read.
  bool load(const QString& path, QString* error = nullptr);
  // The same from bytes already in memory.
  void setBytes(QByteArray bytes);

  int count() const { return static_cast<int>(rows_.size()); }
  QString row(int index) const;
  // The row with the most bytes (-1 when there are none): the list is made
  // wide enough for it.
  int widestRow() const { return widest_; }

 private:
  struct Row {
    qint64 start;  // byte offset, or -1 - index into pieces_
    int bytes;
  };
  QByteArray data_;
  std::vector<Row> rows_;
  QStringList pieces_;  // rows cut from long lines that are not plain ASCII
  int widest_ = -1;
};

}  // namespace vm
