#!/bin/bash
# Synthesises Baize's sound effects and its music loop with sox, into
# assets/Sounds/. Everything is made from sines, plucks and filtered noise:
# nothing is sampled, and no square waves.
#
# Effects are 44.1 kHz mono 16-bit WAV, evened out to one loudness: the
# loudest 50 ms of every clip is brought to $target dBFS RMS, unless that
# would push its peak over $ceiling dBFS (then the peak decides, and the
# table printed at the end shows it). The music is 22.05 kHz mono and loops
# without a seam.
#
# File names are the resource names the sound manager asks for; the few
# lower-case extras at the end are spare clips for the tables to use.
#
# Needs: sox, python3 (standard library only, for loudness.py).
set -euo pipefail

root="$(cd "$(dirname "$0")/../.." && pwd)"
out="$root/assets/Sounds"
here="$root/tools/sound"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

SR=44100
target=-20
ceiling=-1
n=0

# -R: the same noise and dither on every run, so the files come out the same.
# Every fresh clip starts 15 dB down, so that mixes of a few never clip; the
# level is set once, at the end.
raw() { # out.wav synth ... : a fresh float clip
    local f=$1; shift
    sox -R -n -r $SR -c 1 -e floating-point -b 32 "$f" "$@" gain -15
}
fx() { # in.wav out.wav effects...
    local i=$1 o=$2; shift 2
    sox -R "$i" -e floating-point -b 32 "$o" "$@"
}
mix() { # out.wav -v g a.wav -v g b.wav ...
    local o=$1; shift
    sox -R -m "$@" -e floating-point -b 32 "$o"
}
new() { # names...: give each variable a fresh scratch file
    local v
    for v in "$@"; do
        n=$((n + 1))
        printf -v "$v" '%s/t%d.wav' "$work" "$n"
    done
}
calc() { awk "BEGIN { printf \"%.6f\", $* }"; }

# A struck tone: fundamental with two quicker overtones, dying away. sox's
# logarithmic fade falls a steady 100 dB over its length, which is the
# exponential decay of a real bell: "seconds" is the time to silence, and the
# tone is heard for about half of it.
bell() { # out freq seconds [overtone strength]
    local o=$1 f=$2 d=$3 s=${4:-1}
    local a b c
    new a b c
    raw "$a" synth "$d" sine "$f" fade l 0.003 "$d" "$(calc "$d - 0.003")"
    raw "$b" synth "$(calc "$d * 0.5")" sine "$(calc "$f * 2.0")" fade l 0.002 "$(calc "$d * 0.5")" "$(calc "$d * 0.5 - 0.002")" pad 0 "$(calc "$d * 0.5")"
    raw "$c" synth "$(calc "$d * 0.25")" sine "$(calc "$f * 3.01")" fade l 0.001 "$(calc "$d * 0.25")" "$(calc "$d * 0.25 - 0.001")" pad 0 "$(calc "$d * 0.75")"
    mix "$o" -v 1 "$a" -v "$(calc "0.30 * $s")" "$b" -v "$(calc "0.10 * $s")" "$c"
}
# A plucked string, softened.
pluck() { # out freq seconds
    local o=$1 f=$2 d=$3 a
    new a
    raw "$a" synth "$d" pluck "$f" fade l 0.002 "$d" "$(calc "$d - 0.002")"
    fx "$a" "$o" lowpass 3500
}
later() { # in out seconds: start the clip later
    fx "$1" "$2" pad "$3"
}
# A burst of filtered noise: the body of clicks, slides and rattles.
noise() { # out seconds colour centre width [fade type]
    local o=$1 d=$2 colour=$3 centre=$4 width=$5 kind=${6:-l}
    raw "$o" synth "$d" "$colour" fade "$kind" 0.0005 "$d" "$(calc "$d - 0.0005")" pad 0 0.02 bandpass "$centre" "$width"
}

