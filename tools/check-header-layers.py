#!/usr/bin/env python3
"""Checks that the game folders' headers include each other without a cycle.

The game's classes call each other directly from their .cpp files, but a header may only include
headers of folders below its own, so the folders keep a one-way layering (util < core < the rest).
Prints the folder edges and exits 1, naming the cycle, when the headers form one.
"""
import pathlib
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"game/([a-z]+)/[^"]+"', re.MULTILINE)


def folder_edges(game_dir):
    edges = {}
    for header in sorted(game_dir.glob("*/*.h")):
        folder = header.parent.name
        for target in INCLUDE.findall(header.read_text(encoding="utf-8")):
            if target != folder:
                edges.setdefault(folder, {}).setdefault(target, []).append(header.name)
    return edges


def find_cycle(edges):
    state = {}
    path = []

    def visit(node):
        state[node] = "open"
        path.append(node)
        for nxt in sorted(edges.get(node, {})):
            if state.get(nxt) == "open":
                return path[path.index(nxt):] + [nxt]
            if nxt not in state:
                found = visit(nxt)
                if found:
                    return found
        state[node] = "done"
        path.pop()
        return None

    for node in sorted(edges):
        if node not in state:
            found = visit(node)
            if found:
                return found
    return None


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parent.parent)
    edges = folder_edges(root / "game")
    for folder, targets in sorted(edges.items()):
        for target, headers in sorted(targets.items()):
            print(f"{folder} -> {target} ({len(headers)} headers)")
    cycle = find_cycle(edges)
    if cycle:
        steps = []
        for a, b in zip(cycle, cycle[1:]):
            steps.append(f"{a} -> {b} (through {', '.join(edges[a][b][:3])})")
        print("the game folders' headers include each other in a cycle: " + "; ".join(steps))
        return 1
    print("the game folders' headers are layered without a cycle")
    return 0


if __name__ == "__main__":
    sys.exit(main())
