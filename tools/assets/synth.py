#!/usr/bin/env python3
"""Tiny additive synthesiser for the game's sounds (standard library only).

    synth.py NAME OUT.wav     render one named sound as 22050 Hz mono 16-bit WAV
    synth.py --list           print the names it knows

make_sounds.sh runs it for every sound and finishes each with sox (reverb,
level, Vorbis). Everything is seeded, so a rebuild gives the same sounds."""

import math
import random
import struct
import sys
import wave

SR = 22050
TAU = 2 * math.pi

# Note frequencies by name, equal temperament around A4 = 440 Hz.
_NAMES = {"C": -9, "C#": -8, "D": -7, "D#": -6, "E": -5, "F": -4, "F#": -3, "G": -2, "G#": -1, "A": 0, "A#": 1, "B": 2}


def hz(note):
    name, octave = note[:-1], int(note[-1])
    return 440.0 * 2 ** ((_NAMES[name] + 12 * (octave - 4)) / 12)


# Partials as (frequency ratio, amplitude, decay time constant in seconds).
MARIMBA = [(1, 1.0, 0.32), (4, 0.28, 0.05), (9.9, 0.08, 0.02)]
BELL = [(1, 1.0, 0.9), (2.76, 0.45, 0.35), (5.4, 0.22, 0.16), (8.93, 0.1, 0.08)]
SOFT_BELL = [(1, 1.0, 0.6), (2, 0.35, 0.3), (3, 0.12, 0.15)]
WOOD = [(1, 1.0, 0.045), (2.3, 0.4, 0.02)]
BASS = [(1, 1.0, 0.55), (2, 0.25, 0.25)]


class Track:
    """A float buffer; with loop=True notes that run past the end wrap to the start,
    so the rendered buffer repeats without a seam."""

    def __init__(self, seconds, loop=False):
        self.n = int(round(seconds * SR))
        self.buf = [0.0] * self.n
        self.loop = loop

    def _put(self, i, v):
        if self.loop:
            self.buf[i % self.n] += v
        elif 0 <= i < self.n:
            self.buf[i] += v

    def tone(self, t0, f, partials, gain=1.0, attack=0.004, length=None):
        # Partials above Nyquist would fold back as harsh noise; drop them.
        partials = [p for p in partials if f * p[0] < 0.45 * SR]
        if not partials:
            return
        longest = max(p[2] for p in partials)
        dur = length if length is not None else min(longest * 7, 6.0)
        start = int(t0 * SR)
        for k in range(int(dur * SR)):
            t = k / SR
            a = min(1.0, t / attack) if attack > 0 else 1.0
            v = 0.0
            for ratio, amp, tau in partials:
                v += amp * math.exp(-t / tau) * math.sin(TAU * f * ratio * t)
            # Short fade at the very end so a cut tail never clicks.
            tail = min(1.0, (dur - t) / 0.01)
            self._put(start + k, gain * a * tail * v)

    def sweep(self, t0, f0, f1, dur, gain=1.0, shape="sine", decay=None, attack=0.005):
        start = int(t0 * SR)
        phase = 0.0
        n = int(dur * SR)
        for k in range(n):
            t = k / SR
            f = f0 * (f1 / f0) ** (t / dur)
            phase += TAU * f / SR
            if shape == "triangle":
                # Band-limited: odd harmonics only up to below Nyquist.
                x = 0.0
                for h in (1, 3, 5, 7, 9):
                    if h * f >= 0.45 * SR:
                        break
                    x += (1 if h % 4 == 1 else -1) * math.sin(h * phase) / (h * h)
                x *= 8 / (math.pi * math.pi)
            else:
                x = math.sin(phase)
            env = min(1.0, t / attack) * min(1.0, (dur - t) / 0.015)
            if decay:
                env *= math.exp(-t / decay)
            self._put(start + k, gain * env * x)

    def pad(self, t0, freqs, dur, gain=0.2, attack=0.4, release=0.6):
        """Soft sustained chord: slightly detuned sine pairs with a slow swell."""
        start = int(t0 * SR)
        total = dur + release
        for k in range(int(total * SR)):
            t = k / SR
            if t < attack:
                env = t / attack
            elif t < dur:
                env = 1.0
            else:
                env = max(0.0, 1 - (t - dur) / release)
            v = 0.0
            for f in freqs:
                v += math.sin(TAU * f * t) + 0.6 * math.sin(TAU * f * 1.004 * t) + 0.15 * math.sin(TAU * 2 * f * t)
            self._put(start + k, gain * env * v / len(freqs))

    def noise(self, t0, dur, gain, seed, fc0, fc1, q=0.7, decay=None, attack=0.01, mode="band"):
        """Filtered noise with a cutoff gliding from fc0 to fc1 (state-variable filter)."""
        rng = random.Random(seed)
        low = band = 0.0
        start = int(t0 * SR)
        n = int(dur * SR)
        for k in range(n):
            t = k / SR
            fc = fc0 * (fc1 / fc0) ** (t / dur)
            fcoef = 2 * math.sin(math.pi * min(fc, SR / 6) / SR)
            x = rng.uniform(-1, 1)
            low += fcoef * band
            high = x - low - q * band
            band += fcoef * high
            y = {"band": band, "low": low, "high": high}[mode]
            env = min(1.0, t / attack) * min(1.0, (dur - t) / 0.02)
            if decay:
                env *= math.exp(-t / decay)
            self._put(start + k, gain * env * y)

    def crackle(self, t0, dur, count, gain, seed):
        rng = random.Random(seed)
        for _ in range(count):
            t = t0 + dur * rng.random() ** 1.6
            g = gain * rng.uniform(0.3, 1.0) * (1 - (t - t0) / dur)
            self.noise(t, 0.012, g, rng.randrange(1 << 30), 3000, 5000, decay=0.004, attack=0.0005, mode="high")

    def write(self, path):
        peak = max(1e-9, max(abs(v) for v in self.buf))
        scale = 0.89 / peak
        with wave.open(path, "wb") as w:
            w.setnchannels(1)
            w.setsampwidth(2)
            w.setframerate(SR)
            w.writeframes(b"".join(struct.pack("<h", int(max(-1, min(1, v * scale)) * 32767)) for v in self.buf))


