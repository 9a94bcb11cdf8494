"""The expedition: its buffs, its rewards and the server's matching tables."""

from common import write

STAGES = "One Two Three Four Five Six Seven Eight Nine Ten Eleven Twelve Thirteen Fourteen Fifteen".split()
COLUMNS = [(level + stage).replace("HardTwelve", "HardETwelve") for stage in STAGES
           for level in ("Easy", "Normal", "Hard")]
HEAL, REPAIR = 10, 100

# The weakest group: name, type, attribute or number of ships, value, what it raises, picture and stars.
BUFFS = [("攻击强化", 1, 73, 400, "攻击", 9, 4), ("生命提升", 3, 10, 500, "生命", 4, 4), ("防御提升", 2, 74, 800, "防御", 10, 4),
         ("恢复生命", HEAL, 1, 2250, "", 1, 4), ("恢复生命", HEAL, 2, 1500, "", 1, 4),
         ("暴击强化", 1001, 17, 300, "暴击", 3, 5), ("闪避提升", 1002, 15, 250, "闪避", 6, 5),
         ("坚韧提升", 1003, 19, 300, "坚韧", 7, 5), ("命中强化", 1004, 13, 250, "命中", 11, 5),
         ("伤害加深", 1005, 56, 200, "最终伤害", 2, 5), ("伤害减免", 1006, 57, 200, "最终免伤", 5, 5),
         ("紧急修复", REPAIR, 1, 2000, "", 8, 6), ("紧急修复", REPAIR, 2, 1200, "", 8, 7)]
WEIGHTS = [1000, 500, 1000, 750, 650, 600, 600, 600, 600, 400, 400]
# By even stage: the first of its three groups, and the weight of the two repairs.
DRAWS = {2: (0, 100), 4: (0, 200), 6: (1, 400), 8: (1, 600), 10: (2, 800), 12: (2, 1000), 14: (3, 1200)}

MATCH_PLACES = [1, 10, 50, 100, 150, 200, 300, 400, 500, 600, 800, 1000, 1250, 1500, 2000, 2500, 3000, 4000, 5000, 6000,
                8000, 10000, 20000]
DIFFICULTY = [8900, 8735, 8355, 8400, 8160, 7608, 7900, 7585, 6860, 7400, 7010, 6113, 6900, 6435, 5365, 6400, 5860,
              4618, 5900, 5285, 3870, 5400, 4710, 3123, 4900, 4135, 2375, 4400, 3560, 1628, 3900, 2985, 880, 3400,
              2410, 132, 2900, 1835, -615, 2280, 1122, -1542, 1660, 408, -2469]
RANGES = [(559, 359), (279, 79), (219, 50), (435, 255), (225, 45), (185, 47), (361, 201), (191, 31), (171, 44),
          (287, 147), (157, 23), (137, 41), (233, 113), (143, 17), (113, 38), (189, 89), (109, 15), (99, 35),
          (159, 59), (99, 13), (89, 32), (149, 49), (99, 11), (89, 29), (132, 42), (82, 9), (82, 26), (115, 35),
          (75, 7), (65, 23), (98, 28), (68, 6), (58, 20), (81, 21), (51, 5), (41, 17), (64, 14), (44, 4), (34, 14),
          (57, 17), (37, 3), (27, 11), (50, 20), (28, 2), (20, 0)]


def buff_rows():
    for group in range(6):
        for place, (name, kind, attribute, value, raised, picture, stars) in enumerate(BUFFS):
            text = {HEAL: "选择%s艘战舰恢复%s生命", REPAIR: "选择%s艘损毁战舰修复并恢复%s生命"}.get(kind, f"全体战舰{raised}提升%s")
            yield dict(Buffid=13 * group + place + 1, Group=group + 1, BuffName=name, BuffType=kind, AttrID=attribute,
                       AttrNum=value * (2 + group) // 2, Weight=10, Description=text,
                       DesColor=["00f82f"] * text.count("%s"), BUFFpic=f"anabasis_buff{picture}",
                       StarCost=stars + 2 * group)


def draw_row(stage, first, repair_weight):
    row = dict(Buffid=stage)
    for group, word in enumerate(STAGES[:3], first):
        row[f"Group{word}"] = list(range(13 * group + 1, 13 * group + 14))
    return row | {f"Weight{word}": WEIGHTS + [repair_weight] * 2 for word in STAGES[:3]}


def write_matching():
    write("ExpeditionDifficultyTemplate",
          [dict(id=place) | {column: value - 60 * step for column, value in zip(COLUMNS, DIFFICULTY)}
           for step, place in enumerate(MATCH_PLACES)])
    write("ExpeditionRandomRangeTemplate",
          [dict(id=place) | {column: [high + 15 * step, low - 15 * step] for column, (high, low) in zip(COLUMNS, RANGES)}
           for step, place in enumerate(MATCH_PLACES)])


def box_contents(quality, scale):
    pieces = [f"PartPiece:{1000 + quality * 100 + kind}0{piece}x1@{scale}" for kind in (1, 2, 4) for piece in range(1, 6)]
    return pieces + [f"ExpeditionMoney:{10 * (quality - 3) * scale}@40", f"Gold:{10000 * (quality - 3) * scale}@40",
                     f"GenericParts:{20 * scale}@20", f"Item:1007x{10 * scale}@20"]


def write_tables(gifts, drops):
    write("ExpeditionBuffTemplate", list(buff_rows()))
    write("ExpeditionBuffGroupTemplate", [draw_row(stage, *draw) for stage, draw in DRAWS.items()])
    write_matching()
    for stage in range(15):
        for level, name in enumerate(("简单", "普通", "困难")):
            worth = (10 + 2 * stage) * (2 + level)
            gifts.set_group(1152 + 3 * stage + level, [f"ExpeditionMoney:{worth}", f"Gold:{300 * worth}"],
                            f"远征第{stage + 1}关{name}")
    for quality, name, free, paid, preview in ((4, "紫色", 51011, 51010, 51103), (5, "橙色", 51009, 51008, 51003)):
        drops.set_group(free, box_contents(quality, 1), f"远征{name}宝箱")
        drops.set_group(paid, box_contents(quality, 2), f"远征{name}宝箱付费")
        drops.set_group(preview, box_contents(quality, 1), f"远征{name}宝箱预览")
