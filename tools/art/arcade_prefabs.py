#!/usr/bin/env python3
"""Writes the prefabs of the four-seat arcade games (fruit grab, chicken round-up, ball-dodge goals): their
entities under assets/Entities and their forms on the 1280x720 canvas. Run from the repository root; the
written files are committed."""
import json
import os
import sys

SEATS = "brgy"
INK = [0.16, 0.1, 0.35, 1]
UI_COMMON = "UI/Common/Atlas/Common.spriteatlas"
UI_INGAME = "UI/Common/Atlas/Common_InGame.spriteatlas"
UI_JOY = "UI/SeatJoystick/Atlas/SeatJoystick.spriteatlas"
MOD_INGAME = "Modules/Common/Atlas/Common_InGame.spriteatlas"
MOD_HATS = "Modules/Common/Atlas/Common_Hats.spriteatlas"
PAWN = "Entities/ChessParty/Pawn"


def write(path, tree):
    full = os.path.join("assets", path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8") as f:
        json.dump(tree, f, indent=1)
        f.write("\n")


# ---- world objects

def obj(name, pos=(0, 0, 0), components=None, children=None, scale=None, rotation=None, active=True, tag=None,
        layer=None):
    n = {"name": name}
    if not active:
        n["active"] = False
    if tag:
        n["tag"] = tag
    if layer:
        n["layer"] = layer
    t = {"position": list(pos)}
    if scale is not None:
        t["scale"] = list(scale)
    if rotation is not None:
        t["rotation"] = [0, 0, rotation]
    n["transform"] = t
    if components:
        n["components"] = components
    if children:
        n["children"] = children
    return n


def sprite(path, order, color=None):
    c = {"type": "SpriteRenderer", "sprite": path, "sortingOrder": order}
    if color:
        c["color"] = color
    return c


def fat_boy(extra, shadow):
    """The shared character: anim with feet, body (hands, head, hat), driven by the party pawn's clips."""
    seat = "b"
    body = obj("body", (0, 0.46, 0), [sprite(f"{MOD_INGAME}/body_{seat}", 13),
                                      {"type": "Animation", "clips": [f"{PAWN}/run_hand.json",
                                                                      f"{PAWN}/hold_hand.json",
                                                                      f"{PAWN}/jump_hand.json"],
                                       "playAutomatically": False}], [
        obj("head", (0, 0.8, 0), [sprite(f"{MOD_INGAME}/head_{seat}", 15)], [
            obj("hat", (0, 0.27, 0), [sprite(f"{MOD_HATS}/hat_1", 16)], scale=(0.95, 0.95, 1)),
        ]),
        obj("Hand_L", (-0.62, -0.06, 0), [sprite(f"{MOD_INGAME}/hand_{seat}", 14)]),
        obj("Hand_R", (0.62, -0.06, 0), [sprite(f"{MOD_INGAME}/hand_{seat}", 14)]),
    ])
    anim = obj("anim", (0, -0.36, 0), [{"type": "Animation",
                                       "clips": [f"{PAWN}/stop.json", f"{PAWN}/run.json", f"{PAWN}/death.json",
                                                 f"{PAWN}/jump.json"],
                                       "defaultClip": "stop", "playAutomatically": False}], [
        obj("l_foot", (-0.26, 0, 0), [sprite(f"{MOD_INGAME}/leg_{seat}", 12)]),
        obj("r_foot", (0.26, 0, 0), [sprite(f"{MOD_INGAME}/leg_{seat}", 12)]),
        body,
    ], scale=(0.62, 0.62, 1))
    return [obj("Shadow", (0, -0.36, 0), [sprite(shadow, 1)], scale=(1.3, 1.3, 1)), anim] + extra


# ---- UI

def rect(pos=(0, 0), size=(100, 100), anchor=(0.5, 0.5), pivot=(0.5, 0.5), stretch=False, rotation=None):
    if stretch:
        r = {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0], "anchoredPosition": [0, 0]}
    else:
        r = {"anchorMin": list(anchor), "anchorMax": list(anchor), "pivot": list(pivot),
             "anchoredPosition": list(pos), "sizeDelta": list(size)}
    if rotation is not None:
        r["rotation"] = [0, 0, rotation]
    return r


