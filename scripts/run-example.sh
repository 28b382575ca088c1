#!/usr/bin/env bash
# Installs what is missing, builds mox in release mode into build/release
# and opens it on the example chart (examples/tank.gt, a tank that fills,
# heats and drains). Without a display it runs the same example under Xvfb,
# paced by the example's controlling service, which prints what the pump's
# link received, saves a picture of the window and ends the program.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

bash scripts/install-deps.sh

build=build/release
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DMOX_BUILD_TESTS=OFF
cmake --build "$build" -j "$(nproc)" --target mox tank_service

# mox writes its parse traces beside the chart: run it on a copy.
run="$build/example"
mkdir -p "$run"
cp examples/tank.gt examples/tank.blif "$run/"

if [ -n "${DISPLAY:-}" ]; then
  echo "Opening mox on $run/tank: tick with GO, check the inputs, press Quit to end."
  exec "$build/simulator/mox" "$run/tank"
fi

echo "No display: running the example under Xvfb, paced by its controlling service."
xvfb-run -a -s "-screen 0 1280x1024x24" \
  "$build/examples/tank_service" "$build/simulator/mox" "$run/tank" \
  "$run/tank.png" "$run/mox-output.txt"
