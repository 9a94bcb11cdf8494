"""The crews: nine styles of five members, their pieces, specialities and level costs."""

from collections import namedtuple

from common import *

Post = namedtuple("Post", "title type attribute base growth duty")
# In the order of a style's members. The figures are those of a blue member.
POSTS = [
    Post("穿甲炮手", 1, 1, 282, 18.5, "提升战舰的穿甲攻击"),
    Post("爆破炮手", 1, 3, 282, 18.5, "提升战舰的爆破攻击"),
    Post("通讯员", 2, 7, 112, 7.4, "提升战舰的爆破防御"),
    Post("装填手", 3, 5, 112, 7.4, "提升战舰的穿甲防御"),
    Post("驾驶员", 4, 9, 1128, 74, "提升战舰的生命"),
]
NAMES = {
    31: "汤姆 汉斯 露西 伊万 皮埃尔", 32: "杰克 卡尔 安娜 鲍里斯 马可", 33: "比利 奥托 艾玛 尤里 路易",
    41: "哈里森 施密特 索菲亚 彼得罗夫 莫罗", 42: "沃森 韦伯 娜塔莎 罗西 林海生", 43: "卡特 费舍尔 克莱尔 佐藤 周振涛",
    51: "亚历山大 齐格弗里德 维多利亚 弗拉基米尔 郑远航", 52: "威廉姆斯 霍夫曼 叶卡捷琳娜 洛伦佐 杜邦",
    53: "麦克唐纳 克劳斯 伊莎贝拉 高桥 陆定波",
}
MANNERS = {1: "崇尚先发制人", 2: "遇事沉着稳健", 3: "擅长出其不意"}
SENIORITY = {BLUE: "训练有素", PURPLE: "久经战阵", ORANGE: "百里挑一"}
STRENGTH = {BLUE: 1, PURPLE: 1.25, ORANGE: 1.6}
PROMOTION_BADGES = [100, 190, 370, 740, 1470, 2940, 5870, 11740, 23470, 46930]
SLOT_RANKS = [3, 5, 7]
SLOT_WEIGHTS = [[100] * 3, [200, 200, 200, 50, 15, 50], [170] * 4 + [10, 5, 10, 10, 5] + [80] * 7]

# The highest roll of an orange member, and the step, by attribute.
RANGES = {1: (330, 1), 3: (330, 1), 5: (130, 1), 7: (130, 1), 9: (130, 10), 11: (20, 1), 21: (80, 10), 24: (200, 1),
          25: (200, 1), **{attribute: (20, 10) for attribute in (2, 4, 6, 8, 10, 13, 15, 17, 19, 41, 56, 57)},
          **{attribute: (40, 10) for attribute in range(42, 56)}}
RANGE_SHARE = {BLUE: 0.5, PURPLE: 0.7, ORANGE: 1}


def speciality_pools(post):
    """The attributes that each of the three slots can draw, parallel to SLOT_WEIGHTS."""
    own = post.attribute
    if post.type == 1:
        return [[own, 9, 24], [own, 9, 24, 13, own + 1, 17], [own, 9, 5, 7, 13, 56, 17, 11, 21, *range(42, 49)]]
    flat = [own, *(attribute for attribute in (5, 7, 9) if attribute != own)]
    return [flat, [*flat, 15, own + 1, 19], [*flat, 25, 15, 57, 19, 11, 41, *range(49, 56)]]


def speciality_ids(member, quality, slot):
    first = member * 10000 + quality * 1000 + slot * 100 + 1
    return list(range(first, first + len(SLOT_WEIGHTS[slot - 1])))


def speciality_rows():
    for member, post in enumerate(POSTS, 1):
        for quality, share in RANGE_SHARE.items():
            for slot, pool in enumerate(speciality_pools(post), 1):
                for key, attribute in zip(speciality_ids(member, quality, slot), pool):
                    top = round(RANGES[attribute][0] * share)
                    yield {"id": key, "AttrID": attribute, "Max": top, "Min": top // 10,
                           "Multiple": RANGES[attribute][1]}


def crew_row(group, member, name):
    quality, manner = divmod(group, 10)
    post, strength, key = POSTS[member - 1], STRENGTH[quality], group * 100 + member
    row = {
        "id": key, "name": name, "type": post.type, "quality": quality, "style": (quality - BLUE) * 3 + manner,
        "upgradeType": post.attribute, "basicValue": round(post.base * strength),
        "upgradeValue": round(post.growth * strength, 1), "remouldType": post.attribute + 1,
        "remouldValue": [(quality + 1) * 20 * rank for rank in range(1, 11)],
        "remouldCostPoint": [round(badges * strength / 10) * 10 for badges in PROMOTION_BADGES],
        "decomposePoints": {BLUE: 200, PURPLE: 600, ORANGE: 2000}[quality], "icon": f"sailor_{key}.png",
        "desc": f"{SENIORITY[quality]}的{post.title}，{MANNERS[manner]}。上舰后{post.duty}。",
    }
    for slot, (rank, weights) in enumerate(zip(SLOT_RANKS, SLOT_WEIGHTS), 1):
        pool = speciality_ids(member, quality, slot)
        row |= {f"SpecialityRank{slot}": rank, f"SpecialityRnd{slot}": pool, f"SpecialityWeight{slot}": weights,
                f"SpecialityRndF{slot}": pool, f"SpecialityWeightF{slot}": weights}
    return row


def level_row(level):
    orange = round(17289 + 1574 * (level - 1) + 509 / 90 * (level - 1) * (level - 2))
    row = {"level": level}
    for quality, share in enumerate([0.57, 0.57, 0.57, 0.75, 1], 1):
        row |= {f"UpCostGold{quality}": round(orange * share), f"UpCostPoint{quality}": round(orange * share / 200)}
    return row


def rebuild_weights():
    peak = [1000, 1010, 1020, 1030, 1040, 1050, 1040, 1030, 1020, 1010]
    tail = [weight for weight in (350, 80, 40, 20, 15) for _ in range(10)] + [10] * 6 + [8, 6, 4, 2]
    gold = [0] + [500] * 10 + [700] * 10 + peak + [800] * 10 + tail
    diamond = [0] + [200] * 10 + [600] * 10 + [800] * 10 + peak + tail
    return [{"id": key, "GoldWeight": a, "DiamondWeight": b} for key, (a, b) in enumerate(zip(gold, diamond))]


def write_tables():
    crews = [crew_row(group, member, name) for group, names in NAMES.items()
             for member, name in enumerate(names.split(), 1)]
    write("CrewDataTemplate", crews)
    write("CrewPiecesDataTemplate", [
        {"id": crew["id"] * 100 + 1, "CrewId": crew["id"], "quality": crew["quality"],
         "NeedNum": (crew["quality"] - GREEN) * 10, "name": crew["name"] + "碎片"} for crew in crews])
    write("CrewSpecialityRndDataTemplate", list(speciality_rows()))
    write("CrewSpecialityValueRndDataTemplate", rebuild_weights())
    write("CrewUpgradeDataTemplate", [level_row(level) for level in range(1, MAX_LEVEL + 1)])
