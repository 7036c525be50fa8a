"""Runs tools/check-includes over one-file projects."""

import importlib.machinery
import importlib.util
import subprocess
import tempfile
import unittest
from pathlib import Path

CHECKER = Path(__file__).resolve().parents[2] / "tools" / "check-includes"


def load_checker():
    """The checker as a module, for the order that it holds."""
    loader = importlib.machinery.SourceFileLoader("check_includes", str(CHECKER))
    module = importlib.util.module_from_spec(importlib.util.spec_from_loader(loader.name, loader))
    loader.exec_module(module)
    return module


FW2_ORDER = load_checker().FW2_ORDER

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
    ("src/FW2/Core/Other/A.h", "<vector>", "no place in its order"),
    ("src/FW2/Core/A.h", "<vector>", "no place in its order"),
    ("src/FW2/Core/Save/A.h", '"FW2/Core/Level/B.h"', "FW2/Core/Save may not include FW2/Core/Level"),
    ("src/FW2/Core/Save/A.cpp", '"FW2/Core/Level/B.h"', "which lies above it"),
    ("src/FW2/Core/Save/A.cpp", '"FW2/Google/B.h"', "which lies above it"),
    ("src/FW2/Core/Save/A.cpp", '"FW2/Fwd.h"', None),
    ("src/FW2/Core/Hub/A.h", '"FW2/Core/Level/B.h"', None),
    ("src/FW2/Migration/A.cpp", '"FW2/Core/Save/B.h"', None),
    ("tests/FW2/Core/Save/A.cpp", '"FW2/Core/Hub/B.h"', None),
    ("src/Host/A.cpp", "<SDL.h>", None),
    ("src/Host/A.h", "<SDL.h>", "only .cpp files of Host"),
    ("src/Engine/UI/A.cpp", "<SDL2/SDL_ttf.h>", "only .cpp files of Host"),
    ("tests/Engine/A.cpp", '"Host/B.h"', "may not include Host"),
    ("tests/Support/A.h", '"Trellis/B.h"', "may not include Trellis"),
    ("tests/Trellis/A.cpp", '"Host/B.h"', None),
    ("tests/Trellis/A.cpp", '"FW2/Support/B.h"', "may not include FW2"),
]


def make_project(project, files, folders=FW2_ORDER):
    """A project of the given files, each one include, with every folder of FW2's order."""
    for folder in folders:
        Path(project, "src", "FW2", folder).mkdir(parents=True, exist_ok=True)
    for file, included in files:
        path = Path(project, file)
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(f"#include {included}\n")


def run_checker(project):
    return subprocess.run([CHECKER, project], capture_output=True, text=True)


class CheckIncludesTest(unittest.TestCase):
    def test_rules(self):
        for file, included, complaint in CASES:
            with self.subTest(file=file, included=included), tempfile.TemporaryDirectory() as project:
                make_project(project, [(file, included)])
                result = run_checker(project)
                self.assertEqual(result.returncode, 1 if complaint else 0, result.stderr)
                self.assertIn(complaint or "", result.stderr)

    def test_a_folder_of_the_order_that_is_gone_fails(self):
        with tempfile.TemporaryDirectory() as project:
            make_project(project, [], folders=[f for f in FW2_ORDER if f != "Core/Data"])
            result = run_checker(project)
            self.assertEqual(result.returncode, 1)
            self.assertIn("FW2/Core/Data, which is no folder", result.stderr)


if __name__ == "__main__":
    unittest.main()
