#!/usr/bin/env bash
# The whole program under libFuzzer, where clang with its fuzzer runtime is
# installed: a build of its own in build/fuzz (clang, ASan + UBSan), the
# seeds of fuzz/seeds.txt as a fresh corpus, then a run of
# QUORVANE_FUZZ_SECONDS (60) seconds. The seed is printed; a failing input
# is kept as build/fuzz/crash-* (replay: build/fuzz/quorvane-libfuzzer FILE).
# Then the design reader of --open on its own for QUORVANE_FUZZ_READER_SECONDS
# (20), seeded with the generators' files (replay: build/fuzz/quorvane-readerlibfuzzer
# FILE). scripts/deps.sh test installs clang and its runtimes; without them
# the random drivers of the sanitizer build (ctest tests) stand in. Usage: scripts/fuzz.sh [extra libFuzzer flags]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${QUORVANE_FUZZ_SECONDS:-60}
seed=${QUORVANE_FUZZ_SEED:-$(( $(date +%s) % 1000000007 ))}

if [[ "$seconds" == 0 ]]; then
  echo "fuzz: QUORVANE_FUZZ_SECONDS=0, no libFuzzer run" >&2
  exit 0
fi
probe=$(mktemp -d)
trap 'rm -rf "$probe"' EXIT
echo 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }' > "$probe/p.cpp"
if ! command -v clang++ >/dev/null || ! clang++ -fsanitize=fuzzer "$probe/p.cpp" -o "$probe/p" 2>/dev/null; then
  echo "fuzz: no clang with libFuzzer here; the sanitizer build's random driver (Fuzz.WholeProgramRandomInput) stands in" >&2
  exit 0
fi

echo "== fuzz build (clang, libFuzzer, ASan + UBSan)" >&2
CC=clang CXX=clang++ cmake -S fuzz -B build/fuzz -G Ninja >/dev/null
cmake --build build/fuzz
rm -rf build/fuzz/corpus && mkdir -p build/fuzz/corpus
echo "fuzz: libFuzzer seed $seed for $seconds s (replay: QUORVANE_FUZZ_SEED=$seed scripts/fuzz.sh)" >&2
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  build/fuzz/quorvane-libfuzzer -seed="$seed" -max_total_time="$seconds" -max_len=4096 -len_control=0 \
  -timeout=20 -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix=build/fuzz/ "$@" build/fuzz/corpus 2>&1 |
  grep -v -E '^#[0-9]+\s+(NEW|REDUCE|pulse)|^\s+NEW_FUNC|^"|######' >&2

reader_seconds=${QUORVANE_FUZZ_READER_SECONDS:-20}
rm -rf build/fuzz/readercorpus && mkdir -p build/fuzz/readercorpus
echo "fuzz: design reader, libFuzzer seed $seed for $reader_seconds s" >&2
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  build/fuzz/quorvane-readerlibfuzzer -seed="$seed" -max_total_time="$reader_seconds" -max_len=16384 \
  -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix=build/fuzz/reader- \
  build/fuzz/readercorpus 2>&1 |
  grep -v -E '^#[0-9]+\s+(NEW|REDUCE|pulse)|^\s+NEW_FUNC|^"|######' >&2
