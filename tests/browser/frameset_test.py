"""The frameset playable page in headless Chromium, solved as a person would: a clicked number
shows its clues in the feedback frame, Check erases the wrong boxes and then says the puzzle is
right, Instructions brings the instructions back; a Mac browser takes an accented answer; hostile
puzzle texts show literally and run nothing.

The page's code frame writes into its sibling frame, which current Chromium allows only between
documents of one origin, so the pages are served from the driver's loopback HTTP server (a
page opened from disk gets an origin of its own per document). The pages come from the test
program maker_webpages_tests, which writes them through the maker's own export into the folder
given as the first argument (CTest runs it first)."""

import json
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cdp  # noqa: E402
from pages_test import PAGES, hostile_texts, shown  # noqa: E402

# What the page-writing program puts in (FramesetPagesTest.cpp in maker_webpages_tests).
INSTRUCTIONS = "Click a number to see its clue, type a letter in each box and press Check."
CORRECT = "All words are Correct. Great Work!"
INCORRECT = "Some of your answers are incorrect. The incorrect letters have been erased."
BASE = "Puzzle"
HOSTILE_BASE = 'My "x" #1'


class FramesetPage:
    """The frameset open in the browser, with what a reader does and sees."""

    LOADED = ("window.frames['CodeFrame'].document.readyState == 'complete'"
              " && window.frames['CodeFrame'].Letters.length > 0"
              " && window.frames['FeedbackFrame'].document.readyState == 'complete'")

    def __init__(self, browser, url):
        self.b = browser
        browser.open_url(url, settle=self.LOADED)

    def feedback(self):
        return self.b.in_frame("FeedbackFrame", "doc.body ? doc.body.innerText : ''")

    def wait_feedback(self, text):
        self.b.wait_until("window.frames['FeedbackFrame'].document.body"
                          f" && window.frames['FeedbackFrame'].document.body.innerText.indexOf({json.dumps(text)}) > -1")

    def click_number(self, n):
        found = self.b.in_frame("CodeFrame", f"""(function(){{
          var links = doc.querySelectorAll('a[onclick]');
          for (var i = 0; i < links.length; i++)
            if (links[i].textContent == '{n}') {{ links[i].click(); return true; }}
          return false; }})()""")
        if not found:
            raise AssertionError(f"no clue number {n} in the grid")
        self.b.check_clean()

    def boxes(self):
        return self.b.in_frame("CodeFrame", "Array.prototype.map.call(doc.crossword.elements,"
                                            " function(e){ return e.value; })")

    def type_letters(self, letters):
        """Types one letter into each box in the boxes' order ("" leaves a box alone)."""
        for n, letter in enumerate(letters):
            if letter:
                self.b.in_frame("CodeFrame", f"doc.crossword.elements[{n}].value = ''")
                self.b.type_into("CodeFrame", f'input[name="{n}"]', letter)

    def check(self):
        self.b.click("CodeFrame", "input[value=Check]")

    def instructions(self):
        self.b.click("CodeFrame", "input[value=Instructions]")


class ServedPagesTest(cdp.BrowserTest):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.server = cdp.PageServer(PAGES)

    @classmethod
    def tearDownClass(cls):
        cls.server.close()
        super().tearDownClass()

    def open(self, folder, base=BASE):
        return FramesetPage(self.browser, self.server.url(folder, base + "main.htm"))


@unittest.skipUnless(PAGES, "give the folder of the written pages")
class FramesetTest(ServedPagesTest):
    def test_a_number_shows_its_clues_in_the_feedback_frame(self):
        p = self.open("frameset")
        self.assertIn('"Crossword Zantor"', p.feedback())
        self.assertIn(INSTRUCTIONS, p.feedback())
        self.assertEqual(p.boxes(), ["", "", "", ""])
        p.click_number(1)
        p.wait_feedback("Across: 1.")
        self.assertEqual(p.feedback().strip(), "Across: 1. Pet that purrs (3)")
        p.click_number(2)
        p.wait_feedback("Down: 2.")
        self.assertEqual(p.feedback().strip(), "Down: 2. Towards (2)")
        p.instructions()
        p.wait_feedback(INSTRUCTIONS)

    def test_check_erases_the_wrong_boxes_then_the_solved_grid_is_correct(self):
        p = self.open("frameset")
        p.type_letters(["c", "a", "x", ""])
        p.check()
        p.wait_feedback(INCORRECT)
        self.assertEqual(p.boxes(), ["c", "a", "", ""])
        p.type_letters(["", "", "T", "o"])
        p.check()
        p.wait_feedback(CORRECT)
        self.assertEqual(p.boxes(), ["c", "a", "T", "o"])

    def test_a_mac_browser_takes_an_accented_answer(self):
        for mac in (True, False):
            with self.subTest(mac=mac):
                if mac:
                    self.browser.play_mac()
                p = self.open("frameset-accent")
                self.assertEqual(self.browser.evaluate("window.frames['CodeFrame'].platform"), "win")
                p.type_letters(list("caf\u00e9"))
                p.check()
                p.wait_feedback(CORRECT)


@unittest.skipUnless(PAGES, "give the folder of the written pages")
class FramesetHostileTest(ServedPagesTest):
    """Each folder holds a frameset under the base name My "x" #1 whose title, instructions and
    clues are one hostile text."""

    texts = hostile_texts("frameset-hostile.json")

    def test_each_text_shows_literally_and_runs_nothing(self):
        b = self.browser
        self.assertEqual(len(self.texts), 13, "frameset-hostile.json lists the hostile texts")
        for entry in self.texts:
            text = shown(entry["text"])
            with self.subTest(text=entry["text"]):
                p = self.open(entry["folder"], HOSTILE_BASE)
                self.assertEqual(b.in_frame("FeedbackFrame", "doc.querySelector('font[size=\"-1\"]').textContent"), text)
                self.assertEqual(b.in_frame("CodeFrame", "doc.querySelector('font[size=\"5\"] b').textContent"), text)
                p.click_number(1)
                p.wait_feedback("Across: 1.")
                self.assertEqual(b.in_frame("FeedbackFrame", "doc.body.textContent").strip(), f"Across: 1. {text} (3)")
                p.instructions()
                p.wait_feedback('"Crossword Zantor"')
                self.assertEqual(b.evaluate("typeof window.PWNED"), "undefined")
                for frame, scripts in (("FeedbackFrame", 0), ("CodeFrame", 1)):
                    self.assertEqual(b.in_frame(frame, "doc.querySelectorAll('script').length"), scripts, frame)
                b.open(os.path.join(PAGES, entry["folder"], HOSTILE_BASE + "Sol.htm"))
                self.assertIn(f" {text} Solution", b.evaluate("document.body.textContent"))
                self.assertEqual(b.evaluate("document.querySelectorAll('script').length"), 0)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
