#!/usr/bin/env python3
"""Keeps the German and French help pages from falling behind the English ones.

help_translations.py [--folder <help folder> --record <record file>] check
help_translations.py [--folder <help folder> --record <record file>] record [<language> | <language>/<page> ...]

The record (translations/help-pages.txt, of the help in resources/help) keeps, for every page of every language
folder, the Git blob id of the English page that translation was last brought up to date
with. `check` fails, naming each page and language to bring along, when an English page no
longer matches its record, or when a page lacks its translation. `record` writes the
current English ids, for every translated page or only for the languages and pages named,
once their translations are up to date.
"""
import hashlib
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
HELP = os.path.join(HERE, os.pardir, "resources", "help")
RECORD = os.path.join(HERE, os.pardir, "translations", "help-pages.txt")
HEADER = """\
# The English help page (resources/help/) each translation was last brought up to date with:
# <language>/<page> <Git blob id of the English page>. After bringing a translation up to
# date with its English page, record it: cmake --build build --target record_help_translations
# (every page), or tools/help_translations.py record <language>/<page> (only that one).
"""


def blob_id(path):
    # The id Git gives the file's contents, so that `git show <id>` shows the page as recorded.
    with open(path, "rb") as f:
        data = f.read()
    return hashlib.sha1(b"blob %d\0" % len(data) + data).hexdigest()


def pages(folder):
    return sorted(name for name in os.listdir(folder) if name.endswith(".html"))


def languages(help_dir):
    return sorted(name for name in os.listdir(help_dir)
                  if os.path.isdir(os.path.join(help_dir, name)) and pages(os.path.join(help_dir, name)))


def read_record(path):
    record = {}
    if not os.path.exists(path):
        return record
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            fields = line.split()
            if len(fields) != 2 or "/" not in fields[0]:
                raise SystemExit(f"{path}:{number}: expected '<language>/<page> <id>', found '{line}'")
            record[fields[0]] = fields[1]
    return record


def write_record(path, record):
    with open(path + ".new", "w", encoding="utf-8", newline="\n") as f:
        f.write(HEADER)
        for key in sorted(record):
            f.write(f"{key} {record[key]}\n")
    os.replace(path + ".new", path)


def check(help_dir, record_file):
    record = read_record(record_file)
    english = pages(help_dir)
    stale, missing, orphaned = [], [], []
    for language in languages(help_dir):
        translated = set(pages(os.path.join(help_dir, language)))
        for page in english:
            key = f"{language}/{page}"
            if page not in translated:
                missing.append(key)
                continue
            now = blob_id(os.path.join(help_dir, page))
            if record.get(key) != now:
                stale.append((key, page, record.get(key), now))
        orphaned += [f"{language}/{page}" for page in sorted(translated - set(english))]
    if not (stale or missing or orphaned):
        return 0
    out = sys.stderr
    if stale:
        print("These help translations have not been brought along since their English page changed:", file=out)
        for key, page, old, now in stale:
            change = (f"the change: git show {old[:12]} | diff - resources/help/{page}" if old
                      else "never recorded")
            print(f"  resources/help/{key} ({change})", file=out)
    if missing:
        print("These English help pages have no translation:", file=out)
        for key in missing:
            print(f"  resources/help/{key}", file=out)
    if orphaned:
        print("These help translations have no English page:", file=out)
        for key in orphaned:
            print(f"  resources/help/{key}", file=out)
    print("Once a translation is up to date, record it: cmake --build build --target record_help_translations"
          " (every page), or tools/help_translations.py record <language>/<page>.", file=out)
    return 1


def record(help_dir, record_file, wanted):
    record = read_record(record_file)
    english = pages(help_dir)
    present = {f"{language}/{page}" for language in languages(help_dir)
               for page in pages(os.path.join(help_dir, language)) if page in english}
    chosen = set()
    for item in wanted or languages(help_dir):
        matches = {key for key in present if key == item or key.startswith(item.rstrip("/") + "/")}
        if not matches:
            raise SystemExit(f"No translated help page matches '{item}'")
        chosen |= matches
    record = {key: value for key, value in record.items() if key in present}
    for key in sorted(chosen):
        now = blob_id(os.path.join(help_dir, key.split("/", 1)[1]))
        if record.get(key) != now:
            print(f"recorded {key}")
        record[key] = now
    write_record(record_file, record)
    return 0


def main(argv):
    args = argv[1:]
    help_dir, record_file = HELP, RECORD
    if args[:1] == ["--folder"] and args[2:3] == ["--record"] and len(args) > 3:
        help_dir, record_file, args = args[1], args[3], args[4:]
    if not args or args[0] not in ("check", "record") or (args[0] == "check" and len(args) > 1):
        raise SystemExit(__doc__)
    if args[0] == "check":
        return check(help_dir, record_file)
    return record(help_dir, record_file, args[1:])


if __name__ == "__main__":
    sys.exit(main(sys.argv))
