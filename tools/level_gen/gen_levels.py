#!/usr/bin/env python3
"""Writes levels 11-90 (assets/levels/data<C>/level_<N>.json) and, with --vexa,
tunes each level's moves (or seconds) with the bot and records the result in
assets/levels/calibration.txt.

    tools/level_gen/gen_levels.py                       # missing levels only, untuned limits
    tools/level_gen/gen_levels.py --vexa build/vexa     # layouts + bot calibration
    tools/level_gen/gen_levels.py --vexa build/vexa --only 11-30

Layouts come from a fixed seed, so a rerun writes the same boards."""
import argparse
import json
import os
import random
import subprocess
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
W = 7

# Level at which each obstacle first appears; later levels may reuse it.
INTRO = {"ice1": 1, "sludge1": 5, "mus1": 10, "ice2": 12, "stone": 16, "portal": 23, "mus2": 27,
         "guard": 33, "ice3": 37, "sludge2": 41, "mus3": 45, "cannon": 52, "fish": 63, "hat": 68,
         "sludge3": 72}


def in_chapter(n):
    return (n - 1) % 30 + 1


def chapter(n):
    return (n - 1) // 30 + 1


def kind_of(n):
    """score / timed / target / prop / boss, matching the map's level types
    (100 = the chapter boss, 3 = the small bosses at 10 and 20)."""
    i = in_chapter(n)
    if i == 30:
        return "boss"
    if i in (10, 20):
        return "target"
    return ["target", "score", "target", "prop", "timed", "target"][i % 6]


def colours_of(n):
    c, i = chapter(n), in_chapter(n)
    if c == 1:
        return 4 if i < 14 else 5
    if c == 2:
        return 5 if i < 18 else 6
    return 5 if i < 8 else 6


def band(n):
    """Greedy win rate wanted: easy early in a chapter, harder towards its boss."""
    t = (in_chapter(n) - 1) / 28.0
    hi = 0.95 - 0.25 * t
    lo = max(0.50, hi - 0.25)
    return lo, hi


def newest(n):
    avail = [k for k, v in INTRO.items() if v <= n]
    return max(avail, key=lambda k: INTRO[k]), avail


class Board:
    def __init__(self, h):
        self.h = h
        self.tiles = [["0"] * W for _ in range(h)]  # rows from the top
        self.pieces = [["@"] * W for _ in range(h)]
        self.ice = []  # (x, y, type), y from the bottom
        self.reserved = set()  # portal mouths and cannons: no obstacle goes there

    def row(self, y):  # board row y (0 = bottom) -> list index
        return self.h - 1 - y

    def tile(self, x, y, t):
        self.tiles[self.row(y)][x] = t

    def piece(self, x, y, p):
        self.pieces[self.row(y)][x] = p

    def get(self, x, y):
        return self.tiles[self.row(y)][x], self.pieces[self.row(y)][x]

    def hole(self, x, y):
        self.tile(x, y, "E")
        self.piece(x, y, " ")

    def free_cells(self, rng, ylo, yhi):
        cells = [(x, y) for y in range(ylo, yhi) for x in range(W)
                 if self.get(x, y) == ("0", "@") and (x, y) not in self.reserved
                 and all(c[:2] != (x, y) for c in self.ice)]
        rng.shuffle(cells)
        return cells


def shape(b, rng, n):
    """Holes cut from the corners or the middle for variety; never near the bottom centre."""
    s = rng.randrange(5)
    h = b.h
    if s == 1:
        for x in (0, W - 1):
            b.hole(x, h - 1)
            b.hole(x, 0)
    elif s == 2:
        for x in (0, 1, W - 2, W - 1):
            b.hole(x, h - 1)
    elif s == 3 and n > 20:
        b.hole(3, h - 1)
        b.hole(0, 0)
        b.hole(W - 1, 0)
    elif s == 4:
        for y in (0, 1):
            b.hole(0, y)
            b.hole(W - 1, y)


def symmetric_pairs(cells, k):
    out = []
    for (x, y) in cells:
        if len(out) >= k:
            break
        out.append((x, y))
    return out


def place(b, rng, what, count, ylo=0, yhi=None):
    yhi = b.h if yhi is None else yhi
    placed = []
    for (x, y) in b.free_cells(rng, ylo, yhi):
        if len(placed) >= count:
            break
        if what in ("ice0", "ice1", "ice2"):
            b.ice.append((x, y, int(what[-1])))
        elif what == "stone":
            b.tile(x, y, "S")
            b.piece(x, y, " ")
        elif what.startswith("J"):
            b.tile(x, y, what)
        else:
            b.piece(x, y, what)
        placed.append((x, y))
    return placed


