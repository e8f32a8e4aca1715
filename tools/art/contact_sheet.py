#!/usr/bin/env python3
"""Draws the whole game onto a few labelled contact sheets, to review it at a glance.

    python3 tools/art/contact_sheet.py --exe BUILD/desktop/candy-forest --out BUILD/contact-sheet

Writes scenario scripts (docs/scenarios.md) that open every view of the catalogue (game/rooms/
ViewCatalog.cpp) on a fresh start and again with every puzzle solved and every item got and used, turn
the hub's four walls, and walk through the screens around play (title, opening, tutorial, the bar,
menu, settings, hint view, memo pad, the start-again question, ending, clear scene and its notice, the
cleared title and the gingerbread counter); runs them headless, side by side; then lays the shots, and
every item picture of the built res/Items/Images, out on sheets: an SVG that references the shots by
relative path, rasterised by rsvg-convert. A script that stops early loses only its own later shots,
and a sheet marks each missing shot. Prints the sheets it wrote. Standard library only.
"""
import argparse
import concurrent.futures
import os
import re
import shutil
import subprocess
import sys
import tempfile
from xml.sax.saxutils import escape

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
SCREEN = (640, 1136)
START_PLAY = ["wait 6", "tap 320 568", "wait 4.5"]       # a returning player: from the title into play
NOT_OPENED = {"PlayTestView", "Opening", "Ending"}         # scripts only; drawn with the screens
ITEMS = range(1001, 1037)
CONDITIONS = range(2001, 2044)
GAME_CLEAR = 2002
PHONE_ANSWERED = 2005                                      # with it a start plays the escape again


def catalogue():
    """The view classes in catalogue order."""
    with open(os.path.join(ROOT, "game", "rooms", "ViewCatalog.cpp"), encoding="utf-8") as f:
        return re.findall(r'view<\w+>\("(\w+)"\)', f.read())


def solved_records():
    """Script lines that make every puzzle solved and every item got and used (the game not cleared)."""
    lines = ["set condition %d isComplate 1" % c for c in CONDITIONS if c not in (GAME_CLEAR, PHONE_ANSWERED)]
    for item in ITEMS:
        lines += ["set item %d isGet 1" % item, "set item %d isUse 1" % item]
    return lines


def hub_script(state, records):
    lines = ["set condition 2001 isComplate 1"] + records + START_PLAY
    for face in range(4):
        lines += ["shot %s/HomeLayer-%d.png" % (state, face), "key right", "wait 1.5"]
    return lines


def view_script(state, view, records):
    """One view on a fresh play scene: a view that leads elsewhere (the forklift freeing the boy ends the
    game) then costs no other view its shot."""
    return ["set condition 2001 isComplate 1"] + records + START_PLAY + [
        "open %s" % view, "wait 1.5", "shot %s/%s.png" % (state, view)]


