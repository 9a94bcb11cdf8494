"""The parts, their pieces and level costs. An id's digits are series, quality, 0 and kind."""

from collections import namedtuple

from common import *

Kind = namedtuple("Kind", "name type attribute base picture desc")
# The base values are those of a green part of the first series.
KINDS = [
    Kind("穿甲弹", 1, 1, 106, "shell", "坚硬的弹头可以击穿厚重的装甲，提升穿甲攻击。"),
    Kind("鱼雷", 1, 3, 106, "torpedo", "在水线以下炸开舰体，提升爆破攻击。"),
    Kind("雷达", 2, 7, 22, "radar", "提早发现来袭的威胁，提升爆破防御。"),
    Kind("装甲", 3, 5, 22, "armour", "保护弹药库与轮机舱，提升穿甲防御。"),
    Kind("轮机", 4, 9, 79.2, "engine", "为航行和损管提供充沛的动力，提升生命。"),
]
# The name of each series and quality, and how much stronger than the first its parts are.
GRADES = {
    12: ("制式", 1), 22: ("改良", 1.1), 32: ("加固", 1.2), 13: ("巡航", 1.4), 23: ("护航", 1.5), 33: ("远洋", 1.6),
    14: ("疾风", 1.9), 24: ("怒涛", 2.05), 34: ("雷霆", 2.2), 15: ("征服者", 2.6), 25: ("无畏者", 2.8),
    35: ("海神", 3), 36: ("海皇", 3.8),
}
REMOULD_BONUS = [100, 150, 225, 300, 375, 450, 525, 600, 675, 750]
# By quality: the remould bonus against a green part's, and the technology points of the first remould.
REMOULD = {GREEN: (1, 60), BLUE: (1.2, 90), PURPLE: (1.6, 150), ORANGE: (2, 240), RED: (2.4, 240)}
ROBBERY_RATES = {BLUE: (1500, 6000), PURPLE: (1000, 5000), ORANGE: (600, 4000)}
TUTORIAL_PART = 1301

MAX_PART_LEVEL = 600
# The gold of the four part types at levels 1 and 10, by quality.
COMMON_COST = ([24, 13, 13, 18], [142, 37, 37, 90])
ORANGE_COST = ([39, 16, 16, 28], [304, 69, 69, 186])
LEVEL_COSTS = [COMMON_COST, COMMON_COST, ([27, 14, 14, 20], [176, 44, 44, 110]), ([32, 15, 15, 24], [228, 54, 54, 141]),
               ORANGE_COST, ORANGE_COST]


def part_row(grade, number, kind):
    prefix, strength = GRADES[grade]
    quality = grade % 10
    bonus, first_cost = REMOULD[quality]
    return {
        "id": grade * 100 + number, "name": prefix + kind.name, "type": kind.type, "quality": quality,
        "upgradeType": kind.attribute, "basicValue": f"{kind.base * strength:.4g}",
        "upgradeValue": f"{kind.base * strength / 20:.3g}", "remouldType": kind.attribute + 1,
        "remouldValue": [round(value * bonus) for value in REMOULD_BONUS],
        "remouldCostPoint": [first_cost << level for level in range(len(REMOULD_BONUS))],
        "decomposepoints": first_cost * 2, "icon": f"equip_{kind.picture}_{quality}.png", "desc": kind.desc,
        "recyclePoints": 10 * (grade // 10) if quality == ORANGE else 0,
    }


def piece_rows(part):
    npc_rate, user_rate = ROBBERY_RATES[part["quality"]]
    for number in range(1, part["quality"] + 2):
        yield {"id": part["id"] * 100 + number, "part_id": part["id"], "name": f"{part['name']}碎片{number}",
               "icon": part["icon"], "npc_rate": npc_rate, "user_rate": user_rate,
               "user_pos1_rate": 0 if part["id"] == TUTORIAL_PART else 4000, "user_pos2_rate": 0,
               "desc": part["desc"] if number == 1 else ""}


def level_cost(first, tenth, level):
    return round((first + (tenth - first) * (level - 1) / 9) * max(1, level / 10) ** 0.6)


def write_tables():
    parts = [part_row(grade, number, kind) for grade in sorted(GRADES) for number, kind in enumerate(KINDS, 1)]
    write("PartsTemplate", parts)
    write("PartspiecesTemplate", [row for part in parts if part["quality"] in ROBBERY_RATES for row in piece_rows(part)])
    write("PartsUpgradeDataTemplate", [
        {"level": level, **{f"upCost{quality}": [level_cost(first, tenth, level) for first, tenth in zip(*costs)]
                            for quality, costs in enumerate(LEVEL_COSTS, 1)}} for level in range(1, MAX_PART_LEVEL + 1)])
