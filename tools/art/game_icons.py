#!/usr/bin/env python3
"""Draws the game menu's icons: one SVG per game, in tools/art/svg/game_icons/.

Each icon is a 220 x 220 unit tile in the house style: a lit cloth in the hue of
its menu tab (felt green for poker, navy for blackjack, burgundy for the rest), a
gold hairline, and one motif built from the same few pieces: cards, chips, dice,
gold marks. make_game_icons.sh renders them at twice that size.

    tools/art/game_icons.py [out_dir]
"""

import math
import os
import sys

SIZE = 220

GOLD = "#e8c36a"
GOLD_LIGHT = "#f3d98f"
GOLD_DEEP = "#b8923f"
CREAM = "#f4efe2"
INK = "#1b1b1e"
RED = "#b3232f"
CARD = "#fffdf8"

CLOTHS = {
    "poker": ("#22946a", "#0f5c41", "#083624"),
    "blackjack": ("#2f6497", "#173c62", "#0c2340"),
    "other": ("#952d3e", "#611725", "#3a0b15"),
}

# Suits in a 100 x 100 box.
SUITS = {
    "S": "M50 4 C70 26 96 42 96 62 C96 78 82 86 70 86 C62 86 56 82 53 76 C55 86 60 93 68 98 L32 98 "
         "C40 93 45 86 47 76 C44 82 38 86 30 86 C18 86 4 78 4 62 C4 42 30 26 50 4 Z",
    "H": "M50 96 C34 80 4 62 4 34 C4 16 18 4 32 4 C42 4 48 10 50 18 C52 10 58 4 68 4 C82 4 96 16 96 34 "
         "C96 62 66 80 50 96 Z",
    "D": "M50 2 C60 20 74 36 90 50 C74 64 60 80 50 98 C40 80 26 64 10 50 C26 36 40 20 50 2 Z",
    "C": "M50 4 C63 4 72 14 72 27 C72 34 69 40 64 44 C68 42 72 41 76 41 C88 41 98 51 98 64 C98 77 88 87 75 87 "
         "C66 87 58 82 54 74 C55 85 60 93 68 98 L32 98 C40 93 45 85 46 74 C42 82 34 87 25 87 C12 87 2 77 2 64 "
         "C2 51 12 41 24 41 C28 41 32 42 36 44 C31 40 28 34 28 27 C28 14 37 4 50 4 Z",
}
RED_SUITS = {"H", "D"}


def suit(kind, x, y, size, colour=None):
    """A suit centred on (x, y), size units tall."""
    s = size / 100
    fill = colour or (RED if kind in RED_SUITS else INK)
    return (f'<path d="{SUITS[kind]}" fill="{fill}" '
            f'transform="translate({x - 50 * s:.2f} {y - 50 * s:.2f}) scale({s:.4f})"/>')


def card(px, py, rank=None, kind=None, w=64, h=90, angle=0, back=False, pip=None):
    """A card whose bottom centre is at (px, py), turned by angle degrees about it."""
    r = w * 0.11
    parts = [f'<g transform="translate({px:.2f} {py:.2f}) rotate({angle:.2f}) translate({-w / 2:.2f} {-h:.2f})" '
             f'filter="url(#lift)">']
    if back:
        parts.append(f'<rect width="{w}" height="{h}" rx="{r:.1f}" fill="{CARD}" stroke="#9a958a" stroke-width="0.8"/>')
        parts.append(f'<rect x="{w * 0.09:.1f}" y="{w * 0.09:.1f}" width="{w * 0.82:.1f}" height="{h - w * 0.18:.1f}" '
                     f'rx="{r * 0.5:.1f}" fill="url(#backCloth)"/>')
        parts.append(f'<rect x="{w * 0.09:.1f}" y="{w * 0.09:.1f}" width="{w * 0.82:.1f}" height="{h - w * 0.18:.1f}" '
                     f'rx="{r * 0.5:.1f}" fill="url(#lattice)"/>')
        parts.append(f'<rect x="{w * 0.13:.1f}" y="{w * 0.13:.1f}" width="{w * 0.74:.1f}" height="{h - w * 0.26:.1f}" '
                     f'rx="{r * 0.35:.1f}" fill="none" stroke="{GOLD}" stroke-width="1.1"/>')
        parts.append(f'<circle cx="{w / 2:.1f}" cy="{h / 2:.1f}" r="{w * 0.2:.1f}" fill="#7a1d2b" stroke="{GOLD}" '
                     f'stroke-width="1.4"/>')
    else:
        colour = RED if kind in RED_SUITS else INK
        parts.append(f'<rect width="{w}" height="{h}" rx="{r:.1f}" fill="{CARD}" stroke="#9a958a" stroke-width="0.8"/>')
        size = h * 0.25
        parts.append(f'<text x="{w * 0.1:.1f}" y="{h * 0.07 + size * 0.78:.1f}" font-family="Roboto Slab" '
                     f'font-weight="bold" font-size="{size:.1f}" fill="{colour}">{rank}</text>')
        parts.append(suit(kind, w * 0.1 + size * 0.3, h * 0.07 + size * 1.18, size * 0.6))
        parts.append(suit(kind, w * 0.6, h * 0.64, pip or w * 0.5))
    parts.append('</g>')
    return "".join(parts)


