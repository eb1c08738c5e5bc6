"""The single playable page in headless Chromium, opened from disk as a reader opens it: a clue
number opens its entry form, Return enters the typed answer, Check scores with penalties and
locks a solved page, and the 300-second count-down runs out (fast-forwarded in virtual time).
Hostile puzzle texts show literally and never run.

The pages come from the test program maker_webpages_tests, which writes them through the maker's
own export into the folder given as the first argument (CTest runs it first)."""

import json
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cdp  # noqa: E402

PAGES = sys.argv[1] if len(sys.argv) > 1 else os.environ.get("ZANTOR_WEB_PAGES", "")

CORRECT = "Correct Answer."
INCORRECT = "Some of your answers are incorrect."
STARTED = "document.getElementById('TimerText').style.display == 'inline'"


def page(folder):
    return os.path.join(PAGES, folder, "WebPage.html")


class SinglePage:
    """The page open in the browser, with what a reader does and sees."""

    def __init__(self, browser, folder):
        self.b = browser
        browser.open(page(folder), settle=STARTED)

    def text(self, element_id):
        return self.b.evaluate(f"document.getElementById({json.dumps(element_id)}).textContent")

    def click_number(self, n):
        found = self.b.evaluate(
            "(function(){ var links = document.querySelectorAll('a.GridNum');"
            f" for (var i = 0; i < links.length; i++) if (links[i].textContent == '{n}')"
            " { links[i].click(); return true; } return false; })()")
        if not found:
            raise AssertionError(f"no clue number {n} in the grid")
        self.b.check_clean()

    def enter(self, n, box, answer):
        """Clicks number n, types the answer into its box and presses Return."""
        self.click_number(n)
        self.b.type_into(None, f"#{box}", answer)
        for kind in ("keyDown", "keyUp"):
            self.b.command("Input.dispatchKeyEvent", {"type": kind, "key": "Enter", "code": "Enter",
                                                      "windowsVirtualKeyCode": 13,
                                                      **({"text": "\r"} if kind == "keyDown" else {})})
        self.b.check_clean()

    def grid(self):
        """The letters the grid shows, row by row; a cell without a letter display as "#"."""
        return self.b.evaluate(
            "Array.prototype.map.call(document.querySelectorAll('table.CrosswordGrid tr'), function(row){"
            " return Array.prototype.map.call(row.cells, function(cell){"
            " var s = cell.querySelector('span'); return s ? s.textContent.replace(/\\u00a0/g, '') : '#'; }); })")

    def check(self):
        self.b.click(None, "#CheckButton2")

    def close_feedback(self):
        self.b.click(None, "#FeedbackOKButton")


