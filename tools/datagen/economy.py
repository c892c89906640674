"""Meta-game tables: equipment, materials, player levels, store, sign-in, tasks, packs, trials,
buildings, house levels, top-up events, achievements."""

import combat
import progression as P

# ---- equipment -------------------------------------------------------------------

EQUIPS = [(1, "护身项链", "Guard Necklace", 4), (2, "战术手套", "Tactical Gloves", 5),
          (3, "防弹背心", "Kevlar Vest", 3), (4, "工具腰带", "Utility Belt", 3),
          (5, "军靴", "Combat Boots", 3)]


def equip_rows(book):
    return [{"id": eid, "name": book.add(16000, zh, en), "attack": atk} for eid, zh, en, atk in EQUIPS]


def equip_level_rows():
    rows = []
    top = P.equip_max_level()
    for level in range(0, top + 1):
        step = level if level < P.EQUIP_STEP_COUNT else None
        last_step = step == P.EQUIP_STEP_COUNT - 1
        rows.append({
            "level": level, "attack": P.equip_attack(level),
            "cost_jinbi": 0 if level == top else P.equip_cost_gold(level),
            "cost_tuzhi": 0 if level == top else P.equip_cost_drawings(level),
            "max_level": P.equip_step_max_level(step) if step is not None else 0,
            "levelup_quality_add_attack": P.equip_step_attack(step) if step is not None and not last_step else 0,
            "levelup_cost_duanzaoshi": P.equip_step_stones(step) if step is not None and not last_step else 0,
        })
    return rows


# ---- materials ----------------------------------------------------------------------

# skill manual material -> (zh, en) of the skill it levels up
SKILL_MANUAL_NAMES = {combat.SKILL_MANUAL[mid]: (zh, en) for mid, zh, en, *_rest in combat.MAIN_SKILLS
                      if mid in combat.SKILL_MANUAL}
DRAWING_SLOTS = {6: ("武器", "weapon"), 7: ("项链", "necklace"), 8: ("手套", "gloves"),
                 9: ("背心", "vest"), 10: ("腰带", "belt"), 11: ("军靴", "boots")}

BASIC_MATERIALS = {
    1: (2, "金币", "Gold", "通用货币。", "The common currency."),
    2: (4, "钻石", "Diamonds", "珍贵的货币。", "A precious currency."),
    3: (2, "经验", "Experience", "提升玩家等级。", "Raises your player level."),
    4: (3, "随机晶石", "Random Crystal", "获得一颗随机晶石。", "Gives a random crystal."),
    5: (2, "随机图纸", "Random Drawings", "获得随机装备图纸。", "Gives random equipment drawings."),
    12: (3, "锻造石", "Forging Stone", "用于提升装备品质。", "Raises the quality of equipment."),
    13: (3, "随机技能手册", "Random Manual", "获得随机技能手册。", "Gives a random skill manual."),
    27: (2, "城墙砖块", "Wall Bricks", "用于升级城墙。", "Used to level up the wall."),
    28: (3, "城墙钢筋", "Wall Rebar", "用于城墙进阶。", "Used to advance the wall."),
    29: (2, "装置零件", "Device Parts", "用于升级装置。", "Used to level up devices."),
    30: (3, "强化针", "Boost Serum", "用于升级佣兵。", "Used to level up mercenaries."),
    31: (3, "随机佣兵碎片", "Random Shard", "获得随机佣兵碎片。", "Gives random mercenary shards."),
    45: (3, "洗炼剂", "Reforge Agent", "用于重铸晶石。", "Used to reforge crystals."),
    46: (2, "体力", "Stamina", "进入关卡需要消耗体力。", "Spent to start a level."),
    47: (3, "银钥匙", "Silver Key", "打开晶石宝箱。", "Opens the crystal chest."),
    48: (4, "金钥匙", "Gold Key", "打开高级晶石宝箱。", "Opens the grand crystal chest."),
    49: (2, "建材", "Building Supplies", "用于建造要塞建筑。", "Used to build fortress buildings."),
    50: (4, "随机史诗晶石", "Random Epic Crystal", "获得一颗史诗品质晶石。", "Gives an epic crystal."),
    51: (1, "废料", "Scrap", "没有用处。", "Of no use."),
}


