#!/usr/bin/env bash
# Builds the Debian package, installs it on this machine, and shows that the
# installed program starts and draws its first frame: it runs /usr/bin/tarvelo
# under Xvfb, waits for its window and takes a screenshot of it. The installed
# browser page is opened from disk in headless Chromium too. The package is
# removed again at the end unless --keep is given.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh test dpkg-dev file xvfb xauth xfonts-base x11-utils imagemagick chromium man-db
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
# The caller's job count (CMake's own variable), else every core.
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}

scripts/web.sh
cmake --preset release >/dev/null
cmake --build --preset release -j"$jobs" --target tarvelo tarvelo-cli
(cd build/release && cpack -G DEB >/dev/null)
deb=build/release/tarvelo_1.0.0_amd64.deb
echo "package: $deb, $(stat -c %s "$deb") bytes"
dpkg-deb --info "$deb" | grep -E 'Package|Version|Depends|Installed-Size'

$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "./$deb" >/dev/null
for f in /usr/bin/tarvelo /usr/share/applications/org.tarvelo.Tarvelo.desktop \
         /usr/share/icons/hicolor/scalable/apps/org.tarvelo.Tarvelo.svg \
         /usr/share/metainfo/org.tarvelo.Tarvelo.metainfo.xml \
         /usr/share/tarvelo/tarvelo.html /usr/bin/tarvelo-cli \
         /usr/share/man/man1/tarvelo.1 /usr/share/man/man1/tarvelo-cli.1; do
    test -f "$f" || { echo "missing after install: $f"; exit 1; }
done
echo "installed: $(dpkg-query -W -f='${Package} ${Version}' tarvelo)"
# Both manual pages open, each with its name section.
for page in tarvelo tarvelo-cli; do
    man -l "/usr/share/man/man1/$page.1" 2>/dev/null | grep -q "^NAME" ||
        { echo "man -l cannot open $page.1"; exit 1; }
done
echo "manual pages: tarvelo(1) and tarvelo-cli(1) open"
# The installed command-line program answers as the built one does.
/usr/bin/tarvelo-cli --version
[ "$(/usr/bin/tarvelo-cli --body Earth --peri 200 --apo 300 --lines peri | head -1)" = "RPOS 6571000 0 0" ] ||
    { echo "the installed tarvelo-cli printed other lines"; exit 1; }

# The installed page, opened from disk: it fills its fields with no server.
profile=$(mktemp -d)
page_dom=$(chromium --headless=new --no-sandbox --disable-gpu --disable-background-networking \
    --no-first-run --user-data-dir="$profile" --virtual-time-budget=5000 --dump-dom \
    file:///usr/share/tarvelo/tarvelo.html 2>/dev/null)
rm -rf "$profile"
grep -q 'id="frmMain"[^>]*class="ready"' <<<"$page_dom" ||
    { echo "the installed page did not fill its window"; exit 1; }
echo "installed page: /usr/share/tarvelo/tarvelo.html opens from disk and fills its window"

# A display no other server holds: Xvfb picks it and writes its number.
displayfile=$(mktemp)
Xvfb -displayfd 3 -screen 0 800x600x24 3>"$displayfile" >/dev/null 2>&1 &
xvfb=$!
app=""
cleanup() {
    [ -n "$app" ] && kill "$app" 2>/dev/null || true
    kill "$xvfb" 2>/dev/null || true
    rm -f "$displayfile"
    if [ "${1:-}" != "--keep" ]; then
        $sudo env DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq tarvelo >/dev/null 2>&1 || true
    fi
}
trap 'cleanup "$@"' EXIT
for _ in $(seq 100); do
    [ -s "$displayfile" ] && break
    sleep 0.1
done
[ -s "$displayfile" ] || { echo "Xvfb did not start"; exit 1; }
display=:$(head -n 1 "$displayfile")
DISPLAY=$display /usr/bin/tarvelo >/dev/null 2>&1 &
app=$!
shot=build/release/installed-first-frame.png
for _ in $(seq 50); do
    if DISPLAY=$display xwininfo -name Tarvelo >/dev/null 2>&1; then
        sleep 0.5  # let the first frame reach the screen
        DISPLAY=$display import -window root "$shot"
        colours=$(convert "$shot" -format '%k' info:)
        kill -0 "$app" || { echo "the installed program exited"; exit 1; }
        echo "first frame: window shown, screenshot $shot with $colours colours"
        [ "$colours" -gt 8 ] || { echo "the screenshot is blank"; exit 1; }
        exit 0
    fi
    sleep 0.2
done
echo "the installed program showed no window"
exit 1
