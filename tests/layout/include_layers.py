#!/usr/bin/env python3
"""Checks the arrows between the tree's layers, as the #include lines and the CMake links draw them.

Folder = include path: every header of ours is included by its path from the
root of the tree, in quotes ("engine/IntCodecs.h", "tests/support/TempDriveC.h").
Each layer includes only the layers it builds on; Qt is included only where the
tables below allow it, and dialog code reaches Qt neither directly nor through
a platform header; the platform's public headers (what platform/Afx.h
includes) name no Qt type; nothing of the product includes tests/ or bench/;
no two files include each other, however indirectly.

The CMakeLists are read too: sources are listed explicitly (no file(GLOB));
a target links only the layers its own layer builds on; below the platform
nothing links Qt; nothing of the product links the test rig
(velantrix_platform_testing) or a library of tests/ or bench/; and a target
that includes a header of another library links that library, directly or
through a PUBLIC or INTERFACE link. Variables, foreach loops and while loops
over list(POP_FRONT) are followed; both branches of an if count.
"""

import pathlib
import re
import sys

ROOT = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".").resolve()

# Layer (its folder) -> the layers it builds on: what it may include and link.
PRODUCT_LAYERS = {
    "base": set(),
    "engine": {"base"},
    "cipher": set(),
    "teaching": {"engine", "cipher", "base"},
    "lessons": {"engine", "cipher", "base"},
    "platform": {"base"},
    "app": {"teaching", "lessons", "platform", "engine", "cipher", "base"},
    "app/tools": {"app", "teaching", "lessons", "platform", "engine", "cipher", "base"},
    "lab": {"teaching", "lessons", "engine", "cipher", "base"},
    "cli": {"teaching", "lessons", "engine", "cipher", "base"},
}
PRODUCT = set(PRODUCT_LAYERS)
ALLOWED = dict(PRODUCT_LAYERS)
ALLOWED["platform/testing"] = {"platform", "base"}
ALLOWED["fuzz"] = {"cli", "teaching", "lessons", "engine", "cipher", "base"}
ALLOWED["tests/support"] = (PRODUCT - {"app/tools"}) | {"platform/testing"}
# tests/<layer>/ and bench/<layer>/: that layer, what it builds on, tests/support and,
# when the platform is among them, its test rig. tests/faults/ tries the CLI's and the engine's files.
TEST_SUBJECTS = {"faults": "cli"}
for group in ("tests", "bench"):
    for subject in PRODUCT - {"app/tools"}:
        below = {subject} | PRODUCT_LAYERS[subject]
        ALLOWED[f"{group}/{subject}"] = below | {"tests/support"} | ({"platform/testing"} if "platform" in below else set())
    for folder, subject in TEST_SUBJECTS.items():
        ALLOWED[f"{group}/{folder}"] = ALLOWED[f"{group}/{subject}"]
# Where Qt may be included and linked. Dialog code (app/) goes through the platform;
# lab/ shows its views in plain Qt.
QT_LAYERS = {"platform", "platform/testing", "app/tools", "lab", "tests/support"} | {
    f"tests/{layer}" for layer in ("platform", "app", "lab")
}
# Below the platform: neither Qt nor the dialog platform.
BELOW_PLATFORM = {"base", "engine", "cipher", "teaching", "lessons", "cli"}
# External libraries only these layers link (besides their tests).
ONLY_IN = {"CLI11::": {"cli"}}

# The first folders of our include paths: the tables' and whatever else the tree holds.
OURS = {"base", "engine", "cipher", "teaching", "lessons", "platform", "app", "lab", "cli", "fuzz", "tests", "bench"}
OURS |= {p.name for p in ROOT.iterdir() if p.is_dir() and not p.name.startswith((".", "build"))}
LAYER_FOLDERS = sorted(ALLOWED, key=len, reverse=True)

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^">]+)[">]', re.M)
QT_HEADER = re.compile(r"^(Q[A-Z]|Qt[A-Z]|Qt[A-Za-z]*/|qpa/)")
QT_NAME = re.compile(r"\bQ[A-Z][A-Za-z]+\b")
BUILD = "<build>"


def layer_of(rel):
    for folder in LAYER_FOLDERS:
        if rel.startswith(folder + "/"):
            return folder
    return None


def ours(name):
    return name.split("/", 1)[0] in OURS and "/" in name


def skipped(rel_parts):
    return rel_parts[0].startswith((".", "build"))


# ---- CMake -------------------------------------------------------------------------------

COMMAND = re.compile(r"\b([A-Za-z_][A-Za-z0-9_]*)\s*\(")
TOKEN = re.compile(r'"((?:[^"\\]|\\.)*)"|([^\s"]+)')
TARGET_KEYWORDS = {"STATIC", "SHARED", "OBJECT", "INTERFACE", "MODULE", "IMPORTED", "ALIAS", "GLOBAL",
                   "EXCLUDE_FROM_ALL", "WIN32", "MACOSX_BUNDLE"}
