"""The driver itself: a page that throws or opens a dialog must fail a test, and frames are
reached, clicked and typed into as the page scenarios need."""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cdp  # noqa: E402

PAGES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "selftest")


def page(name):
    return os.path.join(PAGES, name)


class DriverTest(cdp.BrowserTest):
    def test_frames_are_written_reached_clicked_and_typed_into(self):
        b = self.browser
        b.open(page("frames.html"), settle="window.frames['TopFrame'].document.getElementById('hello')")
        self.assertEqual(b.in_frame("TopFrame", "doc.getElementById('hello').textContent"), "Hello")
        self.assertEqual(b.in_frame("TopFrame", "doc.activeElement.name"), "Box")
        b.type_into("TopFrame", "input[name=Box]", "abcdef")
        # Typed as keystrokes: the field's own limit holds.
        self.assertEqual(b.in_frame("TopFrame", "doc.forms.F.Box.value"), "abc")
        b.click("TopFrame", "input[value=Go]")
        self.assertEqual(b.in_frame("BottomFrame", "doc.getElementById('said').textContent"), "abc")
        self.assertEqual(b.evaluate("Clicks"), 1)

    def test_an_exception_while_loading_fails(self):
        with self.assertRaisesRegex(cdp.BrowserError, "undefinedFunctionOfThePage"):
            self.browser.open(page("throws.html"))
        # At once, not at the end of a wait for what the broken page never shows.
        with self.assertRaisesRegex(cdp.BrowserError, "undefinedFunctionOfThePage"):
            self.browser.open(page("throws.html"), settle="window.NeverSet")

    def test_a_script_dialog_fails_and_does_not_block(self):
        with self.assertRaisesRegex(cdp.BrowserError, "alert.*hello"):
            self.browser.open(page("alerts.html"))
        # The dialog was dismissed: the page answers again.
        self.assertEqual(self.browser.evaluate("1 + 1"), 2)

    def test_an_exception_in_a_click_handler_fails(self):
        b = self.browser
        b.open(page("clickthrows.html"))
        with self.assertRaisesRegex(cdp.BrowserError, "script error"):
            b.click(None, "#b")

    def test_a_missing_element_or_a_false_wait_fails_in_time(self):
        b = self.browser
        b.open(page("frames.html"), settle="window.frames['TopFrame'].document.getElementById('hello')")
        with self.assertRaisesRegex(cdp.BrowserError, "nothing to click"):
            b.click("TopFrame", "#no-such-thing")
        with self.assertRaisesRegex(cdp.BrowserError, "timed out"):
            b.wait_until("false", timeout=0.3)

    def test_the_user_agent_can_be_a_mac(self):
        b = self.browser
        b.open(page("useragent.html"))
        self.assertFalse(b.evaluate("IsMac"))
        b.play_mac()
        b.open(page("useragent.html"))
        self.assertTrue(b.evaluate("IsMac"))
        b.set_user_agent("")
        b.open(page("useragent.html"))
        self.assertFalse(b.evaluate("IsMac"))


class LaunchTest(unittest.TestCase):
    def test_a_missing_browser_fails_with_the_hint(self):
        old = os.environ.get("ZANTOR_CHROMIUM")
        os.environ["ZANTOR_CHROMIUM"] = "/nonexistent/chromium"
        try:
            with self.assertRaisesRegex(cdp.BrowserError, "install-deps"):
                cdp.Browser()
        finally:
            if old is None:
                del os.environ["ZANTOR_CHROMIUM"]
            else:
                os.environ["ZANTOR_CHROMIUM"] = old

    def test_the_browser_and_its_profile_are_gone_after_close(self):
        browser = cdp.Browser()
        pid, folder = browser.process.pid, browser.folder
        browser.close()
        self.assertFalse(os.path.exists(folder))
        # Exited children may linger as zombies until the system reaps them; none may run.
        self.assertEqual(running_in_group(pid), [])


def running_in_group(group):
    running = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/stat") as stat:
                fields = stat.read().rsplit(")", 1)[1].split()
        except OSError:
            continue
        if int(fields[2]) == group and fields[0] != "Z":
            running.append(int(entry))
    return running


if __name__ == "__main__":
    unittest.main()