@unittest.skipUnless(PAGES, "give the folder of the written pages")
class SinglePageTest(cdp.BrowserTest):
    def test_a_number_opens_its_entry_form_and_return_enters_the_answer(self):
        p = SinglePage(self.browser, "single-page")
        self.assertEqual(p.text("ClueEntry").strip(), "")
        p.click_number(1)
        self.assertTrue(p.text("ClueEntry").startswith("Across 1: Pet that purrs"), p.text("ClueEntry"))
        self.assertNotIn("(3)", p.text("ClueEntry"), "the clue stands alone beside its box")
        self.assertEqual(self.browser.evaluate("document.getElementById('GA_1_0_0').maxLength"), 3)
        self.assertIsNone(self.browser.evaluate("document.getElementById('GD_1_0_0')"))
        p.enter(1, "GA_1_0_0", "cat")
        p.enter(2, "GD_2_0_2", "to")
        self.assertEqual(p.grid(), [["c", "a", "t"], ["#", "#", "o"]])

    def test_a_solved_page_scores_100_and_locks(self):
        p = SinglePage(self.browser, "single-page")
        p.enter(1, "GA_1_0_0", "CAT")
        p.enter(2, "GD_2_0_2", "TO")
        p.check()
        for shown in (p.text("FeedbackContent"), p.text("InstructionsDiv")):
            self.assertIn(CORRECT, shown)
            self.assertIn("Your Crossword score is  100%.", shown)
        self.assertEqual(self.browser.evaluate("document.getElementById('FeedbackDiv').style.display"), "block")
        p.close_feedback()
        self.assertEqual(self.browser.evaluate("document.getElementById('FeedbackDiv').style.display"), "none")
        # Locked: a further check shows nothing and scores nothing.
        p.enter(1, "GA_1_0_0", "XYZ")
        p.check()
        self.assertEqual(self.browser.evaluate("document.getElementById('FeedbackDiv').style.display"), "none")
        self.assertIn("100%", p.text("InstructionsDiv"))

    def test_a_failed_check_erases_wrong_letters_and_costs_the_next_check(self):
        p = SinglePage(self.browser, "single-page-40")
        words = ["APPLE", "BREAD", "CHAIR", "DANCE", "EAGLE", "FLAME", "GRAPE", "HOUSE"]
        for n, word in enumerate(words[:6], start=1):
            p.enter(n, f"GA_{n}_{n - 1}_0", word.lower())
        p.enter(7, "GA_7_6_0", "zzzzz")
        p.check()
        shown = p.text("InstructionsDiv")
        self.assertIn("Your Crossword score is  75%.", shown)
        self.assertIn(INCORRECT, shown)
        grid = p.grid()
        self.assertEqual(grid[0], list("apple"), "right letters stay as typed")
        self.assertEqual(grid[6], [""] * 5, "wrong letters erased")
        p.close_feedback()
        p.enter(7, "GA_7_6_0", "grape")
        p.enter(8, "GA_8_7_0", "house")
        p.check()
        shown = p.text("InstructionsDiv")
        self.assertIn(CORRECT, shown)
        self.assertIn("Your Crossword score is  97%.", shown)

    def test_the_count_down_runs_out_in_the_final_check(self):
        b = self.browser
        p = SinglePage(b, "single-page")
        b.command("Emulation.setVirtualTimePolicy", {"policy": "pause"})
        self.assertEqual(p.text("TimerText"), "\u00a0\u00a0", "no tick before the first second")

        def after(milliseconds):
            b.command("Emulation.setVirtualTimePolicy", {"policy": "advance", "budget": milliseconds})
            b.wait_for_event("Emulation.virtualTimeBudgetExpired")
            b.check_clean()
            return p.text("Timer")

        self.assertEqual(after(1000), "5:00")
        self.assertEqual(after(299000), "0:01")
        self.assertEqual(after(1000), "MyYour time is up!")
        self.assertIn("Your Crossword score is  0%.", p.text("InstructionsDiv"))
        self.assertTrue(b.evaluate("Locked && TimeOver"))


def hostile_texts():
    path = os.path.join(PAGES, "single-page-hostile.json")
    if not PAGES or not os.path.exists(path):
        return []
    with open(path, encoding="utf-8") as manifest:
        return json.load(manifest)


@unittest.skipUnless(PAGES, "give the folder of the written pages")
class HostileTextTest(cdp.BrowserTest):
    """Each folder's page has one hostile text as its titles, instructions, clues and footer."""

    texts = hostile_texts()

    def test_each_text_shows_literally_and_runs_nothing(self):
        self.assertEqual(len(self.texts), 13, "single-page-hostile.json lists the hostile texts")
        b = self.browser
        for entry in self.texts:
            text = entry["text"].replace("\r\n", "\n").replace("\r", "\n").replace("\u2028", "\n")
            with self.subTest(text=entry["text"]):
                p = SinglePage(b, entry["folder"])
                # A title shows its white space folded.
                self.assertEqual(" ".join(b.evaluate("document.title").split()), " ".join(text.split()))
                self.assertEqual(b.evaluate("document.querySelector('h2').textContent"), text)
                self.assertEqual(p.text("Instructions"), text)
                self.assertEqual(p.text("Clue_A_1"), text)
                self.assertEqual(p.text("Clue_D_2"), text)
                self.assertEqual(b.evaluate("document.querySelector('#BottomNavBar button').textContent"), text)
                p.click_number(1)
                self.assertIn(f"Across 1: {text}", p.text("ClueEntry"))
                self.assertEqual(b.evaluate("typeof window.PWNED"), "undefined")
                self.assertEqual(b.evaluate("document.querySelectorAll('script').length"), 1)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
