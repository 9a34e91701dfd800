#!/usr/bin/env python3
"""End-to-end test: the installed game on a private X server, played from outside with real key events and
judged from screenshots. Every step leaves a screenshot in the output folder."""

import argparse
import os
import shutil
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import scene as sc  # noqa: E402
from xsession import Failure, Picture, Rejected, XSession, poll  # noqa: E402

CLIENT = (793, 454)
SHIP1_COLUMNS = (4, 35)
SHIP2_LEFT = 756
# Places in the window's layout, from its design: the first tab, the second tab, the "Bullet power:" track bar
# and the two win counts on the settings page (the page's top is the tab bar's height).
GAME_TAB = (30, 10)
SETTINGS_TAB = (200, 10)
BULLET_POWER = (8 + 4 + 96, 16 + 336 + 12)
PLAYER1_WINS = (220 + 120, 16 + 40 - 20, 60, 16)
PLAYER2_WINS = (220 + 120, 16 + 40, 60, 16)

KP = {"2": 0xFFB2, "3": 0xFFB3, "7": 0xFFB7}
XK_KP_Down = 0xFF99


class Report:
    def __init__(self):
        self.failed = []
        self.passed = 0

    def check(self, name, problem):
        if problem:
            self.failed.append(name)
            print(f"FAIL {name}: {problem}", flush=True)
        else:
            self.passed += 1
            print(f"ok   {name}", flush=True)
        return not problem


class Game:
    """One running game window and what the test knows about its layout."""

    def __init__(self, session, binary, out, tag, scale=1):
        self.session = session
        self.out = out
        self.tag = tag
        self.scale = scale
        self.step = 0
        env = {"QT_QPA_PLATFORM": "xcb", "HOME": os.path.join(out, "home"),
               "XDG_RUNTIME_DIR": os.path.join(out, "runtime")}
        if scale != 1:
            env["QT_SCALE_FACTOR"] = str(scale)
        os.makedirs(env["HOME"], exist_ok=True)
        os.makedirs(env["XDG_RUNTIME_DIR"], mode=0o700, exist_ok=True)
        self.process = session.start([binary], f"marvoke-{tag}.log", env)

        def window():
            if self.process.poll() is not None:
                raise Failure(f"marvoke exited with status {self.process.returncode}; see marvoke-{tag}.log")
            found = session.windows(self.process.pid)
            return found[0] if len(found) == 1 else Rejected(found)
        self.wid, _, _, self.width, self.height = poll("the game's window", window, 60, 0.2)
        self.origin = None

    def others(self):
        """The game's further windows with the same title (the win messages)."""
        return [w for w in self.session.windows(self.process.pid) if w[0] != self.wid]

    def shot(self, name=None, wid=None):
        picture = self.session.screenshot(wid or self.wid)
        if name:
            self.step += 1
            picture.save(os.path.join(self.out, f"{self.tag}-{self.step:02d}-{name}.png"))
        return picture

    def at(self, point):
        return point[0] * self.scale, point[1] * self.scale

    def click(self, point):
        self.session.click(self.wid, *self.at(point))

    def focus(self):
        self.session.focus(self.wid)

    def scene(self, picture=None):
        picture = picture or self.shot()
        if self.scale != 1:
            picture = downsample(picture, self.scale)
        origin = sc.locate(picture)
        return sc.Scene(picture, origin) if origin else None

    def running_scene(self, what="the game area with both ships", timeout=20):
        """Waits for a screenshot that shows the game area with both ships in it."""
        def probe():
            s = self.scene()
            if not s:
                return Rejected("no game area")
            boxes = (s.ship(1), s.ship(2))
            return (s, boxes) if all(boxes) else Rejected(f"ships {boxes}")
        return poll(what, probe, timeout, 0.15)

    def settings_crop(self, picture, box):
        page_top = self.origin[1]
        x, y, w, h = box
        s = self.scale
        return picture.crop(x * s, (page_top + y) * s, w * s, h * s).data


