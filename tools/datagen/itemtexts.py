"""Player-facing texts of crystals, house devices, mercenary skills and zombies (zh, en).

"{0}", "{1}" ... are filled by the screens with the row's parameters as they show them; "<1000>" and the
like stand for the name of that main skill and are replaced here.
"""

import re

PLACEHOLDER = re.compile(r"\{(\d+)\}")


def placeholders(text):
    return sorted({int(m) for m in PLACEHOLDER.findall(text)})


def require_placeholders(what, texts, count, unused=()):
    """Every text shows exactly the parameters 0..count-1 that the rules read (minus `unused`)."""
    want = [i for i in range(count) if i not in unused]
    for t in texts:
        if placeholders(t) != want:
            raise SystemExit("%s: text %r shows parameters %s, the row gives %s" % (what, t, placeholders(t), want))


# ---- crystals ------------------------------------------------------------------------------
# by crystal kind (the class serving the id); several ids of one kind share its text

_NO_EFFECT = ("沉睡的晶石：没有战斗效果", "Dormant crystal: no battle effect")
NO_EFFECT_KINDS = {5, 24, 28, 29, 30, 32, 69, 71, 72, 75}
# kinds whose single parameter the rules do not read
UNUSED_PARAM_KINDS = {74, 94, 95, 211, 223}

_DAMAGE_SKILL = {9: 1000, 10: 2000, 11: 3000, 26: 4000, 27: 5000, 48: 6000, 49: 7000, 78: 8000,
                 79: 9000, 101: 10000, 102: 11000, 123: 12000, 124: 13000}
_COOLDOWN_SKILL = {146: 2000, 150: 3000, 157: 4000, 161: 5000, 167: 6000, 173: 7000, 179: 8000,
                   185: 9000, 191: 10000, 197: 11000, 204: 12000, 209: 13000, 215: 15000}
_DAMAGE_TYPES = {14: ("冰冻", "Ice"), 15: ("火焰", "Fire"), 16: ("电击", "Electric"), 17: ("风系", "Wind"),
                 18: ("物理", "Physical"), 19: ("能量", "Energy"), 20: ("枪械", "Weapon")}

