"""The reward kinds that the activity tables use, and the names of their rewards."""

import csv
from functools import cache

from common import TABLES

ITEM, PART, GOLD, DIAMOND, TECHNOLOGY, SHIP_PIECE, MEDAL, SHIP, COMMANDER = 1, 2, 3, 4, 6, 8, 9, 11, 21
AMOUNT_NAMES = {GOLD: "金币", DIAMOND: "钻石", TECHNOLOGY: "科技点"}


@cache
def names(table):
    with open(TABLES / f"{table}.csv", encoding="utf-8", newline="") as file:
        return {int(row["id"]): row["name"] for row in csv.DictReader(file)}


def name_of(kind, item):
    if kind == ITEM:
        return names("ItemTemplate")[item]
    if kind == SHIP_PIECE:
        return names("TankDataTemplate")[item * 100] + "碎片"
    return AMOUNT_NAMES[kind]
