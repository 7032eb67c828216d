#!/usr/bin/env bash
# Plays many headless matches with the match checks on, in parallel, and prints the counts
# and every failing seed with the recording that plays it again.
#
#   scripts/soak.sh PROGRAM MATCHES JOBS OUTDIR [FIRST_SEED]
#
# Match i (from 0) takes the seed FIRST_SEED + i (FIRST_SEED drawn when not given) and goes
# round the kinds of match: the autopilot or the computer at the user's side (every other
# match), quick or championship (every other pair), 3, 5 and 7 minutes (or the lengths
# SOAK_LENGTHS names), and every pairing of the sixteen teams. A match passes when the
# program exits with 0 and the match reached its game over; its career and recording are
# then removed. A failed one keeps both under OUTDIR/failed/.
set -u
. "$(dirname "$0")/lib/runs.sh"

if [ "${1:-}" = "--one" ]; then
  # One match: --one PROGRAM OUTDIR FIRST_SEED I
  program=$2 out=$3 first=$4 i=$5
  seed=$((first + i))
  args=(--headless --match --check --report json --seed "$seed")
  if [ $((i % 2)) -eq 1 ]; then args+=(--ai-vs-ai); fi
  mode=quick
  if [ $((i / 2 % 2)) -eq 1 ]; then mode=championship; fi
  read -r -a minutes <<<"${SOAK_LENGTHS:-3 5 7}"
  args+=(--mode "$mode" --minutes "${minutes[$((i / 4 % ${#minutes[@]}))]}")
  team=$((i / 12 % 16))
  args+=(--team "$team")
  if [ "$mode" = quick ]; then args+=(--opponent $(((team + 1 + i / 192 % 15) % 16))); fi
  dir="$out/runs/$i"
  mkdir -p "$dir"
  args+=(--data-dir "$dir/career" --record "$dir/match.rec")
  "$program" "${args[@]}" >"$dir/report.json" 2>"$dir/stderr.txt"
  status=$?
  report=$(cat "$dir/report.json")
  if [ $status -eq 0 ] && [[ "$report" == *'"finished": true'* ]]; then
    frames=$(sed -n 's/.*"frames": \([0-9]*\).*/\1/p' <<<"$report")
    plays=$(sed -n 's/.*"playsByOutcome": {\([^}]*\)}.*/\1/p' <<<"$report" | tr ',' '\n' | sed 's/.*: //' | paste -sd+ | bc)
    echo "pass $i $seed ${plays:-0} ${frames:-0}"
    rm -rf "$dir"
  else
    why=$(keep_failed "$out" "$i" "$dir" "$status")
    [ $status -ne 0 ] || why="the match did not reach its game over"
    echo "fail $i $seed $out/failed/$i/match.rec ${why}"
  fi
  exit 0
fi

if [ $# -lt 4 ]; then
  echo "usage: $0 PROGRAM MATCHES JOBS OUTDIR [FIRST_SEED]" >&2
  exit 2
fi
program=$1 matches=$2 jobs=$3 out=$4
first=${5:-$(( (RANDOM << 15 | RANDOM) * 1000 ))}
if [ ! -x "$program" ]; then
  echo "soak: $program is not a program" >&2
  exit 2
fi
rm -rf "$out"
mkdir -p "$out"
echo "soak: $matches matches from seed $first, $jobs at a time, with $program"
start=$(date +%s)
seq 0 $((matches - 1)) | xargs -P "$jobs" -I{} "$0" --one "$program" "$out" "$first" {} >"$out/results.txt"
elapsed=$(($(date +%s) - start))
awk -v elapsed="$elapsed" -v out="$out" '
  $1 == "pass" { passed++; plays += $4; frames += $5 }
  $1 == "fail" { failed++; $1 = ""; line[failed] = $0 }
  END {
    printf "soak: %d matches, %d passed, %d failed; %d plays, %d frames (%.1f hours of game time) in %d s\n",
           passed + failed, passed, failed, plays, frames, frames / 60 / 3600, elapsed
    for (i = 1; i <= failed; i++) print "  failed: match, seed, recording, reason:" line[i]
    if (failed) print "soak: replay one with: sixman --headless --match --check --replay RECORDING"
  }' "$out/results.txt"
if grep -q '^fail' "$out/results.txt"; then exit 1; fi
[ "$(grep -c '^pass' "$out/results.txt")" -eq "$matches" ]
