"""The levels of the ten sub-workshop types, and the workshop achievements."""

from common import *

# Each type's name, its attribute, and its bonus for each level.
TYPES = [("火炮车间", 1, 200), ("鱼雷车间", 3, 200), ("装甲车间", 5, 80), ("隔舱车间", 7, 80), ("舰体车间", 9, 800),
         ("火控车间", 13, 10), ("舵机车间", 15, 10), ("弹药车间", 17, 10), ("损管车间", 19, 10), ("轮机车间", 11, 1)]
MAX_SUB_LEVEL = 30
LEVELS_PER_HEADQUARTERS_LEVEL = 5
ITEM, MATERIAL = 1, 1158
GOLD_PER_MATERIAL = 5100
TUNED_COSTS = {5: (59, 300000), 10: (160, 814000), 12: (220, 1122000)}

# Each series' name and the bonuses of its five steps.
SERIES = [("双坞并进", [750, 750, 7500, 2250, 2250]), ("三坞鼎立", [900, 900, 9000, 2700, 2700]),
          ("四海船厂", [1350, 1350, 13500, 4050, 4050])]
STEPS = [("一", 5), ("二", 7), ("三", 9), ("四", 1), ("五", 3)]


def next_level_cost(level):
    if level == MAX_SUB_LEVEL:
        return [-1] * 5
    count = round(30 + 1.5 * (level - 1) + 1.44 * (level - 1) ** 2)
    count, gold = TUNED_COSTS.get(level, (count, round(count * GOLD_PER_MATERIAL, -3)))
    return [ITEM, MATERIAL, count, gold, level // LEVELS_PER_HEADQUARTERS_LEVEL + 1]


def level_rows():
    cost_columns = ["remouldCosttype", "remouldCostid", "remouldCostnum", "remouldCost2", "upgraderepuire"]
    for kind, (name, attribute, step) in enumerate(TYPES, 1):
        for level in range(1, MAX_SUB_LEVEL + 1):
            yield {"index": (kind - 1) * MAX_SUB_LEVEL + level, "id": kind, "level": level, "name": name,
                   "upgradeType": attribute, "upgradeValue": step * level,
                   **dict(zip(cost_columns, next_level_cost(level)))}


def achievement_rows():
    for series, (name, values) in enumerate(SERIES, 1):
        for step, ((numeral, attribute), value) in enumerate(zip(STEPS, values), 1):
            key = (series - 1) * len(STEPS) + step
            yield {"id": key, "name": f"{name}·{numeral}", "icon": f"dockyard_keji{series}_{step}.png", "quality": step,
                   "attributeType": attribute, "attributeValue": value, "workshopmount": series + 1,
                   "requirelevel": series + step - 1, "sortid": key}


def write_tables():
    write("WorkshopupgradeTemplate", list(level_rows()))
    write("WorkshopAchievementTemplate", list(achievement_rows()))
