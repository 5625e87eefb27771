#!/usr/bin/env python3
"""The window side's layers point one way, read from the #include lines of the sources.

- win/ is the bottom: it includes nothing from ui/ (nor from the GUI driver or the tests), only
  the portable bottom it serves (calc/, and encoding/, whose Windows conversion it holds).
- ui/ has no cycle between its modules (a module is a .h with its .cpp), so each file can be
  read from the ones it uses, down to win/ and calc/.

Usage: layers_test.py SOURCE_DIR
"""
import pathlib
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def includes(path):
    return INCLUDE.findall(path.read_text(encoding="utf-8"))


def module(relative):
    """ui/main_window.cpp and ui/main_window.h are one module, ui/main_window."""
    return str(pathlib.PurePosixPath(relative).with_suffix(""))


def find_cycle(graph):
    """One cycle of the graph as a list of nodes, or None."""
    state = {}

    def visit(node, path):
        state[node] = "open"
        path.append(node)
        for target in sorted(graph.get(node, ())):
            if state.get(target) == "open":
                return path[path.index(target):] + [target]
            if target not in state:
                found = visit(target, path)
                if found:
                    return found
        path.pop()
        state[node] = "done"
        return None

    for node in sorted(graph):
        if node not in state:
            found = visit(node, [])
            if found:
                return found
    return None


def main():
    root = pathlib.Path(sys.argv[1])
    failures = []
    for path in sorted((root / "win").rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        for included in includes(path):
            if not included.startswith(("win/", "calc/", "encoding/")):
                failures.append(f"{path.relative_to(root)} includes {included}: win/ is the bottom")

    graph = {}
    for path in sorted((root / "ui").rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        source = module(path.relative_to(root).as_posix())
        for included in includes(path):
            target = module(included)
            if included.startswith("ui/") and target != source:
                graph.setdefault(source, set()).add(target)
    cycle = find_cycle(graph)
    if cycle:
        failures.append("ui/ modules include one another in a cycle: " + " -> ".join(cycle))

    for failure in failures:
        print("FAIL:", failure)
    if not failures:
        print(f"win/ includes nothing above it; {len(graph)} ui/ modules without a cycle")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
