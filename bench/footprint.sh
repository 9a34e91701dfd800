#!/usr/bin/env bash
# Whole-program figures on a private X server and a private sound server, printed beside their goals: time from
# start to the first frame on screen; then, for the game page at rest with the tune playing, at rest with the
# tune stopped, and a match in play (the computer on the right), the CPU share of the game, of each of its
# threads and of the sound server, and the peak resident memory; last, what one plain stream of silence costs
# the sound server at a few buffer sizes, the floor for any program that plays sound.
# Public tools only: Xvfb, xdotool, pacat, /usr/bin/time, /proc, and libX11 through Python's ctypes.
#
# usage: bench/footprint.sh [path/to/marvoke] [seconds to measure each case, default 30]
# FOOTPRINT_STARTS (default 7) sets the starts timed; FOOTPRINT_CASES (default "rest quiet play pause floor")
# the cases measured, in order; "pause" times a click on the player's Pause to silence at the sound server.
# A machine without a sound card plays the tune into ALSA's null device, so the synthesiser still runs.
set -euo pipefail

binary=$(realpath "${1:-build/bin/marvoke}")
seconds=${2:-30}
starts=${FOOTPRINT_STARTS:-7}
cases=${FOOTPRINT_CASES:-rest quiet play pause floor}
[[ -x "$binary" ]] || { echo "no executable $binary" >&2; exit 2; }

work=$(mktemp -d)
pids=()
cleanup() {
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill "${pids[i]}" 2>/dev/null || true
        wait "${pids[i]}" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT

# A private server on a display number it picks itself; -br gives a black root, which no frame of the game has
# at the place the first-frame probe watches.
exec {displayfd}>"$work/display"
Xvfb -displayfd "$displayfd" -screen 0 1024x768x24 -nolisten tcp -br -noreset >"$work/xvfb.log" 2>&1 &
xvfb=$!
pids+=("$xvfb")
for _ in $(seq 100); do
    [[ -s "$work/display" ]] && break
    sleep 0.05
done
[[ -s "$work/display" ]] || { echo "Xvfb gave no display number; see $work/xvfb.log" >&2; exit 1; }
export DISPLAY=":$(head -1 "$work/display")"

mkdir -p "$work/home" "$work/runtime"
chmod 700 "$work/runtime"
export HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=xcb

# Sound: a private PulseAudio server whose only sink plays into nothing at the real rate, as a desktop's would;
# without PulseAudio, ALSA's null device, which takes samples as fast as they come (the synthesiser then runs
# flat out and the CPU share says nothing).
audio="PulseAudio null sink"
pulse=""
if command -v pulseaudio >/dev/null; then
    pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no \
        --load="module-native-protocol-unix socket=$XDG_RUNTIME_DIR/pulse/native auth-anonymous=1" \
        --load="module-null-sink sink_name=quiet" >"$work/pulse.log" 2>&1 &
    pulse=$!
    pids+=("$pulse")
    for _ in $(seq 100); do
        [[ -S "$XDG_RUNTIME_DIR/pulse/native" ]] && break
        sleep 0.05
    done
fi
if [[ -z "$pulse" || ! -S "$XDG_RUNTIME_DIR/pulse/native" ]]; then
    audio="ALSA null device (unpaced: the CPU share is not meaningful)"
    printf 'pcm.!default {\n    type null\n}\n' >"$work/home/.asoundrc"
fi

ms() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.0f", (b - a) / 1e6 }'; }
median() { tr ' ' '\n' | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# Start to first frame: the probe starts the game, watches the screen through libX11 every millisecond, and
# notes when the 793 x 454 window becomes viewable and when a pixel of the help text's white page is painted.
probe() {
    python3 - "$binary" <<'PY'
import ctypes, ctypes.util, signal, subprocess, sys, time

class Attributes(ctypes.Structure):
    _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int), ("height", ctypes.c_int),
                ("border_width", ctypes.c_int), ("depth", ctypes.c_int), ("visual", ctypes.c_void_p),
                ("root", ctypes.c_ulong), ("c_class", ctypes.c_int), ("bit_gravity", ctypes.c_int),
                ("win_gravity", ctypes.c_int), ("backing_store", ctypes.c_int), ("backing_planes", ctypes.c_ulong),
                ("backing_pixel", ctypes.c_ulong), ("save_under", ctypes.c_int), ("colormap", ctypes.c_ulong),
                ("map_installed", ctypes.c_int), ("map_state", ctypes.c_int), ("all_event_masks", ctypes.c_long),
                ("your_event_mask", ctypes.c_long), ("do_not_propagate_mask", ctypes.c_long),
                ("override_redirect", ctypes.c_int), ("screen", ctypes.c_void_p)]

x11 = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XDefaultRootWindow.restype = ctypes.c_ulong
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XQueryTree.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                           ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.POINTER(ctypes.c_ulong)),
                           ctypes.POINTER(ctypes.c_uint)]
