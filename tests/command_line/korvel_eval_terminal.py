#!/usr/bin/env python3
"""korvel-eval typed at a terminal: a private tmux server types into it.

Lines are edited with Left, Home, Right, Delete and BackSpace, also over Cyrillic
letters, and recalled with Up; the history file keeps them from one run to the
next and is cut back when it grows long. Output sent to a file gets the answers
only, and piped input leaves the history alone.

    korvel_eval_terminal.py KORVEL_EVAL
"""

import os
import shlex
import shutil
import subprocess
import sys
import tempfile
import time

HISTORY = "korvel-eval-history.txt"


def fail(msg):
    print(f"korvel_eval_terminal: FAILED: {msg}", flush=True)
    sys.exit(1)


class Terminal:
    """A private tmux server (its socket in the test's folder) with one session per run."""

    def __init__(self, folder):
        self.folder = folder
        self.socket = os.path.join(folder, "tmux.socket")
        self.config = os.path.join(folder, "tmux.conf")
        with open(self.config, "w") as f:
            f.write("set -g remain-on-exit on\n")  # the last screen stays readable
        self.session = None

    def tmux(self, *args):
        return subprocess.run(["tmux", "-S", self.socket, "-f", self.config, *args],
                              capture_output=True, text=True, check=True).stdout

    def start(self, session, command):
        """Runs the command in a new 80x24 session; its exit status goes to a file."""
        self.session = session
        self.status = os.path.join(self.folder, f"{session}.status")
        self.tmux("new-session", "-d", "-s", session, "-x", "80", "-y", "24",
                  f"{command}; echo $? > {shlex.quote(self.status)}")

    def type(self, text):
        self.tmux("send-keys", "-t", self.session, "-l", text)

    def keys(self, *names):
        self.tmux("send-keys", "-t", self.session, *names)

    def screen(self):
        lines = self.tmux("capture-pane", "-p", "-t", self.session).split("\n")
        lines = [l.rstrip() for l in lines]
        while lines and not lines[-1]:
            lines.pop()
        return lines

    def wait(self, predicate, what):
        end = time.time() + 20
        while time.time() < end:
            if predicate():
                return
            time.sleep(0.05)
        fail(f"{self.session}: timed out waiting for {what}; the screen holds {self.screen()}")

    def wait_screen(self, expected):
        expected = [l.rstrip() for l in expected]  # the screen's lines end at their text
        self.wait(lambda: self.screen() == expected, f"the screen {expected}")

    def wait_exit(self, status):
        def written():
            return os.path.exists(self.status) and open(self.status).read().endswith("\n")

        self.wait(written, "the end of korvel-eval")
        got = open(self.status).read().strip()
        if got != str(status):
            fail(f"{self.session}: exit status {got}, expected {status}")

    def stop(self):
        subprocess.run(["tmux", "-S", self.socket, "kill-server"], capture_output=True)


def main():
    if len(sys.argv) != 2:
        fail("usage: korvel_eval_terminal.py KORVEL_EVAL")
    program = os.path.abspath(sys.argv[1])
    if not shutil.which("tmux"):
        fail("tmux is not installed (scripts/install-deps installs it)")
    home = tempfile.mkdtemp(prefix="korvel-eval-terminal-")
    history = os.path.join(home, HISTORY)
    # A long history from earlier runs: the start cuts it back to the newest 1000.
    old = [f"0+{n}" for n in range(1, 2501)]
    with open(history, "w") as f:
        f.write("".join(line + "\n" for line in old))
    env = {"HOME": home, "KORVEL_HOME": home, "LC_ALL": "C.UTF-8", "TERM": "screen"}
    # A sanitizer build keeps the settings it runs its tests with.
    env.update({k: v for k, v in os.environ.items() if k in ("ASAN_OPTIONS", "UBSAN_OPTIONS")})

    def command_with(variables):
        return "env -i " + " ".join(f"{k}={shlex.quote(v)}" for k, v in variables.items()) + \
            " " + shlex.quote(program)

    command = command_with(env)
    no_locale = command_with({k: v for k, v in env.items() if k != "LC_ALL"})
    term = Terminal(home)
    try:
        term.start("edit", command)
        term.wait_screen(["> "])
        # Each line is typed at the prompt: keys typed ahead meet the terminal's own
        # line editing between two lines, as with any line editor.
        shown = []

        def answered(line, answer):
            shown.extend([f"> {line}", answer])
            term.wait_screen(shown + ["> "])

        # Left twice, BackSpace takes the 2, a 0 goes in its place.
        term.type("12+3")
        term.keys("Left", "Left", "BSpace")
        term.type("0")
        term.keys("Enter")
        answered("10+3", "10+3=13.0")
        # Home, Right, then two Deletes each take a whole Cyrillic letter.
        term.type("1ыы+2")
        term.keys("Home", "Right", "DC", "DC", "Enter")
        answered("1+2", "1+2=3.0")
        term.type("7ж")
        term.keys("BSpace")
        term.type("*2")
        term.keys("Enter")
        answered("7*2", "7*2=14.0")
        term.keys("Up", "Up", "Up", "Enter")
        answered("10+3", "10+3=13.0")
        term.type("2+ы")
        term.keys("Enter")
        term.wait(lambda: term.screen()[-1] == ">", "the prompt after the failure")
        if not any(l.startswith("Error: ") for l in term.screen()):
            fail(f"no error shown for 2+ы: {term.screen()}")
        term.keys("C-d")
        term.wait_exit(1)

        typed = ["10+3", "1+2", "7*2", "10+3", "2+ы"]
        lines = open(history, encoding="utf-8").read().split("\n")
        if lines != old[-1000:] + typed + [""]:
            fail(f"the history holds {len(lines)} lines, ending {lines[-8:]}")

        # The next run recalls the last line from the file; one BackSpace takes its ы.
        term.start("recall", command)
        term.wait_screen(["> "])
        term.keys("Up")
        term.wait_screen(["> 2+ы"])
        term.keys("BSpace")
        term.type("1")
        term.keys("Enter")
        term.wait_screen(["> 2+1", "2+1=3.0", "> "])
        term.keys("C-d")
        term.wait_exit(0)

        # Output sent to a file gets the answers only; the editing stays on the terminal.
        # No locale this time: a Cyrillic letter is still one character.
        out = os.path.join(home, "out.txt")
        term.start("redirected", f"{no_locale} > {shlex.quote(out)}")
        term.wait_screen(["> "])
        term.keys("Up", "BSpace")
        term.type("2ж")
        term.keys("BSpace", "Enter")
        term.wait_screen(["> 2+2", "> "])
        term.keys("C-d")
        term.wait_exit(0)
        if open(out, encoding="utf-8").read() != "2+2=4.0\n":
            fail(f"the output file holds {open(out, 'rb').read()!r}")

        # Piped input is read as always: no prompt, nothing added to the history.
        piped = subprocess.run([program], input="5*5\n", capture_output=True, text=True,
                               env=env, timeout=60)
        if piped.stdout != "5*5=25.0\n" or piped.returncode != 0:
            fail(f"piped input gave {piped.stdout!r}, status {piped.returncode}")
        lines = open(history, encoding="utf-8").read().split("\n")
        if lines[-4:] != ["2+ы", "2+1", "2+2", ""]:
            fail(f"the history ends {lines[-6:]}")
        print("korvel_eval_terminal: PASSED", flush=True)
    finally:
        term.stop()
        shutil.rmtree(home, ignore_errors=True)


if __name__ == "__main__":
    main()
