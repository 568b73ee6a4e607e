"""Track files the way their producers write them.

Each writer takes the logged fixes of one boat: a list of Fix (UTC datetime, latitude and
longitude in degrees, speed in m/s, course over ground in degrees) in time order.
"""

import datetime
import math
import struct

SEMICIRCLE = 2 ** 31 / 180.0
EPOCH = datetime.datetime(1970, 1, 1, tzinfo=datetime.timezone.utc)


class Fix:
    __slots__ = ("utc", "lat", "lon", "speed", "course", "ele")

    def __init__(self, utc, lat, lon, speed, course, ele):
        self.utc = utc
        self.lat = lat
        self.lon = lon
        self.speed = speed
        self.course = course
        self.ele = ele


def unix_seconds(utc):
    return int((utc - EPOCH).total_seconds() // 1)


def iso_z(utc, millis=False):
    if millis:
        return utc.strftime("%Y-%m-%dT%H:%M:%S.") + "%03dZ" % (utc.microsecond // 1000)
    return utc.strftime("%Y-%m-%dT%H:%M:%SZ")


# -- gpx --------------------------------------------------------------------------------------

def write_garmin_gpx(path, fixes, device="GPSMAP 66i", color="Cyan"):
    """GPX 1.1 as a Garmin handheld saves its track log: Garmin namespaces, a track extension
    with the display colour, one point per line, whole-second times."""
    start = fixes[0].utc
    out = ['<?xml version="1.0" encoding="UTF-8" standalone="no" ?>',
           '<gpx xmlns="http://www.topografix.com/GPX/1/1" '
           'xmlns:gpxx="http://www.garmin.com/xmlschemas/GpxExtensions/v3" '
           'xmlns:wptx1="http://www.garmin.com/xmlschemas/WaypointExtension/v1" '
           'xmlns:gpxtpx="http://www.garmin.com/xmlschemas/TrackPointExtension/v1" '
           'creator="%s" version="1.1" '
           'xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" '
           'xsi:schemaLocation="http://www.topografix.com/GPX/1/1 '
           'http://www.topografix.com/GPX/1/1/gpx.xsd '
           'http://www.garmin.com/xmlschemas/GpxExtensions/v3 '
           'http://www8.garmin.com/xmlschemas/GpxExtensionsv3.xsd '
           'http://www.garmin.com/xmlschemas/TrackPointExtension/v1 '
           'http://www8.garmin.com/xmlschemas/TrackPointExtensionv1.xsd">' % device,
           '<metadata><link href="http://www.garmin.com"><text>Garmin International</text>'
           '</link><time>%s</time></metadata>' % iso_z(start),
           '<trk><name>%s</name><extensions><gpxx:TrackExtension><gpxx:DisplayColor>%s'
           '</gpxx:DisplayColor></gpxx:TrackExtension></extensions><trkseg>'
           % (start.strftime("%Y-%m-%d %H:%M:%S"), color)]
    for f in fixes:
        out.append('<trkpt lat="%.10f" lon="%.10f"><ele>%.2f</ele><time>%s</time></trkpt>'
                   % (f.lat, f.lon, f.ele, iso_z(f.utc)))
    out.append("</trkseg></trk></gpx>")
    with open(path, "w", encoding="utf-8", newline="\r\n") as fh:
        fh.write("\n".join(out) + "\n")


def write_phone_gpx(path, fixes, app="GPSLogger 131 - http://gpslogger.mendhak.com/"):
    """GPX 1.1 as a phone logging app writes it: fix times with milliseconds, speed and course
    in an extensions element."""
    out = ['<?xml version="1.0" encoding="UTF-8" standalone="yes" ?>'
           '<gpx version="1.1" creator="%s" '
           'xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" '
           'xmlns="http://www.topografix.com/GPX/1/1" '
           'xsi:schemaLocation="http://www.topografix.com/GPX/1/1 '
           'http://www.topografix.com/GPX/1/1/gpx.xsd" '
           'xmlns:gpx10="http://www.topografix.com/GPX/1/0" '
           'xmlns:ogt10="http://gpstracker.android.sogeti.nl/GPX/1/0">'
           '<metadata><time>%s</time></metadata><trk><name>%s</name><trkseg>'
           % (app, iso_z(fixes[0].utc, True), fixes[0].utc.strftime("%Y%m%d"))]
    for k, f in enumerate(fixes):
        out.append('<trkpt lat="%.8f" lon="%.8f"><ele>%.1f</ele><time>%s</time>'
                   '<extensions><gpx10:speed>%.2f</gpx10:speed><gpx10:course>%.1f</gpx10:course>'
                   '</extensions></trkpt>'
                   % (f.lat, f.lon, f.ele + 36.9, iso_z(f.utc, True), f.speed, f.course))
    out.append("</trkseg></trk></gpx>")
    with open(path, "w", encoding="utf-8", newline="\n") as fh:
        fh.write("\n".join(out) + "\n")


def write_babel_gpx(path, fixes, name):
    """GPX 1.0 as GPSBabel writes a logger's download: bounds, indented points, speed."""
    lats = [f.lat for f in fixes]
    lons = [f.lon for f in fixes]
    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           '<gpx version="1.0" creator="GPSBabel - https://www.gpsbabel.org" '
           'xmlns="http://www.topografix.com/GPX/1/0">',
           '  <time>%s</time>' % iso_z(fixes[-1].utc),
           '  <bounds minlat="%.9f" minlon="%.9f" maxlat="%.9f" maxlon="%.9f"/>'
           % (min(lats), min(lons), max(lats), max(lons)),
           '  <trk>', '    <name>%s</name>' % name, '    <trkseg>']
    for f in fixes:
        out.append('      <trkpt lat="%.9f" lon="%.9f">' % (f.lat, f.lon))
        out.append('        <ele>%.3f</ele>' % f.ele)
        out.append('        <time>%s</time>' % iso_z(f.utc))
        out.append('        <course>%.6f</course>' % f.course)
        out.append('        <speed>%.6f</speed>' % f.speed)
        out.append('      </trkpt>')
    out += ['    </trkseg>', '  </trk>', '</gpx>']
    with open(path, "w", encoding="utf-8", newline="\n") as fh:
        fh.write("\n".join(out) + "\n")


# -- NMEA log ---------------------------------------------------------------------------------

def nmea_sentence(body):
    cs = 0
    for ch in body.encode("ascii"):
        cs ^= ch
    return "$%s*%02X" % (body, cs)


def nmea_lat(deg):
    hemi = "N" if deg >= 0 else "S"
    deg = abs(deg)
    d = int(deg)
    m = (deg - d) * 60.0
    if round(m, 4) >= 60.0:
        d, m = d + 1, 0.0
    return "%02d%07.4f" % (d, m), hemi


def nmea_lon(deg):
    hemi = "E" if deg >= 0 else "W"
    deg = abs(deg)
    d = int(deg)
    m = (deg - d) * 60.0
    if round(m, 4) >= 60.0:
        d, m = d + 1, 0.0
    return "%03d%07.4f" % (d, m), hemi


def write_nmea_log(path, fixes, variation_w=7.5):
    """A logger's raw NMEA 0183 output: GGA and RMC for every fix, GSA now and then."""
    out = []
    for k, f in enumerate(fixes):
        hms = f.utc.strftime("%H%M%S") + ".%02d" % (f.utc.microsecond // 10000)
        la, lh = nmea_lat(f.lat)
        lo, oh = nmea_lon(f.lon)
        sats = 7 + (k // 61) % 5
        out.append(nmea_sentence("GPGGA,%s,%s,%s,%s,%s,1,%02d,%.1f,%.1f,M,36.9,M,,"
                                 % (hms, la, lh, lo, oh, sats, 0.8 + 0.1 * (k % 3), f.ele)))
        if k % 10 == 0:
            out.append(nmea_sentence("GPGSA,A,3,02,05,12,13,15,18,20,25,29,,,,1.6,0.9,1.3"))
        out.append(nmea_sentence("GPRMC,%s,A,%s,%s,%s,%s,%.2f,%.2f,%s,%.1f,W,A"
                                 % (hms, la, lh, lo, oh, f.speed / (1852.0 / 3600.0), f.course,
                                    f.utc.strftime("%d%m%y"), variation_w)))
    with open(path, "w", encoding="ascii", newline="\r\n") as fh:
        fh.write("\n".join(out) + "\n")


# -- PCX5 track (.trk) ------------------------------------------------------------------------

def write_pcx5_trk(path, fixes, name="ACTIVE LOG"):
    """A PCX5 track file: header records, then one T line per point with hemisphere-prefixed
    degrees and decimal minutes, the date as year-month-day, the UTC time and the altitude."""
    out = ["H  SOFTWARE NAME & VERSION",
           "I  PCX5 2.09",
           "",
           "H  R DATUM                IDX DA            DF            DX            DY            DZ",
           "M  G WGS 84               121 +0.000000e+00 +0.000000e+00 +0.000000e+00 +0.000000e+00 +0.000000e+00",
           "",
           "H  COORDINATE SYSTEM",
           "U  LAT LON DM",
           "",
           "H  TN %s" % name,
           "H  LATITUDE    LONGITUDE    DATE       TIME     ALT    ;track"]
    for f in fixes:
        lh = "N" if f.lat >= 0 else "S"
        oh = "E" if f.lon >= 0 else "W"
        la = "%02d%08.5f" % (int(abs(f.lat)), (abs(f.lat) - int(abs(f.lat))) * 60.0)
        lo = "%03d%08.5f" % (int(abs(f.lon)), (abs(f.lon) - int(abs(f.lon))) * 60.0)
        out.append("T  %s%s %s%s %s %s %05d"
                   % (lh, la, oh, lo, f.utc.strftime("%Y-%m-%d"), f.utc.strftime("%H:%M:%S"),
                      int(round(f.ele))))
    with open(path, "w", encoding="ascii", newline="\r\n") as fh:
        fh.write("\n".join(out) + "\n")


# -- binary record arrays ---------------------------------------------------------------------

def write_trb(path, fixes):
    """12-byte little-endian records: int32 UTC seconds since 1970, float32 latitude and
    longitude in degrees. No header."""
    with open(path, "wb") as fh:
        for f in fixes:
            fh.write(struct.pack("<iff", unix_seconds(f.utc), f.lat, f.lon))


def write_trl(path, fixes):
    """Google Navigator track lines: 16-byte records of int32 UTC seconds, float32 latitude,
    longitude (degrees) and altitude (metres)."""
    with open(path, "wb") as fh:
        for f in fixes:
            fh.write(struct.pack("<ifff", unix_seconds(f.utc), f.lat, f.lon, f.ele))


# -- MapSource .mps ---------------------------------------------------------------------------

def write_mapsource_mps(path, fixes, track_name="ACTIVE LOG"):
    """A MapSource file holding one track: the file header, the version and software records,
    the track record and the end record. A track point is latitude and longitude in
    semicircles, the altitude flag and altitude (double), the time flag and UTC seconds, the
    depth flag and depth."""
    def record(kind, data):
        return struct.pack("<i", len(data)) + kind + data

    body = bytearray()
    body += b"MsRc" + b"d\0"
    body += struct.pack("<i", 2) + b"Dd\0"
    # software record: MapSource version number, product code, build date and time
    body += record(b"A", struct.pack("<H", 616) + b"SQA\0" + b"Sep 29 2009\0" + b"15:12:07\0")
    pts = bytearray()
    for f in fixes:
        pts += struct.pack("<ii", int(round(f.lat * SEMICIRCLE)), int(round(f.lon * SEMICIRCLE)))
        pts += b"\x01" + struct.pack("<d", f.ele)
        pts += b"\x01" + struct.pack("<i", unix_seconds(f.utc))
        pts += b"\x00" + struct.pack("<d", 0.0)
    track = track_name.encode("ascii") + b"\0" + b"\x01" + struct.pack("<i", 0)
    track += struct.pack("<i", len(fixes)) + bytes(pts)
    body += record(b"T", track)
    body += struct.pack("<i", 2) + b"V\0\x01"  # end of file
    with open(path, "wb") as fh:
        fh.write(bytes(body))
