#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs one end-to-end scenario of velmira_e2e.py in a D-Bus session of its own;
# the scenario checks for the tools of its display server itself.
# Usage: run_e2e.sh path/to/velmira scenario [options of velmira_e2e.py]
#   e.g. tests/e2e/run_e2e.sh build/debug/app/velmira hidpi --server=wayland
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../../scripts/lib.sh"
# The system's Python, which has the accessibility bindings of python3-pyatspi
# (a Python of one's own earlier on PATH would lack them).
python=/usr/bin/python3
# The scenarios import each other; no bytecode is left in the source tree.
export PYTHONDONTWRITEBYTECODE=1

missing=()
for tool in dbus-run-session setpriv "$python" \
            /usr/libexec/at-spi-bus-launcher; do
  command -v "$tool" >/dev/null || missing+=("$tool")
done
"$python" -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null ||
  missing+=("the Atspi bindings for $python")
[ ${#missing[@]} -eq 0 ] || die "missing: ${missing[*]}; scripts/install-deps.sh test installs them"

# The scenario keeps its own time limit and ends every process it started
# (ctest's TIMEOUT is only the backstop). dbus-run-session would not pass on
# a SIGTERM, so nothing stands between it and the scenario.
exec dbus-run-session -- "$python" "$here/velmira_e2e.py" --binary "$1" --scenario "$2" "${@:3}"
