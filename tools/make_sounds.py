#!/usr/bin/env python3
"""Synthesises every sound the game plays into res/Sound/: the short effects, each made to suggest its
name, and the two music tracks (the looping play music and the clear scene's fanfare).

    python3 tools/make_sounds.py [RES_DIR]   (default: CF_RES_DIR, else the res/ folder beside tools/)

The files keep the game's names (".mp3", ".m4a") but hold mono 16-bit WAV data at 22 050 Hz: the
engine's SDL2_mixer backend opens music and effects by their content, not by their extension. Effects
peak at -6 dBFS, music lower. Noise is seeded per sound, so a run writes the same bytes every time.
Only the Python standard library is used (the synthesiser is tools/soundkit.py).
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import scenekit as sk  # noqa: E402
from soundkit import (Noise, bandpass, count, curve, decay, envelope, faded_out, finished,  # noqa: E402
                      formants, highpass, lowpass, mix, mix_looped, normalised, partials, peak, pulses, saw,
                      shaped, sine, square, struck, vibrato, write_wav)

EFFECT_PEAK_DB = -6
MUSIC_PEAK_DB = -10         # the play music sits under the effects
FANFARE_PEAK_DB = -8


def note(name):
    """The frequency of a note name such as "C5", "F#4" or "Bb3" (A4 = 440 Hz)."""
    steps = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}[name[0]]
    rest = name[1:]
    while rest[0] in "#b":
        steps += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    return 440.0 * 2 ** ((steps + 12 * (int(rest) - 4)) / 12)


# --- Building blocks shared by several effects -------------------------------------------------------

def bell(freq, seconds, ring=0.5):
    """A struck bell or glass: bright inharmonic overtones that die faster than the fundamental."""
    return partials(freq, seconds, [(1, 1.0, ring), (2.0, 0.5, ring * 0.6), (3.01, 0.25, ring * 0.4),
                                    (4.17, 0.18, ring * 0.25), (5.43, 0.1, ring * 0.15)])


def ping(freq, seconds, ring):
    """A single resonance struck once: the core of clicks, ticks and clinks."""
    return struck(sine(freq, seconds), ring, attack=0.0005)


def burst(noise, seconds, low, high, ring):
    """A puff of band-limited noise that dies away: the transient of a click, a knock or a splash."""
    return struck(lowpass(highpass(noise.white(seconds), low), high), ring, attack=0.0005)


def thud(freq, seconds, ring, noise):
    """A dull knock: a low pitch that sags as it dies, with a puff of muffled noise."""
    body = struck(sine(curve((0, freq * 1.4), (0.03, freq)), seconds), ring)
    return mix((0, body), (0, burst(noise, seconds, 40, 500, ring * 0.5), 0.6))


def click(noise, pitch, ring=0.004):
    """A small mechanical click: a crack of noise and a tiny ring."""
    return mix((0, burst(noise, 0.03, 1500, 9000, ring * 0.5)), (0, ping(pitch, 0.04, ring), 0.7))


def metal(freq, seconds, ring):
    """A struck metal plate: a cluster of inharmonic partials."""
    return partials(freq, seconds, [(1, 1.0, ring), (1.59, 0.8, ring * 0.8), (2.14, 0.6, ring * 0.6),
                                    (2.65, 0.5, ring * 0.5), (3.91, 0.3, ring * 0.35), (5.2, 0.2, ring * 0.2)])


def creak(noise, seconds, rate, bands, q=10):
    """Wood or metal rubbing: stick-slip pulses (rate may follow a curve) ringing through resonances."""
    source = pulses(rate, seconds, noise)
    # Each resonance filtered twice (one band-pass alone leaves a hiss of the clicks across the band),
    # then brought to full scale: a narrow band passes little of a click's energy.
    return mix(*[(0, normalised(bandpass(bandpass(source, centre, q), centre, q), 0), gain) for centre, gain in bands])


def rustle(noise, seconds, per_second, low, high, gain):
    """Dry crackling through a band: paper, leaves, a burning fuse. `gain` is the envelope."""
    return faded_out(shaped(bandpass(lowpass(noise.crackle(seconds, per_second), high), (low + high) / 2, 0.7), gain))


def whoosh(noise, seconds, start, end):
    """Air swept past: noise through a band that glides from `start` to `end` Hz."""
    return shaped(bandpass(noise.white(seconds), curve((0, start), (seconds, end)), 1.5),
                  curve((0, 0), (seconds * 0.4, 1), (seconds, 0)))


def voice(pitch, seconds, bands, breath, noise, amplitude):
    """A voice: a buzz at `pitch` shaped by formant `bands`, with `breath` of noise through them too."""
    buzz = mix((0, saw(pitch, seconds)), (0, noise.white(seconds), breath))
    return shaped(formants(buzz, bands), amplitude)


def tune(notes, instrument):
    """Notes (start, name, seconds) played on an instrument(freq, seconds) into one signal."""
    return mix(*[(start, instrument(note(name), seconds)) for start, name, seconds in notes])


def soft_square(freq, seconds):
    """A toy-like beep: a square wave with its edges rounded off, held then let go."""
    tone = lowpass(square(freq, seconds), 2500)
    return shaped(tone, curve((0, 0), (0.005, 1), (seconds * 0.6, 0.7), (seconds, 0)))


# --- Buttons and game events -------------------------------------------------------------------------

def soft_click(pitch, noise):
    """A button's soft click: a ping and its octave below, over a tiny crack."""
    return mix((0, ping(pitch, 0.1, 0.018)), (0, ping(pitch / 2, 0.1, 0.026), 0.6),
               (0, burst(noise, 0.02, 1500, 8000, 0.002), 0.3))


