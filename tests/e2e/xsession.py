"""A real X server (Xvfb) with the game in it, driven by xdotool and read back as pixels.

Only the standard library is used: the screen is captured with ImageMagick's `import` as raw
RGB bytes, windows are found and driven with xdotool. Xvfb runs without a window manager, so a
window is only active once it is given the focus or clicked.
"""

import ctypes
import os
import select
import shutil
import signal
import subprocess
import tempfile
import time

SCREEN_WIDTH = 1024
SCREEN_HEIGHT = 768

# The window's geometry, in its own coordinates.
WINDOW_WIDTH = 533
WINDOW_HEIGHT = 443
BOARD_LEFT = 9  # the board image's top-left corner in the window
CELL = 25
FIRST_LINE = BOARD_LEFT + 11  # grid line k lies at FIRST_LINE + CELL * k in window coordinates

AMBER = (255, 192, 0)
TITLE = "Mirel㊣五子棋"


def _die_with_parent():
    """Runs in a started child: it is killed when the test process dies, even by SIGKILL."""
    PR_SET_PDEATHSIG = 1
    ctypes.CDLL(None, use_errno=True).prctl(PR_SET_PDEATHSIG, signal.SIGKILL)


class Screenshot:
    """The whole screen as RGB bytes, read pixel by pixel."""

    def __init__(self, data, width, height):
        self.data = data
        self.width = width
        self.height = height

    def pixel(self, x, y):
        if not (0 <= x < self.width and 0 <= y < self.height):
            raise IndexError(f"pixel ({x}, {y}) is off the screen")
        i = (y * self.width + x) * 3
        return tuple(self.data[i:i + 3])

    def save_png(self, path):
        subprocess.run(["convert", "-size", f"{self.width}x{self.height}", "-depth", "8",
                        "rgb:-", path], input=self.data, check=True)


class Window:
    """A top-level X window, with its position on the screen."""

    def __init__(self, session, wid):
        self.session = session
        self.wid = wid

    def geometry(self):
        out = self.session.xdotool("getwindowgeometry", "--shell", str(self.wid))
        values = dict(line.split("=", 1) for line in out.splitlines() if "=" in line)
        return int(values["X"]), int(values["Y"]), int(values["WIDTH"]), int(values["HEIGHT"])

    def name(self):
        return self.session.xdotool("getwindowname", str(self.wid)).rstrip("\n")

    def focus(self):
        self.session.xdotool("windowfocus", "--sync", str(self.wid))


