#!/usr/bin/env python3
"""Writes the placeholder asset catalogues and skeleton data under data/Resources/.

    python3 tools/assetgen/generate.py           write the files
    python3 tools/assetgen/generate.py --check   compare with the files on disk, write nothing

Ids come from the shipped tables in data/Resources/GenerateDatas/json/; everything else is in this
folder. Keys in a fixed order, UTF-8, no timestamps.
"""

import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.dirname(HERE))

import battleend  # noqa: E402
import fight       # noqa: E402
import fightpanel  # noqa: E402
import genlib      # noqa: E402
import house       # noqa: E402
import housescreens  # noqa: E402
import buildingscreens  # noqa: E402
import leveltab    # noqa: E402
import lilian      # noqa: E402
import skeletons   # noqa: E402
import prefabs     # noqa: E402
import rewardscreens  # noqa: E402
import rolescreens  # noqa: E402
import screens     # noqa: E402
import skills      # noqa: E402
import storescreens  # noqa: E402
import sounds      # noqa: E402
import wavs        # noqa: E402
import yaosai      # noqa: E402
import yongbing    # noqa: E402

RES_DIR = os.path.normpath(os.path.join(HERE, "..", "..", "data", "Resources"))
TABLE_DIR = os.path.join(RES_DIR, "GenerateDatas", "json")
# Folders owned by the generator: every file in them is written here.
OWNED = ["Catalogues", "Spine", "Audio", "Prefabs/Fight/Skill", "Prefabs/Fight/SkillHouse", "Prefabs/Fight/SkillWeapon",
         "Prefabs/Fight/YongBing", "Prefabs/Fight/YongBingSkill", "Prefabs/UIMain/Fight"]

QUALITY_COLORS = {1: "#9196B8", 2: "#06D211", 3: "#047EFB", 4: "#EC42E5", 5: "#FF7E0C", 6: "#EC3838",
                  7: "#F5D142"}


def table(name):
    with open(os.path.join(TABLE_DIR, name + ".json"), encoding="utf-8") as f:
        return json.load(f)


def quality_color(q):
    return QUALITY_COLORS.get(q, "#FFFFFF")


def material_sprites():
    return {"Material/%d" % row["id"]: {"Size": [128, 128], "Color": quality_color(row["quality"])}
            for row in table("common_tbmaterial")}


def crystal_qualities(rows):
    qs = set()
    for row in rows:
        for key in row:
            if key.startswith("quality_"):
                qs.add(int(key[len("quality_"):]))
    return sorted(qs)


def crystal_sprites():
    rows = table("common_tbjingshi")
    out = {}
    for q in crystal_qualities(rows):
        color = quality_color(q)
        out["JingShi/%d" % q] = {"Size": [96, 96], "Color": color}
        out["JingShi/%dz" % q] = {"Size": [96, 96], "Color": color}
        out["JingShi/%ds" % q] = {"Size": [48, 48], "Color": color}
    types = sorted({row["equip_type"] for row in rows} | {row["id"] for row in table("common_tbequip")})
    for t in types:
        out["JingShi/equip%d" % t] = {"Size": [64, 64], "Color": "#C8C8D2"}
    return out


def widget_sprites():
    # Quality backgrounds and frames of the shared tiles, device icons, large weapon and skill icons.
    out = {}
    for q in range(1, 8):
        color = quality_color(q)
        out["Material/bg%d" % q] = {"Size": [150, 150], "Color": color}
        out["Material/b%d" % q] = {"Size": [150, 150], "Color": color}
        out["Equip/bg%d" % q] = {"Size": [160, 160], "Color": color}
        out["JingShi/xq%d" % q] = {"Size": [520, 300], "Color": color}
        out["JingShi/yb%d" % q] = {"Size": [220, 280], "Color": color}
    devices = table("common_tbhouseequip")
    for i in sorted({row["id"] for row in devices}):
        out["IconHE/%d" % i] = {"Size": [110, 110], "Color": "#8FA3BF"}
    for t in sorted({row["type"] for row in devices}):
        out["IconHE/type%d" % t] = {"Size": [40, 40], "Color": "#C8C8D2"}
    for row in table("common_tbweapon"):
        out["Weapon/%dbig" % row["id"]] = {"Size": [360, 200], "Color": quality_color(row["quality"])}
        # The battle screen's weapon button and the weapon-line offer card.
        out["Weapon/%dfight" % row["id"]] = {"Size": [180, 180], "Color": quality_color(row["quality"])}
        out["Weapon/%dskill" % row["id"]] = {"Size": [220, 220], "Color": quality_color(row["quality"])}
    for row in table("common_tbskill"):
        out["Skill/%dfight" % row["Id"]] = {"Size": [72, 72], "Color": "#6FB6E8"}
        # The offer card's picture.
        out["Skill/%d" % row["Id"]] = {"Size": [220, 220], "Color": "#6FB6E8"}
    return out


