#!/usr/bin/env python3
"""The game's text catalogues: extract, merge and check them.

    scripts/lang.py extract [ROOT]   collect every text passed to tr/trc/trn/phrase into lang/stack-serve.pot
                                     (xgettext) and merge it into each lang/CODE.po (msgmerge)
    scripts/lang.py check [ROOT]     fail on a catalogue that is out of date, incomplete or unsafe
    scripts/lang.py page-texts OUT   the browser page's own messages in every language, as JSON

The check fails when: the template no longer matches the sources (run extract); msgfmt --check finds a
fault in a catalogue; a catalogue misses an entry of the template, leaves one untranslated or marked
fuzzy, or keeps an obsolete one; a translation's placeholders ("{coins}") differ from the English
text's; a translation holds a character the browser build's font leaves out (web/font-characters.txt).
Exit 0 when clean, 1 on a fault, 2 when the gettext tools are missing."""
import os
import re
import shutil
import subprocess
import sys
import tempfile

# Where the player's texts live: every folder of the game's code (the game, the engine, the platform
# back ends, the app), wherever a move puts them; not the tests, tools or the server.
NOT_SOURCES = {"tests", "bench", "build", "scripts", "cmake", "web", "server", "tools", "lang", "node_modules"}
KEYWORDS = ["--keyword=tr", "--keyword=trc:1c,2", "--keyword=trn:1,2", "--keyword=phrase"]
POT = "lang/stack-serve.pot"
# The browser page's own messages (its script and the words of its HTML it names).
PAGE_SCRIPT = "web/page/page.js"
PLACEHOLDER = re.compile(r"\{[A-Za-z_][A-Za-z0-9_]*\}")
# The pseudo-language's letters (engine/lang/Texts.cpp) are drawn too.
PSEUDO_LETTERS = "áçéíñöüýšžÅÇÉÎÑÖÜÝŠŽ[]~"


def sources(root):
    out = []
    top = sorted(d for d in os.listdir(root)
                 if os.path.isdir(os.path.join(root, d)) and not d.startswith(".") and d not in NOT_SOURCES)
    for d in top:
        for base, dirs, files in os.walk(os.path.join(root, d)):
            dirs.sort()
            for f in sorted(files):
                if f.endswith((".cpp", ".h")):
                    out.append(os.path.relpath(os.path.join(base, f), root))
    return sorted(out)


def make_pot(root, out_path):
    files = sources(root)
    with tempfile.NamedTemporaryFile("w", suffix=".txt", delete=False) as listing:
        listing.write("\n".join(files) + "\n")
    try:
        subprocess.run(["xgettext", "--language=C++", "--from-code=UTF-8", "--keyword", *KEYWORDS,
                        "--add-comments=TRANSLATORS:", "--add-location=file", "--sort-by-file",
                        "--package-name=stack-serve", "--no-wrap",
                        "--files-from", listing.name, "--output", out_path],
                       cwd=root, check=True)
    finally:
        os.unlink(listing.name)
    subprocess.run(["xgettext", "--language=JavaScript", "--from-code=UTF-8", "--keyword", "--keyword=tr",
                    "--keyword=phrase", "--add-location=file", "--no-wrap", "--join-existing", "--output", out_path,
                    PAGE_SCRIPT], cwd=root, check=True)
    # No creation date: a template that did not change stays byte for byte the same.
    with open(out_path, encoding="utf-8") as fh:
        text = fh.read()
    text = re.sub(r'"POT-Creation-Date: [^"]*"\n', "", text).replace("charset=CHARSET", "charset=UTF-8")
    with open(out_path, "w", encoding="utf-8") as fh:
        fh.write(text)


def unquote(s):
    s = s.strip()
    if not (s.startswith('"') and s.endswith('"')):
        raise ValueError(f"not a quoted string: {s}")
    body, out, i = s[1:-1], [], 0
    escapes = {"n": "\n", "t": "\t", '"': '"', "\\": "\\", "r": "\r"}
    while i < len(body):
        c = body[i]
        if c == "\\" and i + 1 < len(body):
            out.append(escapes.get(body[i + 1], body[i + 1]))
            i += 2
        else:
            out.append(c)
            i += 1
    return "".join(out)


