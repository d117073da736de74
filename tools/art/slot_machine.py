#!/usr/bin/env python3
"""Draws the slot machine's art: one SVG per reel symbol, the lamps, the lever and the glows,
into tools/art/svg/slot_machine/. make_slot_machine.sh renders them at twice their size.

The symbols are 180 x 180 unit tiles without a ground of their own (the reel is cream), in the
house palette: gold, cream, burgundy, felt green and ink, lit from the top left, each with a soft
blurred shadow (librsvg drops feDropShadow).

    tools/art/slot_machine.py [out_dir]
"""

import math
import os
import sys

GOLD = "#e8c36a"
GOLD_LIGHT = "#f6dea0"
GOLD_DEEP = "#a9802f"
CREAM = "#f4efe2"
INK = "#1b1b1e"
RED = "#b3232f"
RED_DEEP = "#6e1320"
GREEN = "#1e7b47"
GREEN_DEEP = "#0c4a2a"
BLUE = "#2c5fa8"
BLUE_DEEP = "#14305e"

DEFS = f"""<defs>
  <filter id="lift" x="-20%" y="-20%" width="140%" height="150%">
    <feGaussianBlur in="SourceAlpha" stdDeviation="3"/>
    <feOffset dx="0" dy="4" result="blur"/>
    <feComponentTransfer><feFuncA type="linear" slope="0.35"/></feComponentTransfer>
    <feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge>
  </filter>
  <linearGradient id="gold" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="{GOLD_LIGHT}"/><stop offset="0.55" stop-color="{GOLD}"/>
    <stop offset="1" stop-color="{GOLD_DEEP}"/>
  </linearGradient>
  <linearGradient id="red" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#d8404c"/><stop offset="1" stop-color="{RED_DEEP}"/>
  </linearGradient>
  <linearGradient id="green" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#3aa86a"/><stop offset="1" stop-color="{GREEN_DEEP}"/>
  </linearGradient>
  <linearGradient id="blue" x1="0" y1="0" x2="1" y2="1">
    <stop offset="0" stop-color="#bfe3ff"/><stop offset="0.45" stop-color="#5a9ae0"/>
    <stop offset="1" stop-color="{BLUE_DEEP}"/>
  </linearGradient>
  <radialGradient id="shine" cx="0.35" cy="0.3" r="0.6">
    <stop offset="0" stop-color="#ffffff" stop-opacity="0.75"/><stop offset="1" stop-color="#ffffff" stop-opacity="0"/>
  </radialGradient>
</defs>"""