CRYSTAL_TEXTS = {
    1: ("对受负面效果影响的敌人伤害+{0}", "+{0} damage to enemies under a negative effect"),
    2: ("对首领和精英伤害+{0}", "+{0} damage to bosses and elites"),
    3: ("技能伤害随机变化，幅度在-20%到+{0}之间", "Skill damage varies at random from -20% to +{0}"),
    4: ("暴击时额外造成目标最大生命{0}的伤害", "Critical hits also deal {0} of the target's max health"),
    6: ("城墙生命低于30%时伤害+{0}", "+{0} damage while the wall is below 30% health"),
    7: ("对远程攻击的敌人伤害+{0}", "+{0} damage to ranged enemies"),
    8: ("每消灭一个敌人，城墙恢复{0}点生命", "The wall heals {0} for every kill"),
    12: ("攻击+{0}", "Attack +{0}"),
    13: ("暴击率+{0}", "Critical chance +{0}"),
    21: ("爆炸伤害+{0}", "Blast damage +{0}"),
    22: ("对生命不低于70%的敌人伤害+{0}", "+{0} damage to enemies at 70% health or more"),
    23: ("负面效果持续时间+{0}", "Negative effects last {0} longer"),
    70: ("佣兵伤害+{0}", "Mercenary damage +{0}"),
    73: ("城墙每损失{0}的生命，召来一架轰炸机；已学会<10000>时改为立即释放一次",
         "For every {0} of wall health lost a bomber flies in; with <10000> learned it fires at once"),
    74: ("城墙每损失4%的生命，派出一辆战车", "For every 4% of wall health lost a war chariot rolls out"),
    76: ("消灭首领或精英时，城墙恢复{0}的最大生命", "Killing a boss or elite heals the wall by {0} of its max health"),
    77: ("每波结束时，城墙恢复{0}的最大生命", "At the end of each wave the wall heals {0} of its max health"),
    94: ("每次命中额外造成目标最大生命4%的伤害", "Every hit also deals 4% of the target's max health"),
    95: ("战斗开始时立即选择一个技能", "Pick one skill as the battle starts"),
    97: ("城墙每损失20%的生命，派出{0}辆战车", "For every 20% of wall health lost, {0} war chariots roll out"),
    117: ("所有技能的飞行速度+{0}", "Every skill travels {0} faster"),
    118: ("命中时有{0}的几率把敌人击退到战场顶端", "Hits have a {0} chance to throw the enemy back to the top of the field"),
    137: ("<1000>的燃烧每秒多造成目标最大生命{0}的伤害", "<1000> burning deals {0} more of the target's max health per second"),
    138: ("<1000>命中时有{0}的几率留下燃烧弹坑", "<1000> hits have a {0} chance to leave a burning crater"),
    139: ("<1000>的爆炸伤害和爆炸范围+{0}", "<1000> blast damage and blast size +{0}"),
    140: ("<1000>的弹片使敌人燃烧{0}秒", "<1000> shrapnel sets enemies burning for {0} s"),
    141: ("<1000>穿透+{0}", "<1000> pierce +{0}"),
    142: ("<1000>命中时分出一枚小炮弹飞向另一个敌人，造成本次伤害的{0}",
          "<1000> hits split off a small shell at another enemy for {0} of the hit's damage"),
    143: ("<2000>有{0}的几率优先瞄准远程敌人", "<2000> has a {0} chance to aim at a ranged enemy first"),
    144: ("<2000>的减速时间+{0}秒", "<2000> slows {0} s longer"),
    145: ("<2000>每次多发射{0}枚导弹", "<2000> launches {0} more missiles"),
    147: ("<2000>的冻结时间+{0}秒", "<2000> freezes {0} s longer"),
    148: ("<2000>的导弹有{0}的几率多穿透1个敌人", "<2000> missiles have a {0} chance to pierce one more enemy"),
    149: ("<3000>的节点落雷+{0}道", "<3000> link blasts call {0} more strikes"),
    151: ("<3000>的麻痹时间+{0}秒", "<3000> paralyses {0} s longer"),
    152: ("<3000>永久等级不高于25级时，伤害提升60%减去{0}",
          "While <3000> is at permanent level 25 or lower, its damage rises by 60% minus {0}"),
    153: ("<3000>的链节有{0}的几率引发爆炸", "<3000> links have a {0} chance to explode"),
    154: ("<3000>每次多发射{0}道电链", "<3000> casts {0} more chains"),
    155: ("<4000>撞击眩晕的几率+{0}", "<4000> rams are {0} more likely to stun"),
    156: ("<4000>的减速时间+{0}秒", "<4000> slows {0} s longer"),
    158: ("<4000>的锯齿飞盘有{0}的几率使敌人流血5秒，每秒损失1%最大生命",
          "<4000> saw discs have a {0} chance to make enemies bleed 1% of max health per second for 5 s"),
    159: ("被<4000>撞击的敌人额外承受的伤害+{0}", "Enemies rammed by <4000> take {0} more extra damage"),
    160: ("选择重装战车后，<4000>撞击生命低于{1}的普通敌人时有{0}的几率直接消灭",
          "With the armoured chariot, <4000> has a {0} chance to finish ordinary enemies below {1} health"),
    162: ("<5000>追加的紫色光束效果+{0}", "<5000> purple follow-up beams: effect +{0}"),
    163: ("<5000>有{0}的几率使敌人致盲{1}秒", "<5000> has a {0} chance to blind enemies for {1} s"),
    164: ("<5000>的强力减速时间+{0}秒", "<5000> sharp slow lasts {0} s longer"),
    165: ("被<5000>击中的敌人额外承受的伤害+{0}", "Enemies struck by <5000> take {0} more extra damage"),
    166: ("<5000>在冻结敌人身上的折射效果+{0}", "<5000> refraction off frozen enemies: effect +{0}"),
    168: ("<6000>吞噬普通敌人的几率+{0}", "<6000> is {0} more likely to swallow ordinary enemies"),
    169: ("<6000>把普通敌人抛回远处的几率+{0}", "<6000> is {0} more likely to fling ordinary enemies far back"),
    170: ("对<6000>范围内的敌人伤害+{0}", "+{0} damage to enemies inside <6000>"),
    171: ("小黑洞关闭时必定爆炸，爆炸伤害系数+{0}", "Small wells always explode as they close, blast damage factor +{0}"),
    172: ("<6000>的持续时间+{0}秒", "<6000> lasts {0} s longer"),
    174: ("<7000>的冰刺有{0}的几率冻结敌人{1}秒", "<7000> ice shards have a {0} chance to freeze enemies for {1} s"),
    175: ("<7000>伤害+{0}，范围+{1}", "<7000> damage +{0}, size +{1}"),
    176: ("<7000>卷起冰霜飓风的几率+{0}", "<7000> is {0} more likely to raise an icy tempest"),
    177: ("<7000>的冰刺使敌人减速50%，持续{0}秒", "<7000> ice shards slow enemies by 50% for {0} s"),
    178: ("<7000>的冰刺穿透+{0}", "<7000> ice shards pierce +{0}"),
    180: ("<8000>消灭敌人时，所有冷却中的技能减少{0}的冷却时间",
          "A kill by <8000> takes {0} of its cooldown off every skill still cooling down"),
    181: ("<8000>落下时有{0}的几率在另一个敌人身上再落一次", "Each <8000> has a {0} chance to strike another enemy as well"),
    182: ("<8000>的溅射范围+{0}，溅射伤害+{1}", "<8000> splash size +{0}, splash damage +{1}"),
    183: ("<8000>抛出电球的几率+{0}", "<8000> is {0} more likely to throw electric balls"),
    184: ("<8000>的麻痹时间+{0}秒", "<8000> paralyses {0} s longer"),
    186: ("<9000>伤害+{0}，击退距离+{1}", "<9000> damage +{0}, knock-back +{1}"),
    187: ("<9000>致盲的几率+{0}", "<9000> is {0} more likely to blind"),
    188: ("<9000>的停留时间+{0}秒", "<9000> stays {0} s longer"),
    189: ("<9000>穿透+{0}", "<9000> pierce +{0}"),
    190: ("<9000>停留结束后，每{0}秒向随机敌人放出一道小旋风，穿透{1}个敌人",
          "After <9000> stops it sends a small cyclone at a random enemy every {0} s, piercing {1}"),
    192: ("<10000>伤害+{0}，爆炸范围+{1}", "<10000> damage +{0}, blast size +{1}"),
    193: ("<10000>的燃烧弹坑使敌人燃烧{1}秒，每秒损失{0}的最大生命",
          "<10000> burning craters set enemies burning for {1} s, losing {0} of max health per second"),
    194: ("<10000>的眩晕时间+{0}秒", "<10000> stuns {0} s longer"),
    195: ("<10000>的致盲时间+{0}秒", "<10000> blinds {0} s longer"),
    196: ("<10000>每轮的第一枚炸弹使敌人在{0}秒内受到的伤害+{1}",
          "The first bomb of each <10000> pass makes enemies take {1} more damage for {0} s"),
    198: ("<11000>伤害+{0}，效果+{1}", "<11000> damage +{0}, effect +{1}"),
    199: ("命中燃烧中的敌人时，其燃烧每秒多损失{0}的最大生命，可叠加",
          "Hitting a burning enemy makes its burning take {0} more of max health per second, stacking"),
    200: ("对受负面效果影响的敌人伤害+{0}", "+{0} damage to enemies under a negative effect"),
    201: ("<11000>的眩晕时间+{0}秒", "<11000> stuns {0} s longer"),
    202: ("<11000>的小飓风使敌人眩晕{0}秒", "<11000> small tempests stun enemies for {0} s"),
    203: ("<12000>的持续时间+{0}秒", "<12000> lasts {0} s longer"),
    205: ("<12000>的点燃时间+{0}秒", "<12000> burns {0} s longer"),
    206: ("<12000>的火焰地雷伤害+{0}", "<12000> fire mine damage +{0}"),
    207: ("<12000>的火焰地雷爆炸范围+{0}", "<12000> fire mine blast size +{0}"),
    208: ("<12000>留下火焰地雷的几率+{0}", "<12000> is {0} more likely to leave fire mines"),
    210: ("<13000>的移动速度+{0}", "<13000> moves {0} faster"),
    211: ("<13000>每消灭一个敌人，本场战斗中冷却缩短0.1秒", "Every kill by <13000> cuts its cooldown by 0.1 s for the battle"),
    212: ("<13000>每命中20次引发一次爆炸，造成英雄攻击{0}的伤害",
          "Every 20th <13000> hit sets off a blast dealing {0} of the hero's attack"),
    213: ("小锯刃每次重新瞄准伤害+{0}，最多+{1}", "Small saws gain +{0} damage on every new aim, up to +{1}"),
    214: ("<13000>命中时有{0}的几率驱散敌人的持续治疗", "<13000> hits have a {0} chance to strip the enemy's healing over time"),
    216: ("<15000>有{0}的几率向目标旁的敌人分出第二道射线", "<15000> has a {0} chance to fork a second ray at the enemy next to its target"),
    217: ("<15000>折射分支的效果+{0}", "<15000> refracted branches: effect +{0}"),
    218: ("<15000>的持续时间+{0}秒", "<15000> lasts {0} s longer"),
    219: ("<15000>折射分支的伤害+{0}", "<15000> refracted branch damage +{0}"),
    220: ("被<15000>锁定的敌人额外承受的伤害+{0}", "The enemy held by <15000> takes {0} more extra damage"),
    221: ("有{0}的几率挡下敌人对防御的削减", "A {0} chance to block an enemy's attempt to change your defence"),
    222: ("敌人受到的治疗-{0}", "Enemies are healed {0} less"),
    223: ("命中有护甲的敌人时无视护甲，并可多穿透1个敌人", "Hits on armoured enemies ignore armour and pierce one more enemy"),
    224: ("敌人反弹回来的子弹伤害-{0}", "Bullets sent back by enemies deal {0} less damage"),
    225: ("有{0}的几率把敌人的投射物反弹回去", "A {0} chance to send enemy projectiles back"),
    226: ("有{0}的几率使木乃伊无法复活", "A {0} chance that a mummy does not rise again"),
    227: ("城墙生命+{0}，防御+{1}", "Wall health +{0}, defence +{1}"),
    233: ("所有技能附加效果的触发几率+{0}", "Every skill side effect is {0} more likely"),
    234: ("有{0}的几率使普通敌人的远程攻击无效", "A {0} chance to void a ranged attack of an ordinary enemy"),
    235: ("有{0}的几率阻止操纵者把佣兵送走", "A {0} chance to stop the Puppeteer sending a mercenary away"),
    236: ("受到敌人的伤害-{0}", "Damage taken from enemies -{0}"),
}
for _kind, _skill in _DAMAGE_SKILL.items():
    CRYSTAL_TEXTS[_kind] = ("<%d>伤害+{0}" % _skill, "<%d> damage +{0}" % _skill)