def node(name, r, components=None, children=None, active=True):
    n = {"name": name}
    if not active:
        n["active"] = False
    n["rect"] = r
    if components:
        n["components"] = components
    if children:
        n["children"] = children
    return n


def image(sprite_name, atlas, color="#FFFFFF", sliced=False, raycast=False, preserve=False):
    c = {"type": "Image", "sprite": sprite_name, "atlas": atlas, "color": color, "raycastTarget": raycast}
    if sliced:
        c["imageType"] = "sliced"
    if preserve:
        c["preserveAspect"] = True
    return c


def text(value, size, color="#FFFFFF", font="Title", align="middleCenter"):
    return {"type": "Text", "text": value, "font": font, "fontSize": size, "alignment": align, "color": color,
            "raycastTarget": False}


def outline(width=2):
    return {"type": "Outline", "effectColor": INK, "effectDistance": [width, -width]}


# Seat corners on the screen, as the players stand: seat 0 bottom right, 1 top left, 2 bottom left, 3 top right.
CORNER = {0: (1, 0), 1: (0, 1), 2: (0, 0), 3: (1, 1)}


def corner_sign(s):
    ax, ay = CORNER[s]
    return (1 if ax == 1 else -1), (1 if ay == 1 else -1)


def joysticks(prefix="JoyStickFLW"):
    sticks = []
    for s in range(4):
        sx, sy = corner_sign(s)
        c = SEATS[s]
        ring = node("joy", rect((sx * 170, 0), (200, 200)),
                    [image(f"joy_ring_{c}", UI_JOY)], [
            node("stick", rect((0, 0), (96, 96)), [image(f"joy_knob_{c}", UI_JOY)]),
        ])
        # Each seat's quarter of the screen takes its finger.
        sticks.append(node(f"{prefix}{s + 1}", rect((0, 0), (640, 360), anchor=CORNER[s], pivot=CORNER[s]),
                           [{"type": "EmptyGraphic"}, {"type": "JoyStickFLW_Russian", "outerDeadZone": 0.2}],
                           [ring]))
    return node("PlayerJoySticks", rect(stretch=True), None, sticks)


def score_panels(first="0", inset=(110, 42)):
    panels = []
    for s in range(4):
        sx, sy = corner_sign(s)
        c = SEATS[s]
        pos = (-sx * inset[0], -sy * inset[1])
        panels.append(node(f"Player{s + 1}Score", rect(pos, (190, 70), anchor=CORNER[s]),
                           [image(f"score_plate_{c}", UI_INGAME, sliced=False)], [
            node("avatar", rect((-58, 4), (62, 62)), [image(f"avatar_{c}", UI_INGAME)]),
            node("txt", rect((30, 0), (110, 60)), [text(first, 44), outline(3)]),
        ]))
    return node("PlayerScores", rect(stretch=True), None, panels)


def clocks(atlas, sprite_name, top=(150, -50), bottom=(0, 44), name="CountDown", first="30"):
    def one(n, pos, anchor):
        return node(f"img_count{n}", rect(pos, (170, 76), anchor=anchor), [image(sprite_name, atlas)], [
            node("txt", rect((24, 2), (110, 64)), [text(first, 44), outline(3)]),
        ])
    return node(name, rect(stretch=True), None, [one(1, top, (0.5, 1)), one(2, bottom, (0.5, 0))])


def center():
    return node("Center", rect(stretch=True), None, [
        node("BtnPause", rect((0, -50), (84, 84), anchor=(0.5, 1)),
             [image("btn_round_pause", UI_COMMON, raycast=True), {"type": "Button", "transition": "none"},
              {"type": "PauseScript_Russian"}]),
        node("BtnFinGame", rect((0, -200), (260, 90)),
             [image("btn_green", UI_COMMON, sliced=True, raycast=True), {"type": "Button", "transition": "none"}],
             [node("Label", rect(stretch=True), [text("Finish", 36), outline(),
                                                 {"type": "UILocalization", "key": "COMMON.Finish"}])], active=False),
    ])


def form(name, logic, children):
    return {"name": name, "layer": "UI", "logic": logic, "rect": {},
            "components": [{"type": "Canvas"}, {"type": "CanvasGroup"}], "children": children}


