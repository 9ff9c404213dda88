#!/usr/bin/env python3
"""Writes the space shooter's entity prefabs and its HUD form prefab."""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.join(HERE, "..", "..", "assets")
ATLAS = "UI/GameSpeaceWar/Atlas/GameSpeaceWar.spriteatlas"
COMMON = "UI/Common/Atlas/Common.spriteatlas"
SEATS = "BRGY"
SHIPS = ["ui_xingcunzhe_ship_3", "ui_xingcunzhe_ship_1", "ui_xingcunzhe_ship_4", "ui_xingcunzhe_ship_2"]
START = [(2, -2), (-2, 2), (-2, -2), (2, 2)]


def sprite(name, order, color=None, atlas=ATLAS):
    c = {"type": "SpriteRenderer", "atlas": atlas, "sprite": name, "sortingOrder": order}
    if color:
        c["color"] = color
    return c


def node(name, pos=None, scale=None, rot=None, components=None, children=None, **extra):
    n = {"name": name}
    n.update(extra)
    t = {}
    if pos is not None:
        t["position"] = list(pos) + [0] * (3 - len(pos))
    if scale is not None:
        t["scale"] = list(scale) + [1] * (3 - len(scale))
    if rot is not None:
        t["rotation"] = [0, 0, rot]
    if t:
        n["transform"] = t
    if components:
        n["components"] = components
    if children:
        n["children"] = children
    return n


def body(kind):
    return {"type": "Rigidbody2D", "bodyType": kind, "gravityScale": 0, "freezeRotation": True, "drag": 0, "mass": 1}


def circle(r, offset=None):
    c = {"type": "CircleCollider2D", "radius": r, "isTrigger": True}
    if offset:
        c["offset"] = list(offset)
    return c


def box(w, h, offset=None):
    c = {"type": "BoxCollider2D", "size": [w, h], "isTrigger": True}
    if offset:
        c["offset"] = list(offset)
    return c