def chip(cx, cy, r, rim, label="", inlay=CREAM, text_colour=None, spots=CREAM):
    """A chip seen from above, with edge spots, an inner ring and a value."""
    circumference = 2 * math.pi * (r * 0.84)
    dash = circumference / 12
    out = [f'<g filter="url(#lift)">',
           f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{rim}"/>',
           f'<circle cx="{cx}" cy="{cy}" r="{r * 0.84:.2f}" fill="none" stroke="{spots}" '
           f'stroke-width="{r * 0.26:.2f}" stroke-dasharray="{dash * 0.55:.2f} {dash * 1.45:.2f}"/>',
           f'<circle cx="{cx}" cy="{cy}" r="{r * 0.62:.2f}" fill="{inlay}"/>',
           f'<circle cx="{cx}" cy="{cy}" r="{r * 0.56:.2f}" fill="none" stroke="{rim}" stroke-width="1.2"/>']
    if label:
        size = r * (0.62 if len(label) == 1 else 0.46)
        out.append(f'<text x="{cx}" y="{cy + size * 0.36:.2f}" text-anchor="middle" font-family="Inter" '
                   f'font-weight="bold" font-size="{size:.1f}" fill="{text_colour or rim}">{label}</text>')
    out.append('</g>')
    return "".join(out)


def chip_stack(cx, base, r, rim, count, label=""):
    """Chips stacked upward, each a little higher than the one below."""
    out = []
    for i in range(count):
        y = base - i * r * 0.22
        out.append(f'<ellipse cx="{cx}" cy="{y + r * 0.12:.2f}" rx="{r}" ry="{r * 0.42:.2f}" fill="#000" '
                   f'fill-opacity="0.25"/>')
        out.append(f'<ellipse cx="{cx}" cy="{y:.2f}" rx="{r}" ry="{r * 0.42:.2f}" fill="{rim}" '
                   f'stroke="#000" stroke-opacity="0.25" stroke-width="0.8"/>')
        out.append(f'<ellipse cx="{cx}" cy="{y:.2f}" rx="{r * 0.84:.2f}" ry="{r * 0.35:.2f}" fill="none" '
                   f'stroke="{CREAM}" stroke-width="{r * 0.2:.2f}" stroke-dasharray="{r * 0.4:.1f} {r * 0.6:.1f}"/>')
    top = base - (count - 1) * r * 0.22
    out.append(f'<ellipse cx="{cx}" cy="{top:.2f}" rx="{r * 0.58:.2f}" ry="{r * 0.24:.2f}" fill="{CREAM}"/>')
    if label:
        out.append(f'<text x="{cx}" y="{top + r * 0.1:.2f}" text-anchor="middle" font-family="Inter" '
                   f'font-weight="bold" font-size="{r * 0.34:.1f}" fill="{rim}">{label}</text>')
    return '<g filter="url(#lift)">' + "".join(out) + '</g>'


PIPS = {
    1: [(0.5, 0.5)],
    2: [(0.27, 0.27), (0.73, 0.73)],
    3: [(0.25, 0.25), (0.5, 0.5), (0.75, 0.75)],
    4: [(0.27, 0.27), (0.73, 0.27), (0.27, 0.73), (0.73, 0.73)],
    5: [(0.25, 0.25), (0.75, 0.25), (0.5, 0.5), (0.25, 0.75), (0.75, 0.75)],
    6: [(0.28, 0.23), (0.72, 0.23), (0.28, 0.5), (0.72, 0.5), (0.28, 0.77), (0.72, 0.77)],
}


def die(cx, cy, size, face, angle=0):
    """An ivory die; as on a sic bo table, the one and the four are red."""
    colour = RED if face in (1, 4) else INK
    pip = size * (0.13 if face == 1 else 0.095)
    out = [f'<g transform="translate({cx} {cy}) rotate({angle}) translate({-size / 2} {-size / 2})" '
           f'filter="url(#lift)">',
           f'<rect width="{size}" height="{size}" rx="{size * 0.2:.1f}" fill="#fbf7ec" stroke="#b9b19c" '
           f'stroke-width="1"/>',
           f'<rect x="{size * 0.05:.1f}" y="{size * 0.05:.1f}" width="{size * 0.9:.1f}" height="{size * 0.9:.1f}" '
           f'rx="{size * 0.17:.1f}" fill="none" stroke="#ffffff" stroke-width="1.2" stroke-opacity="0.8"/>']
    for px, py in PIPS[face]:
        out.append(f'<circle cx="{px * size:.1f}" cy="{py * size:.1f}" r="{pip:.1f}" fill="{colour}"/>')
    out.append('</g>')
    return "".join(out)


