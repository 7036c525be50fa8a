"""Runs tools/build --test over a stand-in test program whose shards print what GoogleTest prints."""

import os
import shutil
import subprocess
import tempfile
import unittest
from pathlib import Path

SCRIPT = Path(__file__).resolve().parents[2] / "tools" / "build"

# What one shard of GoogleTest prints at its end with --gtest_brief=1, for a shard that ran, passed, skipped and failed
# so many tests.
SHARD = """#!/bin/bash
read -r ran passed skipped failed < <(sed -n "$((GTEST_SHARD_INDEX + 1))p" "$(dirname "$0")/shards")
echo "Running main() from gtest_main.cc"
echo "[==========] $ran tests from 1 test suite ran. (1 ms total)"
echo "[  PASSED  ] $passed tests."
if ((skipped > 0)); then
    echo "[  SKIPPED ] $skipped tests."
fi
if ((failed > 0)); then
    echo "[  FAILED  ] $failed tests, listed below:"
    echo "[  FAILED  ] Suite.Broken"
    exit 1
fi
"""

# Each case: ran, passed, skipped and failed in each of three shards, and the exit status and the lines of the total.
CASES = {
    "every test passes": (["2 2 0 0", "2 2 0 0", "1 1 0 0"], 0, ["5 tests ran in 3 shards", "[  PASSED  ] 5 tests."]),
    "a skipped test is reported as skipped, not failed": (
        ["3 1 2 0", "2 2 0 0", "2 1 1 0"],
        0,
        ["7 tests ran in 3 shards", "[  PASSED  ] 4 tests.", "[  SKIPPED ] 3 tests."],
    ),
    "a failure beside a skipped test counts once": (
        ["3 1 1 1", "2 2 0 0", "1 1 0 0"],
        1,
        ["6 tests ran in 3 shards", "[  SKIPPED ] 1 test", "[  FAILED  ] 1 of 6 tests."],
    ),
}


class BuildTest(unittest.TestCase):
    def test_totals_of_the_shards(self):
        for name, (shards, status, lines) in CASES.items():
            with self.subTest(name), tempfile.TemporaryDirectory() as project:
                tools = Path(project, "tools")
                tools.mkdir()
                shutil.copy(SCRIPT, tools / "build")
                folder = Path(project, "build", "dev")
                folder.mkdir(parents=True)
                (folder / "build.ninja").write_text("build Fake.Tools.Tests: phony\n")
                program = folder / "Fake.Tools.Tests"
                program.write_text(SHARD)
                program.chmod(0o755)
                (folder / "shards").write_text("\n".join(shards) + "\n")
                environment = dict(os.environ, CMAKE_BUILD_PARALLEL_LEVEL="3")
                environment.pop("GTEST_TOTAL_SHARDS", None)
                result = subprocess.run(
                    [tools / "build", "--test", "Fake.Tools"], capture_output=True, text=True, env=environment
                )
                self.assertEqual(result.returncode, status, result.stdout + result.stderr)
                for line in lines:
                    self.assertIn(line, result.stdout)
                self.assertNotIn("SKIPPED ] 2 tests.", result.stdout, "a shard's own total is folded into the whole")


if __name__ == "__main__":
    unittest.main()
