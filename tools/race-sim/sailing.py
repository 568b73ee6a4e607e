"""Boats sailing a windward-leeward course in a shifting wind.

The simulation runs in metres on a flat plane around the start line centre (x east, y north) and
converts to minutes of arc with the same flat scale the viewer uses (1852 m per minute of
latitude, 1852 m x cos(latitude) per minute of longitude), so the viewer's distances match the
sailed distances recorded here.
"""

import math
import random

KNOT = 1852.0 / 3600.0  # metres per second
# Before the gun a boat stays this far behind the start line, so that no receiver error puts
# its logged track over the line early.
StartClearance = 8.0


def wrap180(a):
    a = math.fmod(a, 360.0)
    if a > 180.0:
        a -= 360.0
    elif a <= -180.0:
        a += 360.0
    return a


def wrap360(a):
    a = math.fmod(a, 360.0)
    return a + 360.0 if a < 0 else a


def unit(bearing):
    """East and north components of a unit vector on a compass bearing."""
    r = math.radians(bearing)
    return math.sin(r), math.cos(r)


def bearing_of(dx, dy):
    return wrap360(math.degrees(math.atan2(dx, dy)))


class Wind:
    """True wind over race time t (seconds from the gun): oscillating shifts, a slow veer,
    and puffs."""

    def __init__(self, rng, base_dir, base_speed):
        self.base_dir = base_dir
        self.base_speed = base_speed
        self.dir_terms = [
            (rng.uniform(5.0, 7.0), rng.uniform(420.0, 560.0), rng.uniform(0, 2 * math.pi)),
            (rng.uniform(2.0, 3.5), rng.uniform(150.0, 210.0), rng.uniform(0, 2 * math.pi)),
            (rng.uniform(0.8, 1.5), rng.uniform(50.0, 80.0), rng.uniform(0, 2 * math.pi)),
        ]
        self.drift = rng.uniform(2.0, 5.0)  # degrees per hour
        self.speed_terms = [
            (rng.uniform(1.0, 1.8), rng.uniform(600.0, 900.0), rng.uniform(0, 2 * math.pi)),
            (rng.uniform(0.5, 1.0), rng.uniform(90.0, 140.0), rng.uniform(0, 2 * math.pi)),
        ]

    def direction(self, t):
        d = self.base_dir + self.drift * t / 3600.0
        for amp, period, phase in self.dir_terms:
            d += amp * math.sin(2 * math.pi * t / period + phase)
        return d

    def speed(self, t):
        s = self.base_speed
        for amp, period, phase in self.speed_terms:
            s += amp * math.sin(2 * math.pi * t / period + phase)
        return max(2.0, s)


def polar_factor(twa):
    """Share of the boat's top speed at a true wind angle (degrees, 0..180)."""
    a = abs(twa)
    table = [(0, 0.0), (25, 0.0), (40, 0.72), (60, 0.90), (100, 1.0), (140, 0.95), (180, 0.62)]
    for (a0, f0), (a1, f1) in zip(table, table[1:]):
        if a <= a1:
            return f0 + (f1 - f0) * (a - a0) / (a1 - a0)
    return table[-1][1]


def wind_factor(tws):
    return (tws / (tws + 4.0)) / (12.0 / 16.0)


class Course:
    """Course geometry in metres. Marks are points, lines are (end1, end2) pairs; items are
    ("MK", n) or ("L", n) in sailing order."""

    def __init__(self, lat0_deg, lon0_deg, axis):
        self.lat0 = lat0_deg * 60.0
        self.lon0 = lon0_deg * 60.0
        self.coslat = math.cos(math.radians(lat0_deg))
        self.axis = axis  # true bearing of the upwind direction
        self.marks = []
        self.lines = []
        self.items = []

    def xy(self, u, v):
        """Metres from course coordinates: u upwind along the axis, v to the right."""
        ue, un = unit(self.axis)
        ve, vn = unit(self.axis + 90.0)
        return (u * ue + v * ve, u * un + v * vn)

    def latlon(self, x, y):
        """Minutes of arc of a point in metres."""
        return (self.lat0 + y / 1852.0, self.lon0 + x / (1852.0 * self.coslat))

    def add_mark(self, u, v):
        self.marks.append(self.xy(u, v))
        return len(self.marks)

    def add_line(self, u1, v1, u2, v2):
        self.lines.append((self.xy(u1, v1), self.xy(u2, v2)))
        return len(self.lines)


