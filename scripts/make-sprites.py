#!/usr/bin/env python3
"""Draws the interface's flat-style sprites into content/sprites/ui/, the shop's
weapon pictures into content/sprites/weapons/ (each plain and with the glow of the
chosen card); with --icons DIR, only the desktop icon at the icon theme's sizes, into
DIR/hicolor/<size>x<size>/apps/ (the build draws it there for the package).

Only the standard library: shapes are signed distances or inside tests, edges are
anti-aliased, PNGs are written with zlib and struct. Shapes that the content tints
are drawn white. Panels are drawn at half the size they are shown at: a uniform
stretch keeps their corners round.

    python3 scripts/make-sprites.py
    python3 scripts/make-sprites.py --icons build/release/packaging/icons
"""
import math
import os
import struct
import sys
import zlib

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
SPRITES = os.path.join(ROOT, "content", "sprites")
OUT = os.path.join(SPRITES, "ui")
WHITE = (255, 255, 255)


def write_png(name, width, height, pixels, folder=None):
    """pixels: rows from the top, each a bytearray of RGBA."""
    raw = b"".join(b"\x00" + bytes(row) for row in pixels)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9))
    png += chunk(b"IEND", b"")
    with open(os.path.join(folder or OUT, name), "wb") as f:
        f.write(png)


def blank(width, height):
    return [bytearray(width * 4) for _ in range(height)]


def blend(pixels, x, y, rgb, coverage):
    """Paints rgb over the pixel with the given coverage (source-over)."""
    if coverage <= 0:
        return
    coverage = min(coverage, 1.0)
    row = pixels[y]
    i = x * 4
    dst_a = row[i + 3] / 255.0
    out_a = coverage + dst_a * (1 - coverage)
    for c in range(3):
        dst = row[i + c] / 255.0
        src = rgb[c] / 255.0
        row[i + c] = round(255 * (src * coverage + dst * dst_a * (1 - coverage)) / out_a)
    row[i + 3] = round(255 * out_a)


def fill_distance(pixels, width, height, distance, rgb, alpha=1.0):
    """Fills where the signed distance (pixels, negative inside) is below 0, with a one-pixel soft edge."""
    for y in range(height):
        for x in range(width):
            d = distance(x + 0.5, y + 0.5)
            blend(pixels, x, y, rgb, alpha * max(0.0, min(1.0, 0.5 - d)))


def fill_inside(pixels, width, height, inside, rgb, samples=4):
    """Fills where inside(x, y) holds, supersampled for smooth edges."""
    step = 1.0 / samples
    for y in range(height):
        for x in range(width):
            hits = 0
            for sy in range(samples):
                for sx in range(samples):
                    hits += inside(x + (sx + 0.5) * step, y + (sy + 0.5) * step)
            blend(pixels, x, y, rgb, hits / (samples * samples))


def rounded_rect(cx, cy, half_w, half_h, radius):
    def distance(x, y):
        qx = abs(x - cx) - (half_w - radius)
        qy = abs(y - cy) - (half_h - radius)
        outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
        return outside + min(max(qx, qy), 0.0) - radius
    return distance


def circle(cx, cy, radius):
    return lambda x, y: math.hypot(x - cx, y - cy) - radius


def ring(cx, cy, radius, thickness):
    return lambda x, y: abs(math.hypot(x - cx, y - cy) - radius) - thickness / 2


def in_box(x, y, left, top, right, bottom):
    return left <= x <= right and top <= y <= bottom


def in_polygon(x, y, points):
    inside = False
    j = len(points) - 1
    for i, (xi, yi) in enumerate(points):
        xj, yj = points[j]
        if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
            inside = not inside
        j = i
    return inside


def panel(name, width, height, radius):
    pixels = blank(width, height)
    fill_distance(pixels, width, height, rounded_rect(width / 2, height / 2, width / 2 - 1, height / 2 - 1, radius), WHITE)
    write_png(name, width, height, pixels)


