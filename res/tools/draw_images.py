# Run: python3 res/tools/draw_images.py (from any folder); it rewrites res/Toolbar.bmp, res/KORVAN.ico, res/KORVANDoc.ico.
"""Draws the toolbar strip and the two icons as 4-bit, 16-colour images, written byte by byte."""

import math
import struct
from pathlib import Path

RES = Path(__file__).resolve().parent.parent

# The standard 16-colour palette, as (red, green, blue).
PALETTE = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
BLACK, DARK_RED, DARK_GREEN, DARK_YELLOW = 0, 1, 2, 3
DARK_BLUE, DARK_MAGENTA, DARK_CYAN, LIGHT_GREY = 4, 5, 6, 7
DARK_GREY, RED, GREEN, YELLOW = 8, 9, 10, 11
BLUE, MAGENTA, CYAN, WHITE = 12, 13, 14, 15

# Letters of the pixel-art grids below.
INK = {
    '.': LIGHT_GREY, 'K': BLACK, 'D': DARK_GREY, 'W': WHITE,
    'Y': YELLOW, 'y': DARK_YELLOW, 'b': DARK_BLUE, 'B': BLUE,
    'c': DARK_CYAN, 'G': GREEN,
}

# The nine toolbar images, 16 by 15 pixels each, in button order. Their 3-D parts use only black,
# dark grey, light grey and white, the colours the toolbar swaps for the user's button colours.
TOOLBAR_IMAGES = [
    # New: a blank sheet with a folded corner.
    """
    ................
    ...KKKKKKKK.....
    ...KWWWWWWKK....
    ...KWWWWWWKWK...
    ...KWWWWWWKWWK..
    ...KWWWWWWKKKKK.
    ...KWWWWWWWWWWK.
    ...KWWWWWWWWWWK.
    ...KWWWWWWWWWWK.
    ...KWWWWWWWWWWK.
    ...KWWWWWWWWWWK.
    ...KWWWWWWWWWWK.
    ...KWWWWWWWWWWK.
    ...KKKKKKKKKKKK.
    ................
    """,
    # Open: a folder whose front flap swings open.
    """
    ................
    ................
    ................
    .KKKKK..........
    KyyyyyKKKKKKK...
    KyWWWWWWWWWyK...
    KyWyyyyyyyyyK...
    KyWyyKKKKKKKKKKK
    KyWyKYYYYYYYYYYK
    KyWKYYYYYYYYYYK.
    KyKYYYYYYYYYYK..
    KKYYYYYYYYYYK...
    KKKKKKKKKKKK....
    ................
    ................
    """,
    # Save: a diskette with its label and metal shutter.
    """
    ................
    .KKKKKKKKKKKKKK.
    .KcKWWWWWWWWKcK.
    .KcKWWWWWWWWKKK.
    .KcKWWWWWWWWKcK.
    .KcKWWWWWWWWKcK.
    .KccKKKKKKKKccK.
    .KccccccccccccK.
    .KccKKKKKKKKKcK.
    .KccKWWWKKDWKcK.
    .KccKWWWKKDWKcK.
    .KccKWWWKKDWKcK.
    .KccKWWWWWWWKcK.
    ..KKKKKKKKKKKKK.
    ................
    """,
    # Cut: open scissors, blades up.
    """
    ................
    ....K.....K.....
    ....K.....K.....
    ....KK...KK.....
    .....K...K......
    .....KK.KK......
    ......KKK.......
    .......K........
    ......bKbb......
    ....bbb..bbb....
    ...b..b..b..b...
    ...b..b..b..b...
    ...b..b..b..b...
    ....bb....bb....
    ................
    """,
    # Copy: two overlapping sheets with lines of text.
    """
    KKKKKK..........
    KWWWWKK.........
    KWKKWKWK........
    KWWWWKKKK.......
    KWKKKKWWK.......
    KWWWWWKKKKKK....
    KWKKKKKWWWWKK...
    KWWWWWKWKKWKWK..
    KWKKKKKWWWWKKKK.
    KWWWWWKWKKKKKWK.
    KKKKKKKWWWWWWWK.
    ......KWKKKKKWK.
    ......KWWWWWWWK.
    ......KWKKKKKWK.
    ......KKKKKKKKK.
    """,
    # Paste: a clipboard with a sheet on it.
    """
    ................
    .....KKKKK......
    .KKKKDWWWDKKKK..
    .KyyKDDDDDKyyK..
    .KyyyKKKKKyyyK..
    .KyyyyyyyyyyyK..
    .KyyyyKKKKKKK...
    .KyyyyKWWWWWKK..
    .KyyyyKWKKKWKWK.
    .KyyyyKWWWWWKKKK
    .KyyyyKWKKKKKWWK
    .KyyyyKWWWWWWWWK
    .KKKKKKWKKKKKKWK
    ......KWWWWWWWWK
    ......KKKKKKKKKK
    """,
    # Print: a printer with a sheet coming out.
    """
    ................
    ....KKKKKKKKK...
    ....KWWWWWWWK...
    ....KWKKKKKWK...
    ...KWWWWWWWWK...
    ..KWKKKKKKKWK...
    .KKKKKKKKKKKKKK.
    .KWWWWWWWWWWWWK.
    .KW.........GWK.
    .KW..........WK.
    .KDDDDDDDDDDDDK.
    .KWWWWWWWWWWWWK.
    .KDDKWWWWWWKDDK.
    ..KKKKKKKKKKKK..
    ................
    """,
    # About: a question mark.
    """
    ................
    ......bbbb......
    ....bbBBBBbb....
    ...bBBb..bBBb...
    ...bBBb..bBBb...
    ....bb...bBBb...
    ........bBBb....
    .......bBBb.....
    ......bBBb......
    ......bBBb......
    .......bb.......
    ......bbbb......
    ......bBBb......
    ......bBBb......
    .......bb.......
    """,
    # Context help: the arrow pointer with a question mark.
    """
    K...............
    KK..............
    KWK.............
    KWWK.......bbb..
    KWWWK.....bBBBb.
    KWWWWK...bBb.bBb
    KWWWWWK..bBb.bBb
    KWWWWWWK..b..bBb
    KWWWWWWWK...bBb.
    KWWWWKKKKK.bBb..
    KWWKWWK....bBb..
    KWK.KWWK....b...
    KK..KWWK...bBb..
    K....KWWK..bBb..
    .....KKK....b...
    """,
]


