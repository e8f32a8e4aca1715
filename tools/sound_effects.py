"""The game's sound effects, synthesised over soundkit: the building blocks that several effects share
(bells, pings, clicks, knocks, creaks, rustles, voices) and one function per effect, each made to suggest
its name. tools/make_sounds.py names them by file, levels them and writes them.
"""
from soundkit import (RATE, Noise, bandpass, curve, decay, envelope, faded_out, formants, highpass,
                      lowpass, mix, normalised, partials, peak, pulses, saturated, saw, shaped, sine, square,
                      struck, vibrato)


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


def thud(freq, seconds, ring, noise, top=None):
    """A dull knock: a low pitch that sags as it dies and a puff of muffled noise, with a hollow knock on
    top (at `top` Hz, else five times the pitch) that a phone's small speaker still carries."""
    body = struck(sine(curve((0, freq * 1.4), (0.03, freq)), seconds), ring)
    return mix((0, body, 0.35), (0, burst(noise, seconds, 40, 500, ring * 0.5), 0.2),
               (0, knock(noise, top or max(freq * 5, 600), min(ring * 0.4, 0.03)), 1.0))


def knock(noise, pitch, ring=0.02):
    """Wood or plastic struck: a few inharmonic modes from `pitch` up and a crack of mid-band noise."""
    modes = partials(pitch, ring * 8, [(1, 1.0, ring), (1.58, 0.7, ring * 0.7), (2.31, 0.4, ring * 0.5),
                                       (3.2, 0.2, ring * 0.3)])
    return mix((0, struck(modes, ring * 2, attack=0.0005)), (0, burst(noise, 0.05, 700, 5000, ring * 0.3), 0.6))


def latch(noise, pitch=2800):
    """A door's or a lid's latch: a sharp click, a small metal ring and the knock of the catch."""
    return mix((0, click(noise, pitch, 0.006)), (0, struck(metal(pitch * 0.8, 0.12, 0.02), 0.02), 0.3),
               (0.008, knock(noise, 1200, 0.012), 0.6))


def click(noise, pitch, ring=0.004):
    """A small mechanical click: a crack of noise and a tiny ring."""
    return mix((0, burst(noise, 0.03, 1500, 9000, ring * 0.5)), (0, ping(pitch, 0.04, ring), 0.7))


def metal(freq, seconds, ring):
    """A struck metal plate: a cluster of inharmonic partials."""
    return partials(freq, seconds, [(1, 1.0, ring), (1.59, 0.8, ring * 0.8), (2.14, 0.6, ring * 0.6),
                                    (2.65, 0.5, ring * 0.5), (3.91, 0.3, ring * 0.35), (5.2, 0.2, ring * 0.2)])


def creak(noise, seconds, rate, bands, q=10):
    """Wood or metal rubbing: stick-slip pulses `rate` times a second ringing through resonances; `rate`
    and the centre of each (centre, gain) band may be curves, so the creak moves in pitch."""
    source = pulses(rate, seconds, noise)
    # Each resonance filtered twice (one band-pass alone leaves a hiss of the clicks across the band),
    # then brought to full scale: a narrow band passes little of a click's energy.
    return mix(*[(0, normalised(bandpass(bandpass(source, centre, q), centre, q), 0), gain) for centre, gain in bands])


