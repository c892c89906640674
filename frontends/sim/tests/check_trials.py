#!/usr/bin/env python3
"""Each trial played headless twice with one seed prints the same: check_trials.py HOLDOUT-SIM SEED."""
import json
import subprocess
import sys


def main(exe, seed):
    for trial in ("1", "2", "3", "4"):
        outputs = []
        for _ in range(2):
            r = subprocess.run([exe, "battle", "--trial", trial, "--seed", seed, "--json"], capture_output=True,
                               text=True, timeout=280)
            if r.returncode != 0:
                sys.exit("trial %s: exit %d %s" % (trial, r.returncode, r.stderr[-500:]))
            out = json.loads(r.stdout.strip().splitlines()[-1])
            out.pop("wallSeconds", None)
            if not out["finished"]:
                sys.exit("trial %s reached no result: %s" % (trial, out))
            outputs.append(out)
        if outputs[0] != outputs[1]:
            sys.exit("trial %s printed two results:\n%s\n%s" % (trial, outputs[0], outputs[1]))
        print("trial %s seed %s: %s, kills %d" % (trial, seed, outputs[0]["result"], outputs[0]["kills"]))


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
