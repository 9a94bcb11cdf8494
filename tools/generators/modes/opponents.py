"""The computer opponents of the arena, the treasure hunt and the gold island, and the modes' bands of levels."""

import itertools
import random

from common import write
from fleets import fleet_of_power, positions, power_of

GIVEN_NAMES = """亚瑟 威廉 亨利 爱德华 乔治 詹姆斯 查尔斯 托马斯 罗伯特 理查德 奥托 卡尔 汉斯 弗里茨 埃里希 路易 皮埃尔 雅克 安德烈 马塞尔
伊万 尼古拉 谢尔盖 鲍里斯 尤里 马可 卢卡 恩佐 保罗 安东 艾琳 安娜 玛丽 索菲 海伦 凯特 露西 诺拉 薇拉 伊莎 奥斯卡 雨果 费恩 莱昂 维克多""".split()
FAMILY_NAMES = """布朗 史密斯 泰勒 威尔逊 摩尔 克拉克 霍尔 格林 贝克 卡特 米勒 韦伯 瓦格纳 科赫 沃尔夫 克劳斯 朗格 杜邦 马丁 勒鲁
莫罗 杜兰 罗西 科斯塔 里奇 孔蒂 加洛 波波夫 彼得罗夫 索科洛夫 奥尔洛夫 汉森 尼尔森 拉尔森 伯格 席尔瓦 托雷斯 克鲁兹 维加 里德 福克斯 斯通 韦斯特 格雷 罗斯""".split()

TOP_POWERS = [29568, 27179, 28410, 25188, 25200, 28822, 27645, 26092, 28137, 25874, 26743, 29415, 27506, 26370]
LADDER_SIZE = 2000
TUTORIAL_OPPONENT = 100


def names(seed):
    pairs = [f"{given}·{family}" for given, family in itertools.product(GIVEN_NAMES, FAMILY_NAMES)]
    random.Random(seed).shuffle(pairs)
    return pairs


def run_of(n, size=8):
    return list(range(310000 + n, 310000 + n + size))


def run_power(n, ships):
    return TOP_POWERS[n - 1] if n <= len(TOP_POWERS) else power_of(ships)


def lesser_fleet(weakness, chance):
    """The ships and the level of an opponent between the top ones (0) and one that a newcomer beats (1)."""
    level = round(34 - 19 * weakness)
    return fleet_of_power(25000 * 0.1 ** weakness, 4 + (level - 15) * 4 // 19, chance), level


def arena_rows():
    chance = random.Random(1)
    for n, name in zip(range(1, LADDER_SIZE + 1), names(1)):
        if n <= len(TOP_POWERS):
            ships, level = run_of(n), 34
        else:
            ships, level = lesser_fleet((n / LADDER_SIZE) ** 0.6, chance)
        camp = (n - 1) // 4 % 3 + 1
        yield dict(index=n, level=level, name=name, **positions(ships), power=run_power(n, ships),
                   head=f"rolehead_icon{camp}_{(n - 1) % 4 + 1}.png", camp=camp)


def plunder_camp(n):
    return 1 if n <= len(TOP_POWERS) else n % 3 + 1


def hunt_rows():
    """Up to row 60 they grow stronger. The rest are for players who are new to the hunt, the tutorial's last."""
    chance = random.Random(2)
    for n, name in zip(range(1, TUTORIAL_OPPONENT + 1), names(2)):
        ships = run_of(n) if n <= 60 else lesser_fleet((n - 60) / 40, chance)[0]
        yield dict(id=n, name=name, **positions(ships), camp=plunder_camp(n), power=run_power(n, ships))


def mine_rows():
    for n, name in zip(range(1, 101), names(2)):
        group = (n + 4) // 5
        ships = run_of(n, 7 if group == 1 else 8)
        yield dict(id=n, group=group, lowLimit=28 if group == 1 else 26 + 5 * group,
                   highLimit=200 if group == 20 else 30 + 5 * group, name=name, **positions(ships),
                   power=run_power(n, ships), camp=plunder_camp(n))


def hunt_band(level):
    low = max(19, level - 5) if level <= 45 else max(40, level - 10)
    return dict(level=level, lowLimit=low, highLimit=min(200, level + (5 if level < 40 else 10)))


def write_tables(gifts, _drops):
    write("ArenaNPCDataTemplate", list(arena_rows()))
    write("RobNPCDataTemplate", list(hunt_rows()))
    write("OreRobNPCDataTemplate", list(mine_rows()))
    write("RobberyLevelLimitTemplate", [hunt_band(level) for level in range(19, 201)])
    write("OreRobLevelLimitTemplate",
          [dict(level=level, lowLimit=max(28, level - 4), highLimit=min(200, level + 4)) for level in range(28, 201)])
    places = ["冠军", "亚军", "4强", "8强", "16强", "32强", "海选"]
    for first, scale, half in ((1131, 2, "全服"), (1138, 1, "多服")):
        for i, (place, worth) in enumerate(zip(places, (20, 14, 10, 7, 5, 3, 1))):
            gifts.set_group(first + i, [f"Diamond:{100 * worth * scale}", f"Prestige:{200 * worth * scale}",
                                        f"Gold:{100000 * worth * scale}"], f"巅峰赛{half}{place}")
