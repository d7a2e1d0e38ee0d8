"""ffmpeg must find our picture in every format that we write, and we must find its picture in every one we read."""
import os
import subprocess
import sys
import tempfile

WIDTH, HEIGHT = 302, 40  # rows longer than a run-length packet, and padded in a BMP
RAW = ["-f", "rawvideo", "-s", f"{WIDTH}x{HEIGHT}"]

# Ramps of colour and alpha, beside a plain area that makes long runs.
KEYED = [(x + 20, y * 6, 200 - x, 255 - y * 5) if x < 150 else (200, 40, 90, 255)
         for y in range(HEIGHT) for x in range(WIDTH)]
OPAQUE = [(r, g, b, 255) for r, g, b, _ in KEYED]
OVER_BLACK = [(r * a // 255, g * a // 255, b * a // 255, 255) for r, g, b, a in KEYED]

# name, how ffmpeg must be told to read it, what it holds, mean error allowed
WRITTEN = [
    ("out.pxs", ["-f", "image2", "-c:v", "targa"], KEYED, 0),
    ("out.tga", [], KEYED, 0),
    ("out.pct", [], KEYED, 0),
    ("out.bmp", [], OVER_BLACK, 0.6),
    ("out.qy", RAW + ["-pix_fmt", "uyvy422"], OVER_BLACK, 1.5),
]
# name, how ffmpeg writes it, what it holds, mean error allowed
READ = [
    ("in.png", [], KEYED, 0),
    ("in.tga", [], KEYED, 0),
    ("plain.tga", ["-rle", "0", "-pix_fmt", "bgr24"], OPAQUE, 0),
    ("in.bmp", ["-pix_fmt", "bgr24"], OPAQUE, 0),
    ("in.tif", ["-pix_fmt", "rgb24"], OPAQUE, 0),
    ("in.jpg", ["-q:v", "2"], OPAQUE, 3),
    ("in.gif", ["-vf", "split[a][b];[a]palettegen[p];[b][p]paletteuse=dither=none"], OPAQUE, 3),
]


def flat(pixels):
    return bytes(value for pixel in pixels for value in pixel)


def ffmpeg(arguments, data=None):
    return subprocess.run(["ffmpeg", "-v", "error", *arguments], input=data, stdout=subprocess.PIPE, check=True).stdout


def differs(name, options, pixels, allowed):
    found, wanted = ffmpeg([*options, "-i", name, "-f", "rawvideo", "-pix_fmt", "rgba", "-"]), flat(pixels)
    error = sum(abs(a - b) for a, b in zip(found, wanted)) / len(wanted) if len(found) == len(wanted) else 255
    print(f"{name}: mean error {error:.2f}, allowed {allowed}")
    return error > allowed


def main(converter):
    for name, options, pixels, _ in READ:
        ffmpeg([*RAW, "-pix_fmt", "rgba", "-i", "-", *options, name], flat(pixels))
    pairs = [("in.png", name) for name, *_ in WRITTEN] + [(name, name + ".tga") for name, *_ in READ]
    subprocess.run(["wine", converter, *(name for pair in pairs for name in pair)], check=True)
    failures = [differs(*case) for case in WRITTEN]
    failures += [differs(name + ".tga", [], pixels, allowed) for name, _, pixels, allowed in READ]
    return any(failures)


with tempfile.TemporaryDirectory() as folder:
    os.chdir(folder)
    sys.exit(main(sys.argv[1]))
