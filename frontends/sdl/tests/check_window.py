#!/usr/bin/env python3
"""Checks of the holdout window binary: check_window.py shot|window|restart|esc|options|screens|storetab HOLDOUT WORKDIR, or
check_window.py abilities|shield|mercenaries|mercenaries-8-12|devices|mines|laser|chariots|weapontab|roletab|housebuild|buildlist|barracks|archive|yaosai|rewardscreens|leveltab
HOLDOUT WORKDIR HOLDOUT_WRITE_RECORD, or
check_window.py weapon HOLDOUT WORKDIR HOLDOUT_WRITE_RECORD DESCRIPTION (a battle with that record), or
check_window.py drone HOLDOUT WORKDIR HOLDOUT_WRITE_RECORD DESCRIPTION (weapon 7's drone gun in a battle)."""
import fcntl
import json
import os
import re
import resource
import shutil
import signal
import struct
import subprocess
import sys
import time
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
    rows, prev = [], bytearray(width * 4)
    for y in range(height):
        kind, line = raw[y * stride], bytearray(raw[y * stride + 1:(y + 1) * stride])
        for i in range(len(line)):
            a = line[i - 4] if i >= 4 else 0
            b, c = prev[i], prev[i - 4] if i >= 4 else 0
            if kind == 1:
                line[i] = (line[i] + a) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + b) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 0xFF
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 0xFF
            elif kind != 0:
                fail("unknown PNG row filter %d" % kind)
        rows.append(bytes(line))
        prev = line
    return width, height, rows


def check_shot(exe, work):
    png, report = os.path.join(work, "shot.png"), os.path.join(work, "shot.json")
    for f in (png, report):
        if os.path.exists(f):
            os.remove(f)
    # Eight seconds in, level 1's first wave is on the field.
    r = run(XVFB + [exe, "--screenshot", png, "--after", "8", "--level", "1", "--seed", "7", "--draw-report", report], 240)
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
    # The battle screen over the field: the wave, the wall's bar and the weapon's bullets.
    for child in ("FightPanel/Top/BoChi", "FightPanel/Health/Value", "FightPanel/Weapon/Bullet"):
        if not any(p.endswith(child) for p in paths):
            fail("draw report names no %s: %s" % (child, [p for p in paths if "FightPanel" in p][:30]))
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
    if os.path.getsize(png) >= 1 << 20:
        fail("the screenshot is %d bytes, not under 1 MB" % os.path.getsize(png))
    print("screenshot ok: %d colours sampled, %d items" % (len(colours), len(items)))
    check_battle_shot(exe, work, sprites)


def check_battle_shot(exe, work, sprites):
    # Level 1 with the first cards taken: readable damage numbers, every text on the screen, and
    # the hero, the zombies and the skills each in colours of their own.
    # The first moment from 25 s on with a damage number and a skill's own sprite on the field.
    png, report = os.path.join(work, "battle.png"), os.path.join(work, "battle.json")
    for after in ("25", "28", "31"):
        r = run(XVFB + [exe, "--screenshot", png, "--after", after, "--level", "1", "--pick", "first", "--draw-report",
                        report], 240)
        if r.returncode != 0:
            fail("battle screenshot exit %d: %s %s" % (r.returncode, r.stdout, r.stderr))
        items = json.load(open(report))
        texts = [i for i in items if i["kind"] == "text"]
        numbers = [i for i in texts if "DamageText" in i["path"]]
        if numbers and any("Skill/" in i.get("sprite", "") and i["space"] != "screen" for i in items):
            break
    if os.path.getsize(png) >= 1 << 20:
        fail("the battle screenshot is %d bytes, not under 1 MB" % os.path.getsize(png))
    width, height, rows = read_png(png)
    if not numbers:
        fail("no damage number in the draw report from 25 s to 31 s")
    for i in numbers:
        if i["rect"][3] < 30:
            fail("a damage number is %.1f px tall: %s" % (i["rect"][3], i))
    for i in texts:
        x, y, w, h = i["rect"]
        if x + w < 0 or x > width or y + h < 0 or y > height:
            fail("a text item outside the screen is in the draw report: %s" % i)
    # The field and the wall behind the units do not count.
    behind = [tuple(int(sprites[s]["Color"][k:k + 2], 16) for k in (1, 3, 5))
              for s in ["Fight/Map/Background"] + ["Fight/House/%d" % n for n in (100, 80, 50, 20, 0)]]

    def dominant(group):
        counts = {}
        for i in group:
            x, y, w, h = i["rect"]
            for gx in range(1, 8):
                for gy in range(1, 8):
                    px, py = int(x + w * gx / 8), int(height - 1 - (y + h * gy / 8))
                    if 0 <= px < width and 0 <= py < height:
                        c = tuple(rows[py][px * 4:px * 4 + 3])
                        if all(max(abs(a - b) for a, b in zip(c, k)) > 12 for k in behind):
                            counts[c] = counts.get(c, 0) + 1
        return max(counts, key=counts.get) if counts else None

    groups = {
        "hero": [i for i in items if i["path"].endswith("/Role/Skin")],
        "zombie": [i for i in items if "/Z-" in i["path"] and i["kind"] == "skeleton"],
        "skill": [i for i in items if "Skill/" in i.get("sprite", "") and i["space"] != "screen"],
    }
    found = {}
    for name, group in groups.items():
        if not group:
            fail("no %s item in the battle's draw report" % name)
        found[name] = dominant(group)
        if found[name] is None:
            fail("the %s items show only the background" % name)
    names = sorted(found)
    for a in range(len(names)):
        for b in range(a + 1, len(names)):
            ca, cb = found[names[a]], found[names[b]]
            if max(abs(x - y) for x, y in zip(ca, cb)) < 30:
                fail("%s and %s are drawn in nearly the same colour: %s %s" % (names[a], names[b], ca, cb))
    print("battle screenshot ok: %d damage numbers, colours %s" % (len(numbers), found))
    check_offer_shot(exe, work)


def check_offer_shot(exe, work):
    # Without --pick the first offer waits on the battle screen: three cards to click.
    png, report = os.path.join(work, "offer.png"), os.path.join(work, "offer.json")
    r = run(XVFB + [exe, "--screenshot", png, "--after", "30", "--level", "1", "--seed", "7", "--draw-report", report],
            240)
    if r.returncode != 0:
        fail("offer screenshot exit %d: %s %s" % (r.returncode, r.stdout, r.stderr))
    not_blank(png, "the offer screenshot")
    items = json.load(open(report))
    # The list itself draws nothing: its cards are named under it.
    cards = [i for i in items if i["path"].endswith("FightPanel/Skill/List/SkillItem")]
    if len(cards) != 3:
        fail("the offer's FightPanel/Skill/List shows %d cards, not 3: %s"
             % (len(cards), sorted({i["path"] for i in items if "FightPanel" in i["path"]})[:40]))
    print("offer screenshot ok: 3 cards")


