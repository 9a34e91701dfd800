#!/usr/bin/env python3
"""marvoke-sim against hostile input and output: scripts that are no plain file or too large, outputs that are
an input, empty file names, full and closed outputs. Each case must end at once with exit status 2 and its
reason, and leave the inputs as they were; a script out of tick order plays as the same script in order."""

import argparse
import os
import shutil
import subprocess
import sys

SCRIPT = "5 +p1.keyright\n8 -p1.keyright +p1.keycharge\n20 -p1.keycharge\n30 +p2.keyleft\n40 -p2.keyleft\n"
ENDLESS = "100000000"  # ticks no run gets through in the time allowed: a run that goes on after a failure hangs


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--sim", required=True)
    parser.add_argument("--out", required=True)
    args = parser.parse_args()
    out = os.path.abspath(args.out)
    # A fresh folder each run: anything an earlier run left (a temporary file of a run that was killed) would
    # read as this run's leftovers and fail every case.
    if os.path.lexists(out):
        shutil.rmtree(out)
    os.makedirs(out)
    keys = os.path.join(out, "keys.txt")
    with open(keys, "w") as f:
        f.write(SCRIPT)
    link = os.path.join(out, "keys-link.txt")
    os.symlink(keys, link)
    folder = os.path.join(out, "folder")
    os.makedirs(folder)
    huge = os.path.join(out, "huge.txt")
    with open(huge, "wb") as f:
        f.truncate(64 * 1024 * 1024 + 1)
    old = os.path.join(out, "old.jsonl")
    with open(old, "w") as f:
        f.write("old trace\n")
    sim = args.sim

    cases = [
        ("script is a folder", [sim, "--script", folder],
         f"cannot read the key script {folder}: it is a folder"),
        ("script is /dev/zero", [sim, "--script", "/dev/zero"],
         "cannot read the key script /dev/zero: it is not a plain file"),
        ("script over 64 MiB", [sim, "--script", huge],
         f"cannot read the key script {huge}: it is larger than 67108864 bytes"),
        ("trace is the script", [sim, "--script", keys, "--trace", keys],
         f"{keys} and {keys} are the same file; nothing was written"),
        ("trace is a link to the script", [sim, "--script", keys, "--trace", link],
         f"{link} and {keys} are the same file; nothing was written"),
        ("frames are the script", [sim, "--script", keys, "--frames", keys],
         f"{keys} and {keys} are the same file; nothing was written"),
        ("record is the script", [sim, "--script", keys, "--record", link],
         f"{link} and {keys} are the same file; nothing was written"),
        ("empty trace name", [sim, "--trace", ""], "--trace needs a file name, not an empty one"),
        ("empty record name", [sim, "--record", ""], "--record needs a file name, not an empty one"),
        ("empty replay name", [sim, "--replay", ""], "--replay needs a file name, not an empty one"),
        ("empty script name", [sim, "--script", ""], "--script needs a file name, not an empty one"),
        ("empty frames name", [sim, "--frames", ""], "--frames needs a file name, not an empty one"),
        ("trace onto a full disk", [sim, "--no-render", "--ticks", ENDLESS, "--trace", "/dev/full"],
         "writing the trace /dev/full failed: No space left on device"),
        ("frames onto a full disk", [sim, "--ticks", ENDLESS, "--frames", "/dev/full"],
         "writing the frame hashes /dev/full failed: No space left on device"),
        ("trace to a full standard output", ["sh", "-c", 'exec "$0" --no-render --ticks ' + ENDLESS
                                             + ' --trace - >/dev/full', sim],
         "writing the trace - failed: No space left on device"),
        ("summary to a full standard output", ["sh", "-c", 'exec "$0" --no-render --ticks 1 >/dev/full', sim],
         "writing the summary to standard output failed: No space left on device"),
        ("closed standard output", ["sh", "-c", 'exec "$0" --no-render --ticks 1 >&-', sim],
         "standard output is closed; the summary cannot be written"),
        ("trace over a file size limit", ["sh", "-c", 'ulimit -f 64; exec "$0" --no-render --ticks ' + ENDLESS
                                          + ' --trace "$1"', sim, old],
         f"writing the trace {old} failed: File too large"),
        ("trace to a reader that goes away", ["bash", "-c", '"$0" --no-render --ticks ' + ENDLESS
                                              + ' --trace - | head -c 100 >/dev/null; exit ${PIPESTATUS[0]}', sim],
         "writing the trace - failed: Broken pipe"),
    ]
    faults = []
    failed = set()
    for name, argv, says in cases:
        try:
            done = subprocess.run(argv, capture_output=True, text=True, timeout=60, stdin=subprocess.DEVNULL)
        except subprocess.TimeoutExpired:
            faults.append(f"{name}: still running after 60 s")
            continue
        if done.returncode != 2 or done.stderr != f"marvoke-sim: {says}\n":
            faults.append(f"{name}: exit {done.returncode}, said {done.stderr.strip()[:300]!r}, "
                          f"not 2 and {says!r}")
        with open(old) as f:
            if f.read() != "old trace\n":
                faults.append(f"{name}: the file that was there was changed")
        left = sorted(n for n in os.listdir(out) if n.startswith("."))
        if left:
            faults.append(f"{name}: half-written files left behind: {left}")
        with open(keys) as f:
            if f.read() != SCRIPT:
                faults.append(f"{name}: the key script was changed")
                with open(keys, "w") as g:
                    g.write(SCRIPT)
        if faults and faults[-1].startswith(name + ":"):
            failed.add(name)
        print(f"{'FAIL' if name in failed else 'ok  '} {name}", flush=True)

    # Lines out of tick order, one tick's changes split over lines: the same play as the script in order.
    shuffled = os.path.join(out, "shuffled.txt")
    with open(shuffled, "w") as f:
        f.write("40 -p2.keyleft\n8 -p1.keyright\n30 +p2.keyleft\n20 -p1.keycharge\n5 +p1.keyright\n"
                "8 +p1.keycharge\n")
    traces = []
    for script in (keys, shuffled):
        trace = os.path.join(out, os.path.basename(script) + ".jsonl")
        done = subprocess.run([sim, "--no-render", "--ticks", "60", "--script", script, "--trace", trace],
                              capture_output=True, text=True, timeout=60)
        if done.returncode != 0:
            faults.append(f"{script}: exit {done.returncode}, said {done.stderr.strip()!r}")
            continue
        with open(trace, "rb") as f:
            traces.append(f.read())
    if len(traces) != 2 or traces[0] != traces[1]:
        faults.append("a script out of tick order played otherwise than the same script in order")
        failed.add("order")

    for fault in faults:
        print(fault)
    print(f"{len(cases) + 1 - len(failed)} passed, {len(failed)} failed")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
