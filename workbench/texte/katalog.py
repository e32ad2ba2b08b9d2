#!/usr/bin/env python3
"""The text catalogue's .po files turned into the table compiled into the programs.

  katalog.py OUT.inc de.po en.po ...    writes the table; the first file is German,
                                        the language the texts are written in
  katalog.py --pruefen de.po en.po ...  lists every text a language lacks; exit 1 if any
  katalog.py --im-code POT de.po DIR ...
                                        writes every text the code looks up
                                        (TEXT("..."_cp) and its local forms T, U)
                                        into POT with xgettext and names, with
                                        msgcmp, each one the catalogue lacks
                                        (by its line in POT); exit 1 if any
  katalog.py --vorbei de.po DIR ...     lists every literal with a letter in the
                                        screen's code that is neither looked up
                                        nor a catalogue text nor one of the few
                                        that are no text; exit 1 if any

A language's code is its file name (en.po: "en"). The msgid is the German text
as the code writes it; German's msgstr repeats it, so German cannot drift from
what the code shows. A text a language lacks (no entry, empty or fuzzy) falls
back to German in the programs; the check names it.

--im-code runs gettext's xgettext and msgcmp, or those named by the variables
XGETTEXT and MSGCMP; a tool that is missing fails the check.
"""
import os
import re
import shutil
import subprocess
import sys

ESCAPES = {'n': '\n', 't': '\t', '"': '"', '\\': '\\'}


class Fehler(Exception):
    pass


def zeichenkette(zeile, ort):
    zeile = zeile.strip()
    if len(zeile) < 2 or zeile[0] != '"' or zeile[-1] != '"':
        raise Fehler(f'{ort}: a quoted string expected')
    aus = []
    i = 1
    while i < len(zeile) - 1:
        c = zeile[i]
        if c == '\\':
            i += 1
            if i >= len(zeile) - 1 or zeile[i] not in ESCAPES:
                raise Fehler(f'{ort}: unknown escape')
            aus.append(ESCAPES[zeile[i]])
        elif c == '"':
            raise Fehler(f'{ort}: unescaped quote')
        else:
            aus.append(c)
        i += 1
    return ''.join(aus)


def lies_po(pfad):
    """msgid -> msgstr in file order; fuzzy entries count as lacking (empty)."""
    eintraege = {}
    msgid = msgstr = None
    feld = None
    fuzzy = False

    def ablegen():
        nonlocal msgid, msgstr, fuzzy
        if msgid is not None:
            if msgstr is None:
                raise Fehler(f'{pfad}: msgid without msgstr: {msgid!r}')
            if msgid != '':  # the header
                if msgid in eintraege:
                    raise Fehler(f'{pfad}: msgid twice: {msgid!r}')
                eintraege[msgid] = '' if fuzzy else msgstr
        msgid = msgstr = None
        fuzzy = False

    with open(pfad, encoding='utf-8') as f:
        for nr, zeile in enumerate(f, 1):
            ort = f'{pfad}:{nr}'
            zeile = zeile.rstrip('\n')
            if not zeile.strip():
                ablegen()
                feld = None
            elif zeile.startswith('#'):
                if msgstr is not None:
                    ablegen()
                if zeile.startswith('#,'):
                    fuzzy = fuzzy or 'fuzzy' in [x.strip() for x in zeile[2:].split(',')]
            elif zeile.startswith('msgid '):
                if msgstr is not None:
                    ablegen()
                elif msgid is not None:
                    raise Fehler(f'{ort}: msgid without msgstr')
                msgid = zeichenkette(zeile[6:], ort)
                feld = 'id'
            elif zeile.startswith('msgstr '):
                if msgid is None:
                    raise Fehler(f'{ort}: msgstr without msgid')
                msgstr = zeichenkette(zeile[7:], ort)
                feld = 'str'
            elif zeile.startswith('"'):
                if feld == 'id':
                    msgid += zeichenkette(zeile, ort)
                elif feld == 'str':
                    msgstr += zeichenkette(zeile, ort)
                else:
                    raise Fehler(f'{ort}: a string outside an entry')
            else:
                raise Fehler(f'{ort}: not supported here (msgctxt and plural forms are not used)')
    ablegen()
    return eintraege


def code_von(pfad):
    return os.path.splitext(os.path.basename(pfad))[0]