def fresh_home(work):
    for sub in ("data", "config"):
        shutil.rmtree(os.path.join(work, sub), ignore_errors=True)
    return dict(os.environ, SDL_AUDIODRIVER="dummy", HOLDOUT_DATA_DIR=os.path.join(work, "data"),
                HOLDOUT_CONFIG_DIR=os.path.join(work, "config"))


def check_window(exe, work):
    # A new player record each run, so the level always has its stamina.
    env = fresh_home(work)
    # At the start screen (the consent modal on a new data folder): it draws and closes cleanly.
    r = run(XVFB + [exe, "--quit-after", "2"], 240, env)
    if r.returncode != 0:
        fail("window at the start screen: exit %d: %s %s" % (r.returncode, r.stdout, r.stderr))
    # Through the start screen to the main screen, whose start makes closing save the record.
    r = run(XVFB + [exe, "--scene", "Game", "--quit-after", "8"], 240, env)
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
    # --save plays on a copy in a scratch folder: the file and the player's folder stay as they were.
    record = os.path.join(work, "record.json")
    shutil.copyfile(os.path.join(work, "data", "Game-Save"), record)
    before = open(record, "rb").read()
    env2 = fresh_home(os.path.join(work, "other"))
    for args in (["--save", record, "--quit-after", "2"],
                 ["--save", record, "--screenshot", os.path.join(work, "saved.png"), "--after", "2.5"]):
        copy = run(XVFB + [exe] + args, 240, env2)
        if copy.returncode != 0:
            fail("%s: exit %d %s" % (args, copy.returncode, copy.stderr[-500:]))
        if open(record, "rb").read() != before:
            fail("%s wrote its file" % args)
        if os.path.exists(os.path.join(work, "other", "data", "Game-Save")):
            fail("%s wrote the player's folder" % args)
    print("window ok: " + r.stdout.strip())


def record_description(name):
    return os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tests", "data", "records",
                        name + ".json")


def battle_report(exe, work, writer, description, name, level, after, seed="7", env=None, unchanged=False):
    """Writes the record of a description, plays level from it in the window to a screenshot after `after`
    battle seconds (--pick first) and returns the draw report's items; with unchanged, the battle must
    leave the record file as it was."""
    record, png, report = (os.path.join(work, name + ext) for ext in (".save", ".png", "-report.json"))
    w = run([writer, description, record], 60)
    if w.returncode != 0:
        fail("%s: the record was not written: %s %s" % (name, w.stdout, w.stderr[-500:]))
    before = open(record, "rb").read()
    cmd = [exe, "--screenshot", png, "--save", record, "--level", str(level), "--after", str(after), "--pick", "first",
           "--draw-report", report]
    if seed is not None:
        cmd += ["--seed", seed]
    r = run(XVFB + cmd, 280, env)
    if r.returncode != 0:
        fail("%s screenshot exit %d: %s %s" % (name, r.returncode, r.stdout, r.stderr[-1000:]))
    if unchanged and open(record, "rb").read() != before:
        fail("%s: the battle wrote the --save file" % name)
    return read_json(report)


def check_mercenaries(exe, work, writer):
    # A record with mercenaries 1 (Left) and 3 (Right) deployed, written by holdout-write-record: both
    # stand beside the hero, and their grenades and bullets fly.
    here = os.path.dirname(os.path.abspath(__file__))
    description = os.path.join(here, "..", "..", "..", "tests", "data", "records", "mercenaries.json")
    record = os.path.join(work, "mercenaries.sav")
    r = run([writer, description, record], 120)
    if r.returncode != 0:
        fail("writing the record: %s %s" % (r.stdout, r.stderr))
    before = open(record, "rb").read()
    png, report = os.path.join(work, "mercenaries.png"), os.path.join(work, "mercenaries.json")
    env = fresh_home(os.path.join(work, "home"))
    level = str(max(1, read_json(record).get("UnlockLevelId", 1)))
    r = run(XVFB + [exe, "--save", record, "--screenshot", png, "--after", "20", "--level", level, "--seed", "7",
                    "--pick", "first", "--draw-report", report], 240, env)
    if r.returncode != 0:
        fail("screenshot exit %d: %s %s" % (r.returncode, r.stdout, r.stderr[-500:]))
    if open(record, "rb").read() != before:
        fail("the battle wrote its --save file")
    items = json.load(open(report))
    # The screen is 100 pixels a world unit around the centre (540, 1170), y up.
    for name, wx in (("YongBing1", -4), ("YongBing3", 4)):
        found = [i for i in items if i["path"].endswith("/" + name + "/Skin")]
        if not found:
            fail("draw report names no %s: %s" % (name, sorted({i["path"] for i in items})[:30]))
        x, y, w, h = found[0]["rect"]
        cx, bottom = (x + w / 2 - 540) / 100, (y - 1170) / 100
        if abs(cx - wx) > 1 or abs(bottom + 10) > 1:
            fail("%s is drawn at (%.1f, %.1f), not about (%d, -10)" % (name, cx, bottom, wx))
    shots = [i for i in items if str(i.get("sprite", "")).startswith("Fight/YongBingSkill/")]
    if not shots:
        fail("no mercenary projectile is drawn 20 s in")
    print("mercenaries ok: %d projectiles drawn" % len(shots))


def check_mercenaries_8_12(exe, work, writer):
    # Mercenaries 8 (Left) and 12 (Right) from a crafted record: both units are drawn beside the hero, and
    # the record is left as it was.
    env = fresh_home(os.path.join(work, "home"))
    items = battle_report(exe, work, writer, record_description("mercs812"), "mercs812", 12, 11, env=env,
                          unchanged=True)
    for name in ("YongBing8", "YongBing12"):
        if not any(i["path"].endswith("/" + name + "/Skin") for i in items):
            fail("draw report names no %s: %s" % (name, sorted({i["path"] for i in items})[:30]))
    shots = [i for i in items if str(i.get("sprite", "")).startswith("Fight/YongBingSkill/")]
    print("mercenaries 8 and 12 ok: %d shots drawn" % len(shots))


# Kinds with survival or death abilities, and the splitters' pieces.
ABILITY_KINDS = {4, 27, 9, 32, 23, 46, 17, 40, 19, 42, 20, 43, 22, 45, 47, 54, 49, 56, 51, 58, 63}


def check_abilities(exe, work, writer):
    # Level 36 from a crafted record with it unlocked: bombers, splitters, self-healers, reflectors,
    # burrowers, energy eaters and revivers in its waves.
    items = battle_report(exe, work, writer, record_description("abilities"), "abilities", 36, 110, seed=None,
                          env=fresh_home(work))
    kinds = set()
    for item in items:
        for part in item.get("path", "").split("/"):
            if part.startswith("Z-") and part.count("-") >= 2 and part.split("-")[1].isdigit():
                kinds.add(int(part.split("-")[1]))
    found = sorted(kinds & ABILITY_KINDS)
    if not found:
        fail("no zombie with a survival or death ability in the draw report (kinds %s)" % sorted(kinds))
    print("abilities ok: kinds %s on screen" % found)


