#!/usr/bin/env python3
"""Race simulator: boats sailing a windward-leeward course off Toba in a shifting wind, logged
by GPS loggers, written as a program folder (raceadmin/, gpsdat/, winddat/) plus a facts file
with every boat's true passing times and sailed distances.

  race_sim.py sample OUT FACTS     the two bundled races (Toba Cup and the evening race)
  race_sim.py large OUT [FACTS]    a large race for benchmarks: 81 boats, 3 hours, 1 point/s

Only the Python standard library is needed. gpsbabel, when installed, writes the gdb file and
the Google Navigator trl file of the sample from GPX (the sample's other formats are written
here); without it those boats are written as trl by this program.
"""

import argparse
import datetime
import math
import os
import random
import shutil
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True  # keep the source folder clean
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import sailing  # noqa: E402
import track_formats as tf  # noqa: E402

UTC = datetime.timezone.utc


class RaceConfig:
    def __init__(self, **kw):
        self.__dict__.update(kw)


def build_course(cfg):
    c = sailing.Course(cfg.lat0, cfg.lon0, cfg.wind_dir)
    c.gate_line = None
    half = cfg.start_line / 2.0
    # the committee boat (starboard end) first, then the pin
    start = c.add_line(0.0, half, 0.0, -half)
    windward = c.add_mark(cfg.beat, 0.0)
    items = [("L", start), ("MK", windward)]
    if cfg.kind == "gate":
        # the gate's two buoys, shown as marks; the course passes the line between them
        c.add_mark(-cfg.gate_below, -cfg.gate_width / 2)
        c.add_mark(-cfg.gate_below, cfg.gate_width / 2)
        gate = c.add_line(-cfg.gate_below, -cfg.gate_width / 2, -cfg.gate_below, cfg.gate_width / 2)
        c.gate_line = gate
        finish = c.add_line(cfg.finish_u, cfg.finish_v - cfg.finish_line / 2,
                            cfg.finish_u, cfg.finish_v + cfg.finish_line / 2)
        for _ in range(cfg.laps):
            items.append(("L", gate))
            items.append(("MK", windward))
        items.append(("L", finish))
    else:
        leeward = c.add_mark(-cfg.gate_below, 0.0)
        items += [("MK", leeward), ("L", start)]
    c.items = items
    return c


def make_entrants(cfg, rng):
    entrants = []
    for k, (name, cls, top, factor) in enumerate(cfg.boats):
        s = sailing.BoatSpec(rng, name, top, rng.uniform(0.94, 1.03))
        s.cls = cls
        s.factor = factor
        n = len(cfg.boats)
        s.start_v = -0.42 + 0.84 * ((k * 7) % n) / max(1, n - 1) + rng.uniform(-0.02, 0.02)
        s.start_delay = rng.uniform(1.0, 9.0) if rng.random() < 0.7 else rng.uniform(9.0, 30.0)
        s.log_start = -rng.uniform(cfg.log_lead[0], cfg.log_lead[1])
        if getattr(cfg, "log_to_limit", False):
            s.after_finish = 1e9  # the logger runs until the time limit
        entrants.append(s)
    return entrants


def logged_fixes(course, path, entrant, gun_utc, interval, fractional, rng, t_end):
    """The logger's view of the true path: fixes every interval seconds from its switch-on,
    on whole seconds (a phone app at its own fraction of a second), with receiver noise."""
    noise = sailing.GpsNoise(rng)
    fixes = []
    t = math.ceil(entrant.log_start)
    if fractional:
        t += rng.uniform(0.1, 0.9)
    ele0 = rng.uniform(1.0, 4.0)
    while t <= t_end:
        x, y, hdg, spd = path.at(t)
        ex, ey = noise.at(t)
        lat, lon = course.latlon(x + ex, y + ey)
        utc = gun_utc + datetime.timedelta(seconds=t)
        fixes.append(tf.Fix(utc, lat / 60.0, lon / 60.0, spd, hdg,
                            ele0 + 0.8 * math.sin(t / 37.0) + rng.gauss(0, 0.3)))
        step = interval
        if fractional:
            step += rng.uniform(-0.04, 0.04)
        t += step
    return fixes


def reader_time(utc, gun_utc):
    """Seconds from the gun as the viewer counts a fix: the fraction of a second dropped,
    then whole seconds."""
    whole = utc.replace(microsecond=0)
    return int(round((whole - gun_utc).total_seconds()))


