"""Prints an EBU subtitle file as ttconv understands it: each subtitle's time codes and text, in UTF-8."""

import sys
from fractions import Fraction

from ttconv import model
from ttconv.stl import iso6937
from ttconv.stl.reader import to_model
from ttconv.time_code import SmpteTimeCode

# ttconv's Latin table reads 0xA4 as the currency sign, though its own note beside the entry names the dollar sign that
# the table holds there (the currency sign is 0xA8). Left alone, it would show a correct file's dollar as wrong.
iso6937._CCT0_DECODE_MAP[b"\xa4"] = "$"  # pylint: disable=protected-access

# ttconv takes a file of 30 frames a second for drop-frame, and turns time codes into seconds at that rate.
RATES = {b"STL25.01": Fraction(25), b"STL30.01": Fraction(30000, 1001)}


def text_of(element):
    if isinstance(element, model.Text):
        return element.get_text()
    return "|" if isinstance(element, model.Br) else "".join(map(text_of, element))


def time_code(seconds, rate):
    return str(SmpteTimeCode.from_frames(round(seconds * rate), rate)).replace(";", ":")


def main(path):
    with open(path, "rb") as file:
        rate = RATES[file.read(11)[3:]]
        file.seek(0)
        document = to_model(file)
    sys.stdout.reconfigure(encoding="utf-8")
    for group in document.get_body():
        for subtitle in group:
            print(time_code(subtitle.get_begin(), rate), time_code(subtitle.get_end(), rate), text_of(subtitle))


main(sys.argv[1])
