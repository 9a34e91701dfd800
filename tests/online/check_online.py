#!/usr/bin/env python3
"""Two marvoke-sim peers meet by invite code through Prosody and coturn in the namespace rig (rig.py) and play
a match under key storms, one case per run:

  cone-cone        both homes behind cone-like routers            path direct
  cone-symmetric   one behind a symmetric router                  path direct or relayed
  symmetric        both behind symmetric routers                  path relayed
  relay-only       both ask for --relay-only                      path relayed
  ipv6             both homes IPv6 only, no translation           path direct, IPv6
  same-home        both players on one home segment               path direct
  upnp             both behind symmetric routers, the host's      path direct, to the port its router mapped
                   router offering UPnP (miniupnpd)
  wrong-code       a code no one hosts: its message, quickly
  unreachable      no server listens: its message within the bound
  garbage          the server answers garbage: its message within the bound
  windows          two windows of the game on one home segment meet by code and play (tests/test_onlinewindow.cpp)
  tampered         on one home segment, a datagram of the match is replayed twice and a forged copy injected
                   towards the joiner: all three are dropped and the match goes on, traces identical
  drop             the joiner's router loses its line for 10 s mid-match and comes back with its translations
                   flushed and another public address: the joiner signs in again, finds a new path and the
                   match resumes, traces identical
  hostdrop         the host's router loses its line for 10 s mid-match and comes back on the same address with
                   its translations flushed: the joiner finds a new path through the host, still in its room, and
                   the match resumes, traces identical
  dropend          the line stays down past the hold (shortened by --test-hold-ms to 8 s so the case stays
                   short): both sides end the match with its message
  rejoin           the joiner is killed with SIGKILL mid-match and started again 2 s later with the same home and
                   the same code: it catches up and both whole-match traces are identical
  watch            a spectator joins by the code mid-match: its trace is the players'; a second player with
                   the code is turned away
  middle           the chat service swaps the public key in each description it passes on: both players refuse
                   the link with the tampering message, and no match starts

Each match must be played to the end on both sides with identical traces. Every process started here is ended
by its PID and every wait is bounded; the rig is removed even when a case fails."""

import argparse
import json
import os
import re
import selectors
import shutil
import signal
import socket
import subprocess
import sys
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from rig import DOMAIN, SERVER4, Rig  # noqa: E402


class Player:
    def __init__(self, rig, sim, ns, name, *args, env=None):
        self.name = name
        self.trace = os.path.join(rig.folder, name + ".trace")
        self.errfile = open(os.path.join(rig.folder, name + ".err"), "wb+")
        self.started = time.monotonic()
        self.p = subprocess.Popen(["ip", "netns", "exec", ns, sim, "--no-render", "--trace", self.trace, *args],
                                  stdout=subprocess.PIPE, stderr=self.errfile, start_new_session=True, env=env)
        rig.procs.append(self.p)
        self.out = b""

    def read_until(self, pattern, limit):
        sel = selectors.DefaultSelector()
        sel.register(self.p.stdout, selectors.EVENT_READ)
        end = time.monotonic() + limit
        while time.monotonic() < end:
            m = re.search(pattern, self.out)
            if m:
                return m
            if sel.select(max(0.0, end - time.monotonic())):
                chunk = os.read(self.p.stdout.fileno(), 4096)
                if not chunk:
                    break
                self.out += chunk
        m = re.search(pattern, self.out)
        if m:
            return m
        raise AssertionError(f"{self.name}: no {pattern!r} within {limit} s; stdout {self.out!r}; "
                             f"stderr {self.err()!r}")

    def finish(self, limit):
        try:
            rest, _ = self.p.communicate(timeout=limit)
        except subprocess.TimeoutExpired:
            self.p.kill()
            self.p.communicate()
            raise AssertionError(f"{self.name} did not end within {limit} s: {self.err()}")
        self.out += rest
        self.seconds = time.monotonic() - self.started
        return self.p.returncode

    def err_until(self, pattern, limit):
        end = time.monotonic() + limit
        while time.monotonic() < end:
            m = re.search(pattern, self.err())
            if m:
                return m
            if self.p.poll() is not None:
                break
            time.sleep(0.05)
        raise AssertionError(f"{self.name}: no {pattern!r} on stderr within {limit} s: {self.err()!r}")

    def err(self):
        self.errfile.seek(0)
        return self.errfile.read().decode(errors="replace")

    def text(self):
        return self.out.decode(errors="replace")

    def summary(self):
        for line in self.text().splitlines():
            if line.startswith('{"ticks"'):
                return json.loads(line)
        raise AssertionError(f"{self.name}: no summary in {self.text()!r}")

    def online(self):
        for line in self.text().splitlines():
            if line.startswith('{"online"'):
                return json.loads(line)["online"]
        raise AssertionError(f"{self.name}: no online figures in {self.text()!r}")


