"""The game's two music tracks, synthesised over soundkit: the play music, which loops without a seam,
and the clear scene's fanfare. tools/make_sounds.py levels and writes them.
"""
import functools
import math

from sound_effects import bell, burst, note
from soundkit import (Noise, count, curve, highpass, lowpass, mix, mix_looped, partials, saw, shaped,
                      struck, vibrato)

# --- The play music ------------------------------------------------------------------------------------
# Notes ring on past their written length, into the next note and across the bar line: chords are held
# from bar to bar, so the music never drops out. The track is mixed on a circle (mix_looped): what rings
# past the end sounds again at the start, so the loop has no seam. The same note of the same length
# sounds the same every time, so each is made once (lru_cache); mixing only reads them.

@functools.lru_cache(maxsize=None)
def mallet(freq, seconds):
    """A soft marimba-like note, rung on a little past its written length (legato)."""
    length = seconds + 0.25
    tone = partials(freq, length, [(1, 1.0, 0.9), (3.93, 0.2, 0.1), (9.2, 0.05, 0.03)])
    return shaped(tone, curve((0, 0), (0.004, 1), (seconds, 0.8), (length, 0)))


PAD_FADE = 0.3             # seconds over which one chord hands over to the next


@functools.lru_cache(maxsize=None)
def pad(freq, seconds):
    """A warm held chord tone, a second voice a little detuned beside it (a third as strong, so their
    slow beating never cancels the tone). It swells in over the PAD_FADE before its bar line and fades
    out over the PAD_FADE before the next, while the next chord swells in, both along equal-power
    curves, so the level holds steady through the change."""
    length = seconds + PAD_FADE
    voices = mix((0, partials(freq, length, [(1, 1.0, None), (2, 0.12, None), (3, 0.08, None)])),
                 (0, partials(freq * 1.003, length, [(1, 0.3, None), (2, 0.1, None)])))
    rise = [(PAD_FADE * i / 8, math.sin(math.pi / 2 * i / 8)) for i in range(9)]
    fall = [(seconds + PAD_FADE * i / 8, 0.9 * math.cos(math.pi / 2 * i / 8)) for i in range(9)]
    return shaped(voices, curve(*rise, (seconds, 0.9), *fall))


@functools.lru_cache(maxsize=None)
def bass(freq, seconds):
    """A plucked bass note, its second harmonic strong so that small speakers still carry it; it rings
    into the next note."""
    length = seconds + 0.15
    tone = partials(freq, length, [(1, 1.0, 1.2), (2, 0.45, 0.5), (3, 0.15, 0.25)])
    return shaped(tone, curve((0, 0), (0.006, 1), (seconds, 0.8), (length, 0)))


BEAT = 0.6                  # 100 beats a minute; a bar of four beats is 2.4 s
BARS = [  # (chord tones, root): the tune's first half, then its second, ending on C7 back into F
    (["F4", "A4", "C5"], "F2"), (["D4", "F4", "A4"], "D2"), (["Bb3", "D4", "F4"], "Bb1"), (["C4", "E4", "G4"], "C2"),
    (["F4", "A4", "C5"], "F2"), (["A3", "C4", "E4"], "A1"), (["G3", "Bb3", "D4"], "G1"), (["C4", "E4", "Bb4"], "C2"),
    (["Bb3", "D4", "F4"], "Bb1"), (["C4", "E4", "G4"], "C2"), (["A3", "C4", "E4"], "A1"), (["D4", "F4", "A4"], "D2"),
    (["G3", "Bb3", "D4"], "G1"), (["C4", "E4", "G4"], "C2"), (["F4", "A4", "C5"], "F2"), (["C4", "E4", "Bb4"], "C2"),
]
MELODY = [  # (beat, beats, note)
    (0, 1, "A4"), (1, 1, "C5"), (2, 1.5, "F5"), (3.5, 0.5, "E5"),
    (4, 1, "D5"), (5, 1, "C5"), (6, 2, "A4"),
    (8, 1, "Bb4"), (9, 1, "D5"), (10, 1, "F5"), (11, 1, "D5"),
    (12, 1.5, "C5"), (13.5, 0.5, "Bb4"), (14, 2, "G4"),
    (16, 1, "A4"), (17, 1, "C5"), (18, 1, "F5"), (19, 1, "A5"),
    (20, 1, "G5"), (21, 1, "E5"), (22, 2, "C5"),
    (24, 1, "Bb4"), (25, 1, "D5"), (26, 1, "G5"), (27, 0.5, "F5"), (27.5, 0.5, "E5"),
    (28, 1, "E5"), (29, 1, "D5"), (30, 2, "C5"),
    (32, 1.5, "D5"), (33.5, 0.5, "C5"), (34, 1, "Bb4"), (35, 1, "D5"),
    (36, 2, "E5"), (38, 1, "G5"), (39, 1, "E5"),
    (40, 1, "C5"), (41, 1, "E5"), (42, 1.5, "A5"), (43.5, 0.5, "G5"),
    (44, 3, "F5"), (47, 1, "A4"),
    (48, 1, "Bb4"), (49, 1, "D5"), (50, 1, "G5"), (51, 1, "F5"),
    (52, 1.5, "E5"), (53.5, 0.5, "D5"), (54, 3, "C5"),
    (57, 1, "A4"), (58, 1, "C5"), (59, 1, "F5"),
    (60, 1, "E5"), (61, 1, "D5"), (62, 1, "Bb4"), (63, 1, "G4"),
]
ARPEGGIO = [0, 1, 2, 1, 0, 1, 2, 1]     # which chord tone on each eighth of a bar


def play_music():
    """The play music: a gentle sixteen-bar tune in F over held chords and broken chords, 38.4 s, with no
    bar repeated; it loops without a seam."""
    parts = [(beat * BEAT, mallet(note(name), beats * BEAT), 0.42) for beat, beats, name in MELODY]
    for bar, (tones, root) in enumerate(BARS):
        start = bar * 4 * BEAT
        parts += [(start - PAD_FADE, pad(note(tone), 4 * BEAT), 0.42) for tone in tones]
        parts.append((start, bass(note(root), 2 * BEAT), 0.5))
        parts.append((start + 2 * BEAT, bass(note(root) * 1.5, 2 * BEAT), 0.4))
        parts += [(start + i * BEAT / 2, mallet(note(tones[k]) * 2, BEAT / 2), 0.16) for i, k in enumerate(ARPEGGIO)]
    return mix_looped(count(len(BARS) * 4 * BEAT), parts)


# --- The clear fanfare -----------------------------------------------------------------------------------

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
