#!/usr/bin/python3
"""Prints the accessibility tree that a running program shows a screen reader.

    atspi_tree.py PID [--timeout SECONDS] [--states] [--changes SECONDS]

Reads the AT-SPI registry of the session (the program and this script must
share the session bus, e.g. both under one `dbus-run-session`), waits until
the program with process id PID has registered a window, and prints that
program's tree, one line an object, children indented by two spaces below
their parent:

    <role> TAB <name> TAB <description> TAB <relations>

relations is "" or a list separated by "; " of "<relation> <role> <name>",
e.g. "labelled by label 赤の輝度0～255". Tabs and line breaks inside a name or
description are shown as \\t and \\n, so that each object stays on one line.
With --states, each line ends in one more field: those of the states
"focusable", "focused" and "checked" that the object is in, separated by
spaces.
Fails (status 1) when the program shows no window within the time-out.

With --changes, prints instead, for that many seconds after the program has
shown its window, each change that the program tells screen readers of: a
name or description of one of its objects, or a window that became active or
no longer is; one line a change:

    <name|description|activate|deactivate> TAB <role> TAB <name> TAB <description>

with the object's name and description as they stand after the change.
"""

import argparse
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402


def one_line(text):
    return (text or "").replace("\t", "\\t").replace("\n", "\\n")


def relations(accessible):
    shown = []
    for relation in accessible.get_relation_set() or []:
        kind = relation.get_relation_type().value_nick.replace("-", " ")
        for i in range(relation.get_n_targets()):
            target = relation.get_target(i)
            shown.append(f"{kind} {target.get_role_name()} {one_line(target.get_name())}")
    return "; ".join(shown)


SHOWN_STATES = (("focusable", Atspi.StateType.FOCUSABLE), ("focused", Atspi.StateType.FOCUSED),
                ("checked", Atspi.StateType.CHECKED))


def states(accessible):
    state_set = accessible.get_state_set()
    return " ".join(name for name, state in SHOWN_STATES if state_set.contains(state))


def print_tree(accessible, depth, out, with_states):
    fields = [
        accessible.get_role_name(),
        one_line(accessible.get_name()),
        one_line(accessible.get_description()),
        relations(accessible),
    ]
    if with_states:
        fields.append(states(accessible))
    out.write("  " * depth + "\t".join(fields) + "\n")
    for i in range(accessible.get_child_count()):
        child = accessible.get_child_at_index(i)
        if child is not None:
            print_tree(child, depth + 1, out, with_states)


def find_application(pid):
    """The program's application object once it has a window, else None."""
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        try:
            if app is not None and app.get_process_id() == pid and app.get_child_count() > 0:
                return app
        except gi.repository.GLib.Error:
            continue  # an application that left while we looked
    return None


def print_changes(pid, seconds, out):
    def changed(event):
        source = event.source
        try:
            if source.get_process_id() != pid:
                return
            kind = event.type.rsplit(":", 1)[-1].removeprefix("accessible-")
            fields = [kind, source.get_role_name(), one_line(source.get_name()),
                      one_line(source.get_description())]
        except GLib.Error:
            return  # an object that left while we looked
        out.write("\t".join(fields) + "\n")
        out.flush()

    listener = Atspi.EventListener.new(changed)
    for kind in ("object:property-change:accessible-name",
                 "object:property-change:accessible-description", "window:activate",
                 "window:deactivate"):
        listener.register(kind)
    GLib.timeout_add(int(seconds * 1000), Atspi.event_quit)
    Atspi.event_main()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("pid", type=int)
    parser.add_argument("--timeout", type=float, default=10.0)
    parser.add_argument("--states", action="store_true")
    parser.add_argument("--changes", type=float, metavar="SECONDS")
    args = parser.parse_args()

    deadline = time.monotonic() + args.timeout
    while (app := find_application(args.pid)) is None:
        if time.monotonic() > deadline:
            print(f"atspi_tree: no accessible window of process {args.pid}", file=sys.stderr)
            return 1
        time.sleep(0.2)
    if args.changes is not None:
        print_changes(args.pid, args.changes, sys.stdout)
    else:
        print_tree(app, 0, sys.stdout, args.states)
    return 0


if __name__ == "__main__":
    sys.exit(main())
