"""Battle tables: weapons, skills, levels, zombies, crystals, devices, boss wheel, mercenaries."""

import itemtexts as T
import progression as P
from skilltexts import SUB_SKILLS

FW = "\uff0c"  # full-width comma of the level texts

# ---- weapons -----------------------------------------------------------------

# id: (zh, en, kind, quality, grow, attack, rate, range, speed, shoot_num, angle, capacity,
#      reload, pierce, baoji, damage_rate, explosion_range, offset, unlock level text)
WEAPONS = [
    (1, "铆钉手枪", "Rivet Pistol", 1, 2, 1.1, 26, 0.38, 12, 22, 1, 0, 14, 1.2, 1, 6, 1.0, 0, 2, "3"),
    (2, "散弹炮", "Scatter Cannon", 2, 2, 1.1, 14, 0.70, 9, 20, 5, 9, 8, 1.6, 1, 5, 0.8, 0, 4, "6"),
    (3, "街头扫帚", "Street Broom", 3, 2, 1.15, 16, 0.12, 11, 24, 1, 0, 45, 2.0, 1, 5, 0.7, 0, 6, "10"),
    (4, "幽灵左轮", "Ghost Revolver", 1, 3, 1.2, 40, 0.55, 13, 24, 1, 0, 6, 1.4, 2, 12, 1.3, 0, 1, ""),
    (5, "咯咯发射器", "Cluck Launcher", 4, 3, 1.2, 30, 0.80, 11, 16, 1, 0, 8, 1.8, 1, 6, 1.1, 2.0, 3, "14"),
    (6, "惩罚者", "Punisher", 2, 3, 1.2, 22, 0.60, 10, 20, 3, 6, 10, 1.6, 1, 8, 1.0, 0, 3, "18"),
    (7, "蜂群步枪", "Swarm Rifle", 3, 3, 1.25, 20, 0.20, 12, 26, 1, 0, 36, 2.0, 1, 7, 0.9, 0, 4, "24"),
    (8, "锈蚀卡宾枪", "Rusty Carbine", 3, 1, 1.0, 20, 0.30, 12, 22, 1, 0, 24, 1.5, 1, 5, 1.0, 0, 3, ""),
    (9, "星火爆破枪", "Starfire Blaster", 4, 4, 1.3, 48, 0.50, 12, 22, 1, 0, 16, 1.5, 2, 10, 1.2, 1.5, 2, ""),
    (10, "重锤榴弹炮", "Sledge Mortar", 4, 4, 1.3, 60, 0.90, 13, 14, 1, 0, 6, 2.2, 1, 8, 1.4, 2.6, 2, ""),
    (11, "棱镜发射器", "Prism Caster", 5, 4, 1.35, 44, 0.45, 13, 30, 1, 0, 20, 1.8, 3, 8, 1.1, 0, 1, ""),
    (12, "双子冲锋枪", "Twin SMG", 3, 5, 1.35, 30, 0.10, 11, 28, 2, 4, 60, 2.2, 1, 9, 0.8, 0, 5, ""),
    (13, "风暴长弓", "Storm Longbow", 1, 5, 1.4, 70, 0.75, 15, 30, 1, 0, 10, 1.6, 4, 15, 1.5, 0, 1, ""),
    (14, "末日加特林", "Doomsday Gatling", 3, 5, 1.4, 36, 0.08, 12, 28, 1, 0, 90, 3.0, 2, 10, 0.9, 0, 6, ""),
]

WEAPON_KINDS = {1: ("手枪", "Pistol"), 2: ("霰弹", "Shotgun"), 3: ("自动武器", "Automatic"),
                4: ("爆破武器", "Launcher"), 5: ("能量武器", "Energy")}

# three special skills per weapon (zh, en)
WEAPON_SKILLS = {
    1: [("铆钉连射", "Rivet burst"), ("破甲铆钉", "Armour-piercing rivets"), ("铆钉风暴", "Rivet storm")],
    2: [("散射强化", "Wider spread"), ("近身重击", "Point-blank blow"), ("霰弹炸裂", "Bursting pellets")],
    3: [("扫荡射击", "Sweeping fire"), ("快速换弹", "Quick reload"), ("火力压制", "Suppressing fire")],
    4: [("幽灵子弹", "Ghost bullet"), ("灵魂穿透", "Soul pierce"), ("幽冥回响", "Phantom echo")],
    5: [("爆炸小鸡", "Exploding chick"), ("鸡群冲锋", "Chick stampede"), ("大餐时间", "Feast time")],
    6: [("惩戒溅射", "Punishing splash"), ("连锁惩罚", "Chained penalty"), ("最终审判", "Final verdict")],
    7: [("无人机伴飞", "Escort drone"), ("蜂群齐射", "Swarm volley"), ("蜂巢", "Hive")],
    8: [("电击弹", "Shock round"), ("精准射击", "Steady aim"), ("过载", "Overload")],
    9: [("星火雷击", "Starfire strike"), ("电弧弹", "Arc shell"), ("雷霆万钧", "Thunderfall")],
    10: [("重磅炮弹", "Heavy shell"), ("冲击波", "Shockwave"), ("地毯轰炸", "Carpet shelling")],
    11: [("棱镜光束", "Prism beam"), ("折射", "Refraction"), ("光之审判", "Judgement of light")],
    12: [("双倍火力", "Double fire"), ("弹雨", "Bullet rain"), ("狂热", "Frenzy")],
    13: [("风暴之箭", "Storm arrow"), ("穿云箭", "Cloud piercer"), ("箭雨", "Arrow rain")],
    14: [("枪管预热", "Barrel warm-up"), ("钢铁洪流", "Steel torrent"), ("末日降临", "Doomsday")],
}


