"""Buffs, in runs of ten steps of one attribute, and the effects through which skills apply them."""

from common import write

# First id: (label, attribute id, amount of the first step). The amount grows by as much with each step.
RISING = {
    1: ("穿甲攻击百分比", 2, 200), 11: ("爆破攻击百分比", 4, 200), 21: ("穿甲防御百分比", 6, 200),
    31: ("爆破防御百分比", 8, 200), 41: ("生命百分比", 10, 200), 51: ("速度百分比", 12, 200),
    61: ("命中", 13, 200), 71: ("闪避", 15, 200), 81: ("暴击", 17, 200), 91: ("坚韧", 19, 200),
    101: ("暴击伤害", 21, 500), 111: ("技能伤害", 22, 300), 121: ("技能命中", 23, 200),
    131: ("增加怒气", 26, 1), 141: ("减少怒气", 28, 1), 151: ("封印怒气", 30, 1), 161: ("禁止怒气", 31, 1),
    171: ("瘫痪", 32, 1),
    511: ("首领战强化", 2, 1000), 521: ("首领伤害", 56, 500), 531: ("首领减伤", 57, 500),
    541: ("首领命中", 13, 1000), 551: ("首领坚韧", 19, 1000),
}

# Collection bonuses fall by a tenth with each step, so that the first is for the rarest entries.
COLLECTION = {
    261: ("收集生命", 9, 500), 271: ("收集穿甲攻击", 1, 100), 281: ("收集爆破攻击", 3, 100),
    291: ("收集穿甲防御", 5, 50), 301: ("收集爆破防御", 7, 50), 311: ("收集速度", 11, 10),
}

# The camp war's nations in the order of their ids, each with its attribute for damage dealt.
CAMP_WAR_NATIONS = [("德国", 43), ("美国", 44), ("苏联", 42), ("英国", 46), ("法国", 45), ("意大利", 48)]
DEALT_TO_TAKEN = 7

ENEMIES, TWO_FRIENDS, ONE_FRIEND, SELF = 0, 31, 41, 42
WHOLE_BATTLE = -1

STATUS_EFFECTS = [
    (1001, "随机2个敌人封印怒气1回合", 151, 10000, ENEMIES),
    (1011, "随机3个敌人60%概率封印怒气1回合", 151, 6000, ENEMIES),
    (1021, "随机2个友军增加2点怒气", 132, 10000, TWO_FRIENDS),
    (1031, "随机1个友军增加4点怒气", 134, 10000, ONE_FRIEND),
    (1041, "1个敌人瘫痪1回合", 171, 10000, ENEMIES),
    (1051, "目标50%概率减少2点怒气", 142, 5000, ENEMIES),
    (1061, "目标60%概率禁止怒气1回合", 161, 6000, ENEMIES),
]
PASSIVE_EFFECT_BASE = 2000
LAST_PASSIVE_BUFF = 130


def buff(buff_id, name, attribute, value):
    return dict(id=buff_id, name=name, buffType=attribute, buffValue=value)


def buff_rows():
    rows = []
    for first, (name, attribute, step) in RISING.items():
        rows += [buff(first + i, name, attribute, step * (i + 1)) for i in range(10)]
    for first, (name, attribute, most) in COLLECTION.items():
        rows += [buff(first + i, name, attribute, most * (10 - i) // 10) for i in range(10)]
    for index, (nation, attribute) in enumerate(CAMP_WAR_NATIONS):
        rows.append(buff(391 + 10 * index, f"{nation}战舰伤害提高", attribute, 2000))
        rows.append(buff(451 + 10 * index, f"{nation}战舰减伤降低", attribute + DEALT_TO_TAKEN, -2000))
    return sorted(rows, key=lambda row: row["id"])


def effect(effect_id, name, buff_id, rate, target, rounds):
    return dict(id=effect_id, name=name, icon="", buff=buff_id, buffRate=rate, buffTarget=target, buffTime=rounds)


def write_tables():
    buffs = buff_rows()
    write("BuffDataTemplate", buffs)
    effects = [effect(*row, 1) for row in STATUS_EFFECTS]
    for row in buffs[:LAST_PASSIVE_BUFF]:
        name = f"自身{row['name'].removesuffix('百分比')}提高{row['buffValue'] // 100}%，持续整场战斗"
        effects.append(effect(PASSIVE_EFFECT_BASE + row["id"], name, row["id"], 10000, SELF, WHOLE_BATTLE))
    write("EffectDataTemplate", effects)