for _kind, _skill in _COOLDOWN_SKILL.items():
    CRYSTAL_TEXTS[_kind] = ("<%d>冷却-{0}秒" % _skill, "<%d> cooldown -{0} s" % _skill)
for _kind, (_zh, _en) in _DAMAGE_TYPES.items():
    CRYSTAL_TEXTS[_kind] = (_zh + "伤害+{0}", _en + " damage +{0}")
for _kind in NO_EFFECT_KINDS:
    CRYSTAL_TEXTS[_kind] = _NO_EFFECT


def with_skill_names(text, names, lang):
    """Replaces "<1000>" and the like by the main skill's name (lang 0 zh, 1 en)."""
    return re.sub(r"<(\d+)>", lambda m: names[int(m.group(1))][lang], text)


# ---- house devices -------------------------------------------------------------------------
# by device id; the parameters are those of the quality text, split at ","

DEVICE_TEXTS = {
    1: ("每12秒重新铺设地雷，排数等于品质；地雷爆炸造成{1}的装置伤害并击退敌人",
        "Lays fresh mines every 12 s, one row per quality step; each blast deals {1} device damage and knocks back"),
    2: ("每14秒重新铺设冰冻陷阱，排数等于品质；踩中的敌人被冻结{1}秒",
        "Lays fresh frost traps every 14 s, one row per quality step; an enemy that steps on one freezes for {1} s"),
    3: ("铺设{0}组地刺，范围内的敌人每秒受到{1}的装置伤害",
        "Lays {0} spike beds; enemies on them take {1} device damage every second"),
    4: ("竖起{0}对电塔，电弧造成{1}的装置伤害并使敌人减速70%，持续{2}秒",
        "Raises {0} pylon pairs; their arc deals {1} device damage and slows enemies by 70% for {2} s"),
    5: ("敌人踏入时升起绞肉机，停留{0}秒，每秒造成{1}的装置伤害，{2}秒后再次就绪",
        "Rises when enemies step in, stays {0} s dealing {1} device damage per second, ready again {2} s later"),
    6: ("敌人踏入时推土机冲出，造成{0}的装置伤害，{1}秒后再次就绪",
        "Charges out when enemies step in, dealing {0} device damage; ready again {1} s later"),
    7: ("攻击城墙的敌人受到{0}的装置伤害", "Enemies that hit the wall take {0} device damage"),
    8: ("流星锤绕城墙挥舞，锤头造成{0}的装置伤害，锁链造成其40%",
         "Swings around the wall: the ball deals {0} device damage, the chain 40% of that"),
    9: ("弹出拳击手套，造成{0}的装置伤害并击退敌人", "Punches out, dealing {0} device damage and knocking back"),
    10: ("射出越飞越大的电磁球，造成{0}的装置伤害", "Fires a growing magnetic ball that deals {0} device damage"),
    11: ("锁定目标连续开炮，每发造成{0}的装置伤害", "Locks on and fires shell after shell, each dealing {0} device damage"),
    12: ("喷火{0}秒，每秒造成{1}的装置伤害并点燃敌人", "Breathes fire for {0} s, dealing {1} device damage per second and igniting"),
    13: ("向一个随机敌人发射激光{0}秒，每秒造成{1}的装置伤害",
         "Beams a random enemy for {0} s, dealing {1} device damage per second"),
    14: ("连续投出3个雪球，每个造成{0}的装置伤害，并使敌人减速70%，持续{1}秒",
         "Throws three snowballs, each dealing {0} device damage and slowing by 70% for {1} s"),
    15: ("拉满弓弦射出箭矢，造成{0}的装置伤害", "Draws and looses a bolt that deals {0} device damage"),
    19: ("城墙生命+{0}", "Wall health +{0}"),
    20: ("城墙防御+{0}", "Wall defence +{0}"),
    21: ("战斗开始时为城墙加上相当于其生命{0}的护盾", "The battle starts with a shield worth {0} of the wall's health"),
    22: ("每{0}秒为城墙修复{1}点生命", "Repairs {1} wall health every {0} s"),
    23: ("敌人的投射物击中城墙时，有{0}的几率被弹回", "Enemy projectiles that reach the wall have a {0} chance to bounce back"),
}
# devices whose first parameter the rules do not read (the quality sets the rows)
DEVICE_UNUSED = {1: (0,), 2: (0,)}


