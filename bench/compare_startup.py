#!/usr/bin/env python3
"""Whole-process start-up times, run alternately: each round runs every command once, in turn,
so that a change in the host's speed hits them all alike. For each command: the median and the
minimum of the wall time and of the CPU time (user + system), the peak resident memory, and the
ratio of its median wall time to the first command's, per round and overall.

    bench/compare_startup.py [--rounds N] [--warmup N] NAME='COMMAND' NAME='COMMAND' ...

Standard output and error of the commands go to /dev/null. The first command is the baseline.
"""
import argparse
import os
import shlex
import statistics
import subprocess
import sys
import time


def run_once(argv):
    start = time.perf_counter()
    process = subprocess.Popen(argv, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(process.pid, 0)
    wall = time.perf_counter() - start
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"{argv[0]} failed with {os.waitstatus_to_exitcode(status)}")
    return wall, usage.ru_utime + usage.ru_stime, usage.ru_maxrss / 1024.0


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--rounds", type=int, default=15)
    parser.add_argument("--warmup", type=int, default=2)
    parser.add_argument("commands", nargs="+", help="NAME=COMMAND")
    options = parser.parse_args()
    commands = [(text.split("=", 1)[0], shlex.split(text.split("=", 1)[1])) for text in options.commands]

    for _ in range(options.warmup):
        for _, argv in commands:
            run_once(argv)
    results = {name: [] for name, _ in commands}
    for _ in range(options.rounds):
        for name, argv in commands:
            results[name].append(run_once(argv))

    base = commands[0][0]
    base_wall = [wall for wall, _, _ in results[base]]
    print(f"{options.rounds} rounds, alternating; ratio = median wall time / {base}'s")
    print(f"{'command':<14} {'wall median':>11} {'wall min':>9} {'cpu median':>10} {'cpu min':>8} "
          f"{'peak MiB':>8} {'ratio':>6} {'ratio range (per round)':>24}")
    for name, _ in commands:
        walls = [wall for wall, _, _ in results[name]]
        cpus = [cpu for _, cpu, _ in results[name]]
        peak = max(rss for _, _, rss in results[name])
        per_round = sorted(w / b for w, b in zip(walls, base_wall))
        print(f"{name:<14} {statistics.median(walls) * 1e3:8.1f} ms {min(walls) * 1e3:6.1f} ms "
              f"{statistics.median(cpus) * 1e3:7.1f} ms {min(cpus) * 1e3:5.1f} ms {peak:8.1f} "
              f"{statistics.median(walls) / statistics.median(base_wall):6.2f} "
              f"{per_round[len(per_round) // 4]:11.2f} to {per_round[3 * len(per_round) // 4]:.2f} (IQR)")


if __name__ == "__main__":
    main()