def weapon_rows(book):
    kinds = {k: book.add(5100, zh, en) for k, (zh, en) in sorted(WEAPON_KINDS.items())}
    unlock_desc = book.add(5100, "通关第{}关后解锁", "Unlocks after clearing level {}")
    gift_desc = book.add(5100, "首充礼包赠送", "Comes with the first gift")
    shop_desc = book.add(5100, "在商店中获得", "Get it in the store")
    rows = []
    for (wid, zh, en, kind, quality, grow, attack, rate, rng, speed, shoot, angle, cap, reload,
         pierce, baoji, rate_factor, exp_range, offset, unlock) in WEAPONS:
        if unlock:
            desc = unlock_desc
        elif wid == 4:
            desc = gift_desc
        elif wid == 8:
            desc = ""
        else:
            desc = shop_desc
        skills = [book.add(5200, s_zh, s_en) for s_zh, s_en in WEAPON_SKILLS[wid]]
        rows.append({
            "id": wid, "name": book.add(5000, zh, en), "type": kinds[kind], "order": wid,
            "quality": quality, "grow": grow, "attack": float(attack), "damage_rate": rate_factor,
            "damage": float(attack), "baoji": float(baoji), "rate": rate, "range": float(rng),
            "speed": float(speed), "shoot_num": shoot, "shoot_angle": float(angle), "capacity": cap,
            "reload_time": reload, "penetration": float(pierce), "unlock_pass_level": unlock,
            "unlock_desc": desc, "levelup_cost_jinbi": 0, "levelup_cost_tuzhi": 0, "levelup_cost_shi": 0,
            "skill1": skills[0], "skill1quality": quality + 1,
            "skill2": skills[1], "skill2quality": quality + 2,
            "skill3": skills[2], "skill3quality": min(7, quality + 4),
            "explosion_range": float(exp_range), "offset": float(offset),
        })
    return rows


# ---- hero skills ---------------------------------------------------------------

# main id: (zh, en, damage kind, unlock level, base numbers)
MAIN_SKILLS = [
    (1000, "烈焰炮弹", "Blaze Shell", 1, 0, dict(cd=3.0, dmg=1.2, exf=0.6, exr=1.6, rng=1400, bullets=1, speed=12, ign=3, ignf=0.02, dizzy=1)),
    (2000, "寒霜导弹", "Frost Missile", 2, 0, dict(cd=4.0, dmg=1.0, exf=0.5, exr=1.4, rng=1000, bullets=3, speed=9, froze=1.5, slow=3)),
    (3000, "电弧链", "Arc Chain", 3, 2, dict(cd=4.0, dmg=0.9, rng=800, bullets=1, palsy=1.0, jianshe=1.2, speed=20)),
    (4000, "钢铁战车", "Iron Chariot", 6, 4, dict(cd=9.0, dmg=2.0, rng=1200, bullets=1, speed=5, defeat=0.6, dizzy=1, slow=2, interval="0.5")),
    (5000, "脉冲光束", "Pulse Beam", 7, 6, dict(cd=5.0, dmg=1.6, rng=1100, bullets=1, slow=2, defeat=0.3)),
    (6000, "引力奇点", "Gravity Well", 7, 8, dict(cd=10.0, dur=4.0, dmg=0.4, exf=1.5, exr=2.5, rng=900, interval="0.5", slow=1)),
    (7000, "冰晶风暴", "Crystal Blizzard", 2, 3, dict(cd=8.0, dur=3.0, dmg=0.5, exf=0.8, exr=2.0, rng=1000, interval="0.5", froze=1, slow=2)),
    (8000, "落雷", "Thunderstrike", 3, 0, dict(cd=3.5, dmg=1.5, exf=0.5, exr=1.5, rng=1800, bullets=1, palsy=0.8, jianshe=1.6)),
    (9000, "旋风斩", "Cyclone Dash", 4, 5, dict(cd=6.0, dmg=1.3, rng=900, bullets=1, speed=6, defeat=0.8, exf=1.0, exr=2.0)),
    (10000, "轰炸机", "Bomber Run", 6, 10, dict(cd=12.0, dmg=1.8, exf=1.8, exr=2.2, rng=1400, bullets=3, speed=7, dizzy=1, blind=3)),
    (11000, "飓风", "Tempest", 4, 12, dict(cd=10.0, dur=5.0, dmg=0.6, rng=1000, interval="0.4", speed=2.5, dizzy=1, defeat=0.5)),
    (12000, "烈焰地带", "Fire Field", 1, 14, dict(cd=9.0, dur=4.0, dmg=0.7, exf=1.2, exr=1.6, rng=1000, interval="0.8", ign=3, ignf=0.02)),
    (13000, "回旋锯刃", "Saw Disc", 6, 16, dict(cd=7.0, dur=5.0, dmg=0.8, rng=1000, interval="0.3", speed=8, slow=1)),
    (14000, "枪械改装", "Gun Mods", 5, 0, dict(dmg=1.0, speed=1, bullets=1)),
    (15000, "聚焦射线", "Focus Ray", 7, 18, dict(cd=8.0, dur=4.0, dmg=0.5, rng=1200, interval="0.2", exf=1.0, exr=1.5)),
]

# main skill -> its skill manual material
SKILL_MANUAL = {1000: 14, 2000: 15, 3000: 16, 4000: 17, 5000: 23, 6000: 44, 7000: 18, 8000: 25,
                9000: 22, 10000: 26, 11000: 21, 12000: 19, 13000: 20, 15000: 24}

# rows that serve the weapon skills (not offered in battle)
WEAPON_SKILL_ROWS = [
    (100001, "爆炸小鸡", "Exploding chick", 5, dict(dur=6.0, speed=3, dmg=1.5, exf=1.0, exr=1.5)),
    (100002, "电击弹", "Shock bolt", 3, dict(speed=14, dmg=0.6)),
    (100003, "灼烧地面", "Burning ground", 1, dict(dur=3.0, dmg=0.3, interval="0.5")),
    (100004, "幽灵子弹", "Ghost bullet", 5, dict(speed=16, dmg=1.2, pierce=-1)),
]

ROMAN = ["I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI", "XII", "XIII",
         "XIV", "XV", "XVI", "XVII", "XVIII", "XIX", "XX", "XXI", "XXII", "XXIII", "XXIV", "XXV"]


def _skill_row(sid, name, main_id, desc, kind, unlock, v, choose=1, pre=""):
    return {
        "Id": sid, "name": name, "main_id": main_id, "desc": desc, "choose_num": choose,
        "pre_id": pre, "property_type": kind, "unlock_level": unlock,
        "attack_range": float(v.get("rng", 0)), "duration": float(v.get("dur", 0)),
        "damage_factor": float(v.get("dmg", 0)), "damage_interval": v.get("interval", ""),
        "explosion_factor": float(v.get("exf", 0)), "explosion_range": float(v.get("exr", 0)),
        "cool_down": float(v.get("cd", 0)), "puncture": v.get("pierce", 1), "bounce": 0,
        "jianshe": float(v.get("jianshe", 0)), "bullet_num": v.get("bullets", 1),
        "defeat_distance": float(v.get("defeat", 0)), "froze_time": float(v.get("froze", 0)),
        "palsy_time": float(v.get("palsy", 0)), "reduce_speed_time": float(v.get("slow", 0)),
        "blinding_time": float(v.get("blind", 0)), "transfer_prop": float(v.get("prop", 0.2)),
        "ignition_time": float(v.get("ign", 0)), "ignition_damage_factor": float(v.get("ignf", 0)),
        "speed": float(v.get("speed", 0)), "skill_range": 0.0, "dizzy_time": float(v.get("dizzy", 0)),
    }