def hinge(noise, seconds, pitches, q=8, roughness=0.15):
    """A hinge creaking: stick-slip at a rate that follows the (time, Hz) `pitches`, unsteady by about
    `roughness` from moment to moment, through resonances that glide with it (the rate's third, fifth and
    eighth harmonics): heard as a rough whine that moves up and down as the door swings."""
    rate = curve(*pitches)
    wobble = lowpass(noise.white(seconds + 0.01), 40)      # slow random changes of the grip
    depth = peak(wobble) or 1.0
    rough = lambda t: rate(t) * (1 + roughness * wobble[min(int(t * RATE), len(wobble) - 1)] / depth)
    bands = [(lambda t, k=k: rate(t) * k, gain) for k, gain in ((3, 1.0), (5, 0.6), (8, 0.3))]
    return creak(noise, seconds, rough, bands, q)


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
    """A button's soft click: a round "pok" that rings a moment, so it carries at half volume."""
    body = partials(pitch, 0.3, [(1, 1.0, 0.09), (2, 0.25, 0.03), (0.5, 0.3, 0.05)])
    return mix((0, struck(body, 0.09, attack=0.001)), (0, burst(noise, 0.02, 1500, 8000, 0.002), 0.2))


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
    """Two quick blips, the second higher: hollow square tones, held so they carry at a low volume."""
    blip = lambda f: shaped(lowpass(square(curve((0, f * 0.9), (0.03, f)), 0.1), 4000), envelope(0.004, 0.07, 0.026))
    return mix((0, blip(1319)), (0.11, blip(1760)))


def title_tap():
    """A sparkling chime: bells on a rising fifth and octave, held long, over a glitter of high noise."""
    glitter = struck(highpass(Noise(4).white(0.6), 6000), 0.12)
    ring = lambda f, seconds: partials(f, seconds, [(1, 1.0, 0.8), (2.0, 0.3, 0.4), (3.01, 0.12, 0.25),
                                                    (4.17, 0.08, 0.15)])
    chime = mix((0, ring(note("C6"), 0.9)), (0.07, ring(note("G6"), 0.85), 0.7), (0.14, ring(note("C7"), 0.75), 0.4))
    return mix((0, saturated(chime, 3)), (0, glitter, 0.08))


def correct():
    """The right answer: a two-tone "ding-dong" up a fourth on a soft mallet, rung twice as strong as a
    plain tap (quite unlike GREATE's bright run of bells)."""
    tone = lambda f, seconds: partials(f, seconds, [(1, 1.0, 0.35), (2, 0.35, 0.2), (3, 0.12, 0.1), (4.2, 0.1, 0.05)])
    return mix((0, tone(note("G5"), 0.8)), (0.16, tone(note("C6"), 0.8)))


def incorrect():
    """A double buzz, low in pitch but with its rasp in the middle of the range, where a phone plays it."""
    def buzz(f):
        tone = highpass(highpass(lowpass(square(f, 0.17), 3000), 350), 350)
        rasp = bandpass(square(f, 0.17), 900, 1.5)
        return shaped(mix((0, tone), (0, rasp, 1.5)), envelope(0.005, 0.14, 0.025))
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
    """A machine's short beep: 60 ms, so that beeps a tenth of a second apart stay apart."""
    return shaped(partials(1200, 0.06, [(1, 1.0, None), (3, 0.15, None)]), envelope(0.003, 0.045, 0.012))


def switching():
    """A soft whoosh as the view changes."""
    return whoosh(Noise(6), 0.3, 600, 2400)


def sad_bell():
    """A short falling tune in minor, then a small temple bell rung once."""
    notes = [(0, "G5", 0.22), (0.22, "Eb5", 0.22), (0.44, "D5", 0.22), (0.66, "C5", 0.5)]
    rin = partials(note("A5"), 1.6, [(1, 1.0, 0.6), (2.71, 0.45, 0.35), (5.2, 0.2, 0.2)])
    return mix((0, tune(notes, soft_square), 0.6), (1.15, rin))


# --- Mechanisms ---------------------------------------------------------------------------------------

def shutter(noise, blade, motor):
    """A camera's shutter: the blades open with a click, the mirror's slap and the spring's ring, and
    shut with a second click `blade` seconds later; `motor` adds the film wound on. Both shutters are
    this one sound."""
    spring = lambda f: struck(metal(f, 0.3, 0.06), 0.06)
    parts = [(0, click(noise, 3200, 0.006), 0.6), (0, knock(noise, 1400, 0.045), 0.8), (0, spring(2100), 0.35),
             (0.005, burst(noise, 0.05, 1200, 6000, 0.015), 0.3),
             (blade, click(noise, 2800, 0.006), 0.6), (blade, knock(noise, 1150, 0.045), 0.7),
             (blade, spring(1900), 0.3)]
    if motor:
        whir = bandpass(saw(curve((0, 260), (0.3, 340)), 0.3), 1500, 1.2)
        whir = mix((0, whir), (0, bandpass(noise.white(0.3), 2500, 2), 0.5))
        parts.append((blade + 0.05, shaped(whir, envelope(0.03, 0.2, 0.07)), 0.6))
    return saturated(mix(*parts), 2.5)


