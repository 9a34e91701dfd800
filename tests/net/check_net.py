#!/usr/bin/env python3
"""Network play of two marvoke-sim peers on loopback, one case per run:

  faults   through the damaging relay (5 % loss, 80 +- 20 ms each way, 1 % duplicates, 1 % reordering), both
           peers under key storms: both play every tick, with identical traces and no games out of step
  killed   the joining peer is killed mid-match: the host says the connection was lost within 3 s
  busy     a second player trying to join a match in progress is refused with the reason
  nobody   joining a port where no game listens ends with its message, without hanging
  options  --version, an IPv6 address to join, a host nobody joins within --wait, the help's names

Every process started here is ended by its PID; every wait is bounded."""

import argparse
import os
import re
import selectors
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from relay import Faults, Relay  # noqa: E402


class Peers:
    def __init__(self, sim, folder):
        self.sim = sim
        self.folder = folder
        self.procs = []
        self.env = dict(os.environ, XDG_DATA_HOME=os.path.join(folder, "data"))

    def start(self, name, *args):
        out = open(os.path.join(self.folder, name + ".out"), "wb")
        p = subprocess.Popen([self.sim, "--no-render", *args], stdout=out, stderr=subprocess.PIPE,
                             env=self.env)
        p.name = name
        p.errtext = b""
        self.procs.append(p)
        return p

    def host_port(self, p, limit=10.0):
        """Reads the host's stderr up to the line with its port."""
        sel = selectors.DefaultSelector()
        sel.register(p.stderr, selectors.EVENT_READ)
        end = time.monotonic() + limit
        while time.monotonic() < end:
            if sel.select(max(0.0, end - time.monotonic())):
                chunk = os.read(p.stderr.fileno(), 4096)
                if not chunk:
                    break
                p.errtext += chunk
                m = re.search(rb"listening on UDP port (\d+)", p.errtext)
                if m:
                    return int(m.group(1))
        raise AssertionError(f"{p.name} did not say its port: {p.errtext!r}")

    def finish(self, p, limit):
        """Waits for p up to `limit` seconds; returns (exit code, stderr)."""
        try:
            _, err = p.communicate(timeout=limit)
        except subprocess.TimeoutExpired:
            p.kill()
            _, err = p.communicate()
            raise AssertionError(f"{p.name} did not end within {limit} s")
        return p.returncode, (p.errtext + err).decode(errors="replace")

    def out(self, name):
        with open(os.path.join(self.folder, name + ".out"), "rb") as f:
            return f.read().decode()

    def stop_all(self):
        for p in self.procs:
            if p.poll() is None:
                os.kill(p.pid, signal.SIGKILL)
                p.wait()


def case_faults(peers, ticks):
    host = peers.start("host", "--host", "0", "--ticks", str(ticks), "--storm", "40", "--storm-seed", "3",
                       "--seed", "11", "--speed", "3", "--supershots", "40", "--recharge", "5",
                       "--trace", os.path.join(peers.folder, "host.jsonl"))
    port = peers.host_port(host)
    relay = Relay(0, port, Faults(delay_ms=80, jitter_ms=20, loss=0.05, dup=0.01, reorder=0.01), seed=7).start()
    try:
        join = peers.start("join", "--join", f"127.0.0.1:{relay.port}", "--ticks", str(ticks), "--storm", "40",
                           "--storm-seed", "4", "--trace", os.path.join(peers.folder, "join.jsonl"))
        limit = ticks / 8 + 30
        jrc, jerr = peers.finish(join, limit)
        hrc, herr = peers.finish(host, 10)
    finally:
        relay.close()
    print("relay:", relay.stats)
    print("host:", peers.out("host").strip(), herr.strip())
    print("join:", peers.out("join").strip(), jerr.strip())
    assert hrc == 0 and jrc == 0, f"exit codes host {hrc}, join {jrc}"
    assert relay.stats["dropped"] > 0 and relay.stats["duplicated"] > 0 and relay.stats["reordered"] > 0, \
        "the relay damaged nothing"
    with open(os.path.join(peers.folder, "host.jsonl"), "rb") as h, \
            open(os.path.join(peers.folder, "join.jsonl"), "rb") as j:
        hl, jl = h.read().splitlines(), j.read().splitlines()
    assert len(hl) == ticks + 1, f"host traced {len(hl)} lines for {ticks} ticks"
    for n, (a, b) in enumerate(zip(hl, jl)):
        assert a == b, f"traces differ first at line {n + 1}"
    assert len(hl) == len(jl), "traces differ in length"
    # The storms really played: both ships' keys changed and shots flew.
    assert b'"keyup":true' in b"".join(hl) and b'"count":1' in b"".join(hl), "the storms did not act"


