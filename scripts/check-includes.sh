#!/usr/bin/env bash
# Include rules: every quoted include names its file from the source root (engine/, game/,
# app/, bench/) or, in tests and benchmarks, from tests/ (support/); no file reaches into
# another module's internal/ folder; the test doubles of engine/testing/ are for tests and
# benchmarks only; game code includes no app/ header and no engine header that names a
# library (Bullet, SDL, GL, JSON, stb, ImGui).
set -euo pipefail
cd "$(dirname "$0")/.."

declare -A naming_library
while IFS= read -r header; do naming_library[$header]=1; done < <(
  grep -rlE --include='*.h' '^#include <(nlohmann|SDL|btBullet|Bullet|LinearMath|GL|imgui|stb)' engine | grep -v '/internal/' || true)

failed=0
report() { echo "$1"; failed=1; }

while IFS= read -r line; do
  file=${line%%:*}
  [[ $line =~ \#include\ \"([^\"]+)\" ]] && include=${BASH_REMATCH[1]}
  case "$include" in
    engine/*|game/*|app/*|bench/*) ;;
    support/*) [[ $file == tests/* || $file == bench/* ]] || report "$file: $include: test helpers are for tests and benchmarks" ;;
    *) report "$file: $include: include it from the source root (engine/, game/, app/) or as support/" ;;
  esac
  [ -e "$include" ] || [ -e "tests/$include" ] || report "$file: $include: no such file from the source root"
  if [[ $include == engine/testing/* && ! $file =~ ^(tests|bench|engine/testing)/ ]]; then
    report "$file: $include: test doubles are for tests and benchmarks"
  fi
  if [[ $include =~ ^(engine/[a-z]+)/internal/ ]]; then
    [[ $file == "${BASH_REMATCH[1]}"/* ]] || report "$file: $include: internal to ${BASH_REMATCH[1]}"
  fi
  if [[ $file == game/* ]]; then
    [[ $include == app/* ]] && report "$file: $include: game code does not include the app"
    [[ -n ${naming_library[$include]:-} ]] && report "$file: $include: names a library; game code stays above the engine"
  fi
done < <(grep -rn --include='*.h' --include='*.cpp' '^[[:space:]]*#include "' engine game app tests bench)

exit $failed
