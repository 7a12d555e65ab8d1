"""Gives a Windows installer the package code and the times asked for in its summary
information, in place of the random code and the clock's time that wixl writes, so that
the same files make the same installer byte for byte.
Usage: windows-msi-stamp.py MSI PACKAGE-CODE SECONDS-SINCE-1970"""
import struct
import sys

import olefile

SUMMARY = "\x05SummaryInformation"
REVISION, CREATED, SAVED = 9, 12, 13  # the package code, the times of creation and saving
VT_LPSTR, VT_FILETIME = 30, 64
# A FILETIME counts 100 ns from 1601-01-01.
FILETIME_AT_1970 = 116444736000000000


def properties(stream):
    """The summary's one section: (type, offset of the value) of each property."""
    (section,) = struct.unpack_from("<I", stream, 44)
    (count,) = struct.unpack_from("<I", stream, section + 4)
    found = {}
    for i in range(count):
        pid, offset = struct.unpack_from("<II", stream, section + 8 + 8 * i)
        (kind,) = struct.unpack_from("<I", stream, section + offset)
        found[pid] = (kind, section + offset + 4)
    return found


def stamp(stream, code, seconds):
    found = properties(stream)
    kind, at = found[REVISION]
    (length,) = struct.unpack_from("<I", stream, at)
    text = ("{" + code.upper() + "}").encode("ascii") + b"\0"
    if kind != VT_LPSTR or length != len(text):
        sys.exit("windows-msi-stamp: the package code is not a code of the usual length")
    stream[at + 4 : at + 4 + length] = text
    filetime = FILETIME_AT_1970 + seconds * 10_000_000
    for pid in (CREATED, SAVED):
        kind, at = found[pid]
        if kind != VT_FILETIME:
            sys.exit(f"windows-msi-stamp: property {pid} is not a time")
        struct.pack_into("<Q", stream, at, filetime)


def main():
    path, code, seconds = sys.argv[1], sys.argv[2], int(sys.argv[3])
    with olefile.OleFileIO(path, write_mode=True) as msi:
        stream = bytearray(msi.openstream(SUMMARY).read())
        stamp(stream, code, seconds)
        msi.write_stream(SUMMARY, bytes(stream))


main()
