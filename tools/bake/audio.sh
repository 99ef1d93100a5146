# shellcheck shell=bash
# What the audio scripts beside this file share. Sourcing it makes a scratch folder, $work.
export LC_ALL=C
# The build runs many bakes at once, and sox's idle threads would spin on the other cores.
export OMP_NUM_THREADS=1
rate=44100
soundfont=${SOUNDFONT:-/usr/share/sounds/sf2/TimGM6mb.sf2}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "$*" >&2
    exit 1
}

# Seeds the noise and the dither, so that the same source always bakes to the same bytes.
sox() {
    command sox -R -V1 "$@"
}

# calc EXPRESSION
calc() {
    awk "BEGIN { printf \"%.10g\n\", ($1) }"
}

# statistic ROW FILE [EFFECT...]: the overall figure in one row of sox's stats.
statistic() {
    local row=$1 file=$2
    shift 2
    sox "$file" -n "$@" stats -w 0.1 2>&1 | sed -n "s/^$row  *\([^ ]*\).*/\1/p"
}

# loudest_moment FILE: the highest RMS level over a tenth of a second, in dB. Unlike the whole
# file's RMS it does not depend on how long a sound rings on.
loudest_moment() {
    statistic 'RMS Pk dB' "$1" pad 0.5 0.5
}

# setting NAME SOURCE: the value of a recipe's line "NAME VALUE", or of a score's "% NAME VALUE".
setting() {
    sed -En "s/^(% )?$1 +([0-9.]+)$/\2/p" "$2"
}

# perform SCORE.abc OUT.wav: plays a score on the soundfont, and leaves its MIDI in $work/score.mid.
perform() {
    local report
    # abc2midi exits with 0 after a wrong bar or voices of unequal length, so its report is read.
    report=$(abc2midi "$1" -o "$work/score.mid")
    if grep -E 'Error|Warning' <<<"$report" >&2; then
        fail "$1: abc2midi found faults"
    fi
    [[ -f $soundfont ]] || fail "$soundfont is missing: install timgm6mb-soundfont or set SOUNDFONT"
    fluidsynth -niq -f /dev/null -r $rate -g 0.3 -O float -T wav -F "$work/dry.wav" -R 0 -C 0 \
        -o synth.lock-memory=0 "$soundfont" "$work/score.mid"
    # The soundfont sends next to nothing to fluidsynth's reverb, so the room is added here.
    sox "$work/dry.wav" "$2" pad 0 1 reverb 40 60 70 100 12 -3
}

# fold_tail IN.wav SECONDS OUT.wav: cuts at SECONDS and lays what rings on past the cut over the
# start, which is where it is heard when the sound repeats.
fold_tail() {
    local samples
    samples=$(calc "int($2 * $rate + 0.5)")
    sox "$1" "$work/body.wav" pad 0 "${samples}s" trim 0 "${samples}s"
    sox "$1" "$work/tail.wav" pad 0 "${samples}s" trim "${samples}s" "${samples}s"
    sox -m "$work/body.wav" "$work/tail.wav" "$3"
}

# gain_to TARGET_DB MEASURED_DB FILE: the gain that reaches the target, or as near to it as the
# file's peak allows.
gain_to() {
    local ceiling=-2 wanted allowed
    wanted=$(calc "($1) - ($2)")
    allowed=$(calc "$ceiling - ($(statistic 'Pk lev dB' "$3"))")
    calc "$wanted < $allowed ? $wanted : $allowed"
}