# ---- mercenaries -------------------------------------------------------------------------------
# skill 1 shows (cooldown, damage factor), skill 2 (param 0, 1, 2); skills 3 to 6 show no numbers.
# (skill 2 name, skill 1 text, skill 2 text, unused skill-2 params, skill 3..6 texts)

MERC_TEXTS = {
    1: (("眩晕弹", "Stun Bomb"),
        ("每{0}秒向两个敌人投出手雷，伤害系数{1}", "Throws grenades at two enemies every {0} s, damage factor {1}"),
        ("每{0}秒投出弹跳的眩晕弹，落地{1}次（取整），每次眩晕敌人2秒，最后爆炸造成系数{2}的伤害",
         "Every {0} s throws a stun bomb that lands {1} times (rounded), stunning for 2 s each time, then explodes for damage factor {2}"),
        (),
        [("眩晕弹爆炸伤害+20%", "Stun bomb blast +20%"), ("眩晕弹多落地2次", "The stun bomb lands two more times"),
         ("眩晕弹爆炸范围扩大30%", "Stun bomb blast 30% wider"), ("眩晕时间延长到4秒", "Stuns last 4 s")]),
    2: (("连锁电弧", "Chain Arcs"),
        ("每{0}秒射出3枚飞镖，每枚伤害系数{1}，最多穿透3个敌人",
         "Every {0} s throws three darts, damage factor {1} each, piercing up to three enemies"),
        ("相邻飞镖之间拉出电弧，触碰的敌人受到系数{0}的伤害", "Arcs link neighbouring darts and deal damage factor {0} to whatever they touch"),
        (1, 2),
        [("一次射出5枚飞镖", "Five darts per throw"), ("飞镖伤害+25%", "Dart damage +25%"),
         ("电弧伤害+20%", "Arc damage +20%"), ("电弧有41%的几率麻痹敌人4秒", "Arcs have a 41% chance to paralyse for 4 s")]),
    3: (("燃烧弹头", "Incendiary Rounds"),
        ("每{0}秒从炮臂射出5枚追踪子弹，每枚伤害系数{1}", "Every {0} s fires five homing bullets from the gun arm, damage factor {1} each"),
        ("子弹点燃敌人{1}秒，每秒损失相当于最大生命×{0}的生命", "Bullets set enemies burning for {1} s, losing max health × {0} every second"),
        (2,),
        [("多射出2枚子弹", "Two more bullets"), ("点燃时间延长5秒", "Burning lasts 5 s longer"),
         ("再多射出2枚子弹", "Two more bullets again"), ("又多射出2枚子弹", "And two more bullets")]),
    4: (("现场维修", "Field Repairs"),
        ("每{0}秒扔出扳手，伤害系数{1}", "Throws a wrench every {0} s, damage factor {1}"),
        ("每秒为城墙修复{0}点生命（取整）", "Repairs {0} wall health every second (rounded)"),
        (1, 2),
        [("城墙生命低于80%时紧急修复5%最大生命，每场一次", "Below 80% wall health, an emergency repair of 5% max health, once a battle"),
         ("城墙生命低于50%时紧急修复10%最大生命，每场一次", "Below 50%, an emergency repair of 10%, once a battle"),
         ("城墙生命低于20%时紧急修复15%最大生命，每场一次", "Below 20%, an emergency repair of 15%, once a battle"),
         ("每秒修复量+10", "Repairs 10 more per second")]),
    5: (("战歌", "War Song"),
        ("每{0}秒弹出火球，爆炸伤害系数{1}", "Every {0} s lobs a fireball that bursts for damage factor {1}"),
        ("每{0}秒休息后演奏{2}秒，演奏时英雄的攻击冷却缩短{1}倍",
         "After each {0} s rest plays for {2} s, cutting the hero's attack cooldown by {1} of itself"),
        (),
        [("城墙防御+20%", "Wall defence +20%"), ("城墙装置冷却-20%", "House devices cool down 20% faster"),
         ("火球使敌人眩晕2秒", "Fireballs stun for 2 s"), ("攻击城墙的敌人攻击冷却延长50%", "Enemies that hit the wall attack 50% slower")]),
    6: (("滚桶", "Rolling Drums"),
        ("每{0}秒投出油桶，爆炸伤害系数{1}", "Every {0} s tosses an oil drum that explodes for damage factor {1}"),
        ("每{0}秒让3个油桶沿3条路线滚上战场，碾压伤害系数{1}，最后爆炸伤害系数{2}",
         "Every {0} s rolls three drums up three lanes: crushing damage factor {1}, final blast damage factor {2}"),
        (),
        [("滚桶爆炸伤害+20%", "Drum blast +20%"), ("爆炸处留下火焰地带8秒，每秒灼烧1%最大生命", "Blasts leave a fire field for 8 s, burning 1% of max health per second"),
         ("改为5条路线", "Five lanes instead of three"), ("火焰地带每秒灼烧2%最大生命", "Fire fields burn 2% of max health per second")]),
    7: (("子母弹", "Cluster Bombs"),
        ("每{0}秒射出一发子弹，伤害系数{1}", "Fires a bullet every {0} s, damage factor {1}"),
        ("每{0}秒向两个目标发射炸弹，每枚炸开后向{1}个随机敌人射出子弹，伤害系数{2}",
         "Every {0} s fires bombs at two targets; each bursts into bullets at {1} random enemies, damage factor {2}"),
        (),
        [("同时发射3枚炸弹", "Three bombs at once"), ("子弹有51%的几率麻痹敌人2秒", "Bullets have a 51% chance to paralyse for 2 s"),
         ("子弹穿透3个敌人", "Bullets pierce three enemies"), ("子弹反弹1次", "Bullets bounce once")]),
    8: (("反射光束", "Reflecting Beams"),
        ("每{0}秒射出一发子弹，伤害系数{1}", "Fires a bullet every {0} s, damage factor {1}"),
        ("每{0}秒向{1}个随机敌人射出光束，光束在屏幕边缘反射，伤害系数{2}",
         "Every {0} s fires beams at {1} random enemies that reflect off the screen edges, damage factor {2}"),
        (),
        [("多反射1次", "One more reflection"), ("多1道光束", "One more beam"),
         ("再多反射1次", "Another reflection"), ("光束有50%的几率麻痹敌人2秒", "Beams have a 50% chance to paralyse for 2 s")]),
    9: (("影斩", "Shadow Slashes"),
        ("每{0}秒掷出飞刃，伤害系数{1}", "Throws a blade every {0} s, damage factor {1}"),
        ("每{0}秒对{1}个目标发动两轮斩击，每次伤害系数{2}",
         "Every {0} s slashes {1} targets in two waves, damage factor {2} per slash"),
        (),
        [("斩击目标+3", "Three more targets"), ("斩击伤害+30%", "Slash damage +30%"),
         ("斩击目标再+3", "Three more targets again"), ("斩击约有40%的几率直接消灭受负面效果影响的普通敌人", "Slashes finish about two in five ordinary enemies under a negative effect")]),
    10: (("冰浪", "Ice Wave"),
         ("每{0}秒掷出穿透刀刃，伤害系数{1}", "Throws a piercing blade every {0} s, damage factor {1}"),
         ("每{0}秒掀起穿透冰浪，造成系数{1}的冰冻伤害并击退敌人",
          "Every {0} s sends a piercing ice wave that deals ice damage factor {1} and knocks back"),
         (2,),
         [("冰浪伤害+25%", "Ice wave damage +25%"), ("每8秒额外掀起两道冰浪", "Two extra ice waves every 8 s"),
          ("冰浪可以冻结敌人", "Ice waves can freeze"), ("冻结时间延长", "Longer freezes")]),
    11: (("扇形炮击", "Shell Fan"),
         ("每{0}秒装填轨道炮弹，爆炸伤害系数{1}", "Loads rail shells every {0} s, each blast damage factor {1}"),
         ("每{0}秒再加1.6秒射出{1}发扇形炮弹（取整），爆炸伤害系数{2}",
          "Every {0} s plus 1.6 s fires a fan of {1} shells (rounded), blast damage factor {2}"),
         (),
         [("扇形炮弹爆炸伤害+30%", "Shell fan blast +30%"), ("多1发炮弹", "One more shell"),
          ("爆炸范围扩大20%", "Blasts 20% wider"), ("再多1发炮弹", "Another shell")]),
    12: (("冰锤旋风", "Hammer Whirlwind"),
         ("每{0}秒挥出旋转铁锤，伤害系数{1}", "Swings a spinning hammer every {0} s, damage factor {1}"),
         ("每{0}秒跃向城墙化为旋风，持续{2}秒，每秒伤害系数{1}",
          "Every {0} s leaps to the wall and becomes a whirlwind for {2} s, damage factor {1} per second"),
         (),
         [("旋风有51%的几率冻结敌人", "The whirlwind has a 51% chance to freeze"), ("旋风持续时间+3秒", "The whirlwind lasts 3 s longer"),
          ("旋风伤害+30%", "Whirlwind damage +30%"), ("冻结时间延长", "Longer freezes")]),
}


