"""Builds the armatures of a skeleton file: the ship's own, and the small loops that run inside it."""

import math

SMOOTH, EASE_OUT, EASE_IN, EVEN = 2, 1, -1, 0
WATERLINE = 35  # above the armature's origin, where the ship tables expect it
WHITE = (100, 100, 100)


def tidy(value):
    value = round(value, 2)
    return int(value) if value == int(value) else value


def xy(point):
    return {"x": tidy(point[0]), "y": tidy(point[1])}


def tint(alpha, rgb=WHITE):
    shares = dict(zip(("aM", "rM", "gM", "bM"), (alpha, *rgb)))
    return {name: share for name, share in shares.items() if share != 100}


def keys(fields, steps, easing):
    """`steps` are (frame, value) or (frame, value, easing of the way to the next)."""
    frames = []
    for (frame, value, *own), (following, *_) in zip(steps, steps[1:] + steps[-1:]):
        frames.append({"duration": following - frame, "tweenEasing": own[0] if own else easing, **fields(value)})
    return frames


class Movement:
    def __init__(self, name, duration, loop=False, **more):
        self.json = {"name": name, "duration": duration, "playTimes": 0 if loop else 1, **more}

    def track(self, kind, name, field, frames):
        tracks = self.json.setdefault(kind, [])
        if name not in (track["name"] for track in tracks):
            tracks.append({"name": name})
        next(track for track in tracks if track["name"] == name)[field] = frames

    def move(self, bone, *steps, easing=SMOOTH):
        self.track("bone", bone, "translateFrame", keys(xy, steps, easing))

    def turn(self, bone, *steps, easing=SMOOTH):
        self.track("bone", bone, "rotateFrame", keys(lambda angle: {"rotate": angle}, steps, easing))

    def scale(self, bone, *steps, easing=SMOOTH):
        self.track("bone", bone, "scaleFrame", keys(xy, steps, easing))

    def paint(self, slot, *steps):
        self.track("slot", slot, "colorFrame", keys(lambda value: {"value": value}, steps, EVEN))

    def fade(self, slot, *steps, rgb=WHITE):
        self.paint(slot, *((frame, tint(alpha, rgb)) for frame, alpha in steps))

    def event(self, frame, name, bone):
        self.json["frame"] = [{"duration": frame}, {"duration": 0, "events": [{"name": name, "bone": bone}]}]


class Armature:
    def __init__(self, name):
        self.name = name
        self.bones, self.slots, self.skin, self.movements = [{"name": "root"}], [], [], []
        self.box = None

    def bone(self, name, parent="root", at=(0, 0)):
        self.bones.append({"name": name, "parent": parent, "transform": xy(at)})

    def slot(self, name, bone, display, **more):
        self.slots.append({"name": name, "parent": bone, **more})
        self.skin.append({"name": name, "display": [display]})

    def limb(self, name, display, parent="root", at=(0, 0), **more):
        """A slot on a bone of its own."""
        self.bone(name, parent, at)
        self.slot(name, name, display, **more)

    def movement(self, *arguments, **more):
        self.movements.append(Movement(*arguments, **more))
        return self.movements[-1]

    def as_display(self):
        return {"name": self.name, "type": "armature"}

    def json(self):
        return {"name": self.name, **({"aabb": self.box} if self.box else {}), "bone": self.bones, "slot": self.slots,
                "skin": [{"slot": self.skin}], "animation": [movement.json for movement in self.movements],
                "defaultActions": [{"gotoAndPlay": self.movements[0].json["name"]}]}


