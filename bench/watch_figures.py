#!/usr/bin/env python3
"""Figures of spectators and of the match-so-far stream, between headless marvoke-sim peers on loopback.

  watch_figures.py --sim build/bin/marvoke-sim catchup [--minutes 5 30 120]
      a match played unpaced up to about that many minutes of ticks, then held (the relay goes silent); a
      spectator then connects and catches up on the whole match so far: its time to catch up, the ticks and
      bytes it took
  watch_figures.py --sim build/bin/marvoke-sim pace [--ticks 1200]
      the same match through the relay (100 ms each way) with 0, 1 and 8 spectators from the start: the players'
      pace, and each spectator's bytes per second each way once it follows

The players press keys as a storm of 1 % per key flag and tick (about 2.4 key changes a second each at the
game's 20 ticks a second). It prints figures and asserts nothing but that the runs ended as they should. Every
process it starts is ended by its PID."""

import argparse
import json
import os
import re
import selectors
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "net"))
from relay import Faults, Relay  # noqa: E402


class Runs:
    def __init__(self, sim, folder):
        self.sim = sim
        self.folder = folder
        self.procs = []

    def start(self, name, *args):
        out = open(os.path.join(self.folder, name + ".out"), "wb")
        env = dict(os.environ, HOME=os.path.join(self.folder, name), XDG_STATE_HOME=os.path.join(self.folder, name))
        p = subprocess.Popen([self.sim, "--no-render", *args], stdout=out, stderr=subprocess.PIPE, env=env)
        p.name = name
        self.procs.append(p)
        return p

    def port(self, p):
        sel = selectors.DefaultSelector()
        sel.register(p.stderr, selectors.EVENT_READ)
        text = b""
        end = time.monotonic() + 10
        while time.monotonic() < end and sel.select(1):
            text += os.read(p.stderr.fileno(), 4096)
            m = re.search(rb"listening on UDP port (\d+)", text)
            if m:
                return int(m.group(1))
        raise SystemExit(f"{p.name} did not say its port: {text!r}")

    def summary(self, p, limit):
        try:
            _, err = p.communicate(timeout=limit)
        except subprocess.TimeoutExpired:
            p.kill()
            p.communicate()
            raise SystemExit(f"{p.name} did not end within {limit} s")
        with open(os.path.join(self.folder, p.name + ".out")) as f:
            lines = f.read().strip().splitlines()
        if p.returncode != 0 or not lines:
            raise SystemExit(f"{p.name} ended with {p.returncode}: {err.decode(errors='replace')}")
        return json.loads(lines[-1])

    def stop_all(self):
        for p in self.procs:
            if p.poll() is None:
                os.kill(p.pid, signal.SIGKILL)
                p.wait()


def players(runs, ticks, delay_ms, tag=""):
    host = runs.start("host" + tag, "--host", "0", "--ticks", str(ticks), "--storm", "10", "--storm-seed", "5",
                      "--seed", "21", "--wait", "120")
    port = runs.port(host)
    relay = Relay(0, port, Faults(delay_ms=delay_ms), seed=3).start()
    join = runs.start("join" + tag, "--join", f"127.0.0.1:{relay.port}", "--ticks", str(ticks), "--storm", "10",
                      "--storm-seed", "6", "--wait", "120")
    return host, join, port, relay


def held_catchup(runs, seconds, tag):
    """Players unpaced for `seconds`, then held by a silent relay; a spectator catches up on the match so far.
    Returns (ticks, seconds to catch up, bytes received)."""
    host, join, port, relay = players(runs, 10_000_000, 0, tag=tag)
    try:
        time.sleep(seconds)
        relay.blackhole = True
        time.sleep(0.5)
        w = runs.start("watch" + tag, "--watch", f"127.0.0.1:{port}", "--ticks", "0", "--wait", "30")
        sel = selectors.DefaultSelector()
        sel.register(w.stderr, selectors.EVENT_READ)
        text = b""
        end = time.monotonic() + 120
        while time.monotonic() < end and sel.select(max(0.0, end - time.monotonic())):
            chunk = os.read(w.stderr.fileno(), 4096)
            if not chunk:
                break
            text += chunk
            m = re.search(rb"caught up on (\d+) ticks in ([0-9.]+) s \((\d+) bytes", text)
            if m:
                return int(m.group(1)), float(m.group(2)), int(m.group(3))
        raise SystemExit(f"the spectator did not catch up: {text!r}")
    finally:
        relay.close()
        runs.stop_all()


def catchup(runs, minutes):
    # The players' unpaced rate, from a short run.
    n, _, _ = held_catchup(runs, 2.0, "calibrate")
    rate = n / 2.0
    print(f"players unpaced: about {rate:.0f} ticks/s")
    print("match (asked)   ticks held   catch-up s   stream bytes   ticks/s while catching up")
    for m in minutes:
        ticks, seconds, received = held_catchup(runs, m * 60 * 20 / rate, str(m))
        # The spectator notices it has caught up after 100 ms without a new tick; that wait is not counted here.
        print(f"{m:4d} min        {ticks:8d}   {seconds:10.3f}   {received:12d}   {ticks / max(seconds, 1e-6):10.0f}")


def pace(runs, ticks):
    print("spectators   players' ticks/s   stalls   spectator bytes/s in (ENet)   out (ENet)")
    for n in (0, 1, 8):
        host, join, port, relay = players(runs, ticks, 100, tag=f"p{n}")
        watchers = [runs.start(f"w{n}_{i}", "--watch", f"127.0.0.1:{port}", "--ticks", str(ticks), "--wait", "60")
                    for i in range(n)]
        try:
            j = runs.summary(join, ticks / 5 + 60)
            h = runs.summary(host, 30)
            ws = [runs.summary(w, 30) for w in watchers]
        finally:
            relay.close()
        rates = ""
        if ws:
            # What one spectator costs while it follows: bytes over the whole match (its catch-up is a few
            # hundred bytes when it starts with the match), per second of the match.
            inn = sum(w["bytes_received"] / w["seconds"] for w in ws) / len(ws)
            out = sum(w["bytes_sent"] / w["seconds"] for w in ws) / len(ws)
            rates = f"{inn:10.0f}   {out:10.0f}"
        print(f"{n:6d}      {h['ticks_per_second']:10.1f}   {h['stalls']:6d}   {rates}")


def main():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("--sim", required=True)
    p.add_argument("what", choices=["catchup", "pace"])
    p.add_argument("--minutes", type=int, nargs="*", default=[5, 30, 120])
    p.add_argument("--ticks", type=int, default=1200)
    a = p.parse_args()
    with tempfile.TemporaryDirectory(prefix="marvoke-watch-") as folder:
        runs = Runs(a.sim, folder)
        try:
            if a.what == "catchup":
                catchup(runs, a.minutes)
            else:
                pace(runs, a.ticks)
        finally:
            runs.stop_all()


if __name__ == "__main__":
    main()
