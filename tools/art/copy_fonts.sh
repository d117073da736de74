#!/bin/bash
# Copies the interface and title type into assets/fonts/ with their licences,
# and derives "Inter Tabular" for money.
#
# Inter (fonts-inter): the interface, in four weights.
# Roboto Slab (fonts-roboto-slab): titles and the felt's print.
# Inter Tabular: Inter with its tabular figures (the 'tnum' forms) put in
# place of the proportional ones, so that amounts keep their width while
# they count. Qt before 6.6 cannot switch OpenType features on, so the
# figures are swapped in the font itself. It is cut down to Latin-1 and
# common punctuation, which is all that money text needs.
#
# Needs: fonts-inter, fonts-roboto-slab, python3-fonttools (Debian's python3,
# hence /usr/bin/python3).
set -euo pipefail

root="$(cd "$(dirname "$0")/../.." && pwd)"
out="$root/assets/fonts"
inter=/usr/share/fonts/opentype/inter
slab=/usr/share/fonts/opentype/roboto/slab
weights=(Regular Medium SemiBold Bold)

mkdir -p "$out"
for w in "${weights[@]}"; do
    cp "$inter/Inter-$w.otf" "$out/"
done
cp "$slab/RobotoSlab-Regular.otf" "$slab/RobotoSlab-Bold.otf" "$out/"

for w in "${weights[@]}"; do
    /usr/bin/python3 - "$inter/Inter-$w.otf" "$out/InterTabular-$w.otf" <<'PY'
import sys
from fontTools import subset
from fontTools.ttLib import TTFont

source, target = sys.argv[1], sys.argv[2]
font = TTFont(source, recalcTimestamp=False)

# Point the figures at the glyphs that the 'tnum' feature would choose.
gsub = font["GSUB"].table
tabular = {}
for record in gsub.FeatureList.FeatureRecord:
    if record.FeatureTag != "tnum":
        continue
    for index in record.Feature.LookupListIndex:
        for table in gsub.LookupList.Lookup[index].SubTable:
            table = getattr(table, "ExtSubTable", table)
            tabular.update(getattr(table, "mapping", {}) or {})
figures = [ord(c) for c in "0123456789"]
for cmap in font["cmap"].tables:
    if not cmap.isUnicode():
        continue
    for code in figures:
        glyph = cmap.cmap.get(code)
        if glyph in tabular.values():
            continue  # subtables may share one mapping: already done
        if glyph not in tabular:
            sys.exit(f"{source}: no tabular form for {chr(code)!r}")
        cmap.cmap[code] = tabular[glyph]
# Some weights' tabular figures differ by a unit or two; give them all the widest.
hmtx = font["hmtx"]
glyphs = [font.getBestCmap()[c] for c in figures]
widest = max(hmtx[g][0] for g in glyphs)
if widest - min(hmtx[g][0] for g in glyphs) > widest // 100:
    sys.exit(f"{source}: the tabular figures are not of one width")
for g in glyphs:
    hmtx[g] = (widest, hmtx[g][1])

# A new family name, so that it installs beside Inter rather than over it.
for record in font["name"].names:
    if record.nameID in (1, 3, 4, 16, 18, 21):
        record.string = record.toUnicode().replace("Inter", "Inter Tabular", 1)
    elif record.nameID in (6, 20):
        record.string = record.toUnicode().replace("Inter", "InterTabular", 1)
cff = font["CFF "].cff
top = cff.topDictIndex[0]
cff.fontNames[0] = cff.fontNames[0].replace("Inter", "InterTabular", 1)
for key in ("FamilyName", "FullName"):
    if hasattr(top, key):
        setattr(top, key, getattr(top, key).replace("Inter", "Inter Tabular", 1))

options = subset.Options()
options.layout_features = ["*"]
options.name_IDs = ["*"]
options.name_languages = ["*"]
options.notdef_outline = True
options.glyph_names = True
subsetter = subset.Subsetter(options)
subsetter.populate(unicodes=list(range(0x20, 0x7F)) + list(range(0xA0, 0x100))
                   + [0x2009, 0x2013, 0x2014, 0x2018, 0x2019, 0x201C, 0x201D,
                      0x2026, 0x2212, 0x20AC, 0x00D7])
subsetter.subset(font)
font.save(target)
PY
done

# Licences, taken from the packages themselves.
ofl() { # Debian copyright file -> the OFL paragraph as plain text
    awk '/^License: OFL-1.1$/ { body = 1; next } body && /^ / { print; next } { body = 0 }' "$1" |
        sed -e 's/^ \.$//' -e 's/^ //'
}
{
    echo "Inter-*.otf and InterTabular-*.otf"
    echo
    echo "Inter: Copyright (c) 2016-2022 The Inter Project Authors."
    echo "InterTabular-*.otf are a modified version of Inter made by"
    echo "tools/art/copy_fonts.sh: the tabular figures replace the proportional"
    echo "ones, the family is renamed \"Inter Tabular\", and the glyphs are cut"
    echo "down to Latin-1 and common punctuation."
    echo
    echo "This Font Software is licensed under the SIL Open Font License,"
    echo "Version 1.1, whose text follows."
    echo
    ofl /usr/share/doc/fonts-inter/copyright
} >"$out/LICENSE-Inter.txt"
grep -q 'SIL OPEN FONT LICENSE\|Open Font License' "$out/LICENSE-Inter.txt"
[[ $(wc -l <"$out/LICENSE-Inter.txt") -gt 60 ]] || { echo "OFL text not found for Inter" >&2; exit 1; }

{
    echo "RobotoSlab-*.otf"
    echo
    grep -m1 '^Copyright:' /usr/share/doc/fonts-roboto-slab/copyright | sed 's/^Copyright: */Copyright (c) /'
    echo
    echo "Licensed under the Apache License, Version 2.0, whose text follows."
    echo
    cat /usr/share/common-licenses/Apache-2.0
} >"$out/LICENSE-RobotoSlab.txt"

echo "fonts: $(ls "$out"/*.otf | wc -l) files, $(du -ch "$out"/*.otf | tail -1 | cut -f1)"
