"""The guild war's guards, and the guild bosses' levels and rewards."""

from common import power_curve, write
from npcs import GUILD_WAR_TEAM_POWERS

GUARD_HEADS = [47, 44, 42, 41, 45, 43, 46, 48, 41, 42]
GUARD_LEVELS = [44, 43, 44, 42, 43, 42, 44, 43, 44, 42]
GUARD_ROWS = 384

# By row of ArmygroupBossTemplate, in threes: the difficulty, the first of its gifts, and what they are worth.
DIFFICULTIES = [(2, 581, 1), (1, 1040, 0.6), (3, 1074, 1.5)]
# What each of the three bosses chiefly pays, and how much of it the first place gets.
BOSS_PRIZES = [("Gold:{}000", 1500), ("Technology:{}0", 300), ("Medal:10906x{}", 20)]
RANK_GROUPS = [(1, 1), (2, 2), (3, 3), (4, 4), (5, 5), (6, 10), (11, 20), (21, 30), (31, 50), (51, 100)]


def guards():
    for index in range(GUARD_ROWS):
        tier, team = divmod(index, 10)
        # The first two tiers are alike. Later ones share four sets of ships, and grow in power and level.
        grown = max(0, tier - 1)
        ships = (grown + 11) // 13
        first = 440001 + 80 * ships + 8 * team
        yield {"id": index + 1, "level": tier + 1, **{f"pos{place + 1}": first + place for place in range(8)},
               "power": round(GUILD_WAR_TEAM_POWERS[team] * 1.045 ** grown), "head": GUARD_HEADS[team],
               "NPClevel": GUARD_LEVELS[team] + 2 * grown}


def boss_levels():
    for index in range(1800):
        row, level = index // 200, index % 200 + 1
        strength = DIFFICULTIES[row // 3][2] * (1 + 0.2 * (row % 3)) * (1 + 0.02 * max(0, level - 14))
        gold = power_curve({1: 1511, 10: 1878, 14: 2088}, 0.35, level) * DIFFICULTIES[row // 3][2]
        yield {"ID": index + 1, "level": level, "type": row + 1, "gold": round(gold) * 1000, "rankgold": 0,
               "bossattack": round(26860 * strength), "soldierattack": round((6884 + level) * strength),
               "hpmax": round(26400000 * strength), "firedefence": round(1671 * strength),
               "explosiondefence": round(1671 * strength)}


def boss_rewards(gifts):
    rows = []
    for three, (difficulty, first_gift, worth) in enumerate(DIFFICULTIES):
        for boss, (prize, amount) in enumerate(BOSS_PRIZES):
            def reward(share):
                return [prize.format(max(1, round(amount * worth * share))),
                        f"GuildContribution:{round(100 * worth * share) * 10}"]

            for step, (best, last) in enumerate(RANK_GROUPS):
                gift = first_gift + 10 * boss + step
                gifts.set_group(gift, reward(0.85 ** step), "军团BOSS排名")
                for rank in range(best, last + 1):
                    rows.append({"ID": len(rows) + 1, "rank": rank, "type": 3 * three + boss + 1, "giftid": gift,
                                 "group": best if best == last else f"{best}-{last}", "giftid2": 0,
                                 "difficulty": difficulty, "form": boss + 1})
            gifts.set_group(first_gift + 30 + boss, reward(0.4), "军团BOSS击杀")
        gifts.set_group(first_gift + 33, [f"Diamond:{round(100 * worth)}"], "军团BOSS速杀")
    return rows


def write_tables(gifts):
    write("GlobalGuildBattleNPCDataTemplate", list(guards()))
    write("ArmygroupBossLevelTemplate", list(boss_levels()))
    write("ArmygroupBossGiftTemplate", boss_rewards(gifts))
    gifts.set_group(548, ["Gold:200000", "Oil:30"], "军团战支持")
    for gift, points in zip((1108, 1109, 1110), (100, 400, 1000)):
        gifts.set_group(gift, [f"GuildContribution:{points * 2}", f"Gold:{points * 1000}"], "发红包")
