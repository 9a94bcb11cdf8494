#!/usr/bin/env python3
"""Writes the chart and the layout of each of the campaign's areas, and the map of the world.

    tools/generators/campaign_charts.py

The coasts are made up; an area only says on which sides its mainland lies. Coordinates are a picture's, with y down.
"""

import math
import random
from pathlib import Path

RES = Path(__file__).resolve().parents[2] / "res"
NOTICE = "<!-- Written by tools/generators/campaign_charts.py -->"
WIDTH, HEIGHT = 1386, 640
WAYPOINTS = 7  # on each leg of the route
LEG_FRAMES = 61

CLIMATES = {  # sea, land
    "temperate": ("#1B4A70", "#55724F"),
    "tropical": ("#15607C", "#4B7F48"),
    "desert": ("#1A5578", "#A08552"),
    "cold": ("#24435C", "#8C9FA8"),
}
SHORES = {"N": (693, -190), "S": (693, 850), "W": (-30, 320), "E": (1416, 320),
          "NW": (170, -40), "NE": (1216, -40), "SW": (170, 700), "SE": (1216, 700)}

# Climate, shores, number of islands, and longitude and latitude on the map of the world.
AREAS = [
    ("temperate", "NW SE S", 4, 135, 42), ("temperate", "N NW", 7, 148, 25), ("tropical", "NW", 12, 130, 9),
    ("tropical", "NW S", 9, 108, 2), ("tropical", "W N NE", 4, 88, 12), ("desert", "NW N E", 3, 65, 14),
    ("desert", "W SW NE", 4, 46, -2), ("temperate", "N NE S SW", 6, 18, 36), ("temperate", "E SE NW", 4, -12, 50),
    ("desert", "E SE", 6, -22, 20), ("desert", "NE E", 2, 2, -16), ("temperate", "N NE", 3, 22, -42),
    ("desert", "E NE", 3, 106, -28), ("tropical", "S SE NE", 8, 131, -11), ("temperate", "W SW", 6, 160, -30),
    ("tropical", "", 15, 198, -18), ("cold", "NW", 10, 186, 30), ("cold", "N NE E", 9, 205, 52),
    ("temperate", "NE E SE", 3, 230, 34), ("tropical", "NW N SE", 5, 270, 4),
]
FLAGSHIPS = [50100, 10100, 30100, 40100]  # one type for each place in an area; the hundreds vary by area
ESCORT = 50100

CONTINENTS = [
    "-9,37 -9,43 -1,45 -4,48 8,54 10,57 20,55 28,60 18,60 12,59 5,59 14,68 28,71 42,67 70,72 104,77 140,72 180,69 "
    "190,66 164,59 157,51 155,60 138,55 140,48 129,41 129,35 122,39 122,30 109,21 108,11 101,13 103,2 97,16 91,22 "
    "80,15 77,8 72,21 57,26 48,30 59,22 44,13 34,29 36,36 27,37 23,38 13,45 16,38 8,44 0,38",
    "-17,15 -6,35 10,37 19,31 32,31 43,12 51,11 40,-4 40,-15 32,-29 20,-35 12,-18 9,4 -8,4",
    "114,-22 131,-12 137,-16 142,-11 153,-27 147,-38 131,-31 115,-34",
    "194,66 204,71 250,68 266,60 280,53 284,62 304,52 286,40 279,26 270,30 263,23 272,19 282,9 268,14 254,20 "
    "236,39 236,49 214,61 196,55",
    "282,9 298,10 310,0 325,-7 311,-27 295,-42 290,-55 285,-48 289,-19 279,-5",
    "130,32 141,36 144,44 140,41", "-5,50 1,52 -4,58", "109,0 117,6 116,-4", "131,-1 150,-9 140,-8",
    "44,-24 49,-13 47,-25", "167,-46 176,-37 173,-44",
]


def path(points):
    return "M" + " ".join(f"{x:.0f} {y:.0f}" for x, y in points) + "Z"


def campaign_spots(dice):
    """Four spots from west to east, in turn high and low. In a narrow window the first lies under the page's tabs, so
    it stands lower when high, for its arrow to stay clear of them; the ranges keep their widths, so that the dice
    throw the same for everything else."""
    high = dice.random() < 0.5
    return [(395 + 199 * place + dice.randint(-12, 12), dice.randint(*(265, 315) if place == 0 else (225, 275))
             if high == (place % 2 == 0) else dice.randint(395, 440)) for place in range(4)]


def leg(start, end):
    """The waypoints of an S-shaped leg."""
    shares = [0.23 + 0.54 * step / (WAYPOINTS - 1) for step in range(WAYPOINTS)]
    return [(start[0] + (end[0] - start[0]) * (t + 0.08 * math.sin(2 * math.pi * t)), start[1] + (end[1] - start[1]) * t)
            for t in shares]


def coast(dice, centre, radii, corners, water):
    """A ragged outline around the centre, which keeps clear of the points in `water`."""
    waves = [(count, dice.uniform(0.3, 1) * 0.3 / count ** 0.85, dice.uniform(0, 7))
             for count in (2, 3, 5, 8, 13, 21, 34) if count < corners / 2]
    points = []
    for corner in range(corners):
        angle = 2 * math.pi * corner / corners
        reach = 1 + sum(size * math.sin(count * angle + phase) for count, size, phase in waves)
        while True:
            point = (centre[0] + reach * radii[0] * math.cos(angle), centre[1] + reach * radii[1] * math.sin(angle))
            if reach < 0.2 or all(math.dist(point, spot) > 100 for spot in water):
                break
            reach -= dice.uniform(0.01, 0.04)
        points.append(point)
    return points


