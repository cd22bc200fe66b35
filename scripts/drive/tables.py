#!/usr/bin/env python3
"""Snapshot and checks of a data folder's tables for the random drive.

  tables.py snapshot FOLDER OUT.json   every record of every *.TPS, by table
  tables.py check FOLDER BEFORE.json   every file passes integrity_check and
                                       every record of BEFORE is still there

Records are compared by record number only: the drive may edit them, but no
record that was there before may go (the drive never confirms a deletion).
"""
import json
import pathlib
import sqlite3
import sys


def tables(folder):
    out = {}
    for f in sorted(pathlib.Path(folder).glob("*.TPS")):
        db = sqlite3.connect(f"file:{f}?mode=ro", uri=True)
        try:
            names = [r[0] for r in db.execute(
                "SELECT name FROM sqlite_master WHERE type='table' AND name NOT LIKE 'sqlite_%'")]
            for name in names:
                cols = [r[1] for r in db.execute(f'PRAGMA table_info("{name}")')]
                key = next((c for c in cols if c.lower() == "recordnumber"), cols[0])
                out[f"{f.name}:{name}"] = sorted(
                    r[0] for r in db.execute(f'SELECT "{key}" FROM "{name}"'))
        finally:
            db.close()
    return out


def integrity(folder):
    bad = {}
    for f in sorted(pathlib.Path(folder).glob("*.TPS")):
        db = sqlite3.connect(str(f))
        try:
            res = [r[0] for r in db.execute("PRAGMA integrity_check")]
        except sqlite3.DatabaseError as e:
            res = [str(e)]
        finally:
            db.close()
        if res != ["ok"]:
            bad[f.name] = res
    return bad


def main():
    cmd, folder, path = sys.argv[1:4]
    if cmd == "snapshot":
        snap = tables(folder)
        pathlib.Path(path).write_text(json.dumps(snap))
        print("; ".join(f"{k}: {len(v)} records" for k, v in snap.items()))
        return 0
    before = json.loads(pathlib.Path(path).read_text())
    failures = []
    for name, res in integrity(folder).items():
        failures.append(f"{name}: integrity_check says {res[:3]}")
    after = tables(folder)
    for table, numbers in before.items():
        missing = sorted(set(numbers) - set(after.get(table, [])))
        if missing:
            failures.append(f"{table}: {len(missing)} records gone, e.g. {missing[:10]}")
    for table, numbers in after.items():
        print(f"{table}: {len(before.get(table, []))} before, {len(numbers)} after")
    for f in failures:
        print("FAILED:", f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