finish() { # in.wav name: even out and write assets/Sounds/<name>.wav
    local i=$1 name=$2 f g peak window gain
    new f g
    # Drop the inaudible tail, and fade each end a little so that no clip
    # starts or stops on a click.
    fx "$i" "$g" norm -1 reverse silence 1 0.002 -60d reverse
    fx "$g" "$f" fade t 0.0005 "$(soxi -D "$g")" 0.01
    read -r _ peak window _ < <("$here/loudness.py" "$f")
    gain=$(calc "$target - ($window)")
    if awk "BEGIN { exit !($peak + $gain > $ceiling) }"; then
        gain=$(calc "$ceiling - ($peak)")
    fi
    mkdir -p "$(dirname "$out/$name.wav")"
    sox -R "$f" -b 16 "$out/$name.wav" gain "$gain"
}

# --- interface ------------------------------------------------------------------

# button_tap: a soft, short wooden tick.
new a b c
raw "$a" synth 0.05 sine 1250 fade l 0.001 0.05 0.049
raw "$b" synth 0.03 sine 620 fade l 0.001 0.03 0.029 pad 0 0.02
noise "$c" 0.006 pinknoise 3000 1.5o
mix "$work/button_tap.wav" -v 0.8 "$a" -v 0.5 "$b" -v 0.4 "$c"
fx "$work/button_tap.wav" "$work/x.wav" lowpass 5000
finish "$work/x.wav" button_tap

# typing/keyboard_typing: a key pressed, for text that types itself.
new a b c
noise "$a" 0.012 pinknoise 2400 1o
raw "$b" synth 0.03 sine 190 fade l 0.001 0.03 0.029
noise "$c" 0.004 whitenoise 5000 1o
later "$c" "$work/c2.wav" 0.035
mix "$work/x.wav" -v 1 "$a" -v 0.6 "$b" -v 0.35 "$work/c2.wav"
finish "$work/x.wav" typing/keyboard_typing

# typing/keyboard_typing2: a lighter detent tick, for sliders and pickers.
new a b
noise "$a" 0.006 whitenoise 4200 1o
raw "$b" synth 0.02 sine 2300 fade l 0.001 0.02 0.019
mix "$work/x.wav" -v 1 "$a" -v 0.35 "$b"
finish "$work/x.wav" typing/keyboard_typing2

# --- cards ----------------------------------------------------------------------

# Genera_DealCard: a card slid off the shoe across the felt, landing with a pat.
new a b
raw "$a" synth 0.19 pinknoise fade q 0.05 0.19 0.12 bandpass 2600 1.6o highpass 700 lowpass 6500
noise "$b" 0.012 pinknoise 1200 1.2o
later "$b" "$work/b2.wav" 0.165
mix "$work/x.wav" -v 1 "$a" -v 0.9 "$work/b2.wav"
finish "$work/x.wav" Genera_DealCard

# CARD_FLIP: the snap of a card turned over, and its fall back onto the cloth.
new a b
raw "$a" synth 0.035 whitenoise fade l 0.001 0.035 0.034 pad 0 0.02 bandpass 2200 1.3o
noise "$b" 0.02 pinknoise 800 1.2o
later "$b" "$work/b2.wav" 0.06
mix "$work/x.wav" -v 1 "$a" -v 0.7 "$work/b2.wav"
fx "$work/x.wav" "$work/y.wav" lowpass 7000
finish "$work/y.wav" CARD_FLIP

# --- chips ----------------------------------------------------------------------

# One chip striking another: a filtered click and a short resonant ping.
chip_click() { # out ping-frequency strength
    local o=$1 f=$2 s=$3 k p q
    new k p q
    noise "$k" 0.004 whitenoise 3800 1.2o
    raw "$p" synth 0.07 sine "$f" fade l 0.0005 0.07 0.0695
    raw "$q" synth 0.04 sine "$(calc "$f * 1.47")" fade l 0.0005 0.04 0.0395 pad 0 0.03
    mix "$o" -v "$s" "$k" -v "$(calc "0.45 * $s")" "$p" -v "$(calc "0.25 * $s")" "$q"
}

