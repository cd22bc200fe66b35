#!/usr/bin/env bash
# Checks by hand (not in CI: it needs LibreOffice Writer) that LibreOffice
# reads our RTF to the same text, and shows what it makes of the formats:
#   tests/platform/richtext/libreoffice_check.sh [build-dir]
# Writes a note with every toolbar format, has LibreOffice convert it to
# plain text and compares that with our own plain text; then has it convert
# the note to RTF and to PDF and prints both readings side by side, and
# leaves the PDF for a look (pdftoppm -png -r 60).
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../.." && pwd)
build=${1:-$here/build}
export QT_QPA_PLATFORM=offscreen
cmake --build "$build" --target rtf_tool >/dev/null
work=$(mktemp -d)
tool=$build/bin/rtf_tool
"$tool" sample "$work/ours.rtf"
soffice --headless --convert-to 'txt:Text (encoded):UTF8' --outdir "$work" "$work/ours.rtf" >/dev/null 2>&1
mkdir -p "$work/lo"
soffice --headless --convert-to rtf --outdir "$work/lo" "$work/ours.rtf" >/dev/null 2>&1
soffice --headless --convert-to pdf --outdir "$work" "$work/ours.rtf" >/dev/null 2>&1
# LibreOffice writes list markers and a byte-order mark into its text; our
# plain text has neither.
sed -e '1s/^\xEF\xBB\xBF//' -e 's/\r$//' -E -e 's/^ *(•|[0-9]+\.|[a-zA-Z]+\.)[ \t]+//' "$work/ours.txt" > "$work/lo.txt"
"$tool" plain "$work/ours.rtf" > "$work/our.txt"
if diff -u "$work/our.txt" "$work/lo.txt"; then
  echo "same text: LibreOffice reads our RTF to the text we wrote"
  status=0
else
  echo "TEXT DIFFERS"
  status=1
fi
"$tool" describe "$work/ours.rtf" > "$work/our.formats"
"$tool" describe "$work/lo/ours.rtf" > "$work/lo.formats"
echo "--- formats: ours | as LibreOffice saves them again"
diff -y -W 240 "$work/our.formats" "$work/lo.formats" || true
echo "PDF: $work/ours.pdf"
exit $status
