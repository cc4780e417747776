#!/usr/bin/env bash
# Fails when an include runs against the order of the layers, or a header of one of the four peers includes another peer's.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/../src"

peers='game|meta|online|services'
faults=$(
    forbid() { grep -rnE "#include \"($2)/" "$1" "${@:3}" || true; }
    forbid engine "platform|core|localisation|$peers|scenes|app"
    forbid platform "core|localisation|$peers|scenes|app"
    forbid core "localisation|$peers|scenes|app"
    forbid localisation "$peers|scenes|app"
    for peer in ${peers//|/ }; do
        forbid "$peer" 'scenes|app'
        forbid "$peer" "$peers" --include '*.h' | grep -v "#include \"$peer/" || true
    done
    forbid scenes app
)
[ -z "$faults" ] || { printf 'These includes run the wrong way:\n%s\n' "$faults" >&2; exit 1; }