def laden(pfade):
    if not pfade:
        raise Fehler('no .po files given')
    quelle = lies_po(pfade[0])
    for msgid, msgstr in quelle.items():
        if msgstr != msgid:
            raise Fehler(f'{pfade[0]}: German text differs from its msgid: {msgid!r}')
    sprachen = [(code_von(pfade[0]), quelle)]
    for pfad in pfade[1:]:
        texte = lies_po(pfad)
        for msgid, msgstr in texte.items():
            if msgid not in quelle:
                raise Fehler(f'{pfad}: text not in {os.path.basename(pfade[0])}: {msgid!r}')
            # A menu's entries are counted by "|": another count moves every click.
            if msgstr and msgstr.count('|') != msgid.count('|'):
                raise Fehler(f'{pfad}: a different number of "|" entries: {msgid!r}')
        sprachen.append((code_von(pfad), texte))
    return list(quelle), sprachen


def cpp(text):
    aus = []
    for c in text:
        if c == '\\':
            aus.append('\\\\')
        elif c == '"':
            aus.append('\\"')
        elif c == '\n':
            aus.append('\\n')
        elif c == '\t':
            aus.append('\\t')
        else:
            aus.append(c)
    return '"' + ''.join(aus) + '"_cp'


def schreiben(ziel, pfade):
    ids, sprachen = laden(pfade)
    namen = ' '.join(os.path.basename(p) for p in pfade)
    zeilen = [
        f'// Made by workbench/texte/katalog.py from {namen}; edit those files, not this one.',
        f'inline constexpr std::size_t kSprachanzahl = {len(sprachen)};',
        'inline constexpr std::array<std::string_view, kSprachanzahl> kSprachcodes = {{'
        + ', '.join(f'"{c}"' for c, _ in sprachen) + '}};',
        'struct KATALOGZEILE {',
        '  std::string_view id;',
        '  std::array<std::string_view, kSprachanzahl> text;  // empty: the language lacks it',
        '};',
        f'inline constexpr std::array<KATALOGZEILE, {len(ids)}> kKatalog = {{{{',
    ]
    for msgid in ids:
        texte = ', '.join(cpp(t[msgid]) if t.get(msgid) else '{}' for _, t in sprachen)
        zeilen.append(f'    {{{cpp(msgid)}, {{{{{texte}}}}}}},')
    zeilen.append('}};')
    inhalt = '\n'.join(zeilen) + '\n'
    # Unchanged contents keep the file's time, so nothing recompiles for nothing.
    if os.path.exists(ziel):
        with open(ziel, encoding='utf-8') as f:
            if f.read() == inhalt:
                return
    with open(ziel, 'w', encoding='utf-8') as f:
        f.write(inhalt)


def pruefen(pfade):
    ids, sprachen = laden(pfade)
    fehlt = 0
    for code, texte in sprachen[1:]:
        for msgid in ids:
            if not texte.get(msgid):
                print(f'{code}: lacks {msgid!r}')
                fehlt += 1
    return 1 if fehlt else 0


def werkzeug(name):
    pfad = shutil.which(os.environ.get(name.upper(), name))
    if not pfad:
        raise Fehler(f'{name} not found (gettext): the check cannot run without it')
    return pfad


def quellen(ordner):
    """The code's .cpp and .h files under each folder (xgettext reads files,
    not folders), in a fixed order."""
    dateien = []
    for wurzel in ordner:
        if not os.path.isdir(wurzel):
            raise Fehler(f'{wurzel}: no such folder')
        for pfad, _, namen in sorted(os.walk(wurzel)):
            dateien += [os.path.join(pfad, n) for n in sorted(namen) if n.endswith(('.cpp', '.h'))]
    return dateien


