#!/usr/bin/env python3
"""Expected results for tst_exact_results.cpp, computed independently of the
program: Python's floats are IEEE doubles, its arithmetic rounds as C++'s does
and its ** and math.log10 are the C library's pow and log10, so each formula
written here in the order the engineering rules give reproduces the exact
double a correct implementation must return.

For every formula the script also evaluates its plausible miswritings (a
product or sum regrouped, a division replaced by a multiplication by the
inverse) and picks inputs until each miswriting gives a different result on at
least one row: the table then fails whatever formula is miswritten that way.
Regroupings that are exact in IEEE arithmetic (a factor of 4, a division by 2)
are no fault and are not listed.

Run from the project folder:  python3 tests/exact_values.py
It rewrites the blocks between "BEGIN GENERATED name" and "END GENERATED name"
in tests/tst_exact_results.cpp and says which miswritings each table catches.
"""
import math
import random
import re
import sys
from pathlib import Path

PAGE_PI = 3.14159
NU = 1e-06
TWO_G = 19.62
TWO_THIRDS = 0.6666666666666666


class Fault(Exception):
    """A zero divisor, a fractional power of a negative number, an overflow or
    a logarithm of a non-positive number: the program raises its ArithmeticFault."""


def div(a, b):
    if b == 0:
        raise Fault()
    return a / b


def pw(base, exponent):
    if math.isfinite(base) and math.isfinite(exponent) and base < 0 and exponent != int(exponent):
        raise Fault()
    try:
        r = base ** exponent
    except (OverflowError, ZeroDivisionError):
        raise Fault()
    if isinstance(r, complex):
        raise Fault()
    return r


def sq(x):
    r = x * x
    if math.isfinite(x) and math.isinf(r):
        raise Fault()
    return r


def lg(x):
    if x <= 0:
        raise Fault()
    return math.log10(x)


# ---- the formulas, each with its miswritings --------------------------------

def checked_div(a, b, v=None):
    return div(a, b)


def checked_pow(base, exponent, v=None):
    return pw(base, exponent)


def checked_square(x, v=None):
    return sq(x)


def checked_log10(x, v=None):
    return lg(x)


def manning_velocity(d, s, n, v=None):
    r = d / 4.0
    if v == "(1/n)·(R^e·S^0.5)":
        return div(1.0, n) * (pw(r, TWO_THIRDS) * pw(s, 0.5))
    if v == "R^e·S^0.5 / n":
        return div(pw(r, TWO_THIRDS) * pw(s, 0.5), n)
    return div(1.0, n) * pw(r, TWO_THIRDS) * pw(s, 0.5)


def colebrook(re_, rr, v=None):
    a = rr / 3.7 if v != "rr·(1/3.7)" else rr * (1 / 3.7)
    p = pw(re_, 0.9)
    b = div(5.74, p) if v != "5.74·(1/Re^0.9)" else 5.74 * div(1.0, p)
    y = lg(a + b)
    if v == "0.25/y/y":
        return div(div(0.25, y), y)
    return div(0.25, sq(y))


def manning_diameter(q, s, n, pi=math.pi, v=None):
    num = 4.0 * q * n
    if v == "4·(Q·n)":
        num = 4.0 * (q * n)
    root = pw(s, 0.5)
    if v == "num/π/S^0.5":
        return pw(div(div(num, pi), root), 0.375)
    if v == "num·(1/(π·S^0.5))":
        return pw(num * div(1.0, pi * root), 0.375)
    return pw(div(num, pi * root), 0.375)


def other_diameter(q, v=None):
    if v == "Q·(4/π)":
        return pw(q * (4.0 / math.pi), 0.5)
    if v == "Q·4·(1/π)":
        return pw(q * 4.0 * (1 / math.pi), 0.5)
    return pw(q * 4.0 / math.pi, 0.5)