# CHIP_MOVE: a chip put down on another, a small double click.
chip_click "$work/c1.wav" 3150 1
chip_click "$work/c2.wav" 3420 0.6
later "$work/c2.wav" "$work/c2d.wav" 0.042
mix "$work/x.wav" -v 1 "$work/c1.wav" -v 1 "$work/c2d.wav"
fx "$work/x.wav" "$work/y.wav" lowpass 9000
finish "$work/y.wav" CHIP_MOVE

# chip_stack: chips cut down into a stack, quicker each time.
chip_click "$work/s1.wav" 3000 1
chip_click "$work/s2.wav" 3300 0.8
chip_click "$work/s3.wav" 3150 0.7
chip_click "$work/s4.wav" 3500 0.55
later "$work/s2.wav" "$work/s2d.wav" 0.075
later "$work/s3.wav" "$work/s3d.wav" 0.135
later "$work/s4.wav" "$work/s4d.wav" 0.18
mix "$work/x.wav" -v 1 "$work/s1.wav" -v 1 "$work/s2d.wav" -v 1 "$work/s3d.wav" -v 1 "$work/s4d.wav"
fx "$work/x.wav" "$work/y.wav" lowpass 9000
finish "$work/y.wav" chip_stack

# --- money ----------------------------------------------------------------------

# coin: one small coin, a bright short ting (played over and over while counting).
new a b c
raw "$a" synth 0.25 sine 2960 fade l 0.001 0.25 0.249
raw "$b" synth 0.15 sine 4170 fade l 0.001 0.15 0.149 pad 0 0.1
noise "$c" 0.003 whitenoise 6000 1o
mix "$work/x.wav" -v 1 "$a" -v 0.45 "$b" -v 0.5 "$c"
fx "$work/x.wav" "$work/y.wav" lowpass 8000
finish "$work/y.wav" coin

# receive_gold: winnings gathered in, a quick rising sparkle.
bell "$work/g1.wav" 1975.5 0.5 1
bell "$work/g2.wav" 2637.0 0.45 1
bell "$work/g3.wav" 3136.0 0.55 0.8
later "$work/g2.wav" "$work/g2d.wav" 0.05
later "$work/g3.wav" "$work/g3d.wav" 0.10
mix "$work/x.wav" -v 0.8 "$work/g1.wav" -v 0.7 "$work/g2d.wav" -v 0.6 "$work/g3d.wav"
fx "$work/x.wav" "$work/y.wav" lowpass 7000 pad 0 0.25 reverb 30 60 40
finish "$work/y.wav" receive_gold

# ka-ching: the drawer's clack, then a bright bell chord.
new a b
noise "$a" 0.03 pinknoise 1400 1o
raw "$b" synth 0.05 sine 160 fade l 0.002 0.05 0.048
mix "$work/ka.wav" -v 1 "$a" -v 0.7 "$b"
bell "$work/h1.wav" 1568 1.6 0.8
bell "$work/h2.wav" 2093 1.5 0.8
bell "$work/h3.wav" 2637 1.3 0.6
bell "$work/h4.wav" 3136 1.1 0.5
mix "$work/ching.wav" -v 0.3 "$work/h1.wav" -v 0.27 "$work/h2.wav" -v 0.2 "$work/h3.wav" -v 0.15 "$work/h4.wav"
fx "$work/ching.wav" "$work/ching_t.wav" tremolo 13 25 pad 0.085
mix "$work/x.wav" -v 0.8 "$work/ka.wav" -v 1 "$work/ching_t.wav"
fx "$work/x.wav" "$work/y.wav" lowpass 8000 pad 0 0.3 reverb 30 60 50
finish "$work/y.wav" ka-ching

# --- the round ------------------------------------------------------------------

