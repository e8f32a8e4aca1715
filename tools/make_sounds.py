#!/usr/bin/env python3
"""Makes every sound the game plays: synthesises the effects (tools/sound_effects.py) and the two music
tracks (tools/sound_music.py), levels each one to the loudness it should have in the game, and writes
them into RES_DIR/Sound as OGG Vorbis under the game's names (".mp3", ".m4a": the engine's sound
backend opens sounds by their content, not by their extension).

    python3 tools/make_sounds.py RES_DIR [--levels=FILE] [--wav]

RES_DIR may also come from CF_RES_DIR; the build runs this into <build>/desktop/res (cmake/Sounds.cmake),
and nothing it writes is committed. --levels writes the table of each sound's target and measured
loudness (docs/sounds.md carries a copy); --wav writes 16-bit WAV instead of OGG, to look at. The
encoder is $CF_OGGENC, else oggenc (Debian's vorbis-tools). Noise is seeded per sound and the Ogg
serial numbers are fixed, so a run writes the same bytes every time.

Loudness is K-weighted over the loudest 400 ms (tools/soundmeter.py). An effect's loudness in the game
is its file's plus the volume each call passes (20 log10 volume); each effect's file is levelled so that
the calls' levels centre on EFFECT_TARGET, whatever volumes the game gives it. The music sits well under.
"""
import math
import multiprocessing
import os
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import scenekit as sk  # noqa: E402
import sound_effects as fx  # noqa: E402
import sound_music as music  # noqa: E402
import soundmeter as meter  # noqa: E402
from soundkit import RATE, levelled, pcm16, trimmed, wav_bytes, write_wav  # noqa: E402

EFFECT_TARGET = -20.0       # LUFS in the game (loudest 400 ms) for every effect
PLAY_MUSIC_TARGET = -29.0   # the play music in the game, well under the effects
FANFARE_TARGET = -26.0      # the clear fanfare, under the clear scene's voices
EFFECT_CEILING = -2.5       # dBFS: peaks stay under this, so the encoder's ripple (up to 2 dB) never clips

# Every effect by file: its synthesiser and the volumes the game's calls play it at (SoundManager's
# callers in game/; where there are several, which calls pass which).
EFFECTS = {
    "4baa_01.mp3": (fx.granny, [1.0]),
    "title_btn.mp3": (fx.title_tap, [0.2]),
    "glass-break4.mp3": (fx.glass_break, [1.0]),
    "blink1.mp3": (fx.cute_button, [0.2]),
    "camera-shutter1.mp3": (fx.shutter_1, [0.5]),
    "camera-shutter2.mp3": (fx.shutter_2, [0.5]),
    "cat7.mp3": (fx.cat, [1.0]),
    "cork.mp3": (fx.cork, [1.0]),
    "correct.mp3": (fx.correct, [1.0]),
    "naku_ short.mp3": (fx.cry_girl, [1.0]),
    "cutting_a_paper.mp3": (fx.cutter, [1.0]),
    "dial.m4a": (fx.dial, [0.5]),
    "door_close_light.m4a": (fx.door_close_light, [1.0, 0.5, 0.3]),     # drawers, mixer; the bin's lid; the match box
    "door_open.mp3": (fx.door_open, [1.0]),
    "door_open_light.mp3": (fx.door_open_light, [1.0, 0.5]),    # fireplace, cases, chest; bin, fitting room
    "door_open_old.mp3": (fx.door_open_old, [1.0]),
    "drawer-open1.m4a": (fx.drawer_open, [0.4, 0.3]),           # the drawers; the match box
    "eat.mp3": (fx.eat, [1.0]),
    "fuse.mp3": (fx.fuse, [1.0]),
    "gate.mp3": (fx.gate, [1.0]),
    "XXXXXXXXgreate.mp3": (fx.great, [1.0]),
    "hungry.mp3": (fx.hungry, [1.0]),
    "incorrect.mp3": (fx.incorrect, [1.0]),
    "ink.mp3": (fx.ink, [1.0]),
    "insert_coin.mp3": (fx.insert_coin, [1.0, 0.8]),            # elephant, vending machine; cash machine
    "itemGet.mp3": (fx.item_get, [1.0]),
    "locker.mp3": (fx.locker, [0.3]),
    "blender.mp3": (fx.blender, [0.8]),
    "night.mp3": (fx.whinny, [1.0]),
    "se_off.mp3": (fx.button_off, [0.5]),
    "microwave-open1.mp3": (fx.microwave_open, [1.0, 0.5]),     # the tool box; the post box
    "paper-take2.mp3": (fx.paper_take, [0.7]),
    "pi.mp3": (fx.beep, [1.0]),
    "screw.m4a": (fx.screw, [0.5]),
    "se_on.mp3": (fx.button_on, [0.5]),
    "switching.mp3": (fx.switching, [0.5]),
    "die.mp3": (fx.sad_bell, [1.0]),
    "paper-round1.mp3": (fx.paper_round, [1.0]),
    "vanity_btn.mp3": (fx.vanity_button, [1.0]),
    "VendingMachine.mp3": (fx.vending_machine, [1.0]),
    "walk_leaves.mp3": (fx.walk_leaves, [1.0]),
}

# The music: synthesiser, the volume the game plays it at, its target in the game.
MUSIC = {
    "bgm_game.mp3": (music.play_music, 0.5, PLAY_MUSIC_TARGET),
    "stageclear.mp3": (music.clear_fanfare, 0.7, FANFARE_TARGET),
}
ALL = sorted(list(EFFECTS) + list(MUSIC))
SERIAL_BASE = 0x43460000    # Ogg stream serials: fixed, so the encoder writes the same bytes each time


