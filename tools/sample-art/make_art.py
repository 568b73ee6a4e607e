#!/usr/bin/env python3
"""Pictures of the bundled program folder.

  make_art.py PROGRAM_FOLDER [--title "Toba Cup 2024"] [--subtitle "..."]

Writes
  - ya/ar0.png .. ya/ar350.png: 32 x 32 heading arrows, one per 10 degrees, pointing along the
    heading (north up), and ya/buoi.png, a mark buoy; the KML exports reference them;
  - raceadmin/cover.jpg: a 600 x 400 splash picture with the race's name (through ImageMagick's
    convert, which draws the text; the picture itself is drawn here).
Only the Python standard library besides convert.
"""

import argparse
import math
import os
import struct
import subprocess
import tempfile
import zlib


def write_png(path, width, height, pixels):
    """pixels: rows of (r, g, b, a)."""
    raw = bytearray()
    for row in pixels:
        raw.append(0)
        for r, g, b, a in row:
            raw += bytes((r, g, b, a))

    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data
                + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))

    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(raw), 9))
    png += chunk(b"IEND", b"")
    with open(path, "wb") as fh:
        fh.write(png)


def inside(poly, x, y):
    c = False
    n = len(poly)
    for i in range(n):
        x1, y1 = poly[i]
        x2, y2 = poly[(i + 1) % n]
        if (y1 > y) != (y2 > y) and x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
            c = not c
    return c


def coverage(poly, px, py, sub=4):
    """Share of pixel (px, py) covered by the polygon (sub x sub samples), for smooth edges."""
    hits = 0
    for i in range(sub):
        for j in range(sub):
            if inside(poly, px + (i + 0.5) / sub, py + (j + 0.5) / sub):
                hits += 1
    return hits / (sub * sub)


def arrow_icon(heading, size=32):
    """A yellow arrow with a dark outline pointing along the heading, on a clear ground."""
    c = size / 2.0
    shape = [(0, -14), (9, 6), (3, 3), (3, 13), (-3, 13), (-3, 3), (-9, 6)]
    outline = [(0, -16), (11, 8), (5, 5.5), (5, 15), (-5, 15), (-5, 5.5), (-11, 8)]
    a = math.radians(heading)

    def rot(pts):
        return [(c + x * math.cos(a) - y * math.sin(a), c + x * math.sin(a) + y * math.cos(a))
                for x, y in pts]

    inner, outer = rot(shape), rot(outline)
    rows = []
    for py in range(size):
        row = []
        for px in range(size):
            ci = coverage(inner, px, py)
            co = coverage(outer, px, py)
            if co == 0:
                row.append((0, 0, 0, 0))
                continue
            r = int(255 * ci + 40 * (1 - ci))
            g = int(220 * ci + 40 * (1 - ci))
            b = int(0 * ci + 40 * (1 - ci))
            row.append((r, g, b, int(255 * co)))
        rows.append(row)
    return rows


def buoy_icon(size=32):
    """An orange mark buoy: a round float with a white band and a short pole."""
    rows = []
    c = size / 2.0
    for py in range(size):
        row = []
        for px in range(size):
            x, y = px + 0.5 - c, py + 0.5 - c - 3
            d = math.hypot(x, y)
            if d <= 10:
                band = abs(y) < 2.5
                row.append((255, 255, 255, 255) if band else (255, 110, 0, 255))
            elif d <= 11.5:
                row.append((90, 40, 0, 255))
            elif abs(x) < 1.5 and -15 < y < -9:
                row.append((60, 60, 60, 255))
            else:
                row.append((0, 0, 0, 0))
        rows.append(row)
    return rows


def cover_picture(width, height):
    """Sky, sea, the islands' skyline and a yacht under sail, as a binary PPM."""
    horizon = int(height * 0.58)
    img = bytearray()
    hull = [(250, 318), (410, 318), (390, 338), (272, 338)]
    main = [(318, 312), (318, 120), (392, 312)]
    jib = [(312, 312), (312, 140), (262, 306)]
    for y in range(height):
        for x in range(width):
            if y < horizon:
                t = y / horizon
                col = (int(90 + 110 * t), int(150 + 80 * t), int(220 + 30 * t))
                hill = horizon - 26 - 18 * math.sin(x / 70.0) - 10 * math.sin(x / 23.0 + 1)
                if x > 380 and y > hill:
                    col = (70, 110, 80)
            else:
                t = (y - horizon) / (height - horizon)
                wave = 8 * math.sin(x / 9.0 + y / 3.0)
                col = (int(20 + 30 * t + wave), int(80 + 40 * t + wave), int(140 + 40 * t))
            if inside(hull, x, y):
                col = (240, 240, 240)
            elif inside(main, x, y) or inside(jib, x, y):
                col = (250, 250, 245)
            elif 316 <= x <= 319 and 118 <= y <= 318:
                col = (60, 60, 60)
            img += bytes(max(0, min(255, v)) for v in col)
    return b"P6 %d %d 255\n" % (width, height) + bytes(img)


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("folder")
    ap.add_argument("--title", default="Toba Cup 2024")
    ap.add_argument("--subtitle", default="Ise Bay  12 May 2024")
    args = ap.parse_args()
    ya = os.path.join(args.folder, "ya")
    os.makedirs(ya, exist_ok=True)
    for h in range(0, 360, 10):
        write_png(os.path.join(ya, "ar%d.png" % h), 32, 32, arrow_icon(h))
    write_png(os.path.join(ya, "buoi.png"), 32, 32, buoy_icon())

    os.makedirs(os.path.join(args.folder, "raceadmin"), exist_ok=True)
    with tempfile.TemporaryDirectory() as tmp:
        ppm = os.path.join(tmp, "cover.ppm")
        with open(ppm, "wb") as fh:
            fh.write(cover_picture(600, 400))
        subprocess.run(["convert", ppm,
                        "-font", "DejaVu-Sans-Bold", "-pointsize", "46", "-fill", "white",
                        "-stroke", "#203050", "-strokewidth", "1",
                        "-gravity", "north", "-annotate", "+0+28", args.title,
                        "-font", "DejaVu-Sans", "-pointsize", "22", "-stroke", "none",
                        "-annotate", "+0+88", args.subtitle,
                        "-quality", "85", os.path.join(args.folder, "raceadmin", "cover.jpg")],
                       check=True)


if __name__ == "__main__":
    main()
