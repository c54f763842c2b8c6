#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quenvarra developers

"""Draw the Quenvarra building pictures as 70x70, 16-colour XPM sources.

Each colony building shown in the colony window has a small picture.  This
script paints them with simple shape primitives on a fixed 16-colour palette
and writes ui/pictures/<name>.xpm, which the game compiles in.

Usage:
    python3 scripts/art/draw_buildings.py            # write the XPM files
    python3 scripts/art/draw_buildings.py --preview DIR
        # also write DIR/<name>.png (4x, nearest neighbour) and
        # DIR/sheet.png and DIR/sheet2x.png (1x and 2x in mid-grey frames)
"""

import argparse
import math
import os
import random
import struct
import sys
import zlib

W = H = 70

# The palette: one XPM character per colour, classic 16-colour look.
PALETTE = [
    ("k", "#000000"),  # black
    ("D", "#404040"),  # dark grey
    ("g", "#8C8C8C"),  # grey
    ("l", "#C8C8C8"),  # light grey
    ("w", "#FFFFFF"),  # white
    ("r", "#8C1010"),  # dark red
    ("R", "#E03020"),  # red
    ("y", "#FFE030"),  # yellow
    ("b", "#8C5A1C"),  # brown (dark yellow)
    ("G", "#38C838"),  # green
    ("h", "#106418"),  # dark green
    ("c", "#58E0F0"),  # cyan
    ("C", "#107C8C"),  # dark cyan
    ("B", "#3050E0"),  # blue
    ("n", "#101C5C"),  # dark blue
    ("m", "#D040C8"),  # magenta
]
COLOURS = dict(PALETTE)


class Canvas:
    """A 70x70 grid of palette characters with a few drawing primitives."""

    def __init__(self, fill):
        self.p = [[fill] * W for _ in range(H)]

    def px(self, x, y, c):
        x, y = int(round(x)), int(round(y))
        if 0 <= x < W and 0 <= y < H:
            self.p[y][x] = c

    def get(self, x, y):
        if 0 <= x < W and 0 <= y < H:
            return self.p[y][x]
        return None

    def rect(self, x0, y0, x1, y1, c):
        """Filled rectangle, corners inclusive."""
        for y in range(max(0, y0), min(H - 1, y1) + 1):
            for x in range(max(0, x0), min(W - 1, x1) + 1):
                self.p[y][x] = c

    def frame(self, x0, y0, x1, y1, c):
        """Rectangle outline, corners inclusive."""
        self.line(x0, y0, x1, y0, c)
        self.line(x0, y1, x1, y1, c)
        self.line(x0, y0, x0, y1, c)
        self.line(x1, y0, x1, y1, c)

    def dither(self, x0, y0, x1, y1, c1, c2, phase=0):
        """Checkerboard mix of two colours."""
        for y in range(max(0, y0), min(H - 1, y1) + 1):
            for x in range(max(0, x0), min(W - 1, x1) + 1):
                self.p[y][x] = c1 if (x + y + phase) % 2 == 0 else c2

    def line(self, x0, y0, x1, y1, c):
        """Bresenham line, end points inclusive."""
        x0, y0, x1, y1 = int(x0), int(y0), int(x1), int(y1)
        dx, dy = abs(x1 - x0), -abs(y1 - y0)
        sx = 1 if x0 < x1 else -1
        sy = 1 if y0 < y1 else -1
        err = dx + dy
        while True:
            self.px(x0, y0, c)
            if x0 == x1 and y0 == y1:
                break
            e2 = 2 * err
            if e2 >= dy:
                err += dy
                x0 += sx
            if e2 <= dx:
                err += dx
                y0 += sy

    def thick(self, x0, y0, x1, y1, c, width=2):
        """A line drawn width pixels wide (offset perpendicular-ish)."""
        steep = abs(y1 - y0) > abs(x1 - x0)
        for i in range(width):
            o = i - (width - 1) // 2
            if steep:
                self.line(x0 + o, y0, x1 + o, y1, c)
            else:
                self.line(x0, y0 + o, x1, y1 + o, c)

    def disc(self, cx, cy, r, c):
        for y in range(H):
            for x in range(W):
                if (x - cx) ** 2 + (y - cy) ** 2 <= r * r + r * 0.6:
                    self.p[y][x] = c

    def ring(self, cx, cy, r, c, width=1.0):
        for y in range(H):
            for x in range(W):
                d = math.hypot(x - cx, y - cy)
                if r - width / 2 <= d < r + width / 2:
                    self.p[y][x] = c

    def ellipse(self, cx, cy, rx, ry, c):
        for y in range(H):
            for x in range(W):
                if ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1.0:
                    self.p[y][x] = c

    def poly(self, pts, c):
        """Fill a polygon, testing pixel centres (even-odd rule)."""
        ys = [p[1] for p in pts]
        for y in range(max(0, int(min(ys))), min(H - 1, int(max(ys)) + 1) + 1):
            yc = y + 0.5
            xs = []
            n = len(pts)
            for i in range(n):
                (xa, ya), (xb, yb) = pts[i], pts[(i + 1) % n]
                if (ya <= yc < yb) or (yb <= yc < ya):
                    xs.append(xa + (yc - ya) * (xb - xa) / (yb - ya))
            xs.sort()
            for i in range(0, len(xs) - 1, 2):
                for x in range(max(0, math.ceil(xs[i] - 0.5)),
                               min(W - 1, math.floor(xs[i + 1] - 0.5)) + 1):
                    self.p[y][x] = c

    def replace_in(self, x0, y0, x1, y1, old, new):
        for y in range(max(0, y0), min(H - 1, y1) + 1):
            for x in range(max(0, x0), min(W - 1, x1) + 1):
                if self.p[y][x] == old:
                    self.p[y][x] = new

    def outline(self, inside, c, x0=0, y0=0, x1=W - 1, y1=H - 1):
        """Paint c on every pixel not in `inside` that touches one that is."""
        marks = []
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                if self.p[y][x] in inside:
                    continue
                for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                    if self.get(x + dx, y + dy) in inside:
                        marks.append((x, y))
                        break
        for x, y in marks:
            self.p[y][x] = c