# ---- fruit grab

FR = "Modules/GameFruitrob/Atlas/GameFruitrob.spriteatlas"
FR_UI = "UI/GameFruitrob/Atlas/GameFruitrob.spriteatlas"


def fruit_grab():
    write("Entities/FruitGrab/Ground.prefab",
          obj("Ground", components=None, children=[
              obj("Floor", (0, 0, 0), [sprite(f"{FR}/fruitrob_ground", 0)], scale=(1.3, 1.3, 1))]))
    stars = obj("xy", (0, 0.9, 0), [sprite(f"{FR}/fruitrob_stars", 18)], scale=(0.8, 0.8, 1), active=False)
    burst = obj("Eff", (0, 0.3, 0), [{"type": "ParticleSystem", "loop": False, "duration": 0.2,
                                      "startLifetime": 0.45, "startSpeed": 3.5, "startSize": 0.16,
                                      "startColor": "#FFE45C", "emissionRate": 0, "burstCount": 18,
                                      "playOnAwake": False, "sortingOrder": 19}])
    write("Entities/FruitGrab/Player.prefab",
          obj("Player", children=fat_boy([stars, burst], f"{FR}/fruitrob_shadow")))
    write("Entities/FruitGrab/Item.prefab",
          obj("Item", components=[{"type": "TrailRenderer", "startWidth": 0.32, "endWidth": 0.0, "time": 0.4,
                                   "sortingOrder": 20}],
              children=[obj("Shadow", (0.12, -0.34, 0), [sprite(f"{FR}/fruitrob_shadow", 9)],
                            scale=(0.7, 0.7, 1)),
                        obj("FruitSpr", (0, 0, 0), [sprite(f"{FR}/ui_shuiguo_1", 21)])]))
    write("UI/GameFruitGrab/Prefabs/QVFruitGrabGameForm.prefab",
          form("QVFruitGrabGameForm", "QVFruitrobGameForm_Russian", [
              node("BgImage", rect(stretch=True), None, [joysticks(), score_panels()]),
              clocks(FR_UI, "fruitrob_clock"),
              center(),
          ]))


# ---- chicken round-up

CH = "Modules/GameChickens/Atlas/GameChickens.spriteatlas"
CH_UI = "UI/GameChickens/Atlas/GameChickens.spriteatlas"


def chickens():
    write("Entities/Chickens/Farm.prefab",
          obj("Farm", children=[obj("Yard", (0, 0, 0), [sprite(f"{CH}/chickens_farm", 0)], scale=(1.44, 1.44, 1))]))
    burst = obj("ptc_catch", (0, 0.3, 0), [{"type": "ParticleSystem", "loop": False, "duration": 0.2,
                                            "startLifetime": 0.5, "startSpeed": 3.0, "startSize": 0.14,
                                            "startColor": "#FFF6E0", "emissionRate": 0, "burstCount": 16,
                                            "playOnAwake": False, "sortingOrder": 19}])
    write("Entities/Chickens/Player.prefab",
          obj("Player", children=fat_boy([burst], f"{CH}/chickens_shadow")))
    write("Entities/Chickens/Chicken.prefab",
          obj("Chicken", children=[obj("Shadow", (0, -0.26, 0), [sprite(f"{CH}/chicken_shadow", 2)]),
                                   obj("body", (0, 0, 0), [sprite(f"{CH}/chicken", 12)])]))
    write("UI/GameChickens/Prefabs/QVChickensGameForm.prefab",
          form("QVChickensGameForm", "QVChickensGameForm_Russian", [
              node("BgImage", rect(stretch=True), None,
                   [joysticks(), score_panels(), clocks(CH_UI, "chickens_clock", first="60")]),
              center(),
          ]))


# ---- ball-dodge goals

CB = "Modules/GameCatchBall/Atlas/GameCatchBall.spriteatlas"
CB_UI = "UI/GameCatchBall/Atlas/GameCatchBall.spriteatlas"
# Each seat's goal wall: seat 0 right, 1 left, 2 bottom, 3 top.
WALLS = [((3.14, 0, 0), 90), ((-3.14, 0, 0), -90), ((0, -3.14, 0), 0), ((0, 3.14, 0), 180)]