def button_on():
    """Yes, on, select: the brighter click."""
    return soft_click(1760, Noise(1))


def button_off():
    """No, off, close: the same click a fifth lower."""
    return soft_click(1175, Noise(2))


def vanity_button():
    """A bubbly pop: a click that slides up."""
    pop = struck(sine(curve((0, 700), (0.04, 1500)), 0.1), 0.025)
    return mix((0, pop), (0, burst(Noise(3), 0.02, 2000, 8000, 0.002), 0.25))


def cute_button():
    """Two quick blips, the second higher."""
    blip = lambda f: shaped(lowpass(square(curve((0, f * 0.9), (0.03, f)), 0.07), 3000), envelope(0.004, 0.03, 0.035))
    return mix((0, blip(1319)), (0.075, blip(1760)))


def title_tap():
    """A sparkling chime."""
    glitter = struck(highpass(Noise(4).white(0.6), 6000), 0.12)
    return mix((0, bell(note("C6"), 0.8, 0.35)), (0.07, bell(note("G6"), 0.75, 0.35), 0.8), (0, glitter, 0.15))


def correct():
    """A rising chime of four bell notes."""
    return mix(*[(i * 0.08, bell(note(n), 0.7, 0.3), 1 - i * 0.1) for i, n in enumerate(["C6", "E6", "G6", "C7"])])


def incorrect():
    """A low double buzz."""
    buzz = lambda f: shaped(lowpass(square(f, 0.17), 1200), envelope(0.005, 0.14, 0.025))
    return mix((0, buzz(150)), (0.23, buzz(140)))


def great():
    """A bright arpeggio up two octaves, a shimmer on top."""
    steps = ["C6", "E6", "G6", "C7", "E7", "G7"]
    shimmer = shaped(highpass(Noise(5).white(1.0), 7000), curve((0, 0), (0.3, 0.3), (1.0, 0)))
    return mix(*[(i * 0.05, bell(note(n), 0.9, 0.35), 0.9) for i, n in enumerate(steps)], (0, shimmer, 0.1))


def item_get():
    """A quick rising jingle ending on a held note."""
    notes = [(0, "G5", 0.08), (0.07, "C6", 0.08), (0.14, "E6", 0.08), (0.21, "G6", 0.4)]
    return mix((0, tune(notes, soft_square)), (0.21, bell(note("G6"), 0.5, 0.25), 0.5))


