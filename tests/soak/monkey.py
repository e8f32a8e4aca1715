#!/usr/bin/env python3
"""The monkey soak: seeded random touches on the game under the sanitizer build, started from the
walkthrough's saved states, the process killed and restarted every few hundred events.

    monkey.py --exe CANDY_FOREST --res DIR --work DIR [--seeds 1-10] [--events N] [--jobs N] [--states K]

Start states: the data folder after several steps of tests/scenarios/rooms/walkthrough.scn (each run
to the start of the step and sent to the background, so that everything is saved), and after the whole
walkthrough; made once under WORK/states and reused while the program and the script are unchanged.
Seed s starts from state (s - 1) mod K, in a data folder of its own; when a restart finds fewer
conditions complete than at the start (random taps found "new game"), that restart is checked and the
next segment goes back to the saved state.

Each segment is one run of the headless runner on a generated script: from the cold start into the
play scene (a tap on the title), a dump, then 200 to 400 random events (taps anywhere, swipes, some
from the right edge for the memo pad, background and foreground, each followed by up to four seconds of
frames). Nine segments in ten are killed with SIGKILL (a real kill, at whatever the game is doing) as
soon as their last event has been sent; the tenth ends normally, so that the leak checker runs too.
The next segment starts on the same data folder, and its dump must be consistent: no table set aside as
damaged, no used item that was not got, and the bar holding exactly the got-and-unused items.

A fault is a crash, a sanitizer report, a script error, an exit code other than 0 (or the kill), or an
inconsistent restart. It stops that seed; the segment's script, the data folder it started from and
the run's output are kept under WORK/seed-S/fault/. Prints one line per seed and exits 1 on any fault.
"""
import argparse
import json
import os
import random
import re
import shutil
import signal
import subprocess
import sys
import time
from concurrent.futures import ThreadPoolExecutor, as_completed
from pathlib import Path

WALKTHROUGH = Path(__file__).resolve().parents[1] / "scenarios" / "rooms" / "walkthrough.scn"
STATE_STEPS = [3, 6, 9, 12, 15, 18, 21, 24, 27]  # the walkthrough's steps a state is taken before
BONUS_AFTER = 1100                                   # item ids above it are gingerbread figures, never in the bar
SANITIZER_REPORT = re.compile(r"ERROR: (Address|Leak|Memory)Sanitizer|runtime error:|Assertion .* failed")
DESIGN_WIDTH, DESIGN_HEIGHT = 640, 1136

START = ["wait 5.5", "tap 320 568", "wait 4.5", "dump"]     # the title takes taps 5.4 s after a cold start


def environment():
    env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
    supp = Path(__file__).resolve().parents[1] / "lsan.supp"
    env.setdefault("LSAN_OPTIONS", f"suppressions={supp}")
    return env


def walkthrough_prefix(step):
    """The walkthrough's lines before step `step` (None: the whole of it), then a background."""
    lines = WALKTHROUGH.read_text(encoding="utf-8").splitlines()
    if step is not None:
        heading = re.compile(rf"^# {step}\. ")
        cut = next(i for i, line in enumerate(lines) if heading.match(line))
        lines = lines[:cut]
    return "\n".join(lines + ["background"]) + "\n"


def make_state(args, step, folder):
    """The data folder after the walkthrough up to `step`; kept while newer than the program and script."""
    done = folder / "made"
    newest = max(Path(args.exe).stat().st_mtime, WALKTHROUGH.stat().st_mtime)
    if done.exists() and done.stat().st_mtime > newest:
        return folder / "data"
    shutil.rmtree(folder, ignore_errors=True)
    folder.mkdir(parents=True)
    script = folder / "prefix.scn"
    script.write_text(walkthrough_prefix(step), encoding="utf-8")
    with open(folder / "output", "w") as out:
        code = subprocess.call([args.exe, "--script", str(script), "--data-dir", str(folder / "data"),
                                "--res-dir", args.res], stdout=out, stderr=subprocess.STDOUT, env=environment())
    if code != 0:
        sys.exit(f"monkey: the walkthrough up to step {step} ended with {code}; see {folder}/output")
    done.touch()
    return folder / "data"


def random_event(rng):
    r = rng.random()
    if r < 0.86:
        event = [f"tap {rng.uniform(0, DESIGN_WIDTH):.0f} {rng.uniform(0, DESIGN_HEIGHT):.0f}"]
    elif r < 0.91:      # from the right edge leftwards: the memo pad's gesture
        y = rng.uniform(100, DESIGN_HEIGHT - 100)
        event = [f"swipe 635 {y:.0f} {rng.uniform(0, 400):.0f} {y + rng.uniform(-50, 50):.0f} {rng.uniform(0.05, 0.4):.2f}"]
    elif r < 0.97:
        points = " ".join(f"{rng.uniform(0, d):.0f}" for d in (DESIGN_WIDTH, DESIGN_HEIGHT) * 2)
        event = [f"swipe {points} {rng.uniform(0.02, 0.3):.2f}"]
    else:
        event = ["background", f"frames {rng.randint(1, 30)}", "foreground"]
    r = rng.random()
    frames = rng.randint(1, 10) if r < 0.7 else rng.randint(10, 60) if r < 0.95 else rng.randint(60, 240)
    return event + [f"frames {frames}"]


def segment_script(rng, events, padding):
    lines = list(START)
    for i in range(1, events + padding + 1):
        lines.append(f"echo ev {i}")
        lines += random_event(rng)
    return "\n".join(lines) + "\n"