def svg(width, height, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">{DEFS}{body}</svg>\n')


def star_path(cx, cy, outer, inner, points=5, turn=-90):
    out = []
    for i in range(points * 2):
        r = outer if i % 2 == 0 else inner
        a = math.radians(turn + i * 180 / points)
        out.append(f"{cx + r * math.cos(a):.2f},{cy + r * math.sin(a):.2f}")
    return "M" + " L".join(out) + " Z"


def stars(count):
    """One, two or three gold stars, a burgundy ring around them for three."""
    places = {1: [(90, 92, 62)], 2: [(60, 100, 44), (120, 80, 44)],
              3: [(90, 62, 38), (50, 118, 38), (130, 118, 38)]}[count]
    body = []
    if count == 3:
        body.append(f'<circle cx="90" cy="92" r="80" fill="url(#red)" stroke="{GOLD}" stroke-width="5"/>')
    for x, y, r in places:
        body.append(f'<path d="{star_path(x, y, r, r * 0.45)}" fill="url(#gold)" stroke="{GOLD_DEEP}" '
                    f'stroke-width="3" stroke-linejoin="round"/>')
        body.append(f'<path d="{star_path(x - r * 0.12, y - r * 0.15, r * 0.45, r * 0.2)}" fill="#fff" '
                    f'fill-opacity="0.35"/>')
    return svg(180, 180, '<g filter="url(#lift)">' + "".join(body) + "</g>")


def apple():
    body = (f'<path d="M90 50 C70 34 30 38 26 80 C22 124 56 162 76 160 C84 159 86 154 90 154 '
            f'C94 154 96 159 104 160 C124 162 158 124 154 80 C150 38 110 34 90 50 Z" fill="url(#red)" '
            f'stroke="{RED_DEEP}" stroke-width="3"/>'
            f'<ellipse cx="62" cy="78" rx="16" ry="24" fill="url(#shine)" transform="rotate(-20 62 78)"/>'
            f'<path d="M90 52 C90 40 92 28 100 18" stroke="#5b3a1e" stroke-width="7" fill="none" '
            f'stroke-linecap="round"/>'
            f'<path d="M98 34 C110 16 134 16 142 24 C132 40 112 44 98 34 Z" fill="url(#green)" '
            f'stroke="{GREEN_DEEP}" stroke-width="2"/>')
    return svg(180, 180, f'<g filter="url(#lift)">{body}</g>')


def seven():
    body = (f'<path d="M34 30 L148 30 L148 54 C120 80 100 118 94 162 L58 162 C64 118 86 82 110 58 '
            f'L34 58 Z" fill="url(#red)" stroke="{GOLD}" stroke-width="7" stroke-linejoin="round"/>'
            f'<path d="M44 38 L138 38 L138 46 L44 46 Z" fill="#fff" fill-opacity="0.3"/>')
    return svg(180, 180, f'<g filter="url(#lift)">{body}</g>')


def money():
    """A stack of gold coins with a banknote behind."""
    body = [f'<rect x="22" y="40" width="136" height="70" rx="8" fill="url(#green)" stroke="{GREEN_DEEP}" '
            f'stroke-width="3" transform="rotate(-12 90 75)"/>',
            f'<circle cx="90" cy="75" r="20" fill="none" stroke="{CREAM}" stroke-width="4" '
            f'transform="rotate(-12 90 75)"/>']
    for i in range(4):
        y = 150 - i * 14
        body.append(f'<ellipse cx="90" cy="{y + 4}" rx="50" ry="16" fill="{GOLD_DEEP}"/>')
        body.append(f'<ellipse cx="90" cy="{y}" rx="50" ry="16" fill="url(#gold)" stroke="{GOLD_DEEP}" '
                    f'stroke-width="2"/>')
    body.append(f'<text x="90" y="113" text-anchor="middle" font-family="Roboto Slab" font-weight="bold" '
                f'font-size="22" fill="{GOLD_DEEP}">$</text>')
    return svg(180, 180, '<g filter="url(#lift)">' + "".join(body) + "</g>")


def clover():
    leaf = "M0 0 C-30 -10 -44 -44 -22 -58 C-8 -66 0 -52 0 -40 C0 -52 8 -66 22 -58 C44 -44 30 -10 0 0 Z"
    body = [f'<path d="M92 100 C98 130 110 150 126 164" stroke="{GREEN_DEEP}" stroke-width="9" fill="none" '
            f'stroke-linecap="round"/>']
    for angle in (0, 90, 180, 270):
        body.append(f'<path d="{leaf}" fill="url(#green)" stroke="{GREEN_DEEP}" stroke-width="3" '
                    f'transform="translate(90 92) rotate({angle})"/>')
    body.append(f'<circle cx="90" cy="92" r="8" fill="{GOLD}"/>')
    return svg(180, 180, '<g filter="url(#lift)">' + "".join(body) + "</g>")


def bell():
    body = (f'<path d="M90 26 C56 26 44 56 44 92 C44 118 36 130 24 140 L156 140 C144 130 136 118 136 92 '
            f'C136 56 124 26 90 26 Z" fill="url(#gold)" stroke="{GOLD_DEEP}" stroke-width="4"/>'
            f'<rect x="20" y="136" width="140" height="14" rx="7" fill="url(#gold)" stroke="{GOLD_DEEP}" '
            f'stroke-width="3"/>'
            f'<circle cx="90" cy="160" r="13" fill="{RED}" stroke="{RED_DEEP}" stroke-width="3"/>'
            f'<circle cx="90" cy="22" r="9" fill="none" stroke="{GOLD_DEEP}" stroke-width="5"/>'
            f'<ellipse cx="68" cy="72" rx="10" ry="26" fill="url(#shine)"/>')
    return svg(180, 180, f'<g filter="url(#lift)">{body}</g>')


def diamond():
    body = (f'<path d="M52 40 L128 40 L162 78 L90 162 L18 78 Z" fill="url(#blue)" stroke="{BLUE_DEEP}" '
            f'stroke-width="4" stroke-linejoin="round"/>'
            f'<path d="M18 78 L162 78 M52 40 L70 78 L90 162 L110 78 L128 40 M70 78 L90 40 L110 78" '
            f'fill="none" stroke="#e8f4ff" stroke-width="2.5" stroke-opacity="0.8" stroke-linejoin="round"/>'
            f'<path d="M52 40 L90 40 L70 78 L18 78 Z" fill="#fff" fill-opacity="0.3"/>')
    return svg(180, 180, f'<g filter="url(#lift)">{body}</g>')


def logo():
    """The house medallion of the card backs: a gold "B" on burgundy."""
    body = (f'<circle cx="90" cy="90" r="76" fill="url(#red)" stroke="url(#gold)" stroke-width="10"/>'
            f'<circle cx="90" cy="90" r="60" fill="none" stroke="{GOLD}" stroke-width="2.5"/>'
            f'<text x="90" y="118" text-anchor="middle" font-family="Roboto Slab" font-weight="bold" '
            f'font-size="84" fill="url(#gold)">B</text>')
    return svg(180, 180, f'<g filter="url(#lift)">{body}</g>')


def lamp(lit):
    if lit:
        body = ('<radialGradient id="lit" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="#fffbe8"/>'
                f'<stop offset="0.45" stop-color="{GOLD_LIGHT}"/><stop offset="0.75" stop-color="{GOLD}" '
                'stop-opacity="0.6"/><stop offset="1" stop-color="{0}" stop-opacity="0"/></radialGradient>'
                .format(GOLD) + '<circle cx="24" cy="24" r="24" fill="url(#lit)"/>'
                f'<circle cx="24" cy="24" r="11" fill="#fffbe8" stroke="{GOLD}" stroke-width="2"/>')
        return svg(48, 48, body)
    body = (f'<circle cx="24" cy="24" r="11" fill="#5a4a28" stroke="{GOLD_DEEP}" stroke-width="2"/>'
            '<circle cx="20" cy="20" r="4" fill="#fff" fill-opacity="0.25"/>')
    return svg(48, 48, body)


def lever_arm():
    """The chrome rod, 24 x 130 units, its pivot at the bottom."""
    body = ('<linearGradient id="chrome" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="#8d9096"/>'
            '<stop offset="0.4" stop-color="#f4f5f7"/><stop offset="1" stop-color="#5c5f66"/></linearGradient>'
            '<rect x="5" y="0" width="14" height="130" rx="7" fill="url(#chrome)"/>')
    return svg(24, 130, body)


def lever_knob():
    body = (f'<g filter="url(#lift)"><circle cx="40" cy="40" r="32" fill="url(#red)" stroke="{RED_DEEP}" '
            f'stroke-width="3"/><circle cx="30" cy="28" r="14" fill="url(#shine)"/></g>')
    return svg(80, 84, body)


def lever_base():
    body = (f'<g filter="url(#lift)"><rect x="4" y="6" width="72" height="120" rx="18" fill="#20262a" '
            f'stroke="{GOLD}" stroke-width="3"/><rect x="26" y="24" width="28" height="84" rx="14" '
            f'fill="#0b1210"/></g>')
    return svg(80, 134, body)


def glow():
    """The fire that runs along a winning line: a soft gold flame of light."""
    body = ('<radialGradient id="g" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="#fffbe8"/>'
            f'<stop offset="0.3" stop-color="{GOLD_LIGHT}" stop-opacity="0.95"/>'
            f'<stop offset="0.65" stop-color="#f08a24" stop-opacity="0.55"/>'
            '<stop offset="1" stop-color="#f08a24" stop-opacity="0"/></radialGradient>'
            '<circle cx="80" cy="80" r="80" fill="url(#g)"/>')
    return svg(160, 160, body)


def spark():
    body = (f'<path d="{star_path(16, 16, 16, 4, 4, -90)}" fill="{GOLD_LIGHT}"/>'
            '<circle cx="16" cy="16" r="4" fill="#fffbe8"/>')
    return svg(32, 32, body)


ART = {
    "symbol_apple": apple,
    "symbol_one_star": lambda: stars(1),
    "symbol_two_star": lambda: stars(2),
    "symbol_three_star": lambda: stars(3),
    "symbol_seven": seven,
    "symbol_money": money,
    "symbol_clover": clover,
    "symbol_bell": bell,
    "symbol_diamond": diamond,
    "symbol_logo": logo,
    "lamp_on": lambda: lamp(True),
    "lamp_off": lambda: lamp(False),
    "lever_arm": lever_arm,
    "lever_knob": lever_knob,
    "lever_base": lever_base,
    "line_fire": glow,
    "spark": spark,
}


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "svg", "slot_machine")
    os.makedirs(out, exist_ok=True)
    for name, draw in ART.items():
        with open(os.path.join(out, name + ".svg"), "w") as f:
            f.write(draw())


if __name__ == "__main__":
    main()
