#!/usr/bin/env python3
# Writes CaseFoldTable.cpp: every code point whose full case folding differs from itself,
# with what it folds to (Unicode's full case folding, as Python's str.casefold gives it).
# Run it again with a newer Python to follow a newer Unicode version.
import os
import unicodedata

rows = []
for c in range(0x110000):
    if 0xD800 <= c < 0xE000:
        continue
    folded = chr(c).casefold()
    if folded != chr(c):
        to = [ord(x) for x in folded] + [0] * (3 - len(folded))
        rows.append("    {0x%04X, {0x%04X, 0x%04X, 0x%04X}}," % (c, *to))

here = os.path.dirname(os.path.abspath(__file__))
with open(os.path.join(here, "CaseFoldTable.cpp"), "w", newline="\n") as out:
    out.write("// Made by make-case-fold-table.py from Unicode %s; do not edit.\n" % unicodedata.unidata_version)
    out.write('#include "CaseFoldTable.h"\n\nnamespace quorvan {\n\n')
    out.write("// clang-format off\nconst CaseFold kCaseFolds[] = {\n")
    out.write("\n".join(rows))
    out.write("\n};\n// clang-format on\n\nconst std::size_t kCaseFoldCount = sizeof kCaseFolds / sizeof kCaseFolds[0];\n\n")
    out.write("}  // namespace quorvan\n")
