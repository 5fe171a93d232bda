#!/bin/sh
# Start-up speed and memory of Korvel beside a bare Qt window, in one Xvfb session.
#   sh bench/startup.sh BUILD_DIR [RUNS]
# Start time: from the process start until its first window is mapped (Korvel's
# splash). Memory: resident set once the main window is up and idle.
set -eu
dir=${1:-build-bench}
runs=${2:-${STARTUP_RUNS:-7}}
korvel="$dir/bin/korvel"
bare="$dir/bench/bare_window"
for p in "$korvel" "$bare"; do
    if [ ! -x "$p" ]; then
        echo "startup: $p is missing (build the bench folder first)" >&2
        exit 1
    fi
done
if ! command -v xvfb-run >/dev/null 2>&1; then
    echo "startup: xvfb-run is not installed; skipped" >&2
    exit 0
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT INT TERM

cat >"$work/probe.py" <<'PY'
import ctypes, os, select, signal, statistics, struct, subprocess, sys, time

x11 = ctypes.CDLL("libX11.so.6")
xtst = ctypes.CDLL("libXtst.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XDefaultRootWindow.restype = ctypes.c_ulong
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
x11.XConnectionNumber.argtypes = [ctypes.c_void_p]
x11.XPending.argtypes = [ctypes.c_void_p]
x11.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
x11.XFlush.argtypes = [ctypes.c_void_p]
x11.XGetGeometry.argtypes = [ctypes.c_void_p, ctypes.c_ulong] + [ctypes.c_void_p] * 7
x11.XTranslateCoordinates.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong,
                                      ctypes.c_int, ctypes.c_int, ctypes.c_void_p,
                                      ctypes.c_void_p, ctypes.c_void_p]
xtst.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int,
                                      ctypes.c_int, ctypes.c_ulong]
xtst.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int,
                                      ctypes.c_ulong]

MAP_NOTIFY = 19
SUBSTRUCTURE_NOTIFY = 1 << 19

dpy = x11.XOpenDisplay(None)
if not dpy:
    sys.exit("probe: no display")
root = x11.XDefaultRootWindow(dpy)
x11.XSelectInput(dpy, root, SUBSTRUCTURE_NOTIFY)
x11.XSync(dpy, 0)
fd = x11.XConnectionNumber(dpy)
event = (ctypes.c_long * 24)()


def next_map(deadline):
    """Waits for a top-level window to be mapped; returns (time, window)."""
    while True:
        while x11.XPending(dpy):
            x11.XNextEvent(dpy, event)
            if event[0] & 0xFFFFFFFF == MAP_NOTIFY:
                return time.perf_counter(), event[5]
        left = deadline - time.perf_counter()
        if left <= 0:
            return None, None
        select.select([fd], [], [], left)


def click_centre(window):
    rw, x, y, w, h, bw, depth = (ctypes.c_ulong(), ctypes.c_int(), ctypes.c_int(),
                                 ctypes.c_uint(), ctypes.c_uint(), ctypes.c_uint(),
                                 ctypes.c_uint())
    x11.XGetGeometry(dpy, window, ctypes.byref(rw), ctypes.byref(x), ctypes.byref(y),
                     ctypes.byref(w), ctypes.byref(h), ctypes.byref(bw), ctypes.byref(depth))
    rx, ry, child = ctypes.c_int(), ctypes.c_int(), ctypes.c_ulong()
    x11.XTranslateCoordinates(dpy, window, root, w.value // 2, h.value // 2,
                              ctypes.byref(rx), ctypes.byref(ry), ctypes.byref(child))
    xtst.XTestFakeMotionEvent(dpy, -1, rx.value, ry.value, 0)
    xtst.XTestFakeButtonEvent(dpy, 1, 1, 0)
    xtst.XTestFakeButtonEvent(dpy, 1, 0, 0)
    x11.XFlush(dpy)


def rss_kib(pid):
    with open("/proc/%d/status" % pid) as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    return 0


def run(kind, program, idle):
    start = time.perf_counter()
    proc = subprocess.Popen([program], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        mapped, window = next_map(start + 20)
        if mapped is None:
            sys.exit("probe: %s showed no window" % kind)
        if kind == "korvel":
            # The splash stays until it is clicked; then the main window comes.
            time.sleep(0.2)
            click_centre(window)
            shown, _ = next_map(time.perf_counter() + 20)
            if shown is None:
                sys.exit("probe: korvel showed no main window after the splash")
        time.sleep(idle)
        return (mapped - start) * 1000.0, rss_kib(proc.pid)
    finally:
        proc.send_signal(signal.SIGTERM)
        proc.wait()


korvel, bare, runs = sys.argv[1], sys.argv[2], int(sys.argv[3])
results = {"bare": [], "korvel": []}
run("bare", bare, 0.3)  # warm the file cache for both, not counted
run("korvel", korvel, 0.3)
for _ in range(runs):
    for kind, program in (("bare", bare), ("korvel", korvel)):
        results[kind].append(run(kind, program, 1.5))

def median(kind, i):
    return statistics.median(r[i] for r in results[kind])

bare_ms, korvel_ms = median("bare", 0), median("korvel", 0)
bare_kib, korvel_kib = median("bare", 1), median("korvel", 1)
print("%-28s %10s %10s %8s %6s" % ("", "bare Qt", "Korvel", "ratio", "goal"))
print("%-28s %10.1f %10.1f %8.2f %6s" % ("first window mapped (ms)", bare_ms, korvel_ms,
                                          korvel_ms / bare_ms, "1.50"))
print("%-28s %10d %10d %8.2f %6s" % ("resident when idle (KiB)", bare_kib, korvel_kib,
                                      korvel_kib / bare_kib, "1.35"))
print("median of %d runs each, alternating" % runs)
ok = korvel_ms / bare_ms <= 1.5 and korvel_kib / bare_kib <= 1.35
print("startup goals: %s" % ("met" if ok else "NOT met"))
PY

# A saved settings record, so Korvel starts with its splash and main window.
python3 - "$work/options.calc" <<'PY'
import struct, sys
def text(s, n):
    b = s.encode("cp1251")
    return (b + b" " * n)[:n]
rec = struct.pack("<hh", 0, 0) + text("DejaVu Sans", 50) + struct.pack("<hh", 0, 0)
rec += text("без названия", 256) + b"\0" * 19 + struct.pack("<h", 0)
rec += struct.pack("<hhh", 400 * 15, 600 * 15, -1) + struct.pack("<ii", 0xFFFFFF, 0)
rec += struct.pack("<hhB", -1, 0, 123) + struct.pack("<hhBhB", 0, 0, 10, 0, 0)
assert len(rec) == 362
open(sys.argv[1], "wb").write(rec)
PY

KORVEL_HOME="$work" LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb \
    xvfb-run -a -s "-screen 0 1280x1024x24" \
    python3 "$work/probe.py" "$(realpath "$korvel")" "$(realpath "$bare")" "$runs"
