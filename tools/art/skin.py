"""SVG for the UI skin, dice and small decorations, drawn from the table's palette.

make(kind, w, h, params, palette) returns the SVG text of one sprite of w x h pixels. Every shape keeps its
rounded corners inside the nine-slice border the table gives it, so stretched panels keep their look.
"""


def rgb(c):
    c = c.lstrip("#")
    return int(c[0:2], 16), int(c[2:4], 16), int(c[4:6], 16)


def hexc(r, g, b):
    return "#%02X%02X%02X" % (max(0, min(255, round(r))), max(0, min(255, round(g))), max(0, min(255, round(b))))


def shade(c, f):
    r, g, b = rgb(c)
    return hexc(r * f, g * f, b * f)


def mix(a, b, t):
    ra, ga, ba = rgb(a)
    rb, gb, bb = rgb(b)
    return hexc(ra + (rb - ra) * t, ga + (gb - ga) * t, ba + (bb - ba) * t)


def svg(w, h, body, defs=""):
    d = f"<defs>{defs}</defs>" if defs else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">'
            f"{d}{body}</svg>")


def grad(gid, top, bottom):
    return (f'<linearGradient id="{gid}" x1="0" y1="0" x2="0" y2="1">'
            f'<stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/></linearGradient>')


def lipped(w, h, color, r, lip, pressed=False, outline=None):
    """A rounded block with a darker bottom lip and a soft top highlight (buttons, plates)."""
    outline = outline or shade(color, 0.45)
    dark = shade(color, 0.7)
    top = mix(color, "#FFFFFF", 0.25)
    s = 2  # outline width
    drop = lip * 0.7 if pressed else 0
    body_h = h - lip - s * 2
    parts = [
        f'<rect x="{s/2}" y="{s/2 + drop}" width="{w - s}" height="{h - s - drop}" rx="{r}" fill="{dark}" '
        f'stroke="{outline}" stroke-width="{s}"/>',
        f'<rect x="{s}" y="{s + drop}" width="{w - 2*s}" height="{body_h}" rx="{r - s/2}" fill="url(#g)"/>',
        f'<rect x="{r*0.6}" y="{s + drop + body_h*0.1}" width="{w - r*1.2}" height="{body_h*0.32}" '
        f'rx="{body_h*0.16}" fill="#FFFFFF" opacity="0.28"/>',
    ]
    return svg(w, h, "".join(parts), grad("g", top, color))


def panel(w, h, p, pal):
    fill = p.get("fill", pal["panel"])
    edge = p.get("edge", pal["panelEdge"])
    r = float(p.get("radius", 28))
    inner = mix(fill, "#FFFFFF", 0.5)
    lip = float(p.get("lip", 8))
    body = (f'<rect x="2" y="2" width="{w-4}" height="{h-4}" rx="{r}" fill="{shade(edge, 0.8)}" '
            f'stroke="{shade(edge, 0.55)}" stroke-width="3"/>'
            f'<rect x="5" y="5" width="{w-10}" height="{h-10-lip}" rx="{r-3}" fill="url(#g)"/>'
            f'<rect x="12" y="12" width="{w-24}" height="{h-24-lip}" rx="{r-10}" fill="none" '
            f'stroke="{inner}" stroke-width="3" opacity="0.8"/>')
    return svg(w, h, body, grad("g", mix(fill, "#FFFFFF", 0.35), fill))


def header(w, h, p, pal):
    c = p.get("color", pal["orange"])
    return lipped(w, h, c, float(p.get("radius", 22)), float(p.get("lip", 8)))


def button(w, h, p, pal):
    state = p.get("state", "normal")
    c = p.get("color", pal["green"])
    if state == "disabled":
        c = pal["grey"]
    if state == "pressed":
        c = shade(c, 0.9)
    return lipped(w, h, c, float(p.get("radius", min(h * 0.42, 30))), float(p.get("lip", round(h * 0.14))),
                  pressed=state == "pressed")