def segment_crossing(p, q, a, b):
    """Fraction along p->q where it crosses segment a-b, or None."""
    rx, ry = q[0] - p[0], q[1] - p[1]
    sx, sy = b[0] - a[0], b[1] - a[1]
    den = rx * sy - ry * sx
    if abs(den) < 1e-12:
        return None
    qpx, qpy = a[0] - p[0], a[1] - p[1]
    f = (qpx * sy - qpy * sx) / den
    g = (qpx * ry - qpy * rx) / den
    if 0.0 <= f < 1.0 and 0.0 <= g <= 1.0:
        return f
    return None


class BoatSpec:
    def __init__(self, rng, name, top_speed_kn, skill):
        self.name = name
        self.top = top_speed_kn
        self.skill = skill  # 0.9 .. 1.05
        self.beat = rng.uniform(40.0, 44.0)
        self.run = rng.uniform(146.0, 156.0)
        self.turn_rate = rng.uniform(9.0, 13.0)  # degrees per second
        self.corridor = rng.uniform(150.0, 450.0)
        self.shift_threshold = rng.uniform(3.5, 8.0)
        self.min_tack_gap = rng.uniform(25.0, 60.0)
        self.overstand = rng.uniform(-1.0, 3.0)
        self.rounding = rng.uniform(6.0, 16.0)
        self.start_v = 0.0
        self.start_delay = 0.0
        self.log_start = 0.0
        self.after_finish = rng.uniform(100.0, 260.0)
        self.gate_choice = rng.choice([0, 1])


class Path:
    """The boat's true path: time, x, y, heading, speed at every simulation step."""

    def __init__(self):
        self.t = []
        self.x = []
        self.y = []
        self.hdg = []
        self.spd = []

    def at(self, t):
        """Interpolated x, y, heading, speed at time t."""
        ts = self.t
        if t <= ts[0]:
            return self.x[0], self.y[0], self.hdg[0], self.spd[0]
        if t >= ts[-1]:
            return self.x[-1], self.y[-1], self.hdg[-1], self.spd[-1]
        dt = ts[1] - ts[0]
        k = min(int((t - ts[0]) / dt), len(ts) - 2)
        f = (t - ts[k]) / (ts[k + 1] - ts[k])
        h = self.hdg[k] + wrap180(self.hdg[k + 1] - self.hdg[k]) * f
        return (self.x[k] + (self.x[k + 1] - self.x[k]) * f,
                self.y[k] + (self.y[k + 1] - self.y[k]) * f,
                wrap360(h),
                self.spd[k] + (self.spd[k + 1] - self.spd[k]) * f)


