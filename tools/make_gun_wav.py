#!/usr/bin/env python3
"""Writes resources/gun.wav: a synthetic start-gun shot (PCM mono 22,050 Hz 8-bit, 2.1 s).

A sharp noise burst with a fast decay over a low boom, and a faint echo. Deterministic, so the
file can be rebuilt byte for byte: python3 tools/make_gun_wav.py resources/gun.wav
"""
import math
import random
import struct
import sys

RATE = 22050
SECONDS = 2.1


def samples():
    rng = random.Random(1)
    n = int(RATE * SECONDS)
    low = 0.0
    for i in range(n):
        t = i / RATE
        noise = rng.uniform(-1.0, 1.0)
        low += (noise - low) * 0.08  # a low-passed rumble
        crack = noise * math.exp(-t * 40.0)
        boom = math.sin(2 * math.pi * 70 * t) * math.exp(-t * 6.0) * 0.8
        rumble = low * math.exp(-t * 2.5) * 1.5
        echo_t = t - 0.35
        echo = rng.uniform(-1.0, 1.0) * math.exp(-echo_t * 30.0) * 0.25 if echo_t > 0 else 0.0
        attack = min(1.0, t / 0.002)
        v = (crack + boom + rumble + echo) * attack * 0.9
        v = max(-1.0, min(1.0, v))
        yield int(round(128 + v * 127))


def main(path):
    data = bytes(samples())
    header = b"RIFF" + struct.pack("<I", 36 + len(data)) + b"WAVE"
    fmt = b"fmt " + struct.pack("<IHHIIHH", 16, 1, 1, RATE, RATE, 1, 8)
    with open(path, "wb") as f:
        f.write(header + fmt + b"data" + struct.pack("<I", len(data)) + data)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "resources/gun.wav")