x11.XGetWindowAttributes.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(Attributes)]
x11.XGetImage.restype = ctypes.c_void_p
x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                          ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
x11.XGetPixel.restype = ctypes.c_ulong
x11.XGetPixel.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int]
x11.XDestroyImage.argtypes = [ctypes.c_void_p]
x11.XFree.argtypes = [ctypes.c_void_p]
ERRORHANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)
ignore = ERRORHANDLER(lambda d, e: 0)  # a window that goes away between two calls is no failure
x11.XSetErrorHandler(ignore)

dpy = x11.XOpenDisplay(None)
root = x11.XDefaultRootWindow(dpy)
ZPIXMAP, ALLPLANES, VIEWABLE = 2, 0xFFFFFFFF, 2
WATCH = (740, 60)  # inside the help text box on the settings page, beside its first line

def window():
    r, p, n = ctypes.c_ulong(), ctypes.c_ulong(), ctypes.c_uint()
    kids = ctypes.POINTER(ctypes.c_ulong)()
    if not x11.XQueryTree(dpy, root, ctypes.byref(r), ctypes.byref(p), ctypes.byref(kids), ctypes.byref(n)):
        return None
    found = None
    for i in range(n.value):
        a = Attributes()
        if x11.XGetWindowAttributes(dpy, kids[i], ctypes.byref(a)) and a.map_state == VIEWABLE \
                and (a.width, a.height) == (793, 454):
            found = (a.x, a.y)
    if kids:
        x11.XFree(kids)
    return found

def pixel(x, y):
    image = x11.XGetImage(dpy, root, x, y, 1, 1, ALLPLANES, ZPIXMAP)
    if not image:
        return None
    value = x11.XGetPixel(image, 0, 0) & 0xFFFFFF
    x11.XDestroyImage(image)
    return value

t0 = time.monotonic()
game = subprocess.Popen([sys.argv[1]], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
mapped = framed = None
try:
    while time.monotonic() - t0 < 10:
        if mapped is None:
            place = window()
            if place:
                mapped = time.monotonic() - t0
        if mapped is not None and pixel(place[0] + WATCH[0], place[1] + WATCH[1]) == 0xFFFFFF:
            framed = time.monotonic() - t0
            break
        time.sleep(0.001)
finally:
    game.send_signal(signal.SIGTERM)
    game.wait(timeout=10)
if framed is None:
    sys.exit("no frame within 10 s")
print(f"{mapped * 1000:.0f} {framed * 1000:.0f}")
PY
}

mapped_all=()
framed_all=()
probe >/dev/null  # the first start fills the system's file caches; it is not counted
for _ in $(seq "$starts"); do
    read -r mapped framed < <(probe)
    mapped_all+=("$mapped")
    framed_all+=("$framed")
done


# CPU time in nanoseconds from the scheduler's own account (/proc/.../schedstat), summed over the threads:
# clock ticks of 10 ms are too coarse for shares of a tenth of a percent.
cputicks() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ n += $1 } END { printf "%d", n }'; }
# Per thread: "tid nanoseconds switches name", to name the threads that take the CPU and count how often they wake.
threadticks() {
    for t in /proc/"$1"/task/*; do
        echo "${t##*/} $(awk '{ print $1 }' "$t/schedstat") $(awk '/ctxt_switches/ { n += $2 } END { print n }' \
            "$t/status") $(tr ' ' '_' <"$t/comm")"
    done
}
share() { awk -v t="$1" -v w="$2" 'BEGIN { printf "%.2f", 100 * t / 1e9 / w }'; }
now() { date +%s%N; }
seconds_between() { awk -v a="$1" -v b="$2" 'BEGIN { print (b - a) / 1e9 }'; }
pulseticks() { [[ -n "$pulse" ]] && cputicks "$pulse" || echo 0; }

echo "machine: $(awk -F': ' '/^model name/ { print $2; exit }' /proc/cpuinfo), $(nproc) cores, Linux $(uname -r), load $(cut -d' ' -f1-3 /proc/loadavg)"
echo "sound: $audio"
echo "start to first frame (settings page painted): median $(median <<<"${framed_all[*]}") ms of $starts starts (${framed_all[*]}); window mapped: median $(median <<<"${mapped_all[*]}") ms   goal <= 100 ms"

# The sound server alone, before any client: what it costs while nothing plays.
if [[ -n "$pulse" ]]; then
    p0=$(pulseticks); t0=$(now); sleep 5; p1=$(pulseticks); t1=$(now)
    echo "sound server idle: $(share $((p1 - p0)) "$(seconds_between "$t0" "$t1")") %"
fi

