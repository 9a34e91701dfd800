"""A private X server with the game in it, driven from outside: xdotool for keys and clicks, ImageMagick for
screenshots, libX11 (through ctypes) only to read the keyboard's lock state and keymap, the desktop's
accessibility bus (AT-SPI, read with gdbus) for the texts the window shows, and a sound server with a silent
sink for the music."""

import argparse
import array
import ast
import concurrent.futures
import contextlib
import ctypes
import ctypes.util
import os
import re
import select
import shutil
import signal
import subprocess
import tempfile
import time
import traceback

IMPORT = "/usr/bin/import"
CONVERT = "/usr/bin/convert"
TITLE = "^Marvoke V1\\.1$"


class Failure(Exception):
    """A condition that never came true; the message says what was seen instead."""


def poll(what, probe, timeout, interval=0.1):
    """Calls probe() until it returns something true and returns that; raises Failure after timeout seconds,
    naming what was awaited and the last value probe() gave."""
    deadline = time.monotonic() + timeout
    while True:
        last = probe()
        if last:
            return last
        if time.monotonic() > deadline:
            raise Failure(f"timed out after {timeout:.0f} s waiting for {what}; last saw: {last}")
        time.sleep(interval)


class Rejected:
    """A false probe result that still carries what the probe saw, for the failure message."""

    def __init__(self, seen):
        self.seen = seen

    def __bool__(self):
        return False

    def __repr__(self):
        return str(self.seen)


class Picture:
    """An RGB screenshot held as rows of bytes."""

    def __init__(self, width, height, data):
        self.width = width
        self.height = height
        self.data = data

    @classmethod
    def from_ppm(cls, blob):
        match = re.match(rb"P6\s+(\d+)\s+(\d+)\s+(\d+)\s", blob)
        if not match or match.group(3) != b"255":
            raise Failure(f"import gave no 8-bit PPM picture (first bytes {blob[:20]!r})")
        width, height = int(match.group(1)), int(match.group(2))
        data = blob[match.end():match.end() + width * height * 3]
        if len(data) != width * height * 3:
            raise Failure(f"import gave a truncated {width} x {height} picture")
        return cls(width, height, data)

    def pixel(self, x, y):
        i = (y * self.width + x) * 3
        return tuple(self.data[i:i + 3])

    def row(self, y, x0=0, x1=None):
        x1 = self.width if x1 is None else x1
        base = y * self.width * 3
        return self.data[base + x0 * 3:base + x1 * 3]

    def crop(self, x, y, width, height):
        rows = [self.row(r, x, x + width) for r in range(y, y + height)]
        return Picture(width, height, b"".join(rows))

    def count(self, colour):
        needle = bytes(colour)
        n = 0
        for y in range(self.height):
            row = self.row(y)
            start = row.find(needle)
            while start >= 0:
                if start % 3 == 0:
                    n += 1
                start = row.find(needle, start + 1)
        return n

    def save(self, path):
        header = f"P6\n{self.width} {self.height}\n255\n".encode()
        subprocess.run([CONVERT, "ppm:-", path], input=header + self.data, check=True, timeout=30)


class XkbStateRec(ctypes.Structure):
    _fields_ = [("group", ctypes.c_ubyte), ("locked_group", ctypes.c_ubyte),
                ("base_group", ctypes.c_ushort), ("latched_group", ctypes.c_ushort),
                ("mods", ctypes.c_ubyte), ("base_mods", ctypes.c_ubyte), ("latched_mods", ctypes.c_ubyte),
                ("locked_mods", ctypes.c_ubyte), ("compat_state", ctypes.c_ubyte),
                ("grab_mods", ctypes.c_ubyte), ("compat_grab_mods", ctypes.c_ubyte),
                ("lookup_mods", ctypes.c_ubyte), ("compat_lookup_mods", ctypes.c_ubyte),
                ("ptr_buttons", ctypes.c_ushort)]


class XClientMessageEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]


class XEvent(ctypes.Union):
    _fields_ = [("xclient", XClientMessageEvent), ("pad", ctypes.c_long * 24)]


