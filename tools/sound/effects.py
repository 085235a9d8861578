"""The recipe of every sound effect. The layers of a `mix` are (start in seconds, gain, sound)."""

import numpy as np

from dsp import (band, bend, clock, decay, fade, gain, loudest_moment, mix, noise, reverberate, scatter, series, shape,
                 tone, trim, unit)
from foley import (BAMBOO, CHINA, METAL, STONE, WOOD, bubble, bubbles, burst, click, friction, gulp, run, rustle, slide,
                   splash, strike, thud, vary, voice, whoosh)
from sampler import note

# How loud an effect's loudest moment is, in decibels. SOFT is for those heard at every tap or on repeat.
LOUD, NORMAL, SOFT = -14, -17, -23
# Echoes, as (seconds, strength).
CLOSE, ROOM, HALL = (0.15, 0.1), (0.5, 0.16), (1.6, 0.3)

EFFECTS = {}


def effect(file, loudness=NORMAL, echo=ROOM):
    """Makes the decorated recipe the source of `file`."""
    def register(recipe):
        def render():
            sound = trim(reverberate(recipe(), *echo))
            return sound * gain(loudness) / loudest_moment(sound)

        EFFECTS[file] = render
        return recipe

    return register


# Buttons and menus

@effect("switching.mp3", SOFT, CLOSE)
def change_view():
    return mix((0, 0.6, whoosh(0.14, [700, 1500])), (0.05, 0.6, strike(BAMBOO, 587, 0.08, 0.05)))


@effect("se_on.mp3", SOFT, CLOSE)
def yes():
    return mix((0, 0.8, strike(BAMBOO, 784, 0.14, 0.1)), (0.07, 1, strike(BAMBOO, 1175, 0.18, 0.1)))


@effect("se_off.mp3", SOFT, CLOSE)
def no():
    return mix((0, 1, strike(BAMBOO, 659, 0.14, 0.1)), (0.07, 0.9, strike(BAMBOO, 440, 0.18, 0.1)))


@effect("button.mp3", SOFT, CLOSE)
def place_game_piece():
    return mix((0, 1, strike(WOOD, 950, 0.06, 0.7)), (0, 0.5, strike(WOOD, 280, 0.12)))


@effect("btn_cute2.mp3", SOFT, CLOSE)
def pop():
    return mix((0, 1, bubble(520)), (0.055, 0.6, bubble(880)))


@effect("vanity_btn.mp3", SOFT, CLOSE)
def lock_button():
    return mix((0, 1, strike(WOOD, 520, 0.07)), (0.05, 0.4, strike(WOOD, 760, 0.05)))


@effect("puzzle.mp3", SOFT, CLOSE)
def turn_tile():
    return mix((0, 0.3, slide(0.08, 700)), (0.07, 1, strike(BAMBOO, 880, 0.08)))


@effect("on_off.mp3", SOFT, CLOSE)
def trigger():
    return mix((0, 0.6, click(1500)), (0.08, 1, click(950)), (0.08, 0.4, strike(WOOD, 330, 0.07)))


@effect("pen_knock.mp3", SOFT, CLOSE)
def push_switch():
    return mix((0, 1, click(2100)), (0.005, 0.15, strike(METAL, 3100, 0.1)), (0.12, 0.7, click(2700)))


@effect("clock.m4a", SOFT, CLOSE)
def clock_tick():
    return mix((0, 0.5, click(2400)), (0.03, 1, strike(WOOD, 1150, 0.06)), (0.03, 0.12, strike(METAL, 2600, 0.16)))


# Jingles, in the scale of the grove's music

@effect("correct.mp3", echo=HALL)
def solved():
    return mix((0, 1, run("celesta", "B5 G5 B5 G6", 0.11)), (0.33, 0.6, run("koto", "G4 D5 G5", 0.02)))


@effect("incorrect.mp3")
def wrong():
    def buzz(seconds):
        return fade(tone(seconds, 147, (1, 0.5, 0.7, 0.3, 0.4, 0.1, 0.2)) + tone(seconds, 156, (1, 0, 0.5)), 0.01, 0.04)

    return mix((0, 1, buzz(0.13)), (0.19, 1, buzz(0.42)))