def beep():
    """A machine's short beep."""
    return shaped(partials(1200, 0.11, [(1, 1.0, None), (3, 0.15, None)]), envelope(0.005, 0.09, 0.015))


def switching():
    """A soft whoosh as the view changes."""
    return whoosh(Noise(6), 0.3, 600, 2400)


def sad_bell():
    """A short falling tune in minor, then a small temple bell rung once."""
    notes = [(0, "G5", 0.22), (0.22, "Eb5", 0.22), (0.44, "D5", 0.22), (0.66, "C5", 0.5)]
    rin = partials(note("A5"), 1.6, [(1, 1.0, 0.6), (2.71, 0.45, 0.35), (5.2, 0.2, 0.2)])
    return mix((0, tune(notes, soft_square), 0.6), (1.15, rin))


# --- Mechanisms ---------------------------------------------------------------------------------------

def shutter_1():
    """Open and shut: two sharp clicks."""
    noise = Noise(11)
    return mix((0, click(noise, 3200)), (0, thud(420, 0.05, 0.012, noise), 0.5),
               (0.09, click(noise, 2800)), (0.09, thud(380, 0.05, 0.012, noise), 0.5))


def shutter_2():
    """Click, clack, then the film wound on by a little motor."""
    noise = Noise(12)
    motor = lowpass(saw(curve((0, 70), (0.35, 95)), 0.35), 1500)
    motor = mix((0, motor), (0, bandpass(noise.white(0.35), 1500, 2), 0.8))
    motor = shaped(motor, envelope(0.03, 0.25, 0.07))
    return mix((0, click(noise, 3000)), (0.06, click(noise, 2600)), (0.15, motor, 0.5))


def dial():
    """The tick of a dial turned one notch."""
    noise = Noise(13)
    return mix((0, click(noise, 2500, 0.005)), (0.03, click(noise, 2300, 0.004), 0.6))


def screw():
    """A screwdriver's squeaky turns."""
    noise = Noise(14)
    turns = []
    for i in range(4):
        squeak = creak(noise, 0.13, curve((0, 900), (0.13, 1300)), [(2100, 1.0), (3300, 0.5)], q=14)
        grind = bandpass(noise.white(0.13), 4000, 1.2)
        turn = shaped(mix((0, squeak), (0, grind, 0.1)), envelope(0.02, 0.08, 0.03))
        turns.append((i * 0.19, turn, 1 - i * 0.08))
    return mix(*turns)


def locker():
    """A metal latch slammed home."""
    noise = Noise(15)
    return mix((0, click(noise, 2400)), (0.005, struck(metal(600, 0.4, 0.09), 0.09), 0.6),
               (0, thud(140, 0.25, 0.05, noise), 0.8))


def insert_coin():
    """A coin's clink, a bounce, and its drop into the box."""
    noise = Noise(16)
    clink = lambda ring: struck(metal(2100, 0.4, ring), ring)
    return mix((0, clink(0.12)), (0.11, clink(0.06), 0.5), (0.18, clink(0.04), 0.3),
               (0.3, thud(160, 0.2, 0.04, noise), 0.6))


def gate():
    """An iron gate: a creak of the hinge, then the clang as it swings shut."""
    noise = Noise(17)
    hinge = creak(noise, 0.6, curve((0, 60), (0.3, 140), (0.6, 90)), [(1100, 1.0), (2300, 0.5)], q=16)
    hinge = shaped(hinge, envelope(0.05, 0.45, 0.1))
    clang = struck(metal(220, 1.0, 0.45), 0.45)
    return mix((0, hinge, 0.7), (0.6, clang), (0.6, thud(90, 0.3, 0.06, noise), 0.6))


def vending_machine():
    """A can rumbling down the chute and landing in the tray."""
    noise = Noise(18)
    rumble = shaped(lowpass(noise.white(0.35), 300), curve((0, 0), (0.1, 1), (0.35, 0.3)))
    return mix((0, rumble, 1.5), (0.35, thud(90, 0.3, 0.09, noise)), (0.35, struck(metal(1400, 0.3, 0.05), 0.05), 0.4),
               (0.52, thud(110, 0.2, 0.05, noise), 0.4))


