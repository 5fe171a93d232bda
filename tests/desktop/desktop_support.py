"""What the desktop runs share: a private D-Bus session, the StatusNotifierItem
watcher and host, a program folder with a saved options.calc, and the item's
D-Bus properties and menu read with gdbus.

Exit codes of the runs: 0 passed, 1 failed, 77 skipped (a tool is missing)."""

import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import time

# The X server picker and process ending of the acceptance run, so runs started side
# by side never share a display.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "acceptance"))
from acceptance import start_display, stop  # noqa: E402

SKIP = 77
TITLE = "Калькулятор - без названия"
EXIT_QUESTION_TITLE = "Korvel"
POPUP_ITEMS = ["Максимизировать окно", "Восстановить окно", None, "Настройки", "Помощь", None, "Выход"]
WATCHER = ["--dest", "org.kde.StatusNotifierWatcher", "--object-path", "/StatusNotifierWatcher"]

NAME = os.path.basename(sys.argv[0]).removesuffix(".py")


def log(msg):
    print(f"{NAME}: {msg}", flush=True)


def fail(msg):
    log(f"FAILED: {msg}")
    sys.exit(1)


def need(*tools):
    for tool in tools:
        if not shutil.which(tool):
            log(f"SKIP: {tool} is not installed")
            sys.exit(SKIP)


def run(cmd, **kw):
    return subprocess.run(cmd, capture_output=True, text=True, **kw)


def wait_for(predicate, timeout, what):
    end = time.time() + timeout
    while time.time() < end:
        value = predicate()
        if value:
            return value
        time.sleep(0.2)
    fail(f"timed out waiting for {what}")


def on_private_bus():
    """Runs this script again inside its own D-Bus session, so no desktop's bus is touched."""
    if os.environ.get("KORVEL_TEST_PRIVATE_BUS") == "1":
        return
    need("dbus-run-session", "gdbus")
    env = dict(os.environ, KORVEL_TEST_PRIVATE_BUS="1")
    os.execvpe("dbus-run-session", ["dbus-run-session", "--", sys.executable, *sys.argv], env)


def ansi(text, width):
    data = text.encode("cp1251")[:width]
    return data + b" " * (width - len(data))


def options_record(always_tray):
    """A saved settings record: normal 600x400 window, geometry not stored."""
    rec = b""
    rec += struct.pack("<hh", 0, 0)               # SaveGeometry, ConstantCount
    rec += ansi("DejaVu Sans", 50)                # PaneFontName
    rec += struct.pack("<hh", 0, 0)               # AutosavePeriod, AutosaveTicks
    rec += ansi("без названия", 256)              # DocumentPath
    rec += struct.pack("<B", 0) + b"\0" * 18      # FilledCount, FilledFlags
    rec += struct.pack("<hhhh", 0, 6000, 9000, -1)  # AngleMeasure, Height, Width, CenterWindow
    rec += struct.pack("<ii", 0xFFFFFF, 0)        # PaneBackColor, PaneTextColor
    rec += struct.pack("<hhB", -1, 0, 123)        # Style3D, AutosaveOn, SavedMark
    rec += struct.pack("<hhBhB", 0, 0, 12, -1 if always_tray else 0, 0)  # Left, Top, FontSize, AlwaysTray, StartState
    assert len(rec) == 362, len(rec)
    return rec


def program_folder(always_tray):
    home = tempfile.mkdtemp(prefix=f"korvel-{NAME}-")
    with open(os.path.join(home, "options.calc"), "wb") as f:
        f.write(options_record(always_tray))
    return home


def xdotool(*args):
    return run(["xdotool", *args])


def find_window(title):
    # xdotool's --name cannot match Cyrillic titles, so compare the names here.
    for wid in xdotool("search", "--onlyvisible", "--class", "korvel").stdout.split():
        if xdotool("getwindowname", wid).stdout.startswith(title):
            return wid
    return None


def key(wid, *keys):
    xdotool("windowfocus", "--sync", wid)
    time.sleep(0.3)
    xdotool("key", "--clearmodifiers", *keys)
    time.sleep(0.3)


