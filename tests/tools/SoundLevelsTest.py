#!/usr/bin/env python3
"""Hears the built sounds as a player on a phone would: decodes every file of the build's res/Sound with
oggdec (libvorbisfile, the decoder the game uses) and checks, with K-weighted loudness over the loudest
400 ms (tools/soundmeter.py) plus the volume each of the game's calls passes:

- every effect centres on the effects' level, within a few dB, and every call of it stays near;
- every call is clearly above the play music, the clear scene's voices above the fanfare, and the two
  camera shutters (played in turn at random) at one level;
- the vending machine's beep ends well before the next, 0.1 s later;
- no effect loses more than a few dB through a phone speaker (a 400 Hz high-pass);
- the play music never falls silent (no 20 ms under -30 dBFS, across its loop point too), its loop is
  a whole number of bars to the sample and its seam is no larger a step than the music beside it;
- nothing clips or clicks, and the committed table in docs/sounds.md is the one the build measured.

    python3 tests/tools/SoundLevelsTest.py BUILT_RES_DIR LEVELS_TABLE DOC

Exits 0 when every check holds, else prints one line per failure. Standard library and oggdec only.
"""
import math
import os
import subprocess
import sys
import tempfile
import wave

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
import soundmeter as meter  # noqa: E402

EFFECT_LEVEL = -20.0        # LUFS in the game, loudest 400 ms
CENTRE_TOLERANCE = 1.5      # each effect's calls centre this close to it
CALL_TOLERANCE = 6.0        # and no call strays further (the quietest calls are the small lids)
ABOVE_MUSIC = 3.0           # every call at least this far over the play music's loudest 400 ms
TYPICAL_ABOVE_MUSIC = 8.0   # and the effects' middle this far
SPEAKER_LOSS = 3.0          # dB at most through a 400 Hz high-pass
MUSIC_FLOOR = -30.0         # dBFS: the play music's quietest 20 ms
BAR = 52920                 # samples in a bar of the play music: 2.4 s at 22 050 Hz
BEEP_EVERY = 0.1            # seconds between the vending machine's beeps (pi.mp3)

# The volumes the game's calls pass, by file (a file heard at several volumes has several calls).
EFFECT_CALLS = {
    "4baa_01.mp3": [1.0], "title_btn.mp3": [0.2], "glass-break4.mp3": [1.0], "blink1.mp3": [0.2],
    "camera-shutter1.mp3": [0.5], "camera-shutter2.mp3": [0.5], "cat7.mp3": [1.0], "cork.mp3": [1.0],
    "correct.mp3": [1.0], "naku_ short.mp3": [1.0], "cutting_a_paper.mp3": [1.0], "dial.m4a": [0.5],
    "door_close_light.m4a": [1.0, 0.5, 0.3], "door_open.mp3": [1.0], "door_open_light.mp3": [1.0, 0.5],
    "door_open_old.mp3": [1.0], "drawer-open1.m4a": [0.4, 0.3], "eat.mp3": [1.0], "fuse.mp3": [1.0],
    "gate.mp3": [1.0], "XXXXXXXXgreate.mp3": [1.0], "hungry.mp3": [1.0], "incorrect.mp3": [1.0],
    "ink.mp3": [1.0], "insert_coin.mp3": [1.0, 0.8], "itemGet.mp3": [1.0], "locker.mp3": [0.3],
    "blender.mp3": [0.8], "night.mp3": [1.0], "se_off.mp3": [0.5], "microwave-open1.mp3": [1.0, 0.5],
    "paper-take2.mp3": [0.7], "pi.mp3": [1.0], "screw.m4a": [0.5], "se_on.mp3": [0.5],
    "switching.mp3": [0.5], "die.mp3": [1.0], "paper-round1.mp3": [1.0], "vanity_btn.mp3": [1.0],
    "VendingMachine.mp3": [1.0], "walk_leaves.mp3": [1.0],
}
PLAY_MUSIC = ("bgm_game.mp3", 0.5)
FANFARE = ("stageclear.mp3", 0.7)
CLEAR_VOICES = ["cat7.mp3", "4baa_01.mp3"]


def decoded(path, scratch):
    """The samples of an OGG Vorbis file (-1..1) and its rate, as libvorbisfile decodes them."""
    out = os.path.join(scratch, "decoded.wav")
    subprocess.run(["oggdec", "-Q", "-o", out, path], check=True)
    with wave.open(out) as w:
        assert w.getnchannels() == 1 and w.getsampwidth() == 2, path
        frames = w.readframes(w.getnframes())
        rate = w.getframerate()
    count = len(frames) // 2
    values = memoryview(frames).cast("h")
    return [values[i] / 32768 for i in range(count)], rate


def db(volume):
    return 20 * math.log10(volume)


class Checks:
    def __init__(self):
        self.failures = []

    def expect(self, holds, message):
        if not holds:
            self.failures.append(message)