def catchball():
    for name, floor in (("SceneScore", "catchball_arena_score"), ("SceneDefence", "catchball_arena_lives")):
        walls = [obj(f"Wall{i + 1}", pos, [sprite(f"{CB}/catchball_wall", 3)], scale=(0.98, 1, 1), rotation=rot,
                     active=False) for i, (pos, rot) in enumerate(WALLS)]
        write(f"Entities/CatchBall/{name}.prefab",
              obj(name, children=[obj("Floor", (0, 0, 0), [sprite(f"{CB}/{floor}", 0)]),
                                  obj("Walls", children=walls)]))
    write("Entities/CatchBall/Player.prefab",
          obj("Player", children=[obj("Aperture", (0, 0, 0), [sprite(f"{CB}/aperture1", 4)], scale=(0.9, 0.9, 1)),
                                  obj("Body", (0, 0, 0), [sprite(f"{CB}/player1", 5)])]))
    write("Entities/CatchBall/Turret.prefab",
          obj("Turret", children=[obj("Base", (0, 0, 0), [sprite(f"{CB}/catchball_turret", 7)], scale=(0.85, 0.85, 1)),
                                  obj("Pao", children=[
                                      obj("Barrel", (0, 0.25, 0), [sprite(f"{CB}/catchball_barrel", 6)]),
                                      obj("ShootPoint", (0, 0.55, 0))])]))
    write("Entities/CatchBall/Ball.prefab",
          obj("Ball", children=[obj("Shadow", (0.05, -0.08, 0), [sprite(f"{CB}/aperture0", 7)], scale=(0.3, 0.4, 1)),
                                obj("ball", (0, 0, 0), [sprite(f"{CB}/ball", 9)])]))
    write("Entities/CatchBall/Effect.prefab",
          obj("Effect", components=[{"type": "ParticleSystem", "loop": False, "duration": 0.2, "startLifetime": 0.6,
                                     "startSpeed": 4.0, "startSize": 0.18, "startColor": "#FFE45C",
                                     "emissionRate": 0, "burstCount": 24, "playOnAwake": False,
                                     "sortingOrder": 12}],
              children=[obj("Poof", (0, 0, 0), [sprite(f"{CB}/catchball_poof", 11)])]))
    buttons, panels = [], []
    for s_ in range(4):
        sx, sy = corner_sign(s_)
        c = SEATS[s_]
        rot = 180 if sy > 0 else None
        buttons.append(node(f"Btn{s_ + 1}", rect((-sx * 130, -sy * 130), (190, 200), anchor=CORNER[s_], rotation=rot),
                            [image(f"catchball_btn_{c}", CB_UI, raycast=True),
                             {"type": "AniButton_Russian", "transition": "none"}], active=False))
    # Each seat's panel beside its goal: 0 right, 1 left, 2 bottom, 3 top.
    places = [((-110, 0), (1, 0.5)), ((110, 0), (0, 0.5)), ((-250, 44), (0.5, 0)), ((250, -44), (0.5, 1))]
    for s_, (pos, anchor) in enumerate(places):
        c = SEATS[s_]
        panels.append(node(f"P{s_ + 1}", rect(pos, (190, 70), anchor=anchor), [image(f"score_plate_{c}", UI_INGAME)], [
            node("avatar", rect((-58, 4), (62, 62)), [image(f"avatar_{c}", UI_INGAME)]),
            node("txt", rect((30, 0), (110, 60)), [text("0", 44), outline(3)]),
        ]))
    write("UI/GameCatchBall/Prefabs/QVCatchBallGameForm.prefab",
          form("QVCatchBallGameForm", "QVCatchBallGameForm_Russian", [
              node("BgImage", rect(stretch=True), None, [
                  node("PlayerBtns", rect(stretch=True), None, buttons),
                  node("PlayerScores", rect(stretch=True), None, panels)]),
              center(),
          ]))


GAMES = {"fruitgrab": fruit_grab, "chickens": chickens, "catchball": catchball}

if __name__ == "__main__":
    for name in sys.argv[1:] or GAMES:
        GAMES[name]()