GLYPHS = {
    # 100 x 100 paths, drawn white with a dark shadow.
    "close": '<path d="M28 28 L72 72 M72 28 L28 72" stroke-width="16" stroke-linecap="round" fill="none"/>',
    "back": '<path d="M62 20 L32 50 L62 80" stroke-width="16" stroke-linecap="round" stroke-linejoin="round" '
            'fill="none"/>',
    "next": '<path d="M38 20 L68 50 L38 80" stroke-width="16" stroke-linecap="round" stroke-linejoin="round" '
            'fill="none"/>',
    "pause": '<rect x="26" y="22" width="17" height="56" rx="6"/><rect x="57" y="22" width="17" height="56" rx="6"/>',
    "play": '<path d="M34 20 L80 50 L34 80 Z" stroke-width="8" stroke-linejoin="round"/>',
    "home": '<path d="M50 16 L86 48 L74 48 L74 82 L58 82 L58 62 L42 62 L42 82 L26 82 L26 48 L14 48 Z" '
            'stroke-width="6" stroke-linejoin="round"/>',
    "settings": '<circle cx="50" cy="50" r="26" fill="none" stroke-width="14"/>'
                '<circle cx="50" cy="50" r="36" fill="none" stroke-width="14" stroke-dasharray="14 14.27"/>',
    "sound": '<path d="M18 38 L34 38 L54 20 L54 80 L34 62 L18 62 Z" stroke-width="4" stroke-linejoin="round"/>'
             '<path d="M66 34 Q76 50 66 66 M76 24 Q92 50 76 76" stroke-width="8" stroke-linecap="round" '
             'fill="none"/>',
    "mute": '<path d="M14 38 L30 38 L50 20 L50 80 L30 62 L14 62 Z" stroke-width="4" stroke-linejoin="round"/>'
            '<path d="M62 38 L86 62 M86 38 L62 62" stroke-width="10" stroke-linecap="round" fill="none"/>',
    "music": '<path d="M38 70 L38 24 L80 16 L80 62" stroke-width="9" stroke-linejoin="round" fill="none"/>'
             '<ellipse cx="30" cy="72" rx="12" ry="10"/><ellipse cx="72" cy="64" rx="12" ry="10"/>',
    "restart": '<path d="M74 40 A27 27 0 1 0 76 58" stroke-width="14" stroke-linecap="round" fill="none"/>'
               '<path d="M84 18 L84 46 L56 46 Z" stroke-width="6" stroke-linejoin="round"/>',
    "plus": '<path d="M50 22 L50 78 M22 50 L78 50" stroke-width="16" stroke-linecap="round" fill="none"/>',
    "check": '<path d="M22 52 L42 72 L78 30" stroke-width="16" stroke-linecap="round" stroke-linejoin="round" '
             'fill="none"/>',
    "question": '<path d="M34 36 Q34 18 50 18 Q68 18 68 34 Q68 46 50 52 L50 62" stroke-width="13" '
                'stroke-linecap="round" fill="none"/><circle cx="50" cy="80" r="8"/>',
    "video": '<rect x="14" y="28" width="50" height="44" rx="10"/><path d="M66 44 L88 30 L88 70 L66 56 Z"/>',
    "lock": '<path d="M34 46 L34 34 A16 16 0 0 1 66 34 L66 46" stroke-width="10" fill="none"/>'
            '<rect x="24" y="44" width="52" height="40" rx="9"/>',
    "share": '<circle cx="28" cy="50" r="11"/><circle cx="72" cy="26" r="11"/><circle cx="72" cy="74" r="11"/>'
             '<path d="M28 50 L72 26 M28 50 L72 74" stroke-width="8" fill="none"/>',
    "info": '<circle cx="50" cy="24" r="9"/><rect x="41" y="40" width="18" height="42" rx="7"/>',
}


def glyph(kind, size, colour="#FFFFFF", shadow="#00000055"):
    g = GLYPHS[kind]
    s = size / 100.0
    return (f'<g transform="translate({size*0.02},{size*0.05}) scale({s})" fill="{shadow}" stroke="{shadow}">{g}</g>'
            f'<g transform="scale({s})" fill="{colour}" stroke="{colour}">{g}</g>')


def icon(w, h, p, pal):
    return svg(w, h, glyph(p["glyph"], min(w, h), p.get("ink", "#FFFFFF")))


def round_button(w, h, p, pal):
    c = p.get("color", pal["yellow"])
    state = p.get("state", "normal")
    if state == "disabled":
        c = pal["grey"]
    outline = shade(c, 0.45)
    lip = h * 0.08
    drop = lip * 0.7 if state == "pressed" else 0
    cx, cy = w / 2, (h - lip) / 2
    # The face (radius r - 3) stays inside the top edge, so the button is round all the way round.
    r = min((min(w, h) - 4) / 2, cy + 1.5)
    body = (f'<ellipse cx="{cx}" cy="{cy + lip/2 + drop/2}" rx="{r}" ry="{r - (lip - drop)/2 + lip/2}" '
            f'fill="{shade(c, 0.7)}" stroke="{outline}" stroke-width="2.5"/>'
            f'<circle cx="{cx}" cy="{cy + drop}" r="{r - 3}" fill="url(#g)"/>'
            f'<ellipse cx="{cx}" cy="{cy + drop - r*0.45}" rx="{r*0.6}" ry="{r*0.28}" fill="#FFFFFF" opacity="0.3"/>')
    if "glyph" in p:
        gs = r * 1.15
        body += f'<g transform="translate({cx - gs/2},{cy + drop - gs/2})">{glyph(p["glyph"], gs)}</g>'
    return svg(w, h, body, grad("g", mix(c, "#FFFFFF", 0.3), c))


