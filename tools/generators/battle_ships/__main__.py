"""Writes the battle ships: res/art/battle_ships/, res/armatures/hulls/ and res/armatures/families.json.

Run `python3 -B tools/generators/battle_ships` after changing a design.
"""

import json
import math
from pathlib import Path

import skeleton
from designs import DESIGNS
from shapes import Canvas, Lines, Patch, project, ring

RES = Path(__file__).resolve().parents[3] / "res"
HEADER = '<?xml version="1.0" encoding="UTF-8"?>\n<!-- Written by tools/generators/battle_ships; do not edit. -->\n'
# The wrecks that stand for a whole ship type, and the model whose design and colours each has.
TYPE_WRECKS = {"destroyer_a": ("wreck_dd", 50200), "submarine_a": ("wreck_ss", 20200),
               "carrier_a": ("wreck_cva", 30200), "battleship_a": ("wreck_bb", 40200)}


class Sheet:
    """The pictures of one design. Each takes the model id, which chooses its colours."""

    def __init__(self, design):
        self.design = design
        self.markup = []
        self.covered = []

    def add(self, part, canvas, paint="ship/painted", pivot=(0, 0), centred=False):
        """Returns the display that shows the picture with `pivot`, a screen point, on its bone."""
        covered = canvas.covered + ([(-x, -y) for x, y in canvas.covered] if centred else [])
        left, top = (math.floor(min(point[axis] for point in covered)) - 3 for axis in (0, 1))
        right, bottom = (math.ceil(max(point[axis] for point in covered)) + 3 for axis in (0, 1))
        width, height = right - left, bottom - top
        name = f"ship/{self.design}/{part}"
        self.markup += [f'<drawing name="{name}">', *canvas.markup, "</drawing>",
                        f'<picture name="{name}_{{model}}" size="{width},{height}">'
                        f'<part drawing="{paint}" shape="{name}" at="{-left},{-top}"/></picture>']
        if not centred:
            self.covered += covered
        anchor = {"x": round((pivot[0] - left) / width, 4), "y": round((pivot[1] - top) / height, 4)}
        return {"name": name + "_{id}", "pivot": anchor}


def drawn(shapes, **options):
    canvas = Canvas(**options)
    for shape in shapes:
        shape.draw(canvas)
    return canvas


def shoreline(ship, grow, ragged=0.0):
    """A line on the water round the ship."""
    outline = ship.section(0, grow) if ship.afloat else ring(0, 0, 0, 95 + grow, 50 + grow, 21)
    fine = [tuple(p + (q - p) * i / 4 for p, q in zip(a, b)) for a, b in zip(outline, outline[1:] + outline[:1]) for i in range(4)]
    return [(x + ragged * math.sin(i * 1.7), y + ragged * math.sin(i * 2.3) * math.cos(i * 0.61), 0) for i, (x, y, _) in enumerate(fine)]


def dashes(points, length, gap):
    return [points[i:i + length] for i in range(0, len(points) - 1, length + gap)]


def foam(ship):
    shadow = [(x - 3, y + 7, z) for x, y, z in shoreline(ship, 6)[::4]]
    shapes = [Patch(shadow, "ground@22"), Patch(shoreline(ship, 8, 2), "blue+55@22"), Patch(shoreline(ship, 3, 1.6), "white@78")]
    bow = ship.length / 2 - 9
    for side in (-1, 1) if ship.afloat else ():
        crest = [(bow + 3 - i * 7, side * (2 + 6.4 * i ** 0.72 + math.sin(i * 2.1)), 0) for i in range(10)]
        shapes += [Lines([crest], 3.6, "white@22"), Lines(dashes(crest, 4, 0), 1.3, "white@70")]
    return drawn(shapes)


def trail(ship):
    stern = -ship.length / 2 + 10
    streaks = [[(stern - start - step * 9, lane * (ship.beam / 8 + step * 0.7) + math.sin(step * 2 + lane), 0) for step in range(steps)]
               for lane, start, steps in ((-2.4, -8, 4), (-1.2, 3, 4), (0, 0, 5), (1.2, 6, 3), (2.4, -10, 5))]
    return drawn([Lines(streaks, 5.5, "blue+60@20"), Lines(streaks, 1.4, "white@70")])


def wreck(ship):
    pose = skeleton.heel(16, 11, ship.freeboard * 0.55) if ship.afloat else skeleton.heel(3, -2, 4)
    pool = [(x * (1 + 0.08 * math.sin(i * 2.3)), y * (1 + 0.2 * math.sin(i * 1.3)), 0)
            for i, (x, y, _) in enumerate(ring(0, 0, 0, ship.length * 0.44, ship.beam * 0.4 + 18, 28))]
    flotsam = [[(x * 0.9, y * 0.86, 0), (x * 0.9 + 6, y * 0.86 + 3 * math.sin(x), 0)] for x, y, _ in pool[1::3]]
    canvas = drawn([Patch(pool, "ground@42"), Lines(dashes(pool, 3, 1), 1.4, "white@50"), Lines(flotsam, 1.8, "wood-25")])
    canvas.pose = pose
    for shape in (shape for part in ship.parts if part.role in ("body", "gun") for shape in part.shapes):
        if not isinstance(shape, Lines) or shape.width > 1.25:  # Rigging, rails and lights are gone.
            shape.draw(canvas)
    return canvas


