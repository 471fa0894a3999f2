#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing KORVAN need,
# and only those that are missing. As root through apt-get, otherwise through sudo.
set -euo pipefail

packages=(
  cmake ninja-build g++ clang libclang-rt-14-dev llvm lld pkg-config python3
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-charts-dev libqt6opengl6-dev libgl-dev libx11-dev
  libdxflib-dev libpolyclipping-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth x11-utils xdotool imagemagick xtrace openbox util-linux
  # XFOIL reads the exported files in the tests; its plot window needs the "fixed" font.
  xfoil xfonts-base
  # The exported files are read back through poppler, ezdxf and LibreCAD in the tests,
  # and the SVG drawn by librsvg and by Inkscape, which runs there with no display.
  poppler-utils python3-ezdxf librecad librsvg2-bin inkscape
  # LinuxCNC's interpreter reads the hot wire's G-code back in the tests: the
  # standalone rs274 and the Python module its preview reads programs with.
  linuxcnc-uspace
  appstream desktop-file-utils dpkg-dev shared-mime-info libglib2.0-bin xdg-utils man-db binutils
  dbus dbus-daemon dbus-session-bus-common at-spi2-core python3-pyatspi
)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null 2>&1; then
  as_root=(sudo)
else
  echo "These packages are missing and neither root nor sudo is available: ${missing[*]}" >&2
  exit 1
fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -q </dev/null
"${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}" </dev/null
