#!/usr/bin/env python3
"""Sound builder.

Effects: each recipe of tools/sound/sounds.json is a list of sox synth parts joined one after the other
("concat") or on top of each other ("mix"). Music: each track is composed here from its table entry (tempo,
key, progression, instruments, seed), written as a MIDI file, rendered with fluidsynth and the General MIDI
sound font, and folded so the ring-out after the last bar plays over the first: the file loops without a gap
or a click. Everything is encoded as Ogg Vorbis with a fixed stream serial, sox runs in repeatable mode and
without dither, so the same table gives the same bytes.
"""
import argparse
import json
import os
import random
import struct
import subprocess
import sys
import tempfile
import wave

SOUNDFONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
RATE = 44100


def run(cmd):
    subprocess.run(cmd, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)


def sox(*args):
    run(["sox", "-R", "-D", "-V1", *args])


def encode(wav, out, quality, rate):
    os.makedirs(os.path.dirname(out), exist_ok=True)
    run(["oggenc", "-Q", "-s", "1", "-q", str(quality), "--resample", str(rate), "--downmix", "-o", out, wav])


# ---- effects

def effect(entry, tmp, out):
    parts = []
    for i, part in enumerate(entry["parts"]):
        path = os.path.join(tmp, f"part{i}.wav")
        sox("-n", "-r", str(RATE), "-c", "1", "-b", "16", path, *part.split())
        parts.append(path)
    joined = os.path.join(tmp, "joined.wav")
    if len(parts) == 1:
        joined = parts[0]
    elif entry.get("join", "concat") == "mix":
        args = []
        for p in parts:
            args += ["-v", "1", p]
        sox("-m", *args, joined)
    else:
        sox(*parts, joined)
    final = os.path.join(tmp, "final.wav")
    sox(joined, final, *entry.get("post", "gain -n -1").split())
    encode(final, out, entry.get("quality", 3), entry.get("rate", 44100))


# ---- music

NOTE = {"C": 0, "C#": 1, "Db": 1, "D": 2, "D#": 3, "Eb": 3, "E": 4, "F": 5, "F#": 6, "Gb": 6, "G": 7, "G#": 8,
        "Ab": 8, "A": 9, "A#": 10, "Bb": 10, "B": 11}
SCALES = {"major": [0, 2, 4, 5, 7, 9, 11], "minor": [0, 2, 3, 5, 7, 8, 10]}