@effect("itemGet.mp3", echo=HALL)
def item_found():
    return mix((0, 1, run("koto", "D5 E5 G5 A5 D6", 0.055)), (0.22, 0.4, run("chime", "D6", 0)))


@effect("item_mix.mp3", echo=HALL)
def items_joined():
    return mix((0, 0.7, strike(WOOD, 620, 0.08)), (0, 0.3, whoosh(0.4, [1500, 6000])),
               (0.06, 1, run("celesta", "G5 B5 D6 E6 G6 B6", 0.045)))


@effect("XXXXXXXXgreate.mp3", echo=HALL)
def item_used():
    return mix((0, 0.7, run("taiko", "G4", 0)), (0, 1, run("koto", "G4 D5", 0.1)),
               (0.22, 1, run("koto", "G5 B5", 0.02)), (0.22, 0.35, run("chime", "G6", 0)))


@effect("fishing_finish.mp3", echo=HALL)
def fanfare():
    return mix((0, 0.9, run("shamisen", "D4 E4 G4 A4 B4", 0.09)), (0.54, 1, run("koto", "G4 B4 D5 G5", 0.02, 0.5)),
               (0.54, 0.5, run("shakuhachi", "G5", 0, 0.6)), (0.36, 0.8, run("taiko", "G4 C4", 0.18)))


@effect("shamisen.mp3")
def shamisen_stroke():
    return mix((0, 0.3, strike(WOOD, 400, 0.05, 1)), (0, 1, run("shamisen", "D4 A4 D5", 0.018, 0.9)))


@effect("witch_action.mp3", echo=HALL)
def spell():
    glitter = scatter(1.8, 45, lambda: strike(METAL, vary(3600, 1.6), 0.4, 0), [0.3, 1, 0.2])
    return mix((0, 1, run("celesta", "D5 E5 G5 A5 B5 D6 E6 G6 A6 B6 D7", 0.075)), (0.3, 0.4, glitter),
               (0, 0.35, whoosh(1.8, [400, 1800, 5000])))


@effect("powerdown07.mp3", echo=HALL)
def fade_away():
    time = clock(1.6)
    pitch = 950 * np.exp(-1.4 * time) * (1 + 0.06 * np.sin(2 * np.pi * 9 * time))
    return fade(tone(1.6, pitch, (1, 0.3, 0.2, 0.1)), 0.03, 1)


@effect("jump.mp3")
def spring():
    time = clock(0.45)
    pitch = (200 + 900 * time) * (1 + 0.14 * np.sin(2 * np.pi * 24 * time))
    return fade(tone(0.45, pitch, (1, 0.5, 0.25, 0.1)), 0.005, 0.4)


# Doors, boxes and tools

@effect("drawer-open1.m4a")
def drawer():
    return mix((0, 0.7, slide(0.32, 260)), (0.3, 1, strike(WOOD, 190, 0.14)))


@effect("door_open.mp3")
def door():
    creak = friction(0.6, [90, 210, 320, 260], strike(WOOD, 560, 0.025), [0, 1, 0.8, 0])
    return mix((0, 0.7, click(1100)), (0.08, 1, strike(WOOD, 230, 0.15, 0.9)), (0.18, 0.45, creak))


@effect("door_open_light.mp3")
def lid_opens():
    creak = friction(0.22, [160, 380], strike(WOOD, 820, 0.02), [0, 1, 0])
    return mix((0, 0.7, click(1400)), (0.04, 1, strike(WOOD, 410, 0.1)), (0.09, 0.35, creak))


@effect("door_close_light.m4a")
def lid_knocks():
    return mix((0, 1, strike(WOOD, 290, 0.16, 0.7)), (0.055, 0.45, strike(WOOD, 370, 0.1)), (0.06, 0.2, click(1600)))


@effect("door_open_old.mp3", echo=HALL)
def old_gate():
    groan = friction(1.8, [14, 35, 90, 70, 150, 110, 25], strike(WOOD, 310, 0.05, 0.8), [0.4, 1, 0.8, 1, 0.3])
    return mix((0, 0.9, strike(WOOD, 130, 0.3)), (0.15, 0.9, groan), (1.95, 0.8, strike(WOOD, 105, 0.4)))