def check_shield(exe, work, writer):
    # Level 40 from a weak record, so its third wave of shield auras 10 is still standing 22 s in: the
    # zombies beside an aura wear its shield "zsef10".
    items = battle_report(exe, work, writer, record_description("shield"), "shield", 40, SHIELD_AFTER,
                          env=fresh_home(work))
    shields = [item["path"] for item in items
               if "zsef10" in item.get("path", "").split("/")
               and any(p.startswith("Z-") for p in item["path"].split("/"))]
    if not shields:
        fail("no zombie wears a shield \"zsef10\" in the draw report")
    print("shield ok: %s" % shields[0])


SHIELD_AFTER = "22"


def check_result(exe, work, writer):
    # Level 1 from a record whose wall falls to the first hit (no zombie reaches it on level 1: the battle
    # ends a perfect victory, the wall at 1 of 1): past the end and the form's scale-in, the result form
    # shows its title, rewards, damage rows, the piggy bank and its buttons.
    items = battle_report(exe, work, writer, record_description("weakwall"), "result", 1, RESULT_AFTER,
                          env=fresh_home(work))
    paths = [item.get("path", "") for item in items]
    for part in ("Finish/Content/OkBtn", "Finish/Content/RewardList/Viewport/Content",
                 "Finish/Content/QianGuan/Progress", "Finish/Content/Perfect",
                 "Finish/Content/DamageList/Viewport/Content/SkillDamageItem"):
        if not any(part in p for p in paths):
            fail("the result form's draw report names no %s: %s" % (part, sorted(set(paths))))
    print("result ok: %d result items" % len([p for p in paths if "/Finish/" in p]))


RESULT_AFTER = "170"


def check_laser(exe, work, writer):
    # Level 7 from the boss record (battle speed 1.5): boss 67 at its line fires its beam at the hero,
    # 137.5 s in, before the beam's kill.
    items = battle_report(exe, work, writer, record_description("bosses"), "laser", 7, "137.5", env=fresh_home(work))
    paths = [item.get("path", "") for item in items]
    beams = [p for p in paths if p == "FightManager/67_jg"]
    if not beams:
        fail("no beam \"67_jg\" in the draw report: %s" % sorted(set(paths))[:40])
    if not any(p.startswith("FightManager/Z-67-") for p in paths):
        fail("no boss 67 in the draw report")
    print("laser ok: %s" % beams[0])


def check_chariots(exe, work, writer):
    # Crystals 74 and 97 socketed (tests/data/records/chariots.json, a weak gun on level 44): once the wall
    # has lost health, war chariots roll out under the fight manager.
    items = battle_report(exe, work, writer, record_description("chariots"), "chariots", 44, CHARIOTS_AFTER,
                          env=fresh_home(work), unchanged=True)
    chariots = sorted({i["path"].split("/")[1] for i in items
                       if i.get("path", "").startswith("FightManager/SkillZc") and
                       not i["path"].split("/")[1].startswith("SkillZc_")})
    if not chariots:
        fail("no war chariot under the fight manager in the draw report: %s" %
             sorted({i.get("path", "") for i in items})[:40])
    print("chariots ok: %s" % chariots)


CHARIOTS_AFTER = "35"


def read_json(path):
    with open(path, encoding="utf-8") as f:
        return json.load(f)


def stamina(record):
    return sum(m.get("Num", 0) for m in record.get("MaterialInsts", []) if m.get("DataId") == 46)


