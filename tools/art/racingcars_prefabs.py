#!/usr/bin/env python3
"""Writes racing cars' prefabs: the car (plain and in a skin), the four tracks (road, kerb walls, gates, speed
pads, side wraps, bridges and the computer path) and the form on the 1280x720 canvas. Run from the repository
root; the written files are committed."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from arcade_prefabs import (center, form, joysticks, node, obj, outline, rect, score_panels, text,  # noqa: E402
                            write)

RC = "Modules/GameRacingCars/Atlas/GameRacingCars.spriteatlas"
W = 2.3          # road width
HALF = W / 2
ZONE = 2.9       # half length of a bridge zone along its road
GATE = 0.3       # gate thickness along the road
ROAD, KERB, MARK, DECK, RAIL = 2, 4, 5, 50, 51


def tiled(name, order, size, color=None):
    c = {"type": "SpriteRenderer", "sprite": f"{RC}/{name}", "sortingOrder": order, "drawMode": "tiled",
         "size": [round(size[0], 3), round(size[1], 3)]}
    if color:
        c["color"] = color
    return c


def plain(name, order, color=None):
    c = {"type": "SpriteRenderer", "sprite": f"{RC}/{name}", "sortingOrder": order}
    if color:
        c["color"] = color
    return c


def heading(d):
    """Rotation about z whose up axis points along an axis direction."""
    return {(1, 0): -90, (-1, 0): 90, (0, 1): 0, (0, -1): 180}[d]


def unit(a, b):
    dx, dy = b[0] - a[0], b[1] - a[1]
    return (0 if dx == 0 else (1 if dx > 0 else -1), 0 if dy == 0 else (1 if dy > 0 else -1))


# ---- car

def car(name, sprite_name):
    trails = obj("Trail", children=[
        obj(n, (x, -0.38, 0), [{"type": "TrailRenderer", "startWidth": 0.12, "endWidth": 0.0, "time": 0.35,
                                "startColor": [0.15, 0.15, 0.18, 0.45], "endColor": [0.15, 0.15, 0.18, 0.0],
                                "sortingOrder": 1}])
        for n, x in (("TieR", 0.17), ("TieL", -0.17))])
    return obj(name, tag="Player", components=[
        {"type": "Rigidbody2D", "bodyType": "dynamic", "gravityScale": 0, "mass": 1, "drag": 1.9,
         "angularDrag": 6},
        {"type": "BoxCollider2D", "size": [0.46, 0.8], "friction": 0.1, "bounciness": 0.3},
        {"type": "SortingGroup", "sortingOrder": 40},
    ], children=[
        obj("Shadow", (0.05, -0.06, 0), [plain("shadow", 2)], scale=(0.95, 1.5, 1)),
        trails,
        obj("Spr", (0, 0, 0), [{"type": "SpriteRenderer", "sprite": f"{RC}/{sprite_name}", "sortingOrder": 5}],
            scale=(0.85, 0.85, 1)),
        obj("Light", (0, 0, 0), [plain("light", 7)], scale=(1.2, 1.4, 1), active=False),
    ])


# ---- tracks

def segments(points, closed):
    n = len(points)
    last = n if closed else n - 1
    return [(points[i], points[(i + 1) % n]) for i in range(last)]


def offset_lines(points, closed, d):
    """The polyline offset by d to the left of travel (axis-aligned corners, mitred)."""
    n = len(points)
    out = []
    for i in range(n):
        prev_seg = (points[i - 1], points[i]) if (closed or i > 0) else None
        next_seg = (points[i], points[(i + 1) % n]) if (closed or i < n - 1) else None
        normals = []
        for seg in (prev_seg, next_seg):
            if seg:
                ux, uy = unit(*seg)
                normals.append((-uy, ux))
        nx = sum(v[0] for v in normals)
        ny = sum(v[1] for v in normals)
        if len(normals) == 1:
            nx, ny = normals[0]
        out.append((points[i][0] + d * nx, points[i][1] + d * ny))
    return segments(out, closed)


def clip(seg, boxes):
    """The parts of an axis-aligned segment outside the closed boxes (x0, y0, x1, y1)."""
    parts = [seg]
    for (x0, y0, x1, y1) in boxes:
        kept = []
        for a, b in parts:
            if a[1] == b[1] and y0 <= a[1] <= y1:
                lo, hi = sorted((a[0], b[0]))
                pieces = [(lo, min(hi, x0)), (max(lo, x1), hi)]
                kept += [((p, a[1]), (q, a[1])) for p, q in pieces if q - p > 1e-6]
            elif a[0] == b[0] and x0 <= a[0] <= x1:
                lo, hi = sorted((a[1], b[1]))
                pieces = [(lo, min(hi, y0)), (max(lo, y1), hi)]
                kept += [((a[0], p), (a[0], q)) for p, q in pieces if q - p > 1e-6]
            else:
                kept.append((a, b))
        parts = kept
    return parts


def vertical_wall(name, a, b, **kw):
    # A vertical wall is a horizontal one turned by 90 degrees, so its strip tiles along its length.
    cx, cy = (a[0] + b[0]) / 2, (a[1] + b[1]) / 2
    length = abs(b[1] - a[1])
    half = length / 2
    return obj(name, (round(cx, 3), round(cy, 3), 0), [
        {"type": "EdgeCollider2D", "points": [[round(-half, 3), 0], [round(half, 3), 0]], "friction": 0.05,
         "bounciness": 0.2},
        tiled(kw.get("tile", "kerb"), kw.get("order", KERB), (length + 0.16, 0.16))],
        rotation=90, layer=kw.get("layer"), tag=kw.get("tag"))


def any_wall(name, a, b, **kw):
    if a[1] == b[1]:
        cx, cy = (a[0] + b[0]) / 2, a[1]
        length = abs(b[0] - a[0])
        half = length / 2
        return obj(name, (round(cx, 3), round(cy, 3), 0), [
            {"type": "EdgeCollider2D", "points": [[round(-half, 3), 0], [round(half, 3), 0]], "friction": 0.05,
             "bounciness": 0.2},
            tiled(kw.get("tile", "kerb"), kw.get("order", KERB), (length + 0.16, 0.16))],
            layer=kw.get("layer"), tag=kw.get("tag"))
    return vertical_wall(name, a, b, **kw)


def road_pieces(points, closed):
    pieces = []
    for i, (a, b) in enumerate(segments(points, closed)):
        x0, x1 = sorted((a[0], b[0]))
        y0, y1 = sorted((a[1], b[1]))
        size = (x1 - x0 + W, y1 - y0 + W)
        pieces.append(obj(f"Road{i + 1}", (round((x0 + x1) / 2, 3), round((y0 + y1) / 2, 3), 0),
                          [tiled("road", ROAD, size)]))
    return pieces


def gate(name, at, direction, finish=False):
    children = []
    if finish:
        children.append(obj("Line", (0, 0, 0), [tiled("finish", MARK, (W, 0.32))]))
    else:
        children.append(obj("Arrow", (0, 0, 0), [plain("arrow", MARK)], scale=(0.9, 0.9, 1)))
    return obj(name, (at[0], at[1], 0), [{"type": "BoxCollider2D", "size": [W, GATE], "isTrigger": True}],
               children, rotation=heading(direction), tag="Door")


def pad(name, at, direction, order=MARK):
    # The pad's texture scrolls along its local x, so its x runs along the road.
    rot = {(1, 0): 0, (-1, 0): 180, (0, 1): 90, (0, -1): -90}[direction]
    return obj(name, (at[0], at[1], 0), [{"type": "BoxCollider2D", "size": [1.2, 1.4], "isTrigger": True}],
               [obj("Spr", (0, 0, 0), [tiled("pad", order, (1.28, 1.28))])], rotation=rot, tag="Weapon")


def waypoints(points):
    return obj("AIWayPoints", children=[obj(str(i), (round(p[0], 3), round(p[1], 3), 0))
                                        for i, p in enumerate(points)])


def bridge(c, upper_axis):
    """The crossing at c: the upper road runs along upper_axis ('x' or 'y'), the lower one across it."""
    cx, cy = c

    def along(axis, length, across):
        return (length, across) if axis == "x" else (across, length)

    lower_axis = "y" if upper_axis == "x" else "x"
    # Deck rails: along the upper road on both its sides, over the lower road.
    rails = []
    lower_walls = []
    for i, s in enumerate((-1, 1)):
        if upper_axis == "x":
            rails.append(any_wall(f"uper{i + 1}", (cx - HALF, cy + s * HALF), (cx + HALF, cy + s * HALF),
                                  tile="rail", order=RAIL, layer="Wall"))
            lower_walls.append(any_wall(f"down{i + 1}", (cx + s * HALF, cy - HALF), (cx + s * HALF, cy + HALF),
                                        tile="kerb", order=ROAD + 1, layer="ThroughWall"))
        else:
            rails.append(any_wall(f"uper{i + 1}", (cx + s * HALF, cy - HALF), (cx + s * HALF, cy + HALF),
                                  tile="rail", order=RAIL, layer="Wall"))
            lower_walls.append(any_wall(f"down{i + 1}", (cx - HALF, cy + s * HALF), (cx + HALF, cy + s * HALF),
                                        tile="kerb", order=ROAD + 1, layer="ThroughWall"))
    upper_zone = obj("UperTrigger", (cx, cy, 0),
                     [{"type": "BoxCollider2D", "size": list(along(upper_axis, 2 * ZONE, W - 0.1)),
                       "isTrigger": True}], layer="Wall", tag="PlayerC")
    lower_zone = obj("DownTrigger", (cx, cy, 0),
                     [{"type": "BoxCollider2D", "size": list(along(lower_axis, 2 * ZONE, W - 0.1)),
                       "isTrigger": True}], layer="ThroughWall", tag="PlayerD")
    deck = obj("Deck", (cx, cy, 0), [tiled("deck", DECK, along(upper_axis, W + 0.9, W))])
    return obj("BridgeCtrl", children=rails + lower_walls + [upper_zone, lower_zone, deck])


def track(index, points, closed, gates, pads, path, crossing=None, wraps=False):
    children = [obj("Grass", (0, 0.15, 0), [tiled("grass", 0, (20.6, 11.6))])]
    pieces = road_pieces(points, closed)
    children.append(obj("Roads", children=pieces))
    boxes = []
    if crossing:
        cx, cy = crossing[0]
        boxes.append((cx - HALF, cy - HALF, cx + HALF, cy + HALF))
    walls = []
    for side in (HALF, -HALF):
        for a, b in offset_lines(points, closed, side):
            for p, q in clip((a, b), boxes):
                walls.append(any_wall(f"Wall{len(walls) + 1}", p, q, tag="Wall"))
    children.append(obj("Walls", children=walls))
    children.append(obj("Gates", children=[gate(n, at, d, finish=(n == "win")) for n, at, d in gates]))
    children.append(obj("SpeedUPHolder", children=[pad(*p) for p in pads]))
    if wraps:
        y = points[0][1]
        children.append(obj("Wraps", children=[
            obj("tpL", (-10.3, y, 0), [{"type": "BoxCollider2D", "size": [0.5, W], "isTrigger": True}], tag="Wall"),
            obj("tpR", (10.3, y, 0), [{"type": "BoxCollider2D", "size": [0.5, W], "isTrigger": True}], tag="Wall"),
        ]))
    if crossing:
        children.append(bridge(*crossing))
    children.append(waypoints(path))
    write(f"Entities/RacingCars/Track{index}.prefab", obj(f"Track{index}", children=children))


def tracks():
    # Map 0: a loop with a notch in its bottom side; the grid on the top straight.
    m0 = [(-7.6, 3.37), (7.6, 3.37), (7.6, -3.4), (2.2, -3.4), (2.2, 0.0), (-2.2, 0.0), (-2.2, -3.4), (-7.6, -3.4)]
    track(1, m0, True,
          gates=[("win", (-5.3, 3.37), (1, 0)), ("cp1", (7.6, 0.0), (0, -1)), ("cp2", (-7.6, 0.0), (0, 1))],
          pads=[("SpeedUP", (2.0, 3.37), (1, 0)), ("SpeedUP2", (0.0, 0.0), (-1, 0))],
          path=m0[1:] + m0[:1])
    # Map 1: a figure of eight; the middle road crosses over the upright one.
    m1 = [(0.0, -3.35), (6.6, -3.35), (6.6, 0.0), (-6.6, 0.0), (-6.6, 3.3), (0.0, 3.3)]
    track(2, m1, True,
          gates=[("win", (1.05, -3.35), (1, 0)), ("cp1", (6.6, -1.7), (0, 1)), ("cp2", (-6.6, 1.65), (0, 1))],
          pads=[("SpeedUP", (4.2, 0.0), (-1, 0)), ("SpeedUP2", (-3.3, 3.3), (1, 0))],
          path=m1[1:] + m1[:1], crossing=((0.0, 0.0), "x"))
    # Map 2: a figure of eight; the upright road crosses over the middle one, with a pad on its deck.
    m2 = [(-1.0, 2.66), (6.6, 2.66), (6.6, -0.5), (-6.6, -0.5), (-6.6, -3.8), (-1.0, -3.8)]
    track(3, m2, True,
          gates=[("win", (0.55, 2.66), (1, 0)), ("cp1", (6.6, 1.08), (0, -1)), ("cp2", (-6.6, -2.15), (0, -1))],
          pads=[("SpeedUP", (-1.0, -0.5), (0, 1), RAIL + 1), ("SpeedUP2", (-4.0, -3.8), (1, 0))],
          path=m2[1:] + m2[:1], crossing=((-1.0, -0.5), "y"))
    # Map 3: a spiral whose bottom road leaves the right edge and comes back at the left one.
    m3 = [(-10.6, -3.7), (2.0, -3.7), (2.0, 0.0), (-6.0, 0.0), (-6.0, 3.6), (7.0, 3.6), (7.0, -3.7),
          (10.6, -3.7)]
    track(4, m3, False,
          gates=[("win", (-3.8, -3.7), (1, 0)), ("cp1", (-2.0, 0.0), (-1, 0)), ("cp2", (7.0, 0.0), (0, -1))],
          pads=[("SpeedUP", (0.5, 3.6), (1, 0)), ("SpeedUP2", (-6.0, 1.8), (0, 1))],
          path=m3[1:7] + [(11.5, -3.7)], wraps=True)


# ---- form

def finals():
    return node("TheFinals", rect(stretch=True), None, [
        node("CountDown", rect((0, 60), (400, 160)), [text("3", 120), outline(4)], active=False)])


def racing_form():
    write("UI/GameRacingCars/Prefabs/QVRacingCarsGameForm.prefab",
          form("QVRacingCarsGameForm", "QVRacingCarsGameForm_Russian", [
              joysticks(),
              score_panels(first="0/3"),
              finals(),
              center(),
          ]))


def main():
    write("Entities/RacingCars/Car.prefab", car("Car", "car_blue"))
    write("Entities/RacingCars/SkinCar.prefab", car("SkinCar", "car_blue"))
    tracks()
    racing_form()


if __name__ == "__main__":
    main()
