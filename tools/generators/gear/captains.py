"""The commanders' rows by rank, their pieces, and what composing, levelling and recruiting them costs."""

from common import *
from officers import OFFICERS, SPECIAL, quality
from roster import KINDS

FIGURES = ["basicHp", "upgradeAddHp", "basicFireAttack", "upgradeAddFireAttack", "basicExplosionAttack",
           "upgradeAddExplosionAttack", "basicFireDefen", "upgradeAddFireDefen", "basicExpDefen", "upgradeAddExpDefen"]
# The first commander's figures at each rank; everyone else's are a share of them.
RANKS = [
    [4262, 1743, 977, 432, 905, 432, 376, 158, 346, 162],
    [5276, 2316, 1261, 541, 1183, 541, 469, 217, 462, 224],
    [6536, 2694, 1611, 605, 1607, 601, 616, 264, 610, 280],
    [7990, 3150, 2010, 700, 2005, 696, 780, 316, 775, 334],
    [9680, 3660, 2470, 808, 2465, 804, 965, 372, 960, 392],
    [11620, 4240, 2990, 930, 2985, 926, 1175, 436, 1170, 458],
    [14300, 5090, 3700, 1116, 3695, 1112, 1460, 523, 1455, 550],
]
QUALITY_SHARE = {WHITE: 0.3, GREEN: 0.4, BLUE: 0.52, PURPLE: 0.68, ORANGE: 0.88}
SPECIALITY = {CRUISER: 3, SUBMARINE: 3, CARRIER: 12, BATTLESHIP: 12, DESTROYER: 24}
PROMOTION_PIECES = [30, 60, 90, 120, 150, 180]
PROMOTION_GOLD = [100000, 300000, 600000, 1000000, 1500000, 3000000]
PIECES = 30
NORMAL_SOULS, ADVANCED_SOULS = 1, 2
COMPOSE_RISE = [100, 110, 110, 120, 120, 130, 130, 140, 140, 150, 150, 160, 160, 170, 170, 180, 180, 190, 190, 200,
                200, 220, 220, 240, 240]
FIRST_LEVEL_COSTS = [0, 25, 125, 250, 500, 750, 1000, 1250, 1750, 2500]


def share(officer):
    return 1 if officer.piece in SPECIAL else QUALITY_SHARE[quality(officer)]


def bonus(officer, value):
    """A bonus of the special commanders, scaled to this one in steps of half a percent."""
    return round(value * share(officer) / 50) * 50


