#!/usr/bin/env python3
"""Whole-process timings of opening large calendars, beside reading the same bytes (the floor).

Builds nothing: give it a Release build folder that holds src/orvana-cli, bench/makecalendar and, for the
desktop program's start, bench/bench_startup (configure with -DCMAKE_BUILD_TYPE=Release
-DORVANA_BUILD_TESTS=OFF where libbenchmark-dev is installed). --baseline names another build folder
(an older commit) measured in the same run, its runs alternated with these. The calendars are the store
calendars of bench/calendargen.h (100,000 events with 1,000 rules; 1,000,000 with 10,000), each saved with
its sidecar. Every figure is the median of --runs runs: the wall time of `orvana-cli agenda FILE` for one
day, its CPU time and peak resident set (GNU time: apt-get install time); "floor" is `cat FILE FILE.meta`
into /dev/null; "first paint" is bench_startup's time from the program's start to the first paint of the
main window on the offscreen platform, with the search over every event after it.

    bench/compare_open.py --build build-release [--baseline OLD-build] [--runs 7] [--events 100000,1000000]
"""
import argparse
import json
import os
import statistics
import subprocess
import sys
import tempfile
import time

ENV = dict(os.environ, LC_ALL="en_US.UTF-8", LANG="en_US.UTF-8", TZ="Europe/London", QT_QPA_PLATFORM="offscreen")


def timed(cmd):
    """(wall seconds, CPU seconds, peak MB) of one run, output thrown away. The wall time is taken here
    (GNU time gives it in hundredths); GNU time reports the CPU time and the peak."""
    with tempfile.NamedTemporaryFile("r") as report:
        full = ["/usr/bin/time", "-f", "%U %S %M", "-o", report.name] + cmd
        with open(os.devnull, "wb") as null:
            start = time.perf_counter()
            status = subprocess.call(full, stdout=null, stderr=subprocess.DEVNULL, env=ENV)
            wall = time.perf_counter() - start
        if status != 0:
            sys.exit("failed: " + " ".join(cmd))
        user, system, peak = report.read().split()[-3:]
    return wall, float(user) + float(system), int(peak) / 1024.0


def first_paint(build, orv):
    """(first paint ms, peak MB, search ms) of one start of the desktop program."""
    out = subprocess.check_output([os.path.join(build, "bench", "bench_startup"), "--calendar=" + orv,
                                   "--benchmark_format=json"], env=ENV, stderr=subprocess.DEVNULL)
    bench = json.loads(out)["benchmarks"][0]
    return bench["real_time"], bench["max_rss_MB"], bench["search_ms"]


def median_of(rows, i):
    return statistics.median(r[i] for r in rows)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", required=True)
    parser.add_argument("--baseline")
    parser.add_argument("--runs", type=int, default=7)
    parser.add_argument("--events", default="100000,1000000")
    args = parser.parse_args()
    builds = [("this", args.build)] + ([("baseline", args.baseline)] if args.baseline else [])
    desktop = all(os.path.exists(os.path.join(b, "bench", "bench_startup")) for _, b in builds)
    with tempfile.TemporaryDirectory(prefix="compare_open.") as folder:
        for events in (int(n) for n in args.events.split(",")):
            orv = os.path.join(folder, "store%d.orv" % events)
            subprocess.check_call([os.path.join(args.build, "bench", "makecalendar"), "store", str(events),
                                   str(max(1, events // 100)), orv], env=ENV, stdout=subprocess.DEVNULL)
            # Written out before the runs, which then read it from the page cache; one run each to warm up.
            os.sync()
            agenda = ["agenda", orv, "--from", "2010-06-01", "--days", "1"]
            for _, build in builds:
                timed([os.path.join(build, "src", "orvana-cli")] + agenda)
            rows = {name: [] for name, _ in builds}
            paints = {name: [] for name, _ in builds}
            floor = []
            # The command-line runs first, then the desktop starts, each kind alternated between builds.
            for _ in range(args.runs):
                floor.append(timed(["cat", orv, orv + ".meta"]))
                for name, build in builds:
                    rows[name].append(timed([os.path.join(build, "src", "orvana-cli")] + agenda))
            for _ in range(args.runs if desktop else 0):
                for name, build in builds:
                    paints[name].append(first_paint(build, orv))
            size = (os.path.getsize(orv) + os.path.getsize(orv + ".meta")) / 1e6
            print("%d events (%.0f MB with the sidecar), medians of %d" % (events, size, args.runs))
            print("  %-9s %8.3f s  %6.3f s CPU  %7.1f MB" % ("floor", median_of(floor, 0), median_of(floor, 1),
                                                           median_of(floor, 2)))
            for name, _ in builds:
                print("  %-9s %8.3f s  %6.3f s CPU  %7.1f MB" % (name, median_of(rows[name], 0),
                                                               median_of(rows[name], 1), median_of(rows[name], 2)))
            for name, _ in builds if desktop else []:
                print("  %-9s first paint %7.0f ms  %7.1f MB  search %5.1f ms" % (
                    name, median_of(paints[name], 0), median_of(paints[name], 1), median_of(paints[name], 2)))


if __name__ == "__main__":
    main()
