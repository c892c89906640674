#!/usr/bin/env python3
"""Recorded battle outputs: `holdout-sim battle --json` for each case of tests/data/battles/cases.txt.

  battles.py record  --sim HOLDOUT_SIM --writer HOLDOUT_WRITE_RECORD [CASE...]   # (re-)record, all by default
  battles.py check   --sim HOLDOUT_SIM --writer HOLDOUT_WRITE_RECORD [CASE...]   # compare with the recorded
  battles.py compare --sim HOLDOUT_SIM --other OTHER_SIM --writer ... [CASE...]  # compare two builds
  battles.py twice   --sim HOLDOUT_SIM --writer HOLDOUT_WRITE_RECORD CASE...    # the same output twice
  battles.py list                                                                # the case names

--cases reads another list of the same form (tests/data/battles/weapons.txt: a crafted record per weapon
at top quality, played twice rather than recorded).

Outputs are compared apart from the wall-clock figure. Every differing case is named with its difference.
A crafted record given with --save is only read: a run that changes the file fails.
"""
import argparse
import concurrent.futures
import difflib
import hashlib
import json
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
TESTS = os.path.dirname(HERE)
CASES = os.path.join(TESTS, "data", "battles", "cases.txt")
EXPECTED = os.path.join(TESTS, "data", "battles")
RECORDS = os.path.join(TESTS, "data", "records")
IGNORED = ("wallSeconds",)


class CaseError(Exception):
    pass


def read_cases(path=CASES):
    cases = []
    names = set()
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.split("#", 1)[0].strip()
            if not line:
                continue
            parts = line.split()
            where = f"{path}:{number}"
            if len(parts) not in (5, 6):
                raise CaseError(f"{where}: a case is: name level seed pick record [seconds]")
            name, level, seed, pick, record = parts[:5]
            seconds = parts[5] if len(parts) == 6 else None
            if seconds is not None and not seconds.isdigit():
                raise CaseError(f"{where}: seconds is a whole number")
            if name in names:
                raise CaseError(f"{where}: case '{name}' is listed twice")
            trial = level[1:] if level.startswith("t") else None
            if trial is not None and trial not in ("1", "2", "3", "4"):
                raise CaseError(f"{where}: a trial is t1 to t4, not '{level}'")
            if (trial is None and not level.isdigit()) or not seed.isdigit():
                raise CaseError(f"{where}: level and seed are whole numbers (or tN for trial N)")
            if pick not in ("first", "random"):
                raise CaseError(f"{where}: pick is first or random, not '{pick}'")
            if record != "-" and not os.path.isfile(os.path.join(RECORDS, record + ".json")):
                raise CaseError(f"{where}: no record description tests/data/records/{record}.json")
            names.add(name)
            cases.append({"name": name, "level": level, "seed": seed, "pick": pick, "record": record,
                          "seconds": seconds})
    return cases


def select(cases, wanted):
    if not wanted:
        return cases
    by_name = {c["name"]: c for c in cases}
    unknown = [w for w in wanted if w not in by_name]
    if unknown:
        raise CaseError("unknown case: " + ", ".join(unknown) + " (battles.py list)")
    return [by_name[w] for w in wanted]


def run(sim, writer, case):
    """The case's output as a dict; CaseError naming the case when the program fails."""
    with tempfile.TemporaryDirectory(prefix="holdout-battle-case-") as scratch:
        level = case["level"]
        battle = ["--trial", level[1:]] if level.startswith("t") else ["--level", level]
        command = [sim, "battle"] + battle + ["--seed", case["seed"], "--pick", case["pick"], "--json"]
        if case.get("seconds"):
            command += ["--max-seconds", case["seconds"]]
        if case["record"] != "-":
            save = os.path.join(scratch, "record.json")
            description = os.path.join(RECORDS, case["record"] + ".json")
            done = subprocess.run([writer, description, save], capture_output=True, text=True)
            if done.returncode != 0:
                raise CaseError(f"{case['name']}: the record '{case['record']}' was not written:\n{done.stderr}")
            command += ["--save", save]
        env = dict(os.environ, HOLDOUT_DATA_DIR=os.path.join(scratch, "data"),
                   HOLDOUT_CONFIG_DIR=os.path.join(scratch, "config"), TMPDIR=scratch)
        before = digest(command)
        done = subprocess.run(command, capture_output=True, text=True, env=env)
        if digest(command) != before:
            raise CaseError(f"{case['name']}: the record given with --save was changed by the run")
        if done.returncode != 0:
            raise CaseError(f"{case['name']}: {' '.join(command)} exited with {done.returncode}:\n{done.stderr[-4000:]}")
        lines = [l for l in done.stdout.splitlines() if l.startswith("{")]
        if not lines:
            raise CaseError(f"{case['name']}: no JSON line in the output:\n{done.stdout[-2000:]}")
        return json.loads(lines[-1])


