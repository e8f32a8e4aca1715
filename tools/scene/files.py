"""Where the generators' files go and how they are written: RES, the res/ folder in use (taken from
CF_RES_DIR, else the res/ folder beside tools/; use_res for a tool's RES_DIR argument), res_path and
picture_path under it, write_scene and write_json with the layouts the generators use, and generate,
which runs a room generator's builds into the folder it was given. Needs nothing.
"""
import json
import os
import re
import sys

RES = os.path.normpath(os.environ.get("CF_RES_DIR")
                       or os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "res"))


def write_scene(folder, file_name, root, indent=1, whole_numbers=False, inline_numbers=False):
    """Writes res/ObjectLayers/<folder>/<file_name> (or res/<folder> when folder starts with "res/").

    The layout options are write_json's; the defaults are the room generators' layout."""
    base = os.path.join(RES, folder[4:]) if folder.startswith("res/") else os.path.join(RES, "ObjectLayers", folder)
    return write_json(os.path.join(base, file_name), root, indent=indent, whole_numbers=whole_numbers,
                      inline_numbers=inline_numbers)


def use_res(argv=None):
    """Points every writer here at the res/ folder a tool was given (python3 tool.py RES_DIR) and returns it.

    Without an argument RES stays as it is: CF_RES_DIR, else the res/ folder beside tools/."""
    global RES
    args = sys.argv[1:] if argv is None else argv
    if args:
        RES = os.path.normpath(args[0])
    return RES


def res_path(*parts):
    """A path under the res/ folder in use."""
    return os.path.join(RES, *parts)


def picture_path(folder, file_name):
    """Where a generated picture goes: res/ObjectLayers/<folder>/Images/<file_name> (folder "": the hub's
    res/ObjectLayers/Images)."""
    return os.path.join(RES, "ObjectLayers", folder, "Images", file_name)


def whole(value):
    """The same JSON value with every whole float written as an int (160.0 reads as 160)."""
    if isinstance(value, dict):
        return {k: whole(v) for k, v in value.items()}
    if isinstance(value, list):
        return [whole(v) for v in value]
    if isinstance(value, float) and value.is_integer():
        return int(value)
    return value


def write_json(path, data, indent=1, whole_numbers=False, inline_numbers=False, ensure_ascii=False):
    """Writes data as UTF-8 JSON ending in a newline, making the folder; returns the path.

    whole_numbers writes 160.0 as 160; inline_numbers keeps lists of numbers (positions, sizes, colours)
    on one line, as people write them."""
    if whole_numbers:
        data = whole(data)
    words = json.dumps(data, ensure_ascii=ensure_ascii, indent=indent)
    if inline_numbers:
        words = re.sub(r"\[\s+([-\d.,\s]+?)\s+\]", lambda m: "[" + re.sub(r",\s+", ", ", m.group(1)) + "]", words)
    os.makedirs(os.path.dirname(path) or ".", exist_ok=True)
    with open(path, "w", encoding="utf-8") as out:
        out.write(words + "\n")
    return path


def generate(builds, shared=None, argv=None):
    """A room generator's whole run: points the writers at the res/ folder it was given (use_res), then calls
    each build in order, printing what it gives (the scene file it wrote) when it gives anything. shared,
    when given, is called once first and what it makes (pictures several views lay over) is passed to
    every build."""
    use_res(argv)
    given = () if shared is None else (shared(),)
    for build in builds:
        made = build(*given)
        if made is not None:
            print(made)
