#!/usr/bin/env python3
"""Writes the entity prefabs of the duck stampede, hot-potato dynamite and breaking platforms."""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.join(HERE, "..", "..", "assets")
INGAME = "Modules/Common/Atlas/Common_InGame.spriteatlas/"
HATS = "Modules/Common/Atlas/Common_Hats.spriteatlas/"
CLIPS = "Entities/ChessParty/Pawn/"


def atlas(name):
    return f"UI/{name}/Atlas/{name}.spriteatlas/"


def sprite(path, order, **extra):
    c = {"type": "SpriteRenderer", "sprite": path, "sortingOrder": order}
    c.update(extra)
    return c


def node(name, pos=None, scale=None, components=None, children=None, **extra):
    n = {"name": name}
    n.update(extra)
    t = {}
    if pos is not None:
        t["position"] = list(pos) + [0] * (3 - len(pos))
    if scale is not None:
        t["scale"] = list(scale)
    if t:
        n["transform"] = t
    if components:
        n["components"] = components
    if children:
        n["children"] = children
    return n


def figure(scale, base):
    """The seat figure of the shared actor: parts under "anim", clips for the body and the hands."""
    o = base
    return node("anim", pos=(0, -0.8 * scale), scale=(scale, scale, 1), components=[
        {"type": "Animation", "clips": [CLIPS + c + ".json" for c in ("stop", "run", "death", "jump")],
         "defaultClip": "stop", "playAutomatically": False}], children=[
        node("l_foot", pos=(-0.26, 0), components=[sprite(INGAME + "leg_b", o)]),
        node("r_foot", pos=(0.26, 0), components=[sprite(INGAME + "leg_b", o)]),
        node("body", pos=(0, 0.46), components=[
            sprite(INGAME + "body_b", o + 1),
            {"type": "Animation", "clips": [CLIPS + c + ".json" for c in ("run_hand", "hold_hand", "jump_hand")],
             "playAutomatically": False}], children=[
            node("head", pos=(0, 0.8), components=[sprite(INGAME + "head_b", o + 3)], children=[
                node("hat", pos=(0, 0.27), scale=(0.95, 0.95, 1), components=[sprite(HATS + "hat_1", o + 4)])]),
            node("Hand_L", pos=(-0.62, -0.06), components=[sprite(INGAME + "hand_b", o + 2)]),
            node("Hand_R", pos=(0.62, -0.06), components=[sprite(INGAME + "hand_b", o + 2)]),
        ]),
    ])


def shadow(size, order):
    return node("Shadow", scale=(size, size, 1), components=[sprite(INGAME + "shadow", order)])


def character(name, radius, body, figure_scale, extra_children=(), order=4, tag="Player", layer=None):
    n = node(name, components=[body, {"type": "CircleCollider2D", "radius": radius}],
             children=[shadow(radius * 2.4, order - 1), figure(figure_scale, order), *extra_children], tag=tag)
    if layer:
        n["layer"] = layer
    return n


def wall(name, pos, size, tile, tile_size, order):
    return node(name, pos=pos, tag="Wall", components=[
        {"type": "BoxCollider2D", "size": list(size)},
        sprite(tile, order, drawMode="tiled", size=list(tile_size))])


def write(folder, name, prefab):
    path = os.path.join(ASSETS, "Entities", folder, name + ".prefab")
    with open(path, "w", encoding="utf-8") as f:
        json.dump(prefab, f, indent=1)
        f.write("\n")


def dynamite():
    a = atlas("GameDynamite")
    write("Dynamite", "Player", character(
        "Player", 0.4, {"type": "Rigidbody2D", "bodyType": "dynamic", "gravityScale": 0, "freezeRotation": True,
                         "drag": 8},
        0.5, extra_children=[node("BombPos", pos=(0, 0.5))]))
    write("Dynamite", "Bomb", node("Bomb", components=[{"type": "ParentConstraint"}], children=[
        node("spr_glow", scale=(1.1, 1.1, 1), components=[sprite(a + "dyn_glow", 9, color="#FFFFFFFF")],
             active=False),
        node("spr_bomb", scale=(0.75, 0.75, 1), components=[sprite(a + "dyn_bomb", 10)]),
        node("spark", pos=(0.2, 0.24), scale=(0.6, 0.6, 1), components=[sprite(a + "dyn_spark", 11)]),
    ]))
    w, h, t = 5.2, 3.5, 0.5
    cacti = [node(f"Cactus{i}", pos=p, scale=(0.8, 0.8, 1), components=[sprite(a + "dyn_cactus", 2)])
             for i, p in enumerate([(-6.4, 2.9), (6.5, -2.6), (-6.8, -3.2), (6.9, 3.4), (-7.4, 0.3), (7.5, 0.6)])]
    write("Dynamite", "Scene", node("Scene", children=[
        node("Base", components=[sprite(a + "dyn_ground", -2, drawMode="tiled", size=[19.5, 12.3])]),
        wall("WallTop", (0, h + t / 2), (2 * w + 2 * t, t), a + "dyn_wall", (2 * w + 2 * t, t), 1),
        wall("WallBottom", (0, -h - t / 2), (2 * w + 2 * t, t), a + "dyn_wall", (2 * w + 2 * t, t), 1),
        wall("WallLeft", (-w - t / 2, 0), (t, 2 * h), a + "dyn_wall", (t, 2 * h), 1),
        wall("WallRight", (w + t / 2, 0), (t, 2 * h), a + "dyn_wall", (t, 2 * h), 1),
        *cacti,
    ]))