def write_track(fmt, path, fixes, name, tmpdir):
    if fmt == "garmin":
        tf.write_garmin_gpx(path, fixes, color=random.Random(name).choice(
            ["Cyan", "Red", "Blue", "Magenta", "DarkGreen", "Yellow"]))
    elif fmt == "phone":
        tf.write_phone_gpx(path, fixes)
    elif fmt == "babel":
        tf.write_babel_gpx(path, fixes, name)
    elif fmt == "log":
        tf.write_nmea_log(path, fixes)
    elif fmt == "trk":
        tf.write_pcx5_trk(path, fixes)
    elif fmt == "trb":
        tf.write_trb(path, fixes)
    elif fmt == "mps":
        tf.write_mapsource_mps(path, fixes)
    elif fmt in ("trl", "gdb"):
        babel = shutil.which("gpsbabel")
        if babel and tmpdir is not None:
            src = os.path.join(tmpdir, os.path.basename(path) + ".gpx")
            tf.write_babel_gpx(src, fixes, name)
            kind = "gnav_trl" if fmt == "trl" else "gdb"
            subprocess.run([babel, "-t", "-i", "gpx", "-f", src, "-o", kind, "-F", path],
                           check=True)
        elif fmt == "trl":
            tf.write_trl(path, fixes)
        else:
            raise SystemExit("gpsbabel is needed to write %s" % path)
    else:
        raise ValueError(fmt)


def fmt_num(v, decimals=6):
    text = ("%." + str(decimals) + "f") % v
    text = text.rstrip("0").rstrip(".")
    return text if text not in ("-0", "") else "0"


def write_race(cfg, out, tmpdir, facts_lines):
    rng = random.Random(cfg.seed)
    course = build_course(cfg)
    wind = sailing.Wind(rng, cfg.wind_dir, cfg.wind_speed)
    entrants = make_entrants(cfg, rng)
    t_first = min(s.log_start for s in entrants) - 2
    paths = sailing.simulate(course, wind, entrants, rng, t_first, cfg.time_limit, cfg.dt,
                             cfg.prestart_box)
    gun_local = cfg.gun_local
    gun_utc = gun_local.replace(tzinfo=UTC) - datetime.timedelta(hours=cfg.tz)

    for d in ("raceadmin", "gpsdat", "winddat"):
        os.makedirs(os.path.join(out, d), exist_ok=True)

    keep_after = -cfg.prestart_min * 60 - 60
    boat_rows = []
    finishes = []
    for k, (entrant, path) in enumerate(zip(entrants, paths)):
        fmt, interval, fname = cfg.formats[k]
        finish = None
        passings = sailing.true_passings(course, path)
        if passings and passings[-1] is not None:
            finish = passings[-1]
            finishes.append(finish)
        t_end = path.t[-1]
        fixes = logged_fixes(course, path, entrant, gun_utc, interval, fmt == "phone", rng, t_end)
        write_track(fmt, os.path.join(out, "gpsdat", fname), fixes, entrant.name, tmpdir)
        times = [reader_time(f.utc, gun_utc) for f in fixes]
        kept = [t for t in times if t > keep_after]
        legs = []
        total = 0.0
        if finish is not None and all(p is not None for p in passings):
            marks = [0.0] + passings[1:]
            legs = [sailing.distance_between(path, marks[i], marks[i + 1])
                    for i in range(len(marks) - 1)]
            total = sailing.distance_between(path, 0.0, finish)
        facts_lines.append(",".join([
            cfg.file, str(k + 1), fname, entrant.name, str(entrant.cls), fmt_num(entrant.factor, 3),
            str(len(kept)), str(kept[0]), str(kept[-1]),
            ";".join("-" if p is None else "%.1f" % p for p in passings),
            "-" if finish is None else "%.1f" % finish,
            "%.1f" % total,
            ";".join("%.1f" % d for d in legs)]))
        boat_rows.append((fname, entrant))
        print("  %-14s %-5s %5d points  start %s  finish %s  %.0f m"
              % (fname, fmt, len(kept), "-" if passings[0] is None else "%.1f" % passings[0],
                 "-" if finish is None else "%.1f" % finish, total), file=sys.stderr)

    end_local = gun_local + datetime.timedelta(minutes=cfg.race_minutes)
    lines = ["T1,%s" % cfg.title1]
    if cfg.title2:
        lines.append("T2,%s" % cfg.title2)
    if cfg.note:
        lines.append("NOTE,%s" % cfg.note)
    lines += ["ST,%s" % gun_local.strftime("%Y/%m/%d %H:%M:%S"),
              "FT,%s" % end_local.strftime("%Y/%m/%d %H:%M:%S"),
              "TD,%d" % cfg.tz,
              "MG,%s" % fmt_num(cfg.variation, 1),
              "LG,%s" % fmt_num(cfg.boat_length, 1),
              "LL,%d,%d" % cfg.laylines,
              "BT,%d" % cfg.prestart_min,
              "PS,%s" % fmt_num(cfg.replay_speed, 1),
              "NU,0"]
    if cfg.classes:
        lines += ["CT,0", "CLSSEP"]
    last_cls = 0
    for fname, entrant in boat_rows:
        if cfg.classes and entrant.cls != last_cls:
            lines.append("CLSN,%s" % cfg.classes[entrant.cls - 1])
            last_cls = entrant.cls
        if cfg.classes:
            lines.append("BN,%s,%s,%s,0" % (fname, entrant.name, "%.3f" % entrant.factor))
        else:
            lines.append("BN,%s,%s" % (fname, entrant.name))
    for a in cfg.attachments:
        lines.append("AT,%s" % a)
    for (x, y) in course.marks:
        lat, lon = course.latlon(x, y)
        lines.append("MK,%s,%s" % (fmt_num(lat), fmt_num(lon)))
    for (a, b) in course.lines:
        la1, lo1 = course.latlon(*a)
        la2, lo2 = course.latlon(*b)
        lines.append("LN,%s,%s,%s,%s" % (fmt_num(la1), fmt_num(lo1), fmt_num(la2), fmt_num(lo2)))
    lines.append("CRS," + ",".join("%s%d" % it for it in course.items))
    mag = int(round(cfg.wind_dir - cfg.variation))
    if cfg.wind_file:
        lines.append("WF,%s" % cfg.wind_file)
    lines.append("WD,%d" % mag)
    with open(os.path.join(out, "raceadmin", cfg.file), "w", encoding="ascii",
              newline="\r\n") as fh:
        fh.write("\n".join(lines) + "\n")

    if cfg.wind_file:
        rows = ["DATE TIME, TWS,TWD"]
        t = -cfg.prestart_min * 60 - 300
        while t <= cfg.race_minutes * 60:
            local = gun_local + datetime.timedelta(seconds=t)
            twd_mag = sailing.wrap360(wind.direction(t) - cfg.variation)
            rows.append("%s,%.1f,%d" % (local.strftime("%Y/%m/%d %H:%M:%S"),
                                        wind.speed(t) + rng.gauss(0, 0.3),
                                        int(round(twd_mag + rng.gauss(0, 1.0)))))
            t += cfg.wind_interval
        with open(os.path.join(out, "winddat", cfg.wind_file), "w", encoding="ascii",
                  newline="\r\n") as fh:
            fh.write("\n".join(rows) + "\n")
    return finishes


