#!/usr/bin/env python3
"""The manual pages as man shows them, from a narrow terminal to a wide one: no word is
hyphenated (the pages are mostly command, option and file names, which a hyphen would
turn into other names), and the command names stay whole.

    man_pages.py PAGE...
"""

import re
import subprocess
import sys

HYPHEN = "\u2010"  # what groff -Tutf8 writes at a hyphenation break


def main():
    pages = sys.argv[1:]
    if not pages:
        print("usage: man_pages.py PAGE...")
        return 1
    failures = []
    for page in pages:
        for width in range(30, 101, 5):
            text = subprocess.run(["groff", "-man", "-Tutf8", "-P-c", f"-rLL={width}n", page],
                                  capture_output=True, text=True, check=True).stdout
            # Bold and underline come as backspace sequences: keep the letters.
            text = re.sub(".\b", "", text)
            for number, line in enumerate(text.split("\n"), start=1):
                if line.rstrip().endswith(HYPHEN) or re.search(r"\bkorvel-$", line.rstrip()):
                    failures.append(f"{page} at {width} columns, line {number}: {line.strip()}")
    for f in failures:
        print(f"man_pages: {f}")
    print("man_pages: " + ("FAILED" if failures else "PASSED"))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
