"""Single notes of sampled instruments, played by FluidSynth from a General MIDI sound font."""

import ctypes
import ctypes.util
import functools
import os

import numpy as np

from dsp import bend, fade, frames, loudest_moment, smooth

SOUND_FONT = os.environ.get("SOUND_FONT", "/usr/share/sounds/sf2/FluidR3_GM.sf2")

# Name: (General MIDI program, seconds that a note rings on after its written length).
INSTRUMENTS = {
    "applause": (126, 0),
    "bass": (32, 0.1),
    "block": (115, 0.2),
    "celesta": (8, 0.8),
    "chime": (9, 1.2),
    "koto": (107, 0.7),
    "marimba": (12, 0.4),
    "shakuhachi": (77, 0),
    "shamisen": (106, 0.15),
    "strings": (49, 0.1),
    "taiko": (116, 0.8),
}
RELEASE = 0.5


@functools.cache
def fluidsynth():
    library = ctypes.CDLL(ctypes.util.find_library("fluidsynth"))
    library.new_fluid_settings.restype = library.new_fluid_synth.restype = ctypes.c_void_p
    settings = ctypes.c_void_p(library.new_fluid_settings())
    for effect in (b"synth.reverb.active", b"synth.chorus.active"):
        library.fluid_settings_setint(settings, effect, 0)
    synth = ctypes.c_void_p(library.new_fluid_synth(settings))
    if library.fluid_synth_sfload(synth, SOUND_FONT.encode(), 1) < 0:
        raise SystemExit(f"Cannot load {SOUND_FONT}; set SOUND_FONT to a General MIDI sound font.")
    return library, synth


def send(command, *arguments):
    library, synth = fluidsynth()
    getattr(library, f"fluid_synth_{command}")(synth, *arguments)


def record(seconds):
    left, right = channels = np.zeros((2, frames(seconds)), np.float32)
    send("write_float", len(left), ctypes.c_void_p(left.ctypes.data), 0, 1, ctypes.c_void_p(right.ctypes.data), 0, 1)
    return channels.mean(axis=0, dtype=float)


def midi_key(pitch):
    """The key number of a pitch such as "C4" or "F#5"."""
    return "C D EF G A B".index(pitch[0]) + ("#" in pitch) + 12 * (int(pitch[-1]) + 1)


def breathe(held):
    """Evens out the shakuhachi sample's explosive start, and lets a vibrato grow on long notes."""
    level = np.sqrt(smooth(held ** 2, 0.06))
    evened = held / np.maximum(level / level.max(), 0.25) ** 0.75
    time = np.arange(len(held)) / frames(1)
    return bend(fade(evened, 0.025, 0.01), 0.16 * np.clip(time - 0.35, 0, 1) * np.sin(2 * np.pi * 5 * time))


@functools.cache
def note(instrument, pitch, seconds):
    """One note. All notes are equally loud, whatever the instrument and register."""
    program, ring = INSTRUMENTS[instrument]
    send("all_sounds_off", 0)
    record(0.01)
    send("program_change", 0, program)
    send("noteon", 0, midi_key(pitch), 92)
    held = record(seconds + ring)
    send("noteoff", 0, midi_key(pitch))
    sound = fade(np.concatenate([held, record(RELEASE)]), 0.001, RELEASE)
    if instrument == "shakuhachi":
        sound = breathe(sound)
    return 0.3 * sound / loudest_moment(sound)
