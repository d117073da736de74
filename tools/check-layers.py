#!/usr/bin/env python3
"""Checks every #include of the product's code against its layers.

Each top folder may include only itself and the folders to its left:
engine, shell, online, cards, stats, tablekit, games, app. Inside games/ a family folder and its
games may include the family's own files, a game only its own folder besides, and no family
another. Qt is included only by engine/qt/, engine's and online's source files and app/main.cpp,
so game code stays plain C++ and compiles fast. Prints each include against the rules and exits
1 if there is one. tests/ and tools/ may include anything.
"""

import pathlib
import re
import sys

LAYERS = ["engine", "shell", "online", "cards", "stats", "tablekit", "games", "app"]
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
QT_HEADER = re.compile(r"^Q[A-Za-z]*(/|$)")


def qt_allowed(path: pathlib.PurePosixPath) -> bool:
    parts = path.parts
    if parts[0] == "engine" and len(parts) > 2 and parts[1] == "qt":
        return True
    if parts[0] in ("engine", "online") and len(parts) == 2 and path.suffix == ".cpp":
        return True
    return str(path) == "app/main.cpp"


def game_folder(path: pathlib.PurePosixPath):
    """(family, game or None) of a path under games/; None outside a family."""
    parts = path.parts
    if parts[0] != "games" or len(parts) < 3:
        return None
    return parts[1], parts[2] if len(parts) > 3 else None


def fault(path: pathlib.PurePosixPath, target: str) -> str | None:
    """Why `path` may not include the quoted header `target`, or None when it may."""
    layer = path.parts[0]
    other = target.split("/")[0]
    if other not in LAYERS:
        return "includes a header by a path outside the layers"
    if LAYERS.index(other) > LAYERS.index(layer):
        return f"{layer}/ includes {other}/, a layer above it"
    if layer == "games" and other == "games":
        mine = game_folder(path)
        theirs = game_folder(pathlib.PurePosixPath(target))
        if mine is None or theirs is None:
            return "games/ holds only family folders"
        if mine[0] != theirs[0]:
            return f"family {mine[0]} includes family {theirs[0]}"
        if theirs[1] is not None and theirs[1] != mine[1]:
            return f"{'family ' + mine[0] if mine[1] is None else 'game ' + mine[1]} includes game {theirs[1]}"
    return None


def main() -> int:
    root = pathlib.Path(__file__).resolve().parent.parent
    faults = []
    for layer in LAYERS:
        for file in sorted((root / layer).rglob("*")):
            if file.suffix not in (".h", ".cpp"):
                continue
            path = pathlib.PurePosixPath(file.relative_to(root).as_posix())
            for number, line in enumerate(file.read_text(encoding="utf-8").splitlines(), 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                quoted, target = match.group(1) == '"', match.group(2)
                if quoted:
                    why = fault(path, target)
                elif QT_HEADER.match(target) and not qt_allowed(path):
                    why = "includes Qt outside engine sources, online adapters and main"
                else:
                    why = None
                if why:
                    faults.append(f"{path}:{number}: {target}: {why}")
    for line in faults:
        print(line)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