# The game's window, once it is there.
game_window() {
    local wid=""
    for _ in $(seq 200); do
        wid=$(xdotool search --name '^Marvoke V1\.1$' 2>/dev/null | head -1) && [[ -n "$wid" ]] && break
        sleep 0.05
    done
    [[ -n "$wid" ]] || { echo "no game window" >&2; exit 1; }
    echo "$wid"
}

# One case: the game under /usr/bin/time, set up as the case says, then measured for the given seconds.
#   rest   the game page in front, two human players who touch nothing, the tune playing
#   quiet  the same with the tune stopped from the player's Stop button
#   play   the computer playing the right ship, the tune playing
measure() {
    local case=$1
    /usr/bin/time -v -o "$work/time.txt" "$binary" >"$work/game.log" 2>&1 &
    local timer=$!
    pids+=("$timer")
    local game=""
    for _ in $(seq 200); do
        game=$(cat "/proc/$timer/task/$timer/children" 2>/dev/null | awk '{ print $1 }')
        [[ -n "$game" ]] && break
        sleep 0.01
    done
    [[ -n "$game" ]] || { echo "the game did not start" >&2; exit 1; }
    local wid
    wid=$(game_window)
    sleep 1
    case $case in
    play) xdotool mousemove --window "$wid" 36 104 click 1 ;;  # "Computer" of "Right Player"
    quiet) xdotool mousemove --window "$wid" 314 186 click 1 ;;  # the media player's Stop button
    esac
    sleep 0.3
    xdotool mousemove --window "$wid" 30 10 click 1   # the "Game window" tab
    xdotool mousemove --window "$wid" 780 440         # the pointer rests outside the game area
    sleep 3

    # The game area's top-left pixel is the sky's top band (10, 10, 50) once the game page is in front; with the
    # computer playing its ship walks and turns, so two pictures of the game area a second apart differ.
    grab() { /usr/bin/import -window "$wid" -crop 785x372+4+23 +repage -depth 8 "$1" 2>/dev/null; }
    grab "$work/a.ppm"
    sleep 1
    grab "$work/b.ppm"
    local sky moved
    sky=$(/usr/bin/convert "$work/a.ppm" -crop 1x1+0+3 -depth 8 txt:- | grep -o '#[0-9A-F]\{6\}' | head -1)
    moved=$(/usr/bin/compare -metric AE "$work/a.ppm" "$work/b.ppm" null: 2>&1 || true)

    local threads_before game_before xvfb_before pulse_before t_before
    threads_before=$(threadticks "$game")
    game_before=$(cputicks "$game")
    xvfb_before=$(cputicks "$xvfb")
    pulse_before=$(pulseticks)
    t_before=$(now)
    sleep "$seconds"
    local game_after xvfb_after pulse_after threads_after t_after
    game_after=$(cputicks "$game")
    xvfb_after=$(cputicks "$xvfb")
    pulse_after=$(pulseticks)
    threads_after=$(threadticks "$game")
    t_after=$(now)
    local threads hwm rss kinds
    threads=$(awk '/^Threads:/ { print $2 }' "/proc/$game/status")
    hwm=$(awk '/^VmHWM:/ { print $2 }' "/proc/$game/status")
    rss=$(awk '/^VmRSS:/ { print $2 }' "/proc/$game/status")
    kinds=$(awk '/^Rss(Anon|File|Shmem):/ { printf "%s%s %.1f", (n++ ? ", " : ""), substr($1, 4, length($1) - 4), $2 / 1024 }' \
        "/proc/$game/status")
    kill "$game"
    wait "$timer" 2>/dev/null || true

    local wall cpu xcpu pcpu together busiest goal
    wall=$(seconds_between "$t_before" "$t_after")
    cpu=$(share $((game_after - game_before)) "$wall")
    xcpu=$(share $((xvfb_after - xvfb_before)) "$wall")
    pcpu=$(share $((pulse_after - pulse_before)) "$wall")
    together=$(awk -v a="$cpu" -v b="$pcpu" 'BEGIN { printf "%.2f", a + b }')
    busiest=$(join <(sort <<<"$threads_before") <(sort <<<"$threads_after") |
        awk -v w="$wall" '{ printf "%.2f %s %.0f\n", 100 * ($5 - $2) / 1e9 / w, $4, ($6 - $3) / w }' |
        sort -rn | head -5 | awk '{ printf "%s%s %s %% (%s/s)", (NR > 1 ? ", " : ""), $2, $1, $3 }')
    case $case in
    rest) goal="goal <= 1.0 %" ;;
    quiet) goal="goal <= 0.3 %" ;;
    play) goal="(reported, no goal)" ;;
    esac
    echo "[$case] game $cpu % + sound server $pcpu % = $together % of one core over ${wall%.*} s   $goal"
    echo "[$case] threads (CPU, wake-ups a second): $busiest; X server $xcpu %"
    echo "[$case] peak resident memory $(awk -v k="$hwm" 'BEGIN { printf "%.1f", k / 1024 }') MiB (VmHWM; at the end $(awk -v k="$rss" 'BEGIN { printf "%.1f", k / 1024 }') MiB: $kinds; $threads threads)   goal <= 40 MiB"
    [[ "$sky" == "#0A0A32" ]] || echo "[$case] warning: the game page was not in front (game area's corner is $sky, not #0A0A32)"
    if [[ "$case" == play ]]; then
        [[ "$moved" =~ ^[0-9]+$ && "$moved" -gt 0 ]] || echo "[$case] warning: nothing moved in the game area in a second (compare: $moved)"
    fi
    if grep -q . "$work/game.log"; then
        echo "[$case] the game printed: $(head -c 300 "$work/game.log" | tr '\n' ' ')"
    fi
}

