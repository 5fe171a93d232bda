#!/usr/bin/env python3
"""The real program on Wayland, under weston's headless output.

In a private D-Bus session with a StatusNotifierItem tray (status-notifier-watcher and
gtk-sni-tray-standalone, the latter drawing on a private X server, as it docks only as
an X11 panel): the program starts on Qt's wayland
platform, the splash goes with Enter, 2+3*4 is typed into the main pane and evaluated with
Ctrl+F3; "Свернуть в трей" (menu "Окна") hides the window behind the icon, since Wayland
never tells a program it was minimized; the host's Activate brings it back; Ctrl+Q and Enter
end the program with status 0.

weston's headless output has no keyboard and no virtual-keyboard protocol, so the keys come
from inside: the driver plugin beside this script (driver_plugin.cpp) sends them through
Qt's own input path. Qt's Wayland text input needs a seat keyboard, which the headless
output lacks, so QT_IM_MODULE=none turns it off.

Usage: wayland_session.py KORVEL PLUGIN_FOLDER. Exit codes: 0 passed, 1 failed, 77 skipped.
"""

import os
import subprocess
import sys
import tempfile

import desktop_support as d


class Driver:
    """Commands to the driver plugin inside the program, and their replies."""

    def __init__(self, folder, proc):
        self.inbox = os.path.join(folder, "in")
        self.outbox = os.path.join(folder, "out")
        self.proc = proc
        self.count = 0
        open(self.inbox, "w").close()

    def __call__(self, command):
        self.count += 1
        with open(self.inbox, "a", encoding="utf-8") as f:
            f.write(command + "\n")
        prefix = f"{self.count} "

        def reply():
            ended = self.proc.poll() is not None
            if os.path.exists(self.outbox):
                with open(self.outbox, encoding="utf-8") as f:
                    for line in f:
                        if line.startswith(prefix):
                            return line[len(prefix):].rstrip("\n")
            if ended:
                d.fail(f'the program ended ({self.proc.returncode}) before answering "{command}"')
            return None

        answer = d.wait_for(reply, 15, f'the answer to "{command}"')
        if not answer.startswith("ok"):
            d.fail(f'"{command}": {answer}')
        return answer[3:].replace("\\n", "\n").replace("\\r", "\r").replace("\\\\", "\\")

    def windows(self):
        return self("windows").split("|")

    def wait_window(self, title, shown=True):
        def seen():
            present = any(t.lstrip("*").startswith(title) for t in self.windows())
            return present == shown
        d.wait_for(seen, 15, f'the window "{title}" {"shown" if shown else "gone"}')


def start_weston(runtime):
    d.need("weston")
    socket = "korvel-test"
    weston = subprocess.Popen(["weston", "--backend=headless-backend.so", f"--socket={socket}",
                               "--width=1024", "--height=768", "--idle-time=0"],
                              env=dict(os.environ, XDG_RUNTIME_DIR=runtime), stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL)
    d.wait_for(lambda: os.path.exists(os.path.join(runtime, socket)) or weston.poll() is not None, 15, "weston")
    if weston.poll() is not None:
        d.fail(f"weston ended with {weston.returncode}")
    return socket, weston


def main():
    d.on_private_bus()
    program = os.path.abspath(sys.argv[1])
    plugins = os.path.abspath(sys.argv[2])
    if not os.path.exists(os.path.join(plugins, "generic")):
        d.fail(f"no driver plugin under {plugins}")
    runtime = tempfile.mkdtemp(prefix="korvel-wayland-")
    os.chmod(runtime, 0o700)
    socket, weston = start_weston(runtime)
    env = dict(os.environ, XDG_RUNTIME_DIR=runtime, WAYLAND_DISPLAY=socket, QT_QPA_PLATFORM="wayland",
               GDK_BACKEND="wayland", LC_ALL="C.UTF-8")
    env.pop("DISPLAY", None)
    helpers = [weston]
    proc = None
    try:
        # gtk-sni-tray-standalone docks as an X11 panel; where it draws does not
        # matter to the program, which meets it over D-Bus only.
        display, xvfb = d.start_display()
        helpers.insert(0, xvfb)
        helpers[:0] = d.start_tray(dict(env, DISPLAY=display, GDK_BACKEND="x11"))
        home = d.program_folder(always_tray=False)
        drive_folder = tempfile.mkdtemp(prefix="korvel-driver-")
        open(os.path.join(drive_folder, "in"), "w").close()
        proc = subprocess.Popen([program], env=dict(env, KORVEL_HOME=home, QT_IM_MODULE="none",
                                                     QT_PLUGIN_PATH=plugins, QT_QPA_GENERIC_PLUGINS="korveldriver",
                                                     KORVEL_DRIVER_DIR=drive_folder),
                                stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        drive = Driver(drive_folder, proc)
        drive.wait_window("Korvel")            # the splash
        drive("keys Return")
        drive.wait_window(d.TITLE)
        d.log(f"the main window is up on Wayland: {drive.windows()}")

        drive("keys Ctrl+M")                   # the main pane in front
        drive("type 2+3*4")
        drive("keys Ctrl+F3")
        answer = d.wait_for(lambda: "=" in drive("text Text1") and drive("text Text1"), 10, "the answer")
        # "0.0###" with the regional decimal separator.
        if answer not in ("2+3*4=14,0", "2+3*4=14.0"):
            d.fail(f"the main pane reads {answer!r}")
        d.log(f"typed and evaluated: {answer}")

        drive("trigger mnutray")
        drive.wait_window(d.TITLE, shown=False)
        d.wait_for(lambda: d.registered_items(), 10, "the icon in the tray")
        item = d.registered_items()[0]
        d.check_menu(item)
        d.activate(item)
        drive.wait_window(d.TITLE)
        d.wait_for(lambda: not d.registered_items(), 10, "the icon gone after Activate")
        d.log('"Свернуть в трей" hid the window behind the icon; Activate brought it back')

        drive("keys Ctrl+R")                   # the results pane: emptied, nothing to save
        drive("keys Shift+Del")
        drive("keys Ctrl+Q")
        drive.wait_window("Korvel")            # "Вы действительно хотите выйти из программы?"
        drive("keys Return")
        d.wait_clean_exit(proc, "Ctrl+Q and Enter")
        d.log("Ctrl+Q and Enter ended the program with status 0")
        d.log("passed")
    finally:
        d.stop_all(proc, *helpers)


if __name__ == "__main__":
    main()