def coin():
    size = 96
    pixels = blank(size, size)
    c = size / 2
    fill_distance(pixels, size, size, circle(c, c, 46), (214, 150, 20))
    fill_distance(pixels, size, size, circle(c, c - 2, 42), (255, 196, 40))
    fill_distance(pixels, size, size, ring(c, c - 2, 30, 5), (240, 170, 25))
    fill_distance(pixels, size, size, rounded_rect(c, c - 2, 6, 16, 5), (255, 236, 150))
    write_png("coin.png", size, size, pixels)


def key():
    size = 128
    pixels = blank(size, size)

    def inside(x, y):
        head = abs(math.hypot(x - 36, y - 64) - 20) <= 9
        shaft = in_box(x, y, 52, 57, 116, 71)
        teeth = in_box(x, y, 92, 71, 102, 92) or in_box(x, y, 106, 71, 116, 86)
        return head or shaft or teeth

    fill_inside(pixels, size, size, inside, WHITE)
    write_png("key.png", size, size, pixels)


def star():
    size = 128
    pixels = blank(size, size)
    c, outer, inner = size / 2, 60, 25
    points = []
    for k in range(10):
        radius = outer if k % 2 == 0 else inner
        angle = math.pi / 2 + k * math.pi / 5
        points.append((c + radius * math.cos(angle), c + 4 - radius * math.sin(angle)))
    fill_inside(pixels, size, size, lambda x, y: in_polygon(x, y, points), WHITE)
    write_png("star.png", size, size, pixels)


def gear():
    size = 96
    pixels = blank(size, size)
    c = size / 2

    def inside(x, y):
        r = math.hypot(x - c, y - c)
        angle = math.atan2(y - c, x - c)
        tooth = math.cos(8 * angle) > 0.1
        return 15 <= r <= (40 if tooth else 31)

    fill_inside(pixels, size, size, inside, WHITE)
    write_png("icon_settings.png", size, size, pixels)


def arrow():
    # Points along +x, as the direction arrows expect at no rotation.
    size = 96
    pixels = blank(size, size)
    points = [(88, 48), (40, 12), (40, 34), (8, 34), (8, 62), (40, 62), (40, 84)]
    fill_inside(pixels, size, size, lambda x, y: in_polygon(x, y, points), WHITE)
    write_png("arrow.png", size, size, pixels)


def speaker():
    size = 96
    pixels = blank(size, size)
    body = [(10, 36), (30, 36), (54, 14), (54, 82), (30, 60), (10, 60)]

    def inside(x, y):
        waves = x > 60 and any(abs(math.hypot(x - 48, y - 48) - r) < 3.5 for r in (18, 30)) and abs(y - 48) < x - 48
        return in_polygon(x, y, body) or waves

    fill_inside(pixels, size, size, inside, WHITE)
    write_png("icon_sound.png", size, size, pixels)


def phone_buzz():
    size = 96
    pixels = blank(size, size)

    def inside(x, y):
        phone = in_box(x, y, 32, 12, 64, 84) and not in_box(x, y, 37, 20, 59, 72)
        buzz = any(abs(x - bx) < 3 and 30 <= y <= 66 for bx in (20, 76, 10, 86) if (bx in (20, 76) or 36 <= y <= 60))
        return phone or buzz

    fill_inside(pixels, size, size, inside, WHITE)
    write_png("icon_vibration.png", size, size, pixels)


def bag():
    size = 96
    pixels = blank(size, size)
    fill_distance(pixels, size, size, ring(48, 36, 16, 7), WHITE)
    fill_distance(pixels, size, size, rounded_rect(48, 60, 34, 28, 9), WHITE)
    write_png("icon_shop.png", size, size, pixels)