def shutter_1():
    """Open and shut."""
    return shutter(Noise(11), 0.09, motor=False)


def shutter_2():
    """Open and shut a little faster, then the film wound on by a little motor."""
    return shutter(Noise(12), 0.07, motor=True)


def dial():
    """A dial turned one notch: the detent's ratchet ticks and the hollow knock of the plastic knob."""
    noise = Noise(13)
    return saturated(mix((0, click(noise, 2500, 0.005), 0.5), (0.018, click(noise, 2300, 0.004), 0.3),
                         (0.036, click(noise, 2600, 0.004), 0.4), (0.03, knock(noise, 1500, 0.07))), 2)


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
    """A metal latch slammed home: the click, the long ring and rattle of the locker's door, a knock."""
    noise = Noise(15)
    rattle = [(0.04 + i * 0.05, knock(noise, 1000 + 150 * (i % 3), 0.012), 0.5 - i * 0.07) for i in range(5)]
    return saturated(mix((0, click(noise, 2400), 0.4), (0.005, struck(metal(650, 0.6, 0.3), 0.3), 0.9),
                         (0, thud(140, 0.25, 0.05, noise, top=900), 0.6), *rattle), 3)


def insert_coin():
    """A coin's clink, a bounce, and its drop into the box."""
    noise = Noise(16)
    clink = lambda ring: struck(metal(2100, 0.4, ring), ring)
    return mix((0, clink(0.12)), (0.11, clink(0.06), 0.5), (0.18, clink(0.04), 0.3),
               (0.3, thud(160, 0.2, 0.04, noise), 0.6))


def gate():
    """An iron gate: the hinge creaking as it swings, then the clang as it shuts."""
    noise = Noise(17)
    squeal = shaped(hinge(noise, 0.6, [(0, 150), (0.25, 330), (0.45, 240), (0.6, 280)], q=12),
                    envelope(0.05, 0.45, 0.1))
    clang = struck(metal(300, 1.0, 0.45), 0.45)
    return mix((0, squeal, 0.7), (0.6, clang), (0.6, thud(90, 0.3, 0.06, noise, top=700), 0.6))


def vending_machine():
    """A can rumbling and rattling down the chute and landing in the tray."""
    noise = Noise(18)
    rattle = [(t, knock(noise, noise.uniform(700, 1300), 0.01), noise.uniform(0.3, 0.7))
              for t in [i * 0.045 + noise.uniform(0, 0.02) for i in range(8)]]
    rumble = shaped(bandpass(noise.white(0.38), 600, 0.8), curve((0, 0), (0.1, 1), (0.38, 0.3)))
    return mix((0, rumble, 0.6), *rattle, (0.38, thud(110, 0.3, 0.09, noise, top=800)),
               (0.38, struck(metal(1400, 0.3, 0.05), 0.05), 0.5), (0.55, thud(130, 0.2, 0.05, noise, top=900), 0.4))


def microwave_open():
    """A plastic latch released and the lid swinging out on a short creak."""
    noise = Noise(19)
    swing = shaped(hinge(noise, 0.3, [(0, 260), (0.3, 420)], q=10), envelope(0.04, 0.16, 0.1))
    return mix((0, latch(noise, 1800)), (0, thud(250, 0.1, 0.02, noise, top=1100), 0.7),
               (0.06, swing, 0.35), (0.05, whoosh(noise, 0.4, 500, 1400), 0.4))


