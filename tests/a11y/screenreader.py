"""What a screen reader finds in the real program.

Run inside a session bus of its own (screenreader.sh): starts an Xvfb display of its
own and the accessibility bus, switches the bus on as a screen reader does, starts the
program from a copy of its folder (with a player file of one player) and reads the
program's accessible tree with pyatspi. Nothing of the user's is read or written.
"""
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

FACES = ["one", "two", "three", "four", "five", "six"]
failures = []

GRID_COLUMNS = 7   # the label column and six games


def cell_at(grid, row, col):
    """A cell of a score grid: its children are its cells, row by row."""
    return grid.getChildAtIndex(row * GRID_COLUMNS + col)


def check(condition, what):
    print(("ok:   " if condition else "FAIL: ") + what, flush=True)
    if not condition:
        failures.append(what)
    return condition


def wait_for(predicate, seconds, step=0.1):
    end = time.monotonic() + seconds
    while True:
        try:
            value = predicate()
        except Exception:  # the tree changes under the reader while the program works
            value = None
        if value or time.monotonic() > end:
            return value
        pump(step)


def pump(seconds):
    """Lets accessibility events arrive while waiting."""
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.iteration(False):
            pass
        time.sleep(0.02)


def walk(node, depth=0):
    if node is None or depth > 40:
        return
    yield node
    try:
        count = node.childCount
    except Exception:
        return
    for i in range(count):
        try:
            child = node.getChildAtIndex(i)
        except Exception:
            continue
        yield from walk(child, depth + 1)


def find(root, predicate):
    for node in walk(root):
        try:
            if predicate(node):
                return node
        except Exception:
            pass
    return None


def named(root, name):
    return find(root, lambda n: n.name == name)


def showing(node):
    return node is not None and node.getState().contains(pyatspi.STATE_SHOWING)


def sensitive(node):
    return node is not None and node.getState().contains(pyatspi.STATE_SENSITIVE)


def press(node):
    """A press of a button or a menu item. A command that opens a modal dialog answers
    only when the dialog closes: the reader's call then gives up, and the dialog is open."""
    try:
        node.queryAction().doAction(0)
    except GLib.GError:
        pass


def stop(children):
    """Ends the processes started, the last first: politely, then by force."""
    for child in reversed(children):
        if child.poll() is None:
            child.send_signal(signal.SIGTERM)
            try:
                child.wait(5)
            except subprocess.TimeoutExpired:
                child.kill()
                child.wait()


def start_display(tmp):
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24", "-nolisten", "tcp",
         "-auth", os.path.join(tmp, "xauth")],
        pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    number = b""
    end = time.monotonic() + 20
    while not number.endswith(b"\n") and time.monotonic() < end:
        chunk = os.read(read_end, 16)
        if not chunk:
            break
        number += chunk
    os.close(read_end)
    if not number.strip():
        raise SystemExit("Xvfb did not start")
    return xvfb, ":" + number.decode().strip()


def session_bus_call(*args):
    return subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus"]
                          + list(args), capture_output=True, text=True, timeout=10)


