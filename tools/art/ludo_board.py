#!/usr/bin/env python3
"""Writes the Ludo board picture (tools/art/svg/ludo_board.svg) and its entity asset
(assets/Entities/Ludo/Board.prefab) from one geometry, so the drawn squares sit under the square objects.

Ring squares 0..27 on a circle, counter-clockwise from the bottom-right; each team's home stretch points from
the ring square before its take-off square towards the centre; the bases sit in the corners."""
import json
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(os.path.dirname(HERE))

PPU = 100
SIZE = 9.2            # board side in world units
RING = 3.45           # ring radius
HOME = [2.72, 2.02, 1.32]
SQUARE = 0.34         # drawn square radius
BASE = 3.56           # base centre offset from the board centre on each axis
SLOT = 0.42           # slot offset from the base centre
STEP = 360.0 / 28
START = -45.0         # angle of square 0
STARS = {5, 12, 19, 26}
# team: (colour, take-off square, home squares, base corner signs)
TEAMS = [
    ("#5CC8F1", 22, [37, 38, 39], (-1, -1)),  # Blue
    ("#8BD542", 1, [28, 29, 30], (1, -1)),    # Green
    ("#FF675E", 8, [31, 32, 33], (1, 1)),     # Red
    ("#FFCD40", 15, [34, 35, 36], (-1, 1)),   # Yellow
]


def ring(i):
    a = math.radians(START + i * STEP)
    return RING * math.cos(a), RING * math.sin(a)


def squares():
    pos = {i: ring(i) for i in range(28)}
    for _, take_off, home, _ in TEAMS:
        a = math.radians(START + (take_off - 1) * STEP)
        for r, index in zip(HOME, home):
            pos[index] = (r * math.cos(a), r * math.sin(a))
    return pos


def px(x, y):
    half = SIZE * PPU / 2
    return half + x * PPU, half - y * PPU


def shade(c, f):
    r, g, b = (int(c[i:i + 2], 16) for i in (1, 3, 5))
    return "#%02X%02X%02X" % (int(r * f), int(g * f), int(b * f))


