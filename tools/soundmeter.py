"""soundmeter: how loud a sound is heard, for the sound generator's design and the tests of the built
sounds. Loudness is K-weighted (the ear's weighting of loudness meters: a rumble filter and a lift of
the presence band, after ITU-R BS.1770) and given in LUFS; the level of an effect is its loudest 400 ms,
the way a player hears a short effect over the music. Also: the loss through a small speaker (a 400 Hz
high-pass) and the quietest moments of a looping track.

The filters are designed for any sample rate from the analogue prototypes that the meters' 48 kHz
coefficients come from, so the sounds are measured at their own rate. Only the Python standard library
is used: the sounds are small, and the generator runs wherever Python does.
"""
import math

MOMENT = 0.4                # seconds: the window of momentary loudness
SPEAKER_CUTOFF = 400.0      # Hz: below this a phone's speaker gives almost nothing


def biquad(signal, b, a):
    """The signal through one second-order section (a[0] is 1)."""
    b0, b1, b2 = b
    _, a1, a2 = a
    out = [0.0] * len(signal)
    x1 = x2 = y1 = y2 = 0.0
    for i, x in enumerate(signal):
        y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2
        x2, x1, y2, y1 = x1, x, y1, y
        out[i] = y
    return out


def high_shelf(rate, freq, gain_db, q):
    """A second-order high shelf (bilinear transform, prewarped)."""
    k = math.tan(math.pi * freq / rate)
    vh = 10 ** (gain_db / 20)
    vb = vh ** 0.4996667741545416
    a0 = 1 + k / q + k * k
    b = ((vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0)
    a = (1.0, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0)
    return b, a


def high_pass(rate, freq, q):
    """A second-order high-pass (bilinear transform, prewarped)."""
    k = math.tan(math.pi * freq / rate)
    a0 = 1 + k / q + k * k
    b = (1 / a0, -2 / a0, 1 / a0)
    a = (1.0, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0)
    return b, a


def k_weighted(signal, rate):
    """The signal as a loudness meter hears it: the presence shelf (+4 dB above about 1.7 kHz), then the
    rumble high-pass (about 38 Hz)."""
    shelf = biquad(signal, *high_shelf(rate, 1681.974450955533, 3.999843853973347, 0.7071752369554196))
    _, a = high_pass(rate, 38.13547087602444, 0.5003270373238773)
    return biquad(shelf, (1.0, -2.0, 1.0), a)      # the meters' own unnormalised numerator


def speaker(signal, rate, cutoff=SPEAKER_CUTOFF):
    """The signal through a small speaker's bass loss: a fourth-order Butterworth high-pass."""
    for q in (0.5411961001461969, 1.3065629648763766):
        signal = biquad(signal, *high_pass(rate, cutoff, q))
    return signal


def _lufs(mean_square):
    return -0.691 + 10 * math.log10(mean_square) if mean_square > 0 else -math.inf


def _window_sums(weighted, width, hop):
    """Sums of squares of every window of `width` samples, `hop` apart, over the signal padded with
    silence on both sides, so a sound shorter than the window is measured whole (and quieter)."""
    prefix = [0.0]
    total = 0.0
    for x in weighted:
        total += x * x
        prefix.append(total)
    n = len(weighted)
    sums = []
    for start in range(-width + hop, n, hop):
        sums.append(prefix[min(max(start + width, 0), n)] - prefix[min(max(start, 0), n)])
    return sums


def momentary_max(signal, rate, weighted=False):
    """The loudness of the loudest 400 ms, in LUFS (K-weighted unless `weighted` says it already is)."""
    if not weighted:
        signal = k_weighted(signal, rate)
    width = int(round(MOMENT * rate))
    sums = _window_sums(signal, width, max(1, rate // 200))
    return _lufs(max(sums, default=0.0) / width)


def integrated(signal, rate):
    """The loudness of a whole track, gated as loudness meters gate it: 400 ms blocks, 75 % overlap,
    blocks under -70 LUFS dropped, then blocks 10 LU under the mean of the rest."""
    weighted = k_weighted(signal, rate)
    width = int(round(MOMENT * rate))
    if len(weighted) < width:
        return _lufs(sum(x * x for x in weighted) / width)
    prefix = [0.0]
    for x in weighted:
        prefix.append(prefix[-1] + x * x)
    blocks = [(prefix[s + width] - prefix[s]) / width for s in range(0, len(weighted) - width + 1, width // 4)]
    kept = [m for m in blocks if _lufs(m) > -70]
    if not kept:
        return -math.inf
    gate = _lufs(sum(kept) / len(kept)) - 10
    kept = [m for m in kept if _lufs(m) > gate]
    return _lufs(sum(kept) / len(kept))


def speaker_loss(signal, rate):
    """How many dB of loudness a small speaker takes away (loudest 400 ms, before and after)."""
    return momentary_max(signal, rate) - momentary_max(speaker(signal, rate), rate)


def peak_db(signal):
    """The peak in dBFS."""
    top = max((abs(x) for x in signal), default=0.0)
    return 20 * math.log10(top) if top > 0 else -math.inf


def quietest_moment(signal, rate, seconds=0.02, looped=True):
    """The RMS level in dBFS of the quietest stretch of `seconds`, read every quarter of that; on a loop
    the stretches run across the end into the start as the player hears it. Returns (dBFS, time)."""
    width = max(1, int(round(seconds * rate)))
    hop = max(1, width // 4)
    n = len(signal)
    if n == 0:
        return -math.inf, 0.0
    wrapped = signal + signal[:width] if looped else signal
    prefix = [0.0]
    for x in wrapped:
        prefix.append(prefix[-1] + x * x)
    last = n if looped else n - width + 1
    lowest, when = math.inf, 0
    for start in range(0, max(last, 1), hop):
        mean = (prefix[min(start + width, len(wrapped))] - prefix[start]) / width
        if mean < lowest:
            lowest, when = mean, start
    return (10 * math.log10(lowest) if lowest > 0 else -math.inf), when / rate
