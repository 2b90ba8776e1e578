#!/usr/bin/python3
"""The real program read by a real AT-SPI client.

Runs in a D-Bus session of its own (it re-runs itself under
dbus-run-session), with at-spi2-core's accessibility bus and registry, an
Xvfb of its own, and pyatspi as the client: the tree of the dialog, the
groups and rows with their states, actions (a check box toggled, a group
collapsed and expanded, the task link, a button, a menu item) and what the
list then shows (through AT-SPI and the program's state dump), the events
of keyboard focus changes made with real key presses (XTest), and a start
without an accessibility bus that loads no bridge.

  atspi_test.py PROGRAM [unittest arguments]

Exits with 77 (CTest's "skipped") when dbus-run-session, at-spi2-core,
pyatspi or Xvfb are not installed (tools/install-deps installs them).
"""
import ctypes
import json
import os
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest
import warnings

SKIP = 77
LAUNCHER = "/usr/libexec/at-spi-bus-launcher"


def missing_tools():
    missing = [t for t in ("dbus-run-session", "dbus-send", "Xvfb") if not shutil.which(t)]
    if not os.access(LAUNCHER, os.X_OK):
        missing.append("at-spi2-core")
    try:
        import pyatspi  # noqa: F401
    except ImportError:
        missing.append("python3-pyatspi")
    try:
        ctypes.CDLL("libXtst.so.6")
    except OSError:
        missing.append("libxtst6")
    return missing


if __name__ == "__main__" and "TOVRELL_ATSPI_SESSION" not in os.environ:
    missing = missing_tools()
    if missing:
        print("SKIPPED: cannot run an AT-SPI client here, missing: " + ", ".join(missing))
        sys.exit(SKIP)
    # The accessibility bus's launcher makes its socket in XDG_RUNTIME_DIR
    # (else in ~/.cache/at-spi, one place for all of the user's sessions,
    # where a second run at the same time, another checkout's say, would
    # take it over): this session gets a folder of its own. Nor does it
    # look at the desktop's display, whose root window may name the
    # desktop's own bus.
    runtime = tempfile.mkdtemp(prefix="tovrell-atspi-session-")
    env = dict(os.environ, TOVRELL_ATSPI_SESSION="1", XDG_RUNTIME_DIR=runtime)
    for name in ("AT_SPI_BUS_ADDRESS", "NO_AT_BRIDGE", "TOVRELL_HOST", "TOVRELL_DUMP", "TOVRELL_TRACE", "DISPLAY"):
        env.pop(name, None)
    try:
        status = subprocess.call(["dbus-run-session", "--", sys.executable] + sys.argv, env=env)
    finally:
        shutil.rmtree(runtime, ignore_errors=True)
    sys.exit(status)

warnings.filterwarnings("ignore", category=DeprecationWarning)  # pyatspi's own calls of older Atspi names
import pyatspi  # noqa: E402
from gi.repository import GLib  # noqa: E402

PROGRAM = sys.argv[1] if len(sys.argv) > 1 else ""
XK_TAB, XK_DOWN, XK_SPACE, XK_ALT_L = 0xFF09, 0xFF54, 0x20, 0xFFE9


def pump(seconds=0.0):
    """Lets pyatspi's events arrive for `seconds`."""
    end = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while True:
        while context.iteration(False):
            pass
        if time.monotonic() >= end:
            return
        time.sleep(0.02)


# Generous: a loaded machine passes, only more slowly.
WAIT = 30


def wait_for(condition, seconds=WAIT, what="condition"):
    end = time.monotonic() + seconds
    while True:
        try:
            value = condition()
        except Exception:  # a node that went away while being read
            value = None
        if value:
            return value
        if time.monotonic() >= end:
            raise AssertionError("timed out waiting for " + what)
        pump(0.05)


def states(node):
    return {pyatspi.stateToString(s) for s in node.getState().getStates()}


def children(node):
    return [node.getChildAtIndex(i) for i in range(node.childCount)]


def actions(node):
    try:
        action = node.queryAction()
    except NotImplementedError:
        return []
    return [action.getName(i) for i in range(action.nActions)]