def figures(officer, rank):
    """Up to 6 % more or less in each of the five attributes, so that no two commanders are alike."""
    spread = lambda attribute: 1 + ((officer.piece - 501) * (3 + 2 * attribute) + 6) % 13 / 100 - 0.06
    return {name: round(value * share(officer) * spread(index // 2))
            for index, (name, value) in enumerate(zip(FIGURES, RANKS[rank]))}


def promotion(officer, rank):
    """The attribute, value and skill of the bonus for leaving this rank."""
    ship = next(kind for kind in KINDS if kind.id == officer.ships[0])
    attack = 4 if is_explosive(ship.id // 10000) else 2
    first, second = [(13, 17), (15, 19), (13, 19), (15, 17)][(officer.piece - 501) % 4]
    attribute, value, skill = [(first, 400, 0), (second, 800, 0), (attack, 1200, 0), (62, 1500, ship.normal * 100 + 1),
                               (63, 2000, ship.rage * 100 + 1), (56, 1000, 0)][rank]
    return attribute, bonus(officer, value), skill


def captain_row(officer, rank):
    base = officer.piece * 100
    top = 6 if quality(officer) == ORANGE else 5
    promotes = rank < top
    attribute, value, skill = promotion(officer, rank) if promotes else (0, 0, 0)
    weakness = 0 if officer.piece in SPECIAL else 2 * (RED - quality(officer)) - 1
    return {
        "id": base + rank, "name": officer.name, "picture": f"99{base}.png", "country": officer.country,
        "goodat": SPECIALITY[officer.ships[0] // 10000], "quality": RED if rank == top == 6 else quality(officer),
        **figures(officer, rank),
        "transformId": base + rank + 1 if promotes else 0, "promoteType": attribute, "promoteValue": value,
        "promoteCostSoul": PROMOTION_PIECES[rank] if promotes else 0,
        "promoteCostGold": PROMOTION_GOLD[rank] * quality(officer) // ORANGE if promotes else 0,
        "promoteSkillid": skill, "activeLvLimit1": 40, "activeLvLimit2": 80,
        "activeType1": [6, 8], "activeValue1": [bonus(officer, 800)] * 2,
        "activeType2": [10], "activeValue2": [bonus(officer, 1000)],
        "turnPiece": PIECES, "pieceId": officer.piece, "pieceNum": PIECES, "matchTank": officer.ships,
        "introduction": "" if rank else officer.history, "pictureSmall": f"99{base}.png",
        "collectBuffId": 0 if rank else 261 + (officer.piece - 501) % 5 * 10 + weakness, "defaultcaptainid": base,
    }


def soul_composes():
    groups = [(NORMAL_SOULS, 60, [401, *range(403, 431), 440, 441]),
              (ADVANCED_SOULS, 80, [402, *range(509, 536), *range(547, 552)]),
              (ADVANCED_SOULS, 120, [540, 542, 543, 545, 546])]
    rows = [{"id": piece * 100, "type": kind, "count": count} for kind, count, pieces in groups for piece in pieces]
    return sorted(rows, key=lambda row: row["id"])


def level_row(level):
    if level <= len(FIRST_LEVEL_COSTS):
        gold = FIRST_LEVEL_COSTS[level - 1]
    else:
        gold = round(power_curve({10: 2500, 19: 13250}, 1.8, level) / 25) * 25
    percents = enumerate([100, 132, 176, 228, 292], 1)
    return {"level": level, **{f"upgradeCost{column}": gold * percent // 100 for column, percent in percents}}


ELITE_STAGES = 80
SOURCE_SLOTS = 10
ELITE, ARENA_SHOP, GUILD_SHOP, CAMP_SHOP, LIMITED, EXCHANGE = 2, 3, 4, 5, 6, 8


def piece_sources(officer):
    """Where a commander's pieces come from: two elite stages for most, the shops too for the better ones, and the
    limited activities alone for the special ones."""
    if officer.piece in SPECIAL:
        sources = [(LIMITED, 0)]
    else:
        first = 100001 + (officer.piece * 7) % ELITE_STAGES
        second = 100001 + (officer.piece * 7 + 23) % ELITE_STAGES
        sources = [(ELITE, first), (ELITE, second)]
        if quality(officer) >= PURPLE:
            sources += [(ARENA_SHOP, 0), (GUILD_SHOP, 0), (CAMP_SHOP, 0)]
        if quality(officer) == ORANGE:
            sources.append((EXCHANGE, 0))
    sources += [(0, 0)] * (SOURCE_SLOTS - len(sources))
    row = {"ID": officer.piece * 100, "name": officer.name}
    for slot, (kind, source) in enumerate(sources, 1):
        row[f"dropType{slot}"] = kind
        row[f"dropId{slot}"] = source
    return row


def write_tables():
    write("GetCaptainTemplate", [piece_sources(officer) for officer in OFFICERS])
    write("CaptainDataTemplate", [captain_row(officer, rank) for officer in OFFICERS for rank in range(len(RANKS))])
    write("CaptainPieceDataTemplate", [
        {"id": officer.piece, "name": officer.name, "captainCountry": officer.country, "icon": "",
         "quality": quality(officer), "desc": f"集齐{PIECES}个可合成将领{officer.name}，也用于晋升他的军衔。",
         "captainId": officer.piece * 100} for officer in OFFICERS])
    write("CaptainChargeDataTemplate", soul_composes())
    write("CaptainChargeCountTemplate", [{"count": count, "per": per} for count, per in enumerate(COMPOSE_RISE, 1)])
    write("CaptainUpgradeDataTemplate", [level_row(level) for level in range(1, MAX_LEVEL + 1)])
    write("SpecialCaptainTemplate", [{"id": key, "captainid": piece * 100} for key, piece in enumerate(SPECIAL, 1)])
