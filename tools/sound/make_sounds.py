"""Renders the scores and effects and encodes them: make_sounds.py OUTPUT_DIRECTORY [FILE ...]"""

import multiprocessing
import subprocess
import sys
import zlib
from pathlib import Path

import numpy as np

from dsp import RATE, gain, limit
from effects import EFFECTS
from score import Score

SCORES = {f"{path.stem}.mp3": Score(path.read_text()) for path in Path(__file__).parent.glob("scores/*.score")}

# Leaves room for the overshoot of lossy encoding.
CEILING = gain(-3)
CODECS = {".mp3": ["-c:a", "libmp3lame", "-q:a", "2"], ".m4a": ["-c:a", "aac", "-b:a", "160k"]}
LOOP_MARGIN = 576


def encode(sound, path):
    subprocess.run(["ffmpeg", "-v", "error", "-y", "-f", "f32le", "-ar", str(RATE), "-ac", "2", "-i", "-",
                    *CODECS[path.suffix], path], input=sound.astype("<f4").tobytes(), check=True)


def encode_loop(sound, path):
    """An MP3 rings where its sound starts or stops abruptly, which would tick at the seam. So the loop is encoded with
    a margin of itself at both ends, and the header's two 12-bit counts of samples to skip are raised to match."""
    encode(np.pad(sound, ((LOOP_MARGIN, LOOP_MARGIN), (0, 0)), "wrap"), path)
    data = bytearray(path.read_bytes())
    at = data.index(b"Xing") + 141
    skips = int.from_bytes(data[at:at + 3], "big") + (LOOP_MARGIN << 12) + LOOP_MARGIN
    data[at:at + 3] = skips.to_bytes(3, "big")
    path.write_bytes(data)


def make(path):
    # Seeded by name, so that a file gets the same random choices whichever others are made with it.
    np.random.seed(zlib.crc32(path.name.encode()))
    score = SCORES.get(path.name)
    sound = limit(score.render() if score else EFFECTS[path.name](), CEILING)
    if score and score.loops:
        encode_loop(sound, path)
    else:
        encode(sound, path)


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    with multiprocessing.Pool(4) as pool:
        pool.map(make, [Path(sys.argv[1], name) for name in sys.argv[2:] or [*SCORES, *EFFECTS]], chunksize=1)
