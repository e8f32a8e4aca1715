"""soundkit: the small synthesiser behind tools/make_sounds.py. Signals are lists of floats (full scale
is 1.0) at one sample rate; the pieces are seeded noise, oscillators whose pitch may follow a curve,
one-pole and resonant filters, envelopes, mixing, and a writer of mono 16-bit WAV files.

Noise comes from our own xorshift generator, seeded per sound, so every run writes the same bytes and
changing one sound leaves the others as they were. Only the Python standard library is used.
"""
import io
import math
import os
import struct
import wave

RATE = 22050
TAU = 2 * math.pi
NYQUIST_GUARD = 0.45 * RATE     # partials above this would fold back as harsh aliases


def count(seconds):
    """Samples in a span of seconds."""
    return max(0, int(round(seconds * RATE)))


def at(value, t):
    """A parameter that is either a number or a function of time, read at time t."""
    return value(t) if callable(value) else value


class Noise:
    """White noise and random numbers from a seeded xorshift generator."""

    def __init__(self, seed):
        self.state = (seed * 2654435761 + 12345) & 0xFFFFFFFF or 1

    def sample(self):
        """A number in [-1, 1)."""
        x = self.state
        x ^= (x << 13) & 0xFFFFFFFF
        x ^= x >> 17
        x ^= (x << 5) & 0xFFFFFFFF
        self.state = x
        return x / 2147483648.0 - 1.0

    def uniform(self, low, high):
        """A number in [low, high)."""
        return low + (high - low) * (self.sample() + 1) / 2

    def white(self, seconds):
        """White noise over a span of seconds."""
        return [self.sample() for _ in range(count(seconds))]

    def crackle(self, seconds, per_second, decay=0.002):
        """Sparse clicks of random size: the grain of paper, leaves and sizzling."""
        out = [0.0] * count(seconds)
        chance = per_second / RATE
        fall = math.exp(-1 / (decay * RATE))
        level = 0.0
        for i in range(len(out)):
            if (self.sample() + 1) / 2 < chance:
                level = self.uniform(0.3, 1.0)
            out[i] = level * self.sample()
            level *= fall
        return out


def curve(*points):
    """A function of time through (time, value) points, straight between them, held beyond the ends."""
    def value(t):
        if t <= points[0][0]:
            return points[0][1]
        for (t0, v0), (t1, v1) in zip(points, points[1:]):
            if t <= t1:
                return v0 + (v1 - v0) * (t - t0) / (t1 - t0) if t1 > t0 else v1
        return points[-1][1]
    return value


def vibrato(freq, rate, depth):
    """A pitch that wobbles by a fraction `depth` (a number or a curve) `rate` times a second."""
    return lambda t: at(freq, t) * (1 + at(depth, t) * math.sin(TAU * rate * t))


def phases(freq, seconds):
    """The running phase, in cycles, of a tone whose frequency may change with time."""
    n = count(seconds)
    if not callable(freq):
        step = freq / RATE
        return [i * step for i in range(n)]
    out = [0.0] * n
    phase = 0.0
    for i in range(n):
        out[i] = phase
        phase += freq(i / RATE) / RATE
    return out


def highest(freq, seconds):
    """The highest frequency a pitch reaches (sampled every 10 ms)."""
    if not callable(freq):
        return freq
    return max(freq(i * 0.01) for i in range(int(seconds * 100) + 1))


def partials(freq, seconds, spectrum):
    """A sum of sine partials: spectrum holds (ratio, amplitude, decay in seconds or None) triples.

    A decaying partial falls by 1/e every `decay` seconds, as the overtones of a struck bar or bell do."""
    n = count(seconds)
    out = [0.0] * n
    phase = phases(freq, seconds)
    top = highest(freq, seconds)
    for ratio, amplitude, decay in spectrum:
        if ratio * top > NYQUIST_GUARD:
            continue
        k = TAU * ratio
        gain = amplitude
        fall = math.exp(-1 / (decay * RATE)) if decay else 1.0
        sin = math.sin
        for i in range(n):
            out[i] += gain * sin(k * phase[i])
            gain *= fall
    return faded_out(out)


def faded_out(signal, seconds=0.005):
    """The signal with its last few milliseconds faded to nothing, so that a sound cut off while it
    still rings ends without a click."""
    fade = min(count(seconds), len(signal))
    for i in range(fade):
        signal[-1 - i] *= i / fade
    return signal


def sine(freq, seconds):
    """A pure tone."""
    return partials(freq, seconds, [(1, 1.0, None)])