def start_openbox():
    wm = subprocess.Popen(["openbox", "--sm-disable"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    wait_for(lambda: "window id" in run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"]).stdout,
             10, "the window manager")
    return wm


def start_past_splash(program, home, env):
    """(process, main window) of the program started in `home`, its splash clicked away."""
    proc = subprocess.Popen([program], env=dict(env, KORVEL_HOME=home), stdout=subprocess.PIPE,
                            stderr=subprocess.STDOUT, text=True)
    wait_for(lambda: xdotool("search", "--onlyvisible", "--class", "korvel").stdout.strip(), 20,
             "the splash window")
    time.sleep(0.5)
    xdotool("mousemove", "640", "512", "click", "1")
    wid = wait_for(lambda: find_window(TITLE), 20, f'the window "{TITLE}"')
    time.sleep(1.0)
    return proc, wid


def stop_all(*procs):
    for proc in procs:
        stop(proc)


def wait_clean_exit(proc, what):
    try:
        proc.wait(timeout=15)
    except subprocess.TimeoutExpired:
        fail(f"the program did not end after {what}")
    if proc.returncode != 0:
        fail(f"the program ended with {proc.returncode}: {proc.stdout.read()}")


def gdbus(*args):
    return run(["gdbus", "call", "--session", *args])


def start_tray(env):
    """status-notifier-watcher, then gtk-sni-tray-standalone as the host, on env's display."""
    need("status-notifier-watcher", "gtk-sni-tray-standalone")
    watcher = subprocess.Popen(["status-notifier-watcher"], stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    wait_for(lambda: "true" in gdbus("--dest", "org.freedesktop.DBus", "--object-path", "/org/freedesktop/DBus",
                                     "--method", "org.freedesktop.DBus.NameHasOwner",
                                     "org.kde.StatusNotifierWatcher").stdout, 10, "the watcher")
    # No accessibility bus: it would outlive the run.
    host = subprocess.Popen(["gtk-sni-tray-standalone"], env=dict(env, NO_AT_BRIDGE="1"),
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    wait_for(lambda: "<true>" in watcher_property("IsStatusNotifierHostRegistered") or host.poll() is not None,
             15, "the tray host")
    if host.poll() is not None:
        fail("gtk-sni-tray-standalone ended at once")
    log("status-notifier-watcher and gtk-sni-tray-standalone run")
    return [host, watcher]


def watcher_property(name):
    return gdbus(*WATCHER, "--method", "org.freedesktop.DBus.Properties.Get",
                 "org.kde.StatusNotifierWatcher", name).stdout


def registered_items():
    """(service, path) of each item the watcher holds."""
    items = []
    for entry in re.findall(r"'([^']+)'", watcher_property("RegisteredStatusNotifierItems")):
        service, slash, path = entry.partition("/")
        items.append((service, "/" + path if slash else "/StatusNotifierItem"))
    return items


def item_property(item, name):
    service, path = item
    return gdbus("--dest", service, "--object-path", path, "--method",
                 "org.freedesktop.DBus.Properties.Get", "org.kde.StatusNotifierItem", name).stdout


def activate(item):
    service, path = item
    out = gdbus("--dest", service, "--object-path", path, "--method", "org.kde.StatusNotifierItem.Activate",
                "0", "0")
    if out.returncode != 0:
        fail(f"Activate failed: {out.stderr}")


def menu_entries(item):
    """The item's exported menu as [(id, label or None for a separator)]."""
    service, _ = item
    menu = item_property(item, "Menu")
    path = re.search(r"objectpath '([^']+)'", menu)
    if not path or path.group(1) == "/NO_DBUSMENU":
        fail(f"the item publishes no menu: {menu.strip()}")
    layout = gdbus("--dest", service, "--object-path", path.group(1), "--method", "com.canonical.dbusmenu.GetLayout",
                   "--", "0", "-1", "[]")
    if layout.returncode != 0:
        fail(f"GetLayout failed: {layout.stderr}")
    entries = []
    # Each child: (id, {properties}, [children]) inside <...>.
    for ident, props in re.findall(r"<\((\d+), \{([^}]*)\}", layout.stdout):
        if int(ident) == 0:
            continue
        if "'separator'" in props:
            entries.append((int(ident), None))
            continue
        label = re.search(r"'label': <'([^']*)'>", props)
        entries.append((int(ident), label.group(1).replace("&", "") if label else "?"))
    return path.group(1), entries


def click_menu_entry(item, menu_path, ident):
    service, _ = item
    out = gdbus("--dest", service, "--object-path", menu_path, "--method", "com.canonical.dbusmenu.Event",
                str(ident), "clicked", "<0>", "0")
    if out.returncode != 0:
        fail(f"the menu click failed: {out.stderr}")


def check_menu(item):
    menu_path, entries = menu_entries(item)
    labels = [label for _, label in entries]
    if labels != POPUP_ITEMS:
        fail(f"the item's menu holds {labels}, not the pop-up's {POPUP_ITEMS}")
    log(f"the item's menu {menu_path} holds the pop-up's items: {[l for l in labels if l]}")
    return menu_path, dict((label, ident) for ident, label in entries if label)