def badge(cx, cy, r, text, size=None, fill=GOLD, ink=INK, points=0):
    """A gold roundel (or a star of `points` points) carrying a short word."""
    if points:
        pts = []
        for i in range(points * 2):
            a = math.pi * i / points - math.pi / 2
            rr = r if i % 2 == 0 else r * 0.82
            pts.append(f"{cx + rr * math.cos(a):.1f},{cy + rr * math.sin(a):.1f}")
        shape = f'<polygon points="{" ".join(pts)}" fill="url(#goldFace)" stroke="{GOLD_DEEP}" stroke-width="1"/>'
    else:
        shape = (f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="url(#goldFace)" stroke="{GOLD_DEEP}" '
                 f'stroke-width="1.2"/><circle cx="{cx}" cy="{cy}" r="{r * 0.84:.1f}" fill="none" '
                 f'stroke="{ink}" stroke-opacity="0.35" stroke-width="1"/>')
    size = size or r * 0.8
    return (f'<g filter="url(#lift)">{shape}<text x="{cx}" y="{cy + size * 0.36:.1f}" text-anchor="middle" '
            f'font-family="Roboto Slab" font-weight="bold" font-size="{size:.1f}" fill="{ink}">{text}</text></g>')


def fan(cx, base, cards, spread, w=58, h=82, lift=0):
    """Cards fanned about a point below their middle; cards are (rank, suit) or None for a back."""
    out = []
    n = len(cards)
    for i, c in enumerate(cards):
        angle = (i - (n - 1) / 2) * spread
        rad = math.radians(angle)
        px = cx + math.sin(rad) * lift
        py = base - (1 - math.cos(rad)) * lift
        if c is None:
            out.append(card(px, py, w=w, h=h, angle=angle, back=True))
        else:
            out.append(card(px, py, c[0], c[1], w=w, h=h, angle=angle))
    return "".join(out)


def tile(tab, body):
    centre, mid, edge = CLOTHS[tab]
    return f'''<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" width="{SIZE}" height="{SIZE}" viewBox="0 0 {SIZE} {SIZE}">
  <defs>
    <radialGradient id="cloth" cx="88" cy="70" r="190" gradientUnits="userSpaceOnUse">
      <stop offset="0" stop-color="{centre}"/>
      <stop offset="0.55" stop-color="{mid}"/>
      <stop offset="1" stop-color="{edge}"/>
    </radialGradient>
    <radialGradient id="backCloth" cx="0.5" cy="0.5" r="0.7">
      <stop offset="0" stop-color="#8c2635"/>
      <stop offset="1" stop-color="#641521"/>
    </radialGradient>
    <linearGradient id="goldFace" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="{GOLD_LIGHT}"/>
      <stop offset="1" stop-color="#d3a94c"/>
    </linearGradient>
    <pattern id="lattice" width="7" height="7" patternUnits="userSpaceOnUse">
      <path d="M-1 -1 L8 8 M8 -1 L-1 8" stroke="{GOLD}" stroke-width="0.5" stroke-opacity="0.55" fill="none"/>
    </pattern>
    <!-- A soft shadow under each piece: blur, offset and merge (rsvg drops feDropShadow). -->
    <filter id="lift" x="-30%" y="-30%" width="160%" height="160%">
      <feGaussianBlur in="SourceAlpha" stdDeviation="2.6"/>
      <feOffset dx="0" dy="3" result="blur"/>
      <feComponentTransfer><feFuncA type="linear" slope="0.5"/></feComponentTransfer>
      <feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge>
    </filter>
    <clipPath id="inside"><rect x="0" y="0" width="{SIZE}" height="{SIZE}" rx="36"/></clipPath>
  </defs>
  <rect width="{SIZE}" height="{SIZE}" rx="36" fill="url(#cloth)"/>
  <g clip-path="url(#inside)">
{body}
  </g>
  <rect x="7" y="7" width="{SIZE - 14}" height="{SIZE - 14}" rx="30" fill="none" stroke="{GOLD}" stroke-opacity="0.55" stroke-width="1.5"/>
</svg>
'''


def print_ring(r=78, opacity=0.22):
    """A printed ring on the cloth, as round a betting spot."""
    return (f'<circle cx="110" cy="110" r="{r}" fill="none" stroke="{GOLD}" stroke-opacity="{opacity}" '
            f'stroke-width="2"/>')


# --- the icons -----------------------------------------------------------------


def jubilee_draw():
    return (print_ring() + fan(100, 172, [("A", "S"), ("K", "S")], 14, w=78, h=110, lift=30) +
            badge(160, 150, 34, "BONUS", size=13, points=12))