def microwave_open():
    """A plastic latch released and the door swinging out."""
    noise = Noise(19)
    return mix((0, click(noise, 1800, 0.006)), (0, thud(250, 0.1, 0.02, noise), 0.7),
               (0.02, struck(sine(350, 0.25), 0.06), 0.2), (0.05, whoosh(noise, 0.4, 400, 1200), 0.4))


def blender():
    """A motor spinning up, whirring and winding down."""
    noise = Noise(20)
    speed = curve((0, 50), (0.4, 190), (2.7, 195), (3.2, 45))
    body = lowpass(saw(vibrato(speed, 7, 0.01), 3.2), 1400)
    whine = shaped(sine(lambda t: speed(t) * 4, 3.2), 0.15)
    chop = shaped(bandpass(noise.white(3.2), 1200, 1.5), 0.6)
    return shaped(mix((0, body), (0, whine), (0, chop)), curve((0, 0), (0.3, 1), (2.8, 1), (3.2, 0)))


# --- Doors and furniture -------------------------------------------------------------------------------

def door_close_light():
    """A light door pushed shut: a soft knock and the latch."""
    noise = Noise(21)
    return mix((0, thud(110, 0.4, 0.08, noise)), (0.015, click(noise, 3500), 0.5))


def door_open_light():
    """A light door: the latch, then a breath of air as it swings."""
    noise = Noise(22)
    return mix((0, click(noise, 3000)), (0.04, click(noise, 2600), 0.5), (0.08, whoosh(noise, 0.4, 300, 900), 0.5))


def door_open():
    """The handle turned, the latch let go, the door swung open with a faint creak."""
    noise = Noise(23)
    hinge = shaped(creak(noise, 0.7, curve((0, 50), (0.7, 90)), [(700, 1.0), (1400, 0.4)]), envelope(0.1, 0.4, 0.2))
    return mix((0, click(noise, 2600), 0.5), (0.1, click(noise, 2200), 0.35), (0.12, metal(900, 0.15, 0.03), 0.1),
               (0.25, whoosh(noise, 0.8, 250, 700)), (0.3, hinge, 0.5))


def door_open_old():
    """A long creak of an old wooden door."""
    noise = Noise(24)
    hinge = creak(noise, 1.6, curve((0, 40), (0.5, 130), (1.0, 80), (1.6, 55)), [(800, 1.0), (1600, 0.6), (2700, 0.3)])
    bed = bandpass(noise.white(1.6), 900, 1)
    return shaped(mix((0, hinge), (0, bed, 0.05)), envelope(0.1, 1.2, 0.3))


def drawer_open():
    """A drawer sliding out on wooden runners and stopping."""
    noise = Noise(25)
    grain = lowpass(noise.crackle(0.5, 900, 0.004), 2500)
    slide = shaped(mix((0, lowpass(noise.white(0.5), 900)), (0, grain, 0.8)),
                   curve((0, 0), (0.1, 0.6), (0.45, 1), (0.5, 0)))
    return mix((0, slide), (0.48, thud(150, 0.2, 0.04, noise), 0.8), (0.48, click(noise, 1500), 0.3))


def cork():
    """A cork pulled out with a pop."""
    noise = Noise(26)
    pop = struck(sine(curve((0, 1000), (0.03, 250)), 0.15), 0.03)
    hollow = struck(bandpass(noise.white(0.2), 600, 5), 0.05)
    return mix((0, pop), (0, burst(noise, 0.01, 2000, 9000, 0.002), 0.5), (0.005, hollow, 0.8))