def write(rel, doc):
    path = os.path.join(ASSETS, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(doc, f, indent=1)
        f.write("\n")


def ship():
    return node("PlayerShip", tag="Player", components=[body("dynamic"), circle(0.5)], children=[
        node("Ship", children=[
            node("Glow", scale=(2.4, 2.4), components=[sprite("coop_light_base", 9, [1, 1, 1, 0.18])]),
            node("Spr", scale=(2.0, 2.0), components=[sprite(SHIPS[0], 12)]),
            node("WeponHolder", children=[
                node("WP1", pos=(0.45, 0.15), components=[sprite("bullet_pellet", 11)]),
                node("WP2", pos=(0, 0.7), components=[sprite("bullet_bolt", 11)]),
                node("WP3", pos=(-0.45, 0.15), components=[sprite("bullet_pellet", 11, [0.6, 1, 0.6, 1])]),
            ]),
        ]),
    ])


def enemy(name, spr, scale, r):
    return node(name, tag="Knife", components=[body("dynamic"), circle(r)], children=[
        node("Spr_Shadow", pos=(0.06, -0.08), scale=(scale * 0.9, scale * 0.9),
             components=[sprite("enemy_shadow", 5, [0, 0, 0, 0.35])]),
        node("Spr", scale=(scale, scale), components=[sprite(spr, 6)]),
        node("DeadX", active=False, components=[sprite("dead_x", 7)]),
    ])


def bullet(name, spr, collider, tag=None, scale=(1, 1), kind="kinematic", order=13, pos=(0, 0)):
    n = node(name, components=[body(kind), collider],
             children=[node("Spr", pos=pos, scale=scale, components=[sprite(spr, order)])])
    if tag:
        n["tag"] = tag
    return n


def scene():
    pickups = []
    for s in range(4):
        x, y = START[s]
        items = [node(str(k), pos=(-0.9 + 0.9 * k, -1.1 if y < 0 else 1.1),
                      scale=(1.4, 1.4), components=[sprite("ui_xingcunzhe_zidan_1", 4), body("kinematic"), circle(0.35)])
                 for k in range(3)]
        pickups.append(node("P%ditems" % (s + 1), pos=(x, y), children=items))
    hp = node("HPHplder", children=[
        node(str(i), active=False, scale=(1.4, 1.4), components=[sprite("hp_item", 8), body("kinematic"), circle(0.3)])
        for i in range(4)])
    lights = [node("Light%d" % (i + 1), pos=(-0.6 + 0.4 * i, -1.45), components=[sprite("coop_light_base", 15)],
                   children=[node("light", active=False, components=[sprite("coop_light", 16)])]) for i in range(4)]
    coop = node("CO-OPLASER", active=False, children=[
        node("Ring", components=[sprite("coop_ring", 3)], scale=(2.0, 2.0)),
        node("HintLights", children=lights),
        node("Laser", active=False, tag="Disk", components=[body("kinematic"), circle(4.5)], children=[
            node("Beam", scale=(3, 2.2), components=[sprite("coop_beam", 14, [1, 1, 1, 0.85])]),
            node("LaserUD", rot=90, scale=(3, 2.2), components=[sprite("coop_beam", 14, [1, 1, 1, 0.85])]),
        ]),
    ])
    death = node("DeathLASER", active=False, tag="Pao", components=[body("kinematic"), box(0.8, 30)], children=[
        node("Beam", scale=(1.6, 7.5), components=[sprite("death_beam", 20)]),
    ])
    burst = node("ADitemHolder", children=[
        node("P%ditems" % (s + 1), active=False, children=[
            node("s%d" % k, pos=(0.7 * [1, -1, 0, 0][k], 0.7 * [0, 0, 1, -1][k]),
                 components=[sprite("burst_star", 17)]) for k in range(4)]) for s in range(4)])
    stars = [node("Stars%d" % i, pos=(x * 8, y * 8), scale=(2.02, 2.02), components=[sprite("space_bg", -10)])
             for i, (x, y) in enumerate((a, b) for a in range(-3, 4) for b in range(-3, 4))]
    return node("Scene", children=[
        node("Background", children=stars),
        node("itemHolder", children=pickups + [hp]),
        node("ADHolder", children=[
            node("ADUp", active=False, scale=(1.4, 1.4), components=[sprite("ad_up", 9), body("kinematic"), circle(0.4)]),
            node("ADRe", active=False, scale=(1.4, 1.4), components=[sprite("ad_re", 9), body("kinematic"), circle(0.4)]),
        ]),
        burst, coop, death,
    ])


# ---- the HUD form ----

def rect(pos=(0, 0), size=(100, 100), anchor=(0.5, 0.5), pivot=(0.5, 0.5), stretch=False, rotation=None,
         amin=None, amax=None):
    if stretch:
        r = {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}
    else:
        r = {"anchorMin": list(amin or anchor), "anchorMax": list(amax or anchor), "pivot": list(pivot),
             "anchoredPosition": list(pos), "sizeDelta": list(size)}
    if rotation is not None:
        r["rotation"] = [0, 0, rotation]
    return r


def ui(name, r, components=None, children=None, active=True):
    n = {"name": name, "rect": r}
    if not active:
        n["active"] = False
    if components:
        n["components"] = components
    if children:
        n["children"] = children
    return n


def image(spr, atlas=ATLAS, color="#FFFFFF", sliced=False, raycast=False):
    c = {"type": "Image", "sprite": spr, "atlas": atlas, "color": color, "raycastTarget": raycast}
    if sliced:
        c["imageType"] = "sliced"
    return c


def text(value, size, color="#FFFFFF", font="Title", key=None, align="middleCenter"):
    out = [{"type": "Text", "text": value, "fontSize": size, "alignment": align, "color": color, "font": font,
            "raycastTarget": False},
           {"type": "Outline", "effectColor": [0.12, 0.08, 0.25, 1], "effectDistance": [2, -2]}]
    if key:
        out.append({"type": "UILocalization", "key": key})
    return out


def button(name, pos, size, spr, label, key):
    return ui(name, rect(pos, size), [image(spr, COMMON, sliced=True, raycast=True),
                                      {"type": "Button", "transition": "none"}],
              [ui("Txt", rect(stretch=True), text(label, 34, key=key))])


def joysticks():
    quads = [((0.5, 0), (1, 0.5), (150, -30)), ((0, 0.5), (0.5, 1), (-150, 30)),
             ((0, 0), (0.5, 0.5), (-150, -30)), ((0.5, 0.5), (1, 1), (150, 30))]
    out = []
    for s, (amin, amax, at) in enumerate(quads):
        c = SEATS[s]
        out.append(ui("JoyStickFLW%d" % (s + 1), rect(amin=amin, amax=amax, pos=(0, 0), size=(0, 0)),
                      [{"type": "EmptyGraphic"}, {"type": "JoyStickFLW_Russian", "outerDeadZone": 0.2}],
                      [ui("joy", rect(at, (200, 200)), [image("joy_ring_" + c)],
                          [ui("stick", rect((0, 0), (84, 84)), [image("joy_knob_" + c)])])]))
    return ui("PlayerJoySticks", rect(stretch=True), children=out)


def hp_huds():
    out = []
    for s in range(4):
        n = s + 1
        c = SEATS[s]
        out.append(ui("P%dHud" % n, rect((-100, -100), (120, 40), anchor=(0, 0)), children=[
            ui("hpbar_player%d" % n, rect((0, -58), (96, 20)),
               [{"type": "Slider", "direction": "leftToRight", "minValue": 0, "maxValue": 1, "value": 1,
                 "fillRect": "FillArea/Fill", "interactable": False}],
               [ui("Background", rect(stretch=True), [image("hp_bg", sliced=True)]),
                ui("FillArea", {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-6, -6]},
                   children=[ui("Fill", rect(stretch=True), [image("hp_fill_" + c, sliced=True)])])]),
            ui("hpUp", rect((62, -58), (28, 28)), [image("mark_heal")], active=False),
            ui("hited", rect((62, -58), (32, 32)), [image("mark_hit")], active=False),
        ]))
    return ui("PlayerHUDs", rect(stretch=True), children=out)


