#!/usr/bin/env bash
# Checks that every test named in docs/mends.md still exists and ran in the last test run, passed and was not
# skipped. ./test.sh runs it after the tests.
#   scripts/check-mends.sh BUILD_FOLDER [--partial]
# The test programs write their reports to BUILD_FOLDER/test-reports. With --partial (the tests were run with a
# selection) a test whose program wrote no report is only looked for, not required to have run.
set -euo pipefail
cd "$(dirname "$0")/.."

build=$1
partial=${2:-}
register=docs/mends.md
reports=$build/test-reports
programs=$build/bin

# The tests a line names stand in backticks after "Test:" or "Tests:" at its end.
mapfile -t named < <(
  grep -E '^- ' "$register" | grep -oE 'Tests?: .*$' |
    grep -oE '`[A-Za-z_][A-Za-z0-9_]*\.[A-Za-z_][A-Za-z0-9_]*`' | tr -d '`' | sort -u
)
lines=$(grep -cE '^- ' "$register" || true)
if ((${#named[@]} == 0)); then
  echo "$register names no tests" >&2
  exit 1
fi
if [[ $lines != "$(grep -E '^- ' "$register" | grep -cE 'Tests?: `' || true)" ]]; then
  echo "$register: every line ends with the test that pins it (Test: \`Suite.Name\`):" >&2
  grep -nE '^- ' "$register" | grep -vE 'Tests?: `' >&2
  exit 1
fi

# A test's name without its parameters: "Values/Suite" and "Suite/0" become "Suite", "Name/0" becomes "Name".
plain='
  function plain(suite, name) {
    if (suite ~ /\/[0-9]+$/) sub(/\/[0-9]+$/, "", suite); else sub(/^.*\//, "", suite)
    sub(/\/.*$/, "", name)
    return suite "." name
  }'

# Every test that the programs hold, "program Suite.Name", parameters left out.
listed=$(mktemp)
ran=$(mktemp)
trap 'rm -f "$listed" "$ran"' EXIT
for program in "$programs"/*_test; do
  [[ -x $program ]] || continue
  "$program" --gtest_list_tests | awk -v program="${program##*/}" "$plain"'
    /^[^ ]/ { suite = $1; sub(/\.$/, "", suite); next }
    /^  / { print program, plain(suite, $1) }' >>"$listed"
done

# Every test that ran to its end, "program Suite.Name", from the reports of the last run.
for report in "$reports"/*.xml; do
  [[ -e $report ]] || continue
  program=$(basename "$report" .xml)
  # A report may hold no test that ran to its end, as where the sanitizers skip the only one: grep then finds
  # nothing, which is no failure of the check.
  { grep -oE '<testcase [^>]*>' "$report" || true; } | { grep 'status="run"' || true; } |
    { grep 'result="completed"' || true; } |
    sed -E 's/.* name="([^"]*)".* classname="([^"]*)".*/\2 \1/' |
    awk -v program="$program" "$plain"'{ print program, plain($1, $2) }' >>"$ran"
done

failed=0
for test in "${named[@]}"; do
  mapfile -t holders < <(awk -v test="$test" '$2 == test { print $1 }' "$listed" | sort -u)
  if ((${#holders[@]} == 0)); then
    echo "A test that pins a mend no longer exists: $test" >&2
    failed=1
    continue
  fi
  awk -v test="$test" '$2 == test { found = 1 } END { exit !found }' "$ran" && continue
  if [[ $partial == --partial ]]; then
    reported=0
    for program in "${holders[@]}"; do compgen -G "$reports/$program*.xml" >/dev/null && reported=1; done
    ((reported)) || continue
  fi
  echo "A test that pins a mend did not run to its end: $test (${holders[*]})" >&2
  failed=1
done
if ((failed)); then
  echo "Restore the mend and its test, or take its line out of $register and say why." >&2
  exit 1
fi
echo "The $lines mends of $register are each pinned by a test that ran (${#named[@]} tests)."
