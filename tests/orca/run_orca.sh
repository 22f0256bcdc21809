#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs one Orca scenario of orca_e2e.py in a D-Bus session of its own; exits
# 77 (skipped) where Orca or speech-dispatcher is not installed.
# Usage: run_orca.sh path/to/velmira bg_BG|en_US [--speech=private|stock]
#   [other options of orca_e2e.py]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
python=/usr/bin/python3
# The scenarios import each other; no bytecode is left in the source tree.
export PYTHONDONTWRITEBYTECODE=1
for tool in orca speech-dispatcher; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIPPED: $tool is not installed; scripts/install-deps.sh test installs it"
    exit 77
  fi
done
exec dbus-run-session -- "$python" "$here/orca_e2e.py" --binary "$1" --run "$2" "${@:3}"
