#!/usr/bin/env python3
"""Writes the seat emoticons as SVG: one round face per reaction, on a soft shadow,
drawn in a 192 x 192 box (96 units on screen). make_emoticons.sh renders them."""
import os
import sys

HEAD = """<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" width="192" height="192" viewBox="0 0 192 192">
  <defs>
    <radialGradient id="skin" cx="78" cy="66" r="110" gradientUnits="userSpaceOnUse">
      <stop offset="0" stop-color="{light}"/>
      <stop offset="1" stop-color="{dark}"/>
    </radialGradient>
    <filter id="soft" x="-20%" y="-20%" width="140%" height="140%"><feGaussianBlur stdDeviation="4"/></filter>
  </defs>
  <circle cx="96" cy="102" r="80" fill="#000000" fill-opacity="0.35" filter="url(#soft)"/>
  <circle cx="96" cy="96" r="80" fill="url(#skin)" stroke="#7a4a12" stroke-width="4"/>
"""
TAIL = "</svg>\n"
INK = 'fill="none" stroke="#3b2409" stroke-width="7" stroke-linecap="round" stroke-linejoin="round"'
DOT = 'fill="#3b2409"'

YELLOW = ("#ffe27a", "#f2a91e")
RED = ("#ff9b7a", "#d6452a")
GREEN = ("#d6ec8a", "#8fb43a")
BLUE = ("#cfe6ff", "#7fa9dc")


def eyes(kind):
    if kind == "dots":
        return f'<circle cx="68" cy="80" r="9" {DOT}/><circle cx="124" cy="80" r="9" {DOT}/>'
    if kind == "wide":
        return (f'<circle cx="68" cy="78" r="15" fill="#ffffff" stroke="#3b2409" stroke-width="4"/>'
                f'<circle cx="124" cy="78" r="15" fill="#ffffff" stroke="#3b2409" stroke-width="4"/>'
                f'<circle cx="68" cy="80" r="6" {DOT}/><circle cx="124" cy="80" r="6" {DOT}/>')
    if kind == "happy":
        return f'<path d="M54 84 Q68 66 82 84" {INK}/><path d="M110 84 Q124 66 138 84" {INK}/>'
    if kind == "shut":
        return f'<path d="M54 80 L82 80" {INK}/><path d="M110 80 L138 80" {INK}/>'
    if kind == "sad":
        return (f'<circle cx="68" cy="84" r="8" {DOT}/><circle cx="124" cy="84" r="8" {DOT}/>'
                f'<path d="M52 70 L80 62" {INK}/><path d="M112 62 L140 70" {INK}/>')
    if kind == "angry":
        return (f'<circle cx="68" cy="86" r="8" {DOT}/><circle cx="124" cy="86" r="8" {DOT}/>'
                f'<path d="M50 62 L82 76" {INK}/><path d="M110 76 L142 62" {INK}/>')
    if kind == "side":
        return (f'<circle cx="68" cy="80" r="13" fill="#ffffff" stroke="#3b2409" stroke-width="4"/>'
                f'<circle cx="124" cy="80" r="13" fill="#ffffff" stroke="#3b2409" stroke-width="4"/>'
                f'<circle cx="74" cy="76" r="6" {DOT}/><circle cx="130" cy="76" r="6" {DOT}/>'
                f'<path d="M110 58 L140 52" {INK}/>')
    if kind == "wink":
        return f'<circle cx="68" cy="80" r="9" {DOT}/><path d="M110 82 Q124 70 138 82" {INK}/>'
    if kind == "squint":
        return f'<path d="M54 72 L80 82 L54 90" {INK}/><path d="M138 72 L112 82 L138 90" {INK}/>'
    raise ValueError(kind)


