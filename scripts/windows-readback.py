#!/usr/bin/env python3
"""Reads back what the Windows program file carries, with wrestool (icoutils) and MinGW's
objdump, and checks it: a 64-bit Windows GUI program whose first icon group is "MAINICON"
with the four icon sizes, a version record for this version with the product name,
description and company, and a manifest aware of each monitor's display scale.

Usage: windows-readback.py PROGRAM.exe [VERSION]   (VERSION by default 1.1.0.0)
"""
import os
import re
import struct
import subprocess
import sys
import xml.etree.ElementTree as ET

ICON, GROUP_ICON, VERSION, MANIFEST = 3, 14, 16, 24


def run(*args):
    return subprocess.run(args, check=True, capture_output=True).stdout


def resource(exe, kind, name):
    return run("wrestool", "-x", "--raw", f"--type={kind}", f"--name={name}", exe)


def listing(exe):
    """(type, name) of each resource, in the file's order."""
    text = run("wrestool", "-l", exe).decode()
    return re.findall(r"--type=(\d+) --name='?([^' ]+)'?", text)


def icon_sizes(exe, names):
    groups = [name for kind, name in names if kind == str(GROUP_ICON)]
    assert groups and groups[0] == "MAINICON", f"first icon group is {groups[:1]}"
    data = resource(exe, GROUP_ICON, "MAINICON")
    count = struct.unpack_from("<HHH", data)[2]
    icons = {name for kind, name in names if kind == str(ICON)}
    sizes = []
    for i in range(count):
        width, height, _, _, _, bits, _, ident = struct.unpack_from("<BBBBHHIH", data, 6 + 14 * i)
        assert str(ident) in icons, f"icon {ident} of the group is missing"
        assert width == height, f"icon {ident} is {width}x{height}"
        sizes.append((width or 256, bits))
    return sizes


def version_blocks(data, at=0):
    """The key, value and children of the VS_VERSIONINFO block at offset at."""
    length, value_length, kind = struct.unpack_from("<HHH", data, at)
    end = data.index(b"\0\0", at + 6)
    while (end - at) % 2:
        end = data.index(b"\0\0", end + 1)
    key = data[at + 6:end].decode("utf-16-le")
    pos = (end + 2 + 3) & ~3
    size = value_length * 2 if kind == 1 else value_length
    value = data[pos:pos + size]
    if kind == 1:
        value = value.decode("utf-16-le").rstrip("\0")
    pos = (pos + size + 3) & ~3
    children = []
    while pos < at + length:
        child = version_blocks(data, pos)
        children.append(child)
        pos = (pos + child[3] + 3) & ~3
    return key, value, children, length


def version_record(exe):
    key, fixed, children, _ = version_blocks(resource(exe, VERSION, 1))
    assert key == "VS_VERSION_INFO", key
    signature, _, file_ms, file_ls, product_ms, product_ls = struct.unpack_from("<6I", fixed)
    assert signature == 0xFEEF04BD, hex(signature)
    dotted = lambda ms, ls: f"{ms >> 16}.{ms & 0xFFFF}.{ls >> 16}.{ls & 0xFFFF}"
    strings = {}
    for name, _, tables, _ in children:
        if name == "StringFileInfo":
            for _, _, entries, _ in tables:
                strings.update({k: v for k, v, _, _ in entries})
    return dotted(file_ms, file_ls), dotted(product_ms, product_ls), strings


def dpi_awareness(exe):
    root = ET.fromstring(resource(exe, MANIFEST, 1))
    found = {el.tag.split("}")[1]: (el.text or "").strip() for el in root.iter()
             if el.tag.endswith("}dpiAware") or el.tag.endswith("}dpiAwareness")}
    return found


def main():
    exe = sys.argv[1]
    version = sys.argv[2] if len(sys.argv) > 2 else "1.1.0.0"
    headers = run("x86_64-w64-mingw32-objdump", "-p", exe).decode()
    assert "file format pei-x86-64" in headers, "not a 64-bit Windows program"
    assert re.search(r"Subsystem\s+00000002\s+\(Windows GUI\)", headers), "not a GUI program"
    names = listing(exe)
    sizes = icon_sizes(exe, names)
    assert sorted(s for s, _ in sizes) == [16, 32, 48, 256], sizes
    file_version, product_version, strings = version_record(exe)
    expected = {"FileVersion": version, "ProductVersion": version, "ProductName": "Heliora",
                "FileDescription": "Heliora", "CompanyName": "Corvindo Com Ltd."}
    assert (file_version, product_version) == (version, version), (file_version, product_version)
    wrong = {k: strings.get(k) for k, v in expected.items() if strings.get(k) != v}
    assert not wrong, f"version record: {wrong}"
    dpi = dpi_awareness(exe)
    assert dpi.get("dpiAwareness") == "PerMonitorV2", dpi
    print(f"windows: {os.path.basename(exe)}: 64-bit Windows GUI program")
    print("windows:   icon group MAINICON, first of the file: "
          + ", ".join(f"{s}x{s} {b}-bit" for s, b in sizes))
    print(f"windows:   version record: file {file_version}, product {product_version}, "
          + ", ".join(f'{k} "{strings[k]}"' for k in ("ProductName", "FileDescription",
                                                      "CompanyName")))
    print("windows:   manifest: " + ", ".join(f"{k} {v}" for k, v in dpi.items()))


if __name__ == "__main__":
    try:
        main()
    except AssertionError as fault:
        sys.exit(f"windows: the program file is not as it should be: {fault}")
