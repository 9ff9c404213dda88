#!/usr/bin/env python3
"""Sprite atlas builder.

Reads the sprites table, fetches the icon packages it names (npm pack, checked against the table's sha256),
rasterises every layer of every sprite with rsvg-convert, applies tint and transform, packs each atlas into
PNG pages and writes the atlas JSON (the engine's SpriteAtlas format) beside them, under each asset root the
table names (assets/<root>/<Module>/Atlas/<Atlas>.spriteatlas).
The same table gives the same bytes: packing order is fixed and PNGs carry no time or text chunks.
"""
import argparse
import glob
import hashlib
import json
import os
import re
import string
import subprocess
import sys
import tarfile

from PIL import Image, ImageOps

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import skin  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))


def fail(message):
    sys.exit("art: " + message)


def fetch_package(cache, key, spec):
    """Unpacks npm package spec into the cache once; returns its folder."""
    name, version = spec["npm"], spec["version"]
    base = name.lstrip("@").replace("/", "-") + "-" + version
    dest = os.path.join(cache, base)
    root = os.path.join(dest, "package")
    if os.path.isdir(root):
        return root
    os.makedirs(cache, exist_ok=True)
    tgz = os.path.join(cache, base + ".tgz")
    if not os.path.exists(tgz):
        subprocess.run(["npm", "pack", "--silent", f"{name}@{version}"], cwd=cache, check=True,
                       stdout=subprocess.DEVNULL)
    digest = hashlib.sha256(open(tgz, "rb").read()).hexdigest()
    if digest != spec["sha256"]:
        fail(f"{tgz}: sha256 {digest} is not the table's {spec['sha256']} (package {key})")
    with tarfile.open(tgz) as tar:
        for member in tar.getmembers():
            parts = member.name.split("/")
            if member.name.startswith("/") or ".." in parts or not (member.isfile() or member.isdir()):
                fail(f"{tgz}: refused member {member.name}")
        tar.extractall(dest)
    return root