def grid(text):
    rows = [line.strip() for line in text.strip().splitlines()]
    return [[INK[ch] for ch in row] for row in rows]


class Canvas:
    def __init__(self, width, height, ground):
        self.width, self.height = width, height
        self.pixels = [[ground] * width for _ in range(height)]

    def set(self, x, y, colour):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.pixels[y][x] = colour

    def get(self, x, y):
        return self.pixels[y][x]

    def rect(self, x0, y0, x1, y1, colour):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.set(x, y, colour)

    def frame(self, colour):
        for x in range(self.width):
            self.set(x, 0, colour)
            self.set(x, self.height - 1, colour)
        for y in range(self.height):
            self.set(0, y, colour)
            self.set(self.width - 1, y, colour)

    def line(self, x0, y0, x1, y1, colour):
        steps = max(abs(x1 - x0), abs(y1 - y0), 1)
        for i in range(steps + 1):
            self.set(round(x0 + (x1 - x0) * i / steps), round(y0 + (y1 - y0) * i / steps), colour)

    def stamp(self, x0, y0, image):
        for y, row in enumerate(image):
            for x, colour in enumerate(row):
                self.set(x0 + x, y0 + y, colour)

    def fill_polygon(self, points, colour):
        """Fills every pixel whose centre lies inside the polygon (even-odd rule)."""
        for y in range(self.height):
            for x in range(self.width):
                if inside(points, x + 0.5, y + 0.5):
                    self.set(x, y, colour)

    def outline_around(self, body, ground, colour):
        """Paints the ground pixels that touch colour body in the four directions."""
        edge = []
        for y in range(self.height):
            for x in range(self.width):
                if self.get(x, y) != ground:
                    continue
                neighbours = [(x - 1, y), (x + 1, y), (x, y - 1), (x, y + 1)]
                if any(0 <= u < self.width and 0 <= v < self.height and self.get(u, v) == body
                       for u, v in neighbours):
                    edge.append((x, y))
        for x, y in edge:
            self.set(x, y, colour)


