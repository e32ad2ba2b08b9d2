#!/usr/bin/env python3
"""The catalogue generator refuses what would break the screen and its check
names every text a language lacks. Run: katalog_test.py KATALOG_PY"""
import os
import re
import subprocess
import sys
import tempfile
import unittest

KATALOG = sys.argv.pop(1)

KOPF = 'msgid ""\nmsgstr ""\n"Content-Type: text/plain; charset=UTF-8\\n"\n\n'


def po(ordner, name, eintraege):
    pfad = os.path.join(ordner, name)
    with open(pfad, 'w', encoding='utf-8') as f:
        f.write(KOPF)
        for zeilen in eintraege:
            f.write(zeilen + '\n\n')
    return pfad


def lauf(*args):
    return subprocess.run([sys.executable, KATALOG, *args], capture_output=True, text=True)


class Katalog(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.d = self.tmp.name
        self.de = po(self.d, 'de.po', ['msgid "Städte"\nmsgstr "Städte"',
                                       'msgid "Ja|Nein"\nmsgstr "Ja|Nein"',
                                       'msgid "Lange "\n"Zeile"\nmsgstr "Lange "\n"Zeile"'])
        self.aus = os.path.join(self.d, 'katalog.inc')

    def tearDown(self):
        self.tmp.cleanup()

    def test_table_with_lacking_text_falling_back(self):
        en = po(self.d, 'en.po', ['msgid "Städte"\nmsgstr "Cities"',
                                  '#, fuzzy\nmsgid "Ja|Nein"\nmsgstr "Yes|No"'])
        r = lauf(self.aus, self.de, en)
        self.assertEqual(r.returncode, 0, r.stderr)
        with open(self.aus, encoding='utf-8') as f:
            inhalt = f.read()
        self.assertIn('{"Städte"_cp, {{"Städte"_cp, "Cities"_cp}}}', inhalt)
        self.assertIn('{"Ja|Nein"_cp, {{"Ja|Nein"_cp, {}}}}', inhalt)  # fuzzy counts as lacking
        self.assertIn('{"Lange Zeile"_cp, {{"Lange Zeile"_cp, {}}}}', inhalt)
        self.assertIn('kSprachcodes = {{"de", "en"}}', inhalt)
        # The check names both texts English lacks.
        r = lauf('--pruefen', self.de, en)
        self.assertEqual(r.returncode, 1)
        self.assertEqual(r.stdout.splitlines(), ["en: lacks 'Ja|Nein'", "en: lacks 'Lange Zeile'"])

    def test_complete_language_passes_the_check(self):
        en = po(self.d, 'en.po', ['msgid "Städte"\nmsgstr "Cities"', 'msgid "Ja|Nein"\nmsgstr "Yes|No"',
                                  'msgid "Lange Zeile"\nmsgstr "Long line"'])
        r = lauf('--pruefen', self.de, en)
        self.assertEqual((r.returncode, r.stdout), (0, ''))

    def test_code_looking_up_a_text_the_catalogue_lacks(self):
        quellen = os.path.join(self.d, 'src')
        os.makedirs(quellen)
        with open(os.path.join(quellen, 'a.cpp'), 'w', encoding='utf-8') as f:
            f.write('MELDUNG(TEXT("Städte"_cp));\nx = T("Lange Zeile"_cp) + U("Stadte"_cp);\n'
                    'y = TEXT("Ja|Nein"_cp); z = "frei"_cp;\nw = T("Lange "\n      "Zeile"_cp) + T("Lange "\n  "Zeilen"_cp);\n')
        pot = os.path.join(self.d, 'code.pot')
        r = lauf('--im-code', pot, self.de, quellen)
        self.assertEqual(r.returncode, 1)
        # msgcmp names each lacking text by its line in the template, where
        # xgettext wrote the text and its place in the code.
        with open(pot, encoding='utf-8') as f:
            vorlage = f.read().splitlines()
        genannt = []
        for zeile in r.stdout.splitlines():
            m = re.match(re.escape(pot) + r':(\d+): this message is used but not defined', zeile)
            if m:
                # The entry around that line: its place in the code and its msgid.
                oben = vorlage[:int(m.group(1))]
                genannt.append((next(z for z in reversed(oben) if z.startswith('#: ')),
                                next(z for z in reversed(oben) if z.startswith('msgid '))))
        self.assertEqual(genannt, [(f'#: {quellen}/a.cpp:2', 'msgid "Stadte"'),
                                   (f'#: {quellen}/a.cpp:5', 'msgid "Lange Zeilen"')])
        self.assertNotIn('is not used', r.stdout)
        # Without the tool the check fails, it does not pass unseen.
        r = subprocess.run([sys.executable, KATALOG, '--im-code', pot, self.de, quellen], capture_output=True,
                           text=True, env=dict(os.environ, XGETTEXT=os.path.join(self.d, 'kein-xgettext')))
        self.assertEqual(r.returncode, 1)
        self.assertTrue(r.stderr.startswith('katalog.py: '), r.stderr)

    def test_screen_text_written_past_the_catalogue(self):
        quellen = os.path.join(self.d, 'src')
        os.makedirs(quellen)
        with open(os.path.join(quellen, 'b.cpp'), 'w', encoding='utf-8') as f:
            f.write('#include "x/Datei.h"\n'
                    'constexpr std::string_view kTempo = "Tempo voll";  // "Kommentar"\n'
                    'void F() {\n'
                    '  /* MELDUNG("Block"); */ MELDUNG(TEXT("Städte"_cp)); MELDUNG("Städte"_cp);\n'
                    '  OutText("Zeit: ");\n'
                    '  std::cerr << "Fehler im Terminal" << \'"\';\n'
                    '  MELDUNG("St\\x84" "dte"); OutText(" s"); OutText("12/s"); W(TextWidth("M"));\n'
                    '  const char q = \'"\'; OutText("Weg");\n'
                    '  OutText(R"(Roh "text")"); OutText("%d Städte"); Lade("a/b.tsp"); OutText(U("Lange Zeile"_cp));\n'
                    '}\n')
        r = lauf('--vorbei', self.de, quellen)
        self.assertEqual(r.returncode, 1)
        b = f'{quellen}/b.cpp'
        self.assertEqual(r.stdout.splitlines(), [f"{b}:2: written past the catalogue: 'Tempo voll'",
                                                 f"{b}:5: written past the catalogue: 'Zeit: '",
                                                 f"{b}:8: written past the catalogue: 'Weg'",
                                                 f"{b}:9: written past the catalogue: 'Roh \"text\"'"])
        # A folder that is not there is an error, not a pass.
        r = lauf('--vorbei', self.de, os.path.join(self.d, 'fehlt'))
        self.assertEqual(r.returncode, 1)
        self.assertTrue(r.stderr.startswith('katalog.py: '), r.stderr)

    def test_refused(self):
        faelle = {
            'German differs from its msgid': (['msgid "Städte"\nmsgstr "Staedte"'], None),
            'another answer count': (None, ['msgid "Ja|Nein"\nmsgstr "Yes"']),
            'a text German lacks': (None, ['msgid "Neu"\nmsgstr "New"']),
            'a text twice': (None, ['msgid "Städte"\nmsgstr "A"', 'msgid "Städte"\nmsgstr "B"']),
            'plural forms': (None, ['msgid "Städte"\nmsgid_plural "x"\nmsgstr[0] "A"']),
            'a bad escape': (None, ['msgid "Städte"\nmsgstr "A\\q"']),
        }
        for name, (de, en) in faelle.items():
            with self.subTest(name):
                de_pfad = po(self.d, 'de.po', de) if de else self.de
                en_pfad = po(self.d, 'en.po', en or [])
                if os.path.exists(self.aus):
                    os.remove(self.aus)
                r = lauf(self.aus, de_pfad, en_pfad)
                self.assertEqual(r.returncode, 1, name)
                self.assertTrue(r.stderr.startswith('katalog.py: '), r.stderr)
                self.assertFalse(os.path.exists(self.aus))
                if de:
                    self.de = po(self.d, 'de.po', ['msgid "Städte"\nmsgstr "Städte"',
                                                   'msgid "Ja|Nein"\nmsgstr "Ja|Nein"',
                                                   'msgid "Lange "\n"Zeile"\nmsgstr "Lange "\n"Zeile"'])


if __name__ == '__main__':
    unittest.main()
