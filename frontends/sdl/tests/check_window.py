#!/usr/bin/env python3
"""Checks of the holdout window binary: check_window.py shot|window|esc|options HOLDOUT WORKDIR."""
import fcntl
import json
import os
import shutil
import struct
import subprocess
import sys
import zlib

XVFB = ["xvfb-run", "-a", "-s", "-screen 0 1280x1024x24"]


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


def run(cmd, timeout, env=None):
    try:
        return subprocess.run(cmd, capture_output=True, text=True, timeout=timeout, env=env)
    except subprocess.TimeoutExpired:
        fail("timed out after %d s: %s" % (timeout, " ".join(cmd)))


def read_png(path):
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        fail(path + " is not a PNG")
    pos, idat, width, height = 8, b"", 0, 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            if depth != 8 or colour != 6:
                fail("expected 8-bit RGBA")
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride = width * 4 + 1
    rows = [raw[y * stride + 1:(y + 1) * stride] for y in range(height)]
    if any(raw[y * stride] != 0 for y in range(height)):
        fail("unexpected PNG row filter")
    return width, height, rows


def check_shot(exe, work):
    png, report = os.path.join(work, "shot.png"), os.path.join(work, "shot.json")
    for f in (png, report):
        if os.path.exists(f):
            os.remove(f)
    # Eight seconds in, level 1's first wave is on the field.
    r = run(XVFB + [exe, "--screenshot", png, "--after", "8", "--seed", "7", "--draw-report", report], 240)
    if r.returncode != 0:
        fail("screenshot exit %d: %s %s" % (r.returncode, r.stdout, r.stderr))
    width, height, rows = read_png(png)
    if (width, height) != (1080, 2340):
        fail("picture is %dx%d" % (width, height))
    colours = set()
    for y in range(0, height, 37):
        row = rows[y]
        for x in range(0, width, 29):
            colours.add(row[x * 4:x * 4 + 3])
    if len(colours) < 3:
        fail("picture looks blank (%d colours)" % len(colours))
    items = json.load(open(report))
    paths = [i["path"] for i in items]
    for what, test in (("wall", lambda p: "House" in p), ("hero", lambda p: "/Role/" in p or p.endswith("/Role")),
                       ("zombie", lambda p: "/Z-" in p)):
        if not any(test(p) for p in paths):
            fail("draw report names no %s: %s" % (what, paths[:20]))
    # The game scene's screen canvas with its panel layer.
    if not any(i["path"].endswith("Canvas/Match") and i["kind"] == "node" for i in items):
        fail("draw report names no canvas \"Match\": %s" % [i["path"] for i in items if i["space"] == "screen"])
    for i in items:
        if set(i) < {"path", "kind", "rect"} or len(i["rect"]) != 4:
            fail("draw report item lacks path, kind or rect: %s" % i)
    # The wall is drawn where the report puts it (y up in the report, rows from the top in the PNG), in
    # its catalogue colour: catches a missing y flip or camera mapping.
    sprites = {}
    cat_dir = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "data", "Resources",
                           "Catalogues", "Sprites")
    for name in os.listdir(cat_dir):
        sprites.update(json.load(open(os.path.join(cat_dir, name), encoding="utf-8")))
    wall = next(i for i in items if "House" in i["path"] and i.get("sprite") in sprites)
    x, y, w, h = wall["rect"]
    px, py = int(x + w / 2), int(height - 1 - (y + h / 2))
    got = tuple(rows[py][px * 4:px * 4 + 3])
    hexc = sprites[wall["sprite"]]["Color"]
    want = tuple(int(hexc[k:k + 2], 16) for k in (1, 3, 5))
    if max(abs(a - b) for a, b in zip(got, want)) > 8:
        fail("wall centre (%d, %d) is %s, not its colour %s" % (px, py, got, want))
    print("screenshot ok: %d colours sampled, %d items" % (len(colours), len(items)))


def check_window(exe, work):
    # A new player record each run, so the level always has its stamina.
    for sub in ("data", "config"):
        shutil.rmtree(os.path.join(work, sub), ignore_errors=True)
    env = dict(os.environ, SDL_AUDIODRIVER="dummy", HOLDOUT_DATA_DIR=os.path.join(work, "data"),
               HOLDOUT_CONFIG_DIR=os.path.join(work, "config"))
    r = run(XVFB + [exe, "--quit-after", "3"], 240, env)
    if r.returncode != 0:
        fail("window exit %d: %s %s" % (r.returncode, r.stdout, r.stderr))
    words = r.stdout.split()
    if "frames" not in words or int(words[words.index("frames") + 1]) < 10:
        fail("the window drew too few frames: " + r.stdout)
    if not os.path.exists(os.path.join(work, "data", "Game-Save")):
        fail("closing the window saved no player record")
    # One game per data folder: a second one quits, naming why.
    with open(os.path.join(work, "data", ".holdout.lock"), "w") as held:
        fcntl.flock(held, fcntl.LOCK_EX | fcntl.LOCK_NB)
        second = run(XVFB + [exe, "--quit-after", "1"], 120, env)
    if second.returncode == 0 or "another game is running" not in second.stderr:
        fail("a second game on the same data folder: exit %d, %r" % (second.returncode, second.stderr[-300:]))
    print("window ok: " + r.stdout.strip())