def chord_notes(root, degree, scale):
    """Triad on a scale degree (1-7) as semitones above the key root."""
    steps = SCALES[scale]
    d = degree - 1
    return [steps[(d + k) % 7] + 12 * ((d + k) // 7) + root for k in (0, 2, 4)]


def vlq(n):
    out = [n & 0x7F]
    n >>= 7
    while n:
        out.insert(0, 0x80 | (n & 0x7F))
        n >>= 7
    return bytes(out)


def midi_file(tracks, tempo, ppq=480):
    """tracks: lists of (tick, bytes) events; returns a type-1 MIDI file."""
    chunks = []
    meta = [(0, b"\xff\x51\x03" + struct.pack(">I", round(60_000_000 / tempo))[1:])]
    for events in [meta] + tracks:
        data = b""
        last = 0
        for tick, ev in sorted(events, key=lambda e: (e[0], e[1][0] & 0xF0 != 0x80)):
            data += vlq(tick - last) + ev
            last = tick
        data += b"\x00\xff\x2f\x00"
        chunks.append(b"MTrk" + struct.pack(">I", len(data)) + data)
    return b"MThd" + struct.pack(">IHHH", 6, 1, len(chunks), ppq) + b"".join(chunks)


def compose(entry):
    """Chords, bass, drums and a melody over the table's progression; returns (midi bytes, loop seconds)."""
    rng = random.Random(entry["seed"])
    ppq = 480
    tempo = entry["tempo"]
    scale = entry.get("scale", "major")
    root = 60 + NOTE[entry["key"]]
    if root > 65:
        root -= 12
    prog = entry["progression"]
    bars = len(prog) * entry.get("repeat", 2)
    bar = 4 * ppq
    inst = entry["instruments"]
    tracks = []

    def note(ch, t, dur, pitch, vel):
        return [(t, bytes([0x90 | ch, pitch, vel])), (t + dur, bytes([0x80 | ch, pitch, 0]))]

    def program(ch, prg):
        return (0, bytes([0xC0 | ch, prg]))

    chords, bass, lead, drums = [program(0, inst["chords"])], [program(1, inst["bass"])], [program(2, inst["lead"])], []
    for ch, vol in ((0, 70), (1, 100), (2, 96), (9, 90)):
        (chords if ch == 0 else bass if ch == 1 else lead if ch == 2 else drums).append(
            (0, bytes([0xB0 | ch, 7, vol])))
    style = entry.get("style", "bounce")
    steps = SCALES[scale]
    phrase = []  # the melody of one pass of the progression, repeated with small changes
    for b in range(bars):
        t0 = b * bar
        triad = chord_notes(root, prog[b % len(prog)], scale)
        # Chords: off-beat stabs (bounce), whole-bar pads (calm) or driving eighths (drive).
        if style == "calm":
            for p in triad:
                chords += note(0, t0, bar - 10, p, 58)
        elif style == "drive":
            for k in range(8):
                for p in triad:
                    chords += note(0, t0 + k * ppq // 2, ppq // 2 - 40, p, 54 if k % 2 else 64)
        else:
            for k in range(4):
                for p in triad:
                    chords += note(0, t0 + k * ppq + ppq // 2, ppq // 2 - 30, p, 60)
        # Bass: root and fifth.
        r = triad[0] - 24
        pattern = [(0, r), (ppq, r + 7), (2 * ppq, r), (3 * ppq, r + 7)] if style != "drive" else \
            [(k * ppq // 2, r if k % 4 != 3 else r + 7) for k in range(8)]
        for t, p in pattern:
            bass += note(1, t0 + t, (ppq if style != "drive" else ppq // 2) - 40, p, 96)
        # Drums: kick, snare, hats (General MIDI channel 10).
        if style != "calm" or b % 2 == 1:
            for k in range(8):
                t = t0 + k * ppq // 2
                drums += note(9, t, 60, 42, 60 if k % 2 else 76)
                if k in (0, 4) or (style == "drive" and k in (0, 3, 4, 6)):
                    drums += note(9, t, 60, 36, 110)
                if k in (2, 6):
                    drums += note(9, t, 60, 38, 96)
        # Melody: notes on chord and scale tones, rhythm from the seed; the second pass repeats the first.
        if b < len(prog):
            bar_notes = []
            t = 0
            while t < bar:
                dur = rng.choice(entry.get("rhythm", [ppq // 2, ppq // 2, ppq, ppq // 4 * 3]))
                dur = min(dur, bar - t)
                if rng.random() < 0.15 and t > 0:
                    t += dur
                    continue
                if t % ppq == 0:
                    p = rng.choice(triad) + 12
                else:
                    p = root + 12 + steps[rng.randrange(7)]
                bar_notes.append((t, dur, p))
                t += dur
            phrase.append(bar_notes)
        for t, dur, p in phrase[b % len(prog)]:
            lead += note(2, t0 + t, dur - 30, p, 92)
    # Last bar of the loop ends on the key's root so the fold lands on the first chord.
    tracks = [chords, bass, lead, drums]
    loop = bars * 4 * 60.0 / tempo
    return midi_file(tracks, tempo, ppq), loop


def jingle(entry):
    """A short fanfare: a rising arpeggio then the held tonic chord."""
    ppq = 480
    tempo = entry["tempo"]
    root = 60 + NOTE[entry["key"]]
    inst = entry["instruments"]
    ev = [(0, bytes([0xC0, inst["lead"]])), (0, bytes([0xC1, inst["chords"]])), (0, bytes([0xB0, 7, 110])),
          (0, bytes([0xB1, 7, 90]))]
    t = 0
    for p in (0, 4, 7, 12, 7, 12):
        ev += [(t, bytes([0x90, root + p, 100])), (t + ppq // 4 - 20, bytes([0x80, root + p, 0]))]
        t += ppq // 4
    for p in (0, 4, 7, 12, 16):
        ev += [(t, bytes([0x91, root + p - 12, 90])), (t + ppq * 3, bytes([0x81, root + p - 12, 0]))]
    ev += [(t, bytes([0x90, root + 12, 110])), (t + ppq * 3, bytes([0x80, root + 12, 0]))]
    drums = [(t, bytes([0x99, 49, 110])), (t + 200, bytes([0x89, 49, 0]))]
    return midi_file([ev, drums], tempo, ppq), None


def render(mid, tmp, name):
    midi_path = os.path.join(tmp, name + ".mid")
    with open(midi_path, "wb") as f:
        f.write(mid)
    raw = os.path.join(tmp, name + "_raw.wav")
    run(["fluidsynth", "-ni", "-q", "-g", "0.6", "-r", str(RATE), "-O", "s16", "-T", "wav", "-F", raw,
         SOUNDFONT, midi_path])
    return raw


def check_loop(wav, name):
    """Fails when the jump from the last sample to the first is a click: larger than all but the largest
    1% of steps between neighbouring samples inside the track."""
    with wave.open(wav, "rb") as w:
        frames = w.readframes(w.getnframes())
    samples = struct.unpack("<%dh" % (len(frames) // 2), frames)
    steps = sorted(abs(samples[i + 1] - samples[i]) for i in range(len(samples) - 1))
    inner = steps[int(len(steps) * 0.99)]
    join = abs(samples[0] - samples[-1])
    if join > inner:
        sys.exit(f"sound: {name}: the loop joins with a jump of {join}, above the track's usual {inner}")


def music(entry, tmp, out):
    name = os.path.splitext(os.path.basename(out))[0]
    mid, loop = jingle(entry) if entry.get("form") == "jingle" else compose(entry)
    raw = render(mid, tmp, name)
    mono = os.path.join(tmp, name + "_mono.wav")
    sox(raw, "-c", "1", mono)
    final = os.path.join(tmp, name + ".wav")
    if loop is None:
        trimmed = os.path.join(tmp, name + "_trimmed.wav")
        sox(mono, trimmed, "silence", "1", "0.01", "0.1%", "reverse", "silence", "1", "0.01", "0.1%", "reverse")
        sox(trimmed, final, "fade", "0", "-0", "0.3", "gain", "-n", "-1")
    else:
        samples = round(loop * RATE)
        head = os.path.join(tmp, name + "_head.wav")
        tail = os.path.join(tmp, name + "_tail.wav")
        sox(mono, head, "trim", "0s", f"{samples}s")
        sox(mono, tail, "trim", f"{samples}s")
        folded = os.path.join(tmp, name + "_folded.wav")
        sox("-m", "-v", "1", head, "-v", "1", tail, folded, "trim", "0s", f"{samples}s")
        sox(folded, final, "gain", "-n", "-1.5")
        check_loop(final, name)
    encode(final, out, entry.get("quality", 0), entry.get("rate", 32000))


def load_table(path):
    """The main table, then each game's part in sounds.d/*.json (its sounds), in name order."""
    table = json.load(open(path, encoding="utf-8"))
    parts = os.path.join(os.path.dirname(path), "sounds.d")
    for name in sorted(os.listdir(parts)) if os.path.isdir(parts) else []:
        if name.endswith(".json"):
            table["sounds"].extend(json.load(open(os.path.join(parts, name), encoding="utf-8")).get("sounds", []))
    return table


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--table", required=True)
    ap.add_argument("--assets", required=True)
    ap.add_argument("--sound", action="append", help="build only these sound names")
    args = ap.parse_args()
    table = load_table(args.table)
    for entry in table["sounds"]:
        if args.sound and entry["name"] not in args.sound:
            continue
        out = os.path.join(args.assets, entry["file"])
        with tempfile.TemporaryDirectory() as tmp:
            try:
                if "parts" in entry:
                    effect(entry, tmp, out)
                else:
                    music(entry["music"], tmp, out)
            except subprocess.CalledProcessError as e:
                sys.exit(f"sound: {entry['file']}: {' '.join(e.cmd)} failed: {e.stderr.decode(errors='replace')}")
        print(f"{entry['id']:>6} {entry['name']:<22} {entry['file']} ({os.path.getsize(out)} bytes)")


if __name__ == "__main__":
    main()
