#!/usr/bin/python3
"""One session with a screen reader and capcode on an X display.

Run inside a private session bus (dbus-run-session), with DISPLAY set and a
HOME of its own.  Starts the reader, then capcode; types key groups with xdotool,
each after the one before has been handled; prints what a reader finds:
    EVENT <type> | <role> | <name> | <detail1> | <text>    events from capcode
    TREE <role> | <name> | <description> | <text>    capcode's objects
    FOCUSED <role> | <name>                     capcode's focused objects after a step
    OPEN <title>                                a list still open after a step
    SAID <text>                                 what Orca spoke
    HEARD <press|release> <key> <mods> <ms>     a key the stand-in reader answered,
                                                ms after its group was typed
    SETTLED <how>                               how the wait after a step ended
    STEP <n>                                    before key group n
usage: screen_reader_session.py PROGRAM READER GROUP...
(GROUP: DELAY:KEYS, or action:NAME for the press action of the menu item of
that accessible name, taken as switch access does, with no list open)
(READER: orca:LOG for Orca writing its debug log to LOG, or slow:MS for
slow_reader.py answering each key after MS milliseconds; DELAY: milliseconds
between the keys of a group)
"""

import os

import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

program, reader, key_groups = sys.argv[1], sys.argv[2], sys.argv[3:]
reader_kind, reader_setting = reader.split(":", 1)
out = sys.stdout


def say(line):
    out.write(line.replace("\n", " ") + "\n")
    out.flush()


def app_of(accessible):
    try:
        return accessible.getApplication().name
    except Exception:  # objects that went away
        return ""


def on_event(event):
    if app_of(event.source) != "capcode":
        return
    try:
        role, name = event.source.getRoleName(), event.source.name
    except Exception:
        role, name = "?", ""
    text = event.any_data if isinstance(event.any_data, str) else ""
    say(f"EVENT {event.type} | {role} | {name} | {event.detail1} | {text}")


def find_app(name):
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.name == name:
            return app
    return None


def dump(accessible):
    try:
        text = accessible.queryText().getText(0, -1)
    except NotImplementedError:
        text = ""
    say(f"TREE {accessible.getRoleName()} | {accessible.name} | {accessible.description} | {text}")
    if accessible.getRoleName() == "popup menu":
        return
    for child in accessible:
        if child is not None:
            dump(child)


def gather(accessible, pick):
    """What pick gives for capcode's objects, where it gives anything (the
    lists are searched, not their items)."""
    found = []
    try:
        picked = pick(accessible)
        if picked is not None:
            found.append(picked)
        if accessible.getRoleName() == "popup menu":
            return found
        for child in accessible:
            if child is not None:
                found += gather(child, pick)
    except Exception:  # objects that went away
        pass
    return found


def focused(accessible):
    """capcode's objects that have the focus (lists are not searched)."""
    return gather(accessible,
                  lambda a: a if a.getState().contains(pyatspi.STATE_FOCUSED) else None)


def open_lists(accessible):
    """The titles of capcode's lists that are showing."""
    def title(a):
        if a.getRoleName() != "popup menu" or not a.getState().contains(pyatspi.STATE_SHOWING):
            return None
        return a.parent.name if a.parent else "?"
    return gather(accessible, title)


def item_named(accessible, name):
    try:
        if accessible.getRoleName() == "menu item" and accessible.name == name:
            return accessible
        for child in accessible:
            if child is not None:
                found = item_named(child, name)
                if found is not None:
                    return found
    except Exception:
        pass
    return None


def wait_for(condition, seconds):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if condition():
            return True
        time.sleep(0.2)
    return False


