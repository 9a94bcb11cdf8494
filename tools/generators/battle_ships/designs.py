"""The hull designs: two for each ship type, and those of forts, transports and bosses."""

import math

from fittings import Part, Ship, aircraft
from shapes import Lines, Patch, Solid, block, drum, plan, prism, ring, walls


def destroyer(modern):
    ship = Ship(204, 28, 10, sheer=9)
    ship.hull("steelDeck", dazzle=not modern)
    ship.add(*(drum(-94, 1.6, 10, 13, y, "soot") for y in (-4, 0, 4)))
    ship.turret(-68, 6.5, 2, aft=True)
    ship.house(-56, -36, 7.5, 10, 17)
    ship.mast(-44, 17, 20, flag=True)
    if modern:
        ship.launcher(-33, -13, 8, 10)
        ship.house(-10, 16, 8, 10, 17)
        ship.funnel(2, 17, 14, 9, 5, rake=0.3)
    else:
        ship.tubes(-25, 10)
        ship.house(-14, 16, 6.5, 10, 15)
        ship.funnel(-6, 15, 17, 5, 4, rake=0.28)
        ship.funnel(9, 15, 20, 5, 4, rake=0.28)
    ship.boat(0, 10.5, 11)
    ship.mast(22, 12, 46, stays=[(-44, 0, 36)], radar=True)
    ship.tower(33, 12, 9, 11, 2)
    ship.turret(60, 6.5, 1 if modern else 2)
    return ship


def cruiser(modern):
    ship = Ship(234, 35, 12, sheer=8)
    ship.hull("steelDeck" if modern else "deck", dazzle=modern)
    ship.turret(-80, 8, 2, aft=True)
    if modern:
        ship.launcher(-68, -46, 9, 12)
    else:
        ship.turret(-58, 8, 2, lift=6, aft=True)
    ship.house(-45, 34, 11, 12, 19)
    ship.house(-42, -26, 6.5, 19, 27, glass=True)
    ship.mast(-33, 27, 30, flag=True)
    if modern:
        ship.funnel(-10, 19, 20, 11, 6)
    else:
        ship.funnel(-17, 19, 21, 6, 4.6)
        ship.funnel(-1, 19, 24, 6.5, 4.8)
    ship.mount(-30, 13.5, 12)
    ship.boat(-10, 14, 13)
    ship.mast(11, 19, 52, stays=[(-33, 0, 56)], radar=True)
    ship.tower(22, 11, 9, 19, 3)
    ship.mount(12, 14, 12)
    ship.turret(46, 8, 3 if modern else 2, lift=7)
    ship.turret(69, 8, 3 if modern else 2)
    return ship


def battleship(modern, length=252, beam=48):
    ship = Ship(length, beam, 14, sheer=7)
    ship.hull(dazzle=modern)
    barrels = 3 if modern else 2
    ship.turret(-80 if modern else -86, 11.5, barrels, aft=True)
    if not modern:
        ship.turret(-62, 11, barrels, lift=8, aft=True)
    for x in (-30, -8, 14):
        ship.mount(x, -19, 14)
    ship.house(-62 if modern else -48, 30, 15, 14, 22)
    ship.tower(-38, 8, 7.5, 22, 2)
    ship.mast(-28, 22, 46, flag=True)
    ship.house(-26, 4, 10, 22, 28)
    ship.funnel(-12, 28, 24, 10, 7, rake=0.22 if modern else 0.06)
    ship.boat(-14, 12.5, 22)
    roof = ship.tower(14, 14, 12, 22, 4 if modern else 5)
    ship.mast(12, roof - 2, 14, stays=[(-28, 0, 67)], radar=True)
    for x in (-42, -25, -8, 9):
        ship.mount(x, 19.5, 14)
    ship.turret(45, 11.5, barrels, lift=9)
    ship.turret(74, 11.5, barrels)
    return ship


