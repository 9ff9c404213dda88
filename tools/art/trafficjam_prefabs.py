#!/usr/bin/env python3
"""Writes the traffic jam's entity prefabs (car, the cars wearing the six car goods, crossing vehicle, road,
spray) and its form."""
import json
import os

from bumpership_prefabs import node, write

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.join(HERE, "..", "..", "assets")
ATLAS = "UI/GameTrafficJam/Atlas/GameTrafficJam.spriteatlas"
SHOP_ATLAS = "UI/ShopItem/Atlas/ShopItem.spriteatlas"
ENT = "Entities/TrafficJam"
SEATS = ["B", "R", "G", "Y"]


def spr(name, order, **extra):
    c = {"type": "SpriteRenderer", "atlas": ATLAS, "sprite": name, "sortingOrder": order}
    c.update(extra)
    return c


def car(name="Car", look=None):
    """The seat's car; with look (a car goods' picture in the shop's item atlas, drawn nose up at the racing
    cars' size) the car wears it turned to face the road, its shadow the same outline in a dark tint."""
    if look is None:
        body = [
            node("Shadow", pos=(0.06, -0.08), scale=(1.2, 0.8, 1), components=[
                {"type": "SpriteRenderer", "atlas": "UI/Common/Atlas/Common_InGame.spriteatlas", "sprite": "shadow",
                 "sortingOrder": 4}]),
            node("Base", components=[spr("car_blue", 6)]),
        ]
    else:
        turn = {"rot": 90, "scale": (1.2, 1.2, 1)}
        body = [
            node("Shadow", pos=(0.08, -0.1), **turn, components=[
                {"type": "SpriteRenderer", "atlas": SHOP_ATLAS, "sprite": look, "sortingOrder": 4,
                 "color": "#1A1A2A66"}]),
            node("Base", **turn, components=[
                {"type": "SpriteRenderer", "atlas": SHOP_ATLAS, "sprite": look, "sortingOrder": 6}]),
        ]
    return node(name, tag="Player", components=[
        {"type": "Rigidbody2D", "bodyType": "kinematic", "gravityScale": 0},
        {"type": "BoxCollider2D", "size": [1.1, 0.6], "isTrigger": True},
    ], children=[
        node("SubCar", children=body),
        node("SmokeNode", pos=(0.45, 0.2), components=[spr("smoke", 8)], active=False),
        node("FireNode", pos=(-0.2, 0.1), components=[spr("fire", 9)], active=False),
        node("ExpNode", components=[spr("boom", 10)], active=False),
    ])


def vehicle_kind(name, sprite, size):
    w, h = size
    return node(name, tag="Wall", components=[
        spr(sprite, 5), {"type": "BoxCollider2D", "size": [w * 0.95, h * 0.8], "isTrigger": True},
    ], children=[
        node("Sense", pos=(w / 2 + 0.8, 0), tag="Wall", components=[
            {"type": "BoxCollider2D", "size": [1.6, h + 0.4], "isTrigger": True}]),
    ])


def obstacle():
    return node("Obstacle", components=[{"type": "Rigidbody2D", "bodyType": "kinematic", "gravityScale": 0}],
                children=[vehicle_kind("Big", "bus", (3.0, 1.0)), vehicle_kind("Middle", "truck", (2.2, 0.86)),
                          vehicle_kind("Small", "taxi", (1.4, 0.7))])


def road():
    # Authored for the road's local scale (1, 0.8): the asphalt ends at 3.6 in the world.
    half = 3.6 / 0.8
    return node("Road", children=[
        node("Asphalt", components=[spr("road", -6, drawMode="tiled", size=[24, 2 * half])]),
        node("Line", components=[spr("lines", -5, drawMode="tiled", size=[24, 2 * half])]),
        node("CurbU", pos=(0, half), components=[spr("curb", -4, drawMode="tiled", size=[24, 0.3])]),
        node("CurbD", pos=(0, -half), components=[spr("curb", -4, drawMode="tiled", size=[24, 0.3])]),
        node("Warter", children=[
            node("Warter_u", pos=(0, half + 1.5), components=[spr("water", -7, drawMode="tiled", size=[24, 3.0])]),
            node("Warter_d", pos=(0, -half - 1.5), components=[spr("water", -7, drawMode="tiled", size=[24, 3.0])]),
        ]),
    ])


