#!/usr/bin/env bash
# Sets up and builds Kwintrel, then runs every test (headless).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
ctest --test-dir "${KW_BUILD_DIR:-build}" --output-on-failure --timeout 300 -j "$(nproc)"
