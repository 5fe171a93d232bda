#!/usr/bin/env python3
"""Real-window acceptance checks of the calculator.

    acceptance.py PROGRAM CHECK

runs one check, each in its own private X server and program folder, so CTest
runs them side by side:

  evaluate                  types an expression, evaluates it with Ctrl+F3, reads
                            the main pane back through the clipboard, copies it into
                            the results pane, closes with Ctrl+Q answering the
                            questions and checks what was written to disk;
  geometry[_openbox]        three start -> close cycles must leave options.calc byte
                            for byte as the first one left it, the stored size being
                            the window's outer size;
  settings_failure[_openbox]  after the settings failure path (a font size of 0),
                            "Сохранить" must open a new main window.

The _openbox checks run under that window manager, the others without one.
KORVEL_TEST_DISPLAYS (FIRST-LAST, by default 91-119) says which X display
numbers may be taken.

Exit codes: 0 passed, 1 failed, 77 skipped (no X server could be started).
"""

import os
import shutil
import struct
import subprocess
import sys
import tempfile
import time

SKIP = 77
TITLE = "Калькулятор - без названия"


def log(msg):
    print(f"acceptance: {msg}", flush=True)


def fail(msg):
    log(f"FAILED: {msg}")
    sys.exit(1)


def ansi(text, width):
    data = text.encode("cp1251")[:width]
    return data + b" " * (width - len(data))


def options_record(font="DejaVu Sans"):
    """A saved settings record: normal 600x400 window, geometry stored on close."""
    rec = b""
    rec += struct.pack("<hh", -1, 0)             # SaveGeometry, ConstantCount
    rec += ansi(font, 50)                         # PaneFontName
    rec += struct.pack("<hh", 0, 0)               # AutosavePeriod, AutosaveTicks
    rec += ansi("без названия", 256)              # DocumentPath
    rec += struct.pack("<B", 0) + b"\0" * 18      # FilledCount, FilledFlags
    rec += struct.pack("<hhhh", 0, 6000, 9000, -1)  # AngleMeasure, Height, Width, CenterWindow
    rec += struct.pack("<ii", 0xFFFFFF, 0)        # PaneBackColor, PaneTextColor
    rec += struct.pack("<hhB", -1, 0, 123)        # Style3D, AutosaveOn, SavedMark
    rec += struct.pack("<hhBhB", 0, 0, 12, 0, 0)  # Left, Top, FontSize, AlwaysTray, StartState
    assert len(rec) == 362, len(rec)
    return rec


def run(cmd, **kw):
    return subprocess.run(cmd, capture_output=True, text=True, **kw)


def xdotool(*args):
    return run(["xdotool", *args])


def wait_for(predicate, timeout, what):
    end = time.time() + timeout
    while time.time() < end:
        value = predicate()
        if value:
            return value
        time.sleep(0.2)
    fail(f"timed out waiting for {what}")


def find_window(title):
    # xdotool's --name cannot match Cyrillic titles, so compare the names here.
    for wid in xdotool("search", "--onlyvisible", "--class", "korvel").stdout.split():
        if xdotool("getwindowname", wid).stdout.startswith(title):
            return wid
    return None


def key(*keys):
    xdotool("key", "--clearmodifiers", *keys)
    time.sleep(0.3)


def clipboard():
    return run(["xclip", "-o", "-selection", "clipboard"]).stdout


def stop(proc):
    """Ends a helper process and waits, so an X server leaves no stale socket."""
    if proc and proc.poll() is None:
        proc.terminate()
        try:
            proc.wait(timeout=5)
        except subprocess.TimeoutExpired:
            proc.kill()
            proc.wait()


