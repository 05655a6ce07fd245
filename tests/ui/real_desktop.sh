#!/usr/bin/env bash
# The window on real display servers, where the platform matters: under Xvfb
# with openbox and with IceWM it carries its icon and the window class its
# desktop entry names, asks for no maximise, and its frame is centred on the
# work area; the GTK platform theme leaves the layout's font alone; and under
# weston's headless Wayland backend the program shows its first frame and
# comes back to its size when its decoration's maximise button is pressed.
# Under openbox it also keeps screenshots of the window in a light and a
# dark scheme, in BUILD_DIR/screenshots.
# Usage: real_desktop.sh BUILD_DIR SOURCE_DIR   (ctest passes both)
set -euo pipefail
build=$1
source=$2
# shellcheck source=display_session.sh
. "$source/tests/ui/display_session.sh"

wmClass=$(sed -n 's/^StartupWMClass=//p' "$source/data/org.tarvelo.Tarvelo.desktop")
unset QT_QPA_PLATFORMTHEME  # each run below names its own
startXvfb

# The window as the window manager framed it: its id, once it has extents.
framed() {
    id=$(xwininfo -name Tarvelo | awk '/Window id/ {print $4}')
    [ -n "$id" ] && xprop -id "$id" _NET_FRAME_EXTENTS | grep -q ' = '
}

for wm in openbox icewm; do
    xprop -root -remove _NET_SUPPORTING_WM_CHECK  # left by the one before
    "$wm" >"$tmp/$wm.log" 2>&1 &
    wmPid=$!
    waitFor xprop -root _NET_SUPPORTING_WM_CHECK || fail "$wm did not start"
    sleep 0.5
    QT_QPA_PLATFORM=xcb "$build/ui/tarvelo" >"$tmp/tarvelo.log" 2>&1 &
    app=$!
    waitFor xwininfo -name Tarvelo || fail "no window under $wm"
    # The window manager frames the window, then the window centres its frame.
    id=""
    waitFor framed || { xwininfo -root -tree | grep -i tarvelo; cat "$tmp/$wm.log"; fail "$wm: no frame extents"; }
    sleep 0.5

    sizes=$(xprop -id "$id" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | tr '\n' ' ')
    for side in 16 32 48; do
        [[ $sizes == *"($side x $side)"* ]] || fail "$wm: no ${side}px icon in [$sizes]"
    done
    class=$(xprop -id "$id" WM_CLASS | sed 's/.*, "\(.*\)"/\1/')
    [ "$class" = "$wmClass" ] || fail "$wm: window class $class, the desktop entry names $wmClass"

    read -r left right top bottom < <(xprop -id "$id" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
    x=$(xwininfo -id "$id" | awk '/Absolute upper-left X/ {print $4}')
    y=$(xwininfo -id "$id" | awk '/Absolute upper-left Y/ {print $4}')
    read -r ax ay aw ah < <(xprop -root _NET_WORKAREA | sed 's/.*= //; s/,//g' | cut -d' ' -f1-4)
    frameX=$(( (x - left) * 2 + 472 + left + right ))  # twice the frame's centre
    frameY=$(( (y - top) * 2 + 461 + top + bottom ))
    dx=$(( frameX - (2 * ax + aw) ))
    dy=$(( frameY - (2 * ay + ah) ))
    (( dx >= -2 && dx <= 2 && dy >= -2 && dy <= 2 )) ||
        fail "$wm: the frame's centre is off the work area's by ($((dx / 2)), $((dy / 2))) px"
    # A fixed-size window asks for no maximise, in the Motif hints (the
    # functions and decorations words) and in the actions the manager allows.
    read -r _ functions decorations _ < <(xprop -id "$id" _MOTIF_WM_HINTS | sed 's/.*= //; s/,//g')
    (( (functions & 0x10) == 0 && (decorations & 0x40) == 0 )) ||
        fail "$wm: the Motif hints ask for maximise ($functions, $decorations)"
    if xprop -id "$id" _NET_WM_ALLOWED_ACTIONS | grep -q MAXIMIZE; then
        fail "$wm: the window may be maximised"
    fi
    echo "$wm: icon sizes $sizes; class $class; frame centred (extents $left $right $top $bottom)"
    kill "$app"
    wait "$app" 2>/dev/null || true

    if [ "$wm" = openbox ]; then
        # The GTK platform theme, configured with a large font.
        mkdir -p "$tmp/config/gtk-3.0"
        printf '[Settings]\ngtk-font-name=DejaVu Sans 16\n' >"$tmp/config/gtk-3.0/settings.ini"
        QT_QPA_PLATFORM=xcb QT_QPA_PLATFORMTHEME=gtk3 XDG_CONFIG_HOME="$tmp/config" \
            TARVELO_THEME_FONT_POINTS=16 "$build/tests/desktop_tests" \
            the_layout_keeps_its_own_font_and_every_caption_fits >"$tmp/gtk.log" 2>&1 ||
            { cat "$tmp/gtk.log"; fail "the layout's font under the GTK theme"; }
        echo "gtk3 theme: the layout keeps its font"
        # The window as it looks in a light and a dark scheme, kept for
        # people to see: the default palette, and GTK's Adwaita dark.
        mkdir -p "$build/screenshots"
        for scheme in light dark; do
            if [ "$scheme" = dark ]; then
                QT_QPA_PLATFORM=xcb QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark \
                    "$build/ui/tarvelo" >"$tmp/$scheme.log" 2>&1 &
            else
                QT_QPA_PLATFORM=xcb "$build/ui/tarvelo" >"$tmp/$scheme.log" 2>&1 &
            fi
            app=$!
            waitFor xwininfo -name Tarvelo || fail "no window in the $scheme scheme"
            sleep 1
            id=$(xwininfo -name Tarvelo | awk '/Window id/ {print $4}')
            import -window "$id" "$build/screenshots/window-$scheme.png" ||
                fail "no screenshot in the $scheme scheme"
            kill "$app"
            wait "$app" 2>/dev/null || true
        done
        echo "screenshots: $build/screenshots/window-light.png and window-dark.png"
    fi
    kill "$wmPid"
    wait "$wmPid" 2>/dev/null || true
done

# Wayland: weston's headless backend, and the first frame of the window.
export XDG_RUNTIME_DIR="$tmp/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
weston --backend=headless-backend.so --socket=tarvelo-test --idle-time=0 >"$tmp/weston.log" 2>&1 &
pids+=($!)
waitFor test -S "$XDG_RUNTIME_DIR/tarvelo-test" || { cat "$tmp/weston.log"; fail "weston did not start"; }
WAYLAND_DISPLAY=tarvelo-test QT_QPA_PLATFORM=wayland timeout 20 \
    "$build/bench/first_frame_window" >"$tmp/wayland.log" 2>&1 ||
    { cat "$tmp/wayland.log"; fail "no first frame under Wayland"; }
echo "wayland: the first frame was shown"
# Qt's own decoration there draws a maximise button whatever the hints.
WAYLAND_DISPLAY=tarvelo-test QT_QPA_PLATFORM=wayland timeout 30 \
    "$build/tests/desktop_tests" maximising_is_refused >"$tmp/maximise.log" 2>&1 ||
    { cat "$tmp/maximise.log"; fail "the window was maximised under Wayland"; }
echo "wayland: after the decoration's maximise the window is back at its size"
echo "1 passed, 0 failed"