def joystick():
    size = 256
    pixels = blank(size, size)
    c = size / 2
    fill_distance(pixels, size, size, circle(c, c, 124), WHITE, 0.18)
    fill_distance(pixels, size, size, ring(c, c, 120, 6), WHITE, 0.7)
    write_png("joystick_background.png", size, size, pixels)

    size = 128
    pixels = blank(size, size)
    c = size / 2
    fill_distance(pixels, size, size, circle(c, c + 3, 58), (0, 0, 0), 0.25)
    fill_distance(pixels, size, size, circle(c, c, 58), WHITE)
    fill_distance(pixels, size, size, ring(c, c, 44, 4), (220, 226, 236))
    write_png("joystick_handle.png", size, size, pixels)


def sword():
    size = 256
    pixels = blank(size, size)

    # Drawn upright, then the whole picture is read through a 45 degree turn.
    def turned(inside):
        cos45 = math.cos(math.pi / 4)

        def test(x, y):
            dx, dy = x - 128, y - 128
            return inside(128 + dx * cos45 - dy * cos45, 128 + dx * cos45 + dy * cos45)
        return test

    blade = [(128, 14), (146, 40), (146, 170), (110, 170), (110, 40)]
    fill_inside(pixels, size, size, turned(lambda x, y: in_polygon(x, y, blade)), (214, 224, 236))
    fill_inside(pixels, size, size, turned(lambda x, y: in_polygon(x, y, [(128, 14), (146, 40), (146, 170), (128, 170)])),
                (176, 190, 208))
    fill_inside(pixels, size, size, turned(lambda x, y: in_box(x, y, 84, 168, 172, 186)), (240, 176, 40))
    fill_inside(pixels, size, size, turned(lambda x, y: in_box(x, y, 118, 186, 138, 228)), (120, 72, 40))
    fill_inside(pixels, size, size, turned(lambda x, y: math.hypot(x - 128, y - 236) <= 12), (240, 176, 40))
    write_png("weapon_booster.png", size, size, pixels)


def turned45(inside, c=128):
    """The inside test read through a 45 degree turn about (c, c): upright shapes lie diagonally."""
    cos45 = math.cos(math.pi / 4)

    def test(x, y):
        dx, dy = x - c, y - c
        return inside(c + dx * cos45 - dy * cos45, c + dx * cos45 + dy * cos45)
    return test


STEEL, STEEL_DARK, GOLD, WOOD, GRIP = (214, 224, 236), (168, 182, 202), (240, 176, 40), (150, 96, 52), (70, 52, 44)


def hilt(parts, guard_half=34, top=170):
    parts.append((lambda x, y: in_box(x, y, 128 - guard_half, top, 128 + guard_half, top + 16), GOLD))
    parts.append((lambda x, y: in_box(x, y, 119, top + 16, 137, top + 58), GRIP))
    parts.append((lambda x, y: math.hypot(x - 128, y - top - 66) <= 11, GOLD))


