#!/usr/bin/env python3
"""Counts each registered game's own lines of code, so that the weight of a game stays in sight.

A game's own lines are those of its folder's .cpp and .h files plus the family files that only it
uses; a line counts when it is neither blank nor comment. "Uses" follows the quoted includes from
the game's folder through the family's files (a family .cpp comes with its .h), over every game
folder of the family, registered or not. A game that is a family of its own (pai gow, video poker)
owns its whole folder. Counted apart: the QML the game alone instantiates (the template paths its
own code names, and the components of the same folder those files use, kit and theme excluded),
and its rules texts (the non-blank lines of assets/texts/rules/<Scene>.txt and of its rules.<Scene>
entry in assets/texts/en.json).

  tools/game-lines.py              the table a game, the median and the table a family
  tools/game-lines.py --markdown   the same as Markdown, for docs/adding-a-game.md
  tools/game-lines.py --files      also each game's counted files and the family files no game uses
"""

import argparse
import json
import pathlib
import re
import statistics
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
LAYERS = ["engine", "shell", "online", "cards", "stats", "tablekit", "games", "app"]
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)
ENTRY = re.compile(r"\{\s*GameType::(\w+),\s*games::(\w+)")
IDENTITY = re.compile(r'\{(\w+),\s*"([^"]*)",\s*"([^"]*)"')
LITERAL = re.compile(r'"([A-Za-z_]\w*/[A-Za-z_]\w*)"')
QML_USE = re.compile(r"\b([A-Z]\w*)\s*\{")
SHARED_QML = ("kit", "Baize")


def without_comments(text: str) -> str:
    """The text with its comments blanked, lines kept (C++ and QML share the comment syntax)."""
    out, i, n, quote = [], 0, len(text), None
    while i < n:
        c = text[i]
        if quote:
            step = 2 if c == "\\" and text[i + 1 : i + 2] != "\n" else 1
            out.append(text[i : i + step])
            if c == quote or c == "\n":
                quote = None
            i += step
        elif text.startswith("//", i):
            while i < n and text[i] != "\n":
                i += 1
        elif text.startswith("/*", i):
            end = text.find("*/", i + 2)
            end = n if end < 0 else end + 2
            out.append("\n" * text.count("\n", i, end))
            i = end
        else:
            # A quote after a digit separates digits (1'000), it opens nothing.
            if c in "\"'" and not (c == "'" and i and text[i - 1].isalnum()):
                quote = c
            out.append(c)
            i += 1
    return "".join(out)


def code_lines(text: str) -> int:
    return sum(1 for line in without_comments(text).splitlines() if line.strip())


class Tree:
    """The product's sources, their includes and their line counts, read once."""

    def __init__(self):
        self.lines: dict[str, int] = {}
        self.includes: dict[str, list[str]] = {}
        self.text: dict[str, str] = {}
        for layer in LAYERS:
            for file in sorted((ROOT / layer).rglob("*")):
                if file.suffix in (".h", ".cpp"):
                    path = file.relative_to(ROOT).as_posix()
                    text = file.read_text(encoding="utf-8")
                    self.text[path] = without_comments(text)
                    self.lines[path] = code_lines(text)
                    self.includes[path] = INCLUDE.findall(text)

    def unit(self, path: str) -> list[str]:
        """A header with its source, or a source with its header."""
        stem = path.rsplit(".", 1)[0]
        return [p for p in (stem + ".h", stem + ".cpp") if p in self.lines]

    def reached(self, start: list[str], inside: str) -> set[str]:
        """The files below `inside` reached from `start` by includes, whole units at a time."""
        seen: set[str] = set()
        todo = list(start)
        while todo:
            path = todo.pop()
            for file in self.unit(path) or [path]:
                if file in seen or file not in self.lines:
                    continue
                seen.add(file)
                todo.extend(t for t in self.includes[file] if t.startswith(inside))
        return seen


def folder_files(tree: Tree, folder: str) -> list[str]:
    return [p for p in tree.lines if p.startswith(folder + "/")]


def family_files(tree: Tree, family: str) -> list[str]:
    return [p for p in tree.lines if p.startswith(family + "/") and "/" not in p[len(family) + 1 :]]


