#!/usr/bin/env bash
# Installs the Debian 12 packages Tarvelo needs, when missing, in tiers:
#   scripts/deps.sh build [NAME...]  a compiler and CMake (the page, the fuzzers)
#   scripts/deps.sh run [NAME...]    those, and Qt to build and run the window
#   scripts/deps.sh test [NAME...]   those, and everything the tests use
# Extra package names may follow the tier. Uses sudo when not run as root.
set -euo pipefail

build=(cmake g++ make)

# Qt and the layout's fonts; qt6-wayland is Qt's own plugin for a Wayland
# session (without it Qt falls back to X11). No display server, window
# manager or screen reader: the desktop brings its own.
run=("${build[@]}" qt6-base-dev libgl-dev qt6-wayland fonts-liberation2 fonts-dejavu-core)

# GoogleTest and Google Benchmark; the desktop file checkers; the display
# servers, window managers and platform themes for the window's tests on
# real desktops (tests/ui/real_desktop.sh, the qt6ct run); the buses,
# pyatspi and xdotool for its tests on the accessibility stack, and Orca for
# the one under a screen reader; skyfield and ERFA, independent references
# for the command-line program's orbital elements and body-equator frame,
# python3-sgp4, whose verification sets and propagation SGP4 is checked
# against, and python3-poliastro with python3-astropy, its units, the
# transfers'; node for the page's link codec, tested without a browser;
# ImageMagick's import for the real desktop's screenshots.
test=(libgtest-dev libgmock-dev libbenchmark-dev desktop-file-utils appstream
      xvfb xauth x11-utils openbox icewm weston qt6ct qt6-gtk-platformtheme
      dbus at-spi2-core python3-pyatspi xdotool orca python3-skyfield python3-erfa
      python3-sgp4 python3-poliastro python3-astropy nodejs imagemagick)

tier=${1:-}
shift || true
case "$tier" in
    build) packages=("${build[@]}" "$@") ;;
    run) packages=("${run[@]}" "$@") ;;
    test) packages=("${run[@]}" "${test[@]}" "$@") ;;
    *) echo "usage: scripts/deps.sh build|run|test [package...]" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