def inside(points, px, py):
    result = False
    for (x0, y0), (x1, y1) in zip(points, points[1:] + points[:1]):
        if (y0 > py) != (y1 > py) and px < x0 + (py - y0) * (x1 - x0) / (y1 - y0):
            result = not result
    return result


# --- Files -------------------------------------------------------------------------------

def palette_bytes():
    return b''.join(struct.pack('<BBBB', b, g, r, 0) for r, g, b in PALETTE)


def info_header(width, height, image_bytes):
    return struct.pack('<IiiHHIIiiII', 40, width, height, 1, 4, 0, image_bytes, 0, 0, 16, 0)


def rows_4bit(canvas):
    """The pixels bottom row first, two to a byte, each row padded to 4 bytes."""
    stride = (canvas.width * 4 + 31) // 32 * 4
    out = bytearray()
    for row in reversed(canvas.pixels):
        packed = bytearray((row[i] << 4) | (row[i + 1] if i + 1 < len(row) else 0)
                           for i in range(0, len(row), 2))
        out += packed + bytes(stride - len(packed))
    return bytes(out)


def write_bmp(path, canvas):
    bits = rows_4bit(canvas)
    offset = 14 + 40 + 16 * 4
    header = struct.pack('<2sIHHI', b'BM', offset + len(bits), 0, 0, offset)
    path.write_bytes(header + info_header(canvas.width, canvas.height, len(bits)) + palette_bytes() + bits)


def icon_image(canvas):
    xor = rows_4bit(canvas)
    mask_stride = (canvas.width + 31) // 32 * 4
    and_mask = bytes(mask_stride * canvas.height)  # all zero: every pixel opaque
    size = len(xor) + len(and_mask)
    # The height counts both the colour rows and the mask rows.
    return info_header(canvas.width, 2 * canvas.height, size) + palette_bytes() + xor + and_mask