def baccarat():
    return (card(84, 148, "9", "H", w=70, h=98, angle=-10) + card(136, 144, "K", "C", w=70, h=98, angle=9) +
            chip(78, 166, 26, "#2c5fa8", "P") + chip(142, 166, 26, RED, "B"))


def stud_poker():
    trunk = ('<path d="M120 184 C118 150 122 118 134 86" stroke="#6b4a22" stroke-width="9" fill="none" '
             'stroke-linecap="round"/>')
    fronds = "".join(
        f'<path d="M134 86 q{dx} {dy} {ex} {ey} q{-dx * 0.2:.1f} {-dy * 0.6:.1f} {-ex} {-ey} z" fill="{GOLD}" '
        f'fill-opacity="0.9"/>' for dx, dy, ex, ey in
        [(-30, -26, -52, 2), (-16, -34, -26, -30), (10, -38, 16, -40), (34, -26, 50, -10), (30, -4, 46, 24)])
    sun = f'<circle cx="62" cy="62" r="22" fill="{GOLD_LIGHT}" fill-opacity="0.35"/>'
    return sun + trunk + fronds + fan(96, 194, [("A", "D"), ("K", "S"), ("Q", "H"), ("J", "C"), ("10", "D")], 11,
                                       w=48, h=68, lift=40)


def black_jack():
    return (print_ring(84) + card(88, 170, "A", "S", w=80, h=112, angle=-12) +
            card(132, 170, "J", "S", w=80, h=112, angle=10) + badge(170, 62, 26, "21", size=22))


def ban_luck():
    lantern = [
        f'<line x1="78" y1="22" x2="78" y2="42" stroke="{GOLD}" stroke-width="2"/>',
        f'<rect x="62" y="40" width="32" height="10" rx="3" fill="{GOLD}"/>',
        '<ellipse cx="78" cy="94" rx="44" ry="48" fill="#c8302f"/>',
        '<ellipse cx="78" cy="94" rx="44" ry="48" fill="url(#shine)"/>',
    ]
    for dx in (-30, -15, 0, 15, 30):
        lantern.append(f'<path d="M{78 + dx * 0.2:.1f} 47 Q{78 + dx * 1.45:.1f} 94 {78 + dx * 0.2:.1f} 141" '
                       f'stroke="{GOLD}" stroke-opacity="0.7" stroke-width="1.6" fill="none"/>')
    lantern += [f'<rect x="62" y="138" width="32" height="10" rx="3" fill="{GOLD}"/>',
                f'<path d="M72 148 L70 176 M78 148 L78 180 M84 148 L86 176" stroke="{GOLD}" stroke-width="2.4" '
                f'stroke-linecap="round"/>']
    shine = ('<defs><radialGradient id="shine" cx="0.36" cy="0.3" r="0.7"><stop offset="0" stop-color="#ffd37a" '
             'stop-opacity="0.55"/><stop offset="1" stop-color="#5e0d10" stop-opacity="0.35"/></radialGradient></defs>')
    return shine + '<g filter="url(#lift)">' + "".join(lantern) + '</g>' + \
        card(132, 186, "A", "H", w=62, h=86, angle=8) + card(158, 190, "K", "H", w=62, h=86, angle=18)


def stud5():
    cards = [None, ("K", "H"), ("K", "S"), ("7", "D"), ("7", "C")]
    return print_ring(86, 0.16) + "".join(
        card(42 + i * 34, 150, *(c if c else (None, None)), w=56, h=80, back=c is None) for i, c in enumerate(cards))


def texas_holdem():
    return (fan(86, 160, [("A", "H"), ("A", "C")], 12, w=70, h=98, lift=26) +
            chip_stack(160, 178, 26, INK, 5) + chip_stack(150, 120, 22, RED, 3))


def sicbo():
    bowl = (f'<ellipse cx="110" cy="160" rx="84" ry="30" fill="#000" fill-opacity="0.22"/>'
            f'<ellipse cx="110" cy="156" rx="80" ry="26" fill="none" stroke="{GOLD}" stroke-opacity="0.55" '
            f'stroke-width="2"/>')
    return bowl + die(70, 128, 56, 4, -12) + die(146, 122, 56, 6, 10) + die(108, 76, 56, 1, 4)


def let_it_ride():
    out = []
    for i, (label, rim) in enumerate([("1", RED), ("2", "#2c5fa8"), ("$", INK)]):
        x = 46 + i * 64
        out.append(f'<circle cx="{x}" cy="140" r="30" fill="none" stroke="{GOLD}" stroke-opacity="0.7" '
                   f'stroke-width="2"/>')
        out.append(chip_stack(x, 146, 24, rim, 3 + i, label))
    arrow = (f'<path d="M150 70 C120 40 70 40 48 82" stroke="{GOLD}" stroke-width="6" fill="none" '
             f'stroke-linecap="round"/><path d="M36 70 L48 92 L62 74 Z" fill="{GOLD}"/>')
    return "".join(out) + f'<g filter="url(#lift)">{arrow}</g>'


