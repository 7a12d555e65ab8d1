#!/usr/bin/env python3
"""Lists the circles among the includes of the platform's layers that are kept in rooms.

A unit is a header and its source (the same path without the extension); a room is a
folder of a layer (src/platform/ui, src/platform/render). For each layer asked, prints the
rooms with the rooms each one uses, then every circle of units, every circle of rooms and
every room that uses one added after it in the layer's CMakeLists.txt, and every include of
OpenGL in a room whose CMakeLists.txt says it is "free of GL"; exits 1 when there is any.
Usage: include-circles.py [SOURCE_ROOT [LAYER ...]]  (default: the src/platform beside this
script, the layers ui and render)
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
OPENGL = re.compile(r"^\s*#\s*include\s+[<\"](QOpenGL|qopengl|GL/|QtOpenGL)")
ROOM_ORDER = re.compile(r"^foreach\(room ([^)]*)\)", re.MULTILINE)


LAYERS = ("ui", "render")


def units_of(platform, layer):
    units = {}
    for folder, _, files in os.walk(os.path.join(platform, layer)):
        for name in files:
            if name.endswith((".h", ".cpp")):
                path = os.path.relpath(os.path.join(folder, name), platform)
                units.setdefault(os.path.splitext(path)[0], []).append(path)
    return units


def include_graph(platform, units):
    graph = {unit: set() for unit in units}
    for unit, paths in units.items():
        for path in paths:
            with open(os.path.join(platform, path), encoding="utf-8") as source:
                for line in source:
                    found = INCLUDE.match(line)
                    target = found and os.path.splitext(found.group(1))[0]
                    if target in units and target != unit:
                        graph[unit].add(target)
    return graph


def circles(graph):
    """The strongly connected components of more than one node (Tarjan)."""
    index, low, stack, on_stack, found = {}, {}, [], set(), []

    def visit(node):
        index[node] = low[node] = len(index)
        stack.append(node)
        on_stack.add(node)
        for nxt in sorted(graph[node]):
            if nxt not in index:
                visit(nxt)
                low[node] = min(low[node], low[nxt])
            elif nxt in on_stack:
                low[node] = min(low[node], index[nxt])
        if low[node] == index[node]:
            component = []
            while True:
                member = stack.pop()
                on_stack.discard(member)
                component.append(member)
                if member == node:
                    break
            if len(component) > 1:
                found.append(sorted(component))

    for node in sorted(graph):
        if node not in index:
            visit(node)
    return found


def room_of(unit):
    return unit.split("/")[1]


def room_order(platform, layer):
    """The rooms in the order the layer's CMake list adds them; empty when it names none."""
    path = os.path.join(platform, layer, "CMakeLists.txt")
    if not os.path.exists(path):
        return []
    with open(path, encoding="utf-8") as cmake:
        found = ROOM_ORDER.search(cmake.read())
    return found.group(1).split() if found else []


def gl_includes(platform, layer, units):
    """The includes of OpenGL in the rooms that say they are free of it."""
    found = []
    for unit, paths in sorted(units.items()):
        cmake = os.path.join(platform, layer, room_of(unit), "CMakeLists.txt")
        if not os.path.exists(cmake):
            continue
        with open(cmake, encoding="utf-8") as list_file:
            if "free of GL" not in list_file.readline():
                continue
        for path in paths:
            with open(os.path.join(platform, path), encoding="utf-8") as source:
                found += [f"{path}: {line.strip()}" for line in source if OPENGL.match(line)]
    return found


def check_layer(platform, layer):
    """Prints the layer's rooms and faults; returns the count of faults."""
    units = units_of(platform, layer)
    graph = include_graph(platform, units)
    rooms = {}
    for unit, targets in graph.items():
        uses = rooms.setdefault(room_of(unit), set())
        uses.update(room_of(t) for t in targets if room_of(t) != room_of(unit))
    print(f"{layer}: {len(units)} units in {len(rooms)} rooms")
    for room in sorted(rooms, key=lambda r: (len(rooms[r]), r)):
        print(f"  {room}: uses {', '.join(sorted(rooms[room])) or 'no other room'}")
    found = 0
    for kind, graph_of in (("units", graph), ("rooms", rooms)):
        for circle in circles(graph_of):
            found += 1
            print(f"circle of {kind}: {' '.join(circle)}")
            for member in circle:
                for target in sorted(graph_of[member]):
                    if target in circle:
                        print(f"    {member} -> {target}")
    for include in gl_includes(platform, layer, units):
        found += 1
        print(f"OpenGL in a room free of GL: {include}")
    order = room_order(platform, layer)
    for room in sorted(rooms):
        if room not in order:
            found += 1
            print(f"room {room} is not added in {layer}/CMakeLists.txt")
    for room in order:
        for used in sorted(rooms.get(room, ())):
            if used not in order or order.index(used) > order.index(room):
                found += 1
                print(f"room {room} uses {used}, which is not added before it")
    return found


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    platform = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "src", "platform")
    layers = sys.argv[2:] or LAYERS
    found = sum(check_layer(platform, layer) for layer in layers)
    print("no circle" if not found else f"{found} faults")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
