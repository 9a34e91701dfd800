#!/usr/bin/env python3
"""End-to-end: two windows of the installed game meet by invite code over the Internet of the namespace rig
(tests/online/rig.py): each runs in a home behind its own translating router, reaching the private X server,
sound server and accessibility bus through their filesystem sockets. The host presses "Host on the Internet",
the test reads the code the window shows, checks that "Copy" puts it on the clipboard, types it into the other
window's field and presses "Join"; both play as in the two-window game by address, the path and round trip show
in the game area's corner, the joiner leaves, and both programs end with status 0. Needs root (skipped without);
every process is ended by PID and the rig is removed even when a check fails."""

import os
import re
import signal
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(os.path.dirname(HERE), "online"))

import test_game as tg  # noqa: E402
import test_netgame as ng  # noqa: E402
from rig import DOMAIN, Rig  # noqa: E402
from xsession import Failure, Rejected, checked_run, installed_game, missing, poll  # noqa: E402

CODE = re.compile(r"^[0-9A-Z]{3}-[0-9A-Z]{3,4}$")
PATH = re.compile(r"^(direct|relayed), \d+ ms$")
INVITE = "Host on the Internet"
# The corner of the game area where the path and round trip show, each window its own round trip.
CORNER = (785 - 142, 2, 140, 16)


def code_shown(player):
    """The invite code in the window's code field, read from the accessible text of its fields."""
    app = player.a11y.application(player.process.pid)
    fields = []

    def walk(path, depth):
        if depth > 12 or len(fields) > 40:
            return
        role = player.a11y.call(app, path, player.a11y.ACCESSIBLE + ".GetRoleName")[0]
        if role == "text":
            fields.append(path)
        for child_app, child in player.a11y.call(app, path, player.a11y.ACCESSIBLE + ".GetChildren")[0]:
            if child_app == app:
                walk(child, depth + 1)
    walk("/org/a11y/atspi/accessible/root", 0)

    def probe():
        texts = [player.a11y.call(app, f, "org.a11y.atspi.Text.GetText", "int32 0", "int32 -1")[0] for f in fields]
        codes = [t for t in texts if CODE.match(t)]
        return codes[0] if len(codes) == 1 else Rejected(texts)
    return poll(f"{player.tag}: an invite code in a field of the window", probe, 20, 0.3)


def clipboard(session):
    result = subprocess.run(["xclip", "-o", "-selection", "clipboard"], env=session.env, capture_output=True,
                            timeout=10)
    return result.stdout.decode(errors="replace") if result.returncode == 0 else Rejected(result.stderr)


def corner(player):
    """The path and round trip the game area's corner shows, once it shows them."""
    def probe():
        texts = [name for _, role, name in player.a11y.tree(player.process.pid) if role == "label"
                 and PATH.match(name)]
        return texts[0] if texts else Rejected("no label reads like \"direct, 12 ms\"")
    return poll(f"{player.tag}: the path in the game area's corner", probe, 10, 0.5)


def meet(session, host, join, report):
    ng.network_page(host, ("push button", INVITE), ("push button", "Copy"))
    host.press(("push button", INVITE))
    waiting = "Waiting for the other player…"
    try:
        text = host.wait_status(lambda t: t == waiting or "annot" in t or "server" in t and "Connecting" not in t, 20)
        report.check("hosting on the Internet says it waits for the other player",
                     None if text == waiting else f"it reads \"{text}\"")
    except Failure as failure:
        report.check("hosting on the Internet says it waits for the other player", failure)
    code = code_shown(host)
    print(f"     the host's window shows the code {code}", flush=True)
    host.shot("code")
    host.press(("push button", "Copy"))
    try:
        copied = poll("the code on the clipboard", lambda: (lambda c: c if c == code else Rejected(c))(
            clipboard(session)), 5, 0.2)
        report.check("\"Copy\" puts the code on the clipboard", None if copied == code else copied)
    except Failure as failure:
        report.check("\"Copy\" puts the code on the clipboard", failure)

    ng.network_page(join)
    ng.into_field(join, "Join", code)
    join.shot("code-typed")
    join.press(("push button", "Join"))
    for player, side in ((host, "left"), (join, "right")):
        wanted = ng.PLAYING.format(side)
        try:
            text = player.wait_status(lambda t: t.split("\n")[0] == wanted or "annot" in t or "no game" in t
                                      or "found" in t and "path" in t and "Found" not in t, 40)
            report.check(f"{player.tag}: the status line says the game runs with it as the {side} ship",
                         None if text.split("\n")[0] == wanted else f"it reads \"{text}\"")
        except Failure as failure:
            report.check(f"{player.tag}: the status line says the game runs with it as the {side} ship", failure)
            raise
    for player in (host, join):
        player.ships(f"{player.tag}: the game page with both ships once the network game started")
        shown = corner(player)
        report.check(f"{player.tag}: the game area's corner shows the path and round trip", None)
        print(f"     {player.tag}: \"{shown}\"", flush=True)
        player.shot("started")


def run(session, binary, out, report, sound, a11y, rig, homes):
    env = dict(sound.env, **a11y.env)
    players = {}
    for tag, ns in homes.items():
        players[tag] = ng.Player(session, binary, out, tag, env, a11y, argv_prefix=("ip", "netns", "exec", ns),
                                 args=("--server", DOMAIN))
    host, join = players["host"], players["join"]
    for player in (host, join):
        player.click(tg.GAME_TAB)
        s, _ = player.ships(f"{player.tag}: the game page")
        player.origin = (s.left, s.top)
    ng.bullet_power_10(host)
    meet(session, host, join, report)
    ng.same_picture([host, join], "at the start, but for the corner", report, CORNER)
    ng.moves(host, join, 1, "c", 1, report)
    join.focus()
    ng.moves(join, host, 2, "j", -1, report)
    ng.same_picture([host, join], "after both ships moved, but for the corner", report, CORNER)
    ng.match_end(host, join, report)

    # The joiner leaves from the page; the host hears of it, and both programs then close cleanly.
    ng.network_page(join, ("push button", "Leave"))
    join.press(("push button", "Leave"))
    text = host.wait_status(lambda t: "left" in t, 15)
    report.check("the host says the other player left", None if "left the game" in text else text)
    join.shot("left")
    host.shot("other-left")
    report.check("closing the joining window ends that program cleanly", join.close_problem())
    report.check("closing the hosting window ends that program cleanly", host.close_problem())
    for player in (host, join):
        session.end(player.process)


def main():
    binary, out, _ = installed_game(__doc__, "screenshots and logs")
    if os.geteuid() != 0:
        print("skipped: making network namespaces needs root", file=sys.stderr)
        return 77
    if missing(("Xvfb", "xdotool", "xclip", "dbus-daemon", "gdbus", "/usr/libexec/at-spi-bus-launcher",
                "pulseaudio", "/usr/bin/import", "/usr/bin/convert", "prosody", "turnserver", "nft")):
        return 1
    # A test runner's timeout ends this script with SIGTERM: the rig is removed on the way out all the same.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    with Rig() as rig:
        rig.home(1, "cone")
        rig.home(2, "cone")
        homes = {"host": rig.peer(1), "join": rig.peer(2)}
        rig.start_servers()
        status = checked_run(out, "{}x{}x24".format(*ng.SCREEN), lambda session, report, sound, a11y: run(
            session, binary, out, report, sound, a11y, rig, homes))
        if status != 0:
            for name in ("prosody", "turnserver"):
                print(f"--- {name}\n{rig.log(name)[-2500:]}", flush=True)
        return status


if __name__ == "__main__":
    sys.exit(main())