# ---- zombies ---------------------------------------------------------------------------------
# what a kind does, by ordinary kind (its elite shares the ability) and by boss

ZOMBIE_ABILITIES = {
    1: ("飞行时左右摇摆，躲开地面技能", "zig-zags through the air and dodges ground skills"),
    2: ("缓慢而顽强地走向城墙", "walks slowly and stubbornly at the wall"),
    3: ("摇摇晃晃，从远处投掷酒瓶", "staggers along and throws bottles from afar"),
    4: ("冲到城墙边自爆，炸伤城墙和周围的僵尸", "runs to the wall and blows itself up, hurting the wall and nearby zombies"),
    5: ("生命值很高，能扛住大量伤害", "has plenty of health and soaks up damage"),
    6: ("跑得飞快", "runs very fast"),
    7: ("体型庞大，横冲直撞", "is big and barges through"),
    8: ("电锯能无视部分防御", "saws through part of the wall's defence"),
    9: ("死亡时分裂成两只小怪", "splits into two small spawn when it dies"),
    10: ("为身边的僵尸张开护盾", "raises shields over the zombies around it"),
    11: ("治疗身边的僵尸", "heals the zombies around it"),
    12: ("鼓声让身边的僵尸移动更快", "drums the zombies around it into a faster march"),
    13: ("浑身带电", "crackles with electricity"),
    14: ("头颅冻得结结实实", "has a head frozen solid"),
    15: ("身体炽热如熔岩", "glows like molten rock"),
    16: ("披着厚重的铁甲", "wears heavy iron plate"),
    17: ("会不断为自己恢复生命", "keeps healing itself"),
    18: ("弹跳着越过障碍", "bounces over obstacles"),
    19: ("把子弹反射回城墙", "reflects bullets back at the wall"),
    20: ("濒死时爆发最后的力量", "finds a last burst of strength when near death"),
    21: ("每次攻击削减城墙防御，最多叠加20层", "shreds the wall's defence with every hit, up to 20 stacks"),
    22: ("潜入地下，钻出前无法被攻击", "tunnels underground and cannot be hit until it surfaces"),
    23: ("分裂出来的小怪，身体虚弱", "a weak piece split off a bigger zombie"),
    47: ("能拆除城墙前的地雷", "defuses the mines in front of the wall"),
    48: ("干扰治疗，使城墙受到的治疗减少", "jams healing: the wall is healed less"),
    49: ("吸收能量伤害后变得更强大", "grows stronger on the energy damage it absorbs"),
    50: ("背着坚硬的龟壳", "carries a hard shell"),
    51: ("被消灭后会复活一次", "rises once more after it is killed"),
    52: ("步伐古怪，难以预测", "moves with odd, hard-to-read steps"),
    53: ("会瞬间闪现到前方", "blinks forward in an instant"),
    61: ("力大无穷，重击城墙", "is hugely strong and pounds the wall"),
}
ELITE_ABILITIES = {
    26: ("投掷使人眩晕的酒瓶", "throws bottles that stun"),
    34: ("持续治疗周围所有僵尸", "heals every zombie around it over time"),
    36: ("放出扇形电击，麻痹目标", "fans out electric bolts that paralyse"),
    44: ("能把英雄的战车扔回城墙", "throws the hero's war chariots back at the wall"),
    62: ("投出麻痹飞刺", "throws paralysing spines"),
    63: ("生命降到80%、60%、40%、20%时缩进龟壳", "withdraws into its shell at 80%, 60%, 40% and 20% health"),
}
# resistance columns as the descriptions name them
PROOF_NAMES = {"gun_proof": ("枪械", "weapon"), "fire_proof": ("火焰", "fire"), "ice_proof": ("冰冻", "ice"),
               "wind_proof": ("风系", "wind"), "electric_proof": ("电击", "electric"),
               "energy_proof": ("能量", "energy"), "physical_proof": ("物理", "physical"),
               "blast_proof": ("爆炸", "blast")}