def tab(w, h, p, pal):
    on = p.get("state", "on") == "on"
    c = p.get("color", pal["orange"]) if on else pal["tabOff"]
    r = float(p.get("radius", 18))
    outline = shade(c, 0.5)
    body = (f'<path d="M2 {h} L2 {r+2} Q2 2 {r+2} 2 L{w-r-2} 2 Q{w-2} 2 {w-2} {r+2} L{w-2} {h} Z" '
            f'fill="url(#g)" stroke="{outline}" stroke-width="3"/>'
            f'<rect x="{r}" y="8" width="{w-2*r}" height="{h*0.22}" rx="{h*0.11}" fill="#FFFFFF" opacity="0.3"/>')
    return svg(w, h, body, grad("g", mix(c, "#FFFFFF", 0.3), c))


def pill(w, h, fill, outline, highlight=True, inset=False):
    r = h / 2
    body = f'<rect x="1.5" y="1.5" width="{w-3}" height="{h-3}" rx="{r-1.5}" fill="{fill}" stroke="{outline}" stroke-width="3"/>'
    if inset:
        body += f'<rect x="5" y="5" width="{w-10}" height="{h*0.3}" rx="{h*0.15}" fill="#000000" opacity="0.18"/>'
    if highlight:
        body += (f'<rect x="{r*0.7}" y="{h*0.16}" width="{w - r*1.4}" height="{h*0.26}" rx="{h*0.13}" '
                 f'fill="#FFFFFF" opacity="0.4"/>')
    return body


def track(w, h, p, pal):
    return svg(w, h, pill(w, h, pal["track"], shade(pal["track"], 0.6), highlight=False, inset=True))


def fill(w, h, p, pal):
    c = p.get("color", pal["green"])
    return svg(w, h, pill(w, h, c, shade(c, 0.55)))


def knob(w, h, p, pal):
    r = min(w, h) / 2 - 3
    c = p.get("color", "#FFFFFF")
    body = (f'<circle cx="{w/2}" cy="{h/2 + 2}" r="{r}" fill="{shade(c, 0.7)}"/>'
            f'<circle cx="{w/2}" cy="{h/2}" r="{r}" fill="url(#g)" stroke="{pal["ink"]}" stroke-width="2.5"/>'
            f'<circle cx="{w/2}" cy="{h/2}" r="{r*0.45}" fill="{pal["orange"]}"/>')
    return svg(w, h, body, grad("g", "#FFFFFF", shade(c, 0.88)))


def toggle(w, h, p, pal):
    on = p.get("state", "on") == "on"
    c = pal["green"] if on else pal["grey"]
    r = h / 2 - 5
    kx = w - h / 2 if on else h / 2
    body = pill(w, h, c, shade(c, 0.55), highlight=False, inset=True)
    body += (f'<circle cx="{kx}" cy="{h/2 + 2}" r="{r}" fill="#00000040"/>'
             f'<circle cx="{kx}" cy="{h/2}" r="{r}" fill="#FFFFFF" stroke="{shade(c, 0.5)}" stroke-width="2"/>')
    mark = "check" if on else "close"
    gs = r * 1.2
    gx = h / 2 - gs / 2 if on else w - h / 2 - gs / 2
    body += f'<g transform="translate({gx},{h/2 - gs/2})">{glyph(mark, gs, "#FFFFFF", "#00000030")}</g>'
    return svg(w, h, body)


def plate(w, h, p, pal):
    c = p.get("color", pal["blue"])
    return lipped(w, h, c, float(p.get("radius", h * 0.3)), float(p.get("lip", 6)))


def counter(w, h, p, pal):
    r = h / 2
    body = (f'<rect x="1.5" y="1.5" width="{w-3}" height="{h-3}" rx="{r-1.5}" fill="#2A1A44" fill-opacity="0.55" '
            f'stroke="#FFFFFF" stroke-opacity="0.55" stroke-width="3"/>')
    return svg(w, h, body)


