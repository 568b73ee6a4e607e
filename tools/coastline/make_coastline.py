#!/usr/bin/env python3
"""Coastline files of the sailing area from the GSHHG shoreline data set (through GMT).

  make_coastline.py OUT_FOLDER [--tiles 5136,...] [--gmt gmt]

Writes into OUT_FOLDER (the program folder's coastline/):
  - one tile file per first-level mesh (e.g. 5136.cst: 34N..34.67N, 136E..137E): the shoreline
    cut into second-level mesh cells (5' of latitude by 7.5' of longitude), each cell an "M"
    record with its mesh code, each piece of shoreline in it an "L" record with its point count
    in columns 50-55, then data lines of 7 points, x and y in ten-thousandths of the cell in
    5-column fields. Positions are on the Tokyo datum, as in the mesh coastline database the
    viewer reads; the viewer shifts them back to WGS 84.
  - toba.cst, the overview of Ise Bay and the Toba islands (WGS 84, minutes, "R," marks the
    first point of each polyline).
  - the light lists 5136.lh and toba.lh.

Needs GMT with the full-resolution GSHHG data (Debian: gmt gmt-gshhg-full). Only the
standard library of Python besides.
"""

import argparse
import math
import os
import subprocess
import sys

MESH_LAT = 5.0  # minutes per second-level mesh row
MESH_LON = 7.5  # minutes per second-level mesh column
UNITS = 10000   # a cell is 10000 x 10000 units

# Overview area (degrees): the whole of Ise Bay's mouth, Toba and the Atsumi peninsula tip.
OVERVIEW = (136.55, 137.30, 34.25, 34.95)

# Lights of the area: name, approximate latitude and longitude (degrees, WGS 84; each light is
# put on the nearest point of the shoreline), period (s), lit seconds per period, colour, range
# (nautical miles).
LIGHTS = [
    ("Sugashima",        34.4923, 136.8977, 10, 1, "W", 19.5),
    ("Kamishima",        34.5470, 136.9913, 15, 2, "W", 14.0),
    ("Toshijima North",  34.5440, 136.9000, 5, 1, "R", 6.0),
    ("Tobako Breakwater", 34.4872, 136.8486, 4, 1, "G", 5.0),
    ("Sakatejima",       34.4900, 136.8620, 6, 1, "R", 4.0),
    ("Irago Misaki",     34.5791, 137.0098, 15, 1, "W", 18.0),
]


# -- datum ---------------------------------------------------------------------------------------

def tokyo_to_wgs84_shift(lat_min, lon_min):
    """Minutes to add to a Tokyo datum position to get WGS 84: a three-parameter shift through
    earth-centred coordinates, heights ignored (the viewer's own conversion)."""
    phi = math.radians(lat_min / 60.0)
    lam = math.radians(lon_min / 60.0)
    a = 6377397.155
    f = 1.0 / 299.152813
    e2 = 2 * f - f * f
    n = a / math.sqrt(1 - e2 * math.sin(phi) ** 2)
    x = n * math.cos(phi) * math.cos(lam) - 148.0
    y = n * math.cos(phi) * math.sin(lam) + 508.0
    z = n * (1 - e2) * math.sin(phi) + 680.0
    lam2 = math.degrees(math.atan(y / x))
    if lam2 > 180:
        lam2 -= 180
    if lam2 < 0:
        lam2 += 180
    f2 = 1.0 / 298.257222101
    e22 = 2 * f2 - f2 * f2
    phi2 = math.degrees(math.atan((z / (1 - e22)) / (y / math.sin(math.radians(lam2)))))
    return (phi2 * 60.0 - lat_min, lam2 * 60.0 - lon_min)


def wgs84_to_tokyo(lat_min, lon_min):
    """Inverse of the shift above, by fixed-point iteration (converges in a few steps)."""
    tl, tn = lat_min, lon_min
    for _ in range(4):
        dl, dn = tokyo_to_wgs84_shift(tl, tn)
        tl, tn = lat_min - dl, lon_min - dn
    return tl, tn


