#!/usr/bin/env bash
# Loads an export made by Vatmark into LibreOffice Calc (headless), has Calc
# write it out again as tab-separated text, and compares every cell with the
# brews it came from.  Needs soffice; not part of CI.
# Usage: scripts/check_csv_in_spreadsheet.sh [build-dir]
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-$here/build}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cmake --build "$build" --target csv_spreadsheet_sample >/dev/null
(cd "$work" && "$build/bin/csv_spreadsheet_sample")

# Comma, double quote, UTF-8, from line 1, read as English (UK) so that
# Calc takes day/month/year dates as the sample writes them; out: tab,
# double quote, UTF-8.
(cd "$work" && soffice --headless -env:UserInstallation=file://"$work"/profile \
   --infilter="Text - txt - csv (StarCalc):44,34,76,1,,2057" \
   --convert-to 'tsv:Text - txt - csv (StarCalc):9,34,76,1' Brewsexp.csv >/dev/null 2>&1)

python3 - "$work/expected.tsv" "$work/Brewsexp.tsv" <<'PY'
import csv, sys
from decimal import Decimal, InvalidOperation

expected = [l.rstrip("\n").split("\t") for l in open(sys.argv[1], encoding="utf-8")]
with open(sys.argv[2], encoding="utf-8", newline="") as f:
    got = list(csv.reader(f, delimiter="\t", quotechar='"'))

def as_date(text, day_first):
    # dd/mm/yyyy as the sample writes it; a date Calc recognised comes back
    # in its own short form, m/d/yy under the profile's default locale
    parts = text.split("/")
    if len(parts) != 3 or not all(p.isdigit() for p in parts):
        return None
    a, b, y = (int(p) for p in parts)
    d, m = (a, b) if day_first else (b, a)
    if len(parts[2]) == 2:
        y += 2000 if y < 50 else 1900
    return (y, m, d)

def same(a, b):
    if a == b:
        return True
    if as_date(a, True) and as_date(a, True) == as_date(b, False):
        return True
    try:  # a number cell: Calc writes 1234.5 for 1234.50
        return Decimal(a) == Decimal(b)
    except InvalidOperation:
        return False

bad = 0
if len(got) != len(expected):
    print(f"rows: expected {len(expected)}, Calc read {len(got)}")
    bad += 1
for r, (e, g) in enumerate(zip(expected, got), 1):
    if len(g) != 34:
        print(f"row {r}: Calc read {len(g)} cells, expected 34")
        bad += 1
    for c, (ev, gv) in enumerate(zip(e, g), 1):
        if not same(ev, gv):
            print(f"row {r} column {c}: expected {ev!r}, Calc read {gv!r}")
            bad += 1
print("every cell as written" if not bad else f"{bad} differences")
sys.exit(1 if bad else 0)
PY
