"""What a real screen reader says while a person plays the real program by keys.

Run inside a session bus of its own (spoken.sh): starts an Xvfb display, the
accessibility bus, a speech server whose only voice writes each utterance to a file,
the program from a copy of its folder (Ann, a person, and Hal, a computer player) and
Orca with settings of its own; then plays by key presses only: New Game, the roll for
order, a turn of Ann (roll, release a die, roll, score) and one of Hal, then a saved
game at its last turn to the end, and checks what Orca spoke: the dice of each roll,
the die released, each entry with its points, the computer's entry and the winner.
Nothing of the user's is read or written.
"""
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from screenreader import FACES, check, failures, session_bus_call, start_display, stop  # noqa: E402

class Speech:
    """The utterances the speech server wrote, one a line, read as they come."""

    def __init__(self, path):
        self.path = path
        self.mark = 0

    def text(self):
        try:
            with open(self.path, encoding="utf-8", errors="replace") as f:
                return f.read()
        except FileNotFoundError:
            return ""

    def since_mark(self):
        return self.text()[self.mark:]

    def set_mark(self):
        self.mark = len(self.text())

    def quiet(self, seconds, longest=10):
        """Waits until nothing new was spoken for `seconds` (at most `longest`): the
        screen reader has caught up with what it was told."""
        end = time.monotonic() + longest
        size, since = len(self.text()), time.monotonic()
        while time.monotonic() < end and time.monotonic() - since < seconds:
            time.sleep(0.1)
            if len(self.text()) != size:
                size, since = len(self.text()), time.monotonic()

    def wait(self, pattern, seconds):
        """The first match of `pattern` spoken since the mark, or None after `seconds`;
        the mark moves past it."""
        end = time.monotonic() + seconds
        regex = re.compile(pattern)
        while True:
            spoken = self.since_mark()
            match = regex.search(spoken)
            if match:
                self.mark += match.end()
                return match
            if time.monotonic() > end:
                return None
            time.sleep(0.1)


def key(*keys):
    subprocess.run(["xdotool", "key", "--delay", "80"] + list(keys), check=True, timeout=10)
    time.sleep(0.2)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "60", text], check=True, timeout=30)


def saved_game_at_last_turn(path):
    """Game 1 of 1, turn 13, Ann to move: both have every line but Chance filled."""
    def player(name, computer, entries):
        sheet = struct.pack("<13hh", *(entries + [-1]), 0)
        empty = struct.pack("<13hh", *([-1] * 13), 0)
        raw = name.encode("cp1252")
        return (struct.pack("<B", len(raw)) + raw.ljust(50, b"\0") + struct.pack("<B", computer)
                + sheet + empty * 5)
    data = (b"QUINROL" + struct.pack("<5h", 2, 1, 1, 1, 13)
            + player("Ann", 0, [3, 6, 9, 12, 15, 18, 20, 0, 25, 30, 0, 0])
            + player("Hal", 1, [2, 4, 6, 8, 10, 12, 15, 0, 0, 30, 40, 0]))
    with open(path, "wb") as f:
        f.write(data)


def faces_of(text):
    return [int(x) for x in re.findall(r"[1-6]", text)]


