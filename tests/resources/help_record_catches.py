#!/usr/bin/env python3
"""The check of the help translations catches an English page changed after its record.

help_record_catches.py <help_translations.py> <help folder> <record file> <work folder>

On a copy of the help: an English page given a new sentence makes the check fail naming
that page in both languages and no other; recording one language leaves the other named;
recording all makes it pass; a translated page removed is named as missing.
"""
import os
import shutil
import subprocess
import sys


def run(tool, folder, record, *args):
    done = subprocess.run([sys.executable, tool, "--folder", folder, "--record", record, *args],
                          capture_output=True, text=True)
    return done.returncode, done.stderr


def main(argv):
    tool, help_dir, record_file, work = argv[1:5]
    copy = os.path.join(work, "help")
    shutil.rmtree(copy, ignore_errors=True)
    shutil.copytree(help_dir, copy)
    record = os.path.join(work, "help-pages.txt")
    shutil.copyfile(record_file, record)
    faults = []

    def expect(what, args, code, named=(), unnamed=()):
        rc, said = run(tool, copy, record, *args)
        if rc != code:
            faults.append(f"{what}: exit {rc}, expected {code}\n{said}")
        faults.extend(f"{what}: does not name {key}\n{said}" for key in named if key not in said)
        faults.extend(f"{what}: names {key}\n{said}" for key in unnamed if key in said)

    expect("unchanged help", ["check"], 0)
    with open(os.path.join(copy, "coach.html"), "a", encoding="utf-8") as f:
        f.write("<p>A new sentence.</p>\n")
    expect("English page changed", ["check"], 1, named=["de/coach.html", "fr/coach.html", "git show"],
           unnamed=["de/standings.html"])
    expect("German recorded", ["record", "de/coach.html"], 0)
    expect("German recorded", ["check"], 1, named=["fr/coach.html"], unnamed=["de/coach.html"])
    expect("all recorded", ["record"], 0)
    expect("all recorded", ["check"], 0)
    os.remove(os.path.join(copy, "fr", "rules.html"))
    expect("French page removed", ["check"], 1, named=["fr/rules.html"], unnamed=["de/rules.html"])
    expect("unknown page", ["record", "de/nothing.html"], 1)

    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
