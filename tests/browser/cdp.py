"""A small headless-Chromium driver for the web page tests, in Python's standard library only.

Chromium is started with --remote-debugging-pipe: it reads DevTools commands on its file
descriptor 3 and writes replies and events on 4, each message one JSON text ending in a NUL byte.
No WebSocket, no port, nothing to install beyond the browser.

Every wait has a deadline, and the browser is stopped (its whole process group) when the driver
closes or the test process ends, so a hung page can never keep a test run waiting. A script
exception or a script dialog (alert, confirm, prompt) anywhere in the page fails the test: the
pages the maker writes must never do either.
"""

import atexit
import ctypes
import fcntl
import functools
import http.server
import json
import os
import pathlib
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time
import unittest
import urllib.parse

CHROMIUM = "/usr/bin/chromium"
INSTALL_HINT = "run scripts/install-deps"

# Quiet and self-contained: no first-run pages, no update or sync traffic, nothing from outside.
FLAGS = [
    "--headless",
    "--remote-debugging-pipe",
    "--disable-gpu",
    "--no-first-run",
    "--no-default-browser-check",
    "--disable-background-networking",
    "--disable-component-update",
    "--disable-sync",
    "--disable-default-apps",
    "--disable-extensions",
    "--disable-quic",
    "--disable-breakpad",
    "--disable-crash-reporter",
    "--metrics-recording-only",
    "--mute-audio",
    "--password-store=basic",
]

MAC_USER_AGENT = ("Mozilla/5.0 (Macintosh; Intel Mac OS X 10_15_7) AppleWebKit/537.36 "
                  "(KHTML, like Gecko) Chrome/120.0.0.0 Safari/537.36")
MAC_PLATFORM = "MacIntel"


_PAGE = object()  # a command for the page's session (the default)


class BrowserError(AssertionError):
    """Something the page must never do, or a browser that did not answer in time."""


def chromium_path():
    """The browser, or a failure that says how to get it."""
    path = os.environ.get("ZANTOR_CHROMIUM", CHROMIUM)
    if not (os.path.isfile(path) and os.access(path, os.X_OK)):
        raise BrowserError(f"{path} not found: {INSTALL_HINT}")
    return path


def _high_fd(fd):
    """The same pipe end on a descriptor above 4, so placing the child's 3 and 4 clobbers nothing."""
    high = fcntl.fcntl(fd, fcntl.F_DUPFD_CLOEXEC, 10)
    os.close(fd)
    return high


# Looked up before any fork: the child between fork and exec must not import or load anything.
_prctl = ctypes.CDLL(None, use_errno=True).prctl
_PR_SET_PDEATHSIG = 1


def _die_with_parent():
    """In the browser's process: killed when the test process dies, even by SIGKILL (a test run
    stopped at its time limit), where no clean-up of ours can run."""
    _prctl(_PR_SET_PDEATHSIG, signal.SIGKILL, 0, 0, 0)


def _exit_on_term(signum, frame):
    sys.exit(128 + signum)  # runs the atexit clean-up