def glass_break():
    """A glass hitting the floor: a crack, then shards ringing and tinkling down."""
    noise = Noise(27)
    parts = [(0, burst(noise, 0.2, 1000, 9000, 0.05)), (0, thud(200, 0.15, 0.03, noise), 0.5)]
    t = 0.0
    for _ in range(40):
        t += noise.uniform(0.0, 0.04) * (1 + t * 3)
        ring = noise.uniform(0.03, 0.12)
        level = noise.uniform(0.3, 0.8) * (1.1 - t)
        parts.append((t, ping(noise.uniform(2500, 7500), ring * 4, ring), max(level, 0.1)))
        if t > 0.9:
            break
    return mix(*parts)


def fuse():
    """A fuse fizzing as it burns, with a few louder spits."""
    noise = Noise(28)
    fizz = highpass(mix((0, noise.white(1.5), 0.25), (0, noise.crackle(1.5, 600, 0.001))), 2500)
    spits = noise.crackle(1.5, 25, 0.006)
    return shaped(mix((0, fizz), (0, lowpass(spits, 5000), 0.7)), envelope(0.05, 1.3, 0.15))


def cutter():
    """A blade drawn through paper in short strokes, ending in a snip."""
    noise = Noise(29)
    strokes = []
    for i in range(3):
        stroke = rustle(noise, 0.2, 1500, 2500, 6000, curve((0, 0), (0.05, 1), (0.15, 0.8), (0.2, 0)))
        strokes.append((i * 0.22, stroke, 1 - i * 0.1))
    return mix(*strokes, (0.68, click(noise, 4000, 0.006), 0.6))


def paper_take():
    """A sheet of paper lifted: a short dry rustle."""
    noise = Noise(30)
    return rustle(noise, 0.45, 400, 1500, 6000, curve((0, 0), (0.1, 1), (0.3, 0.6), (0.45, 0)))


def paper_round():
    """A sheet crumpled into a ball: dense crackling in bursts."""
    noise = Noise(31)
    grip = curve((0, 0), (0.05, 1), (0.25, 0.4), (0.35, 1), (0.55, 0.5), (0.65, 0.9), (0.9, 0))
    return rustle(noise, 0.9, 1500, 1200, 7000, grip)


def walk_leaves():
    """One step on dry leaves: the heel's crunch, then the toe's."""
    noise = Noise(32)
    heel = rustle(noise, 0.15, 2500, 1200, 5000, curve((0, 0), (0.02, 1), (0.15, 0)))
    toe = rustle(noise, 0.2, 1800, 1000, 4500, curve((0, 0), (0.03, 0.8), (0.2, 0)))
    return mix((0, heel), (0, thud(90, 0.1, 0.03, noise), 0.3), (0.17, toe))


def ink():
    """A drop of ink: a wet splat and two drips."""
    noise = Noise(33)
    drip = lambda f: struck(sine(curve((0, f), (0.06, f * 3)), 0.15), 0.04)
    splat = struck(lowpass(noise.white(0.1), 1200), 0.03)
    return mix((0, splat, 0.7), (0.02, drip(300)), (0.2, drip(420), 0.6))


# --- Voices -------------------------------------------------------------------------------------------

def cat():
    """A meow: the pitch rises and falls while the mouth opens from "mi" through "a" to "ow"."""
    noise = Noise(41)
    pitch = vibrato(curve((0, 520), (0.15, 780), (0.45, 700), (0.8, 430)), 5, 0.02)
    bands = [(curve((0, 500), (0.3, 950), (0.8, 600)), 6, 1.0),
             (curve((0, 2200), (0.3, 1550), (0.8, 950)), 8, 0.6),
             (3000, 10, 0.2)]
    return voice(pitch, 0.85, bands, 0.15, noise, curve((0, 0), (0.06, 1), (0.55, 0.8), (0.85, 0)))


def granny():
    """An old woman's cackle: four breathy, shaky "hee"s, each one lower."""
    noise = Noise(42)
    parts = []
    for i in range(4):
        f = 560 - i * 40
        pitch = vibrato(curve((0, f), (0.16, f * 0.85)), 22, 0.05)
        bands = [(400, 5, 1.0), (2200, 8, 0.7), (2900, 10, 0.3)]
        hee = voice(pitch, 0.2, bands, 0.4, noise, curve((0, 0), (0.03, 1), (0.12, 0.8), (0.2, 0)))
        parts.append((i * 0.24, hee))
    return mix(*parts)