# ------------------------------------------------------------------ the sounds


def button_click():
    t = Track(0.09)
    t.sweep(0, 1900, 1300, 0.05, 0.8, decay=0.015)
    t.tone(0, 2600, [(1, 0.3, 0.008)], length=0.04)
    return t


def pickup():
    t = Track(0.25)
    t.sweep(0, 1100, 620, 0.07, 0.6, decay=0.03)
    t.tone(0.004, hz("G5"), WOOD, 0.9)
    t.tone(0.004, hz("G6"), [(1, 0.25, 0.04)])
    return t


# A rising major scale, one step per combo count.
COLLECT_NOTES = ["C5", "D5", "E5", "F5", "G5", "A5", "B5", "C6", "D6", "E6"]


def collect(i):
    def make():
        f = hz(COLLECT_NOTES[i])
        t = Track(0.9)
        t.tone(0, f, MARIMBA, 1.0)
        t.tone(0.0, f * 2, SOFT_BELL, 0.35)
        # A quick grace note a fifth up adds sparkle that grows with the combo.
        t.tone(0.05, f * 1.5, SOFT_BELL, 0.18 + 0.02 * i)
        return t

    return make


def undo():
    t = Track(0.4)
    t.sweep(0, 880, 440, 0.16, 0.45, shape="triangle", decay=0.12)
    t.tone(0.12, hz("E5"), MARIMBA, 0.8)
    t.tone(0.2, hz("C5"), MARIMBA, 0.6)
    return t


def hint():
    t = Track(1.0)
    for k, n in enumerate(["C6", "E6", "G6", "C7", "E7"]):
        t.tone(k * 0.05, hz(n), BELL, 0.5 - k * 0.05)
    t.noise(0, 0.5, 0.08, 11, 4000, 9000, decay=0.2)
    return t


def shuffle():
    t = Track(0.6)
    t.noise(0, 0.25, 0.5, 21, 500, 4000, q=0.5)
    t.noise(0.22, 0.3, 0.45, 22, 4000, 700, q=0.5)
    rng = random.Random(23)
    for k in range(6):
        t.tone(0.05 + k * 0.07, hz(rng.choice(["C5", "E5", "G5", "A5", "D6"])), WOOD, 0.35)
    return t


def win():
    t = Track(2.6)
    for k, n in enumerate(["C5", "E5", "G5", "C6"]):
        t.tone(k * 0.12, hz(n), MARIMBA, 0.8)
        t.tone(k * 0.12, hz(n), SOFT_BELL, 0.3)
    for n in ["C5", "E5", "G5", "C6", "E6"]:
        t.tone(0.5, hz(n), BELL, 0.32)
    t.pad(0.5, [hz("C4"), hz("G4"), hz("E5")], 1.0, gain=0.25, attack=0.05, release=0.9)
    for k, n in enumerate(["G6", "C7", "E7", "G7"]):
        t.tone(0.62 + k * 0.07, hz(n), SOFT_BELL, 0.12)
    return t


def lose():
    t = Track(2.0)
    for k, n in enumerate(["G4", "F#4", "F4"]):
        t.sweep(k * 0.3, hz(n), hz(n) * 0.985, 0.28, 0.5, shape="triangle", decay=0.4)
    t.sweep(0.9, hz("E4"), hz("E4") * 0.94, 0.9, 0.55, shape="triangle", decay=0.6)
    t.tone(0.9, hz("E3"), BASS, 0.5)
    return t


def firework():
    t = Track(1.6)
    t.sweep(0, 500, 1600, 0.3, 0.12, decay=0.3)
    t.noise(0.28, 1.0, 1.0, 31, 900, 120, q=0.6, decay=0.22, attack=0.003, mode="low")
    t.crackle(0.4, 1.0, 45, 0.5, 32)
    return t