def material_rows(book, merc_names):
    ways = {
        "level": book.add(17900, "关卡奖励", "Level rewards"),
        "store": book.add(17900, "商店购买", "Store"),
        "chest": book.add(17900, "宝箱", "Chests"),
        "trial": book.add(17900, "试炼", "Trials"),
        "task": book.add(17900, "每日任务", "Daily tasks"),
    }
    route = {1: ("level", "task", "store"), 2: ("task", "store", "level"), 46: ("store", "task", "level"),
             27: ("trial", "level", "store"), 28: ("trial", "level", "store"), 29: ("trial", "chest", "store"),
             30: ("trial", "store", "level"), 47: ("store", "task", "chest"), 48: ("store", "level", "chest")}
    rows = []
    for mid in range(1, 52):
        if mid in BASIC_MATERIALS:
            quality, zh, en, dzh, den = BASIC_MATERIALS[mid]
        elif mid in DRAWING_SLOTS:
            s_zh, s_en = DRAWING_SLOTS[mid]
            quality, zh, en = 2, "%s图纸" % s_zh, "%s drawings" % s_en.capitalize()
            dzh, den = "用于强化%s。" % s_zh, "Used to strengthen the %s." % s_en
        elif mid in SKILL_MANUAL_NAMES:
            quality = 3
            s_zh, s_en = SKILL_MANUAL_NAMES[mid]
            zh, en = "%s手册" % s_zh, "%s Manual" % s_en
            dzh, den = "用于升级技能%s。" % s_zh, "Levels up %s." % s_en
        else:
            m_zh, m_en = merc_names[mid - 32]
            quality, zh, en = 4, "%s碎片" % m_zh, "%s shard" % m_en
            dzh, den = "用于招募和进阶%s。" % m_zh, "Hires and advances the %s." % m_en
        w = route.get(mid, ("level", "chest", "store"))
        rows.append({"id": mid, "quality": quality, "name": book.add(17000, zh, en),
                     "desc": book.add(17400, dzh, den), "way1": ways[w[0]], "way2": ways[w[1]],
                     "way3": ways[w[2]], "way4": ""})
    return rows


# ---- player levels --------------------------------------------------------------------

def level_up_rows():
    rows = []
    for rid in range(1, P.PLAYER_LEVEL_COUNT + 2):
        level = rid - 1
        rows.append({"id": rid, "level": level, "level_up_exp": P.player_level_exp(rid),
                     "jinbi": P.fund_free_gold(level),
                     "jijin_free": "0,%d" % P.fund_free_gold(level),
                     "jijin_2": "0,%d" % P.fund_diamonds_2(level),
                     "jijin_3": "0,%d" % P.fund_diamonds_3(level)})
    return rows


# ---- chests, store, sign-in, tasks, packs -------------------------------------------------

def chest_rows(book):
    chests = [(1, "晶石宝箱", "Crystal Chest", 100, 900, [60, 28, 10, 2, 0, 0]),
              (2, "高级晶石宝箱", "Grand Crystal Chest", 300, 2700, [0, 40, 40, 15, 4, 1]),
              (3, "装置宝箱", "Device Chest", 200, 1800, [45, 30, 16, 6, 2, 1])]
    rows = []
    for cid, zh, en, one, ten, probs in chests:
        row = {"Id": cid, "name": book.add(18000, zh, en), "cost_zuanshi": one, "cost_zuanshi_ten": ten}
        for q, p in enumerate(probs, 1):
            row["quality%d_prob" % q] = p / 100  # shares of one: the odds modal shows them as percentages
        rows.append(row)
    return rows


def store_rows():
    diamond = [(1, 60, 6), (2, 330, 30), (3, 750, 68)]
    gold = [(1, 2000, 0), (2, 12000, 100), (3, 30000, 240)]
    material = [(1, 46, 10, 50, 3), (2, 12, 10, 80, 3), (3, 45, 5, 100, 2), (4, 29, 20, 60, 3),
                (5, 27, 20, 60, 3), (6, 30, 20, 60, 3), (7, 47, 1, 90, 2), (8, 13, 5, 80, 2)]
    rows = []
    for i in range(max(len(diamond), len(gold), len(material))):
        d = diamond[i] if i < len(diamond) else (0, 0, 0)
        g = gold[i] if i < len(gold) else (0, 0, 0)
        m = material[i] if i < len(material) else (0, 0, 0, 0, 0)
        rows.append({"zuanshi_store_id": d[0], "zuanshi": d[1], "zuanshi_money": d[2],
                     "jinbi_store_id": g[0], "jinbi": g[1], "jinbi_zuanshi": g[2],
                     "material_store_id": m[0], "material_id": m[1], "material_num": m[2],
                     "material_zuanshi": m[3], "material_limit": m[4]})
    return rows


