#!/usr/bin/python3
"""The game as a screen reader sees it over AT-SPI: names, descriptions, the selectors' labels
and items, the board as a table whose cells a reader can measure and press.

    atspi_view.py <path to brenvik>

Run inside with_screen_reader.sh, which provides the display, the accessibility bus and Qt's
bridge. Exits 77 when python3-dbus is missing.
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

try:
    import dbus
except ImportError:
    print("SKIP: python3-dbus is not installed", file=sys.stderr)
    sys.exit(77)

ACCESSIBLE = "org.a11y.atspi.Accessible"
failures = []


def check(what, actual, expected):
    if actual != expected:
        failures.append(f"{what}: {actual!r}, expected {expected!r}")


class Node:
    def __init__(self, bus, name, path):
        self.bus, self.name, self.path = bus, name, path
        self.object = bus.get_object(name, path)

    def prop(self, interface, prop):
        return self.object.Get(interface, prop, dbus_interface="org.freedesktop.DBus.Properties")

    def call(self, interface, method, *args):
        return getattr(self.object, method)(*args, dbus_interface=interface)

    @property
    def label(self):
        return str(self.prop(ACCESSIBLE, "Name"))

    @property
    def description(self):
        return str(self.prop(ACCESSIBLE, "Description"))

    @property
    def role(self):
        return str(self.call(ACCESSIBLE, "GetRoleName"))

    def children(self):
        return [Node(self.bus, n, p) for (n, p) in self.call(ACCESSIBLE, "GetChildren")]

    def walk(self):
        yield self
        if self.role != "table":  # its cells are reached through the table interface
            for child in self.children():
                yield from child.walk()


def wait_for(seconds, probe):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = probe()
        if found:
            return found
        time.sleep(0.05)
    return None


def main():
    game = os.path.abspath(sys.argv[1])
    session = dbus.SessionBus()
    address = session.get_object("org.a11y.Bus", "/org/a11y/bus").GetAddress(
        dbus_interface="org.a11y.Bus")
    bus = dbus.bus.BusConnection(address)
    registry = Node(bus, "org.a11y.atspi.Registry", "/org/a11y/atspi/accessible/root")

    work = tempfile.mkdtemp()
    log = open(os.path.join(work, "game.log"), "w")
    process = subprocess.Popen([game], cwd=work, stdout=log, stderr=subprocess.STDOUT)
    try:
        def application():
            for app in registry.children():
                try:
                    if app.label == "brenvik" and app.children():
                        return app
                except dbus.DBusException:
                    pass
            return None

        app = wait_for(10, application)
        if app is None:
            print("FAIL: the game never appeared on the accessibility bus", file=sys.stderr)
            return 1
        nodes = list(app.walk())
        frame = nodes[1]
        check("window role", frame.role, "frame")
        check("window name", frame.label, "Brenvik")
        # What a reader speaks as the window appears: the keys are told there.
        check("window description", frame.description,
              "A puzzle of lights and switches. Arrow keys move, Space sets or clears the "
              "switch, F1: how to play")

        by_name = {}
        for node in nodes:
            by_name.setdefault((node.role, node.label), node)
        for name, item, label in [("Type", "A", "Type:"), ("Width", "8", "Width:"),
                                  ("Height", "4", "Height:"), ("Level", "1", "Level:")]:
            combo = by_name.get(("combo box", name))
            if combo is None:
                failures.append(f"no combo box named {name!r}")
                continue
            check(f"{name} item", str(combo.call("org.a11y.atspi.Text", "GetText", 0, -1)), item)
            check(f"{name} description empty", combo.description == "", False)
            labels = [Node(bus, n, p).label for (kind, targets) in
                      combo.call(ACCESSIBLE, "GetRelationSet") for (n, p) in targets]
            check(f"{name} labelled by", labels, [label])
        for button in ["Start", "Reset", "End"]:
            check(f"button {button}", ("push button", button) in by_name, True)
        check("count label", ("label", "Count:0/2") in by_name, True)

        board = by_name.get(("table", "Board"))
        if board is None:
            failures.append("no table named Board")
        else:
            table = "org.a11y.atspi.Table"
            check("rows", int(board.prop(table, "NRows")), 3)
            check("columns", int(board.prop(table, "NColumns")), 8)
            # The query that crashes a game whose cells are no table cells.
            extents = board.call(table, "GetRowColumnExtentsAtIndex", 2 * 8 + 4)
            check("extents of the switch in column 5",
                  [bool(extents[0])] + [int(x) for x in extents[1:5]], [True, 2, 4, 1, 1])
            switch = Node(bus, *board.call(table, "GetAccessibleAt", 2, 4))
            check("switch", switch.label, "Switch, column 5, not set")
            switch.call("org.a11y.atspi.Action", "DoAction", 0)
            check("switch after its action",
                  wait_for(5, lambda: switch.label if switch.label.endswith(", set") else None),
                  "Switch, column 5, set")
            check("count after the press",
                  wait_for(5, lambda: any(n.label == "Count:1/2" for n in app.walk())), True)

        end = by_name.get(("push button", "End"))
        if end is not None:
            end.call("org.a11y.atspi.Action", "DoAction", 0)
            try:
                process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                failures.append("End's action did not close the game")
            check("game's exit code", process.returncode, 0)
            check("saved on End", os.path.exists(os.path.join(work, "Brenvik.dat")), True)
    finally:
        if process.poll() is None:
            process.kill()
            process.wait()
        log.close()

    for failure in failures:
        print("FAIL:", failure, file=sys.stderr)
    if failures:
        with open(os.path.join(work, "game.log")) as game_log:
            sys.stderr.write(game_log.read())
    shutil.rmtree(work, ignore_errors=True)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