def write_ico(path, canvases):
    images = [icon_image(c) for c in canvases]
    out = struct.pack('<HHH', 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for canvas, image in zip(canvases, images):
        out += struct.pack('<BBBBHHII', canvas.width, canvas.height, 16, 0, 1, 4, len(image), offset)
        offset += len(image)
    path.write_bytes(out + b''.join(images))


# --- Pictures ----------------------------------------------------------------------------

def toolbar():
    canvas = Canvas(16 * len(TOOLBAR_IMAGES), 15, LIGHT_GREY)
    for i, art in enumerate(TOOLBAR_IMAGES):
        image = grid(art)
        assert len(image) == 15 and all(len(row) == 16 for row in image), f'toolbar image {i + 1} is not 16x15'
        canvas.stamp(16 * i, 0, image)
    return canvas


def joukowski_section(thickness, camber, incidence, chord_left, chord_right, y_mid, samples=360):
    """Outline of a Joukowski section, its chord mapped onto the pixels chord_left..chord_right
    and then turned nose up by incidence degrees about the chord's middle."""
    centre = complex(-thickness, camber)
    radius = abs(1 - centre)
    points = []
    for i in range(samples):
        angle = 2 * math.pi * i / samples
        zeta = centre + radius * complex(math.cos(angle), math.sin(angle))
        points.append(zeta + 1 / zeta)
    left = min(p.real for p in points)
    right = max(p.real for p in points)
    scale = (chord_right - chord_left) / (right - left)
    middle = (left + right) / 2
    turn = complex(math.cos(math.radians(-incidence)), math.sin(math.radians(-incidence)))
    x_mid = (chord_left + chord_right) / 2
    turned = [(p - middle) * scale * turn for p in points]
    return [(x_mid + p.real, y_mid - p.imag) for p in turned]


def solid_arrow(canvas, x0, x1, y, colour):
    """A rightward arrow with its tip at x1: a shaft of rows y and y + 1 and a head six rows high."""
    canvas.rect(x0, y, x1 - 2, y + 1, colour)
    for i in range(3):
        canvas.line(x1 - 2 + i, y - 2 + i, x1 - 2 + i, y + 3 - i, colour)


def chevron_arrow(canvas, x0, x1, y, colour):
    """A one-pixel rightward arrow, which stays readable where a solid head would be a blot."""
    canvas.line(x0, y, x1, y, colour)
    for back in (1, 2):
        canvas.set(x1 - back, y - back, colour)
        canvas.set(x1 - back, y + back, colour)


def application_icon(size):
    """The wind, three arrows, blowing onto the nose of a cambered section."""
    canvas = Canvas(size, size, RED)
    if size == 32:
        canvas.fill_polygon(joukowski_section(0.22, 0.09, 8, 11, 31, 16), YELLOW)
        canvas.outline_around(YELLOW, RED, BLACK)
        for y in (7, 15, 23):
            solid_arrow(canvas, 1, 8, y, GREEN)
    else:
        canvas.fill_polygon(joukowski_section(0.24, 0.09, 8, 6, 16, 8), YELLOW)
        canvas.outline_around(YELLOW, RED, BLACK)
        for y in (2, 8, 14):
            chevron_arrow(canvas, 0, 4, y, GREEN)
    return canvas


LETTERS = {
    'X': ["K.K", "K.K", ".K.", "K.K", "K.K"],
    '-': ["...", "...", "KKK", "...", "..."],
    'Y': ["K.K", "K.K", ".K.", ".K.", ".K."],
}


def text(canvas, x, y, word, colour):
    for letter in word:
        for dy, row in enumerate(LETTERS[letter]):
            for dx, ch in enumerate(row):
                if ch == 'K':
                    canvas.set(x + dx, y + dy, colour)
        x += 4


def document_icon(size):
    """Axes, a curve rising to a plateau, and the chart's name."""
    canvas = Canvas(size, size, RED)
    canvas.frame(BLACK)
    if size == 32:
        origin_x, origin_y, top, right = 5, 26, 4, 27
        curve_low, curve_high = origin_y - 2, top + 3
        text(canvas, 16, 19, 'X-Y', BLACK)
        for x, y in ((origin_x - 1, top + 1), (origin_x + 1, top + 1),
                     (right - 1, origin_y - 1), (right - 1, origin_y + 1)):
            canvas.set(x, y, GREEN)  # arrowheads; at 16 pixels they would crowd the letters
    else:
        origin_x, origin_y, top, right = 2, 13, 2, 13
        curve_low, curve_high = origin_y - 1, 8
        text(canvas, 4, 2, 'X-Y', BLACK)
    canvas.line(origin_x, origin_y, origin_x, top, GREEN)
    canvas.line(origin_x, origin_y, right, origin_y, GREEN)
    first, last = origin_x + 1, right - 1
    steps = 4 * (last - first)
    previous = None
    for i in range(steps + 1):
        t = i / steps
        rise = (1 - math.exp(-3.5 * t)) / (1 - math.exp(-3.5))
        point = (round(first + t * (last - first)), round(curve_low - rise * (curve_low - curve_high)))
        if previous:
            canvas.line(*previous, *point, CYAN)
        previous = point
    return canvas


def main():
    write_bmp(RES / 'Toolbar.bmp', toolbar())
    write_ico(RES / 'KORVAN.ico', [application_icon(32), application_icon(16)])
    write_ico(RES / 'KORVANDoc.ico', [document_icon(32), document_icon(16)])


if __name__ == '__main__':
    main()
