"""The maker's web pages in headless Chromium, opened from disk as a reader opens them: the
playable page solved as a person would (click a number, type, Enter, Check), and hostile puzzle
texts in every page, which must show literally and never run or make an element.

The pages come from the test program maker_webpages_tests, which writes them through the maker's
own exports into the folder given as the first argument (CTest runs it first)."""

import json
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cdp  # noqa: E402

PAGES = sys.argv[1] if len(sys.argv) > 1 else os.environ.get("ZANTOR_WEB_PAGES", "")

# What the page-writing program puts in (maker_webpages_tests).
INSTRUCTIONS = "Click a number in the grid, type the answer and press Enter."
CORRECT = "Great work, the puzzle is correct. Well done."
INCORRECT = "Some of your answers are incorrect. The Incorrect squares have been erased."

# The grid as a reader sees it: one list per row, a letter cell as the letter it shows ("" for
# none yet), a cell without a letter as "#".
GRID = """(function(doc){
  var grid = doc.querySelector('table table');
  if (!grid) return null;
  var rows = [];
  for (var r = 0; r < grid.rows.length; r++) {
    var cells = [];
    for (var c = 0; c < grid.rows[r].cells.length; c++) {
      var letter = grid.rows[r].cells[c].querySelector('b');
      cells.push(letter ? letter.textContent.replace(/\\u00a0/g, '').trim() : '#');
    }
    rows.push(cells);
  }
  return rows;
})"""

# Clicks the clue number n in the grid, as a reader clicks it.
CLICK_NUMBER = """(function(doc, n){
  var links = doc.querySelectorAll('sup a');
  for (var i = 0; i < links.length; i++)
    if (links[i].textContent == String(n)) { links[i].click(); return true; }
  return false;
})"""


def page(folder, name):
    return os.path.join(PAGES, folder, name)


def shown(text):
    """A puzzle text as a page shows it: every kind of line break is one line feed."""
    return text.replace("\r\n", "\n").replace("\r", "\n").replace("\u2028", "\n")


class PlayablePage:
    """The playable page open in the browser, with what a reader does and sees."""

    LOADED = "window.frames['BottomFrame'].document.querySelector('table table')"

    def __init__(self, browser, path):
        self.b = browser
        browser.open(path, settle=self.LOADED)

    def top_text(self):
        return self.b.in_frame("TopFrame", "doc.body.textContent")

    def grid(self):
        return self.b.in_frame("BottomFrame", GRID + "(doc)")

    def click_number(self, n):
        if not self.b.in_frame("BottomFrame", f"{CLICK_NUMBER}(doc, {n})"):
            raise AssertionError(f"no clue number {n} in the grid")
        self.b.check_clean()

    def boxes(self):
        """The answer boxes shown: name, size and maximum length of each."""
        return self.b.in_frame("TopFrame", "Array.prototype.map.call(doc.querySelectorAll('input[type=text]'),"
                                           " function(e){ return [e.name, e.size, e.maxLength]; })")

    def focused(self):
        return self.b.in_frame("TopFrame", "doc.activeElement && doc.activeElement.name")

    def enter(self, n, box, answer):
        """Clicks number n, types the answer into the box named box and clicks its Enter."""
        self.click_number(n)
        self.b.type_into("TopFrame", f"input[name={box}]", answer)
        self.b.in_frame("TopFrame", f"(function(e){{ if (!e || e.value != 'Enter') throw Error('no Enter');"
                                    f" e.click(); }})(doc.querySelector('input[name={box}]').nextElementSibling)")
        self.b.check_clean()

    def check(self):
        self.b.click("BottomFrame", "input[value=Check]")


