#!/usr/bin/env python3
"""Figures of network play between two headless peers on loopback, through the damaging relay of the tests.

  net_figures.py --sim build/bin/marvoke-sim delay    input delay, pace, bytes each way and CPU against the round
                                                      trip (0, 50, 100, 200 ms; no loss)
  net_figures.py --sim build/bin/marvoke-sim soak [--ticks 100000]
                                                      one long match under 5 % loss, 80 +- 20 ms each way, 1 %
                                                      duplicates and reordering; both traces compared by SHA-256

  net_figures.py --game build/bin/marvoke window [--seconds 20]
                                                      two windows on a private Xvfb playing through the relay
                                                      (no faults) at the game's real pace: bytes per second each
                                                      way and each window's CPU, against one window alone

It prints figures and asserts nothing but that both peers played and their traces agree. Every process it
starts is ended by its PID."""

import argparse
import hashlib
import json
import os
import re
import resource
import signal
import subprocess
import sys
import threading
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "net"))
from relay import Faults, Relay  # noqa: E402


def cpu_of(pid):
    """Waits for pid; its exit code and CPU seconds (user + system)."""
    _, status, usage = os.wait4(pid, 0)
    return os.waitstatus_to_exitcode(status), usage.ru_utime + usage.ru_stime


class Peer:
    def __init__(self, sim, args, name):
        self.name = name
        self.proc = subprocess.Popen([sim, "--no-render", "--trace", "-", *args], stdout=subprocess.PIPE,
                                     stderr=subprocess.PIPE)
        self.digest = hashlib.sha256()
        self.lines = 0
        self.err = b""
        self.reader = threading.Thread(target=self._read, daemon=True)
        self.reader.start()
        self.errreader = threading.Thread(target=self._readerr, daemon=True)
        self.errreader.start()

    def _read(self):
        for line in self.proc.stdout:
            self.digest.update(line)
            self.lines += 1

    def _readerr(self):
        for line in self.proc.stderr:
            self.err += line

    def port(self, limit=10.0):
        end = time.monotonic() + limit
        while time.monotonic() < end:
            m = re.search(rb"listening on UDP port (\d+)", self.err)
            if m:
                return int(m.group(1))
            time.sleep(0.01)
        raise SystemExit(f"{self.name} did not say its port")

    def wait(self, limit):
        end = time.monotonic() + limit
        while self.proc.poll() is None and time.monotonic() < end:
            time.sleep(0.05)
        if self.proc.poll() is None:
            os.kill(self.proc.pid, signal.SIGKILL)
        self.reader.join(10)
        self.errreader.join(10)
        rc = self.proc.wait()
        summary = {}
        for line in self.err.decode(errors="replace").splitlines():
            if line.startswith("{"):
                summary = json.loads(line)
        return rc, summary


def match(sim, ticks, faults, storm=40, seed=5, limit=None):
    """One match host against joiner through the relay; returns both summaries, digests and CPU seconds."""
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    host = Peer(sim, ["--host", "0", "--ticks", str(ticks), "--storm", str(storm), "--storm-seed", "3",
                      "--seed", str(seed), "--speed", "3", "--supershots", "40", "--recharge", "5"], "host")
    port = host.port()
    relay = Relay(0, port, faults, seed=seed).start()
    join = Peer(sim, ["--join", f"127.0.0.1:{relay.port}", "--ticks", str(ticks), "--storm", str(storm),
                      "--storm-seed", "4", "--wait", "60"], "join")
    limit = limit or ticks / 5 + 60
    jrc, js = join.wait(limit)
    hrc, hs = host.wait(15)
    relay.close()
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    cpu = (after.ru_utime + after.ru_stime) - (before.ru_utime + before.ru_stime)
    ok = hrc == 0 and jrc == 0 and host.digest.hexdigest() == join.digest.hexdigest() and host.lines == ticks + 1
    if not ok:
        print(f"  host rc {hrc} lines {host.lines}: {host.err.decode(errors='replace').strip()}")
        print(f"  join rc {jrc} lines {join.lines}: {join.err.decode(errors='replace').strip()}")
    return ok, hs, js, cpu, relay.stats, host.digest.hexdigest()


def local_cpu(sim, ticks):
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    subprocess.run([sim, "--no-render", "--ticks", str(ticks), "--storm", "40", "--storm-seed", "3", "--seed", "5",
                    "--speed", "3", "--supershots", "40", "--recharge", "5"], check=True, stdout=subprocess.DEVNULL)
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    return (after.ru_utime + after.ru_stime) - (before.ru_utime + before.ru_stime)