LINK_SCOPES = {"PUBLIC", "PRIVATE", "INTERFACE", "LINK_PUBLIC", "LINK_PRIVATE", "LINK_INTERFACE_LIBRARIES"}


def without_comments(text):
    out, i, quoted = [], 0, False
    while i < len(text):
        c = text[i]
        if quoted and c == "\\":
            out.append(text[i : i + 2])
            i += 2
            continue
        if c == '"':
            quoted = not quoted
        elif c == "#" and not quoted:
            end = text.find("\n", i)
            i = len(text) if end < 0 else end
            continue
        out.append(c)
        i += 1
    return "".join(out)


def cmake_commands(text):
    """(name, [arguments], line) of each command, comments dropped, parentheses balanced."""
    text = without_comments(text)
    pos = 0
    while True:
        match = COMMAND.search(text, pos)
        if not match:
            return
        depth, i = 1, match.end()
        while i < len(text) and depth:
            if text[i] == '"':
                i = text.index('"', i + 1) if '"' in text[i + 1 :] else len(text)
            elif text[i] == "(":
                depth += 1
            elif text[i] == ")":
                depth -= 1
            i += 1
        body = text[match.end() : i - 1]
        args = [quoted if quoted else bare for quoted, bare in TOKEN.findall(body)]
        yield match.group(1).lower(), args, text.count("\n", 0, match.start()) + 1
        pos = i


def link_names(argument):
    """Target names in a target_link_libraries argument, generator expressions unwrapped."""
    match = re.fullmatch(r"\$<(?:LINK_LIBRARY:[A-Z_]+,|LINK_ONLY:|TARGET_OBJECTS:)([^>]*)>", argument)
    if match:
        return match.group(1).split(",")
    return [] if "$<" in argument or argument in LINK_SCOPES or argument in ("debug", "optimized", "general") else [argument]


class Target:
    def __init__(self, name, cmake):
        self.name, self.cmake = name, cmake
        self.sources, self.links, self.usage_links = [], [], []
        self.layer = None


