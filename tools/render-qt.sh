#!/bin/sh
# Renders with Qt (tools/qtart) what is made from the SVG artwork: the application icon's PNG
# sizes under packaging/icons/, and the two review sheets under docs/: equations.png (every
# equation picture with its accessor name, framed as in the main window) and artwork.png (the
# window artwork and the toolbar icons on their buttons). Fails when any picture does not load
# or is blank.
#
# Usage: tools/render-qt.sh [build dir]   (default: build-qtart at the top of the repository)
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$top/build-qtart}
cmake -S "$top/tools/qtart" -B "$build" -G Ninja >/dev/null
cmake --build "$build" >/dev/null
qtart="$build/qtart"
export QT_QPA_PLATFORM=offscreen

id=com.quorvane.Kwintrel
icons="$top/packaging/icons"
for size in 16 22 24 32 48 64 128 256 512; do
    src="$icons/hicolor/scalable/apps/$id.svg"
    [ "$size" -le 32 ] && src="$icons/$id-small.svg"
    mkdir -p "$icons/hicolor/${size}x${size}/apps"
    "$qtart" png "$src" "$icons/hicolor/${size}x${size}/apps/$id.png" "$size"
done

mkdir -p "$top/docs"
"$qtart" sheet "$top/resources/store/picture" "$top/docs/equations.png" >/dev/null
"$qtart" items "$top/resources/store/picture" "$top/docs/artwork.png" 2
echo "icons and review sheets written"