MATCHES = {
    # case: (home 1 router, home 2 router or None for the same home, IPv4 at home (else IPv6 only), extra
    # arguments, paths, family). The homes with IPv4 have no IPv6, so the translating routers are what is tested.
    "cone-cone": ("cone", "cone", True, [], {"direct"}, "IPv4"),
    "cone-symmetric": ("cone", "symmetric", True, [], {"direct", "relayed"}, "IPv4"),
    "symmetric": ("symmetric", "symmetric", True, [], {"relayed"}, "IPv4"),
    "relay-only": ("cone", "cone", True, ["--relay-only"], {"relayed"}, "IPv4"),
    "ipv6": ("cone", "cone", False, [], {"direct"}, "IPv6"),
    "same-home": ("cone", None, True, [], {"direct"}, "IPv4"),
    "upnp": ("symmetric", "symmetric", True, [], {"direct"}, "IPv4"),
}
# Cases whose first home's router also runs miniupnpd: a port it maps for the player is reachable from any
# address, so even two symmetric routers find a direct path.
UPNP = {"upnp"}


# Run in the router's namespace: says "ready" once it listens, waits for a sealed datagram of the match from the
# host on its way to the joiner (not STUN, whose magic cookie sits at bytes 4..7), then sends that frame again
# twice, and once with a byte of its seal changed. The datagram is picked by its count (the 200th of about 800),
# well inside the match whatever its pace: a wait of 0.3 s after the first one fell at the very end of an unpaced
# 0.4 s match, and the copies came after the joiner had stopped counting, or none came at all.
TAMPER = """
import socket, struct, sys, time
s = socket.socket(socket.AF_PACKET, socket.SOCK_RAW, socket.ntohs(0x0003))
s.bind((sys.argv[1], 0)); s.settimeout(0.5)
print("ready", flush=True)
end = time.monotonic() + 30
seen = 0
while time.monotonic() < end:
    try:
        frame, addr = s.recvfrom(4096)
    except socket.timeout:
        continue
    if addr[2] != socket.PACKET_OUTGOING or len(frame) < 14 + 20 + 8 + 25 or frame[12:14] != b"\\x08\\x00":
        continue
    ihl = (frame[14] & 15) * 4
    if frame[23] != 17 or frame[26:29] != bytes([10, 0, 1]):  # UDP from the host on the LAN
        continue
    payload = frame[14 + ihl + 8:]
    if payload[0] != 1 or payload[4:8] == b"\\x21\\x12\\xa4\\x42":
        continue
    # One from the match in full swing, not its first.
    seen += 1
    if seen < 200:
        continue
    # A frame caught on a veth may carry a checksum left for offloading: sent again as it is, the joiner's kernel
    # would drop it before the game saw it. Without a UDP checksum (allowed over IPv4) it reaches the game.
    frame = bytearray(frame)
    frame[14 + ihl + 6:14 + ihl + 8] = bytes(2)
    frame = bytes(frame)
    s.send(frame); s.send(frame)
    forged = bytearray(frame)
    forged[-1] ^= 0x55
    s.send(bytes(forged))
    print("sent 3", flush=True)
    sys.exit(0)
print("no datagram of the match seen", flush=True)
sys.exit(1)
"""


