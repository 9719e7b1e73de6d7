#!/usr/bin/python3
"""Starts a program on the X display $DISPLAY and prints the milliseconds from
its start to its first pixels on the screen: the first drawing, told by the
DAMAGE extension, within a window of the program's that is mapped. (The
server's filling of a window's background when it is mapped counts: the
window shows then.) The program is stopped then. The times are the X
server's: no window manager is needed, and the probe's own delays do not
count.

    first_paint.py [--timeout SECONDS] program [arguments...]

Exit status 1 when the program ends or the time runs out before it shows.
"""

import select
import subprocess
import sys
import time

from Xlib import X, Xatom, display
from Xlib.ext import damage


class Probe:
    def __init__(self):
        self.display = display.Display()
        self.display.damage_query_version()
        self.root = self.display.screen().root
        # A window of the probe's own, whose property changes tell the
        # server's time.
        self.clock = self.root.create_window(0, 0, 1, 1, 0, X.CopyFromParent,
                                             event_mask=X.PropertyChangeMask)
        self.stamp = self.display.intern_atom("ORBANEL_FIRST_PAINT_STAMP")
        self.places = {}  # the program's top-level windows: (x, y, width, height)
        self.mapped = set()
        self.root.change_attributes(event_mask=X.SubstructureNotifyMask)
        # Drawing in any window is drawing on the root window's pixels.
        self.root.damage_create(damage.DamageReportRawRectangles)
        self.display.sync()

    def server_time(self):
        self.clock.change_property(self.stamp, Xatom.INTEGER, 32, [0])
        while True:
            event = self.display.next_event()
            if event.type == X.PropertyNotify and event.window.id == self.clock.id:
                return event.time

    def first_paint_ms(self, command, timeout_s):
        start = self.server_time()
        program = subprocess.Popen(command)
        try:
            return self.watch(program, start, time.monotonic() + timeout_s)
        finally:
            program.terminate()
            try:
                program.wait(timeout=10)
            except subprocess.TimeoutExpired:
                program.kill()
                program.wait()

    def watch(self, program, start, deadline):
        while time.monotonic() < deadline and program.poll() is None:
            if not self.display.pending_events():
                select.select([self.display], [], [], 0.1)
            while self.display.pending_events():
                shown_at = self.handle(self.display.next_event())
                if shown_at is not None:
                    return shown_at - start
        return None

    # Returns the server's time of a drawing in a mapped window, else None.
    def handle(self, event):
        if event.__class__.__name__ == "DamageNotify":
            area = event.area
            for window in self.mapped:
                x, y, width, height = self.places[window]
                if (area.x < x + width and x < area.x + area.width and
                        area.y < y + height and y < area.y + area.height):
                    return event.timestamp
        elif event.type in (X.CreateNotify, X.ConfigureNotify):
            if event.type == X.ConfigureNotify and event.window.id not in self.places:
                return None
            self.places[event.window.id] = (event.x, event.y, event.width + 2 * event.border_width,
                                            event.height + 2 * event.border_width)
        elif event.type == X.MapNotify and event.window.id in self.places:
            self.mapped.add(event.window.id)
        elif event.type in (X.UnmapNotify, X.DestroyNotify):
            self.mapped.discard(event.window.id)
        return None


def main(argv):
    timeout_s = 30.0
    if len(argv) > 2 and argv[1] == "--timeout":
        timeout_s = float(argv[2])
        argv = argv[2:]
    if len(argv) < 2:
        sys.exit(__doc__)
    ms = Probe().first_paint_ms(argv[1:], timeout_s)
    if ms is None:
        sys.exit(f"first_paint.py: {argv[1]} showed nothing")
    print(ms)


if __name__ == "__main__":
    main(sys.argv)
