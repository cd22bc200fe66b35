#!/bin/bash
# Prints a brew list through the "Choose Printer" dialog to a real print
# queue and checks that the printed PDF appears.  Not part of CI: it needs
# root, CUPS and the cups-pdf queue, and drives a real dialog under Xvfb.
#
#   sudo bash scripts/print-queue-check.sh [build folder]
set -euo pipefail

BUILD=${1:-$PWD/build}
TOOL=$BUILD/bin/reports_screenshots
[ -x "$TOOL" ] || { echo "build reports_screenshots first"; exit 2; }

if ! command -v cupsd >/dev/null || [ ! -e /usr/lib/cups/backend/cups-pdf ]; then
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq cups cups-pdf xdotool openbox xvfb >/dev/null
fi

# cups-pdf writes into ${HOME}/PDF of the user who printed, or the
# ANONYMOUS folder; both are searched below.
OUT_DIRS=("${HOME}/PDF" /var/spool/cups-pdf/ANONYMOUS /root/PDF)
STAMP=$(mktemp)

if ! pgrep -x cupsd >/dev/null; then
  cupsd
  sleep 2
fi
lpadmin -p VatmarkPDF -E -v cups-pdf:/ -m lsb/usr/cups-pdf/CUPS-PDF_opt.ppd 2>/dev/null \
  || lpadmin -p VatmarkPDF -E -v cups-pdf:/ -m everywhere 2>/dev/null \
  || lpadmin -p VatmarkPDF -E -v cups-pdf:/
lpadmin -d VatmarkPDF
lpstat -p VatmarkPDF

WORK=$(mktemp -d)
cd "$WORK"
cat > run.sh <<INNER
openbox & sleep 1
"$TOOL" --print > tool.log 2>&1 &
TOOL_PID=\$!
for i in \$(seq 1 40); do
  W=\$(xdotool search --name "Choose Printer" 2>/dev/null | head -1 || true)
  [ -n "\$W" ] && break
  sleep 0.5
done
[ -n "\$W" ] || { echo "no Choose Printer dialog"; kill \$TOOL_PID; exit 1; }
xdotool windowactivate --sync "\$W" key --clearmodifiers Return
wait \$TOOL_PID
INNER
xvfb-run -a -s "-screen 0 1280x1024x24" bash run.sh
cat tool.log

for i in $(seq 1 30); do
  FOUND=$(find "${OUT_DIRS[@]}" -name '*.pdf' -newer "$STAMP" 2>/dev/null | head -1 || true)
  [ -n "$FOUND" ] && break
  sleep 1
done
if [ -z "${FOUND:-}" ]; then
  echo "FAILED: no PDF from the print queue"; lpstat -W completed -o || true; exit 1
fi
echo "printed: $FOUND"
pdfinfo "$FOUND" | grep -E 'Pages|Page size'
