#!/usr/bin/env python3
"""End-to-end test of the game on hostile desktops: no display, a display that does not answer, an 8-bit
display and a scale below 1 are refused with a message and exit status 1; on a small screen, under a window
manager and at a fractional scale the window lands where it can be used. Screenshots go to the output folder."""

import argparse
import os
import re
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import scene as sc  # noqa: E402
from xsession import TITLE, Failure, Rejected, XSession, poll  # noqa: E402

CLIENT = (793, 454)
NO_DISPLAY = "Marvoke needs a graphical desktop session: no X11 or Wayland display was found"
EIGHT_BITS = ("Marvoke needs a display with thousands of colours or more (a colour depth of at least 15 bits); "
              "this display has 256 colours (a depth of 8 bits).")
HALF_SCALE = ("Marvoke cannot be drawn smaller than its own size: the display scale is 0.5 (QT_SCALE_FACTOR or "
              "QT_SCREEN_SCALE_FACTORS); use a scale of 1 or more.")


def bare_env():
    """The caller's environment without any display, Qt setting or session bus."""
    return {k: v for k, v in os.environ.items() if not k.startswith("QT_")
            and k not in ("DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "XDG_SESSION_TYPE")}


def refused(binary, env, expected):
    """Runs the game to its end (20 s at most) and says what is wrong with its refusal, or nothing."""
    try:
        result = subprocess.run([binary], env=env, capture_output=True, timeout=20, stdin=subprocess.DEVNULL)
    except subprocess.TimeoutExpired:
        return "still running after 20 s (the game started instead of refusing)"
    lines = result.stderr.decode(errors="replace").strip().splitlines()
    if result.returncode != 1:
        return f"exit status {result.returncode}, not 1; standard error: {lines}"
    if not lines or lines[-1] != expected:
        return f"standard error ends with {lines[-1:] or 'nothing'}, not {expected!r}"
    return None


def frame_extents(session, wid):
    """(left, right, top, bottom) that the window manager put around the window, or None before it says."""
    text = subprocess.run(["xprop", "-id", wid, "_NET_FRAME_EXTENTS"], env=session.env, capture_output=True,
                          text=True, timeout=20).stdout
    numbers = re.findall(r"\d+", text.split("=", 1)[1]) if "=" in text else []
    return tuple(int(n) for n in numbers) if len(numbers) == 4 else None


def client_geometry(session, wid):
    """(x, y, width, height) of the window's client area on the root window, as xwininfo measures it (xdotool's
    place is off by the frame under a reparenting window manager)."""
    text = session.run("xwininfo", "-id", wid)
    value = {k: int(v) for k, v in re.findall(r"(Absolute upper-left [XY]|Width|Height):\s+(-?\d+)", text)}
    return (value["Absolute upper-left X"], value["Absolute upper-left Y"], value["Width"], value["Height"])


def main_window(session, pid, size):
    """(id, x, y, width, height) of the game's main window: the one of the window's size, not a message box."""
    def probe():
        ids = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid), "--name", TITLE],
                             env=session.env, capture_output=True, text=True, timeout=20).stdout.split()
        for wid in ids:
            try:
                geometry = client_geometry(session, wid)
            except Failure:
                continue
            if geometry[2:] == size:
                return (wid,) + geometry
        return None
    return poll(f"the game's {size[0]} x {size[1]} window", probe, 20)


def placed(binary, out, name, screen, wm, scale, expect):
    """Starts the game on its own X server and checks where its window (and frame) settle."""
    with XSession(os.path.join(out, name), screen=screen) as session:
        if wm:
            session.start(["openbox", "--sm-disable"], "openbox.log")
            poll("openbox running", lambda: "_NET_SUPPORTING_WM_CHECK" in session.run("xprop", "-root"), 10)
        env = {"QT_SCALE_FACTOR": str(scale)} if scale != 1 else {}
        game = session.start([binary], "game.log", extra_env=env)
        size = (round(CLIENT[0] * scale), round(CLIENT[1] * scale))
        width, height = (int(n) for n in screen.split("x")[:2])

        def settled():
            wid, x, y, w, h = main_window(session, game.pid, size)
            extents = frame_extents(session, wid) if wm else (0, 0, 0, 0)
            if extents is None:
                return None
            left, right, top, bottom = extents
            frame = (x - left, y - top, w + left + right, h + top + bottom)
            problem = expect(frame, (width, height))
            return (wid, frame) if problem is None else Rejected(f"frame {frame}: {problem}")

        try:
            wid, frame = poll("the window's place", settled, 10, interval=0.2)
        except Failure as failure:
            return str(failure)
        session.screenshot(wid).save(os.path.join(out, f"{name}.ppm"))
        if scale == 1.5:
            return smooth_problem(session, wid, scale, os.path.join(out, f"{name}-game.ppm"))
        return None