def extra_slot():
    t = Track(0.9)
    t.sweep(0, 300, 1200, 0.22, 0.35, shape="triangle")
    t.tone(0.2, hz("C6"), BELL, 0.5)
    t.tone(0.28, hz("G6"), BELL, 0.45)
    t.tone(0.2, hz("C5"), MARIMBA, 0.5)
    return t


def reward_tile():
    t = Track(0.6)
    t.sweep(0, 520, 260, 0.06, 0.7, decay=0.03)
    t.tone(0.03, hz("E6"), BELL, 0.45)
    t.tone(0.03, hz("B6"), SOFT_BELL, 0.15)
    return t


def popup_open():
    t = Track(0.35)
    t.sweep(0, 320, 760, 0.14, 0.5, decay=0.12)
    t.noise(0, 0.14, 0.08, 41, 1500, 4000)
    t.tone(0.1, hz("A5"), SOFT_BELL, 0.2)
    return t


def chest_open():
    t = Track(1.8)
    t.tone(0, hz("C3"), WOOD, 0.9)
    t.noise(0, 0.12, 0.4, 51, 300, 150, mode="low", decay=0.05)
    for k, n in enumerate(["C5", "E5", "G5", "B5", "D6", "G6", "B6", "D7"]):
        t.tone(0.18 + k * 0.045, hz(n), BELL, 0.35)
    t.pad(0.2, [hz("G4"), hz("B4"), hz("D5")], 0.7, gain=0.15, attack=0.2, release=0.7)
    return t


def coin():
    t = Track(0.5)
    t.tone(0, hz("B5"), [(1, 0.8, 0.05), (3, 0.15, 0.03)], length=0.08)
    t.tone(0.07, hz("E6"), [(1, 0.9, 0.25), (3, 0.2, 0.1), (5, 0.08, 0.05)])
    return t


# Music: 8 bars of 4/4 at 80 beats a minute (24 s), C - Am - F - G twice.
BPM = 80
BEAT = 60 / BPM
CHORDS = [
    ("C3", ["C4", "E4", "G4"]),
    ("A2", ["A3", "C4", "E4"]),
    ("F2", ["F3", "A3", "C4"]),
    ("G2", ["G3", "B3", "D4"]),
]
# Melody per bar: (beat within bar, note, length in beats); pentatonic, gentle.
MELODY = [
    [(0, "E5", 1), (1, "G5", 1), (2, "A5", 1.5), (3.5, "G5", 0.5)],
    [(0, "E5", 1.5), (1.5, "D5", 0.5), (2, "C5", 2)],
    [(0, "A4", 1), (1, "C5", 1), (2, "D5", 1), (3, "E5", 1)],
    [(0, "D5", 2), (2, "G4", 1), (3, "B4", 1)],
    [(0, "E5", 1), (1, "G5", 1), (2, "C6", 1.5), (3.5, "A5", 0.5)],
    [(0, "G5", 1), (1, "E5", 1), (2, "A5", 2)],
    [(0, "F5", 1), (1, "E5", 1), (2, "D5", 1), (3, "C5", 1)],
    [(0, "D5", 1.5), (1.5, "E5", 0.5), (2, "D5", 1), (3, "G4", 1)],
]


def music_loop():
    bars = len(MELODY)
    t = Track(bars * 4 * BEAT, loop=True)
    for bar in range(bars):
        root, chord = CHORDS[bar % 4]
        b0 = bar * 4 * BEAT
        t.pad(b0, [hz(n) for n in chord], 4 * BEAT - 0.2, gain=0.22, attack=0.5, release=0.5)
        t.tone(b0, hz(root), BASS, 0.55)
        t.tone(b0 + 2 * BEAT, hz(root), BASS, 0.4)
        # A soft broken chord on the off-beats keeps it moving.
        for k, n in enumerate(chord + chord[1:2]):
            t.tone(b0 + (k + 0.5) * BEAT, hz(n) * 2, MARIMBA, 0.16)
        for beat, note, _length in MELODY[bar]:
            t.tone(b0 + beat * BEAT, hz(note), MARIMBA, 0.5)
            t.tone(b0 + beat * BEAT, hz(note) * 2, SOFT_BELL, 0.1)
        for k in range(8):
            t.noise(b0 + k * BEAT / 2, 0.05, 0.05 if k % 2 else 0.03, bar * 16 + k, 7000, 9000, decay=0.015, attack=0.001, mode="high")
    return t


SOUNDS = {
    "button_click": button_click,
    "pickup": pickup,
    **{f"collect_{i + 1:02d}": collect(i) for i in range(len(COLLECT_NOTES))},
    "undo": undo,
    "hint": hint,
    "shuffle": shuffle,
    "win": win,
    "lose": lose,
    "firework": firework,
    "extra_slot": extra_slot,
    "reward_tile": reward_tile,
    "popup_open": popup_open,
    "chest_open": chest_open,
    "coin": coin,
    "music_loop": music_loop,
}


def main(argv):
    if len(argv) == 2 and argv[1] == "--list":
        print("\n".join(SOUNDS))
        return 0
    if len(argv) != 3 or argv[1] not in SOUNDS:
        print(__doc__, file=sys.stderr)
        return 2
    SOUNDS[argv[1]]().write(argv[2])
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