def ducks():
    a = atlas("GameDucksToWater")
    write("DucksToWater", "Player", character(
        "Player", 0.5, {"type": "Rigidbody2D", "bodyType": "dynamic", "gravityScale": 0, "freezeRotation": True,
                        "drag": 6, "mass": 1},
        0.55))
    write("DucksToWater", "Duck", node("Duck", tag="Duck", components=[
        {"type": "Rigidbody2D", "bodyType": "kinematic", "gravityScale": 0},
        {"type": "CircleCollider2D", "radius": 0.32}], children=[
        node("Shadow", pos=(0.02, -0.22), scale=(0.7, 0.5, 1), components=[sprite(INGAME + "shadow", 3)]),
        node("Body", scale=(0.8, 0.8, 1), components=[sprite(a + "duck", 5)]),
        node("FogParticle", pos=(-0.42, -0.18), components=[
            {"type": "ParticleSystem", "loop": True, "duration": 1, "startLifetime": 0.4, "startSpeed": 0.6,
             "startSize": 0.16, "startColor": "#FFFFFFB0", "emissionRate": 14, "playOnAwake": False,
             "sortingOrder": 4}]),
    ]))
    write("DucksToWater", "SprayEffect", node("SprayEffect", children=[
        node("Spray", children=[
            node("Pic", scale=(0.9, 0.9, 1), components=[sprite(a + "splash", 8)]),
            node("Effect", components=[
                {"type": "ParticleSystem", "loop": False, "duration": 0.2, "startLifetime": 0.6, "startSpeed": 3,
                 "startSize": 0.18, "startColor": "#BFE8FFFF", "emissionRate": 0, "burstCount": 24,
                 "playOnAwake": False, "sortingOrder": 9}])])]))
    rocks = []
    for side, y in (("Top", 2.75), ("Bottom", -2.75)):
        kids = [node(f"Rock{i}", pos=(x, 0.05 * (i % 2)), scale=(0.8, 0.8, 1),
                     components=[sprite(a + "rock", 2)]) for i, x in enumerate(range(-9, 8, 1))]
        kids += [node(f"Reeds{i}", pos=(x + 0.5, 0.45 if y > 0 else -0.45), scale=(0.8, 0.8, 1),
                      components=[sprite(a + "reeds", 1)]) for i, x in enumerate(range(-9, 7, 3))]
        rocks.append(node(f"Wall{side}", pos=(0, y), tag="Wall",
                          components=[{"type": "BoxCollider2D", "size": [20, 0.6]}], children=kids))
    write("DucksToWater", "Scene", node("Scene", children=[
        node("Grass", pos=(-1.5, 0), components=[sprite(a + "ducks_grass", -3, drawMode="tiled", size=[17, 10])]),
        node("Bank", pos=(7.1, 0), components=[sprite(a + "ducks_bank", -2, drawMode="tiled", size=[0.4, 10])]),
        node("Water", pos=(9.1, 0), components=[sprite(a + "ducks_water", -2, drawMode="tiled", size=[3.6, 10])]),
        *rocks,
        # Keeps players on the screen; the kinematic ducks pass through it.
        node("WallLeft", pos=(-8.7, 0), tag="Wall", components=[{"type": "BoxCollider2D", "size": [0.6, 6]}]),
    ]))


def platforms():
    a = atlas("GameBrokenPlatforms")
    write("BrokenPlatforms", "Player", character(
        "Player", 0.24, {"type": "Rigidbody2D", "bodyType": "dynamic", "gravityScale": 0, "freezeRotation": True,
                         "drag": 10},
        0.4, order=5))
    write("BrokenPlatforms", "Platform", node("Platform", components=[
        {"type": "Rigidbody2D", "bodyType": "kinematic", "gravityScale": 0},
        {"type": "BoxCollider2D", "size": [0.66, 0.66], "isTrigger": True}], children=[
        node(f"State{i}", components=[sprite(a + f"plat_{i}", 1)], **({} if i == 0 else {"active": False}))
        for i in range(3)]))
    write("BrokenPlatforms", "Background", node("Background", components=[
        sprite(a + "plat_bg", -3, drawMode="tiled", size=[14, 8])]))
    write("BrokenPlatforms", "FallEffect", node("FallEffect", children=[
        node("Stars", pos=(0, 0.2), scale=(0.7, 0.7, 1), components=[sprite(a + "plat_fall", 8)]),
        node("Puff", pos=(0, -0.1), scale=(0.8, 0.8, 1), components=[sprite(a + "plat_puff", 7)]),
    ]))