def head_loss(d, length, q, r, pi=math.pi, v=None):
    area = pi * sq(d / 2.0)
    vel = div(q, area) if v != "Q·(1/A)" else q * div(1.0, area)
    if v == "V·(D/ν)":
        re_ = vel * (d / NU)
    elif v == "V·D·1e6":
        re_ = vel * d * 1e6
    else:
        re_ = vel * d / NU
    rr = div(r, d) if v != "r·(1/D)" else r * div(1.0, d)
    f = colebrook(re_, rr)
    ld = div(length, d)
    if v == "(f·L)/D":
        fl = div(f * length, d)
    else:
        fl = f * ld
    v2 = sq(vel)
    if v == "f·(L/D·V²)":
        return f * (ld * v2) / TWO_G
    if v == "(f·L/D)·(V²/2g)":
        return fl * (v2 / TWO_G)
    if v == "·(1/2g)":
        return fl * v2 * (1 / TWO_G)
    return fl * v2 / TWO_G


def rational(t, v=None):
    if v == "120·(1/(t+15))":
        return 120.0 * div(1.0, t + 15.0)
    return div(120.0, t + 15.0)


def montana(period, t, v=None):
    if v == "100·(T^0.5/t^0.5)":
        return 100.0 * div(pw(period, 0.5), pw(t, 0.5))
    if v == "100·T^0.5·(1/t^0.5)":
        return 100.0 * pw(period, 0.5) * div(1.0, pw(t, 0.5))
    return div(100.0 * pw(period, 0.5), pw(t, 0.5))


def peak_flow(a, c, i, v=None):
    if v == "C·(I·A)":
        return c * (i * a)
    if v == "(C·A)·I":
        return c * a * i
    return c * i * a


def retention_basin(a, c, h, e=0.8, v=None):
    if v == "h·0.001":
        return a * c * (h * 0.001) * e
    if v == "A·(C·h)":
        return a * (c * (h / 1000.0)) * e
    if v == "(A·C)·(h·e)":
        return a * c * ((h / 1000.0) * e)
    if v == "((A·C)·h)/1000":
        return a * c * h / 1000.0 * e
    return a * c * (h / 1000.0) * e


def runoff_volume(a, c, h_m, v=None):
    if v == "A·(C·h)":
        return a * (c * h_m)
    return a * c * h_m


def tmh(a, b, c, v=None):
    if v == "a+(b+c)":
        return a + (b + c)
    return a + b + c


def pump_power(q, h, eff, rho=1000.0, g=9.81, v=None):
    if v == "ρ·(g·Q)":
        w = rho * (g * q) * h
    elif v == "(ρ·g)·(Q·H)":
        w = rho * g * (q * h)
    else:
        w = rho * g * q * h
    if v == "·(1/η)":
        w = w * div(1.0, eff)
    elif v == "/(η·1000)":
        return div(w, eff * 1000.0)
    else:
        w = div(w, eff)
    if v == "·0.001":
        return w * 0.001
    return w / 1000.0


def reservoir(c, p, f, v=None):
    return c * p + f


PUMP_EFFICIENCY = {"Centrifuge": 0.75, "Volute": 0.8}


def pump_selection_power(q, h, kind, v=None):
    eff = PUMP_EFFICIENCY.get(kind, 0.7)
    flow = q / 3600.0 if v != "Q·(1/3600)" else q * (1 / 3600.0)
    return eff, pump_power(flow, h, eff)


def pollutant(q, c, v=None):
    if v == "Q·(c/1000)":
        return q * (c / 1000.0)
    if v == "(Q·c)·0.001":
        return q * c * 0.001
    return q * c / 1000.0


def treatment(pe, bod, kind, v=None):
    total = pe * bod / 1000.0
    if v == "PE·(B/1000)":
        total = pe * (bod / 1000.0)
    elif v == "PE·B·0.001":
        total = pe * bod * 0.001
    if kind == "Boues activées":
        cap = pe * 0.15
        return cap, total * 0.5, (cap / 10.0 if v != "cap·0.1" else cap * 0.1)
    if kind == "Filtres biologiques":
        return pe * 0.12, 0.0, (total / 0.2 if v != "bod·5" else total * 5.0)
    cap = pe * 0.18
    return cap, cap * 10.0, 0.0


