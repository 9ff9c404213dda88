#!/usr/bin/env python3
"""Writes the air-fighter race's prefabs: its entities under assets/Entities/ZephraFighters and its HUD form on
the 1280x720 canvas. Run from the repository root; the written files are committed."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from arcade_prefabs import (CORNER, SEATS, UI_INGAME, center, corner_sign, image, joysticks, node, obj, outline,  # noqa: E402
                            rect, sprite, text, write, form)

ZF = "Modules/GameZephraFighters/Atlas/GameZephraFighters.spriteatlas"
ZF_UI = "UI/GameZephraFighters/Atlas/GameZephraFighters.spriteatlas"
SHADE = [1, 1, 1, 0.28]


def particles(name, pos, color, loop, rate=0, burst=0, life=0.5, speed=1.5, size=0.18, order=70, duration=0.3):
    return obj(name, pos, [{"type": "ParticleSystem", "loop": loop, "duration": duration, "startLifetime": life,
                            "startSpeed": speed, "startSize": size, "startColor": color, "emissionRate": rate,
                            "burstCount": burst, "playOnAwake": False, "sortingOrder": order}])


def entities():
    tiles = [obj(f"Wave{i}_{j}", (-12 + 6 * i, -6 + 4 * j, 0), [sprite(f"{ZF}/zf_waves", -10)])
             for i in range(6) for j in range(4)]
    write("Entities/ZephraFighters/Sea.prefab", obj("Sea", children=[obj("Waves", children=tiles)]))
    write("Entities/ZephraFighters/PlayerPlane.prefab", obj("PlayerPlane", tag="Player", children=[
        obj("Body", children=[
            obj("Fire", (0.6, 0, 0)),
            obj("Shadow", (0.35, -0.55, 0), [sprite(f"{ZF}/zf_plane_shadow", 5, SHADE)], scale=(0.75, 0.75, 1)),
            obj("Plane", (0, 0, 0), [sprite(f"{ZF}/ui_vorlin_zhanji_4", 60)], scale=(0.8, 0.8, 1)),
            obj("SmokeNode", (-0.45, 0, 0), children=[obj("eff_TrafficJam_maoyan", children=[
                particles("yan", (0, 0, 0), "#8A8A8A", True, rate=18, life=0.7, speed=0.8, size=0.22, order=58)])]),
            obj("FireNode", (-0.45, 0, 0), children=[obj("eff_TrafficJam_qihuo", children=[
                particles("huo", (0, 0, 0), "#FF7A1A", True, rate=26, life=0.45, speed=1.2, size=0.2, order=59)])]),
            obj("InjuryNode", children=[particles("hx", (0, 0, 0), "#FFE45C", False, burst=12, life=0.35, speed=3.0,
                                                  size=0.12, order=71)]),
        ])]))
    write("Entities/ZephraFighters/EnemyPlane.prefab", obj("EnemyPlane", tag="Enemy", children=[
        obj("Body", children=[
            obj("Fire", (-0.6, 0, 0)),
            obj("Shadow1", (0.35, -0.55, 0), [sprite(f"{ZF}/zf_enemy_shadow", 4, SHADE)], scale=(0.75, 0.75, 1)),
            obj("Shadow2", (0.3, -0.5, 0), [sprite(f"{ZF}/zf_enemy_shadow", 4, SHADE)], scale=(0.62, 0.62, 1)),
            obj("Plane1", (0, 0, 0), [sprite(f"{ZF}/zf_enemy_1", 50)], scale=(0.8, 0.8, 1)),
            obj("Plane2", (0, 0, 0), [sprite(f"{ZF}/zf_enemy_2", 50)], scale=(0.8, 0.8, 1)),
            obj("HighLight1", (0, 0, 0), [sprite(f"{ZF}/zf_enemy_flash", 51, [1, 1, 1, 0])], scale=(0.8, 0.8, 1)),
            obj("HighLight2", (0, 0, 0), [sprite(f"{ZF}/zf_enemy_flash", 51, [1, 1, 1, 0])], scale=(0.68, 0.68, 1)),
            obj("InjuryNode", children=[particles("hx", (0, 0, 0), "#FFE45C", False, burst=10, life=0.3, speed=2.5,
                                                  size=0.1, order=52)]),
        ])]))
    write("Entities/ZephraFighters/PlayerBullet.prefab",
          obj("PlayerBullet", children=[obj("Body", (0, 0, 0), [sprite(f"{ZF}/ball1", 40)], scale=(0.8, 0.8, 1))]))
    write("Entities/ZephraFighters/EnemyBullet.prefab",
          obj("EnemyBullet", children=[obj("Body", (0, 0, 0), [sprite(f"{ZF}/zf_enemy_bullet", 41)])]))
    write("Entities/ZephraFighters/Props.prefab",
          obj("Props", tag="Pao", children=[obj("Body", (0, 0, 0), [sprite(f"{ZF}/zf_props", 45)])]))
    write("Entities/ZephraFighters/Cloud.prefab", obj("Cloud", children=[
        obj("Shadow", (0.9, -1.1, 0), [sprite(f"{ZF}/zf_cloud_shadow", 3, [1, 1, 1, 0.22])]),
        obj("Square", (0, 0, 0), [sprite(f"{ZF}/zf_cloud", 20, [1, 1, 1, 0.92])])]))
    write("Entities/ZephraFighters/Island.prefab",
          obj("Island", children=[obj("Square", (0, 0, 0), [sprite(f"{ZF}/zf_island", 2)])]))
    write("Entities/ZephraFighters/CrashEffect.prefab", obj("CrashEffect", children=[
        obj("ExpNode", children=[
            particles("eff", (0, 0, 0), "#FF9A3C", False, burst=22, life=0.6, speed=3.5, size=0.2, order=88),
            obj("Flash", (0, 0, 0), [sprite(f"{ZF}/zf_crash", 89)], scale=(0.4, 0.4, 1))])]))


def score_panels():
    panels = []
    for s in range(4):
        sx, sy = corner_sign(s)
        c = SEATS[s]
        panels.append(node(f"Player{s + 1}ScoreBg", rect((-sx * 110, -sy * 42), (190, 70), anchor=CORNER[s]),
                           [image(f"score_plate_{c}", UI_INGAME)], [
            node("avatar", rect((-58, 4), (62, 62)), [image(f"avatar_{c}", UI_INGAME)]),
            node("TxtPlayerScore", rect((30, 0), (110, 60)), [text("0", 44), outline(3)]),
        ]))
    return panels


def hud():
    c = center()
    clock = node("CountDown", rect((150, -50), (170, 76), anchor=(0.5, 1)), [image("zf_clock", ZF_UI)], [
        node("Content", rect(stretch=True), None, [node("Txt", rect((24, 2), (110, 64)), [text("60", 44), outline(3)])]),
    ])
    c["children"] = score_panels() + [clock] + c["children"]
    write("UI/GameZephraFighters/Prefabs/QVZephraFightersGameForm.prefab",
          form("QVZephraFightersGameForm", "QVZephraFightersGameForm_Russian", [
              node("BgImage", rect(stretch=True), None, [joysticks()]), c]))


if __name__ == "__main__":
    entities()
    hud()
