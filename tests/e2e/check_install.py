#!/usr/bin/env python3
"""Checks an installed layout (a `cmake --install` prefix or an unpacked package): the programs in games/, the
tune in share/games/marvoke, the manual pages (naming every option the programs' --help lists), the copyright
file and changelog, the desktop entry, the metainfo and the hicolor icons, each where desktops, man and the
game look."""

import argparse
import configparser
import gzip
import os
import re
import struct
import subprocess
import sys
import xml.etree.ElementTree as ET

APP_ID = "io.github.marvoke.marvoke"
ICON_SIZES = (32, 48, 64, 128)
PROGRAMS = ("marvoke", "marvoke-midi2wav")
MANUAL_PAGES = (("marvoke", "6"), ("marvoke-midi2wav", "1"))
LICENSE = "GPL-3.0-or-later"


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n" or head[12:16] != b"IHDR":
        return None
    return struct.unpack(">II", head[16:24])


def undocumented_options(program, page, roff):
    """The options the program's --help lists (asked without a display) that its manual page does not name."""
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    try:
        result = subprocess.run([program, "--help"], capture_output=True, text=True, timeout=20, env=env)
    except (OSError, subprocess.TimeoutExpired) as error:
        return [f"{program} --help: {error}"]
    if result.returncode != 0:
        return [f"{program} --help exited with status {result.returncode}: {result.stderr.strip()[:300]}"]
    named = set(re.findall(r"\\fB(-[-\w]+)", roff.replace("\\-", "-")))
    listed = sorted(set(re.findall(r"(?<![\w-])(--?[a-z][-a-z0-9]*)", result.stdout)))
    return [f"{page} does not name the option {option} that {os.path.basename(program)} --help lists"
            for option in listed if option not in named]


def problems(prefix):
    found = []
    for program in PROGRAMS:
        binary = os.path.join(prefix, "games", program)
        if not (os.path.isfile(binary) and os.access(binary, os.X_OK)):
            found.append(f"no executable {binary}")

    tune = os.path.join(prefix, "share", "games", "marvoke", "wildcat.mid")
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

    for name, section in MANUAL_PAGES:
        page = os.path.join(prefix, "share", "man", f"man{section}", f"{name}.{section}.gz")
        try:
            with gzip.open(page, "rt") as f:
                roff = f.read()
            title = re.search(r'^\.TH "?([^" ]+)"? "?(\w+)"?', roff, re.MULTILINE)
            if not title or title.groups() != (name, section):
                found.append(f"{page} is not the roff page {name}({section}): title {title and title.groups()}")
            found += undocumented_options(os.path.join(prefix, "games", name), page, roff)
        except (OSError, EOFError, UnicodeDecodeError) as error:
            found.append(f"manual page {page}: {error}")

    releases = []
    metainfo = os.path.join(prefix, "share", "metainfo", APP_ID + ".metainfo.xml")
    try:
        component = ET.parse(metainfo).getroot()
        launchable = component.find("launchable")
        if component.findtext("id") != APP_ID or launchable is None or launchable.text != APP_ID + ".desktop":
            found.append(f"the metainfo's id or launchable do not name {APP_ID}")
        if component.findtext("project_license") != LICENSE:
            found.append(f"the metainfo's licence is {component.findtext('project_license')!r}, not {LICENSE}")
        releases = [(r.get("version"), r.get("date")) for r in component.iter("release")]
    except (OSError, ET.ParseError) as error:
        found.append(f"metainfo {metainfo}: {error}")

    doc = os.path.join(prefix, "share", "doc", "marvoke")
    try:
        with open(os.path.join(doc, "copyright")) as f:
            copyright_file = f.read()
        if not copyright_file.startswith("Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/") \
                or "License: GPL-3+" not in copyright_file:
            found.append(f"{doc}/copyright is not a machine-readable copyright file naming GPL-3+")
    except OSError as error:
        found.append(f"copyright file: {error}")
    try:
        with gzip.open(os.path.join(doc, "changelog.gz"), "rt") as f:
            changelog = f.read()
        latest = re.match(r"marvoke \(([^)]+)\) ", changelog)
        signed = re.search(r"^ -- .+ <[^>]+>  \w{3}, (\d{2}) (\w{3}) (\d{4}) ", changelog, re.MULTILINE)
        months = "Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec".split()
        date = signed and f"{signed.group(3)}-{months.index(signed.group(2)) + 1:02d}-{signed.group(1)}"
        if not latest or not signed or (latest.group(1), date) != (releases[:1] or [None])[0]:
            found.append(f"the changelog's latest entry ({latest and latest.group(1)}, {date}) is not the "
                         f"metainfo's latest release {releases[:1]}")
    except (OSError, EOFError, ValueError) as error:
        found.append(f"changelog: {error}")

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
        print(f"ok   {args.prefix} holds the programs, the tune, the manual pages, the copyright file, the changelog, "
              "the desktop entry, the metainfo and the icons")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
