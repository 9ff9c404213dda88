#!/usr/bin/env python3
"""Writes the prefabs of the two-seat ball games (ice ball, ping-pong): their entities under assets/Entities
and their forms on the 1280x720 canvas. Run from the repository root; the written files are committed."""
import sys

from arcade_prefabs import INK, UI_INGAME, center, form, image, node, obj, outline, rect, sprite, text, write

IB = "Modules/GameIceBall/Atlas/GameIceBall.spriteatlas"
IB_UI = "UI/GameIceBall/Atlas/GameIceBall.spriteatlas"
ANIM_POP = "UI/Anim/FruitDuelScorePop.json"


def localized(value, size, key, color="#FFFFFF"):
    return [text(value, size, color), outline(), {"type": "UILocalization", "key": key}]


def two_scores(goal_key=None, goal_text=None, x=330, top=-48):
    """Blue's score plate at the top right and red's at the top left, each label beside its number, with the
    pop text on the plate's inner side, and the goal line at the bottom."""
    def plate(name, txt, pop, colour, label, key, sign):
        return [
            node(name, rect((sign * x, top), (270, 80), anchor=(0.5, 1)),
                 [image(f"score_plate_{colour}", UI_INGAME, sliced=True)], [
                node("Label", rect((-45, 0), (170, 70)), localized(label, 26, key)),
                node(txt, rect((88, 0), (76, 70)), [text("0", 56), outline(3)]),
            ]),
            node(pop, rect((sign * (x - 205), top), (120, 64), anchor=(0.5, 1)),
                 [text("+1", 46, "#9FE8FF" if sign > 0 else "#FFB4A8"), outline(3),
                  {"type": "Animation", "clips": [ANIM_POP]}]),
        ]
    children = plate("BlueScoreBg", "TxtPlayer1Score", "txt_p1Add", "b", "Blue", "SEAT.Blue", 1)
    children += plate("RedScoreBg", "TxtPlayer2Score", "txt_p2Add", "r", "Red", "SEAT.Red", -1)
    if goal_key:
        children.append(node("Goal", rect((0, 48), (560, 50), anchor=(0.5, 0)),
                             localized(goal_text, 30, goal_key, "#FFE27A")))
    c = center()
    c["children"] = children + c["children"]
    return c


def pad(name, left):
    """A touch pad over one half of the screen."""
    anchor = (0, 0) if left else (1, 0)
    return node(name, rect((0, 0), (640, 720), anchor=anchor, pivot=anchor),
                [{"type": "EmptyGraphic"}, {"type": "EventButton_Russian", "transition": "none"}])


def iceball():
    write("Entities/IceBall/IceTable.prefab",
          obj("IceTable", children=[
              obj("Table", (0, 0, 0), [sprite(f"{IB}/iceball_table", 0)], scale=(1.4, 1.4, 1)),
              obj("player1gate", (6.75, 0, 0)),
              obj("player2gate", (-6.75, 0, 0)),
          ]))
    write("Entities/IceBall/IcePuck.prefab",
          obj("IcePuck", components=[{"type": "TrailRenderer", "startWidth": 0.5, "endWidth": 0.0, "time": 0.25,
                                      "startColor": "#FFD23FCC", "endColor": "#FFD23F00", "emitting": False,
                                      "sortingOrder": 4}],
              children=[obj("spr", (0, 0, 0), [sprite(f"{IB}/iceball_puck", 6)])]))
    write("Entities/IceBall/IceMallet.prefab",
          obj("IceMallet", children=[obj("spr", (0, 0, 0), [sprite(f"{IB}/ui_bg_bingqiu_4", 8)])]))
    write("Entities/IceBall/IceHitEffect.prefab",
          obj("IceHitEffect", children=[
              obj("lizi", (0, 0, 0), [{"type": "ParticleSystem", "loop": False, "duration": 0.15, "startLifetime": 0.3,
                                       "startSpeed": 3.0, "startSize": 0.16, "startColor": "#FFF3B0",
                                       "emissionRate": 0, "burstCount": 14, "playOnAwake": False,
                                       "sortingOrder": 12}]),
          ]))
    write("UI/GameIceBall/Prefabs/QVIceBallGameForm.prefab",
          form("QVIceBallGameForm", "QVGameIceBallForm_Russian", [
              pad("TouchPad2", True),
              pad("TouchPad1", False),
              two_scores("ICEBALL.Goal", "First to 3 goals wins!"),
          ]))


PP = "Modules/PingPong/Atlas/PingPong.spriteatlas"


def pingpong():
    write("Entities/PingPong/PPTable.prefab",
          obj("PPTable", children=[obj("Table", (0, 0, 0), [sprite(f"{PP}/pp_table", 0)], scale=(1.1111, 1.1111, 1))]))
    write("Entities/PingPong/PPPaddle.prefab",
          obj("PPPaddle", children=[obj("spr", (0, 0, 0), [sprite(f"{PP}/ui_TableTennis_blue", 8)])]))
    write("Entities/PingPong/PPBall.prefab",
          obj("PPBall", children=[obj("spr", (0, 0, 0), [sprite(f"{PP}/pp_ball", 10)])]))
    write("Entities/PingPong/PPBallShadow.prefab",
          obj("PPBallShadow", children=[obj("spr", (0, 0, 0), [sprite(f"{PP}/pp_ball_shadow", 3)])]))
    write("Entities/PingPong/PPPaddleShadow.prefab",
          obj("PPPaddleShadow", children=[obj("spr", (0, 0, 0), [sprite(f"{PP}/pp_paddle_shadow", 2, "#0000004D")])],
              rotation=None))
    write("Entities/PingPong/PPBounceEffect.prefab",
          obj("PPBounceEffect", children=[obj("eff_pp_tx", children=[
              obj("tx", (0, 0, 0), [{"type": "ParticleSystem", "loop": False, "duration": 0.1, "startLifetime": 0.35,
                                     "startSpeed": 2.2, "startSize": 0.12, "startColor": "#FFFFFF",
                                     "emissionRate": 0, "burstCount": 12, "playOnAwake": False,
                                     "sortingOrder": 6}])])]))
    write("UI/GamePingPong/Prefabs/PingPongForm.prefab",
          form("PingPongForm", "PingPongForm_Russian", [
              pad("TouchPad2", True),
              pad("TouchPad1", False),
              two_scores("PINGPONG.Goal", "First to 3 points wins!"),
          ]))


GAMES = {"iceball": iceball, "pingpong": pingpong}

if __name__ == "__main__":
    for name in sys.argv[1:] or GAMES:
        GAMES[name]()