def _blep(p, dt):
    """The correction that takes the step out of a naive saw or square near a jump (polyBLEP)."""
    if p < dt:
        x = p / dt
        return x + x - x * x - 1
    if p > 1 - dt:
        x = (p - 1) / dt
        return x * x + x + x + 1
    return 0.0


def saw(freq, seconds):
    """A band-limited sawtooth: the buzz of voices, motors and brass."""
    out = [0.0] * count(seconds)
    p = 0.0
    for i in range(len(out)):
        dt = at(freq, i / RATE) / RATE
        out[i] = 2 * p - 1 - _blep(p, dt)
        p += dt
        p -= math.floor(p)
    return out


def square(freq, seconds):
    """A band-limited square wave: hollow, toy-like beeps and buzzes."""
    out = [0.0] * count(seconds)
    p = 0.0
    for i in range(len(out)):
        dt = at(freq, i / RATE) / RATE
        value = 1.0 if p < 0.5 else -1.0
        value += _blep(p, dt) - _blep((p + 0.5) % 1.0, dt)
        out[i] = value
        p += dt
        p -= math.floor(p)
    return out


def pulses(rate, seconds, noise, jitter=0.3):
    """A train of single-sample impulses `rate` (a number or a curve) times a second, each of a random
    size: the stick and slip of a creaking hinge or a squeaking screw."""
    out = [0.0] * count(seconds)
    p = 0.0
    for i in range(len(out)):
        p += at(rate, i / RATE) / RATE
        if p >= 1:
            p -= 1
            out[i] = 1 - jitter * (noise.sample() + 1) / 2
    return out


def lowpass(signal, cutoff):
    """One-pole low-pass; the cutoff may follow a curve."""
    out = [0.0] * len(signal)
    y = 0.0
    fixed = None if callable(cutoff) else 1 - math.exp(-TAU * cutoff / RATE)
    for i, x in enumerate(signal):
        a = fixed if fixed is not None else 1 - math.exp(-TAU * cutoff(i / RATE) / RATE)
        y += a * (x - y)
        out[i] = y
    return out


def highpass(signal, cutoff):
    """One-pole high-pass: what the low-pass takes away."""
    return [x - y for x, y in zip(signal, lowpass(signal, cutoff))]


def bandpass(signal, centre, q):
    """A resonant band-pass (0 dB at the centre); the centre may follow a curve, read every 32 samples."""
    out = [0.0] * len(signal)
    x1 = x2 = y1 = y2 = 0.0
    b0 = a1 = a2 = 0.0
    for i, x in enumerate(signal):
        if i % 32 == 0:
            w = TAU * min(at(centre, i / RATE), NYQUIST_GUARD) / RATE
            alpha = math.sin(w) / (2 * q)
            norm = 1 + alpha
            b0, a1, a2 = alpha / norm, -2 * math.cos(w) / norm, (1 - alpha) / norm
        y = b0 * (x - x2) - a1 * y1 - a2 * y2
        x2, x1, y2, y1 = x1, x, y1, y
        out[i] = y
    return out


def formants(signal, bands):
    """A voice from a buzz: the sum of band-passes at (centre, q, gain) formants, centres may be curves."""
    out = [0.0] * len(signal)
    for centre, q, gain in bands:
        for i, y in enumerate(bandpass(signal, centre, q)):
            out[i] += gain * y
    return out


def shaped(signal, gain):
    """The signal times a gain that is a number or a function of time."""
    if not callable(gain):
        return [x * gain for x in signal]
    return [x * gain(i / RATE) for i, x in enumerate(signal)]


def decay(seconds, attack=0.002):
    """A struck envelope: a short rise, then a fall by 1/e every `seconds`."""
    return lambda t: (t / attack if t < attack else math.exp(-(t - attack) / seconds))


def struck(signal, seconds, attack=0.002):
    """The signal under a struck envelope (see decay), its cut-off tail faded out."""
    return faded_out(shaped(signal, decay(seconds, attack)))


def envelope(attack, hold, release):
    """A held envelope: rises over `attack`, stays for `hold`, falls to nothing over `release`."""
    return curve((0, 0), (attack, 1), (attack + hold, 1), (attack + hold + release, 0))


def mix(*parts):
    """Signals laid on one timeline: each part is (start in seconds, signal[, gain])."""
    length = max(count(part[0]) + len(part[1]) for part in parts)
    out = [0.0] * length
    for part in parts:
        start, signal = count(part[0]), part[1]
        gain = part[2] if len(part) > 2 else 1.0
        for i, x in enumerate(signal):
            out[start + i] += gain * x
    return out