def balance(i, c, e, l, v=None):
    if v == "c+(e+l)":
        out = c + (e + l)
    else:
        out = c + e + l
    if v == "((i-c)-e)-l":
        return out, i - c - e - l
    return out, i - out


# ---- the pages' own arithmetic: unit conversions and shown texts -------------

def fixed(x, decimals):
    """The page's number text: the exact binary value rounded half to even."""
    if math.isnan(x):
        return "nan"
    if math.isinf(x):
        return "inf" if x > 0 else "-inf"
    return f"{x:.{decimals}f}"


def diameter_page(flow, slope, n, v=None):
    q = flow / 1000.0 if v != "flow·0.001" else flow * 0.001
    d = manning_diameter(q, slope, n, PAGE_PI)
    mm = d * 1000.0 if v != "D/0.001" else d / 0.001
    return "Diamètre recommandé: " + fixed(mm, 1) + " mm"


def head_loss_page(d_mm, length, q_ls, r_mm, v=None):
    d = d_mm / 1000.0 if v != "D·0.001" else d_mm * 0.001
    q = q_ls / 1000.0 if v != "Q·0.001" else q_ls * 0.001
    r = r_mm / 1000.0 if v != "r·0.001" else r_mm * 0.001
    return "Pertes de charge: " + fixed(head_loss(d, length, q, r, PAGE_PI), 2) + " m"


def velocity_page(d_mm, slope, n, v=None):
    d = d_mm / 1000.0 if v != "D·0.001" else d_mm * 0.001
    return "Vitesse d'écoulement: " + fixed(manning_velocity(d, slope, n), 2) + " m/s"


def retention_page(area, c, depth_mm, v=None):
    h = depth_mm / 1000.0 if v != "h·0.001" else depth_mm * 0.001
    return "Volume de rétention: " + fixed(runoff_volume(area, c, h), 1) + " m³"


def peak_page(area, c, i_mmh, v=None):
    if v == "I/3600000":
        i = i_mmh / 3600000.0
    elif v == "I·0.001/3600":
        i = i_mmh * 0.001 / 3600.0
    elif v == "I/1000·(1/3600)":
        i = i_mmh / 1000.0 * (1 / 3600.0)
    else:
        i = i_mmh / 1000.0 / 3600.0
    return "Débit de pointe: " + fixed(peak_flow(area, c, i), 2) + " m³/s"


def power_page(q_m3h, h, eff, v=None):
    q = q_m3h / 3600.0 if v != "Q·(1/3600)" else q_m3h * (1 / 3600.0)
    return "Puissance requise: " + fixed(pump_power(q, h, eff), 1) + " kW"


CURVE = ((0.5, 1.3), (0.75, 1.1), (1.0, 1.0), (1.25, 0.8), (1.5, 0.6))


def pump_curve(q, h, v=None):
    """The H-Q curve's points and the design point, as the chart holds them."""
    points = []
    for fq, fh in CURVE:
        x = q * fq
        if v == "H·13/10" and fh == 1.3:
            y = h * 13 / 10
        elif v == "H/(1/1.1)" and fh == 1.1:
            y = h / (1 / 1.1)
        elif v == "H·8/10" and fh == 0.8:
            y = h * 8 / 10
        elif v == "H·6/10" and fh == 0.6:
            y = h * 6 / 10
        else:
            y = h * fh
        points.append((x, y))
    return tuple(c for p in points for c in p) + (q, h)


# ---- picking inputs ----------------------------------------------------------

def same(a, b):
    """Bit for bit, NaN equal to NaN, a fault equal to a fault."""
    if a is Fault or b is Fault:
        return a is b
    if isinstance(a, str):
        return a == b
    if isinstance(a, tuple):
        return all(same(x, y) for x, y in zip(a, b))
    if math.isnan(a) or math.isnan(b):
        return math.isnan(a) and math.isnan(b)
    return a == b and math.copysign(1, a) == math.copysign(1, b)


def run(f, args, v=None):
    try:
        return f(*args, v=v)
    except Fault:
        return Fault


