#!/usr/bin/env python3
"""End-to-end: replays with the installed game on a private X server. A match played with the keys is kept in
the user's data folder when "Start New!" ends it; `marvoke --replay` of that file shows the replay strip over
the game area and gives the game back at its end; a damaged file is refused with its reason in a box and on
standard error, and the game plays on."""

import glob
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xsession import Failure, Rejected, checked_run, close_problem, installed_game, missing, poll  # noqa: E402

GAME_TAB = (40, 12)      # the "Game window" tab, in window coordinates
STRIP = (250, 36)        # a point of the replay strip's plain background, over the sky of the game area
STRIP_TEXT = "Replay playing:"


class Game:
    """One run of the game with its command line, in its own home folder."""

    def __init__(self, session, binary, out, tag, args, home, env):
        self.session = session
        self.tag = tag
        self.out = out
        runtime = os.path.join(out, f"runtime-{tag}")
        os.makedirs(runtime, mode=0o700, exist_ok=True)
        self.log = os.path.join(session.workdir, f"marvoke-{tag}.log")
        self.process = session.start([binary, *args], f"marvoke-{tag}.log",
                                     dict(env, QT_QPA_PLATFORM="xcb", HOME=home, XDG_RUNTIME_DIR=runtime))

        def window():
            if self.process.poll() is not None:
                raise Failure(f"marvoke exited with status {self.process.returncode}; see marvoke-{tag}.log")
            # The main window is the widest of the game's windows titled like it (a box may be open beside it).
            found = sorted(session.windows(self.process.pid), key=lambda w: w[3])
            return found[-1] if found and found[-1][3] >= 793 else Rejected(found)
        self.wid = poll("the game's window", window, 60, 0.2)[0]

    def shot(self, name):
        picture = self.session.screenshot(self.wid)
        picture.save(os.path.join(self.out, f"{self.tag}-{name}.png"))
        return picture

    def strip_shown(self):
        # The strip's background is the window's light grey; the sky under it is dark blue.
        return sum(self.session.screenshot(self.wid).pixel(*STRIP)) > 450

    def close_problem(self):
        return close_problem(self.session, self.wid, self.process, self.tag)


def texts(a11y, game):
    return [name for _, _, name in a11y.tree(game.process.pid)]


def run(session, binary, out, report, env, a11y):
    home = os.path.join(out, "home")
    kept = os.path.join(home, ".local", "share", "marvoke", "replays")

    # A match played with the keys, ended by "Start New!".
    game = Game(session, binary, out, "play", [], home, env)
    session.click(game.wid, *GAME_TAB)
    game.session.focus(game.wid)
    # Each key held for a while, so that the match has moves in it and lasts a few seconds.
    for key in ("c", "q", "v"):
        session.keydown(key)
        time.sleep(0.6)
        session.keyup(key)
    session.key("alt+n")
    files = poll("a kept match", lambda: glob.glob(os.path.join(kept, "match-*.mvr")), 10, 0.2)
    report.check("a match played with the keys is kept in the user's data folder",
                 None if len(files) == 1 else f"kept: {files}")
    report.check("closing the window after playing", game.close_problem())
    session.end(game.process)
    played = sorted(glob.glob(os.path.join(kept, "match-*.mvr")))[0]

    # Watching it from the command line.
    game = Game(session, binary, out, "watch", ["--replay", played], home, env)
    shown = poll("the replay strip", lambda: game.strip_shown() or Rejected("not shown"), 20, 0.1)
    game.shot("replay")
    words = [t for t in texts(a11y, game) if t.startswith(STRIP_TEXT)]
    report.check("marvoke --replay plays it on the game page and says so",
                 None if shown and words else f"strip {shown}, texts {words}")
    # The match lasted a few seconds; at its end the strip goes and the game plays on.
    gone = poll("the end of the replay", lambda: not game.strip_shown() or Rejected("still shown"), 30, 0.2)
    game.shot("after")
    report.check("at the end of the replay the game goes on", None if gone else "the strip stays")
    report.check("closing the window after watching", game.close_problem())
    session.end(game.process)

    # A damaged copy.
    data = open(played, "rb").read()
    damaged = os.path.join(out, "damaged.mvr")
    with open(damaged, "wb") as f:
        f.write(data[: len(data) - 7])
    game = Game(session, binary, out, "damaged", ["--replay", damaged], home, env)
    message = poll("the replay's error", lambda: [t for t in texts(a11y, game) if "cannot be played" in t]
                   or Rejected("no message"), 20, 0.3)
    log = open(game.log, encoding="utf-8", errors="replace").read()
    report.check("a damaged replay file gives its error in a box and on standard error",
                 None if "truncated" in message[0] and damaged in log and "truncated" in log
                 else f"box {message}, log {log!r}")
    session.click(game.wid, *GAME_TAB)
    plain = poll("the game page without the strip", lambda: not game.strip_shown() or Rejected("strip"), 10, 0.2)
    game.shot("damaged")
    report.check("the game plays on without the replay", None if plain else "the strip is shown")
    report.check("closing the window after the error", game.close_problem())
    session.end(game.process)


def main():
    binary, out, _ = installed_game(__doc__, "screenshots and logs")
    if missing(("Xvfb", "xdotool", "dbus-daemon", "gdbus", "/usr/libexec/at-spi-bus-launcher", "pulseaudio",
                "/usr/bin/import")):
        return 1
    return checked_run(out, "1280x1024x24", lambda session, report, sound, a11y: run(
        session, binary, out, report, dict(sound.env, **a11y.env), a11y))


if __name__ == "__main__":
    sys.exit(main())