def weapon_huds():
    # Beside each seat's joystick ring, toward the screen's middle height.
    corners = [((1, 0), (-170, 300), 0), ((0, 0), (170, 420), 180), ((0, 0), (170, 300), 0), ((1, 0), (-170, 420), 180)]
    icons = ["ui_xingcunzhe_zidan_2", "ui_xingcunzhe_zidan_1", "ui_xingcunzhe_zidan_3", "ui_xingcunzhe_wuqi5"]
    out = []
    for s, (anchor, pos, rot) in enumerate(corners):
        wps = [ui("WP%d" % (k + 1), rect((-84 + 56 * k, 0), (50, 50)), [image(icons[k])],
                  [ui("wpLv", rect((18, -18), (40, 30)), text("0", 24))], active=False) for k in range(4)]
        out.append(ui("P%dWPHud" % (s + 1), rect(pos, (240, 70), anchor=anchor, rotation=rot),
                      [image("hud_plate_" + SEATS[s], sliced=True, color="#FFFFFFB0")],
                      [ui("WPs", rect(stretch=True), children=wps)]))
    return ui("WeapenHUDs", rect(stretch=True), children=out)


def round_ui():
    return ui("Round", rect(stretch=True), children=[
        ui("RoundCountUp", rect((70, -46), (220, 76), anchor=(0.5, 1)),
           [image("panel_dark", COMMON, sliced=True, color="#FFFFFFD8")], [
               ui("BaseText", rect((-40, 0), (120, 60)), text("Level", 26, key="SpaceWar.Level"), [
                   ui("RoundNum", rect((70, 0), (60, 60)), text("1", 34, color="#FFE27A"))]),
               ui("CountDown", rect((72, 0), (64, 60)), text("", 30)),
           ]),
        ui("RoundWin", rect((0, 120), (700, 90)), text("", 56, color="#FFE27A"), active=False),
    ])


def panel_group(name, children):
    return ui(name, rect((0, 0), (1280, 720)), [{"type": "CanvasGroup"}], [
        ui("Shade", rect(stretch=True), [image("panel_dark", COMMON, color="#00000088", raycast=True)]),
    ] + children, active=False)


def revive_ui():
    return panel_group("GameoverUI", [
        ui("Panel", rect((0, 10), (620, 400)), [image("panel", COMMON, sliced=True)], [
            ui("Title", rect((0, 140), (560, 70)), text("All ships down!", 44, color="#5B4A8A", key="SpaceWar.AllDown")),
            ui("ScoreTxt", rect((0, 60), (520, 56)), text("Level reached", 30, color="#5B4A8A", key="SpaceWar.Reached",
                                                          align="middleLeft"), [
                ui("Txt", rect((200, 0), (100, 56)), text("1", 40, color="#FF9A3C"))]),
            ui("BestScoreTxt", rect((0, 0), (520, 56)), text("Best", 30, color="#5B4A8A", key="SpaceWar.Best",
                                                             align="middleLeft"), [
                ui("Txt", rect((200, 0), (100, 56)), text("1", 40, color="#FF9A3C"))]),
        ]),
        ui("Btns", rect((0, -110), (560, 100)), children=[
            button("BtnRevive", (-140, 0), (250, 90), "btn_green", "Revive", "SpaceWar.Revive"),
            button("BtnCancel", (140, 0), (250, 90), "btn_red", "No", "COMMON.No"),
        ]),
    ])