def decimal(rng, lo_exp, hi_exp, digits=4):
    """A number as an engineer types it: a few significant digits."""
    exp = rng.randint(lo_exp, hi_exp)
    mant = rng.randint(10 ** (digits - 1), 10 ** digits - 1)
    return float(f"{mant}e{exp - digits + 1}")


def pick(f, variants, fixed_rows, candidates):
    """fixed_rows first, then candidates, keeping a candidate only where it
    tells a variant not yet told apart from the right formula."""
    rows = list(fixed_rows)
    caught = set()
    for args in rows:
        for v in variants:
            if not same(run(f, args), run(f, args, v)):
                caught.add(v)
    for args in candidates:
        if len(caught) == len(variants):
            break
        new = [v for v in variants if v not in caught and not same(run(f, args), run(f, args, v))]
        if new and run(f, args) is not Fault:
            rows.append(args)
            caught.update(new)
    missing = [v for v in variants if v not in caught]
    if missing:
        sys.exit(f"{f.__name__}: no input tells apart {missing}")
    return rows, sorted(caught)


def gen(rng, *spaces, count=50000):
    """Candidate inputs; a space is (lowest exponent, highest exponent[, digits])."""
    for _ in range(count):
        yield tuple(decimal(rng, *s) for s in spaces)


# ---- C++ text ----------------------------------------------------------------

def cpp(x):
    if isinstance(x, str):
        return '"' + x + '"'
    if x is Fault:
        raise ValueError("fault row")
    if math.isnan(x):
        return "kNaN"
    if math.isinf(x):
        return "kInf" if x > 0 else "-kInf"
    return float.hex(x)


def cpp_input(x):
    if isinstance(x, str):
        return 'QStringLiteral("' + x + '")'
    return repr(x) if math.isfinite(x) else cpp(x)


def rows_text(name, rows, f, extra=None):
    lines = []
    for args in rows:
        result = run(f, args)
        outs = result if isinstance(result, tuple) else (result,)
        tag = ", ".join(a if isinstance(a, str) else repr(a) for a in args)
        ins = " << ".join(cpp_input(a) for a in args)
        lines.append(f'    QTest::newRow("{tag}") << {ins} << ' + " << ".join(cpp(o) for o in outs) + ";")
    return lines


