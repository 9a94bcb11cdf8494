"""The waves of the oil-field guard, and the world boss's strength and prizes."""

from common import MAX_LEVEL, power_curve, write
from fleets import positions

WAVES = range(1, 171)
NO_CONDITION, WITHIN_ROUNDS, MOST_SHIPS_LOST, LEAST_HP = -1, 1, 2, 3
ICONS = [42, 43, 41, 44, 45, 46, 47, 48]

BOSS_GOLD = {1: (1243000, 72500), 2: (1271000, 74100), 5: (1363000, 79500), 10: (1545000, 90100), 15: (1765000, 103000)}
# Gold, courage and blueprints, from each place on.
BOSS_PRIZES = {1: (22000, 310, 400), 2: (16000, 220, 290), 3: (14500, 200, 270), 4: (13000, 180, 240),
               5: (11500, 160, 210), 6: (10000, 140, 180), 11: (8500, 120, 150), 21: (7000, 100, 120),
               31: (5500, 80, 100), 51: (4000, 60, 80)}


def wave_row(wave):
    late = wave > 60
    condition, figure = {3: (MOST_SHIPS_LOST, 4 - late), 4: (LEAST_HP, 65 + 5 * late),
                         0: (WITHIN_ROUNDS, 4)}.get(wave % 5, (NO_CONDITION, 0))
    leader = 320000 + wave + wave % 2
    ships = [leader - 1, leader] * 4
    if wave % 5 == 0:
        ships = [leader - 3, leader - 2] * 3 + [leader - 1, leader]
    return dict(id=wave, conditionsType=condition, coefficient=figure, **positions(ships), model=leader,
                icon=ICONS[(wave - 1) // 5 % len(ICONS)])


def wave_reward(wave):
    gold = 400 + 100 * wave if wave <= 25 else 3000 if wave <= 100 else 5000
    return dict(id=wave, gold=gold, drop=125 + wave // 5 if wave % 5 == 0 else -1)


def boss_gold(level, column):
    if level >= 15:
        return round(BOSS_GOLD[15][column] * (1 + 0.028 * (level - 15)), -2)
    low = max(known for known in BOSS_GOLD if known <= level)
    high = min(known for known in BOSS_GOLD if known > level)
    ratio = BOSS_GOLD[high][column] / BOSS_GOLD[low][column]
    return round(BOSS_GOLD[low][column] * ratio ** ((level - low) / (high - low)), -2)


def boss_level(level):
    def grown(value):
        return power_curve({15: value}, 0.9, level) if level > 15 else value

    return dict(level=level, gold=int(boss_gold(level, 0)), rankgold=int(boss_gold(level, 1)), bossattack=grown(32232),
                soldierattack=grown(7252), hpmax=grown(17300000), firedefence=grown(1336), explosiondefence=grown(1336))


def boss_prize(rank):
    gold, courage, blueprints = BOSS_PRIZES[max(first for first in BOSS_PRIZES if first <= rank)]
    row = dict(rank=rank, gold=gold)
    for slot, (kind, count) in enumerate([(16, courage), (20, blueprints), (0, 0), (0, 0), (0, 0)], 1):
        row |= {f"prizetype{slot}": kind, f"prizeitem{slot}": 0, f"prizenum{slot}": count}
    return row


def write_tables(_gifts, drops):
    write("DefenceStageDataTemplate", [wave_row(wave) for wave in WAVES])
    write("DefenceStageRewardDataTemplate", [wave_reward(wave) for wave in WAVES])
    for step in range(1, 35):
        drops.set_group(125 + step, [f"GenericParts:{20 + 5 * step}", f"Item:1007x{5 + step}"], f"保卫战第{5 * step}波")
    write("WorldBossLevelTemplate", [boss_level(level) for level in range(1, MAX_LEVEL + 1)])
    write("WorldBossGiftTemplate", [boss_prize(rank) for rank in range(1, 101)])
