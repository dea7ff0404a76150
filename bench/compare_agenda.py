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


def check_same_days(cli, orv, rules, first, last):
    """The agenda's (day, time, description) are libical's, day by day (ties in any order)."""
    out = subprocess.run([cli, "agenda", orv, "--json", "--from", first, "--to", last], env=ENV,
                         capture_output=True, check=True).stdout
    ours = sorted((d["date"].replace("-", ""), e["begin"], e["description"])
                  for d in json.loads(out) for e in d["events"])
    ical = subprocess.run([ICAL, rules, first.replace("-", ""), last.replace("-", "")], env=ENV,
                          capture_output=True, check=True, text=True).stdout
    theirs, day = [], None
    for line in ical.splitlines():
        if line.startswith("  "):
            clock, description = line[2:].split("  ", 1)
            theirs.append((day, clock, description))
        elif line:
            day = line.replace("-", "")
    theirs.sort()
    if ours != theirs:
        sys.exit(f"orvana-cli and libical differ on {orv}: {len(ours)} against {len(theirs)} occurrences")
    return len(ours)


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
        ical = row(f"agenda {label}", "libical", [ICAL, rules, first.replace("-", ""), last.replace("-", "")])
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
