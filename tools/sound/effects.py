"""The sound effects. Each takes a random generator and gives a mono wave; the pitched ones share the music's key."""

import numpy as np

from .synth import TAU, Track, band, bell, clock, fade, glide, keys, marimba, noise, pitch, ring, tap

# Pieces that several effects are made of.


def knock(frequency, decay):
    """Something small and wooden."""
    return fade(ring(frequency, decay * 7, [(1, 1, decay), (2.4, 0.35, decay / 2)]), 0.001, decay)


def coin(frequency):
    return fade(ring(frequency, 0.4, [(1, 1, 0.09), (1.51, 0.4, 0.06), (2.76, 0.2, 0.03)]), 0.001, 0.1)


def stroke(rng, seconds, wiggles):
    """A nib on paper, changing direction `wiggles` times a second."""
    t = clock(seconds)
    speed = np.abs(np.sin(np.pi * wiggles * t + rng.uniform(0, 1)))
    grain = 1 + 0.3 * noise(rng, seconds, 40, 200)
    scratch = noise(rng, seconds, 2000, 4800) * speed + 0.5 * noise(rng, seconds, 600, 1600)
    return fade(scratch * grain * (0.3 + 0.7 * speed), 0.015, seconds / 3)


def type_words(track, rng, start, end):
    """Runs of keystrokes, each closed by the space bar."""
    at, left = start, rng.integers(3, 7)
    while at < end:
        level = rng.uniform(0.65, 1)
        track.add(at, knock(rng.uniform(380, 560), 0.011) if left else knock(230, 0.02), level)
        track.add(at, tap(rng, 1200, 4200, 0.005), level * 0.35)
        track.add(at + 0.06, tap(rng, 1800, 5000, 0.003), level * 0.12)
        at += rng.uniform(0.085, 0.16) if left else rng.uniform(0.2, 0.34)
        left = left - 1 if left else rng.integers(3, 8)


def arpeggio(track, start, instrument, notes, gap, seconds, level=1.0):
    for index, note in enumerate(notes.split()):
        track.add(start + index * gap, instrument(pitch(note), seconds), level)


# Everyday play.


def work_keyboard(rng):
    track = Track(5, loop=True)
    type_words(track, rng, 0.02, 4.92)
    return track.finish(wet=0.08, tail=0.25)


def work_pen(rng):
    track = Track(5, loop=True)
    at = 0.02
    while at < 4.85:
        seconds = rng.choice([0.07, 0.1, 0.14, 0.2, 0.32])
        track.add(at, knock(320, 0.006), 0.9)
        track.add(at, stroke(rng, seconds, rng.uniform(6, 12)), rng.uniform(0.55, 1))
        at += seconds + rng.choice([0.03, 0.05, 0.07, 0.22])
    return track.finish()


def hit(rng):
    track = Track(0.13)
    track.add(0, knock(pitch("G5"), 0.016))
    track.add(0, knock(pitch("G4"), 0.018), 0.5)
    track.add(0, tap(rng, 1500, 4000, 0.002), 0.1)
    return track.finish()


def message(_):
    track = Track(0.7)
    arpeggio(track, 0, marimba, "G5 C6", 0.11, 0.5)
    return track.finish(wet=0.12)


def sign_name(rng):
    """Two strokes and a flourish, then the seal comes down."""
    track = Track(1.25)
    for at, seconds, wiggles in [(0, 0.14, 8), (0.18, 0.12, 9), (0.34, 0.46, 14)]:
        track.add(at, stroke(rng, seconds, wiggles), 0.3)
    track.add(0.92, knock(170, 0.04))
    track.add(0.92, tap(rng, 300, 1400, 0.014), 0.35)
    return track.finish(wet=0.06, tail=0.3)


def jump_stuff(_):
    track = Track(0.16)
    track.add(0, fade(glide(330, 1150, 0.11) * np.exp(-clock(0.11) / 0.06), 0.006, 0.04))
    return track.finish(wet=0.05, tail=0.15)


def money_got(_):
    track = Track(0.75)
    for at, note, level in [(0, "E6", 0.8), (0.06, "A6", 0.6), (0.105, "G6", 0.7), (0.18, "C7", 1), (0.27, "C7", 0.3)]:
        track.add(at, coin(pitch(note)), level)
    return track.finish(wet=0.12)


def star_appear(_):
    """One pure note. A row of stars raises it by 1 to 17 semitones, which from E lands on the white keys."""
    track = Track(0.9)
    track.add(0, bell(pitch("E5"), 0.85))
    track.add(0.02, bell(pitch("E6"), 0.5), 0.2)
    return track.finish(wet=0.12)