def game_folders(tree: Tree, family: str) -> list[str]:
    return sorted({p.rsplit("/", 1)[0] for p in tree.lines if p.startswith(family + "/") and p.count("/") >= 3})


def qml_graph() -> dict[str, list[str]]:
    """Each QML template (by its path without .qml) and the same-folder components it uses."""
    base = ROOT / "assets" / "qml"
    graph = {}
    for file in base.rglob("*.qml"):
        name = file.relative_to(base).with_suffix("").as_posix()
        folder = name.rsplit("/", 1)[0]
        used = {f"{folder}/{t}" for t in QML_USE.findall(file.read_text(encoding="utf-8"))}
        graph[name] = sorted(used - {name})
    return {name: [u for u in used if u in graph] for name, used in graph.items()}


def qml_reached(graph: dict[str, list[str]], texts: list[str]) -> set[str]:
    todo = [t for text in texts for t in LITERAL.findall(text) if t in graph]
    seen: set[str] = set()
    while todo:
        name = todo.pop()
        if name in seen or name.split("/")[0] in SHARED_QML:
            continue
        seen.add(name)
        todo.extend(graph[name])
    return seen


def qml_lines(name: str) -> int:
    return code_lines((ROOT / "assets" / "qml" / (name + ".qml")).read_text(encoding="utf-8"))


def text_lines(file: pathlib.Path) -> int:
    return sum(1 for line in file.read_text(encoding="utf-8").splitlines() if line.strip())


def rules_lines(scene: str, texts: dict, code: list[str]) -> int:
    """The rules page, the help entry, and any folder of texts the game's own code loads."""
    file = ROOT / "assets" / "texts" / "rules" / (scene + ".txt")
    count = text_lines(file) if file.exists() else 0
    count += sum(1 for line in texts.get("rules." + scene, "").split("\n") if line.strip())
    folders = {m for text in code for m in re.findall(r'"texts/(\w+)/', text)}
    return count + sum(text_lines(f) for d in folders for f in (ROOT / "assets" / "texts" / d).glob("*.txt"))


def registered(tree: Tree) -> list[dict]:
    """Each game of app/game_registry.cpp with its folder, found by the file that defines its builder."""
    registry = without_comments((ROOT / "app" / "game_registry.cpp").read_text(encoding="utf-8"))
    identity = {m[0]: (m[1], m[2]) for m in IDENTITY.findall((ROOT / "shell" / "game_identity.cpp").read_text())}
    sources = [p for p in tree.text if p.startswith("games/") and p.endswith(".cpp")]
    games = []
    for kind, builder in ENTRY.findall(registry):
        defined = re.compile(rf"\bvoid\s+(?:games::)?{builder}\s*\([^)]*\)\s*\{{")
        source = next((p for p in sources if defined.search(tree.text[p])), None)
        if source is None:
            sys.exit(f"game-lines: no source under games/ defines {builder}")
        folder = source.rsplit("/", 1)[0]
        name, scene = identity.get(kind, (kind, kind))
        games.append({"type": kind, "name": name, "scene": scene, "folder": folder})
    return games