FACTS_HEADER = ("# race file,boat,track file,boat name,class,handicap,points kept,first time,"
                "last time,passing times (start;...;finish),finish time,sailed distance m,"
                "leg distances m (leg 1 from the gun)")

NAMES = ["Aoi", "Hayate", "Shiokaze", "Umineko", "Tobiuo", "Kamome", "Mirai", "Hikari",
         "Sakura", "Seiryu", "Nagisa", "Asahi", "Tsubasa", "Hibiki", "Kirara", "Ryujin",
         "Minato", "Wakaba", "Isana", "Kaiyo"]


def sample_configs():
    rng = random.Random(2024)
    boats = []
    for k, name in enumerate(NAMES):
        cls = 1 if k < 10 else 2
        top = rng.uniform(7.9, 8.5) if cls == 1 else rng.uniform(6.9, 7.4)
        factor = round(0.86 + (top - 6.9) * 0.11 + rng.uniform(-0.01, 0.01), 3)
        boats.append((name, cls, top, factor))
    formats = []
    special = {2: ("trk", 2), 5: ("log", 2), 8: ("trb", 2), 11: ("trl", 2), 14: ("gdb", 2),
               17: ("mps", 2)}
    flavours = ["garmin", "phone", "babel"]
    gpx_count = 0
    for k, name in enumerate(NAMES):
        if k in special:
            fmt, interval = special[k]
            formats.append((fmt, interval, "%s.%s" % (name.lower(), fmt)))
        else:
            flavour = flavours[gpx_count % 3]
            interval = 1 if gpx_count == 0 else 2
            formats.append((flavour, interval, "%s.gpx" % name.lower()))
            gpx_count += 1
    race_a = RaceConfig(
        file="tobacup2024.txt", seed=51, kind="gate", laps=1,
        lat0=34.5700, lon0=136.8950, wind_dir=318.0, wind_speed=11.5,
        start_line=240.0, beat=1500.0, gate_below=180.0, gate_width=90.0,
        finish_u=260.0, finish_v=0.0, finish_line=110.0,
        boats=boats, formats=formats, classes=["IRC", "ORC Club"],
        gun_local=datetime.datetime(2024, 5, 12, 11, 0, 0), tz=9, variation=-7.5,
        boat_length=10.0, laylines=(42, 150), prestart_min=5, replay_speed=10.0,
        race_minutes=65, time_limit=4800.0, dt=0.5, log_lead=(330.0, 400.0),
        prestart_box=(-320.0, -90.0, -280.0, 280.0),
        title1="Toba Cup 2024", title2="Race 3  Ise Bay  12 May 2024",
        note="Windward-leeward  two laps", attachments=["sailing_instructions.html"],
        wind_file="tobacup2024_wind.csv", wind_interval=30)
    dinghies = [("Snipe %d" % (31000 + 17 * k), 0, top, 0.0)
                for k, top in enumerate([5.3, 5.5, 5.1, 5.4, 5.2, 5.6])]
    race_b = RaceConfig(
        file="eveningrace.txt", seed=77, kind="mark", laps=1,
        lat0=34.5850, lon0=136.9350, wind_dir=205.0, wind_speed=9.0,
        start_line=110.0, beat=900.0, gate_below=120.0, gate_width=0.0,
        finish_u=0.0, finish_v=0.0, finish_line=0.0,
        boats=dinghies,
        formats=[("phone", 2, "snipe1.gpx"), ("garmin", 1, "snipe2.gpx"),
                 ("babel", 2, "snipe3.gpx"), ("phone", 2, "snipe4.gpx"),
                 ("log", 2, "snipe5.log"), ("garmin", 2, "snipe6.gpx")],
        classes=[], gun_local=datetime.datetime(2024, 5, 12, 16, 30, 0), tz=9, variation=-7.5,
        boat_length=4.7, laylines=(45, 150), prestart_min=3, replay_speed=5.0,
        race_minutes=40, time_limit=2600.0, dt=0.5, log_lead=(220.0, 260.0),
        prestart_box=(-220.0, -60.0, -150.0, 150.0),
        title1="Toba Evening Race", title2="", note="", attachments=[],
        wind_file="", wind_interval=30)
    return race_a, race_b


