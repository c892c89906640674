"""Write-or-check driver shared by the generators in tools/*/generate.py (stdlib only)."""

import os
import sys


def run(argv, build, root, existing, noun, script):
    """Writes build()'s files under root, or with --check compares them with the disk.

    build() gives relative path -> file text; existing() gives the relative paths now on disk in the
    generator's folders, so --check can report files the generator no longer writes.
    """
    args = argv[1:]
    if any(a != "--check" for a in args):
        print("usage: generate.py [--check]", file=sys.stderr)
        return 2
    check = "--check" in args
    files = build()
    stale = []
    for rel, text in sorted(files.items()):
        path = os.path.join(root, rel)
        data = text.encode("utf-8") if isinstance(text, str) else text
        if check:
            try:
                with open(path, "rb") as f:
                    same = f.read() == data
            except OSError:
                same = False
            if not same:
                stale.append(rel)
        else:
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "wb") as f:
                f.write(data)
    extra = sorted(existing() - set(files))
    if check:
        for rel in stale:
            print("stale: %s differs from the generator's output" % rel, file=sys.stderr)
        for rel in extra:
            print("stale: %s is not written by the generator" % rel, file=sys.stderr)
        if stale or extra:
            print("run: python3 %s" % script, file=sys.stderr)
            return 1
        print("all %d %s match the generator" % (len(files), noun))
    else:
        for rel in extra:
            print("note: %s is not written by the generator (left alone)" % rel, file=sys.stderr)
        print("wrote %d %s under %s" % (len(files), noun, root))
    return 0