def solid(w, h, p, pal):
    return svg(w, h, f'<rect width="{w}" height="{h}" fill="{p.get("fill", "#000000")}" '
                     f'fill-opacity="{p.get("alpha", 1)}"/>')


def dice(w, h, p, pal):
    n = int(p["face"])
    c = p.get("fill", "#FFFFFF")
    pip = p.get("pip", pal["ink"])
    spots = {1: [(2, 2)], 2: [(1, 1), (3, 3)], 3: [(1, 1), (2, 2), (3, 3)], 4: [(1, 1), (3, 1), (1, 3), (3, 3)],
             5: [(1, 1), (3, 1), (2, 2), (1, 3), (3, 3)], 6: [(1, 1), (3, 1), (1, 2), (3, 2), (1, 3), (3, 3)]}[n]
    s = min(w, h)
    body = (f'<rect x="3" y="6" width="{s-6}" height="{s-8}" rx="{s*0.2}" fill="{shade(c, 0.72)}" '
            f'stroke="{pal["ink"]}" stroke-width="3"/>'
            f'<rect x="4.5" y="4.5" width="{s-9}" height="{s-13}" rx="{s*0.18}" fill="url(#g)"/>')
    for (gx, gy) in spots:
        colour = pal["red"] if n == 1 else pip
        rr = s * (0.11 if n == 1 else 0.085)
        body += f'<circle cx="{s*0.25*gx}" cy="{(s-8)*0.25*gy + 3}" r="{rr}" fill="{colour}"/>'
    return svg(w, h, body, grad("g", "#FFFFFF", shade(c, 0.92)))


def tile(w, h, p, pal):
    c = p.get("color", pal["blue"])
    r = float(p.get("radius", w * 0.2))
    body = (f'<rect x="2" y="2" width="{w-4}" height="{h-4}" rx="{r}" fill="{shade(c, 0.6)}"/>'
            f'<rect x="4" y="4" width="{w-8}" height="{h-12}" rx="{r-2}" fill="url(#rg)"/>'
            f'<circle cx="{w*0.2}" cy="{h*0.2}" r="{w*0.08}" fill="#FFFFFF" opacity="0.25"/>'
            f'<circle cx="{w*0.85}" cy="{h*0.75}" r="{w*0.12}" fill="#FFFFFF" opacity="0.12"/>')
    defs = (f'<radialGradient id="rg" cx="0.5" cy="0.35" r="0.75"><stop offset="0" '
            f'stop-color="{mix(c, "#FFFFFF", 0.45)}"/><stop offset="1" stop-color="{c}"/></radialGradient>')
    return svg(w, h, body, defs)


def frame(w, h, p, pal):
    c = p.get("color", pal["blue"])
    r = float(p.get("radius", 20))
    body = (f'<rect x="3" y="3" width="{w-6}" height="{h-6}" rx="{r}" fill="url(#g)" stroke="{shade(c, 0.55)}" '
            f'stroke-width="4"/>'
            f'<rect x="9" y="9" width="{w-18}" height="{h-18}" rx="{r-6}" fill="none" stroke="#FFFFFF" '
            f'stroke-opacity="0.55" stroke-width="3"/>')
    return svg(w, h, body, grad("g", mix(c, "#FFFFFF", 0.55), mix(c, "#FFFFFF", 0.15)))


def rays(w, h, p, pal):
    c = p.get("color", pal["yellow"])
    n = int(p.get("count", 16))
    cx, cy, R = w / 2, h / 2, max(w, h) * 0.7
    import math
    body = ""
    for i in range(n):
        a0 = 2 * math.pi * i / n
        a1 = a0 + math.pi / n
        body += (f'<path d="M{cx} {cy} L{cx + R*math.cos(a0):.2f} {cy + R*math.sin(a0):.2f} '
                 f'L{cx + R*math.cos(a1):.2f} {cy + R*math.sin(a1):.2f} Z" fill="{c}"/>')
    defs = ('<radialGradient id="fade"><stop offset="0" stop-color="#FFFFFF" stop-opacity="1"/>'
            '<stop offset="1" stop-color="#FFFFFF" stop-opacity="0"/></radialGradient>'
            f'<mask id="m"><rect width="{w}" height="{h}" fill="url(#fade)"/></mask>')
    return svg(w, h, f'<g mask="url(#m)" opacity="0.8">{body}</g>', defs)


