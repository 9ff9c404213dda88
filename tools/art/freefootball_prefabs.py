#!/usr/bin/env python3
"""Writes football's entity prefabs (ball, player, pitch, goal effect) and its game form."""
import json
import os

from lastone_prefabs import ASSETS, INGAME, atlas, center_buttons, character, joystick, node, sprite, ui

A = atlas("GameFreeFootball")
FULL = dict(anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[0, 0])
OUTLINE = {"type": "Outline", "effectColor": [0.1, 0.22, 0.08, 1], "effectDistance": [2, -2]}
# The pitch: goal lines at x = +-6.2, side walls at y = +-3.75, goal mouths from y = -1.0 to 1.35.
GOAL_X, SIDE_Y, MOUTH_LO, MOUTH_HI, DEPTH = 6.2, 3.75, -1.0, 1.35, 0.9


def write(name, prefab):
    folder = os.path.join(ASSETS, "Entities", "FreeFootball")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name + ".prefab"), "w", encoding="utf-8") as f:
        json.dump(prefab, f, indent=1)
        f.write("\n")


def board(name, pos, size, tag="Wall"):
    n = node(name, pos=pos, components=[
        {"type": "BoxCollider2D", "size": list(size), "friction": 0},
        sprite(A + "ff_board", 1, drawMode="tiled", size=list(size))])
    if tag:
        n["tag"] = tag
    return n


def goal(name, side):
    """One goal at the left (side -1) or right (+1) end; its "PlayerWall" keeps the players out of the net."""
    mid = (MOUTH_LO + MOUTH_HI) / 2
    height = MOUTH_HI - MOUTH_LO
    d = DEPTH
    return node(name, pos=(side * GOAL_X, 0), children=[
        node("Net", pos=(side * d / 2, mid), components=[
            sprite(A + "ff_net", 0, drawMode="tiled", size=[d, height])]),
        board("PostTop", (side * d / 2, MOUTH_HI + 0.1), (d + 0.2, 0.2)),
        board("PostBottom", (side * d / 2, MOUTH_LO - 0.1), (d + 0.2, 0.2)),
        board("Back", (side * (d + 0.1), mid), (0.2, height + 0.4)),
        node("PostDotTop", pos=(0, MOUTH_HI + 0.05), scale=(0.7, 0.7, 1), components=[sprite(A + "ff_post", 3)]),
        node("PostDotBottom", pos=(0, MOUTH_LO - 0.05), scale=(0.7, 0.7, 1),
             components=[sprite(A + "ff_post", 3)]),
        node("Door", pos=(side * (d / 2 + 0.35), mid), tag="Door", components=[
            {"type": "BoxCollider2D", "size": [0.6, height - 0.05], "isTrigger": True}]),
        node("PlayerWall", pos=(side * 0.15, mid), components=[
            {"type": "BoxCollider2D", "size": [0.3, height], "friction": 0}]),
    ])


def pitch():
    end_hi = SIDE_Y + 0.2 - MOUTH_HI
    end_lo = MOUTH_LO + SIDE_Y + 0.2
    walls = [
        board("WallTop", (0, SIDE_Y), (2 * GOAL_X + 0.8, 0.4)),
        board("WallBottom", (0, -SIDE_Y), (2 * GOAL_X + 0.8, 0.4)),
    ]
    for side, label in ((-1, "Left"), (1, "Right")):
        walls.append(board(f"Wall{label}Up", (side * (GOAL_X + 0.2), MOUTH_HI + end_hi / 2), (0.4, end_hi)))
        walls.append(board(f"Wall{label}Down", (side * (GOAL_X + 0.2), MOUTH_LO - end_lo / 2), (0.4, end_lo)))
    write("Pitch", node("Pitch", children=[
        node("Lawn", components=[sprite(A + "ff_lawn", -5, drawMode="tiled", size=[17, 10])]),
        node("Lines", scale=(12 / 9, 7.1 / 5.85, 1), components=[sprite(A + "ff_lines", -4)]),
        *walls,
        goal("Top", -1),
        goal("Bottom", 1),
    ]))


def ball():
    write("Ball", node("Ball", layer="ThroughWall", components=[
        {"type": "Rigidbody2D", "bodyType": "dynamic", "gravityScale": 0, "mass": 0.5, "drag": 1,
         "angularDrag": 1, "isBullet": True},
        {"type": "CircleCollider2D", "radius": 0.3, "friction": 0, "bounciness": 0.75}], children=[
        node("Shadow", pos=(0.04, -0.08), scale=(0.62, 0.5, 1), components=[sprite(INGAME + "shadow", 7)]),
        node("Trail", components=[{"type": "TrailRenderer", "startWidth": 0.4, "endWidth": 0.0, "time": 0.25,
                                   "startColor": "#FFFFFF90", "sortingOrder": 8}]),
        node("Sprite", scale=(0.94, 0.94, 1), components=[sprite(A + "ff_ball", 9)]),
        node("White", scale=(0.94, 0.94, 1), components=[sprite(A + "ff_flash", 10, color="#FFFFFF00")]),
    ]))


