#!/usr/bin/env bash
# Installs what is missing, builds, and starts Orvanta.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
./scripts/build.sh
if [ -z "${DISPLAY:-}" ]; then
  echo "No display: run it under a virtual X server instead: xvfb-run -s '-screen 0 1024x768x24' build/bin/orvanta" >&2
  exit 1
fi
exec build/bin/orvanta
