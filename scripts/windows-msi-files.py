"""Writes the installer's part that lists the program's files: each file of a folder as a
component of its own in the group HelioraFiles under INSTALLDIR, its folders as folders,
with identifiers and component codes that follow from each path inside the folder alone,
so that the same files give the same installer wherever they are packaged.
Usage: windows-msi-files.py FOLDER > files.wxs"""
import hashlib
import os
import sys
import uuid
from xml.sax.saxutils import quoteattr

# Codes of components: the same path is the same component from version to version.
NAMESPACE = uuid.uuid5(uuid.NAMESPACE_URL, "heliora3d-windows-x64 files")


def identifier(kind, path):
    return kind + hashlib.sha1(path.encode()).hexdigest()[:32].upper()


def folder_lines(root, relative, depth, components):
    here = os.path.join(root, relative)
    entries = sorted(os.listdir(here))
    lines = []
    pad = "  " * depth
    for name in entries:
        path = os.path.join(relative, name) if relative else name
        if os.path.isdir(os.path.join(root, path)):
            continue
        component = identifier("cmp", path)
        components.append(component)
        code = str(uuid.uuid5(NAMESPACE, path)).upper()
        lines.append(f'{pad}<Component Id="{component}" Guid="{code}" Win64="yes">')
        source = quoteattr("$(var.SourceDir)/" + path)
        lines.append(f'{pad}  <File Id="{identifier("fil", path)}" KeyPath="yes" Source={source}/>')
        lines.append(f"{pad}</Component>")
    for name in entries:
        path = os.path.join(relative, name) if relative else name
        if not os.path.isdir(os.path.join(root, path)):
            continue
        lines.append(f'{pad}<Directory Id="{identifier("dir", path)}" Name={quoteattr(name)}>')
        lines += folder_lines(root, path, depth + 1, components)
        lines.append(f"{pad}</Directory>")
    return lines


def main():
    components = []
    body = folder_lines(sys.argv[1], "", 3, components)
    print('<?xml version="1.0" encoding="utf-8"?>')
    print('<Wix xmlns="http://schemas.microsoft.com/wix/2006/wi">')
    print("  <Fragment>")
    print('    <DirectoryRef Id="INSTALLDIR">')
    print("\n".join(body))
    print("    </DirectoryRef>")
    print('    <ComponentGroup Id="HelioraFiles">')
    for component in components:
        print(f'      <ComponentRef Id="{component}"/>')
    print("    </ComponentGroup>")
    print("  </Fragment>")
    print("</Wix>")


main()