SCREENS = {
    "story": ["wait 6", "shot screens/01-title.png", "tap fade", "wait 4.1", "shot screens/02-opening-1.png",
              "tap front", "wait 5.2", "shot screens/03-opening-2.png", "tap front", "wait 5.2",
              "shot screens/04-opening-3.png", "tap skip", "wait 7.05", "wait 2",
              "shot screens/05-tutorial-1.png", "tap touch", "wait 3", "shot screens/06-tutorial-2.png",
              "tap touch", "wait 3", "shot screens/07-tutorial-3.png", "tap touch", "wait 3",
              "shot screens/08-tutorial-4.png", "tap touch", "wait 3", "shot screens/09-tutorial-5.png",
              "tap touch", "wait 3", "shot screens/10-tutorial-6.png", "tap touch", "wait 3",
              "shot screens/11-play-empty-bar.png"],
    "shell": ["set condition 2001 isComplate 1"] + START_PLAY + [
              "shot screens/20-play.png", "give 1014", "give 1012", "give 1006", "give 1027", "item 1012",
              "wait 0.5", "shot screens/21-bar-selected.png", "item 1012", "wait 1",
              "shot screens/22-item-close-up.png", "tap close", "wait 1", "tap itemList/menu", "wait 1",
              "shot screens/23-menu.png", "tap setting", "wait 1", "shot screens/24-settings.png", "key back", "wait 1",
              "tap hint", "wait 1", "shot screens/25-hint.png", "key back", "wait 1", "tap retry", "wait 1",
              "shot screens/26-start-again.png", "tap No", "wait 1", "key back", "wait 1", "swipe 630 600 560 600",
              "wait 1", "shot screens/27-memo.png"],
    "ending": ["set condition 2001 isComplate 1"] + START_PLAY + [
               "open Ending", "wait 3", "shot screens/30-ending-1.png", "wait 8", "shot screens/31-ending-2.png",
               "wait 16", "shot screens/32-clear-1.png", "wait 8", "shot screens/33-clear-2.png", "tap sentence",
               "wait 3", "shot screens/34-clear-notice.png", "key confirm", "wait 2",
               "shot screens/35-clear-panel.png"],
    "cleared": ["set condition 2001 isComplate 1", "set condition 2002 isComplate 1", "set item 1101 isGet 1",
                "set item 1102 isGet 1", "set item 1103 isGet 1", "wait 8", "shot screens/40-title-cleared.png",
                "tap 320 568", "wait 4.5", "shot screens/41-play-counter.png"],
}


