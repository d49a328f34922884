#!/usr/bin/env bash
# Installs the Debian packages the build needs (Qt Charts for the monitor's
# plots, with Qt's OpenGL module that it is found through; Qt's translation
# tools for the catalogues of the window texts, and Qt's Russian texts for its
# own menus, libusb's header for the tests' emulated USB bus,
# PyVISA for the remote-control test, clang's
# libFuzzer for the fuzz targets, the packaging tools the package check
# runs, the locale sources a test builds a decimal-comma locale from; Avahi's
# client library for announcing the SCPI servers, with the daemon, D-Bus, its
# tools and iproute2 for the discovery test's own network namespace; PyMeasure
# for the driver's tests; systemd-analyze for the unit's check), only when one
# is missing.
set -euo pipefail

packages=(g++ cmake make pkg-config googletest libgtest-dev libgmock-dev qt6-base-dev
          qt6-charts-dev libqt6opengl6-dev libftdi1-dev libusb-1.0-0-dev fonts-dejavu-core
          qt6-translations-l10n qt6-l10n-tools qt6-tools-dev python3 python3-pyvisa python3-pyvisa-py clang-14
          libclang-rt-14-dev clang-format dpkg-dev file lintian desktop-file-utils
          appstream man-db locales libavahi-client-dev avahi-daemon avahi-utils dbus
          iproute2 python3-pymeasure systemd)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
as_root() {
    echo "$1: as root, run" >&2
    echo "  apt-get update && apt-get install -y --no-install-recommends ${missing[*]}" >&2
    exit 1
}
sudo=""
if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || as_root "sudo is not installed"
    # May this user use it at all? (It asks for the password here if it needs one.)
    sudo true || as_root "sudo refused"
    sudo="sudo"
fi
$sudo apt-get update
$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