# A few notes in a row: out, note seconds, gap seconds, voice (bell|pluck), freqs...
phrase() {
    local o=$1 d=$2 gap=$3 voice=$4 i=0 f note args=()
    shift 4
    for f in "$@"; do
        new note
        "$voice" "$note" "$f" "$d"
        later "$note" "$note.d.wav" "$(calc "$i * $gap")"
        args+=(-v "$(calc "0.9 / $#")" "$note.d.wav")
        i=$((i + 1))
    done
    if (($# == 1)); then
        fx "${args[2]}" "$o" vol 0.9
    else
        mix "$o" "${args[@]}"
    fi
}

# startGame: a new hand, three rising plucked notes.
phrase "$work/p.wav" 1.0 0.09 pluck 523.25 659.25 783.99
bell "$work/top.wav" 1567.98 0.9 0.5
later "$work/top.wav" "$work/topd.wav" 0.18
mix "$work/x.wav" -v 1 "$work/p.wav" -v 0.18 "$work/topd.wav"
fx "$work/x.wav" "$work/y.wav" pad 0 0.3 reverb 35 60 50
finish "$work/y.wav" startGame

# General_MyTurn: your turn, a soft two-note chime, rising.
phrase "$work/x.wav" 1.0 0.14 bell 783.99 1174.66
fx "$work/x.wav" "$work/y.wav" lowpass 6000 pad 0 0.3 reverb 30 60 50
finish "$work/y.wav" General_MyTurn

# win: a bright arpeggio that settles on a ringing chord.
phrase "$work/arp.wav" 1.2 0.075 pluck 523.25 659.25 783.99 1046.50
phrase "$work/shine.wav" 2.0 0.0 bell 1046.50 1318.51 1567.98
later "$work/shine.wav" "$work/shined.wav" 0.3
mix "$work/x.wav" -v 1 "$work/arp.wav" -v 0.45 "$work/shined.wav"
fx "$work/x.wav" "$work/y.wav" pad 0 0.4 reverb 40 60 60
finish "$work/y.wav" win

# lose: two low, muted notes falling a minor third; no buzz, no drama.
new a b
raw "$a" synth 0.8 triangle 392.00 fade l 0.01 0.8 0.79 lowpass 1200
raw "$b" synth 1.1 triangle 329.63 fade l 0.01 1.1 1.09 lowpass 1000
later "$b" "$work/bd.wav" 0.2
mix "$work/x.wav" -v 0.8 "$a" -v 0.8 "$work/bd.wav"
fx "$work/x.wav" "$work/y.wav" pad 0 0.3 reverb 30 70 50
finish "$work/y.wav" lose

# DRAW: a push, the same soft note twice.
phrase "$work/x.wav" 0.8 0.16 bell 587.33 587.33
fx "$work/x.wav" "$work/y.wav" lowpass 4000 pad 0 0.3 reverb 30 60 50
finish "$work/y.wav" DRAW

# --- dice and reels -------------------------------------------------------------

# Sicbo/shaking: three dice rattled in the shaker, three shakes.
shake() { # out seconds
    local o=$1 d=$2 a b r
    new a b r
    raw "$a" synth "$d" whitenoise tremolo 17 100 tremolo 11.3 90 bandpass 3000 1.2o
    raw "$b" synth "$d" brownnoise bandpass 350 1o
    mix "$r" -v 1 "$a" -v 0.35 "$b"
    fx "$r" "$o" fade h 0.06 "$d" 0.12 lowpass 7000
}
shake "$work/k1.wav" 0.30
shake "$work/k2.wav" 0.28
shake "$work/k3.wav" 0.36
later "$work/k2.wav" "$work/k2d.wav" 0.34
later "$work/k3.wav" "$work/k3d.wav" 0.66
mix "$work/x.wav" -v 1 "$work/k1.wav" -v 0.9 "$work/k2d.wav" -v 1 "$work/k3d.wav"
finish "$work/x.wav" Sicbo/shaking

# SlotMachine/SlotMachine_Spin: reels ratcheting round over a low whir, slowing.
chip_click "$work/pawl.wav" 2400 1
fx "$work/pawl.wav" "$work/pawl_s.wav" lowpass 5000
ticks=()
t=0
for k in $(seq 0 31); do
    later "$work/pawl_s.wav" "$work/pawl$k.wav" "$t"
    ticks+=(-v 0.5 "$work/pawl$k.wav")
    t=$(calc "$t + 0.042 + 0.0013 * $k")
done
mix "$work/ratchet.wav" "${ticks[@]}"
raw "$work/whir.wav" synth 2.0 pinknoise bandpass 600 1.5o lowpass 3000 tremolo 20 30
mix "$work/x.wav" -v 1 "$work/ratchet.wav" -v 0.3 "$work/whir.wav"
fx "$work/x.wav" "$work/y.wav" trim 0 2.0 fade q 0.08 2.0 0.5
finish "$work/y.wav" SlotMachine/SlotMachine_Spin

# --- spare clips ----------------------------------------------------------------

# shuffle: a riffle, the two halves of the deck falling together.
raw "$work/r.wav" synth 0.75 whitenoise tremolo 42 100 tremolo 29 70 bandpass 3200 1.3o
raw "$work/rb.wav" synth 0.75 pinknoise bandpass 900 1o
mix "$work/x.wav" -v 1 "$work/r.wav" -v 0.3 "$work/rb.wav"
noise "$work/tap.wav" 0.02 pinknoise 700 1o
later "$work/tap.wav" "$work/tapd.wav" 0.78
fx "$work/x.wav" "$work/xr.wav" fade q 0.15 0.75 0.25 lowpass 7000
mix "$work/y.wav" -v 1 "$work/xr.wav" -v 0.8 "$work/tapd.wav"
finish "$work/y.wav" shuffle

# tick: one second of a countdown, a dry wooden tick.
new a b
raw "$a" synth 0.04 sine 1000 fade l 0.001 0.04 0.039
noise "$b" 0.004 pinknoise 2500 1o
mix "$work/x.wav" -v 1 "$a" -v 0.5 "$b"
finish "$work/x.wav" tick

# jackpot: a longer peal, a run up two octaves and a shower of coins.
phrase "$work/run.wav" 1.0 0.07 pluck 523.25 659.25 783.99 1046.50 1318.51 1567.98 2093.00
phrase "$work/crown.wav" 2.6 0.0 bell 1046.50 1318.51 1567.98 2093.00
later "$work/crown.wav" "$work/crownd.wav" 0.5
coins=()
for k in 0 1 2 3 4 5 6 7 8 9; do
    bell "$work/coin$k.wav" "$(calc "2600 + 180 * (($k * 7) % 5)")" 0.3 1
    later "$work/coin$k.wav" "$work/coin${k}d.wav" "$(calc "0.55 + 0.085 * $k")"
    coins+=(-v 0.18 "$work/coin${k}d.wav")
done
mix "$work/x.wav" -v 1 "$work/run.wav" -v 0.5 "$work/crownd.wav" "${coins[@]}"
fx "$work/x.wav" "$work/y.wav" lowpass 8000 pad 0 0.5 reverb 45 60 70
finish "$work/y.wav" jackpot

# --- music ----------------------------------------------------------------------
"$here/make_music.sh" "$out/music_loop.wav"

echo
printf '%-34s %8s %8s %8s %8s\n' clip seconds peak loudest whole
for f in $(cd "$out" && find . -name '*.wav' ! -name music_loop.wav | sed 's|^\./||' | sort); do
    read -r _ peak window whole < <("$here/loudness.py" "$out/$f")
    printf '%-34s %8.3f %8s %8s %8s\n' "$f" "$(soxi -D "$out/$f")" "$peak" "$window" "$whole"
done
