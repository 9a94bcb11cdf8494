"""Flat-shaded solids, and their projection into the picture catalogue's markup.

Model space: x towards the bow, y towards the viewer's side, z up from the waterline. One unit is
about one design unit on screen. Screen space has y pointing down, as in SVG.
"""

import math
from dataclasses import dataclass, field

# The bow points right and a little towards the viewer, so the keel slopes by 11 degrees on screen.
YAW = math.radians(23)
ELEVATION = math.radians(27)
TO_VIEWER = (math.sin(YAW) * math.cos(ELEVATION), math.cos(YAW) * math.cos(ELEVATION), math.sin(ELEVATION))
TO_LIGHT = (0.52, 0.2, 0.83)


def project(point):
    x, y, z = point
    depth = x * math.sin(YAW) + y * math.cos(YAW)
    return x * math.cos(YAW) - y * math.sin(YAW), depth * math.sin(ELEVATION) - z * math.cos(ELEVATION)


def dot(a, b):
    return sum(p * q for p, q in zip(a, b))


def mix(a, b, share):
    return tuple(p + (q - p) * share for p, q in zip(a, b))


def edges(points):
    return zip(points, points[1:] + points[:1])


def normal(points):
    """The unit normal of a polygon whose corners run as those of `ring` do when seen from outside."""
    total = [sum((a[i] - b[i]) * (a[j] + b[j]) for a, b in edges(points)) for i, j in ((1, 2), (2, 0), (0, 1))]
    length = math.sqrt(dot(total, total)) or 1
    return tuple(part / length for part in total)


def above_water(points, closed=True):
    kept = []
    for a, b in edges(points) if closed else zip(points, points[1:]):
        if a[2] >= 0:
            kept.append(a)
        if (a[2] >= 0) != (b[2] >= 0):
            kept.append(mix(a, b, a[2] / (a[2] - b[2])))
    if not closed and points[-1][2] >= 0:
        kept.append(points[-1])
    return kept


def convex_outline(points):
    def half(ordered):
        chain = []
        for p in ordered:
            while len(chain) > 1 and (chain[-1][0] - chain[-2][0]) * (p[1] - chain[-2][1]) <= (
                    chain[-1][1] - chain[-2][1]) * (p[0] - chain[-2][0]):
                chain.pop()
            chain.append(p)
        return chain[:-1]

    ordered = sorted(set(points))
    return half(ordered) + half(reversed(ordered))


def number(value):
    return f"{round(value, 1) + 0:g}"


def path(points, closed=True):
    return "M" + " ".join(f"{number(x)},{number(y)}" for x, y in points) + ("Z" if closed else "")


@dataclass
class Canvas:
    """Collects markup and the screen points that it covers. `pose` moves the model first."""
    pose: callable = lambda point: point
    markup: list = field(default_factory=list)
    covered: list = field(default_factory=list)

    def flatten(self, points, closed=True):
        flat = [project(p) for p in above_water([self.pose(p) for p in points], closed)]
        self.covered += flat
        return flat

    def add(self, flat, attributes, closed=True):
        if len(flat) > 1:
            self.markup.append(f'<path d="{path(flat, closed)}" {attributes}/>')


@dataclass
class Solid:
    """Lit faces, each a (corners, colour name) pair; those turned away are left out."""
    faces: list
    outlined: bool = True

    def draw(self, canvas):
        if self.outlined:
            corners = [p for face, _ in self.faces for p in canvas.flatten(face)]
            canvas.add(convex_outline(corners), 'fill="{hull-45}" stroke="{hull-72}" stroke-width="1.1"')
        for corners, colour in self.faces:
            facing = normal([canvas.pose(p) for p in corners])
            if dot(facing, TO_VIEWER) > 0.01:
                shade = round(dot(facing, TO_LIGHT) * 62 - 30)
                tone = f"{{{colour}{shade:+d}}}"
                seam = "" if self.outlined else f' stroke="{tone}" stroke-width=".5"'
                canvas.add(canvas.flatten(corners), f'fill="{tone}"{seam}')


@dataclass
class Patch:
    """An unlit polygon: paint, glass, shadow or foam."""
    corners: list
    colour: str

    def draw(self, canvas):
        canvas.add(canvas.flatten(self.corners), f'fill="{{{self.colour}}}"')


@dataclass
class Lines:
    """Polylines of one width: masts, barrels, rigging, rails."""
    runs: list
    width: float
    colour: str

    def draw(self, canvas):
        flats = [canvas.flatten(run, closed=False) for run in self.runs]
        data = "".join(path(flat, closed=False) for flat in flats if len(flat) > 1)
        if data:
            canvas.markup.append(f'<path d="{data}" fill="none" stroke="{{{self.colour}}}" stroke-width="{self.width:g}"/>')


def ring(x, y, z, half_length, half_width, sides=10):
    turns = (2 * math.pi * (i + 0.5) / sides for i in range(sides))
    return [(x + half_length * math.cos(a), y + half_width * math.sin(a), z) for a in turns]


def plan(x0, x1, y, z, half_width, nose):
    """A rectangle whose forward corners are cut off by `nose`."""
    inner = half_width - nose
    corners = [(x1, inner), (x1 - nose, half_width), (x0, half_width), (x0, -half_width), (x1 - nose, -half_width),
               (x1, -inner)]
    return [(x, y + side, z) for x, side in corners]


def walls(low, high, colour):
    return [([a, b, d, c], colour) for (a, b), (c, d) in zip(edges(low), edges(high)) if a != b or c != d]


def prism(low, high, colour, top=None):
    return Solid(walls(low, high, colour) + [(high, top or colour)])


def block(x0, x1, half_width, z0, z1, y=0, colour="upper", top=None, lean=0.8, nose=None):
    nose = half_width * 0.4 if nose is None else nose
    return prism(plan(x0, x1, y, z0, half_width, nose),
                 plan(x0 + lean, x1 - lean, y, z1, half_width - lean, min(nose, half_width - lean)), colour, top)


def drum(x, radius, z0, z1, y=0, colour="upper", top=None, taper=1.0):
    return prism(ring(x, y, z0, radius, radius), ring(x, y, z1, radius * taper, radius * taper), colour, top)
