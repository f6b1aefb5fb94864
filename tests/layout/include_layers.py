#!/usr/bin/env python3
"""Checks the arrows between the tree's layers, as its #include lines draw them.

Every project header is included by its layer path ("engine/IntCodecs.h");
each layer includes only the layers below it; the platform's public headers
(what platform/Afx.h includes) name no Qt type, and dialog code includes no
platform header that reaches Qt; nothing of the product includes or links the
test machinery; no two files include each other, however indirectly.
"""

import pathlib
import re
import sys

ROOT = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".").resolve()

# Include prefix -> folder.
PREFIXES = {
    "base": "base",
    "engine": "engine",
    "cipher": "cipher",
    "teaching": "teaching",
    "lessons": "lessons",
    "platform/testing": "app/platform/testing",
    "platform": "app/platform",
    "app": "app",
    "cli": "cli",
    "support": "tests/support",
    "bench": "bench",
    "fuzz": "fuzz",
}

# Layer of a file -> the layers it may include.
ALLOWED = {
    "base": set(),
    "engine": {"base"},
    "cipher": set(),
    "teaching": {"engine", "cipher", "base"},
    "lessons": {"engine", "cipher", "base"},
    "platform": {"base"},
    "platform/testing": {"platform", "base"},
    "app": {"app", "platform", "lessons", "teaching", "engine", "cipher", "base"},
    "cli": {"cli", "lessons", "teaching", "engine", "cipher", "base"},
    "fuzz": {"fuzz", "cli", "lessons", "teaching", "engine", "cipher", "base"},
}
PRODUCT = set(ALLOWED) - {"platform/testing", "fuzz"}

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^">]+)[">]', re.M)
QT_NAME = re.compile(r"\bQ[A-Z][A-Za-z]+\b")


def layer_of(path):
    rel = path.relative_to(ROOT).as_posix()
    for prefix, folder in PREFIXES.items():
        if rel.startswith(folder + "/") and prefix in ALLOWED:
            return prefix
    return None


def resolve(name):
    for prefix, folder in PREFIXES.items():
        if name.startswith(prefix + "/"):
            return prefix, ROOT / folder / name[len(prefix) + 1 :]
    return None, None


def main():
    files = [p for p in ROOT.rglob("*") if p.suffix in (".h", ".cpp") and "build" not in p.relative_to(ROOT).parts[:1]]
    files = [p for p in files if not p.relative_to(ROOT).parts[0].startswith(".")]
    problems = []
    edges = {}
    qt_includes = {}
    for path in files:
        text = path.read_text(encoding="utf-8")
        rel = path.relative_to(ROOT).as_posix()
        layer = layer_of(path)
        edges[path] = []
        qt_includes[path] = any(kind == "<" and name.startswith("Q") for kind, name in INCLUDE.findall(text))
        for kind, name in INCLUDE.findall(text):
            if kind == "<":
                continue
            target_layer, target = resolve(name)
            if target is None:
                problems.append(f"{rel}: \"{name}\" is not included by its layer path")
                continue
            if not target.is_file():
                problems.append(f"{rel}: \"{name}\" does not exist")
                continue
            edges[path].append(target)
            if layer is not None and target_layer not in ALLOWED[layer] and target_layer != layer:
                problems.append(f"{rel}: {layer} may not include {target_layer} (\"{name}\")")

    def reaches_qt(path, seen):
        if qt_includes.get(path):
            return True
        seen.add(path)
        return any(t not in seen and reaches_qt(t, seen) for t in edges.get(path, []))

    # The platform's public headers.
    public, todo = set(), [ROOT / "app/platform/Afx.h"]
    while todo:
        header = todo.pop()
        if header in public:
            continue
        public.add(header)
        todo.extend(t for t in edges.get(header, []) if layer_of(t) == "platform")
    for header in sorted(public):
        text = header.read_text(encoding="utf-8")
        rel = header.relative_to(ROOT).as_posix()
        if qt_includes[header] or QT_NAME.search(re.sub(r"//.*", "", text)):
            problems.append(f"{rel}: a public platform header names Qt")

    for path in files:
        if layer_of(path) != "app" or path.relative_to(ROOT).parts[1] == "tools":
            continue
        for target in edges[path]:
            if layer_of(target) == "platform" and reaches_qt(target, set()):
                problems.append(f"{path.relative_to(ROOT)}: includes {target.relative_to(ROOT)}, which reaches Qt")

    # Circles.
    state = {}

    def visit(path, stack):
        state[path] = "open"
        stack.append(path)
        for target in edges.get(path, []):
            if state.get(target) == "open":
                circle = stack[stack.index(target) :] + [target]
                problems.append("circle: " + " -> ".join(p.relative_to(ROOT).as_posix() for p in circle))
            elif target not in state:
                visit(target, stack)
        stack.pop()
        state[path] = "done"

    for path in files:
        if path not in state:
            visit(path, [])

    # Only tests and benchmarks link the test machinery.
    for cmake in ROOT.rglob("CMakeLists.txt"):
        rel = cmake.relative_to(ROOT).as_posix()
        if rel.startswith(("tests/", "bench/", "build")):
            continue
        text = cmake.read_text(encoding="utf-8")
        for target, libraries in re.findall(r"target_link_libraries\(\s*(\S+)([^)]*)\)", text):
            if target.startswith(("velantrix_platform_testing", "velantrix_test_")):
                continue
            if re.search(r"velantrix_(platform_testing|test_)", libraries):
                problems.append(f"{rel}: {target} links the test machinery")

    for problem in problems:
        print(problem)
    print(f"{len(files)} files checked, {len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