def main(program_dir):
    tmp = tempfile.mkdtemp(prefix="quinrol-spoken-")
    children = []
    try:
        folder = os.path.join(tmp, "quinrol")
        shutil.copytree(program_dir, folder,
                        ignore=shutil.ignore_patterns("Players.dat", "Options.dat", "quinrol-*", "*.sav"))
        with open(os.path.join(folder, "Players.dat"), "w") as f:
            f.write("[Players]\nName1=Ann\nName2=Hal\n\n[Ann]\nComputer=0\nActive=1\n\n"
                    "[Hal]\nComputer=1\nActive=1\n")
        with open(os.path.join(folder, "Options.dat"), "w") as f:
            f.write("[Options]\nComputerSpeed=Fast\n")
        saved = os.path.join(tmp, "last-turn.sav")
        saved_game_at_last_turn(saved)

        env = dict(os.environ)
        for name in ("HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"):
            env[name] = os.path.join(tmp, name.lower())
            os.makedirs(env[name], mode=0o700)
        for name in ("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "QT_ACCESSIBILITY", "SPEECHD_ADDRESS"):
            env.pop(name, None)
        env["QT_QPA_PLATFORM"] = "xcb"
        with open(os.path.join(env["HOME"], ".libao"), "w") as f:
            f.write("default_driver=null\n")

        # The speech server: one module, the logger, which writes what it is given.
        log = os.path.join(tmp, "spoken.log")
        speechd = os.path.join(tmp, "speechd")
        os.makedirs(os.path.join(speechd, "modules"))
        with open(os.path.join(speechd, "speechd.conf"), "w") as f:
            f.write('AddModule "logger" "sd_generic" "logger.conf"\nDefaultModule logger\n'
                    'AudioOutputMethod "libao"\nDisableAutoSpawn\n')
        with open(os.path.join(speechd, "modules", "logger.conf"), "w") as f:
            f.write("GenericExecuteSynth \"printf '%%s\\\\n' \\'$DATA\\' >> %s\"\n"
                    'GenericMaxChunkLength 4000\nAddVoice "en" "MALE1" "logger"\n' % log)
        socket = os.path.join(env["XDG_RUNTIME_DIR"], "speechd.sock")
        env["SPEECHD_ADDRESS"] = "unix_socket:" + socket

        xvfb, display = start_display(tmp)
        children.append(xvfb)
        env["DISPLAY"] = display
        os.environ["DISPLAY"] = display

        children.append(subprocess.Popen(
            ["speech-dispatcher", "-s", "-t", "0", "-C", speechd, "-S", socket,
             "-P", os.path.join(tmp, "speechd.pid"), "-L", tmp],
            env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        children.append(subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                                         env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        end = time.monotonic() + 20
        while session_bus_call("org.a11y.Bus.GetAddress").returncode != 0 or not os.path.exists(socket):
            if time.monotonic() > end:
                raise SystemExit("the accessibility bus or the speech server did not start")
            time.sleep(0.1)
        for prop in ("IsEnabled", "ScreenReaderEnabled"):
            session_bus_call("org.freedesktop.DBus.Properties.Set", "string:org.a11y.Status",
                             "string:" + prop, "variant:boolean:true")

        program_out = open(os.path.join(tmp, "program.out"), "w")
        program = subprocess.Popen([os.path.join(folder, "quinrol")], env=env, cwd=tmp,
                                   stdout=program_out, stderr=subprocess.STDOUT)
        children.append(program)
        window = None
        # A sanitizer build on a busy machine can take a while to show its window.
        end = time.monotonic() + 90
        while not window and time.monotonic() < end:
            found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Quinrol$"],
                                   capture_output=True, text=True, env=env)
            window = found.stdout.split()[0] if found.stdout.split() else None
            time.sleep(0.2)
        if not check(window is not None, "the main window shows"):
            program_out.close()
            with open(os.path.join(tmp, "program.out"), errors="replace") as f:
                print("      the program said: " + f.read()[-2000:], flush=True)
            return

        orca_args = ["orca", "-u", os.path.join(tmp, "orca")]
        if os.environ.get("QUINROL_ORCA_DEBUG"):
            orca_args += ["--debug-file", os.environ["QUINROL_ORCA_DEBUG"]]
        orca_out = open(os.path.join(tmp, "orca.out"), "w")
        orca = subprocess.Popen(orca_args, env=env, stdout=orca_out, stderr=subprocess.STDOUT)
        children.append(orca)
        speech = Speech(log)
        if not check(speech.wait(r"Screen reader on", 60), "Orca speaks (\"Screen reader on\")"):
            orca_out.close()
            with open(os.path.join(tmp, "orca.out")) as f:
                print("      Orca said on its output: " + f.read().strip(), flush=True)
            return
        # What a window manager does with a new window: it gets the keyboard.
        subprocess.run(["xdotool", "windowfocus", window], env=env, timeout=10)
        check(speech.wait(r"Quinrol frame", 10), "the main window is active: \"Quinrol frame\"")

        # New Game with Ann and Hal; the roll for order.
        key("ctrl+n")
        check(speech.wait(r"Start New Game dialog", 10), "the Start New Game dialog is spoken")
        key("alt+o")
        check(speech.wait(r"Quinrol frame", 10), "after the dialog the main window is active again")
        check(speech.wait(r"Ann's turn to roll for order", 10), "\"Ann's turn to roll for order\"")
        key("r")
        ann = speech.wait(r"Ann rolled [1-6](?:, [1-6]){4} for order, (\d+)", 10)
        check(ann is not None, "Ann's roll for order")
        hal = speech.wait(r"Hal rolled [1-6](?:, [1-6]){4} for order, (\d+)", 15)
        check(hal is not None, "Hal's roll for order")
        hal_first = bool(ann and hal and int(hal.group(1)) > int(ann.group(1)))
        check(speech.wait(r"Initial Order dialog", 10), "the Initial Order window is spoken")
        key("Return")
        check(speech.wait(r"Quinrol frame", 10), "after Initial Order the main window is active again")
        check(speech.wait(r"Player: combo box\.\s+(Ann|Hal)\.", 5),
              "the Player box is read with its value (the player who plays first)")

        # Hal's turn when he plays first (a screen reader cuts off words not yet spoken
        # for newer ones: only the last of a quick computer turn is sure to be heard),
        # then Ann's: roll, release die 1, roll, score on Aces.
        check(speech.wait(r"Ann's turn 1", 40 if hal_first else 15), "\"Ann's turn 1\"")
        key("r")
        first = speech.wait(r"Rolled ([1-6](?:, [1-6]){4})\.", 10)
        if not check(first is not None, "Ann's first roll is spoken (\"Rolled a, b, c, d, e\")"):
            return
        faces = faces_of(first.group(1))
        key("1")
        check(speech.wait(r"Die 1: %s, to roll again" % FACES[faces[0] - 1], 10),
              "releasing die 1 is spoken (\"Die 1: %s, to roll again\")" % FACES[faces[0] - 1])
        key("r")
        kept = ", ".join(str(f) for f in faces[1:])
        second = speech.wait(r"Rolled ([1-6]), %s, kept %s\." % (kept, kept), 10)
        if not check(second is not None, "the second roll is spoken with the dice kept (%s)" % kept):
            return
        faces[0] = int(second.group(1))
        # The coach's hint in words; the table of perfect play may take a while at first.
        key("h")
        check(speech.wait(r"Hint: [A-Z][^.]*, expected final score \d+\.\d+", 60), "the coach's hint is spoken")
        # The sheet read by the arrow keys, one cell at a time.
        key("Tab")
        check(speech.wait(r"Aces, game 1: empty\.", 10), "Tab into the sheet reads its first empty line")
        speech.quiet(0.5)
        before = speech.mark
        key("Down")
        cell = speech.wait(r"Twos, game 1: empty\.", 10)
        check(cell is not None and "game 2" not in speech.text()[before:speech.mark],
              "Down reads the next cell alone, not its row")
        speech.quiet(0.5)
        key("shift+Tab")
        check(speech.wait(r"Player: combo box", 10), "Shift+Tab goes back to the Player box")
        # The other player's sheet and back, by the keys of the box: each name is read as it comes.
        speech.quiet(0.5)
        key("Home" if hal_first else "End")
        check(speech.wait(r"(^|\n)Hal\n", 10), "the Player box reads the item chosen by a key (\"Hal\")")
        key("End" if hal_first else "Home")
        check(speech.wait(r"(^|\n)Ann\n", 10), "the Player box reads the item chosen by a key (\"Ann\")")
        key("s")
        check(speech.wait(r"Score dialog", 10), "the Score dialog is spoken")
        key("Down")
        key("Return")
        aces = faces.count(1)
        check(speech.wait(r"Ann: %d on Aces" % aces, 10), "Ann's entry is spoken (\"Ann: %d on Aces\")" % aces)
        if not hal_first:
            check(speech.wait(r"Hal rolled [1-6](, [1-6]){4}\.\s+Hal: \d+ on [A-Z]", 30),
                  "Hal's last roll and his entry are spoken")

        # A saved game at its last turn: loaded by keys, played to its winner.
        key("ctrl+o")
        check(speech.wait(r"Do you want to save the current game", 10), "the question to save is spoken")
        key("n")
        check(speech.wait(r"Load Saved Game dialog", 10), "the file dialog is spoken")
        type_text(os.path.basename(saved))   # the dialog opens in the program's working folder
        speech.quiet(1.0)
        key("Return")
        check(speech.wait(r"Quinrol frame", 10), "after Load the main window is active again")
        check(speech.wait(r"Ann's turn 13", 15), "the loaded game goes on: \"Ann's turn 13\"")
        key("r")
        last = speech.wait(r"Rolled ([1-6](?:, [1-6]){4})\.", 10)
        if check(last is not None, "Ann's roll is spoken"):
            key("s")
            check(speech.wait(r"Score dialog", 10), "the Score dialog is spoken")
            key("Down")
            key("Return")
            chance = sum(faces_of(last.group(1)))
            check(speech.wait(r"Ann: %d on Chance" % chance, 10), "\"Ann: %d on Chance\"" % chance)
        check(speech.wait(r"Hal's turn 13", 15), "\"Hal's turn 13\"")
        check(speech.wait(r"Hal rolled [1-6](, [1-6]){4}\.\s+Hal: \d+ on Chance", 30),
              "Hal's last roll and his entry are spoken")
        over = speech.wait(r"Game 1 over: (\w+) (\d+), (\w+) (\d+)", 15)
        if check(over is not None, "the end of the game is spoken with the totals"):
            winner, total = over.group(1), int(over.group(2))
            check(total >= int(over.group(4)), "the standings are spoken best first")
            check(speech.wait(r"The winner is %s with %d" % (winner, total), 10),
                  "\"The winner is %s with %d\"" % (winner, total))
        print("      Orca spoke:\n        " + "\n        ".join(speech.text().splitlines()), flush=True)
    finally:
        stop(children)
        shutil.rmtree(tmp, ignore_errors=True)


if __name__ == "__main__":
    if len(sys.argv) != 2:
        raise SystemExit("usage: spoken.py <folder of the program>")
    main(sys.argv[1])
    if failures:
        print("failed: " + "; ".join(failures))
        sys.exit(1)
    print("all checks passed")
