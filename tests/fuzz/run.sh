#!/usr/bin/env bash
# Builds the fuzz targets of tests/fuzz with clang++ into BUILD_DIR and runs them for
# SECONDS in all (default 30), shared out evenly (at least 2 s each). Each target
# starts from corpus/<name>/ and the shipped files named in corpus/<name>.seeds (one
# glob per line, from the repository root), with the number tokens of numbers.dict.
# Fails if the build fails or any target crashes.
# Usage: tests/fuzz/run.sh BUILD_DIR [SECONDS]
set -uo pipefail

build=${1:?usage: run.sh BUILD_DIR [SECONDS]}
total=${2:-30}
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)

if ! command -v clang++ >/dev/null 2>&1; then
  echo "fuzz: clang++ is missing; scripts/setup installs clang and libclang-rt-dev" >&2
  exit 1
fi

mkdir -p "$build"
if ! cmake -S "$here" -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    >"$build/configure.log" 2>&1; then
  cat "$build/configure.log"
  echo "fuzz: configuring failed" >&2
  exit 1
fi
jobs=$(nproc 2>/dev/null || echo 2)
if ! cmake --build "$build" -j"$jobs" >"$build/build.log" 2>&1; then
  tail -n 60 "$build/build.log"
  echo "fuzz: building failed (is libclang-rt-dev installed?)" >&2
  exit 1
fi

targets=()
for target in "$build"/fuzz_*; do
  [ -x "$target" ] && [ -f "$target" ] && targets+=("$target")
done
seconds=$(( total / ${#targets[@]} ))
[ "$seconds" -lt 2 ] && seconds=2

failed=()
for target in "${targets[@]}"; do
  name=$(basename "$target")
  corpus="$build/corpus/$name"
  artifacts="$build/artifacts"
  rm -rf "$corpus"
  mkdir -p "$corpus" "$artifacts"
  seeds=()
  [ -d "$here/corpus/$name" ] && seeds=("$here/corpus/$name")
  if [ -f "$here/corpus/$name.seeds" ]; then
    while read -r pattern; do
      [ -n "$pattern" ] && [ "${pattern#\#}" = "$pattern" ] || continue
      for f in $root/$pattern; do [ -f "$f" ] && cp "$f" "$corpus/"; done
    done <"$here/corpus/$name.seeds"
  fi
  echo "fuzz: $name for ${seconds}s"
  if ! "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
      -dict="$here/numbers.dict" -artifact_prefix="$artifacts/$name-" "$corpus" "${seeds[@]}" \
      >"$build/$name.log" 2>&1; then
    tail -n 40 "$build/$name.log"
    failed+=("$name")
  else
    grep -E "stat::number_of_executed_units|Done [0-9]+ runs" "$build/$name.log" | tail -n 1
  fi
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzz: crashes in ${failed[*]} (inputs in $build/artifacts)" >&2
  exit 1
fi
echo "fuzz: no crashes"
