"""The medals, their pieces and experience. The first digit of an id is the quality."""

from collections import namedtuple

from common import *

EXPERIENCE_TYPE = 8
EXPERIENCE = {10901: ("见习", 20), 10902: ("铁质", 40), 10903: ("钢质", 60), 10904: ("黄铜", 100), 10905: ("青铜", 200),
              10906: ("白银", 400), 10907: ("黄金", 2500), 10908: ("钻石", 10000)}

Kind = namedtuple("Kind", "name type buff value remould raises collect lowest history")
# By the last four digits of the id: the bonus of an orange medal for each level, the attribute of its remoulds, the
# first of its collection buffs, and the lowest quality in which it exists.
KINDS = {
    101: Kind("神炮", 1, 1, 100, 2, "穿甲攻击", 271, GREEN, "授予在炮战中首轮齐射即告命中的舰员。"),
    102: Kind("雷击", 1, 3, 100, 4, "爆破攻击", 281, GREEN, "授予冒着炮火抵近敌舰、完成雷击的舰员。"),
    201: Kind("铁壁", 2, 5, 40, 6, "穿甲防御", 291, GREEN, "授予身中数弹仍坚守战列的军舰。"),
    301: Kind("损管", 3, 7, 40, 8, "爆破防御", 301, GREEN, "授予在烈火与进水中挽救了军舰的损管队员。"),
    401: Kind("不屈", 4, 9, 400, 10, "生命", 261, GREEN, "授予遭受重创后仍凭自身动力返港的军舰。"),
    501: Kind("飞剪", 5, 11, 4, 11, "速度", 311, ORANGE, "得名于昔日的飞剪帆船，授予率先赶到战场的军舰。"),
    601: Kind("致命", 6, 21, 250, 17, "暴击伤害", 271, BLUE, "授予一击命中敌舰弹药库的炮组。"),
    701: Kind("磐石", 7, 19, 100, 10, "坚韧", 261, ORANGE, "授予独自掩护船队、寸步不退的军舰。"),
    1001: Kind("征服", 9, 24, 80, 24, "最终伤害", 281, ORANGE, "授予在舰队决战中击沉敌方旗舰的军舰。"),
    1101: Kind("守护", 10, 25, 80, 25, "最终减伤", 291, ORANGE, "授予多次护航而未损失一艘商船的军舰。"),
    1201: Kind("波罗的海", 11, 33, 120, 33, "对苏系战舰的防御", 301, ORANGE, "纪念在浮冰与雷区之间的漫长巡逻。"),
    1301: Kind("北海", 11, 34, 120, 34, "对德系战舰的防御", 291, ORANGE, "纪念在浓雾与风暴中维持的封锁线。"),
    1401: Kind("太平洋", 11, 35, 120, 35, "对美系战舰的防御", 301, ORANGE, "纪念横跨万里大洋的逐岛争夺。"),
    1501: Kind("地中海", 11, 36, 120, 36, "对法系战舰的防御", 291, ORANGE, "纪念在狭窄海域里往返不息的护航。"),
    1601: Kind("大西洋", 11, 37, 120, 37, "对英系战舰的防御", 301, ORANGE, "纪念持续最久的一场海上战役。"),
}
GRADES = {GREEN: ("三等", 0.3, 100), BLUE: ("二等", 0.5, 200), PURPLE: ("一等", 0.7, 400), ORANGE: ("特等", 1, 800)}
REMOULD_COSTS = [100, 200, 400, 700, 1100, 1600, 2200, 2900, 3700, 4600]

