"""The single-file playable page in headless Chromium, opened from disk: its script builds both
frames, takes answers clue by clue and scores them with penalties; a Mac browser's accented answer
counts; hostile clue texts show literally and never run.

The pages come from the test program maker_webpages_tests, which writes them through the maker's
export into the folder given as the first argument (CTest runs it first)."""

import json
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cdp  # noqa: E402
import pages_test  # noqa: E402
from pages_test import PAGES, PlayablePage, page, shown  # noqa: E402

# The page's own fixed texts.
INSTRUCTIONS = ('Complete the crossword, then click on "Check" to check your answer. '
                'Click on a number in the grid to see the clue or clues for that number.')
CORRECT = "Correct! Well done."
INCORRECT = "Some of your answers are incorrect. Incorrect squares have been blanked out."

# A Mac browser old enough for the page to convert Mac Roman typing (version 4).
OLD_MAC_USER_AGENT = "Mozilla/4.7 (Macintosh; I; PPC)"


@unittest.skipUnless(PAGES, "give the folder of the written pages")
class SingleFilePageTest(cdp.BrowserTest):
    def open(self, folder="single-file"):
        return PlayablePage(self.browser, page(folder, "PlayableWebPage.html"))

    def test_after_loading_the_instructions_the_title_and_an_empty_grid_show(self):
        p = self.open()
        self.assertEqual(p.top_text().strip(), INSTRUCTIONS)
        self.assertEqual(p.grid(), [["", "", ""], ["#", "#", ""]])
        self.assertEqual(self.browser.in_frame("BottomFrame", "doc.querySelector('font[size=\"+1\"]').textContent"),
                         "My Title")
        self.assertIn("Crossword", self.browser.in_frame("BottomFrame", "doc.body.textContent"))
        self.assertEqual(self.browser.in_frame("BottomFrame", "doc.querySelectorAll('input[value=Check]').length"), 2)
        self.assertEqual(self.browser.evaluate("document.title").strip(), "My Title")

    def test_a_clicked_number_shows_its_clue_with_a_box_of_the_answers_length(self):
        p = self.open()
        p.click_number(2)
        top = p.top_text()
        self.assertIn("Down: 2. In the direction of", top)
        self.assertNotIn("Across", top)
        self.assertEqual(p.boxes(), [["BD2", 2, 2]])
        self.assertEqual(p.focused(), "BD2")

    def test_three_of_four_right_scores_75_and_the_penalty_stays_after_the_solve(self):
        p = self.open()
        p.enter(1, "BA1", "cat")
        p.enter(2, "BD2", "tx")
        p.check()
        top = p.top_text()
        self.assertIn("Your score is  75%.", top)
        self.assertIn(INCORRECT, top)
        self.assertNotIn(CORRECT, top)
        self.assertEqual(p.grid(), [["C", "A", "T"], ["#", "#", ""]])
        p.enter(2, "BD2", "to")
        p.check()
        top = p.top_text()
        self.assertIn(CORRECT, top)
        self.assertIn("Your score is  75%.", top)
        self.assertNotIn(INCORRECT, top)

    def test_a_mac_browser_accepts_an_accented_answer(self):
        # (user agent, platform, the accented letter as that browser types it)
        browsers = [
            (cdp.MAC_USER_AGENT, cdp.MAC_PLATFORM, "\u00e9"),
            (OLD_MAC_USER_AGENT, cdp.MAC_PLATFORM, "\u008e"),  # e acute in Mac Roman
        ]
        for agent, platform, accent in browsers:
            with self.subTest(agent=agent):
                self.browser.set_user_agent(agent, platform)
                p = self.open("single-file-accented")
                self.assertTrue(self.browser.evaluate("is.mac"))
                p.enter(1, "BA1", "c" + accent + "t")
                p.enter(2, "BD2", "to")
                self.assertEqual(p.grid(), [["C", "\u00c9", "T"], ["#", "#", "O"]])
                p.check()
                self.assertIn(CORRECT, p.top_text())
                self.assertIn("Your score is  100%.", p.top_text())


def hostile_texts():
    path = os.path.join(PAGES, "single-file-hostile.json")
    if not PAGES or not os.path.exists(path):
        return []
    with open(path, encoding="utf-8") as manifest:
        return json.load(manifest)


@unittest.skipUnless(PAGES, "give the folder of the written pages")
class SingleFileHostileTextTest(cdp.BrowserTest):
    """Each folder holds a page whose two clues are one hostile text."""

    texts = hostile_texts()

    def test_each_clue_shows_literally_and_runs_nothing(self):
        self.assertEqual(len(self.texts), 13, "single-file-hostile.json lists the hostile texts")
        b = self.browser
        for entry in self.texts:
            text = shown(entry["text"])
            with self.subTest(text=entry["text"]):
                p = PlayablePage(b, page(entry["folder"], "PlayableWebPage.html"))
                p.click_number(1)
                self.assertIn(f"Across: 1. {text}", p.top_text())
                p.click_number(2)
                self.assertIn(f"Down: 2. {text}", p.top_text())
                # Its one script in the head; none made in the frames.
                pages_test.HostileTextTest.assert_nothing_ran(self, [(None, 1), ("TopFrame", 0), ("BottomFrame", 0)])


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