@effect("microwave-open1.mp3")
def metal_latch():
    return mix((0, 0.7, click(1700)), (0.07, 1, strike(STONE, 310, 0.16, 1)), (0.07, 0.35, strike(METAL, 730, 0.4)))


@effect("knock.m4a")
def knock():
    return series([0, 0.17], lambda: strike(WOOD, vary(240, 1.04), 0.13, 0.7))


@effect("screw.m4a")
def screw():
    def turn():
        return friction(0.13, [60, 130], strike(METAL, vary(1700, 1.08), 0.02, 1), [0.3, 1, 0.4])

    return series([0, 0.2, 0.4], turn)


@effect("water_close.mp3")
def stiff_tap():
    def squeak(hertz):
        return friction(0.17, hertz, strike(METAL, 1300, 0.015), [0, 1, 0.8, 0])

    return mix((0, 1, squeak([900, 1350, 1400])), (0.25, 0.8, squeak([1250, 1150, 850])), (0.43, 0.6, click(800)))


@effect("scissors.mp3")
def scissors():
    def snip():
        return mix((0, 0.5, whoosh(0.1, [3000, 6000], [0, 0.6, 1, 0])), (0.085, 1, click(1900)),
                   (0.085, 0.25, strike(METAL, 3300, 0.12)))

    return series([0, 0.26], snip)


@effect("cutting_a_paper.mp3")
def blade_through_paper():
    return mix((0, 0.7, whoosh(0.75, [2200, 3000, 4400], [0, 0.8, 1, 1, 0])), (0, 0.6, rustle(0.7, 160, 3200)))


@effect("knife.mp3")
def blade_through_air():
    return mix((0, 1, whoosh(0.2, [900, 4200, 2200])), (0.1, 0.22, strike(METAL, 2900, 0.5)))


@effect("VendingMachine.mp3")
def vending_machine():
    coin = series([0, 0.09, 0.15, 0.19], lambda: strike(METAL, vary(3000, 1.1), 0.15))
    motor = fade(tone(0.4, [90, 120, 120], (1, 0.8, 0.6, 0.5, 0.3)), 0.05, 0.1)
    can = series([0, 0.13, 0.21], lambda: mix((0, 1, thud(110, 0.2)), (0, 0.8, strike(STONE, vary(420), 0.18))))
    return mix((0, 0.4, coin), (0.3, 0.15, motor), (0.7, 0.8, can))


@effect("helicopter.mp3")
def rotor():
    chop = np.maximum(tone(3, [9, 13, 14, 13]), 0) ** 4
    sound = noise(3, 90, 1500) * (0.15 + chop) + 0.25 * chop * tone(3, 95) + 0.02 * tone(3, [700, 1100, 1150, 950])
    return shape(sound, [0, 0.9, 1, 0.8, 0.4, 0])


# Paper and cloth

@effect("paper-take2.mp3", SOFT)
def paper_lifted():
    return mix((0, 0.7, whoosh(0.28, [1800, 3800])), (0, 0.6, rustle(0.25, 22, 3000, [0.5, 1, 0.4])))


@effect("paper-round1.mp3")
def paper_crumpled():
    return rustle(0.8, 190, 2600, [0.4, 1, 0.5, 1, 0.6, 0.2])


@effect("trump.mp3", SOFT, CLOSE)
def card_flipped():
    return mix((0, 0.5, whoosh(0.07, [2000, 4500])), (0.055, 1, burst(0.04, 700, 5000)))


@effect("cushion.mp3")
def cushion():
    return mix((0, 1, fade(thud(120, 0.35), 0.025, 0.1)), (0, 0.5, whoosh(0.4, [1100, 450], [0, 1, 0.4, 0.1, 0])))


@effect("ink.mp3")
def brush_in_ink():
    return mix((0, 0.8, bubble(420)), (0.03, 0.4, bubbles(0.2, 9, 900)), (0.15, 0.5, whoosh(0.35, [1300, 2600])))


# Blows, falls and bangs

@effect("dhukushi.mp3")
def jab():
    return mix((0, 0.5, whoosh(0.08, [700, 1800])), (0.06, 1, thud(150, 0.2)), (0.1, 0.8, burst(0.22, 1400, 5500)))