def main():
    rng = random.Random(20261220)
    blocks = {}
    report = []

    def table(block, f, variants, fixed, candidates):
        rows, caught = pick(f, variants, fixed, candidates)
        blocks[block] = rows_text(block, rows, f)
        report.append(f"{block}: {len(rows)} rows; catches {', '.join(caught) if caught else '(nothing to miswrite)'}")

    # The checked operations the formulas are made of: IEEE results where they
    # are meaningful (their faults are tested apart, in tst_calculations).
    table("checked_div", checked_div, [], [(1.0, 3.0), (-7.5, 0.3), (1e308, 1e-10), (5e-324, 2.0)], [])
    table("checked_pow", checked_pow, [],
          [(0.05, TWO_THIRDS), (2.0, 0.5), (1e6, 0.9), (0.0, 0.9), (-8.0, 3.0), (10.0, -3.0)], [])
    table("checked_square", checked_square, [], [(0.1, ), (-3.0, ), (1e154, ), (1e-200, )], [])
    table("checked_log10", checked_log10, [], [(1000.0, ), (2.0, ), (1e-300, ), (5e-324, )], [])
    table("manning_velocity", manning_velocity, ["(1/n)·(R^e·S^0.5)", "R^e·S^0.5 / n"],
          [(0.2, 0.005, 0.012), (0.3, 0.002, 0.013)], gen(rng, (-2, 0), (-4, -1), (-3, -1)))
    table("colebrook", colebrook, ["rr·(1/3.7)", "5.74·(1/Re^0.9)", "0.25/y/y"],
          [(1e6, 0.0), (2e5, 7.5e-06)], gen(rng, (3, 7), (-6, -2)))
    table("manning_diameter", lambda q, s, n, v=None: manning_diameter(q, s, n, v=v),
          ["num/π/S^0.5", "num·(1/(π·S^0.5))"], [(0.1, 0.01, 0.012)], gen(rng, (-3, 0), (-4, -1), (-3, -1)))
    table("manning_diameter_page_pi", lambda q, s, n, v=None: manning_diameter(q, s, n, PAGE_PI, v),
          ["num/π/S^0.5", "num·(1/(π·S^0.5))"], [(0.1, 0.01, 0.012), (0.001, 0.01, 0.012)],
          gen(rng, (-3, 0), (-4, -1), (-3, -1)))
    table("other_diameter", other_diameter, ["Q·(4/π)", "Q·4·(1/π)"], [(math.pi / 4,)], gen(rng, (-3, 1)))
    hl_variants = ["Q·(1/A)", "V·(D/ν)", "V·D·1e6", "r·(1/D)", "(f·L)/D", "f·(L/D·V²)",
                   "(f·L/D)·(V²/2g)", "·(1/2g)"]
    table("head_loss", lambda d, L, q, r, v=None: head_loss(d, L, q, r, v=v), hl_variants,
          [(0.2, 100.0, 0.05, 1.5e-06)], gen(rng, (-2, 0), (1, 3), (-3, -1), (-7, -4)))
    table("head_loss_page_pi", lambda d, L, q, r, v=None: head_loss(d, L, q, r, PAGE_PI, v), hl_variants,
          [(0.2, 100.0, 0.05, 1.5e-06)], gen(rng, (-2, 0), (1, 3), (-3, -1), (-7, -4)))
    table("rational", rational, ["120·(1/(t+15))"], [(5.0,), (45.0,), (60.0,)], gen(rng, (0, 3)))
    table("montana", montana, ["100·(T^0.5/t^0.5)", "100·T^0.5·(1/t^0.5)"], [(4.0, 25.0), (9.0, 36.0)],
          gen(rng, (0, 2), (0, 3)))
    table("peak_flow", peak_flow, ["C·(I·A)", "(C·A)·I"], [(5000.0, 0.6, 120 / 1000 / 3600)],
          gen(rng, (1, 5), (-2, 0), (-7, -4)))
    table("retention_basin", lambda a, c, h, e, v=None: retention_basin(a, c, h, e, v),
          ["h·0.001", "A·(C·h)", "(A·C)·(h·e)", "((A·C)·h)/1000"], [(1000.0, 0.5, 20.0, 0.8)],
          gen(rng, (2, 5), (-2, 0), (0, 2), (-1, 0)))
    table("runoff_volume", runoff_volume, ["A·(C·h)"], [(10000.0, 0.8, 0.05)], gen(rng, (2, 5), (-2, 0), (-3, -1)))
    table("tmh", tmh, ["a+(b+c)"], [(3.0, 1.0, 0.25)], gen(rng, (-1, 2), (-1, 2), (-2, 1)))
    table("pump_power", lambda q, h, e, v=None: pump_power(q, h, e, v=v),
          ["ρ·(g·Q)", "(ρ·g)·(Q·H)", "·(1/η)", "/(η·1000)", "·0.001"],
          [(50 / 3600, 25.0, 0.75), (0.01, 10.0, 0.5)], gen(rng, (-3, 0), (0, 2), (-1, -1)))
    table("reservoir", reservoir, [], [(10.0, 2.0, 5.0), (2000.0, 1.5, 500.0), (0.1, 0.7, 0.3)], [])
    table("pump_selection", pump_selection_power, ["Q·(1/3600)"],
          [(36.0, 10.0, "Volute"), (36.0, 10.0, "Centrifuge"), (36.0, 10.0, "Multistage")],
          ((*a, k) for a in gen(rng, (0, 3), (0, 2)) for k in ("Centrifuge",)))
    table("pollutant", pollutant, ["Q·(c/1000)", "(Q·c)·0.001"], [(100.0, 200.0), (100.0, 5.0)],
          gen(rng, (0, 4), (0, 3)))
    table("treatment", treatment, ["PE·(B/1000)", "PE·B·0.001", "cap·0.1", "bod·5"],
          [(100.0, 60.0, k) for k in ("Boues activées", "Filtres biologiques", "Lagoons")]
          + [(10000.0, 60.0, "Boues activées")],
          ((*a, k) for a in gen(rng, (1, 5), (0, 2)) for k in ("Boues activées", "Filtres biologiques")))
    table("balance", balance, ["c+(e+l)", "((i-c)-e)-l"], [(100.0, 80.0, 5.0, 2.0), (0.3, 0.1, 0.1, 0.1)],
          gen(rng, (-1, 3), (-1, 3), (-2, 2), (-2, 2)))

    # Page texts: at results near 1e15 and beyond, a double's last bits show in
    # the decimals, so a miswritten conversion changes the text itself.
    pages = {"diameter_page": (0, 0), "head_loss_page": (0, 1), "velocity_page": (0, 2),
             "retention_page": (1, 1), "peak_page": (1, 2), "power_page": (2, 3)}

    def page_table(block, f, fields, variants, fixed_rows, spaces):
        domain, page = pages[block]
        rows, caught = pick(f, variants, fixed_rows, gen(rng, *spaces))
        lines = []
        for args in rows:
            assignments = ";".join(f"{name}={a!r}" for name, a in zip(fields, args))
            lines.append(f'    QTest::newRow("{assignments}") << {domain} << {page} << QStringLiteral("{run(f, args)}");')
        blocks[block] = lines
        report.append(f"{block}: {len(rows)} rows; catches {', '.join(caught)}")

    page_table("diameter_page", diameter_page, ["flow_rate_input", "slope_input", "roughness_input"],
               ["flow·0.001", "D/0.001"], [(100.0, 0.01, 0.012)], [(36, 40), (-3, -1), (-3, -1)])
    page_table("head_loss_page", head_loss_page,
               ["hl_diameter_input", "hl_length_input", "hl_flow_input", "hl_roughness_input"],
               ["D·0.001", "Q·0.001", "r·0.001"], [(200.0, 100.0, 50.0, 0.0015)],
               [(1, 3), (14, 17), (0, 2), (-4, -1)])
    page_table("velocity_page", velocity_page, ["vel_diameter_input", "vel_slope_input", "vel_roughness_input"],
               ["D·0.001"], [(200.0, 0.005, 0.012)], [(1, 3), (-4, -1), (-17, -15)])
    page_table("retention_page", retention_page, ["basin_area_input", "runoff_coeff_input", "rainfall_depth_input"],
               ["h·0.001"], [(10000.0, 0.8, 50.0)], [(15, 17), (-2, 0), (0, 2)])
    page_table("peak_page", peak_page, ["peak_area_input", "peak_coeff_input", "peak_intensity_input"],
               ["I/3600000", "I·0.001/3600", "I/1000·(1/3600)"], [(5000.0, 0.6, 120.0)],
               [(19, 21), (-2, 0), (0, 2)])
    page_table("power_page", power_page, ["power_flow_input", "power_head_input", "efficiency_input"],
               ["Q·(1/3600)"], [(50.0, 25.0, 0.75)], [(15, 17, 17), (0, 2), (-1, -1)])

    rows, caught = pick(pump_curve, ["H·13/10", "H/(1/1.1)", "H·8/10", "H·6/10"],
                        [(100.0, 30.0)], gen(rng, (-2, 4), (-2, 3)))
    blocks["pump_curve"] = [
        f'    QTest::newRow("{q!r}, {h!r}") << {q!r} << {h!r} << QList<double>({{'
        + ", ".join(cpp(x) for x in pump_curve(q, h)) + "});" for q, h in rows]
    report.append(f"pump_curve: {len(rows)} rows; catches {', '.join(caught)}")

    path = Path(__file__).with_name("tst_exact_results.cpp")
    text = path.read_text(encoding="utf-8")
    for name, lines in blocks.items():
        pattern = re.compile(rf"(    // BEGIN GENERATED {name}\n).*?(    // END GENERATED {name}\n)", re.S)
        if not pattern.search(text):
            sys.exit(f"no block {name} in {path.name}")
        text = pattern.sub(lambda m: m.group(1) + "\n".join(lines) + "\n" + m.group(2), text)
    path.write_text(text, encoding="utf-8")
    print("\n".join(report))


if __name__ == "__main__":
    main()
