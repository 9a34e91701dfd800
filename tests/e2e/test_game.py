#!/usr/bin/env python3
"""End-to-end test: the installed game on a private X server, played from outside with real key events and
judged from screenshots. Every step leaves a screenshot in the output folder."""

import os
import re
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import scene as sc  # noqa: E402
from xsession import Failure, Picture, Rejected, checked_run, close_problem, installed_game, missing, poll  # noqa: E402

CLIENT = (793, 454)
SCREEN = (1920, 1200)
SHIP1_COLUMNS = (4, 35)
SHIP2_LEFT = 756
# Places in the window's layout: the two tabs, and on the settings page (whose top is the
# tab bar's height) the "Bullet power:" track bar and the two win counts.
GAME_TAB = (30, 10)
SETTINGS_TAB = (200, 10)
BULLET_POWER_SLIDER = (12, 352, 193, 33)
PLAYER1_WINS = (340, 36, 60, 16)
PLAYER2_WINS = (340, 56, 60, 16)
CHARGE_BAR1 = (12, 8, 150, 17)  # in the status panel, whose top is the game area's bottom
CHARGE_BAR2 = (624, 8, 150, 16)
MIDI_BUTTON = (315, 120)  # "Select another midi." on the settings page

XK_KP_1, XK_KP_2, XK_KP_7 = 0xFFB1, 0xFFB2, 0xFFB7


class Game:
    """One running game window and what the test has learnt of its layout."""

    def __init__(self, session, binary, out, tag, scale=1, extra_env=None, argv_prefix=(), args=()):
        self.session = session
        self.out = out
        self.tag = tag
        self.scale = scale
        self.step = 0
        self.origin = None
        self.ridges = []  # columns showing the ridge, per landscape looked at
        env = {"QT_QPA_PLATFORM": "xcb", "HOME": os.path.join(out, "home"),
               "XDG_RUNTIME_DIR": os.path.join(out, "runtime")}
        if scale != 1:
            env["QT_SCALE_FACTOR"] = str(scale)
        env.update(extra_env or {})
        os.makedirs(env["HOME"], exist_ok=True)
        os.makedirs(env["XDG_RUNTIME_DIR"], mode=0o700, exist_ok=True)
        # argv_prefix runs the game through another program (such as `ip netns exec NS`) that ends by executing it,
        # so the process found here is still the game's.
        self.process = session.start([*argv_prefix, binary, *args], f"marvoke-{tag}.log", env)

        def window():
            if self.process.poll() is not None:
                raise Failure(f"marvoke exited with status {self.process.returncode}; see marvoke-{tag}.log")
            found = session.windows(self.process.pid)
            return found[0] if len(found) == 1 else Rejected(found)
        self.wid, self.x, self.y, self.width, self.height = poll("the game's window", window, 60, 0.2)

    def others(self):
        """The game's further windows with the same title: the win messages."""
        return [w for w in self.session.windows(self.process.pid) if w[0] != self.wid]

    def shot(self, name=None, wid=None):
        """A screenshot of the window (or of another of the game's windows), kept as a step if named."""
        picture = self.session.screenshot(wid or self.wid)
        if name:
            self.step += 1
            picture.save(os.path.join(self.out, f"{self.tag}-{self.step:02d}-{name}.png"))
        return picture

    def click(self, point):
        self.session.click(self.wid, point[0] * self.scale, point[1] * self.scale)

    def focus(self):
        self.session.focus(self.wid)

    def close_problem(self):
        return close_problem(self.session, self.wid, self.process, self.tag)

    def scene(self, picture=None):
        """The game area of a screenshot (taken now if none is given), or None when the game page is not shown.
        Its place is found once and kept, so shots flying through the top band do not move it."""
        picture = picture or self.shot()
        if self.scale != 1:
            picture = downsample(picture, self.scale)
        if self.origin is None:
            origin = sc.locate(picture)
        else:
            origin = self.origin if sc.shows_game(picture, self.origin) else None
        return sc.Scene(picture, origin) if origin else None

    def ships(self, what="the game area with both ships", timeout=20):
        """Waits for a screenshot that shows the game area with both ships; gives it with the ships' boxes."""
        def probe():
            s = self.scene()
            if not s:
                return Rejected("no game area")
            boxes = (s.ship(1), s.ship(2))
            return (s, boxes) if all(boxes) else Rejected(f"ships {boxes}")
        return poll(what, probe, timeout, 0.15)

    def ship(self, number, wanted=lambda box: True, what=None, timeout=15):
        """Waits for a screenshot in which ship `number`'s box satisfies wanted(box); gives (scene, box)."""
        def probe():
            s = self.scene()
            box = s.ship(number) if s else None
            return (s, box) if box and wanted(box) else Rejected(box)
        return poll(what or f"ship {number}", probe, timeout, 0.1)

    def still(self, number, timeout=5):
        """Waits until ship `number` stands in the same place in two screenshots a few ticks (0.2 s) apart."""
        last = [None]

        def probe():
            s = self.scene()
            box = s.ship(number) if s else None
            same = box is not None and box == last[0]
            last[0] = box
            return (s, box) if same else Rejected(box)
        return poll(f"ship {number} to stand still", probe, timeout, 0.2)

    def settings_page(self):
        """Shows the settings page and gives its screenshot."""
        self.click(SETTINGS_TAB)

        def shown():
            picture = self.shot()
            return picture if not self.scene(picture) else Rejected("the game area")
        return poll("the settings page", shown, 10)

    def crop(self, picture, box, top):
        """The pixels of box (left, top, width, height in the window's layout), its top counted from row top."""
        x, y, w, h = box
        s = self.scale
        return picture.crop(x * s, (top + y) * s, w * s, h * s).data

    def charge_bar(self, picture):
        """The left player's charge bar, in the status panel under the game area."""
        return self.crop(picture, CHARGE_BAR1, self.origin[1] + sc.GAME_HEIGHT)

    def settings_crop(self, picture, box):
        """A piece of the settings page, whose top is the tab bar's height (the game area's top)."""
        return self.crop(picture, box, self.origin[1])


