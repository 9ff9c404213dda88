#!/usr/bin/env python3
"""Writes the prefabs of rocket escape: the rocket with its jump animation, the pipe pair, the scrolling scene
with its deadly edges, and the form on the 1280x720 canvas. Run from the repository root; the written files
are committed."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from arcade_prefabs import obj, sprite, write  # noqa: E402
from pushall_prefabs import seat_button_form  # noqa: E402

RE = "Modules/GameRocketEscape/Atlas/GameRocketEscape.spriteatlas"
RE_UI = "UI/GameRocketEscape/Atlas/GameRocketEscape.spriteatlas"
EDGE_Y = 4.3
PIPE_LENGTH = 6.6
PIPE_WIDTH = 1.1
CLOUD_PERIOD = 9.6


def tiled(path, order, size):
    c = sprite(path, order)
    c["drawMode"] = "tiled"
    c["size"] = list(size)
    return c


def rocket():
    write("Entities/RocketEscape/Jump.json", {"name": "Jump", "length": 0.3, "wrapMode": "once", "curves": [
        {"path": "spr_ship/flame", "property": "scale.x", "keys": [[0, 1.0], [0.08, 1.8], [0.3, 1.0]]},
        {"path": "spr_ship", "property": "rotation.z", "keys": [[0, 0], [0.08, 8], [0.3, 0]]}]})
    write("Entities/RocketEscape/Rocket.controller.json", {
        "name": "Rocket", "layer": "Base Layer", "parameters": [{"name": "jump", "type": "trigger"}],
        "defaultState": "Fly",
        "states": [{"name": "Fly", "length": 1.0, "loop": True},
                   {"name": "Jump", "clip": "Entities/RocketEscape/Jump.json"}],
        "transitions": [{"from": "Fly", "to": "Jump", "conditions": [{"parameter": "jump", "mode": "if"}]},
                        {"from": "Jump", "to": "Fly", "hasExitTime": True, "exitTime": 1.0}]})
    write("Entities/RocketEscape/Rocket.prefab", obj("Rocket", components=[
        {"type": "Rigidbody2D", "bodyType": "dynamic", "gravityScale": 1.2, "freezeRotation": True, "drag": 3,
         "mass": 1},
        {"type": "CircleCollider2D", "radius": 0.3},
        {"type": "Animator", "controller": "Entities/RocketEscape/Rocket.controller.json"}], children=[
        obj("spr_ship", (0, 0, 0), [sprite(f"{RE}/rocket_ship_b", 10)], [
            obj("flame", (-0.68, 0, 0), [sprite(f"{RE}/rocket_flame", 9)], scale=(0.8, 0.8, 1)),
            obj("boy", (0.06, 0.05, 0), [sprite(f"{RE}/boy_b", 11)], scale=(0.5, 0.5, 1)),
        ], scale=(0.8, 0.8, 1)),
    ]))


def pipe_piece(name, cap_y):
    return obj(name, (0, 0, 0), [
        {"type": "BoxCollider2D", "size": [PIPE_WIDTH, PIPE_LENGTH]},
        tiled(f"{RE}/rocket_pipe", 5, (PIPE_WIDTH, PIPE_LENGTH))], [
        obj("cap", (0, cap_y, 0), [sprite(f"{RE}/rocket_pipe_cap", 6)], scale=(1.0, 1.0, 1)),
    ], tag="Wall", layer="blade1")


def pipe():
    half = PIPE_LENGTH / 2 - 0.22
    write("Entities/RocketEscape/Pipe.prefab", obj("Pipe", components=[
        {"type": "Rigidbody2D", "bodyType": "kinematic", "gravityScale": 0}], children=[
        obj("pipes", (0, 0, 0), children=[pipe_piece("pipe_top", -half), pipe_piece("pipe_bottom", half)]),
    ]))


def scene():
    write("Entities/RocketEscape/bgAnim.json", {"name": "bgAnim", "length": 10.0, "wrapMode": "loop", "curves": [
        {"path": "Clouds", "property": "position.x", "keys": [[0, 0], [10, -CLOUD_PERIOD]]}]})
    clouds = []
    spots = [(-8.0, 2.6, 1.1), (-4.6, 1.2, 0.8), (-1.2, 3.0, 1.3), (2.0, 0.6, 0.9), (5.2, 2.2, 1.0)]
    for copy in range(3):
        for i, (x, y, s) in enumerate(spots):
            clouds.append(obj(f"Cloud{copy * len(spots) + i}", (x + copy * CLOUD_PERIOD, y - 1.6, 0),
                              [sprite(f"{RE}/rocket_cloud", -4)], scale=(s, s, 1)))
    thick = 1.6
    edges = [obj("EdgeTop", (0, EDGE_Y + thick / 2, 0), [
        {"type": "BoxCollider2D", "size": [30, thick]}, tiled(f"{RE}/rocket_edge", 8, (30, thick))],
        rotation=180, tag="Wall", layer="blade1"),
        obj("EdgeBottom", (0, -EDGE_Y - thick / 2, 0), [
            {"type": "BoxCollider2D", "size": [30, thick]}, tiled(f"{RE}/rocket_edge", 8, (30, thick))],
            tag="Wall", layer="blade1")]
    write("Entities/RocketEscape/Scene.prefab", obj("Scene", components=[
        {"type": "Animation", "clips": ["Entities/RocketEscape/bgAnim.json"], "defaultClip": "bgAnim",
         "playAutomatically": False}], children=[obj("Clouds", children=clouds), *edges]))


def game_form():
    seat_button_form("GameRocketEscape", "QVRocketEscapeGameForm", "QVRocketEscapeGameForm_Russian", "rocket_btn",
                     RE_UI, 120, (170, 180))

if __name__ == "__main__":
    rocket()
    pipe()
    scene()
    game_form()