def mix_looped(length, parts):
    """Like mix, on a circular timeline of `length` samples: what rings past the end sounds again at the
    start, so the track repeats with no seam. A start may be negative (a note swelling in before the
    first beat): it begins that far before the end."""
    out = [0.0] * length
    for start, signal, gain in parts:
        begin = int(round(start * RATE)) % length
        for i, x in enumerate(signal):
            out[(begin + i) % length] += gain * x
    return out


def peak(signal):
    """The largest magnitude of a signal."""
    return max((abs(x) for x in signal), default=0.0)


def trimmed(signal, edge=0.003, floor_db=-54, margin=0.012):
    """An effect made ready to level: trailing near-silence cut, a few milliseconds of fade at both ends
    and a `margin` of silence before and after, so starting and stopping never click (the encoder
    spreads its error over a short block: on silence it has none to spread)."""
    top = peak(signal)
    if top == 0:
        return signal
    quiet = top * 10 ** (floor_db / 20)
    end = len(signal)
    while end > 1 and abs(signal[end - 1]) < quiet:
        end -= 1
    out = signal[:end]
    fade = min(count(edge), len(out) // 2)
    for i in range(fade):
        out[i] *= i / fade
        out[-1 - i] *= i / fade
    pad = [0.0] * count(margin)
    return pad + out + pad


def saturated(signal, drive):
    """The signal through a soft clipper (tanh) that `drive` pushes harder: its peaks rounded into
    overtones, so a ringing body is dense enough to carry at a low volume. The peak stays where it was."""
    top = peak(signal)
    if top == 0:
        return signal
    k = drive / top
    return [top * math.tanh(k * x) / math.tanh(drive) for x in signal]


def limited(signal, ceiling_db, attack=0.001, release=0.04):
    """The signal with its peaks held under `ceiling_db` dBFS by a gain that dips ahead of each peak
    (over about `attack`) and recovers after it (over about `release`), never above 1. It takes off the
    few sharp peaks that would stop a dense sound from being made loud enough."""
    ceiling = 10 ** (ceiling_db / 20)
    need = [min(1.0, ceiling / abs(x)) if x else 1.0 for x in signal]
    rise_ahead = 1 - math.exp(-1 / (attack * RATE))
    rise_after = 1 - math.exp(-1 / (release * RATE))
    gain = 1.0
    for i in range(len(need) - 1, -1, -1):          # backwards: the gain starts falling before a peak
        gain = min(need[i], gain + (1 - gain) * rise_ahead)
        need[i] = gain
    gain = 1.0
    out = [0.0] * len(signal)
    for i, x in enumerate(signal):                  # forwards: and recovers after it
        gain = min(need[i], gain + (1 - gain) * rise_after)
        out[i] = x * gain
    return out


def levelled(signal, target, measure, ceiling_db=-1.5):
    """The signal scaled so that `measure(signal)` (a loudness in dB, such as soundmeter's loudest 400 ms)
    reads `target`, its peaks limited under `ceiling_db`. Returns (signal, limiting), the
    limiting being the dB of loudness the limiter took away: a large figure says the sound needs a denser
    body rather than more gain."""
    gain = 1.0
    out = signal
    for _ in range(8):
        scaled = shaped(signal, gain)
        out = limited(scaled, ceiling_db)
        miss = target - measure(out)
        if abs(miss) < 0.02:
            break
        gain *= 10 ** (miss / 20)
    limiting = measure(shaped(signal, gain)) - measure(out)
    return out, limiting


def normalised(signal, peak_db):
    """The signal scaled so that its peak sits at `peak_db` dBFS."""
    top = peak(signal)
    return signal if top == 0 else [x * 10 ** (peak_db / 20) / top for x in signal]


def pcm16(signal):
    """The signal as 16-bit samples, clipped to full scale."""
    return [max(-32767, min(32767, int(round(x * 32767)))) for x in signal]


def wav_bytes(signal):
    """The signal as the bytes of a mono 16-bit WAV file."""
    buffer = io.BytesIO()
    with wave.open(buffer, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(struct.pack("<%dh" % len(signal), *pcm16(signal)))
    return buffer.getvalue()


def write_wav(path, signal):
    """Writes the signal as a mono 16-bit WAV file, making its folder."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as out:
        out.write(wav_bytes(signal))
