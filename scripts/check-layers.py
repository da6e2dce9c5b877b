#!/usr/bin/env python3
"""Checks that our folders include one another only downwards and never in a circle.

    scripts/check-layers.py [ROOT]

Every folder of our code sits on a layer (the table below, lowest first). A file may include files of
its own folder, of other folders on its own layer, and of any lower layer; an include that reaches a
higher layer is a fault, and so is any circle of includes between folders (on one layer or across).
Tests and benchmarks sit above everything and are not checked.

Faults that are known and being worked off are listed in scripts/layers-known.txt, one "from -> to" a
line; they are reported but pass. A fault missing from that list fails the check, and so does an entry
that no longer occurs (take it out: the list only shrinks). The table must match the tree: a folder
that holds code and is on no layer, or a folder on a layer that is not there, is a fault, and so is a
folder on a layer that the README's layout table does not name. Exit 0 when clean, 1 on a fault."""
import os
import re
import sys

# Lowest layer first. The engine is one library (its subfolders are not told apart); each platform back
# end is a folder of its own.
LAYERS = [
    ("engine", ["engine"]),
    ("platform back ends", ["platform/audio", "platform/store", "platform/sdl", "platform/tournament", "platform/web"]),
    ("game model", ["matchmodel", "savedata", "tournament"]),
    ("screen kit", ["screenkit"]),
    ("stations", ["station", "customers", "kitchen", "drinks"]),
    ("tutorial, score screen and settings", ["tutorial", "scorescreen", "settings"]),
    ("screens", ["match", "pause", "menu", "career", "shop", "lobby", "autoplay"]),
    ("start-up", ["startup"]),
    ("replay", ["replay", "watch"]),
    ("app", ["app", "tools"]),
]
UNCHECKED = {"tests", "bench", "build", "scripts", "cmake", ".git", ".ci", "web", "server"}
SOURCE = (".h", ".hpp", ".cpp", ".cc")
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)


def folder_of(path):
    """'engine/core/Engine.h' -> 'engine'; 'platform/sdl/SdlInput.h' -> 'platform/sdl'."""
    parts = path.split("/")
    if parts[0] == "platform" and len(parts) > 2:
        return parts[0] + "/" + parts[1]
    return parts[0]


def rank_table():
    rank = {}
    for i, (_, folders) in enumerate(LAYERS):
        for f in folders:
            rank[f] = i
    return rank


def include_graph(root):
    """{(from folder, to folder): [first include seen, ...]} for includes between two folders."""
    edges = {}
    for d, dirs, files in os.walk(root):
        rel = os.path.relpath(d, root)
        if rel != "." and rel.split("/")[0] in UNCHECKED:
            dirs[:] = []
            continue
        dirs.sort()
        for f in sorted(files):
            if not f.endswith(SOURCE):
                continue
            src_path = os.path.normpath(os.path.join(rel, f))
            src = folder_of(src_path)
            with open(os.path.join(d, f), errors="replace") as fh:
                text = fh.read()
            for m in INCLUDE.finditer(text):
                target = os.path.normpath(m.group(1))
                if not os.path.exists(os.path.join(root, target)):
                    continue  # a system or third-party header
                dst = folder_of(target)
                if dst != src:
                    edges.setdefault((src, dst), []).append(f"{src_path} includes {target}")
    return edges


def faults(edges, rank):
    out = {}
    succ = {}
    for (a, b) in edges:
        succ.setdefault(a, set()).add(b)

    def reaches(a, b):
        seen, todo = set(), [a]
        while todo:
            n = todo.pop()
            for m in succ.get(n, ()):
                if m == b:
                    return True
                if m not in seen:
                    seen.add(m)
                    todo.append(m)
        return False

    for (a, b), where in sorted(edges.items()):
        why = []
        if a not in rank:
            why.append(f"{a} is on no layer (add it to the table in scripts/check-layers.py)")
        elif b not in rank:
            why.append(f"{b} is on no layer (add it to the table in scripts/check-layers.py)")
        elif rank[b] > rank[a]:
            why.append(f"upward: {LAYERS[rank[a]][0]} includes {LAYERS[rank[b]][0]}")
        if reaches(b, a):
            why.append(f"circle: {b} includes {a} back")
        if why:
            out[f"{a} -> {b}"] = (why, where)
    return out


def tree_faults(root):
    """Folders the table and the tree (and the README's layout table) disagree on."""
    out = []
    listed = {f for _, folders in LAYERS for f in folders}
    holding = set()
    for d, dirs, files in os.walk(root):
        rel = os.path.relpath(d, root)
        if rel != "." and rel.split("/")[0] in UNCHECKED:
            dirs[:] = []
            continue
        if rel != "." and any(f.endswith(SOURCE) for f in files):
            holding.add(folder_of(rel + "/x"))
    for f in sorted(holding - listed):
        out.append(f"{f}/ holds code but is on no layer (add it to the table in scripts/check-layers.py)")
    for f in sorted(listed - holding):
        out.append(f"{f}/ is on a layer but holds no code (take it out of the table)")
    readme = os.path.join(root, "README.md")
    if os.path.exists(readme):
        with open(readme, encoding="utf-8") as fh:
            text = fh.read()
        start = text.find("## Layout")
        layout = text[start:text.find("\n## ", start + 1)] if start >= 0 else ""
        for f in sorted(listed & holding):
            if f"`{f}/" not in layout:
                out.append(f"{f}/ is missing from the README's layout table")
    return out


def read_known(path):
    known = set()
    if os.path.exists(path):
        with open(path) as fh:
            for line in fh:
                line = line.split("#", 1)[0].strip()
                if line:
                    known.add(" -> ".join(p.strip() for p in line.split("->")))
    return known


def main(argv):
    root = argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    known_path = os.path.join(root, "scripts", "layers-known.txt")
    found = faults(include_graph(root), rank_table())
    known = read_known(known_path)
    failed = False
    for edge, (why, where) in found.items():
        state = "known" if edge in known else "FAULT"
        failed |= edge not in known
        print(f"{state}: {edge}: {'; '.join(why)}")
        for w in where[:3 if edge in known else 20]:
            print(f"    {w}")
    for edge in sorted(known - set(found)):
        failed = True
        print(f"FAULT: {edge} is listed in scripts/layers-known.txt but no longer occurs: take it out")
    for fault in tree_faults(root):
        failed = True
        print(f"FAULT: {fault}")
    print(f"{len(found)} layering faults, {len(found.keys() - known)} new" if found
          else "every include goes downwards, and no folders include each other in a circle")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
