#!/usr/bin/env python3
"""End-to-end test on Wayland: the installed game as a native Wayland client (Qt's wayland platform plugin, no X
display at all) of a private headless weston. The compositor's scene graph gives the window's size and the
desktop entry it names, the accessibility bus which page is open, weston's screenshooter a picture of the
screen; a private sound server lets the tune play. A headless weston has no input devices, so the window is
closed the way a logout closes it, by SIGTERM, after which the program must end by itself with status 0."""

import glob
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import scene as sc  # noqa: E402
from xsession import (CONVERT, Failure, Picture, Rejected, Report, Session, installed_game,  # noqa: E402
                      missing, poll, sound_and_accessibility, stop)

APP_ID = "io.github.marvoke.marvoke"
TITLE = "Marvoke V1.1"
CLIENT = (793, 454)
SCREEN = (1280, 800)
SETTINGS_TAB = "Settings, Statistics and game instructions"
# A plain background and no panel, so that the screenshot shows the window alone on one colour.
WESTON_INI = """[core]
idle-time=0

[shell]
background-image=
background-color=0xff204060
panel-position=none
locking=false
animation=none
startup-animation=none
"""


class WaylandSession(Session):
    """weston with the headless backend and the pixman renderer (so that the screen has pixels to shoot),
    in its own XDG_RUNTIME_DIR on its own socket, and every process started for it; all are ended by PID."""

    def __init__(self, workdir):
        self.workdir = workdir
        self.processes = []
        os.makedirs(workdir, exist_ok=True)
        self.runtime = tempfile.mkdtemp(prefix="marvoke-wl-")  # socket paths must stay short; mode 0700
        self.socket = f"marvoke-{os.getpid()}"
        config = os.path.join(self.runtime, "weston.ini")
        with open(config, "w") as f:
            f.write(WESTON_INI)
        # Nothing of the desktop the test was started from: no X display to fall back on, no buses, no Qt settings.
        inherited = {k: v for k, v in os.environ.items() if not k.startswith("QT_")
                     and k not in ("DISPLAY", "XAUTHORITY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS",
                                   "PULSE_SERVER")}
        self.env = dict(inherited, XDG_RUNTIME_DIR=self.runtime, WAYLAND_DISPLAY=self.socket)
        # --debug opens weston's debug and screenshooter protocols to every client, this test's tools included.
        self.compositor = self.start(["weston", "--backend=headless-backend.so", "--use-pixman", "--debug",
                                      f"--socket={self.socket}", f"--width={SCREEN[0]}", f"--height={SCREEN[1]}",
                                      f"--config={config}"], "weston.log")

        def listening():
            if self.compositor.poll() is not None:
                raise Failure(f"weston exited with status {self.compositor.returncode}; see weston.log")
            return os.path.exists(os.path.join(self.runtime, self.socket))
        try:
            poll("weston's socket", listening, 20, 0.1)
        except Failure:
            self.close()
            raise

    def close(self):
        for process in reversed(self.processes):
            stop(process)
        self.processes.clear()
        shutil.rmtree(self.runtime, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    def toplevels(self):
        """The compositor's top-level windows as dicts: pid, title, app_id, the whole surface and its opaque
        region (the client area without the decorations Qt draws), each as (x0, y0, x1, y1)."""
        result = subprocess.run(["weston-debug", "scene-graph"], env=self.env, capture_output=True, text=True,
                                timeout=10)
        found = []
        for view in re.split(r"\n\s*View \d+ ", result.stdout)[1:]:
            head = re.match(r"\(role xdg_toplevel, PID (\d+), surface ID \d+, top-level window '(.*)' of (\S*?),",
                            view)
            place = re.search(r"position: \((-?\d+), (-?\d+)\) -> \((-?\d+), (-?\d+)\)", view)
            opaque = re.search(r"\[opaque: \((-?\d+), (-?\d+)\) -> \((-?\d+), (-?\d+)\)\]", view)
            if head and place:
                found.append({"pid": int(head.group(1)), "title": head.group(2), "app_id": head.group(3),
                              "surface": tuple(map(int, place.groups())),
                              "opaque": tuple(map(int, opaque.groups())) if opaque else None})
        return found

    def screenshot(self, path):
        """The whole screen through weston's screenshooter, saved as path and returned as a Picture."""
        folder = tempfile.mkdtemp(prefix="marvoke-shot-")
        try:
            result = subprocess.run(["weston-screenshooter"], env=self.env, cwd=folder, capture_output=True,
                                    text=True, timeout=20)
            shots = glob.glob(os.path.join(folder, "*.png"))
            if result.returncode != 0 or len(shots) != 1:
                raise Failure(f"weston-screenshooter failed ({result.returncode}, {shots}): {result.stderr.strip()}")
            shutil.move(shots[0], path)
        finally:
            shutil.rmtree(folder, ignore_errors=True)
        blob = subprocess.run([CONVERT, path, "-depth", "8", "ppm:-"], capture_output=True, timeout=30)
        if blob.returncode != 0:
            raise Failure(f"convert cannot read {path}: {blob.stderr.decode().strip()}")
        return Picture.from_ppm(blob.stdout)


def size(box):
    return box[2] - box[0], box[3] - box[1]


def run(session, binary, out, report, sound, a11y):
    """The game on weston: its window, its first page on the screen, its tune, and its end on SIGTERM."""
    check = report.check
    home = os.path.join(out, "home")
    os.makedirs(home)
    game = session.start([binary], "marvoke.log", dict(sound.env, **a11y.env, QT_QPA_PLATFORM="wayland", HOME=home))

    def window():
        if game.poll() is not None:
            raise Failure(f"marvoke exited with status {game.returncode}; see marvoke.log")
        mine = [w for w in session.toplevels() if w["pid"] == game.pid]
        return mine[0] if len(mine) == 1 and mine[0]["opaque"] else Rejected(mine)
    shown = poll("the game's one window in weston's scene graph", window, 60, 0.2)
    print(f"     weston shows {shown}", flush=True)
    check("the window is titled \"Marvoke V1.1\"", None if shown["title"] == TITLE else shown["title"])
    check(f"it names its desktop entry {APP_ID}", None if shown["app_id"] == APP_ID
          else f"its app id is {shown['app_id']!r}")
    check("its client area is 793 x 454", None if size(shown["opaque"]) == CLIENT
          else f"its opaque region is {size(shown['opaque'])}")

    tabs = [name for _, role, name in a11y.tree(game.pid) if role == "page tab list"]
    check("it opens on the settings page", None if tabs == [SETTINGS_TAB] else f"the tab lists say {tabs}")

    x0, y0, _, _ = shown["opaque"]
    shot = os.path.join(out, "wayland-start.png")

    def drawn():
        client = session.screenshot(shot).crop(x0, y0, *CLIENT)
        white = sum(client.pixel(x, y) == sc.WHITE for y in range(0, CLIENT[1], 2) for x in range(416, 781, 2))
        return client if white > 12000 else Rejected(f"{white} white pixels sampled where the help text box stands")
    client = poll("the settings page drawn on the screen", drawn, 20, 0.5)
    print(f"     screenshot {shot}", flush=True)
    check("the screenshot shows the settings page, not the game area",
          "the game area shows" if sc.locate(client) else None)

    peak = sound.peak(4)
    check("the tune plays", None if peak > 1000 else f"the loudest sample in 4 s of sound was {peak}")

    game.send_signal(signal.SIGTERM)
    ended = "SIGTERM closes the window and the program ends with status 0"
    try:
        poll("the program to end after SIGTERM", lambda: game.poll() is not None or Rejected("still running"), 20, 0.1)
        check(ended, None if game.returncode == 0 else f"it ended with status {game.returncode}")
    except Failure as failure:
        check(ended, failure)
    session.end(game)


def main():
    binary, out, _ = installed_game(__doc__, "the screenshot and logs")
    if missing(("weston", "weston-debug", "weston-screenshooter", "dbus-daemon", "gdbus", "pulseaudio", "parec",
                CONVERT)):
        return 1
    if not glob.glob("/usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so"):
        print("FAIL Qt's Wayland platform plugin is missing (package qt6-wayland, scripts/deps.sh installs it)")
        return 1
    report = Report()
    try:
        with WaylandSession(out) as session, sound_and_accessibility(session) as (sound, a11y):
            run(session, binary, out, report, sound, a11y)
    except (Failure, subprocess.TimeoutExpired) as failure:
        report.check("the session", failure)
    log = os.path.join(out, "marvoke.log")
    if os.path.exists(log):
        with open(log, errors="replace") as f:
            said = [line.rstrip() for line in f if re.search(r"wayland|qpa", line, re.IGNORECASE)]
        report.check("the game printed nothing about Wayland", "; ".join(said[:5]) if said else None)
    print(f"{report.passed} passed, {len(report.failed)} failed (screenshot and logs in {out})", flush=True)
    return 1 if report.failed else 0


if __name__ == "__main__":
    sys.exit(main())
