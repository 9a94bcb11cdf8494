"""The pools from which the server draws prizes and goods."""

from common import power_curve
from kinds import *

# Three prizes of each kind: the amounts, the weights on the first reel, and those on a later one.
SLOT_PRIZES = {
    GOLD: ([20000, 40000, 100000], [2000, 1200, 700], [16000, 9600, 5600]),
    DIAMOND: ([10, 20, 50], [500, 300, 100], [5000, 3000, 1000]),
    TECHNOLOGY: ([50, 100, 200], [2000, 1200, 800], [20000, 12000, 8000]),
}
SLOT_PULLS = [(1, [GOLD, DIAMOND, TECHNOLOGY], 1), (2, [TECHNOLOGY, GOLD, DIAMOND], 5)]  # code, order, multiplier


def slot_machine():
    rows = []
    for pull, kinds, multiplier in SLOT_PULLS:
        prizes = [(kind, *prize) for kind in kinds for prize in zip(*SLOT_PRIZES[kind])]
        fronts = [0]
        for reel in (1, 2, 3):
            codes = [pull * 10000 + reel * 100 + number for number in range(1, len(prizes) + 1)]
            for front in fronts:
                for code, (kind, count, first_weight, later_weight) in zip(codes, prizes):
                    rows.append(dict(index=len(rows) + 1, id=code, frontID=front, type=kind, item=0,
                                     count=count * multiplier, rnd=later_weight if front else first_weight))
            fronts = codes
    return rows


# The parade's formations: the pieces of the ships of the second set, in their order, then those that only the
# first set sails in place of its seventh, twelfth and thirteenth.
PARADE_PIECES = [406, 203, 404, 405, 206, 204, 103, 105, 304, 438, 106, 301, 222, 335, 110, 117, 411, 101]
PARADE_FIRST_SET = {7: 117, 12: 411, 13: 101}
# Formations whose names are their own rather than their ship's class.
PARADE_NAMES = {30400: "齐柏林伯爵级舰队", 30100: "B航舰舰队", 22200: "泰晤士级舰队", 11700: "法戈级舰队",
                41100: "英王乔治五世级舰队", 10100: "塞德利茨级舰队"}
PIECE_WEIGHTS = [20000, 23000]  # a formation's free pool, then its paid one, which holds more of its pieces
PARADE_CAP = 600
PARADE_WAKE = "250|96|-2|1|-25.78"
CROSSING_BY_CLASS = {1: 2, 2: 1, 3: 3, 4: 2, 5: 1}  # cruisers and battleships steam at 15 s, submarines and
# destroyers at 10 s, carriers at 20 s
PARADE_PRIZES = (
    [(ITEM, 1016, 1, 200), (ITEM, 1012, 1, 200), (ITEM, 1157, 5, 2000), (ITEM, 1157, 10, 1000)]
    + [(ITEM, 1158, count, weight) for count, weight in [(10, 8000), (20, 5000), (30, 2000)]]
    + [(GOLD, 0, count * 10000, weight)
       for count, weight in [(1, 8000), (3, 5000), (5, 3000), (8, 1500), (10, 800), (15, 300), (20, 100)]]
    + [(TECHNOLOGY, 0, count, weight)
       for count, weight in [(50, 4000), (100, 2500), (200, 1200), (500, 400), (1000, 100)]]
    + [(ITEM, 1007, count, weight) for count, weight in [(5, 4000), (10, 2000), (20, 1000)]]
)


def parade():
    rows = []
    pools = [(piece, weight) for piece in PARADE_PIECES for weight in PIECE_WEIGHTS]
    for pool, (piece, piece_weight) in enumerate(pools, 1001):
        for kind, item, count, weight in [(SHIP_PIECE, piece, 1, piece_weight)] + PARADE_PRIZES:
            rows.append(dict(index=len(rows) + 1, id=pool, type=kind, item=item, count=count, rnd=weight,
                             remarks=name_of(kind, item) if kind == SHIP_PIECE else ""))
    return rows


