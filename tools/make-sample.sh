#!/usr/bin/env bash
# Regenerates the bundled program folder sample/ from its tools:
#   the two sample races (tools/race-sim) and their facts for the tests,
#   the coastline tiles, overview and light lists (tools/coastline, needs gmt and gmt-gshhg-full),
#   the cover picture and the KML icons (tools/sample-art, needs imagemagick).
# The gdb and trl tracks are converted by gpsbabel. None of this is needed to build or test.
#   apt-get install -y gpsbabel gmt gmt-gshhg-full imagemagick
set -euo pipefail
cd "$(dirname "$0")/.."
for tool in gpsbabel gmt convert; do
  command -v "$tool" >/dev/null || { echo "make-sample: $tool is missing" >&2; exit 1; }
done
rm -rf sample/gpsdat sample/winddat sample/coastline sample/ya
rm -f sample/raceadmin/*.txt sample/raceadmin/racefile.st sample/raceadmin/cover.jpg
python3 tools/race-sim/race_sim.py sample sample tests/racedata/fixtures/sample_facts.csv
python3 tools/coastline/make_coastline.py sample/coastline --tiles 5136
python3 tools/sample-art/make_art.py sample --title "Toba Cup 2024" --subtitle "Ise Bay  12 May 2024"
du -sh sample