def main(program_dir):
    global pyatspi, context, GLib
    tmp = tempfile.mkdtemp(prefix="quinrol-a11y-")
    children = []
    try:
        # A portable copy of the program: its settings files stay beside it.
        folder = os.path.join(tmp, "quinrol")
        shutil.copytree(program_dir, folder,
                        ignore=shutil.ignore_patterns("Players.dat", "Options.dat", "quinrol-*"))
        with open(os.path.join(folder, "Players.dat"), "w") as f:
            f.write("[Players]\nName1=Ann\n\n[Ann]\nComputer=0\nActive=1\n")
        env = dict(os.environ)
        for key in ("HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"):
            env[key] = os.path.join(tmp, key.lower())
            os.makedirs(env[key], mode=0o700)
        env.pop("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", None)   # the program needs no setting
        env.pop("QT_ACCESSIBILITY", None)
        env["QT_QPA_PLATFORM"] = "xcb"

        xvfb, display = start_display(tmp)
        children.append(xvfb)
        env["DISPLAY"] = display
        os.environ["DISPLAY"] = display

        bus = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=env)
        children.append(bus)
        end = time.monotonic() + 20
        while session_bus_call("org.a11y.Bus.GetAddress").returncode != 0:
            if time.monotonic() > end:
                raise SystemExit("the accessibility bus did not start")
            time.sleep(0.1)
        # What a screen reader does when it starts: switch the desktop's accessibility on.
        for prop in ("IsEnabled", "ScreenReaderEnabled"):
            session_bus_call("org.freedesktop.DBus.Properties.Set", "string:org.a11y.Status",
                             "string:" + prop, "variant:boolean:true")

        import pyatspi as module
        from gi.repository import GLib as glib
        GLib = glib
        pyatspi = module
        context = GLib.MainContext.default()

        heard = []
        pyatspi.Registry.registerEventListener(
            lambda e: heard.append(str(e.source.name) if e.source is not None else ""),
            "object:property-change:accessible-name")

        program = subprocess.Popen([os.path.join(folder, "quinrol")], env=env, cwd=tmp,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        children.append(program)

        desktop = pyatspi.Registry.getDesktop(0)

        def the_app():
            for i in range(desktop.childCount):
                a = desktop.getChildAtIndex(i)
                if a is not None and a.get_process_id() == program.pid:
                    return a
            return None

        app = wait_for(the_app, 30)
        if not check(app is not None, "the program is on the accessibility bus without any setting of its own"):
            return
        main_window = wait_for(lambda: find(app, lambda n: n.getRole() == pyatspi.ROLE_FRAME
                                            and n.name == "Quinrol"), 20)
        check(main_window is not None, "main window \"Quinrol\"")

        for die in range(1, 6):
            check(wait_for(lambda: named(app, "Die %d: empty" % die), 10) is not None, "Die %d: empty" % die)
        upper = named(app, "Upper section")
        check(upper is not None and upper.getRole() == pyatspi.ROLE_TABLE, "the upper grid is a table")
        for name in ("Lower section", "Game totals"):
            grid = named(app, name)
            check(grid is not None and grid.getRole() == pyatspi.ROLE_TABLE, name + " is a table")
        if upper is not None:
            # Its cells are its children row by row, not a table's rows, which a screen
            # reader reads whole on every move up or down.
            cell = cell_at(upper, 1, 1)
            check(cell is not None and cell.name == "Aces, game 1: empty", "cell (1, 1) reads \"Aces, game 1: empty\"")
            check(upper.childCount == 10 * GRID_COLUMNS, "the upper grid has 10 rows of 7 cells")
            check("Table" not in pyatspi.listInterfaces(upper), "the upper grid has no rows to read whole")

        # New Game: the dialog with Ann chosen, and OK.
        item = wait_for(lambda: named(app, "New Game..."), 10)
        if not check(item is not None, "menu item \"New Game...\""):
            return
        press(item)
        dialog = wait_for(lambda: find(app, lambda n: n.getRole() == pyatspi.ROLE_DIALOG and showing(n)
                                       and "New Game" in n.name), 15)
        if not check(dialog is not None, "the Start New Game dialog opens"):
            return
        ok = find(dialog, lambda n: n.getRole() == pyatspi.ROLE_PUSH_BUTTON and n.name == "OK")
        if not check(ok is not None, "its OK button"):
            return
        press(ok)

        status = wait_for(lambda: named(main_window, "It's your turn"), 15)
        check(status is not None, "the status line reads \"It's your turn\"")
        check(wait_for(lambda: "It's your turn" in heard, 5), "the status line announced its new text")

        roll = wait_for(lambda: find(main_window, lambda n: n.getRole() == pyatspi.ROLE_PUSH_BUTTON
                                     and n.name == "Roll Dice" and sensitive(n)), 15)
        if not check(roll is not None, "Roll Dice is enabled"):
            return
        press(roll)

        def dice_at_rest():
            names = []
            for die in range(1, 6):
                node = find(main_window, lambda n: n.name.startswith("Die %d: " % die))
                if node is None:
                    return None
                names.append(node)
            if all(n.name.endswith(", kept") for n in names):
                return names
            return None

        rested = wait_for(dice_at_rest, 15)
        if check(rested is not None, "after the roll every die reads its face and \"kept\""):
            for node in rested:
                face = node.name.split(": ")[1].split(",")[0]
                check(face in FACES, node.name + " names a face")
                check(node.description == node.name, node.name + ": its description follows")
        check(any(h.startswith("Die ") and h.endswith(": rolling") for h in heard), "the dice announced \"rolling\"")
        check(any(h.startswith("Die ") and h.endswith(", kept") for h in heard), "the dice announced their faces")
        check(wait_for(lambda: "Roll: 1" in heard, 5), "the Roll label announced \"Roll: 1\"")
        check(named(main_window, "Roll: 1") is not None, "the Roll label reads \"Roll: 1\"")

        # Possibilities: the empty lines read their possible scores.
        possible = find(main_window, lambda n: n.getRole() == pyatspi.ROLE_PUSH_BUTTON and n.name == "Possibilities")
        if check(possible is not None and sensitive(possible), "Possibilities is enabled"):
            press(possible)
            lower = named(main_window, "Lower section")
            chance = wait_for(lambda: cell_at(lower, 6, 1).name.startswith("Chance, game 1: possible "), 10)
            check(bool(chance), "Chance reads its possible score")

        # Coach > Hint: the marks it puts on the board are read and announced, on the dice
        # to roll again (the default option) or on the cell of the line to score.
        hint = wait_for(lambda: find(app, lambda n: n.getRole() == pyatspi.ROLE_MENU_ITEM and n.name == "Hint"
                                     and sensitive(n)), 10)
        if check(hint is not None, "Coach > Hint is enabled after the roll"):
            press(hint)

            def marks():
                dice = [n.name for n in walk(main_window) if n.name.startswith("Die ") and ", hint: " in n.name]
                cells = []
                for grid in ("Upper section", "Lower section"):
                    table = named(main_window, grid)
                    for row in range(table.childCount // GRID_COLUMNS):
                        cell = cell_at(table, row, 1)
                        if cell is not None and cell.description == "hint: score here":
                            cells.append(cell.name)
                return (dice, cells) if dice or cells else None

            # The perfect-play table is built on first need, which may take a while.
            marked = wait_for(marks, 120)
            if check(marked is not None, "the hint's marks are read on the dice or a cell"):
                dice, cells = marked
                print("      marked: " + "; ".join(dice + cells), flush=True)
                check(all(d.endswith(", hint: roll again") for d in dice), "framed dice read \", hint: roll again\"")
                check(len(cells) <= 1 and not (dice and cells), "the hint marks dice or one line, not both")
                check(not dice or wait_for(lambda: any(", hint: " in h for h in heard), 5),
                      "the dice announced the hint")
    finally:
        stop(children)
        shutil.rmtree(tmp, ignore_errors=True)


if __name__ == "__main__":
    if len(sys.argv) != 2:
        raise SystemExit("usage: screenreader.py <folder of the program>")
    pyatspi = None
    context = None
    GLib = None
    main(sys.argv[1])
    if failures:
        print("failed: " + "; ".join(failures))
        sys.exit(1)
    print("all checks passed")