def mouth(kind):
    if kind == "grin":
        return ('<path d="M54 112 Q96 160 138 112 Z" fill="#7a1d2b" stroke="#3b2409" stroke-width="6" '
                'stroke-linejoin="round"/><path d="M64 114 L128 114 L124 122 L68 122 Z" fill="#ffffff"/>')
    if kind == "smile":
        return f'<path d="M62 118 Q96 146 130 118" {INK}/>'
    if kind == "frown":
        return f'<path d="M64 136 Q96 112 128 136" {INK}/>'
    if kind == "o":
        return '<ellipse cx="96" cy="128" rx="14" ry="18" fill="#7a1d2b" stroke="#3b2409" stroke-width="6"/>'
    if kind == "wavy":
        return f'<path d="M58 130 Q68 120 78 130 T98 130 T118 130 T138 130" {INK}/>'
    if kind == "flat":
        return f'<path d="M70 128 L122 128" {INK}/>'
    if kind == "tongue":
        return (f'<path d="M62 120 Q96 138 130 120" {INK}/>'
                '<path d="M100 128 Q104 152 118 146 Q126 140 122 124 Z" fill="#e0566a" stroke="#3b2409" '
                'stroke-width="5" stroke-linejoin="round"/>')
    if kind == "teeth":
        return ('<rect x="62" y="116" width="68" height="26" rx="8" fill="#ffffff" stroke="#3b2409" '
                'stroke-width="6"/><path d="M62 129 L130 129 M79 116 L79 142 M96 116 L96 142 M113 116 L113 142" '
                'stroke="#3b2409" stroke-width="3"/>')
    if kind == "side":
        return f'<path d="M78 130 Q104 134 124 118" {INK}/>'
    raise ValueError(kind)


def extra(kind):
    if kind == "tear":
        return ('<path d="M124 96 Q116 112 120 120 Q126 128 132 120 Q136 112 124 96 Z" fill="#5fb4f0" '
                'stroke="#2a6fa8" stroke-width="3"/>')
    if kind == "sweat":
        return ('<path d="M150 38 Q138 58 142 68 Q148 78 156 68 Q162 58 150 38 Z" fill="#5fb4f0" '
                'stroke="#2a6fa8" stroke-width="3"/>')
    if kind == "blush":
        return ('<ellipse cx="52" cy="108" rx="12" ry="7" fill="#e0566a" fill-opacity="0.45"/>'
                '<ellipse cx="140" cy="108" rx="12" ry="7" fill="#e0566a" fill-opacity="0.45"/>')
    if kind == "steam":
        return (f'<path d="M20 40 Q30 30 26 20 M172 40 Q162 30 166 20" fill="none" stroke="#ffffff" '
                f'stroke-width="6" stroke-linecap="round" stroke-opacity="0.85"/>')
    if kind == "hand":
        # a hand at the chin, thinking
        return ('<path d="M112 150 Q140 136 150 150 Q156 164 140 172 L112 172 Q100 162 112 150 Z" '
                'fill="#f2b64a" stroke="#7a4a12" stroke-width="4"/>'
                '<path d="M150 150 L150 116 Q150 106 158 108 Q164 110 162 120 L160 152" fill="#f2b64a" '
                'stroke="#7a4a12" stroke-width="4" stroke-linejoin="round"/>')
    if kind == "dots":
        return ('<circle cx="150" cy="28" r="7" fill="#ffffff"/><circle cx="168" cy="18" r="5" fill="#ffffff"/>'
                '<circle cx="180" cy="6" r="3" fill="#ffffff"/>')
    if kind == "":
        return ""
    raise ValueError(kind)


# name: colours, eyes, mouth, extras
FACES = {
    "joy": (YELLOW, "happy", "grin", ["blush"]),
    "trust": (YELLOW, "wink", "smile", []),
    "fear": (BLUE, "wide", "wavy", ["sweat"]),
    "surprise": (YELLOW, "wide", "o", []),
    "sadness": (BLUE, "sad", "frown", ["tear"]),
    "disgust": (GREEN, "squint", "wavy", []),
    "anger": (RED, "angry", "teeth", ["steam"]),
    "interest": (YELLOW, "side", "side", []),
    "laugh": (YELLOW, "shut", "tongue", ["blush"]),
    "shock": (BLUE, "wide", "o", ["sweat"]),
    "think": (YELLOW, "side", "flat", ["hand", "dots"]),
}


def main(out):
    os.makedirs(out, exist_ok=True)
    for name, (colours, eye, mo, extras) in FACES.items():
        body = HEAD.format(light=colours[0], dark=colours[1])
        body += "  " + eyes(eye) + "\n  " + mouth(mo) + "\n"
        for e in extras:
            body += "  " + extra(e) + "\n"
        body += TAIL
        with open(os.path.join(out, name + ".svg"), "w") as f:
            f.write(body)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "svg", "emoticons"))