def inconsistency(dump):
    """Why the dump at a restart is not a consistent state ("" when it is)."""
    damaged = [line for line in dump.get("log", []) if "damaged" in line]
    if damaged:
        return "a table was found damaged after a kill: " + damaged[0]
    items = dump.get("items")
    if not items:
        return ""
    got, used = set(items["got"]), set(items["used"])
    if not used <= got:
        return f"used but never got: {sorted(used - got)}"
    inventory = dump.get("inventory")
    if not inventory:
        return ""
    slots = [s for s in inventory["slots"] if s]
    if len(slots) != len(set(slots)):
        return f"an item twice in the bar: {inventory['slots']}"
    unused = {i for i in got - used if i <= BONUS_AFTER}
    if set(slots) != unused:
        return f"the bar holds {sorted(slots)}, the got-and-unused items are {sorted(unused)}"
    return ""


class Fault(Exception):
    pass


def run_segment(args, seed_dir, data, rng, events, kill):
    script = seed_dir / "segment.scn"
    script.write_text(segment_script(rng, events, 50 if kill else 0), encoding="utf-8")
    before = seed_dir / "before"
    shutil.rmtree(before, ignore_errors=True)
    shutil.copytree(data, before)
    err_path = seed_dir / "stderr"
    with open(err_path, "w") as err:
        proc = subprocess.Popen([args.exe, "--script", str(script), "--data-dir", str(data), "--res-dir", args.res,
                                 "--seed", str(rng.randrange(2 ** 32))],
                                stdout=subprocess.PIPE, stderr=err, env=environment(), text=True, errors="replace")
        dump, killed = None, False
        last = f"ev {events}"
        for line in proc.stdout:
            if dump is None and line.startswith("{"):
                dump = json.loads(line)
                problem = inconsistency(dump)
                if problem:
                    proc.kill()
                    proc.wait()
                    raise Fault("restart inconsistent: " + problem)
            elif kill and line.strip() == last:
                proc.send_signal(signal.SIGKILL)
                killed = True
                break
        proc.stdout.close()
        code = proc.wait()
    report = SANITIZER_REPORT.search(err_path.read_text(errors="replace"))
    if report:
        raise Fault("sanitizer report: " + report.group(0))
    if not (code == 0 or (killed and code == -signal.SIGKILL)):
        raise Fault(f"the runner ended with {code}")
    if dump is None:
        raise Fault("no dump at the start")
    return killed, dump


def soak_seed(args, seed, states):
    rng = random.Random(seed)
    seed_dir = Path(args.work) / f"seed-{seed}"
    shutil.rmtree(seed_dir, ignore_errors=True)
    seed_dir.mkdir(parents=True)
    data = seed_dir / "data"
    state = states[(seed - 1) % len(states)]
    shutil.copytree(state, data)
    done = restarts = kills = restores = 0
    start = time.time()
    progress = []       # (items got, conditions complete) at each restart
    try:
        while done < args.events:
            events = min(rng.randint(200, 400), args.events - done)
            killed, dump = run_segment(args, seed_dir, data, rng, events, rng.random() < 0.9)
            kills += killed
            progress.append((len((dump.get("items") or {}).get("got", [])), len(dump.get("conditions") or [])))
            restarts += 1
            done += events
            # Fewer conditions than at the start: the taps found "new game" (or the hunt's reset). The
            # restart was checked; the next segment goes back to the saved state, to keep playing there.
            if progress[-1][1] < progress[0][1] and done < args.events:
                shutil.rmtree(data)
                shutil.copytree(state, data)
                restores += 1
    except Fault as fault:
        kept = seed_dir / "fault"
        kept.mkdir()
        for name in ("segment.scn", "before", "stderr"):
            source = seed_dir / name
            (shutil.copytree if source.is_dir() else shutil.copy)(source, kept / name)
        return False, f"seed {seed}: FAULT after {done} events, {restarts} restarts: {fault} (kept in {kept})"
    got = [p[0] for p in progress]
    conditions = [p[1] for p in progress]
    return True, (f"seed {seed} (from {state.parent.name}): {done} events, {restarts} restarts ({kills} killed, "
                  f"{restarts - kills} ended), every restart consistent, no sanitizer report; items got "
                  f"{min(got)} to {max(got)}, conditions {min(conditions)} to {max(conditions)}, "
                  f"{restores} returns to the saved state; {time.time() - start:.0f} s")


def seed_list(text):
    if "-" in text:
        first, last = text.split("-")
        return list(range(int(first), int(last) + 1))
    return [int(s) for s in text.split(",")]


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--exe", required=True, help="candy-forest of the sanitizer build")
    parser.add_argument("--res", required=True, help="the folder holding res/")
    parser.add_argument("--work", required=True, help="scratch folder for the states and the seeds' data")
    parser.add_argument("--seeds", default="1-10", help="seeds, as 1-10 or 3,7")
    parser.add_argument("--events", type=int, default=100000, help="random events per seed")
    parser.add_argument("--jobs", type=int, default=2, help="seeds run at the same time")
    parser.add_argument("--states", type=int, default=len(STATE_STEPS) + 1,
                        help="how many start states (the last is the whole walkthrough)")
    args = parser.parse_args()
    args.exe = str(Path(args.exe).resolve())

    steps = (STATE_STEPS[:max(args.states - 1, 0)] + [None])
    with ThreadPoolExecutor(max_workers=args.jobs) as pool:
        states = list(pool.map(lambda s: make_state(args, s, Path(args.work) / "states" / f"step-{s or 'end'}"), steps))
        seeds = seed_list(args.seeds)
        print(f"monkey: {len(seeds)} seeds x {args.events} events from {len(states)} start states", flush=True)
        results = []
        for future in as_completed([pool.submit(soak_seed, args, s, states) for s in seeds]):
            results.append(future.result())
            print(results[-1][1], flush=True)
    failed = sum(not ok for ok, _ in results)
    print(f"monkey: {len(results) - failed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