MAX_MEDAL_LEVEL = 100
# By quality from green: the experience of levels 1, 2, 10 and 100.
LEVELS = [(100, 80, 1100, 790000), (200, 160, 2000, 1580000), (400, 240, 3000, 2360000), (800, 320, 4000, 3150000)]
PIECES = {10906: (4, 1350, 6000), 10907: (5, 720, 4000)}
SCENE_WEIGHTS = [
    ([10901, 10902, 10903, 10904], [150, 200, 0, 0, 0]),
    ([20101, 20102, 20201, 20301, 20401], [40, 200, 135, 0, 0]),
    ([30101, 30102, 30201, 30301, 30401, 30601], [0, 25, 60, 100, 0]),
    ([40101, 40102, 40201, 40301, 40401, 40601], [0, 0, 0, 15, 300]),
    ([50101, 50102, 50701], [0, 0, 0, 0, 10]),
    ([50201, 50301], [0, 0, 0, 0, 50]),
    ([50401], [0, 0, 0, 0, 20]),
    ([50501], [0, 0, 0, 0, 35]),
    ([50601], [0, 0, 0, 0, 15]),
]


def experience_row(key):
    material, exp = EXPERIENCE[key]
    return {"id": key, "name": f"{material}经验勋章", "quality": WHITE, "medalType": EXPERIENCE_TYPE, "buff": 0,
            "buffValue": 0, "exp": exp, "icon": f"{key}.png", "desc": f"用于升级其他勋章，可提供{exp}点经验。",
            "collectBuffId": 0, "desc_collect": "", "icon_1": "", "remouldType": 0, "remouldValue": [],
            "remouldCostPoint": [], "decomposepoints": 0, "rank": 10007 - (key - 10901)}


def medal_row(quality, number, kind):
    grade, share, exp = GRADES[quality]
    key = quality * 10000 + number
    remoulds = quality >= PURPLE
    step = round((kind.value * 2 if kind.remould == kind.buff else 100) * share)
    return {"id": key, "name": f"{grade}{kind.name}勋章", "quality": quality, "medalType": kind.type, "buff": kind.buff,
            "buffValue": round(kind.value * share), "exp": exp, "icon": f"{key}.png",
            "desc": f"佩戴后提升战舰{'' if kind.raises.startswith('对') else '的'}{kind.raises}。",
            "collectBuffId": kind.collect + 3 + 2 * (ORANGE - quality), "desc_collect": kind.history, "icon_1": "",
            "remouldType": kind.remould if remoulds else 0,
            "remouldValue": [step * level for level in range(1, 11)] if remoulds else [],
            "remouldCostPoint": [round(cost * share) for cost in REMOULD_COSTS] if remoulds else [],
            "decomposepoints": exp // 4 if remoulds else 0, "rank": (RED - quality) * 2000 + number}


def level_exp(level, first, second, tenth, last):
    if level == 1:
        return first
    return int(float(f"{power_curve({2: second, 10: tenth, MAX_MEDAL_LEVEL: last}, 1, level):.3g}"))


def piece_rows(medal):
    count, npc_rate, user_rate = PIECES[medal["id"]]
    for number in range(1, count + 1):
        yield {"id": medal["id"] * 100 + number, "medal_id": medal["id"], "name": f"{medal['name']}碎片{number}",
               "icon": medal["icon"], "npc_rate": npc_rate, "user_rate": user_rate, "user_pos1_rate": 4000,
               "user_pos2_rate": 0, "desc": medal["desc"] if number == 1 else ""}


def write_tables():
    medals = [experience_row(key) for key in EXPERIENCE]
    medals += [medal_row(quality, number, kind) for quality in GRADES for number, kind in KINDS.items()
               if quality >= kind.lowest]
    write("MedalDataTemplate", medals)
    write("MedalpiecesTemplate", [row for medal in medals if medal["id"] in PIECES for row in piece_rows(medal)])
    write("MedalexpDataTemplate", [
        {"level": level, **{f"exp{column}": level_exp(level, *anchors) for column, anchors in enumerate(LEVELS, 1)}}
        for level in range(1, MAX_MEDAL_LEVEL + 1)])
    drops = sorted((key, weights) for keys, weights in SCENE_WEIGHTS for key in keys)
    write("MedaldropDataTemplate",
          [{"id": key, **{f"Rnd{scene}": weight for scene, weight in enumerate(weights, 1)}} for key, weights in drops])