def start_reader():
    if reader_kind == "orca":
        orca = subprocess.Popen(["orca", "--replace", "--debug-file=" + reader_setting],
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        return orca if wait_for(lambda: find_app("orca") is not None, 90) else None
    slow = subprocess.Popen(["/usr/bin/python3",
                             os.path.join(os.path.dirname(__file__), "slow_reader.py"),
                             reader_setting], stdout=subprocess.PIPE, text=True)
    if slow.stdout.readline().strip() != "ready":
        return None
    GLib.io_add_watch(slow.stdout, GLib.PRIORITY_DEFAULT, GLib.IO_IN | GLib.IO_HUP, heard)
    return slow


step_started = time.monotonic()


def heard(stream, _condition):
    """Passes on what the stand-in reader answered, with when."""
    line = stream.readline()
    if not line:
        return False
    after = round((time.monotonic() - step_started) * 1000)
    say(f"{line.strip()} {after}")
    return True


def still(path, quiet):
    """Waits until the file has not grown for `quiet` seconds."""
    size, since = -1, time.monotonic()
    while True:
        now = os.path.getsize(path) if os.path.exists(path) else 0
        if now != size:
            size, since = now, time.monotonic()
        elif time.monotonic() - since >= quiet:
            return
        yield 0.2


keys_of_step = ""


def step_done(log_before, limit=20.0):
    """Waits until the step's keys have been handled: no list open and the
    focus on one of capcode's objects that is no menu item, then half a
    second more (Qt's bridge holds a key until the reader answers, a tenth
    of a second at most: the window has every key by then, however far
    behind the stand-in reader is); then, with Orca, until its log is still.
    Orca logs each event it takes: where its log does not grow at all after
    a step, Orca has stopped answering."""
    if reader_kind == "orca":
        waited = time.monotonic() + 15
        while os.path.getsize(reader_setting) <= log_before:
            if time.monotonic() > waited:
                raise RuntimeError(f"orca stopped answering after {keys_of_step}")
            yield 0.2
    deadline = time.monotonic() + limit
    while True:
        app = find_app("capcode")
        now = focused(app) if app is not None else []
        if (now and not open_lists(app) and
                all(f.getRoleName() not in ("menu item", "menu", "menu bar") for f in now)):
            say(f"SETTLED after {time.monotonic() - step_started:.2f} s")
            break
        if time.monotonic() >= deadline:
            say(f"SETTLED never, after {limit:.0f} s")
            break
        yield 0.2
    yield 0.5
    if reader_kind == "orca":
        yield from still(reader_setting, 3.0)


def settle(path, quiet=3.0, limit=30.0):
    deadline = time.monotonic() + limit
    size, still = -1, 0.0
    while time.monotonic() < deadline and still < quiet:
        now = os.path.getsize(path) if os.path.exists(path) else 0
        still = still + 0.5 if now == size else 0.0
        size = now
        yield 0.5


def steps():
    reader_process = start_reader()
    if reader_process is None:
        say(f"ERROR {reader_kind} did not start")
        return
    window = subprocess.Popen([program], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    found = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name",
                            "^Velmaroth /Kemet etc/$"], capture_output=True, text=True,
                           timeout=30)
    if found.returncode != 0 or not wait_for(lambda: find_app("capcode") is not None, 30):
        say("ERROR capcode did not start")
        return
    # Without a window manager the focus is given by hand.
    subprocess.run(["xdotool", "windowfocus", "--sync", found.stdout.split()[0]], timeout=30)
    yield 2.0
    for number, keys in enumerate(key_groups):
        say(f"STEP {number}")
        log_before = os.path.getsize(reader_setting) if reader_kind == "orca" else 0
        global keys_of_step, step_started
        keys_of_step = keys
        step_started = time.monotonic()
        delay, keys = keys.split(":", 1)
        if delay == "action":
            item = item_named(find_app("capcode"), keys)
            if item is None:
                say(f"ERROR no menu item {keys}")
                return
            item.queryAction().doAction(0)
        else:
            subprocess.run(["xdotool", "key", "--delay", delay] + keys.split(), timeout=30)
        yield from step_done(log_before)
        app = find_app("capcode")
        dump(app)
        for f in focused(app):
            say(f"FOCUSED {f.getRoleName()} | {f.name}")
        for title in open_lists(app):
            say(f"OPEN {title}")
    if reader_kind == "orca":
        # Orca speaks behind the events; stop it once its log has been still
        # for a while.
        yield from settle(reader_setting, quiet=5.0)
    for process in (window, reader_process):
        process.terminate()
        try:
            process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            process.kill()
    if reader_kind != "orca":
        return
    with open(reader_setting, encoding="utf-8", errors="replace") as log:
        for line in log:
            said = re.search(r"SPEECH OUTPUT: '(.*)' ?\{", line)
            if said:
                say("SAID " + said.group(1))


def run(sequence):
    try:
        delay = next(sequence)
    except BaseException as error:  # the end, or a step that failed
        if not isinstance(error, StopIteration):
            say(f"ERROR {error!r}")
        pyatspi.Registry.stop()
        return False
    GLib.timeout_add(int(delay * 1000), run, sequence)
    return False


for kind in ["object:text-changed", "object:state-changed:sensitive", "focus:",
             "object:property-change:accessible-name",
             "object:property-change:accessible-description"]:
    pyatspi.Registry.registerEventListener(on_event, kind)
GLib.timeout_add(10, run, steps())
pyatspi.Registry.start()
