#!/usr/bin/env python3
"""End-to-end: a network game between two windows of the installed game on one private X server. One window hosts
and the other joins through the "Network and replays" page, over loopback; the keys of each window move its own
ship on both screens; a match is played to its end, and both windows show the same win message and the same
statistics. Every step leaves screenshots of both windows in the output folder."""

import os
import socket
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import test_game as tg  # noqa: E402
from xsession import Failure, Rejected, checked_run, installed_game, missing, poll  # noqa: E402

SCREEN = (1920, 1200)
# Side by side along the top: the win messages open in the screen's middle, below both.
PLACES = {"host": (0, 0), "join": (1000, 0)}
NETWORK_TAB = "Network and replays"
IDLE_STATUS = "Host a game for a player on another computer, or join one."
PLAYING = "Playing against the other player (you are the {} ship)."


def free_udp_port():
    """A UDP port nothing listens on now: the kernel's pick for a socket bound to port 0, closed again."""
    with socket.socket(socket.AF_INET, socket.SOCK_DGRAM) as s:
        s.bind(("0.0.0.0", 0))
        return s.getsockname()[1]


class Player(tg.Game):
    """One game window with its own home, data and settings folders."""

    def __init__(self, session, binary, out, tag, env, a11y, place=None, argv_prefix=(), args=()):
        home = os.path.join(out, tag)
        folders = {"HOME": home, "XDG_DATA_HOME": os.path.join(home, "data"),
                   "XDG_CONFIG_HOME": os.path.join(home, "config"),
                   "XDG_RUNTIME_DIR": os.path.join(home, "runtime")}
        for folder in folders.values():
            os.makedirs(folder, mode=0o700, exist_ok=True)
        super().__init__(session, binary, out, tag, extra_env=dict(env, **folders), argv_prefix=argv_prefix,
                         args=args)
        self.a11y = a11y
        self.paths = {}
        x, y = place or PLACES[tag]
        session.run("xdotool", "windowmove", "--sync", self.wid, str(x), str(y))
        self.x, self.y = x, y
        tg.opening_page(self)

    def accessible(self, wanted):
        """Finds the accessible objects named by wanted (role, name) pairs, or (role, name, group) triples for
        one inside the group box of that title; their object paths are kept under the wanted key."""
        missing_ = [w for w in wanted if w not in self.paths]
        if not missing_:
            return
        objects = self.a11y.objects(self.process.pid, 800)
        for key in missing_:
            paths = [path for _, role, name, path, above in objects
                     if (role, name) == key[:2] and (len(key) == 2 or key[2] in above)]
            if not paths:
                raise Failure(f"{self.tag}: no accessible object {key} among {len(objects)} looked at")
            self.paths[key] = paths[0]

    def name(self, key):
        app = self.a11y.application(self.process.pid)
        return self.a11y.call(app, self.paths[key], "org.freedesktop.DBus.Properties.Get", self.a11y.ACCESSIBLE,
                              "Name")[0]

    def extents(self, key):
        """(x, y, width, height) of an accessible object in the window's coordinates."""
        app = self.a11y.application(self.process.pid)
        x, y, w, h = self.a11y.call(app, self.paths[key], "org.a11y.atspi.Component.GetExtents", "uint32 0")[0]
        return x - self.x, y - self.y, w, h

    def press(self, key):
        """Clicks the middle of an accessible object once it lies inside the window (its page is shown)."""
        def placed():
            x, y, w, h = self.extents(key)
            inside = w > 0 and h > 0 and 0 <= x and x + w <= self.width and 0 <= y and y + h <= self.height
            return (x, y, w, h) if inside else Rejected((x, y, w, h))
        x, y, w, h = poll(f"{self.tag}: {key} in the window", placed, 10, 0.2)
        self.session.click(self.wid, x + w // 2, y + h // 2)

    def status(self):
        return self.name(("label", "status"))

    def wait_status(self, wanted, timeout=15):
        def probe():
            if self.process.poll() is not None:
                raise Failure(f"{self.tag}: the game exited with status {self.process.returncode}")
            text = self.status()
            return text if wanted(text) else Rejected(text)
        return poll(f"{self.tag}: the network status line", probe, timeout, 0.2)


def network_page(player, *more):
    """Shows the network page and finds its controls (and the more named): the status line is found by its text
    while idle."""
    player.accessible([("page tab", NETWORK_TAB), ("push button", "Host"), ("push button", "Join"),
                       ("label", IDLE_STATUS), *more])
    player.paths[("label", "status")] = player.paths[("label", IDLE_STATUS)]
    player.press(("page tab", NETWORK_TAB))


def into_field(player, button, text):
    """Clicks the field left of a button on the same row, replaces its text with text."""
    def placed():
        x, y, w, h = player.extents(("push button", button))
        return (x, y, w, h) if w > 0 and h > 0 and 40 <= x < player.width else Rejected((x, y, w, h))
    x, y, w, h = poll(f"{player.tag}: the {button} button in the window", placed, 10, 0.2)
    player.session.click(player.wid, x - 40, y + h // 2)
    player.session.key("ctrl+a")
    player.session.run("xdotool", "type", "--delay", "30", text)


def both(host, join, name):
    host.shot(name)
    join.shot(name)


def bullet_power_10(host):
    """Full blast damage on the host's settings page: three short shots falling back on the left ship end its
    game. The host's settings govern the network match."""
    before = host.settings_crop(host.settings_page(), tg.BULLET_POWER_SLIDER)
    x, y, w, h = tg.BULLET_POWER_SLIDER
    host.click((x + w // 2, host.origin[1] + y + h // 2))
    host.session.key("End")
    poll("the \"Bullet power:\" slider to move to its right end", lambda: host.settings_crop(
        host.shot(), tg.BULLET_POWER_SLIDER) != before or Rejected("unchanged"), 10)
    host.shot("bullet-power-10")


def connect(host, join, port, report, before_join=lambda: None):
    network_page(host)
    into_field(host, "Host", str(port))
    host.press(("push button", "Host"))
    waiting = f"Waiting for a player on port {port}…"
    text = host.wait_status(lambda t: t == waiting)
    report.check("hosting from the page says it waits on the chosen port", None if text == waiting else text)
    host.shot("hosting")
    before_join()

    network_page(join)
    into_field(join, "Join", f"127.0.0.1:{port}")
    join.shot("address")
    join.press(("push button", "Join"))
    for player, side in ((host, "left"), (join, "right")):
        text = player.wait_status(lambda t: t.startswith("Playing") or "cannot" in t or "No game" in t, 20)
        # A second line counts those watching, when anyone is.
        report.check(f"{player.tag}: the status line says the game runs with it as the {side} ship",
                     None if text.split("\n")[0] == PLAYING.format(side) else f"it reads \"{text}\"")
    # Both windows go to the game page by themselves.
    for player in (host, join):
        player.ships(f"{player.tag}: the game page with both ships once the network game started")
    both(host, join, "started")


def still_both(host, join, number):
    """Waits until ship `number` stands still in both windows; gives both scenes."""
    return host.still(number)[0], join.still(number)[0]


def same_picture(windows, what, report, ignore=None):
    """Every window, with nothing moving, shows the same game area to the pixel as the first, but for the
    rectangle ignore (left, top, width, height in the game area) if given."""
    names = " and ".join(w.tag for w in windows)

    def pixels(scene):
        if not ignore:
            return scene.area.data
        x, y, w, h = ignore
        rows = [scene.area.row(r) for r in range(scene.area.height)]
        for r in range(y, y + h):
            rows[r] = rows[r][:x * 3] + bytes(w * 3) + rows[r][(x + w) * 3:]
        return b"".join(rows)

    def probe():
        scenes = [w.scene() for w in windows]
        if not all(scenes):
            return Rejected(f"game areas shown: {[bool(s) for s in scenes]}")
        first = pixels(scenes[0])
        differ = {w.tag: sum(x != y for x, y in zip(first, pixels(s))) for w, s in zip(windows[1:], scenes[1:])}
        return scenes if not any(differ.values()) else Rejected(f"bytes differing from {windows[0].tag}: {differ}")
    try:
        poll(f"the same picture in {names} {what}", probe, 5, 0.2)
        report.check(f"{names} show the same game area {what}", None)
    except Failure as failure:
        report.check(f"{names} show the same game area {what}", failure)
        for w in windows:
            w.shot("differs")
            print(f"     {w.tag} says: {w.status()!r}", flush=True)


def moves(mover, other, number, key, direction, report):
    """Holding key in mover's window moves ship `number` in that direction on both screens; the other ship
    stays where it stood."""
    mover.focus()
    a, b = still_both(mover, other, number)
    start = a.ship(number)
    seen = b.ship(number)
    resting = a.ship(3 - number)
    tg.holding(mover.session, key, lambda: mover.ship(
        number, lambda box: (box[0] - start[0]) * direction >= 10,
        f"{mover.tag}: ship {number} to move while {key.upper()} is held"))
    a, b = still_both(mover, other, number)
    end_here, end_there = a.ship(number), b.ship(number)
    both(mover, other, f"held-{key}")
    name = f"{key.upper()} in the {mover.tag} window"
    report.check(f"{name} moves ship {number} there",
                 None if (end_here[0] - start[0]) * direction >= 10 else f"{start} -> {end_here}")
    report.check(f"{name} moves ship {number} in the {other.tag} window to the same column",
                 None if seen == start and end_there == end_here
                 else f"there {seen} -> {end_there}, here {start} -> {end_here}")
    report.check(f"{name} leaves the other ship where it stood in both windows",
                 None if a.ship(3 - number) == resting and b.ship(3 - number) == resting
                 else f"it stood at {resting}, now {a.ship(3 - number)} and {b.ship(3 - number)}")


def match_end(host, join, report, watchers=(), while_shown=lambda: None):
    """Short shots straight up from the left ship fall back on it until it is destroyed; every window, the
    watchers' too, shows the same win message and statistics."""
    host.focus()
    windows = [host, join, *watchers]
    messages = {}
    # Three shots are enough at full blast damage; a further round only if the ship outlived them. Once the
    # win message is open it takes the keys, so no shot is tried then.
    for _ in range(3):
        for _ in range(3):
            if host.others():
                break
            try:
                tg.fire(host)
            except Failure:
                if not host.others():
                    raise
            time.sleep(0.2)
        try:
            poll("host: the win message", lambda: host.others() or Rejected("no second window"), 15, 0.2)
            break
        except Failure:
            host.focus()
    for player in windows:
        messages[player.tag] = poll(f"{player.tag}: the win message", lambda: player.others()
                                    or Rejected("no second window"), 20, 0.2)[0][0]
        # The messages open in the screen's middle, one over the other: each goes under its own window.
        player.session.run("xdotool", "windowmove", "--sync", messages[player.tag], str(player.x),
                           str(player.y + player.height + 20))
    for player in windows:
        try:
            poll(f"{player.tag}: the win message drawn", lambda: any(player.shot(wid=messages[player.tag]).data)
                 or Rejected("a black window"), 5, 0.2)
        except Failure as failure:
            print(f"     {failure}", flush=True)
        player.shot("win-message", messages[player.tag])
    expected = "Player 2 Wins! total games won: 1"
    texts = {}
    counts = {}
    for player in windows:
        tree = player.a11y.tree(player.process.pid)
        texts[player.tag] = [name for _, _, name in tree if "Wins!" in name]
        counts[player.tag] = tg.win_counts(tree)
    names = ", ".join(w.tag for w in windows)
    report.check(f"{names} show the win message \"{expected}\"",
                 None if all(t == [expected] for t in texts.values()) else f"they show {texts}")
    report.check(f"the statistics of {names} count the win for player 2 and none for player 1",
                 None if all(c == {"Player 1 victories:": "0", "Player 2 victories:": "1"} for c in counts.values())
                 else f"they read {counts}")
    while_shown()
    for player in windows:
        player.session.focus(messages[player.tag])
        player.session.key("Return")
        poll(f"{player.tag}: the win message to close", lambda: not player.others() or Rejected(player.others()),
             10, 0.2)
    for player in windows:
        player.shot("next-game")


def run(session, binary, out, report, sound, a11y):
    env = dict(sound.env, **a11y.env)
    host = Player(session, binary, out, "host", env, a11y)
    join = Player(session, binary, out, "join", env, a11y)
    for player in (host, join):
        player.click(tg.GAME_TAB)
        s, _ = player.ships(f"{player.tag}: the game page")
        player.origin = (s.left, s.top)
    bullet_power_10(host)
    port = free_udp_port()
    print(f"     hosting on UDP port {port}", flush=True)
    connect(host, join, port, report)
    same_picture([host, join], "at the start", report)
    moves(host, join, 1, "c", 1, report)
    join.focus()
    moves(join, host, 2, "j", -1, report)
    same_picture([host, join], "after both ships moved", report)
    match_end(host, join, report)
    # The joining side leaves first; the host goes on alone, then both close cleanly.
    report.check("closing the joining window ends that program cleanly", join.close_problem())
    text = host.wait_status(lambda t: "left" in t, 10)
    report.check("the host says the other player left", None if "left the game" in text else text)
    report.check("closing the hosting window ends that program cleanly", host.close_problem())
    session.end(join.process)
    session.end(host.process)


def main():
    binary, out, _ = installed_game(__doc__, "screenshots and logs")
    if missing(("Xvfb", "xdotool", "dbus-daemon", "gdbus", "/usr/libexec/at-spi-bus-launcher", "pulseaudio",
                "/usr/bin/import", "/usr/bin/convert")):
        return 1
    return checked_run(out, "{}x{}x24".format(*SCREEN),
                       lambda session, report, sound, a11y: run(session, binary, out, report, sound, a11y))


if __name__ == "__main__":
    sys.exit(main())
