#!/bin/bash
# The table's background music: a quiet loop of soft pad chords with a few
# bell notes over them, 40 s long, 22.05 kHz mono, made with sox.
#
#   tools/sound/make_music.sh out.wav
#
# The loop is seamless: everything is rendered past its end, and whatever
# rings on past 40 s (the last chord's release, the reverb) is laid back over
# the start, so that the end flows into the beginning.
#
# Needs: sox.
set -euo pipefail

out=$1
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

SR=22050
bar=5          # seconds a chord
release=3      # each chord fades into the next
length=40      # 8 chords
tail=8         # rendered past the end, then folded back to the start

calc() { awk "BEGIN { printf \"%.6f\", $* }"; }
hz() { awk -v m="$1" 'BEGIN { printf "%.4f", 440 * 2 ^ ((m - 69) / 12) }'; }

# Chords as MIDI notes, low to high: D major, gently wandering, back home.
chords=(
    "50 57 61 64 66"   # Dmaj9
    "47 54 57 62 66"   # Bm7 (add 11)
    "43 50 54 59 62"   # Gmaj7
    "45 52 55 59 64"   # A7sus4
    "42 49 52 57 61"   # F#m7
    "47 54 57 62 64"   # Bm9
    "40 47 50 55 59"   # Em7 (add 11)
    "45 52 57 61 64"   # A
)
# One bell note each bar, on its second and fourth beat, from the chord's top.
melody=(
    "78 76" "74 73" "74 71" "76 74"
    "73 69" "74 76" "71 74" "73 76"
)

voices=()
for i in "${!chords[@]}"; do
    start=$(calc "$i * $bar")
    d=$(calc "$bar + $release")
    parts=()
    j=0
    for m in ${chords[$i]}; do
        f=$(hz "$m")
        # Two sines a few cents apart breathe against each other; a soft
        # triangle an octave down gives the pad its body on the low notes.
        sox -R -n -r $SR -c 1 -e floating-point -b 32 "$work/n$i-$j.wav" \
            synth "$d" sine "$f" synth sine mix "$(calc "$f * 1.0035")" \
            fade h 1.6 "$d" "$release"
        parts+=(-v "$(calc "0.22 - 0.02 * $j")" "$work/n$i-$j.wav")
        j=$((j + 1))
    done
    low=$(hz "$(calc "${chords[$i]%% *} - 12")")
    sox -R -n -r $SR -c 1 -e floating-point -b 32 "$work/low$i.wav" \
        synth "$d" triangle "$low" fade h 2 "$d" "$release" lowpass 300
    parts+=(-v 0.25 "$work/low$i.wav")
    sox -R -m "${parts[@]}" -e floating-point -b 32 "$work/c$i.wav" tremolo 0.25 12 pad "$start"
    voices+=(-v 1 "$work/c$i.wav")

    k=0
    for m in ${melody[$i]}; do
        at=$(calc "$start + $bar * (0.25 + 0.5 * $k)")
        f=$(hz "$m")
        sox -R -n -r $SR -c 1 -e floating-point -b 32 "$work/b$i-$k.wav" \
            synth 2.4 sine "$f" synth sine mix "$(calc "$f * 2.0")" \
            fade l 0.01 2.4 2.39 lowpass 2500 pad "$at"
        voices+=(-v 0.2 "$work/b$i-$k.wav")
        k=$((k + 1))
    done
done

# Everything together, softened, with a large gentle room.
sox -R -m "${voices[@]}" -e floating-point -b 32 "$work/dry.wav"
sox "$work/dry.wav" -e floating-point -b 32 "$work/all.wav" \
    lowpass 2200 pad 0 "$(calc "$length + $tail - $(soxi -D "$work/dry.wav")")" reverb 60 70 90

# Fold what rings past the end back over the start.
sox "$work/all.wav" "$work/body.wav" trim 0 "$length"
sox "$work/all.wav" "$work/spill.wav" trim "$length"
sox -m -v 1 "$work/body.wav" -v 1 "$work/spill.wav" -e floating-point -b 32 "$work/loop.wav"
sox "$work/loop.wav" "$work/exact.wav" trim 0 "$length"

# Quiet: music sits well under the effects.
sox -R "$work/exact.wav" -b 16 "$out" norm -12
