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
                            "Сохранить" must open a new main window that asks its
                            questions and stores its geometry on closing;
  minimum_snap[_openbox]    the minimum-size snap and a later settings application
                            give exact outer sizes;
  focus_after_splash        without a window manager the window takes the keyboard
                            after the splash;
  maximized_openbox         maximized closes do not move the record;
  tray_exit_during_autosave  (openbox and trayer) the tray's "Выход" waits for the
                            autosave's name dialog;
  tray_maximize_geometry    (openbox and trayer) a close from the tray after a
                            maximize stores the normal rectangle.

The _openbox checks run under that window manager, the tray checks under openbox
with trayer's notification area, the others without a window manager.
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
    # It asks as any window does, and stores its geometry: another size shows it.
    xdotool("windowsize", wid, "700", "450")
    time.sleep(1.0)
    outer = outer_rect(wid)
    xdotool("windowfocus", "--sync", wid)
    time.sleep(0.3)
    key("ctrl+q")
    seen = set()
    answer_question(proc, seen, "Return", f"{mode}: the exit question after the settings failure path")
    answer_question(proc, seen, "Tab space", f"{mode}: the save question after the settings failure path")
    wait_end(proc, "Ctrl+Q after the settings failure path")
    height, width = struct.unpack_from("<hh", open(options, "rb").read(), 335)
    if (width, height) != (outer[2] * 15, outer[3] * 15):
        fail(f"{mode}: closing the new window stored {width}x{height} twips, "
             f"its outer size is {outer[2]}x{outer[3]} px")
    log(f"{mode}: the new main window asked both questions and stored {width}x{height} twips")


def patched_record(autosave=0, tray=False, centred=True, left=0, top=0, width=9000, height=6000):
    """options_record() with autosave, tray, position and size (twips) set."""
    rec = bytearray(options_record())
    struct.pack_into("<hh", rec, 54, autosave, 0)       # AutosavePeriod, AutosaveTicks
    struct.pack_into("<hhh", rec, 335, height, width, -1 if centred else 0)
    struct.pack_into("<h", rec, 351, -1 if autosave else 0)  # AutosaveOn
    struct.pack_into("<hh", rec, 354, left, top)
    struct.pack_into("<h", rec, 359, -1 if tray else 0)  # AlwaysTray
    return bytes(rec)


def window_info(wid):
    info = run(["xwininfo", "-id", wid]).stdout
    get = lambda k: int([l for l in info.splitlines() if k in l][0].split()[-1])
    return get("Absolute upper-left X"), get("Absolute upper-left Y"), get("Width"), get("Height")


def outer_rect(wid):
    """(left, top, width, height) of the window and the frame its window manager draws."""
    x, y, w, h = window_info(wid)
    extents = run(["xprop", "-id", wid, "_NET_FRAME_EXTENTS"]).stdout
    left = right = top = bottom = 0
    if "=" in extents:
        left, right, top, bottom = (int(v) for v in extents.split("=")[1].split(","))
    return x - left, y - top, w + left + right, h + top + bottom


def find_box(seen):
    """A message box (captioned Korvel) not in `seen`; the tray icon, also named so, is small."""
    for wid in xdotool("search", "--onlyvisible", "--class", "korvel").stdout.split():
        if wid in seen or not xdotool("getwindowname", wid).stdout.startswith("Korvel"):
            continue
        if window_info(wid)[2] > 32:
            return wid
    return None


def answer_question(proc, seen, keys, what):
    """Waits for the next message box and answers it with `keys`; fails if the program ends first."""
    box = wait_for(lambda: proc.poll() is not None or find_box(seen), 10, what)
    if proc.poll() is not None:
        fail(f"the program ended (exit {proc.returncode}) before {what}")
    seen.add(box)
    xdotool("windowfocus", "--sync", box)
    time.sleep(0.3)
    for k in keys.split():
        key(k)
    time.sleep(0.5)