class Sailor:
    """One boat: pre-start, the course legs, and sailing home after the finish."""

    def __init__(self, entrant, course, wind, rng, t0, prestart_box):
        self.s = entrant
        self.c = course
        self.w = wind
        self.rng = rng
        u = rng.uniform(prestart_box[0], prestart_box[1])
        v = rng.uniform(prestart_box[2], prestart_box[3])
        self.x, self.y = course.xy(u, v)
        self.hdg = wrap360(wind.direction(t0) + rng.choice([-1, 1]) * rng.uniform(70, 110))
        self.spd = 1.5
        self.tack = 1
        self.last_switch = t0 - 100.0
        self.helm = 0.0
        self.leg = 0  # index of the course item being sailed to; 0 = before the start
        self.sub = 0  # waypoint of that item
        self.phase = "mill"
        self.mill_end = rng.uniform(-250.0, -180.0)
        self.finished_at = None
        self.min_dist = 1e9
        self.box = prestart_box
        self.waypoints = self._waypoints()

    # -- course waypoints ------------------------------------------------------------------
    def _waypoints(self):
        """Where the boat aims for each course item after the start, so that it leaves marks to
        port a few metres off and sails through lines between their ends."""
        c = self.c
        pts = [None]
        prev = self._start_point()
        for kind, n in c.items[1:]:
            if kind == "MK":
                mx, my = c.marks[n - 1]
                inbound = bearing_of(mx - prev[0], my - prev[1])
                ox, oy = unit(inbound + 90.0)
                wp = (mx + ox * self.s.rounding, my + oy * self.s.rounding)
                pts.append(("MK", [wp], (mx, my)))
                prev = (mx, my)
            else:
                a, b = c.lines[n - 1]
                mid = ((a[0] + b[0]) / 2, (a[1] + b[1]) / 2)
                travel = bearing_of(mid[0] - prev[0], mid[1] - prev[1])
                tx, ty = unit(travel)
                length = math.hypot(b[0] - a[0], b[1] - a[1])
                if n == c.gate_line:
                    end, other = (a, b) if self.s.gate_choice == 0 else (b, a)
                    inward = min(0.3, 20.0 / length)
                    p = (end[0] + (other[0] - end[0]) * inward, end[1] + (other[1] - end[1]) * inward)
                else:
                    f = self.rng.uniform(0.3, 0.7)
                    p = (a[0] + (b[0] - a[0]) * f, a[1] + (b[1] - a[1]) * f)
                # line up well before the line, so the boat goes through it between its ends
                nx, ny = (b[1] - a[1]) / length, -(b[0] - a[0]) / length
                if nx * tx + ny * ty < 0:
                    nx, ny = -nx, -ny
                before = (p[0] - nx * 35.0, p[1] - ny * 35.0)
                wp = (p[0] + nx * 15.0, p[1] + ny * 15.0)
                pts.append(("L", [before, wp], (a, b)))
                prev = p
        return pts

    def _start_point(self):
        a, b = self.c.lines[self.c.items[0][1] - 1]
        f = 0.5 + self.s.start_v
        return (a[0] + (b[0] - a[0]) * f, a[1] + (b[1] - a[1]) * f)

    # -- steering ----------------------------------------------------------------------------
    def _course_mode(self, t, target):
        """Desired heading toward target: beating, running or straight, with tacks and gybes."""
        twd = self.w.direction(t)
        beta = bearing_of(target[0] - self.x, target[1] - self.y)
        rel_up = wrap180(beta - twd)
        if abs(rel_up) < self.s.beat + 2.0:
            axis, alpha = twd, self.s.beat
        elif abs(rel_up) > self.s.run - 2.0:
            axis, alpha = twd + 180.0, 180.0 - self.s.run
        else:
            return beta, False
        r = wrap180(beta - axis)
        s = self.tack
        if s * r >= alpha:
            return beta, False
        switch = False
        gap = t - self.last_switch
        if s * r <= -(alpha - self.s.overstand) and gap > 8.0:
            switch = True
        elif gap > self.s.min_tack_gap:
            rx, ry = unit(axis + 90.0)
            lateral = (self.x - target[0]) * rx + (self.y - target[1]) * ry
            dist = math.hypot(target[0] - self.x, target[1] - self.y)
            if s * lateral > min(self.s.corridor, 0.6 * dist):
                switch = True
            elif s * (twd - self.w.base_dir - self.w.drift * t / 3600.0) > self.s.shift_threshold:
                switch = True
        if switch:
            self.tack = -s
            self.last_switch = t
        return wrap360(axis + self.tack * alpha), switch

    def _prestart_heading(self, t):
        """Milling below the line, then lining up to hit the chosen spot just after the gun.
        Returns heading and the share of polar speed the crew sails at."""
        twd = self.w.direction(t)
        a, b = self.c.lines[self.c.items[0][1] - 1]
        sp = self._start_point()
        ux, uy = unit(self.c.axis)
        u = (self.x - sp[0]) * ux + (self.y - sp[1]) * uy
        if t < self.mill_end:
            vx, vy = unit(self.c.axis + 90.0)
            cu, cv = self.c.xy(0, 0)
            v = (self.x - cu) * vx + (self.y - cv) * vy
            # reach back and forth across the wind inside the box below the line
            if (v > self.box[3] and wrap180(self.hdg - self.c.axis) > 0) or \
               (v < self.box[2] and wrap180(self.hdg - self.c.axis) < 0) or \
               u > self.box[1] or u < self.box[0]:
                if t - self.last_switch > 20.0:
                    side = 1 if v < 0 else -1
                    drift = -25.0 if u > self.box[1] else (25.0 if u < self.box[0] else 0.0)
                    self.mill_heading = wrap360(self.c.axis + side * 90.0 - side * drift)
                    self.last_switch = t
            h = getattr(self, "mill_heading", self.hdg)
            return h, 0.55
        # set-up point on the starboard close-hauled approach to the chosen spot
        approach = wrap360(twd - self.s.beat)  # starboard tack heading
        ax, ay = unit(approach)
        setup = (sp[0] - ax * 90.0, sp[1] - ay * 90.0)
        if self.phase == "mill":
            self.phase = "setup"
        if self.phase == "setup":
            d = math.hypot(setup[0] - self.x, setup[1] - self.y)
            if d < 25.0 or t > -70.0:
                self.phase = "final"
                self.tack = -1
            else:
                h, _ = self._course_mode(t, setup)
                return h, 0.9
        # final approach: time the run to the line
        h = bearing_of(sp[0] - self.x, sp[1] - self.y)
        if abs(wrap180(h - twd)) < self.s.beat - 4.0:
            h = wrap360(twd - (self.s.beat - 4.0))
        dist = max(1.0, -u)
        remaining = self.s.start_delay - t
        polar = self._polar_speed(t, h)
        share = 1.0 if remaining <= 0 else min(1.0, max(0.2, dist / remaining / max(polar, 0.1)))
        if u > -16.0 and t < 0:
            share = 0.15
        return h, share

    def _polar_speed(self, t, heading):
        twa = wrap180(heading - self.w.direction(t))
        return self.s.top * self.s.skill * polar_factor(twa) * wind_factor(self.w.speed(t)) * KNOT

    # -- one step ----------------------------------------------------------------------------
    def step(self, t, dt):
        share = 1.0
        if self.leg == 0:
            want, share = self._prestart_heading(t)
        elif self.finished_at is not None:
            home = wrap360(self.c.axis + 200.0)
            want, share = home, 0.7
        else:
            kind, wps, ref = self.waypoints[self.leg]
            want, _ = self._course_mode(t, wps[self.sub])
        # a helmsman never holds a course exactly
        self.helm += (-self.helm / 12.0) * dt + self.rng.gauss(0.0, 0.6) * math.sqrt(dt)
        want = wrap360(want + self.helm)
        err = wrap180(want - self.hdg)
        turn = max(-self.s.turn_rate * dt, min(self.s.turn_rate * dt, err))
        self.hdg = wrap360(self.hdg + turn)
        target = self._polar_speed(t, self.hdg) * share
        if abs(err) > 25.0:
            target *= 0.8
        tau = 7.0 if target > self.spd else 3.5
        self.spd += (target - self.spd) * min(1.0, dt / tau)
        ex, ey = unit(self.hdg)
        nx, ny = self.x + ex * self.spd * dt, self.y + ey * self.spd * dt
        if self.leg == 0 and t + dt < 0:
            # never over the line early: the crew stops short of it
            a, b = self.c.lines[self.c.items[0][1] - 1]
            ux, uy = unit(self.c.axis)
            u_new = (nx - a[0]) * ux + (ny - a[1]) * uy
            if u_new > -StartClearance:
                nx -= ux * (u_new + StartClearance)
                ny -= uy * (u_new + StartClearance)
        self.x, self.y = nx, ny
        self._advance_leg(t + dt)

    def _advance_leg(self, t):
        if self.leg == 0:
            if t >= 0 and self._crossed_start(t):
                self.leg = 1
                self.min_dist = 1e9
            return
        if self.finished_at is not None:
            return
        kind, wps, ref = self.waypoints[self.leg]
        wp = wps[self.sub]
        d = math.hypot(wp[0] - self.x, wp[1] - self.y)
        near = 6.0 if self.sub == len(wps) - 1 else 15.0
        if d < near or (self.min_dist < 35.0 and d > self.min_dist + 2.0):
            self.min_dist = 1e9
            self.sub += 1
            if self.sub < len(wps):
                return
            self.sub = 0
            self.leg += 1
            if self.leg >= len(self.waypoints):
                self.finished_at = t
            return
        self.min_dist = min(self.min_dist, d)

    def _crossed_start(self, t):
        a, b = self.c.lines[self.c.items[0][1] - 1]
        ux, uy = unit(self.c.axis)
        return (self.x - a[0]) * ux + (self.y - a[1]) * uy > 0.0


