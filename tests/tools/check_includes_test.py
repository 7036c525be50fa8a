"""Runs tools/check-includes over one-file projects."""

import importlib.machinery
import importlib.util
import re
import shutil
import subprocess
import tempfile
import unittest
from pathlib import Path
from unittest import mock

CHECKER = Path(__file__).resolve().parents[2] / "tools" / "check-includes"


def load_checker():
    """The checker as a module, for the order that it holds."""
    loader = importlib.machinery.SourceFileLoader("check_includes", str(CHECKER))
    module = importlib.util.module_from_spec(importlib.util.spec_from_loader(loader.name, loader))
    loader.exec_module(module)
    return module


CHECKS = load_checker()
FW2_ORDER, ORDERS = CHECKS.FW2_ORDER, CHECKS.ORDERS
PROJECT = CHECKER.parents[1]

# The file, what it includes, and the words of the complaint if there must be one.
CASES = [
    ("src/FW2/Ads/A.h", '"Vellum/Core/B.h"', None),
    ("src/Engine/UI/A.cpp", '"Trellis/Core/B.h"', "may not include Trellis"),
    ("src/Engine/UI/A.cpp", "<Trellis/Core/B.h>", "may not include Trellis"),
    ("src/Engine/UI/A.cpp", '"Engine/../Trellis/Core/B.h"', "write includes from"),
    ("src/Engine/UI/A.cpp", '"A.h"', "write includes from"),
    ("src/Engine/UI/A.cpp", '"Support/B.h"', "test support"),
    ("src/Vellum/Core/A.h", '"SpineExtensions/B.h"', "may not include SpineExtensions"),
    ("src/FW2/Ads/A.cpp", '"Platform/B.h"', "may not include Platform"),
    ("src/main.cpp", '"Host/B.h"', None),
    ("src/Other/A.h", "<vector>", "no layer"),
    ("src/FW2/Core/Other/A.h", "<vector>", "no place in its order"),
    ("src/FW2/Core/A.h", "<vector>", "no place in its order"),
    ("src/FW2/Core/Save/Ledger/A.h", '"FW2/Core/Level/B.h"', "FW2/Core/Save may not include FW2/Core/Level"),
    ("src/FW2/Core/Save/Ledger/A.cpp", '"FW2/Core/Level/B.h"', "which lies above it"),
    ("src/FW2/Core/Save/Ledger/A.cpp", '"FW2/Google/B.h"', "which lies above it"),
    ("src/FW2/Core/Save/Ledger/A.cpp", '"FW2/Fwd.h"', None),
    ("src/FW2/Core/Hub/Results/A.h", '"FW2/Core/Level/B.h"', None),
    ("src/FW2/Migration/A.cpp", '"FW2/Core/Save/B.h"', None),
    ("tests/FW2/Core/Save/A.cpp", '"FW2/Core/Hub/B.h"', None),
    ("src/Host/Window.cpp", "<SDL.h>", None),
    ("src/Host/Window.h", "<SDL.h>", "only .cpp files of Host"),
    ("src/Engine/UI/A.cpp", "<SDL2/SDL_ttf.h>", "only .cpp files of Host"),
    ("tests/Engine/A.cpp", '"Host/B.h"', "may not include Host"),
    ("tests/Support/A.h", '"Trellis/B.h"', "may not include Trellis"),
    ("tests/Trellis/A.cpp", '"Host/B.h"', None),
    ("tests/Trellis/A.cpp", '"FW2/Support/B.h"', "may not include FW2"),
    ("src/Host/GameHost.cpp", '"Host/Window.h"', None),
    ("src/Host/Window.cpp", '"Host/GameHost.h"', "Window may not include GameHost"),
    ("src/Host/SdlError.h", '"Host/Play/B.h"', "which lies above it in the order of Host"),
    ("src/Host/Play/A.cpp", '"Host/GameHost.h"', "which lies above it in the order of Host"),
    ("src/Host/Other.cpp", "<vector>", "is in no row of the order of Host"),
    ("src/FW2/Core/Rules/Triggers/A.cpp", '"FW2/Core/Rules/Market/B.h"', None),
    ("src/FW2/Core/Rules/Market/A.cpp", '"FW2/Core/Rules/Triggers/B.h"', "in the order of FW2/Core/Rules"),
    ("src/FW2/Core/Rules/Market/A.cpp", '"FW2/Core/Rules/Market/Offers/B.h"', None),
    ("tests/Host/Window/A.cpp", '"Host/GameHost.h"', None),
]