class Xlib:
    """The few libX11 calls that xdotool has no command for: the lock state, keysym-to-keycode lookup, and the
    close request a window manager sends."""

    XK_Num_Lock = 0xFF7F
    XkbUseCoreKbd = 0x0100
    ClientMessage = 33

    def __init__(self, display):
        self.lib = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
        self.lib.XOpenDisplay.restype = ctypes.c_void_p
        self.lib.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.lib.XCloseDisplay.argtypes = [ctypes.c_void_p]
        self.lib.XKeysymToKeycode.restype = ctypes.c_ubyte
        self.lib.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        self.lib.XkbKeysymToModifiers.restype = ctypes.c_uint
        self.lib.XkbKeysymToModifiers.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        self.lib.XkbGetState.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.POINTER(XkbStateRec)]
        self.lib.XInternAtom.restype = ctypes.c_ulong
        self.lib.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        self.lib.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                                        ctypes.c_void_p]
        self.lib.XFlush.argtypes = [ctypes.c_void_p]
        self.lib.XQueryKeymap.argtypes = [ctypes.c_void_p, ctypes.c_char * 32]
        self.lib.XStringToKeysym.restype = ctypes.c_ulong
        self.lib.XStringToKeysym.argtypes = [ctypes.c_char_p]
        self.dpy = self.lib.XOpenDisplay(display.encode())
        if not self.dpy:
            raise Failure(f"libX11 cannot open display {display}")

    def close(self):
        if self.dpy:
            self.lib.XCloseDisplay(self.dpy)
            self.dpy = None

    def keycode(self, keysym):
        code = self.lib.XKeysymToKeycode(self.dpy, keysym)
        if code == 0:
            raise Failure(f"no keycode carries keysym 0x{keysym:x}")
        return code

    def keysym(self, name):
        keysym = self.lib.XStringToKeysym(name.encode())
        if keysym == 0:
            raise Failure(f"no keysym is named {name!r}")
        return keysym

    def key_down(self, keycode):
        """Whether the server holds the key down now."""
        keys = (ctypes.c_char * 32)()
        self.lib.XQueryKeymap(self.dpy, keys)
        return bool(keys.raw[keycode // 8] & (1 << (keycode % 8)))

    def close_window(self, wid):
        """Asks the window to close as a window manager's close button does (WM_DELETE_WINDOW)."""
        event = XEvent()
        message = event.xclient
        message.type = self.ClientMessage
        message.window = wid
        message.message_type = self.lib.XInternAtom(self.dpy, b"WM_PROTOCOLS", 0)
        message.format = 32
        message.data[0] = self.lib.XInternAtom(self.dpy, b"WM_DELETE_WINDOW", 0)
        if not self.lib.XSendEvent(self.dpy, wid, 0, 0, ctypes.byref(event)):
            raise Failure(f"cannot send WM_DELETE_WINDOW to window {wid}")
        self.lib.XFlush(self.dpy)

    def numlock_on(self):
        mask = self.lib.XkbKeysymToModifiers(self.dpy, self.XK_Num_Lock)
        state = XkbStateRec()
        if mask == 0 or self.lib.XkbGetState(self.dpy, self.XkbUseCoreKbd, ctypes.byref(state)) != 0:
            raise Failure("cannot read the Num Lock state")
        return bool(state.locked_mods & mask)


class Report:
    """The checks of a test, each printed as it is made: ok, or FAIL with what was seen."""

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


def installed_game(description, out_what):
    """The command line of a test of the installed game: --prefix and --out. Gives the game's path in the
    prefix and the output folder, emptied; None for both when a tool is missing (it says which)."""
    parser = argparse.ArgumentParser(description=description)
    parser.add_argument("--prefix", required=True, help="the installed layout to run games/marvoke from")
    parser.add_argument("--out", required=True, help=f"folder for {out_what}")
    args = parser.parse_args()
    out = os.path.abspath(args.out)
    shutil.rmtree(out, ignore_errors=True)
    os.makedirs(out)
    return os.path.join(args.prefix, "games", "marvoke"), out, args.prefix


def missing(tools):
    """Says which of the tools is not installed; False when all are."""
    for tool in tools:
        if not shutil.which(tool):
            print(f"FAIL {tool} is missing (scripts/deps.sh installs it)")
            return True
    return False


class Session:
    """What a display session offers the game and the services beside it (Sound, Accessibility): its
    environment (self.env), and processes started in it with their logs in its folder (self.workdir), each
    ended by PID."""

    def start(self, argv, log_name, extra_env=None, stdout=None):
        env = dict(self.env, **(extra_env or {}))
        log = open(os.path.join(self.workdir, log_name), "wb")
        process = subprocess.Popen(argv, env=env, stdout=stdout or log, stderr=log, stdin=subprocess.DEVNULL)
        log.close()
        self.processes.append(process)
        return process

    def end(self, process):
        stop(process)
        if process in self.processes:
            self.processes.remove(process)


class XSession(Session):
    """Xvfb on a display it picks itself, plus every process started on it; all of them are ended by PID."""

    def __init__(self, workdir, screen="1920x1200x24"):
        self.workdir = workdir
        self.processes = []
        os.makedirs(workdir, exist_ok=True)
        read_end, write_end = os.pipe()
        log = open(os.path.join(workdir, "Xvfb.log"), "wb")
        server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", screen, "-nolisten", "tcp", "-noreset"],
            pass_fds=(write_end,), stdout=log, stderr=log, stdin=subprocess.DEVNULL)
        log.close()
        os.close(write_end)
        self.processes.append(server)
        number = b""
        deadline = time.monotonic() + 30
        while not number.endswith(b"\n"):
            ready, _, _ = select.select([read_end], [], [], max(0.0, deadline - time.monotonic()))
            chunk = os.read(read_end, 16) if ready else b""
            if not chunk:
                os.close(read_end)
                self.close()
                raise Failure(f"Xvfb gave no display number (exit status {server.poll()}); see Xvfb.log")
            number += chunk
        os.close(read_end)
        self.display = ":" + number.decode().strip()
        # Nothing of the desktop the test was started from: its Qt settings, Wayland, buses and sound server.
        inherited = {k: v for k, v in os.environ.items() if not k.startswith("QT_")
                     and k not in ("WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "PULSE_SERVER")}
        self.env = dict(inherited, DISPLAY=self.display)
        self.xlib = Xlib(self.display)

    def close(self):
        if getattr(self, "xlib", None):
            self.xlib.close()
        for process in reversed(self.processes):
            stop(process)
        self.processes.clear()

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    def run(self, *args, timeout=20):
        result = subprocess.run(list(args), env=self.env, capture_output=True, timeout=timeout)
        if result.returncode != 0:
            raise Failure(f"{' '.join(args)} failed ({result.returncode}): {result.stderr.decode().strip()}")
        return result.stdout.decode()

    def windows(self, pid=None):
        """Visible windows titled like the game's, each as (id, x, y, width, height), of one process if given."""
        result = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", TITLE], env=self.env,
                                capture_output=True, timeout=20)
        found = []
        for wid in result.stdout.decode().split():
            try:
                if pid is not None and int(self.run("xdotool", "getwindowpid", wid)) != pid:
                    continue
                geometry = dict(re.findall(r"(\w+)=(\d+)", self.run("xdotool", "getwindowgeometry", "--shell", wid)))
            except (Failure, ValueError):
                continue
            found.append((wid, int(geometry["X"]), int(geometry["Y"]), int(geometry["WIDTH"]),
                          int(geometry["HEIGHT"])))
        return found

    def screenshot(self, wid):
        blob = subprocess.run([IMPORT, "-window", wid, "-depth", "8", "ppm:-"], env=self.env,
                              capture_output=True, timeout=30)
        if blob.returncode != 0:
            raise Failure(f"import failed: {blob.stderr.decode().strip()}")
        return Picture.from_ppm(blob.stdout)

    def focus(self, wid):
        self.run("xdotool", "windowfocus", "--sync", wid)

    def click(self, wid, x, y):
        self.run("xdotool", "mousemove", "--window", wid, "--sync", str(x), str(y))
        self.run("xdotool", "click", "1")

    def key(self, *names):
        self.run("xdotool", "key", *names)

    def keydown(self, name):
        self.run("xdotool", "keydown", name)

    def keyup(self, name):
        self.run("xdotool", "keyup", name)

    def released(self, name):
        """Waits until the server has let the key go, so that the window with the focus has had the release."""
        code = self.xlib.keycode(self.xlib.keysym(name))
        poll(f"the server to let {name} go", lambda: not self.xlib.key_down(code) or Rejected("still down"), 5, 0.02)

    def focused(self, wid):
        """Waits until the window has the keyboard focus."""
        def has_it():
            holder = self.run("xdotool", "getwindowfocus").strip()
            return holder == wid or Rejected(f"window {holder} has it")
        poll(f"window {wid} to have the keyboard focus", has_it, 10, 0.05)

    def keycode(self, keysym):
        """The keycode as xdotool takes it: a number, so no keysym lookup (and no Num Lock change) happens."""
        return str(self.xlib.keycode(keysym))

    def set_numlock(self, on):
        if self.xlib.numlock_on() != on:
            self.key(self.keycode(Xlib.XK_Num_Lock))
        poll(f"Num Lock {'on' if on else 'off'}", lambda: self.xlib.numlock_on() == on, 5)


class Accessibility:
    """A private session bus whose accessibility bus the game reports its widgets on; texts are read from the
    accessibility tree with gdbus, as a screen reader would read them."""

    REGISTRY = ("org.a11y.atspi.Registry", "/org/a11y/atspi/accessible/root")
    ACCESSIBLE = "org.a11y.atspi.Accessible"

    def __init__(self, session):
        self.session = session
        self.folder = tempfile.mkdtemp(prefix="marvoke-bus-")  # socket paths must stay short
        socket = os.path.join(self.folder, "bus")
        self.bus = session.start(["dbus-daemon", "--session", "--nofork", "--nopidfile",
                                  f"--address=unix:path={socket}"], "dbus.log", {"XDG_RUNTIME_DIR": self.folder})
        self.env = {"DBUS_SESSION_BUS_ADDRESS": f"unix:path={socket}", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"}
        poll("the session bus", lambda: os.path.exists(socket), 10)
        self.address = "session"
        self.address = poll("the accessibility bus", lambda: self.call(
            "org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus.GetAddress", quiet=True), 20, 0.2)[0]

    def call(self, dest, path, method, *args, quiet=False):
        """One D-Bus call on the accessibility bus (or the session bus while that is not known yet)."""
        bus = ["--session"] if self.address == "session" else ["--address", self.address]
        result = subprocess.run(["gdbus", "call", *bus, "--dest", dest, "--object-path", path, "--method", method,
                                 *args], capture_output=True, timeout=10, env=dict(self.session.env, **self.env))
        if result.returncode != 0:
            if quiet:
                return None
            raise Failure(f"gdbus {method} on {dest}{path}: {result.stderr.decode().strip()}")
        return gvariant(result.stdout.decode())

    def application(self, pid):
        """The bus name of the game's process on the accessibility bus, once it has registered."""
        def find():
            for name, _ in self.call(*self.REGISTRY, self.ACCESSIBLE + ".GetChildren")[0]:
                owner = self.call("org.freedesktop.DBus", "/org/freedesktop/DBus",
                                  "org.freedesktop.DBus.GetConnectionUnixProcessID", name, quiet=True)
                if owner and owner[0] == pid:
                    return name
            return None
        return poll("the game on the accessibility bus", find, 20, 0.3)

    def tree(self, pid, limit=600):
        """The game's accessible objects as (depth, role, name), depth first in the order of the widgets."""
        return [(depth, role, name) for depth, role, name, _, _ in self.objects(pid, limit)]

    def objects(self, pid, limit=600):
        """The game's accessible objects as (depth, role, name, object path, names of the objects above it),
        depth first in the order of the widgets. Each gdbus call is a process of its own: the objects of one
        depth are asked for side by side."""
        app = self.application(pid)

        asks = (("org.freedesktop.DBus.Properties.Get", self.ACCESSIBLE, "Name"),
                (self.ACCESSIBLE + ".GetRoleName",), (self.ACCESSIBLE + ".GetChildren",))

        def ask(job):
            path, question = job
            return self.call(app, path, *question)[0]

        root = "/org/a11y/atspi/accessible/root"
        found = {}
        level = [root]
        with concurrent.futures.ThreadPoolExecutor(12) as pool:
            while level and len(found) < limit:
                level = level[:limit - len(found)]
                answers = list(pool.map(ask, [(path, question) for path in level for question in asks]))
                for i, path in enumerate(level):
                    name, role, children = answers[3 * i:3 * i + 3]
                    found[path] = (name, role, [child for child_app, child in children if child_app == app])
                level = [child for path in level for child in found[path][2] if child not in found]
        nodes = []

        def walk(path, depth, above):
            name, role, children = found[path]
            nodes.append((depth, role, name, path, above))
            for child in children:
                if child in found:
                    walk(child, depth + 1, above + (name,))
        walk(root, 0, ())
        return nodes

    def close(self):
        """Ends the bus and what it started for the accessibility bus (launcher, its bus, the registry)."""
        for pid in reversed(descendants(self.bus.pid)):
            try:
                os.kill(pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
        self.session.end(self.bus)
        shutil.rmtree(self.folder, ignore_errors=True)


def gvariant(text):
    """The value of a gdbus reply for the types used here: strings, unsigned numbers, object paths, arrays,
    tuples and variants, written by GLib much like Python literals once the type annotations are gone."""
    text = re.sub(r"@[a-z(){}]+ ", "", text.strip())
    text = re.sub(r"\b(?:objectpath|uint32|uint16|int32) ", "", text)
    if text.startswith("(<") and text.endswith(">,)"):
        text = "(" + text[2:-3] + ",)"
    return ast.literal_eval(text)


class Sound:
    """A private PulseAudio server with one null sink, paced like a sound card: the game plays its tune into it
    and the test records what comes out."""

    RATE = 22050

    def __init__(self, session):
        self.session = session
        self.folder = tempfile.mkdtemp(prefix="marvoke-pulse-")
        socket = os.path.join(self.folder, "native")
        self.server = session.start(
            ["pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no",
             "--log-target=stderr", "-L", "module-null-sink sink_name=e2e",
             "-L", f"module-native-protocol-unix socket={socket} auth-anonymous=1"],
            "pulseaudio.log", {"HOME": self.folder, "XDG_RUNTIME_DIR": self.folder})
        self.env = {"PULSE_SERVER": f"unix:{socket}"}
        poll("the sound server", lambda: os.path.exists(socket) and subprocess.run(
            ["pactl", "info"], env=dict(session.env, **self.env), capture_output=True, timeout=10).returncode == 0,
             20, 0.2)

    def peak(self, seconds):
        """The loudest 16-bit sample that reaches the sink within the next seconds."""
        wanted = int(self.RATE * seconds) * 2
        recorder = self.session.start(["parec", "--device=e2e.monitor", "--raw", "--format=s16le",
                                       f"--rate={self.RATE}", "--channels=1"], "parec.log",
                                      self.env, stdout=subprocess.PIPE)
        data = b""
        try:
            deadline = time.monotonic() + seconds + 10
            while len(data) < wanted and time.monotonic() < deadline:
                ready, _, _ = select.select([recorder.stdout], [], [], 1)
                chunk = os.read(recorder.stdout.fileno(), wanted - len(data)) if ready else b""
                if ready and not chunk:
                    break
                data += chunk
        finally:
            self.session.end(recorder)
        samples = array.array("h", data[:len(data) // 2 * 2])
        return max((abs(v) for v in samples), default=0)

    def close(self):
        self.session.end(self.server)
        shutil.rmtree(self.folder, ignore_errors=True)


@contextlib.contextmanager
def sound_and_accessibility(session):
    """A private sound server and accessibility bus for the game in session, both closed on leaving."""
    services = []
    try:
        services.append(Sound(session))
        services.append(Accessibility(session))
        yield services
    finally:
        for service in reversed(services):
            service.close()


def checked_run(out, screen, body):
    """Runs body(session, report, sound, a11y) on a private X server of the given screen ("WIDTHxHEIGHTxDEPTH")
    with a sound server and an accessibility bus, every process ended afterwards; a failure of the session or a
    fault of the test script itself is a failed check too. Gives the exit status: 1 when any check failed."""
    report = Report()
    started = time.monotonic()
    with XSession(os.path.join(out, "x"), screen) as session:
        try:
            with sound_and_accessibility(session) as (sound, a11y):
                body(session, report, sound, a11y)
        except (Failure, subprocess.TimeoutExpired) as failure:
            report.check("the session", failure)
        except Exception:  # a fault of the test itself: still end every process and say where
            report.check("the test script", traceback.format_exc())
    print(f"{report.passed} passed, {len(report.failed)} failed ({time.monotonic() - started:.0f} s; "
          f"screenshots in {out})", flush=True)
    return 1 if report.failed else 0


def descendants(pid):
    """PIDs of every process below pid, parents before children."""
    children = {}
    for entry in os.listdir("/proc"):
        if entry.isdigit():
            try:
                with open(f"/proc/{entry}/stat") as f:
                    parent = int(f.read().rsplit(")", 1)[1].split()[1])
            except (OSError, IndexError, ValueError):
                continue
            children.setdefault(parent, []).append(int(entry))
    found, queue = [], [pid]
    while queue:
        for child in children.get(queue.pop(0), []):
            found.append(child)
            queue.append(child)
    return found


def stop(process):
    if process.poll() is None:
        process.send_signal(signal.SIGTERM)
        try:
            process.wait(timeout=5)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait(timeout=5)


def close_problem(session, wid, process, tag):
    """Closes the game's window as its close button would; None when the program then ends by itself with
    status 0, else what happened."""
    session.xlib.close_window(int(wid))
    try:
        poll("the program to end after its window was closed",
             lambda: process.poll() is not None or Rejected("still running"), 20, 0.1)
    except Failure as failure:
        return str(failure)
    code = process.returncode
    return None if code == 0 else f"it ended with status {code}; see marvoke-{tag}.log"
