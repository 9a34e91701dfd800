#!/usr/bin/env python3
"""Runs marvoke-sim with a key script and checks its trace against the documented format: one start line and one
line per tick, the key flags before each tick, every random draw, and the whole game state after it."""

import argparse
import json
import os
import subprocess
import sys

KEYS = ["keyup", "keydown", "keyleft", "keyright", "keycharge", "keysuper"]
SHIP_FIELDS = ["x", "y", "pos", "energy", "charge", "angle", "sprite", "supershots", "recharge"] + KEYS
SHOT_FIELDS = ["x", "y", "vx", "vy", "frame"]
TREE_FIELDS = ["visible", "x", "y", "kind"]
STATE_FIELDS = ["terrain", "fronttrees", "backtrees", "ships", "colpi", "curcolpi", "nextcolpi", "newscene",
                "aimovetime", "aimovedir", "aifiredelay", "wins1", "wins2"]
SETTINGS = ["SpinEdit1", "SpinEdit2", "SpinEdit3", "TrackBar1", "TrackBar2", "CheckBox1", "CheckBox2",
            "RadioGroup1"]
# Start-up draws: 9 seeds and 1016 midpoint cells for the ridge, 20 back trees (place, kind), then the same for
# the ground and its 20 front trees.
START_DRAWS = 2 * (9 + 1016 + 40)

SCRIPT = """# player 1 walks right for three ticks, charges and fires; player 2 asks for a super shot
5 +p1.keyright
8 -p1.keyright +p1.keycharge
20 -p1.keycharge
30 +p2.keysuper
"""
TICKS = 400


class Trace:
    def __init__(self):
        self.faults = []

    def expect(self, ok, what):
        if not ok:
            self.faults.append(what)
        return ok


def is_int(v):
    return isinstance(v, int) and not isinstance(v, bool)


def check_state(t, where, state):
    t.expect(list(state.keys()) == STATE_FIELDS, f"{where}: state members {list(state.keys())}")
    terrain = state["terrain"]
    t.expect(len(terrain) == 1025 and all(is_int(h) for h in terrain), f"{where}: terrain is not 1025 integers")
    for row in ("fronttrees", "backtrees"):
        trees = state[row]
        t.expect(len(trees) == 20, f"{where}: {row} has {len(trees)} trees")
        for tree in trees:
            t.expect(list(tree.keys()) == TREE_FIELDS, f"{where}: {row} member names {list(tree.keys())}")
    t.expect(len(state["ships"]) == 2, f"{where}: not two ships")
    for ship in state["ships"]:
        t.expect(list(ship.keys()) == SHIP_FIELDS, f"{where}: ship members {list(ship.keys())}")
    t.expect(len(state["colpi"]) == 2, f"{where}: not two shot lists")
    for shots in state["colpi"]:
        count = shots["count"]
        t.expect(0 <= count <= 20 and len(shots["items"]) == count,
                 f"{where}: shot list count {count} with {len(shots['items'])} items")
        for shot in shots["items"]:
            t.expect(list(shot.keys()) == SHOT_FIELDS, f"{where}: shot members {list(shot.keys())}")
    t.expect({state["curcolpi"], state["nextcolpi"]} == {1, 2}, f"{where}: curcolpi and nextcolpi not 1 and 2")


def check_draws(t, where, draws):
    for n, r in draws:
        t.expect(0 <= r < n if n > 0 else r == 0, f"{where}: Random({n}) gave {r}")


def key_changes():
    changes = {}
    for line in SCRIPT.splitlines():
        words = line.split("#")[0].split()
        if words:
            changes[int(words[0])] = [(w[0] == "+", int(w[2]) - 1, w[4:]) for w in words[1:]]
    return changes


