"""Small physical models from which the effects are assembled. Each returns a mono sound that peaks near 1."""

import numpy as np
from numpy import random

from dsp import band, convolve, decay, fade, mix, noise, phase, scatter, shape, tone, trace, unit
from sampler import note

# The modes of a struck body, as (ratio to the lowest frequency, strength).
WOOD = (1, 1), (1.58, 0.7), (2.31, 0.6), (3.42, 0.4), (4.9, 0.25), (7.1, 0.15)
BAMBOO = (1, 1), (2.04, 0.25), (2.98, 0.45), (5.1, 0.15)
METAL = (1, 1), (1.006, 0.5), (2.76, 0.6), (4.1, 0.3), (5.4, 0.3)
CHINA = (1, 1), (1.71, 0.8), (2.63, 0.6), (3.37, 0.4)
STONE = (1, 1), (1.33, 0.9), (1.87, 0.8), (2.41, 0.7), (3.2, 0.5), (4.4, 0.4)


def vary(value, spread=1.3):
    return value * spread ** random.uniform(-1, 1)


def burst(seconds, low, high):
    return decay(noise(seconds, low, high))


def strike(body, hertz, seconds, hardness=0.4):
    """A blow on a body. The higher a mode, the sooner it dies; `hardness` is the noise of the contact."""
    modes = [(0, level, decay(tone(seconds / ratio ** 0.6, hertz * ratio)))
             for ratio, level in body if hertz * ratio < 15000]
    return unit(mix(*modes, (0, 2 * hardness, burst(0.025, hertz, min(hertz * 10, 9000)))))


def click(hertz):
    return strike(STONE, hertz, 0.025, 1)


def thud(hertz, seconds):
    """Something heavy and soft landing. The overtones carry it on small speakers."""
    return unit(mix((0, 1, decay(tone(seconds, [hertz * 1.7, hertz, hertz * 0.8, hertz * 0.7], (1, 0.4, 0.2)))),
                    (0, 0.8, burst(seconds * 0.6, 120, 900))))


def bubble(hertz):
    """A bubble's pitch rises as it nears the surface, and small ones die sooner."""
    return decay(tone(0.02 + 45 / hertz, [hertz, hertz * 1.9]))


def bubbles(seconds, count, hertz, levels=1):
    return scatter(seconds, count, lambda: bubble(vary(hertz, 2)), levels)


def splash(seconds, hertz):
    """The slap on the surface, the cavity closing at `hertz`, and the spray falling back."""
    return unit(mix((0, 0.8, burst(0.15, 300, 5000)), (0.04, 0.7, bubble(hertz)),
                    (0.05, 0.8, fade(burst(seconds * 1.3, 700, 7000), 0.06, 0.1)),
                    (0.08, 0.45, bubbles(seconds, int(seconds * 90), 1300, [1, 0.6, 0.25, 0.1]))))


def whoosh(seconds, hertz, levels=(0, 0.3, 1, 0.3, 0)):
    """Rushing air: a band of noise whose centre follows the curve `hertz`."""
    return shape(unit(noise(seconds, 1, np.mean(hertz) * 0.45) * tone(seconds, hertz)), levels)


def rustle(seconds, count, hertz, levels=1):
    """Paper, leaves or embers: many tiny snaps."""
    def snap():
        centre = vary(hertz, 1.8)
        return burst(vary(0.02, 2), centre / 2, centre * 1.6)

    return scatter(seconds, count, snap, levels)


def friction(seconds, slips, body, levels):
    """Surfaces that stick and slip `slips` times a second, each slip sounding `body`: a creak, or a scrape."""
    wobble = 1 + 0.25 * noise(seconds, 3, 40)
    turns = phase(seconds, trace(slips, len(wobble)) * wobble) // (2 * np.pi)
    pulses = np.diff(turns, prepend=0) * random.uniform(0.5, 1, len(turns))
    return unit(convolve(shape(pulses, levels), body))


def slide(seconds, hertz):
    """Wood running on wood."""
    levels = [0, 0.8, 1, 0.9, 0.7, 0.2]
    grain = convolve(shape(noise(seconds, 100, 4000), levels), strike(WOOD, hertz, 0.03, 1.5))
    return unit(mix((0, 1, unit(grain)), (0, 0.5, friction(seconds, [25, 60, 35], strike(WOOD, hertz, 0.05), levels))))


def voice(seconds, hertz, formants, levels, breath=0.03):
    """A throat: the harmonics of the curve `hertz`, shaped by resonances that each follow a curve."""
    air = noise(seconds, 900, 4500)
    pitch = trace(hertz, len(air)) * (1 + 0.02 * noise(seconds, 4, 35))
    angle = phase(seconds, pitch)
    centres = [trace(formant, len(air)) for formant in formants]
    sound = sum(np.sin(number * angle) / number ** 0.7 / (1 + ((number * pitch - centre) / (60 + centre / 12)) ** 2)
                for number in range(1, int(7000 / pitch.max())) for centre in centres)
    return shape(unit(sound) + breath * air, levels)


def gulp():
    return band(mix((0, 0.3, burst(0.03, 600, 2500)), (0.02, 0.7, thud(130, 0.12)),
                    (0.06, 1, shape(tone(0.11, [vary(210, 1.1), 300, 560], (1, 0.4, 0.15)), [0, 1, 0.6, 0]))), 90, 2500)


def run(instrument, pitches, step, hold=0.1):
    """Notes played `step` seconds apart."""
    return unit(mix(*[(index * step, 1, note(instrument, pitch, hold)) for index, pitch in enumerate(pitches.split())]))
