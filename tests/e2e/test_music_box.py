#!/usr/bin/env python3
"""The music's error box under a real window manager (Openbox, started here): it comes up once the window is
on the screen, above it in the stacking order, with the focus, centred on it and with no maximise button; and a
sound server that does not answer holds up neither the window nor the end of the program.

usage: test_music_box.py --prefix PREFIX --out FOLDER
"""

import os
import re
import shutil
import signal
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xsession import Failure, Rejected, Report, Sound, XSession, installed_game, missing, poll  # noqa: E402


def root_windows(session, atom):
    """The window ids (as numbers) in a window-list property of the root window."""
    return [int(w, 16) for w in re.findall(r"0x[0-9a-f]+", session.run("xprop", "-root", atom))]


def window_atoms(session, wid, atom):
    return session.run("xprop", "-id", str(wid), atom)


def game_windows(session, pid):
    """The game's mapped client windows as the window manager lists them, bottom to top, with their geometry."""
    found = []
    for wid in root_windows(session, "_NET_CLIENT_LIST_STACKING"):
        try:
            if int(session.run("xdotool", "getwindowpid", str(wid))) != pid:
                continue
            geometry = dict(re.findall(r"(\w+)=(\d+)", session.run("xdotool", "getwindowgeometry", "--shell",
                                                                    str(wid))))
        except (Failure, ValueError):
            continue
        found.append((wid, int(geometry["X"]), int(geometry["Y"]), int(geometry["WIDTH"]), int(geometry["HEIGHT"])))
    return found


def start_game(session, binary, out, tag, env):
    home = os.path.join(out, "home")
    runtime = os.path.join(out, "runtime")
    os.makedirs(home, exist_ok=True)
    os.makedirs(runtime, mode=0o700, exist_ok=True)
    started = time.monotonic()
    process = session.start([binary], f"marvoke-{tag}.log",
                            dict({"QT_QPA_PLATFORM": "xcb", "HOME": home, "XDG_RUNTIME_DIR": runtime}, **env))

    def main_window():
        if process.poll() is not None:
            raise Failure(f"marvoke exited with status {process.returncode}")
        found = [w for w in game_windows(session, process.pid) if (w[3], w[4]) == (793, 454)]
        return found[0] if found else Rejected(game_windows(session, process.pid))
    window = poll("the game's window", main_window, 30, 0.1)
    return process, window, time.monotonic() - started


def check_box(session, report, tag, process, window):
    """The box: another window of the game's, above the main window, focused, centred on it, not maximisable."""
    def box():
        others = [w for w in game_windows(session, process.pid) if w[0] != window[0]]
        return others[0] if len(others) == 1 else Rejected(others)
    found = poll("the music's error box", box, 10, 0.1)
    stacking = root_windows(session, "_NET_CLIENT_LIST_STACKING")
    report.check(f"{tag}: the box is above the window in the stacking order",
                 None if stacking.index(found[0]) > stacking.index(window[0])
                 else f"stacking {stacking}, window {window[0]}, box {found[0]}")
    active = poll("a focused window", lambda: root_windows(session, "_NET_ACTIVE_WINDOW"), 5)
    report.check(f"{tag}: the box has the focus", None if active == [found[0]] else f"the active window is {active}")
    box_centre = (found[1] + found[3] / 2, found[2] + found[4] / 2)
    window_centre = (window[1] + window[3] / 2, window[2] + window[4] / 2)
    off = (box_centre[0] - window_centre[0], box_centre[1] - window_centre[1])
    report.check(f"{tag}: the box is centred on the window",
                 None if abs(off[0]) <= 30 and abs(off[1]) <= 30 else f"its centre is {off} from the window's")
    actions = window_atoms(session, found[0], "_NET_WM_ALLOWED_ACTIONS")
    report.check(f"{tag}: the box cannot be maximised",
                 None if "MAXIMIZE" not in actions else actions.strip())
    return found


def close_and_wait(session, report, tag, process, window, limit):
    session.xlib.close_window(window[0])
    try:
        process.wait(timeout=limit)
        report.check(f"{tag}: closing the window ends the program", None)
    except Exception:  # noqa: BLE001 - a timeout is the failure reported
        report.check(f"{tag}: closing the window ends the program", f"still running {limit} s after the close")
    session.end(process)


def main():
    installed, out, _ = installed_game(__doc__, "logs")
    if missing(("Xvfb", "openbox", "xdotool", "xprop", "pulseaudio", "pactl")):
        return 1
    report = Report()
    # The same program in a folder without its tune: the music cannot start.
    lonely = tempfile.mkdtemp(prefix="marvoke-lonely-")
    shutil.copy2(installed, os.path.join(lonely, "marvoke"))
    with XSession(os.path.join(out, "x"), "1280x1024x24") as session:
        sound = None
        try:
            wm = session.start(["openbox", "--sm-disable"], "openbox.log")
            poll("openbox running", lambda: wm.poll() is None and "_NET_SUPPORTING_WM_CHECK" in session.run(
                "xprop", "-root"), 10)
            sound = Sound(session)

            process, window, _ = start_game(session, os.path.join(lonely, "marvoke"), out, "no-tune", sound.env)
            check_box(session, report, "no tune", process, window)
            close_and_wait(session, report, "no tune", process, window, 10)

            # The sound server stops answering, as when it hangs: the window comes up at once all the same, the
            # box says so, and the program ends when its window is closed.
            sound.server.send_signal(signal.SIGSTOP)
            try:
                process, window, took = start_game(session, installed, out, "stopped-server", sound.env)
                report.check("stopped server: the window appears within 5 s", None if took < 5 else f"after {took:.1f} s")
                check_box(session, report, "stopped server", process, window)
                close_and_wait(session, report, "stopped server", process, window, 10)
            finally:
                sound.server.send_signal(signal.SIGCONT)
        except Failure as fault:
            report.check("the music's error box", str(fault))
        finally:
            if sound:
                sound.close()
    shutil.rmtree(lonely, ignore_errors=True)
    print(f"{report.passed} passed, {len(report.failed)} failed")
    return 1 if report.failed else 0


if __name__ == "__main__":
    sys.exit(main())