def check(lines, summary):
    t = Trace()
    if not t.expect(len(lines) == TICKS + 1, f"{len(lines)} lines for {TICKS} ticks"):
        return t.faults
    start = lines[0]
    t.expect(start["type"] == "start" and start["format"] == 1, "the first line is not a format 1 start")
    t.expect(start["seed"] == 42 and start["ticks"] == TICKS, "seed or ticks not those given")
    t.expect(list(start["settings"].keys()) == SETTINGS, f"settings members {list(start['settings'].keys())}")
    t.expect(start["settings"]["RadioGroup1"] == 1 and start["settings"]["SpinEdit3"] == 2,
             "settings not those given")
    t.expect(len(start["random"]) == START_DRAWS, f"start-up made {len(start['random'])} draws")
    t.expect([n for n, _ in start["random"][:9]] == [256] * 9, "start-up does not begin with the ridge's seeds")
    t.expect(all(not f for keys in start["keys"] for f in keys.values()), "keys set before start-up")
    ships = start["state"]["ships"]
    t.expect(ships[0]["pos"] == 20 and ships[1]["pos"] == 772, "ships not at 20 and 772 after start-up")
    t.expect(ships[0]["recharge"] == 79, "the start-up ship step did not count down the recharge")

    changes = key_changes()
    previous = start["state"]
    for k, line in enumerate(lines[1:], start=1):
        where = f"tick {k}"
        t.expect(line["type"] == "tick" and line["tick"] == k, f"{where}: type or number wrong")
        t.expect(list(line.keys()) == ["type", "tick", "keys", "random", "state"], f"{where}: members")
        check_draws(t, where, line["random"])
        check_state(t, where, line["state"])
        # The flags before a tick are those the last tick left, with this tick's script changes on top.
        expected = [{key: previous["ships"][j][key] for key in KEYS} for j in range(2)]
        for setting, ship, key in changes.get(k, []):
            expected[ship][key] = setting
        t.expect(line["keys"] == expected, f"{where}: keys {line['keys']} but {expected} expected")
        previous = line["state"]
        if len(t.faults) > 20:
            break

    after = {k: lines[k]["state"] for k in (5, 7, 8, 20, 21, 30)}
    t.expect(after[5]["ships"][0]["pos"] == 22 and after[7]["ships"][0]["pos"] == 26,
             "player 1 did not walk 2 columns a tick from tick 5")
    t.expect(after[8]["ships"][0]["pos"] == 26 and after[20]["ships"][0]["charge"] == 0,
             "player 1 walked on or did not fire")
    live = lambda s: s["colpi"][s["curcolpi"] - 1]["count"]
    t.expect(live(after[20]) >= 1, "no shot in flight after player 1's release")
    t.expect(after[30]["ships"][1]["supershots"] in (3, 4) and not after[30]["ships"][1]["keysuper"],
             "player 2's super shot request was not taken")
    t.expect(any(n == 100 for n, _ in lines[1]["random"]), "the computer's walk drew no Random(100) in tick 1")
    last = lines[-1]["state"]
    t.expect(summary["ticks"] == TICKS and summary["wins1"] == last["wins1"] and summary["wins2"] == last["wins2"],
             f"summary {summary} does not match the last state")
    return t.faults


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--sim", required=True)
    parser.add_argument("--out", required=True)
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    script = os.path.join(args.out, "keys.txt")
    with open(script, "w") as f:
        f.write(SCRIPT)

    faults = []
    traces = []
    for run in (1, 2):
        trace = os.path.join(args.out, f"trace{run}.jsonl")
        done = subprocess.run([args.sim, "--seed", "42", "--ticks", str(TICKS), "--right", "computer", "--speed", "2",
                               "--script", script, "--trace", trace], capture_output=True, text=True, timeout=120)
        if done.returncode != 0:
            print(f"marvoke-sim failed ({done.returncode}): {done.stderr}")
            return 1
        with open(trace, "rb") as f:
            traces.append(f.read())
        if run == 1:
            lines = [json.loads(line) for line in traces[0].decode().splitlines()]
            faults += check(lines, json.loads(done.stdout))
    if traces[0] != traces[1]:
        faults.append("two runs with the same seed and script wrote different traces")

    # Refused input: an unknown option, a value out of its control's range, a malformed script line.
    bad_script = os.path.join(args.out, "bad.txt")
    with open(bad_script, "w") as f:
        f.write("1 +p1.keyup\n2 +p1.fire\n")
    for argv, says in ((["--frobnicate", "1"], "unknown option"), (["--speed", "6"], "bad value"),
                       (["--power", "x"], "bad value"), (["--script", bad_script], "line 2")):
        done = subprocess.run([args.sim, "--ticks", "1"] + argv, capture_output=True, text=True, timeout=60)
        if done.returncode != 2 or says not in done.stderr:
            faults.append(f"{argv}: exit {done.returncode}, said {done.stderr.strip()!r}")

    for fault in faults:
        print(fault)
    print(f"{len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