def delay_table(sim, ticks):
    base = local_cpu(sim, ticks)
    print(f"local game, {ticks} ticks, no pictures: {base / ticks * 1e6:.1f} us CPU per tick")
    print("| round trip | input delay (ticks, mean) | ticks/s | bytes/s sent, per side (ENet / with IP+UDP at 20 "
          "ticks/s) | CPU per tick, both peers | CPU added per tick and peer |")
    print("| --- | --- | --- | --- | --- | --- |")
    for rtt in (0, 50, 100, 200):
        ok, hs, js, cpu, _, _ = match(sim, ticks, Faults(delay_ms=rtt / 2), storm=40)
        per_peer = cpu / 2 / ticks
        line = (f"| {rtt} ms | {hs.get('delay_mean', 0):.2f} host, {js.get('delay_mean', 0):.2f} joiner | "
                f"{hs.get('ticks_per_second', 0):.1f} | "
                f"{hs.get('bytes_sent_per_tick', 0) * 20:.0f} / {hs.get('udp_bytes_sent_per_tick', 0) * 20:.0f} host, "
                f"{js.get('bytes_sent_per_tick', 0) * 20:.0f} / {js.get('udp_bytes_sent_per_tick', 0) * 20:.0f} joiner | "
                f"{cpu / ticks * 1e6:.0f} us | {(per_peer - base / ticks) * 1e6:.0f} us |")
        print(line + ("" if ok else " FAILED"), flush=True)


def soak(sim, ticks):
    started = time.monotonic()
    ok, hs, js, cpu, stats, digest = match(sim, ticks, Faults(delay_ms=80, jitter_ms=20, loss=0.05, dup=0.01,
                                                             reorder=0.01), limit=ticks / 5 + 600)
    took = time.monotonic() - started
    print(f"soak: {ticks} ticks in {took:.0f} s, traces {'identical' if ok else 'DIFFERENT or incomplete'}"
          f" (sha256 {digest[:16]}...)")
    print(f"relay: {stats}")
    print(f"host: {json.dumps(hs)}")
    print(f"join: {json.dumps(js)}")
    print(f"CPU both peers: {cpu:.1f} s, {cpu / ticks * 1e6:.0f} us per tick")
    return 0 if ok else 1


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def window_figures(game, seconds):
    import tempfile
    work = tempfile.mkdtemp(prefix="marvoke-netfig-")
    env = dict(os.environ, XDG_DATA_HOME=os.path.join(work, "data"), XDG_CONFIG_HOME=os.path.join(work, "config"),
               XDG_RUNTIME_DIR=os.path.join(work, "run"), QT_QPA_PLATFORM="xcb")
    os.makedirs(env["XDG_RUNTIME_DIR"], mode=0o700)
    rfd, wfd = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(wfd), "-screen", "0", "1700x600x24", "-nolisten", "tcp"],
                            pass_fds=(wfd,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(wfd)
    env["DISPLAY"] = ":" + os.read(rfd, 64).decode().strip()
    os.close(rfd)
    procs = []
    try:
        def measure(p):
            c0, t0 = cpu_seconds(p.pid), time.monotonic()
            return lambda: (cpu_seconds(p.pid) - c0) / (time.monotonic() - t0) * 100

        alone = subprocess.Popen([game], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        procs.append(alone)
        time.sleep(3)
        m = measure(alone)
        time.sleep(seconds)
        print(f"one window, local game: {m():.2f} % of a core")
        os.kill(alone.pid, signal.SIGTERM)
        alone.wait(10)

        import socket
        s = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
        s.bind(("127.0.0.1", 0))
        port = s.getsockname()[1]
        s.close()
        host = subprocess.Popen([game, "--host", str(port)], env=env, stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL)
        procs.append(host)
        relay = Relay(0, port, Faults(), seed=1).start()
        time.sleep(2)
        join = subprocess.Popen([game, "--join", f"127.0.0.1:{relay.port}"], env=env, stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL)
        procs.append(join)
        time.sleep(3)
        b0 = dict(relay.stats)
        mh, mj = measure(host), measure(join)
        t0 = time.monotonic()
        time.sleep(seconds)
        took = time.monotonic() - t0
        up = (relay.stats["bytes_to_target"] - b0["bytes_to_target"]) / took
        down = (relay.stats["bytes_from_target"] - b0["bytes_from_target"]) / took
        print(f"network game, {seconds} s at the game's pace: host {mh():.2f} %, joiner {mj():.2f} % of a core; "
              f"joiner to host {up:.0f} B/s, host to joiner {down:.0f} B/s (with IP and UDP headers)")
        relay.close()
    finally:
        for p in procs:
            if p.poll() is None:
                os.kill(p.pid, signal.SIGKILL)
                p.wait()
        os.kill(xvfb.pid, signal.SIGTERM)
        xvfb.wait(10)


def main():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("--sim")
    p.add_argument("--game")
    p.add_argument("what", choices=["delay", "soak", "window"])
    p.add_argument("--ticks", type=int)
    p.add_argument("--seconds", type=int, default=20)
    a = p.parse_args()
    if a.what == "window":
        window_figures(a.game, a.seconds)
        return 0
    if a.what == "delay":
        delay_table(a.sim, a.ticks or 600)
        return 0
    return soak(a.sim, a.ticks or 100000)


if __name__ == "__main__":
    sys.exit(main())