def mis_stud():
    wheel = [f'<circle cx="110" cy="92" r="58" fill="none" stroke="{GOLD}" stroke-width="6"/>',
             f'<circle cx="110" cy="92" r="40" fill="none" stroke="{GOLD}" stroke-opacity="0.7" stroke-width="2"/>',
             f'<circle cx="110" cy="92" r="12" fill="{GOLD}"/>']
    for i in range(10):
        a = math.pi * 2 * i / 10
        x1, y1 = 110 + 12 * math.cos(a), 92 + 12 * math.sin(a)
        x2, y2 = 110 + 64 * math.cos(a), 92 + 64 * math.sin(a)
        wheel.append(f'<line x1="{x1:.1f}" y1="{y1:.1f}" x2="{x2:.1f}" y2="{y2:.1f}" stroke="{GOLD}" '
                     f'stroke-width="3"/>')
        px, py = 110 + 62 * math.cos(a), 92 + 62 * math.sin(a)
        wheel.append(f'<rect x="{px - 6:.1f}" y="{py - 6:.1f}" width="12" height="12" fill="{GOLD_DEEP}" '
                     f'transform="rotate({math.degrees(a):.1f} {px:.1f} {py:.1f})"/>')
    water = "".join(f'<path d="M{x} 176 q12 -8 24 0 t24 0" stroke="#8fc7e8" stroke-opacity="0.5" stroke-width="3" '
                    f'fill="none"/>' for x in (14, 118))
    return ('<g filter="url(#lift)">' + "".join(wheel) + '</g>' + water +
            card(96, 196, "Q", "D", w=64, h=90, angle=-8) + card(130, 196, "Q", "S", w=64, h=90, angle=8))


def hi_lo():
    up = f'<path d="M52 96 L72 66 L92 96 Z" fill="{GOLD}"/><rect x="64" y="94" width="16" height="24" fill="{GOLD}"/>'
    down = (f'<path d="M128 124 L148 154 L168 124 Z" fill="{CREAM}"/>'
            f'<rect x="140" y="102" width="16" height="24" fill="{CREAM}"/>')
    return (card(110, 176, "7", "D", w=92, h=128) + f'<g filter="url(#lift)" transform="translate(-38 -6)">{up}</g>' +
            f'<g filter="url(#lift)" transform="translate(36 14)">{down}</g>')


def spanish21():
    ribs = []
    for i in range(9):
        a = math.radians(-160 + i * 17.5)
        ribs.append(f'<path d="M110 138 L{110 + 96 * math.cos(a):.1f} {138 + 96 * math.sin(a):.1f}" '
                    f'stroke="{GOLD}" stroke-width="2"/>')
    fan_shape = ('<path d="M110 138 L19.8 105.2 A96 96 0 0 1 200.2 105.2 Z" fill="#b3232f"/>'
                 '<path d="M110 138 L56 118 A57 57 0 0 1 164 118 Z" fill="#8c1a24"/>')
    lace = (f'<path d="M19.8 105.2 A96 96 0 0 1 200.2 105.2" stroke="{GOLD_LIGHT}" stroke-width="3" fill="none" '
            f'stroke-dasharray="4 4"/>')
    return ('<g filter="url(#lift)">' + fan_shape + "".join(ribs) + lace + '</g>' +
            card(92, 200, "A", "D", w=62, h=88, angle=-9) + card(128, 200, "K", "C", w=62, h=88, angle=9))


def three_card_poker():
    return print_ring(84, 0.18) + fan(110, 184, [("Q", "H"), ("K", "H"), ("A", "H")], 18, w=74, h=104, lift=34)


def horse_race():
    shoe = (f'<path d="M62 60 C52 110 58 160 110 168 C162 160 168 110 158 60" fill="none" stroke="{GOLD}" '
            f'stroke-width="22" stroke-linecap="round"/>'
            f'<path d="M62 60 C52 110 58 160 110 168 C162 160 168 110 158 60" fill="none" stroke="{GOLD_DEEP}" '
            f'stroke-width="2" stroke-dasharray="2 14" stroke-linecap="round"/>')
    holes = "".join(f'<circle cx="{x}" cy="{y}" r="3.2" fill="{INK}" fill-opacity="0.55"/>' for x, y in
                    [(60, 84), (58, 112), (66, 140), (160, 84), (162, 112), (154, 140)])
    flag = [f'<line x1="110" y1="54" x2="110" y2="140" stroke="{CREAM}" stroke-width="3"/>']
    for row in range(3):
        for col in range(4):
            colour = INK if (row + col) % 2 == 0 else CREAM
            flag.append(f'<rect x="{112 + col * 9}" y="{56 + row * 9}" width="9" height="9" fill="{colour}"/>')
    return '<g filter="url(#lift)">' + shoe + holes + "".join(flag) + '</g>'


