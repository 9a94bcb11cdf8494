"""The arena's daily pay, and the cross-server arena's seasons, rewards and mining rates."""

import csv
from datetime import date, timedelta

from common import TABLES, write

SCORES = {1: 720, 2: 672, 5: 600, 10: 540, 15: 480, 19: 464, 20: 460, 22: 459, 50: 445, 55: 444, 90: 437, 1000: 360,
          9999: 200}
HONOURS = {1: 150, 2: 140, 5: 125, 10: 113, 15: 100, 19: 96, 20: 95, 22: 94, 50: 80, 55: 79, 90: 72, 1000: 45, 9999: 25}
# The first place of each group whose members are matched with each other.
MATCH_GROUPS = [1, 16, 31, 51, 76, 101, 501, 1001, 3001]

# By grade, from the highest down: the last place of each reward, and of each mining rate.
REWARD_STEPS = [1, 2, 5, 10, 20, 50, 100, 200, 300, 500, 1000, 1500, 2500, 99999]
REWARD_PLACES = [REWARD_STEPS[:7] + [150]] + [REWARD_STEPS[:9]] * 3 + [REWARD_STEPS[:9] + [1000]] * 3 + [
    REWARD_STEPS[:12]] * 3 + [REWARD_STEPS[:10] + [1500, 2500]] * 2 + [REWARD_STEPS[:9] + [1000, 2500, 99999]]
TOP = [1, 2, 5, *range(10, 101, 10)]
RATE_PLACES = ([[*TOP, *range(110, 151, 10)]] + [[*TOP, *range(110, 301, 10)]] * 3 +
               [[*TOP, *range(120, 1001, 20)]] * 3 + [[*TOP, *range(120, 1501, 20)]] * 3 +
               [[*TOP, *range(125, 2501, 25)]] * 2 + [[*TOP, *range(125, 2501, 25), *range(3000, 9000, 1000), 99999]])
# The rates of the two level groups at the places of the highest grade.
TOP_RATES = [{1: 680, 2: 670, 5: 663, 100: 618, 150: 600}, {1: 1150, 2: 1135, 5: 1125, 100: 1061, 150: 1035}]


def between(anchors, x):
    points = sorted(anchors.items())
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        if x <= x1:
            return round(y0 + (y1 - y0) * (x - x0) / (x1 - x0))
    return points[-1][1]


def daily_pay():
    places = [*range(1, 21), *range(22, 51, 2), *range(55, 101, 5), *range(110, 1001, 10), *range(1100, 9100, 100),
              *range(9200, 9900, 200), 9999]
    rows = [{"rank": place, "score": between(SCORES, place), "match": sum(place >= first for first in MATCH_GROUPS),
             "honor": between(HONOURS, place)} for place in places]
    return rows + [{"rank": 1000000, "score": 180, "match": len(MATCH_GROUPS), "honor": 20}]


def seasons():
    for number in range(1, 22):
        def day(after):
            moment = date(2017, 8, 11) + timedelta(weeks=number - 1, days=after)
            return f"{moment.year}-{moment.month}-{moment.day}"

        yield {"id": number, "starttime": f"{day(0)}-9:0:0", "endtime": f"{day(3)}-22:30:0",
               "npctime": f"{day(0)}-8:55:0", "worshiptimestart": f"{day(3)}-22:30:01",
               "worshiptimeend": f"{day(6)}-23:59:59"}


def grades():
    with open(TABLES / "GlobalArenaGradeTemplate.csv", encoding="utf-8") as file:
        return list(csv.DictReader(file))[::-1]


def rank_rewards(gifts):
    rows = []
    for grade, places in zip(grades(), REWARD_PLACES):
        for previous, place in zip([0] + places, places):
            caption = {1: "冠军", 2: "亚军"}.get(place, f"{previous + 1}-{place}名")
            fuel = round(300 * 0.98 ** len(rows)) * 100
            awards = [700 + len(rows), 900 + len(rows)]
            for gift, factor in zip(awards, (1, 1.5)):
                gifts.set_group(gift, [f"NuclearFuel:{round(fuel * factor)}", f"Gold:{round(fuel * factor) * 50}"], "能源战排名")
            rows.append({"ID": len(rows) + 1, "Grade": grade["id"], "rank": place,
                         "rankLayout": f"{grade['name']}组{caption}", "rankAward": awards * 2})
    return rows


def mining_rates():
    rows = []
    for below, places in enumerate(RATE_PLACES):
        for step, place in enumerate(places):
            if below == 0:
                speeds = [between(anchors, place) for anchors in TOP_RATES]
            else:
                # Each lower grade spans a thirteenth of what the highest one's last place mines.
                share = 1 - (below - 1 + (step + 1) / len(places)) / 13.5
                speeds = [round(anchors[150] * share) for anchors in TOP_RATES]
            rows.append({"ID": len(rows) + 1, "Grade": 13 - below, "rank": place, "gatherSpeed": speeds * 2,
                         "gatherLimit": [75000 - 5000 * below] * 4, "robLimit": [12 * speed for speed in speeds] * 2})
    return rows


def write_tables(gifts):
    write("ArenaScoreDataTemplate", daily_pay())
    write("GlobalArenaDataTemplate", list(seasons()))
    write("GlobalArenaRankTemplate", rank_rewards(gifts))
    write("GlobalArenaRatioTemplate", mining_rates())
    for grade in range(1, 14):
        gifts.set_group(674 + grade, [f"Diamond:{40 * grade}", f"NuclearFuel:{1000 * grade}"], "能源战段位")
    gifts.set_group(553, ["NuclearFuel:200", "Oil:10"], "普通膜拜")
    gifts.set_group(554, ["NuclearFuel:2000", "Oil:60"], "高级膜拜")
