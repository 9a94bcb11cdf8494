"""The campaign: areas, stages, elite stages, the daily events, star chests, and what all of them drop."""

import random

from common import BLUE, ORANGE, PURPLE, power_curve, write
from fleets import line_up, positions, power_of
from places import AREAS, BOSS_TALKS, BRIEFINGS, OPENING_TALKS
from roster import KINDS, PRIZES, SPECIAL

CAMPAIGNS = range(1, 81)
ORDINARY, SMALL_BOSS, BIG_BOSS = 1, 2, 3
ITEM, PART, SHIP_PIECE = 1, 2, 8
KIND_NAMES = {ITEM: "Item", PART: "Part", SHIP_PIECE: "TankPiece"}
NUMERALS = "ⅠⅡⅢ"

# The first campaign is balanced by hand: experience, gold, ships, weather, background and power.
OPENING = [(101, 125, [101101], 4, 4, 452), (108, 127, [101101, 101102], 2, 3, 842),
           (178, 131, [101102, 101101, 101103], 4, 1, 1340), (113, 130, [101201, 101202, 101201], 2, 2, 1296),
           (117, 135, [101202, 101201, 101202], 0, 5, 1414), (201, 322, [101202, 101201, 101204], 1, 6, 1638)]
OPENING_DROPS = {100103: ([PART, 1201], [ITEM, 1002]), 100106: ([PART, 2201], [SHIP_PIECE, 113])}

# The first clearings put into the player's hands what each step of the tutorial needs, before that step.
FIRST_DROPS = {
    100101: [["Gold:1000", "Item:1043x1"]],
    100102: [["Item:1003x1", "Gold:2000"]],
    100103: [["Part:1201x1", "Gold:3000"]],
    100104: [["Part:1204x1", "Gold:3000"]],
    100105: [["Item:1006x30", "Gold:5000"]],
    100106: [["Part:2201x1"], ["TankPiece:113x5"], ["Technology:200", "Gold:10000"]],
    100204: [["Tank:32700x3", "Tank:42200x1", "GenericParts:100"]],
    100207: [["Part:1202x1", "GenericParts:100"]],
    100210: [["Part:1203x1"], ["TankPiece:113x10"], ["Item:1001x10", "Gold:20000"]],
    100304: [["Part:1205x1", "Technology:500", "Item:1007x50"]],
    100307: [["Tank:51600x1"]],
    100310: [["Part:1301x1"], ["TankPiece:113x15"], ["Item:1007x50"]],
    100404: [["Part:1302x1"]],
    100407: [["Part:1304x1"]],
    100410: [["Part:1303x1"], ["TankPiece:408x10"], ["Item:1004x1"]],
    110504: [["Part:1305x1"]],
    110507: [["Part:2301x1"]],
    110510: [["Part:2302x1"]],
    110513: [["Part:2304x1"], ["TankPiece:319x10"], ["Item:1004x1"]],
    110604: [["Part:2303x1"]],
    110607: [["Part:2305x1"]],
    110610: [["Part:3301x1"]],
    110613: [["Part:1401x1"]],
}

ELITE_SHOWN = {1: [3201, 2204, 411], 4: [3204, 2201, 408]}
ELITE_POWER = {1: 8140, 2: 12260, 3: 16870, 4: 21994}
ELITE_SUPPLIES = [1011, 1015, 1002]

DAILY_EVENTS = ["沉船宝藏", "海盗金库", "王室宝船", "近海补给线", "远洋补给线", "战略补给线"]
DAILY_VARIANTS = ["前哨", "护航队", "主力"]