def blender():
    """A motor spinning up, whining and winding down, the blades chopping."""
    noise = Noise(20)
    speed = curve((0, 90), (0.4, 300), (2.7, 310), (3.2, 80))
    body = highpass(highpass(lowpass(saw(vibrato(speed, 7, 0.01), 3.2), 2500), 300), 300)
    whine = shaped(sine(lambda t: speed(t) * 4, 3.2), 0.2)
    chop = shaped(bandpass(noise.white(3.2), 1200, 1.5), 0.6)
    return shaped(mix((0, body), (0, whine), (0, chop)), curve((0, 0), (0.3, 1), (2.8, 1), (3.2, 0)))


# --- Doors and furniture -------------------------------------------------------------------------------

def door_close_light():
    """A light door or lid pushed shut: the hollow knock of wood on wood and the latch catching."""
    noise = Noise(21)
    return saturated(mix((0, thud(110, 0.3, 0.06, noise, top=650), 0.5), (0, knock(noise, 760, 0.06)),
                         (0.015, latch(noise, 3200), 0.4)), 2.5)


def door_open_light():
    """A light door or lid: the latch let go, a short creak and a breath of air as it swings."""
    noise = Noise(22)
    swing = shaped(hinge(noise, 0.35, [(0, 220), (0.35, 360)], q=10), envelope(0.04, 0.2, 0.11))
    return mix((0, latch(noise, 3000)), (0.04, knock(noise, 800, 0.015), 0.5), (0.06, swing, 0.4),
               (0.08, whoosh(noise, 0.4, 400, 1100), 0.5))


def door_open():
    """The handle turned, the latch let go, the door swung open on a creak that rises and falls."""
    noise = Noise(23)
    squeak = shaped(hinge(noise, 0.7, [(0, 180), (0.25, 320), (0.5, 260), (0.7, 300)]), envelope(0.08, 0.42, 0.2))
    return mix((0, latch(noise, 2600), 0.7), (0.1, click(noise, 2200), 0.35), (0.12, knock(noise, 800, 0.02), 0.4),
               (0.25, whoosh(noise, 0.8, 350, 900)), (0.3, squeak, 0.6))


def door_open_old():
    """A long creak of an old wooden door, sliding up and down in pitch as it swings."""
    noise = Noise(24)
    groan = hinge(noise, 1.6, [(0, 90), (0.35, 240), (0.6, 170), (0.9, 290), (1.2, 200), (1.6, 140)], q=9)
    bed = bandpass(noise.white(1.6), 900, 1)
    return shaped(mix((0, latch(noise, 2200), 0.5), (0.05, groan), (0, bed, 0.05)), envelope(0.02, 1.3, 0.3))


def drawer_open():
    """A drawer sliding out on wooden runners and knocking against its stop."""
    noise = Noise(25)
    grain = bandpass(noise.crackle(0.5, 900, 0.004), 1500, 0.8)
    slide = shaped(mix((0, bandpass(noise.white(0.5), 700, 0.9)), (0, grain, 0.8)),
                   curve((0, 0), (0.1, 0.6), (0.45, 1), (0.5, 0)))
    return mix((0, slide), (0.48, thud(150, 0.2, 0.04, noise, top=700), 0.9), (0.48, click(noise, 1500), 0.3))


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
    """A stomach's long growl: a low buzz through the belly's hollow resonances, and bubbles rising."""
    noise = Noise(44)
    pitch = vibrato(curve((0, 75), (0.5, 100), (1.2, 65)), 3, 0.08)
    buzz = mix((0, saw(pitch, 1.2)), (0, noise.white(1.2), 0.3))
    growl = formants(buzz, [(450, 3, 1.0), (800, 4, 0.7), (1300, 5, 0.3)])
    bubbling = lowpass(noise.white(1.2), 8)     # slow random swells: the gurgle
    depth = peak(bubbling)
    growl = [x * (0.55 + 0.45 * b / depth) for x, b in zip(growl, bubbling)]
    bubbles = [(t, struck(sine(curve((0, f), (0.05, f * 2.2)), 0.1), 0.03), 0.35)
               for t, f in [(0.2, 300), (0.55, 360), (0.7, 280), (1.0, 330)]]
    return shaped(mix((0, growl), *bubbles), curve((0, 0), (0.15, 1), (0.9, 0.8), (1.2, 0)))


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
