"""Signal building blocks. A sound is an array of samples: mono, or two columns for stereo.

A `curve` is a number, or a list of values that are spread evenly over the sound and joined by straight lines.
"""

import numpy as np
from numpy import fft, random

RATE = 44100


def frames(seconds):
    return round(seconds * RATE)


def clock(seconds):
    return np.arange(frames(seconds)) / RATE


def gain(decibels):
    return 10 ** (decibels / 20)


def unit(sound):
    return sound / np.abs(sound).max()


def trace(curve, length):
    points = np.atleast_1d(curve)
    return np.interp(np.linspace(0, 1, length), np.linspace(0, 1, len(points)), points)


def phase(seconds, hertz):
    return 2 * np.pi * np.cumsum(trace(hertz, frames(seconds))) / RATE


def shape(sound, curve):
    return sound * trace(curve, len(sound))


def fade(sound, rise, fall):
    time = np.arange(len(sound)) / RATE
    return (sound.T * np.minimum(time / rise, 1) * np.minimum(time[::-1] / fall, 1)).T


def decay(sound):
    """Makes the sound die away exponentially over its own length."""
    return fade(sound * np.exp(np.linspace(0, -6, len(sound))), 0.0005, 0.005)


def mix(*layers):
    """Sums layers of (start in seconds, gain, sound)."""
    total = np.zeros((max(frames(at) + len(sound) for at, _, sound in layers), *layers[0][2].shape[1:]))
    for at, level, sound in layers:
        total[frames(at):frames(at) + len(sound)] += level * sound
    return total


def series(times, make):
    """A fresh sound from `make` at each of the times."""
    return mix(*[(at, 1, make()) for at in times])


def scatter(seconds, count, make, levels=1):
    """Grains from `make` at random moments and strengths, under the curve `levels`."""
    return unit(mix(*[(at, level * random.uniform(0.3, 1) ** 2, make())
                      for at, level in zip(np.sort(random.uniform(0, seconds, count)), trace(levels, count))]))


def fast_length(length):
    return 1 << int(length).bit_length()


def equalise(sound, response):
    """Filters by `response`, a function from hertz to gain."""
    size = fast_length(len(sound) + 2048)
    return fft.irfft(fft.rfft(sound, size) * response(fft.rfftfreq(size, 1 / RATE) + 1e-6))[:len(sound)]


def convolve(sound, impulse):
    length = len(sound) + len(impulse)
    size = fast_length(length)
    return fft.irfft(fft.rfft(sound, size) * fft.rfft(impulse, size))[:length]


def band(sound, low, high):
    return unit(equalise(sound, lambda hertz: 1 / np.sqrt((1 + (low / hertz) ** 4) * (1 + (hertz / high) ** 6))))


def noise(seconds, low, high):
    return band(random.standard_normal(frames(seconds)), low, high)


def tone(seconds, hertz, harmonics=(1,)):
    angle = phase(seconds, hertz)
    return unit(sum(level * np.sin(number * angle) for number, level in enumerate(harmonics, 1)))


def bend(sound, semitones):
    position = np.cumsum(2 ** (trace(semitones, len(sound)) / 12))
    return np.interp(position, np.arange(len(sound)), sound, right=0)


def smooth(values, seconds):
    """The moving average over a window centred on each value."""
    width = frames(seconds)
    sums = np.cumsum(np.pad(values, (width // 2 + 1, width - width // 2 - 1)))
    return np.maximum(sums[width:] - sums[:-width], 0) / width


def reverberate(sound, seconds, wet):
    """Places a sound in a room whose echo lasts `seconds`, the treble dying first. The result is stereo."""
    def channel(dry):
        echo = mix((0.015, 1, decay(noise(seconds, 180, 2200))), (0.011, 0.6, decay(noise(seconds / 2, 2200, 7000))))
        return mix((0, 1, dry), (0, wet, convolve(dry, echo / np.linalg.norm(echo))))

    return np.column_stack([channel(dry) for dry in (sound.T if sound.ndim == 2 else (sound, sound))])


def heard_power(sound):
    """The power of each sample, weighted as the ear hears it (close to the K curve of ITU-R BS.1770)."""
    def weight(hertz):
        return hertz ** 2 / (hertz ** 2 + 38 ** 2) * (1 + 0.58 * hertz ** 2 / (hertz ** 2 + 1700 ** 2))

    return sum(equalise(channel, weight) ** 2 for channel in np.atleast_2d(sound.T))


def loudest_moment(sound):
    return np.sqrt(smooth(heard_power(sound), 0.15).max())


def limit(sound, ceiling):
    """Turns a stereo sound smoothly down around the peaks that would pass the ceiling."""
    block = 256
    peaks = np.maximum.reduceat(np.abs(sound).max(axis=1), np.arange(0, len(sound), block))
    allowed = ceiling / np.maximum(peaks, ceiling)
    held = np.min([np.roll(allowed, by) for by in range(-3, 4)], axis=0)
    eased = np.mean([np.roll(held, by) for by in range(-2, 3)], axis=0)
    return sound * trace(eased, len(sound))[:, None]


def trim(sound):
    """Cuts the inaudible end off a stereo sound."""
    audible = np.flatnonzero(np.abs(unit(sound)).max(axis=1) > gain(-54))
    return fade(sound[:audible[-1]], 0.0005, 0.02)
