#!/usr/bin/env python3
"""The notice of one dictionary cut out of a shared Debian copyright file."""
import os
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
COPYRIGHT = """Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: dictionaries

Files: dictionaries/xx_XX/*
Copyright: 2003 Someone
License: LGPL or OTHER

Files: dictionaries/yy_YY/*
Copyright: 2004 Someone Else
License: MPL-1.1

License: OTHER
 The other licence's text.

License: MPL-1.1
 The MPL's text.
"""


class PackageNotice(unittest.TestCase):
    def notice(self, *args):
        with tempfile.NamedTemporaryFile("w", encoding="utf-8", delete=False) as copyright_file:
            copyright_file.write(COPYRIGHT)
        try:
            return subprocess.run([sys.executable, os.path.join(HERE, "package_notice.py"), *args[:-1],
                                   copyright_file.name, args[-1]], capture_output=True, text=True,
                                  check=True).stdout
        finally:
            os.unlink(copyright_file.name)

    def test_keeps_the_folders_paragraphs_and_the_licence_texts_they_use(self):
        notice = self.notice("xx_XX")
        self.assertIn("Upstream-Name: dictionaries", notice)
        self.assertIn("2003 Someone", notice)
        self.assertIn("The other licence's text.", notice)
        self.assertNotIn("Someone Else", notice)
        self.assertNotIn("The MPL's text.", notice)

    def test_an_alternative_not_taken_is_named_but_its_text_left_out(self):
        notice = self.notice("--not-taken", "OTHER", "xx_XX")
        self.assertIn("License: LGPL or OTHER", notice)
        self.assertNotIn("The other licence's text.", notice)


if __name__ == "__main__":
    unittest.main()
