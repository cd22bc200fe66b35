#include "platform/TextFileRows.h"

#include <QFile>
#include <QStringDecoder>

#include <algorithm>
#include <cstring>

namespace vm {

namespace {

// Bytes of the file in the system's character set.  A byte-order mark is
// dropped only at the start of the file; anywhere else it is a character of
// the text, as it is when the file is read whole.
QString decode(const char* bytes, qint64 length, bool fileStart) {
  QStringDecoder::Flags flags = QStringDecoder::Flag::Stateless;
  if (!fileStart) flags |= QStringDecoder::Flag::ConvertInitialBom;
  QStringDecoder decoder(QStringDecoder::System, flags);
  return decoder.decode(QByteArrayView(bytes, length));
}

}  // namespace

bool TextFileRows::load(const QString& path, QString* error) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    if (error) *error = file.errorString();
    setBytes({});
    return false;
  }
  QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) {
    if (error) *error = file.errorString();
    setBytes({});
    return false;
  }
  setBytes(std::move(bytes));
  return true;
}

void TextFileRows::setBytes(QByteArray bytes) {
  data_ = std::move(bytes);
  rows_.clear();
  pieces_.clear();
  const char* base = data_.constData();
  const qint64 size = data_.size();
  rows_.reserve(static_cast<size_t>(size / 64 + 1));
  qint64 at = 0;
  while (at < size) {
    const void* nl = std::memchr(base + at, '\n', static_cast<size_t>(size - at));
    const qint64 end = nl ? static_cast<const char*>(nl) - base : size;
    qint64 stop = end;
    if (stop > at && base[stop - 1] == '\r') --stop;
    const qint64 length = stop - at;
    if (length <= kRowWidth) {
      rows_.push_back({at, static_cast<int>(length)});
    } else if (std::all_of(base + at, base + stop,
                           [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
      // Plain ASCII: a character is a byte, so the rows are byte ranges.
      for (qint64 p = at; p < stop; p += kRowWidth)
        rows_.push_back({p, static_cast<int>(std::min<qint64>(kRowWidth, stop - p))});
    } else {
      const QString line = decode(base + at, length, at == 0);
      for (qsizetype p = 0; p < line.size();) {
        qsizetype n = std::min<qsizetype>(kRowWidth, line.size() - p);
        // Never part a surrogate pair.
        if (p + n < line.size() && line.at(p + n - 1).isHighSurrogate()) --n;
        rows_.push_back({-1 - static_cast<qint64>(pieces_.size()), 0});
        pieces_.append(line.mid(p, n));
        p += n;
      }
    }
    at = end + 1;
  }
  widest_ = -1;
  int most = -1;
  for (size_t i = 0; i < rows_.size(); ++i) {
    const Row& r = rows_[i];
    const int bytes = r.start < 0 ? static_cast<int>(pieces_.at(-1 - r.start).size()) * 2 : r.bytes;
    if (bytes > most) {
      most = bytes;
      widest_ = static_cast<int>(i);
    }
  }
}

QString TextFileRows::row(int index) const {
  if (index < 0 || index >= count()) return {};
  const Row& r = rows_[static_cast<size_t>(index)];
  if (r.start < 0) return pieces_.at(static_cast<qsizetype>(-1 - r.start));
  return decode(data_.constData() + r.start, r.bytes, r.start == 0);
}

}  // namespace vm