def area_of(campaign):
    return AREAS[(campaign - 1) // 4]


def waters_of(campaign):
    return area_of(campaign).waters[(campaign - 1) % 4]


def fill(text, campaign):
    waters = waters_of(campaign)
    return text.format(team=area_of(campaign).team, first=waters[0], place=waters[-1])


def stage_id(campaign, number):
    return (10 + (campaign - 1) // 4) * 10000 + campaign * 100 + number


def group_sizes(campaign):
    """Each group of stages ends in a boss."""
    return [3, 3] if campaign == 1 else [4] + [3] * (len(waters_of(campaign)) - 1)


def fleet_size(campaign):
    """It follows the places that a player of that progress has in the line."""
    return 3 + sum(campaign >= first for first in (3, 4, 8, 12, 17))


def parts_of(campaign):
    quality = 2 + (campaign >= 5) + (campaign >= 17) + (campaign >= 49)
    return [series * 1000 + quality * 100 + kind for series in (1, 2, 3) for kind in range(1, 6)]


def piece_of(campaign, qualities, salt):
    """Walks through the ship kinds of those qualities, so that each has a stage where its pieces are found."""
    pieces = [kind.id // 100 for kind in KINDS if kind.quality in qualities and kind.id not in {*SPECIAL, *PRIZES}]
    random.Random(salt).shuffle(pieces)
    return pieces[campaign % len(pieces)]


def drop(shown, chance):
    return f"{KIND_NAMES[shown[0]]}:{shown[1]}x1@{chance}"


def talk_of(campaign, number, stage_type):
    if campaign == 1 or (number > 1 and stage_type != BIG_BOSS):
        return []
    talks = OPENING_TALKS if number == 1 else BOSS_TALKS
    return ["副官"] + [fill(line, campaign) for line in talks[(campaign - 1) % len(talks)]]


def stage_figures(campaign, number, group, stage_type):
    if campaign == 1:
        exp, gold, ships, weather, background, power = OPENING[number - 1]
        return exp, gold, ships, [weather], [background], power
    chance = random.Random(stage_id(campaign, number))
    progress = campaign + (number - 1) / sum(group_sizes(campaign))
    exp = power_curve({2: 120, 5: 180}, 0.8, progress) * {ORDINARY: 1, SMALL_BOSS: 1.55, BIG_BOSS: 1.7}[stage_type]
    gold = power_curve({2: 140, 5: 240}, 0.9, progress) * {ORDINARY: 1, SMALL_BOSS: 1.2, BIG_BOSS: 2.4}[stage_type]
    ships = line_up(100101 + campaign * 1000 + group * 100, fleet_size(campaign),
                    None if stage_type == ORDINARY else stage_type)
    if stage_type == ORDINARY:
        chance.shuffle(ships)
    return round(exp), round(gold), ships, chance.sample(range(5), 2), chance.sample(range(1, 12), 2), power_of(ships)


def boss_drops(campaign, number, stage_type):
    parts = parts_of(campaign)
    part = [PART, parts[(campaign * 4 + number) % len(parts)]]
    qualities = (BLUE, PURPLE) if campaign <= 24 else (PURPLE,)
    second = [SHIP_PIECE, piece_of(campaign, qualities, 1)] if stage_type == BIG_BOSS else [ITEM, 1002]
    return OPENING_DROPS.get(stage_id(campaign, number), (part, second))


def stages_of(campaign):
    """Yields each stage's number, group, type and name."""
    sizes, number = group_sizes(campaign), 0
    for group, (size, waters) in enumerate(zip(sizes, waters_of(campaign))):
        for place in range(size - 1):
            number += 1
            yield number, group, ORDINARY, f"{waters}战役{NUMERALS[place]}"
        number += 1
        yield number, group, BIG_BOSS if group == len(sizes) - 1 else SMALL_BOSS, f"{waters}之战"


def normal_rows(drops):
    rows, small_bosses = [], 0
    for campaign in CAMPAIGNS:
        for number, group, stage_type, name in stages_of(campaign):
            exp, gold, ships, weather, background, power = stage_figures(campaign, number, group, stage_type)
            main, shown = 0, ([], [])
            if stage_type != ORDINARY:
                small_bosses += stage_type == SMALL_BOSS
                main = 21000 + small_bosses if stage_type == SMALL_BOSS else 22000 + campaign
                shown = boss_drops(campaign, number, stage_type)
                drops.set_group(main, [drop(shown[0], 25), drop(shown[1], 35)], name)
            picture = (1 + group % 2 * 2 if stage_type == ORDINARY else 2 * stage_type - 2) + (campaign - 1) % 2 * 4
            rows.append(dict(
                id=stage_id(campaign, number), name=name, reqStage=rows[-1]["id"] if rows else 0, type=stage_type,
                costOil=5, dayAtkCount={ORDINARY: 99, SMALL_BOSS: 10, BIG_BOSS: 5}[stage_type], exp=exp, gold=gold,
                mainItem=main, showItem1=shown[0], showItem2=shown[1], secondRndId=20001 + (campaign - 1) // 4,
                resetCount=5 if stage_type == BIG_BOSS else 0, resetCost=[100, 150, 200, 250, 300],
                icon=f"normal{picture:02}.png", **positions(ships), unlockpicture="",
                unlocktalk=talk_of(campaign, number, stage_type), weather=weather, background=background, power=power))
    return rows


def elite_ships(campaign):
    return line_up(200001 + 4 * (campaign - 1), min(8, fleet_size(campaign) + 2), 3)


def elite_row(campaign, drops):
    place, parts, chance = waters_of(campaign)[-1], parts_of(campaign), random.Random(campaign)
    piece = piece_of(campaign, (PURPLE,) if campaign <= 16 else (ORANGE,), 2)
    shown = ELITE_SHOWN.get(campaign, [parts[(9 + campaign) % 15], parts[(17 + 2 * campaign) % 15], piece])
    drops.set_group(23000 + campaign, [drop((PART, part), 30) for part in shown[:2]], f"称霸:{place}")
    drops.set_group(24000 + campaign, [drop((SHIP_PIECE, shown[2]), 60)], f"称霸:{place}")
    margin = ELITE_POWER[4] - power_of(elite_ships(4))
    return dict(
        id=100000 + campaign, reqStage=stage_id(campaign, sum(group_sizes(campaign))), costOil=10,
        **positions(elite_ships(campaign)), exp=power_curve({1: 414, 4: 698}, 0.8, campaign),
        gold=power_curve({1: 980, 4: 1508}, 0.8, campaign), dropItem=[23000 + campaign, 24000 + campaign, 25001],
        itemType=[PART, PART, SHIP_PIECE, ITEM, ITEM, ITEM], itemId=shown + ELITE_SUPPLIES, name=f"称霸:{place}",
        modelId=f"JY{campaign:02}.png", quality=4,
        desc=fill("{team}的精锐重返{place}。击败他们，夺取稀有的战舰碎片和配件。", campaign), dayAtkCount=3,
        weather=chance.sample(range(5), 2), background=chance.sample(range(1, 12), 2),
        power=ELITE_POWER.get(campaign, power_of(elite_ships(campaign)) + margin))


def daily_row(index, drops):
    event, variant = divmod(index, 3)
    name, treasure = f"{DAILY_EVENTS[event]}·{DAILY_VARIANTS[variant]}", event < 3
    worth = (1 + event % 3) * (4 + variant)
    ships = line_up(200321 + 4 * index, 6 + event % 3, 2 + (variant == 2))
    drops.set_group(26001 + index, [f"Gold:{5000 * worth}" if treasure else f"Technology:{50 * worth}"], name)
    return dict(
        id=200001 + index, reqStage=0, costOil=10, **positions(ships), exp=400 + 200 * (event % 3), gold=0,
        dropItem=[26001 + index], itemType=[3 if treasure else 6], itemId=[0], name=name,
        modelId=f"JY{event + 1:02}.png", quality=4,
        desc="击溃守卫舰队，夺取满载的金币。" if treasure else "截击敌方运输队，缴获科技资料。", dayAtkCount=2,
        weather=[event % 3], background=[1 + 2 * event % 11], power=power_of(ships))


def write_chests(gifts):
    rows = []
    for n in CAMPAIGNS:
        stages, awards = sum(group_sizes(n)), [1351 + n, 1511 + n, 1431 + n]
        rows.append(dict(id=stage_id(n, 0), starnum=[stages, 2 * stages, 3 * stages], staraward=awards, sid=n))
        contents = [[f"Gold:{3000 + 2000 * n}", "Item:1043x1"],
                    ["Diamond:20", f"Item:1006x{5 + n // 2}", f"GenericParts:{20 + 5 * n}"],
                    ["Diamond:50", f"Item:{1004 if n % 4 == 0 else 1003}x1", "Item:1043x2"]]
        for gift, rewards in zip(awards, contents):
            gifts.set_group(gift, rewards, f"{waters_of(n)[-1]}星级宝箱")
    write("StageDataStarRewardTemplate", rows)

    rows = []
    for k in range(1, 21):
        awards = [1591 + k, 1631 + k, 1611 + k]
        rows.append(dict(id=100 + k, stagelist=list(range(99997 + 4 * k, 100001 + 4 * k)), starnum=[4, 8, 12],
                         staraward=awards))
        contents = [[f"Gold:{20000 * k}", f"Item:1007x{10 + 5 * k}"], ["Diamond:50", "Item:1010x2", "Item:1014x2"],
                    ["Diamond:100", "Item:1009x1", "Item:1013x1", f"AdvGenericParts:{10 * k}"]]
        for gift, rewards in zip(awards, contents):
            gifts.set_group(gift, rewards, f"{AREAS[k - 1].name}精英宝箱")
    write("StageSpecialDataRewardTemplate", rows)


def write_first_drops(drops):
    rows = []
    for stage, groups in FIRST_DROPS.items():
        ids = [100001 + stage // 100 % 100 * 1000 + stage % 100 * 10 + k for k in range(len(groups))]
        rows.append(dict(id=stage, dropid=ids))
        for group, rewards in zip(ids, groups):
            drops.set_group(group, rewards, f"{stage}首次掉落")
    write("FirstDropTemplate", rows)


def write_tables(gifts, drops):
    write("AreaDataTemplate",
          [dict(id=10 + i, name=f"第{i + 1}章:{area.name}", mapid=101 + i) for i, area in enumerate(AREAS)])
    write("CampaignDataTemplate",
          [dict(id=n, name=waters_of(n)[-1], team=area_of(n).team, icon=area_of(n).icon,
                desc=fill(BRIEFINGS[(n - 1) % 4], n), unlocktalk="") for n in CAMPAIGNS])
    for i, area in enumerate(AREAS):
        drops.set_group(20001 + i, [f"GenericParts:{2 + i}@15", f"Item:1006x{1 + i // 5}@10", "Item:1011x1@4",
                                    "Item:1015x1@4"], f"{area.name}通用掉落")
    drops.set_group(25001, [drop((ITEM, item), 20) for item in ELITE_SUPPLIES], "精英通用掉落")
    write("StageDataTemplate", normal_rows(drops))
    write("StageSpecialDataTemplate",
          [elite_row(n, drops) for n in CAMPAIGNS] + [daily_row(index, drops) for index in range(18)])
    write("PlayGameStageDataTemplate",
          [dict(id=k, stage=[199998 + 3 * k + i for i in range(3)], weight=[500, 300, 200]) for k in range(1, 7)])
    write_first_drops(drops)
    write_chests(gifts)
