"""A child fills in her teacher's worksheet: she opens it from the file
manager, writes her name on the header's line, answers in the table's cells
(clicking into one, going on with Tab), adds a word in the instruction box,
saves and prints it. LibreOffice then reads her answers in the right cells
and everything the teacher made: the page, the header, the table with its
borders and shading, the box with its border and fill; the printer gives A4
pages with the table's lines."""

import os
import pwd
import shutil
import subprocess

from journey import a11y, story
from journey.case import JourneyCase
from journey.x11 import wait_for

FIXTURES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "format", "data", "worksheets")


def dark_rows(pgm_path):
    """Rows of a greyscale picture (PGM, as pdftoppm -gray writes it) that are
    mostly dark over at least half the page's width: the table's lines."""
    with open(pgm_path, "rb") as f:
        data = f.read()
    fields, pos = [], 0
    while len(fields) < 4:
        while data[pos:pos + 1].isspace():
            pos += 1
        if data[pos:pos + 1] == b"#":
            pos = data.index(b"\n", pos) + 1
            continue
        end = pos
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[pos:end])
        pos = end
    width, height = int(fields[1]), int(fields[2])
    pixels = data[pos + 1:]
    rows = []
    for y in range(height):
        row = pixels[y * width:(y + 1) * width]
        run = best = 0
        for value in row:
            run = run + 1 if value < 128 else 0
            best = max(best, run)
        if best > width // 2:
            rows.append(y)
    return rows


def printed_folder():
    """Where the PDF queue puts this user's jobs (as /etc/cups/cups-pdf.conf says)."""
    out = "${HOME}/PDF"
    try:
        with open("/etc/cups/cups-pdf.conf", encoding="utf-8") as f:
            for line in f:
                if line.strip().startswith("Out "):
                    out = line.strip()[4:].strip()
    except OSError:
        pass
    user = pwd.getpwuid(os.geteuid())
    return out.replace("${USER}", user.pw_name).replace("${HOME}", user.pw_dir)


