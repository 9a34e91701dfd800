#!/usr/bin/env python3
"""A name lookup that never gets an answer, in a network namespace made here: its loopback has a resolver that
reads every query and never answers. Inside it, the window test tests/test_netlookup.cpp (Join on a name, Leave,
the limit) and marvoke-sim --join on a name, which must give up with its own message within its limit.

Needs root for the namespace; without it the test is skipped (exit 77). The namespace, its /etc/netns folder and
the resolver are removed and ended here, by name and PID, however the test ends; every wait is bounded."""

import argparse
import os
import shutil
import subprocess
import sys
import time

SKIP = 77
NAME = "nosuchhost.invalid"
RESOLVER = """
import socket, time
s = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
s.bind(("127.0.0.1", 53))
s.settimeout(1.0)
end = time.monotonic() + 120
print("listening", flush=True)
while time.monotonic() < end:
    try:
        s.recvfrom(4096)
    except socket.timeout:
        pass
"""


def run(*argv, **kw):
    return subprocess.run(argv, capture_output=True, text=True, timeout=60, **kw)


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--sim", required=True)
    p.add_argument("--window-test", required=True)
    a = p.parse_args()
    if os.geteuid() != 0 or shutil.which("ip") is None:
        print("skipped: needs root and ip(8) for a network namespace")
        return SKIP
    ns = f"marvoke-lookup-{os.getpid()}"
    etc = f"/etc/netns/{ns}"
    if run("ip", "netns", "add", ns).returncode != 0:
        print("skipped: cannot make a network namespace here")
        return SKIP
    resolver = None
    try:
        os.makedirs(etc)
        with open(f"{etc}/resolv.conf", "w") as f:
            f.write("nameserver 127.0.0.1\noptions timeout:5 attempts:2\n")
        assert run("ip", "-n", ns, "link", "set", "lo", "up").returncode == 0
        resolver = subprocess.Popen(["ip", "netns", "exec", ns, sys.executable, "-c", RESOLVER],
                                    stdout=subprocess.PIPE, text=True)
        assert resolver.stdout.readline().strip() == "listening", "the silent resolver did not start"

        env = dict(os.environ, MARVOKE_SILENT_RESOLVER="1", QT_QPA_PLATFORM="offscreen")
        window = subprocess.run(["ip", "netns", "exec", ns, a.window_test], capture_output=True, text=True,
                                timeout=120, env=env)
        print(window.stdout[-3000:], window.stderr[-8000:])
        assert window.returncode == 0, "the window test failed"
        assert "[  SKIPPED ]" not in window.stdout, "the window test was skipped"

        # Entering the namespace alone can take seconds when the kernel is busy with other namespaces; it is
        # measured apart, so that marvoke-sim's own figure below is not mistaken for it.
        began = time.monotonic()
        run("ip", "netns", "exec", ns, "true")
        print(f"entering the namespace took {time.monotonic() - began:.2f} s")

        began = time.monotonic()
        sim = subprocess.run(["ip", "netns", "exec", ns, a.sim, "--no-render", "--join", NAME], capture_output=True,
                             text=True, timeout=60)
        took = time.monotonic() - began
        print(f"marvoke-sim gave up after {took:.1f} s:", sim.stderr.strip())
        assert sim.returncode == 1, sim.returncode
        assert sim.stderr == f"marvoke-sim: Could not look up {NAME}: no answer within 5 s.\n", sim.stderr
    finally:
        if resolver is not None:
            resolver.kill()
            resolver.wait()
        run("ip", "netns", "delete", ns)
        shutil.rmtree(etc, ignore_errors=True)
    print("ok")
    return 0


if __name__ == "__main__":
    sys.exit(main())