def parade_formations():
    """Fifteen formations a set; those that both sets sail share their ship, pools, speed, order and wake."""
    pools = {piece: 1001 + len(PIECE_WEIGHTS) * number for number, piece in enumerate(PARADE_PIECES)}
    second = PARADE_PIECES[:15]
    first = [PARADE_FIRST_SET.get(order, piece) for order, piece in enumerate(second, 1)]
    rows = []
    for kind, pieces in [(2, second), (1, first)]:
        for order, piece in enumerate(pieces, 1):
            ship = piece * 100
            rows.append(dict(ID=len(rows) + 1, type=kind, name=PARADE_NAMES.get(ship, names("TankDataTemplate")[ship] + "舰队"), tankid=ship,
                             limint=PARADE_CAP, dropfree=pools[piece], dropcost=pools[piece] + 1,
                             velocity=CROSSING_BY_CLASS[ship // 10000], order=order, shipsea=PARADE_WAKE))
    return rows


PAID_IN_GOLD, PAID_IN_DIAMONDS = 1, 2
GOLD_PER_DIAMOND = 1000
DISCOUNT_SHIPS = [10700, 20400, 10300, 10400, 10500, 10600, 20300, 20500, 30300, 30400, 30600, 40300, 40400, 40500,
                  40700, 50100]
DISCOUNT_MEDALS = [50101, 50102, 50201, 50301, 50401, 50501, 50601, 50701, 40101, 40102, 40201, 40301, 40401]
DISCOUNT_ITEMS = {1001: 25, 1003: 80, 1004: 280, 1006: 30, 1007: 5, 1012: 50, 1013: 20, 1016: 50, 1017: 20, 1036: 100,
                  1039: 60, 1042: 100, 1043: 30, 1122: 80, 1123: 280, 1157: 10, 1158: 5, 1167: 15}
DISCOUNT_GOLD_ITEMS = [1001, 1006, 1007, 1013, 1017, 1043]


def discount_goods():
    """Each of the shop's eight slots draws from the goods of its `position`."""
    goods = [(1, SHIP, ship, 1, 10000) for ship in DISCOUNT_SHIPS]
    goods += [(2, COMMANDER, commander, 1, 8000) for commander in range(50900, 52100, 100)]
    goods += [(3, MEDAL, medal, 1, 3000 if medal > 50000 else 800) for medal in DISCOUNT_MEDALS]
    goods += [(4, SHIP_PIECE, ship // 100, 10, 1500) for ship in DISCOUNT_SHIPS]
    goods += [(4, PART, series * 1000 + 500 + kind, 1, 2400) for series in (1, 2) for kind in range(1, 6)]
    for position, count in [(5, 5), (6, 10), (7, 20)]:
        goods += [(position, ITEM, item, count, price * count) for item, price in DISCOUNT_ITEMS.items()]
    goods += [(8, ITEM, item, count, DISCOUNT_ITEMS[item] * count) for item in DISCOUNT_GOLD_ITEMS for count in (2, 5)]

    rows = []
    for number, (position, kind, item, count, price) in enumerate(goods, 1):
        for_gold = position == 8
        rows.append(dict(id=number, position=position, itemType=kind, itemID=item, itemNum=count,
                         weight=100 - (number - 1) % 3 * 20, moneyType=PAID_IN_GOLD if for_gold else PAID_IN_DIAMONDS,
                         moneyAmount=price * GOLD_PER_DIAMOND if for_gold else price, value=price,
                         limitTime=2 if position <= 2 else 0, displayOrder=len(goods) + 1 - number,
                         confirm2nd=int(price >= 2000 and kind != PART)))
    rows[0].update(value=8000, limitTime=0)
    for row, order in zip(rows, (122, 124)):
        other = next(other for other in rows if other["displayOrder"] == order)
        other["displayOrder"], row["displayOrder"] = row["displayOrder"], order
    return rows


def discount_ranges():
    rows = []
    for portion in range(1001):
        low = power_curve({1: 699, 8: 620, 22: 500, 33: 452, 1000: 200}, 0, portion) if portion else 690
        rows.append(dict(id=portion + 1, portion=portion, minDiscount=low, maxDiscount=min(low + 200, 890)))
    return rows
