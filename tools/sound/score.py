"""Reads and performs the scores in scores/. A score is a list of lines:

    tempo 104                  beats a minute, four to the bar
    room 2.0 0.3               seconds and strength of the echo
    loudness -20               of the finished track, in decibels (about LUFS)
    part lead koto -3 0.4      name, instrument, decibels, pan (-1 left to 1 right)
    $name = bars               a figure; `$name` stands for it from here on
    [verse]                    starts a section
    lead: bars                 a part's bars; more lines add more. A short part repeats until the section ends.
    play intro verse verse     the order of the sections; `loop` in place of `play` makes the track seamless

Bars are separated by `|`, and a bar's time is shared equally among its steps. A step is a pitch (`F#4`), `-` to hold,
`.` to rest, `A4,B4` to split the step, or `D3+A3` for a rolled chord. `/A4` slides up into the note, `A4~` is a
tremolo, `A4!` is accented and `A4?` is soft. Lines that start with `#` are comments.
"""

import re
from dataclasses import dataclass

import numpy as np
from numpy import random

from dsp import RATE, bend, frames, gain, heard_power, mix, reverberate, trim
from sampler import note

# Tracks start this long before their first beat, so that a loop's seam does not fall on an attack.
LEAD_IN = 0.06
CHORD_ROLL = 0.028
TREMOLO_STROKE = 0.085


@dataclass
class Step:
    """A written note or chord, timed in bars."""
    text: str
    start: float
    length: float


def read_steps(bars):
    steps = []
    for number, bar in enumerate(bars):
        slots = bar.split()
        for place, slot in enumerate(slots):
            texts = slot.split(",")
            length = 1 / len(slots) / len(texts)
            for index, text in enumerate(texts):
                if text == "-":
                    steps[-1].length += length
                else:
                    steps.append(Step(text, number + place / len(slots) + index * length, length))
    return [step for step in steps if step.text != "."]


def perform(instrument, text, seconds):
    """The sound of one step, with its ornaments."""
    if "~" in text:
        strokes = np.arange(0, seconds - TREMOLO_STROKE, TREMOLO_STROKE)
        stroke = perform(instrument, text.replace("~", ""), TREMOLO_STROKE)
        return mix(*[(at, random.uniform(0.35, 0.55) if at else 0.9, stroke) for at in strokes])
    level = 1.35 if "!" in text else 0.5 if "?" in text else 1
    pitches = text.strip("/!?").split("+")
    sound = mix(*[(index * CHORD_ROLL, level / len(pitches) ** 0.4, note(instrument, pitch, round(seconds, 2)))
                  for index, pitch in enumerate(pitches)])
    if "/" in text:
        sound = bend(sound, -1.6 * np.exp(-(np.arange(len(sound)) / RATE / 0.09) ** 2))
    return sound


class Score:
    """A piece of music, read from its text."""

    def __init__(self, text):
        self.settings, self.parts, self.sections = {}, {}, {}
        figures = {}
        for line in text.splitlines():
            match line.split():
                case [] | ["#", *_]:
                    pass
                case [name, "=", *bars]:
                    figures[name] = " ".join(bars)
                case [heading] if heading.startswith("["):
                    section = self.sections[heading.strip("[]")] = {}
                case [part, *bars] if part.endswith(":"):
                    written = re.sub(r"\$\w+", lambda figure: figures[figure[0]], " ".join(bars))
                    section.setdefault(part[:-1], []).extend(written.split("|"))
                case ["part", name, instrument, decibels, pan]:
                    angle = (float(pan) + 1) * np.pi / 4
                    self.parts[name] = instrument, gain(float(decibels)) * np.array([np.cos(angle), np.sin(angle)])
                case [setting, *values]:
                    self.settings[setting] = values

    @property
    def loops(self):
        return "loop" in self.settings

    def numbers(self, setting):
        return [float(value) for value in self.settings[setting]]

    def arrange(self):
        """Every part's bars from the first to the last."""
        staves = {part: [] for part in self.parts}
        for name in self.settings["loop" if self.loops else "play"]:
            section = self.sections[name]
            length = max(map(len, section.values()))
            for part, staff in staves.items():
                bars = section.get(part, ["."])
                if length % len(bars):
                    raise ValueError(f"[{name}] has {length} bars, but its {part} has {len(bars)}")
                staff += bars * (length // len(bars))
        return staves

    def render(self):
        bar_seconds = 240 / self.numbers("tempo")[0]
        staves = self.arrange()
        length = frames(max(map(len, staves.values())) * bar_seconds)
        dry = np.zeros((length + frames(3), 2))
        for part, bars in staves.items():
            instrument, speakers = self.parts[part]
            for step in read_steps(bars):
                # Players lean on the beat, and are never exactly in time or equally strong.
                touch = random.uniform(0.88, 1) * (1 if round(step.start * 4, 3).is_integer() else 0.82)
                start = frames(LEAD_IN + step.start * bar_seconds + random.uniform(-0.005, 0.005))
                sound = perform(instrument, step.text, step.length * bar_seconds)
                dry[start:start + len(sound)] += np.outer(sound, speakers * touch)
        track = reverberate(dry, *self.numbers("room"))
        track = wrap(track, length) if self.loops else trim(track)
        return track * gain(self.numbers("loudness")[0]) / np.sqrt(heard_power(track).mean())


def wrap(track, length):
    """Folds what still rings after the last bar back over the first."""
    loop, tail = track[:length], track[length:]
    loop[:len(tail)] += tail
    return loop
