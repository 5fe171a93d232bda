#!/usr/bin/env python3
"""The real program beside an XEmbed tray (trayer), where the icon is a window of its own.

In a private X server with openbox and trayer, and "Всегда сворачивать в трей" set: after
minimizing, button events that another client sends the icon's window (XSendEvent, as
`xdotool click --window` does) bring nothing back; a double click on the icon while its
pop-up menu is open only closes the menu; a plain double click brings the window back.

Usage: xembed_tray.py KORVEL [PLUGIN_FOLDER]. Exit codes: 0 passed, 1 failed, 77 skipped.
"""

import os
import subprocess
import sys
import time

import desktop_support as d
from desktop_support import find_window, key, xdotool


def icon_window():
    """(id, x, y) of the icon docked in the tray: the program's 22x22 window."""
    for wid in xdotool("search", "--class", "korvel").stdout.split():
        geometry = dict(line.split("=", 1) for line in xdotool("getwindowgeometry", "--shell", wid).stdout.split())
        if geometry.get("WIDTH") == "22" and geometry.get("HEIGHT") == "22":
            return wid, int(geometry["X"]), int(geometry["Y"])
    return None


def stays_hidden(what):
    time.sleep(1.5)
    if find_window(d.TITLE):
        d.fail(f"{what} brought the window back")
    d.log(f"{what}: the window stays in the tray")


def main():
    program = os.path.abspath(sys.argv[1])
    d.need("xdotool", "openbox", "trayer")
    display, xvfb = d.start_display()
    env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb", LC_ALL="C.UTF-8")
    env.pop("WAYLAND_DISPLAY", None)
    env.pop("DBUS_SESSION_BUS_ADDRESS", None)  # no StatusNotifierItem watcher: the XEmbed way
    os.environ["DISPLAY"] = display
    helpers = [xvfb]
    proc = None
    try:
        helpers.insert(0, d.start_openbox())
        tray = subprocess.Popen(["trayer", "--edge", "top", "--align", "right", "--widthtype", "request",
                                 "--height", "24", "--SetDockType", "true"], env=env,
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        helpers.insert(0, tray)
        d.wait_for(lambda: "window id" in d.run(["xprop", "-root", "-notype", "-len", "1",
                                                 "_NET_SYSTEM_TRAY_S0"]).stdout
                   or d.run(["xdotool", "search", "--class", "trayer"]).stdout.strip(), 10, "trayer")
        time.sleep(0.5)

        home = d.program_folder(always_tray=True)
        proc, wid = d.start_past_splash(program, home, env)
        key(wid, "shift+Delete")       # nothing to save when leaving

        xdotool("windowminimize", wid)
        icon, x, y = d.wait_for(icon_window, 15, "the icon in trayer")
        d.wait_for(lambda: not find_window(d.TITLE), 10, "the window hidden")
        d.log(f"minimized into trayer: icon window {icon} at {x},{y}")

        xdotool("click", "--window", icon, "--repeat", "2", "--delay", "60", "1")
        stays_hidden("a double click sent by another client")

        # The pop-up opens at the pointer; near the screen's corner it lies over
        # the icon's lower part, so the double click goes to the icon's top.
        xdotool("mousemove", str(x + 1), str(y + 21), "click", "3")
        time.sleep(1.0)
        xdotool("mousemove", str(x + 10), str(y + 3))
        time.sleep(0.3)
        xdotool("click", "--repeat", "2", "--delay", "80", "1")
        stays_hidden("a double click on the icon while its pop-up menu is open")

        xdotool("mousemove", str(x + 10), str(y + 10))
        time.sleep(0.3)
        xdotool("click", "--repeat", "2", "--delay", "80", "1")
        wid = d.wait_for(lambda: find_window(d.TITLE), 10, "the window back after a double click")
        d.log("a double click on the icon brought the window back")

        key(wid, "ctrl+q")
        box = d.wait_for(lambda: find_window(d.EXIT_QUESTION_TITLE), 10, "the exit question")
        key(box, "Return")
        d.wait_clean_exit(proc, "Ctrl+Q and Enter")
        d.log("passed")
    finally:
        d.stop_all(proc, *helpers)


if __name__ == "__main__":
    main()
