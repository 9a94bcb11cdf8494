"""The tech centre's long ladders: the costs of the sciences, and the track of decorations."""

from common import *

BLUEPRINT = 1001
FIRST_LEVEL_WITH_BLUEPRINTS = 11
SCIENCE_GOLD = {"ammo": (60, 90, 393), "air": (60, 90, 393), "machine": (30, 45, 150), "elec": (30, 45, 150),
                "iron": (45, 60, 312)}

# A lap of the track is these five three times over, and then one senior decoration.
JUNIOR = [("穿甲勋饰", 1, 10), ("爆破勋饰", 3, 10), ("铁壁勋饰", 5, 10), ("坚盾勋饰", 7, 10), ("生命勋饰", 9, 100)]
SENIOR = [("鹰眼勋饰", 13), ("疾风勋饰", 15), ("雷霆勋饰", 17), ("磐石勋饰", 19)]
LAP = 16
STEPS = 608


def science_row(level):
    row = dict(level=level)
    blueprints = max(0, (level - FIRST_LEVEL_WITH_BLUEPRINTS) // 5 + 1)
    for science, gold in SCIENCE_GOLD.items():
        row |= {f"{science}CostGold": power_curve(dict(zip((1, 2, 8), gold)), 2.3, level),
                f"{science}CostItem": BLUEPRINT if blueprints else 0, f"{science}CostCount": blueprints}
    return row


def exploit_row(step):
    lap, place = divmod(step - 1, LAP)
    is_senior = place == LAP - 1
    if is_senior:
        kind = len(JUNIOR) + lap % len(SENIOR)
        name, attribute, amount = *SENIOR[lap % len(SENIOR)], 50
    else:
        kind = place % len(JUNIOR)
        name, attribute, amount = JUNIOR[kind]
        amount += amount * (lap // 2) // 5
    return dict(id=step, name=name, decorationType=kind + 1, buff=attribute, buffValue=amount,
                costType=2 if is_senior else 1, costStars=5, costGold=1000 * step, icon=f"pendant_{kind + 1}.png")


def write_tables():
    write("ScienceDataTemplate", [science_row(level) for level in range(1, MAX_LEVEL + 1)])
    write("ExploitsDataTemplate", [exploit_row(step) for step in range(1, STEPS + 1)])
