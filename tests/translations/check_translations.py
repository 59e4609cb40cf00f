#!/usr/bin/env python3
"""Every text of the program has a German and a French translation.

check_translations.py <lupdate> <work folder> <ts file>... -- <source>...

Brings a copy of each .ts file up to date with the sources, as the update target does, and
fails on an entry that is new or unfinished (a text without its translation), on a
translation that drops or adds a placeholder (%1, %2...) of its text, and on one that
loses the access key (&) or the key after a tab that the text shows.
"""
import os
import re
import shutil
import subprocess
import sys
import xml.etree.ElementTree as ET


def placeholders(text):
    return sorted(set(re.findall(r"%\d", text)))


def has_access_key(text):
    return re.search(r"&(?!&)\S", text.replace("&&", "")) is not None


def key_after_tab(text):
    return text.split("\t", 1)[1] if "\t" in text else None


def main(argv):
    split = argv.index("--")
    lupdate, work, ts_files, sources = argv[1], argv[2], argv[3:split], argv[split + 1:]
    os.makedirs(work, exist_ok=True)
    list_file = os.path.join(work, "sources.lst")
    with open(list_file, "w", encoding="utf-8") as f:
        f.write("\n".join(sources) + "\n")
    faults = []
    for ts in ts_files:
        copy = os.path.join(work, os.path.basename(ts))
        shutil.copyfile(ts, copy)
        run = subprocess.run([lupdate, "-locations", "none", "-no-obsolete", "-no-ui-lines", "@" + list_file,
                              "-ts", copy], capture_output=True, text=True)
        if run.returncode != 0:
            faults.append(f"{os.path.basename(ts)}: lupdate failed: {run.stderr.strip()}")
            continue
        name = os.path.basename(ts)
        for context in ET.parse(copy).getroot().iter("context"):
            where = context.findtext("name")
            for message in context.iter("message"):
                source = message.findtext("source") or ""
                translation = message.find("translation")
                forms = [f.text or "" for f in translation.iter("numerusform")] or [translation.text or ""]
                shown = f"{name}: {where}: {source!r}"
                if translation.get("type") == "unfinished" or not all(forms):
                    faults.append(f"{shown} has no translation")
                    continue
                for text in forms:
                    if placeholders(text) != placeholders(source):
                        faults.append(f"{shown}: the translation {text!r} has other placeholders")
                    if has_access_key(source) and not has_access_key(text):
                        faults.append(f"{shown}: the translation {text!r} has no access key")
                    if key_after_tab(text) != key_after_tab(source):
                        faults.append(f"{shown}: the translation {text!r} shows another key")
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} faults; run the target update_translations and fill in the entries")
        return 1
    print("every text has its translations")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
