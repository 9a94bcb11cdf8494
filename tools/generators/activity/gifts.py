"""The gifts and drops of the activities."""

from calendar_tables import FIRST_GOAL_GIFT, GOALS
from set_rewards import GroupTable

# What a gift is made of: a reward with a place for its count, and the diamonds that one of it is worth.
STAPLES = [("Gold:{}0000", 10), ("Technology:{}00", 20), ("Item:1007x{}", 5), ("Item:1006x{}", 30),
           ("Item:1001x{}", 25), ("Item:1017x{}", 20), ("Item:1043x{}", 30)]
PRIZES = [("Item:1003x{}", 80), ("Item:1016x{}", 50), ("Item:1012x{}", 50), ("Item:1004x{}", 280),
          ("TankPiece:403x{}", 150)]
# The seven-day festival names a reward other than gold or diamonds by its item: it gives science points as their pack
# and, in place of a ship's pieces, boxes of parts of about the same worth.
FESTIVAL_STAPLES = [("Item:1027x{}", 100) if reward.startswith("Technology") else (reward, price)
                    for reward, price in STAPLES]
FESTIVAL_PRIZES = [("Item:1030x{}", 180) if reward.startswith("TankPiece") else (reward, price)
                   for reward, price in PRIZES]


def share(goods, turn, worth):
    reward, price = goods[turn % len(goods)]
    return reward.format(max(1, round(worth / price)))


def bundle(turn, worth, size=3):
    """Rewards that are worth about that many diamonds; `turn` varies what they are."""
    each = worth / size
    rewards = [f"Diamond:{max(10, round(each / 10) * 10)}", share(STAPLES, turn, each)]
    rewards += [share(PRIZES if each >= 100 else STAPLES, turn + 3, each), share(STAPLES, turn + 5, each)]
    return rewards[:size]


def ladders():
    """The first gift of each run of gifts, its remark, the rewards in a gift, and what each is worth."""
    recharge = [600, 1000, 2000, 6000, 10000, 20000, 60000, 100000]
    yield 119, "限时挑战", 3, [150, 240, 360, 480, 600, 750, 1000]
    yield 287, "邀请积分", 3, [500, 700, 900, 1100, 1300, 1600, 2000, 2400, 2800, 3200, 3600, 4000, 5000]
    for first in (343, 351, 355):
        yield first, "战力比拼", 3, [300, 600, 1200]
    yield 1224, "充值暴击", 4, [1000, 8000, 40000, 90000]
    yield 1844, "充值返利", 4, recharge[:6] + [40000, 60000, 100000, 200000]
    yield 1854, "累计充值", 4, recharge
    yield 1862, "累计充值", 4, recharge
    first = FIRST_GOAL_GIFT
    for *_, targets in (tab for day in GOALS for tab in day):
        yield first, "开服七天", 2, [40 + 30 * step for step in range(len(targets))]
        first += len(targets)


def paid_packs(first, fourth, fifth):
    packs = [["Diamond:300", "Item:1004x2", "Gold:500000", "Item:1007x100"],
             ["Tank:33600x5", "Diamond:980", "Item:1006x30", "Gold:1500000"],
             ["Item:1005x2", "Diamond:1980", "Item:1016x30", "Item:1012x30"],
             [fourth, "Diamond:3280", "Item:1006x100", "Gold:5000000"],
             [fifth, "Diamond:6480", "Item:1005x3", "Gold:10000000"],
             ["Tank:33600x1"]]
    return enumerate(packs, first)


WHEEL = [("Diamond:{}0", 2, 15), ("Gold:{}0000", 5, 20), ("Item:1007x{}", 10, 15), ("Technology:{}00", 1, 15),
         ("Item:1006x{}", 1, 10), ("Item:1017x{}", 2, 8), ("Item:1013x{}", 2, 8), ("Item:1003x{}", 1, 5),
         ("TankPiece:403x{}", 1, 3), ("Diamond:{}0", 20, 1)]

# What a wish on the tree may bring: mostly the four relics of the treasure exchange, now and then its pendant.
WISHES = ["Item:1073x1@15", "Item:1074x1@15", "Item:1075x1@15", "Item:1076x1@15", "Item:1071x1@5", "Gold:20000@10",
          "Item:1007x5@10", "Item:1006x1@8", "Item:1017x1@4", "Item:1013x1@2", "Item:1005x1@1"]


def write_groups():
    gifts = GroupTable("gift")
    for first, remarks, size, worths in ladders():
        for gift, worth in enumerate(worths, first):
            gifts.set_group(gift, bundle(gift, worth, size), remarks)
    for day in range(7):
        gifts.set_group(252 + day, [share(FESTIVAL_STAPLES, day, 100 + 20 * day)], "七天乐")
        gifts.set_group(259 + day, [share(FESTIVAL_PRIZES, day, 300 + 100 * day)], "七天乐")
    for number in range(47):
        gifts.set_group(1305 + number, [share(STAPLES + PRIZES, number, 100 + 150 * (number // 10))], "感恩回馈")
    for gift, rewards in paid_packs(1211, "Captain:53500x1", "Tank:20400x1"):
        gifts.set_group(gift, rewards, "新兵特权")
    for gift, rewards in paid_packs(1828, "Tank:30500x1", "Tank:40200x1"):
        gifts.set_group(gift, rewards, "单笔充值")
    gifts.save()

    drops = GroupTable("drop")
    for drop, scale in [(60901, 1), (60902, 5), (60903, 10)]:
        drops.set_group(drop, [f"{reward.format(count * scale)}@{chance}" for reward, count, chance in WHEEL], "幸运轮盘")
    drops.set_group(61501, WISHES, "许愿树")
    drops.save()