def player():
    body = {"type": "Rigidbody2D", "bodyType": "dynamic", "gravityScale": 0, "freezeRotation": True,
            "drag": 6, "mass": 1}
    carried = node("Ball", pos=(0, 0.74), tag="Ball", components=[
        {"type": "CircleCollider2D", "radius": 0.3, "friction": 0}], children=[
        node("Sprite", scale=(0.94, 0.94, 1), components=[sprite(A + "ff_ball", 9)])])
    halo = node("Halo", scale=(0.8, 0.8, 1), components=[sprite(A + "ff_halo", 2)])
    write("Player", character("Player", 0.4, body, 0.5, extra_children=[halo, carried]))


def effect():
    def burst(name, colour, count, speed, size, children=None):
        return node(name, components=[
            {"type": "ParticleSystem", "loop": False, "duration": 0.3, "startLifetime": 0.9, "startSpeed": speed,
             "startSize": size, "startColor": colour, "emissionRate": 0, "burstCount": count,
             "playOnAwake": False, "sortingOrder": 12}], children=children)
    write("GoalEffect", node("GoalEffect", children=[
        burst("TictacPiece_Effectsl_light", "#FFF6B0E0", 18, 2.0, 0.5, children=[
            burst("TictacPiece_Effectsl_star", "#FFD23FFF", 28, 4.5, 0.2),
            burst("TictacPiece_Effectsl_star02", "#FFFFFFFF", 20, 3.0, 0.14)]),
        node("Burst", scale=(1.2, 1.2, 1), components=[sprite(A + "ff_goal_burst", 11)]),
    ]))


def text(value, size, colour="#FFFFFF", key=None):
    comps = [{"type": "Text", "text": value, "fontSize": size, "alignment": "middleCenter", "color": colour,
              "raycastTarget": False, "font": "Comfortaa"}, dict(OUTLINE)]
    if key:
        comps.append({"type": "UILocalization", "key": key})
    return comps


def score(name, txt, plate, label, key, x):
    return ui(name, anchorMin=[0.5, 1], anchorMax=[0.5, 1], pivot=[0.5, 0.5], anchoredPosition=[x, -62],
              sizeDelta=[170, 110],
              components=[{"type": "Image", "sprite": plate, "atlas": "UI/Common/Atlas/Common_InGame.spriteatlas",
                           "imageType": "sliced"}],
              children=[
                  ui("Label", anchorMin=[0.5, 0.5], anchorMax=[0.5, 0.5], pivot=[0.5, 0.5],
                     anchoredPosition=[0, 30], sizeDelta=[160, 34], components=text(label, 24, key=key)),
                  ui(txt, anchorMin=[0.5, 0.5], anchorMax=[0.5, 0.5], pivot=[0.5, 0.5],
                     anchoredPosition=[0, -12], sizeDelta=[160, 60], components=text("0", 52))])


def pop(name, x):
    # The shared pop clip moves it from y 135 to 105 about the centre.
    return ui(name, anchorMin=[0.5, 0.5], anchorMax=[0.5, 0.5], pivot=[0.5, 0.5],
              anchoredPosition=[x, 105], sizeDelta=[160, 50],
              components=text("+1", 40, "#FFE27A") + [{"type": "Animation",
                                                      "clips": ["UI/Anim/FruitDuelScorePop.json"]}])


def form():
    clock = ui("CountDown", anchorMin=[0.5, 1], anchorMax=[0.5, 1], pivot=[0.5, 0.5], anchoredPosition=[0, -130],
               sizeDelta=[120, 56],
               components=[{"type": "Image", "sprite": "timer_bg", "atlas": "UI/Common/Atlas/Common_InGame.spriteatlas",
                            "imageType": "sliced"}],
               children=[ui("Content", children=[ui("Txt", components=text("90", 36), **FULL)], **FULL)])
    root = {"name": "QVFreeFootballGameForm", "layer": "UI", "logic": "QVFreeFootballGameForm_Russian", "rect": {},
            "components": [{"type": "Canvas"}, {"type": "CanvasGroup"}],
            "children": [
                ui("BgImage", children=[ui("PlayerJoySticks", children=[joystick(s) for s in range(4)], **FULL)],
                   **FULL),
                ui("Center", children=[
                    score("RedScoreBg", "TxtPlayer2Score", "score_plate_r", "Red", "SEAT.Red", -190),
                    score("BlueScoreBg", "TxtPlayer1Score", "score_plate_b", "Blue", "SEAT.Blue", 190),
                    pop("txt_p2Add", -190),
                    pop("txt_p1Add", 190),
                    clock,
                    *center_buttons(),
                ], **FULL),
            ]}
    folder = os.path.join(ASSETS, "UI", "GameFreeFootball", "Prefabs")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "QVFreeFootballGameForm.prefab"), "w", encoding="utf-8") as f:
        json.dump(root, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    pitch()
    ball()
    player()
    effect()
    form()
