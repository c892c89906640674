"""Sound clips played by id ("Audio/<id>"), with their lengths in seconds."""

MUSIC = {
    "主界面背景音乐": 96.0,
    "战斗音乐随机调用1": 120.0,
    "战斗音乐随机调用2": 112.0,
    "战斗音乐随机调用3": 128.0,
    "失败界面背景音乐": 8.0,
    "胜利音乐": 6.5,
}

# Looped effects: one pass of the loop.
LOOPS = {
    "进入关卡背景音效循环播放": 30.0,
    "黑洞技能循环用": 3.0,
    "绞肉机音效": 2.0,
    "火焰喷射器循环": 2.0,
    "直升机瞬间": 3.0,
    "老虎机转动音效": 2.4,
    "进阶蓄力": 1.5,
}

INTERFACE = {
    "通用按钮音效": 0.15,
    "关闭按钮音效": 0.2,
    "升级和进阶音效": 1.2,
    "结算界面钻石飞向小金猪时候": 0.9,
    "装备界面脱下或穿上瞬间": 0.4,
    "晶核放入镶嵌槽瞬间": 0.5,
    "点击各种图标时瞬间": 0.15,
    "建筑落地": 0.6,
    "箭头切换频繁播放": 0.1,
    "空枪扣扳机音效": 0.3,
    "扔枪给对面瞬间": 0.5,
    "宝箱蓄力": 1.1,
}

BATTLE = {
    "警告": 2.0,
    "BOSS死亡1": 1.8,
    "BOSS死亡2": 2.1,
    "BOSS出场落地瞬间音效": 1.2,
    "BOSS普攻命中城墙音效": 0.6,
    "肌霸电锯死亡音效": 1.1,
    "双头僵尸死亡瞬间": 0.9,
    "核弹爆炸用这个吧": 2.5,
    "爆炸通用音效1": 0.8,
    "城墙被酒瓶子命中": 0.5,
    "枪械技能华丽谢幕": 1.6,
    "战车技能瞬间": 1.0,
    "灼烧弹命中瞬间": 0.6,
    "灼烧弹瞬间": 0.5,
    "脉冲激光瞬间": 0.8,
    "冰暴技能": 1.0,
    "冻结飞弹释放瞬间": 0.5,
    "旋风冲刺": 0.9,
    "喷火技能瞬间": 0.8,
    "拳击音效": 0.3,
    "流星锤": 0.4,
    "电爆弹爆炸瞬间": 0.9,
    "装置电磁炮": 0.5,
    "雪人攻击瞬间": 0.4,
    "重机枪": 0.2,
    "装置驽": 0.4,
    "鸡": 0.6,
    "电镖普攻瞬间": 0.3,
    "电磁专家普攻音效": 0.3,
    "电磁传导瞬间": 0.6,
    "疾风战士普攻和技能音效": 0.4,
    "疾风战士普攻和技能命中敌人瞬间": 0.3,
    "操控者BOSS放技能瞬间50%概率": 1.4,
    "工程师佣兵普攻": 0.3,
    "吉他手普攻音效": 0.7,
    "油桶佣兵扔油桶瞬间": 0.4,
}

ZOMBIE_DEATHS = 7   # "男女僵尸死亡随机1" .. 7
VOICES = range(1, 7)  # "戴夫语1" .. 6


def weapon_audio_id(weapon_id):
    return {10: 6, 11: 7}.get(weapon_id, weapon_id)


def clips(weapon_ids):
    out = {}
    for group in (MUSIC, LOOPS, INTERFACE, BATTLE):
        for name, length in group.items():
            out[name] = length
    for i in range(1, ZOMBIE_DEATHS + 1):
        out["男女僵尸死亡随机%d" % i] = round(0.7 + 0.05 * i, 2)
    for i in VOICES:
        out["戴夫语%d" % i] = round(1.5 + 0.2 * i, 2)
    for wid in weapon_ids:
        aid = weapon_audio_id(wid)
        out["weapon%d" % aid] = 0.12 if aid != 7 else 2.0  # 7 is a looped burst, stopped on empty
    return {"Audio/" + k: {"Length": v} for k, v in out.items()}