def im_code(pot, de_pfad, ordner):
    """A text the code looks up but the catalogue lacks stays German in every
    language without a word; this finds it. xgettext takes what TEXT, T and U
    are given (a literal with or without its _cp); msgcmp names each text of
    POT that de.po lacks, fuzzy or untranslated entries counting as there
    (--pruefen checks the translations)."""
    xgettext, msgcmp = werkzeug('xgettext'), werkzeug('msgcmp')
    dateien = quellen(ordner)
    # The tools' messages in English, whatever the user's language.
    umgebung = dict(os.environ, LC_ALL='C.UTF-8', LANGUAGE='')
    r = subprocess.run([xgettext, '--language=C++', '--from-code=UTF-8', '-k', '-kTEXT', '-kT', '-kU',
                        '--output=' + pot, '--files-from=-'], input='\n'.join(dateien) + '\n',
                       capture_output=True, text=True, env=umgebung)
    sys.stderr.write(r.stderr)
    if r.returncode != 0:
        raise Fehler(f'xgettext failed on the code (exit {r.returncode})')
    r = subprocess.run([msgcmp, '--use-fuzzy', '--use-untranslated', de_pfad, pot],
                       capture_output=True, text=True, env=umgebung)
    # The catalogue also holds texts the code looks up by a variable (the
    # methods' titles, say), which no call names: msgcmp's warning about each
    # is no fault here.
    for zeile in r.stderr.splitlines():
        if not zeile.endswith('warning: this message is not used'):
            print(zeile)
    return 1 if r.returncode != 0 else 0


# Literals of the screen's code that hold letters and are no text in a
# language: each with the reason. Markup, formats, options, file names and
# variable names are recognised by their form (KEIN_TEXT_FORM).
KEIN_TEXT = {
    'M': 'the letter whose width measures the message bar',
    'current': "a value of tsp-batch's --tour",
    'previous': "a value of tsp-batch's --tour",
    'both': "a value of tsp-batch's --tour",
    'instanz': "the download's file name when the instance has none",
    'TSP-Unit V': "the unit's name in the start message",
    'uebung': "the saved exercise record's file name when the instance has none",
    '-uebung': "the saved exercise record's file name after the instance's",
    '.jsonl': "the ending of the saved exercise record (JSON lines)",
    '{SUCHBAUM}': "a place in tsp-workbench --help that the catalogue's methods fill",
    '{ZUFALL}': "a place in tsp-workbench --help that the catalogue's methods fill",
}
# Markup and formats, options, variable names, file names and paths, and the
# unit of seconds (" s", the pace "12/s").
KEIN_TEXT_FORM = re.compile(r'[%<]|="|^--|^[A-Z][A-Z0-9_]*$|^\S*\.[a-z]{2,4}$|^/|^ ?\d*/?s$')
# Constants whose literal goes to the terminal, not to the screen.
KEIN_TEXT_NAME = {
    'kHilfe': "tsp-workbench --help, English in every language as tsp-batch's",
}
# Statements that write to the terminal, not to the screen.
TERMINAL = {'cerr', 'cout', 'clog', 'printf', 'fprintf', 'puts'}
NACHSCHLAGENDE = {'TEXT', 'T', 'U'}
C_ESCAPES = {'n': '\n', 't': '\t', 'r': '\r', '0': '\0', '"': '"', "'": "'", '\\': '\\', '?': '?', 'a': '\a'}


def cpp_tokens(inhalt):
    """(kind, text, line) for identifiers, string literals (their contents
    decoded: the source's letters as they are, \\xNN as a byte of the
    screen's code page), other characters; comments, character literals and
    preprocessor lines are dropped."""
    i = 0
    zeile = 1
    n = len(inhalt)
    anfang = True  # at the start of a line (for # directives)
    while i < n:
        c = inhalt[i]
        if c == '\n':
            zeile += 1
            anfang = True
            i += 1
            continue
        if c in ' \t\r':
            i += 1
            continue
        if anfang and c == '#':
            # A directive runs to the end of its line (and its continuations).
            while i < n and inhalt[i] != '\n':
                if inhalt[i] == '\\' and i + 1 < n and inhalt[i + 1] == '\n':
                    zeile += 1
                    i += 1
                i += 1
            continue
        anfang = False
        if inhalt.startswith('//', i):
            while i < n and inhalt[i] != '\n':
                i += 1
            continue
        if inhalt.startswith('/*', i):
            ende = inhalt.find('*/', i + 2)
            ende = n if ende < 0 else ende + 2
            zeile += inhalt.count('\n', i, ende)
            i = ende
            continue
        m = re.match(r'(?:u8|u|U|L)?R"([^()\\ ]{0,16})\(', inhalt[i:])
        if m:
            schluss = ')' + m.group(1) + '"'
            ende = inhalt.find(schluss, i + m.end())
            ende = n if ende < 0 else ende
            yield ('text', inhalt[i + m.end():ende], zeile)
            zeile += inhalt.count('\n', i, ende)
            i = ende + len(schluss)
            continue
        m = re.match(r'(?:u8|u|U|L)?"', inhalt[i:])
        if m:
            j = i + m.end()
            aus = []
            while j < n and inhalt[j] != '"':
                if inhalt[j] == '\\':
                    x = re.match(r'x([0-9a-fA-F]{1,2})', inhalt[j + 1:])
                    if x:
                        aus.append(bytes([int(x.group(1), 16)]).decode('cp437'))
                        j += 1 + x.end()
                        continue
                    aus.append(C_ESCAPES.get(inhalt[j + 1], inhalt[j + 1]))
                    j += 2
                    continue
                aus.append(inhalt[j])
                j += 1
            yield ('text', ''.join(aus), zeile)
            i = j + 1
            continue
        if c == "'":
            j = i + 1
            while j < n and inhalt[j] != "'":
                j += 2 if inhalt[j] == '\\' else 1
            i = j + 1
            continue
        m = re.match(r'[A-Za-z_][A-Za-z_0-9]*', inhalt[i:])
        if m:
            yield ('name', m.group(0), zeile)
            i += m.end()
            continue
        yield ('zeichen', c, zeile)
        i += 1


