#!/usr/bin/env python3
"""Writes the notices of the third-party code inside Qt's libraries for Windows.

Usage: windows-notices.py QT_SOURCE OUT

Qt keeps, beside each piece of code it took from elsewhere, a qt_attribution.json naming it,
its licence and its licence files. Those of the modules and platforms that the Windows build
leaves out are skipped.
"""
import json
import pathlib
import sys

# Folders of code that the Windows build of Qt does not compile.
LEFT_OUT = {"network", "dbus", "sql", "printsupport", "vulkan", "VulkanMemoryAllocator",
            "android", "wasm", "xcb", "cocoa", "ios", "gradle", "libpsl", "dbus-ifaces",
            "testlib", "tools"}


def entries(path):
    data = json.loads(path.read_text(encoding="utf-8"), strict=False)
    return data if isinstance(data, list) else [data]


def notice(folder, entry):
    lines = [entry.get("Name", entry.get("Id", folder.name)), "=" * 72,
             "License: " + entry.get("License", "")]
    if entry.get("Copyright"):
        lines.append("Copyright: " + entry["Copyright"])
    files = entry.get("LicenseFiles") or [entry.get("LicenseFile")]
    for name in filter(None, files + [entry.get("CopyrightFile")]):
        text = (folder / name).read_text(encoding="utf-8", errors="replace")
        lines += ["", "-- " + name, text.rstrip()]
    return "\n".join(lines) + "\n\n"


def main():
    source, out = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    parts = []
    for path in sorted((source / "src").rglob("qt_attribution.json")):
        relative = path.relative_to(source / "src").parts
        if LEFT_OUT.intersection(relative):
            continue
        parts += [notice(path.parent, entry) for entry in entries(path)]
    out.write_text("".join(parts), encoding="utf-8")


if __name__ == "__main__":
    main()
