#!/usr/bin/env python3
"""Fails when a window text is missing from the English catalogue.

Usage: catalogue_test.py LUPDATE ROOT FOLDER...   (catalogue: ROOT/translations)

Two checks:
1. lupdate reads the folders into a copy of translations/zypanel_en.ts, with
   the options of the build's update target; every entry of the copy must
   have its English: a text new to the catalogue, or one left untranslated,
   comes out "unfinished" and is listed with its context. The same for the
   Russian plural forms of the texts with a count (zypanel_ru.ts).
2. In the Qt layers (app, qtbind, ui, monitorui) a Russian string literal
   must be the text of tr(), QCoreApplication::translate() or a
   QT_TRANSLATE_NOOP() mark: one that is not never reaches the catalogue. The
   names of the languages in the language list are the one exception (each
   is written in its own language).
"""

import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

CYRILLIC = re.compile("[\u0400-\u04ff]")
QT_LAYERS = ("app", "qtbind", "ui", "monitorui")
LANGUAGE_NAMES = {"Русский"}
LITERAL = re.compile(r'"(?:[^"\\\n]|\\.)*"')
# What may stand before the first literal of a translated text.
MARKERS = re.compile(
    r'(?:\btr\(|\btranslate\(\s*"[^"]*"\s*,|QT_TRANSLATE_(?:N_)?NOOP3?\(\s*"[^"]*"\s*,'
    r'|QT_TR_(?:N_)?NOOP\()\s*$')


def unfinished_entries(lupdate, root, folders, catalogue, options=()):
    source = root / "translations" / catalogue
    if not source.exists():
        return []
    with tempfile.TemporaryDirectory() as tmp:
        copy = pathlib.Path(tmp) / catalogue
        shutil.copy(source, copy)
        run = subprocess.run(
            [lupdate, "-silent", "-locations", "none", "-no-obsolete", *options, "-I", str(root),
             "-extensions", "cpp,h", *[str(root / f) for f in folders], "-ts", str(copy)],
            capture_output=True, text=True)
        if run.returncode != 0:
            sys.exit("lupdate failed:\n" + run.stdout + run.stderr)
        tree = ET.parse(copy)
    missing = []
    for context in tree.getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            forms = [f.text for f in translation.iter("numerusform")] or [translation.text]
            if translation.get("type") == "unfinished" or not all(forms):
                missing.append(f"translations/{catalogue}: {name}: {message.findtext('source')!r}")
    return missing


def strip_comments(code):
    """The code with comments blanked out, string literals kept, lines kept."""
    out = []
    i = 0
    while i < len(code):
        if code.startswith("//", i):
            j = code.find("\n", i)
            j = len(code) if j < 0 else j
            out.append(" " * (j - i))
            i = j
        elif code.startswith("/*", i):
            j = code.find("*/", i + 2)
            j = len(code) if j < 0 else j + 2
            out.append(re.sub(r"[^\n]", " ", code[i:j]))
            i = j
        elif code[i] in "\"'":
            m = re.compile(code[i] + r"(?:[^" + code[i] + r"\\\n]|\\.)*" + code[i]).match(code, i)
            j = m.end() if m else i + 1
            out.append(code[i:j])
            i = j
        else:
            out.append(code[i])
            i += 1
    return "".join(out)


def untranslated_literals(root):
    found = []
    for folder in QT_LAYERS:
        for path in sorted((root / folder).rglob("*")):
            if path.suffix not in (".cpp", ".h"):
                continue
            code = strip_comments(path.read_text(encoding="utf-8"))
            literals = list(LITERAL.finditer(code))
            for k, m in enumerate(literals):
                if not CYRILLIC.search(m.group()) or m.group()[1:-1] in LANGUAGE_NAMES:
                    continue
                # The first literal of a run of adjacent ones carries the marker.
                start = m.start()
                while k > 0 and not code[literals[k - 1].end():start].strip():
                    k -= 1
                    start = literals[k].start()
                if not MARKERS.search(code[max(0, start - 200):start]):
                    line = code.count("\n", 0, m.start()) + 1
                    found.append(f"{path.relative_to(root)}:{line}: {m.group()}")
    return found


def main():
    lupdate, root, folders = sys.argv[1], pathlib.Path(sys.argv[2]), sys.argv[3:]
    missing = unfinished_entries(lupdate, root, folders, "zypanel_en.ts")
    missing += unfinished_entries(lupdate, root, folders, "zypanel_ru.ts", ["-pluralonly"])
    literals = untranslated_literals(root)
    for entry in missing:
        print("not translated in", entry)
    for entry in literals:
        print("Russian text outside the catalogue:", entry)
    if missing or literals:
        print(f"{len(missing)} untranslated, {len(literals)} outside the catalogue")
        return 1
    print("every window text is in the catalogue, in English")
    return 0


if __name__ == "__main__":
    sys.exit(main())
