#!/usr/bin/env python3
"""Writes svg/chickens_farm.svg, the chicken round-up's yard: dirt in a wooden fence and four round pens in
the corners, each with its door mat towards the middle and a coop roofed in its seat's colour. The pens and
doors stand where the game's rules put them (ChickensRules: kCageCentres, kCagePoses, kCageRadius, the yard
of 14.4 by 8.2 units). Run from tools/art; the written file is committed."""
import math

W, H = 1000, 570
PPU = W / 14.4
CAGES = [(5.45, -2.45), (-5.45, 2.45), (-5.45, -2.45), (5.45, 2.45)]
DOORS = [(3.97, -1.8), (-3.95, 1.83), (-3.83, -1.84), (3.94, 1.84)]
CAGE_RADIUS = 1.55
COLOURS = ["${blue}", "${red}", "${green}", "${yellow}"]


def px(x, y):
    return W / 2 + x * PPU, H / 2 - y * PPU


def main():
    r = CAGE_RADIUS * PPU
    out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">',
           '<defs><radialGradient id="dirt" cx="0.5" cy="0.5" r="0.7"><stop offset="0" stop-color="#E9C98F"/>'
           '<stop offset="1" stop-color="#CFA467"/></radialGradient></defs>',
           f'<rect x="6" y="6" width="{W-12}" height="{H-12}" rx="40" fill="#7FBF4A"/>',
           f'<rect x="26" y="26" width="{W-52}" height="{H-52}" rx="30" fill="url(#dirt)"/>']
    for i in range(27):
        x = 26 + i * (W - 52) / 26
        out.append(f'<rect x="{x-5:.1f}" y="12" width="10" height="22" rx="3" fill="#9A6234"/>')
        out.append(f'<rect x="{x-5:.1f}" y="{H-34}" width="10" height="22" rx="3" fill="#9A6234"/>')
    for i in range(15):
        y = 26 + i * (H - 52) / 14
        out.append(f'<rect x="12" y="{y-5:.1f}" width="22" height="10" rx="3" fill="#9A6234"/>')
        out.append(f'<rect x="{W-34}" y="{y-5:.1f}" width="22" height="10" rx="3" fill="#9A6234"/>')
    out.append(f'<rect x="20" y="20" width="{W-40}" height="{H-40}" rx="34" fill="none" stroke="#B57A45" '
               'stroke-width="6"/>')
    seed = 11
    for _ in range(40):
        seed = (seed * 1103515245 + 12345) % 2147483648
        x = 60 + seed % (W - 120)
        seed = (seed * 1103515245 + 12345) % 2147483648
        y = 60 + seed % (H - 120)
        out.append(f'<path d="M{x} {y} l14 -4" stroke="#F6E3A6" stroke-width="3" stroke-linecap="round" '
                   'opacity="0.8"/>')
    for (gx, gy), (dx, dy), col in zip(CAGES, DOORS, COLOURS):
        x, y = px(gx, gy)
        ddx, ddy = px(dx, dy)
        a = math.atan2(ddy - y, ddx - x)
        gap = 0.5
        out.append(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{r:.1f}" fill="#F3DFA8" stroke="#8B5A2B" stroke-width="4"/>')
        out.append(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{r*0.8:.1f}" fill="{col}" fill-opacity="0.22"/>')
        steps = 18
        for k in range(steps):
            t = a + gap + k * (2 * math.pi - 2 * gap) / (steps - 1)
            fx, fy = x + r * math.cos(t), y + r * math.sin(t)
            out.append(f'<circle cx="{fx:.1f}" cy="{fy:.1f}" r="7" fill="#A8703C" stroke="#6E451F" stroke-width="2"/>')
        x0, y0 = x + r * math.cos(a + gap), y + r * math.sin(a + gap)
        x1, y1 = x + r * math.cos(a - gap), y + r * math.sin(a - gap)
        out.append(f'<path d="M{x0:.1f} {y0:.1f} A{r:.1f} {r:.1f} 0 1 1 {x1:.1f} {y1:.1f}" fill="none" '
                   'stroke="#A8703C" stroke-width="6"/>')
        mx, my = x + (r + 4) * math.cos(a), y + (r + 4) * math.sin(a)
        out.append(f'<circle cx="{mx:.1f}" cy="{my:.1f}" r="26" fill="{col}" stroke="#FFFFFF" stroke-width="5"/>')
        out.append(f'<path d="M{mx-11:.1f} {my+2:.1f} l8 8 l15 -17" fill="none" stroke="#FFFFFF" stroke-width="6" '
                   'stroke-linecap="round" stroke-linejoin="round"/>')
        bx, by = x - 0.62 * r * math.cos(a), y - 0.62 * r * math.sin(a)
        out.append(f'<rect x="{bx-30:.1f}" y="{by-18:.1f}" width="60" height="40" rx="6" fill="#C98A4B" '
                   'stroke="#6E451F" stroke-width="3"/>')
        out.append(f'<path d="M{bx-38:.1f} {by-16:.1f} L{bx:.1f} {by-44:.1f} L{bx+38:.1f} {by-16:.1f} Z" '
                   f'fill="{col}" stroke="#4A2F14" stroke-width="3"/>')
        out.append(f'<rect x="{bx-10:.1f}" y="{by:.1f}" width="20" height="22" rx="8" fill="#4A2F14"/>')
    out.append('</svg>')
    with open("svg/chickens_farm.svg", "w", encoding="utf-8") as f:
        f.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
