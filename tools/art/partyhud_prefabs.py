#!/usr/bin/env python3
"""Writes the party HUD prefabs (race HUD, prize-cup HUD, card shop) under assets/UI/GameChessParty/Prefabs
from one layout on the 1280x720 canvas. Run from the repository root; the written files are committed."""
import json
import os

ATLAS_PARTY = "UI/ChessPartyGame/Atlas/ChessPartyGame.spriteatlas"
ATLAS_COMMON = "UI/Common/Atlas/Common.spriteatlas"
ATLAS_INGAME = "UI/Common/Atlas/Common_InGame.spriteatlas"
SEATS = "brgy"
INK = [0.16, 0.1, 0.35, 1]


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


def image(sprite, atlas=ATLAS_PARTY, color="#FFFFFF", sliced=False, raycast=False, preserve=False):
    c = {"type": "Image", "sprite": sprite, "atlas": atlas, "color": color, "raycastTarget": raycast}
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


def button(kind="Button"):
    return {"type": kind, "transition": "colorTint"}


def label(name, value, size, pos=(0, 0), box=(200, 50), color="#FFFFFF", font="Title", align="middleCenter",
          active=True):
    return node(name, rect(pos, box), [text(value, size, color, font, align), outline()], active=active)


def seat_dirs(s):
    dx = 1 if s in (0, 3) else -1
    dy = 1 if s in (0, 2) else -1
    return dx, dy


def corner(s):
    return {0: (0, 0), 1: (1, 1), 2: (1, 0), 3: (0, 1)}[s]


def seat_panel(s, inset):
    """A seat's turn panel in its corner (moved inward by inset beside the star panel): avatar low, the roll
    button and the step counter above it, where the turn start lifts the button."""
    dx, dy = seat_dirs(s)
    c = SEATS[s]
    a = corner(s)
    avatar = node("player", rect((0, -74), (130, 160)), None, [
        node("img_player", rect((0, 20), (112, 112)), [image(f"avatar_{c}", ATLAS_INGAME)], [
            node("hat", rect((0, 56), (76, 56)), [image("icon_hat_1", "UI/ShopItem/Atlas/ShopItem.spriteatlas",
                                                          preserve=True)], active=False),
        ]),
        label("PlayerTxt", "Player", 24, (0, -58), (190, 34)),
    ])
    roll = node("btn", rect((0, 60), (112, 112)), [image("party_roll_button", raycast=True),
                                                   button("AniButton_Russian")], [
        node("btnair", rect((0, 0), (160, 160)), [image("party_roll_glow", color="#FFFFFFB0")]),
        node("img_DICE", rect((0, 0), (84, 84)), [image("dice_1", ATLAS_COMMON)]),
    ])
    counter = node("BaseText", rect((0, 60), (130, 100)), [text("0", 76, "#FFF6A8"), outline(3)], [
        node("AddText", rect((64, 48), (110, 56)), [text("+0", 40, "#8BFF6A"), outline(2)], active=False),
    ], active=False)
    fx = node("Ptc", rect((0, 60), (150, 150)), [image("party_sparkle", color="#FFFFFFC0")], active=False)
    plate = node("Plate", rect(stretch=True), [image(f"party_seat_panel_{c}", sliced=True, color="#FFFFFFE6")])
    pos = (dx * (16 + inset), dy * 16)
    return node(f"PartyPlayerUI_{s}", rect(pos, (230, 300), anchor=a, pivot=a), None,
                [plate, avatar, roll, fx, counter], active=False)


