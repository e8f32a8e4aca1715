#!/usr/bin/env python3
"""The game's includes point down: every `#include "game/..."` of a file under game/ names a header of
the file's own layer or of a layer below it, in the order docs/game.md gives ("Layers").

    python3 tests/tools/LayersTest.py [REPOSITORY]

The order is read from the table of that section, top layer first; each row names folders
(`game/rooms/`), patterns (`game/app/*.h`) or single files (`game/scenes/Ending.cpp`), and a file takes
the layer of the most specific entry that matches it (a file, then a pattern, then its folder). Exits 0
when no include points up and every file of game/ has a layer; otherwise prints one line per fault.
Only the standard library is used.
"""
import fnmatch
import os
import re
import sys

SECTION = "## Layers"
INCLUDE = re.compile(r'^\s*#\s*include\s+"(game/[^"]+)"', re.MULTILINE)
ENTRY = re.compile(r"`(game/[^`]*)`")


def read_layers(doc_path):
    """The rows of the layer table: a list of entry lists, top layer first."""
    with open(doc_path, encoding="utf-8") as doc:
        text = doc.read()
    start = text.find("\n" + SECTION)
    if start < 0:
        raise SystemExit(f"{doc_path}: no section '{SECTION}'")
    rows = []
    for line in text[start + 1:].splitlines()[1:]:
        if line.startswith("## "):
            break
        if line.startswith("|") and not line.startswith("|--") and not line.startswith("| layer"):
            cells = line.split("|")
            entries = ENTRY.findall(cells[2]) if len(cells) > 2 else []
            if entries:
                rows.append(entries)
    if not rows:
        raise SystemExit(f"{doc_path}: the '{SECTION}' section has no table of layers")
    return rows


def layer_of(path, rows):
    """The layer index (0 = top) of a repository-relative path, or None when no entry covers it."""
    best = None         # (specificity, layer)
    for layer, entries in enumerate(rows):
        for entry in entries:
            if entry.endswith("/"):
                score = 1 if path.startswith(entry) else 0
            elif "*" in entry:
                score = 2 if fnmatch.fnmatchcase(path, entry) else 0
            else:
                score = 3 if path == entry else 0
            if score and (best is None or score > best[0]):
                best = (score, layer)
    return None if best is None else best[1]


def faults(root, rows):
    """One line per include that points up and per file without a layer."""
    lines = []
    for folder, _, files in os.walk(os.path.join(root, "game")):
        for name in sorted(files):
            if not name.endswith((".h", ".cpp")):
                continue
            path = os.path.relpath(os.path.join(folder, name), root).replace(os.sep, "/")
            own = layer_of(path, rows)
            if own is None:
                lines.append(f"{path}: in no layer of docs/game.md")
                continue
            with open(os.path.join(root, path), encoding="utf-8") as source:
                text = source.read()
            for included in INCLUDE.findall(text):
                target = layer_of(included, rows)
                if target is not None and target < own:
                    lines.append(f"{path} includes {included}, a layer above its own")
    return lines


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
    rows = read_layers(os.path.join(root, "docs", "game.md"))
    found = faults(root, rows)
    for line in found:
        print(line)
    if found:
        print(f"{len(found)} fault(s); the order is in docs/game.md, section 'Layers'")
        return 1
    print(f"every include of game/ points down ({len(rows)} layers)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
