// The check of the text-file viewer's rows, apart from FuzzChecks.cpp because
// it needs Qt's strings.  Its expectation is built another way than the rows
// are: the whole file is decoded at once and split into lines afterwards,
// while the rows decode line by line or in byte ranges.
#include <QFile>
#include <QString>

#include <vector>

#include "FuzzChecks.h"
#include "platform/TextFileRows.h"

namespace vm::fuzz {

std::string checkTextFileRows(std::string_view input) {
  const QByteArray bytes(input.data(), static_cast<qsizetype>(input.size()));
  const QString path = QStringLiteral("rows.txt");
  {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
      return "the input could not be written to a file";
  }
  TextFileRows rows;
  QString error;
  if (!rows.load(path, &error)) return "the file could not be read: " + error.toStdString();

  QStringList lines = QString::fromLocal8Bit(bytes).split(QLatin1Char('\n'));
  if (lines.back().isEmpty()) lines.removeLast();  // the end of the last line, or an empty file
  for (QString& line : lines)
    if (line.endsWith(QLatin1Char('\r'))) line.chop(1);

  int next = 0;
  for (qsizetype l = 0; l < lines.size(); ++l) {
    const QString& line = lines.at(l);
    const std::string where = "line " + std::to_string(l + 1) + ": ";
    QString shown;
    do {
      if (next >= rows.count()) return where + "ran out of rows";
      const QString row = rows.row(next++);
      if (row.size() > TextFileRows::kRowWidth)
        return where + "a row of " + std::to_string(row.size()) + " characters";
      if (row.isEmpty() && !line.isEmpty()) return where + "an empty row inside a line";
      if (!shown.isEmpty() && shown.back().isHighSurrogate() && row.front().isLowSurrogate())
        return where + "a character was parted over two rows";
      shown += row;
      if (!line.startsWith(shown)) return where + "the rows do not show the line";
    } while (shown.size() < line.size());
  }
  if (next != rows.count())
    return std::to_string(rows.count() - next) + " rows more than the file's lines make";
  if (!rows.row(-1).isEmpty() || !rows.row(rows.count()).isEmpty())
    return "a row outside the list is not empty";
  if ((rows.widestRow() < 0) != (rows.count() == 0) || rows.widestRow() >= rows.count())
    return "the widest row " + std::to_string(rows.widestRow()) + " of " +
           std::to_string(rows.count());
  return {};
}

}  // namespace vm::fuzz
