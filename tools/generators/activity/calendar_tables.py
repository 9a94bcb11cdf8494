"""The tables that go by days and months."""

from datetime import date, timedelta

from kinds import *

# Each month gives the pieces of one ship, on the days whose item is None.
PIECE_OF_MONTH = [103, 203, 303, 403, 104, 205, 304, 404, 105, 501, 306, 405]
SIGN_INS = [  # kind, item, count, the VIP level that doubles it
    (GOLD, 0, 50000, 1), (ITEM, 1043, 1, 0), (DIAMOND, 0, 50, 2), (ITEM, 1007, 20, 0), (SHIP_PIECE, None, 2, 3),
    (TECHNOLOGY, 0, 200, 0), (ITEM, 1003, 1, 4), (GOLD, 0, 80000, 0), (ITEM, 1006, 2, 5), (SHIP_PIECE, None, 3, 0),
    (DIAMOND, 0, 100, 6), (ITEM, 1036, 1, 0), (ITEM, 1017, 3, 7), (ITEM, 1013, 3, 0), (SHIP_PIECE, None, 4, 8),
    (GOLD, 0, 100000, 0), (ITEM, 1001, 5, 9), (ITEM, 1042, 1, 0), (DIAMOND, 0, 150, 10), (SHIP_PIECE, None, 5, 0),
    (ITEM, 1016, 2, 11), (ITEM, 1012, 2, 0), (TECHNOLOGY, 0, 500, 12), (ITEM, 1004, 1, 0), (SHIP_PIECE, None, 6, 13),
]


def month_sign_ins():
    rows = []
    for month, piece in enumerate(PIECE_OF_MONTH, 1):
        for index, (kind, item, count, vip) in enumerate(SIGN_INS, 1):
            item = piece if item is None else item
            rows.append(dict(id=len(rows) + 1, month=month, index=index, type=kind, Item_id=item, Item_num=count,
                             vip_level=vip, Luminous_effect=int(kind in (DIAMOND, SHIP_PIECE)),
                             Item_name=name_of(kind, item)))
    return rows


FIRST_GOAL_GIFT = 1660
# The tabs of each day: kind of goal, label, sentence, help row, targets. A pair of targets is a count and a level.
GOALS = [
    [(2, "等级提升", "指挥官等级达到{}级", 20101, [7, 12, 16, 22, 28, 34, 39, 44, 49, 59]),
     (4, "战舰收集", "拥有{}艘紫色及以上品质的战舰", 10504, [5, 10, 15, 20, 25]),
     (1, "每日登录", "累计登录{}天", 20303, [1, 2, 3, 4, 5, 6, 7])],
    [(3, "战役征程", "普通战役累计获得{}颗星", 20204, [30, 60, 100, 150, 210, 280, 360]),
     (5, "战舰升级", "{1}艘战舰达到{0}级", 10101, [(10, 2), (15, 3), (20, 4), (25, 5), (30, 6), (40, 6), (50, 6)]),
     (6, "特工派遣", "累计派遣特工{}次", 20501, [3, 6, 10, 20, 35, 50])],
    [(7, "配件强化", "{1}个配件强化到{0}级", 10201, [(10, 5), (20, 5), (30, 10), (40, 10), (50, 15), (60, 20), (80, 25)]),
     (8, "竞技争锋", "在竞技场挑战{}次", 20801, [3, 6, 10, 15, 25, 40, 60]),
     (9, "金币补给", "累计进行金币补给{}次", 20201, [2, 5, 10, 15, 25, 40])],
    [(10, "精英战役", "通关{}个精英关卡", 20502, [1, 2, 4, 6, 9, 12, 16]),
     (11, "科技研究", "科技总等级达到{}级", 10401, [5, 10, 20, 35, 50, 70, 90]),
     (12, "战舰训练", "累计训练战舰{}次", 10103, [10, 30, 60, 100, 200, 300])],
    [(13, "夺宝奇兵", "累计夺宝{}次", 20601, [5, 10, 20, 40, 60, 90, 120]),
     (14, "技能研习", "战舰技能累计升级{}次", 10104, [3, 6, 10, 15, 20, 30, 40]),
     (15, "军团建设", "累计获得{}点军团贡献", 21201, [100, 300, 600, 1000, 1600, 2400])],
    [(16, "战舰改造", "累计改造战舰{}次", 10105, [1, 3, 6, 10, 15, 20, 26]),
     (17, "荣誉之路", "累计获得{}点荣誉", 20802, [200, 500, 1000, 2000, 3500, 5500, 8000]),
     (18, "宝箱寻宝", "累计开启{}个宝箱", 20603, [5, 10, 20, 40, 70, 100])],
    [(19, "战力比拼", "舰队战力达到{}", 10102, [5000, 10000, 20000, 35000, 55000, 80000, 120000]),
     (20, "图鉴大全", "图鉴中解锁{}种战舰", 10501, [10, 15, 20, 25, 30, 36, 42]),
     (21, "将星云集", "拥有{}名将领", 21001, [1, 2, 4, 6, 9, 12])],
]


def seven_day_goals():
    rows = []
    for day, tabs in enumerate(GOALS, 1):
        for mark, (group, label, sentence, help_id, targets) in enumerate(tabs, 1):
            for target in targets:
                first, second = target if isinstance(target, tuple) else (target, 0)
                rows.append(dict(id=len(rows) + 1, day=day, groupid=group, param1=first, param2=second,
                                 giftid=FIRST_GOAL_GIFT + len(rows), des1=label, des2=sentence.format(first, second),
                                 helpid=help_id, mark=mark))
    return rows


DRAW_NOTES = ["免费抽取的掉落", "付费抽取的掉落", "积分奖励礼包", "排名积分礼包"]
SCHEDULE_ROWS = 79
ROTATION = [  # group, name, days, parameters, their notes; None stands for the featured ship
    (1, "超级兑换", 5, [], []), (2, "天天翻钻石", 8, [], []), (3, "钻石大放送", 3, [], []),
    (4, "限时战舰", 3, [None, 60101, 60102, 172, 1150], ["战舰"] + DRAW_NOTES),
    (5, "宝箱兑换", 5, [], []), (6, "消费返利", 7, [1], ["奖励版本"]), (10, "招财猫", 3, [], []),
    (11, "超级翻翻乐", 3, [172, 1150], DRAW_NOTES[2:]), (12, "幸运轮盘", 5, [], []),
    (17, "狂欢七天乐", 7, [1], ["活动名称"]), (18, "红包满天飞", 8, [], []),
    (20, "勇闯狼穴", 3, [None, 60101, 60102, 172, 1150], ["战舰"] + DRAW_NOTES),
    (27, "双倍补给", 2, [], []), (32, "限时商店", 4, [], []), (35, "战役双倍", 2, [], []), (39, "疯狂折扣", 3, [], []),
]
FEATURED = [10100, 20100, 30100, 40100, 10200, 20200, 30200, 40200]


def past_schedule():
    rows = []
    for index in range(SCHEDULE_ROWS):
        group, name, days, parameters, notes = ROTATION[index % len(ROTATION)]
        start = date(2015, 6, 1) + timedelta(days=8 * index)
        end = start + timedelta(days=days - 1)
        ship = FEATURED[index // len(FEATURED) % len(FEATURED)]
        rows.append(dict(id=index + 1, name=name, enable=1, group=group,
                         starttime=f"{start.year}-{start.month}-{start.day}-0:0:0",
                         endtime=f"{end.year}-{end.month}-{end.day}-23:59:59", version=1, weekday=-1, channel=-1,
                         region=-1, plat=-1, param=[value or ship for value in parameters], desc=notes))
    return rows