def match(rig, sim, case, ticks):
    nat1, nat2, ipv4, extra, paths, family = MATCHES["same-home" if case == "tampered" else case]
    rig.home(1, nat1, ipv4, not ipv4, upnp=case in UPNP)
    if nat2 is not None:
        rig.home(2, nat2, ipv4, not ipv4)
    a = rig.peer(1)
    b = rig.peer(2 if nat2 is not None else 1)
    rig.start_servers()
    if case == "tampered":
        # Long enough for the datagrams sent into it: unpaced, 1600 ticks were over in 0.35 s, and on a busy
        # machine sometimes before the tamperer had seen the match in full swing; at 200 ticks a second, 8 s.
        ticks *= 4
        extra = [*extra, "--test-tick-ms", "5"]
    common = ["--server", DOMAIN, "--ticks", str(ticks), "--storm", "40", "--wait", "40", *extra]
    host = Player(rig, sim, a, "host", "--invite", "--storm-seed", "3", *common)
    code = host.read_until(rb"Invite code: ([0-9A-Z]{3}-[0-9A-Z]{3})\n", 15).group(1).decode()
    if case == "tampered":
        # The joiner is the router's second LAN port.
        tamper = rig.spawn(rig.homes[1]["router"], [sys.executable, "-c", TAMPER, "l2"], "tamper")
        # Listening before the joiner starts, however slowly it started on a busy machine.
        ready = time.monotonic() + 15
        while "ready" not in rig.log("tamper") and tamper.poll() is None and time.monotonic() < ready:
            time.sleep(0.02)
        assert "ready" in rig.log("tamper"), f"the tamperer did not start: {rig.log('tamper')}"
    join = Player(rig, sim, b, "join", "--join", code, "--storm-seed", "4", *common)
    results = {}
    for p in (host, join):
        rc = p.finish(120)
        assert rc == 0, f"{p.name} exited {rc}: {p.err()}"
        path = re.search(r"^path: (\w+)$", p.text(), re.M)
        fam = re.search(r"^address family: (\S+)$", p.text(), re.M)
        assert path and path.group(1) in paths, f"{p.name}: path {path and path.group(1)}, wanted {paths}"
        assert fam and fam.group(1) == family, f"{p.name}: family {fam and fam.group(1)}, wanted {family}"
        assert p.summary()["ticks"] == ticks
        results[p.name] = (path.group(1), fam.group(1), p.summary(), p.online(), p.err())
    with open(host.trace, "rb") as f1, open(join.trace, "rb") as f2:
        assert f1.read() == f2.read(), "the two traces differ"
    if case == "tampered":
        pairs = [re.search(r"the pair at the end: .*", r[4]) for r in results.values()]
        assert tamper.wait(timeout=35) == 0, rig.log("tamper") + " ".join(m.group(0) for m in pairs if m)
        dropped = results["join"][3]["dropped"]
        assert dropped >= 3, f"the joiner dropped {dropped} datagrams of the 3 replayed or forged"
        assert results["host"][3]["dropped"] == 0, "the host dropped datagrams no one touched"
    if case in UPNP:
        # The router mapped a port for the player behind it, the other player reached it there, and the mapping
        # was given back when the match ended.
        with open(os.path.join(rig.folder, "upnp1.log"), errors="replace") as f:
            upnp = f.read()
        mapped = re.findall(r"AddPortMapping: ext port (\d+) to 10\.0\.1\.11:(\d+) protocol UDP", upnp)
        assert mapped, f"miniupnpd mapped no port: {upnp[-3000:]}"
        pair = re.search(r"the pair at the end: \w+ \S+ - (\w+) ([\d.]+):(\d+)", results["join"][4])
        assert pair and pair.group(2) == rig.homes[1]["wan4"] and pair.group(3) in {m[0] for m in mapped}, \
            f"the joiner's path does not end at a mapped port {mapped}: {pair and pair.group(0)}"
        assert re.search(r"DeletePortMapping: external port: " + pair.group(3), upnp), "the mapping was kept"
    for name, (path, fam, summary, online, err) in results.items():
        found = re.search(r"found a \w+ path in ([\d.]+) s", err)
        pair = re.search(r"the pair at the end: (.*)", err)
        print(f"{case} {name}: pair {pair.group(1) if pair else '?'}")
        print(f"{case} {name}: path {path} {fam}, connected in {found.group(1) if found else '?'} s, "
              f"rtt {summary['rtt_ms']} ms, delay {summary['delay_mean']}, "
              f"udp {summary['udp_bytes_sent_per_tick'] * 20:.0f} B/s sent "
              f"{summary['udp_bytes_received_per_tick'] * 20:.0f} B/s received, online {json.dumps(online)}")