def start_tray():
    """trayer on the private display, or None when it is not installed."""
    if not shutil.which("trayer"):
        return None
    tray = subprocess.Popen(["trayer", "--edge", "bottom", "--align", "right", "--widthtype", "pixel",
                             "--width", "100", "--height", "24"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(1.0)
    return tray


def tray_icon_centre():
    for wid in xdotool("search", "--onlyvisible", "--class", "korvel").stdout.split():
        x, y, w, h = window_info(wid)
        if w <= 32 and h <= 32:
            return x + w // 2, y + h // 2
    return None


def tray_popup(last):
    """Right click on the tray icon, then a click on the pop-up's first or last item."""
    before = set(xdotool("search", "--onlyvisible", "--class", "korvel").stdout.split())

    def popup():
        for wid in xdotool("search", "--onlyvisible", "--class", "korvel").stdout.split():
            if wid not in before and window_info(wid)[3] > 60:
                return window_info(wid)
        return None

    # One right click opens it, under a modal dialog too. Should it not come up,
    # the click is repeated, slower than a double click; the log says how many
    # it took.
    for clicks in range(1, 13):
        x, y = wait_for(tray_icon_centre, 10, "the tray icon")
        xdotool("mousemove", str(x), str(y))
        time.sleep(0.3)
        xdotool("mousedown", "3")
        time.sleep(0.15)
        xdotool("mouseup", "3")
        end = time.time() + 2
        while time.time() < end and not popup():
            time.sleep(0.2)
        menu = popup()
        if menu:
            break
    else:
        fail("the tray pop-up menu did not open")
    log(f"the tray pop-up menu opened after {clicks} right click{'' if clicks == 1 else 's'}")
    px, py, pw, ph = menu
    time.sleep(0.3)
    # Items are about 20 px high; the menu's own border is a few pixels.
    # The pointer highlights the item, Return takes it.
    xdotool("mousemove", str(px + pw // 2), str(py + ph - 12 if last else py + 12))
    time.sleep(0.3)
    key("Return")
    time.sleep(0.5)


def stored_rect(options):
    rec = open(options, "rb").read()
    height, width = struct.unpack_from("<hh", rec, 335)
    left, top = struct.unpack_from("<hh", rec, 354)
    return left, top, width, height


def minimum_snap(program, env, options, mode):
    """Shrunk below 326x196 px it snaps to exactly that outside; the next settings give 600x400."""
    with open(options, "wb") as f:
        f.write(patched_record(centred=False, left=120 * 15, top=90 * 15))
    proc = start_program(program, env)
    wid = wait_for(lambda: find_window(TITLE), 20, f'the window "{TITLE}"')
    time.sleep(1.0)
    xdotool("windowsize", wid, "200", "100")
    time.sleep(1.5)
    if outer_rect(wid)[2:] != (326, 196):
        fail(f"{mode}: after the minimum-size snap the window is {outer_rect(wid)}, not 326x196 outside")
    xdotool("windowfocus", "--sync", wid)
    time.sleep(0.3)
    key("ctrl+F6")
    dialog = wait_for(lambda: find_window("Настройки"), 10, 'the dialog "Настройки"')
    time.sleep(0.5)
    xdotool("mousemove", "--window", dialog, str((2160 + 1455 // 2) // 15), str((5400 + 375 // 2) // 15),
            "click", "1")
    time.sleep(1.5)
    if outer_rect(wid) != (120, 90, 600, 400):
        fail(f"{mode}: after the settings the window is {outer_rect(wid)}, not 600x400 at 120,90 outside")
    log(f"{mode}: the snap gave 326x196 and the settings 600x400 at 120,90, outer sizes")
    close_main_window(wid)
    wait_end(proc, "Ctrl+Q")


def focus_after_splash(program, env, options, mode):
    """Without a window manager the shown window takes the keyboard: Ctrl+F6 works at once."""
    with open(options, "wb") as f:
        f.write(patched_record(centred=False, left=120 * 15, top=90 * 15))
    proc = start_program(program, env)
    wid = wait_for(lambda: find_window(TITLE), 20, f'the window "{TITLE}"')
    time.sleep(1.0)
    xdotool("mousemove", "1000", "900")  # off the window: the pointer gives it no focus
    key("ctrl+F6")
    if not wait_for(lambda: find_window("Настройки") or proc.poll() is not None, 5,
                    'the dialog "Настройки" after Ctrl+F6 without a click'):
        fail(f"{mode}: Ctrl+F6 did nothing")
    log(f"{mode}: the main window had the keyboard after the splash")
    proc.kill()
    proc.wait()


def maximized_cycles(program, env, options, mode):
    """Start, maximize, close, three times: the record stays as the first close left it."""
    with open(options, "wb") as f:
        f.write(patched_record(centred=False, left=120 * 15, top=90 * 15))
    records = []
    for cycle in range(3):
        proc = start_program(program, env)
        wid = wait_for(lambda: find_window(TITLE), 20, f'the window "{TITLE}"')
        time.sleep(1.0)
        x, y, _, _ = window_info(wid)
        # A double click on the title bar maximizes.
        xdotool("mousemove", str(x + 100), str(y - 10), "click", "--repeat", "2", "--delay", "80", "1")
        wait_for(lambda: outer_rect(wid)[2] == 1280, 5, "the maximized window")
        close_main_window(wid)
        wait_end(proc, "Ctrl+Q")
        records.append(open(options, "rb").read())
        log(f"{mode}: maximized cycle {cycle + 1} stored {geometry_text(records[-1])}")
    if stored_rect(options) != (1800, 1350, 9000, 6000):
        fail(f"{mode}: maximized closes stored {geometry_text(records[-1])}, not 9000x6000 at 1800,1350")
    if any(rec != records[0] for rec in records):
        fail(f"{mode}: maximized closes moved the record")
    log(f"{mode}: options.calc byte for byte the same after 3 maximized closes")


def tray_exit_during_autosave(program, env, options, mode):
    """The tray's "Выход" while the autosave's name dialog is open waits for that dialog."""
    with open(options, "wb") as f:
        f.write(patched_record(autosave=6, tray=True))
    proc = start_program(program, env)
    wid = wait_for(lambda: find_window(TITLE), 20, f'the window "{TITLE}"')
    time.sleep(1.0)
    xdotool("windowminimize", wid)
    wait_for(tray_icon_centre, 10, "the tray icon")
    dialog = wait_for(lambda: find_window("Сохранить в текстовый файл"), 15, "the autosave's name dialog")
    tray_popup(last=True)               # Выход
    time.sleep(1.5)
    if proc.poll() is not None:
        fail(f"{mode}: the program ended (exit {proc.returncode}) on the tray's Выход under the save dialog")
    if find_box(set()):
        fail(f"{mode}: the close asked its questions while the save dialog was still open")
    xdotool("windowfocus", "--sync", dialog)
    time.sleep(0.3)
    key("Escape")                       # the name dialog cancelled: reported, then the close runs
    seen = set()
    answer_question(proc, seen, "Return", f"{mode}: the cancelled save's report")
    answer_question(proc, seen, "Return", f"{mode}: the exit question")
    answer_question(proc, seen, "Tab space", f"{mode}: the save question")
    wait_end(proc, "the tray's Выход after the save dialog")
    log(f"{mode}: the tray's Выход waited for the save dialog, then asked and ended cleanly")


def tray_maximize_geometry(program, env, options, mode):
    """Tray, "Максимизировать окно", minimize, "Выход": the normal rectangle is stored."""
    with open(options, "wb") as f:
        f.write(patched_record(tray=True, centred=False, left=120 * 15, top=90 * 15))
    proc = start_program(program, env)
    wid = wait_for(lambda: find_window(TITLE), 20, f'the window "{TITLE}"')
    time.sleep(1.0)
    xdotool("windowminimize", wid)
    tray_popup(last=False)              # Максимизировать окно
    wid = wait_for(lambda: find_window(TITLE), 10, "the maximized window")
    wait_for(lambda: outer_rect(wid)[2] == 1280, 5, "the maximized window")
    xdotool("windowminimize", wid)
    tray_popup(last=True)               # Выход
    seen = set()
    answer_question(proc, seen, "Return", f"{mode}: the exit question")
    answer_question(proc, seen, "Tab space", f"{mode}: the save question")
    wait_end(proc, "the tray's Выход")
    if stored_rect(options) != (1800, 1350, 9000, 6000):
        fail(f"{mode}: leaving from the tray after a maximize stored "
             f"{geometry_text(open(options, 'rb').read())}, not 9000x6000 at 1800,1350")
    log(f"{mode}: leaving from the tray after a maximize stored the normal 600x400 at 120,90")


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


# Each check with the mode it runs in: without a window manager, under openbox, or
# under openbox with trayer's notification area.
NO_WM = "no window manager"
TRAY = "openbox and trayer"
CHECKS = {
    "evaluate": (check_evaluate, NO_WM),
    "geometry": (geometry_cycles, NO_WM),
    "settings_failure": (settings_failure_path, NO_WM),
    "minimum_snap": (minimum_snap, NO_WM),
    "focus_after_splash": (focus_after_splash, NO_WM),
    "geometry_openbox": (geometry_cycles, "openbox"),
    "settings_failure_openbox": (settings_failure_path, "openbox"),
    "minimum_snap_openbox": (minimum_snap, "openbox"),
    "maximized_openbox": (maximized_cycles, "openbox"),
    "tray_exit_during_autosave": (tray_exit_during_autosave, TRAY),
    "tray_maximize_geometry": (tray_maximize_geometry, TRAY),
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
    tray = None
    try:
        os.environ["DISPLAY"] = display
        options = os.path.join(home, "options.calc")
        with open(options, "wb") as f:
            f.write(options_record())
        env = dict(os.environ, KORVEL_HOME=home, LC_ALL="ru_RU.UTF-8", LANG="ru_RU.UTF-8",
                   QT_QPA_PLATFORM="xcb")
        env.pop("WAYLAND_DISPLAY", None)
        log(f"{sys.argv[2]}: program folder {home}, display {display}")
        if mode in ("openbox", TRAY):
            wm = start_window_manager()
            if not wm:
                fail("openbox is not installed (scripts/install-deps installs it)")
        if mode == TRAY:
            tray = start_tray()
            if not tray:
                fail("trayer is not installed (scripts/install-deps installs it)")
        check(program, env, options, mode)
        log("PASSED")
    finally:
        stop(tray)
        stop(wm)
        stop(xvfb)
        shutil.rmtree(home, ignore_errors=True)


if __name__ == "__main__":
    main()
