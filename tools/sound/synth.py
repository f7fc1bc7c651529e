"""Building blocks for the game's sounds: instruments, noise, a track to place them on, and a room."""

import numpy as np

RATE = 32000
TAU = 2 * np.pi


def samples(seconds):
    return round(seconds * RATE)


def clock(seconds):
    return np.arange(samples(seconds)) / RATE


def pitch(note):
    """The frequency of a note such as 'A4' or 'Ab3'."""
    semitone = "C D EF G A B".index(note[0]) + note.count("#") - note.count("b")
    return 440 * 2 ** (int(note[-1]) - 4 + (semitone - 9) / 12)


def fade(wave, attack, release):
    """Eases a mono wave in and out, so that it starts and ends without a click."""
    t = np.arange(len(wave)) / RATE
    ramp = np.minimum(np.minimum(t / attack, t[::-1] / release), 1)
    return wave * np.sin(ramp * np.pi / 2) ** 2


def ring(frequency, seconds, partials):
    """A struck body. Each partial is (frequency ratio, level, seconds to fall to 1/e)."""
    t = clock(seconds)
    return sum(
        level * np.exp(-t / decay) * np.sin(TAU * frequency * ratio * t)
        for ratio, level, decay in partials
        if frequency * ratio < RATE * 0.45
    )


def glide(start, end, seconds):
    """A sine that slides between two frequencies."""
    return np.sin(TAU * np.cumsum(np.geomspace(start, end, samples(seconds))) / RATE)


def band(wave, low, high):
    """Keeps a band of frequencies. The filter is circular, so a seamless wave stays seamless."""
    f = np.maximum(np.fft.rfftfreq(len(wave), 1 / RATE), 1e-3)
    return np.fft.irfft(np.fft.rfft(wave) / np.sqrt((1 + (low / f) ** 6) * (1 + (f / high) ** 6)), len(wave))


def noise(rng, seconds, low, high):
    wave = band(rng.standard_normal(samples(seconds)), low, high)
    return wave / wave.std()


def tap(rng, low, high, decay):
    """A short burst of noise: a click, a clap or a brush, by its band and decay."""
    return fade(noise(rng, decay * 7, low, high) * np.exp(-clock(decay * 7) / decay), 0.0008, decay)


# Instruments: (frequency, seconds) to a mono wave.


def zither(frequency, seconds):
    """A string plucked near its end, whose upper partials die first."""
    partials = [(n * (1 + 1e-4 * n * n), np.sin(n * 0.6) / n**1.5, 1.1 / n**0.8) for n in range(1, 12)]
    return fade(1.3 * ring(frequency, seconds + 0.7, partials), 0.004, 0.7)


def keys(frequency, seconds):
    """A mellow electric piano."""
    t = clock(seconds + 0.4)
    phase = TAU * frequency * t
    tone = np.sin(phase + (0.25 + 0.9 * np.exp(-t / 0.3)) * np.sin(phase * 1.0005) * 0.8)
    return fade(band(tone * np.exp(-t / 1.5), 60, 5000), 0.008, 0.4)


def bell(frequency, seconds):
    """A music-box tine."""
    partials = [(1, 1, seconds / 3.5), (2, 0.2, seconds / 7), (4.02, 0.1, 0.08), (6.27, 0.03, 0.03)]
    return fade(ring(frequency, seconds, partials), 0.002, seconds / 3)


def marimba(frequency, seconds):
    return fade(ring(frequency, seconds, [(1, 1, seconds / 4), (4, 0.22, 0.03), (9.2, 0.04, 0.01)]), 0.002, seconds / 3)


def flute(frequency, seconds):
    """A breathy pipe whose vibrato grows as the note is held."""
    t = clock(seconds + 0.15)
    vibrato = 1 + 0.004 * np.minimum(t / 0.7, 1) * np.sin(TAU * 4.8 * t)
    phase = TAU * frequency * np.cumsum(vibrato) / RATE
    breath = noise(np.random.default_rng(round(frequency)), seconds + 0.15, frequency * 1.5, frequency * 4)
    tone = np.sin(phase) + 0.22 * np.sin(2 * phase) + 0.08 * np.sin(3 * phase) + 0.02 * breath
    return fade(tone * np.exp(-t / 4), 0.08, 0.22)


def bass(frequency, seconds):
    """An upright bass, with enough overtones to be heard on a small speaker."""
    partials = [(1, 1, 1.2), (2, 0.5, 0.7), (3, 0.22, 0.4), (4, 0.08, 0.2)]
    return fade(ring(frequency, seconds + 0.1, partials), 0.012, 0.2)


class Track:
    """A stretch of time to place sounds on. In a loop, whatever passes the end sounds on at the start."""

    def __init__(self, seconds, loop=False, stereo=False):
        self.wave = np.zeros((2 if stereo else 1, samples(seconds)))
        self.loop = loop

    def add(self, at, sound, level=1.0, pan=0.0):
        channels, length = self.wave.shape
        positions = samples(at) + np.arange(len(sound))
        if self.loop:
            positions %= length
        angle = (pan + 1) * np.pi / 4
        gains = np.array([[np.cos(angle)], [np.sin(angle)]] if channels == 2 else [[1]])
        inside = positions < length
        self.wave[:, positions[inside]] += level * gains * sound[inside]

    def finish(self, wet=0.0, tail=0.5):
        """The result as (channels, samples), in a room whose echo dies away within `tail` seconds."""
        rng = np.random.default_rng(0)
        length = self.wave.shape[1]
        size = length if self.loop else length + samples(tail)
        result = []
        for dry in self.wave:
            room = fade(noise(rng, tail, 200, 3800) * np.exp(-6.9 * clock(tail) / tail), 0.03, tail / 10)
            echo = np.fft.irfft(np.fft.rfft(dry, size) * np.fft.rfft(room / np.linalg.norm(room), size), size)
            mixed = dry + wet * echo[:length]
            result.append(mixed if self.loop else fade(mixed, 0.0005, length / RATE / 8))
        return np.array(result)