# The floor: a plain stream of silence, float stereo at 44.1 kHz, from pacat at several buffer sizes.
floor() {
    [[ -n "$pulse" ]] && command -v pacat >/dev/null || { echo "[floor] no PulseAudio: not measured"; return; }
    local line=""
    for ms in 46 186 372 500 1000; do
        pacat --playback --raw --format=float32le --rate=44100 --channels=2 --latency-msec="$ms" </dev/zero &
        local cat=$!
        pids+=("$cat")
        sleep 2
        local p0 t0 p1 t1
        p0=$(pulseticks); t0=$(now)
        sleep "$seconds"
        p1=$(pulseticks); t1=$(now)
        kill "$cat"; wait "$cat" 2>/dev/null || true
        line+="${line:+, }$ms ms $(share $((p1 - p0)) "$(seconds_between "$t0" "$t1")") %"
    done
    echo "[floor] sound server for one pacat stream of silence, by buffer: $line"
}

# From a click on Pause to silence at the sound server: the null sink's monitor is recorded in blocks of 10 ms,
# each stamped as it arrives; the delay is from the click to the first block of a silent half second, less the
# block's own 10 ms. Five clicks, each after the tune has played again for two seconds.
pause_delay() {
    [[ -n "$pulse" ]] || { echo "[pause] no PulseAudio: not measured"; return; }
    "$binary" >"$work/game.log" 2>&1 &
    local game=$!
    pids+=("$game")
    local wid
    wid=$(game_window)
    python3 - "$wid" <<'PY'
import statistics, subprocess, sys, threading, time
wid = sys.argv[1]
BLOCK = 441  # 10 ms of mono 16-bit samples at 44.1 kHz
rec = subprocess.Popen(["parec", "--device=quiet.monitor", "--raw", "--format=s16le", "--rate=44100",
                        "--channels=1", "--latency-msec=10"], stdout=subprocess.PIPE)
blocks = []  # (time of arrival, loudest sample)
def read():
    while True:
        data = rec.stdout.read(BLOCK * 2)
        if not data:
            return
        samples = memoryview(data).cast("h")
        blocks.append((time.monotonic(), max(abs(v) for v in samples)))
threading.Thread(target=read, daemon=True).start()
def click(x, y):
    subprocess.run(["xdotool", "mousemove", "--window", wid, str(x), str(y), "click", "1"], check=True)
PLAY, PAUSE = (258, 186), (286, 186)
def loud_since(t):
    return any(p > 1000 for (s, p) in blocks if s > t)
delays = []
try:
    time.sleep(3)
    for _ in range(5):
        if not loud_since(time.monotonic() - 1):
            click(*PLAY)
            time.sleep(2)
        if not loud_since(time.monotonic() - 1):
            print("[pause] warning: no sound at the sink before the click")
            continue
        t0 = time.monotonic()
        click(*PAUSE)
        time.sleep(1.5)
        after = [(s, p) for (s, p) in blocks if s > t0]
        for i, (s, p) in enumerate(after):
            window = [q for (u, q) in after[i:] if u < s + 0.5]
            if window and max(window) < 50:
                delays.append(max(0.0, s - 0.010 - t0) * 1000)
                break
        click(*PLAY)
        time.sleep(2)
finally:
    rec.terminate()
    rec.wait()
if delays:
    print(f"[pause] click on Pause to silence at the sound server: median {statistics.median(delays):.0f} ms of "
          f"{len(delays)} ({' '.join(f'{d:.0f}' for d in delays)})   goal <= 100 ms")
else:
    print("[pause] no silence was seen after a click on Pause")
PY
    kill "$game"
    wait "$game" 2>/dev/null || true
}

for c in $cases; do
    case $c in
    floor) floor ;;
    pause) pause_delay ;;
    *) measure "$c" ;;
    esac
done
