#!/usr/bin/env python3
"""End-to-end: a network game between two windows of the installed game, watched live from two more windows on
the same private X server over loopback. One watcher presses "Watch" while the host still waits for its player,
the other once the match is well under way; both show the players' game area to the pixel after the ships
moved, after the win and in the next game, with the same win message and statistics; the players say how many
watch; when the joining player leaves, the watchers' match ends and every window closes cleanly. Every step
leaves screenshots of the windows in the output folder."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import test_game as tg  # noqa: E402
import test_netgame as ng  # noqa: E402
from xsession import Failure, Rejected, checked_run, installed_game, missing, poll  # noqa: E402

# Two rows of two windows; each win message opens in the screen's middle and is moved under its own window.
SCREEN = (1920, 1300)
PLACES = {"host": (0, 0), "join": (1000, 0), "early": (0, 640), "late": (1000, 640)}


# The replay list beside it has a "Watch" button too: this is the network game's.
WATCH = ("push button", "Watch", "Network game")


def start_watching(watcher, port):
    ng.network_page(watcher, WATCH)
    ng.into_field(watcher, "Join", f"127.0.0.1:{port}")
    watcher.press(WATCH)


def watching(watcher, port, report):
    """The watcher says it watches and shows the game page by itself."""
    wanted = f"Watching the match at 127.0.0.1:{port}."
    try:
        text = watcher.wait_status(lambda t: t == wanted or "ended" in t or "No match" in t and "again" not in t, 20)
        report.check(f"{watcher.tag}: the status line says it watches the match",
                     None if text == wanted else f"it reads \"{text}\"")
    except Failure as failure:
        report.check(f"{watcher.tag}: the status line says it watches the match", failure)
    watcher.ships(f"{watcher.tag}: the game page with both ships once watching began")


def watched_by(players, count, report):
    """Each player's status line counts the watchers on its second line."""
    wanted = f"{count} watching"
    for player in players:
        try:
            text = player.wait_status(lambda t: t.split("\n")[1:] == [wanted], 10)
            report.check(f"{player.tag}: the status line says \"{wanted}\"", None if wanted in text else text)
        except Failure as failure:
            report.check(f"{player.tag}: the status line says \"{wanted}\"", failure)


def run(session, binary, out, report, sound, a11y):
    env = dict(sound.env, **a11y.env)
    windows = {tag: ng.Player(session, binary, out, tag, env, a11y, place) for tag, place in PLACES.items()}
    host, join, early, late = windows.values()
    for player in windows.values():
        player.click(tg.GAME_TAB)
        s, _ = player.ships(f"{player.tag}: the game page")
        player.origin = (s.left, s.top)
    ng.bullet_power_10(host)
    port = ng.free_udp_port()
    print(f"     hosting on UDP port {port}", flush=True)

    def early_watcher():
        # Before anyone plays there is nothing to watch yet: the watcher keeps asking.
        start_watching(early, port)
        asking = f"No match is being played at 127.0.0.1:{port} yet; asking again…"
        try:
            text = early.wait_status(lambda t: t == asking or "ended" in t or t.startswith("Cannot"), 10)
            report.check("early: a watcher before the match says it asks again",
                         None if text == asking else f"it reads \"{text}\"")
        except Failure as failure:
            report.check("early: a watcher before the match says it asks again", failure)
        early.shot("asking-again")

    ng.connect(host, join, port, report, before_join=early_watcher)
    watching(early, port, report)
    watched_by((host, join), 1, report)
    ng.same_picture([host, join, early], "at the start", report)
    ng.moves(host, join, 1, "c", 1, report)
    join.focus()
    ng.moves(join, host, 2, "j", -1, report)
    ng.same_picture([host, join, early], "after both ships moved", report)

    start_watching(late, port)
    watching(late, port, report)
    watched_by((host, join), 2, report)
    late.shot("caught-up")
    everyone = [host, join, early, late]
    ng.same_picture(everyone, "once the late watcher caught up", report)
    ng.match_end(host, join, report, watchers=(early, late),
                 while_shown=lambda: ng.same_picture(everyone, "after the win", report))
    ng.same_picture(everyone, "in the next game", report)

    # The joining player leaves: the match is over for everyone, and each window still closes cleanly.
    report.check("closing the joining window ends that program cleanly", join.close_problem())
    text = host.wait_status(lambda t: "left" in t, 10)
    report.check("the host says the other player left", None if "left the game" in text else text)
    for watcher in (early, late):
        try:
            text = watcher.wait_status(lambda t: not t.startswith("Watching"), 10)
            report.check(f"{watcher.tag}: watching ends with \"The match is over.\"",
                         None if text == "The match is over." else f"it reads \"{text}\"")
        except Failure as failure:
            report.check(f"{watcher.tag}: watching ends with \"The match is over.\"", failure)
        # The game area says it too, over the last picture of the match.
        try:
            poll(f"{watcher.tag}: \"The match is over.\" over the game area", lambda: [
                name for _, role, name in watcher.a11y.tree(watcher.process.pid) if role == "label"
                and name == "The match is over."][1:] or Rejected("only the status line says it"), 10, 0.2)
            report.check(f"{watcher.tag}: the game area says the match is over", None)
        except Failure as failure:
            report.check(f"{watcher.tag}: the game area says the match is over", failure)
        watcher.shot("match-over")
    for player in (early, late, host):
        report.check(f"closing the {player.tag} window ends that program cleanly", player.close_problem())
    for player in everyone:
        session.end(player.process)


def main():
    binary, out, _ = installed_game(__doc__, "screenshots and logs")
    if missing(("Xvfb", "xdotool", "dbus-daemon", "gdbus", "/usr/libexec/at-spi-bus-launcher", "pulseaudio",
                "/usr/bin/import", "/usr/bin/convert")):
        return 1
    return checked_run(out, "{}x{}x24".format(*SCREEN),
                       lambda session, report, sound, a11y: run(session, binary, out, report, sound, a11y))


if __name__ == "__main__":
    sys.exit(main())