def vorbei(de_pfad, ordner):
    """A text the screen's code writes as a literal, past the catalogue, stays
    German in every language; this finds it. A literal that is a catalogue
    text is looked up where it is used (the compute entry's name, say)."""
    bekannt = lies_po(de_pfad)
    fehlt = 0
    for wurzel in ordner:
        if not os.path.isdir(wurzel):
            raise Fehler(f'{wurzel}: no such folder')
        for pfad, _, namen in sorted(os.walk(wurzel)):
            for name in sorted(namen):
                if not name.endswith(('.cpp', '.h')):
                    continue
                datei = os.path.join(pfad, name)
                with open(datei, encoding='utf-8') as f:
                    toks = list(cpp_tokens(f.read()))
                # Adjacent literals are one; "_cp" after a literal is its suffix.
                gruppen = []  # (text, line, index of the first token)
                k = 0
                while k < len(toks):
                    if toks[k][0] != 'text':
                        k += 1
                        continue
                    erster = k
                    text = ''
                    while k < len(toks) and (toks[k][0] == 'text' or toks[k][1] == '_cp'):
                        if toks[k][0] == 'text':
                            text += toks[k][1]
                        k += 1
                    gruppen.append((text, toks[erster][2], erster))
                for text, zeile, erster in gruppen:
                    if not re.search(r'[^\W\d_]', text):
                        continue
                    if erster >= 2 and toks[erster - 1][1] == '(' and toks[erster - 2][1] in NACHSCHLAGENDE:
                        continue  # looked up: --im-code checks it
                    if erster >= 2 and toks[erster - 1][1] == '=' and toks[erster - 2][1] in KEIN_TEXT_NAME:
                        continue
                    a = erster
                    while a > 0 and toks[a - 1][1] not in (';', '{', '}'):
                        a -= 1
                    e = erster
                    while e < len(toks) and toks[e][1] not in (';', '{', '}'):
                        e += 1
                    if any(t[0] == 'name' and t[1] in TERMINAL for t in toks[a:e]):
                        continue
                    if text in bekannt or text in KEIN_TEXT or KEIN_TEXT_FORM.search(text):
                        continue
                    print(f'{datei}:{zeile}: written past the catalogue: {text!r}')
                    fehlt += 1
    return 1 if fehlt else 0


def main(argv):
    try:
        if len(argv) >= 2 and argv[1] == '--pruefen':
            return pruefen(argv[2:])
        if len(argv) >= 5 and argv[1] == '--im-code':
            return im_code(argv[2], argv[3], argv[4:])
        if len(argv) >= 4 and argv[1] == '--vorbei':
            return vorbei(argv[2], argv[3:])
        if len(argv) < 3:
            print(__doc__, file=sys.stderr)
            return 2
        schreiben(argv[1], argv[2:])
        return 0
    except (Fehler, OSError, UnicodeDecodeError) as e:
        print(f'katalog.py: {e}', file=sys.stderr)
        return 1


if __name__ == '__main__':
    sys.exit(main(sys.argv))
