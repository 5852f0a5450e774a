#!/usr/bin/env bash
# Installs, quietly and only when missing, what a fresh Debian 12 machine lacks to build,
# run and test Kwintrel, then configures and builds it in ./build.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  cmake ninja-build g++ ccache pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-multimedia-dev qt6-image-formats-plugins
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  libgl-dev libudunits2-dev fonts-liberation fonts-dejavu-core
  libbenchmark-dev xvfb xauth python3-xlib
  desktop-file-utils appstream x11-utils dpkg-dev file lintian
  at-spi2-core python3-pyatspi dbus-x11 imagemagick locales
  texlive-latex-base
  pulseaudio pulseaudio-utils sox xdotool
  orca speech-dispatcher speech-dispatcher-espeak-ng openbox
)
# The fuzz build (scripts/fuzz.sh) needs clang and libFuzzer as well.
if [[ "${KW_CMAKE_ARGS:-}" == *KW_FUZZ=ON* ]]; then
  packages+=(clang-14 libclang-rt-14-dev libfuzzer-14-dev)
fi
scripts/packages-install.sh "${packages[@]}"

# The tests run the program under desktop locales that write a decimal comma.
for l in de_DE fr_FR es_ES; do
  if ! locale -a | grep -qx "$l.utf8"; then
    sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo localedef -i "$l" -c -f UTF-8 "$l.UTF-8"
  fi
done

build_dir="${KW_BUILD_DIR:-build}"
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE="${KW_BUILD_TYPE:-RelWithDebInfo}" ${KW_CMAKE_ARGS:-} >/dev/null
cmake --build "$build_dir" --parallel "$(nproc)" ${KW_BUILD_TARGET:+--target "$KW_BUILD_TARGET"}