if __name__ == "__main__":
    dynamite()
    ducks()
    platforms()


SEAT = "brgy"
# Seat 0 bottom right, 1 top left, 2 bottom left, 3 top right: each seat's corner of the screen.
CORNERS = [(1, 0), (0, 1), (0, 0), (1, 1)]
JOY = "UI/Joystick/Atlas/Joystick.spriteatlas"
COMMON = "UI/Common/Atlas/Common.spriteatlas"
ZONE = ["#5CC8F11C", "#FF675E1C", "#8BD5421C", "#FFCD401C"]


def rect(node_, **r):
    node_["rect"] = r
    return node_


def ui(name, components=None, children=None, active=None, **r):
    n = {"name": name, "rect": r}
    if components:
        n["components"] = components
    if children:
        n["children"] = children
    if active is not None:
        n["active"] = active
    return n


def joystick(seat):
    cx, cy = CORNERS[seat]
    sx, sy = (-1 if cx else 1), (-1 if cy else 1)
    return ui(f"JoyStickFLW{seat + 1}", anchorMin=[cx, cy], anchorMax=[cx, cy], pivot=[cx, cy],
              anchoredPosition=[0, 0], sizeDelta=[440, 330],
              components=[{"type": "Image", "sprite": "joy_zone", "atlas": JOY, "color": ZONE[seat]},
                          {"type": "JoyStickFLW_Russian", "outerDeadZone": 0.2}],
              children=[ui("joy", anchorMin=[cx, cy], anchorMax=[cx, cy], pivot=[0.5, 0.5],
                           anchoredPosition=[sx * 150, sy * 140], sizeDelta=[190, 190],
                           components=[{"type": "Image", "sprite": f"joy_ring_{SEAT[seat]}", "atlas": JOY,
                                        "raycastTarget": False}],
                           children=[ui("stick", anchorMin=[0.5, 0.5], anchorMax=[0.5, 0.5], pivot=[0.5, 0.5],
                                        anchoredPosition=[0, 0], sizeDelta=[88, 88],
                                        components=[{"type": "Image", "sprite": f"joy_knob_{SEAT[seat]}",
                                                     "atlas": JOY, "raycastTarget": False}])])])


def center_buttons():
    """The pause button at the top and the hidden finish button of a game form's "Center"."""
    full = dict(anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[0, 0])
    return [
        ui("BtnPause", anchorMin=[0.5, 1], anchorMax=[0.5, 1], pivot=[0.5, 0.5],
           anchoredPosition=[0, -50], sizeDelta=[84, 84],
           components=[{"type": "Image", "sprite": "btn_round_pause", "atlas": COMMON},
                       {"type": "Button", "transition": "none"}, {"type": "PauseScript_Russian"}]),
        ui("BtnFinGame", active=False, anchorMin=[0.5, 0.5], anchorMax=[0.5, 0.5], pivot=[0.5, 0.5],
           anchoredPosition=[0, -60], sizeDelta=[280, 96],
           components=[{"type": "Image", "sprite": "btn_green", "atlas": COMMON, "imageType": "sliced"},
                       {"type": "Button", "transition": "none"}],
           children=[ui("Label", components=[
               {"type": "Text", "text": "Finish", "fontSize": 38, "alignment": "middleCenter",
                "color": "#FFFFFF", "raycastTarget": False, "font": "Comfortaa"},
               {"type": "Outline", "effectColor": [0.16, 0.1, 0.35, 1], "effectDistance": [2, -2]},
               {"type": "UILocalization", "key": "COMMON.Finish"}],
               **full)]),
    ]


def game_form(module, name, logic):
    full = dict(anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[0, 0])
    form = {"name": name, "layer": "UI", "logic": logic, "rect": {},
            "components": [{"type": "Canvas"}, {"type": "CanvasGroup"}],
            "children": [
                ui("BgImage", children=[ui("PlayerJoySticks", children=[joystick(s) for s in range(4)], **full)],
                   **full),
                ui("Center", children=center_buttons(), **full),
            ]}
    folder = os.path.join(ASSETS, "UI", module, "Prefabs")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name + ".prefab"), "w", encoding="utf-8") as f:
        json.dump(form, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    game_form("GameDynamite", "QVDynamiteGameForm", "QVDynamiteGameForm_Russian")
    game_form("GameDucksToWater", "QVDucksToWaterGameForm", "QVDucksToWaterGameForm_Russian")
    game_form("GameBrokenPlatforms", "QVBrokenPlatformsGameForm", "QVBrokenPlatformsGameForm_Russian")