def add_portals(b):
    """A gap row in the middle with a single open column; portals carry the other columns over it."""
    gy = b.h // 2
    enter, exit_ = [], []
    for x in range(W):
        if x == 3:
            continue
        b.hole(x, gy)
        enter.append([x, gy + 1])
        exit_.append([x, gy - 1])
        b.reserved.update({(x, gy + 1), (x, gy - 1)})
    return enter, exit_


def add_cannon(b, rng):
    for x in rng.sample([1, 5, 2, 4], 4):
        y = b.h // 2
        if b.get(x, y) == ("0", "@") and b.get(x, y + 1) == ("0", "@") and (x, y) not in b.reserved:
            b.piece(x, y, "V")
            b.piece(x, y + 1, "U")
            b.reserved.update({(x, y), (x, y + 1)})
            return


def obstacle_layer(b, rng, n, feature, count):
    """Lays `count` of one obstacle kind; answers what a target on it counts."""
    if feature.startswith("ice"):
        layers = {"ice1": 0, "ice2": 1, "ice3": 2}[feature]
        return 16, len(place(b, rng, "ice%d" % layers, count, 0, b.h - 2))
    if feature.startswith("sludge"):
        code = {"sludge1": "J", "sludge2": "J2", "sludge3": "J3"}[feature]
        got = place(b, rng, code, count, 0, b.h - 1)
        return 2, len(got)
    if feature.startswith("mus"):
        code = {"mus1": "T", "mus2": "T2", "mus3": "T3"}[feature]
        place(b, rng, code, count, 1, b.h - 1)
        return None, 0
    if feature == "stone":
        place(b, rng, "stone", count, 1, b.h - 2)
        return None, 0
    if feature == "guard":
        got = place(b, rng, "D", count, 1, b.h - 1)
        return 3, len(got)
    if feature == "fish":
        got = place(b, rng, "A", count, 1, b.h - 1)
        return 12, len(got)
    if feature == "hat":
        got = place(b, rng, "E", count, 1, b.h - 1)
        return 13, len(got)
    return None, 0


