"""Skill kinds, each with a row for the levels 1 to 10."""

from collections import namedtuple

import buffs
from common import *

GUN, BOMB, TORPEDO, MISSILE = range(1, 5)
NORMAL, RAGE, PASSIVE = range(1, 4)

Attack = namedtuple("Attack", "name use weapon target count damage effect", defaults=[-1])

# The name has four characters, which spell the title of the animation. The damage is that of level 1.
ATTACKS = {kind: Attack(*row) for kind, row in {
    101: ("主炮射击", NORMAL, GUN, SINGLE, 1, 10000),
    102: ("鱼雷攻击", NORMAL, TORPEDO, SINGLE, 1, 10000),
    103: ("速射炮击", NORMAL, GUN, SINGLE, 1, 10500),
    203: ("集中火力", RAGE, GUN, SINGLE, 1, 22000),
    204: ("弹幕压制", RAGE, GUN, FRONT_ROW, 4, 9000),
    205: ("超越射击", RAGE, GUN, BACK_ROW, 4, 9000),
    206: ("致命雷击", RAGE, TORPEDO, SINGLE, 1, 23000),
    207: ("扇面雷击", RAGE, TORPEDO, FRONT_ROW, 4, 9500),
    208: ("深海伏击", RAGE, TORPEDO, RANDOM, 2, 14000, 1001),
    210: ("纵深打击", RAGE, GUN, COLUMN, 2, 15000),
    211: ("俯冲轰炸", RAGE, BOMB, COLUMN, 2, 15000),
    212: ("长空奔袭", RAGE, BOMB, BACK_ROW, 4, 9500),
    213: ("全面空袭", RAGE, BOMB, ALL, 8, 6500),
    214: ("穿甲重炮", RAGE, GUN, COLUMN, 2, 15500),
    215: ("雷霆一击", RAGE, GUN, SINGLE, 1, 24000, 1041),
    216: ("侧舷齐射", RAGE, GUN, FRONT_ROW, 4, 9500),
    217: ("全舰齐射", RAGE, GUN, ALL, 8, 6000),
    218: ("高速雷击", RAGE, TORPEDO, RANDOM, 3, 11500, 1051),
    219: ("疾风突袭", RAGE, GUN, RANDOM, 2, 13000, 1021),
    220: ("怒海狂涛", RAGE, TORPEDO, ALL, 8, 6500),
    221: ("火箭齐射", RAGE, MISSILE, RANDOM, 3, 11500, 1031),
    401: ("巨炮轰击", NORMAL, GUN, SINGLE, 1, 12000),
    402: ("精准炮击", NORMAL, GUN, SINGLE, 1, 12000),
    403: ("声导鱼雷", NORMAL, TORPEDO, SINGLE, 1, 12000),
    404: ("王牌空袭", NORMAL, BOMB, SINGLE, 1, 12000),
    501: ("巨舰咆哮", RAGE, GUN, ALL, 8, 8000),
    502: ("铁血风暴", RAGE, GUN, RANDOM, 3, 14000, 1011),
    503: ("钢铁暴雨", RAGE, GUN, FRONT_ROW, 4, 12000, 1051),
    504: ("极光猎手", RAGE, MISSILE, BACK_ROW, 4, 12500, 1061),
    505: ("狼群猎杀", RAGE, TORPEDO, RANDOM, 3, 14500, 1001),
    506: ("晴岚奇袭", RAGE, BOMB, BACK_ROW, 4, 12000, 1021),
    507: ("深渊之矛", RAGE, MISSILE, SINGLE, 1, 32000, 1041),
    508: ("凤舞九天", RAGE, BOMB, COLUMN, 2, 19000, 1031),
    509: ("遮天蔽日", RAGE, BOMB, ALL, 8, 8000),
    510: ("流星火雨", RAGE, BOMB, FRONT_ROW, 4, 12500, 1061),
    511: ("山崩海啸", RAGE, GUN, FRONT_ROW, 4, 12500, 1051),
    512: ("赤色洪流", RAGE, MISSILE, ALL, 8, 8500, 1011),
    801: ("舰载空袭", NORMAL, BOMB, SINGLE, 1, 10000),
    802: ("高爆炮击", NORMAL, GUN, SINGLE, 1, 10000),
    803: ("毁灭炮击", RAGE, GUN, SINGLE, 1, 26000),
    804: ("地毯轰炸", RAGE, BOMB, FRONT_ROW, 4, 9500),
    807: ("潜航突袭", RAGE, TORPEDO, BACK_ROW, 4, 10000),
    811: ("鹰击长空", RAGE, BOMB, RANDOM, 3, 11500),
}.items()}