def video_poker():
    screen = [f'<rect x="24" y="40" width="172" height="118" rx="14" fill="#0b1210" stroke="{GOLD}" '
              f'stroke-width="3"/>',
              '<rect x="34" y="50" width="152" height="98" rx="8" fill="#103b2b"/>']
    cards = "".join(card(48 + i * 31, 128, *c, w=27, h=38) for i, c in
                    enumerate([("J", "S"), ("J", "H"), ("4", "C"), ("J", "D"), ("9", "S")]))
    held = "".join(f'<rect x="{36 + i * 31}" y="{134}" width="24" height="8" rx="2" fill="{GOLD}"/>'
                   for i in (0, 1, 3))
    buttons = "".join(f'<rect x="{30 + i * 33}" y="172" width="27" height="18" rx="5" fill="{RED if i < 4 else GOLD}" '
                      f'stroke="#000" stroke-opacity="0.3"/>' for i in range(5))
    return ('<g filter="url(#lift)">' + "".join(screen) + '</g>' + cards + held +
            f'<g filter="url(#lift)">{buttons}</g>')


def crown(cx, cy, w):
    h = w * 0.62
    x0 = cx - w / 2
    pts = [(0, h), (0, h * 0.3), (w * 0.25, h * 0.62), (w * 0.5, 0), (w * 0.75, h * 0.62), (w, h * 0.3), (w, h)]
    path = " ".join(f"{x0 + x:.1f},{cy - h + y:.1f}" for x, y in pts)
    jewels = "".join(f'<circle cx="{x0 + x:.1f}" cy="{cy - h + y - 3:.1f}" r="5" fill="{RED}" stroke="{GOLD_DEEP}"/>'
                     for x, y in [(0, h * 0.3), (w * 0.5, 0), (w, h * 0.3)])
    return (f'<g filter="url(#lift)"><polygon points="{path}" fill="url(#goldFace)" stroke="{GOLD_DEEP}" '
            f'stroke-width="1.5"/><rect x="{x0:.1f}" y="{cy - 8:.1f}" width="{w}" height="12" rx="2" '
            f'fill="{GOLD_DEEP}"/>{jewels}</g>')


def ultimate_texas_holdem():
    return crown(110, 74, 96) + fan(110, 196, [("A", "S"), ("A", "H")], 16, w=76, h=106, lift=20)


def caribbean_blackjack():
    sun = (f'<circle cx="110" cy="118" r="62" fill="{GOLD}" fill-opacity="0.9"/>'
           f'<circle cx="110" cy="118" r="76" fill="{GOLD}" fill-opacity="0.18"/>')
    sea = '<rect x="0" y="118" width="220" height="102" fill="#0c2340" fill-opacity="0.85"/>'
    waves = "".join(f'<path d="M{x} {y} q14 -9 28 0 t28 0" stroke="#8fc7e8" stroke-opacity="0.6" stroke-width="3" '
                    f'fill="none"/>' for x, y in [(10, 136), (132, 136), (40, 156), (150, 168)])
    return sun + sea + waves + card(88, 200, "A", "H", w=66, h=92, angle=-10) + \
        card(128, 200, "K", "D", w=66, h=92, angle=10)


def high_card_flush():
    cards = [("2", "H"), ("5", "H"), ("8", "H"), ("J", "H"), ("A", "H")]
    arrow = (f'<path d="M166 62 L186 36 L206 62 Z" fill="{GOLD}"/>'
             f'<rect x="180" y="60" width="12" height="26" fill="{GOLD}"/>')
    return fan(104, 192, cards, 13, w=54, h=76, lift=60) + f'<g filter="url(#lift)" transform="translate(-6 0)">{arrow}</g>'


def omaha_poker():
    return (fan(110, 150, [("A", "D"), ("K", "C"), ("Q", "D"), ("J", "C")], 14, w=58, h=82, lift=40) +
            chip_stack(54, 190, 22, "#1e7b47", 3) + chip_stack(110, 196, 22, "#5e3fa3", 4) +
            chip_stack(166, 190, 22, RED, 2))


def red_dog():
    middle = card(110, 176, w=68, h=96, back=True)
    mark = (f'<text x="110" y="146" text-anchor="middle" font-family="Roboto Slab" font-weight="bold" '
            f'font-size="34" fill="{GOLD}">?</text>')
    return (print_ring(84, 0.16) + card(56, 168, "5", "S", w=62, h=88, angle=-14) +
            card(164, 168, "J", "C", w=62, h=88, angle=14) + middle + mark)