# The opening comic.


def page(rng):
    track = Track(0.6)
    crackle = 1 + 0.45 * noise(rng, 0.3, 25, 140)
    track.add(0, fade(noise(rng, 0.3, 1400, 5000) * crackle, 0.2, 0.1), 0.6)
    track.add(0.17, fade(noise(rng, 0.24, 400, 1800), 0.12, 0.12), 0.7)
    track.add(0.37, tap(rng, 250, 2200, 0.02), 1.2)
    return track.finish()


def city(rng):
    """Far traffic, a car going by, two toots and a bicycle bell."""
    track = Track(3.6)
    track.add(0, fade(noise(rng, 3.6, 70, 420), 0.5, 1), 0.4)
    track.add(0.3, fade(noise(rng, 2.6, 300, 1300) + 0.5 * glide(150, 105, 2.6), 1.3, 1.3), 0.4)
    for at, seconds in [(0.7, 0.13), (0.92, 0.3)]:
        horn = sum(np.tanh(3 * np.sin(TAU * pitch(note) * clock(seconds))) for note in ("F4", "A4"))
        track.add(at, fade(band(horn, 300, 1500), 0.02, 0.04), 0.35)
    for at in (2.1, 2.16, 2.22, 2.45, 2.51, 2.57):
        track.add(at, coin(2350), 0.25)
    return track.finish(wet=0.2, tail=0.9)


def typing(rng):
    track = Track(2.2)
    type_words(track, rng, 0.01, 1.6)
    track.add(1.85, knock(200, 0.028), 1.1)
    track.add(1.85, tap(rng, 900, 3500, 0.007), 0.4)
    return track.finish(wet=0.08, tail=0.25)


def idea(_):
    track = Track(1.5)
    track.add(0, fade(glide(500, 1400, 0.14), 0.05, 0.04), 0.35)
    track.add(0.14, bell(pitch("G6"), 1.2))
    arpeggio(track, 0.24, bell, "C7 D7 E7", 0.06, 0.5, 0.18)
    return track.finish(wet=0.18, tail=0.9)


def cheer(rng):
    """A little fanfare over applause."""
    track = Track(2.8)
    arpeggio(track, 0, marimba, "G4 C5 E5 G5", 0.11, 0.4)
    arpeggio(track, 0.48, keys, "C4 G4 E5", 0.01, 1.3, 0.35)
    track.add(0.48, bell(pitch("C6"), 1.6), 0.7)
    for at in rng.triangular(0.35, 0.8, 2.6, 170):
        centre = rng.uniform(900, 2200)
        track.add(at, tap(rng, centre * 0.6, centre * 1.5, 0.008), rng.uniform(0.06, 0.22))
    return track.finish(wet=0.2, tail=0.9)


# The lottery machine.


def pull(rng):
    """The lever's ratchet, the clunk at the bottom, and its spring."""
    track = Track(0.95)
    for tooth in range(7):
        track.add(0.34 * (tooth / 7) ** 0.8, knock(900 + tooth * 70, 0.006), 0.6)
    track.add(0.38, knock(160, 0.04))
    track.add(0.38, tap(rng, 500, 2500, 0.01), 0.3)
    t = clock(0.45)
    track.add(0.44, fade(np.sin(TAU * 330 * t + 3 * np.sin(TAU * 19 * t)) * np.exp(-t / 0.13), 0.01, 0.1), 0.45)
    return track.finish(wet=0.08, tail=0.3)


def spin(rng):
    """Ticking reels under a circling tune. It loops."""
    track = Track(2, loop=True)
    arpeggio(track, 0, marimba, "C5 E5 G5 E5 A5 G5 E5 G5 D5 G5 A5 G5 C6 A5 G5 E5", 0.125, 0.25, 0.7)
    for tick in range(32):
        track.add(tick / 16, tap(rng, 1200, 3500, 0.003), 0.14 if tick % 2 else 0.22)
    return track.finish(wet=0.1, tail=0.4)


def stop(rng):
    track = Track(0.7)
    track.add(0, knock(210, 0.03))
    track.add(0, tap(rng, 700, 3000, 0.006), 0.35)
    arpeggio(track, 0.04, bell, "C6 G6", 0.005, 0.6, 0.35)
    return track.finish(wet=0.1)


def chime(_):
    """Long enough to be paused and resumed in the developers' test scene."""
    track = Track(3.4)
    arpeggio(track, 0, bell, "C5 G5 E5 A5 G5 C6", 0.3, 1.8)
    return track.finish(wet=0.18, tail=1.2)