def read_cmake(problems):
    targets, generated = {}, set()
    for cmake in sorted(ROOT.rglob("CMakeLists.txt")):
        rel_parts = cmake.relative_to(ROOT).parts
        if skipped(rel_parts):
            continue
        rel = cmake.relative_to(ROOT).as_posix()
        folder = cmake.parent.relative_to(ROOT).as_posix()
        folder = "" if folder == "." else folder
        variables = {
            "CMAKE_CURRENT_SOURCE_DIR": [str(cmake.parent)],
            "PROJECT_SOURCE_DIR": [str(ROOT)],
            "CMAKE_CURRENT_BINARY_DIR": [f"{BUILD}/{folder}".rstrip("/")],
            "PROJECT_BINARY_DIR": [BUILD],
        }

        def expand(args):
            out = []
            for arg in args:
                whole = re.fullmatch(r"\$\{(\w+)\}", arg)
                if whole and whole.group(1) in variables:
                    out.extend(variables[whole.group(1)])
                    continue
                out.append(re.sub(r"\$\{(\w+)\}", lambda m: ";".join(variables.get(m.group(1), [m.group(0)])), arg))
            return out

        def source_path(arg):
            path = pathlib.Path(arg) if arg.startswith("/") else cmake.parent / arg
            try:
                return path.resolve().relative_to(ROOT).as_posix()
            except ValueError:
                return None

        def block_end(commands, i, opening, closing):
            depth = 0
            for j in range(i, len(commands)):
                depth += commands[j][0] == opening
                depth -= commands[j][0] == closing
                if depth == 0:
                    return j
            return len(commands)

        def run(commands):
            i = 0
            while i < len(commands):
                command, args, line = commands[i]
                if command in ("foreach", "while"):
                    end = block_end(commands, i, command, "end" + command)
                    body = commands[i + 1 : end]
                    for values in loop(command, args, body):
                        variables.update(values)
                        run(body)
                    i = end + 1
                    continue
                one(command, args, line)
                i += 1

        def loop(command, args, body):
            """The variables of each pass: foreach over items or lists; while over a list
            taken apart by list(POP_FRONT) at the top of its body. Other loops run once."""
            if command == "foreach" and args:
                items, kind = [], "ITEMS"
                for arg in args[1:]:
                    if arg in ("IN", "LISTS", "ITEMS"):
                        kind = "ITEMS" if arg == "IN" else arg
                    elif kind == "LISTS":
                        items.extend(variables.get(arg, []))
                    else:
                        items.extend(expand([arg]))
                return [{args[0]: [item]} for item in items]
            if command == "while" and body and body[0][0] == "list" and body[0][1][:1] == ["POP_FRONT"]:
                names = body[0][1][2:]
                values = list(variables.get(body[0][1][1], []))
                passes = [values[k : k + len(names)] for k in range(0, len(values), len(names))]
                return [{n: [v] for n, v in zip(names, chunk)} for chunk in passes]
            return [{}]

        def one(command, args, line):
            if command == "file" and args and args[0] in ("GLOB", "GLOB_RECURSE"):
                problems.append(f"{rel}:{line}: file({args[0]}): list the sources explicitly")
            if command == "set" and args:
                values = args[1:]
                for keyword in ("CACHE", "PARENT_SCOPE"):
                    if keyword in values:
                        values = values[: values.index(keyword)]
                variables[args[0]] = expand(values)
                return
            if command == "list" and args[:1] == ["APPEND"] and len(args) > 1:
                variables.setdefault(args[1], []).extend(expand(args[2:]))
                return
            args = expand(args)
            for arg in args:
                if arg.startswith(BUILD + "/"):
                    generated.add(arg[len(BUILD) + 1 :])
            if not args or "${" in args[0] or "$<" in args[0]:
                return
            name = args[0]
            if command in ("add_library", "add_executable", "target_sources"):
                if "ALIAS" in args or "IMPORTED" in args:
                    return
                target = targets.setdefault(name, Target(name, rel))
                for arg in args[1:]:
                    if arg in TARGET_KEYWORDS or arg in LINK_SCOPES or "${" in arg or "$<" in arg:
                        continue
                    if arg.endswith((".cpp", ".h", ".c")) and not arg.startswith(BUILD):
                        path = source_path(arg)
                        if path:
                            target.sources.append(path)
            elif command == "target_link_libraries":
                target = targets.setdefault(name, Target(name, rel))
                scope = "PRIVATE"
                for arg in args[1:]:
                    if arg in LINK_SCOPES:
                        scope = arg
                        continue
                    for library in link_names(arg):
                        if "${" in library:
                            continue
                        target.links.append((library, line, rel))
                        if scope not in ("PRIVATE", "LINK_PRIVATE"):
                            target.usage_links.append(library)

        run(list(cmake_commands(cmake.read_text(encoding="utf-8"))))
    for target in targets.values():
        if target.sources:
            target.layer = layer_of(target.sources[0])
        elif any(library in targets for library, _, _ in target.links):
            target.layer = layer_of(target.cmake)
    return targets, generated


def closure(targets, start, follow_all):
    """Every library start reaches: through every link (follow_all) or as its usage requirements do."""
    seen, todo = {}, [(library, start) for library, _, _ in targets[start].links]
    while todo:
        library, via = todo.pop()
        if library in seen:
            continue
        seen[library] = via
        if library in targets:
            nexts = [l for l, _, _ in targets[library].links] if follow_all else targets[library].usage_links
            todo.extend((n, library) for n in nexts)
    return seen


def check_links(targets, problems):
    for target in targets.values():
        layer = target.layer
        for library, line, rel in target.links:
            where = f"{rel}:{line}: {target.name} ({layer or 'no layer'})"
            if library.startswith(("Qt6::", "Qt::")) and layer not in QT_LAYERS:
                reason = "below the platform nothing links Qt" if layer in BELOW_PLATFORM else "Qt is linked by the platform"
                problems.append(f"{where} may not link {library}: {reason}")
            for prefix, layers in ONLY_IN.items():
                subject = layer.split("/", 1)[1] if layer and layer.startswith(("tests/", "bench/")) else layer
                if library.startswith(prefix) and subject not in layers:
                    problems.append(f"{where} may not link {library}: only {', '.join(sorted(layers))} does")
            other = targets.get(library)
            if other is None or other.layer is None or layer is None or other.layer == layer:
                continue
            if other.layer not in ALLOWED.get(layer, set()):
                problems.append(f"{where} may not link {library} ({other.layer})")
    for target in targets.values():
        if target.layer not in PRODUCT:
            continue
        reached = closure(targets, target.name, follow_all=True)
        for library, via in sorted(reached.items()):
            other = targets.get(library)
            rig = other is not None and other.layer is not None and other.layer not in PRODUCT
            if library == "velantrix_platform_testing" or rig:
                problems.append(f"{target.cmake}: {target.name} (product) links the test library {library} (through {via})")
            if target.layer in BELOW_PLATFORM and library.startswith(("Qt6::", "Qt::")) and via != target.name:
                problems.append(f"{target.cmake}: {target.name} ({target.layer}) reaches {library} through {via}")