class XSession:
    """Xvfb on a free display number, stopped again on close even after a failure."""

    def __init__(self, artifacts=None, width=SCREEN_WIDTH, height=SCREEN_HEIGHT):
        self.width = width
        self.height = height
        self.artifacts = artifacts
        self.scratch = tempfile.mkdtemp(prefix="gobang-e2e-")
        self.processes = []
        self.xvfb = None
        self.display = None
        self.env = None
        self._shots = 0

    def __enter__(self):
        self.start()
        return self

    def __exit__(self, kind, value, traceback):
        if kind is not None:
            self.keep_evidence("failure")
        self.close()
        return False

    def start(self):
        read_end, write_end = os.pipe()
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0",
             f"{self.width}x{self.height}x24", "-nolisten", "tcp", "-noreset"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            preexec_fn=_die_with_parent)
        os.close(write_end)
        number = b""
        deadline = time.monotonic() + 20
        try:
            while not number.endswith(b"\n"):
                ready, _, _ = select.select([read_end], [], [], max(0.0, deadline - time.monotonic()))
                if not ready:
                    raise RuntimeError("Xvfb did not report its display number")
                chunk = os.read(read_end, 16)
                if not chunk:
                    raise RuntimeError("Xvfb ended before reporting its display number")
                number += chunk
        finally:
            os.close(read_end)
        self.display = ":" + number.decode().strip()
        home = os.path.join(self.scratch, "home")
        os.makedirs(os.path.join(home, ".config"))
        runtime = os.path.join(self.scratch, "runtime")
        os.makedirs(runtime, mode=0o700)
        self.env = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "DISPLAY": self.display,
            "HOME": home,
            "XDG_CONFIG_HOME": os.path.join(home, ".config"),
            "XDG_RUNTIME_DIR": runtime,
            "QT_QPA_PLATFORM": "xcb",
            "LANG": "C.UTF-8",
        }
        for name in ("ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"):
            if name in os.environ:
                self.env[name] = os.environ[name]

    def close(self):
        for process in self.processes:
            if process.poll() is None:
                process.kill()
                process.wait()
        if self.xvfb is not None and self.xvfb.poll() is None:
            self.xvfb.send_signal(signal.SIGTERM)
            try:
                self.xvfb.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.xvfb.kill()
                self.xvfb.wait()
        shutil.rmtree(self.scratch, ignore_errors=True)

    # Programs and X tools.

    def launch(self, program, cwd=None, args=()):
        log = open(os.path.join(self.scratch, f"program-{len(self.processes)}.log"), "wb")
        process = subprocess.Popen([program, *args], cwd=cwd or self.scratch, env=self.env,
                                   stdin=subprocess.DEVNULL, stdout=log, stderr=subprocess.STDOUT,
                                   preexec_fn=_die_with_parent)
        log.close()
        self.processes.append(process)
        return process

    def xdotool(self, *args):
        result = subprocess.run(["xdotool", *args], env=self.env, capture_output=True, text=True, timeout=30)
        if result.returncode != 0:
            raise RuntimeError(f"xdotool {' '.join(args)} failed: {result.stderr.strip()}")
        return result.stdout

    def visible_windows(self, pid):
        result = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)],
                                env=self.env, capture_output=True, text=True, timeout=30)
        return [Window(self, int(wid)) for wid in result.stdout.split()]

    def wait_for_windows(self, pid, count, timeout=20):
        """Waits until the program shows exactly count windows; returns them, main window first."""
        windows = wait_until(lambda: (lambda ws: ws if len(ws) == count else None)(self.visible_windows(pid)),
                             timeout, f"{count} visible window(s) of the program")
        return sorted(windows, key=lambda w: 0 if w.geometry()[2:] == (WINDOW_WIDTH, WINDOW_HEIGHT) else 1)

    def key(self, *keys):
        self.xdotool("key", "--clearmodifiers", *keys)

    def type_text(self, text):
        self.xdotool("type", "--delay", "20", text)

    def move_mouse(self, x, y):
        self.xdotool("mousemove", "--sync", str(x), str(y))

    def click(self, x, y, button=1):
        self.move_mouse(x, y)
        self.xdotool("click", str(button))

    def screenshot(self):
        result = subprocess.run(["import", "-display", self.display, "-window", "root", "-depth", "8", "rgb:-"],
                                env=self.env, capture_output=True, timeout=30)
        if result.returncode != 0:
            raise RuntimeError(f"import failed: {result.stderr.decode(errors='replace').strip()}")
        expected = self.width * self.height * 3
        if len(result.stdout) != expected:
            raise RuntimeError(f"screenshot has {len(result.stdout)} bytes, expected {expected}")
        return Screenshot(result.stdout, self.width, self.height)

    def checkpoint(self, label):
        """Keeps a screenshot of a step when GOBANG_E2E_SHOTS is set, to look at by eye."""
        if os.environ.get("GOBANG_E2E_SHOTS"):
            self.keep_evidence(label)

    def keep_evidence(self, label):
        """Saves the screen and the program logs where the test run keeps its artifacts."""
        if not self.artifacts or self.display is None:
            return
        os.makedirs(self.artifacts, exist_ok=True)
        self._shots += 1
        try:
            self.screenshot().save_png(os.path.join(self.artifacts, f"{self._shots:02d}-{label}.png"))
        except Exception as error:  # the evidence must not hide the failure itself
            print(f"no screenshot: {error}")
        for name in os.listdir(self.scratch):
            if name.endswith(".log"):
                shutil.copy(os.path.join(self.scratch, name), os.path.join(self.artifacts, name))


def wait_until(probe, timeout, what, interval=0.15):
    """Calls probe until it returns something true, and returns that; fails after timeout seconds."""
    deadline = time.monotonic() + timeout
    last_error = None
    while True:
        try:
            result = probe()
            if result:
                return result
        except (AssertionError, RuntimeError, IndexError) as error:
            last_error = error
        if time.monotonic() > deadline:
            detail = f" (last: {last_error})" if last_error else ""
            raise AssertionError(f"timed out after {timeout} s waiting for {what}{detail}")
        time.sleep(interval)


def close_to(colour, expected, tolerance=0):
    return all(abs(a - b) <= tolerance for a, b in zip(colour, expected))
