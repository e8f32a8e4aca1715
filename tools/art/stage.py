#!/usr/bin/env python3
"""Stages res/ into the build and checks that every picture the game names can be had.

    python3 tools/art/stage.py SOURCE_ROOT OUT_RES [--check-only]

Copies every file of SOURCE_ROOT/res except the SVG sources (rasterise.py draws those) into OUT_RES,
copying only what changed. Then checks the names: each picture a scene file (image, pressed, disabled,
particle texture), FileName.csv or the game's code (a "X.png" literal under game/, its thumbnail
"X.png.png" for the item pictures of ItemManager.cpp, the counter's number_0..9) names must be a committed
file, a frame of a shipped sprite sheet, or drawn from an SVG source ("X.svg" for "X.png"). A committed
PNG beside the SVG that draws it is an error too (one of them is stale). Each problem is one line naming
the file and the picture; any problem exits 1, which fails the build.
"""
import argparse
import csv
import json
import os
import re
import shutil
import sys

PICTURE_KEYS = ("image", "pressed", "disabled")
CODE_LITERAL = re.compile(r'"([^"\s]+\.(?:png|jpg))"')


def res_files(res):
    """Relative path -> absolute path of every resource file (hidden placeholders left out)."""
    found = {}
    for root, dirs, files in os.walk(res):
        dirs.sort()
        for name in sorted(files):
            if not name.startswith("."):
                path = os.path.join(root, name)
                found[os.path.relpath(path, res)] = path
    return found


def stage(files, out, res=None):
    """Copies the non-SVG files whose size or time differ from the staged copy; returns how many. With
    res, every folder of it is made under out too (the empty ones are on the game's search path)."""
    for root, _, _ in os.walk(res) if res else ():
        os.makedirs(os.path.join(out, os.path.relpath(root, res)), exist_ok=True)
    copied = 0
    for relative, path in files.items():
        if relative.endswith(".svg"):
            continue
        target = os.path.join(out, relative)
        if os.path.isfile(target):
            here, there = os.stat(path), os.stat(target)
            if here.st_size == there.st_size and int(here.st_mtime) == int(there.st_mtime):
                continue
        os.makedirs(os.path.dirname(target), exist_ok=True)
        shutil.copy2(path, target)
        copied += 1
    return copied


def scene_pictures(node, out):
    if isinstance(node, dict):
        for key in PICTURE_KEYS:
            if isinstance(node.get(key), str) and node[key]:
                out.append(node[key])
        particle = node.get("particle")
        if isinstance(particle, dict) and isinstance(particle.get("texture"), str) and particle["texture"]:
            out.append(particle["texture"])
        for child in node.get("children") or []:
            scene_pictures(child, out)


def code_pictures(game):
    """(where, name) for each picture the game's sources name."""
    named = []
    for root, _, files in os.walk(game):
        for name in sorted(files):
            if not name.endswith((".h", ".cpp")):
                continue
            path = os.path.join(root, name)
            with open(path, encoding="utf-8") as f:
                text = f.read()
            where = os.path.relpath(path, os.path.dirname(game))
            for literal in CODE_LITERAL.findall(text):
                picture = os.path.basename(literal)
                if picture.startswith("."):
                    continue
                pictures = [picture.replace("<n>", str(n)) for n in range(10)] if "<n>" in picture else [picture]
                if name == "ItemManager.cpp":
                    pictures.append(picture + ".png")  # the bar's thumbnail of an item picture
                named.extend((where, p) for p in pictures)
    return named


def named_pictures(root, files):
    """(where, name) for every picture the game names."""
    named = []
    for relative, path in files.items():
        if relative.endswith(".csb"):
            try:
                with open(path, encoding="utf-8") as f:
                    scene = json.load(f)
            except (OSError, ValueError) as error:
                named.append(("res/" + relative, "(unreadable: %s)" % error))
                continue
            pictures = []
            scene_pictures(scene, pictures)
            named.extend(("res/" + relative, p) for p in pictures)
    table = files.get(os.path.join("CsvData", "FileName.csv"))
    if table:
        with open(table, encoding="utf-8", newline="") as f:
            for row in csv.DictReader(f):
                if row.get("fileName"):
                    named.append(("res/CsvData/FileName.csv", row["fileName"]))
    named.extend(code_pictures(os.path.join(root, "game")))
    return named


def sprite_frames(files):
    frames = set()
    for relative, path in files.items():
        if relative.endswith(".plist"):
            try:
                with open(path, encoding="utf-8") as f:
                    frames.update(json.load(f).get("frames", {}))
            except (OSError, ValueError, AttributeError):
                pass
    return frames


def drawn_name(source):
    """The picture an SVG source draws: "X.svg" draws "X.png", and "X.jpg.svg" the "X.jpg" a scene file
    names (PNG inside: the game opens pictures by content). cmake/Resources.cmake follows the same rule."""
    base = source[:-4]
    return base if base.endswith(".jpg") else base + ".png"


def problems(root, files):
    lines = []
    basenames = {os.path.basename(r) for r in files}
    sources = {os.path.basename(drawn_name(r)) for r in files if r.endswith(".svg")}
    for relative in files:
        if relative.endswith(".svg") and drawn_name(relative) in files:
            lines.append("res/%s: committed beside its source res/%s; remove the picture"
                         % (drawn_name(relative), relative))
    frames = sprite_frames(files)
    for where, picture in named_pictures(root, files):
        if picture.startswith("(unreadable"):
            lines.append("%s: %s" % (where, picture[1:-1]))
        elif picture not in basenames and picture not in sources and picture not in frames:
            svg = picture[:-4] + ".svg" if picture.endswith(".png") else None
            lines.append("%s names the picture %s, which has no source%s and no committed file"
                         % (where, picture, " (%s)" % svg if svg else ""))
    return sorted(set(lines))


def main(argv):
    parser = argparse.ArgumentParser(description="Stage res/ into the build and check the picture names.")
    parser.add_argument("root", help="the top of the repository")
    parser.add_argument("out", nargs="?", help="the build's res folder")
    parser.add_argument("--check-only", action="store_true")
    args = parser.parse_args(argv[1:])
    files = res_files(os.path.join(args.root, "res"))
    found = problems(args.root, files)
    for line in found:
        print(line, file=sys.stderr)
    if found:
        print("stage.py: %d picture problem(s); the build stops here" % len(found), file=sys.stderr)
        return 1
    if not args.check_only:
        if not args.out:
            parser.error("OUT_RES is needed unless --check-only")
        stage(files, args.out, os.path.join(args.root, "res"))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
