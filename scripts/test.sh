#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: once as built, once under ASan + UBSan, the
# fuzz targets for a bounded time, and the music's threaded tests under ThreadSanitizer. Every step runs even
# when an earlier one failed; the last line counts them all ("N passed, N failed[, N skipped]") and the exit
# status is non-zero when anything failed.
# JOBS=N sets how many build and test jobs run at once (default: the number of cores), to share a machine.
#
# To add a check, call `step NAME COMMAND...` below: it prints the name, runs the command and counts one passed
# or one failed by its exit status. `ctest_run NAME BUILD_DIR [CTEST_ARGS...]` counts every test of a ctest run,
# and `prepare NAME COMMAND...` is for a build step: it counts only when it fails, and its status tells whether
# the steps that need it can run (`skip NAME` counts one that cannot).
set -uo pipefail
cd "$(dirname "$0")/.."
jobs=${JOBS:-$(nproc)}
export JOBS=$jobs
passed=0 failed=0 skipped=0
failures=()

note_failure() {
  failed=$((failed + 1))
  failures+=("$1")
}

# Each step's name before it runs, and how it went and how long it took after.
begin() {
  echo "=== $1"
  started=$SECONDS
}

finish() {
  echo "--- $1: $2 ($((SECONDS - started)) s)"
}

step() {
  local name=$1
  shift
  begin "$name"
  if "$@"; then
    passed=$((passed + 1))
    finish "$name" passed
  else
    note_failure "$name"
    finish "$name" failed
  fi
}

prepare() {
  local name=$1
  shift
  begin "$name"
  if "$@"; then
    finish "$name" done
    return 0
  fi
  note_failure "$name"
  finish "$name" failed
  return 1
}

skip() {
  echo "=== $1: skipped"
  skipped=$((skipped + 1))
}

# Counts the tests of one ctest run from its JUnit report: a test that ran and passed, one that failed or could
# not run (a missing program, a failed fixture), one skipped on purpose (GTEST_SKIP, or disabled).
ctest_run() {
  local name=$1 dir=$2
  shift 2
  local report=$PWD/$dir/ctest-junit.xml
  begin "$name"
  rm -f "$report"
  ctest --test-dir "$dir" --output-on-failure -j "$jobs" --output-junit "$report" "$@"
  local counts
  if [[ ! -f $report ]] || ! counts=$(python3 - "$report" <<'EOF'
import sys
import xml.etree.ElementTree as ET
passed = failed = skipped = 0
names = []
for case in ET.parse(sys.argv[1]).getroot().iter("testcase"):
    status = case.get("status")
    reason = case.find("skipped")
    if status == "run":
        passed += 1
    elif status == "disabled" or (reason is not None and reason.get("message", "").startswith("SKIP_")):
        skipped += 1
    else:
        failed += 1
        names.append(case.get("name"))
print(passed, failed, skipped, *names, sep="\n")
EOF
  ); then
    note_failure "$name (no report from ctest)"
    finish "$name" "no report"
    return
  fi
  local lines
  mapfile -t lines <<<"$counts"
  passed=$((passed + lines[0]))
  failed=$((failed + lines[1]))
  skipped=$((skipped + lines[2]))
  local test
  for test in "${lines[@]:3}"; do
    failures+=("$name: $test")
  done
  finish "$name" "${lines[0]} passed, ${lines[1]} failed, ${lines[2]} skipped"
}

if prepare "packages" scripts/deps.sh --test \
  && prepare "configure" cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMARVOKE_WERROR=ON \
  && prepare "build" cmake --build build -j "$jobs"; then
  ctest_run "tests" build --timeout 600
  # For translators, on its own line: every .ts and .po complete with its placeholders and mnemonics, the real
  # program's language as the locale asks, and every text of every page fitting its place in every language.
  step "translations" ctest --test-dir build --output-on-failure -R '^(i18n_|Language[.]|Languages/)'
else
  skip "tests"
  skip "translations"
fi

# The music under libFuzzer: the whole engine for 45 s, the file check alone for 40 s; a crash input fails the run.
step "fuzz: music" tests/fuzz/run.sh 45 40
# The network message decoder under libFuzzer for half a minute.
step "fuzz: network messages" tests/fuzz/run_net.sh 30
# The replay file's decoder under libFuzzer for half a minute.
step "fuzz: replay files" tests/fuzz/run_replay.sh 30

if prepare "sanitizer configure" cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DMARVOKE_WERROR=ON \
     -DMARVOKE_SANITIZE=ON \
  && prepare "sanitizer build" cmake --build build-sanitize -j "$jobs"; then
  ASAN_OPTIONS=abort_on_error=1:detect_leaks=1 \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp" \
    ctest_run "tests under ASan + UBSan" build-sanitize --timeout 900
else
  skip "tests under ASan + UBSan"
fi

# The music's threads (the audio output's workers and its real-time stream, with the fake output that stands in
# for a sound server), the network session's name lookups, the replay store's thread and the controls file's
# writer under ThreadSanitizer: any report fails. FluidSynth and PulseAudio are not built for it, so the tests
# against a real sound server stay in the two runs above. About 60 s once built.
tsan_programs=(test_music test_audiooutput test_mediaplayer test_net test_replaystore test_controlssaver)
if prepare "ThreadSanitizer configure" cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
     -DMARVOKE_WERROR=ON -DMARVOKE_TSAN=ON \
  && prepare "ThreadSanitizer build" cmake --build build-tsan -j "$jobs" --target "${tsan_programs[@]}"; then
  for t in "${tsan_programs[@]}"; do
    QT_QPA_PLATFORM=offscreen TSAN_OPTIONS=halt_on_error=1 step "$t under ThreadSanitizer" "build-tsan/bin/$t"
  done
else
  for t in "${tsan_programs[@]}"; do skip "$t under ThreadSanitizer"; done
fi

echo
echo "The whole run took $((SECONDS / 60)) min $((SECONDS % 60)) s."
for f in "${failures[@]}"; do
  echo "FAILED: $f"
done
summary="$passed passed, $failed failed"
((skipped > 0)) && summary+=", $skipped skipped"
echo "$summary"
((failed == 0))