def check_restart(exe, work):
    # Runs inside one X server (the "restart" mode re-runs itself under xvfb-run), so the window itself
    # is the process killed.
    if "DISPLAY" not in os.environ:
        r = run(XVFB + [sys.executable, os.path.abspath(__file__), "restart", exe, work], 600)
        sys.stdout.write(r.stdout)
        if r.returncode != 0:
            fail("restart checks: %s %s" % (r.stdout[-2000:], r.stderr[-2000:]))
        return
    env = fresh_home(work)
    data = os.path.join(work, "data")
    snapshot_path, record_path = os.path.join(data, "fightData"), os.path.join(data, "Game-Save")

    # A record on disk first (closing the main screen saves it), then a battle killed once its snapshot is written.
    r = run([exe, "--scene", "Game", "--quit-after", "8"], 240, env)
    if r.returncode != 0 or not os.path.exists(record_path):
        fail("the first start saved no record: exit %d %s" % (r.returncode, r.stderr[-1000:]))
    window = subprocess.Popen([exe, "--level", "1", "--pick", "first", "--seed", "7"], env=env,
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    deadline = time.time() + 180
    while not os.path.exists(snapshot_path) and time.time() < deadline and window.poll() is None:
        time.sleep(0.2)
    time.sleep(3)
    window.kill()
    window.wait()
    if not os.path.exists(snapshot_path):
        fail("no battle snapshot before the kill")
    snapshot, before = read_json(snapshot_path), read_json(record_path)

    # Started again: the main screen's start step settles it once, silently.
    r = run([exe, "--scene", "Game", "--quit-after", "8"], 240, env)
    if r.returncode != 0:
        fail("restart exit %d: %s" % (r.returncode, r.stderr[-1000:]))
    after = read_json(record_path)
    if after.get("FightDataSettledId") != snapshot["Id"]:
        fail("the killed battle's snapshot %r was not settled: %r" % (snapshot["Id"], after.get("FightDataSettledId")))
    if after["Exp"] != before["Exp"] + 15 or after["QianGuanZuanShi"] < before["QianGuanZuanShi"]:
        fail("the settlement's rewards: exp %d -> %d" % (before["Exp"], after["Exp"]))
    if "Unfinished battle" in r.stdout:
        fail("the main screen's settlement is not silent: %r" % r.stdout[-1000:])
    if os.path.exists(snapshot_path) and read_json(snapshot_path).get("Id") == snapshot["Id"]:
        fail("the settled snapshot is still there")
    if stamina(after) != stamina(before):
        fail("the main screen started a battle")

    # A snapshot whose settlement cannot be saved stays, and no battle starts.
    os.makedirs(data, exist_ok=True)
    stuck = dict(snapshot, Id="unsaved-settlement")
    with open(snapshot_path, "w", encoding="utf-8") as f:
        json.dump(stuck, f)
    before = read_json(record_path)

    def small_files():
        signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
        resource.setrlimit(resource.RLIMIT_FSIZE, (1024, 1024))

    # Through the main screen and through --level, which passes the main screen's settlement before its battle.
    for args, said in ((["--scene", "Game", "--quit-after", "8"], "not settled"),
                       (["--level", "1", "--quit-after", "8"], "could not be settled")):
        try:
            r = subprocess.run([exe] + args, capture_output=True, text=True, timeout=240, env=env,
                               preexec_fn=small_files)
        except subprocess.TimeoutExpired:
            fail("%s: timed out with a failing save" % args)
        after = read_json(record_path)
        if read_json(snapshot_path).get("Id") != "unsaved-settlement":
            fail("%s: a snapshot whose settlement failed was not kept" % args)
        if after.get("FightDataSettledId") != before.get("FightDataSettledId") or after["Exp"] != before["Exp"]:
            fail("%s: a failed settlement changed the record" % args)
        if stamina(after) != stamina(before):
            fail("%s: a battle started over an unsettled snapshot" % args)
        if said not in r.stdout + r.stderr:
            fail("%s: the failed settlement is not said: %r %r" % (args, r.stdout[-1000:], r.stderr[-1000:]))
    print("restart ok: settled %s once, a failing save keeps the snapshot" % snapshot["Id"])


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
    game = subprocess.Popen([exe, "--quit-after", "60", "--level", "1", "--seed", "7"], stdout=subprocess.PIPE,
                            stderr=subprocess.PIPE, text=True, env=env)
    try:
        found = xdo("search", "--sync", "--name", "Holdout")
        window = found.stdout.split()[0] if found.stdout.split() else None
        if not window:
            fail("no window appeared: " + found.stderr)
        # --level passes the start screen first; a new record then plays level 1 at once.
        time.sleep(8)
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


def not_blank(png, what):
    width, height, rows = read_png(png)
    if (width, height) != (1080, 2340):
        fail("%s: picture is %dx%d" % (what, width, height))
    colours = set()
    for y in range(0, height, 37):
        for x in range(0, width, 29):
            colours.add(rows[y][x * 4:x * 4 + 3])
    if len(colours) < 3:
        fail("%s: picture looks blank (%d colours)" % (what, len(colours)))


def check_screens(exe, work):
    """--open shows a screen template over the game scene, from a new record."""
    shown = {
        "Prefabs/UIPanel/Buy2Modal": ["Content/Left/PriceBtn", "Content/Right/AdFreeBtn", "Content/Left/RemainTip",
                                      "Content/Right/RemainTip"],
        "Prefabs/UIPanel/WuPinDetModal": ["Content/Icon/Image"],
        "Prefabs/UIPanel/EquipDetModal": ["Content/Icon/Image", "Content/LevelUpBtn", "Content/DuanZhaoBtn"],
        "Prefabs/UIPanel/SetupModal": ["Content/List/Music/Toggle", "Content/Title2Bg/Text", "Content/List/Lan/ValueBg/Value"],
        "Prefabs/UIPanel/TipBianQiangModal": ["Content/List/DescTap1", "Content/List/DescTap2", "Content/Close"],
        "Prefabs/UIPanel/BuyZuanShiModal": ["Content/List/%d/AdProgressBtn" % k for k in (1, 2, 3)] + [
            "Content/List/1/First"],
    }
    for path, children in shown.items():
        name = path.rsplit("/", 1)[1]
        png, report = os.path.join(work, name + ".png"), os.path.join(work, name + ".json")
        r = run(XVFB + [exe, "--screenshot", png, "--after", "1", "--open", path, "--draw-report", report], 240)
        if r.returncode != 0:
            fail("--open %s: exit %d: %s %s" % (path, r.returncode, r.stdout, r.stderr))
        not_blank(png, path)
        items = json.load(open(report))
        paths = [i["path"] for i in items]
        for child in children:
            if not any(p.endswith(name + "/" + child) for p in paths):
                fail("--open %s: the draw report names no %s: %s" % (path, child, paths))
        if name == "Buy2Modal":
            tips = [i.get("text", "") for i in items if i["path"].endswith("RemainTip")]
            if len(tips) != 2 or not all(t.endswith(":3") for t in tips):
                fail("--open %s: the remain tips read %s, not three left" % (path, tips))
        if name == "SetupModal":
            ids = [i.get("text", "") for i in items if i["path"].endswith("Content/Title2Bg/Text")]
            if len(ids) != 1 or not re.search(r":[A-Za-z0-9]{11}$", ids[0]):
                fail("--open %s: the player id reads %s" % (path, ids))
    # The main screen from a new record, and the start screen stopped with its start button shown.
    for args, name, children in ((["--scene", "Game"], "main", ["Bottom/FightBtn", "Top/JinBi", "FightTab"]),
                                 (["--scene", "Start"], "start", ["StartPanel/StartBtn", "StartPanel/Ver"])):
        png, report = os.path.join(work, name + ".png"), os.path.join(work, name + ".json")
        r = run(XVFB + [exe, "--screenshot", png, "--after", "1.5", "--draw-report", report] + args, 240)
        if r.returncode != 0:
            fail("%s: exit %d: %s %s" % (args, r.returncode, r.stdout, r.stderr))
        not_blank(png, name)
        paths = [i["path"] for i in json.load(open(report))]
        for child in children:
            if not any("/" + child + "/" in p + "/" for p in paths):
                fail("%s: the draw report names no %s: %s" % (args, child, paths))
        if name == "start" and any("PrivacyModal" in p for p in paths):
            fail("the start screen still shows the consent modal")
    print("screens ok")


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
        # Whole numbers are plain digits; decimals are plain digits with at most one point.
        (["--level", " 1"], 2, "--level"), (["--level", "+1"], 2, "--level"), (["--level", "01"], 2, "--level"),
        (["--seed", "07"], 2, "--seed"), (["--seed", "-7"], 2, "--seed"),
        (["--screenshot", "x.png", "--after", "+2.5"], 2, "--after"),
        (["--screenshot", "x.png", "--after", "02.5"], 2, "--after"),
        (["--screenshot", "x.png", "--after", " 2.5"], 2, "--after"),
        (["--screenshot", "x.png", "--after", "2."], 2, "--after"),
        (["--quit-after", "1e3"], 2, "--quit-after"), (["--quit-after", ".5"], 2, "--quit-after"),
        (["--save"], 2, "--save needs a value"), (["--save", ""], 2, "--save needs a file"),
        # --open takes a template path under Prefabs/ that exists.
        (["--open"], 2, "--open needs a value"), (["--open", "Prefabs/UIPanel/NoSuchModal"], 2, "Prefabs/UIPanel/NoSuchModal"),
        (["--open", "Prefabs/../GenerateDatas/json/common_tblevel"], 2, "--open"), (["--open", "/etc/passwd"], 2, "--open"),
        (["--screenshot", "x.png", "--open", "Prefabs/UIPanel/NoSuchModal"], 2, "NoSuchModal"),
        (["--scene"], 2, "--scene needs a value"), (["--scene", "Battle"], 2, "--scene"),
        (["--scene", "Game", "--level", "1"], 2, "--scene"),
    ]
    # --save refuses what is not a player record before anything opens.
    empty, broken, big = (os.path.join(work, n) for n in ("empty", "broken", "big"))
    open(empty, "w").close()
    with open(broken, "w") as f:
        f.write("{\"Id\": ")
    with open(big, "wb") as f:
        f.truncate(17 << 20)
    for path, text in ((work, "is not a readable file"), (empty, "is empty"), (big, "too large"),
                       (broken, "cannot be used")):
        for mode in ([], ["--screenshot", os.path.join(work, "x.png")]):
            cases.append((mode + ["--save", path], 2, text))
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