def check_effects(checks, effects, music_level, voices_over):
    centres = {}
    for name, (samples, rate) in effects.items():
        level = meter.momentary_max(samples, rate)
        calls = [level + db(v) for v in EFFECT_CALLS[name]]
        centre = (max(calls) + min(calls)) / 2
        centres[name] = centre
        checks.expect(abs(centre - EFFECT_LEVEL) <= CENTRE_TOLERANCE,
                      "%s: centres on %.1f LUFS in the game, not %.1f +- %.1f"
                      % (name, centre, EFFECT_LEVEL, CENTRE_TOLERANCE))
        for volume, call in zip(EFFECT_CALLS[name], calls):
            checks.expect(abs(call - EFFECT_LEVEL) <= CALL_TOLERANCE,
                          "%s at %g: %.1f LUFS in the game, too far from %.1f" % (name, volume, call, EFFECT_LEVEL))
            checks.expect(call >= music_level + ABOVE_MUSIC,
                          "%s at %g: %.1f LUFS, not %.0f dB over the music's %.1f"
                          % (name, volume, call, ABOVE_MUSIC, music_level))
        loss = meter.speaker_loss(samples, rate)
        checks.expect(loss <= SPEAKER_LOSS, "%s: loses %.1f dB through a 400 Hz high-pass" % (name, loss))
        peak = meter.peak_db(samples)
        checks.expect(peak <= -0.3, "%s: peaks at %.2f dBFS, at the edge of clipping" % (name, peak))
        checks.expect(abs(samples[0]) + abs(samples[-1]) < 0.01, "%s: starts or stops with a click" % name)
    middle = sorted(centres.values())[len(centres) // 2]
    checks.expect(middle >= music_level + TYPICAL_ABOVE_MUSIC,
                  "the effects' middle level %.1f is not %.0f dB over the music's %.1f"
                  % (middle, TYPICAL_ABOVE_MUSIC, music_level))
    spread = max(centres.values()) - min(centres.values())
    checks.expect(spread <= 2 * CENTRE_TOLERANCE, "the effects' levels spread over %.1f dB" % spread)
    shutters = abs(centres["camera-shutter1.mp3"] - centres["camera-shutter2.mp3"])
    checks.expect(shutters <= 1.0, "the two camera shutters, played at random in turn, are %.1f dB apart" % shutters)
    for name in CLEAR_VOICES:
        checks.expect(centres[name] >= voices_over + ABOVE_MUSIC,
                      "%s: %.1f LUFS, not over the fanfare's %.1f" % (name, centres[name], voices_over))


def audible_seconds(samples, rate, below=30):
    """From the first to the last sample within `below` dB of the peak."""
    floor = max(abs(x) for x in samples) * 10 ** (-below / 20)
    loud = [i for i, x in enumerate(samples) if abs(x) >= floor]
    return (loud[-1] - loud[0] + 1) / rate


def check_beep(checks, samples, rate):
    heard = audible_seconds(samples, rate)
    checks.expect(heard <= BEEP_EVERY * 0.7,
                  "pi.mp3 sounds for %.3f s: beeps %.1f s apart would run together" % (heard, BEEP_EVERY))


def check_loop(checks, samples, rate):
    checks.expect(rate == 22050 and len(samples) % BAR == 0,
                  "the play music is %d samples at %d Hz, not whole bars of %d" % (len(samples), rate, BAR))
    quietest, when = meter.quietest_moment(samples, rate)
    checks.expect(quietest >= MUSIC_FLOOR, "the play music falls to %.1f dBFS at %.2f s" % (quietest, when))
    # Around the loop point as the player hears it: the step across it no larger than the largest step
    # within 10 ms on either side.
    near = int(rate * 0.01)
    around = samples[-near:] + samples[:near]
    steps = [abs(b - a) for a, b in zip(around, around[1:])]
    seam = steps.pop(near - 1)
    checks.expect(seam <= max(steps), "the play music's loop point steps by %.4f, more than the music beside it (%.4f)"
                  % (seam, max(steps)))


def table_rows(text):
    return [line for line in text.splitlines() if line.startswith("|")]


def main(argv):
    if len(argv) != 4:
        print(__doc__)
        return 2
    folder, levels, doc = os.path.join(argv[1], "Sound"), argv[2], argv[3]
    checks = Checks()
    with tempfile.TemporaryDirectory(prefix="cf-sounds-") as scratch:
        effects = {name: decoded(os.path.join(folder, name), scratch) for name in EFFECT_CALLS}
        loop, loop_rate = decoded(os.path.join(folder, PLAY_MUSIC[0]), scratch)
        fanfare, fanfare_rate = decoded(os.path.join(folder, FANFARE[0]), scratch)
    music_level = meter.momentary_max(loop, loop_rate) + db(PLAY_MUSIC[1])
    fanfare_level = meter.momentary_max(fanfare, fanfare_rate) + db(FANFARE[1])
    check_effects(checks, effects, music_level, fanfare_level)
    check_beep(checks, *effects["pi.mp3"])
    check_loop(checks, loop, loop_rate)
    with open(levels) as built, open(doc) as committed:
        checks.expect(table_rows(built.read()) == table_rows(committed.read()),
                      "docs/sounds.md's table is not the one the build measured: copy %s into it" % levels)
    for line in checks.failures:
        print("FAIL " + line)
    print("sounds: %d effects, play music %.1f LUFS in the game, fanfare %.1f; %d failures"
          % (len(effects), music_level, fanfare_level, len(checks.failures)))
    return 1 if checks.failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
