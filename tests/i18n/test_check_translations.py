#!/usr/bin/env python3
"""Guards against the translation check letting a broken translation through, or refusing a sound one: a table
of source texts and translations with what the check must say about each."""
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from check_translations import check_message  # noqa: E402

# (source, translations, the word each problem line must hold; empty when the translation is sound)
CASES = [
    ("Cannot join \"%1\": %2.", ["Beitritt zu „%1“ nicht möglich: %2."], []),
    ("Cannot join \"%1\": %2.", ["Beitritt zu „%1“ nicht möglich."], ["placeholders"]),
    ("%1 is taken by “%2” (Alt+%1)", ["%1 gehört zu „%2“ (Alt+%1)"], []),
    ("Player 1 Wins! total games won: %n", ["%n Sieg", "%n Siege"], []),
    ("Player 1 Wins! total games won: %n", ["ein Sieg", "%n Siege"], ["placeholders"]),
    ("Player 1 Wins! total games won: %n", ["%n победа", "", "%n побед"], ["no translation"]),
    ("Start &New!", ["&Neues Spiel!"], []),
    ("Start &New!", ["Новая игра (&N)"], []),
    ("Start &New!", ["Neues &Spiel!"], ["must stay"]),
    ("&Pause", ["Pause"], ["mnemonics"]),
    ("&Host", ["&Eröffnen"], []),
    ("&Host", ["Er&öff&nen"], ["mnemonics"]),
    ("Bouncing Walls", ["Abprallende &Wände"], ["mnemonics"]),
    ("Tom && Jerry", ["Tom && Jerry"], []),
    ("Tips:", [""], ["no translation"]),
]


class CheckMessage(unittest.TestCase):
    def test_table(self):
        for source, translations, expected in CASES:
            with self.subTest(source=source, translations=translations):
                found = check_message("t", source, translations)
                self.assertEqual(len(found), len(expected), found)
                for line, word in zip(found, expected):
                    self.assertIn(word, line)


if __name__ == "__main__":
    unittest.main()