BOSS_ABILITIES = {
    64: ("每次齐射三枚核弹，核弹击中城墙造成其50%生命的伤害；被击落时炸伤周围僵尸",
         "fires volleys of three nukes; a nuke that reaches the wall takes 50% of its health, one shot down hurts the zombies around it"),
    65: ("被消灭后分裂，最多分裂5代", "splits when killed, for up to five generations"),
    66: ("把佣兵送走，或向炮台和佣兵射出麻痹10秒的弹体", "sends a mercenary away or fires bolts that paralyse a turret or mercenary for 10 s"),
    67: ("预警3秒后射出光束，直接消灭触碰到的一切", "after a 3 s warning fires a beam that destroys whatever it touches"),
    68: ("挥舞巨大的屠刀猛砍城墙", "hacks at the wall with a huge cleaver"),
    69: ("每5秒射出9枚扇形眩晕针，每7秒齐射10发子弹", "fans out 9 stun needles every 5 s and fires 10-bullet salvos every 7 s"),
    70: ("浑身腐烂，生命极其顽强", "is rotten through and terribly hard to kill"),
    71: ("三次致命横扫后钻入地下8秒，每秒恢复2%生命并召唤掘地者",
         "makes three killing sweeps, then goes underground for 8 s, healing 2% per second and calling up burrowers"),
}
