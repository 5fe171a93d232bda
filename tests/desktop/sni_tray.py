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
import subprocess
import sys
import time

import desktop_support as d


def xdotool(*args):
    return d.run(["xdotool", *args])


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


def minimize_to_tray(wid):
    xdotool("windowminimize", wid)
    d.wait_for(lambda: not find_window(d.TITLE) and d.registered_items(), 15, "the icon in the tray")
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
        wm = subprocess.Popen(["openbox", "--sm-disable"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        helpers.insert(0, wm)
        d.wait_for(lambda: "window id" in d.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"]).stdout,
                   10, "the window manager")
        helpers[:0] = d.start_tray(env)

        home = d.program_folder(always_tray=True)
        proc = subprocess.Popen([program], env=dict(env, KORVEL_HOME=home), stdout=subprocess.PIPE,
                                stderr=subprocess.STDOUT, text=True)
        d.wait_for(lambda: xdotool("search", "--onlyvisible", "--class", "korvel").stdout.strip(), 20,
                   "the splash window")
        time.sleep(0.5)
        xdotool("mousemove", "640", "512", "click", "1")
        wid = d.wait_for(lambda: find_window(d.TITLE), 20, f'the window "{d.TITLE}"')
        time.sleep(1.0)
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
        try:
            proc.wait(timeout=15)
        except subprocess.TimeoutExpired:
            d.fail('the program did not end after "Выход" and "Да"')
        output = proc.stdout.read()
        if proc.returncode != 0:
            d.fail(f"the program ended with {proc.returncode}: {output}")
        d.log('"Выход" from the host\'s menu asked the exit question and ended the program')
        d.log("passed")
    finally:
        d.stop(proc)
        for helper in helpers:
            d.stop(helper)


if __name__ == "__main__":
    main()
