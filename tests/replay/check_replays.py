#!/usr/bin/env python3
"""Replays headless: a marvoke-sim run recorded with --record and played again with --replay writes the very
trace it wrote the first time; the kept fixture files, made by earlier versions, still give the traces they
gave then (their SHA-256 in fixtures/traces.sha256); and a damaged file is refused with its error."""
import argparse
import hashlib
import pathlib
import subprocess
import sys

HERE = pathlib.Path(__file__).resolve().parent
FIXTURES = HERE / "fixtures"

# A key script with settings changed mid-match, Pause pressed and released, and "Start New!".
SCRIPT = """\
1 +p1.keyright +p2.keyleft
12 -p1.keyright +p1.keyup
20 -p1.keyup +p1.keycharge SpinEdit3=4
45 -p1.keycharge -p2.keyleft +p2.keycharge
60 CheckBox2=1
75 -p2.keycharge CheckBox2=0
90 +p1.keysuper CheckBox1=1 TrackBar2=10
130 newgame SpinEdit1=9
131 +p2.keysuper
200 RadioGroup1=1 TrackBar1=0
"""

RUNS = {
    "script": ["--seed", "7", "--ticks", "600", "--script", "{script}"],
    "storm": ["--seed", "11", "--ticks", "3000", "--storm", "60", "--storm-seed", "5", "--right", "computer",
              "--power", "10", "--speed", "5", "--walls", "on"],
    "scriptstorm": ["--seed", "3", "--ticks", "1500", "--script", "{script}", "--storm", "20", "--supershots",
                    "10000", "--recharge", "0"],
    "idle": ["--seed", "99", "--ticks", "2000", "--no-render"],
}


def sim(args, expect=0):
    done = subprocess.run([ARGS.sim, *args], capture_output=True, text=True, timeout=300)
    if done.returncode != expect:
        sys.exit(f"marvoke-sim {' '.join(args)}: exit {done.returncode}, wanted {expect}\n{done.stderr}")
    return done


def sha256(path):
    return hashlib.sha256(path.read_bytes()).hexdigest()


def roundtrips(out):
    script = out / "script.txt"
    script.write_text(SCRIPT)
    for name, args in RUNS.items():
        args = [a.format(script=script) for a in args]
        replay, first, again = out / f"{name}.mvr", out / f"{name}.jsonl", out / f"{name}-again.jsonl"
        sim([*args, "--record", str(replay), "--trace", str(first)])
        sim(["--replay", str(replay), "--trace", str(again)])
        if first.read_bytes() != again.read_bytes():
            sys.exit(f"{name}: the replayed trace differs from the recorded run's")
        print(f"{name}: {replay.stat().st_size} bytes of replay, trace replayed identically")


def fixtures(out):
    table = [line.split() for line in (FIXTURES / "traces.sha256").read_text().splitlines() if line.strip()]
    if not table:
        sys.exit("no fixtures listed")
    for expected, name in table:
        trace = out / f"fixture-{name}.jsonl"
        sim(["--replay", str(FIXTURES / name), "--trace", str(trace)])
        if sha256(trace) != expected:
            sys.exit(f"fixture {name}: its trace changed (sha256 {sha256(trace)}, kept {expected})")
        print(f"fixture {name}: trace as kept")
    return table


def refusals(out, table):
    name = table[0][1]
    data = (FIXTURES / name).read_bytes()
    cases = {
        "truncated": (data[: len(data) // 2], "truncated"),
        "flipped": (data[:60] + bytes([data[60] ^ 0x10]) + data[61:], "damaged"),
        "foreign": (b"MThd\x00\x00\x00\x06" + data[8:], "not a Marvoke replay file"),
    }
    for case, (content, words) in cases.items():
        bad = out / f"{case}.mvr"
        bad.write_bytes(content)
        done = sim(["--replay", str(bad), "--trace", str(out / f"{case}.jsonl")], expect=2)
        if words not in done.stderr or str(bad) not in done.stderr:
            sys.exit(f"{case}: the error does not say what is wrong: {done.stderr!r}")
    done = sim(["--replay", str(FIXTURES / name), "--ticks", "5"], expect=2)
    if "--ticks" not in done.stderr:
        sys.exit(f"--replay with --ticks: {done.stderr!r}")
    print("damaged files and options that would change a replay are refused")


def main():
    global ARGS
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--sim", required=True)
    parser.add_argument("--out", required=True)
    ARGS = parser.parse_args()
    out = pathlib.Path(ARGS.out)
    out.mkdir(parents=True, exist_ok=True)
    roundtrips(out)
    refusals(out, fixtures(out))


if __name__ == "__main__":
    main()