def case_killed(peers):
    host = peers.start("host", "--host", "0", "--ticks", "1000000", "--storm", "20")
    port = peers.host_port(host)
    join = peers.start("join", "--join", f"127.0.0.1:{port}", "--ticks", "1000000", "--storm", "20")
    time.sleep(1.5)
    assert host.poll() is None and join.poll() is None, "a peer ended before the kill"
    os.kill(join.pid, signal.SIGKILL)
    killed = time.monotonic()
    join.wait()
    rc, err = peers.finish(host, 10)
    noticed = time.monotonic() - killed
    print(f"host noticed the killed peer after {noticed:.2f} s: {err.strip()}")
    assert rc == 1, f"host exit code {rc}"
    assert "connection to the other player was lost" in err, err
    assert noticed < 3.0, f"noticed after {noticed:.2f} s"


def case_busy(peers):
    host = peers.start("host", "--host", "0", "--ticks", "1000000")
    port = peers.host_port(host)
    first = peers.start("first", "--join", f"127.0.0.1:{port}", "--ticks", "1000000")
    time.sleep(1.0)
    second = peers.start("second", "--join", f"127.0.0.1:{port}", "--ticks", "1000000")
    rc, err = peers.finish(second, 10)
    print("second player:", err.strip())
    assert rc == 3, f"second player's exit code {rc}"
    assert "already playing with someone else" in err, err
    assert host.poll() is None and first.poll() is None, "the match in progress was disturbed"


def case_nobody(peers):
    # A port of our own that nobody answers on: bound, so nothing else can take it meanwhile.
    import socket
    s = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
    s.bind(("127.0.0.1", 0))
    try:
        join = peers.start("join", "--join", f"127.0.0.1:{s.getsockname()[1]}", "--ticks", "10")
        rc, err = peers.finish(join, 15)
    finally:
        s.close()
    print("joiner:", err.strip())
    assert rc == 1 and "No game answered at 127.0.0.1:" in err, (rc, err)


def case_options(peers):
    """The network options' own messages: the version, an IPv6 address, a host nobody joins, the help."""
    done = subprocess.run([peers.sim, "--version"], capture_output=True, text=True, timeout=30)
    assert done.returncode == 0 and re.fullmatch(r"marvoke-sim \d+\.\d+(\.\d+)?\n", done.stdout), done
    done = subprocess.run([peers.sim, "--no-render", "--join", "::1"], capture_output=True, text=True, timeout=30)
    assert done.returncode == 2, done
    assert done.stderr == "marvoke-sim: --join ::1: '::1' looks like an IPv6 address: IPv6 is not supported yet\n", \
        done.stderr
    host = peers.start("host", "--host", "0", "--wait", "1")
    rc, err = peers.finish(host, 20)
    print("host nobody joined:", err.strip())
    assert rc == 1 and err.rstrip().endswith("marvoke-sim: no player joined within 1 s"), (rc, err)
    done = subprocess.run([peers.sim, "--help"], capture_output=True, text=True, timeout=30)
    assert re.search(r"^  --supershots N +Super shots at startup \(SpinEdit1\)", done.stdout, re.M), done.stdout


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--sim", required=True)
    p.add_argument("--case", required=True, choices=["faults", "killed", "busy", "nobody", "options"])
    p.add_argument("--ticks", type=int, default=2000)
    a = p.parse_args()
    with tempfile.TemporaryDirectory(prefix="marvoke-net-") as folder:
        peers = Peers(a.sim, folder)
        try:
            if a.case == "faults":
                case_faults(peers, a.ticks)
            elif a.case == "killed":
                case_killed(peers)
            elif a.case == "busy":
                case_busy(peers)
            elif a.case == "options":
                case_options(peers)
            else:
                case_nobody(peers)
        finally:
            peers.stop_all()
    print("ok")


if __name__ == "__main__":
    main()