def spray():
    return node("SprayEffect", children=[node("Spray", children=[
        node("Pic", components=[spr("splash", 8)]),
        node("Effect", components=[{"type": "ParticleSystem", "loop": False, "duration": 0.2, "startLifetime": 0.6,
                                    "startSpeed": 3, "startSize": 0.18, "startColor": "#BFE8FFFF",
                                    "emissionRate": 0, "burstCount": 24, "playOnAwake": False,
                                    "sortingOrder": 9}]),
    ])])


def rect(name, amin, amax, pos=(0, 0), size=(0, 0), pivot=(0.5, 0.5), components=None, children=None, **extra):
    n = {"name": name, "rect": {"anchorMin": list(amin), "anchorMax": list(amax), "pivot": list(pivot),
                                "anchoredPosition": list(pos), "sizeDelta": list(size)}}
    n.update(extra)
    if components:
        n["components"] = components
    if children:
        n["children"] = children
    return n


def form():
    src = json.load(open(os.path.join(ASSETS, "UI/GameRotateHammer/Prefabs/QVRotateHammerGameForm.prefab")))
    text = json.dumps(src).replace("UI/GameRotateHammer/Atlas/GameRotateHammer.spriteatlas", ATLAS)
    hammer = json.loads(text)
    sticks = next(c for c in hammer["children"] if c["name"] == "PlayerJoySticks")
    center = next(c for c in hammer["children"] if c["name"] == "Center")
    # Each seat's score plate sits at the screen's edge of its stick's quarter (seat 1 bottom right, 2 top
    # left, 3 bottom left, 4 top right), clear of the stick's ring and the pause button.
    corners = [((1, 0), (-360, 45)), ((0, 1), (360, -45)), ((0, 0), (360, 45)), ((1, 1), (-360, -45))]
    plates = []
    for i, ((ax, ay), pos) in enumerate(corners):
        k = SEATS[i]
        plates.append(rect(f"Player{i + 1}Score", (ax, ay), (ax, ay), pos=pos, size=(150, 64), components=[
            {"type": "Image", "sprite": f"plate_{k}", "atlas": ATLAS, "imageType": "sliced", "raycastTarget": False}],
            children=[
                rect("Heart", (0, 0.5), (0, 0.5), pos=(36, 0), size=(40, 40), components=[
                    {"type": "Image", "sprite": "heart", "atlas": ATLAS, "raycastTarget": False}]),
                rect("txt", (0, 0), (1, 1), pos=(24, 0), size=(-48, 0), components=[
                    {"type": "Text", "text": "3", "fontSize": 40, "alignment": "middleCenter", "color": "#FFFFFF",
                     "raycastTarget": False},
                    {"type": "Outline", "effectColor": [0.16, 0.1, 0.35, 1], "effectDistance": [2, -2]}]),
            ]))
    bg = rect("BgImage", (0, 0), (1, 1), children=[sticks, rect("PlayerScores", (0, 0), (1, 1), children=plates)])
    return {"name": "QVTrafficJamGameForm", "layer": "UI", "logic": "QVTrafficJamGameForm_Russian", "rect": {},
            "components": [{"type": "Canvas"}, {"type": "CanvasGroup"}], "children": [bg, center]}


def main():
    write(f"{ENT}/Car.prefab", car())
    # Entity types 130101 to 130106: the car goods 1001 to 1006.
    for goods in range(1, 7):
        write(f"{ENT}/CarSkin{goods}.prefab", car(f"CarSkin{goods}", f"jam_car_{goods}_blue"))
    write(f"{ENT}/Obstacle.prefab", obstacle())
    write(f"{ENT}/Road.prefab", road())
    write(f"{ENT}/SprayEffect.prefab", spray())
    write("UI/GameTrafficJam/Prefabs/QVTrafficJamGameForm.prefab", form())


if __name__ == "__main__":
    main()