def failure(rig, sim, case):
    rig.home(1, "cone")
    a = rig.peer(1)
    if case == "wrong-code":
        rig.start_servers()
        args, want, bound = ["--join", "K7M-Q2P", "--server", DOMAIN], r"There is no game with the code K7M-Q2P", 10
    elif case == "unreachable":
        args, want, bound = ["--join", "K7M-Q2P", "--server", DOMAIN], r"Cannot reach the server " + DOMAIN, 15
    else:
        # A "server" that answers every connection with bytes that are no XMPP.
        garbage = rig.spawn(rig.pub, [sys.executable, "-c", GARBAGE, SERVER4], "garbage")
        rig.wait_port(rig.pub, SERVER4, 5222)
        args, want, bound = ["--join", "K7M-Q2P", "--server", DOMAIN], r"did not answer as a game server", 15
        assert garbage.poll() is None
    p = Player(rig, sim, a, "join", *args, "--ticks", "100", "--wait", "30")
    rc = p.finish(bound + 5)
    assert rc == 1, f"exit {rc}: {p.err()}"
    assert re.search(want, p.err()), f"wanted {want!r}, got {p.err()!r}"
    assert p.seconds <= bound, f"the message took {p.seconds:.1f} s, bound {bound} s"
    print(f"{case}: {p.err().strip()} ({p.seconds:.1f} s)")


def traced(p):
    try:
        with open(p.trace, "rb") as f:
            return f.read().count(b"\n")
    except OSError:
        return 0


