"""The rows of every ship kind and remould level, with their pieces, prices and sources."""

import random

import skills
from common import *
from roster import KINDS, LEGENDS, SPECIAL, ship_type

# Hit points, attack and the two defences of kind 10100, then their growth; the other kinds are scaled from these.
REFERENCE = [4986, 1353, 438, 402, 1995, 582, 204, 184]
GAIN_PER_REMOULD = [1871, 512, 178, 163, 637, 167, 73, 65]
REFERENCE_RATINGS = [6600, 9400, 8300, 9600, 9300, 8500]
SECOND_RATING_OFFSETS = [-500, 100, 100, 0, -100, 200]
RATINGS = ["hp", "atk", "def", "speed", "hitcri", "dodgetough"]

# Factors of hit points, attack, the two defences and speed.
BUILD = {CRUISER: (1, 1, 1, 1, 1), SUBMARINE: (0.8, 1.15, 0.85, 0.9, 0.85), CARRIER: (1.05, 1.08, 0.85, 0.85, 0.8),
         BATTLESHIP: (1.35, 0.92, 1.2, 1.15, 0.9), DESTROYER: (0.88, 0.96, 0.9, 0.95, 1.15)}
GRADE = {WHITE: 0.25, GREEN: 0.33, BLUE: 0.45, PURPLE: 0.62, ORANGE: 0.85}

# By remould level: gold for an orange ship, material ships, and the bonus of the step ("attack" is the ship's own).
REMOULDS = [(1000, 1, 10, 500), (2000, 2, 13, 1000), (20000, 3, "attack", 800), (80000, 4, 17, 1000),
            (200000, 5, 10, 1000), (500000, 5, "attack", 1000), (800000, 2, 19, 1000), (1200000, 3, 15, 800),
            (1800000, 4, 22, 1500), (2500000, 5, "attack", 1500), (0, 0, 0, 0)]
FIRST_RED_LEVEL = 6
PIECES = {WHITE: 5, GREEN: 10, BLUE: 15, PURPLE: 20, ORANGE: 30}
COLLECTION_BUFFS = {CRUISER: [261, 281], SUBMARINE: [281, 301], CARRIER: [271, 261], BATTLESHIP: [291, 261],
                    DESTROYER: [311, 271]}

# Bow spray, the wake on either side, muzzle, and where shells and torpedoes strike.
POINTS = {
    CRUISER: ("-45;37;1.73;0.91;10.94", "3;34;-1.61;0.88;-12", "-26;34;1.61;0.88;12", "69;60", "6;43", "97;31"),
    SUBMARINE: ("-42;45;1.91;0.9;9.67", "11;44;-1.81;1.06;-12.08", "-11;45;1.81;1.06;12.08", "51;61", "0;60", "92;40"),
    CARRIER: ("-55;42;2.15;1.02;9.93", "11;42;-1.93;1.16;-12.31", "-17;42;1.93;1.16;12.69", "122;35", "22;60", "112;34"),
    BATTLESHIP: ("-52;38.5;2.1;1.1;11.64", "9;34;-1.9;0.9;-9.58", "-15;35;1.9;0.9;11.26", "75;58", "0;48", "100;27"),
    DESTROYER: ("-40;29;1.73;0.91;10.94", "10;27;-1.61;0.88;-12", "-13;27;1.61;0.88;12", "105;45", "19;51", "103;21"),
}

NOT_FOR_EXCHANGE = SPECIAL + [30300, 33600, 40300, 40600]
VIP_EXCHANGES = {10400: 9, 20300: 8, 30400: 7, 40400: 9, 50100: 6}
LEVEL_UP_GOLD = {2: (27, 37, 45, 58, 77), 10: (2504, 3302, 4401, 5704, 7305), 23: (19001, 25082, 33443, 43323, 55483)}

ELITE_STAGE, ARENA_SHOP, GUILD_SHOP, CAMP_WAR_SHOP, ACTIVITY = range(2, 7)
SOURCES = {10300: [(2, 100055), (2, 100072), (1, 245813)], 10400: [(2, 100031), (2, 100062), (1, 214713), (1, 287613)]}


def factors(kind):
    """The kind's five factors: its type's build and its quality, with a few percent of character of its own."""
    if kind.id == 10100:
        return BUILD[CRUISER]
    grade = 1.08 if kind.id in LEGENDS else 1 if kind.id in SPECIAL else GRADE[kind.quality]
    chance = random.Random(kind.id)
    *combat, speed = [factor * (0.96 + 0.08 * chance.random()) for factor in BUILD[ship_type(kind)]]
    return [factor * grade for factor in combat] + [speed * (1 + grade) / 2]


def attribute_columns(kind, level):
    scale = factors(kind)
    values = [round((base + gain * level) * scale[i % 4]) for i, (base, gain) in enumerate(zip(REFERENCE, GAIN_PER_REMOULD))]
    explosive = is_explosive(ship_type(kind))
    columns = {}
    for suffix, (hp, attack, fire_def, explosion_def) in (("", values[:4]), ("Rate", values[4:])):
        columns |= {f"hp{suffix}": hp, f"fire{suffix}": -1 if explosive else attack,
                    f"explosion{suffix}": attack if explosive else -1, f"fireDef{suffix}": fire_def,
                    f"explosionDef{suffix}": explosion_def}
    return columns | dict(speed=round(170 * scale[4]), hit=0, dodge=500, critical=1000, tough=0)