def dealer_button(cx, cy, r):
    return (f'<g filter="url(#lift)"><circle cx="{cx}" cy="{cy}" r="{r}" fill="#f6f1e4" stroke="#b9b19c" '
            f'stroke-width="1.2"/><circle cx="{cx}" cy="{cy}" r="{r * 0.84:.1f}" fill="none" stroke="{INK}" '
            f'stroke-width="2"/><text x="{cx}" y="{cy + r * 0.2:.1f}" text-anchor="middle" font-family="Roboto Slab" '
            f'font-weight="bold" font-size="{r * 0.56:.1f}" fill="{INK}">D</text></g>')


def three_card_holdem():
    return (fan(98, 186, [("9", "C"), ("9", "D"), ("9", "S")], 16, w=66, h=94, lift=30) +
            dealer_button(166, 74, 28))


def lucky_lady_blackjack():
    heart = suit("H", 166, 60, 42, GOLD)
    return (card(90, 184, "Q", "H", w=80, h=112, angle=-10) + card(130, 184, "Q", "H", w=80, h=112, angle=8) +
            f'<g filter="url(#lift)">{heart}</g>')


def casino_war():
    swords = []
    for flip in (1, -1):
        # Each sword turns about the point where the two blades cross.
        t = f'translate(110 76) scale({flip} 1) rotate(-38)'
        swords.append(f'<g transform="{t}"><rect x="-4" y="-66" width="8" height="94" rx="3" fill="#d9dde3"/>'
                      f'<path d="M-4 -66 L0 -80 L4 -66 Z" fill="#d9dde3"/>'
                      f'<rect x="-1" y="-62" width="2" height="86" fill="#9aa1aa"/>'
                      f'<rect x="-18" y="28" width="36" height="7" rx="3" fill="{GOLD}"/>'
                      f'<rect x="-3.5" y="35" width="7" height="20" rx="2" fill="#6b4a22"/>'
                      f'<circle cx="0" cy="58" r="5" fill="{GOLD}"/></g>')
    return ('<g filter="url(#lift)">' + "".join(swords) + '</g>' +
            card(70, 204, "K", "S", w=70, h=98, angle=-12) + card(150, 204, "K", "H", w=70, h=98, angle=12))


def blackjack_trainer():
    board = [f'<rect x="36" y="64" width="148" height="128" rx="10" fill="{CARD}" stroke="#9a958a"/>']
    colours = {"H": "#2e8b57", "S": "#c0392b", "D": GOLD}
    grid = ["HHDD", "SHDD", "SSHD", "SSSH"]
    for row, line in enumerate(grid):
        for col, move in enumerate(line):
            board.append(f'<rect x="{48 + col * 32}" y="{76 + row * 28}" width="28" height="24" rx="4" '
                         f'fill="{colours[move]}"/>')
            board.append(f'<text x="{62 + col * 32}" y="{94 + row * 28}" text-anchor="middle" font-family="Inter" '
                         f'font-weight="bold" font-size="14" fill="#ffffff">{move}</text>')
    cap = (f'<path d="M110 22 L176 46 L110 70 L44 46 Z" fill="{INK}" stroke="{GOLD}" stroke-width="1.5"/>'
           f'<path d="M76 56 L76 72 Q110 86 144 72 L144 56 L110 70 Z" fill="#2a2a30"/>'
           f'<path d="M168 50 L168 78" stroke="{GOLD}" stroke-width="3"/><circle cx="168" cy="82" r="5" fill="{GOLD}"/>')
    return '<g filter="url(#lift)">' + "".join(board) + '</g>' + f'<g filter="url(#lift)">{cap}</g>'


def bonus_six():
    hexagon = " ".join(f"{110 + 40 * math.cos(math.radians(60 * i - 90)):.1f},"
                       f"{132 + 40 * math.sin(math.radians(60 * i - 90)):.1f}" for i in range(6))
    plaque = (f'<g filter="url(#lift)"><polygon points="{hexagon}" fill="url(#goldFace)" stroke="{GOLD_DEEP}" '
              f'stroke-width="2"/><text x="110" y="150" text-anchor="middle" font-family="Roboto Slab" '
              f'font-weight="bold" font-size="50" fill="{INK}">6</text></g>')
    return (fan(110, 150, [("A", "C"), ("K", "D"), ("Q", "S"), ("J", "H"), ("10", "C"), ("9", "D")], 16, w=52,
                h=74, lift=46) + plaque)


def three_card_blackjack():
    return (print_ring(84, 0.16) + fan(104, 190, [("7", "D"), ("7", "S"), ("7", "H")], 17, w=72, h=100, lift=30) +
            badge(172, 58, 24, "21", size=20))


def crazy_four_poker():
    return fan(110, 196, [("A", "S"), ("A", "H"), ("A", "C"), ("A", "D")], 15, w=66, h=94, lift=44)