def build(name, ship):
    """Returns the design's pictures and its armatures, the ship's own last."""
    sheet = Sheet(name)
    ripple = sheet.add("ripple", drawn([Lines(dashes(shoreline(ship, 6, 0.8), 7, 2), 1.2, "white@70")]))
    loops = [skeleton.wake(ripple, sheet.add("trail", trail(ship)) if ship.afloat else None), skeleton.blaze()]
    loops[0].slot("foam", "root", sheet.add("foam", foam(ship)))
    wake, blaze = (loop.as_display() for loop in loops)
    unseen = {"color": skeleton.tint(0)}

    main = skeleton.Armature("{id}")
    main.bone("sea", at=(0, -skeleton.WATERLINE))
    main.slot("wake", "sea", wake)
    main.limb("wreck", sheet.add("wreck", wreck(ship), "ship/burnt", centred=True), "sea", **unseen)
    main.bone("hull", "sea")
    first_hull_slot = len(main.slots)
    guns = []
    for index, part in enumerate(ship.parts):
        slot = "plane" if part.role == "plane" else f"{part.role}_{index}"
        pivot = project(part.pivot)
        picture = sheet.add(slot, drawn(part.shapes), pivot=pivot)
        if part.role in ("radar", "flag"):
            loops.append(getattr(skeleton, part.role)(slot, picture))
            picture = loops[-1].as_display()
        main.limb(slot, picture, "hull", pivot)
        if part.role == "gun":
            guns.insert(0, (slot, project(part.recoil)))
    if ship.funnels:
        loops.append(skeleton.smoke())
    for index, mouth in enumerate(ship.funnels):
        main.limb(f"smoke_{index}", loops[-1].as_display(), "hull", project(mouth))
    hull_slots = [slot["name"] for slot in main.slots[first_hull_slot:]]

    for gun, (x, y) in guns:
        glow = {"name": "kit/glow", "transform": {**skeleton.xy((-x * 5, -y * 5)), "scX": 0.36, "scY": 0.24}}
        main.slot(f"{gun}_flash", gun, glow, blendMode="add", **unseen)
    main.limb("fire_1", {**blaze, "transform": {"scX": -0.7, "scY": 0.7}}, "wreck", project((-18, 6, 8)), **unseen)
    main.limb("fire_2", blaze, "wreck", project((34, 4, ship.freeboard + 6)), **unseen)
    main.limb("blast", {"name": "kit/glow"}, "sea", (0, -18), blendMode="add", **unseen)

    markers = {"fire_pos": project(ship.muzzle), "hit_pos": project((0, 0, ship.freeboard + 10)),
               "hit_special_pos": project((ship.length * 0.38, ship.beam * 0.3, 0)), "active_pos": (0, 0), "hp_pos": (0, -78)}
    for marker, place in markers.items():
        main.bone(marker, "sea", place)

    (left, right), (top, bottom) = ((round(min(axis)), round(max(axis))) for axis in zip(*sheet.covered))
    main.box = {"x": left, "y": top - skeleton.WATERLINE, "width": right - left, "height": bottom - top}
    skeleton.add_ship_movements(main, ship.afloat, guns, "plane" in hull_slots, hull_slots)
    if name in TYPE_WRECKS:
        picture, model = TYPE_WRECKS[name]
        sheet.markup.append(f'<picture name="{picture}" like="ship/{name}/wreck_{model}"/>')
    return sheet, loops + [main]


def format_json(value, indent=""):
    """An entry of a list on a line of its own, down to the level of tracks."""
    if isinstance(value, list) and len(indent) < 6:
        return "[\n" + ",\n".join(indent + "  " + format_json(item, indent + "  ") for item in value) + "]"
    if isinstance(value, dict):
        return "{" + ", ".join(f'"{key}": {format_json(item, indent)}' for key, item in value.items()) + "}"
    return json.dumps(value, separators=(",", ":"))


def write(path, text):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(text + "\n", encoding="utf-8")


def main():
    families = []
    for name, models, ship in DESIGNS:
        sheet, armatures = build(name, ship)
        write(RES / f"art/battle_ships/{name}.xml", HEADER + "<art>\n" + "\n".join(sheet.markup) + "\n</art>")
        write(RES / f"armatures/hulls/{name}.json", format_json({"frameRate": 24, "armature": [a.json() for a in armatures]}))
        families.append({"files": [f"{folder}/{models}" for folder in ("ship", "tank")], "skeleton": f"hulls/{name}"})
    write(RES / "armatures/families.json", "[\n" + ",\n".join("  " + json.dumps(family) for family in families) + "\n]")


main()