def check_devices(exe, work, writer):
    # A battle on a record with a core, the battlement and a turret in each turret slot: the core's icon
    # sits on the wall and the battlement in front of it; the record file is only read.
    items = battle_report(exe, work, writer, record_description("devices"), "devices", 44, 12, unchanged=True)
    by_path = {i["path"].rsplit("/", 1)[-1]: i for i in items}
    # The glove on the right and the laser on the left: both turret objects are drawn.
    for name in ("HouseEquip21", "HouseEquip7", "SkillQuanTao", "SkillJiGuangPao"):
        if name not in by_path:
            fail("draw report names no %s: %s" % (name, sorted(by_path)[:40]))
    icon, wall = by_path["HouseEquip21"], next(i for i in items if i["path"].endswith("House/100"))
    ix, iy, iw, ih = icon["rect"]
    wx, wy, ww, wh = wall["rect"]
    if not (wy <= iy + ih / 2 <= wy + wh):
        fail("the core icon (%s) is not on the wall (%s)" % (icon["rect"], wall["rect"]))
    print("devices ok: %d items" % len(items))


def check_mines(exe, work, writer):
    # The mine field of device 1 at quality 4 (tests/data/records/ground1.json): four rows laid under
    # "HouseEquip1Refresh" in front of the wall, the lowest at y -7.
    items = battle_report(exe, work, writer, record_description("ground1"), "mines", 22, 4, env=fresh_home(work))
    mines = [i for i in items if "/HouseEquip1Refresh/SkillGaoBaoDiLeiGroup/" in i["path"]]
    rows = {i["rect"][1] for i in mines}
    if len(rows) != 4 or len(mines) < 16:
        fail("the draw report shows %d mines in %d rows under HouseEquip1Refresh: %s" %
             (len(mines), len(rows), sorted({i["path"] for i in items})[:60]))
    wall = next(i for i in items if i["path"].endswith("House/100"))
    # Report rectangles count y upwards from the bottom of the screen.
    if not all(m["rect"][1] >= wall["rect"][1] + wall["rect"][3] for m in mines):
        fail("a mine (%s) lies on or below the wall (%s)" % ([m["rect"] for m in mines], wall["rect"]))
    print("mines ok: %d mines in %d rows" % (len(mines), len(rows)))


def check_weapon(exe, work, writer, description):
    # Weapon 5 at top quality, level 10 with the first cards: 24 s in, a chicken from the last shot of a
    # magazine runs at the zombies.
    items = battle_report(exe, work, writer, description, "weapon", 10, 24, env=fresh_home(work))
    chickens = [i for i in items if i["path"] == "FightManager/Ji" and i["kind"] == "sprite"]
    if not chickens:
        fail("no chicken in the draw report at 24 s: %s" % sorted({i["path"] for i in items}))
    print("weapon ok: %d chicken(s) at %s" % (len(chickens), [i["rect"] for i in chickens]))


def weapon_tab_rows(exe, work, name, env, save=None):
    """--open WeaponTab to a screenshot; returns {row id: set of the row's drawn children}."""
    png, report = os.path.join(work, name + ".png"), os.path.join(work, name + ".json")
    cmd = [exe, "--screenshot", png, "--after", "1.5", "--open", "WeaponTab", "--draw-report", report]
    if save:
        cmd += ["--save", save]
    r = run(XVFB + cmd, 240, env)
    if r.returncode != 0:
        fail("--open WeaponTab (%s): exit %d: %s %s" % (name, r.returncode, r.stdout, r.stderr[-1000:]))
    not_blank(png, "the weapon tab")
    rows = {}
    marker = "WeaponTab/Content/List/Viewport/Content/"
    for item in read_json(report):
        path = item["path"]
        if marker not in path:
            continue
        parts = path.split(marker, 1)[1].split("/")
        rows.setdefault(parts[0], set()).update(parts[1:2])
    return rows


def check_weapon_tab(exe, work, writer):
    """The weapon tab from a new record, then from a record owning a second weapon."""
    rows = weapon_tab_rows(exe, work, "weapontab", fresh_home(work))
    if sorted(rows, key=int) != [str(i) for i in range(1, 15)]:
        fail("the weapon tab's rows are %s, not weapons 1 to 14" % sorted(rows))
    if "EquipedBtn" not in rows["8"] or "EquipBtn" in rows["8"]:
        fail("the equipped weapon 8 shows %s" % sorted(rows["8"]))
    if "AdProgressBtn" not in rows["3"] or "LockText" in rows["3"]:
        fail("locked weapon 3 shows %s, not its advert button" % sorted(rows["3"]))
    if "LockText" not in rows["4"] or "AdProgressBtn" in rows["4"]:
        fail("locked weapon 4 shows %s, not its unlock text" % sorted(rows["4"]))
    record = os.path.join(work, "weapon1.save")
    w = run([writer, record_description("weapon1"), record], 60)
    if w.returncode != 0:
        fail("the record was not written: %s %s" % (w.stdout, w.stderr[-500:]))
    owned = weapon_tab_rows(exe, work, "weapontab-weapon1", fresh_home(os.path.join(work, "other")), record)
    if "EquipBtn" not in owned["8"] or "EquipedBtn" not in owned["1"]:
        fail("with weapon 1 equipped: row 1 shows %s, row 8 %s" % (sorted(owned["1"]), sorted(owned["8"])))
    print("weapon tab ok: %d rows, weapon 8's equip button once weapon 1 is equipped" % len(rows))


def check_role_tab(exe, work, writer):
    """The hero tab from a crafted record with crystals socketed and in the bag (tests/data/records/roletab.json):
    the six slots with their pips, the bag's items and the type filters are drawn."""
    record, png, report = (os.path.join(work, "roletab" + ext) for ext in (".save", ".png", ".json"))
    w = run([writer, record_description("roletab"), record], 60)
    if w.returncode != 0:
        fail("the record was not written: %s %s" % (w.stdout, w.stderr[-500:]))
    r = run(XVFB + [exe, "--screenshot", png, "--after", "1.5", "--open", "RoleTab", "--draw-report", report,
                    "--save", record], 240, fresh_home(work))
    if r.returncode != 0:
        fail("--open RoleTab: exit %d: %s %s" % (r.returncode, r.stdout, r.stderr[-1000:]))
    not_blank(png, "the hero tab")
    drawn = read_json(report)
    paths = [item["path"] for item in drawn]
    tab = "RoleTab/Content/"
    for slot in range(1, 7):
        pips = [p for p in paths if tab + "Equip%d/List/" % slot in p]
        if not any(p.endswith(tab + "Equip%d" % slot) for p in paths) or len(pips) != 5:
            fail("slot %d is not drawn with five pips: %d pip(s)" % (slot, len(pips)))
    bag = tab + "EquipList/Viewport/Content/JingShiItem"
    items = [p for p in paths if p.endswith(bag)]
    counts = sorted(i.get("text", "") for i in drawn if i["path"].endswith(bag + "/Num/Value"))
    # The record's bag: eleven groups of kind and quality, one of two crystals and one of three.
    if len(items) != 11 or counts != ["2", "3"]:
        fail("the bag lists %d item(s) with counts %s, not the record's eleven groups" % (len(items), counts))
    if not any(tab + "TypeList/" in p for p in paths):
        fail("no type filters in the draw report")
    print("hero tab ok: six slots with five pips each, %d bag items" % len(items))