def do(node, name):
    action = node.queryAction()
    for i in range(action.nActions):
        if action.getName(i) == name:
            return action.doAction(i)
    raise AssertionError("%s has no action %r" % (node.name, name))


def find(node, role, name=None):
    """Depth-first: the first node of `role` (and `name`) at or below `node`."""
    if node.getRoleName() == role and (name is None or node.name == name):
        return node
    for child in children(node):
        found = find(child, role, name)
        if found is not None:
            return found
    return None


def a11y_bus_call(*args):
    subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus"] + list(args),
                   check=True, stdout=subprocess.DEVNULL)


def set_a11y_enabled(on):
    a11y_bus_call("org.freedesktop.DBus.Properties.Set", "string:org.a11y.Status", "string:IsEnabled",
                  "variant:boolean:" + ("true" if on else "false"))


class XServer:
    """Xvfb on a display number it picks itself (-displayfd) and names once
    it accepts connections: tests running side by side never share one."""

    def __init__(self):
        read_end, write_end = os.pipe()
        self.process = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24",
                                         "-nolisten", "tcp"], pass_fds=(write_end,),
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        number = b""
        end = time.monotonic() + 60  # a slow machine takes its time
        while time.monotonic() < end and select.select([read_end], [], [], end - time.monotonic())[0]:
            c = os.read(read_end, 1)
            if not c or c == b"\n":
                break
            number += c
        os.close(read_end)
        self.xlib = ctypes.CDLL("libX11.so.6")
        self.xlib.XOpenDisplay.restype = ctypes.c_void_p
        self.xlib.XInternAtom.restype = ctypes.c_ulong
        self.xlib.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        self.xlib.XGetWindowProperty.argtypes = [
            ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_long, ctypes.c_long, ctypes.c_int,
            ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_int),
            ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_void_p)]
        # A window gone while it is looked at is no reason to end the test.
        self.ignore_errors = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)(lambda d, e: 0)
        self.xlib.XSetErrorHandler(self.ignore_errors)
        self.xtst = ctypes.CDLL("libXtst.so.6")
        self.display = ":" + number.decode()
        self.connection = self.xlib.XOpenDisplay(self.display.encode()) if number else None
        if not self.connection:
            self.close()
            raise RuntimeError("Xvfb did not start (display %r)" % self.display)

    def key(self, keysym, modifier=None):
        """A real key press and release, as the X server delivers typed keys."""
        code = lambda sym: self.xlib.XKeysymToKeycode(ctypes.c_void_p(self.connection), ctypes.c_ulong(sym))
        d = ctypes.c_void_p(self.connection)
        if modifier:
            self.xtst.XTestFakeKeyEvent(d, code(modifier), True, 0)
        self.xtst.XTestFakeKeyEvent(d, code(keysym), True, 0)
        self.xtst.XTestFakeKeyEvent(d, code(keysym), False, 0)
        if modifier:
            self.xtst.XTestFakeKeyEvent(d, code(modifier), False, 0)
        self.xlib.XFlush(d)

    def focus_pid(self):
        """The process whose window has the keyboard focus (its _NET_WM_PID)."""
        d = ctypes.c_void_p(self.connection)
        window, revert = ctypes.c_ulong(), ctypes.c_int()
        self.xlib.XGetInputFocus(d, ctypes.byref(window), ctypes.byref(revert))
        if window.value in (0, 1):  # None, PointerRoot
            return None
        kind, size, count, after, data = ctypes.c_ulong(), ctypes.c_int(), ctypes.c_ulong(), ctypes.c_ulong(), \
            ctypes.c_void_p()
        pid = self.xlib.XInternAtom(d, b"_NET_WM_PID", False)
        found = None
        if self.xlib.XGetWindowProperty(d, window, pid, 0, 1, False, 0, ctypes.byref(kind), ctypes.byref(size),
                                        ctypes.byref(count), ctypes.byref(after), ctypes.byref(data)) == 0:
            if data.value and size.value == 32 and count.value == 1:
                found = ctypes.cast(data, ctypes.POINTER(ctypes.c_long))[0]
            if data.value:
                self.xlib.XFree(data)
        return found

    def wait_for_keyboard(self, program):
        """Until `program` has the keyboard: the server sends keys to the focused window."""
        wait_for(lambda: self.focus_pid() == program.process.pid, WAIT, "the program's window focused on the X server")

    def close(self):
        if self.connection:
            self.xlib.XCloseDisplay(ctypes.c_void_p(self.connection))
            self.connection = None
        self.process.terminate()
        self.process.wait()