# ---------------------------------------------------------------- scenery

def sky(cv, bands):
    """bands: list of (first_row, colour); a dithered row pair joins bands."""
    for i, (row, col) in enumerate(bands):
        end = bands[i + 1][0] - 1 if i + 1 < len(bands) else H - 1
        cv.rect(0, row, W - 1, end, col)
    for i in range(1, len(bands)):
        row = bands[i][0]
        cv.dither(0, row - 2, W - 1, row + 1, bands[i - 1][1], bands[i][1])
        cv.dither(0, row - 3, W - 1, row - 3, bands[i - 1][1], bands[i - 1][1])


def stars(cv, seed, count, y_max, colours=("w", "l", "y")):
    rng = random.Random(seed)
    for _ in range(count):
        x, y = rng.randrange(W), rng.randrange(y_max)
        cv.px(x, y, rng.choice(colours))
    # a couple of bright twinkling stars
    for _ in range(3):
        x, y = rng.randrange(3, W - 3), rng.randrange(2, max(3, y_max - 2))
        cv.px(x, y, "w")
        for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
            cv.px(x + dx, y + dy, "l")


def cloud(cv, x, y, size, body="w", shade="l"):
    cv.disc(x, y + 1, size, shade)
    cv.disc(x - size, y + 2, size * 0.7, shade)
    cv.disc(x + size, y + 2, size * 0.7, shade)
    cv.disc(x, y, size, body)
    cv.disc(x - size, y + 1, size * 0.7, body)
    cv.disc(x + size, y + 1, size * 0.7, body)


def puff(cv, x, y, r, body, light, dark):
    cv.disc(x + 0.7, y + 0.7, r, dark)
    cv.disc(x, y, r, body)
    cv.disc(x - r * 0.35, y - r * 0.35, r * 0.45, light)


def grass(cv, top, seed):
    cv.rect(0, top, W - 1, H - 1, "h")
    cv.rect(0, top, W - 1, top + 1, "G")
    cv.dither(0, top + 2, W - 1, top + 3, "G", "h")
    rng = random.Random(seed)
    for _ in range(40):
        cv.px(rng.randrange(W), rng.randrange(top + 4, H), "G")


def tree(cv, x, ground, r):
    cv.rect(x - 1, ground - r - 2, x + 1, ground, "b")
    cv.px(x + 1, ground - r, "k")
    cv.disc(x + 1, ground - r - 3, r, "k")
    cv.disc(x, ground - r - 4, r, "h")
    cv.disc(x - 1, ground - r - 5, r * 0.7, "G")
    cv.px(x - 2, ground - r - 7, "y")


def window(cv, x0, y0, x1, y1, glass="c", frame="k", lit=False):
    cv.rect(x0, y0, x1, y1, frame)
    cv.rect(x0 + 1, y0 + 1, x1 - 1, y1 - 1, glass)
    if not lit:
        # a little reflection
        cv.px(x0 + 1, y0 + 1, "w")
        cv.px(x0 + 2, y0 + 1, "w")
        cv.px(x0 + 1, y0 + 2, "w")


# ---------------------------------------------------------------- pictures

