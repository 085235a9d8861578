"""Measures every sound that the game names: it decodes, is audible, does not clip, sits in the mix, and loops join."""

import math
import re
import subprocess
import sys
from array import array
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
SOUNDS = ROOT / "assets/sound"
RATE = 44100

THEMES = {"BGM_GAME", "BGM_GAME2"}
LOOPS = THEMES | {"BGM_MINI_GAME_1", "BGM_TITLE", "OPENING", "ROULETTE"}
MUSIC = LOOPS | {"BGM_STAGE_CLEAR", "DRUM_ROLL_START"}
HEARD_CONSTANTLY = {"SWITCHNG", "BUTTON", "BTN_CUTE2", "VANITY_BTN", "YES_BTN", "NO_BTN", "PUZZLE"}

# In LUFS: music over its whole length, effects at their loudest moment.
MUSIC_LOUDNESS = -23, -16
EFFECT_LOUDNESS = -31, -13
CONSTANT_EFFECT_LOUDNESS = -31, -24


class Recording:
    """A decoded file: its left channel, its peak and its loudness."""

    def __init__(self, path):
        # The padding lets the meter's 400 ms window pass over the shortest effects.
        meters = "[0]asplit[a][b];[a]pan=mono|c0=c0;[b]apad=pad_dur=0.4,volumedetect,ebur128,anullsink"
        run = subprocess.run(["ffmpeg", "-nostdin", "-xerror", "-i", path, "-filter_complex", meters,
                              "-ar", str(RATE), "-f", "s16le", "-"], capture_output=True, check=True)
        log = run.stderr.decode()
        self.samples = array("h", run.stdout)
        self.seconds = len(self.samples) / RATE
        self.peak = float(re.search(r"max_volume: (\S+)", log)[1])
        self.overall = float(re.findall(r" I: *(\S+)", log)[-1])
        self.loudest = max(map(float, re.findall(r" M: *(\S+)", log)))


def rms(samples):
    return math.sqrt(sum(sample * sample for sample in samples) / len(samples))


def seam_faults(samples):
    span, window = RATE // 20, RATE // 200
    seam = samples[-span:] + samples[:span]
    levels = [rms(seam[at:at + window]) for at in range(0, len(seam) - window, window)]
    if min(levels) <= rms(samples[-4 * span:-span]) / 5:
        yield "has a gap where it loops"
    kinks = [seam[at - 1] - 2 * seam[at] + seam[at + 1] for at in range(span - window, span + window)]
    if max(map(abs, kinks[window - 2:window + 2])) > 5 * rms(kinks):
        yield "clicks where it loops"


def faults(name, path):
    try:
        sound = Recording(path)
    except subprocess.CalledProcessError:
        yield "is missing or does not decode"
        return
    if (path.read_bytes()[4:8] == b"ftyp") != (path.suffix == ".m4a"):
        yield "is not in the format its name says"
    if sound.peak > -0.5:
        yield f"clips: its peak is {sound.peak} dB"
    loudness = sound.overall if name in MUSIC else sound.loudest
    low, high = (MUSIC_LOUDNESS if name in MUSIC else
                 CONSTANT_EFFECT_LOUDNESS if name in HEARD_CONSTANTLY else EFFECT_LOUDNESS)
    if not low <= loudness <= high:
        yield f"measures {loudness} LUFS, outside {low} to {high}"
    if name in HEARD_CONSTANTLY and sound.seconds > 0.4:
        yield f"lasts {sound.seconds:.2f} s, too long for every tap"
    if name in THEMES and sound.seconds < 90:
        yield f"repeats after only {sound.seconds:.0f} s"
    if name in LOOPS:
        yield from seam_faults(sound.samples)


def main():
    files = dict(re.findall(r'(\w+)(?:\[\])? = "([^"]+)"', (ROOT / "src/core/SoundNames.h").read_text()))
    report = [f"{name} is not in SoundNames.h" for name in (MUSIC | HEARD_CONSTANTLY) - files.keys()]
    report += [f"{path.name} is never played" for path in SOUNDS.iterdir() if path.name not in files.values()]
    with ThreadPoolExecutor() as pool:
        for found in pool.map(lambda name, file: [f"{file} {fault}" for fault in faults(name, SOUNDS / file)],
                              files.keys(), files.values()):
            report += found
    return "\n".join(report) or None


if __name__ == "__main__":
    sys.exit(main())