def carrier(modern):
    ship = Ship(250, 40, 15, sheer=3)
    ship.hull("steelDeck", dazzle=not modern)
    z = 25
    ship.add(block(-108, 92, 17, 15, z - 2, colour="hull", lean=0))
    ship.add(*(Patch([(x, 17, 16), (x + 16, 17, 16), (x + 16, 17, 20), (x, 17, 20)], "brass-15") for x in range(-96, 70, 28)))
    near = [(124, 12), (66, 20), (52, 33), (-60, 28), (-122, 19)] if modern else [(120, 14), (84, 23), (-96, 23), (-124, 18)]
    outline = near + [(-122, -19), (-70, -29), (50, -29), (72, -20), (near[0][0], -near[0][1])]
    surface = "asphalt" if modern else "deck"
    low, high = ([(x, y, height) for x, y in outline] for height in (z - 2.5, z))
    ship.add(Lines([low + low[:1], high + high[:1]], 1.4, "hull-72"), Solid(walls(low, high, "upper"), False), Patch(high, surface))

    def runway(x, side):
        return x, (4 + (x + 30) * 0.13 if modern else 4) + side, z

    end = 50 if modern else 108
    ship.add(Patch([runway(-116, -9), runway(end, -9), runway(end, 9), runway(-116, 9)], "ground@22"),
             Lines([[runway(-116, side), runway(end, side)] for side in (-9, 9)], 0.9, "white-8"),
             Lines([[runway(x, 0), runway(x + 8, 0)] for x in range(-96, end - 8, 16)], 1.1, "brass+20"),
             Lines([[runway(-114, side), runway(-104, side)] for side in (-6, -2, 2, 6)], 1, "white-8"),
             Lines([[(114, -12, z), (114, 12, z)]], 2.4, "accent"))
    for x in (-88, -66, -44):
        ship.add(*aircraft(x, -17, z, 0.9))
    ship.house(-26, 26, 6.5, z, z + 9, y=-22)
    ship.funnel(-12, z + 9, 17, 9, 4.6, y=-22)
    ship.mast(0, z + 9, 40, y=-22, flag=True)
    ship.radar(13, -22, ship.tower(13, 10, 6.5, z + 9, 2, y=-22))
    ship.add(*aircraft(-30, 8, z))
    ship.parts.append(Part("plane", aircraft(62, 0, z, 1.15), (62, 0, z)))
    ship.muzzle = (108, 0, z + 8)
    return ship


def submarine(modern):
    ship = Ship(212, 30 if modern else 25, 13 if modern else 10, sheer=0)

    def rib(along):
        bow = math.sqrt(max(0, 1 - max(0, (along - 0.76) / 0.24) ** 2))
        girth = max(0.02, bow * min(1, 0.16 + 0.84 * math.sin(min(along / 0.42, 1) * math.pi / 2)))
        turns = (math.pi * (1.25 - i / 8) for i in range(13))
        return [((along - 0.5) * ship.length, math.cos(a) * girth * ship.beam / 2, math.sin(a) * girth * ship.freeboard) for a in turns]

    fin = [(-104, 0, 0), (-102, 0, 20), (-95, 0, 20), (-86, 0, 4)]
    ship.add(Patch(fin, "dark-10"), Lines([fin[1:3]], 2, "accent"), Lines([fin], 0.7, "dark+30"))
    stations = (0, 0.1, 0.22, 0.42, 0.74, 0.77, 0.84, 0.91, 0.96, 0.99, 1)
    for aft, fore in zip(stations, stations[1:]):
        skin = walls(rib(fore), rib(aft), "accent" if aft == 0.74 else "dark")[:-1]
        ship.add(Solid(skin, False))
    z = ship.freeboard
    ship.add(block(-52, 50, 5.5, z - 2, z + 1.5, colour="dark", top="steelDeck"))
    ship.add(Lines([[(x, ship.beam * 0.42, z * 0.55), (x + 3, ship.beam * 0.42, z * 0.55)] for x in range(-26, 44, 7)], 1.1, "ground"))
    if modern:
        ship.add(*(Patch(ring(x, y, z + 1.5, 2.4, 1.8, 8), "dark-25") for x in range(-44, -4, 7) for y in (-2.2, 2.2)))
    else:
        ship.house(-20, 4, 4.6, z + 1.5, z + 10)
        ship.mount(-11, 0, z + 10)
    roof = z + (27 if modern else 21)
    ship.add(Lines([[(20, 0, roof - 9), (19, -13, roof - 9)]], 2.4, "dark-10"))
    ship.add(prism(ring(14, 0, z + 1, 17, 5.5, 12), ring(16, 0, roof, 12, 4.4, 12), "dark" if modern else "hull"))
    ship.add(Lines([[(20, 4.5, roof - 9), (19, 15, roof - 9)]], 2.4, "dark+25"),
             Lines([[(x, y, roof - 3.5), (x + 0.6, y, roof - 3.5)] for x, y in ((19, 4.4), (23, 3.6), (26.5, 2))], 1.5, "brass+45"))
    ship.add(Lines([[(16, 0, roof), (16, 0, roof + 11)], [(21, 0, roof), (21, 0, roof + 16), (24, 0, roof + 16)]], 1.4, "upper"))
    ship.mast(9, roof, 14, flag=True)
    if not modern:
        ship.turret(41, 4.6, 1, z=z + 1.5, reach=3.2)
    ship.muzzle = (96, 0, 5)
    return ship