# Name, and the first of the ten buffs that its levels grant.
PASSIVES = {
    301: ("被帽穿甲", 1), 302: ("高能装药", 11), 303: ("倾斜装甲", 21), 304: ("防雷隔舱", 31),
    305: ("损害管制", 41), 306: ("规避机动", 71), 307: ("火控雷达", 61), 308: ("高压锅炉", 51),
    309: ("弱点测算", 81), 601: ("战术大师", 111), 602: ("无声杀手", 101), 603: ("不沉之躯", 91),
    604: ("制海霸权", 121),
}
# The client writes the percent sign after this kind's figure itself.
KIND_WITH_SIGN = 306

PROFICIENCY = [50, 100, 200, 350, 500, 700, 950, 1250, 1600, 2000]
TARGET_TEXT = {SINGLE: "敌方单体", ALL: "敌方全体", RANDOM: "敌方随机{}艘战舰", FRONT_ROW: "敌方前排",
               BACK_ROW: "敌方后排", COLUMN: "敌方一列"}
EFFECT_TEXT = {-1: "", 1001: "，并封印2艘敌舰的怒气1回合", 1011: "，并有六成概率封印敌舰的怒气1回合",
               1021: "，并为2艘友舰增加2点怒气", 1031: "，并为1艘友舰增加4点怒气", 1041: "，并使目标瘫痪1回合",
               1051: "，并有五成概率减少目标2点怒气", 1061: "，并有六成概率使目标1回合内无法获得怒气"}
WEAPON_NAME = {GUN: "gun", BOMB: "plane", TORPEDO: "torpedo", MISSILE: "missile"}


def row(kind, level, name, desc, **columns):
    skill_id = kind * 100 + level
    tier = (level + 1) // 2
    return dict(
        id=skill_id, name=name, desc=desc, icon=f"skill_{kind}01.png", action=0, quality=tier, skillType=PASSIVE,
        targetType=0, targetSubType=0, skillRate=2500, attackTimes=0, hit=10000, damage=0, criDmg=0, cri=0, effect=-1,
        level=level, upLevel=skill_id + 1 if level < 10 else 0, upgradeCostItem=SKILL_BOOK, upgradeCostCount=tier,
        profMax=PROFICIENCY[level - 1], action_text="", atkType=0, bulletCount=0, mp3="buff", skillname=[],
        action_new="", actiontype=0) | columns


def attack_row(kind, level, attack):
    is_rage = attack.use == RAGE
    weapon = WEAPON_NAME[attack.weapon]
    desc = f"对{TARGET_TEXT[attack.target].format(attack.count)}造成%s%%的伤害{EFFECT_TEXT[attack.effect]}。"
    return row(
        kind, level, attack.name, desc, action=attack.weapon if is_rage else 0, skillType=attack.use,
        targetType=attack.target, targetSubType=attack.count if attack.target == RANDOM else 0, attackTimes=1,
        damage=attack.damage + attack.damage // 1000 * 100 * (level - 1), effect=attack.effect,
        atkType=attack.weapon, bulletCount=3 if is_rage else 1,
        mp3="battle_huopaokaihuo.mp3" if kind == 101 else weapon, skillname=[f"word_{c}" for c in attack.name],
        action_new=weapon if is_rage else "", actiontype=int(is_rage))


def passive_row(kind, level, name, first_buff):
    label, _, step = buffs.RISING[first_buff]
    sign = "" if kind == KIND_WITH_SIGN else "%%"
    return row(kind, level, name, f"战斗中自身{label.removesuffix('百分比')}提高%s{sign}。", damage=step * level,
               effect=buffs.PASSIVE_EFFECT_BASE + first_buff + level - 1)


def class_row(number):
    odds = [2770, 1385, 500, 400, 250, 160, 100]
    if number >= 17:
        levels = [10000] * 9
    elif number >= 12:
        levels = odds + [100 * (number - 11), 100 * (number - 12)]
    else:
        levels = (odds[:(number + 1) // 2 + 1] + [0] * 9)[:9]
    return {"class": number} | {f"level{i + 1}": value for i, value in enumerate(levels)}


def write_tables():
    rows = []
    for level in range(1, 11):
        rows += [attack_row(kind, level, attack) for kind, attack in ATTACKS.items()]
        rows += [passive_row(kind, level, *passive) for kind, passive in PASSIVES.items()]
    write("SkillDataTemplate", sorted(rows, key=lambda skill: skill["id"]))
    write("SkillClassDataTemplate", [class_row(number) for number in range(1, 21)])