def large_config(boats=81):
    rng = random.Random(81)
    names = ["Boat %02d" % (k + 1) for k in range(boats)]
    cls_names = ["Class A", "Class B", "Class C"]
    boat_list = []
    formats = []
    cycle = ["garmin", "phone", "babel", "garmin", "phone", "babel", "log", "trk", "trb",
             "trl", "mps"]
    ext = {"garmin": "gpx", "phone": "gpx", "babel": "gpx", "log": "log", "trk": "trk",
           "trb": "trb", "trl": "trl", "mps": "mps"}
    for k, name in enumerate(names):
        cls = 1 + k * 3 // boats
        top = rng.uniform(8.2, 8.8) - 0.6 * (cls - 1)
        boat_list.append((name, cls, top, round(0.85 + (top - 6.9) * 0.11, 3)))
        fmt = cycle[k % len(cycle)]
        formats.append((fmt, 1, "boat%02d.%s" % (k + 1, ext[fmt])))
    return RaceConfig(
        file="large.txt", seed=8181, kind="gate", laps=2,
        lat0=34.5800, lon0=136.8900, wind_dir=318.0, wind_speed=11.0,
        start_line=600.0, beat=3300.0, gate_below=250.0, gate_width=140.0,
        finish_u=400.0, finish_v=0.0, finish_line=180.0,
        boats=boat_list, formats=formats, classes=cls_names,
        gun_local=datetime.datetime(2024, 5, 12, 10, 0, 0), tz=9, variation=-7.5,
        boat_length=10.0, laylines=(42, 150), prestart_min=5, replay_speed=20.0,
        race_minutes=200, time_limit=10800.0 - 600.0, dt=1.0, log_lead=(600.0, 600.0),
        log_to_limit=True,
        prestart_box=(-700.0, -200.0, -500.0, 500.0),
        title1="Large benchmark race", title2="81 boats  3 hours", note="",
        attachments=[], wind_file="large_wind.csv", wind_interval=10)


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("what", choices=["sample", "large"])
    ap.add_argument("out", help="program folder to write into")
    ap.add_argument("facts", nargs="?", help="facts file (csv) to write")
    ap.add_argument("--boats", type=int, default=81, help="boats of the large race")
    args = ap.parse_args()
    facts = [FACTS_HEADER]
    tmp = tempfile.mkdtemp(prefix="race-sim-")
    try:
        if args.what == "sample":
            a, b = sample_configs()
            for cfg in (a, b):
                print("%s:" % cfg.file, file=sys.stderr)
                write_race(cfg, args.out, tmp, facts)
            with open(os.path.join(args.out, "raceadmin", "racefile.st"), "w",
                      newline="\r\n") as fh:
                fh.write(a.file + "\n")
        else:
            cfg = large_config(args.boats)
            write_race(cfg, args.out, None, facts)
    finally:
        shutil.rmtree(tmp, ignore_errors=True)
    if args.facts:
        with open(args.facts, "w", newline="\n") as fh:
            fh.write("\n".join(facts) + "\n")


if __name__ == "__main__":
    main()