def simulate(course, wind, entrants, rng, t_first, t_last_limit, dt, prestart_box):
    """Sails every boat from t_first until it has finished and sailed home for a while (or the
    time limit). Returns one Path per boat."""
    sailors = [Sailor(s, course, wind, random.Random(rng.random()), t_first, prestart_box)
               for s in entrants]
    paths = [Path() for _ in entrants]
    t = t_first
    active = list(range(len(entrants)))
    while active and t <= t_last_limit:
        still = []
        for k in active:
            b = sailors[k]
            p = paths[k]
            p.t.append(t)
            p.x.append(b.x)
            p.y.append(b.y)
            p.hdg.append(b.hdg)
            p.spd.append(b.spd)
            if b.finished_at is not None and t > b.finished_at + b.s.after_finish:
                continue
            b.step(t, dt)
            still.append(k)
        active = still
        t += dt
    return paths


def true_passings(course, path):
    """Start crossing, mark roundings (closest approach) and line crossings of the true path,
    in course order, with the sailed distance of each leg and of the race from the gun."""
    times = []
    idx = 0
    n = len(path.t)
    # start: first crossing of the start line between its ends after the gun
    items = course.items
    result_idx = []
    for c, (kind, num) in enumerate(items):
        found = None
        if kind == "L":
            a, b = course.lines[num - 1]
            i = idx
            while i < n - 1:
                if c > 0 or path.t[i + 1] > 0:
                    f = segment_crossing((path.x[i], path.y[i]), (path.x[i + 1], path.y[i + 1]), a, b)
                    if f is not None:
                        tc = path.t[i] + (path.t[i + 1] - path.t[i]) * f
                        if tc >= 0:
                            found = (tc, i, f)
                            break
                i += 1
        else:
            mx, my = course.marks[num - 1]
            best = None
            i = idx
            # closest approach before the boat heads for the next item: the rounding lies
            # before the boat is again far from the mark
            came_close = False
            while i < n:
                d = math.hypot(path.x[i] - mx, path.y[i] - my)
                if best is None or d < best[0]:
                    best = (d, i)
                if d < 60.0:
                    came_close = True
                if came_close and d > best[0] + 150.0:
                    break
                i += 1
            if best is not None and best[0] < 100.0:
                found = (path.t[best[1]], best[1], 0.0)
        if found is None:
            times.append(None)
            result_idx.append(None)
        else:
            times.append(found[0])
            result_idx.append((found[1], found[2]))
            idx = found[1] + 1 if kind == "L" else found[1]
    return times


