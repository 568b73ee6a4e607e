#!/usr/bin/env bash
# Installs what is missing, builds, and starts the viewer on the bundled sample race.
#   tools/run-viewer.sh          the current edition (qarvel)
#   tools/run-viewer.sh 2010     the 2010 edition (qarvel2010)
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
cmake -S . -B build -G Ninja
cmake --build build -j "$(nproc)"
program=qarvel
if [ "${1:-}" = "2010" ]; then program=qarvel2010; fi
exec build/bin/$program
