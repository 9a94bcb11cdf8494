"""Line-ups of computer ships, and their combat power."""

import csv

from common import TABLES


def read(name):
    with open(TABLES / f"{name}.csv", encoding="utf-8") as file:
        return list(csv.DictReader(file))


def ship_power(row):
    attack = max(int(row["fire"]), int(row["explosion"]))
    return attack + (int(row["fireDef"]) + int(row["explosionDef"])) / 2 + int(row["hp"]) / 5 + 2.5 * int(row["speed"])


POWER = {int(row["id"]): ship_power(row) for row in read("NpcDataTemplate")}
CAMPAIGN_SHIPS = [ship for ship in POWER if ship < 200000]


def power_of(ships):
    return round(sum(POWER[ship] for ship in ships))


def positions(ships):
    return {f"pos{place + 1}": ships[place] if place < len(ships) else 0 for place in range(8)}


def line_up(first_id, size, leader=None):
    """Ships of the group that starts at `first_id`. Its small boss is 2 and its big boss 3; a leader sails last."""
    ships = [first_id + place % 2 for place in range(size)]
    if leader is not None:
        ships[-1] = first_id + leader
    return ships


def fleet_of_power(power, size, chance):
    """Ships of the campaign that add up to about that power."""
    nearest = sorted(CAMPAIGN_SHIPS, key=lambda ship: abs(POWER[ship] - power / size))
    return chance.sample(nearest[:size + 4], size)
