#!/usr/bin/env bash
# Runs clang-tidy with the repository's .clang-tidy over every source file of the default build, or over the files
# named. It takes a while: a few minutes a core.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
[ -f build/compile_commands.json ] || cmake --preset default >/dev/null
# The build's warning flags are g++'s; clang doesn't know some of them.
exec run-clang-tidy -p build -quiet -j "$(nproc)" -extra-arg=-Wno-unknown-warning-option "${@:-src/|tools/|bench/|tests/}"