def check_house_build(exe, work, writer):
    """The house build screen by --open from a record with three parts holding devices and four in the bag."""
    record = os.path.join(work, "housebuild.save")
    w = run([writer, record_description("housebuild"), record], 60)
    if w.returncode != 0:
        fail("the record was not written: %s %s" % (w.stdout, w.stderr[-500:]))
    png, report = os.path.join(work, "housebuild.png"), os.path.join(work, "housebuild.json")
    cmd = [exe, "--screenshot", png, "--after", "1.5", "--open", "Prefabs/UIPanel/HouseBuildPanel",
           "--draw-report", report, "--save", record]
    r = run(XVFB + cmd, 240, fresh_home(work))
    if r.returncode != 0:
        fail("--open HouseBuildPanel: exit %d: %s %s" % (r.returncode, r.stdout, r.stderr[-1000:]))
    not_blank(png, "the house build screen")
    paths = [i["path"] for i in read_json(report)]
    slots = {part for part in ("LeftPaoTa", "RightPaoTa", "HeXin", "JiGuan")
             if any(re.search(r"HouseBuildPanel/House/%s(Click)?$" % part, p) for p in paths)}
    if len(slots) != 4:
        fail("the draw report names the part slots %s, not all four" % sorted(slots))
    if not any(p.endswith("HouseBuildPanel/House/RightPaoTa") for p in paths):
        fail("the empty right turret part shows no slot picture")
    marker = "HouseBuildPanel/EquipList/Viewport/Content/"
    tiles = sorted({p.split(marker, 1)[1].split("/")[0] for p in paths if marker in p})
    if tiles != sorted(["10", "19", "8", "9"]):
        fail("the device list shows tiles %s, not the four unmounted devices" % tiles)
    previews = sorted({p for p in paths if p.startswith("HouseBuild/") and p.split("/")[1] not in ("Bg", "Bg2", "House")})
    if not previews:
        fail("no device preview under HouseBuild: %s" % sorted(set(paths)))
    print("house build ok: four part slots, tiles %s, previews %s" % (tiles, previews[:6]))


def open_on_record(exe, work, writer, name, path, after="1.5"):
    """Writes tests/data/records/<name>.json, opens the screen at path over it and returns the draw report."""
    record = os.path.join(work, name + ".save")
    w = run([writer, record_description(name), record], 60)
    if w.returncode != 0:
        fail("the record was not written: %s %s" % (w.stdout, w.stderr[-500:]))
    png, report = os.path.join(work, name + ".png"), os.path.join(work, name + ".json")
    cmd = [exe, "--screenshot", png, "--after", after, "--open", path, "--draw-report", report, "--save", record]
    r = run(XVFB + cmd, 240, fresh_home(work))
    if r.returncode != 0:
        fail("--open %s: exit %d: %s %s" % (path, r.returncode, r.stdout, r.stderr[-1000:]))
    not_blank(png, path)
    return read_json(report)


def check_build_list(exe, work, writer):
    """The build list from a record with the barracks built and the generator under construction, at hero level 4:
    row "1" built, row "2" with its speed-up, row "3" buildable, row "7" locked."""
    paths = [i["path"] for i in open_on_record(exe, work, writer, "buildlist", "Prefabs/UIPanel/YaoSaiBuildModal")]
    rows = "YaoSaiBuildModal/Content/List/Viewport/Content/"
    for row, part in (("1", "Own"), ("2", "SpeedUpBtn"), ("3", "BuildBtn"), ("7", "Lock")):
        drawn = sorted({p.split(rows + row + "/", 1)[1].split("/")[0] for p in paths if rows + row + "/" in p})
        if part not in drawn or any(other in drawn for other in ("Own", "SpeedUpBtn", "BuildBtn", "Lock")
                                    if other != part):
            fail("row %s draws %s, not its %s alone" % (row, drawn, part))
    print("build list ok: rows 1 built, 2 under construction, 3 buildable, 7 locked")


def check_barracks(exe, work, writer):
    """The barracks on page 1 from a record with mercenaries 1 and 3 placed and 4 owned."""
    drawn = open_on_record(exe, work, writer, "barracks", "Prefabs/UIPanel/YongBingPanel")
    paths = [i["path"] for i in drawn]
    panel = "YongBingPanel/"
    for side in ("YongBing1", "YongBing2"):
        if not any(p.endswith(panel + side + "/Skin") for p in paths):
            fail("the placed mercenary %s is not drawn" % side)
    tile = panel + "List/YongBingItem"
    tiles = [p for p in paths if p.endswith(tile)]
    downs = [p for p in paths if p.endswith(tile + "/DownBtn")]
    ups = [p for p in paths if p.endswith(tile + "/UpBtn")]
    locks = [p for p in paths if p.endswith(tile + "/Lock")]
    if (len(tiles), len(downs), len(ups), len(locks)) != (6, 2, 4, 3):
        fail("page 1 draws %d tiles, %d take-off, %d place buttons and %d locks, not 6, 2, 4 and 3"
             % (len(tiles), len(downs), len(ups), len(locks)))
    print("barracks ok: two placed figures, six tiles with two take-off buttons and three locks")


def check_archive(exe, work, writer):
    """The zombie archive from a record that met kinds 1, 2, 3 and 5 and was paid for 1 and 3."""
    drawn = open_on_record(exe, work, writer, "archive", "Prefabs/UIPanel/ZombiePanel")
    entry = "ZombiePanel/List/Viewport/Content/ZombieItem"
    names = [i.get("text", "") for i in drawn if i["path"].endswith(entry + "/Name")]
    rewards = [i for i in drawn if i["path"].endswith(entry + "/Reward")]
    figures = [i for i in drawn if i["path"].endswith(entry + "/Icon") and i["kind"] == "skeleton"]
    silhouettes = [i for i in drawn if i["path"].endswith(entry + "/Lock/Icon") and i["kind"] == "skeleton"]
    met = [n for n in names if n != "????"]
    if len(names) != 9 or len(met) != 4 or len(rewards) != 2 or len(figures) != 4 or len(silhouettes) != 5:
        fail("page 1 draws names %s, %d reward marks, %d figures and %d silhouettes" %
             (names, len(rewards), len(figures), len(silhouettes)))
    print("archive ok: %s met, 5 silhouettes, 2 rewards waiting" % met)


