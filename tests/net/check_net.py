#!/usr/bin/env python3
"""Network play of two marvoke-sim peers on loopback, one case per run:

  faults   through the damaging relay (5 % loss, 80 +- 20 ms each way, 1 % duplicates, 1 % reordering), both
           peers under key storms: both play every tick, with identical traces and no games out of step
  killed   the joining peer is killed mid-match: the host holds the match for its (shortened) window, then says
           the connection was lost
  busy     a second player trying to join a match in progress is refused with the reason
  nobody   joining a port where no game listens ends with its message, without hanging
  options  --version, a mistyped IPv6 address, a host nobody joins within --wait, the help's names
  drop     the link through the relay goes silent for 10 s and comes back with the relay's table flushed (the
           joiner seen from a new port): both hold, reconnect and play on to identical traces
  dropend  a longer silence past the shortened windows ends the match on both sides with its message
  rejoin   the joiner is killed with SIGKILL near tick 600 and started again 2 s later with the same home:
           it gets the match so far, catches up and plays on; both whole-match traces are identical
  hostreturn  the host is killed with SIGKILL near tick 600 and hosts again on its port 2 s later with the same
           home: it gets the match so far from the joiner, catches up and plays on; both whole-match traces are
           identical
  rejoinwait  the joiner is killed and does not come back: a stranger with another home is refused meanwhile
           and the host ends the match after its (shortened) wait with its message
  watch    through the relay: a spectator from the first moment, one joining late and one frozen with SIGSTOP;
           the first two write traces equal to the players', the frozen one is dropped and the players keep
           their pace

With --ipv6 the same cases run over ::1 (the relay too): the players join and watch at [::1]:PORT, through the
IPv6 bridge, and say "address family: IPv6". Without ::1 on this machine the run is skipped (exit 77).

Every process started here is ended by its PID; every wait is bounded."""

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

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from relay import Faults, Relay  # noqa: E402

# The loopback address of the family under test, as the players are given it; set by --ipv6.
LOOP = "127.0.0.1"


def at(port):
    """The address to join or watch, "127.0.0.1:PORT" or "[::1]:PORT"."""
    return f"[{LOOP}]:{port}" if ":" in LOOP else f"{LOOP}:{port}"


def relay_to(port, faults, seed):
    return Relay(0, port, faults, seed=seed, host=LOOP).start()


def family_said(peers, *names):
    """Each named peer that played to its end says which address family its match ran over."""
    want = "IPv6" if ":" in LOOP else "IPv4"
    for n in names:
        assert f"address family: {want}\n" in peers.out(n), f"{n} did not say address family {want}"