def parse_po(path):
    """The entries of a catalogue as gettext's tools write it (one block per entry, blank lines between),
    without the header: dicts with ctx, id, plural, str (form -> text), fuzzy, obsolete."""
    with open(path, encoding="utf-8") as fh:
        blocks = fh.read().split("\n\n")
    entries = []
    for block in blocks:
        e = {"ctx": None, "id": None, "plural": None, "str": {}, "fuzzy": False, "obsolete": False, "refs": []}
        field = None
        for line in block.splitlines():
            if line.startswith("#:"):
                e["refs"] += line[2:].split()
                continue
            if line.startswith("#~"):
                e["obsolete"] = True
                line = line[2:].lstrip()
            if line.startswith("#,"):
                e["fuzzy"] = e["fuzzy"] or "fuzzy" in line
                continue
            if not line.strip() or line.startswith("#"):
                continue
            m = re.match(r"(msgctxt|msgid_plural|msgid|msgstr(?:\[(\d+)\])?)\s+(.*)", line)
            if m:
                key, idx, rest = m.group(1), m.group(2), m.group(3)
                if key.startswith("msgstr"):
                    field = ("str", int(idx) if idx is not None else 0)
                    e["str"][field[1]] = unquote(rest)
                else:
                    field = ({"msgctxt": "ctx", "msgid": "id", "msgid_plural": "plural"}[key],)
                    e[field[0]] = unquote(rest)
            elif line.lstrip().startswith('"') and field:
                if field[0] == "str":
                    e["str"][field[1]] += unquote(line)
                else:
                    e[field[0]] += unquote(line)
        if e["id"] is None or (e["id"] == "" and e["ctx"] is None):
            continue
        entries.append(e)
    return entries


def font_ranges(root):
    ranges = []
    with open(os.path.join(root, "web/font-characters.txt"), encoding="utf-8") as fh:
        for line in fh:
            line = line.split("#", 1)[0]
            for tok in line.split():
                a, _, b = tok[2:].partition("-")
                ranges.append((int(a, 16), int(b or a, 16)))
    return ranges


def in_font(ch, ranges):
    c = ord(ch)
    return ch == "\n" or any(a <= c <= b for a, b in ranges)


