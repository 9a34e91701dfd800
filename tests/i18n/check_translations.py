#!/usr/bin/env python3
"""Checks that every translation is complete and keeps what its source text relies on.

The window's .ts files: lupdate runs over the sources into a copy of each, so a text added to the code and not
yet translated shows as missing; every message then needs a finished translation (each plural form filled in),
the same %1..%9 and %n as its source, a mnemonic exactly where the source has one, and Alt+N and Alt+P on the
texts that carry them in English. The desktop entry's and metainfo's .po files: msgcmp finds every text of a
freshly extracted template translated and none fuzzy, and the keyword lists stay lists.
Exit status 1 with one line per problem, 0 when all is well."""
import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

PLACEHOLDER = re.compile(r"%(\d+|n)")


def mnemonics(text):
    """The letters after single ampersands ("&&" is a literal ampersand)."""
    return [m.group(1) for m in re.finditer(r"(?<!&)&([^&\s])", text.replace("&&", ""))]


def check_message(where, source, translations):
    found = []
    want = sorted(set(PLACEHOLDER.findall(source)))
    want_keys = mnemonics(source)
    for text in translations:
        if not text:
            found.append(f"{where}: no translation")
            continue
        have = sorted(set(PLACEHOLDER.findall(text)))
        if have != want:
            found.append(f"{where}: placeholders {have} where the source has {want}: {text!r}")
        keys = mnemonics(text)
        if len(keys) != len(want_keys):
            found.append(f"{where}: {len(keys)} mnemonics where the source has {len(want_keys)}: {text!r}")
        elif want_keys and want_keys[0].upper() in "NP" and keys[0].upper() != want_keys[0].upper():
            # Alt+N and Alt+P stay the game's in every language.
            found.append(f"{where}: mnemonic {keys[0]!r} where it must stay {want_keys[0]!r}: {text!r}")
    return found


def check_ts(path, lupdate, sources, include):
    found = []
    with tempfile.TemporaryDirectory() as work:
        copy = os.path.join(work, os.path.basename(path))
        shutil.copyfile(path, copy)
        run = subprocess.run([lupdate, "-locations", "none", "-I", include, *sources, "-ts", copy],
                             capture_output=True, text=True)
        if run.returncode != 0:
            return [f"{path}: lupdate failed: {run.stderr.strip()[-500:]}"]
        root = ET.parse(copy).getroot()
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            where = f"{os.path.basename(path)} [{name}] {source[:60]!r}"
            translation = message.find("translation")
            kind = translation.get("type") if translation is not None else "missing"
            if kind in ("vanished", "obsolete"):
                found.append(f"{where}: no longer in the code (update_translations drops it)")
                continue
            if kind == "unfinished":
                found.append(f"{where}: unfinished")
                continue
            if message.get("numerus") == "yes":
                texts = [f.text or "" for f in translation.iter("numerusform")]
            else:
                texts = [translation.text or ""]
            found += check_message(where, source, texts)
    return found


def check_po(po, pot_sources):
    found = []
    with tempfile.TemporaryDirectory() as work:
        pot = os.path.join(work, "fresh.pot")
        run = subprocess.run(["xgettext", "--from-code=UTF-8", "--no-location", "-o", pot, *pot_sources],
                             capture_output=True, text=True)
        if run.returncode != 0:
            return [f"xgettext failed: {run.stderr.strip()[-500:]}"]
        run = subprocess.run(["msgcmp", po, pot], capture_output=True, text=True)
        if run.returncode != 0:
            found += [f"{po}: {line}" for line in run.stderr.strip().splitlines()[-10:]]
        run = subprocess.run(["msgfmt", "--check", "-o", os.devnull, po], capture_output=True, text=True)
        if run.returncode != 0:
            found += [f"{po}: {line}" for line in run.stderr.strip().splitlines()[-10:]]
    # Keyword lists: a translation of "a;b;" is a list of the same form.
    text = open(po, encoding="utf-8").read()
    for msgid, msgstr in re.findall(r'msgid "([^"\n]*;)"\nmsgstr "([^"\n]*)"', text):
        if not msgstr.endswith(";") or ";;" in msgstr:
            found.append(f"{po}: the keyword list {msgid!r} becomes {msgstr!r}, not a list ending in ';'")
    return found


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--lupdate", required=True)
    parser.add_argument("--include", required=True, help="the source root, for lupdate to resolve classes")
    parser.add_argument("--sources", required=True, help="a file naming the sources lupdate reads, one a line")
    parser.add_argument("--ts", nargs="+", required=True)
    parser.add_argument("--po", nargs="+", required=True)
    parser.add_argument("--po-sources", nargs="+", required=True, help="the desktop entry and the metainfo")
    args = parser.parse_args()
    with open(args.sources, encoding="utf-8") as f:
        sources = [line.strip() for line in f if line.strip()]
    found = []
    for ts in args.ts:
        found += check_ts(ts, args.lupdate, sources, args.include)
    for po in args.po:
        found += check_po(po, args.po_sources)
    for line in found:
        print(line)
    print(f"{len(args.ts)} .ts and {len(args.po)} .po files: " + ("complete" if not found else f"{len(found)} problems"))
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