def weapon_parts(name):
    """Upright shapes (inside test, colour), drawn in order; the tip points up."""
    parts = []
    if name == "DefaultSword":
        parts.append((lambda x, y: in_polygon(x, y, [(128, 16), (144, 40), (144, 170), (112, 170), (112, 40)]), STEEL))
        parts.append((lambda x, y: in_polygon(x, y, [(128, 16), (144, 40), (144, 170), (128, 170)]), STEEL_DARK))
        hilt(parts)
    elif name == "BattleAxe":
        parts.append((lambda x, y: in_box(x, y, 120, 40, 136, 236), WOOD))
        parts.append((lambda x, y: in_polygon(x, y, [(136, 50), (196, 26), (214, 80), (196, 134), (136, 110)]), STEEL))
        parts.append((lambda x, y: in_polygon(x, y, [(120, 56), (78, 40), (66, 80), (78, 120), (120, 104)]), STEEL_DARK))
        parts.append((lambda x, y: math.hypot(x - 128, y - 34) <= 12, GOLD))
    elif name == "JediSword":
        parts.append((lambda x, y: in_box(x, y, 110, 14, 146, 172) and (y > 32 or math.hypot(x - 128, y - 32) <= 18),
                      (120, 230, 255)))
        parts.append((lambda x, y: in_box(x, y, 120, 20, 136, 172), (235, 252, 255)))
        parts.append((lambda x, y: in_box(x, y, 112, 172, 144, 236), (150, 156, 168)))
        parts.append((lambda x, y: in_box(x, y, 112, 190, 144, 198) or in_box(x, y, 112, 210, 144, 218), (60, 64, 76)))
    elif name == "FFSword":
        parts.append((lambda x, y: in_polygon(x, y, [(100, 20), (160, 10), (160, 170), (96, 170)]), STEEL))
        parts.append((lambda x, y: in_box(x, y, 104, 40, 152, 150) and abs(((x - 104) // 16) % 2) == 0 and 60 < y < 130,
                      STEEL_DARK))
        hilt(parts, guard_half=44)
    elif name == "Chainsaw":
        parts.append((lambda x, y: in_box(x, y, 110, 20, 146, 150) and (y > 38 or math.hypot(x - 128, y - 38) <= 18),
                      (200, 204, 212)))
        parts.append((lambda x, y: (in_box(x, y, 104, 30, 152, 150) and not in_box(x, y, 110, 30, 146, 150)
                                    and int(y) % 12 < 6), (60, 60, 66)))
        parts.append((lambda x, y: in_box(x, y, 96, 150, 160, 206), (240, 130, 30)))
        parts.append((lambda x, y: in_box(x, y, 116, 206, 140, 238), GRIP))
    elif name == "DoubleFFSword":
        parts.append((lambda x, y: in_polygon(x, y, [(128, 10), (146, 34), (146, 112), (110, 112), (110, 34)]), (230, 90, 80)))
        parts.append((lambda x, y: in_polygon(x, y, [(128, 246), (146, 222), (146, 144), (110, 144), (110, 222)]),
                      (230, 90, 80)))
        parts.append((lambda x, y: in_box(x, y, 90, 112, 166, 124) or in_box(x, y, 90, 132, 166, 144), GOLD))
        parts.append((lambda x, y: in_box(x, y, 118, 124, 138, 132), GRIP))
    return parts


def weapons():
    folder = os.path.join(SPRITES, "weapons")
    os.makedirs(folder, exist_ok=True)
    size = 256
    for name in ["DefaultSword", "BattleAxe", "JediSword", "FFSword", "Chainsaw", "DoubleFFSword"]:
        for active in (False, True):
            pixels = blank(size, size)
            if active:
                fill_distance(pixels, size, size, circle(128, 128, 118), (255, 214, 90), 0.22)
                fill_distance(pixels, size, size, circle(128, 128, 86), (255, 230, 140), 0.25)
            for inside, rgb in weapon_parts(name):
                fill_inside(pixels, size, size, turned45(inside), rgb)
            write_png(name + ("Active" if active else "") + ".png", size, size, pixels, folder)


def glow():
    """A soft disc, opaque at the centre and fading to nothing at the rim."""
    size = 256
    pixels = blank(size, size)
    c = size / 2
    for y in range(size):
        for x in range(size):
            r = math.hypot(x + 0.5 - c, y + 0.5 - c) / c
            if r < 1:
                blend(pixels, x, y, WHITE, (1 - r) ** 1.5)
    write_png("glow.png", size, size, pixels)


def segment(ax, ay, bx, by, radius):
    """A capsule: the points within radius of the segment from a to b."""
    def distance(x, y):
        dx, dy = bx - ax, by - ay
        t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
        return math.hypot(x - ax - t * dx, y - ay - t * dy) - radius
    return distance


def polygon(points):
    """Signed distance to a simple polygon, negative inside."""
    def distance(x, y):
        nearest = float("inf")
        j = len(points) - 1
        for i, (xi, yi) in enumerate(points):
            xj, yj = points[j]
            nearest = min(nearest, segment(xi, yi, xj, yj, 0)(x, y))
            j = i
        return -nearest if in_polygon(x, y, points) else nearest
    return distance


def grown(distance, amount):
    return lambda x, y: distance(x, y) - amount


def icon_shapes(size):
    """The icon in unit coordinates (y down): the sword flying up and to the right, the hero
    dragged along by one hand on its grip, over the level's floor. Returns (distance, colour)
    in drawing order; every part gets a dark outline as the game's meshes do, and thin parts
    gain half a pixel so that the smallest sizes keep them."""
    angle = math.radians(40)
    grip_x, grip_y = 0.52, 0.36

    def placed(x, y):
        # The sword is laid out upright about its grip, then turned and placed.
        c, s = math.cos(angle), math.sin(angle)
        return grip_x + x * c - y * s, grip_y + x * s + y * c

    blade_outline = [(0, -0.39), (0.065, -0.31), (0.065, -0.07), (-0.065, -0.07), (-0.065, -0.31)]
    blade = polygon([placed(x, y) for x, y in blade_outline])
    bevel = polygon([placed(x, y) for x, y in blade_outline[:3] + [(0, -0.07)]])
    guard = segment(*placed(-0.13, -0.045), *placed(0.13, -0.045), 0.03)
    grip = segment(*placed(0, -0.02), *placed(0, 0.08), 0.027)
    pommel = circle(*placed(0, 0.105), 0.036)

    skin, shade = (244, 200, 154), (212, 162, 118)
    hand = placed(0, 0.03)
    shoulder = (0.41, 0.53)
    hip = (0.33, 0.70)
    bold = 0.5 / size
    limb = lambda a, b, radius: segment(*a, *b, radius + bold)
    parts = [
        (limb((0.37, 0.57), (0.23, 0.65), 0.03), shade),        # the free arm, behind
        (limb(hip, (0.24, 0.83), 0.038), shade),                 # legs
        (limb(hip, (0.37, 0.86), 0.038), skin),
        (limb((0.40, 0.56), (0.34, 0.67), 0.062), skin),         # torso
        (circle(0.31, 0.46, 0.068 + bold), skin),                # head
        (blade, (222, 230, 240)), (guard, GOLD), (grip, GRIP), (pommel, GOLD),
        (limb(hand, shoulder, 0.032), skin),                     # the arm that holds on
    ]
    tile = rounded_rect(0.5, 0.5, 0.47, 0.47, 0.17)
    shapes = [(tile, (52, 64, 80)), (lambda x, y: max(tile(x, y), 0.88 - y), (112, 190, 120))]
    for distance, rgb in parts:
        shapes += [(grown(distance, max(0.02, 0.6 / size)), (34, 26, 24)), (distance, rgb)]
        if distance is blade:
            shapes.append((bevel, (168, 182, 202)))
    return shapes


def icons(root):
    for size in (16, 24, 32, 48, 64, 128, 256, 512):
        pixels = blank(size, size)
        for distance, rgb in icon_shapes(size):
            fill_distance(pixels, size, size, lambda x, y: size * distance(x / size, y / size), rgb)
        folder = os.path.join(root, "hicolor", "%dx%d" % (size, size), "apps")
        os.makedirs(folder, exist_ok=True)
        write_png("hiltfall.png", size, size, pixels, folder)


def main():
    os.makedirs(OUT, exist_ok=True)
    panel("panel.png", 480, 600, 40)
    panel("button.png", 320, 90, 45)
    panel("button_square.png", 80, 80, 22)
    panel("hud_pill.png", 200, 56, 28)
    coin()
    key()
    star()
    gear()
    arrow()
    speaker()
    phone_buzz()
    bag()
    joystick()
    sword()
    glow()
    weapons()


if __name__ == "__main__":
    if sys.argv[1:2] == ["--icons"] and len(sys.argv) == 3:
        icons(sys.argv[2])
    else:
        main()