def build(n, limit=None, score=None, scale=1.0):
    rng = random.Random(7919 * n)
    kind = kind_of(n)
    c, i = chapter(n), in_chapter(n)
    h = 9 if (n % 3 == 0 or kind == "boss") else 8
    b = Board(h)
    feat, avail = newest(n)
    portals = None
    if feat == "portal" or ("portal" in avail and n % 7 == 0 and kind != "prop"):
        portals = add_portals(b)
    else:
        shape(b, rng, n)
    if "cannon" in avail and (feat == "cannon" or n % 5 == 0) and kind != "prop":
        add_cannon(b, rng)
    ncol = colours_of(n)
    if kind == "prop":
        ncol = min(ncol, 5)  # props ride the cascades down; six colours starve them
    colours = list(range(7))
    random.Random(31 * n + 7).shuffle(colours)
    spawn = sorted(colours[:ncol])
    L = {"visibleSize": {"width": W, "height": h}}
    targets = []
    # The newest obstacle gets the stage; one older one keeps it company later on.
    others = [a for a in avail if a not in (feat, "portal", "cannon")]
    second = rng.choice(others) if others and i > 3 else None
    if kind == "prop" and c > 1:
        second = None  # a prop level's work is the prop; one obstacle is enough
    grade = 1 + (i - 1) // 10  # 1..3 within a chapter
    plan = [(f, None) for f in (feat, second) if f and f not in ("portal", "cannon")]
    for f, _ in plan:
        base = {"ice": 6, "slu": 6, "mus": 4, "sto": 3, "gua": 3, "fis": 2, "hat": 2}[f[:3]]
        count = base + grade + (c - 1)
        if f.endswith("3"):
            count = count // 2 + 1  # three layers each: fewer of them
        if f == second:
            count = max(2, count // 2)
        t, cnt = obstacle_layer(b, rng, n, f, count)
        if t is not None and cnt > 0 and not any(tt == t for tt, _ in targets):
            targets.append((t, cnt))

    if kind == "target":
        colour = rng.choice(spawn)
        if not targets or i in (10, 20) or rng.random() < 0.35:
            # Colour targets: 7..11 for colours 0..4, 14 and 15 for colours 5 and 6.
            targets.append((colour + 7 if colour <= 4 else colour + 9, 10 + 2 * grade + 2 * c))
        if i in (10, 20) or (c > 1 and rng.random() < 0.3):
            targets.append((17, 1 + grade))
        # Guard targets lead so the level plays as a guard level.
        targets.sort(key=lambda t: 0 if t[0] in (3, 12, 13) else 1)
        targets = [(t, max(1, int(round(cnt * scale)))) for t, cnt in targets[:4]]
        for k, (t, cnt) in enumerate(targets, 1):
            L["targetType%d" % k] = t
            L["targetCount%d" % k] = cnt
        map_type, moves = 2, 30
    elif kind == "prop":
        map_type, moves = 3, 30
        x = rng.choice([2, 3, 4])
        b.piece(x, h - 1, "KHF"[(n // 6) % 3])
        if b.get(x, h - 1)[0] != "0":
            b.tile(x, h - 1, "0")
    elif kind == "boss":
        map_type, moves = 4, 30 + 5 * c
    else:
        map_type, moves = 1, 25

    # Prop and score levels do not keep target-only obstacles as targets.
    L["tiles"] = b.tiles
    L["pieces"] = b.pieces
    L["randNodeType"] = spawn
    seconds = 0
    if kind == "timed":
        moves, seconds = 0, 90 - 10 * (c - 1)
    elif kind == "score":
        moves = 26 - 2 * c - i // 10
    if limit is not None:
        if kind == "timed":
            seconds = limit
        else:
            moves = limit
    if kind in ("score", "timed"):
        per = 60 + 15 * c  # points a move is asked for, more per move later
        budget = moves if moves else seconds // 3
        s1 = per * budget if score is None else score
        L["levelMasteryScore1"] = s1
    else:
        s1 = 40 * moves
        L["levelMasteryScore1"] = s1
    L["levelMasteryScore2"] = L["levelMasteryScore1"] * 2
    L["levelMasteryScore3"] = L["levelMasteryScore1"] * 3
    L["moveLimit"] = moves
    L["timeLimit"] = seconds
    L["mapType"] = map_type
    if kind == "prop":
        L["propType"] = "KHF".index(b.get(x, h - 1)[1]) + 1
        L["propCount"] = max(1, int(round((2 + (i > 15)) * scale)))
        L["propAppear"] = 1
        L["hint"] = [[xx, 0] for xx in range(W) if b.get(xx, 0)[0] == "0"]
    if kind == "boss":
        # Sized for boss rules that take bossHitMin..bossHitMax per hitting clear.
        L["bossHp"] = 60 + 30 * c
        L["bossHitMin"] = 2
        L["bossHitMax"] = 4
        L["bossHitType1"] = 1
        L["bossHitType2"] = 2
    if portals:
        L["crossEnter"], L["crossExit"] = portals
    if b.ice:
        L["icePos"] = [[x, y] for x, y, _ in b.ice]
        L["iceType"] = [t for _, _, t in b.ice]
    return L, kind


def path_of(n):
    return os.path.join(ROOT, "assets", "levels", "data%d" % chapter(n), "level_%d.json" % n)


def write(n, L):
    p = path_of(n)
    os.makedirs(os.path.dirname(p), exist_ok=True)
    with open(p, "w") as f:
        f.write(dump(L))


ORDER = ["visibleSize", "tiles", "pieces", "randNodeType", "levelMasteryScore1", "levelMasteryScore2",
         "levelMasteryScore3", "moveLimit", "timeLimit", "mapType"]


def dump(L):
    """One board row a line, fields in the starter levels' order."""
    out = ["{"]
    keys = [k for k in ORDER if k in L] + [k for k in L if k not in ORDER]
    for k, key in enumerate(keys):
        v = L[key]
        comma = "," if k + 1 < len(keys) else ""
        if key in ("tiles", "pieces"):
            rows = ["    " + json.dumps(r) for r in v]
            out.append('  "%s": [\n%s\n  ]%s' % (key, ",\n".join(rows), comma))
        else:
            out.append('  "%s": %s%s' % (key, json.dumps(v), comma))
    out.append("}")
    return "\n".join(out) + "\n"


def bot(vexa, n, policy, games):
    r = subprocess.run([vexa, "bot", path_of(n), "--plain", "--games", str(games), "--seed", str(1000 + n),
                        "--policy", policy], capture_output=True, text=True)
    if r.returncode != 0:
        sys.exit("bot failed on level %d: %s" % (n, r.stderr.strip()))
    return json.loads(r.stdout)["winRate"]


def calibrate(vexa, n, games):
    L, kind = build(n)
    if kind == "boss":
        write(n, L)
        return kind, L["moveLimit"], None, None, None
    lo_w, hi_w = band(n)
    if kind in ("score", "timed"):
        return calibrate_score(vexa, n, games, kind, lo_w, hi_w)
    for scale in (1.0, 0.75, 0.55):
        result = calibrate_moves(vexa, n, games, kind, lo_w, hi_w, scale)
        if result[1] <= MAX_MOVES:
            break
    return result


# Longer than this and a level asks for less work instead of more moves.
MAX_MOVES = 42


def calibrate_moves(vexa, n, games, kind, lo_w, hi_w, scale):
    timed = kind == "timed"
    lo, hi = (30, 240) if timed else (8, 70)
    best = None
    for _ in range(8):
        mid = (lo + hi) // 2
        if timed:
            mid -= mid % 3
        L, _ = build(n, mid, None, scale)
        write(n, L)
        g = bot(vexa, n, "greedy", games)
        d = 0 if lo_w <= g <= hi_w else (abs(g - lo_w) if g < lo_w else abs(g - hi_w))
        if best is None or d < best[0]:
            best = (d, mid, g)
        if d == 0:
            break
        if g < lo_w:
            lo = mid + 1
        else:
            hi = mid - 1
        if lo > hi:
            break
    _, limit, g = best
    L, _ = build(n, limit, None, scale)
    write(n, L)
    rnd = bot(vexa, n, "random", games)
    return kind, limit, g, rnd, None


def calibrate_score(vexa, n, games, kind, lo_w, hi_w):
    """Score levels keep their limit; the first star's score is what moves."""
    lo, hi = 500.0, 400000.0
    best = None
    for _ in range(10):
        mid = int((lo * hi) ** 0.5) // 50 * 50
        L, _ = build(n, None, mid)
        write(n, L)
        g = bot(vexa, n, "greedy", games)
        d = 0 if lo_w <= g <= hi_w else (abs(g - lo_w) if g < lo_w else abs(g - hi_w))
        if best is None or d < best[0]:
            best = (d, mid, g)
        if d == 0:
            break
        if g < lo_w:
            hi = mid
        else:
            lo = mid
    _, score, g = best
    L, _ = build(n, None, score)
    write(n, L)
    rnd = bot(vexa, n, "random", games)
    limit = L["timeLimit"] if kind == "timed" else L["moveLimit"]
    return kind, limit, g, rnd, score


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--vexa")
    ap.add_argument("--only", default="11-90")
    ap.add_argument("--games", type=int, default=40)
    ap.add_argument("--calibration", help="record file (default assets/levels/calibration.txt)")
    ap.add_argument("--force", action="store_true", help="without --vexa: overwrite tuned levels too")
    ap.add_argument("--reformat", action="store_true", help="rewrite the existing files' layout only")
    a = ap.parse_args()
    first, last = (int(x) for x in a.only.split("-"))
    if a.reformat:
        for n in range(first, last + 1):
            write(n, json.load(open(path_of(n))))
        return
    calib = a.calibration or os.path.join(ROOT, "assets", "levels", "calibration.txt")
    rows = {}
    if os.path.exists(calib):
        for line in open(calib):
            if line[:1].isdigit():
                rows[int(line.split()[0])] = line.rstrip("\n")
    for n in range(first, last + 1):
        if not a.vexa:
            # Untuned limits: only fill in levels that do not exist yet.
            if a.force or not os.path.exists(path_of(n)):
                write(n, build(n)[0])
            continue
        kind, limit, g, r, score = calibrate(vexa=a.vexa, n=n, games=a.games)
        unit = "s" if kind == "timed" else ""
        if g is None:
            rows[n] = "%d\t%s\t%d\t-\t-\t(boss rules not built yet; bossHp %d)" % (n, kind, limit, build(n)[0]["bossHp"])
        else:
            rows[n] = "%d\t%s\t%d%s\t%.2f\t%.2f" % (n, kind, limit, unit, g, r)
            if score is not None:
                rows[n] += "\t(first star at %d)" % score
        print(rows[n], flush=True)
        # Written after every level so an interrupted run keeps what it measured.
        with open(calib, "w") as f:
            f.write("# Bot calibration of levels 11-90 (tools/level_gen/gen_levels.py --vexa ...).\n")
            f.write("# %d games per policy; a timed level's limit is seconds at 3 s per move.\n" % a.games)
            f.write("# level\tkind\tmoves\tgreedy\trandom\n")
            for k in sorted(rows):
                f.write(rows[k] + "\n")


if __name__ == "__main__":
    main()
