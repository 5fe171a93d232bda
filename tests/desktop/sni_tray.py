#!/usr/bin/env python3
"""The real program beside a StatusNotifierItem tray (KDE, XFCE, GNOME's AppIndicator).

In a private D-Bus session and a private X server with openbox, status-notifier-watcher
and gtk-sni-tray-standalone as the tray: with "Всегда сворачивать в трей" set, minimizing
puts the icon into the tray; the item publishes the pop-up's items as its D-Bus menu; the
host's Activate (its click) brings the window back as the double click does; the menu's
"Максимизировать окно" brings it back too; its "Выход" asks the exit question and ends the
program cleanly.

Usage: sni_tray.py KORVEL [PLUGIN_FOLDER]. Exit codes: 0 passed, 1 failed, 77 skipped.
"""

import os
import sys

import desktop_support as d
from desktop_support import find_window, key, xdotool


def minimize_to_tray(wid):
    d.xdotool("windowminimize", wid)
    d.wait_for(lambda: not d.find_window(d.TITLE) and d.registered_items(), 15, "the icon in the tray")
    items = d.registered_items()
    if len(items) != 1:
        d.fail(f"the watcher holds {items}, not one item")
    return items[0]


def main():
    d.on_private_bus()
    program = os.path.abspath(sys.argv[1])
    d.need("Xvfb", "xdotool", "openbox")
    display, xvfb = d.start_display()
    env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb", LC_ALL="C.UTF-8")
    env.pop("WAYLAND_DISPLAY", None)
    os.environ["DISPLAY"] = display
    helpers = [xvfb]
    proc = None
    try:
        helpers.insert(0, d.start_openbox())
        helpers[:0] = d.start_tray(env)

        home = d.program_folder(always_tray=True)
        proc, wid = d.start_past_splash(program, home, env)
        # An empty results pane: leaving asks nothing about saving.
        key(wid, "shift+Delete")

        item = minimize_to_tray(wid)
        tip = d.item_property(item, "ToolTip")
        if "Калькулятор" not in tip:
            d.fail(f"the item's tooltip is {tip.strip()}")
        menu_path, ids = d.check_menu(item)

        # The host's click.
        d.activate(item)
        wid = d.wait_for(lambda: find_window(d.TITLE), 10, "the window back after Activate")
        d.wait_for(lambda: not d.registered_items(), 10, "the icon gone after Activate")
        d.log("Activate brought the window back and removed the icon")

        item = minimize_to_tray(wid)
        menu_path, ids = d.check_menu(item)
        d.click_menu_entry(item, menu_path, ids["Максимизировать окно"])
        wid = d.wait_for(lambda: find_window(d.TITLE), 10, 'the window back after "Максимизировать окно"')
        state = d.run(["xprop", "-id", wid, "_NET_WM_STATE"]).stdout
        if "MAXIMIZED" not in state:
            d.fail(f'"Максимизировать окно" left the window {state.strip()}')
        d.wait_for(lambda: not d.registered_items(), 10, "the icon gone after the menu")
        d.log('"Максимизировать окно" from the host\'s menu brought the window back maximized')

        item = minimize_to_tray(wid)
        menu_path, ids = d.check_menu(item)
        d.click_menu_entry(item, menu_path, ids["Выход"])
        box = d.wait_for(lambda: find_window(d.EXIT_QUESTION_TITLE), 10, "the exit question")
        key(box, "Return")
        d.wait_clean_exit(proc, '"Выход" and "Да"')
        d.log('"Выход" from the host\'s menu asked the exit question and ended the program')
        d.log("passed")
    finally:
        d.stop_all(proc, *helpers)


if __name__ == "__main__":
    main()
