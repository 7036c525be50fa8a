"""Installs the build that ctest runs in, as a package would, and starts the installed game.

The layout is where a Linux desktop looks: the program in bin/, its content in share/fizzwick/, the menu entry, the
icons at every size and the software centre's description under share/, each of the last two passing its validator.
The README's uninstall removes what an install put in its prefix, whatever was installed from the build since.
"""

import os
import re
import shlex
import shutil
import struct
import subprocess
import tempfile
import unittest
from pathlib import Path

# ctest runs each test in the build folder.
BUILD = Path.cwd()
README = Path(__file__).resolve().parents[2] / "README.md"
APPLICATION = "org.fizzwick.Fizzwick2"
ICON_SIZES = [16, 22, 24, 32, 48, 64, 128, 256, 512]


def png_size(path):
    """The width and height in a PNG's header."""
    header = path.read_bytes()[:24]
    if header[:8] != b"\x89PNG\r\n\x1a\n":
        raise AssertionError(f"{path} is not a PNG")
    return struct.unpack(">II", header[16:24])


class InstallTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        if not (BUILD / "CMakeCache.txt").exists() or not (BUILD / "fizzwick").exists():
            raise AssertionError(f"{BUILD} is no build folder with the game built in it")
        cls.scratch = tempfile.TemporaryDirectory()
        cls.stage = Path(cls.scratch.name, "stage")
        # As a package stages it: for the prefix /usr, under DESTDIR.
        result = subprocess.run(
            ["cmake", "--install", BUILD, "--prefix", "/usr"],
            capture_output=True,
            text=True,
            env=dict(os.environ, DESTDIR=str(cls.stage)),
        )
        if result.returncode != 0:
            raise AssertionError(result.stdout + result.stderr)
        cls.prefix = cls.stage / "usr"
        cls.share = cls.prefix / "share"

    @classmethod
    def tearDownClass(cls):
        cls.scratch.cleanup()

    def run_game(self, *arguments, environment=None):
        home = Path(self.scratch.name, "home")
        home.mkdir(exist_ok=True)
        return subprocess.run(
            [self.prefix / "bin" / "fizzwick", *arguments],
            capture_output=True,
            text=True,
            timeout=300,
            env=dict(os.environ, HOME=str(home), **(environment or {})),
        )

    def test_the_layout_is_where_a_desktop_looks(self):
        self.assertTrue(os.access(self.prefix / "bin" / "fizzwick", os.X_OK))
        self.assertTrue((self.share / "fizzwick" / "project.json").is_file(), "the content")
        self.assertTrue((self.share / "fizzwick" / "scenes").is_dir(), "the content")
        self.assertTrue((self.share / "applications" / f"{APPLICATION}.desktop").is_file())
        self.assertTrue((self.share / "metainfo" / f"{APPLICATION}.metainfo.xml").is_file())
        for size in ICON_SIZES:
            with self.subTest(size=size):
                icon = self.share / "icons" / "hicolor" / f"{size}x{size}" / "apps" / f"{APPLICATION}.png"
                self.assertEqual(png_size(icon), (size, size))
        scalable = self.share / "icons" / "hicolor" / "scalable" / "apps" / f"{APPLICATION}.svg"
        self.assertIn("<svg", scalable.read_text())

    def test_the_menu_entry_and_the_description_pass_their_validators(self):
        entry = self.share / "applications" / f"{APPLICATION}.desktop"
        metainfo = self.share / "metainfo" / f"{APPLICATION}.metainfo.xml"
        for command in (["desktop-file-validate", entry], ["appstreamcli", "validate", "--no-net", metainfo]):
            with self.subTest(command[0]):
                result = subprocess.run(command, capture_output=True, text=True)
                self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        lines = entry.read_text().splitlines()
        self.assertIn("Exec=fizzwick", lines, "the program that bin/ holds")
        self.assertIn(f"Icon={APPLICATION}", lines, "the icons' name")
        self.assertIn("Categories=Game;Simulation;", lines)
        description = metainfo.read_text()
        self.assertIn(f"<launchable type=\"desktop-id\">{APPLICATION}.desktop</launchable>", description)
        # The market shows prices in real money, and a software centre takes a rating that declares nothing for one
        # without purchases: the description says why there are none.
        self.assertIn('<content_attribute id="money-purchasing">none</content_attribute>', description)
        self.assertIn("a stand-in for a store, which charges nothing", " ".join(description.split()))

    def test_the_installed_game_plays_from_its_prefix_and_saves_under_the_data_folder(self):
        play = Path(self.scratch.name, "title.play")
        play.write_text("wait-for Title/Play 60\nquit\n")
        data = Path(self.scratch.name, "data")
        result = self.run_game("--headless", "--play", play, environment={"XDG_DATA_HOME": str(data)})
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        self.assertTrue((data / "fizzwick").is_dir(), "the saves stay under XDG_DATA_HOME")

    def test_content_named_on_the_command_line_wins(self):
        empty = Path(self.scratch.name, "other content")
        empty.mkdir(exist_ok=True)
        user = Path(self.scratch.name, "user")
        result = self.run_game("--headless", "--content-dir", empty, "--user-dir", user)
        self.assertEqual(result.returncode, 1, result.stdout + result.stderr)
        self.assertIn(f"There is no {empty}/project.json", result.stderr)

    def test_the_installed_game_takes_its_own_content_before_any_content_folder_above_it(self):
        # Above the prefix, as a folder of the player's own named "content" is above ~/.local.
        above = self.stage / "content"
        shutil.copytree(Path(__file__).resolve().parents[1] / "plays" / "counter", above)
        try:
            play = Path(self.scratch.name, "title.play")
            play.write_text("wait-for Title/Play 60\nquit\n")
            result = self.run_game("--headless", "--play", play, "--user-dir", Path(self.scratch.name, "user"))
        finally:
            shutil.rmtree(above)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)

    def test_without_its_content_it_names_every_place_it_looked_in_and_the_flag(self):
        content = self.share / "fizzwick"
        aside = self.share / "fizzwick-aside"
        # Folders of that name without the game's project in them are not its content.
        above = self.stage / "content"
        above.mkdir()
        content.rename(aside)
        try:
            result = self.run_game("--headless", "--user-dir", Path(self.scratch.name, "user"))
        finally:
            aside.rename(content)
            above.rmdir()
        self.assertEqual(result.returncode, 2, result.stdout + result.stderr)
        self.assertEqual(
            result.stderr,
            f"fizzwick: there is no project.json in {content}, nor in a \"content\" folder beside or above "
            f"{self.prefix}/bin/fizzwick ({above} holds no project.json); name the folder of the game's content with "
            "--content-dir\n",
        )

    def test_the_readmes_uninstall_removes_the_install_whatever_was_installed_from_the_build_since(self):
        commands = re.search(r"cmake --install build/release --prefix (\S+)\n(.*)# removes it", README.read_text())
        self.assertIsNotNone(commands, "the README's install and uninstall")
        readme_prefix, uninstall = commands.groups()
        prefix = Path(self.scratch.name, "a prefix with a space")
        install = subprocess.run(["cmake", "--install", BUILD, "--prefix", prefix], capture_output=True, text=True)
        self.assertEqual(install.returncode, 0, install.stdout + install.stderr)
        # As this test's own staged install does when it runs after the player's.
        later = subprocess.run(
            ["cmake", "--install", BUILD, "--prefix", "/usr"],
            capture_output=True,
            text=True,
            env=dict(os.environ, DESTDIR=str(Path(self.scratch.name, "later"))),
        )
        self.assertEqual(later.returncode, 0, later.stdout + later.stderr)
        installed = {path for path in prefix.rglob("*") if not path.is_dir()}
        self.assertGreater(len(installed), 800)

        command = uninstall.replace("sudo ", "").replace(readme_prefix, shlex.quote(str(prefix)))
        result = subprocess.run(["bash", "-c", command], capture_output=True, text=True)
        self.assertEqual(result.returncode, 0, command + "\n" + result.stdout + result.stderr)
        left = sorted(str(path) for path in prefix.rglob("*") if not path.is_dir())
        self.assertEqual(left, [], "what the uninstall left")
        self.assertFalse((prefix / "share" / "fizzwick").exists())

    def test_the_readmes_uninstall_keeps_the_saves_that_share_the_contents_folder(self):
        # Installed for one account to ~/.local, the content lies in the default user folder, ~/.local/share/fizzwick.
        commands = re.search(r"cmake --install build/release --prefix (\S+)\n(.*)# removes it", README.read_text())
        readme_prefix, uninstall = commands.groups()
        prefix = Path(self.scratch.name, "one account", ".local")
        install = subprocess.run(["cmake", "--install", BUILD, "--prefix", prefix], capture_output=True, text=True)
        self.assertEqual(install.returncode, 0, install.stdout + install.stderr)
        save = prefix / "share" / "fizzwick" / "Data" / "save_0.dat"
        save.parent.mkdir()
        save.write_bytes(b"a won level")

        command = uninstall.replace("sudo ", "").replace(readme_prefix, shlex.quote(str(prefix)))
        result = subprocess.run(["bash", "-c", command], capture_output=True, text=True)
        self.assertEqual(result.returncode, 0, command + "\n" + result.stdout + result.stderr)
        left = sorted(str(path) for path in prefix.rglob("*") if not path.is_dir())
        self.assertEqual(left, [str(save)], "the player's save, and nothing of the install")
        self.assertEqual(save.read_bytes(), b"a won level")

if __name__ == "__main__":
    unittest.main()
