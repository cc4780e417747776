# Shared by run.sh, test.sh and .ci/run: installs missing packages and builds. Source it from the repository's root.

# install_packages [all]: without "all", the packages that only the checks need are left out.
install_packages() {
    local last='/^# Only for the checks/'
    [ "${1:-}" = all ] && last='$'
    local wanted missing=() installed package
    wanted=$(sed -n "1,${last}p" packages.txt | sed 's/#.*//' | xargs)

    if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
        [ -f build/build.ninja ] ||
            echo "This is not Debian, so nothing is installed for you. The build needs your system's form of: $wanted" >&2
        return 0
    fi

    # shellcheck disable=SC2086
    installed=$(dpkg-query -W -f '${Package} ${db:Status-Status}\n' $wanted 2>/dev/null || true)
    for package in $wanted; do
        grep -qxF "$package installed" <<<"$installed" || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0

    local as_root=()
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    echo "Installing missing packages${as_root:+ through sudo}: ${missing[*]}" >&2
    if ! { "${as_root[@]}" apt-get update -qq &&
        "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"; } >&2; then
        echo "Could not install them. Please install these packages and try again: ${missing[*]}" >&2
        return 1
    fi
}

# build [TARGET...]: progress goes to standard error, so the programs keep standard output to themselves.
build() {
    [ -f build/build.ninja ] || cmake --preset default >&2
    cmake --build build ${1:+--target "$@"} >&2
}