def comeback(rig, sim, case):
    """A match by code between two cone homes, paced at 100 ticks a second so that it is still on when the
    line goes down: the joiner's line lost and back, too long, the joiner killed and back, or a spectator."""
    rig.home(1, "cone")
    rig.home(2, "cone")
    a, b = rig.peer(1), rig.peer(2)
    rig.start_servers()
    ticks = {"drop": 2000, "hostdrop": 2000, "dropend": 1000000, "rejoin": 1200, "watch": 1000}[case]
    common = ["--server", DOMAIN, "--ticks", str(ticks), "--storm", "40", "--wait", "40", "--test-tick-ms", "10"]
    if case == "dropend":
        common += ["--test-hold-ms", "8000"]
    # The joiner's own home folder: its seat is kept there.
    env = dict(os.environ, XDG_STATE_HOME=os.path.join(rig.folder, "joiner-state"))
    host = Player(rig, sim, a, "host", "--invite", "--storm-seed", "3", *common)
    code = host.read_until(rb"Invite code: ([0-9A-Z]{3}-[0-9A-Z]{3})\n", 15).group(1).decode()
    join_args = ["--join", code, "--storm-seed", "4", *common]
    join = Player(rig, sim, b, "join", *join_args, env=env)
    join.err_until(r"found a \w+ path", 20)
    time.sleep(3)
    assert host.p.poll() is None and join.p.poll() is None, "a peer ended before the fault"
    players = [host, join]
    if case == "drop":
        rig.link(2, False)
        time.sleep(10)
        up = time.monotonic()
        rig.link(2, True, renumber=True)
        resumed = float(join.err_until(r"play resumed at monotonic ([\d.]+)", 30).group(1))
        print(f"drop: play resumed {resumed - up:.2f} s after the line came back")
    elif case == "hostdrop":
        rig.link(1, False)
        time.sleep(10)
        up = time.monotonic()
        rig.link(1, True)
        resumed = float(join.err_until(r"play resumed at monotonic ([\d.]+)", 30).group(1))
        print(f"hostdrop: play resumed {resumed - up:.2f} s after the line came back")
    elif case == "dropend":
        rig.link(2, False)
        down = time.monotonic()
        try:
            # Either side's game may have ended and be started again: both wait the longer window.
            for p, want in ((join, r"The other player did not come back within 16 s"),
                            (host, r"The other player did not come back within 16 s")):
                rc = p.finish(30)
                assert rc == 1, f"{p.name} exited {rc}: {p.err()}"
                assert re.search(want, p.err()), f"{p.name}: wanted {want!r}, got {p.err()!r}"
                print(f"dropend {p.name}: ended {time.monotonic() - down:.1f} s after the line went down")
        finally:
            rig.link(2, True)
        return
    elif case == "rejoin":
        os.kill(join.p.pid, signal.SIGKILL)
        join.p.wait()
        time.sleep(2)
        join = Player(rig, sim, b, "again", *join_args, env=env)
        players = [host, join]
    else:
        watcher = Player(rig, sim, rig.peer(2), "watch", "--watch", code, "--server", DOMAIN, "--ticks", str(ticks),
                         "--wait", "40")
        players.append(watcher)
        # Someone else with the code and a home of its own gets a path too, but the session turns it away as a
        # second player.
        stranger = Player(rig, sim, rig.peer(1), "stranger", "--join", code, *common)
        rc = stranger.finish(40)
        assert rc == 3 and f"The host at {code} is already playing with someone else" in stranger.err(), \
            f"the stranger exited {rc}: {stranger.err()!r}"
    for p in players:
        rc = p.finish(120)
        assert rc == 0, f"{p.name} exited {rc}: " + " / ".join(f"{q.name} ({traced(q)} lines): {q.err()}"
                                                           for q in players)
    with open(host.trace, "rb") as f:
        want = f.read()
    lines = want.count(b"\n")
    assert lines == ticks + 1, f"the host traced {lines} lines for {ticks} ticks"
    for p in players[1:]:
        with open(p.trace, "rb") as f:
            assert f.read() == want, f"the traces of the host and {p.name} differ"
    for p in players[:2]:
        path = re.search(r"^path: (\w+)$", p.text(), re.M)
        pair = re.search(r"the pair at the end: (.*)", p.err())
        online = p.online()
        print(f"{case} {p.name}: path at the end {path and path.group(1)} ({pair and pair.group(1)}), "
              f"returns {online['returns']} "
              f"in {online['return_tries']} tries, server bytes of the returns {online['return_xmpp_bytes']}, "
              f"paths open {online['paths']}, online {json.dumps(online)}")
    if case == "drop":
        assert join.online()["returns"] >= 1, "the joiner came back without a new path"
        pair = re.search(r"the pair at the end: (.*)", join.err())
        # The line's old public address is gone: a pair still naming it would be the dead one.
        assert pair and "203.0.113.22:" not in pair.group(1), f"the path after the return is the old one: {pair}"
    if case == "rejoin":
        seats = os.path.join(rig.folder, "joiner-state", "marvoke")
        assert not os.path.isdir(seats) or not os.listdir(seats), "the seat was kept after the end"