@unittest.skipUnless(PAGES, "give the folder of the written pages")
class PlayablePageTest(cdp.BrowserTest):
    def open(self, folder="crossword"):
        return PlayablePage(self.browser, page(folder, "PlayableWebPage.html"))

    def test_after_loading_the_instructions_and_an_empty_grid_show(self):
        p = self.open()
        self.assertEqual(p.top_text().strip(), INSTRUCTIONS)
        self.assertEqual(p.grid(), [["", "", ""], ["#", "#", ""]])
        self.assertEqual(self.browser.in_frame("BottomFrame", "doc.querySelectorAll('input[value=Check]').length"), 2)

    def test_a_clicked_number_shows_its_clues_with_boxes_of_the_answers_length(self):
        # (folder, number, texts shown, boxes, focused box)
        cases = [
            ("crossword", 1, ["Across: 1. Pet that purrs (3)"], [["BA1", 3, 3]], "BA1"),
            ("crossword", 2, ["Down: 2. Towards (2)"], [["BD2", 2, 2]], "BD2"),
            ("shared", 1, ["Across: 1. Pet that purrs (3)", "Down: 1. Wheels (3)"],
             [["BA1", 3, 3], ["BD1", 3, 3]], "BA1"),
            ("shared", 2, ["Down: 2. Towards (2)"], [["BD2", 2, 2]], "BD2"),
        ]
        for folder, n, texts, boxes, focused in cases:
            with self.subTest(folder=folder, number=n):
                p = self.open(folder)
                p.click_number(n)
                top = p.top_text()
                if not texts[0].startswith("Across"):
                    self.assertNotIn("Across", top)
                position = -1
                for text in texts:  # each shown, in this order
                    self.assertGreater(top.find(text), position, top)
                    position = top.find(text)
                self.assertEqual(p.boxes(), boxes)
                self.assertEqual(p.focused(), focused)

    def test_a_typed_answer_shows_in_capitals_and_only_its_cells_change(self):
        p = self.open()
        p.enter(1, "BA1", "cat")
        self.assertEqual(p.grid(), [["C", "A", "T"], ["#", "#", ""]])
        # A longer answer is cut at the word's end; the clue and its box stay up.
        p.enter(2, "BD2", "tox")
        self.assertEqual(p.grid(), [["C", "A", "T"], ["#", "#", "O"]])
        self.assertIn("Down: 2. Towards (2)", p.top_text())

    def test_check_erases_wrong_letters_and_scores_with_the_penalty(self):
        p = self.open()
        p.enter(1, "BA1", "cat")
        p.enter(2, "BD2", "tx")
        p.check()
        top = p.top_text()
        self.assertIn("Your Crossword score is  75%.", top)
        self.assertIn(INCORRECT, top)
        self.assertNotIn(CORRECT, top)
        self.assertEqual(p.grid(), [["C", "A", "T"], ["#", "#", ""]])
        p.enter(2, "BD2", "to")
        for _ in range(2):  # solved: a further check shows the same
            p.check()
            top = p.top_text()
            self.assertIn(CORRECT, top)
            self.assertIn("Your Crossword score is  75%.", top)
            self.assertNotIn(INCORRECT, top)
            self.assertEqual(p.grid(), [["C", "A", "T"], ["#", "#", "O"]])

    def test_a_check_with_nothing_entered_scores_nothing_then_below_nothing(self):
        p = self.open()
        p.check()
        self.assertIn("Your Crossword score is  0%.", p.top_text())
        p.check()
        self.assertIn("Your Crossword score is  -25%.", p.top_text())

    def test_a_mac_browser_and_a_lower_case_grid_still_solve(self):
        for folder, mac in [("crossword", True), ("lowercase", False), ("lowercase", True)]:
            with self.subTest(folder=folder, mac=mac):
                if mac:
                    self.browser.play_mac()
                else:
                    self.browser.set_user_agent("")
                p = self.open(folder)
                self.assertEqual(self.browser.evaluate("is.mac"), mac)
                p.enter(1, "BA1", "cat")
                p.enter(2, "BD2", "TO")
                p.check()
                self.assertIn(CORRECT, p.top_text())
                self.assertIn("Your Crossword score is  100%.", p.top_text())


def hostile_texts(manifest_name="hostile.json"):
    """The folders and texts a manifest of the page-writing program lists."""
    path = os.path.join(PAGES, manifest_name)
    if not PAGES or not os.path.exists(path):
        return []
    with open(path, encoding="utf-8") as manifest:
        return json.load(manifest)


@unittest.skipUnless(PAGES, "give the folder of the written pages")
class HostileTextTest(cdp.BrowserTest):
    """Each folder holds pages whose title, instructions, author and clues are one hostile text."""

    texts = hostile_texts()

    def setUp(self):
        super().setUp()
        self.assertEqual(len(self.texts), 13, "hostile.json lists the hostile texts")

    def assert_nothing_ran(self, documents):
        b = self.browser
        for frame, scripts in documents:
            window = "window" if frame is None else f"window.frames['{frame}']"
            self.assertEqual(b.evaluate(f"typeof {window}.PWNED"), "undefined", frame)
            self.assertEqual(b.in_frame(frame, "doc.querySelectorAll('script').length"), scripts, frame)

    def test_the_playable_page_shows_each_text_literally(self):
        b = self.browser
        for entry in self.texts:
            text = shown(entry["text"])
            with self.subTest(text=entry["text"]):
                p = PlayablePage(b, page(entry["folder"], "PlayableWebPage.html"))
                # Its one script in the head; none made in the frames.
                self.assert_nothing_ran([(None, 1), ("TopFrame", 0), ("BottomFrame", 0)])
                self.assertEqual(b.in_frame("BottomFrame", "doc.querySelector('font[size=\"+1\"]').textContent"), text)
                self.assertEqual(b.in_frame("TopFrame", "doc.querySelector('font').textContent"), text)
                self.assertEqual(b.evaluate("document.querySelector('meta[name=author]').content"), "Created by " + text)
                self.assertEqual(b.evaluate("document.querySelector('title').textContent").strip(), text.strip())
                p.click_number(1)
                self.assertIn(f"Across: 1. {text} (3)", p.top_text())
                p.click_number(2)
                self.assertIn(f"Down: 2. {text} (2)", p.top_text())
                self.assert_nothing_ran([(None, 1), ("TopFrame", 0), ("BottomFrame", 0)])

    def test_the_static_and_solution_pages_show_each_text_literally(self):
        b = self.browser
        # (page, what it must show)
        pages = [
            ("WebPage.html", lambda t: [t + " (3)", t + " (2)"]),
            ("WebPageSol.html", lambda t: [t]),
            ("PlayableWebSol.html", lambda t: [t]),
        ]
        for entry in self.texts:
            text = shown(entry["text"])
            for name, expected in pages:
                with self.subTest(text=entry["text"], page=name):
                    b.open(page(entry["folder"], name))
                    self.assert_nothing_ran([(None, 0)])
                    body = b.evaluate("document.body.textContent")
                    for piece in expected(text):
                        self.assertIn(piece, body)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