def make_project(project, files, folders=FW2_ORDER, orders=ORDERS):
    """A project of the given files, each one include, with every folder of FW2's order and a folder for each row."""
    for folder in folders:
        Path(project, "src", "FW2", folder).mkdir(parents=True, exist_ok=True)
    for folder, rows in orders.items():
        for row in rows:
            Path(project, "src", folder, row).mkdir(parents=True, exist_ok=True)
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

    def test_a_folder_within_an_ordered_folder_is_held_by_both_orders(self):
        """Given an order of Engine/UI, a file of Engine/UI/Controls is in Engine's row UI and Engine/UI's Controls."""
        cases = [
            ("src/Engine/UI/Controls/A.cpp", '"Engine/UI/Pointer/B.h"', None),
            ("src/Engine/UI/Controls/A.cpp", '"Engine/UI/Controls/Parts/B.h"', None),
            ("src/Engine/UI/Controls/A.cpp", '"Engine/Core/B.h"', None),
            ("src/Engine/UI/Pointer/A.h", '"Engine/UI/Controls/B.h"', "Pointer may not include Controls"),
            ("src/Engine/UI/Pointer/Parts/A.cpp", '"Engine/UI/Controls.h"', "in the order of Engine/UI"),
            ("src/Engine/UI/Controls/A.cpp", '"Engine/Animation/B.h"', "UI may not include Animation"),
            ("src/Engine/UI/Other/A.h", "<vector>", "is in no row of the order of Engine/UI"),
            ("src/Engine/Other/A.h", "<vector>", "is in no row of the order of Engine\n"),
        ]
        with mock.patch.dict(ORDERS, {"Engine/UI": ["Pointer", "Controls"]}):
            for file, included, complaint in cases:
                with self.subTest(file=file, included=included), tempfile.TemporaryDirectory() as project:
                    make_project(project, [(file, included)], folders=[], orders={})
                    faults = "".join(f"{fault}\n" for fault in CHECKS.check_file(Path(project), Path(file)))
                    self.assertEqual(bool(faults), bool(complaint), faults)
                    self.assertIn(complaint or "", faults)

    def test_a_folder_of_the_order_that_is_gone_fails(self):
        with tempfile.TemporaryDirectory() as project:
            orders = {folder: rows for folder, rows in ORDERS.items() if folder != "FW2/Core/Data"}
            make_project(project, [], folders=[f for f in FW2_ORDER if f != "Core/Data"], orders=orders)
            result = run_checker(project)
            self.assertEqual(result.returncode, 1)
            self.assertIn("FW2/Core/Data, which is no folder", result.stderr)

    def test_a_row_of_an_order_that_is_gone_fails(self):
        with tempfile.TemporaryDirectory() as project:
            make_project(project, [], orders={**ORDERS, "Host": [row for row in ORDERS["Host"] if row != "Window"]})
            result = run_checker(project)
            self.assertEqual(result.returncode, 1)
            self.assertIn("the order of Host names Window, which is no folder or file", result.stderr)

    def test_the_tree_with_an_include_turned_back_in_each_order_fails(self):
        """In a copy of src/, each order gets one include that runs back up an include between two of its rows."""
        include = re.compile(r'^#include "([^"]+)"', re.MULTILINE)
        with tempfile.TemporaryDirectory() as project:
            src = Path(project, "src")
            shutil.copytree(PROJECT / "src", src)
            self.assertEqual(run_checker(project).returncode, 0)
            turned = {}
            for folder in ORDERS:
                files = [*sorted(Path(src, folder).rglob("*.h")), *sorted(Path(src, folder).rglob("*.cpp"))]
                for file in files:
                    own = CHECKS.row_in(folder, file.relative_to(src).parts)
                    lower = [
                        name
                        for name in include.findall(file.read_text())
                        if (row := CHECKS.row_in(folder, name.split("/"))) and row != own
                    ]
                    if lower:
                        written = file.relative_to(src).as_posix()
                        Path(src, lower[0]).write_text(Path(src, lower[0]).read_text() + f'#include "{written}"\n')
                        turned[folder] = lower[0]
                        break
            self.assertEqual(set(turned), set(ORDERS))
            result = run_checker(project)
            self.assertEqual(result.returncode, 1)
            for folder, lower in turned.items():
                with self.subTest(folder=folder):
                    fault = rf"src/{lower}:\d+: .*, which lies above it in the order of {folder}\n"
                    self.assertRegex(result.stderr, fault)

    def test_the_architecture_page_gives_each_order_as_the_check_holds_it(self):
        page = (PROJECT / "ARCHITECTURE.md").read_text()
        section = page[page.index("## The folders within a layer") :].split("\n## ")[0]
        rows = re.findall(r"^\| `([^`]+)/` \| (.+) \|$", section, re.MULTILINE)
        self.assertEqual({folder: re.findall(r"`([^`]+)`", order) for folder, order in rows}, ORDERS)


if __name__ == "__main__":
    unittest.main()