def fonts():
    # Font materials named by the quality texts, and the faces the language switch uses.
    return {
        "FontMaterials/DouyinSansBold Atlas Material_Quality7":
            {"Face": "DouyinSansBold", "OutlineWidth": 0.25, "OutlineColor": "#7A3B00"},
        "FontMaterials/DouyinSansBold Atlas Material_balck56":
            {"Face": "DouyinSansBold", "OutlineWidth": 0.2, "OutlineColor": "#000000"},
        "FontMaterials/ZhTw Atlas Material_black": {"Face": "ZhTw", "OutlineWidth": 0.2, "OutlineColor": "#000000"},
        "Fonts/DouyinSansBold": {"Face": "DouyinSansBold"},
        "Fonts/ZhTw": {"Face": "ZhTw"},
    }


def render(doc):
    """One entry per line for a catalogue; skeletons are small enough to indent fully."""
    return json.dumps(doc, ensure_ascii=False, indent=1) + "\n"


def render_catalogue(entries):
    keys = sorted(entries)
    if not keys:
        return "{}\n"
    lines = ["  %s: %s" % (json.dumps(k, ensure_ascii=False), json.dumps(entries[k], ensure_ascii=False))
             for k in keys]
    return "{\n" + ",\n".join(lines) + "\n}\n"


def own_sprites(module, own, taken):
    """A generator file's own sprites, refused when the shared generator files give one of them too."""
    for path in own:
        if path in taken:
            raise SystemExit("assetgen: sprite %r given by %s and the shared generator files" % (path, module))
    return own


