#!/usr/bin/env bash
# Builds the .deb from a release build, installs it with its declared
# dependencies, and starts the installed program: bash scripts/package-test.sh
# Installing needs root (or sudo); the package is removed again at the end.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${KORVAN_PACKAGE_BUILD_DIR:-"$root/build-package"}
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" "$build" -DCMAKE_BUILD_TYPE=Release -DKORVAN_BUILD_TESTS=OFF
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls "$build"/korvan_*.deb | head -n 1)
echo "package: $deb"
dpkg-deb --field "$deb" Package Version Depends

if [ "$(id -u)" -eq 0 ]; then as_root=(); else as_root=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get install -y -q "$deb" </dev/null >/dev/null
trap '"${as_root[@]}" apt-get remove -y -q korvan </dev/null >/dev/null' EXIT

test -x /usr/bin/korvan
test -f /usr/share/applications/org.korvan.Korvan.desktop
test -f /usr/share/metainfo/org.korvan.Korvan.metainfo.xml
test -f /usr/share/icons/hicolor/32x32/apps/org.korvan.Korvan.png
desktop-file-validate /usr/share/applications/org.korvan.Korvan.desktop
appstreamcli validate --no-net /usr/share/metainfo/org.korvan.Korvan.metainfo.xml
/usr/bin/korvan --version
test -f /usr/share/doc/korvan/copyright
# Read whole, not through grep -q: a reader that stops early would break the pipe.
manual=$(man -l /usr/share/man/man1/korvan.1.gz 2>/dev/null)
[[ $manual == *"--export FILE"* ]] || { echo "the manual page does not hold the --help text" >&2; exit 1; }
# Stripped: no debugging sections in the installed program and its modules.
modules=$(dpkg -L korvan | grep -E '/korvan-(windows|charts)\.so$')
[ "$(wc -l <<<"$modules")" = 2 ] || { echo "the package holds these modules: $modules" >&2; exit 1; }
for file in /usr/bin/korvan $modules; do
  sections=$(readelf -S "$file")
  [[ $sections != *.debug_* ]] || { echo "the installed $file carries its debugging information" >&2; exit 1; }
done

# Documents typed by name and, without an extension, by their first line.
work=$(mktemp -d)
trap '"${as_root[@]}" apt-get remove -y -q korvan </dev/null >/dev/null; rm -rf "$work"' EXIT
printf 'KORVAN airfoil 1\nthickness=12\ncamber=4\nangle=0\n' >"$work/wing.kvn"
cp "$work/wing.kvn" "$work/wing-without-extension"
for document in wing.kvn wing-without-extension; do
  type=$(gio info -a standard::content-type "$work/$document" | awk '/standard::content-type:/ { print $2 }')
  [ "$type" = application/x-korvan-airfoil ] || { echo "$document is typed as '$type'" >&2; exit 1; }
done
# A file manager opens them with the program.
[ "$(xdg-mime query default application/x-korvan-airfoil)" = org.korvan.Korvan.desktop ]

# The thumbnailer's own command, as a file manager runs it: a PNG of the asked
# size, drawn by the windows module as installed.
command=$(sed -n 's/^Exec=//p' /usr/share/thumbnailers/korvan.thumbnailer)
command=${command//%s/128}
command=${command//%i/$work/wing-without-extension}
command=${command//%o/$work/thumbnail.png}
(cd "$work" && env -u DISPLAY $command)
[ "$(identify -format '%m %wx%h' "$work/thumbnail.png")" = "PNG 128x128" ]

# The installed program starts, paints its first document window and exits.
home=$(mktemp -d)
HOME=$home XDG_CONFIG_HOME=$home/.config KORVAN_EXIT_AFTER_FIRST_PAINT=1 \
  timeout 60 xvfb-run -a -s '-screen 0 1024x768x24' /usr/bin/korvan
rm -rf "$home"
echo "package: installed, validated and started"
