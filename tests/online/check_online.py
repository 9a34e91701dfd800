#!/usr/bin/env python3
"""Two marvoke-sim peers meet by invite code through Prosody and coturn in the namespace rig (rig.py) and play
a match under key storms, one case per run:

  cone-cone        both homes behind cone-like routers            path direct
  cone-symmetric   one behind a symmetric router                  path direct or relayed
  symmetric        both behind symmetric routers                  path relayed
  relay-only       both ask for --relay-only                      path relayed
  ipv6             both homes IPv6 only, no translation           path direct, IPv6
  same-home        both players on one home segment               path direct
  wrong-code       a code no one hosts: its message, quickly
  unreachable      no server listens: its message within the bound
  garbage          the server answers garbage: its message within the bound

Each match must be played to the end on both sides with identical traces. Every process started here is ended
by its PID and every wait is bounded; the rig is removed even when a case fails."""

import argparse
import json
import os
import re
import selectors
import signal
import socket
import subprocess
import sys
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from rig import DOMAIN, SERVER4, Rig  # noqa: E402


class Player:
    def __init__(self, rig, sim, ns, name, *args):
        self.name = name
        self.trace = os.path.join(rig.folder, name + ".trace")
        self.errfile = open(os.path.join(rig.folder, name + ".err"), "wb+")
        self.started = time.monotonic()
        self.p = subprocess.Popen(["ip", "netns", "exec", ns, sim, "--no-render", "--trace", self.trace, *args],
                                  stdout=subprocess.PIPE, stderr=self.errfile, start_new_session=True)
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
}


def match(rig, sim, case, ticks):
    nat1, nat2, ipv4, extra, paths, family = MATCHES[case]
    rig.home(1, nat1, ipv4, not ipv4)
    if nat2 is not None:
        rig.home(2, nat2, ipv4, not ipv4)
    a = rig.peer(1)
    b = rig.peer(2 if nat2 is not None else 1)
    rig.start_servers()
    common = ["--server", DOMAIN, "--ticks", str(ticks), "--storm", "40", "--wait", "40", *extra]
    host = Player(rig, sim, a, "host", "--invite", "--storm-seed", "3", *common)
    code = host.read_until(rb"Invite code: ([0-9A-Z]{3}-[0-9A-Z]{3})\n", 15).group(1).decode()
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
    for name, (path, fam, summary, online, err) in results.items():
        found = re.search(r"found a \w+ path in ([\d.]+) s", err)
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


GARBAGE = """
import socket, sys
s = socket.socket(); s.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
s.bind((sys.argv[1], 5222)); s.listen(4)
for _ in range(8):
    c, _ = s.accept(); c.recv(4096); c.sendall(b"\\x16\\x03\\x01 not xml at all <<<>>>&&&\\n" * 8); c.close()
"""


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--sim", required=True)
    p.add_argument("--case", required=True, choices=[*MATCHES, "wrong-code", "unreachable", "garbage"])
    p.add_argument("--ticks", type=int, default=400)
    a = p.parse_args()
    if os.geteuid() != 0:
        print("skipped: making network namespaces needs root", file=sys.stderr)
        return 77
    # A test runner's timeout ends this script with SIGTERM: the rig is removed on the way out all the same.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    with Rig() as rig:
        try:
            if a.case in MATCHES:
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