def centred(frame, screen):
    dx = 2 * frame[0] + frame[2] - screen[0]
    dy = 2 * frame[1] + frame[3] - screen[1]
    return None if abs(dx) <= 1 and abs(dy) <= 1 else f"not centred on {screen} (off by {dx / 2}, {dy / 2})"


def corner_on_screen(frame, screen):
    """Too wide for the screen: its left edge at the screen's, and vertically centred or at the top."""
    if frame[0] != 0:
        return f"left edge at {frame[0]}, not 0"
    want_y = max(0, (screen[1] - frame[3]) // 2)
    return None if abs(frame[1] - want_y) <= 1 else f"top at {frame[1]}, not {want_y}"


def smooth_problem(session, wid, scale, path):
    """At a fractional scale the game picture is filtered: where a column of the game area shows the sky, the
    rows at the bands' edges are blends of the two bands (r = g = 10, blue between them), which a pixel by pixel
    copy never makes. The ridge or a tree may reach into the sky: a column is read only down to them."""
    session.click(wid, int(30 * scale), int(10 * scale))
    columns = range(int(20 * scale), int(760 * scale), int(37 * scale))

    def game_page():
        picture = session.screenshot(wid)
        top = next((y for y in range(picture.height) if picture.pixel(columns[0], y) == sc.band(0)), None)
        return (picture, top) if top is not None else Rejected(f"no top sky band in column {columns[0]}")
    try:
        picture, top = poll("the game page", game_page, 10, 0.1)
    except Failure as failure:
        session.screenshot(wid).save(path)
        return f"{failure} (see {path})"
    picture.save(path)
    for x in columns:
        for y in range(top, top + int(100 * scale)):
            colour = picture.pixel(x, y)
            if colour[0] != 10 or colour[1] != 10 or not 50 <= colour[2] <= 50 + 8 * 6:
                break
            if colour not in sc.SKY:
                return None
    return f"no column shows a blend between sky bands at scale {scale}: copied pixel by pixel (see {path})"


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--binary", required=True, help="the game's executable")
    parser.add_argument("--out", required=True, help="folder for screenshots and logs")
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    started = time.monotonic()
    failed, passed = [], 0

    def check(name, problem):
        nonlocal passed
        if problem:
            failed.append(name)
            print(f"FAIL {name}: {problem}", flush=True)
        else:
            passed += 1
            print(f"ok   {name}", flush=True)

    check("no display", refused(args.binary, bare_env(), NO_DISPLAY))
    with XSession(os.path.join(args.out, "gone")) as gone:
        silent = gone.display
    check("a display that does not answer", refused(args.binary, dict(bare_env(), DISPLAY=silent), NO_DISPLAY))
    with XSession(os.path.join(args.out, "depth8"), screen="1024x768x8") as session:
        check("8-bit display", refused(args.binary, session.env, EIGHT_BITS))
    with XSession(os.path.join(args.out, "half"), screen="1024x768x24") as session:
        check("scale 0.5", refused(args.binary, dict(session.env, QT_SCALE_FACTOR="0.5"), HALF_SCALE))

    cases = [
        ("1024x768", "1024x768x24", False, 1, centred),
        ("640x480", "640x480x24", False, 1, corner_on_screen),
        ("1024x768-openbox", "1024x768x24", True, 1, centred),
        ("640x480-openbox", "640x480x24", True, 1, corner_on_screen),
        ("1024x768-scale1.5", "1024x768x24", False, 1.5, corner_on_screen),
    ]
    for name, screen, wm, scale, expect in cases:
        check(f"placed on {name}", placed(args.binary, args.out, name, screen, wm, scale, expect))
    print(f"{passed} passed, {len(failed)} failed ({time.monotonic() - started:.0f} s)", flush=True)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