def shrunk(points, centre, share):
    return [(centre[0] + (x - centre[0]) * share, centre[1] + (y - centre[1]) * share) for x, y in points]


def land_of(outlines):
    """One shape, so that coasts which overlap grow together."""
    return f'    <part drawing="chart/land" d="{"".join(map(path, outlines))}"/>'


def chart(number, dice, spots):
    climate, shores, islands = AREAS[number - 1][:3]
    water = spots + [point for start, end in zip(spots, spots[1:]) for point in leg(start, end)]
    mainland = [(SHORES[side], coast(dice, SHORES[side], (460 if side in "NS" else 320, 300), 120, water))
                for side in shores.split()]

    isles, taken = [], water + [point for _, outline in mainland for point in outline[::3]]
    for _ in range(2000):
        centre, radius = (dice.randint(40, WIDTH - 40), dice.randint(80, HEIGHT - 20)), dice.randint(14, 52)
        offshore = all(math.dist(centre, middle) > 340 for middle, _ in mainland)
        if len(isles) < islands and offshore and all(math.dist(centre, other) > radius + 95 for other in taken):
            isles.append((centre, coast(dice, centre, (radius * dice.uniform(0.9, 1.5), radius), 28, [])))
            taken.append(centre)

    sea, land = CLIMATES[climate]
    lines = [f'  <picture name="campaign/chart_{number}" size="{WIDTH},{HEIGHT}" sea="{sea}" land="{land}">',
             '    <part drawing="chart/sea"/>']
    lines.append(land_of(outline for _, outline in isles + mainland))
    hills = [shrunk(outline[::2], centre, share) for centre, outline in mainland for share in (0.82, 0.62)]
    hills += [shrunk(outline[::2], centre, 0.5) for centre, outline in isles]
    lines += [f'    <part drawing="chart/upland" d="{path(hill)}"/>' for hill in hills]
    return lines + ['    <part drawing="chart/rose" at="290,500"/>', "  </picture>"]


def area_layout(number, spots):
    lines = [NOTICE, f'<layout template="area" chart="campaign/chart_{number}">', '  <import src="campaign/parts"/>']
    timeline = []
    for index, (start, end) in enumerate(zip(spots, spots[1:])):
        names = [f"leg{index + 1}_{step + 1}" for step in range(WAYPOINTS)]
        lines.append("  " + "".join(f'<waypoint name="{name}" pos="{x:.0f},{HEIGHT - y:.0f}"/>'
                                    for name, (x, y) in zip(names, leg(start, end))))
        first = index * LEG_FRAMES + 2
        timeline.append(f'    <popIn node="{" ".join(names)}" from="{first}" to="{first + 10}" stagger="8"/>')
    for place, (x, y) in enumerate(spots):
        variant = (number + place) % 4 * 100
        lines.append(f'  <campaign place="{place + 1}" pos="{x},{HEIGHT - y}" lead="{FLAGSHIPS[place] + variant}.png" '
                     f'escort="{ESCORT + variant}.png"/>')
    return lines + [f'  <timeline duration="{3 * LEG_FRAMES}">', *timeline, "  </timeline>", "</layout>"]


def on_world(longitude, latitude):
    return (longitude + 34) * WIDTH / 366, (84 - latitude) * HEIGHT / 148


def world_chart():
    lines = [f'  <picture name="campaign/world" size="{WIDTH},{HEIGHT}" sea="#1B4A70" land="#55724F">',
             '    <part drawing="chart/sea"/>']
    lines.append(land_of([on_world(*map(int, corner.split(","))) for corner in outline.split()] for outline in CONTINENTS))
    return lines + ["  </picture>"]


def world_layout():
    lines = [NOTICE, '<layout size="window" fill="ground" touch="true">',
             f'  <panel name="Panel_1" size="{WIDTH},{HEIGHT}" anchor="center">', '    <image name="bg" src="campaign/world"/>']
    for mapid, area in enumerate(AREAS, 101):
        x, y = on_world(*area[3:])
        lines.append(f'    <image name="area{mapid}" src="pve_world_white{mapid}" tint="bad" pos="{x:.0f},{HEIGHT - y:.0f}"/>')
    return lines + ["  </panel>", '  <button name="close" style="close" right="8" top="8"/>', "</layout>"]


def write(name, lines):
    (RES / name).write_text("\n".join(lines) + "\n", encoding="utf-8")


def main():
    art = [NOTICE, "<art>"]
    for number in range(1, len(AREAS) + 1):
        dice = random.Random(number)
        spots = campaign_spots(dice)
        art += chart(number, dice, spots)
        write(f"layouts/campaign/Fighting_area{number}.xml", area_layout(number, spots))
    write("art/campaign_charts.xml", art + world_chart() + ["</art>"])
    write("layouts/Campaign_world.xml", world_layout())


if __name__ == "__main__":
    main()