# -- GMT dump ------------------------------------------------------------------------------------

def gmt_shorelines(gmt, region, resolution):
    """Shoreline polylines (lists of (lat, lon) in degrees) of a region."""
    w, e, s, n = region
    out = subprocess.run([gmt, "coast", "-R%.7f/%.7f/%.7f/%.7f" % (w, e, s, n),
                          "-D" + resolution, "-W", "-M"],
                         check=True, capture_output=True, text=True).stdout
    lines = []
    cur = []
    for row in out.splitlines():
        if row.startswith(">"):
            if len(cur) > 1:
                lines.append(cur)
            cur = []
            continue
        parts = row.split()
        if len(parts) >= 2:
            cur.append((float(parts[1]), float(parts[0])))
    if len(cur) > 1:
        lines.append(cur)
    return lines


# -- clipping into mesh cells ---------------------------------------------------------------------

def clip_segment(p, q, box):
    """Liang-Barsky: the part of segment p-q inside box (s, w, n, e), as (t0, t1) or None."""
    s, w, n, e = box
    t0, t1 = 0.0, 1.0
    dy, dx = q[0] - p[0], q[1] - p[1]
    for pv, qv in ((-dx, p[1] - w), (dx, e - p[1]), (-dy, p[0] - s), (dy, n - p[0])):
        if pv == 0:
            if qv < 0:
                return None
            continue
        r = qv / pv
        if pv < 0:
            if r > t1:
                return None
            t0 = max(t0, r)
        else:
            if r < t0:
                return None
            t1 = min(t1, r)
    return t0, t1


def clip_polyline(pts, box):
    """Pieces of a polyline inside box."""
    pieces = []
    cur = []
    for p, q in zip(pts, pts[1:]):
        c = clip_segment(p, q, box)
        if c is None:
            if len(cur) > 1:
                pieces.append(cur)
            cur = []
            continue
        t0, t1 = c
        a = (p[0] + (q[0] - p[0]) * t0, p[1] + (q[1] - p[1]) * t0)
        b = (p[0] + (q[0] - p[0]) * t1, p[1] + (q[1] - p[1]) * t1)
        if cur and (abs(cur[-1][0] - a[0]) > 1e-12 or abs(cur[-1][1] - a[1]) > 1e-12):
            if len(cur) > 1:
                pieces.append(cur)
            cur = []
        if not cur:
            cur = [a]
        cur.append(b)
        if t1 < 1.0:
            pieces.append(cur)
            cur = []
    if len(cur) > 1:
        pieces.append(cur)
    return pieces


def write_tile(path, tile, polylines_min):
    """One first-level mesh tile: its 8 x 8 second-level cells in mesh code order."""
    aa, bb = int(tile[:2]), int(tile[2:])
    out = []
    piece_no = 0
    for c in range(8):
        for d in range(8):
            south = aa * 40.0 + c * MESH_LAT
            west = bb * 60.0 + 6000.0 + d * MESH_LON
            box = (south, west, south + MESH_LAT, west + MESH_LON)
            pieces = []
            for line in polylines_min:
                pieces += clip_polyline(line, box)
            if not pieces:
                continue
            code = "%02d%02d%d%d" % (aa, bb, c, d)
            out.append(("M %s" % code).ljust(20) + "%5d" % len(pieces))
            for piece in pieces:
                units = []
                for lat, lon in piece:
                    x = int(round((lon - west) / MESH_LON * UNITS))
                    y = int(round((lat - south) / MESH_LAT * UNITS))
                    units.append((min(UNITS, max(0, x)), min(UNITS, max(0, y))))
                # drop repeats that rounding made
                compact = [units[0]]
                for u in units[1:]:
                    if u != compact[-1]:
                        compact.append(u)
                if len(compact) < 2:
                    continue
                piece_no += 1
                out.append(("L %s%6d  1" % (code, piece_no)).ljust(49) + "%6d" % len(compact))
                for k in range(0, len(compact), 7):
                    row = compact[k:k + 7]
                    row += [(0, 0)] * (7 - len(row))  # every data line holds 7 pairs
                    out.append("".join("%5d%5d" % xy for xy in row))
    with open(path, "w", encoding="ascii", newline="\r\n") as fh:
        fh.write("\n".join(out) + "\n")
    return piece_no


