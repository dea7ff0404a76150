#!/usr/bin/env python3
"""Whole-process timings of orvana-cli beside libical's recurrence iterator on the same rules.

Builds nothing: give it a Release build folder that holds src/orvana-cli, bench/makecalendar and
bench/ical_agenda (configure with -DCMAKE_BUILD_TYPE=Release -DORVANA_BUILD_TESTS=OFF where libical-dev
and libbenchmark-dev are installed). --baseline names another orvana-cli (an older build) to measure
in the same run. Every figure is the median of --runs runs; "first" is the time until the first byte
of output arrives through a pipe, "peak" the largest resident set of the process.

    bench/compare_agenda.py --build build-release [--baseline OLD/orvana-cli] [--runs 5]
"""
import argparse
import hashlib
import itertools
import json
import os
import statistics
import subprocess
import sys
import tempfile
import time

ENV = dict(os.environ, LC_ALL="en_US.UTF-8", LANG="en_US.UTF-8", TZ="Europe/London")


def run_once(cmd, first_byte=False):
    """(seconds, peak MB, seconds to first byte or None) of one run, output thrown away. GNU time
    reports the peak: a child of this (large) interpreter would count the interpreter's pages."""
    with tempfile.NamedTemporaryFile("r") as report:
        timed = ["/usr/bin/time", "-f", "%M", "-o", report.name] + cmd
        first = None
        start = time.perf_counter()
        if first_byte:
            proc = subprocess.Popen(timed, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, env=ENV)
            while True:
                chunk = proc.stdout.read1(1 << 16)
                if first is None and chunk:
                    first = time.perf_counter() - start
                if not chunk:
                    break
            proc.wait()
        else:
            with open(os.devnull, "wb") as null:
                proc = subprocess.Popen(timed, stdout=null, stderr=subprocess.DEVNULL, env=ENV)
                proc.wait()
        elapsed = time.perf_counter() - start
        if proc.returncode != 0:
            sys.exit("failed: " + " ".join(cmd))
        peak = int(report.read().split()[-1]) / 1024.0
    return elapsed, peak, first


def measure(cmd, runs, first_byte=False):
    times, peaks, firsts = [], [], []
    for _ in range(runs):
        t, peak, _ = run_once(cmd)
        times.append(t)
        peaks.append(peak)
        if first_byte:
            firsts.append(run_once(cmd, True)[2])
    return {
        "ms": statistics.median(times) * 1000,
        "peak": max(peaks),
        "first": statistics.median(firsts) * 1000 if firsts and None not in firsts else None,
    }


def ours_by_day(cli, orv, first, last):
    """(day, [(clock, description)]) of orvana-cli's JSON agenda, read line by line as it comes: the
    layout gives each day's date and each event a line of its own, so no whole document is held."""
    proc = subprocess.Popen([cli, "agenda", orv, "--json", "--from", first, "--to", last], env=ENV,
                            stdout=subprocess.PIPE)
    day, events = None, []
    for raw in proc.stdout:
        line = raw.strip()
        if line.startswith(b'"date": '):
            if day is not None:
                yield day, events
            day, events = json.loads(line[8:].rstrip(b",")).replace("-", ""), []
        elif line.startswith(b'{"description"'):
            e = json.loads(line.rstrip(b","))
            events.append((e["begin"], e["description"]))
    if day is not None:
        yield day, events
    if proc.wait() != 0:
        sys.exit("failed: orvana-cli agenda " + orv)


def ical_by_day(rules, first, last):
    proc = subprocess.Popen([ICAL, rules, first.replace("-", ""), last.replace("-", "")], env=ENV,
                            stdout=subprocess.PIPE, text=True)
    day, events = None, []
    for line in proc.stdout:
        line = line.rstrip("\n")
        if line.startswith("  "):
            clock, description = line[2:].split("  ", 1)
            events.append((clock, description))
        elif line:
            if day is not None:
                yield day, events
            day, events = line.replace("-", ""), []
    if day is not None:
        yield day, events
    if proc.wait() != 0:
        sys.exit("failed: ical_agenda " + rules)


def check_same_days(cli, orv, rules, first, last):
    """The agenda's (day, time, description) are libical's, day by day (ties in any order); both are
    read as they come, a day at a time."""
    count = 0
    ours, theirs = ours_by_day(cli, orv, first, last), ical_by_day(rules, first, last)
    for a, b in itertools.zip_longest(ours, theirs):
        if a is None or b is None or a[0] != b[0] or sorted(a[1]) != sorted(b[1]):
            sys.exit(f"orvana-cli and libical differ on {orv} at {(a or b)[0]}")
        count += len(a[1])
    return count