def star_panel(s):
    dx, dy = seat_dirs(s)
    c = SEATS[s]
    a = corner(s)
    player = node("player", rect(stretch=True), [image(f"party_star_panel_{c}", sliced=True)], [
        node("img_player", rect((-78, 2), (78, 78)), [image(f"avatar_{c}", ATLAS_INGAME)], [
            node("hat", rect((0, 38), (54, 40)), [image("icon_hat_1", "UI/ShopItem/Atlas/ShopItem.spriteatlas",
                                                          preserve=True)], active=False),
            node("SelectBtn", rect((0, 0), (92, 92)), [image("party_target_ring", raycast=True), button()],
                 active=False),
        ]),
        node("Star", rect((36, 0), (150, 70)), None, [
            node("Image", rect((-42, 0), (56, 56)), [image("star", ATLAS_COMMON)]),
            node("BaseText", rect((26, 0), (96, 64)), [text("0", 44), outline(3)]),
        ]),
        node("CardPos", rect((dx * 70, dy * 250), (10, 10))),
        node("CanclePos", rect((dx * 210, dy * 330), (10, 10))),
    ])
    bubble = node("AddStars", rect((dx * 40, dy * 92), (124, 70)), [image("party_star_bubble", sliced=True)], [
        node("Image", rect((-32, 2), (42, 42)), [image("star", ATLAS_COMMON)]),
        node("BaseText", rect((18, 0), (80, 60)), [text("+0", 36, "#3B2A4D")]),
    ], active=False)
    return node(f"PlayerStarsUI_{s}", rect((dx * 16, dy * 16), (260, 100), anchor=a, pivot=a), None,
                [player, bubble])


def rank_panel(s, prize_cup):
    dx, dy = seat_dirs(s)
    c = SEATS[s]
    kind = "PartyPCPlayerRank_Russian" if prize_cup else "PartyPlayerRank_Russian"
    children = [
        node("Img", rect((-128, 0), (86, 86)), [image("ui_Tollgard_icon_3", preserve=True)]),
        node("Avatar", rect((-44, 0), (74, 74)), [image(f"avatar_{c}", ATLAS_INGAME)], [
            node("Hat", rect((0, 36), (50, 38)), [image("icon_hat_1", "UI/ShopItem/Atlas/ShopItem.spriteatlas",
                                                          preserve=True)], active=False),
        ]),
        node("PlayerNameTxt", rect((46, 22), (150, 36)), [text("Player", 24, align="middleLeft"), outline()]),
        node("AddTxt", rect((46, -20), (150, 44)), [text("+0", 38, "#FFE066", align="middleLeft"), outline(3)]),
    ]
    if prize_cup:
        children.insert(3, node("AddIcon", rect((130, -20), (36, 36)), [image("star", ATLAS_COMMON)]))
        children.append(node("FirstItem", rect((150, 22), (64, 64)), [image("item_GetStars")], active=False))
    pos = (dx * 260, dy * 150)
    return node(f"Rank_{s}", rect(pos, (360, 120)), [image(f"party_seat_panel_{c}", sliced=True),
                                                        {"type": kind}], children, active=False)


def pause_overlay():
    def round_btn(name, sprite, x, caption):
        return node(name, rect((x, -20), (120, 120)), [image(sprite, ATLAS_COMMON, raycast=True), button()], [
            label("Label", caption, 24, (0, -86), (170, 36)),
        ])
    return node("PauseForm", rect(stretch=True), [{"type": "CanvasGroup"}], [
        node("Dim", rect(stretch=True), [image("white", ATLAS_COMMON, "#0B1026B4", raycast=True)]),
        node("Center", rect((0, 0), (0, 0)), None, [
            node("ImgBg", rect((0, 0), (620, 400)), [image("panel", ATLAS_COMMON, sliced=True, raycast=True)], [
                node("Title", rect((0, 190), (380, 84)), [image("panel_title", ATLAS_COMMON, sliced=True)], [
                    label("Text", "Paused", 40, (0, 6), (340, 60)),
                ]),
                round_btn("BtnContinue", "btn_round_play", -180, "Continue"),
                round_btn("BtnHome", "btn_round_home", 0, "Home"),
                round_btn("BtnAgain", "btn_round_restart", 180, "Again"),
            ]),
        ]),
    ], active=False)


