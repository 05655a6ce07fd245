#!/usr/bin/env bash
# Installs the Debian 12 packages Tarvelo builds and tests with, when missing.
# Uses sudo when not run as root. Extra package names may be passed as arguments.
set -euo pipefail

# The display servers, window managers and platform themes are for the
# window's tests on real desktops (tests/ui/real_desktop.sh, the qt6ct run);
# the buses, pyatspi and xdotool for its tests on the accessibility stack,
# and Orca for the one under a screen reader.
packages=(cmake g++ make libgtest-dev libgmock-dev libbenchmark-dev qt6-base-dev libgl-dev
          fonts-liberation2 fonts-dejavu-core desktop-file-utils appstream
          xvfb xauth x11-utils openbox icewm weston qt6-wayland qt6ct qt6-gtk-platformtheme
          dbus at-spi2-core python3-pyatspi xdotool orca "$@")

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
