#include "platform/WebAddress.h"

#include <QRegularExpression>
#include <QUrl>

#include "platform/Shell.h"

namespace vm {

namespace {

// "www.example.org", "192.168.0.1:8080/status", "bücher.example/x?y#z":
// labels of letters, digits and inner hyphens, at least two of them, then
// an optional port and a path, query or fragment.
bool isBareHost(const QString& text) {
  static const QRegularExpression re(QStringLiteral(
      R"(^[\p{L}\p{N}](?:[\p{L}\p{N}-]*[\p{L}\p{N}])?)"
      R"((?:\.[\p{L}\p{N}](?:[\p{L}\p{N}-]*[\p{L}\p{N}])?)+)"
      R"((?::[0-9]{1,5})?(?:[/?#].*)?$)"),
      QRegularExpression::UseUnicodePropertiesOption);
  return re.match(text).hasMatch();
}

bool hasControlCharacter(const QString& text) {
  for (QChar c : text)
    if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format ||
        c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
      return true;
  return false;
}

}  // namespace

std::optional<QString> webAddressToOpen(const QString& stored) {
  const QString text = stored.trimmed();
  if (text.isEmpty() || hasControlCharacter(text)) return std::nullopt;

  static const QRegularExpression schemeRe(QStringLiteral("^([A-Za-z][A-Za-z0-9+.-]*):"));
  const QRegularExpressionMatch m = schemeRe.match(text);
  const QString scheme = m.hasMatch() ? m.captured(1).toLower() : QString();
  const bool hierarchical =
      scheme == QLatin1String("http") || scheme == QLatin1String("https") ||
      scheme == QLatin1String("ftp");

  QString candidate;
  if (hierarchical) {
    // "http:www.example.org" would be read as a relative path.
    if (!text.mid(m.capturedLength()).startsWith(QLatin1String("//"))) return std::nullopt;
    candidate = text;
  } else if (scheme == QLatin1String("mailto")) {
    candidate = text;
  } else if (isBareHost(text)) {
    // Checked after the schemes: "www.example.org:8080" looks like a scheme
    // of its own to a URL parser.
    candidate = QStringLiteral("http://") + text;
  } else {
    return std::nullopt;
  }

  const QUrl url(candidate, QUrl::TolerantMode);
  if (!url.isValid() || url.isRelative()) return std::nullopt;
  const QString parsedScheme = url.scheme().toLower();
  if (parsedScheme == QLatin1String("mailto")) {
    if (url.path().trimmed().isEmpty()) return std::nullopt;
  } else if (parsedScheme == QLatin1String("http") || parsedScheme == QLatin1String("https") ||
             parsedScheme == QLatin1String("ftp")) {
    if (url.host().isEmpty()) return std::nullopt;
  } else {
    return std::nullopt;
  }
  return url.toString(QUrl::FullyEncoded);
}

bool OpenWebAddress(const QString& stored, QWidget* owner) {
  const std::optional<QString> address = webAddressToOpen(stored);
  if (!address) return false;
  OpenShellDocument(*address, owner);
  return true;
}

}  // namespace vm
