#!/usr/bin/env python3
"""Writes the seed corpora of the metafile fuzz targets: small valid Windows metafiles (WMF) in
corpus/wmf and enhanced metafiles (EMF) in corpus/emf, each drawing with a few kinds of record.

    python3 fuzz/make_metafile_seeds.py
"""
import pathlib
import struct

HERE = pathlib.Path(__file__).resolve().parent
RED, BLUE, BLACK = 0x0000C8, 0xC80000, 0x000000


# Windows metafiles: records of 16-bit words, a size in words, a function number, parameters.

def wmf_record(function, *words, raw=b""):
    body = struct.pack("<%dh" % len(words), *words) + raw
    assert len(body) % 2 == 0
    return struct.pack("<IH", 3 + len(body) // 2, function) + body


def wmf_brush(color, style=0, hatch=0):
    return wmf_record(0x02FC, raw=struct.pack("<HIH", style, color, hatch))


def wmf_pen(color, width=1, style=0):
    return wmf_record(0x02FA, raw=struct.pack("<HhhI", style, width, 0, color))


def wmf_font(height, face):
    name = face.encode("ascii") + b"\0"
    name += b"\0" * (len(name) % 2)
    logfont = struct.pack("<5h8B", height, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0) + name
    return wmf_record(0x02FB, raw=logfont)


def wmf_text(x, y, text):
    data = text.encode("ascii")
    padded = data + b"\0" * (len(data) % 2)
    return wmf_record(0x0521, len(data), raw=padded + struct.pack("<hh", y, x))


def wmf_points(function, points):
    flat = [c for point in points for c in point]
    return wmf_record(function, len(points), *flat)


def wmf(objects, *records, placeable=None, max_record=None):
    body = b"".join(records) + wmf_record(0x0000)
    if max_record is None:
        max_record = max(struct.unpack_from("<I", r)[0] for r in records + (wmf_record(0),))
    header = struct.pack("<HHHIHIH", 1, 9, 0x0300, 9 + len(body) // 2, objects, max_record, 0)
    if placeable is None:
        return header + body
    left, top, right, bottom = placeable
    words = struct.pack("<IHhhhhHI", 0x9AC6CDD7, 0, left, top, right, bottom, 1440, 0)
    checksum = 0
    for (word,) in struct.iter_unpack("<H", words):
        checksum ^= word
    return words + struct.pack("<H", checksum) + header + body


WINDOW = (wmf_record(0x020B, 0, 0), wmf_record(0x020C, 100, 100))  # origin, extent (y, x)

WMF_SEEDS = {
    "red-rectangle": wmf(1, *WINDOW, wmf_brush(RED), wmf_record(0x012D, 0), wmf_record(0x041B, 100, 100, 0, 0)),
    "placeable-ellipse": wmf(2, *WINDOW, wmf_brush(BLUE), wmf_record(0x012D, 0), wmf_pen(BLACK, 3),
                             wmf_record(0x012D, 1), wmf_record(0x0418, 90, 90, 10, 10), placeable=(0, 0, 100, 100)),
    "polygon-and-polyline": wmf(2, *WINDOW, wmf_brush(RED, style=2, hatch=3), wmf_record(0x012D, 0),
                                wmf_points(0x0324, [(10, 10), (90, 20), (50, 90)]), wmf_pen(BLUE, 2),
                                wmf_record(0x012D, 1), wmf_points(0x0325, [(0, 0), (100, 100), (0, 100)])),
    "text": wmf(1, *WINDOW, wmf_font(-20, "Arial"), wmf_record(0x012D, 0), wmf_record(0x0102, 1),
                wmf_record(0x0209, raw=struct.pack("<I", BLUE)), wmf_text(10, 40, "Gobang")),
    # A header whose largest record is longer than the file: rejected before the player allocates it.
    "largest-record-past-the-end": wmf(1, *WINDOW, wmf_brush(RED), wmf_record(0x012D, 0),
                                       wmf_record(0x041B, 100, 100, 0, 0), max_record=0x7FFFFFFF),
    "deleted-object": wmf(1, *WINDOW, wmf_brush(RED), wmf_record(0x012D, 0), wmf_record(0x01F0, 0),
                          wmf_record(0x041B, 50, 50, 0, 0)),
}


# Enhanced metafiles: records of a type and a size in bytes, the header first, EOF last.

def emr(kind, payload):
    assert len(payload) % 4 == 0
    return struct.pack("<II", kind, 8 + len(payload)) + payload


def emf(handles, *records, description=(0, 0)):
    body = b"".join(records) + emr(14, struct.pack("<III", 0, 16, 20))
    count = len(records) + 2
    length, offset = description
    header = emr(1, struct.pack("<4i4iIIIIHHIII4i", 0, 0, 99, 99, 0, 0, 2646, 2646, 0x464D4520, 0x10000,
                                88 + len(body), count, handles + 1, 0, length, offset, 0, 1024, 768, 270, 203))
    assert len(header) == 88
    return header + body


def emf_brush(index, color, style=0, hatch=0):
    return emr(39, struct.pack("<IIII", index, style, color, hatch))


def emf_pen(index, color, width=1):
    return emr(38, struct.pack("<IIiiI", index, 0, width, 0, color))


def emf_select(index):
    return emr(37, struct.pack("<I", index))


def emf_box(kind, left, top, right, bottom):
    return emr(kind, struct.pack("<4i", left, top, right, bottom))


def emf_points16(kind, points):
    flat = [c for point in points for c in point]
    return emr(kind, struct.pack("<4iI%dh" % len(flat), 0, 0, 99, 99, len(points), *flat))


def emf_text(x, y, text):
    string = text.encode("utf-16-le")
    string += b"\0" * (-len(string) % 4)
    offset_string = 8 + 16 + 12 + 40
    offset_dx = offset_string + len(string)
    emrtext = struct.pack("<iiIII4iI", x, y, len(text), offset_string, 0, 0, 0, -1, -1, offset_dx)
    dx = struct.pack("<%di" % len(text), *([12] * len(text)))
    return emr(84, struct.pack("<4iIff", 0, 0, 99, 99, 1, 1.0, 1.0) + emrtext + string + dx)


EMF_SEEDS = {
    "red-rectangle": emf(1, emf_brush(1, RED), emf_select(1), emf_box(43, 0, 0, 99, 99)),
    "ellipse-with-pen": emf(2, emf_brush(1, BLUE), emf_select(1), emf_pen(2, BLACK, 3), emf_select(2),
                            emf_box(42, 10, 10, 90, 90)),
    "polygon-and-polyline": emf(2, emf_brush(1, RED, style=2, hatch=3), emf_select(1),
                                emf_points16(86, [(10, 10), (90, 20), (50, 90)]), emf_pen(2, BLUE, 2),
                                emf_select(2), emf_points16(87, [(0, 0), (99, 99), (0, 99)])),
    # Found by the fuzz target: a header record of 80 bytes, shorter than the header's own fields,
    # whose description libemf2svg read past the end of the bytes. Rejected before it is converted.
    "header-shorter-than-its-fields": bytes.fromhex(
        "01000000500000000000000000000000"
        "63000000630000000000000000000000"
        "560a0000560a000020454d4600000100"
        "a8000000050000000200000000000000"
        "80000000000000000004000025000000"
        "0c000000110000002b00000018000000"
        "00000000000000006300000063000000"
        "0e000000140000000000000010000000"
        "14000000"
    ),
    "text": emf(0, emr(24, struct.pack("<I", BLUE)), emf_text(10, 40, "Gobang")),
    # Found by the fuzz target: a header that sets the offset of its description past its end,
    # with no characters, which libemf2svg read all the same. Rejected before it is converted.
    "description-past-the-header": bytes.fromhex(
        "01000000580000000000000000000000"
        "63000000630000000000000000000000"
        "560a0000560a000020454d4600000100"
        "a8000000050000000200000000000000"
        "a8000000000000000004000000030000"
        "0e010000cb0000002700000018000000"
        "0100000000000000c800000000000000"
        "250000000c000000010000002b000000"
        "18000000000000000000000063000000"
        "630000000e0000001400000000000000"
        "1000000014000000"
    ),
}


def main():
    for folder, seeds in (("wmf", WMF_SEEDS), ("emf", EMF_SEEDS)):
        target = HERE / "corpus" / folder
        target.mkdir(parents=True, exist_ok=True)
        for name, data in seeds.items():
            (target / name).write_bytes(data)


if __name__ == "__main__":
    main()
