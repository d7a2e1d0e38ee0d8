"""Writes the sample animation, a lower-third panel that sweeps on, to the .PXA file that is named.

The format is described in src/platform/cgeditor/play/AnimationFile.h.
"""
import itertools
import pathlib
import sqlite3
import struct
import sys
import zlib

SCREEN = (720, 576)
LEFT, TOP, WIDTH, HEIGHT = 72, 424, 576, 94
FRAMES = 25
ACCENT_WIDTH = 8
SLANT = 0.35
CLEAR = (0, 0, 0, 0)
AMBER = (255, 194, 51, 255)
ROYAL = (23, 71, 143, 230)
NAVY = (10, 31, 68, 240)
MARK = b"Tessaly animation"


def mix(first, second, share):
    return tuple(round(a + (b - a) * share) for a, b in zip(first, second))


def row(y, progress):
    """An amber blade leads the panel across, and thins out as it arrives."""
    edge = progress * WIDTH - y * SLANT
    blade = 90 * (1 - progress) + ACCENT_WIDTH
    panel = mix(ROYAL, NAVY, y / HEIGHT)
    for x in range(WIDTH):
        in_blade = min(max(x - (edge - blade), 0), 1)
        colour = AMBER if x < ACCENT_WIDTH else mix(panel, AMBER, in_blade)
        covered = min(max(edge - x, 0), 1)
        yield (*colour[:3], round(colour[3] * covered)) if covered else CLEAR


def targa(progress):
    run_length_true_colour, eight_alpha_bits_from_top, longest_run = 10, 0x28, 128
    image = struct.pack("<2xB9xHHBB", run_length_true_colour, WIDTH, HEIGHT, 32, eight_alpha_bits_from_top)
    for y in range(HEIGHT):
        for (red, green, blue, alpha), run in itertools.groupby(row(y, progress)):
            for left in range(len(list(run)), 0, -longest_run):
                image += bytes([0x80 | min(left, longest_run) - 1, blue, green, red, alpha])
    return image


def records():
    framing = [MARK, struct.pack("<ii", *SCREEN)]
    yield from framing
    for frame in range(1, FRAMES + 1):
        yield targa(1 - (1 - frame / FRAMES) ** 3)
        yield struct.pack("<ii", LEFT, TOP)
    yield from framing


path = pathlib.Path(sys.argv[1])
path.parent.mkdir(parents=True, exist_ok=True)
path.unlink(missing_ok=True)
with sqlite3.connect(path) as file:
    file.execute("CREATE TABLE records(key INTEGER PRIMARY KEY, name BLOB, data BLOB NOT NULL, crc INTEGER NOT NULL)")
    file.execute("CREATE TABLE table_records(table_name TEXT NOT NULL, key INTEGER NOT NULL, name BLOB, "
                 "data BLOB NOT NULL, crc INTEGER NOT NULL, PRIMARY KEY(table_name, key))")
    file.executemany("INSERT INTO table_records VALUES('ForwardFrames', ?, NULL, ?, ?)",
                     [(key, data, zlib.crc32(struct.pack("<I", key) + data)) for key, data in enumerate(records())])