def run(exe, res_parent, out, name, lines):
    """Runs one script; returns (name, exit code, the last lines of its output)."""
    script = os.path.join(out, "scripts", name + ".scn")
    with open(script, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")
    data = tempfile.mkdtemp(prefix="cf-sheet-")
    try:
        env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
        command = [exe, "--script", script, "--data-dir", data, "--shots", os.path.join(out, "shots")]
        if res_parent:
            command += ["--res-dir", res_parent]
        done = subprocess.run(command, capture_output=True, text=True, env=env, timeout=900)
        tail = [l for l in (done.stdout + done.stderr).splitlines() if "line " in l or "error" in l.lower()][-3:]
        return name, done.returncode, tail
    finally:
        shutil.rmtree(data, ignore_errors=True)


def sheet(out, name, title, cells, cell_w, columns, caption=28, native=False):
    """One sheet: cells [(label, relative path or None, width, height)] scaled to cell_w (native: at their
    own size, centred in the cell), in columns."""
    pad, head = 16, 90
    rows = []
    for k in range(0, len(cells), columns):
        row = cells[k:k + columns]
        rows.append((row, max((h if native else cell_w * h / w) for _, _, w, h in row)))
    width = pad + columns * (cell_w + pad)
    height = head + sum(h + caption + pad for _, h in rows) + pad
    body = ['<rect width="%d" height="%d" fill="#f4efe9"/>' % (width, height),
            '<text x="%d" y="58" font-family="sans-serif" font-size="40" font-weight="bold" fill="#5b3a2e">%s</text>'
            % (pad, escape(title))]
    y = head
    for row, row_h in rows:
        for k, (label, path, w, h) in enumerate(row):
            x = pad + k * (cell_w + pad)
            ch = h if native else cell_w * h / w
            ix, iw = (x + (cell_w - w) / 2, w) if native else (x, cell_w)
            body.append('<rect x="%d" y="%d" width="%d" height="%.0f" fill="#ffffff" stroke="#c9b8a8"/>'
                        % (x, y, cell_w, ch))
            if path and os.path.isfile(os.path.join(out, path)):
                body.append('<image href="%s" x="%.0f" y="%d" width="%d" height="%.0f"'
                            ' preserveAspectRatio="xMidYMid meet"/>' % (escape(path), ix, y, iw, ch))
            else:
                body.append('<text x="%d" y="%.0f" font-family="sans-serif" font-size="22" fill="#b02a3a" '
                            'text-anchor="middle">missing</text>' % (x + cell_w / 2, y + ch / 2))
            body.append('<text x="%d" y="%.0f" font-family="sans-serif" font-size="20" fill="#5b3a2e">%s</text>'
                        % (x, y + row_h + 22, escape(label)))
        y += row_h + caption + pad
    svg = os.path.join(out, name + ".svg")
    with open(svg, "w", encoding="utf-8") as f:
        f.write('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d">%s</svg>\n'
                % (width, height, "\n".join(body)))
    png = os.path.join(out, name + ".png")
    subprocess.run(["rsvg-convert", "--output", png, svg], check=True)
    return png


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    return int.from_bytes(head[16:20], "big"), int.from_bytes(head[20:24], "big")


def item_cells(res):
    """(label, path, w, h) of every item picture under res/Items/Images: close-ups, then thumbnails."""
    folder = os.path.join(res, "Items", "Images")
    names = sorted(n for n in os.listdir(folder) if n.endswith(".png")) if os.path.isdir(folder) else []
    big, small = [], []
    for n in names:
        w, h = png_size(os.path.join(folder, n))
        (small if n.endswith(".png.png") or max(w, h) <= 96 else big).append((n, n, w, h))
    return big, small


def main(argv):
    parser = argparse.ArgumentParser(description="Contact sheets of every view, item and screen.")
    parser.add_argument("--exe", required=True)
    parser.add_argument("--res-dir", help="the folder that holds the built res/ (default: beside --exe)")
    parser.add_argument("--out", required=True)
    parser.add_argument("--jobs", type=int, default=min(6, os.cpu_count() or 2))
    args = parser.parse_args(argv[1:])
    out = os.path.abspath(args.out)
    shutil.rmtree(out, ignore_errors=True)
    os.makedirs(os.path.join(out, "scripts"))
    res_parent = os.path.abspath(args.res_dir) if args.res_dir else os.path.dirname(os.path.abspath(args.exe))
    views = [v for v in catalogue() if v not in NOT_OPENED and v != "HomeLayer"]

    scripts = dict(SCREENS)
    for state, records in (("default", []), ("solved", solved_records())):
        scripts["hub-%s" % state] = hub_script(state, records)
        for view in views:
            scripts["%s-%s" % (view, state)] = view_script(state, view, records)
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        results = list(pool.map(lambda item: run(args.exe, res_parent, out, *item), scripts.items()))
    for name, code, tail in results:
        if code != 0:
            print("contact-sheet: %s stopped early (exit %d): %s" % (name, code, " | ".join(tail)), file=sys.stderr)

    shots = os.path.join(out, "shots")
    written = []
    for state, label in (("default", "fresh start"), ("solved", "every puzzle solved, every item used")):
        cells = [("HomeLayer %d" % f, "shots/%s/HomeLayer-%d.png" % (state, f)) for f in range(4)]
        cells += [(v, "shots/%s/%s.png" % (state, v)) for v in views]
        for part in range(0, len(cells), 30):
            number = part // 30 + 1
            chunk = [(l, p, SCREEN[0], SCREEN[1]) for l, p in cells[part:part + 30]]
            written.append(sheet(out, "views-%s-%d" % (state, number), "Views, %s (%d)" % (label, number),
                                 chunk, 240, 6))
    screens = (sorted(n for n in os.listdir(os.path.join(shots, "screens")))
               if os.path.isdir(os.path.join(shots, "screens")) else [])
    expected = sorted(re.findall(r"shot screens/([\w.-]+)", "\n".join("\n".join(v) for v in SCREENS.values())))
    cells = [(n[:-4], "shots/screens/" + n if n in screens else None, SCREEN[0], SCREEN[1]) for n in expected]
    written.append(sheet(out, "screens", "Screens around play", cells, 240, 6))
    big, small = item_cells(os.path.join(res_parent, "res"))
    shutil.copytree(os.path.join(res_parent, "res", "Items", "Images"), os.path.join(out, "items"))
    written.append(sheet(out, "items", "Item close-ups (440 px shown at 220)",
                         [(l, "items/" + p, w, h) for l, p, w, h in big], 220, 7))
    written.append(sheet(out, "thumbnails", "Item thumbnails (72 px, at their size)",
                         [(l[:-8], "items/" + p, w, h) for l, p, w, h in small], 150, 9, caption=24, native=True))
    for path in written:
        print(path)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