class Program:
    """The program on the X server, with its state dump."""

    def __init__(self, x, env_changes=None):
        self.folder = tempfile.mkdtemp(prefix="tovrell-atspi-")
        self.dump_path = os.path.join(self.folder, "dump.json")
        env = dict(os.environ, DISPLAY=x.display, TOVRELL_HOST="x11", TOVRELL_DUMP=self.dump_path,
                   TOVRELL_TRACE="access")
        for name, value in (env_changes or {}).items():
            if value is None:
                env.pop(name, None)
            else:
                env[name] = value
        self.log = open(os.path.join(self.folder, "stderr.txt"), "w+")
        self.process = subprocess.Popen([PROGRAM], env=env, stderr=self.log)
        wait_for(lambda: "Malmoe" in self.dump_text(), 2 * WAIT, "the dialog in the state dump")

    def dump_text(self):
        try:
            with open(self.dump_path) as f:
                return f.read()
        except OSError:
            return ""

    def dump(self):
        return json.loads(self.dump_text())

    def list_dump(self):
        for window in self.dump()["windows"]:
            if window.get("listview"):
                return window["listview"]
        raise AssertionError("no list-view in the dump")

    def trace(self):
        self.log.flush()
        self.log.seek(0)
        return self.log.read()

    def mapped_files(self):
        with open("/proc/%d/maps" % self.process.pid) as f:
            return f.read()

    def application(self):
        def found():
            for app in pyatspi.Registry.getDesktop(0):
                if app is not None and app.get_process_id() == self.process.pid and app.childCount > 0:
                    return app
            return None
        return wait_for(found, 2 * WAIT, "the program on the accessibility bus")

    def ended(self, seconds=WAIT):
        try:
            return self.process.wait(seconds)
        except subprocess.TimeoutExpired:
            return None

    def close(self):
        if self.process.poll() is None:
            self.process.send_signal(signal.SIGTERM)
            try:
                self.process.wait(5)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        self.log.close()
        shutil.rmtree(self.folder, ignore_errors=True)


class Events:
    """Collects AT-SPI events of the given types from the program `node`
    belongs to."""

    def __init__(self, node, *types):
        self.types = types
        self.seen = []
        pyatspi.Registry.registerEventListener(self.on_event, *types)
        # The program sends only events someone listens to. The registry
        # tells it of the new listener before it answers the registration,
        # and the program handles its messages in order: once it has
        # answered a call made after that, it knows.
        node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)

    def on_event(self, event):
        try:
            name = event.source.name
            role = event.source.getRoleName()
        except Exception:
            name, role = "?", "?"
        self.seen.append((event.type, role, name, event.detail1))

    def wait(self, predicate, what):
        return wait_for(lambda: [e for e in self.seen if predicate(e)], WAIT, what + " (seen: %r)" % self.seen)

    def close(self):
        pyatspi.Registry.deregisterEventListener(self.on_event, *self.types)


class AtSpiTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        # The accessibility bus starts on the first GetAddress, the
        # registry with the first application; then accessibility is on.
        a11y_bus_call("org.a11y.Bus.GetAddress")
        set_a11y_enabled(True)
        cls.x = XServer()

    @classmethod
    def tearDownClass(cls):
        cls.x.close()

    def start(self, env_changes=None):
        program = Program(self.x, env_changes)
        self.addCleanup(program.close)
        return program

    def dialog_parts(self, app):
        dialog = wait_for(lambda: find(app, "dialog", "Tovrell"), WAIT, "the dialog")
        table = wait_for(lambda: find(dialog, "tree table"), WAIT, "the list")
        return dialog, table

    def test_the_tree_of_the_dialog_with_its_groups_and_rows(self):
        program = self.start()
        app = program.application()
        self.assertEqual(app.name, "Tovrell")
        self.assertEqual(app.getRoleName(), "application")
        dialog, table = self.dialog_parts(app)
        self.assertIn("active", states(dialog))
        self.assertEqual([(c.getRoleName(), c.name) for c in children(dialog)],
                         [("push button", "OK"), ("push button", "Cancel"), ("tree table", "")])
        ok, cancel = children(dialog)[:2]
        self.assertIn("is default", states(ok))
        self.assertNotIn("is default", states(cancel))
        self.assertEqual(actions(ok), ["click"])
        self.assertTrue({"focusable", "multiselectable", "manages descendants"} <= states(table))

        parts = children(table)
        self.assertEqual([(c.getRoleName(), c.name) for c in parts],
                         [("table column header", "City"), ("table column header", "State"),
                          ("table column header", "Country"), ("grouping", "Denmark"), ("grouping", "Sweeden")])
        headers = parts[:3]
        self.assertEqual([actions(h) for h in headers], [["click"]] * 3)

        denmark, sweden = parts[3:]
        self.assertEqual(denmark.description, "Subtitle: 3 rows, 3 items")
        self.assertEqual(sweden.description, "Subtitle: 1 rows, 1 item")
        self.assertTrue({"expandable", "expanded"} <= states(denmark))
        self.assertNotIn("collapsed", states(denmark))
        self.assertEqual(actions(denmark), ["expand or contract"])
        self.assertEqual([(c.getRoleName(), c.name) for c in children(denmark)],
                         [("link", "Task: Check Group"), ("table row", "Copenhagen"), ("table row", "Aarhus"),
                          ("table row", "Odense"), ("label", "Group Footer")])
        self.assertEqual(actions(children(denmark)[0]), ["click"])

        copenhagen = children(denmark)[1]
        self.assertEqual(copenhagen.description, "Sjaelland, Denmark")
        self.assertTrue({"selectable", "focusable", "checkable"} <= states(copenhagen))
        self.assertNotIn("checked", states(copenhagen))
        self.assertEqual([(c.getRoleName(), c.name) for c in children(copenhagen)],
                         [("check box", "Copenhagen"), ("table cell", "Copenhagen"), ("table cell", "Sjaelland"),
                          ("table cell", "Denmark")])
        box = children(copenhagen)[0]
        self.assertIn("checkable", states(box))
        self.assertEqual(actions(box), ["toggle"])
        self.assertEqual(children(copenhagen)[2].queryText().getText(0, -1), "Sjaelland")

        grid = table.queryTable()
        self.assertEqual((grid.nRows, grid.nColumns), (4, 3))
        self.assertEqual([grid.getColumnHeader(c).name for c in range(3)], ["City", "State", "Country"])
        self.assertEqual([grid.getAccessibleAt(r, 0).name for r in range(4)],
                         ["Copenhagen", "Aarhus", "Odense", "Malmoe"])
        self.assertEqual(grid.getAccessibleAt(3, 2).name, "Sweeden")

        # What the screen shows is where AT-SPI says it is.
        dumped = program.list_dump()
        x, y, w, h = table.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        first = dumped["rows"][0]["rect"]
        ex, ey, ew, eh = children(copenhagen)[0].parent.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        self.assertEqual((ex, ey), (first[0], first[1]))
        self.assertTrue(x <= ex < x + w and y <= ey < y + h)

    def test_a_check_box_toggled_through_its_action_checks_the_row(self):
        program = self.start()
        _, table = self.dialog_parts(program.application())
        events = Events(table, "object:state-changed:checked")
        aarhus = find(table, "table row", "Aarhus")
        box = children(aarhus)[0]
        self.assertTrue(do(box, "toggle"))
        wait_for(lambda: "checked" in states(box), WAIT, "the check box checked")
        self.assertIn("checked", states(aarhus))
        events.wait(lambda e: e[2] == "Aarhus" and e[3] == 1, "a checked event for Aarhus")
        rows = wait_for(lambda: [r for r in program.list_dump()["rows"] if r["checked"]], WAIT, "a checked row")
        self.assertEqual([r["texts"][0] for r in rows], ["Aarhus"])

        # The row's own toggle does the same, the other way.
        self.assertTrue(do(aarhus, "toggle"))
        wait_for(lambda: "checked" not in states(aarhus), WAIT, "the row unchecked")
        wait_for(lambda: not [r for r in program.list_dump()["rows"] if r["checked"]], WAIT, "no checked row")
        events.close()

    def test_a_group_collapses_and_expands_through_its_action(self):
        program = self.start()
        _, table = self.dialog_parts(program.application())
        events = Events(table, "object:state-changed:expanded", "object:children-changed")
        denmark = find(table, "grouping", "Denmark")
        self.assertTrue(do(denmark, "expand or contract"))
        wait_for(lambda: "collapsed" in states(denmark), WAIT, "Denmark collapsed")
        self.assertNotIn("expanded", states(denmark))
        self.assertIn("expandable", states(denmark))
        self.assertEqual([c.getRoleName() for c in children(denmark)], ["link"])
        self.assertEqual(table.queryTable().nRows, 1)
        events.wait(lambda e: e[0] == "object:state-changed:expanded" and e[2] == "Denmark" and e[3] == 0,
                    "the expanded state going")
        events.wait(lambda e: e[0].startswith("object:children-changed:remove") and e[2] == "Denmark",
                    "the rows leaving the group")
        group = [g for g in program.list_dump()["groups"] if g["header"] == "Denmark"][0]
        self.assertTrue(group["state"] & 1, "LVGS_COLLAPSED in the list's own state")

        self.assertTrue(do(denmark, "expand or contract"))
        wait_for(lambda: "expanded" in states(denmark), WAIT, "Denmark expanded again")
        self.assertEqual(len(children(denmark)), 5)
        self.assertEqual(table.queryTable().nRows, 4)
        events.close()

    def test_the_task_link_checks_its_groups_rows(self):
        program = self.start()
        _, table = self.dialog_parts(program.application())
        sweden = find(table, "grouping", "Sweeden")
        link = children(sweden)[0]
        self.assertEqual(link.getRoleName(), "link")
        self.assertTrue(do(link, "click"))
        malmoe = find(sweden, "table row", "Malmoe")
        wait_for(lambda: "checked" in states(malmoe), WAIT, "Malmoe checked")
        checked = [r["texts"][0] for r in program.list_dump()["rows"] if r["checked"]]
        self.assertEqual(checked, ["Malmoe"])

    def test_a_column_header_click_sorts_and_shows_the_direction(self):
        program = self.start()
        _, table = self.dialog_parts(program.application())
        country = table.queryTable().getColumnHeader(2)
        self.assertTrue(do(country, "click"))
        wait_for(lambda: country.getAttributes() and "sort:" in " ".join(country.getAttributes()), WAIT,
                 "a sort direction on Country")
        first = country.getAttributes()
        self.assertTrue(do(country, "click"))
        wait_for(lambda: country.getAttributes() != first, WAIT, "the direction reversed")
        groups = wait_for(lambda: [c.name for c in children(table) if c.getRoleName() == "grouping"], WAIT, "groups")
        dumped = [g["header"] for g in program.list_dump()["groups"] if g["rows"]]
        self.assertEqual(groups, dumped)

    def test_keyboard_focus_changes_are_announced(self):
        program = self.start()
        dialog, table = self.dialog_parts(program.application())
        ok, cancel = children(dialog)[:2]
        wait_for(lambda: "focused" in states(ok), WAIT, "OK focused at start")
        events = Events(dialog, "object:state-changed:focused", "object:active-descendant-changed",
                        "object:selection-changed")
        self.x.wait_for_keyboard(program)
        self.x.key(XK_TAB)
        events.wait(lambda e: e[:3] == ("object:state-changed:focused", "push button", "Cancel") and e[3] == 1,
                    "Cancel focused")
        self.assertIn("focused", states(cancel))
        self.assertNotIn("focused", states(ok))
        self.x.key(XK_TAB)
        events.wait(lambda e: e[0] == "object:state-changed:focused" and e[1] in ("tree table", "table row")
                    and e[3] == 1, "the list focused")
        self.x.key(XK_DOWN)
        focused = events.wait(lambda e: e[:2] == ("object:state-changed:focused", "table row") and e[3] == 1,
                              "a row focused")
        events.wait(lambda e: e[0] == "object:active-descendant-changed", "the list naming its active row")
        events.wait(lambda e: e[:2] == ("object:selection-changed", "tree table"), "the list's selection changing")
        name = focused[-1][2]
        row = find(table, "table row", name)
        self.assertIn("focused", states(row))
        self.assertIn("selected", states(row))
        self.assertEqual([table.queryTable().getAccessibleAt(r, 0).name for r in
                          table.queryTable().getSelectedRows()], [name])
        focused_rows = [r for r in program.dump()["windows"] if r.get("focused")]
        self.assertEqual(len(focused_rows), 1)
        self.assertEqual(focused_rows[0]["class"], "SysListView32")
        events.close()

    def test_the_window_menu_and_the_about_box(self):
        program = self.start()
        app = program.application()
        dialog, _ = self.dialog_parts(app)
        self.x.wait_for_keyboard(program)
        self.x.key(XK_SPACE, XK_ALT_L)
        menu = wait_for(lambda: find(app, "popup menu"), WAIT, "the window menu")
        items = [(c.getRoleName(), c.name) for c in children(menu)]
        self.assertIn(("menu item", "About Tovrell..."), items)
        self.assertIn(("separator", ""), items)
        about_item = find(menu, "menu item", "About Tovrell...")
        self.assertTrue(do(about_item, "click"))
        about = wait_for(lambda: find(app, "dialog", "About Tovrell"), WAIT, "the About box")
        parts = [(c.getRoleName(), c.name) for c in children(about)]
        self.assertEqual(parts, [("image", ""), ("label", "Tovrell Version 1.0"), ("label", "Copyright (C) 2026"),
                                 ("push button", "OK")])
        self.assertIn("modal", states(about))
        self.assertTrue(do(find(about, "push button", "OK"), "click"))
        wait_for(lambda: find(app, "dialog", "About Tovrell") is None, WAIT, "the About box closed")
        self.assertIsNone(program.ended(0.5))

    def test_pressing_cancel_ends_the_program(self):
        program = self.start()
        dialog, _ = self.dialog_parts(program.application())
        self.assertTrue(do(find(dialog, "push button", "Cancel"), "click"))
        self.assertEqual(program.ended(), 0)

    def test_without_an_accessibility_bus_no_bridge_is_loaded(self):
        cases = [
            ("no session bus", {"DBUS_SESSION_BUS_ADDRESS": None, "XDG_RUNTIME_DIR": None}, "no accessibility bus"),
            ("NO_AT_BRIDGE=1", {"NO_AT_BRIDGE": "1"}, "no accessibility bus (NO_AT_BRIDGE=1)"),
        ]
        for what, env, said in cases:
            with self.subTest(what):
                program = self.start(env)
                wait_for(lambda: said in program.trace(), WAIT, "the program saying " + said)
                maps = program.mapped_files()
                self.assertNotIn("tovrell-atk.so", maps)
                self.assertNotIn("libatk-bridge", maps)
                self.assertNotIn("libatk-1.0", maps)
                self.assertIn(said, program.trace())
                program.close()

    def test_with_accessibility_switched_off_the_bridge_stays_unloaded(self):
        set_a11y_enabled(False)
        self.addCleanup(set_a11y_enabled, True)
        program = self.start()
        wait_for(lambda: "accessibility switched off" in program.trace(), WAIT, "the program saying so")
        self.assertNotIn("libatk-bridge", program.mapped_files())


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0]] + sys.argv[2:], verbosity=2)