def stream(armature, movement, name, display, copies, way, sizes, alpha, rgb=WHITE, spread=0):
    """Copies of a picture that appear one after the other, drift along `way`, grow and fade."""
    duration = movement.json["duration"]
    for copy in range(copies):
        limb = f"{name}_{copy}"
        armature.limb(limb, display, at=(spread * math.sin(copy * 2.4), 0))
        start = duration * copy // copies
        # The lap wraps round in the middle of this copy's life.
        ages = sorted({0, duration // 5, duration - start, duration})
        steps = [(age + start - duration, age) for age in ages if age >= duration - start]
        steps = (steps if start else []) + [(age + start, age) for age in ages if age <= duration - start]
        lives = [(frame, age / duration) for frame, age in steps]
        ends = [(frame, life) for i, (frame, life) in enumerate(lives) if life in (0, 1) or i in (0, len(lives) - 1)]
        if way != (0, 0):
            movement.move(limb, *((frame, (way[0] * life, way[1] * life)) for frame, life in ends), easing=EVEN)
        small, large = sizes
        movement.scale(limb, *((frame, [a + (b - a) * life for a, b in zip(small, large)]) for frame, life in ends), easing=EVEN)
        movement.fade(limb, *((frame, round(alpha * min(life * 5, (1 - life) * 1.25))) for frame, life in lives), rgb=rgb)


def wake(ripple, trail):
    armature = Armature("wake")
    loop = armature.movement("loop", 72, loop=True)
    stream(armature, loop, "ripple", ripple, 3, (0, 0), ((0.97, 0.95), (1.13, 1.24)), 80)
    if trail:
        stream(armature, loop, "trail", trail, 2, (-30, -6), ((1, 1), (1.04, 1.1)), 90)
    return armature


def smoke():
    armature = Armature("smoke")
    loop = armature.movement("loop", 60, loop=True)
    stream(armature, loop, "puff", {"name": "fx/smoke"}, 4, (-30, -24), ((0.12, 0.12), (0.55, 0.5)), 55, (84, 87, 92))
    return armature


def blaze():
    armature = Armature("blaze")
    loop = armature.movement("loop", 30, loop=True)
    stream(armature, loop, "soot", {"name": "fx/smoke"}, 5, (-16, -62), ((0.35, 0.35), (1, 1)), 85, (16, 16, 19), 5)
    stream(armature, loop, "flame", {"name": "fx/flame", "pivot": {"x": 0.5, "y": 0.8}}, 6, (-3, -16),
           ((0.5, 0.42), (0.2, 0.42)), 100, spread=10)
    armature.limb("light", {"name": "kit/glow", "transform": {"scX": 0.7, "scY": 0.5}}, blendMode="add")
    loop.fade("light", (0, 45), (8, 65), (15, 40), (24, 60), (30, 45), rgb=(100, 45, 10))
    return armature


def radar(name, picture):
    armature = Armature(name)
    armature.limb("dish", picture)
    armature.movement("loop", 64, loop=True).scale("dish", (0, (1, 1)), (32, (-1, 1)), (64, (1, 1)))
    return armature


def flag(name, picture):
    armature = Armature(name)
    armature.limb("cloth", picture)
    loop = armature.movement("loop", 20, loop=True)
    loop.scale("cloth", (0, (1, 1)), (10, (0.78, 1.06)), (20, (1, 1)))
    loop.track("bone", "cloth", "rotateFrame", keys(lambda a: {"rotate": a, "skew": -a}, ((0, 6), (7, -12), (20, 6)), SMOOTH))
    return armature


def add_ship_movements(ship, afloat, guns, plane, hull_slots):
    """`guns` are (bone, recoil), the foremost first; `hull_slots` are all that belong to the sound ship."""
    sway = 1 if afloat else 0
    idle = ship.movement("idle", 84, loop=True, fadeInTime=0.2)
    idle.move("hull", (0, (0, 0)), (42, (0, 1.6 * sway)), (84, (0, 0)))
    idle.turn("hull", (0, 0, EASE_OUT), (21, 0.55 * sway), (63, -0.55 * sway, EASE_IN), (84, 0))

    attack = ship.movement("attack", 22, fadeInTime=0.08, next="idle")
    attack.event(1, "fire", "fire_pos")
    attack.turn("hull", (0, 0, EASE_OUT), (4, -1.5 * sway), (14, 0.5 * sway), (22, 0))
    for order, (bone, recoil) in enumerate(guns):
        attack.move(bone, (0, (0, 0)), (order, (0, 0), EASE_OUT), (order + 2, recoil), (order + 13, (0, 0)))
        attack.fade(f"{bone}_flash", (0, 0), (order, 0), (order + 1, 100), (order + 5, 0), rgb=(100, 78, 40))
    if plane:
        attack.move("plane", (0, (0, 0), EASE_IN), (7, (52, 10), EVEN), (14, (150, -22)), (15, (0, 0)), (22, (0, 0)))
        attack.fade("plane", (0, 100), (10, 100), (14, 0), (16, 0), (22, 100))

    hit = ship.movement("hit", 12, next="idle")
    hit.turn("hull", (0, 0, EASE_OUT), (2, -2.4 * sway), (6, 1.4 * sway), (12, 0))
    hit.move("hull", (0, (0, 0), EASE_OUT), (2, (-4, 2 * sway)), (7, (1, 0)), (12, (0, 0)))

    sink = ship.movement("sink", 36, next="wreck")
    sink.event(20, "sunk", "hit_pos")
    sink.turn("hull", (0, 0), (4, 2 * sway), (22, -11 * sway))
    sink.move("hull", (0, (0, 0), EASE_IN), (22, (0, 6 * sway)))
    sink.scale("blast", (0, (0.3, 0.3)), (8, (2, 1.3)), (14, (1.2, 0.9)), (20, (3, 1.8)), easing=EASE_OUT)
    sink.fade("blast", (0, 0), (3, 100), (11, 40), (18, 100), (32, 0), rgb=(100, 66, 28))
    sink.fade("wreck", (0, 0), (14, 0), (20, 100))

    wreck = ship.movement("wreck", 96, loop=True)
    wreck.move("wreck", (0, (0, 0)), (48, (0, 1.2 * sway)), (96, (0, 0)))
    wreck.fade("wreck", (0, 100))
    for fire in ("fire_1", "fire_2"):
        sink.fade(fire, (0, 0), (6, 0), (16, 100))
        wreck.fade(fire, (0, 100))
    for slot in hull_slots:
        hit.paint(slot, (0, {}), (1, tint(100, (100, 58, 48))), (9, {}))
        sink.paint(slot, (0, {}), (16, tint(100, (55, 45, 42))), (22, tint(0, (40, 35, 35))))
        wreck.fade(slot, (0, 0))
    sink.fade("wake", (0, 100), (10, 100), (20, 0))
    wreck.fade("wake", (0, 0))


def heel(roll, pitch, depth):
    """A pose for a wreck: rolled towards the viewer, bow up, and sunk by `depth`."""
    roll, pitch = math.radians(roll), math.radians(pitch)

    def pose(point):
        x, y, z = point
        y, z = y * math.cos(roll) + z * math.sin(roll), z * math.cos(roll) - y * math.sin(roll)
        return x * math.cos(pitch) - z * math.sin(pitch), y, z * math.cos(pitch) + x * math.sin(pitch) - depth

    return pose
