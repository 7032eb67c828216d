#!/usr/bin/env bash
# Runs the whole game from the menus under random input many times, in parallel, with the
# match checks on, and prints the counts and every failing seed with the command that plays
# it again (the same seed gives the same run).
#
#   scripts/monkey.sh PROGRAM RUNS MINUTES JOBS OUTDIR [FIRST_SEED]
set -u
. "$(dirname "$0")/lib/runs.sh"

if [ "${1:-}" = "--one" ]; then
  # One run: --one PROGRAM OUTDIR FIRST_SEED FRAMES I
  program=$2 out=$3 first=$4 frames=$5 i=$6
  seed=$((first + i))
  dir="$out/runs/$i"
  mkdir -p "$dir"
  "$program" --headless --monkey --check --seed "$seed" --frames "$frames" --data-dir "$dir/career" \
    >"$dir/out.txt" 2>"$dir/stderr.txt"
  status=$?
  summary=$(grep -m1 '^monkey: seed' "$dir/out.txt")
  # "monkey: seed S, F frames, L launches, M matches (G to the game over), P plays, ..."
  numbers=$(sed -n 's/^monkey: seed [0-9]*, \([0-9]*\) frames, \([0-9]*\) launches, \([0-9]*\) matches (\([0-9]*\) to the game over), \([0-9]*\) plays.*/\1 \2 \3 \4 \5/p' <<<"$summary")
  acts=$(sed -n 's/^monkey: \([0-9]*\) acts.*/\1/p' "$dir/out.txt")
  # The screens it reached, one a line, for the count of all the runs together.
  sed -n 's/^monkey: [0-9]* screens: //p' "$dir/out.txt" | tr ',' '\n' | sed 's/^ //' >>"$out/screens.txt"
  if [ $status -eq 0 ] && [ -n "$numbers" ]; then
    echo "pass $i $seed $numbers ${acts:-0}"
    rm -rf "$dir"
  else
    echo "fail $i $seed $(keep_failed "$out" "$i" "$dir" "$status")"
  fi
  exit 0
fi

if [ $# -lt 5 ]; then
  echo "usage: $0 PROGRAM RUNS MINUTES JOBS OUTDIR [FIRST_SEED]" >&2
  exit 2
fi
program=$1 runs=$2 minutes=$3 jobs=$4 out=$5
first=${6:-$(( (RANDOM << 15 | RANDOM) * 1000 ))}
frames=$((minutes * 3600))
if [ ! -x "$program" ]; then
  echo "monkey: $program is not a program" >&2
  exit 2
fi
rm -rf "$out"
mkdir -p "$out"
echo "monkey: $runs runs of $minutes minutes from seed $first, $jobs at a time, with $program"
start=$(date +%s)
seq 0 $((runs - 1)) | xargs -P "$jobs" -I{} "$0" --one "$program" "$out" "$first" "$frames" {} >"$out/results.txt"
elapsed=$(($(date +%s) - start))
awk -v elapsed="$elapsed" '
  $1 == "pass" { passed++; frames += $4; launches += $5; matches += $6; overs += $7; plays += $8; acts += $9 }
  $1 == "fail" { failed++; $1 = ""; line[failed] = $0 }
  END {
    printf "monkey: %d runs, %d passed, %d failed; %d frames (%.1f hours of game time), %d launches, %d matches (%d to the game over), %d plays, %d acts of input, in %d s\n",
           passed + failed, passed, failed, frames, frames / 60 / 3600, launches, matches, overs, plays, acts, elapsed
    for (i = 1; i <= failed; i++) print "  failed: run, seed, reason:" line[i]
  }' "$out/results.txt"
if [ -s "$out/screens.txt" ]; then
  echo "monkey: $(sort -u "$out/screens.txt" | wc -l) screens reached: $(sort -u "$out/screens.txt" | paste -sd, | sed 's/,/, /g')"
fi
if grep -q '^fail' "$out/results.txt"; then exit 1; fi
[ "$(grep -c '^pass' "$out/results.txt")" -eq "$runs" ]