def offer_ui():
    return panel_group("AdGetWpitemsUI", [
        ui("PanelWP", rect((0, 40), (620, 260)), [image("panel", COMMON, sliced=True)], [
            ui("Icon", rect((0, 50), (100, 100)), [image("ad_up")]),
            ui("Txt", rect((0, -50), (560, 90)), text("Watch a video: every ship's weapons level up!", 28,
                                                      color="#5B4A8A", key="SpaceWar.OfferUp")),
        ]),
        ui("PanelRevive", rect((0, 40), (620, 260)), [image("panel", COMMON, sliced=True)], [
            ui("Icon", rect((0, 50), (100, 100)), [image("ad_re")]),
            ui("Txt", rect((0, -50), (560, 90)), text("Watch a video: the lost ships come back!", 28,
                                                      color="#5B4A8A", key="SpaceWar.OfferRe")),
        ]),
        ui("Btns", rect((0, -150), (560, 100)), children=[
            button("BtnGet", (-140, 0), (250, 90), "btn_green", "Get", None),
            button("BtnCancel", (140, 0), (250, 90), "btn_red", "No", "COMMON.No"),
        ]),
    ])


def ship_holder():
    return ui("ShipHolder", rect((0, 250), (480, 110)), [{"type": "CanvasGroup"}], [
        ui("ship%d" % (s + 1), rect((-165 + 110 * s, 0), (96, 96)), [image(SHIPS[s])]) for s in range(4)
    ], active=False)


def form():
    center = ui("Center", rect(stretch=True), children=[
        ui("BtnPause", rect((-90, -46), (80, 80), anchor=(0.5, 1)),
           [image("btn_round_pause", COMMON, raycast=True), {"type": "Button", "transition": "none"},
            {"type": "PauseScript_Russian"}]),
        ui("BtnFinGame", rect((0, -200), (260, 90)), [image("btn_green", COMMON, sliced=True, raycast=True),
                                                       {"type": "Button", "transition": "none"}],
           [ui("Label", rect(stretch=True), text("Finish", 36, key="COMMON.Finish"))], active=False),
    ])
    bg = ui("BgImage", rect(stretch=True), children=[
        joysticks(), hp_huds(), weapon_huds(), round_ui(), revive_ui(), offer_ui(), ship_holder()])
    doc = {"name": "QVSpaceWarGameForm", "layer": "UI", "logic": "QVSpeaceWarGameForm_Russian", "rect": {},
           "components": [{"type": "Canvas"}, {"type": "CanvasGroup"}], "children": [bg, center]}
    return doc


def main():
    write("Entities/SpaceWar/PlayerShip.prefab", ship())
    write("Entities/SpaceWar/EnemyNormal.prefab", enemy("EnemyNormal", "enemy_normal", 1.8, 0.5))
    write("Entities/SpaceWar/EnemyFaster.prefab", enemy("EnemyFaster", "enemy_faster", 1.8, 0.42))
    write("Entities/SpaceWar/EnemyShooter.prefab", enemy("EnemyShooter", "enemy_shooter", 1.8, 0.7))
    write("Entities/SpaceWar/BlasterBolt.prefab", bullet("BlasterBolt", "bullet_bolt", circle(0.16), scale=(1.3, 1.3)))
    write("Entities/SpaceWar/Pellet.prefab", bullet("Pellet", "bullet_pellet", circle(0.14), scale=(1.4, 1.4)))
    write("Entities/SpaceWar/LaserBeam.prefab",
          bullet("LaserBeam", "laser_beam", box(0.3, 12, (0, 6)), scale=(0.9, 3.0), pos=(0, 6)))
    write("Entities/SpaceWar/ShieldField.prefab",
          bullet("ShieldField", "shield_arc", box(1.8, 0.5, (0, 1.05)), pos=(0, 1.0), scale=(1.5, 1.5)))
    write("Entities/SpaceWar/EnemyBullet.prefab",
          bullet("EnemyBullet", "enemy_bullet", circle(0.18), tag="Door", kind="dynamic", scale=(1.4, 1.4)))
    write("Entities/SpaceWar/Scene.prefab", scene())
    write("UI/GameSpaceWar/Prefabs/QVSpaceWarGameForm.prefab", form())


if __name__ == "__main__":
    main()