def cry_girl():
    """A little girl's sob: two wavering, falling "ueen"s."""
    noise = Noise(43)
    bands = [(curve((0, 350), (0.12, 550)), 5, 1.0), (curve((0, 800), (0.12, 1900)), 8, 0.6), (2800, 10, 0.2)]

    def sob(f, seconds):
        pitch = vibrato(curve((0, f), (0.1, f * 1.08), (seconds, f * 0.8)), 6, 0.04)
        return voice(pitch, seconds, bands, 0.2, noise, curve((0, 0), (0.05, 1), (seconds * 0.7, 0.8), (seconds, 0)))
    return mix((0, sob(420, 0.55)), (0.65, sob(440, 0.7)))


def hungry():
    """A stomach's long growl."""
    noise = Noise(44)
    pitch = vibrato(curve((0, 70), (0.5, 95), (1.2, 60)), 3, 0.08)
    growl = lowpass(mix((0, saw(pitch, 1.2)), (0, noise.white(1.2), 0.3)), 450)
    bubbling = lowpass(noise.white(1.2), 8)     # slow random swells: the gurgle
    depth = peak(bubbling)
    growl = [x * (0.55 + 0.45 * b / depth) for x, b in zip(growl, bubbling)]
    return shaped(growl, curve((0, 0), (0.15, 1), (0.9, 0.8), (1.2, 0)))


def eat():
    """Three crunchy bites."""
    noise = Noise(45)
    bite = lambda: mix((0, rustle(noise, 0.15, 3000, 800, 3500, decay(0.06))), (0, thud(200, 0.1, 0.03, noise), 0.4))
    return mix((0, bite()), (0.25, bite(), 0.8), (0.5, bite(), 0.6))


def whinny():
    """The unicorn's whinny: a high, trilling cry that falls away, then a snort."""
    noise = Noise(46)
    pitch = vibrato(curve((0, 700), (0.1, 1000), (1.1, 450)), 14, curve((0, 0.04), (1.1, 0.14)))
    bands = [(700, 4, 1.0), (1200, 6, 0.6), (2500, 8, 0.3)]
    cry = voice(pitch, 1.1, bands, 0.25, noise, curve((0, 0), (0.05, 1), (0.8, 0.7), (1.1, 0)))
    snort = shaped(lowpass(noise.white(0.2), 800), curve((0, 0), (0.03, 1), (0.2, 0)))
    return mix((0, cry), (1.15, snort, 0.8))


# --- Music ----------------------------------------------------------------------------------------------
# Every note ends inside its written length (its release included), so nothing rings past the end of
# the loop and the play music's last sample leads straight back into its first.

def mallet(freq, seconds):
    """A soft marimba-like note: a round fundamental, a short knock of overtones."""
    tone = partials(freq, seconds, [(1, 1.0, 0.7), (3.93, 0.2, 0.1), (9.2, 0.05, 0.03)])
    return shaped(tone, curve((0, 0), (0.004, 1), (max(seconds - 0.1, 0.005), 1), (seconds, 0)))


def pad(freq, seconds):
    """A warm held chord tone, two slightly detuned voices breathing in and out."""
    voices = mix((0, partials(freq, seconds, [(1, 1.0, None), (2, 0.12, None), (3, 0.08, None)])),
                 (0, partials(freq * 1.003, seconds, [(1, 0.8, None), (2, 0.1, None)])))
    return shaped(voices, envelope(0.3, max(seconds - 0.75, 0), 0.45))


def bass(freq, seconds):
    """A plucked bass note, its second harmonic strong so that small speakers still carry it."""
    tone = partials(freq, seconds, [(1, 1.0, 0.9), (2, 0.45, 0.4), (3, 0.15, 0.2)])
    return shaped(tone, curve((0, 0), (0.006, 1), (max(seconds - 0.12, 0.007), 1), (seconds, 0)))