class Builder:
    def __init__(self, table, cache):
        self.table = table
        self.palette = table["palette"]
        self.packages = {k: fetch_package(cache, k, v) for k, v in table["packages"].items()}
        self.raster_cache = {}

    def colour(self, value):
        if isinstance(value, str) and value in self.palette:
            return self.palette[value]
        return value

    def params(self, raw):
        out = {}
        for k, v in (raw or {}).items():
            out[k] = self.colour(v)
        if "color" in out:
            c = out["color"]
            out.setdefault("fill", c)
            out.setdefault("dark", skin.shade(c, 0.72))
            out.setdefault("deep", skin.shade(c, 0.5))
            out.setdefault("light", skin.mix(c, "#FFFFFF", 0.45))
        return out

    def svg_for(self, src, w, h, params):
        kind, _, arg = src.partition(":")
        if kind in self.packages:
            path = os.path.join(self.packages[kind], arg + ".svg")
            if not os.path.exists(path):
                fail(f"no picture {arg} in package {kind}")
            return open(path, "rb").read()
        if kind == "svg":
            path = os.path.join(HERE, "svg", arg + ".svg")
            text = open(path, encoding="utf-8").read()
            try:
                return string.Template(text).substitute(params).encode()
            except KeyError as e:
                fail(f"{path}: parameter {e} not given")
        if kind == "skin":
            return skin.make(arg, w, h, params, self.palette).encode()
        fail(f"unknown source {src}")

    def rasterise(self, svg, w, h):
        key = (hashlib.sha256(svg).hexdigest(), w, h)
        if key not in self.raster_cache:
            png = subprocess.run(["rsvg-convert", "-a", "-w", str(w), "-h", str(h), "-f", "png"], input=svg,
                                 check=True, capture_output=True).stdout
            from io import BytesIO
            img = Image.open(BytesIO(png)).convert("RGBA")
            canvas = Image.new("RGBA", (w, h), (0, 0, 0, 0))
            canvas.alpha_composite(img, ((w - img.width) // 2, (h - img.height) // 2))
            self.raster_cache[key] = canvas
        return self.raster_cache[key].copy()

    def tint(self, img, tint):
        if not tint:
            return img
        if isinstance(tint, str):
            tint = {"color": tint, "mode": "multiply"}
        c = self.colour(tint["color"])
        r, g, b = skin.rgb(c)
        alpha = img.getchannel("A")
        if tint.get("mode", "multiply") == "colorize":
            # Shading kept: each pixel is the colour scaled by its brightness over the picture's mean brightness.
            lum = ImageOps.grayscale(img.convert("RGB"))
            hist = [0] * 256
            for v, a in zip(lum.getdata(), alpha.getdata()):
                hist[v] += a
            total = sum(hist) or 1
            mean = max(1.0, sum(i * n for i, n in enumerate(hist)) / total)
            table = [min(255, round(i / mean * 255 * 0.82)) for i in range(256)]
            scale = lum.point(table)
            bands = [scale.point([min(255, round(v * ch / 255)) for v in range(256)]) for ch in (r, g, b)]
            # Highlights above the mean fade toward white instead of clipping.
            hi = lum.point([max(0, min(255, round((i / mean - 1.15) * 255))) for i in range(256)])
            out = Image.merge("RGB", bands)
            out = Image.composite(Image.new("RGB", img.size, (255, 255, 255)), out, hi.point(lambda v: v // 2))
        else:
            solid = Image.new("RGB", img.size, (r, g, b))
            from PIL import ImageChops
            out = ImageChops.multiply(img.convert("RGB"), solid)
        out = out.convert("RGBA")
        out.putalpha(alpha)
        return out

    def transform(self, img, t):
        if not t:
            return img
        if t.get("flipX"):
            img = ImageOps.mirror(img)
        if t.get("flipY"):
            img = ImageOps.flip(img)
        if t.get("rotate"):
            img = img.rotate(float(t["rotate"]), resample=Image.BICUBIC, expand=False)
        if "opacity" in t:
            a = img.getchannel("A").point(lambda v: int(v * float(t["opacity"]) + 0.5))
            img.putalpha(a)
        return img

    def layer(self, layer, w, h, inherited):
        if isinstance(layer, str):
            layer = {"src": layer}
        bx, by, bw, bh = layer.get("box", [0, 0, w, h])
        params = dict(inherited)
        params.update(self.params(layer.get("params")))
        crop = layer.get("crop")
        if crop:
            fw, fh = round(bw / crop[2]), round(bh / crop[3])
            img = self.rasterise(self.svg_for(layer["src"], fw, fh, params), fw, fh)
            x0, y0 = round(crop[0] * fw), round(crop[1] * fh)
            img = img.crop((x0, y0, x0 + bw, y0 + bh))
        else:
            img = self.rasterise(self.svg_for(layer["src"], bw, bh, params), bw, bh)
        img = self.tint(img, layer.get("tint"))
        img = self.transform(img, layer)
        return img, (bx, by)

    def sprite(self, entry):
        w, h = entry["size"]
        params = self.params(entry.get("params"))
        sources = entry["source"] if isinstance(entry["source"], list) else [entry["source"]]
        canvas = Image.new("RGBA", (w, h), (0, 0, 0, 0))
        for layer in sources:
            img, (x, y) = self.layer(layer, w, h, params)
            top = Image.new("RGBA", (w, h), (0, 0, 0, 0))
            top.paste(img, (x, y))
            canvas = Image.alpha_composite(canvas, top)
        canvas = self.tint(canvas, entry.get("tint"))
        canvas = self.transform(canvas, entry.get("transform"))
        return canvas


def pack(sprites, page_size, pad):
    """Shelf packing in a fixed order; returns [(page, x, y)] per sprite and the page sizes."""
    order = sorted(range(len(sprites)), key=lambda i: (-sprites[i][1].height, -sprites[i][1].width, sprites[i][0]))
    spots = [None] * len(sprites)
    pages = [[0, 0]]
    x = y = shelf = 0
    for i in order:
        w, h = sprites[i][1].width + 2 * pad, sprites[i][1].height + 2 * pad
        if w > page_size or h > page_size:
            fail(f"sprite {sprites[i][0]} is larger than a page")
        if x + w > page_size:
            x, y, shelf = 0, y + shelf, 0
        if y + h > page_size:
            pages.append([0, 0])
            x = y = shelf = 0
        spots[i] = (len(pages) - 1, x + pad, y + pad)
        pages[-1][0] = max(pages[-1][0], x + w)
        pages[-1][1] = max(pages[-1][1], y + h)
        x += w
        shelf = max(shelf, h)
    return spots, [((pw + 3) // 4 * 4, (ph + 3) // 4 * 4) for pw, ph in pages]


def extrude(img, pad):
    """The sprite with its edge rows and columns repeated pad times around it, so a sample that strays past
    the edge at a large scale still reads the sprite's own edge."""
    w, h = img.size
    out = Image.new("RGBA", (w + 2 * pad, h + 2 * pad), (0, 0, 0, 0))
    if pad <= 0:
        out.paste(img, (0, 0))
        return out
    out.paste(img.crop((0, 0, w, 1)).resize((w, pad), Image.NEAREST), (pad, 0))
    out.paste(img.crop((0, h - 1, w, h)).resize((w, pad), Image.NEAREST), (pad, pad + h))
    out.paste(img.crop((0, 0, 1, h)).resize((pad, h), Image.NEAREST), (0, pad))
    out.paste(img.crop((w - 1, 0, w, h)).resize((pad, h), Image.NEAREST), (pad + w, pad))
    for cx, cy, ox, oy in ((0, 0, 0, 0), (w - 1, 0, pad + w, 0), (0, h - 1, 0, pad + h), (w - 1, h - 1, pad + w, pad + h)):
        out.paste(img.getpixel((cx, cy)), (ox, oy, ox + pad, oy + pad))
    out.paste(img, (pad, pad))
    return out


def save_png(img, path):
    # No text, time or gamma chunks: PIL writes none unless asked.
    img.save(path, format="PNG", optimize=True)


def load_table(path):
    """The main table, then each game's part in sprites.d/*.json (its atlases and sprites), in name order."""
    table = json.load(open(path, encoding="utf-8"))
    parts = os.path.join(os.path.dirname(path), "sprites.d")
    for name in sorted(os.listdir(parts)) if os.path.isdir(parts) else []:
        if not name.endswith(".json"):
            continue
        part = json.load(open(os.path.join(parts, name), encoding="utf-8"))
        for atlas, stem in part.get("atlases", {}).items():
            if atlas in table["atlases"]:
                fail(f"{name}: atlas {atlas} is named twice")
            table["atlases"][atlas] = stem
        table["sprites"].extend(part.get("sprites", []))
    return table


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--table", required=True)
    ap.add_argument("--assets", required=True)
    ap.add_argument("--atlas", action="append", help="build only these atlases")
    args = ap.parse_args()
    table = load_table(args.table)
    cache = os.environ.get("PARTYGAMES_ART_CACHE", os.path.expanduser("~/.cache/partygames-art"))
    builder = Builder(table, cache)
    ppu = table.get("pixelsPerUnit", 100)
    page_size = table.get("pageSize", 1024)
    pad = table.get("padding", 2)
    roots = table.get("roots", [""])

    by_atlas = {}
    for entry in table["sprites"]:
        if entry["atlas"] not in table["atlases"]:
            fail(f"sprite {entry['name']}: unknown atlas {entry['atlas']}")
        by_atlas.setdefault(entry["atlas"], []).append(entry)

    for atlas, stem in table["atlases"].items():
        if args.atlas and atlas not in args.atlas:
            continue
        entries = by_atlas.get(atlas, [])
        names = [e["name"] for e in entries]
        if len(set(names)) != len(names):
            fail(f"atlas {atlas}: a sprite name is used twice")
        images = [(e["name"], builder.sprite(e)) for e in entries]
        spots, sizes = pack(images, page_size, pad)
        pages = [Image.new("RGBA", s, (0, 0, 0, 0)) for s in sizes]
        base = os.path.basename(stem)
        records = []
        for entry, (name, img), (page, x, y) in zip(entries, images, spots):
            pages[page].paste(extrude(img, pad), (x - pad, y - pad))
            rec = {"name": name, "image": f"{base}_{page}.png", "rect": [x, y, img.width, img.height],
                   "size": [img.width, img.height]}
            if "pivot" in entry:
                rec["pivot"] = entry["pivot"]
            if "border" in entry:
                rec["border"] = entry["border"]
            records.append(rec)
        lines = ",\n".join("    " + json.dumps(r, separators=(", ", ": ")) for r in records)
        doc = f'{{\n  "name": "{atlas}",\n  "pixelsPerUnit": {ppu},\n  "sprites": [\n{lines}\n  ]\n}}\n'
        for root in roots:
            out_dir = os.path.join(args.assets, root, os.path.dirname(stem))
            os.makedirs(out_dir, exist_ok=True)
            for old in glob.glob(os.path.join(out_dir, base + "_*.png")):
                if re.fullmatch(re.escape(base) + r"_\d+\.png", os.path.basename(old)):
                    os.remove(old)
            for i, page in enumerate(pages):
                save_png(page, os.path.join(out_dir, f"{base}_{i}.png"))
            with open(os.path.join(out_dir, base + ".spriteatlas"), "w", encoding="utf-8") as f:
                f.write(doc)
        print(f"{atlas}: {len(records)} sprites on {len(pages)} page(s) {sizes}")


if __name__ == "__main__":
    main()
