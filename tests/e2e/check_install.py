#!/usr/bin/env python3
"""Checks an installed layout (a `cmake --install` prefix or an unpacked package): the binary, the tune beside
its data, the desktop entry, the metainfo and the hicolor icons, each where desktops and the game look."""

import argparse
import configparser
import os
import struct
import sys
import xml.etree.ElementTree as ET

APP_ID = "io.github.marvoke.Marvoke"
ICON_SIZES = (32, 48, 64, 128)


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n" or head[12:16] != b"IHDR":
        return None
    return struct.unpack(">II", head[16:24])


def problems(prefix):
    found = []
    binary = os.path.join(prefix, "bin", "marvoke")
    if not (os.path.isfile(binary) and os.access(binary, os.X_OK)):
        found.append(f"no executable {binary}")

    tune = os.path.join(prefix, "share", "marvoke", "wildcat.mid")
    if not os.path.isfile(tune):
        found.append(f"no tune at {tune}")
    else:
        with open(tune, "rb") as f:
            if f.read(4) != b"MThd":
                found.append(f"{tune} is not a standard MIDI file")

    desktop = os.path.join(prefix, "share", "applications", APP_ID + ".desktop")
    entry = configparser.ConfigParser(interpolation=None)
    entry.optionxform = str
    if not entry.read(desktop):
        found.append(f"no desktop entry {desktop}")
    else:
        section = entry["Desktop Entry"]
        if section.get("Exec", "").split()[:1] != ["marvoke"]:
            found.append(f"the desktop entry runs {section.get('Exec')!r}, not marvoke")
        if section.get("Icon") != APP_ID:
            found.append(f"the desktop entry's icon is {section.get('Icon')!r}, not {APP_ID}")
        categories = section.get("Categories", "").split(";")
        if "Game" not in categories or not {"ArcadeGame", "StrategyGame"} & set(categories):
            found.append(f"the desktop entry's categories are {categories}")

    metainfo = os.path.join(prefix, "share", "metainfo", APP_ID + ".metainfo.xml")
    try:
        component = ET.parse(metainfo).getroot()
        launchable = component.find("launchable")
        if component.findtext("id") != APP_ID or launchable is None or launchable.text != APP_ID + ".desktop":
            found.append(f"the metainfo's id or launchable do not name {APP_ID}")
    except (OSError, ET.ParseError) as error:
        found.append(f"metainfo {metainfo}: {error}")

    icons = os.path.join(prefix, "share", "icons", "hicolor")
    for size in ICON_SIZES:
        path = os.path.join(icons, f"{size}x{size}", "apps", APP_ID + ".png")
        actual = png_size(path) if os.path.isfile(path) else "missing"
        if actual != (size, size):
            found.append(f"{path}: {actual}, not a {size} x {size} PNG")
    svg = os.path.join(icons, "scalable", "apps", APP_ID + ".svg")
    try:
        root = ET.parse(svg).getroot()
        box = (root.get("viewBox") or "").split()
        if root.tag != "{http://www.w3.org/2000/svg}svg" or len(box) != 4 or box[2] != box[3]:
            found.append(f"{svg} is not a square SVG drawing (root {root.tag}, viewBox {box})")
    except (OSError, ET.ParseError) as error:
        found.append(f"scalable icon {svg}: {error}")
    return found


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--prefix", required=True)
    args = parser.parse_args()
    found = problems(args.prefix)
    for problem in found:
        print(f"FAIL {problem}")
    if not found:
        print(f"ok   {args.prefix} holds the binary, the tune, the desktop entry, the metainfo and the icons")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