BEAT = 0.6                  # 100 beats a minute
BARS = [("F", ["F4", "A4", "C5"], "F2"), ("Dm", ["D4", "F4", "A4"], "D2"), ("Bb", ["Bb3", "D4", "F4"], "Bb1"),
        ("C", ["C4", "E4", "G4"], "C2"), ("F", ["F4", "A4", "C5"], "F2"), ("Am", ["A3", "C4", "E4"], "A1"),
        ("Gm", ["G3", "Bb3", "D4"], "G1"), ("C7", ["C4", "E4", "Bb4"], "C2")]
MELODY = [  # (beat, beats, note)
    (0, 1, "A4"), (1, 1, "C5"), (2, 1.5, "F5"), (3.5, 0.5, "E5"),
    (4, 1, "D5"), (5, 1, "C5"), (6, 2, "A4"),
    (8, 1, "Bb4"), (9, 1, "D5"), (10, 1, "F5"), (11, 1, "D5"),
    (12, 1.5, "C5"), (13.5, 0.5, "Bb4"), (14, 2, "G4"),
    (16, 1, "A4"), (17, 1, "C5"), (18, 1, "F5"), (19, 1, "A5"),
    (20, 1, "G5"), (21, 1, "E5"), (22, 2, "C5"),
    (24, 1, "Bb4"), (25, 1, "D5"), (26, 1, "G5"), (27, 0.5, "F5"), (27.5, 0.5, "E5"),
    (28, 1, "E5"), (29, 1, "D5"), (30, 2, "C5"),
]
ARPEGGIO = [0, 1, 2, 1, 0, 1, 2, 1]     # which chord tone on each eighth of a bar


def play_music():
    """The play music: a gentle eight-bar tune in F over broken chords, 19.2 s, looping seamlessly."""
    parts = [(beat * BEAT, mallet(note(name), beats * BEAT), 1.0) for beat, beats, name in MELODY]
    for bar, (_, tones, root) in enumerate(BARS):
        start = bar * 4 * BEAT
        parts += [(start, pad(note(tone), 4 * BEAT), 0.12) for tone in tones]
        parts.append((start, bass(note(root), 2 * BEAT), 0.5))
        parts.append((start + 2 * BEAT, bass(note(root) * 1.5, 2 * BEAT), 0.4))
        parts += [(start + i * BEAT / 2, mallet(note(tones[k]) * 2, BEAT / 2), 0.16) for i, k in enumerate(ARPEGGIO)]
    return normalised(mix_looped(count(len(BARS) * 4 * BEAT), parts), MUSIC_PEAK_DB)


def brass(freq, seconds):
    """A bright horn note: a buzz whose tone opens on the attack, with a little vibrato when held."""
    wobble = curve((0, 0), (0.25, 0), (0.6, 0.006))
    tone = saw(vibrato(freq, 5.5, wobble), seconds)
    brightness = curve((0, 600), (0.04, 4000), (0.25, 2400))
    tone = lowpass(lowpass(tone, brightness), brightness)
    return shaped(tone, curve((0, 0), (0.025, 1), (0.1, 0.8), (max(seconds - 0.08, 0.11), 0.75), (seconds, 0)))


def timpani(freq, seconds, noise):
    """A kettle drum: its pitch settles just after the stroke."""
    drum = partials(curve((0, freq * 1.06), (0.05, freq)), seconds, [(1, 1.0, 0.5), (1.5, 0.5, 0.3), (1.99, 0.25, 0.2)])
    return mix((0, struck(drum, 0.5)), (0, burst(noise, 0.1, 60, 800, 0.02), 0.5))