def sign_rows(book):
    days = [(1, 2000, 2, 50), (46, 10, 12, 10), (2, 50, 4, 5), (13, 5, 48, 1), (1, 5000, 2, 100),
            (12, 10, 50, 1), (2, 100, 31, 10)]
    rows = []
    for day, (mat, num, smat, snum) in enumerate(days):
        rows.append({"day": day, "name": book.add(18100, "第%d天" % (day + 1), "Day %d" % (day + 1)),
                     "material_id": mat, "num": num, "senior_material_id": smat, "senior_num": snum})
    return rows


def task_rows(book):
    tasks = [(1, "消耗{}点体力", "Spend {} stamina", 30, [1, 2], [2000, 20]),
             (2, "合成{}次晶石", "Merge crystals {} times", 3, [45, 2], [2, 20]),
             (3, "观看{}次广告", "Watch {} adverts", 3, [2], [30]),
             (4, "消灭{}只僵尸", "Defeat {} zombies", 500, [1, 46], [3000, 5]),
             (5, "开启{}次宝箱", "Open {} chests", 2, [47, 2], [1, 20]),
             (6, "观看{}次广告", "Watch {} adverts", 6, [13, 2], [5, 50])]
    rows = []
    for tid, zh, en, total, mats, nums in tasks:
        rows.append({"id": tid, "desc": book.add(18200, zh.replace("{}", str(total)), en.replace("{}", str(total))),
                     "total_num": total, "material_id": mats, "material_num": nums})
    return rows


def libao_rows(book):
    packs = [(1, "新手礼包", "Starter Gift", [1, 5000], [2, 100], [12, 20], [], 0, 1),
             (2, "铁壁礼包", "Iron Wall Pack", [27, 50], [28, 10], [1, 10000], [19], 300, 5),
             (3, "火力礼包", "Firepower Pack", [13, 20], [12, 30], [1, 20000], [], 400, 10),
             (4, "佣兵礼包", "Mercenary Pack", [31, 30], [30, 30], [1, 30000], [], 500, 15),
             (5, "装置礼包", "Device Pack", [29, 80], [47, 5], [1, 40000], [13], 680, 20),
             (6, "晶石礼包", "Crystal Pack", [50, 3], [45, 20], [48, 3], [], 880, 30),
             (7, "精英礼包", "Elite Pack", [13, 50], [12, 60], [31, 50], [21], 1280, 40),
             (8, "王者礼包", "Champion Pack", [50, 6], [48, 10], [1, 100000], [23], 1680, 50)]
    rows = []
    for pid, zh, en, m1, m2, m3, dev, cost, unlock in packs:
        rows.append({"id": pid, "name": book.add(18300, zh, en), "material1": m1, "material2": m2,
                     "material3": m3, "devicel4": dev, "cost_zuanshi": cost, "unlock_level": unlock})
    return rows


def lilian_rows(book):
    trials = [(1, "城墙保卫战", "Hold the Wall", "在限定时间内守住城墙。", "Hold the wall until time runs out.",
               3, 3, "27,28", "20,2", 6.0),
              (2, "左轮对决", "Revolver Duel", "与对手轮流开枪，看谁先倒下。", "Take turns with a rival; last one standing wins.",
               5, 3, "1,2", "5000,20", 0.0),
              (3, "装置试炼", "Device Trial", "只用装置抵挡僵尸潮。", "Stop the horde with devices alone.",
               8, 3, "29", "10", 5.0),
              (4, "佣兵试炼", "Mercenary Trial", "率领佣兵击退僵尸。", "Lead your mercenaries against the dead.",
               12, 3, "30,31", "10,4", 0.0)]
    rows = []
    for tid, zh, en, dzh, den, unlock, per_day, mats, nums, interval in trials:
        rows.append({"id": tid, "name": book.add(18400, zh, en), "desc": book.add(18450, dzh, den),
                     "reward_desc": "", "unlock_level": unlock, "day_num": per_day,
                     "reward_materials": mats, "reward_num": nums, "wave_interval": interval})
    return rows


