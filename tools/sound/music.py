"""The background music, "Lamplight": 32 bars in C at 80 beats a minute, in the form verse, verse, bridge, verse."""

from .synth import Track, bass, bell, flute, keys, pitch, tap, zither

BEAT = 60 / 80
SWING = 0.06  # How late an off-beat eighth comes, in beats.

# Root, the bass's second note, and the voicing for the keys from the bottom up.
CHORDS = {
    "C": "C2 G2 E3 G3 D4 E4",
    "C7": "C2 E2 E3 Bb3 D4 G4",
    "Dm": "D2 A2 F3 A3 C4 F4",
    "Em": "E2 B2 G3 B3 D4 E4",
    "F": "F2 C3 F3 A3 C4 E4",
    "Fm": "F2 C3 F3 Ab3 C4 D4",
    "G": "G2 D2 G3 B3 D4 G4",
    "Gsus": "G2 D2 F3 A3 C4 D4",
    "Am": "A2 E2 E3 G3 C4 E4",
}

# Bars are separated by "|". Two chords share their bar. A note is name:beats (one beat when left out); "-" rests.
OPENING_CHORDS = "C | Am | F | G | Em | Am"
OPENING = "E5 G5:.5 A5:.5 G5:1.5 E5:.5 | D5:.5 E5:.5 C5 A4:2 | -:.5 A4:.5 C5:.5 D5:.5 E5 A5 | G5:1.5 E5:.5 D5:2"
QUESTION = "E5 G5:.5 A5:.5 B5 G5 | A5:1.5 G5:.5 E5 C5 | D5 F5:.5 E5:.5 D5 A4:.5 C5:.5 | D5:3 -"
ANSWER = "E5 G5:.5 A5:.5 D6 B5 | C6:1.5 A5:.5 G5 E5 | F5:.5 E5:.5 D5 G4 D5 | C5:3 -"
ECHOES = "-:4 | -:2.5 E6:.5 G6:.5 E6:.5 | -:4 | -:2.5 B5:.5 D6:.5 G6:.5 | -:4 | -:4 | -:4 | - G6:.5 E6:.5 D6 C6"
BRIDGE_CHORDS = "F | G | Em | Am | Dm | Em | F Fm | Gsus G"
BRIDGE = (
    "A5:2 G5 A5:.5 C6:.5 | B5:1.5 A5:.5 G5:2 | G5:2 E5 G5:.5 B5:.5 | A5:1.5 G5:.5 E5:2 |"
    "F5:1.5 E5:.5 D5 F5 | G5:1.5 E5:.5 G5 B5 | C6 A5 Ab5 F5 | G5:3.5 -:.5"
)
BRIDGE_REPLIES = "-:4 | -:2.5 D5:.5 B4:.5 G4:.5 | -:4 | -:2.5 C5:.5 A4:.5 E4:.5 | -:4 | -:4 | -:4 | - A4 B4 D5"
COUNTER_MELODY = "G4:4 | E4:2 G4:2 | A4:2 C5:2 | B4:3 - | G4:2 B4:2 | C5:2 A4:2 | A4:2 B4:2 | G4:3 -"


class Band:
    """Plays parts onto one looping track, a little unevenly, as hands would. Times are in beats."""

    def __init__(self, bars, rng):
        self.track = Track(bars * 4 * BEAT, loop=True, stereo=True)
        self.rng = rng

    def sound(self, beat, wave, level, pan):
        late = SWING if beat % 1 == 0.5 else 0
        at = (beat + late) * BEAT + self.rng.uniform(0, 0.012)
        self.track.add(at, wave, level * self.rng.uniform(0.88, 1), pan)

    def note(self, beat, instrument, name, beats, level, pan):
        self.sound(beat, instrument(pitch(name), beats * BEAT), level, pan)

    def melody(self, start, instrument, score, level, pan, hold=0):
        for number, bar in enumerate(score.split("|")):
            beat = 0
            for word in bar.split():
                name, _, length = word.partition(":")
                beats = float(length or 1)
                if name != "-":
                    accent = 1 if beat % 1 == 0 else 0.8
                    self.note(start + number * 4 + beat, instrument, name, beats + hold, level * accent, pan)
                beat += beats
            assert beat == 4, f"not a whole bar: {bar}"

    def accompany(self, start, chords, flowing):
        """Bass and keys: rolled chords, or running eighths when `flowing`."""
        for number, bar in enumerate(chords.split("|")):
            names = bar.split()
            span = 4 // len(names)
            for index, name in enumerate(names):
                self.chord(start + number * 4 + index * span, name, span, flowing)

    def chord(self, beat, name, span, flowing):
        root, second, *voicing = CHORDS[name].split()
        self.note(beat, bass, root, min(span, 2.4), 0.42, 0)
        if span == 4:
            self.note(beat + 2.5, bass, second, 1.4, 0.3, 0)
        if flowing:
            for step, voice in enumerate([0, 1, 2, 3, 1, 2, 3, 2][: span * 2]):
                self.note(beat + step / 2, keys, voicing[voice], min(1.5, span - step / 2), 0.24, -0.5 + voice * 0.15)
            return
        for voice, note in enumerate(voicing):
            self.note(beat + voice * 0.04, keys, note, min(span, 2.4), 0.17, -0.5 + voice * 0.15)
            if span == 4 and voice > 0:
                self.note(beat + 2.5, keys, note, 1.3, 0.11, -0.5 + voice * 0.15)

    def brushes(self, start, bars):
        for step in range(bars * 8):
            backbeat = step % 4 == 2
            stroke = tap(self.rng, 1800, 5000, 0.05) if backbeat else tap(self.rng, 4500, 8000, 0.02)
            self.sound(start + step / 2, stroke, 0.028 if backbeat else 0.014, 0.4)


def lamplight(rng):
    band = Band(32, rng)
    first, second, bridge, last = 0, 32, 64, 96

    band.accompany(first, f"{OPENING_CHORDS} | Dm | Gsus G", flowing=False)
    band.melody(first, zither, f"{OPENING} | {QUESTION}", 0.55, 0.15)

    band.accompany(second, f"{OPENING_CHORDS} | Dm G | C C7", flowing=True)
    band.melody(second, zither, f"{OPENING} | {ANSWER}", 0.55, 0.15)
    band.melody(second, bell, ECHOES, 0.13, 0.6, hold=2)

    band.accompany(bridge, BRIDGE_CHORDS, flowing=True)
    band.melody(bridge, flute, BRIDGE, 0.24, -0.1)
    band.melody(bridge, zither, BRIDGE_REPLIES, 0.36, 0.45)

    band.accompany(last, f"{OPENING_CHORDS} | Dm G | C Gsus", flowing=False)
    band.melody(last, zither, f"{OPENING} | {ANSWER}", 0.55, 0.15)
    band.melody(last, flute, COUNTER_MELODY, 0.11, -0.35)
    band.melody(last, bell, ECHOES, 0.11, 0.6, hold=2)

    band.brushes(second, 22)
    return band.track.finish(wet=0.22, tail=2.4)