def star_path(cx, cy, r):
    pts = []
    for k in range(10):
        a = math.radians(-90 + k * 36)
        rr = r if k % 2 == 0 else r * 0.45
        pts.append("%.1f,%.1f" % (cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return "M" + " L".join(pts) + " Z"


def svg(pos):
    n = SIZE * PPU
    out = ['<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">' % (n, n, n, n)]
    out.append('<defs><radialGradient id="wood" cx="0.5" cy="0.45" r="0.75">'
               '<stop offset="0" stop-color="#FFF6E6"/><stop offset="1" stop-color="#F6DDB4"/></radialGradient></defs>')
    out.append('<rect x="6" y="6" width="%d" height="%d" rx="46" fill="#B07A45"/>' % (n - 12, n - 12))
    out.append('<rect x="18" y="18" width="%d" height="%d" rx="38" fill="url(#wood)" stroke="#F0B86E" '
               'stroke-width="6"/>' % (n - 36, n - 36))
    cx, cy = px(0, 0)
    out.append('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="none" stroke="#E9C896" stroke-width="%.1f"/>'
               % (cx, cy, RING * PPU, SQUARE * PPU * 2.5))
    # Centre: four coloured quarters and a star.
    for t, (colour, take_off, _, _) in enumerate(TEAMS):
        a0 = START + (take_off - 1) * STEP - 45
        a1 = a0 + 90
        r = 0.86 * PPU
        p0 = (cx + r * math.cos(math.radians(a0)), cy - r * math.sin(math.radians(a0)))
        p1 = (cx + r * math.cos(math.radians(a1)), cy - r * math.sin(math.radians(a1)))
        out.append('<path d="M%.1f,%.1f L%.1f,%.1f A%.1f,%.1f 0 0 0 %.1f,%.1f Z" fill="%s" stroke="#FFFFFF" '
                   'stroke-width="4"/>' % (cx, cy, p0[0], p0[1], r, r, p1[0], p1[1], colour))
    out.append('<path d="%s" fill="#FFFFFF" opacity="0.9"/>' % star_path(cx, cy, 0.42 * PPU))
    # Home stretches with an arrow of the team's colour.
    for colour, take_off, home, _ in TEAMS:
        for index in home:
            x, y = px(*pos[index])
            out.append('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s" stroke="%s" stroke-width="5"/>'
                       % (x, y, SQUARE * PPU, colour, shade(colour, 0.7)))
    # Ring squares: take-off squares in the team colour, star squares marked.
    take_offs = {t[1]: t for t in TEAMS}
    for i in range(28):
        x, y = px(*pos[i])
        fill, edge = "#FFFFFF", "#D9B27C"
        if i in take_offs:
            fill, edge = take_offs[i][0], shade(take_offs[i][0], 0.7)
        out.append('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s" stroke="%s" stroke-width="5"/>'
                   % (x, y, SQUARE * PPU, fill, edge))
        if i in STARS:
            out.append('<path d="%s" fill="#FFC83D" stroke="#E0952A" stroke-width="3"/>'
                       % star_path(x, y, SQUARE * PPU * 0.72))
        if i in take_offs:
            out.append('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="none" stroke="#FFFFFF" stroke-width="4" '
                       'stroke-dasharray="8 6"/>' % (x, y, SQUARE * PPU * 0.62))
    # Bases: a rounded plate with four slots.
    for colour, _, _, (sx, sy) in TEAMS:
        x, y = px(sx * BASE, sy * BASE)
        h = 0.78 * PPU
        out.append('<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" rx="34" fill="%s" stroke="%s" '
                   'stroke-width="7"/>' % (x - h, y - h, 2 * h, 2 * h, colour, shade(colour, 0.68)))
        for dx in (-1, 1):
            for dy in (-1, 1):
                out.append('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="#FFFFFF" opacity="0.85" stroke="%s" '
                           'stroke-width="4"/>' % (x + dx * SLOT * PPU, y + dy * SLOT * PPU, 0.28 * PPU,
                                                   shade(colour, 0.68)))
    out.append('</svg>')
    return "\n".join(out) + "\n"


def prefab(pos):
    def r(v):
        return round(v, 4)
    points = [{"name": "MapPoint_%d" % i,
               "transform": {"position": [r(pos[i][0]), r(pos[i][1]), 0]},
               "components": [{"type": "MapPointData_Russian", "mapPointIndex": i, "isStarPoint": i in STARS}]}
              for i in range(40)]
    bases = []
    for t, (_, _, _, (sx, sy)) in enumerate(TEAMS):
        slots = [{"name": "Slot_%d" % k, "transform": {"position": [r(dx * SLOT), r(dy * SLOT), 0]}}
                 for k, (dx, dy) in enumerate([(-1, 1), (1, 1), (-1, -1), (1, -1)])]
        bases.append({"name": "MapBase_%d" % t, "transform": {"position": [r(sx * BASE), r(sy * BASE), 0]},
                      "components": [{"type": "LudoBaseData_Russian", "team": t}], "children": slots})
    return {
        "name": "Board",
        "children": [{
            "name": "Bord",
            "components": [{"type": "SpriteRenderer", "atlas": "UI/Ludo/Atlas/Ludo.spriteatlas",
                            "sprite": "ludo_board", "sortingOrder": 0}],
            "children": [
                {"name": "Points", "children": points},
                {"name": "Bases", "children": bases},
                {"name": "eff", "transform": {"position": [0, 0, -0.05]},
                 "components": [{"type": "ParticleSystem", "duration": 0.6, "loop": False, "startLifetime": 0.8,
                                 "startSpeed": 2.5, "startSize": 0.22, "startColor": "#FFE066",
                                 "emissionRate": 0, "burstCount": 40, "playOnAwake": False,
                                 "sortingOrder": 30}]},
            ],
        }],
    }


def main():
    pos = squares()
    with open(os.path.join(HERE, "svg", "ludo_board.svg"), "w", encoding="utf-8") as f:
        f.write(svg(pos))
    path = os.path.join(REPO, "assets", "Entities", "Ludo", "Board.prefab")
    with open(path, "w", encoding="utf-8") as f:
        json.dump(prefab(pos), f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