def guide(prize_cup):
    body = ("Roll the dice on your turn and race to the goal. After every round a mini-game decides who "
            "gets bonus steps.") if not prize_cup else (
            "Collect stars on the way, use item cards on the others and reach the prize cup with enough "
            "stars. Mini-games between the rounds give stars and a card.")
    return node("Guide", rect(stretch=True), None, [
        node("Dim", rect(stretch=True), [image("white", ATLAS_COMMON, "#0B1026A0", raycast=True)]),
        node("Panel", rect((0, 0), (760, 420)), [image("panel", ATLAS_COMMON, sliced=True, raycast=True)], [
            node("Title", rect((0, 200), (420, 84)), [image("panel_title", ATLAS_COMMON, sliced=True)], [
                label("Text", "How to play", 38, (0, 6), (380, 60)),
            ]),
            node("Icon", rect((-270, 10), (150, 150)), [image("dice_5", ATLAS_COMMON)]),
            node("Body", rect((90, 20), (500, 220)), [text(body, 28, "#3B2A4D", "Body", "middleLeft") |
                                                      {"wrap": True}]),
        ]),
        node("BtnOk", rect((0, -190), (220, 84)), [image("btn_green", ATLAS_COMMON, sliced=True, raycast=True),
                                                   button("AniButton_Russian")], [
            label("Label", "OK", 38, (0, 4), (200, 60)),
        ]),
    ], active=False)


def banner():
    return node("MIniMatch", rect((0, 40), (600, 520)), None, [
        node("Guang", rect((0, 60), (460, 460)), [image("party_banner_rays")], [
            node("GameImg", rect((0, 0), (220, 220)), [image("dice", ATLAS_COMMON, preserve=True)]),
        ]),
        node("Image", rect((0, -180), (620, 110)), [image("panel_title", ATLAS_COMMON, sliced=True)], [
            label("GameTxt", "Mini-game", 42, (0, 8), (560, 70)),
        ]),
        label("Next", "Next mini-game", 30, (0, 230), (500, 50), "#FFF6A8"),
    ], active=False)


def hud(prize_cup):
    inset = 268 if prize_cup else 0
    frames = [node(f"Frame_{k}_{j}", rect((0, 0), (96, 96)), [image(f"party_dice_roll_{k}_{j}")])
              for j in range(3) for k in range(1, 7)]
    bg_children = [
        node("bg", rect(stretch=True), [image("white", ATLAS_COMMON, "#00000000", raycast=False)], active=False),
        node("RollFrames", rect((0, 0), (96, 96)), None, frames, active=False),
        node("PlayerUIHolder", rect(stretch=True), None, [seat_panel(s, inset) for s in range(4)]),
        node("BtnPause", rect((0, -58), (92, 92), anchor=(0.5, 1), pivot=(0.5, 0.5)),
             [image("btn_round_pause", ATLAS_COMMON, raycast=True), button()]),
    ]
    if prize_cup:
        bg_children.append(node("Turtle", rect((0, 0), (88, 88)), [image("party_turtle_marker")], active=False))
    children = [node("BgImage", rect(stretch=True), None, bg_children)]
    if prize_cup:
        children.append(node("PlayerStarsUIHolder", rect(stretch=True), [{"type": "CanvasGroup"}],
                             [star_panel(s) for s in range(4)], active=False))
        children.append(node("TargetSelecterHolder", rect(stretch=True), [{"type": "CanvasGroup"}], [
            node(f"Target_{s}", rect((0, 0), (118, 118)), [image("party_target_ring", raycast=True), button()])
            for s in range(4)], active=False))
        children.append(node("ItemCardHolder", rect((0, 0), (0, 0)), None, [
            node("Card", rect((0, -420), (200, 275)), [image("card_GetStars"), {"type": "CanvasGroup"}], [
                node("itemimg", rect((0, 32), (128, 128)), [image("item_GetStars", preserve=True)]),
                node("NameTxt", rect((0, -82), (184, 40)), [text("Card", 26), outline()]),
            ]),
            node("BtnCancleitem", rect((0, 0), (88, 88)), [image("btn_round_close", ATLAS_COMMON, raycast=True),
                                                           button()], active=False),
        ], active=False))
    children.append(node("PlayerRankHolder", rect(stretch=True), [{"type": "CanvasGroup"}],
                         [rank_panel(s, prize_cup) for s in range(4)], active=False))
    children.append(banner())
    if prize_cup:
        children.append(node("ItemCardUseGuide", rect((0, 0), (700, 400)),
                             [image("panel", ATLAS_COMMON, sliced=True, raycast=True), {"type": "CanvasGroup"}], [
            node("Card", rect((-200, 10), (200, 275)), [image("card_GetStars")], [
                node("itemimg", rect((0, 32), (128, 128)), [image("item_GetStars", preserve=True)]),
                node("NameTxt", rect((0, -82), (184, 40)), [text("Card", 26), outline()]),
            ]),
            node("Txt", rect((120, 40), (380, 220)), [text("", 30, "#3B2A4D", "Body", "middleLeft") |
                                                      {"wrap": True}]),
            node("BtnOK", rect((120, -130), (220, 84)),
                 [image("btn_green", ATLAS_COMMON, sliced=True, raycast=True), button("AniButton_Russian")], [
                label("Label", "OK", 38, (0, 4), (200, 60)),
            ]),
        ], active=False))
    children.append(guide(prize_cup))
    children.append(pause_overlay())
    name = "PrizeCupChessForm" if prize_cup else "ChessPartyGameForm"
    logic = "QVPrizeCupGameForm_Russian" if prize_cup else "QVChessPartyGameForm_Russian"
    return {"name": name, "layer": "UI", "logic": logic, "rect": {},
            "components": [{"type": "Canvas"}, {"type": "CanvasGroup"}], "children": children}