def write_overview(path, polylines_deg, step_m=120.0):
    """toba.cst: every polyline thinned to about one point per step_m metres."""
    out = []
    for line in polylines_deg:
        kept = [line[0]]
        for p in line[1:-1]:
            q = kept[-1]
            dy = (p[0] - q[0]) * 111120.0
            dx = (p[1] - q[1]) * 111120.0 * math.cos(math.radians(p[0]))
            if math.hypot(dx, dy) >= step_m:
                kept.append(p)
        kept.append(line[-1])
        for k, (lat, lon) in enumerate(kept):
            text = "%.4f,%.4f" % (lat * 60.0, lon * 60.0)
            out.append(("R," + text) if k == 0 else text)
    with open(path, "w", encoding="ascii", newline="\r\n") as fh:
        fh.write("\n".join(out) + "\n")


def light_position(deg, degree_digits):
    d = int(deg)
    m = (deg - d) * 60.0
    return ("%0" + str(degree_digits) + "d%06.3f") % (d, m)


def write_lights(path, lights):
    out = []
    for name, lat, lon, period, lit, code, rng in lights:
        out.append("%s,%s,%s,%d,%d,%s,%.1f" % (name, light_position(lat, 2),
                                              light_position(lon, 3), period, lit, code, rng))
    with open(path, "w", encoding="ascii", newline="\r\n") as fh:
        fh.write("\n".join(out) + "\n")


def snap_lights(lights, polylines_deg):
    """Each light moved to the shoreline point nearest to its approximate position."""
    pts = [p for line in polylines_deg for p in line]
    out = []
    for name, lat, lon, period, lit, code, rng in lights:
        c = math.cos(math.radians(lat))
        best = min(pts, key=lambda p: (p[0] - lat) ** 2 + ((p[1] - lon) * c) ** 2)
        out.append((name, best[0], best[1], period, lit, code, rng))
    return out


def tile_region(tile):
    aa, bb = int(tile[:2]), int(tile[2:])
    return (100 + bb, 101 + bb, aa / 1.5, (aa + 1) / 1.5)


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("out")
    ap.add_argument("--tiles", default="5136")
    ap.add_argument("--gmt", default="gmt")
    args = ap.parse_args()
    os.makedirs(args.out, exist_ok=True)
    lights = snap_lights(LIGHTS, gmt_shorelines(args.gmt, OVERVIEW, "f"))
    for tile in args.tiles.split(","):
        w, e, s, n = tile_region(tile)
        # a margin, so that shoreline crossing the tile's edge is cut at the edge, not before
        lines = gmt_shorelines(args.gmt, (w - 0.05, e + 0.05, s - 0.05, n + 0.05), "f")
        lines_min = [[wgs84_to_tokyo(lat * 60.0, lon * 60.0) for lat, lon in line]
                     for line in lines]
        pieces = write_tile(os.path.join(args.out, tile + ".cst"), tile, lines_min)
        inside = [lt for lt in lights if s <= lt[1] < n and w <= lt[2] < e]
        write_lights(os.path.join(args.out, tile + ".lh"), inside)
        print("%s.cst: %d pieces of shoreline; %s.lh: %d lights"
              % (tile, pieces, tile, len(inside)), file=sys.stderr)
    overview = gmt_shorelines(args.gmt, OVERVIEW, "h")
    write_overview(os.path.join(args.out, "toba.cst"), overview)
    write_lights(os.path.join(args.out, "toba.lh"), lights)
    print("toba.cst: %d polylines; toba.lh: %d lights" % (len(overview), len(lights)),
          file=sys.stderr)


if __name__ == "__main__":
    main()