def check_yao_sai(exe, work, writer):
    """The fortress tab from a crafted record (tests/data/records/yaosai.json): three buildings finished, one
    under construction, the flower holding six hours, a mercenary in the battle line."""
    drawn = open_on_record(exe, work, writer, "yaosai", "YaoSaiTab", after="3")
    paths = [i["path"] for i in drawn]
    builds = sorted({p.split("/")[2] for p in paths if p.startswith("YaoSai/Builds/") and p.count("/") >= 3})
    if builds != sorted(["YongBing", "Hua", "PaiHangBang", "Skill"]):
        fail("the map draws the buildings %s, not the record's four" % builds)
    for name in ("YongBing", "Hua", "PaiHangBang"):
        if "YaoSai/Builds/%s/Image" % name not in paths or "YaoSai/Builds/%s/Canvas/TextBg" % name not in paths:
            fail("the finished %s draws no picture or name plate" % name)
    if not any(p.startswith("YaoSai/Builds/Skill/Canvas/Building") for p in paths) or "YaoSai/Builds/Skill/Image" in paths:
        fail("the construction draws no countdown sign, or its picture")
    timer = [i.get("text", "") for i in drawn if i["path"] == "YaoSai/Builds/Skill/Canvas/Building/Time"]
    if not timer or not re.match(r"^1:2\d:\d\d$", timer[0]):
        fail("the construction's countdown reads %s, not about 1:30:00" % timer)
    coins = sorted({p for p in paths if re.match(r"^YaoSai/Builds/Hua/Canvas/JinBi\d+$", p)})
    if len(coins) != 5:
        fail("the flower shows %d coin(s), not the five of six hours: %s" % (len(coins), coins))
    walkers = [p for p in paths if p in ("YaoSai/Role", "YaoSai/YongBing1")]
    if sorted(set(walkers)) != ["YaoSai/Role", "YaoSai/YongBing1"]:
        fail("the hero and the placed mercenary do not walk: %s" % sorted(set(walkers)))
    if "YaoSai/HouseEquips" not in " ".join(paths):
        fail("no device preview on the house")
    print("fortress ok: buildings %s, countdown %s, %d coins, walkers %s" % (builds, timer[0], len(coins),
                                                                       sorted(set(walkers))))


def check_reward_screens(exe, work, writer):
    """The sign-in, growth fund, top-up event and achievement screens by --open from crafted records."""
    drawn = open_on_record(exe, work, writer, "signin", "Prefabs/UIPanel/SignModal")
    paths = [i["path"] for i in drawn]
    cards = sorted({int(m.group(1)) for p in paths for m in [re.search(r"SignModal/Content/List/(\d)(/|$)", p)] if m})
    if cards != list(range(1, 8)):
        fail("the sign-in modal draws the cards %s, not seven" % cards)
    if not any(p.endswith("SignModal/Content/AdProgressBtn") for p in paths):
        fail("the sign-in modal draws no \"AdvancedSignIn\" advert button")
    marks = sorted(int(p.split("/List/")[1][0]) for p in paths if re.search(r"/List/\d/Mark$", p))
    if marks != [2, 4]:
        fail("the sign-in modal marks the days %s, not the two claimed ones (cards 2 and 4)" % marks)

    drawn = open_on_record(exe, work, writer, "jijin", "Prefabs/UIPanel/JiJinPanel")
    rows = sorted({int(m.group(1)) for i in drawn
                   for m in [re.search(r"JiJinPanel/List/Viewport/Content/(\d+)/Level/Value$", i["path"])] if m})
    if 30 not in rows or 29 not in rows or 1 in rows:
        fail("the fund panel at level 30 draws the rows %s, not those around 30" % rows)

    drawn = open_on_record(exe, work, writer, "huodong", "Prefabs/UIPanel/HuoDongPanel")
    day1 = "HuoDongPanel/Tabs/DayTab/Content/List/Viewport/Content/1/"
    if not any(i["path"].endswith(day1 + "ReceiveBtn") for i in drawn):
        fail("the event panel draws no claim on the reached day: %s" % sorted({i["path"] for i in drawn})[:40])
    if any(i["path"].endswith(day1.replace("/1/", "/2/") + "ReceiveBtn") for i in drawn):
        fail("the event panel offers the second day's reward with one day reached")

    drawn = open_on_record(exe, work, writer, "achieve", "Prefabs/UIPanel/AchieveModal")
    claims = sorted(i["path"].split("/Content/")[-1].split("/")[0] for i in drawn
                    if i["path"].endswith("/ReceiveBtn") and "AchieveModal/Content/List" in i["path"])
    if claims != ["3"]:
        fail("the achievement modal offers the claims %s, not the one complete row (3)" % claims)
    print("reward screens ok: seven sign-in cards, fund rows %d..%d, one event day, achievement 3" %
          (rows[0], rows[-1]))


def check_drone(exe, work, writer, description):
    # Weapon 7 at top quality, level 10: the drone is out from the start and its gun shoots the zombies.
    items = battle_report(exe, work, writer, description, "drone", 10, 24, env=fresh_home(work))
    drone = [i for i in items if i["path"] == "FightManager/WuRenJi/Ji" and i["kind"] == "sprite"]
    bullets = [i for i in items if i["path"] == "FightManager/TianXingZhe" and i["kind"] == "sprite"]
    if not drone or not bullets:
        fail("no drone with its gun's bullets in the draw report at 24 s: %s" % sorted({i["path"] for i in items}))
    print("drone ok: the drone at %s, %d bullet(s) of its gun" % (drone[0]["rect"], len(bullets)))


def check_store_tab(exe, work):
    """The store tab by --open from a new record: the month cards, the chest rows, the gift pack, the day's
    resource offers, a row per gold pack and three diamond packs are drawn."""
    png, report = os.path.join(work, "storetab.png"), os.path.join(work, "storetab.json")
    r = run(XVFB + [exe, "--screenshot", png, "--after", "1.5", "--open", "StoreTab", "--draw-report", report],
            240, fresh_home(work))
    if r.returncode != 0:
        fail("--open StoreTab: exit %d: %s %s" % (r.returncode, r.stdout, r.stderr[-1000:]))
    not_blank(png, "the store tab")
    paths = [i["path"] for i in read_json(report)]
    content = "StoreTab/Content/List/Viewport/Content/"
    for part in ("BaoXiangLayoutItem/1", "BaoXiangLayoutItem/2", "BaoXiangHouseEquip", "YueKaLayoutItem/YueKaItem1",
                 "YueKaLayoutItem/YueKaItem2", "LevelLiBaoLayout/LevelLiBao"):
        if not any(p.endswith(content + part) for p in paths):
            fail("the store tab's draw report names no %s" % part)

    def rows(group):
        marker = content + group + "/"
        return sorted({p.split(marker, 1)[1].split("/")[0] for p in paths if marker in p})

    if rows("JinBiGroup") != ["1", "2", "3"]:
        fail("the gold packs drawn are %s, not rows 1 to 3" % rows("JinBiGroup"))
    if rows("ZuanShiGroup") != ["1", "2", "3"]:
        fail("the diamond packs drawn are %s, not three" % rows("ZuanShiGroup"))
    offers = [p for p in paths if p.endswith(content + "ZiYuanLayoutItem/ZiYuanItem")]
    if len(offers) != 6:
        fail("the store shows %d resource offers, not the day's six" % len(offers))
    print("store tab ok: chests, gift pack, %d offers, gold rows %s, diamond rows %s" %
          (len(offers), rows("JinBiGroup"), rows("ZuanShiGroup")))


