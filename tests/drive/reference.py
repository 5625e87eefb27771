#!/usr/bin/env python3
"""High-precision reference values for the belt drive tests (belt_test.cpp), 50 digits.

For each case (pitch, z1, z2, belt teeth N) it prints the centre distance C with L(C) = N*p and
the wrap angle on the smaller pulley in degrees, from the same formula computed in decimal
arithmetic with a full-precision pi: d = z*p/pi, sin(phi) = (d2 - d1)/(2C),
L = 2C*cos(phi) + pi*(d1 + d2)/2 + phi*(d2 - d1). Standard library only; run once, its output
is pasted into the test's table.
"""

from decimal import Decimal as D, getcontext

getcontext().prec = 60


def pi():
    # Machin: pi = 16 atan(1/5) - 4 atan(1/239)
    def atan_inv(x):
        x = D(x)
        total, term, k, sign = D(0), 1 / x, 1, 1
        while term > D(10) ** -70:
            total += sign * term / k
            term /= x * x
            k += 2
            sign = -sign
        return total

    return 16 * atan_inv(5) - 4 * atan_inv(239)


PI = pi()


def sin(x):
    total, term, k = D(0), x, 1
    while abs(term) > D(10) ** -70:
        total += term
        term = -term * x * x / ((k + 1) * (k + 2))
        k += 2
    return total


def cos(x):
    return sin(PI / 2 - x)


def asin(s):
    # Newton on sin(y) = s, from a float start.
    import math

    y = D(math.asin(float(s)))
    for _ in range(20):
        y -= (sin(y) - s) / cos(y)
    return y


def length(p, z1, z2, c):
    d1, d2 = sorted((z1 * p / PI, z2 * p / PI))
    phi = asin((d2 - d1) / (2 * c))
    return 2 * c * cos(phi) + PI * (d1 + d2) / 2 + phi * (d2 - d1), phi


def centre(p, z1, z2, n):
    d1, d2 = sorted((z1 * p / PI, z2 * p / PI))
    lo, hi = (d2 - d1) / 2, n * p
    for _ in range(200):
        mid = (lo + hi) / 2
        if length(p, z1, z2, mid)[0] < n * p:
            lo = mid
        else:
            hi = mid
    return lo


CASES = [
    ("5", 20, 40, 90),
    ("10", 18, 40, 120),
    ("2.5", 10, 60, 100),
    ("20", 15, 25, 60),
    ("5", 12, 72, 80),      # wide ratio, short belt: a large span angle
    ("10", 40, 18, 121),    # given larger first
    ("20", 15, 100, 100000),  # the longest belt allowed
    ("2.5", 1, 3, 5),       # the smallest pulleys
]

for p_text, z1, z2, n in CASES:
    p = D(p_text)
    c = centre(p, D(z1), D(z2), n)
    _, phi = length(p, D(z1), D(z2), c)
    wrap = 180 - 2 * phi * 180 / PI
    print(f"{{{p_text}, {z1}, {z2}, {n}, {c:.15f}, {wrap:.15f}}},")
