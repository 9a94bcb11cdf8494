"""A ship under construction, and the hulls, towers, guns and aircraft that it is put together from."""

import math
from dataclasses import dataclass, field

from shapes import Lines, Patch, Solid, block, drum, mix, plan, prism, ring, walls

KEEL = -14
STATIONS = (0, 0.03, 0.09, 0.2, 0.4, 0.58, 0.7, 0.8, 0.88, 0.95, 1)


@dataclass
class Part:
    """Shapes that become one picture. `role` tells how it moves; `recoil` is a gun's way back."""
    role: str
    shapes: list
    pivot: tuple = (0, 0, 0)
    recoil: tuple = (0, 0, 0)


@dataclass
class Ship:
    """Parts are added far to near: stern first, the far side first, and from the deck upwards."""
    length: float
    beam: float
    freeboard: float
    sheer: float = 6
    afloat: bool = True
    parts: list = field(default_factory=list)
    funnels: list = field(default_factory=list)
    muzzle: tuple = (0, 0, 0)

    def add(self, *shapes):
        if not self.parts or self.parts[-1].role != "body":
            self.parts.append(Part("body", []))
        self.parts[-1].shapes += shapes

    def half_beam(self, along):
        if along < 0.3:
            return self.beam / 2 * (1 - 0.58 * (1 - along / 0.3) ** 2.6)
        return self.beam / 2 * (1 - max(0, (along - 0.52) / 0.48) ** 2.1)

    def deck(self, x):
        return self.freeboard + self.sheer * max(0, x / self.length * 2) ** 2

    def section(self, height, grow=0):
        """The hull's outline at `height`: 0 is the waterline and 1 the deck."""
        near = []
        for along in reversed(STATIONS):
            x = (along - 0.5) * self.length
            z = self.deck(x) * height if height >= 0 else KEEL * -height
            rake = (1 - max(height, -0.6)) * (11 * along ** 3 - 3 * (1 - along) ** 3)
            flare = 1 - (1 - height) * (0.05 + 0.22 * along ** 3)
            near.append((x - rake + grow * (along * 2 - 1) * 1.3, self.half_beam(along) * flare + grow * (along < 1), z))
        return near + [(x, -y, z) for x, y, z in reversed(near[1:])]

    def hull(self, deck="deck", dazzle=False):
        bands = ((-1, 0.16, "boot"), (0.16, 0.84, "hull"), (0.84, 1, "upper"))
        edge = self.section(1)
        self.add(Lines([edge + edge[:1]], 1.6, "hull-72"))
        self.add(*(Solid(walls(self.section(low), self.section(high), colour), False) for low, high, colour in bands))
        self.add(Patch(edge, "upper+30"), Patch(self.section(1, -1.4), deck))
        for along, colour in ((0.14, "hull-48"), (0.3, "upper"), (0.42, "hull-48"), (0.6, "upper")) if dazzle else ():
            self.stripe(along, 0.06, colour)
        self.stripe(0.78, 0.028, "accent")
        self.stripe(0.816, 0.008, "white-8")
        self.add(Lines([[self.side(i / 26, 0.62), self.side(i / 26 + 0.002, 0.62)] for i in range(3, 20)], 1.2, "hull-70"))
        self.add(Lines([[self.side(0.93, 0.72), self.side(0.925, 0.48)]], 1.8, "hull-70"))
        planks = [[(x, y * share, z) for x, y, z in edge[1:len(STATIONS)]] for share in (-0.6, -0.3, 0, 0.3, 0.6)]
        bow = self.length / 2
        chains = [[(bow - 26, y, self.deck(bow - 26)), (bow - 11, y * 0.7, self.deck(bow - 11))] for y in (-2, 2)]
        self.add(Lines(planks, 0.4, f"{deck}-22"), Lines(chains, 1, "hull-60"))

    def side(self, along, height):
        """The point of the near side at `along` (0 stern, 1 bow) and `height`."""
        near = list(reversed(self.section(height)[:len(STATIONS)]))
        i = max(i for i, station in enumerate(STATIONS[:-1]) if station <= along)
        return mix(near[i], near[i + 1], (along - STATIONS[i]) / (STATIONS[i + 1] - STATIONS[i]))

    def stripe(self, along, width, colour):
        corners = ((0, 0.17), (width, 0.17), (width + 0.04, 0.83), (0.04, 0.83))
        self.add(Patch([self.side(along + shift, height) for shift, height in corners], colour))

    def house(self, x0, x1, half_width, z0, z1, y=0, glass=False, top=None):
        """A deckhouse with its shadow, and either a row of lit ports or the windows of a bridge."""
        self.add(Patch(plan(x0 - 2.5, x1, y + 0.8, z0, half_width + 0.6, half_width * 0.4), "ground@28"))
        self.add(block(x0, x1, half_width, z0, z1, y, top=top))
        level = z0 + (z1 - z0) * 0.62
        face = plan(x0 + 2, x1 - 0.5, y, level, half_width - 0.5, half_width * 0.4)
        if glass:
            run = [face[-1], *face[:3]]
            self.add(Lines([run], 2.5, "ground+8"), Lines([run[:3]], 1, "blue+45"))
        else:
            ports = range(round(x0 + 4), round(x1 - half_width * 0.4 - 2), 5)
            self.add(Lines([[(x, face[1][1], level), (x + 0.6, face[1][1], level)] for x in ports], 1.2, "brass+45"))

    def tower(self, x, half_length, half_width, z, storeys, y=0):
        """Storeys that narrow upwards, each under a platform; returns the height of the roof."""
        for storey in range(storeys):
            share = 1 - 0.5 * storey / storeys
            x0, x1, half = x - half_length * share, x + half_length * share, half_width * share
            self.house(x0, x1, half, z, z + 7, y, glass=storey >= storeys - 2)
            self.add(block(x0 - 0.6, x1 + 1, half + 1, z + 7, z + 8, y, lean=0))
            z += 8
        self.add(drum(x, 2.6, z, z + 4, y), block(x - 1.5, x + 1.5, half_width * 0.75, z + 3, z + 5.2, y, lean=0, nose=0))
        return z + 5

    def funnel(self, x, z, height, half_length=7, half_width=5, y=0, rake=0.16):
        def at(share):
            slim = 1 - 0.12 * share
            return ring(x - height * share * rake, y, z + height * share, half_length * slim, half_width * slim)

        bands = ((0, 0.58, "upper"), (0.58, 0.82, "accent"), (0.82, 1, "soot"))
        faces = [face for low, high, colour in bands for face in walls(at(low), at(high), colour)]
        mouth = (x - height * rake, y, z + height)
        self.add(Solid(faces + [(at(1), "soot")]), Patch(ring(*mouth, half_length * 0.66, half_width * 0.6), "ground"))
        self.funnels.append(mouth)

    def mast(self, x, z, height, y=0, stays=(), radar=False, flag=False):
        top = (x, y, z + height)
        self.add(Lines([[top, end] for end in stays], 0.4, "ink@55"))
        legs = [[(x - height * 0.16, y + side, z), (x, y, z + height * 0.6)] for side in (-3, 3)]
        yards = [[(x, y - half, z + height * share), (x, y + half, z + height * share)] for share, half in ((0.6, 10), (0.8, 6))]
        self.add(Lines(legs + yards, 1, "upper-40"), Lines([[(x, y, z), top]], 1.6, "upper-25"))
        if radar:
            self.radar(x, y, z + height)
        if flag:
            hoist = ((0, 0), (-6, -1), (-14, -0.4), (-10, -4), (-14, -7), (-6, -7.6), (0, -6.6))
            cloth = [(x + dx, y, z + height + dz) for dx, dz in hoist]
            self.parts.append(Part("flag", [Patch(cloth, "accent+10"), Lines([[mix(cloth[0], cloth[6], 0.5), cloth[3]]], 1.2, "white")], top))

    def radar(self, x, y, z, half=6):
        rows = [[(x - half, y + half * 0.42, z + dz), (x + half, y - half * 0.42, z + dz)] for dz in (0.5, 2.5, 4.5)]
        columns = [[mix(*rows[0], i / 4), mix(*rows[2], i / 4)] for i in range(5)]
        self.parts.append(Part("radar", [Lines(rows + columns, 0.8, "upper+35")], (x, y, z)))

    def turret(self, x, size, barrels, lift=0, aft=False, y=0, z=None, reach=2.4):
        """A main turret, whose barrels are a part of their own so that they can recoil."""
        z = self.deck(x) if z is None else z
        heading = math.radians(172 if aft else -4)

        def turned(points):
            return [(x + a * math.cos(heading) - b * math.sin(heading), y + a * math.sin(heading) + b * math.cos(heading), c)
                    for a, b, c in points]

        floor, roof = z + lift + 1.5, z + lift + 1.5 + size * 0.66
        self.add(Patch(ring(x - 1.5, y + 1, z, size * 1.15, size), "ground@30"), drum(x, size * 0.8, z, floor, y, "hull"))
        house = [prism(turned(plan(-size * 1.1, size, 0, floor, size * 0.86, size * 0.25)),
                       turned(plan(-size, size * 0.55, 0, roof, size * 0.68, size * 0.2)), "upper"),
                 Patch(turned(plan(-size * 0.1, size * 0.2, 0, roof, size * 0.66, 0)), "accent")]
        offsets = sorted(((i - (barrels - 1) / 2) * size * 0.52 for i in range(barrels)), reverse=aft)
        level = floor + size * 0.3
        tubes = [turned([(size * 0.8, side, level), (size * (0.8 + reach), side, level + size * reach * 0.2)]) for side in offsets]
        bore = 0.9 + size * 0.075
        gun = []
        for breech, mouth in tubes:
            gun += [Lines([[breech, mouth]], bore + 1, "hull-72"), Lines([[breech, mouth]], bore - 0.3, "upper+12"),
                    Lines([[breech, mix(breech, mouth, 0.14)]], bore + 1, "soot+15")]
        breech, mouth = tubes[barrels // 2]
        part = Part("gun", gun, breech, tuple((a - b) * 0.24 for a, b in zip(breech, mouth)))
        if aft:
            self.parts.append(part)
            self.add(*house)
        else:
            self.add(*house)
            self.parts.append(part)
            self.muzzle = mouth

    def mount(self, x, y, z):
        """A small twin gun that does not move."""
        barrels = [[(x + 2, y + side, z + 2.5), (x + 8, y + side + 1.5, z + 6)] for side in (-0.9, 0.9)]
        self.add(block(x - 3.2, x + 3.2, 2.8, z, z + 4, y), Lines(barrels, 0.9, "hull-65"))

    def boat(self, x, y, z):
        self.add(prism(ring(x, y, z, 5, 1.4, 8), ring(x, y, z + 2.6, 7, 2.3, 8), "white", "copper"))

    def tubes(self, x, z):
        runs = [[(x - 8, y - 2, z + 4), (x + 8, y + 2, z + 4)] for y in (-3, 0, 3)]
        self.add(drum(x, 4.5, z, z + 3, colour="hull"))
        for run in runs:
            self.add(Lines([run], 2.8, "hull-70"), Lines([run], 1.7, "upper"), Lines([[mix(*run, 0.9), run[1]]], 1.9, "bad"))

    def launcher(self, x0, x1, half_width, z):
        """A raised field of missile hatches."""
        self.add(block(x0, x1, half_width, z, z + 3, colour="hull", nose=0))
        cells = [(x, y) for x in range(round(x0 + 2), round(x1 - 3), 4) for y in (-half_width / 2, 0, half_width / 2)]
        self.add(*(Patch(plan(x, x + 2.6, y, z + 3, half_width / 6, 0), "accent+15") for x, y in cells))


def aircraft(x, y, z, size=1.0):
    def at(*points):
        return [(x + a * size, y + b * size, z + c * size) for a, b, c in points]

    def wings(height):
        return at((3.5, 0, height), (0.5, 10, height), (-2, 10, height), (-2, 0, height), (-2, -10, height), (0.5, -10, height))

    body = at((-8, 0, 2.6), (7, 0, 2.8))
    return [Patch([(a - 1, b + 1, c) for a, b, c in wings(0)], "ground@45"), Patch(wings(2.4), "white-10"),
            Patch(at((-5.5, 0, 2.8), (-8, 4, 2.8), (-8.5, 0, 2.8), (-8, -4, 2.8)), "white-10"),
            Lines([body], 3 * size, "ground+20"), Lines([body], 2 * size, "white"),
            Patch(at((-5, 0, 3), (-8, 0, 7.5), (-9, 0, 7.5), (-8.5, 0, 3)), "accent"),
            Lines([at((1, 0, 3.8), (3, 0, 3.8))], 1.6 * size, "blue-25"),
            Lines([at((-0.4, side, 2.5), (-0.2, side, 2.5)) for side in (-7.5, 7.5)], 1.6 * size, "accent")]