def middle(rig, sim):
    rig.home(1, "cone")
    a, b = rig.peer(1), rig.peer(1)
    rig.start_servers(middle=True)
    common = ["--server", DOMAIN, "--ticks", "100", "--wait", "30"]
    host = Player(rig, sim, a, "host", "--invite", *common)
    code = host.read_until(rb"Invite code: ([0-9A-Z]{3}-[0-9A-Z]{3})\n", 15).group(1).decode()
    join = Player(rig, sim, b, "join", "--join", code, *common)
    bound = 15
    tampered = 0
    for p in (join, host):
        rc = p.finish(bound + 10)
        assert rc == 1, f"{p.name} exited {rc}: {p.err()}"
        assert "path:" not in p.text(), f"{p.name} found a path: {p.text()!r}"
        # The side whose description is late may see the other leave before it hears a swapped key.
        said = p.err()
        tampered += "The connection was tampered with on the way" in said
        assert "The connection was tampered with on the way" in said or "The other player left." in said, \
            f"{p.name}: {said!r}"
    assert tampered >= 1, "no side found the swapped key"
    swaps = rig.log("prosody").count("marvoke_middle: swapped a key")
    assert 1 <= swaps <= 2, f"the server swapped {swaps} keys"
    assert join.seconds <= bound, f"the joiner's message took {join.seconds:.1f} s, bound {bound} s"
    print(f"middle: host {host.err().strip()!r} after {host.seconds:.1f} s; join {join.err().strip()!r} "
          f"after {join.seconds:.1f} s")


GARBAGE = """
import socket, sys
s = socket.socket(); s.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
s.bind((sys.argv[1], 5222)); s.listen(4)
for _ in range(8):
    c, _ = s.accept(); c.recv(4096); c.sendall(b"\\x16\\x03\\x01 not xml at all <<<>>>&&&\\n" * 8); c.close()
"""


def windows(rig, test):
    rig.home(1, "cone")
    a = rig.peer(1)
    rig.start_servers()
    env = dict(os.environ, MARVOKE_ONLINE_SERVER=DOMAIN, QT_QPA_PLATFORM="offscreen",
               XDG_DATA_HOME=os.path.join(rig.folder, "data"), XDG_CONFIG_HOME=os.path.join(rig.folder, "config"))
    r = subprocess.run(["ip", "netns", "exec", a, test], env=env, capture_output=True, text=True, timeout=120)
    print(r.stdout[-3000:])
    assert r.returncode == 0, r.stderr[-3000:]
    assert "[  PASSED  ] 1 test" in r.stdout, "the window test did not run"


COMEBACKS = ("drop", "hostdrop", "dropend", "rejoin", "watch")


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--sim", required=True)
    p.add_argument("--window-test")
    p.add_argument("--case", required=True,
                   choices=[*MATCHES, "tampered", "middle", "wrong-code", "unreachable", "garbage", "windows",
                            *COMEBACKS])
    p.add_argument("--ticks", type=int, default=400)
    a = p.parse_args()
    if os.geteuid() != 0:
        print("skipped: making network namespaces needs root", file=sys.stderr)
        return 77
    if a.case in UPNP and shutil.which("miniupnpd", path=os.environ.get("PATH", "") + ":/usr/sbin") is None:
        print("skipped: no miniupnpd (Debian miniupnpd-nftables)", file=sys.stderr)
        return 77
    # A test runner's timeout ends this script with SIGTERM: the rig is removed on the way out all the same.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    with Rig() as rig:
        try:
            if a.case == "windows":
                windows(rig, a.window_test)
            elif a.case in COMEBACKS:
                comeback(rig, a.sim, a.case)
            elif a.case == "middle":
                middle(rig, a.sim)
            elif a.case in MATCHES or a.case == "tampered":
                match(rig, a.sim, a.case, a.ticks)
            else:
                failure(rig, a.sim, a.case)
        except Exception:
            for name in ("prosody", "turnserver"):
                print(f"--- {name}\n{rig.log(name)[-2500:]}", file=sys.stderr)
            raise
    return 0


if __name__ == "__main__":
    sys.exit(main())
