"""Runs tools/check-includes over one-file projects."""

import subprocess
import tempfile
import unittest
from pathlib import Path

CHECKER = Path(__file__).resolve().parents[2] / "tools" / "check-includes"

# The file, what it includes, and the words of the complaint if there must be one.
CASES = [
    ("src/FW2/Ads/A.h", '"Vellum/Core/B.h"', None),
    ("src/Engine/UI/A.cpp", '"Trellis/Core/B.h"', "may not include Trellis"),
    ("src/Engine/UI/A.cpp", "<Trellis/Core/B.h>", "may not include Trellis"),
    ("src/Engine/UI/A.cpp", '"Engine/../Trellis/Core/B.h"', "write includes from"),
    ("src/Engine/UI/A.cpp", '"A.h"', "write includes from"),
    ("src/Engine/UI/A.cpp", '"Support/B.h"', "test support"),
    ("src/Vellum/A.h", '"SpineExtensions/B.h"', "may not include SpineExtensions"),
    ("src/FW2/Ads/A.cpp", '"Platform/B.h"', "may not include Platform"),
    ("src/main.cpp", '"Host/B.h"', None),
    ("src/Other/A.h", "<vector>", "no layer"),
    ("src/FW2/Core/Other/A.h", "<vector>", "no row"),
    ("src/FW2/Core/Save/A.h", '"FW2/Core/Level/B.h"', "declare forward"),
    ("src/FW2/Core/Save/A.cpp", '"FW2/Core/Level/B.h"', None),
    ("src/FW2/Core/Hub/A.h", '"FW2/Core/Level/B.h"', None),
    ("src/Host/A.cpp", "<SDL.h>", None),
    ("src/Host/A.h", "<SDL.h>", "only .cpp files of Host"),
    ("src/Engine/UI/A.cpp", "<SDL2/SDL_ttf.h>", "only .cpp files of Host"),
    ("tests/Engine/A.cpp", '"Host/B.h"', "may not include Host"),
    ("tests/Support/A.h", '"Trellis/B.h"', "may not include Trellis"),
    ("tests/Trellis/A.cpp", '"Host/B.h"', None),
    ("tests/Trellis/A.cpp", '"FW2/Support/B.h"', "may not include FW2"),
]


class CheckIncludesTest(unittest.TestCase):
    def test_rules(self):
        for file, included, complaint in CASES:
            with self.subTest(file=file, included=included), tempfile.TemporaryDirectory() as project:
                path = Path(project, file)
                path.parent.mkdir(parents=True)
                path.write_text(f"#include {included}\n")
                result = subprocess.run([CHECKER, project], capture_output=True, text=True)
                self.assertEqual(result.returncode, 1 if complaint else 0, result.stderr)
                self.assertIn(complaint or "", result.stderr)


if __name__ == "__main__":
    unittest.main()
