"""The weights of commanders and ships in the pools of the draws. Special ones come from activities only."""

import officers
import roster
from common import *

POOLS = ["itemRnd1", "firstfreeRnd2", "firstRnd2", "freeRnd2", "creditRnd2", "firstfreeRnd3", "firstRnd3", "freeRnd3",
         "creditRnd3One", "creditRnd3Ten", "creditRnd3Purple", "creditRnd3Orange", "itemRnd4"]
LOWER_QUALITIES = {
    WHITE: [4000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0],
    GREEN: [2500, 0, 0, 3000, 2500, 0, 0, 0, 0, 0, 0, 0, 0],
    BLUE: [600, 1000, 0, 2000, 2000, 0, 0, 2400, 1800, 1500, 0, 0, 0],
}
CAPTAINS = {**LOWER_QUALITIES, PURPLE: [10, 90, 100, 90, 110, 120, 0, 120, 130, 140, 100, 0, 0],
            ORANGE: [0, 9, 0, 9, 11, 28, 33, 28, 33, 20, 0, 33, 33]}
RARE_CAPTAIN = [0, 6, 0, 6, 8, 19, 24, 19, 24, 15, 0, 24, 24]
RARE_CAPTAINS = [519, 523, 527, *range(540, 547)]
SHIPS = {**LOWER_QUALITIES, PURPLE: [40, 300, 300, 400, 450, 500, 0, 900, 1000, 645, 645, 0, 0],
         ORANGE: [0, 0, 0, 60, 70, 0, 0, 240, 245, 158, 0, 158, 224]}
RARE_SHIP = [0, 0, 0, 0, 0, 0, 0, 50, 184, 119, 0, 119, 168]
RARE_SHIPS = [10400, 20400, 30400, 40300, 40500, 50100]
FIRST_PAID_SHIP = [0, 0, 0, 0, 0, 0, 100, 240, 245, 158, 0, 158, 224]
FIRST_PAID_SHIPS = [10700, 20500, 30600, 40700]


def captain_weights(officer):
    if officer.piece in officers.SPECIAL:
        return [0] * len(POOLS)
    return RARE_CAPTAIN if officer.piece in RARE_CAPTAINS else CAPTAINS[officers.quality(officer)]


def ship_weights(kind):
    if kind.id in roster.SPECIAL:
        return [0] * len(POOLS)
    if kind.id in FIRST_PAID_SHIPS:
        return FIRST_PAID_SHIP
    return RARE_SHIP if kind.id in RARE_SHIPS else SHIPS[kind.quality]


def write_tables():
    write("CaptainRecruitRndDataTemplate",
          [{"id": officer.piece * 100, **dict(zip(POOLS, captain_weights(officer)))} for officer in officers.OFFICERS])
    ships = [{"id": kind.id, **dict(zip(POOLS, ship_weights(kind)))} for kind in roster.KINDS]
    write("EngineerRndDataTemplate", ships)
    write("EngineerSpecialDataTemplate",
          [{"id": ship["id"], **{f"creditRndTen{n}": ship["creditRnd3Ten"] for n in range(1, 9)}} for ship in ships])
