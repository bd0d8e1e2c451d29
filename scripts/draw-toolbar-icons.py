#!/usr/bin/env python3
"""Draws the toolbar's own icons (the fallback where the desktop's icon theme has none) into
resources/icons/ as 24 x 24 PNG files: print, copy, notes, calculations, chart, scale down and
scale up. Plain Python: each shape is sampled 4 x 4 times a pixel for smooth edges."""
import math
import os
import sys

from png_writer import rgba_png

SIZE = 24
SUB = 4

DARK = (55, 60, 70, 255)
WHITE = (255, 255, 255, 255)
PAPER_LINE = (120, 140, 170, 255)


class Canvas:
    def __init__(self):
        self.px = [[(0, 0, 0, 0)] * SIZE for _ in range(SIZE)]

    def shape(self, inside, colour):
        """Paints colour over every pixel in proportion to the share of its samples inside."""
        for y in range(SIZE):
            for x in range(SIZE):
                hits = 0
                for j in range(SUB):
                    for i in range(SUB):
                        if inside(x + (i + 0.5) / SUB, y + (j + 0.5) / SUB):
                            hits += 1
                if hits:
                    self.blend(x, y, colour, hits / (SUB * SUB))

    def blend(self, x, y, colour, cover):
        r, g, b, a = self.px[y][x]
        cr, cg, cb, ca = colour
        alpha = ca / 255 * cover
        out_a = alpha + a / 255 * (1 - alpha)
        if out_a == 0:
            return
        mix = lambda c, d: (c * alpha + d * (a / 255) * (1 - alpha)) / out_a
        self.px[y][x] = (round(mix(cr, r)), round(mix(cg, g)), round(mix(cb, b)), round(out_a * 255))

    def box(self, x0, y0, x1, y1, fill, outline=DARK, width=1.0):
        self.shape(lambda x, y: x0 <= x <= x1 and y0 <= y <= y1, outline)
        self.shape(lambda x, y: x0 + width <= x <= x1 - width and y0 + width <= y <= y1 - width, fill)

    def line(self, x0, y0, x1, y1, width, colour):
        dx, dy = x1 - x0, y1 - y0
        length2 = dx * dx + dy * dy

        def inside(x, y):
            t = max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / length2))
            return math.hypot(x - (x0 + t * dx), y - (y0 + t * dy)) <= width / 2

        self.shape(inside, colour)

    def disc(self, cx, cy, r, colour):
        self.shape(lambda x, y: math.hypot(x - cx, y - cy) <= r, colour)

    def ring(self, cx, cy, r, width, colour):
        self.shape(lambda x, y: abs(math.hypot(x - cx, y - cy) - r) <= width / 2, colour)

    def png(self):
        rows = b"".join(b"\0" + bytes(c for p in row for c in p) for row in self.px)
        return rgba_png(SIZE, SIZE, rows)


def print_icon(c):
    c.box(6.5, 2, 17.5, 9.5, WHITE)
    c.box(2, 8, 22, 17.5, (175, 178, 190, 255))
    c.disc(18.8, 11, 1.1, (60, 180, 75, 255))
    c.box(6, 14, 18, 22, WHITE)
    for y in (17, 19.5):
        c.line(8.5, y, 15.5, y, 1, PAPER_LINE)


def copy_icon(c):
    c.box(3, 2, 14, 16, WHITE)
    for y in (5.5, 8.5):
        c.line(5.5, y, 11.5, y, 1, PAPER_LINE)
    c.box(9, 8, 21, 22, WHITE)
    for y in (12, 15, 18):
        c.line(11.5, y, 18.5, y, 1, PAPER_LINE)


def notes_icon(c):
    c.box(5, 3.5, 19, 22, (255, 243, 160, 255))
    for x in (8.5, 12, 15.5):
        c.ring(x, 3.5, 1.3, 1, DARK)
    for y in (8.5, 11.5, 14.5, 17.5):
        c.line(7.5, y, 16.5, y, 1, PAPER_LINE)


def calculations_icon(c):
    c.box(4, 1.5, 20, 22.5, (95, 100, 112, 255))
    c.box(6, 3.5, 18, 8.5, (200, 228, 196, 255), (40, 60, 40, 255))
    for row in range(3):
        for col in range(3):
            x, y = 6.2 + col * 4.2, 10.6 + row * 3.9
            colour = (245, 150, 50, 255) if (row, col) == (2, 2) else (225, 228, 235, 255)
            c.shape(lambda px, py, x=x, y=y: x <= px <= x + 3.2 and y <= py <= y + 2.8, colour)


def chart_icon(c):
    for x0, top, colour in ((6, 13, (60, 110, 210, 255)), (11, 7, (60, 170, 80, 255)),
                            (16, 10, (215, 70, 60, 255))):
        c.box(x0, top, x0 + 4, 21, colour, DARK, 0.8)
    c.line(3.5, 2.5, 3.5, 21.5, 1.4, DARK)
    c.line(3.5, 21.5, 22, 21.5, 1.4, DARK)


def magnifier(c):
    c.disc(10, 10, 6.3, (215, 232, 250, 255))
    c.ring(10, 10, 6.3, 1.8, DARK)
    c.line(14.6, 14.6, 21, 21, 3, DARK)
    c.line(7, 10, 13, 10, 1.8, DARK)


def scale_down_icon(c):
    magnifier(c)


def scale_up_icon(c):
    magnifier(c)
    c.line(10, 7, 10, 13, 1.8, DARK)


ICONS = {
    "print": print_icon,
    "copy": copy_icon,
    "notes": notes_icon,
    "calculations": calculations_icon,
    "chart": chart_icon,
    "scale-down": scale_down_icon,
    "scale-up": scale_up_icon,
}


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "resources", "icons")
    os.makedirs(out, exist_ok=True)
    for name, draw in ICONS.items():
        canvas = Canvas()
        draw(canvas)
        with open(os.path.join(out, name + ".png"), "wb") as f:
            f.write(canvas.png())


if __name__ == "__main__":
    main()
