#!/usr/bin/env bash
# Sets up and builds Kwintrel, then starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
exec "${KW_BUILD_DIR:-build}/src/kwintrel" "$@"