@effect("collision.mp3")
def collision():
    return mix((0, 1, thud(110, 0.3)), (0, 0.9, strike(WOOD, 330, 0.18, 1.2)), (0.04, 0.25, rustle(0.2, 10, 1500)))


@effect("down_man.mp3", LOUD)
def body_falls():
    return mix((0, 1, thud(80, 0.55)), (0, 0.6, strike(WOOD, 150, 0.3, 1)), (0.19, 0.55, thud(100, 0.35)),
               (0.03, 0.15, rustle(0.45, 25, 1100, [1, 0.2])))


@effect("stone-rolls1.mp3")
def tumble():
    bounces = [0, 0.17, 0.3, 0.4, 0.48, 0.54, 0.59, 0.63]
    return mix(*[(at, 1 - at, strike(STONE, vary(430, 1.2), 0.09, 0.6)) for at in bounces], (0, 0.6, thud(130, 0.15)))


@effect("break_stone.mp3")
def stone_breaks():
    rubble = scatter(0.5, 36, lambda: strike(STONE, vary(800, 2.2), 0.05, 1), [1, 0.5, 0.15])
    return mix((0, 0.8, thud(110, 0.25)), (0, 1, burst(0.2, 400, 5000)), (0.04, 0.7, rubble))


@effect("break_vase.mp3", LOUD)
def vase_breaks():
    shards = scatter(0.8, 48, lambda: strike(CHINA, vary(2700, 1.9), vary(0.13)), [1, 0.6, 0.3, 0.1])
    return mix((0, 0.8, strike(CHINA, 620, 0.18, 1)), (0, 0.9, burst(0.3, 1200, 9000)), (0.03, 0.9, shards))


@effect("bomb2.mp3", LOUD, HALL)
def boom():
    return mix((0, 0.8, thud(60, 1)), (0, 0.7, burst(0.4, 200, 3000)), (0, 1, burst(2, 40, 450)),
               (0.15, 0.12, rustle(1, 40, 1200, [1, 0.1])))


@effect("cracker2.mp3", LOUD)
def party_popper():
    bang = np.tanh(3 * mix((0, 1, burst(0.13, 400, 6000)), (0, 0.5, thud(220, 0.09))))
    return mix((0, 1, bang), (0.06, 0.15, rustle(0.6, 50, 4500, [1, 0.1])))


@effect("cork.mp3")
def cork():
    squeak = friction(0.14, [500, 900], strike(WOOD, 1200, 0.01), [0, 1, 0.3])
    return mix((0, 0.15, squeak), (0.15, 1, decay(tone(0.13, [330, 620, 660, 670], (1, 0.2)))), (0.15, 0.5, click(900)))


# Bells

@effect("temple.mp3", echo=HALL)
def shrine_bell():
    """The pellet rattles round the hollow bell as its rope is shaken."""
    def rattle():
        return scatter(0.13, 7, lambda: strike(CHINA + METAL, vary(760, 1.015), 0.45, 1.2), [1, 0.5])

    return mix((0, 1, rattle()), (0.22, 0.8, rattle()), (0.44, 0.4, rattle()), (0, 0.3, strike(METAL, 294, 1.8, 0)))


@effect("bell.mp3")
def alarm_bell():
    """A quarter of a second of hammering between two bells: the clock repeats it to ring on."""
    return mix(*[(stroke / 24, 1, strike(METAL, (1760, 2090)[stroke % 2], 0.4)) for stroke in range(6)])


# Water and fire

@effect("shishiodoshi.mp3", echo=HALL)
def bamboo_clack():
    return mix((0, 0.2, bubbles(0.35, 40, 1000, [0.4, 1, 0.3])), (0.42, 1, strike(BAMBOO, 640, 0.28, 0.6)),
               (0.61, 0.22, strike(BAMBOO, 640, 0.16)))


@effect("water_splash.mp3")
def water_splash():
    return splash(0.9, 330)


@effect("diving.mp3")
def frog_plops_in():
    return mix((0, 1, bubble(300)), (0, 0.35, splash(0.35, 520)), (0.2, 0.4, bubble(760)))