def check(root):
    faults = []
    for tool in ("xgettext", "msgfmt", "msgcmp"):
        if not shutil.which(tool):
            print(f"lang: {tool} is missing (scripts/setup.sh installs gettext)", file=sys.stderr)
            return 2
    with tempfile.TemporaryDirectory() as tmp:
        fresh = os.path.join(tmp, "fresh.pot")
        make_pot(root, fresh)
        want = {(e["ctx"], e["id"], e["plural"]) for e in parse_po(fresh)}
        have = {(e["ctx"], e["id"], e["plural"]) for e in parse_po(os.path.join(root, POT))}
        for ctx, mid, _ in sorted(want - have, key=str):
            faults.append(f"{POT}: lacks {mid!r}" + (f" ({ctx})" if ctx else "") + ": run scripts/lang.py extract")
        for ctx, mid, _ in sorted(have - want, key=str):
            faults.append(f"{POT}: still holds {mid!r}, no longer in the code: run scripts/lang.py extract")
        ranges = font_ranges(root)
        for ch in PSEUDO_LETTERS:
            if not in_font(ch, ranges):
                faults.append(f"web/font-characters.txt: lacks the pseudo-language's {ch!r}")
        pos = sorted(f for f in os.listdir(os.path.join(root, "lang")) if f.endswith(".po"))
        for po in pos:
            path = os.path.join(root, "lang", po)
            rel = f"lang/{po}"
            r = subprocess.run(["msgfmt", "--check", "-o", os.devnull, path], capture_output=True, text=True)
            if r.returncode != 0:
                faults.append(f"{rel}: msgfmt --check: {r.stderr.strip()}")
            r = subprocess.run(["msgcmp", path, os.path.join(root, POT)], capture_output=True, text=True)
            if r.returncode != 0:
                faults.append(f"{rel}: msgcmp: {r.stderr.strip()}")
            for e in parse_po(path):
                where = f"{rel}: {e['id']!r}" + (f" ({e['ctx']})" if e["ctx"] else "")
                if e["obsolete"]:
                    faults.append(f"{where}: obsolete entry (run scripts/lang.py extract)")
                    continue
                if e["fuzzy"]:
                    faults.append(f"{where}: marked fuzzy: check the translation and drop the mark")
                strs = [e["str"][k] for k in sorted(e["str"])]
                if not strs or any(s == "" for s in strs):
                    faults.append(f"{where}: untranslated")
                    continue
                english = sorted(PLACEHOLDER.findall(e["id"]))
                if e["plural"] is not None:
                    english_many = sorted(PLACEHOLDER.findall(e["plural"]))
                    for i, s in enumerate(strs):
                        got = sorted(PLACEHOLDER.findall(s))
                        # A singular form may leave its count out ("one customer").
                        if got != english_many and got != english:
                            faults.append(f"{where}: form {i} has placeholders {got}, the English {english_many}")
                else:
                    got = sorted(PLACEHOLDER.findall(strs[0]))
                    if got != english:
                        faults.append(f"{where}: placeholders {got}, the English {english}")
                for s in strs:
                    for ch in s:
                        if not in_font(ch, ranges):
                            faults.append(f"{where}: {ch!r} (U+{ord(ch):04X}) is not in web/font-characters.txt")
    for f in faults:
        print(f)
    if faults:
        print(f"lang: {len(faults)} fault(s)", file=sys.stderr)
        return 1
    print(f"lang: {len(pos)} catalogues complete")
    return 0


def extract(root):
    make_pot(root, os.path.join(root, POT))
    for po in sorted(f for f in os.listdir(os.path.join(root, "lang")) if f.endswith(".po")):
        subprocess.run(["msgmerge", "--quiet", "--update", "--backup=none", "--no-fuzzy-matching",
                        "--add-location=file", "--no-wrap", os.path.join(root, "lang", po), os.path.join(root, POT)],
                       check=True)
        # Texts no longer in the code go (their translations stay in the history).
        path = os.path.join(root, "lang", po)
        subprocess.run(["msgattrib", "--no-obsolete", "--no-wrap", "--output-file", path, path], check=True)
    return 0


def page_texts(root, out_path):
    """{code: {english: translation}} for the page script's messages, from each catalogue."""
    import json
    texts = {}
    for po in sorted(f for f in os.listdir(os.path.join(root, "lang")) if f.endswith(".po")):
        table = {}
        for e in parse_po(os.path.join(root, "lang", po)):
            if e["obsolete"] or e["fuzzy"] or e["plural"] is not None or PAGE_SCRIPT not in e["refs"]:
                continue
            if e["str"].get(0):
                table[e["id"]] = e["str"][0]
        texts[po[:-3]] = table
    with open(out_path, "w", encoding="utf-8") as fh:
        json.dump(texts, fh, ensure_ascii=False, sort_keys=True, separators=(",", ":"))
        fh.write("\n")
    return 0


def main(argv):
    if len(argv) < 2 or argv[1] not in ("extract", "check", "page-texts") or (argv[1] == "page-texts" and len(argv) < 3):
        print(__doc__, file=sys.stderr)
        return 2
    if argv[1] == "page-texts":
        return page_texts(os.path.abspath(os.path.join(os.path.dirname(__file__), "..")), argv[2])
    root = os.path.abspath(argv[2] if len(argv) > 2 else os.path.join(os.path.dirname(__file__), ".."))
    return extract(root) if argv[1] == "extract" else check(root)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
