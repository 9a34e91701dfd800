#!/usr/bin/env python3
"""The language marvoke speaks on the command line, as the desktop's LANGUAGE, LC_ALL, LC_MESSAGES and LANG ask.

Guards against the wrong one of those variables winning, against a translation loaded for C, English or a
language the game does not speak (whose answers must be today's English to the byte), and against the no-display
refusal escaping the translation. Exit status 1 with one line per problem."""
import argparse
import os
import subprocess
import sys

LOCALE_VARIABLES = ("LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG")


def run(binary, arguments, **locale):
    env = {k: v for k, v in os.environ.items() if k not in LOCALE_VARIABLES}
    env.update(locale)
    env.pop("DISPLAY", None)
    env.pop("WAYLAND_DISPLAY", None)
    env.pop("QT_QPA_PLATFORM", None)
    result = subprocess.run([binary, *arguments], env=env, capture_output=True, timeout=30)
    return result.returncode, result.stdout.decode("utf-8"), result.stderr.decode("utf-8")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--binary", required=True)
    binary = parser.parse_args().binary
    found = []

    english = run(binary, ["--help"], LC_ALL="C")
    if "Show this help and exit." not in english[1]:
        found.append(f"C: the help is not English: {english[1][:200]!r}")
    for locale in ({"LANG": "C"}, {"LANG": "en_US.UTF-8"}, {"LANG": "en_GB.UTF-8", "LANGUAGE": "en_GB:de"},
                   {"LANG": "sv_SE.UTF-8"}, {"LANG": "ja_JP.UTF-8", "LANGUAGE": "ja"}, {}):
        if run(binary, ["--help"], **locale) != english:
            found.append(f"{locale}: the help differs from English under C")

    # (the environment, a text of our own that must appear, the stream it goes to, the arguments)
    cases = [
        ({"LANG": "de_DE.UTF-8"}, "Diese Hilfe zeigen und beenden.", 1, ["--help"]),
        ({"LANG": "de_DE.UTF-8", "LANGUAGE": "fr:de"}, "Afficher cette aide et quitter.", 1, ["--help"]),
        ({"LANG": "de_DE.UTF-8", "LC_ALL": "ru_RU.UTF-8"}, "Показать эту справку и выйти.", 1, ["--help"]),
        ({"LANG": "C", "LC_MESSAGES": "uk_UA.UTF-8"}, "Показати цю довідку й вийти.", 1, ["--help"]),
        ({"LANG": "pt_PT.UTF-8"}, "Mostra esta ajuda e sai.", 1, ["--help"]),
        ({"LANG": "pl_PL.UTF-8"}, "nieoczekiwany argument surplus", 2, ["surplus"]),
        ({"LANG": "nl_NL.UTF-8"}, "--replay heeft de naam van een herhalingsbestand nodig", 2, ["--replay="]),
        ({"LANG": "it_IT.UTF-8"}, "--host vuole un numero di porta UDP da 1 a 65535, non 0", 2, ["--host", "0"]),
        ({"LANG": "cs_CZ.UTF-8"}, "nebyl nalezen žádný displej X11 ani Wayland", 2, []),
        ({"LANG": "es_ES.UTF-8"}, "se excluyen entre sí", 2, ["--host", "--replay", "x"]),
    ]
    for locale, text, stream, arguments in cases:
        code, out, err = run(binary, arguments, **locale)
        shown = out if stream == 1 else err
        if text not in shown:
            found.append(f"{locale} {arguments}: {text!r} not in what it printed: {shown[:300]!r}")
    for line in found:
        print(line)
    print("the command line's language: " + ("as asked" if not found else f"{len(found)} problems"))
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