def digest(cmd):
    """SHA-256 of a command's standard output, read as it comes."""
    proc = subprocess.Popen(cmd, stdout=subprocess.PIPE, env=ENV)
    h = hashlib.sha256()
    while chunk := proc.stdout.read(1 << 20):
        h.update(chunk)
    if proc.wait() != 0:
        sys.exit("failed: " + " ".join(cmd))
    return h.hexdigest()


def check_same_output(clis, args):
    """With a baseline, both programs print the same bytes."""
    if len(clis) > 1 and len({digest([c] + args) for _, c in clis}) != 1:
        sys.exit("orvana-cli and the baseline print different bytes for " + " ".join(args))


def main():
    global ICAL
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", required=True)
    parser.add_argument("--baseline", help="another orvana-cli to measure beside it")
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--quick", action="store_true", help="leave out the 201-year and 100,000-event runs")
    args = parser.parse_args()
    cli = os.path.join(args.build, "src", "orvana-cli")
    make = os.path.join(args.build, "bench", "makecalendar")
    ICAL = os.path.join(args.build, "bench", "ical_agenda")
    clis = [("orvana-cli", cli)] + ([("baseline", args.baseline)] if args.baseline else [])
    work = tempfile.mkdtemp(prefix="orvana-compare-")

    def path(name):
        return os.path.join(work, name)

    rows = []

    def row(what, name, cmd, first_byte=False):
        m = measure(cmd, args.runs, first_byte)
        rows.append((what, name, m))
        first = f"{m['first']:.0f}" if m["first"] is not None else "-"
        print(f"{what:46} {name:10} {m['ms']:9.1f} ms  first {first:>6} ms  peak {m['peak']:7.1f} MB",
              flush=True)
        return m

    rule_sets = [("200 rules, 2000-2009", 200, 2000, 2009, "2000-01-01", "2009-12-31")]
    if not args.quick:
        rule_sets.append(("2,000 rules, 1900-2100", 2000, 1900, 2100, "1900-01-01", "2100-12-31"))
    for label, count, y0, y1, first, last in rule_sets:
        orv, rules = path(f"rules{count}.orv"), path(f"rules{count}.rules")
        subprocess.run([make, "rules", str(count), str(y0), str(y1), orv, rules], env=ENV, check=True)
        n = check_same_days(cli, orv, rules, first, last)
        print(f"# {label}: {n} occurrences, the same days in orvana-cli and libical")
        ical = row(f"agenda {label}", "libical", [ICAL, rules, first.replace("-", ""), last.replace("-", "")],
                   True)
        for form in ([], ["--json"]):
            check_same_output(clis, ["agenda", orv, "--from", first, "--to", last] + form)
        for name, c in clis:
            for form in ([], ["--json"]):
                m = row(f"agenda {label} {'json' if form else 'text'}", name,
                        [c, "agenda", orv, "--from", first, "--to", last] + form, True)
                print(f"{'':46} {name:10} {ical['ms'] / m['ms']:9.2f} x libical")

    if not args.quick:
        for order in ("ordered", "shuffled"):
            orv = path(f"store-{order}.orv")
            subprocess.run([make, "store", "100000", "1000", orv] + (["shuffled"] if order == "shuffled" else []),
                           env=ENV, check=True)
            for name, c in clis:
                row(f"open 100,000 events ({order} records)", name,
                    [c, "agenda", orv, "--from", "2010-06-01", "--to", "2010-06-01"])
        orv = path("store-ordered.orv")
        check_same_output(clis, ["agenda", orv, "--from", "2000-01-01", "--to", "2019-12-31"])
        check_same_output(clis, ["dump", orv])
        for name, c in clis:
            row("agenda 100,000 events, 20 years text", name,
                [c, "agenda", orv, "--from", "2000-01-01", "--to", "2019-12-31"], True)
            row("agenda 100,000 events, 20 years json", name,
                [c, "agenda", orv, "--json", "--from", "2000-01-01", "--to", "2019-12-31"], True)
            row("agenda 100,000 events, 1900-2100 json", name,
                [c, "agenda", orv, "--json", "--from", "1900-01-01", "--to", "2100-12-31"], True)
            row("dump 100,000 events", name, [c, "dump", orv], True)
        orv = path("rules2000.orv")
        for name, c in clis:
            row("agenda 2,000 rules, 1900-2100 json (big)", name,
                [c, "agenda", orv, "--json", "--from", "1900-01-01", "--to", "2100-12-31"], True)
    print(f"# files in {work}")


if __name__ == "__main__":
    main()
