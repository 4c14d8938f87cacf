#!/usr/bin/env python3
"""Builds the magnetic-model coefficient file igrf_c.dat from IAGA's IGRF
coefficient table (igrfNNcoeffs.txt, one column per five-year epoch and a
last column of secular variation).

Output: 80-column lines (81-byte records with the line end).  Per epoch a
header line, starting with two blanks,
    name epoch main-degree sv-degree 0 first-year last-year min-alt max-alt
then one line per degree n and order m, "n m g h", and for the last epoch,
which carries the secular variation, "n m g h gdot hdot".  The file ends
with a line "END".  Values are copied as the table writes them.

Usage: igrfconv.py igrf14coeffs.txt igrf_c.dat
"""
import os
import sys
import tempfile

RECORD = 80
MIN_ALTITUDE = -1.0   # km, the range of the IGRF reference software
MAX_ALTITUDE = 600.0
EPOCH_SPAN = 5.0


def read_table(path):
    """Returns (kinds, epochs, rows): model kinds ("IGRF"/"DGRF") and epochs
    per column, and rows of (g/h, n, m, [values...], sv)."""
    kinds = epochs = None
    rows = []
    with open(path, encoding="ascii") as f:
        for line in f:
            fields = line.split()
            if not fields or fields[0].startswith("#"):
                continue
            if fields[0] == "c/s":
                kinds = fields[3:-1]
            elif fields[0] == "g/h":
                epochs = [float(v) for v in fields[3:-1]]
            elif fields[0] in ("g", "h"):
                rows.append((fields[0], int(fields[1]), int(fields[2]), fields[3:-1], fields[-1]))
    if not kinds or not epochs or len(kinds) != len(epochs):
        raise SystemExit("%s: no IGRF column header" % path)
    for row in rows:
        if len(row[3]) != len(epochs):
            raise SystemExit("%s: row %s %d %d has %d values, expected %d"
                             % (path, row[0], row[1], row[2], len(row[3]), len(epochs)))
    return kinds, epochs, rows


def degree_of(values):
    """Highest n with a non-zero value; values maps (g/h, n, m) to text."""
    return max((key[1] for key, text in values.items() if float(text) != 0.0), default=0)


def record(text):
    if len(text) > RECORD:
        raise SystemExit("line longer than %d characters: %s" % (RECORD, text))
    return text.ljust(RECORD) + "\n"


def model_lines(name, epoch, main, rates, first, last):
    n_main = degree_of(main)
    n_sv = degree_of(rates) if rates else 0
    out = [record("  %-8s %8.2f%3d%3d%3d %8.2f %8.2f %7.1f %7.1f"
                  % (name, epoch, n_main, n_sv, 0, first, last, MIN_ALTITUDE, MAX_ALTITUDE))]
    for n in range(1, max(n_main, n_sv) + 1):
        for m in range(n + 1):
            g = main.get(("g", n, m), "0")
            h = main.get(("h", n, m), "0")
            text = "%2d%3d %10s %10s" % (n, m, g, h)
            if rates:
                text += " %10s %10s" % (rates.get(("g", n, m), "0"), rates.get(("h", n, m), "0"))
            out.append(record(text))
    return out


def convert(table):
    kinds, epochs, rows = read_table(table)
    lines = []
    last = len(epochs) - 1
    for i, (kind, epoch) in enumerate(zip(kinds, epochs)):
        main = {(c, n, m): values[i] for c, n, m, values, _ in rows}
        rates = {(c, n, m): sv for c, n, m, _, sv in rows} if i == last else None
        name = "%s%d" % (kind, int(epoch))
        lines += model_lines(name, epoch, main, rates, epoch, epoch + EPOCH_SPAN)
    lines.append(record("END"))
    return "".join(lines)


def write_atomic(path, text):
    folder = os.path.dirname(os.path.abspath(path))
    fd, temp = tempfile.mkstemp(prefix=os.path.basename(path) + ".", dir=folder)
    try:
        with os.fdopen(fd, "w", encoding="ascii", newline="\n") as f:
            f.write(text)
        os.chmod(temp, 0o644)
        os.replace(temp, path)
    except BaseException:
        os.unlink(temp)
        raise


def main(argv):
    if len(argv) != 3:
        sys.stderr.write(__doc__)
        return 2
    write_atomic(argv[2], convert(argv[1]))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