def downsample(picture, scale):
    rows = []
    for y in range(0, picture.height, scale):
        row = picture.row(y)
        rows.append(b"".join(row[x * 3:x * 3 + 3] for x in range(0, picture.width, scale)))
    return Picture(picture.width // scale, picture.height // scale, b"".join(rows))


def holding(session, key, wait):
    """Holds a key down while wait() runs (a poll for its effect) and lets it go, whatever wait() does."""
    session.keydown(key)
    try:
        return wait()
    finally:
        session.keyup(key)


def fire(game):
    """A short press of V: held until the left charge bar shows the charge growing, then let go, so that a tick
    has seen it however slowly the machine runs, and the shot is slow. Returns once the bar is empty again: the
    shot has left."""
    idle = game.charge_bar(game.shot())
    game.session.keydown("v")
    try:
        poll("the left charge bar to fill while V is held",
             lambda: game.charge_bar(game.shot()) != idle or Rejected("an empty bar"), 10, 0.02)
    finally:
        game.session.keyup("v")
    poll("the left charge bar to empty once V is let go",
         lambda: game.charge_bar(game.shot()) == idle or Rejected("still charged"), 10, 0.05)


def cannon_of(game, number, wanted, what):
    """Waits for ship `number`'s cannon (its white pixels' mean, relative to the pivot) to satisfy wanted."""
    def probe():
        s = game.scene()
        box = s.ship(number) if s else None
        mean = s.cannon(box) if box else None
        return mean if mean and wanted(mean) else Rejected(mean)
    return poll(what, probe, 15, 0.1)


def opening_page(game):
    """The first screenshot once the window has drawn its page: the help text box on the right is white
    (a window just mapped may still be black). Gives it at the window's own scale divided out."""
    def drawn():
        picture = game.shot()
        small = downsample(picture, game.scale) if game.scale != 1 else picture
        white = sum(small.pixel(x, y) == sc.WHITE for y in range(0, small.height, 2) for x in range(416, 781, 2))
        return (picture, small) if white > 12000 else Rejected(f"{white} white pixels sampled where the help "
                                                               f"text box stands")
    picture, small = poll("the settings page with its help text", drawn, 20, 0.2)
    game.step += 1
    picture.save(os.path.join(game.out, f"{game.tag}-{game.step:02d}-start.png"))
    return small


def window_icon(game, report, prefix):
    """The icon the window hands to the desktop (_NET_WM_ICON) is the installed 32 x 32 hicolor icon."""
    text = game.session.run("xprop", "-id", game.wid, "-notype", "-f", "_NET_WM_ICON", "32c", " = $0+\n",
                            "_NET_WM_ICON")
    values = [int(v) for v in re.findall(r"\d+", text.split("=", 1)[1])] if "=" in text else []
    icons = {}
    while len(values) >= 2 and len(values) >= 2 + values[0] * values[1]:
        width, height = values[0], values[1]
        icons[(width, height)] = values[2:2 + width * height]
        values = values[2 + width * height:]
    path = os.path.join(prefix, "share", "icons", "hicolor", "32x32", "apps", "io.github.marvoke.marvoke.png")
    blob = subprocess.run(["/usr/bin/convert", path, "-depth", "8", "ppm:-"], capture_output=True, timeout=30)
    installed = Picture.from_ppm(blob.stdout) if blob.returncode == 0 else None
    if (32, 32) not in icons or installed is None:
        report.check("the window shows the game's icon", f"window icon sizes {sorted(icons)}, installed icon "
                                                         f"{'found' if installed else 'missing'} at {path}")
        return
    differ = sum(((argb >> 16) & 255, (argb >> 8) & 255, argb & 255) != installed.pixel(i % 32, i // 32)
                 for i, argb in enumerate(icons[(32, 32)]))
    report.check("the window's icon is the installed 32 x 32 icon", None if differ == 0
                 else f"{differ} of 1024 pixels differ")


def start_and_layout(game, report, screen):
    report.check("the window's client area is 793 x 454", None if (game.width, game.height) == CLIENT
                 else f"it is {game.width} x {game.height}")
    centre = ((screen[0] - game.width) // 2, (screen[1] - game.height) // 2)
    report.check("it opens centred on the screen", None if max(abs(game.x - centre[0]), abs(game.y - centre[1])) <= 1
                 else f"at ({game.x}, {game.y}), not {centre}")
    # Into the corner, where the win message (centred on the screen) does not cover it in screenshots.
    game.session.run("xdotool", "windowmove", "--sync", game.wid, "0", "0")
    first = opening_page(game)
    report.check("it opens on the settings page", "the game area is showing" if sc.locate(first) else None)
    game.click(GAME_TAB)
    s, (box1, box2) = game.ships("the game page after clicking the \"Game window\" tab")
    game.origin = (s.left, s.top)
    game.shot("game-page")
    print(f"     game area at ({s.left}, {s.top}) of the window", flush=True)
    report.check("the game area is 785 x 372", "; ".join(s.size_problems()))
    report.check("the sky is graded in bands of 15 rows", "; ".join(s.sky_problems((box1, box2))))
    report.check("the ridge, the ground and its outline are drawn", "; ".join(s.layer_problems()))
    game.ridges.append(s.ridge_columns())
    report.check("the left ship's picture is at columns 4..35", None if (box1[0], box1[2]) == SHIP1_COLUMNS
                 else f"it spans columns {box1[0]}..{box1[2]}")
    report.check("the right ship's picture is at columns 756..787 (cut at the edge)",
                 None if box2[0] == SHIP2_LEFT and box2[2] == sc.GAME_WIDTH - 1
                 else f"it spans columns {box2[0]}..{box2[2]}")
    report.check("the left ship stands on the ground", s.standing_problem(box1, 1))
    report.check("the right ship stands on the ground", s.standing_problem(box2, 2))
    return first


def ship_moves(game, report):
    game.focus()
    s, start = game.still(1)
    other = s.ship(2)
    holding(game.session, "c", lambda: game.ship(1, lambda b: b[0] >= start[0] + 10,
                                                 "the left ship to move right while C is held"))
    s, box = game.still(1)
    game.shot("held-C")
    report.check("holding C moves the left ship right", None if box[0] > start[0] else f"{start} -> {box}")
    report.check("the left ship still stands on the ground", s.standing_problem(box, 1))
    report.check("the right ship did not move", None if s.ship(2) == other else f"{other} -> {s.ship(2)}")


def crater(game, report):
    s, box = game.still(1)
    before = s.profile()
    trees = {x for x in range(s.width) if any(s.pixel(x, y) in sc.TREE_COLOURS for y in range(s.height))}
    fire(game)

    def dug():
        s = game.scene()
        if not s:
            return Rejected("no game area")
        after = s.profile()
        deeper = [x for x in range(s.width) if after[x] - before[x] >= 2]
        flying = any(s.area.count(c) for c in sc.BALL_FILLS)
        return (s, after, deeper) if deeper and not flying else Rejected(f"{len(deeper)} deeper columns")
    s, after, deeper = poll("a crater after a tap of V", dug, 15, 0.15)
    game.shot("tapped-V")
    # Where a knocked-down tree had covered the ground, more of it shows: that is not ground rising.
    risen = [x for x in range(s.width) if before[x] - after[x] > 1 and x not in trees]
    deepest = max(range(s.width), key=lambda x: after[x] - before[x])
    depth = after[deepest] - before[deepest]
    # On a steep slope the outline of a lowered column can hide a change of a pixel or two, so the crater is
    # judged by its extent and depth, and by the rest of the ground staying as it was (apart from where a
    # knocked-down tree had covered it: the blast reaches trees whose pictures stand out beyond the crater).
    far = [x for x in range(s.width) if abs(after[x] - before[x]) > 1 and x not in trees
           and not deeper[0] - 3 <= x <= deeper[-1] + 3]
    centre = box[0] + 16
    report.check("a tap of V fires a shot that leaves a crater by the ship",
                 None if depth >= 5 and abs(deepest - centre) <= 30 and 15 <= deeper[-1] - deeper[0] <= 80
                 and not risen and not far
                 else f"columns {deeper[0]}..{deeper[-1]} lowered, deepest {depth} at column {deepest}, ship centre "
                      f"{centre}; columns raised: {risen[:10]}; changed elsewhere: {far[:10]}")
    s, box = game.still(1)
    report.check("the ship follows the ground into the crater", s.standing_problem(box, 1))


def cannon_turns(game, report):
    s, box = game.still(1)
    start = s.cannon(box)
    if not report.check("the left ship's cannon points straight up at the start",
                        None if start and abs(start[0]) < 1.5 and start[1] > 3
                        else f"white cannon pixels centred at {start} from the pivot"):
        return
    end = holding(game.session, "q", lambda: cannon_of(game, 1, lambda m: m[0] < start[0] - 2,
                                                       "the left cannon to turn while Q is held"))
    game.shot("held-Q")
    report.check("holding Q turns the left cannon counter-clockwise", None if end[0] < start[0] else f"{start} -> {end}")


def right_moves_left(game, report, key, name):
    """Holds a key of player 2 until the right ship has moved left; gives the scene and where it stopped."""
    s, start = game.still(2)
    holding(game.session, key, lambda: game.ship(2, lambda b: b[0] <= start[0] - 10,
                                                 f"the right ship to move left while {name} is held"))
    s, box = game.still(2)
    report.check(f"{name} moves the right ship left", None if box[0] < start[0] else f"{start} -> {box}")
    return s, box


def right_turns(game, report, key, name, s, box):
    aim = s.cannon(box)
    holding(game.session, key, lambda: cannon_of(game, 2, lambda m: aim and m[0] < aim[0] - 2,
                                                 f"the right cannon to turn while {name} is held"))
    report.check(f"{name} turns the right cannon counter-clockwise", None)


def keypad(game, report):
    session = game.session
    game.focus()
    for numlock in (False, True):
        session.set_numlock(numlock)
        s, box = right_moves_left(game, report, session.keycode(XK_KP_2),
                                  f"keypad 2 with Num Lock {'on' if numlock else 'off'}")
    report.check("the right ship stands on the ground", s.standing_problem(box, 2))
    right_turns(game, report, session.keycode(XK_KP_7), "keypad 7", s, box)
    game.shot("keypad")


def second_keys(game, report):
    """Player 2 without a keypad: J moves left, I turns the cannon, U charges and fires."""
    game.focus()
    s, box = right_moves_left(game, report, "j", "J")
    right_turns(game, report, "i", "I", s, box)
    bar = lambda picture: game.crop(picture, CHARGE_BAR2, game.origin[1] + sc.GAME_HEIGHT)  # noqa: E731
    idle = bar(game.shot())
    holding(game.session, "u", lambda: poll("the right charge bar to fill while U is held",
                                       lambda: bar(game.shot()) != idle or Rejected("an empty bar"), 10, 0.02))
    poll("the right charge bar to empty once U is let go", lambda: bar(game.shot()) == idle
         or Rejected("still charged"), 10, 0.05)
    game.shot("second-keys")
    report.check("U charges the right cannon and fires when let go", None)


def search(session, *args):
    """The windows xdotool finds; none while nothing matches (xdotool then fails)."""
    try:
        return session.run("xdotool", "search", *args).split()
    except Failure:
        return []


def let_go_elsewhere(game, title, step, settle):
    """Holds C in the game, gives the focus to another window, lets C go there and comes back; settle(wid) runs
    with C still held once the other window was given the focus. Returns where the ship stood on coming back
    and a second later."""
    session = game.session
    game.focus()
    s, start = game.still(1)
    other = session.start(["xmessage", "-title", title, "-geometry", "+1200+800", "another window"],
                          f"{title}.log")
    try:
        wid = poll("the other window", lambda: search(session, "--name", f"^{title}$") or Rejected("none yet"),
                   20, 0.2)[0]
        session.keydown("c")
        try:
            game.ship(1, lambda b: b[0] >= start[0] + 4, "the left ship to move while C is held")
            session.focus(wid)
            settle(wid)
        finally:
            session.keyup("c")
        session.released("c")
        game.focus()
        s, box = game.still(1)
        # A second of play in which the ship must not drive on.
        time.sleep(1.0)
        s, later = game.still(1)
        game.shot(step)
    finally:
        session.end(other)
    return box, later


def focus_loss(game, report):
    """C let go in another window: the left ship stops all the same."""
    # The game lets go of its keys once it has noticed that its window lost the keyboard.
    box, later = let_go_elsewhere(game, "marvoke-other", "focus-loss", lambda wid: game.still(1))
    report.check("C let go in another window stops the left ship", None if later == box
                 else f"it drove on from {box} to {later}")
    holding(game.session, "c", lambda: game.ship(1, lambda b: b[0] > later[0],
                                                 "the left ship to move again when C is pressed"))
    report.check("back in the game window C moves the left ship again", None)


def quick_return(game, report):
    """C let go in another window that had the keyboard only for a moment: the left ship stops all the same."""
    # Straight back once the other window has the keyboard, before the toolkit would report the loss.
    box, later = let_go_elsewhere(game, "marvoke-brief", "quick-return", game.session.focused)
    report.check("C let go in a window that had the focus only briefly stops the left ship",
                 None if later == box else f"it drove on from {box} to {later}")


def file_chooser(game, report):
    """C let go while the game's own file chooser is open: the left ship stops all the same."""
    session = game.session
    game.focus()
    s, start = game.still(1)
    session.keydown("c")
    try:
        # The ship drives on while the settings page is shown, until the chooser takes the keyboard.
        game.ship(1, lambda b: b[0] >= start[0] + 4, "the left ship to move while C is held")
        game.settings_page()
        game.click((MIDI_BUTTON[0], game.origin[1] + MIDI_BUTTON[1]))
        chooser = poll("the file chooser", lambda: [w for w in search(session, "--onlyvisible", "--pid",
                                                                       str(game.process.pid)) if w != game.wid]
                       or Rejected("no other window"), 20, 0.2)[0]
        session.focused(chooser)
    finally:
        session.keyup("c")
    session.released("c")
    game.shot("file-chooser")
    session.focus(chooser)
    session.key("Escape")
    poll("the file chooser to close", lambda: chooser not in search(session, "--onlyvisible", "--pid",
                                                                    str(game.process.pid))
         or Rejected("still open"), 10, 0.2)
    game.click(GAME_TAB)
    game.focus()
    s, box = game.still(1)
    # A second of play in which the ship must not drive on.
    time.sleep(1.0)
    s, later = game.still(1)
    report.check("C let go while the file chooser is open stops the left ship", None if later == box
                 else f"it drove on from {box} to {later}")


def pause(game, report):
    session = game.session
    game.focus()
    s, start = game.still(1)
    session.keydown("c")
    try:
        game.ship(1, lambda b: b[0] > start[0], "the left ship to move while C is held")
        session.key("alt+p")
        last = [None]

        def frozen():
            area = game.scene().area.data
            same, last[0] = area == last[0], area
            return area if same else Rejected("the picture still changes")
        poll("the picture to stop after Alt+P", frozen, 10, 0.2)
        first = game.shot()
        # A second of paused play in which the picture must not change.
        time.sleep(1.0)
        second = game.shot("paused")
    finally:
        session.keyup("c")
    a, b = game.scene(first), game.scene(second)
    report.check("Pause (Alt+P) freezes the picture while C is held",
                 None if a.area.data == b.area.data
                 else f"the game area changed: ship 1 {a.ship(1)} -> {b.ship(1)}")
    session.key("alt+p")
    box = b.ship(1)
    holding(session, "c", lambda: game.ship(1, lambda nb: nb[0] > box[0],
                                            "the left ship to move again once Pause is cleared"))
    report.check("clearing Pause lets the game go on", None)


def landscape_changed(game, before, what):
    """Waits for a game area whose ground differs from `before` in most columns, with both ships standing at
    their start; gives the scene and the ships' boxes."""
    def fresh():
        s = game.scene()
        if not s:
            return Rejected("no game area")
        changed = sum(abs(a - b) > 3 for a, b in zip(before, s.profile()))
        boxes = (s.ship(1), s.ship(2))
        at_start = all(boxes) and boxes[0][0] == SHIP1_COLUMNS[0] and boxes[1][0] == SHIP2_LEFT
        return (s, boxes) if changed > 200 and at_start else Rejected(f"{changed} columns changed, ships {boxes}")
    return poll(what, fresh, 15, 0.15)


def new_game(game, report):
    s, _ = game.still(1)
    game.session.key("alt+n")
    s, boxes = landscape_changed(game, s.profile(), "a new landscape after Alt+N")
    game.shot("new-game")
    report.check("Start New (Alt+N) draws a new landscape with both ships back at the start", None)
    report.check("the new landscape has sky, ridge and ground", "; ".join(s.sky_problems(boxes) + s.layer_problems()))
    game.ridges.append(s.ridge_columns())
    aim = s.cannon(boxes[0])
    report.check("the left cannon points straight up again", None if aim and abs(aim[0]) < 1.5
                 else f"cannon centre {aim}")


def win_counts(nodes):
    """The texts of the labels right after "Player 1 victories:" and "Player 2 victories:"."""
    counts = {}
    for i, (depth, _, name) in enumerate(nodes[:-1]):
        if name in ("Player 1 victories:", "Player 2 victories:") and nodes[i + 1][0] == depth:
            counts[name] = nodes[i + 1][2]
    return counts


def game_end(game, report, a11y):
    session = game.session
    # Full blast damage, so that three short shots falling back onto its own ship end the left player's game.
    before = game.settings_crop(game.settings_page(), BULLET_POWER_SLIDER)
    x, y, w, h = BULLET_POWER_SLIDER
    game.click((x + w // 2, game.origin[1] + y + h // 2))
    session.key("End")
    poll("the \"Bullet power:\" slider to move to its right end", lambda: game.settings_crop(
        game.shot(), BULLET_POWER_SLIDER) != before or Rejected("unchanged"), 10)
    game.shot("bullet-power-10")
    game.click(GAME_TAB)
    s, _ = game.ships()
    landscape = s.profile()
    game.focus()
    for _ in range(3):
        fire(game)

    message = poll("the win message", lambda: game.others() or Rejected("no second window"), 20, 0.2)[0][0]
    game.shot("win-message", message)
    expected = "Player 2 Wins! total games won: 1"
    texts = [name for _, _, name in a11y.tree(game.process.pid)]
    shown = [t for t in texts if "Wins!" in t]
    report.check(f"the win message reads \"{expected}\"", None if shown == [expected] else
                 f"the accessible texts with \"Wins!\" are {shown}")

    s, boxes = landscape_changed(game, landscape, "the next game behind the message")
    game.shot("behind-the-message")
    report.check("the next game already runs behind the message", None)
    start = boxes[0]
    # C held for a while, which must not reach the game.
    session.keydown("c")
    time.sleep(0.6)
    session.keyup("c")
    s, box = game.still(1)
    report.check("while the message is open the keys do not reach the game", None if box == start
                 else f"ship 1 went from {start} to {box}")

    session.focus(message)
    session.key("Return")
    poll("the win message to close", lambda: not game.others() or Rejected(game.others()), 10, 0.2)
    game.focus()
    holding(session, "c", lambda: game.ship(1, lambda b: b[0] > start[0],
                                            "the left ship to move in the next game once the message is closed"))
    game.shot("next-game")
    report.check("after the message is closed the next game takes the keyboard", None)

    game.settings_page()
    game.shot("statistics")
    counts = win_counts(a11y.tree(game.process.pid))
    report.check("the statistics count the win for player 2 and none for player 1",
                 None if counts == {"Player 1 victories:": "0", "Player 2 victories:": "1"} else f"they read {counts}")


def high_dpi(session, binary, out, report, origin, settings1, env):
    game = Game(session, binary, out, "scale2", scale=2, extra_env=env)
    report.check("with QT_SCALE_FACTOR=2 the window is 1586 x 908",
                 None if (game.width, game.height) == (1586, 908) else f"it is {game.width} x {game.height}")
    small = opening_page(game)
    close = sum(sum(abs(a - b) for a, b in zip(settings1.pixel(x, y), small.pixel(x, y))) < 96
                for y in range(0, settings1.height, 2) for x in range(0, settings1.width, 2))
    share = close / (((settings1.height + 1) // 2) * ((settings1.width + 1) // 2))
    print(f"     {share:.0%} of the settings page at scale 2 matches it at scale 1", flush=True)
    report.check("the settings page at twice the size keeps its layout",
                 None if share > 0.85 else f"only {share:.0%} of the pixels match the page at scale 1")
    game.click(GAME_TAB)
    s, (box1, box2) = game.ships()
    picture = game.shot("game-page")
    report.check("the game area sits at twice its place at scale 1",
                 None if (s.left, s.top) == origin else f"at ({s.left}, {s.top}) / 2, not {origin}")
    left, top, width = 2 * s.left, 2 * s.top, 2 * sc.GAME_WIDTH
    blurred = []
    for y in range(0, 2 * sc.GAME_HEIGHT, 2):
        upper, lower = picture.row(top + y, left, left + width), picture.row(top + y + 1, left, left + width)
        if upper != lower:
            blurred.append(f"rows {y}, {y + 1} differ")
        for x in range(0, len(upper), 6):
            if upper[x:x + 3] != upper[x + 3:x + 6]:
                blurred.append(f"columns {x // 3}, {x // 3 + 1} differ in row {y}")
                break
        if len(blurred) > 5:
            break
    report.check("the game picture is scaled by whole pixels (each one a 2 x 2 block)", ", ".join(blurred))
    report.check("at scale 2 the ships stand at their columns",
                 None if (box1[0], box1[2]) == SHIP1_COLUMNS and box2[0] == SHIP2_LEFT else f"ships {box1} {box2}")
    report.check("at scale 2 the sky, ridge and ground are drawn",
                 "; ".join(s.sky_problems((box1, box2)) + s.layer_problems()))
    game.ridges.append(s.ridge_columns())
    report.check("at scale 2 closing the window ends the program cleanly", game.close_problem())
    session.end(game.process)
    return game.ridges


def run(session, binary, out, prefix, report, sound, a11y):
    """Every step on the game at scale 1, then at scale 2."""
    env = dict(sound.env, **a11y.env)
    game = Game(session, binary, out, "scale1", extra_env=env)
    first = start_and_layout(game, report, SCREEN)
    window_icon(game, report, prefix)
    peak = sound.peak(4)
    report.check("the tune plays from the installed layout at start-up", None if peak > 1000
                 else f"the loudest sample in 4 s of sound was {peak}")
    counts = win_counts(a11y.tree(game.process.pid))
    report.check("the statistics start at 0 wins each", None if counts ==
                 {"Player 1 victories:": "0", "Player 2 victories:": "0"} else f"they read {counts}")
    for step in (ship_moves, crater, cannon_turns, keypad, second_keys, focus_loss, quick_return, file_chooser,
                 pause, new_game):
        try:
            step(game, report)
        except Failure as failure:
            report.check(step.__name__.replace("_", " "), failure)
    try:
        game_end(game, report, a11y)
    except Failure as failure:
        report.check("game end", failure)
    report.check("closing the window ends the program cleanly", game.close_problem())
    session.end(game.process)
    ridges = game.ridges + high_dpi(session, binary, out, report, game.origin, first, sound.env)
    # A landscape may hide its ridge behind higher ground; three all hiding it means it is not drawn.
    report.check("the grey ridge shows behind the ground", None if max(ridges) >= 50
                 else f"columns showing it in each landscape: {ridges}")


def main():
    binary, out, prefix = installed_game(__doc__, "screenshots and logs")
    if missing(("Xvfb", "xdotool", "xprop", "dbus-daemon", "gdbus", "/usr/libexec/at-spi-bus-launcher", "pulseaudio",
                "parec", "/usr/bin/import", "/usr/bin/convert")):
        return 1
    return checked_run(out, "{}x{}x24".format(*SCREEN),
                       lambda session, report, sound, a11y: run(session, binary, out, prefix, report, sound, a11y))


if __name__ == "__main__":
    sys.exit(main())
