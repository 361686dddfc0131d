#!/usr/bin/python3
"""A stand-in for a screen reader that takes its time over every key.

Run on the session bus of the test (dbus-run-session).  Listens for every key
press and release through the AT-SPI registry, as readers do, and answers
each after DELAY milliseconds without consuming it; listens for focus events,
which makes Qt's bridge pass its keys to the registry at all.  Prints "ready"
once it listens, then a line for each key as it answers it:
    HEARD press|release <key> <modifiers>
usage: slow_reader.py DELAY
"""

import sys
import time

import pyatspi
from gi.repository import Gio, GLib

delay = int(sys.argv[1]) / 1000.0


def on_key(event):
    time.sleep(delay)
    kind = "press" if event.type == pyatspi.KEY_PRESSED_EVENT else "release"
    print(f"HEARD {kind} {event.event_string} {event.modifiers}", flush=True)
    return False


pyatspi.Registry.registerKeystrokeListener(
    on_key, mask=pyatspi.allModifiers(),
    kind=(pyatspi.KEY_PRESSED_EVENT, pyatspi.KEY_RELEASED_EVENT),
    synchronous=True, preemptive=True)
pyatspi.Registry.registerEventListener(lambda _event: None, "focus:")
# As a reader does: programs are told that one runs.
Gio.bus_get_sync(Gio.BusType.SESSION, None).call_sync(
    "org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Set",
    GLib.Variant("(ssv)", ("org.a11y.Status", "ScreenReaderEnabled", GLib.Variant("b", True))),
    None, Gio.DBusCallFlags.NONE, 5000, None)
print("ready", flush=True)
pyatspi.Registry.start()