def poker_war():
    bolt = (f'<path d="M118 34 L92 112 L112 112 L100 186 L134 96 L112 96 Z" fill="url(#goldFace)" '
            f'stroke="{GOLD_DEEP}" stroke-width="1.5"/>')
    left = fan(56, 170, [("K", "S"), ("K", "C"), ("K", "H")], 12, w=50, h=70, lift=30)
    right = fan(164, 170, [("A", "D"), ("A", "S"), ("A", "C")], 12, w=50, h=70, lift=30)
    return left + right + f'<g filter="url(#lift)">{bolt}</g>'


def poker_bo():
    out = [f'<circle cx="110" cy="110" r="88" fill="#5a3a1c"/>',
           f'<circle cx="110" cy="110" r="82" fill="none" stroke="{GOLD}" stroke-width="3"/>']
    n = 18
    for i in range(n):
        a0 = 2 * math.pi * i / n - math.pi / 2
        a1 = 2 * math.pi * (i + 1) / n - math.pi / 2
        colour = "#1e7b47" if i == 0 else (RED if i % 2 else INK)
        p = [(110 + 78 * math.cos(a0), 110 + 78 * math.sin(a0)), (110 + 78 * math.cos(a1), 110 + 78 * math.sin(a1)),
             (110 + 50 * math.cos(a1), 110 + 50 * math.sin(a1)), (110 + 50 * math.cos(a0), 110 + 50 * math.sin(a0))]
        out.append(f'<path d="M{p[0][0]:.1f} {p[0][1]:.1f} A78 78 0 0 1 {p[1][0]:.1f} {p[1][1]:.1f} '
                   f'L{p[2][0]:.1f} {p[2][1]:.1f} A50 50 0 0 0 {p[3][0]:.1f} {p[3][1]:.1f} Z" fill="{colour}" '
                   f'stroke="{GOLD}" stroke-opacity="0.6" stroke-width="0.8"/>')
    out.append(f'<circle cx="110" cy="110" r="50" fill="#6b4a22" stroke="{GOLD}" stroke-width="2"/>')
    out.append(f'<circle cx="110" cy="110" r="32" fill="url(#goldFace)"/>')
    for i, kind in enumerate("SHCD"):
        a = math.pi / 2 * i - math.pi / 4
        out.append(suit(kind, 110 + 18 * math.cos(a), 110 + 18 * math.sin(a), 15))
    out.append(f'<circle cx="150" cy="58" r="7" fill="#ffffff" stroke="#b9b4a8"/>')
    return '<g filter="url(#lift)">' + "".join(out) + '</g>'


def pai_gow():
    high = fan(82, 140, [("A", "S"), ("K", "S"), ("Q", "S"), ("J", "S"), ("10", "S")], 12, w=48, h=68, lift=40)
    low = fan(158, 196, [("A", "H"), ("A", "D")], 14, w=58, h=82, lift=20)
    split = (f'<path d="M30 186 L196 40" stroke="{GOLD}" stroke-opacity="0.5" stroke-width="2" '
             f'stroke-dasharray="6 6"/>')
    return split + high + low


ICONS = {
    "jubilee_draw": ("poker", jubilee_draw),
    "baccarat": ("other", baccarat),
    "stud_poker": ("poker", stud_poker),
    "black_jack": ("blackjack", black_jack),
    "ban_luck": ("blackjack", ban_luck),
    "stud5": ("poker", stud5),
    "texas_holdem": ("poker", texas_holdem),
    "sicbo": ("other", sicbo),
    "let_it_ride": ("poker", let_it_ride),
    "mis_stud": ("poker", mis_stud),
    "hi_lo": ("other", hi_lo),
    "spanish21": ("blackjack", spanish21),
    "three_card_poker": ("poker", three_card_poker),
    "horse_race": ("other", horse_race),
    "video_poker": ("poker", video_poker),
    "ultimate_texas_holdem": ("poker", ultimate_texas_holdem),
    "caribbean_blackjack": ("blackjack", caribbean_blackjack),
    "high_card_flush": ("poker", high_card_flush),
    "omaha_poker": ("poker", omaha_poker),
    "red_dog": ("other", red_dog),
    "three_card_holdem": ("poker", three_card_holdem),
    "lucky_lady_blackjack": ("blackjack", lucky_lady_blackjack),
    "casino_war": ("other", casino_war),
    "blackjack_trainer": ("blackjack", blackjack_trainer),
    "bonus_six": ("poker", bonus_six),
    "three_card_blackjack": ("blackjack", three_card_blackjack),
    "crazy_four_poker": ("poker", crazy_four_poker),
    "poker_war": ("other", poker_war),
    "poker_bo": ("other", poker_bo),
    "pai_gow": ("poker", pai_gow),
}


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "svg", "game_icons")
    os.makedirs(out, exist_ok=True)
    for name, (tab, draw) in ICONS.items():
        with open(os.path.join(out, name + ".svg"), "w", encoding="utf-8") as f:
            f.write(tile(tab, draw()))
    print(f"game icons: {len(ICONS)} in {out}")


if __name__ == "__main__":
    main()
