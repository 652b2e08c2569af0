#!/usr/bin/env python3
"""Writes a pseudo-translation of the window's texts, for checking layouts.

make_pseudo_translation.py LUPDATE SOURCE_ROOT OUT.ts

Every text becomes 40% longer, its letters accented and a right-to-left mark in front, with
its placeholders (%1, %L1, %n, %Ln), its menu key (&) and its markup kept: a window laid out with it
shows where a longer translation would be cut.
"""
import re
import subprocess
import sys
import xml.etree.ElementTree as ElementTree

ACCENTED = str.maketrans(
    "AEIOUCNaeioucnyY", "ÅÉÎÕÜÇÑåéîõüçñýÝ")
KEEP = re.compile(r"(%L?(?:\d+|n)|&(?:[a-z]+;)?|<[^>]*>)")
RIGHT_TO_LEFT_MARK = "\u200f"


def pseudo(text):
    if not text:
        return text
    parts = KEEP.split(text)
    letters = sum(len(part) for index, part in enumerate(parts) if index % 2 == 0)
    out = [part if index % 2 else part.translate(ACCENTED) for index, part in enumerate(parts)]
    return RIGHT_TO_LEFT_MARK + "".join(out) + "~" * max(1, round(letters * 0.4))


def main():
    lupdate, root, out = sys.argv[1:4]
    subprocess.run([lupdate, "-silent", "-locations", "none", f"{root}/ui", f"{root}/editors", "-ts", out],
                   check=True)
    tree = ElementTree.parse(out)
    for message in tree.getroot().iter("message"):
        source = message.findtext("source") or ""
        translation = message.find("translation")
        translation.attrib.pop("type", None)
        if message.get("numerus") == "yes":
            for form in list(translation):
                translation.remove(form)
            for _ in range(2):
                ElementTree.SubElement(translation, "numerusform").text = pseudo(source)
        else:
            translation.text = pseudo(source)
    tree.getroot().set("language", "en_US")
    tree.write(out, encoding="utf-8", xml_declaration=True)


if __name__ == "__main__":
    main()