def start_window_manager():
    """openbox on the private display, or None when it is not installed."""
    if not shutil.which("openbox"):
        return None
    wm = subprocess.Popen(["openbox", "--sm-disable"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    # Ready once it has claimed the screen (its check window on the root).
    wait_for(lambda: "window id" in run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"]).stdout
             or wm.poll() is not None, 10, "the window manager")
    if wm.poll() is not None:
        fail("openbox did not start")
    return wm


def start_program(program, env):
    """Starts the program and clicks its splash away."""
    proc = subprocess.Popen([program], env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    time.sleep(1.0)
    wait_for(lambda: xdotool("search", "--onlyvisible", "--class", "korvel").stdout.strip(), 20,
             "the splash window")
    xdotool("mousemove", "640", "512", "click", "1")
    return proc


def wait_end(proc, what):
    try:
        proc.wait(timeout=15)
    except subprocess.TimeoutExpired:
        fail(f"the program did not end after {what}")
    output = proc.stdout.read()
    if proc.returncode != 0:
        fail(f"the program ended with {proc.returncode}: {output}")


def close_main_window(wid):
    """Empties the results pane (nothing to save) and leaves with Ctrl+Q, Yes."""
    xdotool("windowfocus", "--sync", wid)
    time.sleep(0.3)
    key("shift+Delete")                # Очистить текущее окно: the results pane is in front
    key("ctrl+q")
    time.sleep(0.5)
    key("Return")                      # "Вы действительно хотите выйти из программы?" -> Да


def geometry_text(rec):
    height, width = struct.unpack_from("<hh", rec, 335)
    left, top = struct.unpack_from("<hh", rec, 354)
    return f"{width}x{height} twips at {left},{top}"


def geometry_cycles(program, env, options, mode):
    """Three start -> close cycles: the record must not move after the first."""
    with open(options, "wb") as f:
        f.write(options_record())
    records = []
    for cycle in range(3):
        proc = start_program(program, env)
        wid = wait_for(lambda: find_window(TITLE), 20, f'the window "{TITLE}"')
        time.sleep(1.0)                # the frame and the settings application settle
        close_main_window(wid)
        wait_end(proc, "Ctrl+Q")
        rec = open(options, "rb").read()
        log(f"{mode}: cycle {cycle + 1} stored {geometry_text(rec)}")
        records.append(rec)
    height, width = struct.unpack_from("<hh", records[0], 335)
    if (width, height) != (9000, 6000):
        fail(f"{mode}: the 600x400 window was stored as {width}x{height} twips")
    for cycle, rec in enumerate(records[1:], start=2):
        if rec != records[0]:
            diff = [i for i in range(min(len(rec), len(records[0]))) if rec[i] != records[0][i]]
            fail(f"{mode}: cycle {cycle} changed options.calc at bytes {diff}: {geometry_text(rec)}")
    log(f"{mode}: options.calc byte for byte the same after 3 cycles")


def settings_failure_path(program, env, options, mode):
    """A font size of 0: the error box, then the dialog; "Сохранить" opens a new main window."""
    rec = bytearray(options_record())
    rec[358] = 0
    with open(options, "wb") as f:
        f.write(bytes(rec))
    proc = start_program(program, env)

    def answer_box():
        # The box "Ошибка при загрузке настроек" (captioned Korvel) comes first.
        dialog = find_window("Настройки")
        if not dialog:
            box = find_window("Korvel")
            if box:
                xdotool("windowfocus", "--sync", box)
                key("Return")
        return dialog

    dialog = wait_for(answer_box, 20, 'the dialog "Настройки" after the failure box')
    time.sleep(0.5)
    # "Сохранить" lies at 2160,5400 twips (1455 x 375) in the dialog.
    xdotool("mousemove", "--window", dialog, str((2160 + 1455 // 2) // 15), str((5400 + 375 // 2) // 15),
            "click", "1")
    wid = wait_for(lambda: proc.poll() is not None or find_window(TITLE), 20, "a new main window")
    if proc.poll() is not None:
        fail(f'{mode}: the program ended after "Сохранить" on the settings failure path')
    stored = open(options, "rb").read()
    if stored[358] != 8:
        fail(f"{mode}: the font size byte is {stored[358]} after saving 0")
    log(f'{mode}: "Сохранить" stored font size 8 and opened a new main window ({wid})')
    # Its close asks nothing: the questions stay skipped after the failure path.
    xdotool("windowfocus", "--sync", wid)
    time.sleep(0.3)
    key("ctrl+q")
    wait_end(proc, "Ctrl+Q after the settings failure path")


def display_numbers():
    first, _, last = os.environ.get("KORVEL_TEST_DISPLAYS", "91-119").partition("-")
    return range(int(first), int(last or first) + 1)


def lock_owner(number):
    try:
        return int(open(f"/tmp/.X{number}-lock").read().strip())
    except (OSError, ValueError):
        return None


def start_display():
    """Returns (display, process) of a private Xvfb, or exits with SKIP."""
    if not shutil.which("Xvfb"):
        log("SKIP: Xvfb is not installed")
        sys.exit(SKIP)
    for number in display_numbers():
        if os.path.exists(f"/tmp/.X11-unix/X{number}") or os.path.exists(f"/tmp/.X{number}-lock"):
            continue
        proc = subprocess.Popen(["Xvfb", f":{number}", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        # A check started beside this one may have taken the same number a moment
        # earlier: the display is ours only when the lock names our server.
        for _ in range(50):
            if os.path.exists(f"/tmp/.X11-unix/X{number}") and lock_owner(number) == proc.pid:
                return f":{number}", proc
            if proc.poll() is not None:
                break
            time.sleep(0.1)
        stop(proc)
    log("SKIP: Xvfb could not start")
    sys.exit(SKIP)


def check_evaluate(program, env, options, mode):
    """Types, evaluates, reads back, copies to the results pane, saves on close."""
    home = os.path.dirname(options)
    # The splash window waits for a click; it is centred on the screen.
    proc = start_program(program, env)
    log("splash clicked away")
    try:
        wid = wait_for(lambda: find_window(TITLE), 20, f'the window "{TITLE}"')
        log(f'window "{TITLE}" is up ({wid})')
        xdotool("windowfocus", "--sync", wid)
        time.sleep(0.5)

        key("ctrl+m")                      # the main pane to the front
        xdotool("type", "--delay", "40", "2+3*4,5")
        time.sleep(0.3)
        key("ctrl+F3")                     # Вычислить
        key("End")
        key("shift+Home")
        key("ctrl+c")                      # Копировать (the menu's own command)
        answer = wait_for(lambda: clipboard().strip(), 5, "the clipboard")
        log(f"main pane reads back as {answer!r}")
        if answer != "2+3*4,5=15,5":
            fail(f"expected '2+3*4,5=15,5', got {answer!r}")

        key("ctrl+F5")                     # copy into the results pane
        key("ctrl+q")                      # Выход
        time.sleep(0.5)
        key("Return")                      # "Вы действительно хотите выйти из программы?" -> Да
        time.sleep(0.5)
        key("Return")                      # "Файл не сохранён, сохранить?" -> Да
        time.sleep(1.0)
        doc = os.path.join(home, "result")
        xdotool("type", "--delay", "20", doc)
        key("Return")                      # the save dialog
        log("close questions answered, document named")

        wait_end(proc, "Ctrl+Q")
    finally:
        if proc.poll() is None:
            proc.kill()
            proc.wait()

    saved = doc + ".txt"
    if not os.path.exists(saved):
        fail(f"{saved} was not written; folder holds {os.listdir(home)}")
    data = open(saved, "rb").read()
    if not data.endswith(b"2+3*4,5=15,5\r\n"):
        fail(f"document ends with {data[-40:]!r}")
    log(f"document {saved}: {len(data)} bytes, ends with the answer and CR LF")

    rec = open(options, "rb").read()
    if len(rec) != 362 or rec[353] != 123:
        fail(f"options.calc has {len(rec)} bytes, saved mark {rec[353] if len(rec) > 353 else None}")
    height, width = struct.unpack_from("<hh", rec, 335)
    if width <= 0 or height <= 0 or width % 15 or height % 15:
        fail(f"stored geometry {width}x{height} twips is not a pixel size times 15")
    log(f"options.calc: 362 bytes, geometry {width // 15}x{height // 15} px stored")


# Each check with the mode it runs in: without a window manager or under openbox.
NO_WM = "no window manager"
CHECKS = {
    "evaluate": (check_evaluate, NO_WM),
    "geometry": (geometry_cycles, NO_WM),
    "settings_failure": (settings_failure_path, NO_WM),
    "geometry_openbox": (geometry_cycles, "openbox"),
    "settings_failure_openbox": (settings_failure_path, "openbox"),
}


def main():
    if len(sys.argv) != 3 or sys.argv[2] not in CHECKS:
        fail(f"usage: acceptance.py PROGRAM CHECK, CHECK one of {', '.join(CHECKS)}")
    program = os.path.abspath(sys.argv[1])
    if not os.access(program, os.X_OK):
        fail(f"program not found: {program}")
    check, mode = CHECKS[sys.argv[2]]
    for tool in ("xdotool", "xclip"):
        if not shutil.which(tool):
            log(f"SKIP: {tool} is not installed")
            sys.exit(SKIP)

    display, xvfb = start_display()
    home = tempfile.mkdtemp(prefix="korvel-acceptance-")
    wm = None
    try:
        os.environ["DISPLAY"] = display
        options = os.path.join(home, "options.calc")
        with open(options, "wb") as f:
            f.write(options_record())
        env = dict(os.environ, KORVEL_HOME=home, LC_ALL="ru_RU.UTF-8", LANG="ru_RU.UTF-8",
                   QT_QPA_PLATFORM="xcb")
        env.pop("WAYLAND_DISPLAY", None)
        log(f"{sys.argv[2]}: program folder {home}, display {display}")
        if mode == "openbox":
            wm = start_window_manager()
            if not wm:
                fail("openbox is not installed (scripts/install-deps installs it)")
        check(program, env, options, mode)
        log("PASSED")
    finally:
        stop(wm)
        stop(xvfb)
        shutil.rmtree(home, ignore_errors=True)


if __name__ == "__main__":
    main()
