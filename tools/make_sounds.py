#!/usr/bin/env python3
"""Synthesises the music and every sound effect into assets/Audition. Needs python3-numpy and vorbis-tools.

Give names, such as BGM or effect/hit, to make only those. The same code always makes the same files.
"""

import argparse
import subprocess
import sys
import zlib
from pathlib import Path

import numpy as np

sys.dont_write_bytecode = True

from sound import effects, music
from sound.synth import RATE, samples

FOLDER = Path(__file__).resolve().parent.parent / "assets" / "Audition"

# The level of a sound's loudest tenth of a second, in dB below full scale. What repeats all the time stays behind.
EVENT = -18
FREQUENT = -21
BACKGROUND = -26
CEILING = -3  # For single samples: the encoder needs headroom.

SOUNDS = {
    "BGM": (music.lamplight, FREQUENT),
    "effect/workKeyboard": (effects.work_keyboard, BACKGROUND),
    "effect/workPen": (effects.work_pen, BACKGROUND - 3),  # The game plays it louder than the keyboard.
    "effect/hit": (effects.hit, FREQUENT),
    "effect/message": (effects.message, EVENT),
    "effect/signName": (effects.sign_name, EVENT),
    "effect/jumpStuff": (effects.jump_stuff, FREQUENT),
    "effect/moneyGot": (effects.money_got, FREQUENT),
    "effect/starAppear": (effects.star_appear, EVENT),
    "comic/page": (effects.page, FREQUENT),
    "comic/city": (effects.city, EVENT),
    "comic/typing": (effects.typing, FREQUENT),
    "comic/idea": (effects.idea, EVENT),
    "comic/cheer": (effects.cheer, EVENT),
    "lottery/pull": (effects.pull, EVENT),
    "lottery/spin": (effects.spin, FREQUENT),
    "lottery/stop": (effects.stop, EVENT),
    "test/chime": (effects.chime, EVENT),
}


def at_level(wave, decibels):
    window = samples(0.1)
    energy = np.concatenate(([0], np.cumsum(np.mean(wave**2, axis=0))))
    loudest = np.sqrt(np.max(energy[window:] - energy[:-window]) / window)
    return wave * min(10 ** (decibels / 20) / loudest, 10 ** (CEILING / 20) / np.abs(wave).max())


def encode(wave, path):
    path.parent.mkdir(parents=True, exist_ok=True)
    raw = ["--raw", f"--raw-rate={RATE}", f"--raw-chan={len(wave)}"]
    command = ["oggenc", "--quiet", "--quality=4", "--serial=1", *raw, "-o", str(path), "-"]
    subprocess.run(command, input=np.round(wave.T * 32767).astype("<i2").tobytes(), check=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("names", nargs="*", metavar="NAME")
    names = parser.parse_args().names or list(SOUNDS)
    if unknown := set(names) - set(SOUNDS):
        parser.error(f"no such sound: {', '.join(sorted(unknown))}")
    for name in names:
        make, level = SOUNDS[name]
        rng = np.random.default_rng(zlib.crc32(name.encode()))
        encode(at_level(make(rng), level), FOLDER / f"{name}.ogg")


if __name__ == "__main__":
    main()
