#!/usr/bin/python3
"""Reads the running program through the accessibility bus as a screen reader would: every control
shown in the main window has a name, and a topic opened from the Contents window's search gives
its page's working as a document of spoken lines."""
import subprocess
import sys
import time

import pyatspi


def find(node, wanted, found=None):
    found = [] if found is None else found
    try:
        if wanted(node):
            found.append(node)
        for i in range(node.childCount):
            find(node.getChildAtIndex(i), wanted, found)
    except Exception:  # a node that went away while it was read
        pass
    return found


def program():
    desktop = pyatspi.Registry.getDesktop(0)
    for _ in range(300):
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == "Zalvetta" and find(app, lambda a: a.getRoleName() == "text"):
                return app
        time.sleep(0.1)
    sys.exit("check-accessibility: the program did not appear on the accessibility bus")


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


CONTROLS = {"push button", "check box", "text", "combo box", "spin button", "toggle button", "radio button"}
app = program()
unnamed = find(app, lambda a: a.getRoleName() in CONTROLS and not a.name and showing(a))
if unnamed:
    sys.exit("check-accessibility: controls without a name: "
             + ", ".join(f"{u.getRoleName()} in {u.parent.name!r}" for u in unnamed))

searches = find(app, lambda a: a.getRoleName() == "text" and a.name == "Search")
if not searches:
    sys.exit("check-accessibility: the Contents window's search box was not found by its name")
searches[0].queryComponent().grabFocus()
time.sleep(0.5)
subprocess.run(["xdotool", "type", "--delay", "40", "Proper and Improper"], check=True)
time.sleep(0.5)
subprocess.run(["xdotool", "key", "Tab", "Return"], check=True)

caption = "Proper and Improper Fractions"
page = []
for _ in range(200):
    frames = find(app, lambda a: a.getRoleName() == "frame" and caption in (a.name or ""))
    page = frames and find(frames[0], lambda a: a.getRoleName() == "document frame")
    if page:
        break
    time.sleep(0.1)
if not page:
    sys.exit(f"check-accessibility: no page was read in a window titled {caption!r}")
document = page[0]
text = document.queryText().getText(0, -1)
lines = [document.getChildAtIndex(i).name for i in range(document.childCount)]
print(f"check-accessibility: {caption}: {len(lines)} lines read, the first: {lines[:3]}")
if len(lines) < 5 or text.split("\n") != lines:
    sys.exit(f"check-accessibility: the page's text and its lines differ: {text!r} against {lines!r}")
if not any(" over " in line for line in lines):
    sys.exit(f"check-accessibility: no fraction is read as words: {lines!r}")
