#!/usr/bin/env python3
"""Writes the prefabs of ice-disk push-out: the character, the ice disk with its rocks, the fall effect and the
form on the 1280x720 canvas. Run from the repository root; the written files are committed."""
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from arcade_prefabs import (CORNER, SEATS, MOD_INGAME, center, corner_sign, fat_boy, form, image, node, obj,  # noqa: E402
                            rect, sprite, write)

PA = "Modules/GamePushAll/Atlas/GamePushAll.spriteatlas"
PA_UI = "UI/GamePushAll/Atlas/GamePushAll.spriteatlas"
ICE_RADIUS = 3.7
BODY_RADIUS = 0.36
ROCK_RADIUS = 0.28


def rocks():
    """Eighteen rocks: six on an inner ring, twelve near the rim between the seats' paths."""
    places = [(1.0, 60 * i) for i in range(6)] + [(2.85, 30 * i) for i in range(12)]
    out = []
    for i, (r, deg) in enumerate(places):
        a = math.radians(deg)
        pos = (round(r * math.cos(a), 3), round(r * math.sin(a), 3), 0)
        out.append(obj(f"Rock{i}", pos, [{"type": "CircleCollider2D", "radius": ROCK_RADIUS},
                                         {"type": "RockCtrl_Russian"}], [
            obj("S_BreakIce", (0, 0, 0), [
                {"type": "SkeletonAnimation", "data": "Entities/PushAll/BreakIce.json", "initialAnimation": "Loop"},
                sprite(f"{PA}/pushall_rock", 6)], [
                obj("Shadow", (0.04, -0.2, 0), [sprite(f"{MOD_INGAME}/shadow", 5)], scale=(0.7, 0.7, 1)),
                obj("Shards", (0, 0, 0), [sprite(f"{PA}/pushall_shards", 4)], active=False),
            ], scale=(0.8, 0.8, 1)),
        ]))
    return out


def seat_button_form(module, name, logic, sprite_prefix, atlas, inset, size):
    """A one-button form: a button per seat in its corner under "BgImage/PlayerBtns" (the far side's turned to
    face its players), hidden until the match shows it, and the frame's centre buttons."""
    buttons = []
    for s in range(4):
        sx, sy = corner_sign(s)
        rot = 180 if sy > 0 else None
        buttons.append(node(f"Btn{s + 1}", rect((-sx * inset, -sy * inset), size, anchor=CORNER[s], rotation=rot),
                            [image(f"{sprite_prefix}_{SEATS[s]}", atlas, raycast=True),
                             {"type": "AniButton_Russian", "transition": "none"}], active=False))
    write(f"UI/{module}/Prefabs/{name}.prefab",
          form(name, logic, [node("BgImage", rect(stretch=True), None, [node("PlayerBtns", rect(stretch=True), None,
                                                                               buttons)]),
                             center()]))


def main():
    write("Entities/PushAll/BreakIce.json", {"name": "BreakIce", "animations": [
        {"name": "Loop", "duration": 1.0}, {"name": "Break", "duration": 0.2}], "skins": ["default"]})
    arrow = obj("Arrow", (0, 1.02, 0), [sprite(f"{PA}/pushall_arrow_b", 17)], scale=(0.9, 0.9, 1))
    write("Entities/PushAll/Player.prefab",
          obj("Player", tag="Player", components=[
              {"type": "Rigidbody2D", "bodyType": "dynamic", "gravityScale": 0, "freezeRotation": True, "drag": 2.6,
               "mass": 1},
              {"type": "CircleCollider2D", "radius": BODY_RADIUS}],
              children=fat_boy([arrow], f"{MOD_INGAME}/shadow")))
    write("Entities/PushAll/IceDisk.prefab",
          obj("IceDisk", tag="Disk", components=[
              {"type": "CircleCollider2D", "radius": round(ICE_RADIUS - BODY_RADIUS, 3), "isTrigger": True}],
              children=[obj("Ice", (0, 0, 0), [sprite(f"{PA}/pushall_ice", 0)],
                            scale=(ICE_RADIUS * 2 / 5.72, ICE_RADIUS * 2 / 5.72, 1)),
                        obj("Rocks", children=rocks())]))
    write("Entities/PushAll/FallEffect.prefab",
          obj("FallEffect", components=[{"type": "ParticleSystem", "loop": False, "duration": 0.2,
                                         "startLifetime": 0.6, "startSpeed": 3.0, "startSize": 0.2,
                                         "startColor": "#E8F8FFFF", "emissionRate": 0, "burstCount": 26,
                                         "playOnAwake": False, "sortingOrder": 20}],
              children=[obj("Splash", (0, 0.1, 0), [sprite(f"{PA}/pushall_splash", 19)], scale=(0.9, 0.9, 1))]))
    seat_button_form("GamePushAll", "QVPushAllGameForm", "QVPushAllGameForm_Russian", "pushall_btn", PA_UI, 130,
                     (190, 200))


if __name__ == "__main__":
    main()