def ok_button_centre():
    """The exit screen's confirm button, reference pixels from the top left, from its template."""
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "data", "Resources",
                        "Prefabs", "Common", "EndGameModal.json")
    modal = json.load(open(path, encoding="utf-8"))
    content = next(c for c in modal["Children"] if c["Name"] == "Content")
    ok = next(c for c in content["Children"] if c["Name"] == "OkBtn")
    for node in (content, ok):
        rect = node.get("Rect", {})
        if rect.get("AnchorMin", [0.5, 0.5]) != [0.5, 0.5] or rect.get("AnchorMax", [0.5, 0.5]) != [0.5, 0.5]:
            fail("the exit screen's layout is not centred as this check expects")
    x = 540 + content.get("Rect", {}).get("AnchoredPosition", [0, 0])[0] + ok["Rect"]["AnchoredPosition"][0]
    y = 1170 - content.get("Rect", {}).get("AnchoredPosition", [0, 0])[1] - ok["Rect"]["AnchoredPosition"][1]
    return x, y


def xdo(*args):
    return subprocess.run(["xdotool"] + [str(a) for a in args], capture_output=True, text=True, timeout=30)


def check_esc_inner(exe, work):
    """Inside Xvfb: Esc in a battle opens the exit screen; its confirm saves and closes the window."""
    import time
    env = dict(os.environ, SDL_AUDIODRIVER="dummy", HOLDOUT_DATA_DIR=os.path.join(work, "data"),
               HOLDOUT_CONFIG_DIR=os.path.join(work, "config"))
    game = subprocess.Popen([exe, "--quit-after", "60", "--seed", "7"], stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                            text=True, env=env)
    try:
        found = xdo("search", "--sync", "--name", "Holdout")
        window = found.stdout.split()[0] if found.stdout.split() else None
        if not window:
            fail("no window appeared: " + found.stderr)
        time.sleep(2)
        xdo("windowfocus", "--sync", window)
        xdo("key", "--window", window, "Escape")
        time.sleep(1.5)
        geometry = xdo("getwindowgeometry", window).stdout
        w, h = (int(v) for v in geometry.split("Geometry:")[1].split()[0].split("x"))
        x, y = ok_button_centre()
        scale = min(w / 1080.0, h / 2340.0)
        left, top = (w - 1080 * scale) / 2, (h - 2340 * scale) / 2
        xdo("mousemove", "--window", window, int(left + x * scale), int(top + y * scale))
        time.sleep(0.3)
        xdo("click", "--window", window, "1")
        out, err = game.communicate(timeout=30)
    except subprocess.TimeoutExpired:
        game.kill()
        fail("the window did not close on the exit screen's confirm")
    if game.returncode != 0:
        fail("window exit %d: %s %s" % (game.returncode, out, err[-500:]))
    if "the exit screen is open" not in out:
        fail("Esc opened no exit screen: " + out)
    words = out.split()
    if "frames" not in words or int(words[words.index("frames") + 1]) >= 55 * 60:
        fail("the window ran to its time limit instead of closing: " + out)
    if not os.path.exists(os.path.join(work, "data", "Game-Save")):
        fail("the confirm saved no player record")
    print("esc ok: " + out.strip().replace("\n", "; "))


def check_esc(exe, work):
    for sub in ("data", "config"):
        shutil.rmtree(os.path.join(work, sub), ignore_errors=True)
    r = run(XVFB + [sys.executable, os.path.abspath(__file__), "esc-inner", exe, work], 240)
    print(r.stdout.strip())
    if r.returncode != 0:
        fail("esc: %s %s" % (r.stdout, r.stderr[-500:]))


def check_options(exe, work):
    cases = [
        (["--bogus"], 2, "--bogus"),
        (["--after"], 2, "--after needs a value"),
        (["--screenshot", "x.png", "--after", "soon"], 2, "soon"),
        (["--level", "0"], 2, "--level"),
        (["--level", "1.5"], 2, "whole number"),
        (["--draw-report", "r.json"], 2, "--screenshot"),
        (["--pick", "best"], 2, "--pick"),
        (["--screenshot", "x.png", "--frame-report", "f.json"], 2, "--frame-report"),
    ]
    for args, code, text in cases:
        r = run([exe] + args, 60)
        if r.returncode != code or text not in r.stderr:
            fail("%s: exit %d, stderr %r" % (args, r.returncode, r.stderr))
    r = run([exe, "--help"], 60)
    if r.returncode != 0 or "--screenshot" not in r.stdout:
        fail("--help: " + r.stdout)
    missing = os.path.join(work, "no-such-font.ttf")
    r = run([exe, "--screenshot", os.path.join(work, "x.png")], 60, dict(os.environ, HOLDOUT_FONT=missing))
    if r.returncode == 0 or missing not in r.stderr:
        fail("a missing font is not named: %r" % r.stderr)
    print("options ok")


if __name__ == "__main__":
    mode, exe, work = sys.argv[1:4]
    os.makedirs(work, exist_ok=True)
    {"shot": check_shot, "window": check_window, "options": check_options, "esc": check_esc,
     "esc-inner": check_esc_inner}[mode](exe, work)