def shop():
    names = ["GetStars", "StealStars", "SwitchALLStars", "Shield", "Turtle", "Hook", "Missile", "Hurricane"]
    cards = []
    for i, n in enumerate(names):
        x = -330 + 220 * (i % 4)
        y = 118 if i < 4 else -142
        cards.append(node(f"Card{i}", rect((x, y), (188, 250)),
                          [image(f"card_{n}", raycast=True), button("AniButton_Russian")], [
            node("itemimg", rect((0, 40), (118, 118)), [image(f"item_{n}", preserve=True)]),
            node("NameTxt", rect((0, -50), (180, 36)), [text(n, 24), outline()]),
            node("Image", rect((0, -96), (124, 46)), [image("counter_star", ATLAS_COMMON, sliced=True)], [
                node("Text", rect((18, 0), (70, 40)), [text("0", 30), outline()]),
            ]),
        ]))
    panel = node("ItemBg", rect((0, -10), (1080, 640)), [image("panel", ATLAS_COMMON, sliced=True, raycast=True)], [
        node("Title", rect((0, 312), (420, 84)), [image("panel_title", ATLAS_COMMON, sliced=True)], [
            label("Text", "Card Shop", 40, (0, 6), (380, 60)),
        ]),
        node("player", rect((-430, 150), (160, 260)), None, [
            node("img_player", rect((0, 40), (130, 130)), [image("avatar_b", ATLAS_INGAME)], [
                node("hat", rect((0, 64), (84, 62)), [image("icon_hat_1", "UI/ShopItem/Atlas/ShopItem.spriteatlas",
                                                              preserve=True)], active=False),
            ]),
            node("Star", rect((0, -70), (170, 58)), [image("counter_star", ATLAS_COMMON, sliced=True)], [
                node("BaseText", rect((22, 0), (100, 50)), [text("0", 36), outline()]),
            ]),
        ]),
        label("Hint", "Pick a card", 26, (-430, -40), (200, 40), "#3B2A4D", "Body"),
        node("CardsHolder", rect((90, -20), (880, 520)), None, cards),
        node("BtnCancle", rect((500, 282), (88, 88)), [image("btn_round_close", ATLAS_COMMON, raycast=True),
                                                        button("AniButton_Russian")]),
    ])
    return {"name": "QVItemCradShopForm", "layer": "UI", "logic": "QVItemCradShopForm_Russian", "rect": {},
            "components": [{"type": "Canvas"}, {"type": "CanvasGroup"}], "children": [
                node("Dim", rect(stretch=True), [image("white", ATLAS_COMMON, "#0B10268C", raycast=True)]),
                node("Center", rect((0, 0), (0, 0)), None, [panel]),
            ]}


def main():
    out = os.path.join("assets", "UI", "GameChessParty", "Prefabs")
    os.makedirs(out, exist_ok=True)
    for name, tree in (("ChessPartyGameForm", hud(False)), ("PrizeCupChessForm", hud(True)),
                       ("QVItemCradShopForm", shop())):
        with open(os.path.join(out, name + ".prefab"), "w") as f:
            json.dump(tree, f, indent=1)
            f.write("\n")


if __name__ == "__main__":
    main()