class Peers:
    def __init__(self, sim, folder):
        self.sim = sim
        self.folder = folder
        self.procs = []
        self.env = dict(os.environ, XDG_DATA_HOME=os.path.join(folder, "data"))

    def start(self, name, *args, home=None):
        out = open(os.path.join(self.folder, name + ".out"), "wb")
        # A home of its own unless two share one: its own state folder, where a joiner keeps its seat.
        home = home or name
        env = dict(self.env, HOME=os.path.join(self.folder, home),
                   XDG_STATE_HOME=os.path.join(self.folder, home, "state"))
        p = subprocess.Popen([self.sim, "--no-render", *args], stdout=out, stderr=subprocess.PIPE, env=env)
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
    relay = relay_to(port, Faults(delay_ms=80, jitter_ms=20, loss=0.05, dup=0.01, reorder=0.01), 7)
    try:
        join = peers.start("join", "--join", at(relay.port), "--ticks", str(ticks), "--storm", "40",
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
    family_said(peers, "host", "join")
    # The storms really played: both ships' keys changed and shots flew.
    assert b'"keyup":true' in b"".join(hl) and b'"count":1' in b"".join(hl), "the storms did not act"


def case_killed(peers):
    # The link is held for a moment in case the joiner comes back; here half a second instead of the game's own.
    host = peers.start("host", "--host", "0", "--ticks", "1000000", "--storm", "20", "--test-hold-ms", "500")
    port = peers.host_port(host)
    join = peers.start("join", "--join", at(port), "--ticks", "1000000", "--storm", "20")
    time.sleep(1.5)
    assert host.poll() is None and join.poll() is None, "a peer ended before the kill"
    os.kill(join.pid, signal.SIGKILL)
    killed = time.monotonic()
    join.wait()
    rc, err = peers.finish(host, 10)
    noticed = time.monotonic() - killed
    print(f"host noticed the killed peer after {noticed:.2f} s: {err.strip()}")
    assert rc == 1, f"host exit code {rc}"
    assert "did not come back within 1 s" in err, err
    assert noticed < 4.0, f"noticed after {noticed:.2f} s"


def case_busy(peers):
    host = peers.start("host", "--host", "0", "--ticks", "1000000")
    port = peers.host_port(host)
    first = peers.start("first", "--join", at(port), "--ticks", "1000000")
    time.sleep(1.0)
    second = peers.start("second", "--join", at(port), "--ticks", "1000000")
    rc, err = peers.finish(second, 10)
    print("second player:", err.strip())
    assert rc == 3, f"second player's exit code {rc}"
    assert "already playing with someone else" in err, err
    assert host.poll() is None and first.poll() is None, "the match in progress was disturbed"


def case_nobody(peers):
    # A port of our own that nobody answers on: bound, so nothing else can take it meanwhile.
    import socket
    s = socket.socket(socket.AF_INET6 if ":" in LOOP else socket.AF_INET, socket.SOCK_DGRAM)
    s.bind((LOOP, 0))
    try:
        join = peers.start("join", "--join", at(s.getsockname()[1]), "--ticks", "10")
        rc, err = peers.finish(join, 15)
    finally:
        s.close()
    print("joiner:", err.strip())
    assert rc == 1 and f"No game answered at {at('')}" in err, (rc, err)


def case_options(peers):
    """The network options' own messages: the version, a mistyped IPv6 address, a host nobody joins, the help."""
    done = subprocess.run([peers.sim, "--version"], capture_output=True, text=True, timeout=30)
    assert done.returncode == 0 and re.fullmatch(r"marvoke-sim \d+\.\d+(\.\d+)?\n", done.stdout), done
    done = subprocess.run([peers.sim, "--no-render", "--join", "[::1"], capture_output=True, text=True, timeout=30)
    assert done.returncode == 2, done
    assert done.stderr == "marvoke-sim: --join [::1: '[::1' is not written [IPv6 address]:PORT\n", done.stderr
    host = peers.start("host", "--host", "0", "--wait", "1")
    rc, err = peers.finish(host, 20)
    print("host nobody joined:", err.strip())
    assert rc == 1 and err.rstrip().endswith("marvoke-sim: no player joined within 1 s"), (rc, err)
    done = subprocess.run([peers.sim, "--help"], capture_output=True, text=True, timeout=30)
    assert re.search(r"^  --supershots N +Super shots at startup \(SpinEdit1\)", done.stdout, re.M), done.stdout


def traces_equal(folder, names, ticks):
    lines = {}
    for n in names:
        with open(os.path.join(folder, n + ".jsonl"), "rb") as f:
            lines[n] = f.read().splitlines()
    first = names[0]
    assert len(lines[first]) == ticks + 1, f"{first} traced {len(lines[first])} lines for {ticks} ticks"
    for n in names[1:]:
        for k, (a, b) in enumerate(zip(lines[first], lines[n])):
            assert a == b, f"{first} and {n} differ first at line {k + 1}"
        assert len(lines[first]) == len(lines[n]), f"{first} and {n} differ in length"


def paced_match(peers, ticks, name, delay_ms=25, spectators=()):
    """A match through a relay with `delay_ms` each way; `spectators(port)` is called once the players run.
    Returns the host's and the joiner's summaries."""
    host = peers.start(name + "host", "--host", "0", "--ticks", str(ticks), "--storm", "30", "--storm-seed", "5",
                       "--seed", "21", "--trace", os.path.join(peers.folder, name + "host.jsonl"))
    port = peers.host_port(host)
    relay = relay_to(port, Faults(delay_ms=delay_ms), 3)
    try:
        join = peers.start(name + "join", "--join", at(relay.port), "--ticks", str(ticks), "--storm",
                           "30", "--storm-seed", "6", "--trace", os.path.join(peers.folder, name + "join.jsonl"))
        for s in spectators:
            s(port)
        jrc, jerr = peers.finish(join, ticks / 4 + 30)
        hrc, herr = peers.finish(host, 15)
    finally:
        relay.close()
    assert hrc == 0 and jrc == 0, f"exit codes host {hrc} ({herr}), join {jrc} ({jerr})"
    family_said(peers, name + "host", name + "join")
    return json.loads(peers.out(name + "host").strip().splitlines()[-1]), json.loads(
        peers.out(name + "join").strip().splitlines()[-1])


def case_drop(peers, ticks, silence, hold_ms=None):
    extra = ["--test-hold-ms", str(hold_ms)] if hold_ms else []
    host = peers.start("host", "--host", "0", "--ticks", str(ticks), "--storm", "30", "--storm-seed", "5",
                       "--seed", "21", "--trace", os.path.join(peers.folder, "host.jsonl"), *extra)
    port = peers.host_port(host)
    relay = relay_to(port, Faults(delay_ms=25), 3)
    try:
        join = peers.start("join", "--join", at(relay.port), "--ticks", str(ticks), "--storm", "30",
                           "--storm-seed", "6", "--trace", os.path.join(peers.folder, "join.jsonl"), *extra)
        time.sleep(2.0)
        assert host.poll() is None and join.poll() is None, "a peer ended before the link went down"
        relay.blackhole = True
        relay.flush_asked = True
        time.sleep(silence)
        relay.blackhole = False
        jrc, jerr = peers.finish(join, ticks / 4 + 40)
        hrc, herr = peers.finish(host, 40)
    finally:
        relay.close()
    print("host:", hrc, peers.out("host").strip(), herr.strip())
    print("join:", jrc, peers.out("join").strip(), jerr.strip())
    return hrc, herr, jrc, jerr


def stderr_until(p, pattern, limit):
    """Reads p's stderr until a line matches `pattern` (bytes regex); returns what was read."""
    sel = selectors.DefaultSelector()
    sel.register(p.stderr, selectors.EVENT_READ)
    end = time.monotonic() + limit
    while time.monotonic() < end:
        if sel.select(max(0.0, end - time.monotonic())):
            chunk = os.read(p.stderr.fileno(), 4096)
            if not chunk:
                break
            p.errtext += chunk
            if re.search(pattern, p.errtext):
                return p.errtext
    raise AssertionError(f"{p.name} never said {pattern!r}: {p.errtext!r}")


def case_rejoin(peers, ticks):
    host = peers.start("host", "--host", "0", "--ticks", str(ticks), "--storm", "30", "--storm-seed", "5",
                       "--seed", "21", "--trace", os.path.join(peers.folder, "host.jsonl"))
    port = peers.host_port(host)
    relay = relay_to(port, Faults(delay_ms=25), 3)
    join_args = ["--join", at(relay.port), "--ticks", str(ticks), "--storm", "30", "--storm-seed", "6",
                 "--trace", os.path.join(peers.folder, "join.jsonl")]
    try:
        first = peers.start("first", *join_args, home="joiner")
        # Near tick 600: the joiner's trace grows a line a tick (it is written whole only at the end, so the
        # host's own pace tells: about 75 ticks a second through this relay).
        time.sleep(600 / 75)
        assert first.poll() is None and host.poll() is None, "a peer ended before the kill"
        os.kill(first.pid, signal.SIGKILL)
        first.wait()
        time.sleep(2.0)
        again = peers.start("again", *join_args, home="joiner")
        jrc, jerr = peers.finish(again, ticks / 4 + 40)
        hrc, herr = peers.finish(host, 40)
    finally:
        relay.close()
    print("host:", hrc, peers.out("host").strip(), herr.strip())
    print("again:", jrc, peers.out("again").strip(), jerr.strip())
    assert hrc == 0 and jrc == 0, "the returning game did not play the match to its end"
    traces_equal(peers.folder, ["host", "join"], ticks)
    family_said(peers, "host", "again")
    assert not os.listdir(os.path.join(peers.folder, "joiner", "state", "marvoke")), "the seat was kept after the end"


def case_hostreturn(peers, ticks):
    host_args = ["--ticks", str(ticks), "--storm", "30", "--storm-seed", "5", "--seed", "21",
                 "--trace", os.path.join(peers.folder, "host.jsonl")]
    first = peers.start("first", "--host", "0", *host_args, home="hoster")
    port = peers.host_port(first)
    relay = Relay(0, port, Faults(delay_ms=25), seed=3).start()
    try:
        join = peers.start("join", "--join", f"127.0.0.1:{relay.port}", "--ticks", str(ticks), "--storm", "30",
                           "--storm-seed", "6", "--trace", os.path.join(peers.folder, "join.jsonl"))
        # Near tick 600, at about 75 ticks a second through this relay.
        time.sleep(600 / 75)
        assert first.poll() is None and join.poll() is None, "a peer ended before the kill"
        os.kill(first.pid, signal.SIGKILL)
        first.wait()
        stderr_until(join, rb"Connection lost, trying to reconnect", 10)
        time.sleep(2.0)
        again = peers.start("host", "--host", str(port), *host_args, home="hoster")
        hrc, herr = peers.finish(again, ticks / 4 + 40)
        jrc, jerr = peers.finish(join, 40)
    finally:
        relay.close()
    print("host again:", hrc, peers.out("host").strip(), herr.strip())
    print("join:", jrc, peers.out("join").strip(), jerr.strip())
    assert hrc == 0 and jrc == 0, "the match did not go on after the host came back"
    assert "The other player is back and catching up" in jerr, jerr
    traces_equal(peers.folder, ["host", "join"], ticks)
    for home in ("hoster", "join"):
        kept = os.path.join(peers.folder, home, "state", "marvoke")
        assert not os.path.isdir(kept) or not os.listdir(kept), f"a seat was kept after the end in {home}"


def case_rejoinwait(peers):
    host = peers.start("host", "--host", "0", "--ticks", "1000000", "--storm", "20", "--test-hold-ms", "2500")
    port = peers.host_port(host)
    first = peers.start("first", "--join", at(port), "--ticks", "1000000", "--storm", "20",
                        home="joiner")
    time.sleep(1.5)
    os.kill(first.pid, signal.SIGKILL)
    first.wait()
    killed = time.monotonic()
    stderr_until(host, rb"Connection lost, trying to reconnect", 10)
    stderr_until(host, rb"The other player's game ended\. Waiting \d+ s for them to come back", 10)
    stranger = peers.start("stranger", "--join", at(port), "--ticks", "100", home="stranger")
    src, serr = peers.finish(stranger, 10)
    print("stranger:", src, serr.strip())
    assert src == 3 and "This match is waiting for its own player" in serr, (src, serr)
    rc, err = peers.finish(host, 15)
    waited = time.monotonic() - killed
    print(f"host after {waited:.1f} s:", rc, err.strip())
    assert rc == 1 and "did not come back within 5 s" in err, (rc, err)


def case_watch(peers, ticks):
    # The pace of the same match with nobody watching, for comparison.
    alone, _ = paced_match(peers, ticks, "alone")
    watchers = {}

    def early(port):
        watchers["early"] = peers.start("early", "--watch", at(port), "--ticks", str(ticks), "--trace",
                                        os.path.join(peers.folder, "early.jsonl"))

    def late_and_frozen(port):
        frozen = peers.start("frozen", "--watch", at(port), "--ticks", str(ticks))
        time.sleep(1.5)
        os.kill(frozen.pid, signal.SIGSTOP)
        watchers["frozen"] = frozen
        time.sleep(2.0)
        watchers["late"] = peers.start("late", "--watch", at(port), "--ticks", str(ticks), "--trace",
                                       os.path.join(peers.folder, "late.jsonl"))

    try:
        watched, _ = paced_match(peers, ticks, "", spectators=(early, late_and_frozen))
    finally:
        if "frozen" in watchers:
            os.kill(watchers["frozen"].pid, signal.SIGCONT)
    results = {n: peers.finish(watchers[n], 20) for n in ("early", "late", "frozen")}
    for n, (rc, err) in results.items():
        print(f"{n}: exit {rc}", peers.out(n).strip(), err.strip())
    assert results["early"][0] == 0 and results["late"][0] == 0, results
    traces_equal(peers.folder, ["host", "join", "early", "late"], ticks)
    # The frozen one was let go, and says so once it runs again, whether or not the host's word of it arrived.
    assert results["frozen"][0] == 1 and "The host dropped this spectator" in results["frozen"][1], results["frozen"]
    late = json.loads(peers.out("late").strip().splitlines()[-1])
    assert late["caught_up_ticks"] > 0, late
    print(f"pace alone {alone['ticks_per_second']} ticks/s, watched by three (one frozen) "
          f"{watched['ticks_per_second']} ticks/s")
    assert watched["stalls"] <= alone["stalls"] + 2, (alone, watched)


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--sim", required=True)
    p.add_argument("--case", required=True, choices=["faults", "killed", "busy", "nobody", "watch", "drop", "dropend",
                                                    "options", "rejoin", "rejoinwait", "hostreturn"])
    p.add_argument("--ticks", type=int, default=None)
    p.add_argument("--ipv6", action="store_true", help="over ::1 instead of 127.0.0.1")
    a = p.parse_args()
    if a.ipv6:
        global LOOP
        LOOP = "::1"
        import socket
        try:
            with socket.socket(socket.AF_INET6, socket.SOCK_DGRAM) as probe:
                probe.bind(("::1", 0))
        except OSError as e:
            print(f"skipped: this machine has no IPv6 loopback address (::1): {e}")
            sys.exit(77)
    with tempfile.TemporaryDirectory(prefix="marvoke-net-") as folder:
        peers = Peers(a.sim, folder)
        try:
            if a.case == "faults":
                case_faults(peers, a.ticks or 2000)
            elif a.case == "killed":
                case_killed(peers)
            elif a.case == "drop":
                hrc, _, jrc, _ = case_drop(peers, a.ticks or 600, 10.0)
                assert hrc == 0 and jrc == 0, "the match did not resume"
                traces_equal(peers.folder, ["host", "join"], a.ticks or 600)
                family_said(peers, "host", "join")
            elif a.case == "dropend":
                hrc, herr, jrc, jerr = case_drop(peers, a.ticks or 600, 9.0, hold_ms=3000)
                # Either side's game may have ended and come back: both wait the longer window, then end.
                assert jrc == 1 and "did not come back within 6 s" in jerr, (jrc, jerr)
                assert hrc == 1 and "did not come back within 6 s" in herr, (hrc, herr)
            elif a.case == "rejoin":
                case_rejoin(peers, a.ticks or 1200)
            elif a.case == "rejoinwait":
                case_rejoinwait(peers)
            elif a.case == "hostreturn":
                case_hostreturn(peers, a.ticks or 1200)
            elif a.case == "watch":
                case_watch(peers, a.ticks or 600)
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
