#!/usr/bin/env python3
"""The arguments of holdout-sim battle: check_args.py HOLDOUT-SIM WORKDIR."""
import hashlib
import json
import os
import subprocess
import sys


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


def run(cmd, timeout=240):
    try:
        return subprocess.run(cmd, capture_output=True, text=True, timeout=timeout)
    except subprocess.TimeoutExpired:
        fail("timed out: " + " ".join(cmd))


def main(exe, work):
    os.makedirs(work, exist_ok=True)
    empty, broken, other, big = (os.path.join(work, n) for n in ("empty", "broken", "other.json", "big"))
    open(empty, "w").close()
    with open(broken, "w") as f:
        f.write("{\"Id\": ")
    with open(other, "w") as f:
        json.dump({"Name": "not a record"}, f)
    with open(big, "wb") as f:
        f.truncate(17 << 20)
    refused = [
        (["--level", " 1"], "--level"), (["--level", "+1"], "--level"), (["--level", "01"], "--level"),
        (["--level", "0"], "--level"), (["--level", "1.5"], "--level"), (["--level", "1e1"], "--level"),
        (["--level", "1", "--seed", "01"], "--seed"), (["--level", "1", "--seed", "+7"], "--seed"),
        (["--level", "1", "--seed", "0"], "--seed"), (["--level", "1", "--seed", " 7"], "--seed"),
        (["--level", "1", "--speed", "3"], "--speed"), (["--level", "1", "--speed", "+1.5"], "--speed"),
        (["--level", "1", "--speed", "01.5"], "--speed"), (["--level", "1", "--speed", " 1.5"], "--speed"),
        (["--level", "1", "--speed", "1.25"], "--speed"), (["--level", "1", "--speed", ".5"], "--speed"),
        (["--level", "1", "--max-seconds", "0"], "--max-seconds"),
        (["--level", "1", "--max-seconds", "3601"], "--max-seconds"),
        (["--level", "1", "--max-seconds", "1.5"], "--max-seconds"),
        (["--level", "1", "--save", work], "is not a readable file"),
        (["--level", "1", "--save", empty], "is empty"),
        (["--level", "1", "--save", big], "too large"),
        (["--level", "1", "--save", broken], "cannot be used"),
        (["--level", "1", "--save", other], "cannot be used"),
        (["--level", "1", "--level"], "--level"),
        (["--trial", "0"], "--trial"), (["--trial", "01"], "--trial"), (["--trial", "5"], "--trial"),
        (["--trial", "2", "--level", "1"], "--trial and --level"),
        (["--trial", "4", "--save", os.path.join(work, "no-tries.json")], "no try left"),
    ]
    with open(os.path.join(work, "no-tries.json"), "w") as f:
        json.dump({"Id": "Game-args-check", "LiLianIdToRemainNum": {"4": 0}}, f)
    for args, text in refused:
        r = run([exe, "battle"] + args)
        if r.returncode != 2 or text not in r.stderr:
            fail("%s: exit %d, stderr %r" % (args, r.returncode, r.stderr[-300:]))
    # A record given with --save is played on a copy and never written.
    record = os.path.join(work, "record.json")
    with open(record, "w") as f:
        json.dump({"Id": "Game-args-check", "MaterialInsts": [{"DataId": 46, "Num": 30}]}, f)
    before = hashlib.sha256(open(record, "rb").read()).hexdigest()
    r = run([exe, "battle", "--level", "1", "--seed", "3", "--speed", "1.5", "--save", record, "--json"])
    if r.returncode != 0:
        fail("a valid battle: exit %d %s" % (r.returncode, r.stderr[-500:]))
    if json.loads(r.stdout.strip().splitlines()[-1])["level"] != 1:
        fail("a valid battle printed " + r.stdout[-300:])
    if hashlib.sha256(open(record, "rb").read()).hexdigest() != before:
        fail("--save wrote its file")
    print("arguments ok: %d refusals" % len(refused))


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