def decibels(volume):
    """A call's volume as dB of gain."""
    return 20 * math.log10(volume)


def file_target(name):
    """The loudness a sound's file is made to: the game's target less the gain of its calls (for an
    effect played at several volumes, the middle of their range)."""
    if name in MUSIC:
        _, volume, target = MUSIC[name]
        return target - decibels(volume)
    gains = [decibels(v) for v in EFFECTS[name][1]]
    return EFFECT_TARGET - (max(gains) + min(gains)) / 2


def loudest(signal):
    return meter.momentary_max(signal, RATE)


def made(name):
    """One sound by its file name, levelled: (signal, dB the limiter took away)."""
    if name in MUSIC:
        signal = MUSIC[name][0]()
        if name == "bgm_game.mp3":       # a loop: no trimming, and its ends must meet as they are
            gain = 10 ** ((file_target(name) - loudest(signal)) / 20)
            return [x * gain for x in signal], 0.0
        return levelled(trimmed(signal), file_target(name), loudest, EFFECT_CEILING)
    return levelled(trimmed(EFFECTS[name][0]()), file_target(name), loudest, EFFECT_CEILING)


def measured(name, signal, limiting):
    """The table's row of one sound, measured on the 16-bit samples that go to the encoder."""
    samples = [x / 32767 for x in pcm16(signal)]
    volumes = [MUSIC[name][1]] if name in MUSIC else EFFECTS[name][1]
    level = loudest(samples)
    return {"name": name, "seconds": len(samples) / RATE, "volumes": volumes, "target": file_target(name),
            "file": level, "game": [level + decibels(v) for v in volumes], "peak": meter.peak_db(samples),
            "speaker": meter.speaker_loss(samples, RATE), "limiting": limiting,
            "quietest": meter.quietest_moment(samples, RATE)[0] if name == "bgm_game.mp3" else None}


def encoder():
    """The OGG Vorbis encoder: $CF_OGGENC, else oggenc on the PATH."""
    found = os.environ.get("CF_OGGENC") or shutil.which("oggenc")
    if not found:
        sys.exit("make_sounds: oggenc not found (install vorbis-tools, or write WAV with --wav)")
    return found


def write_ogg(path, signal, serial, oggenc):
    """Writes the signal as OGG Vorbis at quality 4 (about 45 kbit/s for these mono 22 kHz sounds)."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    run = subprocess.run([oggenc, "-Q", "-q", "4", "-s", str(serial), "-o", path, "-"],
                         input=wav_bytes(signal), capture_output=True)
    if run.returncode != 0:
        sys.exit("make_sounds: %s failed on %s: %s" % (oggenc, path, run.stderr.decode(errors="replace")))


def make_one(job):
    """A worker's part: synthesise, level, write and measure one sound."""
    name, folder, oggenc = job
    signal, limiting = made(name)
    path = os.path.join(folder, name)
    if oggenc:
        write_ogg(path, signal, SERIAL_BASE + ALL.index(name), oggenc)
    else:
        write_wav(path, signal)
    return measured(name, signal, limiting)


def table(rows):
    """The levels table in Markdown, effects by name, then the music."""
    def volumes(row):
        return ", ".join("%g" % v for v in row["volumes"])

    def game(row):
        return " / ".join("%.1f" % g for g in row["game"])
    lines = ["| sound | s | volumes | file target | file | in the game | speaker loss | peak | limiter |",
             "|---|---|---|---|---|---|---|---|---|"]
    for row in sorted(rows, key=lambda r: (r["name"] in MUSIC, r["name"].lower())):
        lines.append("| %s | %.2f | %s | %.1f | %.1f | %s | %.1f | %.1f | %.1f |" % (
            row["name"], row["seconds"], volumes(row), row["target"], row["file"], game(row), row["speaker"],
            row["peak"], row["limiting"]))
    loop = next(r for r in rows if r["name"] == "bgm_game.mp3")
    lines += ["", "Effects' target in the game: %.1f LUFS; play music %.1f, clear fanfare %.1f. The play music's "
              "quietest 20 ms (across its loop point too): %.1f dBFS." % (
                  EFFECT_TARGET, PLAY_MUSIC_TARGET, FANFARE_TARGET, loop["quietest"])]
    return "\n".join(lines) + "\n"


def main(argv):
    """Writes every sound into RES_DIR/Sound, several at a time, and the levels table if asked."""
    args = [a for a in argv if not a.startswith("--")]
    options = dict(a[2:].split("=", 1) if "=" in a else (a[2:], "") for a in argv if a.startswith("--"))
    if not args and not os.environ.get("CF_RES_DIR"):
        sys.exit(__doc__)
    folder = os.path.join(sk.use_res(args), "Sound")
    oggenc = None if "wav" in options else encoder()
    jobs = [(name, folder, oggenc) for name in sorted(ALL, key=lambda n: n not in MUSIC)]   # long ones first
    with multiprocessing.Pool(min(6, os.cpu_count() or 1)) as pool:
        rows = pool.map(make_one, jobs, chunksize=1)
    if options.get("levels"):
        os.makedirs(os.path.dirname(os.path.abspath(options["levels"])), exist_ok=True)
        with open(options["levels"], "w") as out:
            out.write(table(rows))


if __name__ == "__main__":
    main(sys.argv[1:])
