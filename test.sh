#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests. Options go to ctest, e.g. -R Board.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"
source scripts/prepare.sh
install_packages
build
exec ctest --preset default -j "$(nproc)" "$@"
