#!/usr/bin/env python3
"""Reruns one recorded marvoke-sim run and compares the SHA-256 of its output with the one in the table: the trace
of every tick (state, keys and random draws) or the hash of every presented frame. A different hash means the
game plays or draws differently from the day the table was recorded.

  check_golden.py --sim build/bin/marvoke-sim --run NAME     check one run
  check_golden.py --sim build/bin/marvoke-sim --record       rerun every run and write its hash into the table
"""

import argparse
import hashlib
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
TABLE = os.path.join(HERE, "runs.txt")


def read_table():
    """The table's runs in order: (name, sha256, kind, arguments)."""
    runs = []
    with open(TABLE, encoding="utf-8") as f:
        for lineno, line in enumerate(f, 1):
            line = line.split("#", 1)[0].strip()
            if not line:
                continue
            words = line.split()
            if len(words) < 3 or words[2] not in ("trace", "frames"):
                sys.exit(f"{TABLE}:{lineno}: expected NAME SHA256 trace|frames ARGS...")
            runs.append((words[0], words[1], words[2], words[3:]))
    return runs


def digest(sim, kind, args):
    """The SHA-256 of the run's trace or frame-hash file; the run must end with status 0."""
    args = [os.path.join(HERE, a[1:]) if a.startswith("@") else a for a in args]
    sha = hashlib.sha256()
    if kind == "trace":
        with subprocess.Popen([sim, *args, "--trace", "-"], stdout=subprocess.PIPE, stderr=subprocess.PIPE) as p:
            for chunk in iter(lambda: p.stdout.read(1 << 20), b""):
                sha.update(chunk)
            err = p.stderr.read()
        status = p.returncode
    else:
        with tempfile.TemporaryDirectory() as tmp:
            out = os.path.join(tmp, "frames.txt")
            p = subprocess.run([sim, *args, "--frames", out], capture_output=True)
            err, status = p.stderr, p.returncode
            if status == 0:
                with open(out, "rb") as f:
                    sha.update(f.read())
    if status != 0:
        sys.exit(f"marvoke-sim {' '.join(args)} ended with status {status}: {err.decode(errors='replace')}")
    return sha.hexdigest()


def record(sim, runs):
    lines = open(TABLE, encoding="utf-8").read().splitlines(keepends=True)
    hashes = {name: digest(sim, kind, args) for name, _, kind, args in runs}
    with open(TABLE, "w", encoding="utf-8") as f:
        for line in lines:
            words = line.split()
            if words and not line.lstrip().startswith("#") and words[0] in hashes:
                line = line.replace(words[1], hashes[words[0]], 1)
            f.write(line)
    for name, sha in hashes.items():
        print(name, sha)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--sim", required=True)
    ap.add_argument("--run", help="the run to check")
    ap.add_argument("--record", action="store_true", help="write every run's hash into the table")
    ap.add_argument("--list", action="store_true", help="print the runs' names")
    a = ap.parse_args()
    runs = read_table()
    if a.list:
        print("\n".join(name for name, *_ in runs))
        return 0
    if a.record:
        record(a.sim, runs)
        return 0
    found = [r for r in runs if r[0] == a.run]
    if not found:
        sys.exit(f"no run named {a.run!r} in {TABLE}")
    name, expected, kind, args = found[0]
    got = digest(a.sim, kind, args)
    if got != expected:
        print(f"{name}: marvoke-sim {' '.join(args)}: {kind} hash {got}, recorded {expected}", file=sys.stderr)
        return 1
    print(f"{name}: {kind} hash {got} as recorded")
    return 0


if __name__ == "__main__":
    sys.exit(main())