def distance_between(path, t0, t1):
    """Metres sailed along the path between two times."""
    if t1 <= t0:
        return 0.0
    total = 0.0
    px, py, _, _ = path.at(t0)
    dt = path.t[1] - path.t[0]
    k = int(math.floor((t0 - path.t[0]) / dt)) + 1
    while k < len(path.t) and path.t[k] < t1:
        total += math.hypot(path.x[k] - px, path.y[k] - py)
        px, py = path.x[k], path.y[k]
        k += 1
    qx, qy, _, _ = path.at(t1)
    total += math.hypot(qx - px, qy - py)
    return total


class GpsNoise:
    """A receiver's position error: a slowly wandering offset plus a little jitter (metres)."""

    def __init__(self, rng, sigma=1.5, tau=60.0, jitter=0.1):
        self.rng = rng
        self.sigma = sigma
        self.tau = tau
        self.jitter = jitter
        self.ex = rng.gauss(0, sigma)
        self.ey = rng.gauss(0, sigma)
        self.last = None

    def at(self, t):
        if self.last is not None:
            dt = max(0.0, t - self.last)
            a = math.exp(-dt / self.tau)
            s = self.sigma * math.sqrt(1 - a * a)
            self.ex = a * self.ex + self.rng.gauss(0, s)
            self.ey = a * self.ey + self.rng.gauss(0, s)
        self.last = t
        return (self.ex + self.rng.gauss(0, self.jitter), self.ey + self.rng.gauss(0, self.jitter))
