#!/usr/bin/env python3
"""Takes the README's pictures of the game on a private X server: the settings page as the window opens, the
game page a moment after the left player has fired a charged shot, the "Controls" page and the "Network and
replays" page."""

import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import scene as sc  # noqa: E402
from test_game import CHARGE_BAR1, GAME_TAB, Game, cannon_of, holding, opening_page  # noqa: E402
from xsession import Rejected, Sound, XSession, poll  # noqa: E402

# The tabs of the last two pages, in window coordinates (the first two are test_game's).
CONTROLS_TAB = (350, 12)
NETWORK_TAB = (445, 12)
PICTURES = ("settings.png", "game.png", "controls.png", "network.png")


def filled(bar, idle):
    """The share of the charge bar's middle row that differs from the empty bar."""
    width, height = CHARGE_BAR1[2], CHARGE_BAR1[3]
    row = slice(height // 2 * width * 3, (height // 2 + 1) * width * 3)
    now, empty = bar[row], idle[row]
    return sum(now[i:i + 3] != empty[i:i + 3] for i in range(0, len(now), 3)) / width


def settled(game, before):
    """The window's picture once it differs from before and two shots in a row agree (the page drawn whole)."""
    first = game.shot()
    if first.data == before.data:
        return Rejected("the page has not changed yet")
    second = game.shot()
    return second if second.data == first.data else Rejected("the page is still being drawn")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--binary", required=True, help="the marvoke executable")
    parser.add_argument("--out", required=True, help="folder for " + ", ".join(PICTURES))
    args = parser.parse_args()
    out = os.path.abspath(args.out)
    os.makedirs(out, exist_ok=True)
    work = os.path.join(out, ".screenshots")
    with XSession(work, screen="1024x768x24") as session:
        # A sound server, so that a machine without a sound card shows no music error over the window.
        sound = Sound(session)
        game = Game(session, os.path.abspath(args.binary), work, "readme", extra_env=sound.env)
        opening_page(game).save(os.path.join(out, "settings.png"))
        game.click(GAME_TAB)
        s, (box, _) = game.ships("the game page")
        game.origin = (s.left, s.top)
        game.focus()
        # Aim up to the right, charge a third of the way and let go; take the picture while the shot flies.
        aim = s.cannon(box)
        holding(session, "a", lambda: cannon_of(game, 1, lambda m: m[0] >= aim[0] + 2,
                                                "the left cannon to turn right while A is held"))
        idle = game.charge_bar(game.shot())
        holding(session, "v", lambda: poll("the left charge bar to fill a third of the way while V is held",
                                           lambda: filled(game.charge_bar(game.shot()), idle) >= 1 / 3
                                           or Rejected("less"), 10, 0.02))

        def flying():
            s = game.scene()
            return s if s and any(s.area.count(c) for c in sc.BALL_FILLS) else Rejected("no shot in the sky")
        poll("the shot in flight", flying, 10, 0.05)
        game.shot().save(os.path.join(out, "game.png"))
        for tab, name in ((CONTROLS_TAB, "controls.png"), (NETWORK_TAB, "network.png")):
            before = game.shot()
            game.click(tab)
            poll(f"the page of {name} drawn", lambda: settled(game, before), 10, 0.1).save(os.path.join(out, name))
        session.end(game.process)
        sound.close()
    for name in PICTURES:
        print(os.path.join(out, name))
    return 0


if __name__ == "__main__":
    sys.exit(main())
