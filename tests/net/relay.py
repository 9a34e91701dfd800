#!/usr/bin/env python3
"""A UDP relay on loopback that damages the traffic between two game peers: seeded delay with jitter, loss,
duplication and reordering, each way on its own. Clients send to the relay's port; each client gets its own
socket towards the target, so the target sees the relay as the client. On 127.0.0.1, or on ::1 with --ipv6.

Run alone:  relay.py --listen PORT --target PORT [--delay MS --jitter MS --loss P --dup P --reorder P --seed N]
            [--duration SECONDS] [--ipv6]
It stops by itself after --duration seconds (default 600)."""

import argparse
import heapq
import random
import selectors
import socket
import sys
import threading
import time


class Faults:
    def __init__(self, delay_ms=0.0, jitter_ms=0.0, loss=0.0, dup=0.0, reorder=0.0):
        self.delay = delay_ms / 1000.0
        self.jitter = jitter_ms / 1000.0
        self.loss = loss
        self.dup = dup
        self.reorder = reorder


class Relay:
    """Forwards datagrams between clients of `listen_port` and `target_port` on `host` (127.0.0.1 or ::1)."""

    def __init__(self, listen_port, target_port, faults, seed=1, host="127.0.0.1"):
        self.host = host
        self.family = socket.AF_INET6 if ":" in host else socket.AF_INET
        # The IP and UDP headers of each datagram, counted in the byte figures.
        self.headers = 48 if self.family == socket.AF_INET6 else 28
        self.target = (host, target_port)
        self.faults = faults
        self.rng = random.Random(seed)
        self.sel = selectors.DefaultSelector()
        self.front = socket.socket(self.family, socket.SOCK_DGRAM)
        self.front.bind((host, listen_port))
        self.front.setblocking(False)
        self.port = self.front.getsockname()[1]
        self.sel.register(self.front, selectors.EVENT_READ, None)
        self.backs = {}  # client address -> socket towards the target
        self.queue = []  # (due, order, socket, payload, destination)
        self.order = 0
        self.blackhole = False  # drops everything, both ways, while set
        self.flush_asked = False  # forget every client's mapping, as a router whose table was flushed
        self.stats = {"forwarded": 0, "dropped": 0, "duplicated": 0, "reordered": 0, "bytes_to_target": 0,
                      "bytes_from_target": 0}

    def _schedule(self, sock, payload, dest):
        f = self.faults
        if self.blackhole:
            self.stats["dropped"] += 1
            return
        if self.rng.random() < f.loss:
            self.stats["dropped"] += 1
            return
        copies = 1
        if self.rng.random() < f.dup:
            copies = 2
            self.stats["duplicated"] += 1
        now = time.monotonic()
        for _ in range(copies):
            due = now + f.delay + self.rng.uniform(-f.jitter, f.jitter)
            if self.rng.random() < f.reorder:
                # Held back long enough to arrive after the datagrams that follow it.
                due += max(f.delay, 0.02) + f.jitter
                self.stats["reordered"] += 1
            self.order += 1
            heapq.heappush(self.queue, (max(due, now), self.order, sock, payload, dest))

    def _back(self, client):
        sock = self.backs.get(client)
        if sock is None:
            sock = socket.socket(self.family, socket.SOCK_DGRAM)
            sock.bind((self.host, 0))
            sock.setblocking(False)
            self.backs[client] = sock
            self.sel.register(sock, selectors.EVENT_READ, client)
        return sock

    def run(self, duration):
        end = time.monotonic() + duration
        while time.monotonic() < end:
            if self.flush_asked:
                # Each client's next datagram gets a new socket, so the target sees it from a new port.
                self.flush_asked = False
                for sock in self.backs.values():
                    self.sel.unregister(sock)
                    sock.close()
                self.backs = {}
                self.queue = [q for q in self.queue if q[2] is self.front]
                heapq.heapify(self.queue)
            timeout = 0.05
            if self.queue:
                timeout = max(0.0, min(timeout, self.queue[0][0] - time.monotonic()))
            for key, _ in self.sel.select(timeout):
                for _ in range(256):
                    try:
                        payload, addr = key.fileobj.recvfrom(65536)
                    except BlockingIOError:
                        break
                    # What the peers sent, with the IP and UDP headers of each datagram.
                    if key.data is None:
                        self.stats["bytes_to_target"] += len(payload) + self.headers
                        self._schedule(self._back(addr), payload, self.target)
                    else:
                        self.stats["bytes_from_target"] += len(payload) + self.headers
                        self._schedule(self.front, payload, key.data)
            now = time.monotonic()
            while self.queue and self.queue[0][0] <= now:
                _, _, sock, payload, dest = heapq.heappop(self.queue)
                try:
                    sock.sendto(payload, dest)
                    self.stats["forwarded"] += 1
                except OSError:
                    self.stats["dropped"] += 1

    def start(self):
        """Serves on a thread of its own until close()."""
        self._stop = threading.Event()

        def serve():
            while not self._stop.is_set():
                self.run(0.2)

        self._thread = threading.Thread(target=serve, daemon=True)
        self._thread.start()
        return self

    def close(self):
        if getattr(self, "_thread", None):
            self._stop.set()
            self._thread.join(5)
        for s in [self.front, *self.backs.values()]:
            s.close()


def main():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("--listen", type=int, default=0)
    p.add_argument("--target", type=int, required=True)
    p.add_argument("--delay", type=float, default=0.0, help="ms each way")
    p.add_argument("--jitter", type=float, default=0.0, help="ms, uniform +-")
    p.add_argument("--loss", type=float, default=0.0)
    p.add_argument("--dup", type=float, default=0.0)
    p.add_argument("--reorder", type=float, default=0.0)
    p.add_argument("--seed", type=int, default=1)
    p.add_argument("--duration", type=float, default=600.0)
    p.add_argument("--ipv6", action="store_true", help="on ::1 instead of 127.0.0.1")
    a = p.parse_args()
    relay = Relay(a.listen, a.target, Faults(a.delay, a.jitter, a.loss, a.dup, a.reorder), a.seed,
                  "::1" if a.ipv6 else "127.0.0.1")
    print(relay.port, flush=True)
    try:
        relay.run(a.duration)
    finally:
        print(relay.stats, file=sys.stderr)
        relay.close()


if __name__ == "__main__":
    main()