class Browser:
    """One headless Chromium with a temporary profile, and one page (tab) to drive."""

    def __init__(self, timeout=20.0):
        self.timeout = timeout
        self.process = None
        self._next_id = 0
        self._buffer = b""
        self._events = []
        self.failures = []
        executable = chromium_path()
        # The profile and the browser's own output, both gone when the browser is.
        self.folder = tempfile.mkdtemp(prefix="zantor-chromium-")
        self.profile = os.path.join(self.folder, "profile")
        to_browser_read, to_browser_write = (_high_fd(fd) for fd in os.pipe())
        from_browser_read, from_browser_write = (_high_fd(fd) for fd in os.pipe())

        def place_pipes():
            os.dup2(to_browser_read, 3)
            os.dup2(from_browser_write, 4)
            _die_with_parent()

        args = [executable, *FLAGS, f"--user-data-dir={self.profile}"]
        if os.geteuid() == 0:
            args.append("--no-sandbox")
        args.append("about:blank")
        self._log = open(os.path.join(self.folder, "chromium.log"), "w+b")
        self.process = subprocess.Popen(args, stdin=subprocess.DEVNULL, stdout=self._log,
                                        stderr=subprocess.STDOUT, pass_fds=(3, 4),
                                        preexec_fn=place_pipes, start_new_session=True)
        os.close(to_browser_read)
        os.close(from_browser_write)
        self._out = to_browser_write
        self._in = from_browser_read
        atexit.register(self.close)
        if signal.getsignal(signal.SIGTERM) is signal.SIG_DFL:
            signal.signal(signal.SIGTERM, _exit_on_term)
        try:
            self.session = self._attach_to_page()
        except BaseException:
            self.close()
            raise

    # --- the pipe ---------------------------------------------------------------------------

    def _send(self, method, params=None, session=None):
        self._next_id += 1
        message = {"id": self._next_id, "method": method, "params": params or {}}
        if session:
            message["sessionId"] = session
        data = json.dumps(message).encode() + b"\0"
        while data:
            written = os.write(self._out, data)
            data = data[written:]
        return self._next_id

    def _read_message(self, deadline):
        while b"\0" not in self._buffer:
            remaining = deadline - time.monotonic()
            if remaining <= 0:
                raise BrowserError("the browser did not answer in time")
            ready, _, _ = select.select([self._in], [], [], remaining)
            if not ready:
                continue
            chunk = os.read(self._in, 1 << 16)
            if not chunk:
                raise BrowserError(f"the browser closed its pipe (exit {self.process.poll()}): "
                                   f"{self._log_tail()}")
            self._buffer += chunk
        text, self._buffer = self._buffer.split(b"\0", 1)
        return json.loads(text)

    def _log_tail(self):
        self._log.flush()
        self._log.seek(0)
        return self._log.read().decode(errors="replace")[-2000:]

    def _note_event(self, message):
        method = message.get("method")
        params = message.get("params", {})
        if method == "Runtime.exceptionThrown":
            details = params.get("exceptionDetails", {})
            description = details.get("exception", {}).get("description") or details.get("text")
            self.failures.append(f"script error: {description} "
                                 f"(line {details.get('lineNumber')}, {details.get('url', '')})")
        elif method == "Page.javascriptDialogOpening":
            self.failures.append(f"script dialog ({params.get('type')}): {params.get('message')!r}")
            # Dismiss it, or the page stays blocked until the deadline.
            self._send("Page.handleJavaScriptDialog", {"accept": False},
                       session=message.get("sessionId"))
        self._events.append(message)

    def command(self, method, params=None, session=_PAGE, timeout=None):
        """Sends one command to the page (or, with session None, to the browser) and waits for
        its reply; events that come first are kept."""
        if session is _PAGE:
            session = self.session
        wanted = self._send(method, params, session)
        deadline = time.monotonic() + (timeout or self.timeout)
        while True:
            message = self._read_message(deadline)
            if message.get("id") == wanted:
                if "error" in message:
                    raise BrowserError(f"{method}: {message['error'].get('message')}")
                return message.get("result", {})
            if "method" in message:
                self._note_event(message)

    def wait_for_event(self, method, predicate=lambda params: True, timeout=None):
        deadline = time.monotonic() + (timeout or self.timeout)
        while True:
            for index, message in enumerate(self._events):
                if message.get("method") == method and predicate(message.get("params", {})):
                    del self._events[: index + 1]
                    return message.get("params", {})
            self._events.clear()
            message = self._read_message(deadline)
            if "method" in message:
                self._note_event(message)

    def drain(self, seconds=0.1):
        """Reads whatever the page reports in a short while (late exceptions, dialogs)."""
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            ready, _, _ = select.select([self._in], [], [], max(0.0, deadline - time.monotonic()))
            if not ready:
                break
            try:
                message = self._read_message(deadline + self.timeout)
            except BrowserError:
                break
            if "method" in message:
                self._note_event(message)

    def check_clean(self):
        """Fails with everything the page did that a page must never do."""
        self.drain()
        if self.failures:
            failures, self.failures = self.failures, []
            raise BrowserError("; ".join(failures))

    # --- the page ---------------------------------------------------------------------------

    def _attach_to_page(self):
        deadline = time.monotonic() + self.timeout
        while True:
            targets = self.command("Target.getTargets", session=None)["targetInfos"]
            pages = [t for t in targets if t["type"] == "page"]
            if pages:
                break
            if time.monotonic() > deadline:
                raise BrowserError("the browser opened no page")
            time.sleep(0.05)
        session = self.command("Target.attachToTarget",
                               {"targetId": pages[0]["targetId"], "flatten": True},
                               session=None)["sessionId"]
        for domain in ("Page.enable", "Runtime.enable"):
            self.command(domain, session=session)
        return session

    def set_user_agent(self, user_agent, platform=""):
        self.command("Emulation.setUserAgentOverride",
                     {"userAgent": user_agent, "platform": platform})

    def play_mac(self):
        """Makes the page see a Mac browser (navigator.appVersion holds "Mac")."""
        self.set_user_agent(MAC_USER_AGENT, MAC_PLATFORM)

    def open(self, path, settle=None):
        """Opens a file from disk and waits for its load event (and, given, for settle to hold)."""
        self.open_url(pathlib.Path(path).resolve().as_uri(), settle)

    def open_url(self, url, settle=None):
        """Opens an address (a served page's) and waits as open does."""
        self._events.clear()
        result = self.command("Page.navigate", {"url": url})
        if result.get("errorText"):
            raise BrowserError(f"cannot open {url}: {result['errorText']}")
        self.wait_for_event("Page.loadEventFired")
        # A late load event of the page before may come first: wait for this one's.
        self.wait_until(f"location.href == {json.dumps(url)} && document.readyState == 'complete'")
        if settle:
            self.wait_until(settle)
        self.check_clean()

    def evaluate(self, expression):
        """The value of a script expression in the top page; a thrown error fails."""
        result = self.command("Runtime.evaluate",
                              {"expression": expression, "returnByValue": True,
                               "awaitPromise": True, "userGesture": True})
        if "exceptionDetails" in result:
            details = result["exceptionDetails"]
            description = details.get("exception", {}).get("description") or details.get("text")
            raise BrowserError(f"evaluating {expression!r}: {description}")
        return result["result"].get("value")

    def frame(self, name):
        """The script expression of a frame's document, as the page's own script reaches it;
        None names the top page's own document."""
        return "document" if name is None else f"window.frames[{json.dumps(name)}].document"

    def in_frame(self, name, expression):
        """Evaluates expression with `doc` bound to the named frame's (or the top) document."""
        return self.evaluate(f"(function(doc){{ return ({expression}); }})({self.frame(name)})")

    def wait_until(self, expression, timeout=None):
        """Waits for a script expression of the top page to be true."""
        deadline = time.monotonic() + (timeout or self.timeout)
        while not self.evaluate(f"(function(){{ try {{ return !!({expression}); }} catch (e) {{ return false; }} }})()"):
            if time.monotonic() > deadline:
                raise BrowserError(f"timed out waiting for {expression}")
            self.drain(0.05)
            if self.failures:  # a page that failed will not get there
                self.check_clean()

    def click(self, frame, selector):
        """Clicks the first element of a frame that matches a CSS selector."""
        found = self.in_frame(frame, f"(function(e){{ if (!e) return false; e.click(); return true; }})"
                                     f"(doc.querySelector({json.dumps(selector)}))")
        if not found:
            raise BrowserError(f"nothing to click at {selector} in {frame}")
        self.check_clean()

    def type_into(self, frame, selector, text):
        """Focuses a field of a frame and types text into it, as keystrokes would insert it."""
        found = self.in_frame(frame, f"(function(e){{ if (!e) return false; e.focus(); return true; }})"
                                     f"(doc.querySelector({json.dumps(selector)}))")
        if not found:
            raise BrowserError(f"no field at {selector} in {frame}")
        self.command("Input.insertText", {"text": text})
        self.check_clean()

    def screenshot(self, path):
        import base64
        data = self.command("Page.captureScreenshot", {"format": "png"})["data"]
        pathlib.Path(path).write_bytes(base64.b64decode(data))

    # --- the end ----------------------------------------------------------------------------

    def close(self):
        if self.process is None:
            return
        process, self.process = self.process, None
        try:
            self._send("Browser.close")
        except OSError:
            pass
        try:
            process.wait(timeout=5)
        except subprocess.TimeoutExpired:
            pass
        # Helpers (renderer, GPU, zygote) share the browser's process group.
        try:
            os.killpg(process.pid, signal.SIGKILL)
        except ProcessLookupError:
            pass
        try:
            process.wait(timeout=5)
        except subprocess.TimeoutExpired:
            pass
        for fd in (self._out, self._in):
            try:
                os.close(fd)
            except OSError:
                pass
        self._log.close()
        shutil.rmtree(self.folder, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()


class PageServer:
    """A folder served over HTTP on the loopback interface, at a port the system picks: pages
    whose frames write into one another need one origin, which files from disk do not share."""

    def __init__(self, folder):
        handler = functools.partial(_QuietHandler, directory=folder)
        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        self.thread = threading.Thread(target=self.httpd.serve_forever, daemon=True)
        self.thread.start()

    def url(self, *parts):
        """The address of a file below the folder, each part percent-encoded."""
        path = "/".join(urllib.parse.quote(part) for part in parts)
        return f"http://127.0.0.1:{self.httpd.server_address[1]}/{path}"

    def close(self):
        self.httpd.shutdown()
        self.httpd.server_close()


class _QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


class BrowserTest(unittest.TestCase):
    """Tests that share one browser per class: each test starts with no failures noted and the
    browser's own user agent."""

    @classmethod
    def setUpClass(cls):
        cls.browser = Browser()

    @classmethod
    def tearDownClass(cls):
        cls.browser.close()

    def setUp(self):
        self.browser.set_user_agent("")
        self.browser.failures.clear()