def check_trials(exe, work):
    """The trial hall by --open, trial 4 under its fog, and a trial that does not exist."""
    png, report = os.path.join(work, "hall.png"), os.path.join(work, "hall.json")
    r = run(XVFB + [exe, "--screenshot", png, "--after", "1", "--open", "Prefabs/UIPanel/LiLianPanel",
                    "--draw-report", report], 240)
    if r.returncode != 0:
        fail("--open LiLianPanel: exit %d: %s %s" % (r.returncode, r.stdout, r.stderr))
    not_blank(png, "the trial hall")
    items = [i for i in json.load(open(report)) if i["path"].endswith("List/Viewport/Content/LiLianItem")]
    if len(items) != 4:
        fail("the trial hall shows %d items, not 4" % len(items))
    png, report = os.path.join(work, "trial4.png"), os.path.join(work, "trial4.json")
    r = run(XVFB + [exe, "--screenshot", png, "--trial", "4", "--after", "3", "--draw-report", report], 240)
    if r.returncode != 0:
        fail("--trial 4: exit %d: %s %s" % (r.returncode, r.stdout, r.stderr))
    not_blank(png, "trial 4")
    fogs = [i for i in json.load(open(report)) if i["kind"] == "fog"]
    if len(fogs) != 1 or not fogs[0].get("clear"):
        fail("trial 4 draws no fog with a bullet's clear circle: %s" % fogs)
    for bad in (["--trial", "5"], ["--trial", "0"], ["--trial", "2", "--level", "1"]):
        r = run([exe, "--screenshot", os.path.join(work, "bad.png")] + bad, 60)
        if r.returncode != 2:
            fail("%s: exit %d, not 2" % (bad, r.returncode))
    print("trials ok: 4 items in the hall, trial 4's fog with %d clear circle(s)" % len(fogs[0]["clear"]))



def check_level_tab(exe, work, writer):
    """The level tab from a crafted record (tests/data/records/leveltab.json: level 7 unlocked, some results
    and claimed chests): its start, sweep and feature buttons and the carousel's cards are drawn; then
    --level 3 selects level 3 there and presses start, and the battle opens; the record file is only read."""
    record, png, report = (os.path.join(work, "leveltab" + ext) for ext in (".save", ".png", ".json"))
    w = run([writer, record_description("leveltab"), record], 60)
    if w.returncode != 0:
        fail("the record was not written: %s %s" % (w.stdout, w.stderr[-500:]))
    before = open(record, "rb").read()
    r = run(XVFB + [exe, "--screenshot", png, "--after", "1.5", "--draw-report", report, "--save", record], 240,
            fresh_home(work))
    if r.returncode != 0:
        fail("the level tab: exit %d: %s %s" % (r.returncode, r.stdout, r.stderr[-1000:]))
    not_blank(png, "the level tab")
    paths = [item["path"] for item in read_json(report)]
    for part in ("FightTab/Content/StartBtn", "FightTab/Content/SaoDangBtn", "FightTab/Buttons/Sign"):
        if not any(part in p for p in paths):
            fail("the draw report names no %s" % part)
    cards = {p.split("/Content/List/")[1].split("/")[0] for p in paths if "FightTab/Content/List/LevelCell" in p}
    if not cards or not any(p.endswith("Content/List/LevelCell/RewardList/3/Image") for p in paths):
        fail("no level cards with their chests under Content/List: %s" % sorted(cards))
    png2, report2 = os.path.join(work, "leveltab-battle.png"), os.path.join(work, "leveltab-battle.json")
    r = run(XVFB + [exe, "--screenshot", png2, "--after", "3", "--level", "3", "--seed", "7", "--draw-report",
                    report2, "--save", record], 240, fresh_home(work))
    if r.returncode != 0:
        fail("--level 3 from the level tab: exit %d: %s %s" % (r.returncode, r.stdout, r.stderr[-1000:]))
    if not any("FightPanel/Top/BoChi" in item["path"] for item in read_json(report2)):
        fail("--level 3: no battle screen in the draw report")
    # A level beyond the unlocked ones is refused, naming it.
    r = run(XVFB + [exe, "--screenshot", os.path.join(work, "x.png"), "--level", "9", "--save", record], 240,
            fresh_home(work))
    if r.returncode == 0 or "level 9 is not unlocked" not in r.stderr:
        fail("--level 9 (locked): exit %d %r" % (r.returncode, r.stderr[-500:]))
    if open(record, "rb").read() != before:
        fail("the level tab's checks wrote the --save file")
    print("level tab ok: %d card(s) drawn, level 3 started from the tab, level 9 refused" % len(cards))


if __name__ == "__main__":
    mode, exe, work = sys.argv[1:4]
    os.makedirs(work, exist_ok=True)
    if mode == "devices":
        check_devices(exe, work, sys.argv[4])
    elif mode == "mines":
        check_mines(exe, work, sys.argv[4])
    elif mode == "abilities":
        check_abilities(exe, work, sys.argv[4])
    elif mode == "mercenaries":
        check_mercenaries(exe, work, sys.argv[4])
    elif mode == "mercenaries-8-12":
        check_mercenaries_8_12(exe, work, sys.argv[4])
    elif mode == "shield":
        check_shield(exe, work, sys.argv[4])
    elif mode == "result":
        check_result(exe, work, sys.argv[4])
    elif mode == "laser":
        check_laser(exe, work, sys.argv[4])
    elif mode == "chariots":
        check_chariots(exe, work, sys.argv[4])
    elif mode == "weapon":
        check_weapon(exe, work, *sys.argv[4:6])
    elif mode == "weapontab":
        check_weapon_tab(exe, work, sys.argv[4])
    elif mode == "roletab":
        check_role_tab(exe, work, sys.argv[4])
    elif mode == "housebuild":
        check_house_build(exe, work, sys.argv[4])
    elif mode == "buildlist":
        check_build_list(exe, work, sys.argv[4])
    elif mode == "barracks":
        check_barracks(exe, work, sys.argv[4])
    elif mode == "archive":
        check_archive(exe, work, sys.argv[4])
    elif mode == "yaosai":
        check_yao_sai(exe, work, sys.argv[4])
    elif mode == "rewardscreens":
        check_reward_screens(exe, work, sys.argv[4])
    elif mode == "leveltab":
        check_level_tab(exe, work, sys.argv[4])
    elif mode == "drone":
        check_drone(exe, work, *sys.argv[4:6])
    else:
        {"shot": check_shot, "window": check_window, "restart": check_restart, "options": check_options,
         "esc": check_esc, "esc-inner": check_esc_inner, "screens": check_screens,
         "trials": check_trials, "storetab": check_store_tab}[mode](exe, work)