def build_files():
    """Relative path under data/Resources -> file text."""
    weapon_ids = [r["id"] for r in table("common_tbweapon")]
    shared_sprites = {}
    for group in (material_sprites(), crystal_sprites(), widget_sprites(), fight.sprites(), yongbing.sprites()):
        shared_sprites.update(group)
    shared_sounds = sounds.clips(weapon_ids)
    files = {
        "Catalogues/Sprites/materials.json": render_catalogue(material_sprites()),
        "Catalogues/Sprites/jingshi.json": render_catalogue(crystal_sprites()),
        "Catalogues/Sprites/widgets.json": render_catalogue(widget_sprites()),
        "Catalogues/Sounds/sounds.json": render_catalogue(shared_sounds),
        "Catalogues/Fonts/fonts.json": render_catalogue(fonts()),
        "Catalogues/Sprites/fight.json": render_catalogue(fight.sprites()),
        "Catalogues/Sprites/yongbing.json": render_catalogue(yongbing.sprites()),
        # The skill families' own (skills/<family>.py).
        "Catalogues/Sprites/skills.json": render_catalogue(skills.sprites(shared_sprites)),
        "Catalogues/Sounds/skills.json": render_catalogue(skills.sounds(shared_sounds)),
        # The house devices' own (house.py).
        "Catalogues/Sprites/house.json": render_catalogue(own_sprites("house", house.SPRITES, shared_sprites)),
        # The item screens' own (screens.py).
        "Catalogues/Sprites/screens.json": render_catalogue(own_sprites(
            "screens", screens.sprites(table("common_tbweapon"), table("common_tbequip"), quality_color),
            shared_sprites)),
        # The hero tab's and crystal modals' own (rolescreens.py).
        "Catalogues/Sprites/rolescreens.json": render_catalogue(
            own_sprites("rolescreens", rolescreens.sprites(quality_color), shared_sprites)),
        # The house build screen's own (housescreens.py).
        "Catalogues/Sprites/housescreens.json": render_catalogue(
            own_sprites("housescreens", housescreens.sprites(), shared_sprites)),
        # The fortress buildings' screens' own (buildingscreens.py).
        "Catalogues/Sprites/buildingscreens.json": render_catalogue(own_sprites(
            "buildingscreens", buildingscreens.sprites([r["id"] for r in table("common_tbyongbing")]),
            shared_sprites)),
        # The trials' own (lilian.py).
        "Catalogues/Sprites/lilian.json": render_catalogue(own_sprites("lilian", lilian.sprites(), shared_sprites)),
        # The fortress tab's own (yaosai.py).
        "Catalogues/Sprites/yaosai.json": render_catalogue(own_sprites("yaosai", yaosai.sprites(), shared_sprites)),
        # The reward screens' own (rewardscreens.py).
        "Catalogues/Sprites/rewardscreens.json": render_catalogue(
            own_sprites("rewardscreens", rewardscreens.sprites(), shared_sprites)),
        # The level tab's own (leveltab.py).
        "Catalogues/Sprites/leveltab.json": render_catalogue(
            own_sprites("leveltab", leveltab.sprites(), shared_sprites)),
    }
    shared_skeletons = dict(skeletons.all_figures(table("common_tbzombie"), weapon_ids))
    shared_skeletons.update(fight.skeletons())
    shared_skeletons.update(yongbing.skill_skeletons())
    for path, doc in shared_skeletons.items():
        files[path + ".json"] = render(doc)
    for path, doc in skills.skeletons(shared_skeletons).items():
        files[path + ".json"] = render(doc)
    for path, doc in screens.skeletons().items():
        if path in shared_skeletons:
            raise SystemExit("assetgen: skeleton %r given twice" % path)
        files[path + ".json"] = render(doc)
    for path, doc in lilian.skeletons().items():
        if path in shared_skeletons:
            raise SystemExit("assetgen: skeleton %r given twice" % path)
        files[path + ".json"] = render(doc)
    for path, doc in storescreens.skeletons().items():
        if path in shared_skeletons:
            raise SystemExit("assetgen: skeleton %r given twice" % path)
        files[path + ".json"] = render(doc)
    for path, doc in house.skeletons().items():
        if path in shared_skeletons:
            raise SystemExit("assetgen: skeleton %r given twice" % path)
        files[path + ".json"] = render(doc)
    shared_prefabs = prefabs.prefabs(table("common_tbzombie"))
    for path, doc in yongbing.prefabs().items():
        if path in shared_prefabs:
            raise SystemExit("assetgen: template %r given twice" % path)
        shared_prefabs[path] = doc
    for path, doc in shared_prefabs.items():
        files[path + ".json"] = render(doc)
    for path, doc in skills.prefabs(shared_prefabs).items():
        files[path + ".json"] = render(doc)
    for module in (house, fightpanel, rolescreens, housescreens, battleend, buildingscreens, lilian, yaosai,
                   storescreens, rewardscreens, leveltab):
        for path, doc in module.prefabs().items():
            if path + ".json" in files:
                raise SystemExit("assetgen: template %r given twice" % path)
            files[path + ".json"] = render(doc)
    files.update(wavs.all_wavs(sounds.clips(weapon_ids)))
    return files


def existing_files():
    found = set()
    for top in OWNED:
        root = os.path.join(RES_DIR, top)
        for dirpath, _dirs, names in os.walk(root):
            for n in names:
                found.add(os.path.relpath(os.path.join(dirpath, n), RES_DIR).replace(os.sep, "/"))
    return found


def main(argv):
    return genlib.run(argv, build_files, RES_DIR, existing_files, "asset files", "tools/assetgen/generate.py")


if __name__ == "__main__":
    sys.exit(main(sys.argv))
