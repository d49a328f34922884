#!/usr/bin/env python3
"""Runs tests/scripts/catalogue_test.py on small trees with a known catalogue.

Usage: catalogue_check_test.py LUPDATE
"""

import pathlib
import subprocess
import sys
import tempfile
import unittest

SCRIPT = pathlib.Path(__file__).resolve().parent / "catalogue_test.py"
LUPDATE = sys.argv.pop(1) if len(sys.argv) > 1 else "lupdate"

CATALOGUE = """<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>TWindow</name>
    <message>
        <source>Да</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Длинный текст в две строки</source>
        <translation>A long text on two lines</translation>
    </message>
    <message numerus="yes">
        <source>%n строк</source>
        <translation>
            <numerusform>%n line</numerusform>
            <numerusform>%n lines</numerusform>
        </translation>
    </message>
</context>
</TS>
"""

KNOWN = """#include <QCoreApplication>
QString Yes() { return QCoreApplication::translate("TWindow", "Да"); }
QString Long() {
    return QCoreApplication::translate("TWindow",
                                       "Длинный текст "
                                       "в две строки");
}
QString Lines(int n) { return QCoreApplication::translate("TWindow", "%n строк", nullptr, n); }
"""

RUSSIAN_PLURALS = """<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="ru_RU">
<context>
    <name>TWindow</name>
    <message numerus="yes">
        <source>%n строк</source>
        <translation>
            <numerusform>%n строка</numerusform>
            <numerusform>%n строки</numerusform>
            <numerusform>%n строк</numerusform>
        </translation>
    </message>
</context>
</TS>
"""


def check(code, plurals=RUSSIAN_PLURALS):
    """Runs the script on the catalogues and ui/w.cpp holding `code`."""
    with tempfile.TemporaryDirectory() as tmp:
        root = pathlib.Path(tmp)
        (root / "translations").mkdir()
        (root / "translations" / "zypanel_en.ts").write_text(CATALOGUE, encoding="utf-8")
        (root / "translations" / "zypanel_ru.ts").write_text(plurals, encoding="utf-8")
        (root / "ui").mkdir()
        (root / "ui" / "w.cpp").write_text(KNOWN + code, encoding="utf-8")
        run = subprocess.run([sys.executable, str(SCRIPT), LUPDATE, str(root), "ui"],
                             capture_output=True, text=True)
        return run.returncode, run.stdout


class CatalogueCheck(unittest.TestCase):
    def test_texts_in_the_catalogue_pass(self):
        code = ('// Нет: a comment is no text\n'
                'QString Name() { return QStringLiteral("Русский"); }\n')
        self.assertEqual(check(code), (0, "every window text is in the catalogue, in English\n"))

    def test_a_new_or_untranslated_text_is_named(self):
        for code in ('QString No() { return QCoreApplication::translate("TWindow", "Нет"); }\n',
                     'const char* k = QT_TRANSLATE_NOOP("TWindow", "Нет");\n'):
            with self.subTest(code=code):
                status, out = check(code)
                self.assertEqual(status, 1)
                self.assertIn("not translated in translations/zypanel_en.ts: TWindow: 'Нет'", out)

    def test_a_count_without_its_russian_plural_forms_is_named(self):
        status, out = check("", plurals=RUSSIAN_PLURALS.replace("%n строка", ""))
        self.assertEqual(status, 1)
        self.assertIn("not translated in translations/zypanel_ru.ts: TWindow: '%n строк'", out)

    def test_a_russian_text_outside_the_catalogue_is_named(self):
        status, out = check('QString No() {\n    return QStringLiteral("Нет");\n}\n')
        self.assertEqual(status, 1)
        self.assertIn('Russian text outside the catalogue: ui/w.cpp:10: "Нет"', out)


if __name__ == "__main__":
    unittest.main()