def build_rows(book):
    builds = [(1, "招募并培养佣兵。", "Hire and train mercenaries.", 4, 2, 100),
              (2, "生产体力包。", "Produces stamina packs.", 2, 1, 60),
              (3, "进入各种试炼。", "Opens the trials.", 3, 2, 80),
              (4, "强化你的城墙。", "Strengthen your wall.", 1, 1, 50),
              (5, "学习和升级技能。", "Learn and level up skills.", 2, 1, 60),
              (6, "查看遇到过的僵尸。", "Browse the zombies you have met.", 1, 1, 40),
              (7, "制造核弹。", "Builds nukes.", 6, 4, 200),
              (8, "源源不断地产出金币。", "Keeps producing gold.", 5, 3, 150),
              (9, "与其他幸存者比拼。", "Compete with other survivors.", 8, 2, 120),
              (10, "与盟友并肩作战。", "Fight beside your allies.", 10, 2, 120)]
    return [{"id": bid, "sort": bid, "desc": book.add(18500, zh, en), "unlock_level": unlock,
             "build_time": hours, "cost": cost} for bid, zh, en, unlock, hours, cost in builds]


def house_level_rows():
    rows = []
    for level in range(1, P.HOUSE_MAX_LEVEL + 1):
        last = level == P.HOUSE_MAX_LEVEL
        rows.append({"level": level, "health": P.house_health(level), "defense": P.house_defense(level),
                     "levelup_cost": 0 if last else P.house_level_cost(level),
                     "stageup_cost": P.house_stage_cost(level)})
    return rows


def huodong_rows():
    rows = []
    rid = 1
    for tier, gold, diamonds in ((60, 3000, 10), (300, 10000, 40)):
        for day in range(1, 8):
            rows.append({"id": rid, "day": day, "name": "1495", "condition": tier,
                         "reward1": [1, gold + 500 * day], "reward2": [2, diamonds + 5 * day]})
            rid += 1
        for day in (2, 4, 6):
            rows.append({"id": rid, "day": day, "name": "1499", "condition": tier,
                         "reward1": [48 if tier == 300 else 47, day // 2 + (2 if tier == 300 else 0)], "reward2": []})
            rid += 1
    for n, cond in enumerate((100, 300, 600, 1000, 2000, 3000)):
        rows.append({"id": rid, "day": 0, "name": "1502", "condition": cond,
                     "reward1": [2, cond // 10], "reward2": [50, 1] if n >= 3 else []})
        rid += 1
    return rows


ACHIEVEMENTS = [
    (1, 10, "开箱新手", "Chest Opener", "开启{}次宝箱", "Open {} chests", 50),
    (2, 100, "开箱大师", "Chest Master", "开启{}次宝箱", "Open {} chests", 200),
    (3, 1000, "清道夫", "Cleaner", "消灭{}只僵尸", "Defeat {} zombies", 50),
    (4, 20000, "灭尸者", "Exterminator", "消灭{}只僵尸", "Defeat {} zombies", 300),
    (5, 10, "砌墙工", "Bricklayer", "城墙达到{}级", "Raise the wall to level {}", 50),
    (6, 50, "铜墙铁壁", "Iron Bastion", "城墙达到{}级", "Raise the wall to level {}", 300),
    (7, 3, "小队长", "Squad Leader", "拥有{}名佣兵", "Own {} mercenaries", 100),
    (8, 12, "佣兵之王", "Mercenary Lord", "拥有全部佣兵", "Own every mercenary", 500),
    (9, 10, "初出茅庐", "Rookie", "通过{}个关卡", "Clear {} levels", 50),
    (10, 50, "身经百战", "Veteran", "通过{}个关卡", "Clear {} levels", 300),
    (11, 5, "装置收藏家", "Device Collector", "收集{}种装置", "Collect {} kinds of device", 100),
    (12, 20, "机械大师", "Master Mechanic", "收集全部装置", "Collect every device", 500),
    (13, 3, "武器爱好者", "Gun Fan", "拥有{}把武器", "Own {} weapons", 100),
    (14, 14, "军火库", "Arsenal", "拥有全部武器", "Own every weapon", 500),
    (15, 1, "神枪手", "Sharpshooter", "赢得一场左轮对决", "Win a revolver duel", 100),
    (16, 10, "炼晶师", "Crystal Smith", "合成{}颗晶石", "Merge {} crystals", 100),
    (17, 100, "晶石大师", "Crystal Master", "合成{}颗晶石", "Merge {} crystals", 400),
]


def achievement_rows(book):
    rows = []
    for aid, count, zh, en, dzh, den, reward in ACHIEVEMENTS:
        rows.append({"id": aid, "match_count": count, "gamecenter_id": "holdout.achievement.%d" % aid,
                     "reward": reward, "name": book.add(18600, zh, en),
                     "desc": book.add(18650, dzh.replace("{}", str(count)), den.replace("{}", str(count)))})
    return rows