def measure(tree: Tree) -> tuple[list[dict], list[dict]]:
    games = registered(tree)
    families = sorted({g["folder"].split("/")[1] for g in games} | {p.split("/")[1] for p in tree.lines if p.startswith("games/")})
    by_folder = {g["folder"]: g for g in games}
    graph = qml_graph()
    texts = json.loads((ROOT / "assets" / "texts" / "en.json").read_text(encoding="utf-8"))
    family_rows = []
    owned: dict[str, list[str]] = {}
    for family in families:
        root = "games/" + family
        folders = game_folders(tree, root)
        if not folders:
            if root in by_folder:
                owned[root] = folder_files(tree, root)
                family_rows.append({"family": family, "shared": 0, "unused": [], "unregistered": []})
            continue
        shared = family_files(tree, root)
        users: dict[str, set[str]] = {p: set() for p in shared}
        for folder in folders:
            for path in tree.reached(folder_files(tree, folder), root + "/"):
                if path in users:
                    users[path].add(folder)
        for folder in folders:
            owned[folder] = folder_files(tree, folder) + sorted(p for p in shared if users[p] == {folder})
        common = [p for p in shared if len(users[p]) > 1]
        family_rows.append(
            {
                "family": family,
                "shared": sum(tree.lines[p] for p in common),
                "unused": sorted(p for p in shared if not users[p]),
                "unregistered": [f for f in folders if f not in by_folder],
            }
        )
    # A QML file belongs to a game when only that game's own code reaches it.
    qml_users: dict[str, set[str]] = {}
    own_file = {p: folder for folder, files in owned.items() for p in files}
    for path, text in tree.text.items():
        for name in qml_reached(graph, [text]):
            qml_users.setdefault(name, set()).add(own_file.get(path, path))
    rows = []
    for game in games:
        files = owned[game["folder"]]
        inside = [p for p in files if p.startswith(game["folder"] + "/")]
        qml = sorted(n for n, u in qml_users.items() if u == {game["folder"]})
        rows.append(
            game
            | {
                "files": files,
                "folder_lines": sum(tree.lines[p] for p in inside),
                "family_lines": sum(tree.lines[p] for p in files if p not in inside),
                "own": sum(tree.lines[p] for p in files),
                "qml_files": qml,
                "qml": sum(qml_lines(n) for n in qml),
                "rules": rules_lines(game["scene"], texts, [tree.text[p] for p in files]),
            }
        )
    for family in family_rows:
        mine = [r["own"] for r in rows if r["folder"].split("/")[1] == family["family"]]
        family["games"] = len(mine)
        family["median"] = statistics.median(mine) if mine else 0
        family["total"] = sum(mine)
    for family in family_rows:
        family["unregistered"] = [(f, sum(tree.lines[p] for p in owned[f])) for f in family["unregistered"]]
    return rows, family_rows


def table(headers: list[str], body: list[list], markdown: bool) -> str:
    cells = [[str(c) for c in row] for row in [headers] + body]
    numeric = [all(isinstance(row[i], (int, float)) for row in body) for i in range(len(headers))]
    if markdown:
        lines = ["| " + " | ".join(row) + " |" for row in cells]
        lines.insert(1, "|" + "|".join("---:" if n else "---" for n in numeric) + "|")
        return "\n".join(lines)
    widths = [max(len(row[i]) for row in cells) for i in range(len(headers))]
    fmt = lambda row: "  ".join(c.rjust(w) if n else c.ljust(w) for c, w, n in zip(row, widths, numeric))
    return "\n".join([fmt(cells[0]), fmt(["-" * w for w in widths])] + [fmt(r) for r in cells[1:]])


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--markdown", action="store_true", help="print Markdown tables")
    parser.add_argument("--files", action="store_true", help="list each game's counted files too")
    args = parser.parse_args()
    tree = Tree()
    rows, families = measure(tree)
    rows.sort(key=lambda r: (r["folder"].split("/")[1], -r["own"]))
    body = [
        [r["scene"], r["folder"].removeprefix("games/"), r["folder_lines"], r["family_lines"], r["own"], r["qml"], r["rules"]]
        for r in rows
    ]
    print(table(["Game", "Folder", "In folder", "Family, its alone", "Own", "QML", "Rules text"], body, args.markdown))
    print()
    median = statistics.median(r["own"] for r in rows)
    print(f"{len(rows)} games; median own lines {median:g}; {sum(r['own'] > 400 for r in rows)} above 400")
    print()
    body = [[f["family"], f["games"], f["shared"], f["median"], f["total"]] for f in families]
    print(table(["Family", "Games", "Shared lines", "Median own", "Games' own, total"], body, args.markdown))
    notes = [f"{folder}: {lines} own lines, no registered game" for f in families for folder, lines in f["unregistered"]]
    notes += [f"{p}: no game includes it" for f in families for p in f["unused"]]
    if notes:
        print()
        print("\n".join(notes))
    if args.files:
        for r in rows:
            print(f"\n{r['name']} ({r['own']}):")
            for p in r["files"]:
                print(f"  {tree.lines[p]:5}  {p}")
            for n in r["qml_files"]:
                print(f"  {qml_lines(n):5}  assets/qml/{n}.qml")
    return 0


if __name__ == "__main__":
    sys.exit(main())