def glow(w, h, p, pal):
    c = p.get("color", "#FFFFFF")
    defs = (f'<radialGradient id="rg"><stop offset="0" stop-color="{c}" stop-opacity="0.9"/>'
            f'<stop offset="1" stop-color="{c}" stop-opacity="0"/></radialGradient>')
    return svg(w, h, f'<ellipse cx="{w/2}" cy="{h/2}" rx="{w/2}" ry="{h/2}" fill="url(#rg)"/>', defs)


def badge(w, h, p, pal):
    c = p.get("color", pal["red"])
    r = min(w, h) / 2 - 2
    return svg(w, h, f'<circle cx="{w/2}" cy="{h/2}" r="{r}" fill="{c}" stroke="#FFFFFF" stroke-width="3"/>')


def dot(w, h, p, pal):
    c = p.get("color", "#FFFFFF")
    r = min(w, h) / 2 - 1
    return svg(w, h, f'<circle cx="{w/2}" cy="{h/2}" r="{r}" fill="{c}" stroke="{shade(c, 0.6)}" stroke-width="2"/>')


def background(w, h, p, pal):
    top, bottom = p.get("top", pal["skyTop"]), p.get("bottom", pal["skyBottom"])
    body = f'<rect width="{w}" height="{h}" fill="url(#g)"/>'
    # A fixed scatter of soft dots: positions from a tiny linear congruential sequence.
    seed = int(p.get("seed", 7))
    for i in range(int(p.get("dots", 18))):
        seed = (seed * 1103515245 + 12345) % 2147483648
        x = seed % w
        seed = (seed * 1103515245 + 12345) % 2147483648
        y = seed % h
        seed = (seed * 1103515245 + 12345) % 2147483648
        r = 4 + seed % max(1, h // 8)
        body += f'<circle cx="{x}" cy="{y}" r="{r}" fill="#FFFFFF" opacity="0.13"/>'
    return svg(w, h, body, grad("g", top, bottom))


def ribbon(w, h, p, pal):
    c = p.get("color", pal["red"])
    d = shade(c, 0.6)
    t = h * 0.18
    body = (f'<path d="M0 {t} L{w*0.12} {t} L{w*0.12} {h} L0 {h} L{w*0.05} {(t+h)/2} Z" fill="{d}"/>'
            f'<path d="M{w} {t} L{w*0.88} {t} L{w*0.88} {h} L{w} {h} L{w*0.95} {(t+h)/2} Z" fill="{d}"/>'
            f'<rect x="{w*0.08}" y="0" width="{w*0.84}" height="{h-t}" rx="6" fill="url(#g)" '
            f'stroke="{shade(c, 0.5)}" stroke-width="3"/>')
    return svg(w, h, body, grad("g", mix(c, "#FFFFFF", 0.3), c))


def logo(w, h, p, pal):
    text = p.get("text", "PARTY GAMES")
    size = float(p.get("fontSize", h * 0.62))
    fam = "Comfortaa"
    colours = [pal["blue"], pal["red"], pal["green"], pal["yellow"]]
    words = text.split(" ")
    out = ""
    # Outline, then fill: letters in the four seat colours in turn.
    tspans = ""
    k = 0
    for wi, word in enumerate(words):
        for ch in word:
            tspans += f'<tspan fill="{colours[k % 4]}">{ch}</tspan>'
            k += 1
        if wi + 1 < len(words):
            tspans += " "
    common = (f'x="{w/2}" y="{h*0.72}" font-family="{fam}" font-weight="bold" font-size="{size}" '
              f'text-anchor="middle"')
    out += (f'<text {common} fill="{pal["ink"]}" stroke="{pal["ink"]}" stroke-width="{size*0.22}" '
            f'stroke-linejoin="round" transform="translate(0,{size*0.06})">{text}</text>')
    out += (f'<text {common} fill="#FFFFFF" stroke="#FFFFFF" stroke-width="{size*0.12}" '
            f'stroke-linejoin="round">{text}</text>')
    out += f'<text {common}>{tspans}</text>'
    return svg(w, h, out)


KINDS = {
    "panel": panel, "header": header, "button": button, "icon": icon, "round_button": round_button, "tab": tab,
    "track": track, "fill": fill, "knob": knob, "toggle": toggle, "plate": plate, "counter": counter,
    "solid": solid, "dice": dice, "tile": tile, "frame": frame, "rays": rays, "glow": glow, "badge": badge,
    "dot": dot, "background": background, "ribbon": ribbon, "logo": logo,
}


def make(kind, w, h, params, palette):
    if kind not in KINDS:
        raise SystemExit(f"art: unknown skin kind {kind}")
    return KINDS[kind](w, h, params, palette)
