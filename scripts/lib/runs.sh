# Shared by the scripts that play many runs in parallel (soak.sh, monkey.sh).

# keep_failed OUT I DIR STATUS: moves the run's folder DIR to OUT/failed/I and prints the
# first line of its stderr.txt that is not the game's own info or warning (paths into DIR
# told as their new place), or the exit status.
keep_failed() {
  local out=$1 i=$2 dir=$3 status=$4 why
  mkdir -p "$out/failed"
  mv "$dir" "$out/failed/$i"
  why=$(grep -v '^\[\(info\|warning\)\]' "$out/failed/$i/stderr.txt" | grep -m1 -v '^$')
  [ -n "$why" ] || why="exit status $status"
  echo "${why//"$dir"/"$out/failed/$i"}"
}