def transport():
    ship = Ship(224, 42, 15, sheer=6)
    ship.hull("steelDeck")
    ship.house(-96, -56, 14, 15, 24)
    ship.funnel(-86, 24, 22, 6.5, 5.5)
    ship.mast(-70, ship.tower(-68, 10, 13, 24, 2) - 2, 14, flag=True)
    paints = ("accent", "copper", "olive", "paper", "blue")
    for bay, x in enumerate(range(-50, 50, 21)):
        for row, y in enumerate((-10.5, 0, 10.5)):
            for tier in range(1 + (bay * 2 + row) % 3 // 2 + (row == 0)):
                paint = paints[(bay * 3 + row + tier * 2) % len(paints)]
                ship.add(block(x, x + 19, 4.8, 15 + tier * 8, 23 + tier * 8, y, paint, lean=0, nose=0))
    ship.mast(60, 17, 34, radar=True)
    ship.turret(76, 5.5, 1)
    return ship


def fort():
    ship = Ship(190, 92, 12, afloat=False)
    for radius, z0, z1 in ((1, -14, 5), (0.9, 5, 11)):
        shore = [(x * (1 + 0.07 * math.sin(i * 2.4)), y * (1 + 0.12 * math.cos(i * 1.7)), z)
                 for i, (x, y, z) in enumerate(ring(0, 0, z0, 96 * radius, 50 * radius, 16))]
        ship.add(prism(shore, [(x * 0.92, y * 0.9, z1) for x, y, _ in shore], "rock", "rock" if z0 < 0 else "olive"))
    ship.add(block(-60, 62, 24, 11, 24, colour="concrete", lean=4, nose=16))
    ship.add(Lines([[(x, 22, 18), (x + 10, 22, 18)] for x in range(-48, 36, 20)], 2.4, "ground"),
             Lines([plan(-56, 58, 0, 24, 20, 16)[:3]], 1.4, "accent"))
    ship.mast(-50, 24, 50, y=-10, flag=True)
    ship.radar(-30, -4, ship.tower(-30, 14, 11, 24, 3, y=-4))
    ship.mount(-12, 15, 24)
    ship.turret(24, 16, 3, lift=3, z=24, reach=2.8)
    return ship


def flagship():
    ship = battleship(True, length=300, beam=56)
    ship.launcher(98, 118, 6, ship.deck(108))
    return ship


# Name, the model ids that use it (the first pattern that fits wins), and the design.
EVEN, ANY = "?[02468]??", "*"
DESIGNS = [
    ("cruiser_a", "1" + EVEN, cruiser(False)),
    ("cruiser_b", "1" + ANY, cruiser(True)),
    ("submarine_a", "2" + EVEN, submarine(False)),
    ("submarine_b", "2" + ANY, submarine(True)),
    ("carrier_a", "3" + EVEN, carrier(False)),
    ("carrier_b", "3" + ANY, carrier(True)),
    ("battleship_a", "4" + EVEN, battleship(False)),
    ("battleship_b", "4" + ANY, battleship(True)),
    ("destroyer_a", "5" + EVEN, destroyer(False)),
    ("destroyer_b", "5" + ANY, destroyer(True)),
    ("fort", "60[125]??", fort()),
    ("transport", "[689]" + ANY, transport()),
    ("flagship", "7" + ANY, flagship()),
]