# numbers a few upgrade rows carry themselves (the others copy their main skill's)
SUB_SKILL_NUMBERS = {4012: dict(ign=4, ignf=0.02), 10009: dict(dur=3.0, interval="0.5"), 7004: dict(interval="0.4")}
# the war chariot's discs and slow, the plane's bigger blasts, radiation and crater
SUB_SKILL_NUMBERS.update({4005: dict(slow=4), 4010: dict(interval="1", speed=8, pierce=2, dmg=0.6),
                          10002: dict(exr=3.0), 10007: dict(dmg=0.6), 10010: dict(exr=2.4),
                          10009: dict(dur=3.0, interval="0.5", ign=3, ignf=0.3, exr=1.6)})
# the shell's big explosion, the missile fans, the chain's node explosion, the lightning's field, balls and column
SUB_SKILL_NUMBERS.update({1011: dict(exf=0.9, exr=2.4), 2012: dict(bullets=10), 3003: dict(exf=0.5, exr=1.5),
                          8005: dict(dmg=0.4, dur=5.0, exr=2.5), 8010: dict(dmg=0.5, speed=8), 8015: dict(bullets=5)})


def skill_rows(book):
    rows = []
    for mid, zh, en, kind, unlock, v in MAIN_SKILLS:
        name = book.add(6000, zh, en)
        desc = book.add(6500, "解锁技能：%s" % zh, "Learn %s" % en)
        rows.append(_skill_row(mid, name, mid, desc, kind, unlock, v))
        subs = sorted(sid for sid in SUB_SKILLS if sid // 1000 * 1000 == mid)
        for k, sid in enumerate(subs):
            choose, pre, d_zh, d_en = SUB_SKILLS[sid]
            sub_name = book.add(7000, "%s·%s" % (zh, ROMAN[k]), "%s %s" % (en, ROMAN[k]))
            sub_desc = book.add(8000, d_zh, d_en)
            sub = dict(v)
            sub["dmg"] = round(v.get("dmg", 1.0) * 0.8, 3)
            sub.update(SUB_SKILL_NUMBERS.get(sid, {}))
            rows.append(_skill_row(sid, sub_name, mid, sub_desc, kind, unlock, sub, choose, pre))
    for sid, zh, en, kind, v in WEAPON_SKILL_ROWS:
        name = book.add(6000, zh, en)
        # no family: main id 0 keeps them out of the skill list and the battle offers
        rows.append(_skill_row(sid, name, 0, "", kind, 0, v))
    return rows


# The gun line's own numbers: knock-back of 14001, the finale missiles of 14006, the blasts of 14020,
# 14023 and the blast size of 14025.
SUB_SKILL_NUMBERS.update({
    14001: dict(defeat=0.2),
    14006: dict(dmg=1.2, bullets=5, speed=10, pierce=0, defeat=0.5),
    14020: dict(exf=0.4, exr=1.2),
    14023: dict(exf=0.3, exr=1.0),
    14025: dict(exr=2.0),
})

def skill_level_rows():
    rows = []
    for mid, _zh, _en, _k, _u, v in MAIN_SKILLS:
        base_cd = v.get("cd", 0)
        for level in range(1, P.SKILL_MAX_LEVEL + 1):
            last = level == P.SKILL_MAX_LEVEL
            rows.append({
                "id": mid, "level": level, "damage": P.skill_damage_step(level),
                "explosion_damage": str(P.skill_damage_step(level)) if v.get("exf") else "",
                "explosion_range": str(v["exr"]) if v.get("exr") else "",
                "cooldown": P.skill_cooldown(base_cd, level),
                "bounce": "", "interval": v.get("interval", ""),
                "jianshe": "0.01" if level > 1 and v.get("jianshe") else "",
                "attack_range": str(v["rng"]) if v.get("rng") else "",
                "puncture": "", "duration": str(round(v["dur"] + 0.05 * (level - 1), 2)) if v.get("dur") else "",
                "bullet_num": str(v.get("bullets", 1)),
                "cost_jinbi": 0 if last else P.skill_cost_gold(level),
                "cost_shouce": 0 if last else P.skill_cost_manuals(level),
            })
    return rows


PERK_LEVELS = [2, 6, 10, 14, 18, 22, 26, 31]


def skill_unlock_rows(book):
    """What each marked level brings: the damage factor gained since level 1 and the cooldown there."""
    rows = []
    for mid, zh, en, _k, _u, v in MAIN_SKILLS:
        base_cd = v.get("cd", 0)
        for level in PERK_LEVELS:
            gain = "%g" % P.r3(sum(P.skill_damage_step(n) for n in range(1, level + 1)))
            d_zh = "%s达到%d级：伤害系数累计+%s" % (zh, level, gain)
            d_en = "%s at level %d: damage factor +%s in all" % (en, level, gain)
            if base_cd:
                cd = "%g" % P.skill_cooldown(base_cd, level)
                d_zh += "，冷却%s秒" % cd
                d_en += ", cooldown %s s" % cd
            rows.append({"id": mid, "level": level, "desc": book.add(9000, d_zh, d_en)})
    return rows


# ---- zombies --------------------------------------------------------------------

# id: (zh, en, health, attack, speed, attack cd, scale)
ORDINARY = {
    1: ("飞头怪", "Flying Head", 40, 8, 0.9, 1.5, 0.9),
    2: ("蹒跚者", "Shambler", 50, 10, 0.6, 1.5, 1.0),
    3: ("醉汉僵尸", "Tipsy Walker", 60, 12, 0.55, 1.6, 1.0),
    4: ("自爆者", "Boomer", 70, 30, 0.7, 2.0, 1.0),
    5: ("健身狂", "Gym Brute", 120, 14, 0.55, 1.5, 1.1),
    6: ("疾跑者", "Sprinter", 55, 10, 1.2, 1.2, 0.9),
    7: ("僵尸猪", "Hog Corpse", 150, 16, 0.45, 1.8, 1.1),
    8: ("电锯狂", "Sawman", 110, 20, 0.6, 1.3, 1.0),
    9: ("双头怪", "Two-Head", 130, 14, 0.5, 1.6, 1.1),
    10: ("护盾博士", "Doctor Shield", 100, 10, 0.55, 1.6, 1.0),
    11: ("急救员", "Field Medic", 90, 8, 0.6, 1.6, 1.0),
    12: ("鼓手", "Drummer", 90, 10, 0.6, 1.6, 1.0),
    13: ("电鳗人", "Eelman", 100, 12, 0.6, 1.5, 1.0),
    14: ("冰冻头", "Icehead", 110, 12, 0.55, 1.5, 1.0),
    15: ("熔岩怪", "Lava Lump", 120, 14, 0.5, 1.6, 1.0),
    16: ("铁甲兵", "Ironclad", 140, 14, 0.45, 1.7, 1.1),
    17: ("寄生体", "Parasite Host", 130, 12, 0.5, 1.6, 1.0),
    18: ("弹簧怪", "Springer", 120, 12, 0.6, 1.5, 1.0),
    19: ("反射者", "Mirror Back", 120, 14, 0.55, 1.6, 1.0),
    20: ("狂怒者", "Berserker", 150, 16, 0.6, 1.4, 1.0),
    21: ("碎甲怪", "Armour Shredder", 140, 18, 0.55, 1.5, 1.0),
    22: ("掘地者", "Burrower", 130, 14, 0.6, 1.6, 1.0),
    23: ("分裂小怪", "Split Spawn", 30, 6, 0.8, 1.4, 0.7),
    47: ("排雷者", "Sapper", 160, 16, 0.55, 1.6, 1.0),
    48: ("干扰者", "Jammer", 150, 14, 0.55, 1.6, 1.0),
    49: ("吸能怪", "Power Leech", 170, 14, 0.5, 1.6, 1.0),
    50: ("龟壳怪", "Shellback", 220, 14, 0.4, 1.8, 1.1),
    51: ("木乃伊", "Mummy", 170, 16, 0.5, 1.6, 1.0),
    52: ("怪步者", "Oddstepper", 160, 16, 0.7, 1.5, 1.0),
    53: ("闪现者", "Blinker", 150, 16, 0.6, 1.5, 1.0),
    61: ("巨猿", "Great Ape", 320, 24, 0.5, 1.8, 1.2),
}

ELITE_OF = {k + 23: k for k in range(1, 23) if k != 23}   # 24..45 are elites of 1..22
ELITE_OF.update({k + 7: k for k in range(47, 54)})         # 54..60 are elites of 47..53
ELITE_NAMES = {62: ("仙人掌角斗士", "Cactus Wrestler", 5), 63: ("古龟", "Ancient Tortoise", 50)}
SPLIT_ELITE = 46   # piece of elite 32

BOSSES = {
    64: ("核弹狂人", "Nuke Maniac", 6000, 60),
    65: ("变异水母", "Mutant Jelly", 2500, 40),
    66: ("操纵者", "The Puppeteer", 5000, 50),
    67: ("光束巨手", "Beam Giant", 6500, 60),
    68: ("屠夫", "The Butcher", 2500, 35),
    69: ("刺针领主", "Needle Lord", 6000, 55),
    70: ("腐烂巨人", "Rot Colossus", 3500, 45),
    71: ("地底之王", "Underking", 7000, 65),
}

PROOF_KEYS = ["gun_proof", "fire_proof", "ice_proof", "wind_proof", "electric_proof",
              "energy_proof", "physical_proof", "blast_proof"]
# resistances of a few kinds (others 0)
PROOFS = {14: {"ice_proof": 0.5}, 15: {"fire_proof": 0.5}, 13: {"electric_proof": 0.5},
          16: {"gun_proof": 0.2, "physical_proof": 0.2}, 50: {"gun_proof": 0.3}, 63: {"gun_proof": 0.3},
          49: {"energy_proof": 0.3}}


def zombie_rows(book):
    rows = []
    for zid in range(1, 72):
        if zid in ORDINARY:
            zh, en, hp, atk, spd, cd, scale = ORDINARY[zid]
            ztype = "1"
        elif zid == SPLIT_ELITE:
            zh, en, hp, atk, spd, cd, scale = ("精英分裂怪", "Elite Split Spawn", 80, 12, 0.8, 1.4, 0.8)
            ztype = "1"
        elif zid in ELITE_OF:
            b = ORDINARY[ELITE_OF[zid]]
            zh, en = "精英" + b[0], "Elite " + b[1]
            hp, atk, spd, cd, scale = b[2] * 8, b[3] * 2, b[4], b[5], 1.0
            ztype = "2"
        elif zid in ELITE_NAMES:
            zh, en, base = ELITE_NAMES[zid]
            b = ORDINARY[base]
            hp, atk, spd, cd, scale = b[2] * 10, b[3] * 2, b[4], b[5], 1.0
            ztype = "2"
        else:
            zh, en, hp, atk = BOSSES[zid]
            spd, cd, scale, ztype = 0.35, 2.0, 0.8, "3"
        name = book.add(10000, zh, en)
        d_zh, d_en = zombie_text(zid, zh, en, ztype)
        desc = book.add(10500, d_zh, d_en)
        row = {"Id": zid, "name": name, "desc": desc, "type": ztype, "health": hp, "attack": atk}
        for key in PROOF_KEYS:
            row[key] = float(PROOFS.get(zid, {}).get(key, 0))
        row.update({"move_speed": spd, "attack_cd": cd, "show_scale": scale})
        rows.append(row)
    return rows


def _ordinary_base(zid):
    """The ordinary kind whose ability a zombie shares."""
    if zid == SPLIT_ELITE:
        return 23
    if zid in ELITE_OF:
        return ELITE_OF[zid]
    if zid in ELITE_NAMES:
        return ELITE_NAMES[zid][2]
    return zid


def zombie_text(zid, zh, en, ztype):
    if ztype == "3":
        a_zh, a_en = T.BOSS_ABILITIES[zid]
        return "%s：首领，不受负面效果影响；%s。" % (zh, a_zh), "%s: a boss, immune to negative effects; %s." % (en, a_en)
    base = _ordinary_base(zid)
    a_zh, a_en = T.ELITE_ABILITIES.get(zid) or T.ZOMBIE_ABILITIES[base]
    r_zh, r_en = _resistance_text(zid)
    a_zh, a_en = a_zh + r_zh, a_en + r_en
    if ztype == "2":
        times = 10 if zid in ELITE_NAMES else 8
        b_zh, b_en = ORDINARY[base][0], ORDINARY[base][1]
        return ("%s：精英，生命是%s的%d倍、攻击是2倍，不受负面效果影响；%s。" % (zh, b_zh, times, a_zh),
                "%s: an elite with %d times the health and twice the attack of the ordinary %s, immune to negative effects; %s."
                % (en, times, b_en, a_en))
    return "%s：%s。" % (zh, a_zh), "%s: %s." % (en, a_en)


def _resistance_text(zid):
    """The resistances of a kind, as the row gives them ("" when it has none)."""
    proofs = PROOFS.get(zid, {})
    zh = "、".join("%s伤害减少%d%%" % (T.PROOF_NAMES[k][0], round(100 * proofs[k])) for k in PROOF_KEYS if k in proofs)
    en = ", ".join("%d%% less %s damage" % (round(100 * proofs[k]), T.PROOF_NAMES[k][1]) for k in PROOF_KEYS if k in proofs)
    return ("，受到的" + zh, "; takes " + en) if zh else ("", "")


# ---- levels -----------------------------------------------------------------------

# order in which ordinary kinds join the campaign, with the first level they appear in
KIND_INTRO = [(2, 1), (3, 1), (1, 2), (7, 3), (6, 4), (4, 5), (5, 6), (13, 7), (14, 8), (15, 9),
              (8, 10), (11, 11), (12, 12), (16, 13), (10, 14), (17, 16), (18, 17), (9, 18), (19, 20),
              (20, 22), (21, 24), (22, 26), (47, 28), (48, 30), (49, 32), (50, 34), (51, 36),
              (52, 38), (53, 40), (61, 44)]
BOSS_ORDER = [68, 70, 65, 69, 66, 64, 67, 71]

LEVEL_AREAS = [("废弃小镇", "Ghost Town"), ("高速公路", "Highway"), ("工业园", "Factory Yard"),
               ("港口", "Harbour"), ("雪原", "Snowfield"), ("沙漠基地", "Desert Base")]


def level_kinds(level):
    return [k for k, first in KIND_INTRO if first <= level]


def level_elites(level):
    kinds = [k for k in level_kinds(level) if k not in (1, 23)]
    elites = [e for e, b in sorted(ELITE_OF.items()) if b in kinds]
    if level >= 30:
        elites += [62, 63]
    return elites


def level_rows(book):
    rows = []
    for level in range(1, P.LEVEL_COUNT + 1):
        area_zh, area_en = LEVEL_AREAS[(level - 1) // 10]
        name = book.add(11000, "%s %d" % (area_zh, level), "%s %d" % (area_en, level))
        kinds = level_kinds(level)
        elites = level_elites(level)
        j1 = elites[(level * 7) % len(elites)] if level >= 3 and elites else 0
        j2 = elites[(level * 11 + 3) % len(elites)] if level >= 10 and len(elites) > 1 else 0
        if j2 == j1:
            j2 = elites[(elites.index(j1) + 1) % len(elites)] if j2 else 0
        boss = BOSS_ORDER[(level - 1) % len(BOSS_ORDER)]
        newest = kinds[-3:]
        preview = sorted(set(newest + [k for k in (j1, j2, boss) if k > 0]))
        row = {
            "Id": level, "name": name,
            "health_addition": P.level_health_addition(level),
            "attack_addition": P.level_attack_addition(level),
            "jinbi": P.level_gold(level), "exp": P.level_exp(level),
            "material_skill": P.level_manuals(level), "material_equiptz": P.level_drawings(level),
            "material_jingshi": P.level_crystals(level), "yongbing_suipian": P.level_gives_shard(level),
            "preview_monster": preview, "jingyin1": j1, "jingyin2": j2, "boss": boss,
        }
        for wave in range(1, 21):
            ids, nums = wave_groups(level, wave, kinds)
            row["level%d_monster_id" % wave] = FW.join(str(i) for i in ids)
            row["level%d_monster_num" % wave] = FW.join(str(n) for n in nums)
        row["wave_health_addition"] = FW.join("%d%%" % P.wave_health_percent(w) for w in range(1, 21))
        row["wave_attack_addition"] = FW.join("%d%%" % P.wave_attack_percent(w) for w in range(1, 21))
        row["wave_interval"] = FW.join(str(P.wave_interval_seconds(level, w)) for w in range(1, 21))
        for q, w in enumerate(P.crystal_quality_weights(level), 1):
            row["jinghe_quality%d_prob" % q] = w
        rows.append(row)
    return rows


def wave_groups(level, wave, kinds):
    """One to three kinds per wave, newest kinds more often in later waves."""
    total = P.wave_count(level, wave)
    n_kinds = min(len(kinds), 1 + (wave + level) % 3)
    picks = []
    for j in range(n_kinds):
        idx = (level * 3 + wave * 5 + j * 7) % len(kinds)
        if wave >= 12 and j == 0:
            idx = len(kinds) - 1 - (wave % min(3, len(kinds)))
        k = kinds[idx]
        if k not in picks:
            picks.append(k)
    counts = [total // len(picks)] * len(picks)
    for j in range(total - sum(counts)):
        counts[j % len(picks)] += 1
    return picks, counts


# ---- crystals -------------------------------------------------------------------------

# blocks of the six equipment slots (weapon, necklace, gloves, armour, belt, shoes)
CRYSTAL_SLOT_BLOCKS = [(1, 23, 1), (24, 46, 2), (47, 68, 3), (69, 91, 4), (92, 114, 5), (115, 136, 6)]
# the numeric (not percent) one-parameter crystals; the game shows every other single value as a percentage
NUMBER_CRYSTALS = {8, 29, 52, 75, 97, 98, 120, 140, 141, 144, 145, 146, 147, 149, 150, 151, 154, 156,
                   157, 161, 162, 164, 166, 167, 172, 173, 177, 178, 179, 184, 185, 188, 189, 191,
                   194, 195, 197, 201, 202, 203, 204, 205, 209, 215, 217, 218, 227}
# crystals that add whole projectiles or pierces
COUNT_CRYSTALS = {141, 145, 149, 154, 178, 189}
CRIT_CRYSTALS = {13, 36, 58, 81, 104, 126}      # percent points of crit chance, added as they stand

def _pct(per_q, base=0):
    return lambda q: "%d%%" % (base + per_q * q)


def _num(per_q, base=0.0, low=None):
    return lambda q: "%g" % (max(low, base + per_q * q) if low is not None else base + per_q * q)


# Kinds whose modifier reads two parameters: one text maker per part, giving the part at quality q.
# A percentage part is written "n%", a number part as it stands; the description shows them so.
TWO_PARAM = {
    160: (_pct(3), _pct(2, 10)),             # execution chance, below this share of health
    163: (_pct(3), _num(0.5)),               # blinding chance, seconds
    174: (_pct(3), _num(0.5)),               # freezing chance, seconds
    175: (_pct(4), _pct(5)),                 # damage, size
    182: (_pct(4), _pct(5)),                 # splash range, splash damage
    186: (_pct(4), _pct(5)),                 # damage, knock-back distance
    190: (_num(-0.5, 4.0, 0.5), lambda q: "%d" % (1 + q // 3)),   # seconds between small whirlwinds, pierces
    192: (_pct(4), _pct(5)),                 # damage, explosion range
    193: (_pct(1), _num(0.5, 1.0)),          # burning share of health per second, seconds
    196: (_num(0.5), _pct(4)),               # seconds, extra damage taken
    198: (_pct(4), _pct(5)),                 # damage, effect value
    213: (_pct(2), _pct(10)),                # bonus per aim, cap
}
for _cid in range(227, 233):                 # wall health, defence
    TWO_PARAM[_cid] = (_num(300), _num(2))

# The class serving several ids (their kind), by id; the crystals of one kind share one same_id and so
# merge into one combination in battle, whatever slot they sit in.
SHARED_CLASS = {25: 1, 50: 1, 31: 4, 54: 4, 33: 6, 55: 6, 34: 7, 56: 7, 96: 73, 119: 73, 99: 76, 121: 76,
                100: 77, 122: 77, 47: 24, 51: 28, 52: 29, 53: 30, 92: 69, 115: 69, 93: 71, 116: 71,
                98: 75, 120: 75}
for _base in range(12, 24):                  # five more runs of the classes 12 to 23, one per slot
    for _off in (23, 45, 68, 91, 113):
        SHARED_CLASS[_base + _off] = _base
for _cid in range(228, 233):
    SHARED_CLASS[_cid] = 227

# the main skill each skill crystal works on (shown as its effect skill)
_SKILL_RUNS = [(137, 142, 1000), (143, 148, 2000), (149, 154, 3000), (155, 160, 4000), (161, 166, 5000),
               (167, 172, 6000), (173, 178, 7000), (179, 184, 8000), (185, 190, 9000), (191, 196, 10000),
               (197, 198, 11000), (201, 202, 11000), (203, 208, 12000), (209, 214, 13000), (215, 220, 15000)]


def crystal_kind(cid):
    return SHARED_CLASS.get(cid, cid)


def crystal_same_id(cid):
    """The kind's id when several ids share the kind, else 0 (merge by own id)."""
    kind = crystal_kind(cid)
    shared = kind != cid or cid in SHARED_CLASS.values()
    return kind if shared else 0


def crystal_slot(cid):
    for lo, hi, slot in CRYSTAL_SLOT_BLOCKS:
        if lo <= cid <= hi:
            return slot
    if 227 <= cid <= 232:
        return cid - 226
    return (cid - 137) % 6 + 1


def crystal_skill(cid):
    for lo, hi, skill in _SKILL_RUNS:
        if lo <= cid <= hi:
            return skill
    return 0


def crystal_min_quality(cid):
    if cid <= 136:
        return 1
    if cid >= 227:
        return 3
    return 2 + (cid % 3)           # skill crystals start at quality 2, 3 or 4


def _fraction(percent):
    """A whole percentage as a plain fraction text: 3 -> "0.03", 120 -> "1.2"."""
    whole, rest = divmod(percent, 100)
    return "%d" % whole if rest == 0 else ("%d.%02d" % (whole, rest)).rstrip("0")


def crystal_param(cid, quality):
    """Parameter text of a crystal at a quality.

    Several parameters are written as the description shows them ("12%,2"); a single one is a plain
    number: a count or seconds for the number kinds, else a fraction the game shows as a percentage.
    """
    q = quality
    kind = crystal_kind(cid)
    if kind in TWO_PARAM:
        return ",".join(part(q) for part in TWO_PARAM[kind])
    if kind in COUNT_CRYSTALS:
        return "%d" % max(1, q // 2)
    if kind in CRIT_CRYSTALS:
        return "%d" % (2 * q)
    if kind == 8:                  # house health per kill
        return "%d" % (2 * q)
    if kind == 97:                 # war chariots per trigger
        return "%d" % (1 + q // 3)
    if kind in NUMBER_CRYSTALS:    # seconds, effect values
        return "%g" % (0.5 * q)
    if kind == 73:                 # one fighter plane per this share of house health lost
        return _fraction(15 - q)
    if kind == 152:                # the skill's damage rises by 0.6 minus the value
        return _fraction(60 - 3 * q)
    if kind == 199:                # burning share of health per second, per hit
        return _fraction(q)
    return _fraction(3 * q)


SKILL_NAMES = {mid: (zh, en) for mid, zh, en, *_rest in MAIN_SKILLS}


def crystal_text(cid):
    """The description of a crystal, with one placeholder per parameter its rules read."""
    kind = crystal_kind(cid)
    if kind not in T.CRYSTAL_TEXTS:
        raise SystemExit("crystal %d: no text for its kind %d" % (cid, kind))
    zh, en = (T.with_skill_names(t, SKILL_NAMES, lang) for lang, t in enumerate(T.CRYSTAL_TEXTS[kind]))
    count = 2 if kind in TWO_PARAM else 1
    unused = (0,) if kind in T.NO_EFFECT_KINDS or kind in T.UNUSED_PARAM_KINDS else ()
    T.require_placeholders("crystal %d" % cid, (zh, en), count, unused)
    return zh, en


def crystal_rows(book):
    rows = []
    for cid in range(1, 237):
        slot = crystal_slot(cid)
        skill = crystal_skill(cid)
        d_zh, d_en = crystal_text(cid)
        row = {"id": cid, "equip_type": slot}
        lo = crystal_min_quality(cid)
        for q in range(1, 8):
            row["quality_%d" % q] = crystal_param(cid, q) if q >= lo else ""
        row["desc"] = book.add(12000, d_zh, d_en)
        row["effect_skill_ids"] = str(skill) if skill else ""
        row["same_id"] = crystal_same_id(cid)
        rows.append(row)
    return rows


# ---- house devices ------------------------------------------------------------------------

# id: (zh, en, type, damage kind, cooldown, shoot speed, speed, unlock level, range, params per quality)
DEVICES = {
    1: ("地雷阵", "Minefield", 1, 6, 12, 0, 0, 3, 120, lambda q: "0,%d%%" % (120 + 20 * q)),
    2: ("冰冻陷阱", "Frost Trap", 1, 2, 14, 0, 0, 6, 120, lambda q: "0,%g" % (1.0 + 0.25 * q)),
    3: ("地刺", "Spike Bed", 1, 6, 0, 0, 0, 9, 150, lambda q: "%d,%d%%" % (1 + q // 3, 30 + 10 * q)),
    4: ("双子电塔", "Twin Pylons", 1, 3, 0, 2.0, 0, 12, 200, lambda q: "%d,%d%%,%g" % (1 + q // 4, 50 + 10 * q, 1 + 0.2 * q)),
    5: ("绞肉机", "Grinder", 1, 6, 0, 0, 0, 16, 160, lambda q: "%d,%d%%,%d" % (4 + q // 2, 40 + 10 * q, 6)),
    6: ("推土机", "Bulldozer", 1, 6, 0, 0, 0, 20, 180, lambda q: "%d%%,%d" % (150 + 30 * q, 12)),
    7: ("尖刺城垛", "Spiked Battlements", 1, 6, 0, 0, 0, 24, 0, lambda q: "%d%%" % (30 + 10 * q)),
    8: ("流星锤", "Meteor Flail", 2, 6, 0, 1.2, 4, 2, 300, lambda q: "%d%%" % (80 + 15 * q)),
    9: ("拳击手套", "Boxing Glove", 2, 6, 0, 1.5, 6, 1, 350, lambda q: "%d%%" % (100 + 20 * q)),
    10: ("电磁炮", "Railgun", 2, 3, 0, 2.5, 12, 5, 900, lambda q: "%d%%" % (150 + 25 * q)),
    11: ("双管炮", "Twin Cannon", 2, 5, 0, 0.4, 14, 8, 900, lambda q: "%d%%" % (30 + 5 * q)),
    12: ("喷火器", "Flamethrower", 2, 1, 0, 3.0, 0, 11, 350, lambda q: "%g,%d%%" % (1.5 + 0.25 * q, 40 + 8 * q)),
    13: ("激光炮", "Laser Cannon", 2, 7, 0, 3.0, 0, 15, 500, lambda q: "%g,%d%%" % (1.0 + 0.25 * q, 50 + 10 * q)),
    14: ("雪人炮台", "Snowman Turret", 2, 2, 0, 1.2, 10, 18, 800, lambda q: "%d%%,%g" % (50 + 10 * q, 1 + 0.25 * q)),
    15: ("怒风弩", "Gale Crossbow", 2, 4, 0, 1.6, 16, 22, 1000, lambda q: "%d%%" % (90 + 15 * q)),
    19: ("加固核心", "Bulwark Core", 3, 5, 0, 0, 0, 4, 0, lambda q: "%d" % (300 * q)),
    20: ("装甲核心", "Armour Core", 3, 5, 0, 0, 0, 10, 0, lambda q: "%d" % (2 * q)),
    21: ("护盾核心", "Shield Core", 3, 5, 0, 0, 0, 14, 0, lambda q: "%d%%" % (4 + 2 * q)),
    22: ("维修核心", "Repair Core", 3, 5, 0, 0, 0, 19, 0, lambda q: "%d,%d" % (max(4, 10 - q), 60 * q)),
    23: ("反弹核心", "Rebound Core", 3, 5, 0, 0, 0, 26, 0, lambda q: "%d%%" % (5 + 3 * q)),
}
DEVICE_ROWS = P.DEVICE_MAX_LEVEL + 1     # ids 1..201, level = id - 1
FREE_DEVICES = (9,)                      # owned from the start (unlock level 0)


def house_equip_rows(book):
    rows = []
    for rid in range(1, DEVICE_ROWS + 1):
        level = rid - 1
        dev = DEVICES.get(rid)
        row = {"id": rid}
        if dev:
            zh, en, dtype, dmg, cd, shoot, speed, unlock, rng, params = dev
            d_zh, d_en = T.DEVICE_TEXTS[rid]
            for q in range(1, 8):
                T.require_placeholders("device %d" % rid, (d_zh, d_en), len(params(q).split(",")), T.DEVICE_UNUSED.get(rid, ()))
            row.update({"name": book.add(13000, zh, en), "type": dtype,
                        "desc": book.add(13500, d_zh, d_en),
                        "damage_type": dmg, "cooldown": float(cd), "shoot_speed": float(shoot),
                        "speed": float(speed), "unlock_level": 0 if rid in FREE_DEVICES else unlock})
        else:
            row.update({"name": "", "type": 0, "desc": "", "damage_type": 0, "cooldown": 0.0,
                        "shoot_speed": 0.0, "speed": 0.0, "unlock_level": 0})
            rng = 0
        for q in range(1, 8):
            row["quality%d" % q] = params(q) if dev else ""
        last = level == P.DEVICE_MAX_LEVEL
        row.update({"level": level, "attack": P.device_attack(level), "health": P.device_health(level),
                    "levelup_cost_jinbi": 0 if last else P.device_cost_gold(level),
                    "levelup_cost_zujian": 0 if last else P.device_cost_parts(level),
                    "range": float(rng)})
        if rid <= 7:
            row.update({"quality_max_level": P.device_quality_max_level(rid),
                        "quality_stageup_add_attack": 0 if rid == 7 else P.device_stageup_attack(rid),
                        "quality_stageup_add_health": 0 if rid == 7 else P.device_stageup_health(rid),
                        "quality_inherit_attack_pct": P.r3(0.25 + 0.05 * (rid - 1))})
        else:
            row.update({"quality_max_level": 0, "quality_stageup_add_attack": 0,
                        "quality_stageup_add_health": 0, "quality_inherit_attack_pct": 0.0})
        rows.append(row)
    return rows


AFFIXES = [
    (1, [1, 2], "装置伤害+{0}", "Device damage +{0}", [0.03, 0.05, 0.07, 0.09, 0.12, 0.15, 0.2]),
    (2, [1, 2], "装置冷却-{0}", "Device cooldown -{0}", [0.02, 0.04, 0.06, 0.08, 0.1, 0.12, 0.15]),
    (3, [1, 2, 3], "无效果", "No effect", [0, 0, 0, 0, 0, 0, 0]),  # never rolls: every value is 0
    (4, [1, 2, 3], "英雄攻击+{0}", "Hero attack +{0}", [0.01, 0.02, 0.03, 0.04, 0.05, 0.06, 0.08]),
    (5, [3], "城墙生命+{0}", "Wall health +{0}", [100, 200, 350, 500, 700, 900, 1200]),
    (6, [3], "城墙防御+{0}", "Wall defence +{0}", [1, 2, 3, 4, 6, 8, 10]),
    (7, [2], "命中减速{0}秒", "Hits slow for {0} s", [0, 0, 1, 1.5, 2, 2.5, 3]),
]


def house_equip_skill_rows(book):
    rows = []
    for aid, parts, zh, en, values in AFFIXES:
        row = {"id": aid, "parts": parts, "desc": book.add(14000, zh, en)}
        for q, v in enumerate(values, 1):
            row["quality_%d" % q] = float(v)
        rows.append(row)
    return rows


def boss_reward_rows():
    return [
        {"material_id": 0, "num": 1, "prob": 30.0},
        {"material_id": 1, "num": 0, "prob": 25.0},
        {"material_id": 2, "num": 20, "prob": 10.0},
        {"material_id": 12, "num": 5, "prob": 10.0},
        {"material_id": 13, "num": 5, "prob": 10.0},
        {"material_id": 4, "num": 1, "prob": 10.0},
        {"material_id": 46, "num": 5, "prob": 5.0},
        {"material_id": 50, "num": 1, "prob": -1.0},
    ]


# ---- mercenaries ---------------------------------------------------------------------------

# id: (zh, en, damage kind, start quality, shards to hire, cooldown, factor, P0, P1, P2)
MERCS = [
    (1, "掷弹兵", "Grenadier", 1, "2_0", 20, 1.6, 1.2, 8, 1.5, 3),
    (2, "电镖手", "Dart Zapper", 3, "2_0", 20, 1.0, 0.8, 6, 1.2, 2),
    (3, "榴弹炮手", "Shell Gunner", 1, "3_0", 30, 1.8, 1.5, 0.02, 3, 0),
    (4, "工程师", "Engineer", 6, "2_0", 20, 1.2, 0.9, 6, 0.05, 2),
    (5, "吉他手", "Guitarist", 4, "3_0", 30, 1.4, 1.0, 6, 0.2, 3),
    (6, "油桶投手", "Barrel Tosser", 1, "3_0", 30, 1.8, 1.3, 7, 1.6, 3),
    (7, "冰雹枪手", "Hail Gunner", 2, "4_0", 40, 1.2, 1.0, 7, 1.5, 2),
    (8, "电磁枪手", "Coil Gunner", 3, "4_0", 40, 1.2, 1.0, 7, 1.5, 2),
    (9, "风影刺客", "Wind Shadow", 4, "4_0", 40, 0.9, 1.1, 6, 2.0, 3),
    (10, "疾风战士", "Gale Warrior", 4, "4_0", 50, 1.0, 1.2, 8, 2.0, 3),
    (11, "轨道炮手", "Rail Gunner", 5, "4_0", 50, 2.0, 2.0, 9, 2.5, 3),
    (12, "冰锤战士", "Frost Hammer", 2, "4_0", 50, 1.4, 1.4, 8, 2.0, 3),
]


def yongbing_rows(book):
    rows = []
    for mid, zh, en, kind, start, cost, cd, factor, p0, p1, p2 in MERCS:
        (s2_zh, s2_en), s1, s2, unused2, later = T.MERC_TEXTS[mid]
        T.require_placeholders("mercenary %d skill 1" % mid, s1, 2)
        T.require_placeholders("mercenary %d skill 2" % mid, s2, 3, unused2)
        for t in later:
            T.require_placeholders("mercenary %d" % mid, t, 0)
        row = {"id": mid, "name": book.add(15000, zh, en), "property_type": kind, "start_quality": start,
               "cost_suipian": cost,
               "skill1_name": book.add(15100, "%s·普攻" % zh, "%s: Basic attack" % en),
               "skill1_desc": book.add(15300, *s1),
               "skill1_cooldown": cd, "skill1_damage_factor": factor,
               "skill2_name": book.add(15100, "%s·%s" % (zh, s2_zh), "%s: %s" % (en, s2_en)),
               "skill2_desc": book.add(15300, *s2),
               "skill2_param0": float(p0), "skill2_param1": float(p1), "skill2_param2": float(p2)}
        for n, (t_zh, t_en) in enumerate(later, 3):
            row["skill%d_desc" % n] = book.add(15300, t_zh, t_en)
        rows.append(row)
    return rows


def yongbing_level_rows():
    rows = []
    for level in range(1, P.MERC_MAX_LEVEL + 1):
        last = level == P.MERC_MAX_LEVEL
        row = {"level": level, "attack": P.merc_attack(level),
               "levelup_cost_jinbi": 0 if last else P.merc_cost_gold(level),
               "levelup_cost_material": 0 if last else P.merc_cost_material(level)}
        i = level - 1
        if i < len(P.MERC_STAGES):
            q, s = P.MERC_STAGES[i]
            top = i == len(P.MERC_STAGES) - 1
            row.update({"quality_star": "%d_%d" % (q, s), "quality_inherit_attack_pct": P.merc_inherit_pct(i),
                        "stage_up_cost_material": 0 if top else P.merc_stage_cost(i),
                        "stage_up_add_attack": 0 if top else P.merc_stage_attack(i)})
        else:
            row.update({"quality_star": "", "quality_inherit_attack_pct": 0.0,
                        "stage_up_cost_material": 0, "stage_up_add_attack": 0})
        rows.append(row)
    return rows