def draw_factory():
    cv = Canvas("B")
    sky(cv, [(0, "B"), (26, "c")])
    cloud(cv, 12, 10, 3)

    # chimneys standing behind the works, with red and white bands
    for (x0, x1, top) in ((45, 51, 6), (56, 61, 14)):
        cv.rect(x0 - 1, top - 1, x1 + 1, 62, "k")
        cv.rect(x0, top, x1, 62, "l")
        cv.rect(x1 - 1, top, x1, 62, "g")
        cv.rect(x0, top, x0, 62, "w")
        for band in (top + 3, top + 9):
            cv.rect(x0, band, x1, band + 2, "R")
            cv.rect(x1 - 1, band, x1, band + 2, "r")
        cv.rect(x0 - 1, top - 1, x1 + 1, top, "D")

    # smoke billowing from the chimney tops, drifting left in the wind
    for (x, y, r) in ((49, 2, 3), (44, 1, 3.5), (38, 3, 3), (33, 2, 2.5),
                      (28, 4, 2), (58, 10, 2.5), (54, 7, 3), (50, 6, 2)):
        puff(cv, x, y, r, "g", "l", "D")

    # works hall with a saw-tooth roof
    top, base = 32, 62
    cv.rect(2, top, 54, base, "k")
    cv.rect(3, top + 1, 53, base, "R")
    for y in range(top + 3, base, 3):          # brick courses
        cv.line(3, y, 53, y, "r")
        off = 0 if (y // 3) % 2 else 3
        for x in range(3 + off, 54, 6):
            cv.px(x, y + 1, "r")
    for t in range(4):                          # four roof teeth
        x0 = 2 + t * 13
        x1 = x0 + 13
        cv.poly([(x0, top + 0.5), (x1, top - 11), (x1 + 0.999, top - 11),
                 (x1 + 0.999, top + 0.5)], "k")
        cv.poly([(x0 + 1.5, top + 0.5), (x1 - 1, top - 9),
                 (x1 - 1, top + 0.5)], "g")
        cv.line(x0 + 2, top, x1 - 1, top - 9, "l")
        cv.rect(x1 - 1, top - 9, x1, top, "n")     # north-light glazing
        cv.px(x1 - 1, top - 8, "c")
        cv.px(x1 - 1, top - 5, "c")
    cv.rect(2, top, 55, top + 1, "D")           # gutter
    # lit windows
    for x in range(6, 52, 8):
        window(cv, x, top + 5, x + 5, top + 11, glass="y", lit=True)
        cv.px(x + 1, top + 6, "w")
    # big roller door
    cv.rect(8, 48, 22, base, "k")
    cv.rect(9, 49, 21, base, "g")
    for y in range(50, base, 2):
        cv.line(9, y, 21, y, "D")
    # office door and sign
    cv.rect(32, 51, 37, base, "k")
    cv.rect(33, 52, 36, base, "b")
    cv.px(35, 57, "y")
    cv.rect(40, 50, 51, 55, "k")
    cv.rect(41, 51, 50, 54, "y")
    cv.line(42, 52, 49, 52, "k")              # a cog-like mark on the sign
    cv.line(42, 53, 47, 53, "k")

    # yard
    cv.rect(0, 63, W - 1, H - 1, "D")
    cv.line(0, 63, W - 1, 63, "k")
    for x in range(2, W, 9):
        cv.rect(x, 66, x + 4, 66, "y")
    cv.rect(58, 54, 67, 62, "k")               # a crate of goods
    cv.rect(59, 55, 66, 62, "b")
    cv.line(59, 55, 66, 62, "y")
    cv.line(66, 55, 59, 62, "y")
    return cv


def draw_house():
    cv = Canvas("c")
    sky(cv, [(0, "B"), (18, "c")])
    cv.disc(9, 9, 5, "y")                       # sun
    cv.disc(8, 8, 2, "w")
    for a in range(0, 360, 45):
        r = math.radians(a)
        cv.line(9 + 7 * math.cos(r), 9 + 7 * math.sin(r),
                9 + 9 * math.cos(r), 9 + 9 * math.sin(r), "y")
    cv.disc(61, 6, 3, "m")                      # the colony's second moon
    cv.disc(60, 5, 1, "l")
    cloud(cv, 52, 18, 3)

    grass(cv, 56, 7)
    tree(cv, 61, 60, 6)

    # chimney
    cv.rect(41, 10, 47, 26, "k")
    cv.rect(42, 11, 46, 26, "r")
    cv.rect(41, 10, 47, 11, "D")
    cv.line(42, 14, 46, 14, "R")
    cv.line(42, 18, 46, 18, "R")
    puff(cv, 45, 6, 2, "l", "w", "g")
    puff(cv, 49, 3, 1.5, "l", "w", "g")

    # walls
    cv.rect(10, 32, 52, 59, "k")
    cv.rect(11, 33, 51, 59, "w")
    cv.rect(48, 33, 51, 59, "l")                # shaded side
    # roof: a gable with tile rows
    apex = (31, 9)
    cv.poly([(4, 35), (apex[0], apex[1] - 1), (apex[0] + 1, apex[1] - 1),
             (59, 35)], "k")
    cv.poly([(7, 33.5), (apex[0] + 0.5, apex[1] + 1.5), (56, 33.5)], "R")
    for y in range(14, 34, 4):
        for x in range(W):
            if cv.get(x, y) == "R":
                cv.px(x, y, "r")
    for y in range(12, 34, 4):
        for x in range(W):
            if cv.get(x, y) == "R" and (x + y // 4 * 3) % 6 == 0:
                cv.px(x, y + 1, "r")
    cv.rect(4, 34, 59, 35, "k")                 # eaves
    cv.rect(5, 34, 58, 34, "r")
    # round attic window
    cv.disc(31, 25, 3.4, "k")
    cv.disc(31, 25, 2.3, "y")
    cv.line(29, 25, 33, 25, "k")
    cv.line(31, 23, 31, 27, "k")

    # windows with crossbars and flower boxes
    for x0 in (14, 38):
        window(cv, x0, 39, x0 + 10, 49, glass="B")
        cv.px(x0 + 2, 41, "c")
        cv.px(x0 + 3, 41, "c")
        cv.px(x0 + 2, 42, "c")
        cv.line(x0 + 5, 40, x0 + 5, 48, "w")
        cv.line(x0 + 1, 44, x0 + 9, 44, "w")
        cv.rect(x0 - 1, 50, x0 + 11, 51, "b")
        for x in range(x0, x0 + 11, 2):
            cv.px(x, 49, "R" if x % 4 else "m")
    # door
    cv.rect(26, 41, 35, 59, "k")
    cv.rect(27, 42, 34, 59, "b")
    cv.line(30, 42, 30, 59, "k")
    cv.rect(28, 44, 29, 47, "y")
    cv.rect(32, 44, 33, 47, "y")
    cv.px(29, 52, "y")
    cv.px(32, 52, "y")
    # path to the door
    cv.poly([(26, 60), (36, 60), (42, 70), (20, 70)], "l")
    cv.line(26, 60, 35, 60, "g")
    for y in (63, 66, 69):
        cv.line(20, y, 42, y, "g")
    for y in range(60, 70):                     # keep the slab joints on the path
        for x in range(W):
            if cv.get(x, y) == "g" and not (18 < x < 44):
                cv.px(x, y, "h")
    return cv


def draw_mine():
    cv = Canvas("n")
    sky(cv, [(0, "n"), (8, "B"), (15, "m")])
    rng = random.Random(11)
    for _ in range(12):
        x, y = rng.randrange(W), rng.randrange(6)
        cv.px(x, y, rng.choice("wly"))

    # rock face of the hill
    ridge = [(0, 24), (6, 17), (13, 20), (20, 13), (28, 16), (36, 11),
             (44, 17), (53, 17), (60, 13), (69, 18)]
    cv.poly(ridge + [(70, 18), (70, 70), (0, 70)], "b")
    rng = random.Random(5)
    for _ in range(90):                         # grit
        x, y = rng.randrange(W), rng.randrange(14, 58)
        if cv.get(x, y) == "b":
            cv.px(x, y, rng.choice("rrD"))
    for x0, y0, x1, y1 in ((0, 36, 7, 39), (40, 27, 69, 23), (38, 34, 69, 31),
                           (2, 29, 6, 30), (46, 40, 69, 38)):
        cv.line(x0, y0, x1, y1, "r")            # strata
    for i in range(len(ridge) - 1):
        xa, ya = ridge[i]
        xb, yb = ridge[i + 1]
        cv.line(xa, ya + 1, xb, yb + 1, "r")
        cv.line(xa, ya, xb, yb, "k")

    # headframe tower on the ridge: legs, braces and the winding wheel
    hx, htop, hbase = 52, 3, 22
    cv.thick(hx - 6, hbase, hx - 1, htop + 2, "k", 2)
    cv.thick(hx + 6, hbase, hx + 1, htop + 2, "k", 2)
    cv.line(hx - 5, hbase - 5, hx + 5, hbase - 5, "k")
    cv.line(hx - 3, hbase - 11, hx + 3, hbase - 11, "k")
    cv.line(hx - 5, hbase - 5, hx + 3, hbase - 11, "k")
    cv.line(hx + 5, hbase - 5, hx - 3, hbase - 11, "k")
    cv.ring(hx, htop + 1, 3.2, "k", 1.6)
    cv.px(hx, htop + 1, "y")
    cv.line(hx + 3, htop + 2, hx + 3, hbase, "D")  # hoisting cable

    # tunnel mouth with timber props
    cv.rect(0, 58, W - 1, H - 1, "r")           # ground in front of the face
    cv.line(0, 58, W - 1, 58, "k")
    cv.rect(6, 26, 38, 31, "k")                 # lintel
    cv.rect(7, 27, 37, 30, "y")
    cv.line(7, 30, 37, 30, "b")
    cv.line(10, 28, 16, 28, "b")
    cv.line(24, 28, 33, 28, "b")
    cv.px(8, 28, "b")
    cv.px(36, 29, "b")
    for x0 in (8, 32):                          # posts
        cv.rect(x0 - 1, 31, x0 + 5, 58, "k")
        cv.rect(x0, 31, x0 + 4, 58, "y")
        cv.rect(x0 + 3, 31, x0 + 4, 58, "b")
        cv.line(x0 + 1, 36, x0 + 1, 41, "b")
        cv.line(x0 + 1, 47, x0 + 1, 52, "b")
    cv.rect(14, 31, 31, 58, "k")                # the dark shaft
    cv.dither(14, 31, 31, 32, "D", "k")
    cv.line(14, 40, 31, 40, "D")                # a timber set deeper inside
    cv.line(17, 41, 17, 58, "D")
    cv.line(28, 41, 28, 58, "D")
    cv.line(22, 31, 22, 34, "D")                # hanging lantern
    cv.rect(21, 35, 23, 37, "y")
    cv.px(22, 36, "w")

    # rails running out of the tunnel along the ground
    cv.rect(12, 63, W - 1, 64, "l")
    cv.line(12, 65, W - 1, 65, "g")
    for x in range(13, W, 5):
        cv.rect(x, 66, x + 2, 67, "D")
    for x in range(17, 29, 4):                  # rails fading into the dark
        cv.px(x, 57, "g")

    # ore cart
    cx0, cx1 = 36, 64
    cv.poly([(cx0 - 0.5, 47.5), (cx1 + 1.5, 47.5), (cx1 - 1.5, 60.5),
             (cx0 + 2.5, 60.5)], "k")
    cv.poly([(cx0 + 1, 49), (cx1, 49), (cx1 - 2.5, 59.5), (cx0 + 3.5, 59.5)],
            "g")
    cv.line(cx0 + 4, 54, cx1 - 3, 54, "D")      # band
    for x in range(cx0 + 6, cx1 - 3, 6):
        cv.px(x, 52, "D")
        cv.px(x, 57, "D")
    cv.line(cx1 - 3, 50, cx1 - 4, 59, "D")      # shade
    # heaped ore: gold nuggets and blue crystals
    cv.ellipse(50, 47, 13, 6, "k")
    cv.ellipse(50, 47.5, 12, 5, "D")
    for (x, y, c) in ((40, 45, "y"), (44, 43, "c"), (48, 45, "y"),
                      (51, 42, "y"), (55, 45, "c"), (58, 46, "y"),
                      (46, 47, "c"), (53, 44, "y"), (43, 46, "y"),
                      (49, 43, "w"), (57, 43, "y"), (61, 46, "c")):
        cv.rect(x, y, x + 1, y + 1, c)
        cv.px(x + 1, y + 1, "b" if c == "y" else "C")
    cv.rect(cx0, 48, cx1 + 1, 49, "l")          # rim
    cv.line(cx0, 49, cx1 + 1, 49, "g")
    for wx in (42, 58):                         # wheels
        cv.disc(wx, 61, 2.6, "k")
        cv.disc(wx, 61, 1.2, "D")
        cv.px(wx, 61, "l")

    # a pickaxe leaning by the tunnel
    cv.line(2, 62, 6, 45, "k")
    cv.line(3, 62, 7, 45, "b")
    cv.line(4, 62, 7, 47, "k")
    for (x, y) in ((1, 47), (2, 45), (3, 44), (4, 44), (5, 43), (6, 43),
                   (7, 43), (8, 44), (9, 44), (10, 45), (11, 46), (12, 48)):
        cv.px(x, y, "l")
        cv.px(x, y + 1, "D")
    # a couple of ore lumps on the ground
    cv.rect(24, 60, 25, 61, "y")
    cv.px(25, 61, "b")
    cv.rect(30, 61, 31, 61, "c")
    return cv


def cooling_tower(cv, cx, top, base, r_base, r_waist, r_top, waist_y):
    """A hyperboloid tower, lit from the left."""
    rows = {}
    b_up = (waist_y - top) / math.sqrt((r_top / r_waist) ** 2 - 1)
    b_dn = (base - waist_y) / math.sqrt((r_base / r_waist) ** 2 - 1)
    for y in range(top, base + 1):
        b = b_up if y <= waist_y else b_dn
        rows[y] = r_waist * math.sqrt(1 + ((y - waist_y) / b) ** 2)
    for y, r in rows.items():
        x0, x1 = round(cx - r), round(cx + r)
        cv.line(x0 - 1, y, x1 + 1, y, "k")
        for x in range(x0, x1 + 1):
            u = (x - (cx - r)) / (2 * r)        # 0 at left edge, 1 at right
            if u < 0.12:
                c = "l"
            elif u < 0.3:
                c = "w"
            elif u < 0.55:
                c = "l"
            elif u < 0.7:
                c = "l" if (x + y) % 2 else "g"
            elif u < 0.88:
                c = "g"
            else:
                c = "D"
            cv.px(x, y, c)
    # open top
    rt = rows[top]
    cv.ellipse(cx, top, rt + 1, 2.2, "k")
    cv.ellipse(cx, top, rt - 0.5, 1.3, "D")
    # stripe near the top
    y = top + 4
    r = rows[y]
    cv.line(round(cx - r), y, round(cx + r), y, "R")
    cv.line(round(cx - r), y + 1, round(cx + r), y + 1, "r")


def draw_power_plant():
    cv = Canvas("B")
    sky(cv, [(0, "B"), (30, "c")])

    grass(cv, 60, 3)
    cooling_tower(cv, 48, 27, 60, 11, 6.5, 7.5, 34)
    cooling_tower(cv, 22, 17, 61, 18, 9, 11, 28)

    # steam rising from both towers
    for (x, y, r) in ((22, 13, 5), (16, 8, 4.5), (26, 7, 4.5), (20, 2, 4),
                      (11, 3, 3), (30, 1, 3), (48, 23, 3.5), (45, 18, 3),
                      (51, 17, 3), (48, 12, 2.5)):
        puff(cv, x, y, r, "w", "w", "l")

    # generator hall with a lightning bolt sign
    cv.rect(36, 45, 69, 63, "k")
    cv.rect(37, 46, 69, 63, "C")
    cv.rect(37, 46, 69, 47, "c")
    for x in range(39, 70, 6):
        cv.line(x, 49, x, 63, "n")
    # sign plate
    cv.rect(42, 48, 60, 62, "k")
    cv.rect(43, 49, 59, 61, "n")
    bolt = [(54, 49.5), (45, 56.5), (50.5, 56.5), (46, 61.5), (57, 53.5),
            (51.5, 53.5), (56.5, 49.5)]
    cv.poly(bolt, "y")
    cv.outline({"y"}, "k", 43, 49, 59, 61)
    cv.line(52, 51, 48, 55, "w")

    # a lattice pylon on the hall roof carrying the power away
    px0, ptop = 64, 26
    cv.line(px0 - 4, 45, px0, ptop, "k")
    cv.line(px0 + 4, 45, px0, ptop, "k")
    cv.line(px0 - 6, ptop + 4, px0 + 5, ptop + 4, "k")
    cv.line(px0 - 5, ptop + 9, px0 + 5, ptop + 9, "k")
    cv.line(px0 - 3, ptop + 9, px0 + 2, ptop + 15, "k")
    cv.line(px0 + 3, ptop + 9, px0 - 2, ptop + 15, "k")
    cv.line(px0 - 3, ptop + 15, px0 + 3, ptop + 15, "k")
    # the wires sag off to the right edge
    for wx, wy in ((px0 - 6, ptop + 5), (px0 + 5, ptop + 5),
                   (px0 - 5, ptop + 10), (px0 + 5, ptop + 10)):
        cv.px(wx, wy, "y")
    for x in range(px0 + 5, W):
        cv.px(x, ptop + 5 + (x - px0 - 5) // 3, "D")
        cv.px(x, ptop + 10 + (x - px0 - 5) // 3, "D")
    return cv


def draw_rec_center():
    cv = Canvas("n")
    sky(cv, [(0, "k"), (12, "n")])
    stars(cv, 23, 30, 50)

    cx, cy, R = 35, 27, 21
    # A-frame support
    for sx in (-1, 1):
        cv.thick(cx, cy, cx + sx * 14, 58, "g", 3)
        cv.line(cx + sx * 2, cy, cx + sx * 16, 58, "D")
    # spokes
    for i in range(16):
        a = i * math.pi / 8
        cv.line(cx, cy, cx + R * math.cos(a), cy + R * math.sin(a), "l")
    cv.ring(cx, cy, R, "w", 1.6)
    cv.ring(cx, cy, R - 7, "l", 1.0)
    # light bulbs along the rim
    for i in range(32):
        a = i * math.pi / 16
        cv.px(cx + R * math.cos(a), cy + R * math.sin(a),
              "y" if i % 2 else "R")
    cv.disc(cx, cy, 3, "k")
    cv.disc(cx, cy, 2, "y")
    cv.px(cx, cy, "w")
    # gondolas hang under the rim
    cols = ["R", "y", "G", "m", "c", "R", "y", "m"]
    for i in range(8):
        a = i * math.pi / 4 + math.pi / 8
        gx = cx + R * math.cos(a)
        gy = cy + R * math.sin(a)
        x0, y0 = round(gx) - 2, round(gy) + 1
        cv.rect(x0 - 1, y0, x0 + 5, y0 + 5, "k")
        cv.rect(x0, y0 + 1, x0 + 4, y0 + 4, cols[i])
        cv.rect(x0 - 1, y0, x0 + 5, y0 + 1, "k")
        cv.px(x0 + 2, y0 - 1, "k")
        cv.line(x0 + 1, y0 + 2, x0 + 3, y0 + 2, "w")

    # pavilion with a striped awning and a star sign
    cv.rect(0, 63, W - 1, H - 1, "h")
    cv.dither(0, 63, W - 1, 63, "G", "h")
    cv.rect(2, 52, 67, 63, "k")
    cv.rect(3, 54, 66, 63, "m")
    for x in range(3, 67):                      # awning scallops
        c = "R" if (x // 4) % 2 == 0 else "w"
        cv.px(x, 52, c)
        cv.px(x, 53, c)
        if x % 4 in (1, 2):
            cv.px(x, 54, c)
    cv.line(2, 51, 67, 51, "k")
    for x0 in (6, 48):
        window(cv, x0, 56, x0 + 12, 61, glass="y", lit=True)
        cv.line(x0 + 6, 57, x0 + 6, 60, "k")
    cv.rect(31, 56, 38, 63, "k")                # doors
    cv.rect(32, 57, 37, 63, "b")
    cv.line(34, 57, 34, 63, "k")
    cv.px(33, 60, "y")
    cv.px(36, 60, "y")
    # star on the sign
    sx, sy, so, si = 35, 45, 6.5, 2.6
    star = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        rr = so if i % 2 == 0 else si
        star.append((sx + rr * math.cos(a) + 0.5, sy + rr * math.sin(a) + 0.5))
    cv.poly(star, "y")
    cv.outline({"y"}, "k", 27, 37, 43, 52)
    cv.px(34, 44, "w")
    # bushes along the ground
    for bx in (2, 12, 58, 67):
        cv.disc(bx, 66, 2.5, "G")
        cv.px(bx - 1, 65, "y")
    return cv


def draw_lab():
    cv = Canvas("n")
    sky(cv, [(0, "k"), (14, "n")])
    stars(cv, 41, 45, 44)
    # a ringed planet hanging in the black
    cv.disc(12, 12, 7, "C")
    cv.disc(11, 11, 5, "c")
    cv.line(6, 8, 16, 8, "C")
    cv.line(5, 13, 17, 13, "C")
    for x in range(-1, 26):
        t = (x - 12) / 13.0
        y = 12 + t * 4
        if abs(t) <= 1:
            front = y > 12 + (x - 12) * 0.3 - 1 or abs(x - 12) > 7
            if front or math.hypot(x - 12, y - 12) > 7.3:
                cv.px(x, y, "y")
                cv.px(x, y + 1, "b")

    # grey regolith with craters
    cv.rect(0, 60, W - 1, H - 1, "D")
    cv.line(0, 60, W - 1, 60, "g")
    for (x, y, rx) in ((8, 65, 4), (58, 66, 5), (31, 67, 2)):
        cv.ellipse(x, y, rx, rx / 2.5, "k")
        cv.ellipse(x + 0.5, y + 0.5, rx - 1, rx / 3.5, "D")
        cv.line(x - rx + 1, y - 1, x + rx - 1, y - 1, "k")

    # telescope poking out of the dome slot
    cv.thick(37, 34, 56, 13, "k", 6)
    cv.thick(37, 34, 55, 14, "B", 4)
    cv.thick(38, 33, 54, 15, "c", 1)
    cv.thick(53, 16, 57, 12, "l", 4)            # lens hood
    cv.px(57, 11, "y")

    # observatory dome
    cv.disc(31, 38, 17.5, "k")
    cv.rect(12, 39, 50, 40, "k")
    for y in range(H):
        for x in range(W):
            d = math.hypot(x - 31, y - 38)
            if d <= 16.5 and y <= 38:
                u = (x - 14.5) / 33.0
                c = "w" if u < 0.35 else ("l" if u < 0.7 else "g")
                if 0.35 <= u < 0.42 and (x + y) % 2:
                    c = "w"
                cv.px(x, y, c)
    for y in range(22, 39):                     # dome panel seams
        d = math.sqrt(max(0.0, 16.5 ** 2 - (y - 38) ** 2))
        for xx in (31 - d * 0.55, 31 + d * 0.55):
            c = cv.get(round(xx), y)
            cv.px(xx, y, "l" if c == "w" else "D")
    cv.rect(34, 21, 38, 38, "k")               # open slot
    cv.thick(37, 34, 47, 22, "B", 4)
    cv.thick(38, 33, 47, 23, "c", 1)

    # lab building
    cv.rect(8, 39, 54, 60, "k")
    cv.rect(9, 40, 53, 60, "l")
    cv.rect(9, 40, 53, 41, "w")
    cv.rect(50, 42, 53, 60, "g")
    for x0 in (11, 41):
        window(cv, x0, 44, x0 + 7, 50, glass="c")
    # door
    cv.rect(27, 48, 35, 60, "k")
    cv.rect(28, 49, 34, 60, "C")
    cv.line(31, 49, 31, 60, "k")
    cv.px(30, 54, "y")
    cv.px(32, 54, "y")
    # side annex with a big flask sign
    cv.rect(54, 42, 69, 60, "k")
    cv.rect(55, 43, 69, 60, "w")
    cv.rect(55, 43, 69, 43, "l")
    fx = 62
    cv.rect(fx - 2, 45, fx + 2, 45, "k")
    cv.rect(fx - 1, 46, fx + 1, 50, "k")
    cv.poly([(fx - 1.5, 50), (fx + 2.5, 50), (fx + 7.5, 58.5),
             (fx - 6.5, 58.5)], "k")
    cv.poly([(fx - 0.5, 51), (fx + 1.5, 51), (fx + 6, 57.5),
             (fx - 5, 57.5)], "c")
    cv.poly([(fx - 2.5, 54), (fx + 3.5, 54), (fx + 6, 57.5),
             (fx - 5, 57.5)], "G")
    cv.px(fx - 1, 55, "w")
    cv.px(fx + 2, 56, "y")
    cv.px(fx, 52, "G")
    cv.px(fx + 1, 48, "w")
    # aerial on the annex roof
    cv.line(66, 33, 66, 42, "g")
    cv.px(66, 32, "R")
    cv.line(64, 35, 68, 35, "g")
    return cv


PICTURES = [
    ("factory", draw_factory),
    ("house", draw_house),
    ("mine", draw_mine),
    ("power_plant", draw_power_plant),
    ("rec_center", draw_rec_center),
    ("lab", draw_lab),
]

DESCRIPTIONS = {
    "factory": "factory building picture",
    "house": "house (habitat dwelling) picture",
    "mine": "mine picture",
    "power_plant": "power plant picture",
    "rec_center": "recreation center picture",
    "lab": "science lab picture",
}


# ---------------------------------------------------------------- output

def to_xpm(name, cv):
    used = {c for row in cv.p for c in row}
    assert used <= set(COLOURS), used - set(COLOURS)
    entries = [(ch, hx) for ch, hx in PALETTE if ch in used]
    lines = ["/* XPM */",
             "/* SPDX-License-Identifier: GPL-3.0-or-later */",
             "/* SPDX-FileCopyrightText: 2026 The Quenvarra developers */",
             "/* Quenvarra %s, 70x70, 16-colour palette; drawn by "
             "scripts/art/draw_buildings.py */" % DESCRIPTIONS[name],
             "static const char *const %s_xpm[] = {" % name,
             '"%d %d %d 1",' % (W, H, len(entries))]
    for ch, hx in entries:
        lines.append('"%s c %s",' % (ch, hx))
    for i, row in enumerate(cv.p):
        assert len(row) == W
        lines.append('"%s"%s' % ("".join(row), "," if i < H - 1 else ""))
    lines.append("};")
    return "\n".join(lines) + "\n"


def rgb(hx):
    return tuple(int(hx[i:i + 2], 16) for i in (1, 3, 5))


def write_png(path, width, height, pixels):
    """pixels: list of rows of (r, g, b) tuples."""
    raw = b"".join(b"\x00" + bytes(v for p in row for v in p) for row in pixels)

    def chunk(tag, data):
        return (struct.pack(">I", len(data)) + tag + data +
                struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF))

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height,
                                           8, 2, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(raw, 9)))
        f.write(chunk(b"IEND", b""))


def scaled(cv, s):
    rows = []
    for row in cv.p:
        line = [rgb(COLOURS[c]) for c in row for _ in range(s)]
        rows.extend([line] * s)
    return rows


def contact_sheet(canvases, path, s=1):
    """All pictures side by side at scale s, each in a mid-grey frame."""
    grey = (128, 128, 128)
    pad, fw = 8 * s, 3 * s          # padding, grey frame width
    cell = W * s + 2 * fw
    width = pad + len(canvases) * (cell + pad)
    height = 2 * pad + cell
    img = [[(200, 200, 200)] * width for _ in range(height)]
    for i, cv in enumerate(canvases):
        x_off, y_off = pad + i * (cell + pad), pad
        for y in range(cell):
            for x in range(cell):
                img[y_off + y][x_off + x] = grey
        for y in range(W * s):
            for x in range(W * s):
                img[y_off + fw + y][x_off + fw + x] = rgb(
                    COLOURS[cv.p[y // s][x // s]])
    write_png(path, width, height, img)


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--out", default=None,
                    help="output directory (default: ui/pictures in the repo)")
    ap.add_argument("--preview", default=None,
                    help="also write PNG previews into this directory")
    args = ap.parse_args()
    repo = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
    out = args.out or os.path.join(repo, "ui", "pictures")
    os.makedirs(out, exist_ok=True)
    canvases = []
    for name, fn in PICTURES:
        cv = fn()
        canvases.append(cv)
        with open(os.path.join(out, name + ".xpm"), "w") as f:
            f.write(to_xpm(name, cv))
        if args.preview:
            os.makedirs(args.preview, exist_ok=True)
            write_png(os.path.join(args.preview, name + ".png"), W * 4, H * 4,
                      scaled(cv, 4))
    if args.preview:
        contact_sheet(canvases, os.path.join(args.preview, "sheet.png"))
        contact_sheet(canvases, os.path.join(args.preview, "sheet2x.png"), 2)
    return 0


if __name__ == "__main__":
    sys.exit(main())
