#!/usr/bin/env python3
"""Writes the game's 28 tables to data/Resources/GenerateDatas/json/.

    python3 tools/datagen/generate.py           write the tables
    python3 tools/datagen/generate.py --check   compare with the files on disk, write nothing

The output depends on nothing but this folder: rows in id order, keys in column order,
one row per line, UTF-8, no timestamps.
"""

import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.dirname(HERE))

import genlib    # noqa: E402
import combat    # noqa: E402
import economy   # noqa: E402
from texts import TextBook   # noqa: E402

OUT_DIR = os.path.normpath(os.path.join(HERE, "..", "..", "data", "Resources", "GenerateDatas", "json"))

TEXT_COLUMNS = {
    "common_tbweapon": ["name", "type", "unlock_desc", "skill1", "skill2", "skill3"],
    "common_tbskill": ["name", "desc"],
    "common_tblevel": ["name"],
    "common_tbzombie": ["name", "desc"],
    "common_tbjingshi": ["desc"],
    "common_tbequip": ["name"],
    "common_tbmaterial": ["name", "desc", "way1", "way2", "way3", "way4"],
    "common_tbskilllevelunlock": ["desc"],
    "common_tbbaoxiang": ["name"],
    "common_tbsign": ["name"],
    "common_tbtask": ["desc"],
    "common_tblibao": ["name"],
    "common_tblilian": ["name", "desc", "reward_desc"],
    "common_tbhouseequip": ["name", "desc"],
    "common_tbbuild": ["desc"],
    "common_tbhouseequipskill": ["desc"],
    "common_tbhuodong": ["name"],
    "common_tbyongbing": ["name", "skill1_name", "skill1_desc", "skill2_name", "skill2_desc",
                          "skill3_desc", "skill4_desc", "skill5_desc", "skill6_desc"],
    "common_tbachievement": ["name", "desc"],
}


def build_tables():
    """All 28 tables, in load order: file name -> list of rows."""
    book = TextBook()
    merc_names = [(zh, en) for _id, zh, en, *_rest in combat.MERCS]
    t = {}
    t["common_tbweapon"] = combat.weapon_rows(book)
    t["common_tbskill"] = combat.skill_rows(book)
    t["common_tblanguage"] = None
    t["common_tblevel"] = combat.level_rows(book)
    t["common_tbzombie"] = combat.zombie_rows(book)
    t["common_tbjingshi"] = combat.crystal_rows(book)
    t["common_tbequip"] = economy.equip_rows(book)
    t["common_tbequiplevelup"] = economy.equip_level_rows()
    t["common_tbmaterial"] = economy.material_rows(book, merc_names)
    t["common_tblevelup"] = economy.level_up_rows()
    t["common_tbskilllevel"] = combat.skill_level_rows()
    t["common_tbskilllevelunlock"] = combat.skill_unlock_rows(book)
    t["common_tbbaoxiang"] = economy.chest_rows(book)
    t["common_tbstore"] = economy.store_rows()
    t["common_tbsign"] = economy.sign_rows(book)
    t["common_tbtask"] = economy.task_rows(book)
    t["common_tblibao"] = economy.libao_rows(book)
    t["common_tblilian"] = economy.lilian_rows(book)
    t["common_tbhouseequip"] = combat.house_equip_rows(book)
    t["common_tbbuild"] = economy.build_rows(book)
    t["common_tbhouseequipskill"] = combat.house_equip_skill_rows(book)
    t["common_tbhouselevelup"] = economy.house_level_rows()
    t["common_tbhuodong"] = economy.huodong_rows()
    t["common_tbbossreward"] = combat.boss_reward_rows()
    t["common_tbyongbing"] = combat.yongbing_rows(book)
    t["common_tbyongbinglevelup"] = combat.yongbing_level_rows()
    t["common_tbachievement"] = economy.achievement_rows(book)
    t["item_tbitem"] = []
    t["common_tblanguage"] = book.rows()
    check_text_ids(t, book)
    return t


def check_text_ids(tables, book):
    for name, cols in TEXT_COLUMNS.items():
        for i, row in enumerate(tables[name]):
            for col in cols:
                tid = row[col]
                if tid and not book.has(tid):
                    raise SystemExit("%s: row %d: text id %r of %s is not in the text table" % (name, i, tid, col))


def render(rows):
    if not rows:
        return "[]\n"
    lines = [json.dumps(r, ensure_ascii=False, separators=(", ", ": ")) for r in rows]
    return "[\n" + ",\n".join(lines) + "\n]\n"


def existing_files():
    if not os.path.isdir(OUT_DIR):
        return set()
    return {f for f in os.listdir(OUT_DIR) if f.endswith(".json")}


def build_files():
    """File name -> file text."""
    return {name + ".json": render(rows) for name, rows in build_tables().items()}


def main(argv):
    return genlib.run(argv, build_files, OUT_DIR, existing_files, "tables", "tools/datagen/generate.py")


if __name__ == "__main__":
    sys.exit(main(sys.argv))
