#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes independent_table.txt: solver results worked out apart from the C++.

Python floats are IEEE binary64, each operation is rounded on its own (no
fused multiply-add) and math.sqrt is correctly rounded, so evaluating each
formula in its grouping gives the bits the solver must give. Each case is
chosen so that every other grouping of its variant's formulas, the givens
swapped, and the true pi all give other bits: the table notices any of them.

    tests/bitexact/independent_table.py           rewrite the table
    tests/bitexact/independent_table.py --check   fail if it is out of date
"""

import math
import pathlib
import struct
import sys

PI = 3.14159265358979
TWO_PI = 6.28318530717958
TRUE_PI = math.pi

assert sys.float_info.mant_dig == 53
assert PI.hex() == "0x1.921fb54442d11p+1" and TWO_PI == 2 * PI

TABLE = pathlib.Path(__file__).with_name("independent_table.txt")
CASES_PER_VARIANT = 5


def stated(variant, a, b, pi=PI, two_pi=None):
    """The four quantities (R, H, S, V) by the formulas as grouped."""
    two_pi = 2 * pi if two_pi is None else two_pi
    if variant == 0:
        r, h = a, b
        s = (two_pi * r) * h
        v = ((pi * r) * r) * h
    elif variant == 1:
        r, v = a, b
        h = v / ((pi * r) * r)
        s = (two_pi * r) * h
    elif variant == 2:
        h, v = a, b
        r = math.sqrt(v / (pi * h))
        s = (two_pi * r) * h
    elif variant == 3:
        h, s = a, b
        r = s / (two_pi * h)
        v = ((pi * r) * r) * h
    elif variant == 4:
        r, s = a, b
        h = s / (two_pi * r)
        v = ((pi * r) * r) * h
    else:
        s, v = a, b
        r = (v + v) / s
        h = s / (two_pi * r)
    return (r, h, s, v)


# Other ways to write the same volume and lateral surface.
VOLUMES = {
    "pi(RR)H": lambda r, h: (PI * (r * r)) * h,
    "pi((RR)H)": lambda r, h: PI * ((r * r) * h),
    "(piR)(RH)": lambda r, h: (PI * r) * (r * h),
    "((piR)H)R": lambda r, h: ((PI * r) * h) * r,
    "pi(R(RH))": lambda r, h: PI * (r * (r * h)),
}
SURFACES = {
    "2pi(RH)": lambda r, h: TWO_PI * (r * h),
    "(2piH)R": lambda r, h: (TWO_PI * h) * r,
}


def alternatives(variant):
    """Wrong ways to solve a variant, each giving (R, H, S, V)."""
    alts = {
        "givens swapped": lambda a, b: stated(variant, b, a),
        "true pi": lambda a, b: stated(variant, a, b, pi=TRUE_PI),
    }

    def with_second(first, second_name, second):
        # The first missing quantity as stated, the second computed otherwise.
        def solve(a, b):
            r, h, s, v = stated(variant, a, b)
            if second_name == "V":
                v = second(r, h, s, v)
            elif second_name == "S":
                s = second(r, h, s, v)
            else:
                h = second(r, h, s, v)
            return (r, h, s, v)

        return solve

    def with_first(first_name, first):
        # The first missing quantity computed otherwise, the second from it
        # as stated.
        def solve(a, b):
            r, h, s, v = stated(variant, a, b)
            if first_name == "R":
                r = first(h, s, v)
            else:
                h = first(r, s, v)
            if variant in (1, 2):
                s = (TWO_PI * r) * h
            elif variant in (3, 4):
                v = ((PI * r) * r) * h
            else:
                h = s / (TWO_PI * r)
            return (r, h, s, v)

        return solve

    if variant in (0, 3, 4):
        for name, f in VOLUMES.items():
            alts["V = " + name] = with_second(None, "V", lambda r, h, s, v, f=f: f(r, h))
    if variant in (3, 4):
        alts["V = (SR)/2"] = with_second(None, "V", lambda r, h, s, v: (s * r) / 2)
    if variant in (0, 1, 2):
        for name, f in SURFACES.items():
            alts["S = " + name] = with_second(None, "S", lambda r, h, s, v, f=f: f(r, h))
    if variant == 1:
        alts["S = (V+V)/R"] = with_second(None, "S", lambda r, h, s, v: (v + v) / r)
        alts["H = V/(pi(RR))"] = with_first("H", lambda r, s, v: v / (PI * (r * r)))
        alts["H = (V/pi)/(RR)"] = with_first("H", lambda r, s, v: (v / PI) / (r * r))
        alts["H = ((V/pi)/R)/R"] = with_first("H", lambda r, s, v: ((v / PI) / r) / r)
    if variant == 2:
        alts["R = sqrt((V/pi)/H)"] = with_first("R", lambda h, s, v: math.sqrt((v / PI) / h))
        alts["R = sqrt((V/H)/pi)"] = with_first("R", lambda h, s, v: math.sqrt((v / h) / PI))
    if variant == 3:
        alts["R = (S/2pi)/H"] = with_first("R", lambda h, s, v: (s / TWO_PI) / h)
        alts["R = (S/H)/2pi"] = with_first("R", lambda h, s, v: (s / h) / TWO_PI)
    if variant == 4:
        alts["H = (S/2pi)/R"] = with_first("H", lambda r, s, v: (s / TWO_PI) / r)
        alts["H = (S/R)/2pi"] = with_first("H", lambda r, s, v: (s / r) / TWO_PI)
    if variant == 5:
        alts["H = (S/2pi)/R"] = with_second(None, "H", lambda r, h, s, v: (s / TWO_PI) / r)
        alts["H = (S/R)/2pi"] = with_second(None, "H", lambda r, h, s, v: (s / r) / TWO_PI)
        alts["H = (SS)/(2pi(V+V))"] = with_second(
            None, "H", lambda r, h, s, v: (s * s) / (TWO_PI * (v + v)))
    return alts


def bits(x):
    return struct.unpack("<Q", struct.pack("<d", x))[0]


def computed(variant, values):
    """The bits of the two computed quantities; the givens only pass through."""
    given = {0: (0, 1), 1: (0, 3), 2: (1, 3), 3: (1, 2), 4: (0, 2), 5: (2, 3)}[variant]
    return tuple(bits(values[q]) for q in range(4) if q not in given)


class SplitMix64:
    def __init__(self, seed):
        self.state = seed

    def below(self, n):
        self.state = (self.state + 0x9E3779B97F4A7C15) & 0xFFFFFFFFFFFFFFFF
        z = self.state
        z = ((z ^ (z >> 30)) * 0xBF58476D1CE4E5B9) & 0xFFFFFFFFFFFFFFFF
        z = ((z ^ (z >> 27)) * 0x94D049BB133111EB) & 0xFFFFFFFFFFFFFFFF
        return (z ^ (z >> 31)) % n


def typed(rng):
    """What a pupil types: up to six digits, up to three of them decimals."""
    digits = rng.below(1_000_000) + 1
    return float(digits) / (1.0, 10.0, 100.0, 1000.0)[rng.below(4)]


def table_lines():
    rng = SplitMix64(0x696E646570)
    lines = [
        "# SolveCylinder results worked out by independent_table.py, not by the solver:",
        "# variant, the two givens, then the bits of R H S V. Each case gives other",
        "# bits for every other grouping, for swapped givens and for the true pi.",
    ]
    for variant in range(6):
        alts = alternatives(variant)
        kept = 0
        tries = 0
        while kept < CASES_PER_VARIANT:
            tries += 1
            assert tries < 1_000_000, f"no case tells every alternative apart in variant {variant}"
            a, b = typed(rng), typed(rng)
            values = stated(variant, a, b)
            if not all(math.isfinite(x) and x != 0 for x in values):
                continue
            mine = computed(variant, values)
            if any(computed(variant, alt(a, b)) == mine for alt in alts.values()):
                continue
            kept += 1
            lines.append(
                f"{variant} {a!r} {b!r} " + " ".join(f"{bits(x):016x}" for x in values)
                + f"  # {values[0]!r} {values[1]!r} {values[2]!r} {values[3]!r}")
    return [line + "\n" for line in lines]


def main():
    lines = table_lines()
    if sys.argv[1:] == ["--check"]:
        if TABLE.read_text(encoding="utf-8").splitlines(True) != lines:
            sys.exit(f"{TABLE} is not what {pathlib.Path(__file__).name} writes: rerun it")
        return
    if sys.argv[1:]:
        sys.exit(__doc__)
    TABLE.write_text("".join(lines), encoding="utf-8")


if __name__ == "__main__":
    main()