def rating_columns(kind, level):
    hp, attack, defence, _, speed = factors(kind)
    first = [min(10000, round(rating * factor / 100) * 100)
             for rating, factor in zip(REFERENCE_RATINGS, (hp, attack, defence, speed, attack, defence))]
    second = [min(10000, rating + offset) for rating, offset in zip(first, SECOND_RATING_OFFSETS)]
    names = [f"{name}Assess" for name in RATINGS] + [f"{name}Assess2nd" for name in RATINGS]
    return {name: 0 if level else rating for name, rating in zip(names, first + second)}


def collection_buff(kind):
    step = 0 if kind.id in SPECIAL else 2 * (ORANGE - kind.quality) + 1
    return COLLECTION_BUFFS[ship_type(kind)][(kind.id // 100 + 1) % 2] + step


def ship_row(kind, level, last_level):
    is_base = level == 0
    explosive = is_explosive(ship_type(kind))
    gold, material, bonus, amount = REMOULDS[level if level < last_level else -1]
    bow, wake_right, wake_left, muzzle, shell_hit, torpedo_hit = POINTS[ship_type(kind)]
    return dict(
        id=kind.id + level, name=kind.name, tankType=ship_type(kind), atkType=2 if explosive else 1,
        quality=RED if level >= FIRST_RED_LEVEL else kind.quality, country=kind.country,
        transformGold=gold * kind.quality // ORANGE, transformTankId=kind.id, transformTankCount=material,
        **attribute_columns(kind, level),
        normalSkill=kind.normal * 100 + 1, rageSkill=kind.rage * 100 + 1, passiveSkill=kind.passive * 100 + 1,
        transformId=kind.id + level + 1 if level < last_level else 0, transformLevel=level,
        transformAddId=(4 if explosive else 2) if bonus == "attack" else bonus, transformAddValue=amount,
        pieceId=kind.id // 100 if is_base else 0, pieceCount=PIECES[kind.quality] if is_base else 0, modelId=kind.id,
        tankDesc=kind.history if is_base else "", icon=f"{kind.id}.png",
        collectBuffId=collection_buff(kind) if is_base else 0, xy=muzzle, **rating_columns(kind, level),
        teamSprayPos=[bow, wake_right, wake_left], fightSprayPos=bow, restSprayPos=[wake_right, wake_left],
        gethitPos=shell_hit, gethitPos_ss=torpedo_hit, skilltype1=skills.ATTACKS[kind.rage].target if is_base else 0,
        shipLevel=2 if kind.id in LEGENDS else int(kind.id in SPECIAL),
        specialname=kind.name.removesuffix("海军上将级") + "级" if kind.id == 10100 else "")


def piece_row(kind):
    return dict(id=kind.id // 100, name=f"{kind.name}碎片", tankType=ship_type(kind), icon=f"shipIcon_{kind.id}.png",
                quality=kind.quality, desc=f"集齐{PIECES[kind.quality]}个碎片可合成战舰{kind.name}。", fullname="",
                tankId=kind.id)


def exchange_row(kind):
    if kind.quality == PURPLE:
        return dict(id=kind.id, chargeType=1, type=1, count=60, vipLevel=0)
    vip = VIP_EXCHANGES.get(kind.id, 0)
    return dict(id=kind.id, chargeType=2 if vip else 1, type=2, count=80 if vip else 120, vipLevel=vip)


def source_row(kind):
    if kind.id in NOT_FOR_EXCHANGE:
        sources = [(ACTIVITY, 0)]
    else:
        stage = 100001 + 12 * (kind.quality - 1) + kind.id // 100 % 29
        shop = [(ARENA_SHOP + kind.id // 100 % 3, 0)] if kind.quality == ORANGE else []
        sources = SOURCES.get(kind.id, [(ELITE_STAGE, stage)] + shop)
    row = dict(ID=kind.id)
    for number, (source, source_id) in enumerate((sources + [(0, 0)] * 10)[:10], 1):
        row |= {f"dropType{number}": source, f"dropId{number}": source_id}
    return row


def level_up_row(level):
    row = dict(level=level)
    for quality in range(5):
        anchors = {at: gold[quality] for at, gold in LEVEL_UP_GOLD.items()}
        row[f"quality{quality + 1}"] = power_curve(anchors, 1.8, level) if level > 1 else 0
    return row


def write_tables():
    rows = []
    for kind in KINDS:
        last_level = 10 if kind.quality == ORANGE else 5
        rows += [ship_row(kind, level, last_level) for level in range(last_level + 1)]
    write("TankDataTemplate", rows)
    write("TankPieceDataTemplate", [piece_row(kind) for kind in KINDS])
    write("TankChargeDataTemplate",
          [exchange_row(kind) for kind in KINDS if kind.quality >= PURPLE and kind.id not in NOT_FOR_EXCHANGE])
    write("GetTankTemplate", [source_row(kind) for kind in KINDS])
    write("SpecialTankTemplate", [dict(id=number, tankid=kind) for number, kind in enumerate(SPECIAL, 1)])
    write("TankUpgradeTemplate", [level_up_row(level) for level in range(1, MAX_LEVEL + 1)])