def clear_fanfare():
    """The clear scene's fanfare in C: a triplet call, a rising answer, a run down and a held chord with
    drums, a cymbal and a sparkle of bells; about 6 s."""
    noise = Noise(51)
    lead = [(0, "G4", 0.12), (0.13, "C5", 0.12), (0.26, "E5", 0.12), (0.4, "G5", 0.6), (1.05, "E5", 0.2),
            (1.3, "G5", 0.9), (2.3, "A5", 0.24), (2.55, "G5", 0.24), (2.8, "F5", 0.24), (3.05, "D5", 0.24)]
    stabs = [(0.4, ["C4", "E4", "G4"], 0.55), (1.3, ["C4", "E4", "G4"], 0.85), (2.3, ["F4", "A4", "C5"], 0.45),
             (2.8, ["G4", "B4", "D5"], 0.5)]
    parts = [(start, brass(note(name), seconds), 1.0) for start, name, seconds in lead]
    for start, chord, seconds in stabs:
        parts += [(start, brass(note(name), seconds), 0.35) for name in chord]
    final = 3.35
    parts += [(final, shaped(brass(note(name), 2.8), curve((0, 1), (1.2, 1), (2.8, 0))), 0.5)
              for name in ["C4", "E4", "G4", "C5", "E5"]]
    hits = [(0.4, "C3"), (1.3, "G2"), (2.3, "F2"), (2.8, "G2")]
    parts += [(t, timpani(note(name), 0.8, noise), 0.6) for t, name in hits]
    parts += [(3.0 + i * 0.05, timpani(note("G2"), 0.2, noise), 0.25) for i in range(7)]
    parts.append((final, timpani(note("C3"), 1.5, noise), 0.8))
    parts.append((final, struck(highpass(noise.white(2.0), 5000), 0.6), 0.12))
    sparkle = ["C6", "E6", "G6", "C7"]
    parts += [(final + 0.1 + i * 0.08, bell(note(name), 1.5, 0.5), 0.25) for i, name in enumerate(sparkle)]
    return mix(*parts)


# Every effect by its file name. The ".m4a" names hold WAV data like the others.
EFFECTS = {
    "4baa_01.mp3": granny,
    "title_btn.mp3": title_tap,
    "glass-break4.mp3": glass_break,
    "blink1.mp3": cute_button,
    "camera-shutter1.mp3": shutter_1,
    "camera-shutter2.mp3": shutter_2,
    "cat7.mp3": cat,
    "cork.mp3": cork,
    "correct.mp3": correct,
    "naku_ short.mp3": cry_girl,
    "cutting_a_paper.mp3": cutter,
    "dial.m4a": dial,
    "door_close_light.m4a": door_close_light,
    "door_open.mp3": door_open,
    "door_open_light.mp3": door_open_light,
    "door_open_old.mp3": door_open_old,
    "drawer-open1.m4a": drawer_open,
    "eat.mp3": eat,
    "fuse.mp3": fuse,
    "gate.mp3": gate,
    "XXXXXXXXgreate.mp3": great,
    "hungry.mp3": hungry,
    "incorrect.mp3": incorrect,
    "ink.mp3": ink,
    "insert_coin.mp3": insert_coin,
    "itemGet.mp3": item_get,
    "locker.mp3": locker,
    "blender.mp3": blender,
    "night.mp3": whinny,
    "se_off.mp3": button_off,
    "microwave-open1.mp3": microwave_open,
    "paper-take2.mp3": paper_take,
    "pi.mp3": beep,
    "screw.m4a": screw,
    "se_on.mp3": button_on,
    "switching.mp3": switching,
    "die.mp3": sad_bell,
    "paper-round1.mp3": paper_round,
    "vanity_btn.mp3": vanity_button,
    "VendingMachine.mp3": vending_machine,
    "walk_leaves.mp3": walk_leaves,
}


def main():
    """Writes every effect, then the two music tracks."""
    sk.use_res()
    for name, make in EFFECTS.items():
        write_wav(sk.res_path("Sound", name), finished(make(), EFFECT_PEAK_DB))
    write_wav(sk.res_path("Sound", "bgm_game.mp3"), play_music())
    write_wav(sk.res_path("Sound", "stageclear.mp3"), finished(clear_fanfare(), FANFARE_PEAK_DB))


if __name__ == "__main__":
    main()