def digest(command):
    """The SHA-256 of the file given with --save, or None."""
    if "--save" not in command:
        return None
    with open(command[command.index("--save") + 1], "rb") as f:
        return hashlib.sha256(f.read()).hexdigest()


def comparable(output):
    return {k: v for k, v in output.items() if k not in IGNORED}


def pretty(output):
    return json.dumps(comparable(output), indent=1, sort_keys=False).splitlines()


def difference(name, expected, actual, left="recorded", right="this build"):
    if comparable(expected) == comparable(actual):
        return None
    diff = difflib.unified_diff(pretty(expected), pretty(actual), f"{name} ({left})", f"{name} ({right})", lineterm="")
    return "\n".join(diff)


def expected_path(case):
    return os.path.join(EXPECTED, case["name"] + ".json")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("mode", choices=("record", "check", "compare", "twice", "list"))
    parser.add_argument("cases", nargs="*")
    parser.add_argument("--sim", help="the holdout-sim to run")
    parser.add_argument("--other", help="compare: the second holdout-sim")
    parser.add_argument("--writer", help="the holdout-write-record that writes the crafted records")
    parser.add_argument("--cases", dest="case_file", default=CASES, help="the list of cases (default: cases.txt)")
    parser.add_argument("--jobs", type=int, default=int(os.environ.get("HOLDOUT_JOBS", "1")))
    args = parser.parse_args()
    try:
        cases = select(read_cases(args.case_file), args.cases)
    except CaseError as e:
        print(f"battles.py: {e}", file=sys.stderr)
        return 2
    if args.mode == "list":
        for c in cases:
            print(c["name"])
        return 0
    for flag, value in (("--sim", args.sim), ("--writer", args.writer)) + ((("--other", args.other),) if args.mode == "compare" else ()):
        if not value or not os.access(value, os.X_OK):
            print(f"battles.py: {flag} needs an executable program (got {value!r})", file=sys.stderr)
            return 2

    def one(case):
        try:
            actual = run(args.sim, args.writer, case)
            if args.mode == "record":
                with open(expected_path(case), "w", encoding="utf-8") as f:
                    f.write(json.dumps(dict(comparable(actual), wallSeconds=0)) + "\n")
                return case["name"], None, "recorded"
            if args.mode == "twice":
                again = run(args.sim, args.writer, case)
                if "result" not in actual:
                    return case["name"], f"{case['name']}: no result in the output", None
                return case["name"], difference(case["name"], actual, again, "first run", "second run"), None
            if args.mode == "compare":
                other = run(args.other, args.writer, case)
                return case["name"], difference(case["name"], actual, other, args.sim, args.other), None
            path = expected_path(case)
            if not os.path.isfile(path):
                return case["name"], f"{case['name']}: nothing recorded ({path}); run battles.py record {case['name']}", None
            with open(path, encoding="utf-8") as f:
                expected = json.load(f)
            return case["name"], difference(case["name"], expected, actual), None
        except CaseError as e:
            return case["name"], str(e), None

    failed = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
        for name, problem, note in pool.map(one, cases):
            if problem:
                failed.append(name)
                print(f"DIFFERS {name}\n{problem}\n", flush=True)
            else:
                print(f"{note or 'same'} {name}", flush=True)
    if failed:
        print(f"{len(failed)} of {len(cases)} battle cases differ: {', '.join(failed)}", file=sys.stderr)
        if args.mode == "check":
            print("A change that alters results on purpose re-records the cases it changes "
                  "(tests/battles/battles.py record CASE...) in a commit of its own.", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
