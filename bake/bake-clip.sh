#!/usr/bin/env bash
# Bakes one score (.abc) or recipe (.sox) into an Ogg clip; docs/sound.md describes the sources.
# Usage: bake-clip.sh SOURCE OUTPUT SOUNDFONT
set -euo pipefail -o noglob
export LC_ALL=C

readonly source=$1 output=$2 soundfont=$3
readonly rate=32000   # the mixer's own rate, so that nothing is resampled while playing
readonly headroom=-18 # dB; keeps filters and sums from clipping on the way
readonly ceiling=-2   # dB; Vorbis overshoots peaks a little
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

level=-16 channels=1 length= loop= master= parts=()

fail() { echo "$source: $*" >&2; exit 1; }
calc() { awk "BEGIN { print $1 }"; }
run_sox() { sox -R -V1 "$@"; }

# Adds to the mix whatever the given SoX arguments make, peaking at GAIN and starting at START.
add_part() {
    local start=$1 gain=$2 input=$3 part=$work/part${#parts[@]}.sox
    shift 3
    run_sox $input "$part" "$@" channels "$channels" gain -n "$(calc "$gain + $headroom")" pad "$start"
    parts+=(-v 1 "$part")
}

render_score() {
    abc2midi "$source" -o "$work/score.mid" > "$work/log"
    # Only in a loop must all voices end together.
    [[ $loop ]] || sed -i '/quarter notes long/d' "$work/log"
    if grep -E 'Error|Warning' "$work/log" >&2; then fail "the score has mistakes"; fi
    fluidsynth -niq -g 0.2 -r $rate -O s32 -o synth.dynamic-sample-loading=1 \
        -F "$work/score.wav" "$soundfont" "$work/score.mid" > /dev/null
    add_part 0 0 "$work/score.wav"
}

# Prints one figure of SoX's statistics; the padding lets the loudness window settle on short clips.
measure() {
    sox "$1" -n pad 0.5 0.5 stats -w 0.1 2>&1 | awk -v name="$2" 'index($0, name) == 1 { print $4 }'
}

case $source in
    *.abc) sed -n 's/^%: *//p' "$source" ;;
    *) cat "$source" ;;
esac > "$work/recipe"

layers=()
while read -r word rest; do
    case $word in
        '' | '#'*) ;;
        level | channels | length | loop | master) printf -v "$word" %s "$rest" ;;
        layer) layers+=("$rest") ;;
        *) fail "unknown instruction '$word'" ;;
    esac
done < "$work/recipe"
[[ $length$loop ]] || fail "needs a length or a loop"

[[ $source != *.abc ]] || render_score
for layer in "${layers[@]}"; do
    read -r starts gain tone <<< "${layer%%|*}"
    for start in ${starts//,/ }; do
        add_part "$start" "$gain" "-r $rate -n" synth $tone gain $headroom ${layer#*|}
    done
done

((${#parts[@]} > 3)) && combine=-m || combine=
run_sox $combine "${parts[@]}" "$work/mix.sox" pad 0 3 highpass 30 $master
if [[ $loop ]]; then
    # What still rings after the last bar is laid over the first, as it would be in a live repeat.
    run_sox "$work/mix.sox" "$work/tail.sox" trim "$loop"
    run_sox -m -v 1 "$work/mix.sox" -v 1 "$work/tail.sox" "$work/cut.sox" trim 0 "$loop"
else
    run_sox "$work/mix.sox" "$work/cut.sox" fade h 0.001 "$length" "$(calc "$length / 6")"
fi

to_level=$(calc "$level - ($(measure "$work/cut.sox" 'RMS Pk dB'))")
to_ceiling=$(calc "$ceiling - ($(measure "$work/cut.sox" 'Pk lev dB'))")
run_sox "$work/cut.sox" -b 16 "$work/clip.wav" gain "$(calc "($to_level < $to_ceiling ? $to_level : $to_ceiling)")"
oggenc --quiet --serial 1 --quality 4 --output "$work/clip.ogg" "$work/clip.wav"
mv "$work/clip.ogg" "$output"