class Worksheet(JourneyCase):

    def open_worksheet(self):
        path = self.documents_folder("Minibeasts.rtf")
        shutil.copy(os.path.join(FIXTURES, "minibeasts.rtf"), path)
        program = self.start(path)
        program.document("Minibeasts", timeout=30)
        return program, path

    def click_after(self, program, node, words):
        """Clicks just after words in node's text, as a child puts the caret there."""
        text = a11y.text(node)
        offset = text.index(words) + len(words)
        # Qt's range extents reach over the character at the range's end as
        # well: the range from the words' last but one character ends where
        # the last one does, whatever follows it (a table's start is placed
        # elsewhere).
        x, y, w, h = a11y.text_extents(node, offset - 2, offset - 1)
        program.input.click(x + w - 1, y + h // 2)

    def test_child_fills_in_the_worksheet(self):
        program, path = self.open_worksheet()
        document = program.active_document()
        editor = program.editor(document)

        # Her name on the teacher's line in the header.
        header = program.control("Header", "text", within=document)
        with self.step("the header shows"):
            self.assertTrue(a11y.text(header).startswith("Name: "), a11y.text(header))
        self.click_after(program, header, "Name: ")
        program.type("Sam ")
        wait_for(lambda: a11y.text(header).startswith("Name: Sam "), 10, "her name in the header")

        # Answers: into the table with the arrow keys from the question
        # above it, then Tab along. (Qt 6.4's accessible text extents place
        # the characters of table cells at the cell's own origin, so the
        # journey cannot find a cell on the screen to click it.)
        self.click_after(program, editor, "Where does it live?")
        program.key("Down", "Down", "Tab")
        program.type("Six")
        program.key("Tab", "Tab")
        program.type("Red with black spots")
        program.key("Tab", "Tab")
        program.type("In the garden")
        program.key("Return")
        program.type("on leaves")
        program.wait_text(lambda t: "on leaves" in t)

        # A word at the end of the teacher's instructions, in the box.
        text = a11y.text(editor)
        # A word at the end of the box (by the keys from the title, as the
        # box's words are placed at its own origin like a cell's).
        program.key("ctrl+Home")  # back up to the title, which a small screen has scrolled away
        self.click_after(program, editor, "Minibeasts")
        program.key("Down", "Down", "End")
        program.type(" Ask me!")
        program.wait_text(lambda t: "in the table. Ask me!" in t)
        self.screenshot("answered")

        # Saved over the teacher's copy: nothing to be told, nothing lost.
        before = os.path.getmtime(path)
        program.key("ctrl+s")
        wait_for(lambda: os.path.getmtime(path) != before, 20, "the worksheet to be saved")

        odt = story.office_convert(path, "odt", self.profile.root)
        original = story.office_convert(os.path.join(FIXTURES, "minibeasts.rtf"), "odt",
                                        os.path.join(self.profile.root, "original"))
        if odt is None or original is None:
            self.skipTest("LibreOffice is not installed")
        theirs = story.worksheet_facts(original)
        ours = story.worksheet_facts(odt)
        with self.step("LibreOffice: the page"):
            self.assertEqual(ours["page"], theirs["page"])
            self.assertAlmostEqual(ours["page"]["page-width"], 21.0, delta=0.05)
        with self.step("LibreOffice: her name in the header"):
            self.assertTrue(ours["header"][0].startswith("Name: Sam "), ours["header"])
            self.assertEqual(ours["footer"], theirs["footer"])
        with self.step("LibreOffice: her answers in their cells"):
            table = ours["tables"][0]
            self.assertEqual([[c["text"] for c in row] for row in table], [
                ["Question", "My answer"],
                ["1. Legs", "Six"],
                ["2. Colour", "Red with black spots"],
                ["3. Home", "In the garden / on leaves"],
                ["Draw your own minibeast on the back."],
            ])
        with self.step("LibreOffice: the table's borders and shading"):
            looks = [[(c["border"], c["fill"]) for c in row] for row in table]
            self.assertEqual(looks, [[(c["border"], c["fill"]) for c in row] for row in theirs["tables"][0]])
            self.assertIn("solid", table[1][1]["border"])
        with self.step("LibreOffice: the box"):
            self.assertEqual(len(ours["boxes"]), 1)
            self.assertEqual(ours["boxes"][0]["text"],
                             theirs["boxes"][0]["text"] + " Ask me!")
            self.assertEqual((ours["boxes"][0]["border"], ours["boxes"][0]["fill"]),
                             (theirs["boxes"][0]["border"], theirs["boxes"][0]["fill"]))

        # Printed on the classroom's printer: A4, with the table's lines.
        if not (shutil.which("pdfinfo") and shutil.which("pdftoppm") and shutil.which("lpstat")):
            self.skipTest("poppler-utils or CUPS are not installed")
        queue = subprocess.run(["lpstat", "-d"], capture_output=True, text=True).stdout
        if "PDF" not in queue:
            self.skipTest("the default printer is not the PDF queue (tests/page/start-cups.sh)")
        folder = printed_folder()
        before = set(os.listdir(folder)) if os.path.isdir(folder) else set()
        program.key("ctrl+p")
        dialog = program.dialog("Print", timeout=20)
        program.press("Print", "push button", within=dialog)
        program.app.no_window(name_is="Print")

        def printed():
            if not os.path.isdir(folder):
                return None
            new = [f for f in set(os.listdir(folder)) - before if f.endswith(".pdf") and "Minibeasts" in f]
            if not new:
                return None
            pdf = os.path.join(folder, new[0])
            info = subprocess.run(["pdfinfo", pdf], capture_output=True, text=True).stdout
            return pdf if "Pages:" in info else None
        pdf = wait_for(printed, 90, "the worksheet to be printed")
        info = subprocess.run(["pdfinfo", pdf], capture_output=True, text=True).stdout
        with self.step("printed: A4"):
            self.assertIn("(A4)", info)
            self.assertRegex(info, r"Pages:\s+1\n")
        with self.step("printed: the table's lines"):
            prefix = os.path.join(self.profile.root, "printed")
            subprocess.run(["pdftoppm", "-gray", "-r", "50", "-f", "1", "-l", "1", pdf, prefix], check=True)
            page = prefix + "-1.pgm"
            shutil.copy(page, os.path.join(self.desktop.artefacts or self.profile.root, "worksheet-printed.pgm"))
            # The table's six horizontal lines (each maybe two pixels thick).
            rows = dark_rows(page)
            lines = [y for i, y in enumerate(rows) if i == 0 or rows[i - 1] != y - 1]
            self.assertGreaterEqual(len(lines), 6, rows)
        os.remove(pdf)
