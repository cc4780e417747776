#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it with the given options.
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")
(
    cd "$root"
    source scripts/prepare.sh
    install_packages
    build glinterra playtest
)
exec "$root/build/glinterra" "$@"
