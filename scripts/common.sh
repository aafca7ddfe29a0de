# Sourced by the other scripts.
set -euo pipefail

root=$(cd "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/.." && pwd)

# A desktop without a screen, and the tools that work it.
desktop_packages=(xvfb openbox xdotool wmctrl x11-utils)

# Installs those of the Debian packages that are missing.
install_packages() {
    local package missing=() as_root=()
    for package in "$@"; do
        dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed ||
            missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0

    echo "Installing ${missing[*]}" >&2
    ((EUID == 0)) || as_root=(sudo)
    # One unreachable source must not stop us; the install fails if a package cannot be had.
    "${as_root[@]}" apt-get update -qq || true
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -qq -y --no-install-recommends "${missing[@]}" >/dev/null
}

# build_in DIRECTORY SANITIZERS TARGET...
build_in() {
    local directory=$1 sanitizers=$2
    shift 2
    [[ -f $directory/build.ninja ]] ||
        cmake -S "$root" -B "$directory" -G Ninja --log-level=WARNING \
            -DZEMVO_SANITIZERS="$sanitizers"
    cmake --build "$directory" --target "$@"
}
