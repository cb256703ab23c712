#!/usr/bin/env python3
"""Checks that the game's folders depend one way, as their CMake files declare.

Every folder under game/ with a CMakeLists.txt is one library (dd_module(NAME DEPS ...)). A
source file that includes a header of another game library must name that library among its
own library's DEPS, and the declared dependencies between game libraries must have no cycle.
The executable's main.cpp links everything and is not checked.

Usage: check_game_deps.py SOURCE_ROOT    (exit 0 when clean, 1 with one line per fault)
"""
import os
import re
import sys

MODULE = re.compile(r"dd_module\(\s*(\w+)(.*?)\)", re.S)
INCLUDE = re.compile(r'^\s*#\s*include\s+"(game/[^"]+)"', re.M)


def read_modules(root):
    """Maps each game folder (relative, e.g. 'game/flow') to (library name, declared deps)."""
    modules = {}
    for folder, _, files in os.walk(os.path.join(root, "game")):
        if "CMakeLists.txt" not in files:
            continue
        with open(os.path.join(folder, "CMakeLists.txt"), encoding="utf-8") as f:
            match = MODULE.search(f.read())
        if not match:
            continue
        words = match.group(2).split()
        deps = set(words[words.index("DEPS") + 1:]) if "DEPS" in words else set()
        modules[os.path.relpath(folder, root)] = (match.group(1), {d for d in deps if d.startswith("game_")})
    return modules


def owner(path, modules):
    """The library folder a file belongs to: the deepest game folder with a CMake file holding it."""
    folder = os.path.dirname(path)
    while folder and folder not in modules:
        folder = os.path.dirname(folder)
    return folder or None


def undeclared_includes(root, modules):
    faults = []
    for folder in sorted(modules):
        name, deps = modules[folder]
        for entry in sorted(os.listdir(os.path.join(root, folder))):
            if not entry.endswith((".h", ".cpp")):
                continue
            path = os.path.join(folder, entry)
            with open(os.path.join(root, path), encoding="utf-8") as f:
                text = f.read()
            for include in INCLUDE.findall(text):
                target = owner(include, modules)
                if target is None or target == folder:
                    continue
                target_name = modules[target][0]
                if target_name not in deps:
                    faults.append(f"{path} includes {include}, but {name} does not declare {target_name}")
    return faults


def cycles(modules):
    graph = {name: deps for name, deps in modules.values()}
    faults, state = [], {}

    def visit(node, trail):
        state[node] = "open"
        for dep in sorted(graph.get(node, ())):
            if state.get(dep) == "open":
                loop = trail[trail.index(dep):] + [dep]
                faults.append("dependency cycle: " + " -> ".join(loop))
            elif dep not in state:
                visit(dep, trail + [dep])
        state[node] = "done"

    for node in sorted(graph):
        if node not in state:
            visit(node, [node])
    return faults


def main(argv):
    if len(argv) != 2:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    modules = read_modules(argv[1])
    if not modules:
        print(f"no game libraries found under {argv[1]}/game", file=sys.stderr)
        return 2
    faults = undeclared_includes(argv[1], modules) + cycles(modules)
    for fault in faults:
        print(fault)
    if not faults:
        print(f"{len(modules)} game libraries depend one way, as declared")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
