"""Runs tools/code-figures over small folders of its own."""

import subprocess
import tempfile
import unittest
from pathlib import Path

SCRIPT = Path(__file__).resolve().parents[2] / "tools" / "code-figures"

FORTY_ONE_CALLS = "".join(f"    Step({number});\n" for number in range(41))

# Each case: the files of the folder, and the lines the figures must hold.
CASES = {
    "a constructor's body after braced initial values is a body": (
        {"A.cpp": "Foo::Foo(int a) : _a{a}, _b{a + 1} {\n" + FORTY_ONE_CALLS + "}\n"},
        ["function bodies over 40 lines: 1", "body of 41 lines: A.cpp:1 Foo::Foo"],
    ),
    "braces in strings, comments and lambdas open no body of their own": (
        {
            "A.cpp": 'void Load() {\n    const char* scene = R"({"/A": {"B": {}}})"; // {\n'
            "    Each([](int x) { return x; });\n" + FORTY_ONE_CALLS + "}\n"
        },
        ["function bodies over 40 lines: 1", "body of 43 lines: A.cpp:1 Load"],
    ),
    "forty lines are not over forty": (
        {"A.cpp": "void Load() {\n" + FORTY_ONE_CALLS[FORTY_ONE_CALLS.index("\n") + 1 :] + "}\n"},
        ["function bodies over 40 lines: 0"],
    ),
    "a run repeated at the same places counts once however long": (
        {
            "A.cpp": "void A() {\n" + FORTY_ONE_CALLS[:200] + "}\n",
            "B.cpp": "void B() {\n" + FORTY_ONE_CALLS[:200] + "}\n",
        },
        ["exact repeated four-line runs: 1, 1 of them across files"],
    ),
    "braces, includes and headers make no run": (
        {
            "A.cpp": '#include "A.h"\n#include "B.h"\n#include "C.h"\n#include "D.h"\n}\n}\n}\nreturn;\n',
            "B.cpp": '#include "A.h"\n#include "B.h"\n#include "C.h"\n#include "D.h"\n}\n}\n}\nreturn;\n',
            "A.h": FORTY_ONE_CALLS[:100],
            "B.h": FORTY_ONE_CALLS[:100],
        },
        ["exact repeated four-line runs: 0, 0 of them across files"],
    ),
    "components count through bases, and thin named classes are companions": (
        {
            "Switches.h": "class Switch : public BaseBehaviour {\n  void A();\n  void B();\n  void C();\n  void D();\n};\n"
            "class OnAndroid final : public Switch {\n  bool IsKept() const override;\n};\n"
            "class Record {\n  int a;\n  int b;\n  int c;\n  int d;\n};\n",
        },
        ["components per header at the most: 1"],
    ),
}


class CodeFiguresTest(unittest.TestCase):
    def test_figures(self):
        for name, (files, expected) in CASES.items():
            with self.subTest(name), tempfile.TemporaryDirectory() as folder:
                for file, text in files.items():
                    Path(folder, file).write_text(text)
                result = subprocess.run([SCRIPT, "--list", folder], capture_output=True, text=True, check=True)
                output = result.stdout.replace(folder + "/", "")
                for line in expected:
                    self.assertIn(line, output)


if __name__ == "__main__":
    unittest.main()