def owners_of(targets):
    """File -> the libraries it belongs to: those listing it, or its .cpp, or, failing that,
    the one library that lists the other sources of its folder."""
    listed, by_folder = {}, {}
    for target in targets.values():
        for source in target.sources:
            listed.setdefault(source, set()).add(target.name)
            by_folder.setdefault(source.rsplit("/", 1)[0], set()).add(target.name)

    def owners(rel):
        if rel in listed:
            return listed[rel]
        stem = rel.rsplit(".", 1)[0]
        for suffix in (".cpp", ".c"):
            if stem + suffix in listed:
                return listed[stem + suffix]
        folder = by_folder.get(rel.rsplit("/", 1)[0], set())
        return folder if len(folder) == 1 else set()

    return listed, owners


# ---- Includes -----------------------------------------------------------------------------


def main():
    problems = []
    targets, generated = read_cmake(problems)
    check_links(targets, problems)

    files = [p for p in ROOT.rglob("*") if p.suffix in (".h", ".cpp") and not skipped(p.relative_to(ROOT).parts)]
    edges, qt_includes = {}, {}
    for path in files:
        text = path.read_text(encoding="utf-8")
        rel = path.relative_to(ROOT).as_posix()
        layer = layer_of(rel)
        if layer is None:
            problems.append(f"{rel}: its folder is no layer of tests/layout/include_layers.py")
        edges[rel] = []
        qt_includes[rel] = False
        for kind, name in INCLUDE.findall(text):
            if kind == "<" and QT_HEADER.match(name):
                qt_includes[rel] = True
                if layer == "app":
                    problems.append(f"{rel}: dialog code may not include Qt (<{name}>): the platform wraps it")
                elif layer not in QT_LAYERS:
                    problems.append(f"{rel}: {layer} may not include Qt (<{name}>)")
                continue
            if kind == "<" and not ours(name):
                continue
            if kind == "<":
                problems.append(f"{rel}: <{name}> is ours: include it in quotes")
            if not ours(name):
                problems.append(f"{rel}: \"{name}\" is not a path from the root of the tree")
                continue
            if not (ROOT / name).is_file() and name not in generated:
                problems.append(f"{rel}: \"{name}\" does not exist (includes name a file's path from the root)")
                continue
            edges[rel].append(name)
            target_layer = layer_of(name)
            if layer is None or target_layer == layer:
                continue
            if layer in PRODUCT and name.startswith(("tests/", "bench/")):
                problems.append(f"{rel}: the product may not include tests/ or bench/ (\"{name}\")")
            elif target_layer not in ALLOWED[layer]:
                problems.append(f"{rel}: {layer} may not include {target_layer} (\"{name}\")")

    def reaches_qt(rel, seen):
        if qt_includes.get(rel):
            return True
        seen.add(rel)
        return any(t not in seen and reaches_qt(t, seen) for t in edges.get(rel, []))

    # The platform's public headers.
    public, todo = set(), ["platform/Afx.h"]
    while todo:
        header = todo.pop()
        if header in public or header not in edges:
            continue
        public.add(header)
        todo.extend(t for t in edges[header] if layer_of(t) == "platform")
    for header in sorted(public):
        text = (ROOT / header).read_text(encoding="utf-8")
        if qt_includes[header] or QT_NAME.search(re.sub(r"//.*", "", text)):
            problems.append(f"{header}: a public platform header names Qt")

    for rel in sorted(edges):
        if layer_of(rel) != "app":
            continue
        for target in edges[rel]:
            if layer_of(target) == "platform" and reaches_qt(target, set()):
                problems.append(f"{rel}: includes {target}, which reaches Qt")

    # A target links the libraries whose headers its files include.
    listed, owners = owners_of(targets)
    usage = {name: closure(targets, name, follow_all=False) for name in targets}

    def check_file(rel, owner):
        for name in edges.get(rel, []):
            needed = owners(name)
            if needed and owner not in needed and not needed & set(usage[owner]):
                problems.append(f"{rel}: {owner} includes \"{name}\" but does not link {' or '.join(sorted(needed))}")

    for rel in sorted(edges):
        for owner in sorted(listed.get(rel, set()) or (owners(rel) if rel.endswith(".h") else set())):
            check_file(rel, owner)

    # Circles.
    state = {}

    def visit(rel, stack):
        state[rel] = "open"
        stack.append(rel)
        for target in edges.get(rel, []):
            if state.get(target) == "open":
                problems.append("circle: " + " -> ".join(stack[stack.index(target) :] + [target]))
            elif target not in state:
                visit(target, stack)
        stack.pop()
        state[rel] = "done"

    for rel in sorted(edges):
        if rel not in state:
            visit(rel, [])

    for problem in problems:
        print(problem)
    print(f"{len(files)} files and {len(targets)} CMake targets checked, {len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
