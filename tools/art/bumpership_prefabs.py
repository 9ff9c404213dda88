#!/usr/bin/env python3
"""Writes the bumper boats' entity prefabs (boat, pool, centre piece), the fists' punch clips and its form."""
import json
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.join(HERE, "..", "..", "assets")
ATLAS = "UI/GameBumperShip/Atlas/GameBumperShip.spriteatlas"
ENT = "Entities/BumperShip"

# The pool's inner edges and its wall thickness (world units).
HALF_W, HALF_H, WALL = 5.8, 3.5, 0.5


def spr(name, order, **extra):
    c = {"type": "SpriteRenderer", "atlas": ATLAS, "sprite": name, "sortingOrder": order}
    c.update(extra)
    return c


def node(name, pos=None, rot=None, scale=None, components=None, children=None, **extra):
    n = {"name": name}
    n.update(extra)
    t = {}
    if pos is not None:
        t["position"] = list(pos) + [0] * (3 - len(pos))
    if rot is not None:
        t["rotation"] = [0, 0, rot]
    if scale is not None:
        t["scale"] = list(scale)
    if t:
        n["transform"] = t
    if components:
        n["components"] = components
    if children:
        n["children"] = children
    return n


def write(rel, doc):
    path = os.path.join(ASSETS, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(doc, f, indent=1)
        f.write("\n")


def boat():
    buoys = [node(f"Buoy{i}", pos=(-0.24 + 0.16 * i, -0.4), scale=(0.7, 0.7, 1), components=[spr("buoy", 8)])
             for i in range(4)]
    return node("Boat", tag="Player", components=[
        {"type": "Rigidbody2D", "bodyType": "dynamic", "gravityScale": 0, "freezeRotation": True, "drag": 1.2,
         "mass": 1},
        {"type": "CircleCollider2D", "radius": 0.44, "bounciness": 0.3, "friction": 0},
    ], children=[
        node("Shadow", pos=(0.05, -0.07), scale=(0.95, 0.95, 1), components=[
            {"type": "SpriteRenderer", "atlas": "UI/Common/Atlas/Common_InGame.spriteatlas", "sprite": "shadow",
             "sortingOrder": 4}]),
        node("Spr", scale=(0.95, 0.95, 1), components=[spr("player1", 6)], children=[
            node("Spr_Hited", components=[spr("boat_flash", 7)], active=False),
            node("BuoyHolder", children=buoys),
        ]),
    ])


SPIKES = {
    # wall node: (position, rotation, {child path: local x along the wall})
    "up": ((0, HALF_H), 0, {"ci0": -2.4, "ci1": 2.4}),
    "down": ((0, -HALF_H), 180, {"ci8": -2.4, "ci9": 2.4}),
    "Lside": ((-HALF_W, 0), 90, {"up/ci": 1.9, "down/ci": -1.9, "l/ci": 0.0}),
    "Rside": ((HALF_W, 0), -90, {"up/ci": -1.9, "down/ci": 1.9, "l/ci": 0.0}),
}


def spike():
    return [spr("spike", 1, size=[0.6, 0.7]),
            {"type": "Rigidbody2D", "bodyType": "kinematic", "gravityScale": 0},
            {"type": "BoxCollider2D", "size": [0.4, 0.5], "offset": [0, -0.1], "isTrigger": True}]


def pool():
    walls = []
    for name, (pos, rot, kids) in SPIKES.items():
        children = []
        for path, x in kids.items():
            parts = path.split("/")
            leaf = node(parts[-1], pos=(0 if len(parts) > 1 else x, 0.6), tag="Knife", components=spike())
            children.append(node(parts[0], pos=(x, 0), children=[leaf]) if len(parts) > 1 else leaf)
        walls.append(node(name, pos=pos, rot=rot, children=children))
    w, h = HALF_W, HALF_H
    t = WALL
    bounds = [
        ("Top", (0, h + t / 2), [2 * w + 2 * t, t]), ("Bottom", (0, -h - t / 2), [2 * w + 2 * t, t]),
        ("Left", (-w - t / 2, 0), [t, 2 * h]), ("Right", (w + t / 2, 0), [t, 2 * h]),
    ]
    wall_nodes = [node(n, pos=p, tag="Wall", components=[
        {"type": "BoxCollider2D", "size": s, "bounciness": 0.2},
        spr("wall", 3, drawMode="tiled", size=s)]) for n, p, s in bounds]
    # Deck around the pool, so the spikes hide behind it when drawn in.
    deck = [node(f"Deck{n}", pos=p, components=[spr("wall", 2, drawMode="tiled", size=s)]) for n, p, s in [
        ("Top", (0, h + 1.2), [2 * w + 4, 1.4]), ("Bottom", (0, -h - 1.2), [2 * w + 4, 1.4]),
        ("Left", (-w - 1.2, 0), [1.4, 2 * h + 4]), ("Right", (w + 1.2, 0), [1.4, 2 * h + 4])]]
    bumpers = [node(f"Bumper{i}", pos=(sx * (w - 0.25), sy * (h - 0.25)), tag="Door", components=[
        {"type": "CircleCollider2D", "radius": 0.5, "bounciness": 0.2}, spr("bumper", 4, size=[1.0, 1.0])])
        for i, (sx, sy) in enumerate([(-1, 1), (1, 1), (-1, -1), (1, -1)])]
    return node("Pool", children=[
        node("Water", components=[spr("water", -5, drawMode="tiled", size=[2 * w, 2 * h])]),
        node("Boundary", children=walls),
        node("Walls", children=wall_nodes + deck),
        node("Bumpers", children=bumpers),
    ])


REST_TIP, OUT_TIP, BASE = 1.05, 1.95, 0.5


def punch_clip(i):
    a = math.radians(90 * i)
    dx, dy = -math.sin(a), math.cos(a)

    def at(r):
        return round(dx * r, 4), round(dy * r, 4)

    rx, ry = at(REST_TIP)
    ox, oy = at(OUT_TIP)
    times = [0, 0.12, 0.36, 0.6]
    tips = [(rx, ry), (ox, oy), (ox, oy), (rx, ry)]
    sizes = [REST_TIP - BASE, OUT_TIP - BASE, OUT_TIP - BASE, REST_TIP - BASE]
    return {
        "name": "punch", "length": 0.6, "wrapMode": "once",
        "curves": [
            {"path": "", "property": "position.x", "keys": [[t, p[0]] for t, p in zip(times, tips)]},
            {"path": "", "property": "position.y", "keys": [[t, p[1]] for t, p in zip(times, tips)]},
            {"path": "", "property": "size.y", "type": "SpriteRenderer",
             "keys": [[t, round(s, 4)] for t, s in zip(times, sizes)]},
            {"path": "", "property": "enabled:BoxCollider2D", "keys": [[0, False], [0.06, True], [0.44, False]]},
        ],
    }


def center_fist():
    fists = []
    for i in range(4):
        clip = f"{ENT}/Punch{i}.json"
        write(clip, punch_clip(i))
        a = math.radians(90 * i)
        fists.append(node(f"Fist{i}", pos=(round(-math.sin(a) * REST_TIP, 4), round(math.cos(a) * REST_TIP, 4)),
                          rot=90 * i, tag="Knife", components=[
            spr("fist", 9, drawMode="sliced", size=[0.5, REST_TIP - BASE]),
            {"type": "Rigidbody2D", "bodyType": "kinematic", "gravityScale": 0},
            {"type": "BoxCollider2D", "size": [0.44, 0.4], "offset": [0, -0.2], "isTrigger": True,
             "enabled": False},
            {"type": "Animation", "clips": [clip], "defaultClip": "punch", "playAutomatically": False},
        ]))
    return node("CenterFist", children=[
        node("Hub", tag="Door", components=[{"type": "CircleCollider2D", "radius": 0.6, "bounciness": 0.2}]),
        node("Center", children=fists + [node("HubSpr", components=[spr("center", 10, size=[1.2, 1.2])])]),
    ])


def form():
    src = json.load(open(os.path.join(ASSETS, "UI/GameRotateHammer/Prefabs/QVRotateHammerGameForm.prefab")))
    text = json.dumps(src).replace("UI/GameRotateHammer/Atlas/GameRotateHammer.spriteatlas", ATLAS)
    doc = json.loads(text)
    doc["name"] = "QVBumperShipForm"
    doc["logic"] = "QVBumperShipGameForm_Russian"
    # The bar rides just under its boat.
    for hud in next(c for c in doc["children"] if c["name"] == "PlayerHUDs")["children"]:
        hud["children"][0]["rect"]["anchoredPosition"] = [0, -58]
    return doc


def main():
    write(f"{ENT}/Boat.prefab", boat())
    write(f"{ENT}/Pool.prefab", pool())
    write(f"{ENT}/CenterFist.prefab", center_fist())
    write("UI/GameBumperShip/Prefabs/QVBumperShipForm.prefab", form())


if __name__ == "__main__":
    main()
