"""The text book: every text id with its Chinese and English text.

Ids the code uses are fixed (CODE_TEXTS); table texts get ids from a block per table.
The traditional Chinese column is converted from the simplified one by Debian's OpenCC.
"""

import shutil
import subprocess

LANG_COLUMNS = ["zh", "zh_tw", "en", "ja", "han", "fa", "ew", "pty", "xby", "de"]

# Text ids shown by the code, with their texts. "{}" and "{0}" are filled by the code.
CODE_TEXTS = {
    "448": ("普通", "Common"),
    "449": ("优良", "Fine"),
    "450": ("稀有", "Rare"),
    "451": ("史诗", "Epic"),
    "452": ("传说", "Legendary"),
    "453": ("神话", "Mythic"),
    "454": ("至尊", "Supreme"),
    "647": ("升级", "Upgrade"),
    "648": ("进阶", "Advance"),
    "651": ("金币", "Gold"),
    "777": ("材料不足", "Not enough materials"),
    "922": ("伤害", "Damage"),
    "923": ("爆炸伤害", "Blast damage"),
    "924": ("爆炸范围", "Blast radius"),
    "925": ("冷却", "Cooldown"),
    "926": ("弹射", "Bounces"),
    "927": ("间隔", "Interval"),
    "928": ("溅射", "Splash"),
    "929": ("攻击范围", "Attack range"),
    "930": ("穿透", "Pierce"),
    "931": ("持续时间", "Duration"),
    "963": ("没有可以合成的晶石", "No crystals can be merged"),
    "976": ("完美通关后才能扫荡", "Sweeping needs a perfect clear"),
    "1022": ("已达到最高阶", "Already at the top rank"),
    "1023": ("已满级", "Max level"),
    "1024": ("佣兵营地", "Mercenary Camp"),
    "1025": ("发电站", "Power Station"),
    "1026": ("试炼大厅", "Trial Hall"),
    "1028": ("技能中心", "Skill Centre"),
    "1029": ("僵尸档案馆", "Zombie Archive"),
    "1055": ("存钱罐还没有装满", "The piggy bank is not full yet"),
    "1079": ("晶石概率", "crystal chance"),
    "1088": ("新技能", "New skill"),
    "1089": ("没有可以合成的装置", "No devices can be merged"),
    "1090": ("剩余刷新次数：", "Refreshes left: "),
    "1091": ("拖动屏幕移动角色", "Drag on the screen to move the hero"),
    "1116": ("今日剩余次数", "Left today"),
    "1122": ("花费钻石立即完成？", "Finish now for diamonds?"),
    "1128": ("通关第{}关后解锁", "Unlocks after clearing level {}"),
    "1136": ("{}级解锁", "Unlocks at level {}"),
    "1148": ("幸存者", "Survivor"),
    "1239": ("升级", "Upgrade"),
    "1246": ("购买体力", "Buy stamina"),
    "1258": ("第{}回合", "Round {}"),
    "1259": ("对手的回合", "Opponent's turn"),
    "1260": ("你的回合", "Your turn"),
    "1483": ("通关第{}关后可购买", "Clear level {} to buy"),
    "1487": ("未命中", "Miss"),
    "1488": ("无效", "Blocked"),
    "1489": ("武器达到该品质后解锁", "Unlocks when the weapon reaches this quality"),
    "1495": ("第{}天", "Day {}"),
    "1498": ("活动剩余时间", "Event ends in"),
    "1499": ("累计充值{}天", "Topped up on {} days"),
    "1502": ("累计充值", "Total top-up"),
    "1623": ("弹药数量", "Projectiles"),
    "1628": ("佣兵碎片", "Mercenary shard"),
    "1643": ("敬请期待", "Coming soon"),
    "1644": ("小时", "hour"),
    "1768": ("通关第{}关后解锁该位置", "This slot unlocks after clearing level {}"),
    "1775": ("已镶嵌同类更高品质的晶石", "A crystal of this kind at least as good is already socketed"),
    "1814": ("存档已上传", "Save uploaded"),
    "1820": ("玩家ID", "Player ID"),
    "1851": ("再开{0}次必出{1}", "{1} guaranteed within {0} openings"),
    "1852": ("月卡", "Month card"),
    "1853": ("特权卡", "Privilege card"),
}


OPENCC_CONFIG = "s2tw.json"   # simplified to traditional, Taiwan characters (no phrase rewrites)


def to_traditional(texts):
    """The traditional Chinese of each simplified text, in order, through the `opencc` command."""
    exe = shutil.which("opencc")
    if exe is None:
        raise SystemExit("opencc is not installed: the traditional Chinese column needs it "
                         "(Debian package opencc; scripts/deps installs it)")
    for t in texts:
        if "\n" in t or "\r" in t:
            raise SystemExit("text %r holds a line break; texts are one line each" % t)
    source = "".join(t + "\n" for t in texts)
    done = subprocess.run([exe, "-c", OPENCC_CONFIG], input=source.encode("utf-8"),
                          stdout=subprocess.PIPE, stderr=subprocess.PIPE, check=False)
    if done.returncode != 0:
        raise SystemExit("opencc failed: %s" % done.stderr.decode("utf-8", "replace").strip())
    out = done.stdout.decode("utf-8").split("\n")
    if out[-1] == "":
        out.pop()
    if len(out) != len(texts):
        raise SystemExit("opencc gave %d lines for %d texts" % (len(out), len(texts)))
    return out


class TextBook:
    """Collects text rows; table texts take ids from numeric blocks."""

    def __init__(self):
        self._texts = dict(CODE_TEXTS)
        self._next = {}

    def add(self, block, zh, en):
        """Registers a text in the block starting at `block` and returns its id."""
        n = self._next.get(block, block)
        self._next[block] = n + 1
        tid = str(n)
        if tid in self._texts:
            raise ValueError("text id %s assigned twice" % tid)
        self._texts[tid] = (zh, en)
        return tid

    def has(self, tid):
        return tid in self._texts

    def rows(self):
        ids = sorted(self._texts, key=lambda t: (len(t), t))
        traditional = to_traditional([self._texts[tid][0] for tid in ids])
        out = []
        for tid, zh_tw in zip(ids, traditional):
            zh, en = self._texts[tid]
            row = {"id": tid}
            for col in LANG_COLUMNS:
                row[col] = {"zh": zh, "zh_tw": zh_tw}.get(col, en)
            out.append(row)
        return out
