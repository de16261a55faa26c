#!/usr/bin/env bash
# setup.sh [--tests]: installs the Debian packages that building and running
# the program need; with --tests, also those that the tests and the measures
# need (the X server, the window managers the tests run under, the tools
# that drive them). Does nothing when they are all present already.
set -euo pipefail

packages=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-base-dev-tools libgl-dev libxcb1-dev
    fonts-liberation
    qt6-translations-l10n
)
if [ "${1:-}" = --tests ]; then
    packages+=(
        xvfb xdotool x11-apps x11-utils imagemagick
        libxcb-damage0-dev libxcb-xtest0-dev
        libbenchmark-dev
        openbox xfwm4 metacity mutter kwin-x11 icewm fluxbox i3-wm awesome jwm
        wmctrl dbus-daemon
        # kwin's own settings name this decoration, which kwin-x11 does not
        # pull in: without it kwin frames windows with a plain fallback.
        kwin-style-breeze
    )
fi

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if ((${#missing[@]})); then
    echo "Installation de : ${missing[*]}"
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