def downsample(picture, scale):
    rows = []
    for y in range(0, picture.height, scale):
        row = picture.row(y)
        rows.append(b"".join(row[x * 3:x * 3 + 3] for x in range(0, picture.width, scale)))
    return Picture(picture.width // scale, picture.height // scale, b"".join(rows))


def hold(session, key, until, what, timeout=15):
    """Holds a key down until until() is true (polled on screenshots), then lets it go."""
    session.keydown(key)
    try:
        return poll(what, until, timeout, 0.1)
    finally:
        session.keyup(key)


def settle(game, box_of, timeout=5):
    """Waits until a ship's box is the same in two screenshots in a row a few ticks apart."""
    last = [None]

    def probe():
        time.sleep(0.2)
        s = game.scene()
        box = box_of(s) if s else None
        same = box is not None and box == last[0]
        last[0] = box
        return (s, box) if same else Rejected(box)
    return poll("the ship to stand still", probe, timeout, 0)


def start_and_layout(game, report):
    report.check("the window's client area is 793 x 454", None if (game.width, game.height) == CLIENT
                 else f"it is {game.width} x {game.height}")
    first = game.shot("start")
    white = sum(first.pixel(x, y) == sc.WHITE for y in range(0, first.height, 2) for x in range(416, 781, 2))
    report.check("it opens on the settings page",
                 "the game area is showing" if sc.locate(first)
                 else None if white > 12000 else f"no help text box: {white} white pixels sampled on the right")
    game.click(GAME_TAB)
    s, (box1, box2) = game.running_scene("the game page after clicking the \"Game window\" tab")
    game.origin = (s.left, s.top)
    game.shot("game-page")
    print(f"     game area at ({s.left}, {s.top}) of the window", flush=True)
    report.check("the game area is 785 x 372", "; ".join(s.size_problems()))
    report.check("the sky is graded in bands of 15 rows", "; ".join(s.sky_problems((box1, box2))))
    report.check("the ridge, the ground and its outline are drawn", "; ".join(s.layer_problems()))
    report.check("the left ship's picture is at columns 4..35", None if (box1[0], box1[2]) == SHIP1_COLUMNS
                 else f"it spans columns {box1[0]}..{box1[2]}")
    report.check("the right ship's picture is at columns 756..787", None if box2[0] == SHIP2_LEFT and
                 box2[2] == min(SHIP2_LEFT + 31, sc.GAME_WIDTH - 1) else f"it spans columns {box2[0]}..{box2[2]}")
    report.check("the left ship stands on the ground", s.standing_problem(box1, 1))
    report.check("the right ship stands on the ground", s.standing_problem(box2, 2))
    return first


def ship_moves(game, report):
    game.focus()
    s, box1 = settle(game, lambda s: s.ship(1))
    before2 = s.ship(2)

    def moved():
        s = game.scene()
        box = s.ship(1) if s else None
        return s if box and box[0] >= box1[0] + 10 else Rejected(box)
    hold(game.session, "c", moved, "the left ship to move right while C is held")
    s, box = settle(game, lambda s: s.ship(1))
    game.shot("held-C")
    report.check("holding C moves the left ship right", None if box[0] > box1[0] else f"it went from {box1} to {box}")
    report.check("the left ship still stands on the ground", s.standing_problem(box, 1))
    report.check("the right ship did not move", None if s.ship(2) == before2 else f"{before2} -> {s.ship(2)}")


def crater(game, report):
    s, box = settle(game, lambda s: s.ship(1))
    before = s.profile()
    game.session.keydown("v")
    time.sleep(0.12)
    game.session.keyup("v")

    def dug():
        s = game.scene()
        if not s:
            return Rejected("no game area")
        after = s.profile()
        deeper = [x for x in range(s.width) if after[x] - before[x] >= 2]
        in_flight = any(s.area.count(c) for c in sc.SHOT_COLOURS - {(0, 127, 0)})
        return (s, after, deeper) if deeper and not in_flight else Rejected(f"{len(deeper)} deeper columns")
    s, after, deeper = poll("a crater after a tap of V", dug, 15, 0.15)
    game.shot("tapped-V")
    risen = [x for x in range(s.width) if before[x] - after[x] > 1]
    depth = max(after[x] - before[x] for x in range(s.width))
    centre = box[0] + 16
    contiguous = deeper == list(range(deeper[0], deeper[-1] + 1))
    report.check("a tap of V fires a shot that leaves a crater by the ship",
                 None if contiguous and depth >= 5 and deeper[0] - 40 <= centre <= deeper[-1] + 40 and not risen
                 else f"columns {deeper[0]}..{deeper[-1]} lowered (contiguous: {contiguous}) by up to {depth}, "
                      f"ship centre {centre}, columns raised: {risen[:10]}")
    s, box = settle(game, lambda s: s.ship(1))
    report.check("the ship follows the ground into the crater", s.standing_problem(box, 1))


def cannon_turns(game, report):
    s, box = settle(game, lambda s: s.ship(1))
    start = s.cannon(box)

    def turned():
        s = game.scene()
        box = s.ship(1) if s else None
        mean = s.cannon(box) if box else None
        return mean if mean and mean[0] < start[0] - 2 else Rejected(mean)
    if not report.check("the left ship's cannon points up at the start", None if start and abs(start[0]) < 1.5
                        and start[1] > 3 else f"white cannon pixels centred at {start} from the pivot"):
        return
    hold(game.session, "q", turned, "the cannon to turn while Q is held")
    s, box = settle(game, lambda s: s.ship(1))
    end = s.cannon(box)
    game.shot("held-Q")
    report.check("holding Q turns the left cannon counter-clockwise",
                 None if end and end[0] < start[0] - 2 else f"cannon centre {start} -> {end}")


def keypad(game, report):
    session = game.session
    game.focus()
    s, box2 = settle(game, lambda s: s.ship(2))
    session.set_numlock(False)
    kp2 = session.keycode(KP["2"])
    session.keydown(kp2)
    time.sleep(0.8)
    session.keyup(kp2)
    s, box = settle(game, lambda s: s.ship(2))
    report.check("with Num Lock off keypad 2 does not move the right ship",
                 None if box == box2 else f"{box2} -> {box}")
    session.set_numlock(True)
    if session.keycode(KP["2"]) != kp2:
        report.check("keypad 2 has one keycode", f"{kp2} and {session.keycode(KP['2'])}")

    def moved():
        s = game.scene()
        b = s.ship(2) if s else None
        return b if b and b[0] <= box2[0] - 10 else Rejected(b)
    hold(session, kp2, moved, "the right ship to move left while keypad 2 is held (Num Lock on)")
    s, box = settle(game, lambda s: s.ship(2))
    report.check("with Num Lock on keypad 2 moves the right ship left",
                 None if box[0] < box2[0] else f"{box2} -> {box}")
    start = s.cannon(box)

    def turned():
        s = game.scene()
        b = s.ship(2) if s else None
        mean = s.cannon(b) if b else None
        return mean if mean and start and mean[0] < start[0] - 2 else Rejected(mean)
    hold(session, session.keycode(KP["7"]), turned, "the right cannon to turn while keypad 7 is held")
    game.shot("keypad")
    report.check("keypad 7 turns the right cannon counter-clockwise", None)
    report.check("the right ship stands on the ground", s.standing_problem(box, 2))


def pause(game, report):
    session = game.session
    game.focus()
    settle(game, lambda s: s.ship(1))
    session.key("alt+p")
    time.sleep(0.3)
    session.keydown("c")
    try:
        first = game.shot()
        time.sleep(0.8)
        second = game.shot("paused")
    finally:
        session.keyup("c")
    a, b = game.scene(first), game.scene(second)
    report.check("Pause (Alt+P) freezes the picture while C is held",
                 None if a and b and a.area.data == b.area.data
                 else f"the game area changed: ship 1 {a.ship(1) if a else None} -> {b.ship(1) if b else None}")
    session.key("alt+p")
    box = b.ship(1)

    def moved():
        s = game.scene()
        nb = s.ship(1) if s else None
        return nb if nb and nb[0] > box[0] else Rejected(nb)
    hold(session, "c", moved, "the left ship to move again once Pause is cleared")
    report.check("clearing Pause lets the game go on", None)


def new_game(game, report):
    s, _ = settle(game, lambda s: s.ship(1))
    before = s.profile()
    game.session.key("alt+n")

    def fresh():
        s = game.scene()
        if not s:
            return Rejected("no game area")
        changed = sum(abs(a - b) > 3 for a, b in zip(before, s.profile()))
        boxes = (s.ship(1), s.ship(2))
        at_start = boxes[0] and boxes[1] and boxes[0][0] == SHIP1_COLUMNS[0] and boxes[1][0] == SHIP2_LEFT
        return (s, boxes) if changed > 200 and at_start else Rejected(f"{changed} columns changed, ships {boxes}")
    s, boxes = poll("a new landscape after Alt+N", fresh, 15, 0.15)
    game.shot("new-game")
    report.check("Start New (Alt+N) draws a new landscape with both ships back at the start", None)
    report.check("the new landscape has sky, ridge and ground", "; ".join(s.sky_problems(boxes) + s.layer_problems()))
    report.check("the left ship's cannon points up again", None if abs(s.cannon(boxes[0])[0]) < 1.5
                 else f"cannon centre {s.cannon(boxes[0])}")


def clipboard(session):
    return session.run("xclip", "-selection", "clipboard", "-o")


def game_end(game, report, first_settings):
    session = game.session
    # Full blast damage, so three short shots onto its own ship end the left player's game.
    game.click(SETTINGS_TAB)
    poll("the settings page", lambda: not game.scene() or Rejected("the game area"), 10)
    before = game.settings_crop(game.shot(), (4 + 8, 336 + 16, 193, 33))
    game.click(BULLET_POWER)
    session.key("End")
    after_shot = poll("the \"Bullet power:\" slider to move", lambda: (lambda p: p if game.settings_crop(
        p, (4 + 8, 336 + 16, 193, 33)) != before else Rejected("unchanged"))(game.shot()), 10)
    after_shot.save(os.path.join(game.out, f"{game.tag}-{game.step + 1:02d}-bullet-power.png"))
    game.step += 1
    game.click(GAME_TAB)
    s, _ = game.running_scene()
    landscape = s.profile()
    game.focus()
    for _ in range(3):
        session.keydown("v")
        time.sleep(0.12)
        session.keyup("v")
        time.sleep(0.2)

    boxes = poll("the win message", lambda: game.others() or Rejected("no second window"), 20, 0.2)
    box = boxes[0]
    game.shot("win-message", box[0])
    game.shot("behind-the-message")
    session.focus(box[0])
    text = ""

    def copied():
        session.key("ctrl+c")
        time.sleep(0.1)
        try:
            return clipboard(session) or Rejected("empty clipboard")
        except Failure as failure:
            return Rejected(failure)
    try:
        text = poll("the win message's text on the clipboard", copied, 10, 0.3)
    except Failure as failure:
        text = str(failure)
    expected = "Player 2 Wins! total games won: 1"
    report.check(f"the win message reads \"{expected}\"",
                 None if any(line.strip() == expected for line in text.splitlines()) else f"it reads {text!r}")

    def next_game():
        s = game.scene()
        if not s:
            return Rejected("no game area")
        changed = sum(abs(a - b) > 3 for a, b in zip(landscape, s.profile()))
        boxes = (s.ship(1), s.ship(2))
        return s if changed > 200 and all(boxes) else Rejected(f"{changed} columns changed, ships {boxes}")
    s = poll("the next game behind the message", next_game, 10, 0.2)
    report.check("the next game already runs behind the message", None)
    session.key("Return")
    poll("the win message to close", lambda: not game.others() or Rejected(game.others()), 10, 0.2)
    game.focus()
    box1 = s.ship(1)

    def moved():
        s = game.scene()
        b = s.ship(1) if s else None
        return b if b and b[0] > box1[0] else Rejected(b)
    hold(session, "c", moved, "the left ship to move in the next game once the message is closed")
    game.shot("next-game")
    report.check("after the message is closed the next game takes the keyboard", None)

    game.click(SETTINGS_TAB)
    stats = poll("the settings page", lambda: (lambda p: p if not game.scene(p) else Rejected("the game area"))(
        game.shot()), 10)
    stats.save(os.path.join(game.out, f"{game.tag}-{game.step + 1:02d}-statistics.png"))
    game.step += 1
    same1 = game.settings_crop(stats, PLAYER1_WINS) == game.settings_crop(first_settings, PLAYER1_WINS)
    changed2 = game.settings_crop(stats, PLAYER2_WINS) != game.settings_crop(first_settings, PLAYER2_WINS)
    report.check("the statistics show the new win for player 2 and none for player 1",
                 None if same1 and changed2 else f"player 1's count changed: {not same1}, "
                                                 f"player 2's count changed: {changed2}")


def high_dpi(session, binary, out, report, origin, settings1):
    game = Game(session, binary, out, "scale2", scale=2)
    report.check("with QT_SCALE_FACTOR=2 the window is 1586 x 908",
                 None if (game.width, game.height) == (1586, 908) else f"it is {game.width} x {game.height}")
    settings2 = game.shot("start")
    small = downsample(settings2, 2)
    close = sum(sum(abs(a - b) for a, b in zip(settings1.pixel(x, y), small.pixel(x, y))) < 96
                for y in range(0, settings1.height, 2) for x in range(0, settings1.width, 2))
    share = close / ((settings1.height + 1) // 2 * ((settings1.width + 1) // 2))
    report.check("the settings page at twice the size keeps the layout",
                 None if share > 0.85 else f"only {share:.0%} of the pixels match the page at scale 1")
    game.click(GAME_TAB)
    s, (box1, box2) = game.running_scene()
    picture = game.shot("game-page")
    report.check("the game area sits at twice its place at scale 1",
                 None if (s.left, s.top) == origin else f"at ({s.left}, {s.top}) / 2, not {origin}")
    left, top = 2 * s.left, 2 * s.top
    blurred = []
    for y in range(0, 2 * sc.GAME_HEIGHT, 2):
        upper, lower = picture.row(top + y, left, left + 2 * sc.GAME_WIDTH), \
            picture.row(top + y + 1, left, left + 2 * sc.GAME_WIDTH)
        if upper != lower:
            blurred.append(f"row {y}")
        for x in range(0, len(upper), 6):
            if upper[x:x + 3] != upper[x + 3:x + 6]:
                blurred.append(f"({x // 3}, {y})")
                break
        if len(blurred) > 5:
            break
    report.check("the game picture is scaled by whole pixels (every pixel a 2 x 2 block)", ", ".join(blurred))
    report.check("at scale 2 the ships stand at their columns",
                 None if (box1[0], box1[2]) == SHIP1_COLUMNS and box2[0] == SHIP2_LEFT
                 else f"ships {box1} {box2}")
    report.check("at scale 2 the sky, ridge and ground are drawn",
                 "; ".join(s.sky_problems((box1, box2)) + s.layer_problems()))
    session.end(game.process)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--prefix", required=True, help="the installed layout to run bin/marvoke from")
    parser.add_argument("--out", required=True, help="folder for screenshots and logs")
    args = parser.parse_args()
    binary = os.path.join(args.prefix, "bin", "marvoke")
    out = os.path.abspath(args.out)
    shutil.rmtree(out, ignore_errors=True)
    os.makedirs(out)
    for tool in ("Xvfb", "xdotool", "xclip", "/usr/bin/import", "/usr/bin/convert"):
        if not shutil.which(tool):
            print(f"FAIL: {tool} is missing (scripts/deps.sh installs it)")
            return 1
    report = Report()
    started = time.monotonic()
    with XSession(os.path.join(out, "x")) as session:
        try:
            game = Game(session, binary, out, "scale1")
            first = start_and_layout(game, report)
            for step in (ship_moves, crater, cannon_turns, keypad, pause, new_game):
                try:
                    step(game, report)
                except Failure as failure:
                    report.check(step.__name__.replace("_", " "), failure)
            try:
                game_end(game, report, first)
            except Failure as failure:
                report.check("game end", failure)
            origin = game.origin
            session.end(game.process)
            high_dpi(session, binary, out, report, origin, first)
        except (Failure, subprocess.TimeoutExpired) as failure:
            report.check("the session", failure)
    print(f"{report.passed} passed, {len(report.failed)} failed  ({time.monotonic() - started:.0f} s; "
          f"screenshots in {out})", flush=True)
    return 1 if report.failed else 0


if __name__ == "__main__":
    sys.exit(main())
