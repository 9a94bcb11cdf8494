"""What the fleet's table generators share: the codes of the tables, curves, and writing a file."""

import csv
import math
from pathlib import Path

TABLES = Path(__file__).resolve().parents[3] / "res" / "tables"

CRUISER, SUBMARINE, CARRIER, BATTLESHIP, DESTROYER = range(1, 6)
GERMANY, USA, USSR, UK, FRANCE, ITALY, JAPAN, CHINA = range(1, 9)
WHITE, GREEN, BLUE, PURPLE, ORANGE, RED = range(1, 7)
SINGLE, ALL, RANDOM, FRONT_ROW, BACK_ROW, COLUMN = range(1, 7)

SKILL_BOOK = 1006
TRAINING_AMMO = 1007
MAX_LEVEL = 200


def is_explosive(ship_type):
    return ship_type in (CRUISER, SUBMARINE)


def write(name, rows):
    """Writes rows, which are dicts with the same keys, as the table of that name."""
    with open(TABLES / f"{name}.csv", "w", encoding="utf-8", newline="") as file:
        writer = csv.writer(file, lineterminator="\n")
        writer.writerow(rows[0].keys())
        for row in rows:
            writer.writerow("|".join(map(str, cell)) if isinstance(cell, list) else cell for cell in row.values())


def power_curve(anchors, tail_exponent, x):
    """A curve through the anchors {x: y} that is a power law between two of them and beyond the last."""
    points = sorted(anchors.items())
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        if x <= x1:
            return round(y0 * (x / x0) ** (math.log(y1 / y0) / math.log(x1 / x0)))
    last_x, last_y = points[-1]
    return round(last_y * (x / last_x) ** tail_exponent)
