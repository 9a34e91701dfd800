#!/usr/bin/env python3
"""Takes the README's pictures of the game on a private X server: the settings page as the window opens, and
the game page a moment after the left player has fired a charged shot."""

import argparse
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from test_game import GAME_TAB, Game, holding  # noqa: E402
from xsession import Rejected, Sound, XSession, poll  # noqa: E402


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--binary", required=True, help="the marvoke executable")
    parser.add_argument("--out", required=True, help="folder for settings.png and game.png")
    args = parser.parse_args()
    out = os.path.abspath(args.out)
    os.makedirs(out, exist_ok=True)
    work = os.path.join(out, ".screenshots")
    with XSession(work, screen="1024x768x24") as session:
        # A sound server, so that a machine without a sound card shows no music error over the window.
        sound = Sound(session)
        game = Game(session, os.path.abspath(args.binary), work, "readme", extra_env=sound.env)
        game.shot().save(os.path.join(out, "settings.png"))
        game.click(GAME_TAB)
        game.ships("the game page")
        game.focus()
        # Aim up to the right, charge for a second and let go; take the picture while the shot flies.
        holding(session, "a", lambda: time.sleep(0.5))
        holding(session, "v", lambda: time.sleep(1.0))
        time.sleep(1.0)
        poll("a picture of the game page", lambda: game.scene() or Rejected("no game area"), 10)
        game.shot().save(os.path.join(out, "game.png"))
        session.end(game.process)
        sound.close()
    for name in ("settings.png", "game.png"):
        print(os.path.join(out, name))
    return 0


if __name__ == "__main__":
    sys.exit(main())
