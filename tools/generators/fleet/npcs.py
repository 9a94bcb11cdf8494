"""Computer-controlled ships. Each borrows a ship kind's name, model and skills, and is scaled to a combat power."""

import csv
import random

from common import *
from roster import KINDS, PRIZES, SPECIAL, ship_type

KIND_BY_ID = {kind.id: kind for kind in KINDS}
BUILD = {CRUISER: (1, 1), SUBMARINE: (0.85, 1.08), CARRIER: (1, 1), BATTLESHIP: (1.25, 0.86), DESTROYER: (0.9, 1.05)}

# Four ships fight in each group of stages: two escorts, then a small and a big boss. Power factor and quality bonus.
ROLES = [(1, 0), (1.03, 0), (1.12, 1), (1.4, 2)]

# Kind, quality, attack, hit points and speed of the opening stages' ships, which are balanced by hand.
OPENING = {101101: (52000, GREEN, 204, 567, 35), 101102: (13300, GREEN, 192, 630, 35),
           101103: (52000, BLUE, 216, 693, 40), 101201: (52300, GREEN, 198, 600, 36),
           101202: (22400, GREEN, 222, 585, 36), 101203: (12100, BLUE, 240, 840, 40),
           101204: (21700, PURPLE, 300, 1260, 45)}

# Name, kind, model, combat power and hit points.
BOSSES = {330001: ("无敌战舰", 40200, 70100, 30000, 2000000000), 330002: ("巨舰护卫", 10800, 10800, 12000, 5000000),
          330003: ("中途岛级", 30200, 30200, 20000, 500000000), 330004: ("XXVI型", 20400, 20400, 16000, 300000000),
          330005: ("蒙大拿级", 40100, 40100, 24000, 800000000)}

GUILD_WAR_TEAM_POWERS = [83280, 90368, 93912, 86824, 88596, 85052, 92140, 87710, 91254, 82394]
ENERGY_GUARD_POWERS = [53140, 101948, 148366, 316374, 524305]
FIRST_BATTLE_BASE = 900000


def npc(npc_id, kind, quality, power, **columns):
    hp_factor, attack_factor = BUILD[ship_type(kind)]
    defence = round(power * 0.12)
    return dict(
        id=npc_id, name=kind.name, tankType=ship_type(kind), country=kind.country, quality=quality,
        **attack_columns(kind, round(power * 0.52 * attack_factor)), fireDef=defence, explosionDef=defence,
        hp=round(power * 1.5 * hp_factor), speed=round(1.7 * power ** 0.5), hit=0, dodge=500, critical=1000, tough=0,
        criticalDmg=0, skillDmg=0, skillHit=0, normalSkill=kind.normal * 100 + 1, rageSkill=kind.rage * 100 + 1,
        modelId=kind.id, mp=0) | columns


def attack_columns(kind, attack):
    return dict(fire=-1, explosion=attack) if is_explosive(ship_type(kind)) else dict(fire=attack, explosion=-1)


def any_npc(npc_id, power, quality_bonus=0):
    """A ship of a quality that suits its power; the id decides which."""
    quality = min(ORANGE, GREEN + (power > 1500) + (power > 5000) + (power > 15000) + quality_bonus)
    kinds = [kind for kind in KINDS if quality - 1 <= kind.quality <= quality and kind.id not in {*SPECIAL, *PRIZES}]
    return npc(npc_id, kinds[int(random.Random(npc_id).random() * len(kinds))], quality, power)


def group(first_id, power):
    return [any_npc(first_id + i, power * factor, bonus) for i, (factor, bonus) in enumerate(ROLES)]


def campaign_power(progress):
    """The power of an escort after so many campaigns."""
    return 400 + 130 * progress + 4.6 * progress ** 2


def campaign_rows():
    rows = [npc(npc_id, KIND_BY_ID[kind], quality, 500, **attack_columns(KIND_BY_ID[kind], attack), hp=hp, speed=speed)
            for npc_id, (kind, quality, attack, hp, speed) in OPENING.items()]
    for campaign in range(1, 81):
        for number in range(1, 5):
            ships = group(100001 + campaign * 1000 + number * 100, campaign_power(campaign - 1 + (number - 1) / 4))
            rows += [ship for ship in ships if ship["id"] not in OPENING]
    return rows


def first_battle_rows():
    """The first battle's ships as the battle playback looks them up."""
    with open(TABLES / "FirstBattleShipDataTemplate.csv", encoding="utf-8") as file:
        return [npc(FIRST_BATTLE_BASE + int(ship["id"]), KIND_BY_ID[int(ship["modelId"])], ship["quality"], 20000,
                    name=ship["name"], tankType=ship["tankType"], hp=ship["hp"], speed=ship["speed"], mp=ship["mp"])
                for ship in csv.DictReader(file)]


def write_tables():
    rows = campaign_rows() + first_battle_rows()
    for stage in range(80):
        rows += group(200001 + 4 * stage, 1.3 * campaign_power(stage + 1))
    for stage in range(18):
        rows += group(200321 + 4 * stage, campaign_power(8 + 9 * (stage // 3 % 3) + 3 * (stage % 3)))
    rows += [any_npc(310001 + i, 3600 + 25 * i + 2.6 * i * i) for i in range(107)]
    rows += [any_npc(320001 + wave, campaign_power(6 + wave * 0.5), wave % 2) for wave in range(170)]
    rows += [npc(npc_id, KIND_BY_ID[kind], ORANGE, power, name=name, modelId=model, hp=hp)
             for npc_id, (name, kind, model, power, hp) in BOSSES.items()]
    rows += [any_npc(440001 + i, GUILD_WAR_TEAM_POWERS[i // 8 % 10] / 8 * 1.6 ** (i // 80)) for i in range(320)]
    rows += [any_npc(500001 + i, ENERGY_GUARD_POWERS[i // 8] / 8) for i in range(40)]
    write("NpcDataTemplate", sorted(rows, key=lambda row: row["id"]))
