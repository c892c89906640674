#!/usr/bin/env python3
"""Runs every command README.md shows in an indented block against a given build.

usage: check_readme.py README --sim HOLDOUT_SIM [--window HOLDOUT]

A shown command succeeds (exit code 0) unless its comment says "# exit N". The programs' paths as the
README writes them (build/release/...) are replaced by the given ones; scripts/play and scripts/test are
not run (they build the project). Each command runs in its own scratch folder, with scratch data and
settings folders, never the user's.
"""
import argparse
import os
import re
import shlex
import subprocess
import sys
import tempfile

SKIPPED = ("scripts/play", "scripts/test")
PROGRAMS = {"build/release/frontends/sim/holdout-sim": "sim", "build/release/frontends/sdl/holdout": "window"}


def shown_commands(text):
    """(line number, command, expected exit code) of each line of an indented block."""
    lines = text.split("\n")
    out = []
    for i, line in enumerate(lines):
        if not line.startswith("    ") or line.strip() == "":
            continue
        # An indented block starts after a blank line or continues one.
        j = i - 1
        while j >= 0 and lines[j].startswith("    ") and lines[j].strip():
            j -= 1
        if j >= 0 and lines[j].strip():
            continue
        command, _, comment = line.strip().partition("#")
        expected = 0
        m = re.search(r"\bexit (\d+)\b", comment)
        if m:
            expected = int(m.group(1))
        out.append((i + 1, command.strip(), expected))
    return out


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("readme")
    ap.add_argument("--sim", required=True)
    ap.add_argument("--window")
    args = ap.parse_args()
    paths = {"sim": os.path.abspath(args.sim), "window": os.path.abspath(args.window) if args.window else None}
    failures, ran = 0, 0
    for number, command, expected in shown_commands(open(args.readme, encoding="utf-8").read()):
        words = shlex.split(command)
        if not words:
            continue
        where = "%s:%d: %s" % (args.readme, number, command)
        if words[0] in SKIPPED:
            print("skipped (builds the project): " + where)
            continue
        kind = PROGRAMS.get(words[0])
        if kind is None:
            print("FAIL: %s: not a program this check knows" % where)
            failures += 1
            continue
        if paths[kind] is None:
            print("skipped (no window build): " + where)
            continue
        with tempfile.TemporaryDirectory() as scratch:
            env = dict(os.environ)
            env["HOLDOUT_DATA_DIR"] = os.path.join(scratch, "data")
            env["HOLDOUT_CONFIG_DIR"] = os.path.join(scratch, "config")
            try:
                done = subprocess.run([paths[kind]] + words[1:], cwd=scratch, env=env, capture_output=True,
                                      text=True, timeout=900)
            except subprocess.TimeoutExpired:
                print("FAIL: %s: timed out" % where)
                failures += 1
                continue
        ran += 1
        if done.returncode != expected:
            print("FAIL: %s: exit code %d, expected %d\n%s%s" % (where, done.returncode, expected,
                                                                   done.stdout[-2000:], done.stderr[-2000:]))
            failures += 1
        else:
            print("ok (exit %d): %s" % (expected, where))
    if ran == 0:
        print("FAIL: no command run")
        return 1
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
