#!/usr/bin/env python3
"""Draws the program's own icon: a white root sign on a blue tile. Writes the scalable SVG and
PNG files of 16 to 256 pixels into resources/program-icon/ from the one description below, so the
two stay alike. Plain Python: each pixel is sampled 4 x 4 times (more on the small sizes) for smooth
edges."""
import math
import os
import sys

from png_writer import rgba_png

# The design, on a 256 x 256 grid.
TILE = (12, 12, 244, 244)  # left, top, right, bottom
TILE_RADIUS = 44
TILE_COLOUR = (30, 78, 160)
EDGE_COLOUR = (18, 50, 110)
EDGE_WIDTH = 8
ROOT_SIGN = [(44, 144), (80, 122), (116, 200), (156, 60), (214, 60)]
ROOT_WIDTH = 28
ROOT_COLOUR = (255, 255, 255)
SIZES = (16, 22, 24, 32, 48, 64, 128, 256)


def inside_tile(x, y, inset=0.0):
    left, top, right, bottom = TILE
    r = TILE_RADIUS - inset
    left, top, right, bottom = left + inset, top + inset, right - inset, bottom - inset
    cx = min(max(x, left + r), right - r)
    cy = min(max(y, top + r), bottom - r)
    return math.hypot(x - cx, y - cy) <= r


def near_root_sign(x, y):
    for (x0, y0), (x1, y1) in zip(ROOT_SIGN, ROOT_SIGN[1:]):
        dx, dy = x1 - x0, y1 - y0
        t = max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / (dx * dx + dy * dy)))
        if math.hypot(x - (x0 + t * dx), y - (y0 + t * dy)) <= ROOT_WIDTH / 2:
            return True
    return False


def colour_at(x, y):
    """The design's colour at a point of the 256 grid, or None outside the tile."""
    if not inside_tile(x, y):
        return None
    if near_root_sign(x, y):
        return ROOT_COLOUR
    return TILE_COLOUR if inside_tile(x, y, EDGE_WIDTH) else EDGE_COLOUR


def png(size):
    sub = 4 if size >= 64 else 8
    scale = 256 / size
    rows = b""
    for py in range(size):
        row = bytearray(b"\0")
        for px in range(size):
            r = g = b = hits = 0
            for j in range(sub):
                for i in range(sub):
                    c = colour_at((px + (i + 0.5) / sub) * scale, (py + (j + 0.5) / sub) * scale)
                    if c:
                        r, g, b, hits = r + c[0], g + c[1], b + c[2], hits + 1
            if hits:
                row += bytes((round(r / hits), round(g / hits), round(b / hits), round(255 * hits / sub**2)))
            else:
                row += bytes(4)
        rows += bytes(row)
    return rgba_png(size, size, rows)


def svg():
    left, top, right, bottom = TILE
    hexa = lambda c: "#%02x%02x%02x" % c
    half = EDGE_WIDTH / 2
    points = " ".join("%g,%g" % p for p in ROOT_SIGN)
    return f"""<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">
  <rect x="{left + half}" y="{top + half}" width="{right - left - EDGE_WIDTH}" height="{bottom - top - EDGE_WIDTH}"
        rx="{TILE_RADIUS - half}" fill="{hexa(TILE_COLOUR)}" stroke="{hexa(EDGE_COLOUR)}" stroke-width="{EDGE_WIDTH}"/>
  <polyline points="{points}" fill="none" stroke="{hexa(ROOT_COLOUR)}" stroke-width="{ROOT_WIDTH}"
            stroke-linecap="round" stroke-linejoin="round"/>
</svg>
"""


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "resources",
                                                               "program-icon")
    os.makedirs(out, exist_ok=True)
    with open(os.path.join(out, "zalvetta.svg"), "w") as f:
        f.write(svg())
    for size in SIZES:
        with open(os.path.join(out, "%d.png" % size), "wb") as f:
            f.write(png(size))


if __name__ == "__main__":
    main()
