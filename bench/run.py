#!/usr/bin/env python3
"""Runs every benchmark of the game and prints each figure beside its floor, measured in the same run.

    python3 bench/run.py BUILD_DIR [--quick] [--only NAME,...]

BUILD_DIR is a build folder with the benchmark targets built (scripts/bench makes one). Sections (names
for --only): micro (Google Benchmark programs), views (busy views' frames), headless (walkthrough speed,
fsyncs and CPU per view open + back), window (cold start, idle CPU, peak memory under Xvfb), size.
Whole-process times are the median of several runs, the game's and its floor's taken in turn. Prints a
table; the last line says how long the run took."""

import argparse
import json
import os
import re
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
RESULTS = []  # (figure, game, floor, ratio, goal)


def report(figure, game, floor="—", ratio="—", goal=""):
    RESULTS.append((figure, game, floor, ratio, goal))
    print(f"  {figure}: {game}  |  floor {floor}  |  ratio {ratio}  {goal}", flush=True)


def fmt_ratio(a, b):
    return f"{a / b:.2f}" if b else "—"


def run_timed(cmd, env=None, timeout=600):
    """Runs cmd; returns (wall seconds, user+system seconds of the child, exit code, stdout)."""
    start = time.monotonic()
    proc = subprocess.Popen(cmd, env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    out, _ = proc.communicate(timeout=timeout)
    wall = time.monotonic() - start
    return wall, None, proc.returncode, out


def run_rusage(cmd, env=None):
    """Runs cmd to its end; returns (wall, cpu seconds, exit code, stdout) from the kernel's accounting."""
    out = tempfile.TemporaryFile(mode="w+")
    start = time.monotonic()
    proc = subprocess.Popen(cmd, env=env, stdout=out, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(proc.pid, 0)
    wall = time.monotonic() - start
    proc.returncode = os.waitstatus_to_exitcode(status)
    out.seek(0)
    return wall, usage.ru_utime + usage.ru_stime, proc.returncode, out.read()


def headless_env():
    env = dict(os.environ)
    env.update(SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
    return env


class Build:
    def __init__(self, folder):
        self.dir = Path(folder).resolve()
        self.game = self.dir / "desktop" / "candy-forest"
        self.res = self.dir / "desktop"
        self.bench = self.dir / "bench"
        self.probe = self.bench / "libbench_probe.so"


# ---- micro: Google Benchmark programs ----

def google_benchmark(program, quick):
    args = [str(program), "--benchmark_format=json"]
    if quick:
        args.append("--benchmark_min_time=0.05")
    _, _, code, out = run_timed(args, env=headless_env())
    results = {}
    if code == 0:
        for entry in json.loads(out)["benchmarks"]:
            unit = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[entry["time_unit"]]
            results[entry["name"]] = entry["cpu_time"] * unit, entry["real_time"] * unit
    return results


def section_micro(build, quick):
    print("micro benchmarks (Google Benchmark)", flush=True)
    saves = google_benchmark(build.bench / "bench_DataSaveBench", quick)
    if saves:
        def wall(name):
            return saves[name][1]
        report("saveAll after one change (ms, wall)", f"{wall('BM_SaveAfterOneChange'):.3f}",
               f"{wall('BM_DurableReplaceLikeItemTable'):.3f} (one durable atomic replace, same size)",
               fmt_ratio(wall('BM_SaveAfterOneChange'), wall('BM_DurableReplaceLikeItemTable')))
        report("settings change (ms, wall)", f"{wall('BM_SettingsChange'):.3f}",
               f"{wall('BM_DurableReplaceLikeSettings'):.3f} (one durable atomic replace, same size)",
               fmt_ratio(wall('BM_SettingsChange'), wall('BM_DurableReplaceLikeSettings')))
        report("saveAll with nothing changed (ms)", f"{wall('BM_SaveWithNothingChanged'):.4f}")
    else:
        report("saves", "bench_DataSaveBench failed")
    media = google_benchmark(build.bench / "bench_MediaBench", quick)
    if media:
        report("Fonts::measure of a wrapped paragraph, again / first time (µs, cpu)",
               f"{media['BM_MeasureWrappedText'][0] * 1000:.2f} / {media['BM_MeasureNewWrappedText'][0] * 1000:.1f}")


# ---- views: per-frame update + draw against a full-frame copy ----

def section_views(build, quick):
    print("busy views, update + draw per frame, software renderer 640 x 1136 (cpu)", flush=True)
    for script in sorted((ROOT / "bench" / "views").glob("*.scn")):
        best = None
        for _ in range(1 if quick else 3):
            _, _, code, out = run_timed([str(build.bench / "bench_views"), "--res-dir", str(build.res), str(script)],
                                        env=headless_env())
            match = re.search(r"^view (\S+) frame_ms (\S+) draw_ms (\S+) copy_ms (\S+)", out, re.M)
            if code != 0 or not match:
                break
            frame, copy = float(match.group(2)), float(match.group(4))
            if best is None or frame / copy < best[1] / best[2]:
                best = (match.group(1), frame, copy)
        if best is None:
            report(f"view {script.stem}", "failed")
            continue
        label, frame, copy = best
        ratio = frame / copy
        report(f"view {label} (ms)", f"{frame:.3f}", f"{copy:.3f} (full-frame copy)", f"{ratio:.2f}",
               "goal <= 3" + ("" if ratio <= 3 else "  MISSED"))
        if not quick:
            _, _, code, out = run_timed([str(build.bench / "bench_views"), "--verify", "--res-dir", str(build.res),
                                         str(script)], env=headless_env())
            same = code == 0 and re.search(r"^verified ", out, re.M)
            report(f"view {label}: every frame as a fresh renderer draws it", "yes" if same else "NO",
                   goal="" if same else "FAILED")


# ---- headless: walkthrough, saves per view pop, CPU per view open + back ----

HUB_START = """set condition 2001 isComplate 1
wait 6
tap 320 568
wait 4.5
"""
OPENS = 40


def run_script(build, text, probe_file=None, folder=None):
    with tempfile.TemporaryDirectory(prefix="cf-bench-", dir=folder) as data:
        script = Path(data) / "bench.scn"
        script.write_text(text)
        env = headless_env()
        if probe_file:
            env["LD_PRELOAD"] = str(build.probe)
            env["CF_PROBE_FSYNC_FILE"] = probe_file
        return run_rusage([str(build.game), "--script", str(script), "--data-dir", str(Path(data) / "data"),
                           "--res-dir", str(build.res)], env=env)


def section_headless(build, quick):
    print("headless runner", flush=True)
    walkthrough = (ROOT / "tests" / "scenarios" / "rooms" / "walkthrough.scn").read_text() + "\ndump\n"
    # Every save waits on its fsyncs; on a disk shared with other work those waits, not the game, set the
    # pace. The same run with its data folder in memory (tmpfs) is the game's own speed: the goal's figure.
    quiet = "/dev/shm" if Path("/dev/shm").is_dir() else None
    for where, folder in (("disk", None), ("tmpfs", quiet)):
        if where == "tmpfs" and not folder:
            report("headless walkthrough, data on tmpfs", "skipped: no /dev/shm")
            continue
        speeds = []
        for _ in range(1 if quick else 3):
            wall, cpu, code, out = run_script(build, walkthrough, folder=folder)
            dumps = [line for line in out.splitlines() if line.startswith("{")]
            if code != 0 or not dumps:
                report(f"walkthrough ({where})", f"failed (exit {code})")
                return
            game_time = json.loads(dumps[-1])["t"]
            speeds.append((game_time / wall, wall, cpu, game_time))
        speed, wall, cpu, game_time = sorted(speeds)[len(speeds) // 2]
        figure = ("headless walkthrough, game time / wall time, data on " +
                  ("the build's disk" if where == "disk" else "tmpfs (a quiet disk)"))
        goal = "goal >= 1000" + ("" if speed >= 1000 else "  MISSED") if where == "tmpfs" else ""
        report(figure, f"{speed:.0f} x ({game_time:.0f} s in {wall:.2f} s, cpu {cpu:.2f} s)", "real time: 1 x",
               f"{speed:.0f}", goal)

    opens = HUB_START + "tap front/entotsu\nwait 0.3\ntap footer/back\nwait 0.3\n" * OPENS
    still = HUB_START + f"wait {0.6 * OPENS}\n"
    with tempfile.TemporaryDirectory() as tmp:
        counts, cpus = {}, {}
        for name, text in (("opens", opens), ("still", still)):
            counts[name], cpus[name] = [], []
            for _ in range(1 if quick else 3):
                probe = str(Path(tmp) / f"{name}.fsyncs")
                _, cpu, code, _ = run_script(build, text, probe)
                counts[name].append(int(Path(probe).read_text()) if Path(probe).exists() else -1)
                cpus[name].append(cpu)
    per_pop = (statistics.median(counts["opens"]) - statistics.median(counts["still"])) / OPENS
    report("fsyncs per view pop", f"{per_pop:.1f}", "2 (one durable atomic replace)", fmt_ratio(per_pop, 2),
           "goal <= 2" + ("" if per_pop <= 2 else "  MISSED"))
    per_open = (statistics.median(cpus["opens"]) - statistics.median(cpus["still"])) / OPENS * 1000
    report("cpu per view open + back (ms)", f"{per_open:.2f}", "the same frames with no view opened")


# ---- window: cold start, idle CPU, peak memory, under Xvfb ----

class Xvfb:
    def __enter__(self):
        if not shutil.which("Xvfb"):
            raise RuntimeError("Xvfb is not installed (scripts/install-deps installs it)")
        for number in range(90, 120):
            if not Path(f"/tmp/.X{number}-lock").exists() and not Path(f"/tmp/.X11-unix/X{number}").exists():
                break
        self.display = f":{number}"
        self.proc = subprocess.Popen(["Xvfb", self.display, "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        for _ in range(100):
            if Path(f"/tmp/.X11-unix/X{number}").exists():
                break
            time.sleep(0.05)
        time.sleep(0.2)
        return self

    def __exit__(self, *exc):
        self.proc.terminate()
        self.proc.wait(timeout=10)

    def env(self):
        env = dict(os.environ)
        env.pop("SDL_VIDEODRIVER", None)
        env.update(DISPLAY=self.display, SDL_AUDIODRIVER="dummy")
        return env


def window_commands(build, data):
    game = [str(build.game), "--data-dir", data, "--res-dir", str(build.res), "--seed", "1"]
    bare = [str(build.bench / "bench_bare_window")]
    return game, bare


def cold_start(build, x, runs):
    env = x.env()
    env.update(LD_PRELOAD=str(build.probe), CF_PROBE_EXIT_AT="1")
    times = {"game": [], "bare": []}
    for _ in range(runs):
        with tempfile.TemporaryDirectory() as data:
            game, bare = window_commands(build, data)
            for name, cmd in (("game", game), ("bare", bare)):
                wall, _, code, _ = run_timed(cmd, env=env, timeout=60)
                times[name].append(wall if code == 0 else float("nan"))
    return statistics.median(times["game"]), statistics.median(times["bare"])


def proc_cpu_seconds(pid):
    fields = Path(f"/proc/{pid}/stat").read_text().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def peak_rss_mib(pid):
    for line in Path(f"/proc/{pid}/status").read_text().splitlines():
        if line.startswith("VmHWM:"):
            return int(line.split()[1]) / 1024
    return float("nan")


def idle_window(cmd, x, build, settle, measure):
    """Starts a window, lets it settle, then measures cpu % and presents over `measure` seconds; peak RSS."""
    with tempfile.TemporaryDirectory() as tmp:
        count_file = Path(tmp) / "presents"
        env = x.env()
        env.update(LD_PRELOAD=str(build.probe), CF_PROBE_COUNT_FILE=str(count_file))
        proc = subprocess.Popen(cmd, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            time.sleep(settle)
            presents0 = int(count_file.read_text() or 0) if count_file.exists() else 0
            cpu0, t0 = proc_cpu_seconds(proc.pid), time.monotonic()
            time.sleep(measure)
            cpu1, t1 = proc_cpu_seconds(proc.pid), time.monotonic()
            presents1 = int(count_file.read_text() or 0) if count_file.exists() else 0
            rss = peak_rss_mib(proc.pid)
        finally:
            proc.send_signal(signal.SIGTERM)
            try:
                proc.wait(timeout=10)
            except subprocess.TimeoutExpired:
                proc.kill()
                proc.wait()
    return 100 * (cpu1 - cpu0) / (t1 - t0), presents1 - presents0, rss


def section_window(build, quick):
    print("window under Xvfb (software rendering)", flush=True)
    try:
        with Xvfb() as x:
            game_start, bare_start = cold_start(build, x, 3 if quick else 7)
            report("cold start to the first frame (s, wall)", f"{game_start:.3f}",
                   f"{bare_start:.3f} (bare SDL2 window, first present)", fmt_ratio(game_start, bare_start))
            settle, measure = (8, 3) if quick else (8, 6)     # the title animates for its first 6 s
            with tempfile.TemporaryDirectory() as data:
                game, bare = window_commands(build, data)
                game_cpu, game_presents, game_rss = idle_window(game, x, build, settle, measure)
            bare_cpu, bare_presents, bare_rss = idle_window(bare, x, build, 1, measure)
            report(f"idle title, {measure} s (cpu % of a core, presents)", f"{game_cpu:.2f} %, {game_presents}",
                   f"{bare_cpu:.2f} %, {bare_presents} (bare SDL2 window waiting on events)",
                   f"+{game_cpu - bare_cpu:.2f} points")
            report("peak RSS at the title (MiB)", f"{game_rss:.1f}", f"{bare_rss:.1f} (bare SDL2 window)",
                   fmt_ratio(game_rss, bare_rss), "goal <= 1.2" + ("" if game_rss <= 1.2 * bare_rss else "  MISSED"))
    except RuntimeError as error:
        report("window figures", f"skipped: {error}")


# ---- size ----

def section_size(build, quick):
    print("binary size", flush=True)
    total = 0
    with tempfile.TemporaryDirectory() as tmp:
        for part in (build.game, build.dir / "engine" / "libengine.so", build.dir / "game" / "libgame.so"):
            if not part.exists():
                continue
            stripped = Path(tmp) / part.name
            subprocess.run(["strip", "-o", str(stripped), str(part)], check=True)
            total += stripped.stat().st_size
    report("stripped program + libengine + libgame (MB)", f"{total / 1e6:.2f}")


SECTIONS = {"micro": section_micro, "views": section_views, "headless": section_headless,
            "window": section_window, "size": section_size}


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("build")
    parser.add_argument("--quick", action="store_true", help="fewer runs (a rough look)")
    parser.add_argument("--only", default=",".join(SECTIONS), help="sections, comma-separated")
    args = parser.parse_args()
    build = Build(args.build)
    started = time.monotonic()
    for name in args.only.split(","):
        SECTIONS[name](build, args.quick)
    print()
    print("| figure | game | floor | ratio | goal |")
    print("|---|---|---|---|---|")
    for row in RESULTS:
        print("| " + " | ".join(row) + " |")
    print(f"\nscripts/bench: {len(RESULTS)} figures in {time.monotonic() - started:.0f} s")


if __name__ == "__main__":
    sys.exit(main())