@effect("water_diving.mp3", LOUD)
def plunge():
    return mix((0, 0.7, thud(90, 0.4)), (0, 1, splash(1.2, 170)), (0.3, 0.45, bubbles(1.3, 32, 330, [1, 0.2])))


@effect("hot_tea.mp3")
def pouring():
    """The vessel's note rises as it fills."""
    stream = mix((0, 1, bubbles(2.2, 330, 800)), (0, 0.18, noise(2.2, 1500, 6000)), (0, 0.3, whoosh(2.2, [450, 800])))
    return fade(bend(stream, [-3, 3]), 0.12, 0.5)


@effect("pot.mp3", SOFT)
def simmer():
    """Repeated every 2.5 s, so its ends overlap."""
    broth = mix((0, 1, bubbles(2.8, 90, 330)), (0, 0.25, bubbles(2.8, 120, 1100)), (0, 0.04, noise(2.8, 2500, 7000)))
    return fade(broth, 0.3, 0.45)


@effect("bonfire.mp3", SOFT)
def fire():
    """Repeated every second, so its ends overlap."""
    return fade(mix((0, 0.2, noise(1.3, 70, 500)), (0, 1, rustle(1.25, 13, 2400)), (0, 0.25, rustle(1.25, 70, 4000))),
                0.3, 0.3)


# Creatures and people

@effect("cat7.mp3")
def meow():
    """The mouth opens from "mi" through "a" and rounds to "u"."""
    formants = [500, 900, 1400, 1450, 1100, 700], [2900, 2700, 2200, 1900, 1600, 1300], [4200, 3700]
    return voice(0.75, [560, 740, 800, 770, 700, 600, 500], formants, [0, 0.45, 0.9, 1, 0.8, 0.45, 0])


@effect("kaeru.mp3")
def croak():
    def syllable(seconds, formant):
        return friction(seconds, [70, 105, 80], strike(BAMBOO, formant, 0.022, 0.1), [0.3, 1, 0.9, 0.1])

    return series([0, 0.33], lambda: mix((0, 1, syllable(0.08, 980)), (0.11, 0.9, syllable(0.13, 720))))


@effect("kaeru_jump.mp3", SOFT)
def hop():
    return mix((0, 0.4, bubble(700)), (0.02, 1, shape(tone(0.2, [330, 480, 900, 1150], (1, 0.2)), [0, 1, 0.7, 0.4, 0])))


@effect("chouchin_action.mp3", echo=HALL)
def ghost_lantern():
    """The stage's sign of a ghost: a wavering flute over a muffled drum roll."""
    flute = unit(bend(note("shakuhachi", "A5", 2.2), [-4, -1, 0, 1, 0, 1, -1, 0, -2, -5]))
    roll = shape(series(np.arange(0, 2, 0.1), lambda: vary(1) * note("taiko", "A3", 0.1)), [0.2, 1, 0.6, 0])
    return mix((0, 0.8, fade(flute, 0.4, 0.8)), (0.3, 0.8, unit(roll)))


@effect("eat.mp3")
def munch():
    def bite():
        return mix((0, 0.6, thud(vary(190, 1.1), 0.09)), (0, 1, rustle(0.1, 24, 1500, [1, 0.3])))

    return series([0, 0.2, 0.4], bite)


@effect("drink.mp3")
def drink():
    return series([0, 0.36, 0.72], gulp)


@effect("ramen.mp3")
def slurp():
    def suck(seconds):
        air = whoosh(seconds, [1100, 1700, 3000], [0, 0.8, 1, 1, 0]) * (1 + 0.8 * tone(seconds, [28, 45]))
        return mix((0, 1, air), (0, 0.4, bubbles(seconds, 30, 1200)))

    return mix((0, 0.8, suck(0.28)), (0.36, 1, suck(0.62)), (1, 0.6, bubble(650)))


@effect("clap.m4a")
def applause():
    hands = scatter(2.4, 70, lambda: burst(0.05, vary(800), vary(2200)))
    return fade(mix((0, 1, band(note("applause", "C4", 2.6), 200, 9000)), (0, 0.8, hands)), 0.05, 1.2)
