#!/usr/bin/env python3
"""Checks the window's translations against its source texts.

check_translations.py LUPDATE SOURCE_ROOT TS_FILE...

Each TS file must translate every text that lupdate finds in the sources today, and nothing
else: no message unfinished, vanished or obsolete, none empty, each with the placeholders of
its source (%1, %L2, %n), every plural form filled in. Exits 1 naming each fault.
"""
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree
from pathlib import Path

# Qt's placeholders, and a progress bar's %v, %m and %p.
PLACEHOLDER = re.compile(r"%L?\d+|%[nvmp]")
SOURCE_FOLDERS = ("ui", "editors")


def text_of(element):
    """The text of a source or translation element, with the characters that XML cannot hold
    (written as <byte value="xd"/>) put back."""
    if element is None:
        return None
    parts = [element.text or ""]
    for child in element:
        if child.tag == "byte":
            value = child.get("value", "")
            parts.append(chr(int(value[1:], 16) if value.startswith("x") else int(value)))
        parts.append(child.tail or "")
    return "".join(parts)


def messages(ts_path):
    """(context, source, comment) -> the message element, for every message of a TS file."""
    found = {}
    for context in ElementTree.parse(ts_path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            key = (name, text_of(message.find("source")), message.findtext("comment") or "")
            found[key] = message
    return found


def translations_of(message):
    translation = message.find("translation")
    if translation is None:
        return []
    forms = translation.findall("numerusform")
    return [text_of(form) for form in forms] if forms else [text_of(translation)]


def shortened(text):
    return text if len(text) <= 80 else text[:77] + "..."


def faults_of(ts_path, sources):
    faults = []
    found = messages(ts_path)
    for key in sources.keys() - found.keys():
        faults.append(f"{ts_path.name}: not translated: {key[0]}: {shortened(key[1])!r}")
    for key, message in found.items():
        where = f"{ts_path.name}: {key[0]}: {shortened(key[1])!r}"
        if key not in sources:
            faults.append(f"{where}: no longer in the sources")
            continue
        translation = message.find("translation")
        kind = translation.get("type") if translation is not None else "missing"
        if kind:
            faults.append(f"{where}: {kind}")
            continue
        wanted = set(PLACEHOLDER.findall(key[1]))
        plural = message.get("numerus") == "yes"
        for text in translations_of(message):
            if not text.strip():
                faults.append(f"{where}: empty translation")
            got = set(PLACEHOLDER.findall(text))
            # A plural form may leave out %n (Arabic's forms for one and two say the number in
            # words), but no other placeholder.
            if (got | {"%n"} if plural else got) != (wanted | {"%n"} if plural else wanted):
                faults.append(f"{where}: placeholders {sorted(got)} instead of {sorted(wanted)}")
    return faults


def main():
    lupdate, root, ts_files = sys.argv[1], Path(sys.argv[2]), [Path(p) for p in sys.argv[3:]]
    with tempfile.TemporaryDirectory() as scratch:
        fresh = Path(scratch) / "sources.ts"
        folders = [str(root / folder) for folder in SOURCE_FOLDERS if (root / folder).is_dir()]
        subprocess.run([lupdate, "-silent", "-locations", "none", *folders, "-ts", str(fresh)], check=True)
        sources = messages(fresh)
    if not sources:
        print("lupdate found no texts in the sources")
        return 1
    faults = [fault for ts in ts_files for fault in faults_of(ts, sources)]
    for fault in sorted(faults):
        print(fault)
    print(f"{len(sources)} texts, {len(ts_files)} translations, {len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
