#!/usr/bin/env bash
# Sets up and builds Kwintrel (the program alone, unless KW_BUILD_TARGET names another target),
# then starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
KW_BUILD_TARGET="${KW_BUILD_TARGET:-kwintrel}" ./scripts/setup.sh
exec "${KW_BUILD_DIR:-build}/src/kwintrel" "$@"
