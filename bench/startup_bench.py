"""Start-up time and resident memory of the game, each beside an empty Qt window.

A second yardstick may be given: a window that shows the least text of the game's first frame
(one caption in the window's font and the empty move list). Its ratio to the empty window is the
part of the game's ratio that any window showing that text pays.

The programs run on an Xvfb of their own, in turns, and are watched from outside the same way:
the clock starts just before the program is started; as soon as its window is mapped it is
given the focus (there is no window manager, and the game draws its board at its first
activation); the clock stops at the first screen read that shows the painted window. For the
game that is the board: one row of its first cells with all 17 grid lines in black and amber
between them. For the yardsticks it is their amber background. The resident memory (VmRSS) is
read a second after that first paint.

    python3 startup_bench.py GAME EMPTY_WINDOW [CAPTION_WINDOW] [--runs N]

Only the standard library is used; the screen is read through libX11 with ctypes.
"""

import argparse
import ctypes
import ctypes.util
import os
import select
import signal
import statistics
import subprocess
import sys
import time

WINDOW_WIDTH, WINDOW_HEIGHT = 533, 443
SCREEN = (1024, 768)
AMBER = (255, 192, 0)
BLACK = (0, 0, 0)
# Window coordinates of the board's first row of cells: grid lines at 20 + 25k, amber between.
BOARD_ROW_Y = 32
GRID_LINES = [20 + 25 * k for k in range(17)]
CELL_MIDDLES = [32 + 25 * k for k in range(16)]
ROW_WIDTH = GRID_LINES[-1] + 1

GOAL_TIME_RATIO = 1.3
GOAL_RESIDENT_MB = 40.0


class XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.c_void_p), ("byte_order", ctypes.c_int),
                ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int)]


class XWindowAttributes(ctypes.Structure):
    _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int), ("height", ctypes.c_int),
                ("border_width", ctypes.c_int), ("depth", ctypes.c_int), ("visual", ctypes.c_void_p),
                ("root", ctypes.c_ulong), ("class_", ctypes.c_int), ("bit_gravity", ctypes.c_int),
                ("win_gravity", ctypes.c_int), ("backing_store", ctypes.c_int),
                ("backing_planes", ctypes.c_ulong), ("backing_pixel", ctypes.c_ulong),
                ("save_under", ctypes.c_int), ("colormap", ctypes.c_ulong), ("map_installed", ctypes.c_int),
                ("map_state", ctypes.c_int), ("all_event_masks", ctypes.c_long), ("your_event_mask", ctypes.c_long),
                ("do_not_propagate_mask", ctypes.c_long), ("override_redirect", ctypes.c_int),
                ("screen", ctypes.c_void_p)]


IS_VIEWABLE = 2
Z_PIXMAP = 2
REVERT_TO_PARENT = 2
CURRENT_TIME = 0


class Display:
    """The few Xlib calls the watcher needs."""

    def __init__(self, name):
        self.x = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
        x = self.x
        x.XOpenDisplay.restype = ctypes.c_void_p
        x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x.XDefaultRootWindow.restype = ctypes.c_ulong
        x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        x.XQueryTree.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                                 ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.POINTER(ctypes.c_ulong)),
                                 ctypes.POINTER(ctypes.c_uint)]
        x.XGetWindowAttributes.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(XWindowAttributes)]
        x.XGetImage.restype = ctypes.POINTER(XImage)
        x.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                                ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        x.XSetInputFocus.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_ulong]
        x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        x.XFree.argtypes = [ctypes.c_void_p]
        x.XCloseDisplay.argtypes = [ctypes.c_void_p]
        x.XSetErrorHandler.restype = ctypes.c_void_p
        # A window may vanish between listing and reading it; such errors are not fatal here.
        self._ignore = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)(lambda d, e: 0)
        x.XSetErrorHandler(self._ignore)
        self.display = x.XOpenDisplay(name.encode())
        if not self.display:
            raise RuntimeError(f"cannot open display {name}")
        self.root = x.XDefaultRootWindow(self.display)

    def close(self):
        self.x.XCloseDisplay(self.display)

    def mapped_window(self, width, height):
        """A viewable top-level window of the given size and its position, or None."""
        root, parent = ctypes.c_ulong(), ctypes.c_ulong()
        children = ctypes.POINTER(ctypes.c_ulong)()
        count = ctypes.c_uint()
        if not self.x.XQueryTree(self.display, self.root, ctypes.byref(root), ctypes.byref(parent),
                                 ctypes.byref(children), ctypes.byref(count)):
            return None
        try:
            for i in range(count.value):
                attributes = XWindowAttributes()
                if not self.x.XGetWindowAttributes(self.display, children[i], ctypes.byref(attributes)):
                    continue
                if (attributes.map_state == IS_VIEWABLE and attributes.width == width
                        and attributes.height == height):
                    return children[i], attributes.x, attributes.y
        finally:
            if children:
                self.x.XFree(children)
        return None

    def focus(self, window):
        self.x.XSetInputFocus(self.display, window, REVERT_TO_PARENT, CURRENT_TIME)
        self.x.XSync(self.display, 0)

    def row(self, x, y, width):
        """The screen's pixels from (x, y) to (x + width - 1, y) as RGB triples."""
        image = self.x.XGetImage(self.display, self.root, x, y, width, 1, 0xFFFFFFFF, Z_PIXMAP)
        if not image:
            return None
        try:
            info = image.contents
            if info.bits_per_pixel != 32:
                raise RuntimeError(f"expected a 32-bit screen, got {info.bits_per_pixel} bits per pixel")
            data = ctypes.string_at(info.data, width * 4)
        finally:
            self.x.XFree(image.contents.data)
            self.x.XFree(image)
        return [(data[i + 2], data[i + 1], data[i]) for i in range(0, len(data), 4)]


def die_with_parent():
    """Runs in a started child: it is killed when this script dies, even by SIGKILL."""
    PR_SET_PDEATHSIG = 1
    ctypes.CDLL(None).prctl(PR_SET_PDEATHSIG, signal.SIGKILL)


def start_xvfb():
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0",
                             f"{SCREEN[0]}x{SCREEN[1]}x24", "-nolisten", "tcp"],
                            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                            preexec_fn=die_with_parent)
    os.close(write_end)
    number = b""
    try:
        while not number.endswith(b"\n"):
            ready, _, _ = select.select([read_end], [], [], 20)
            chunk = os.read(read_end, 16) if ready else b""
            if not chunk:
                xvfb.kill()
                raise RuntimeError("Xvfb did not report its display number")
            number += chunk
    finally:
        os.close(read_end)
    return xvfb, ":" + number.decode().strip()


def board_painted(row):
    return all(row[x] == BLACK for x in GRID_LINES) and all(row[x] == AMBER for x in CELL_MIDDLES)


def background_painted(row):
    return all(pixel == AMBER for pixel in row)


def resident_kib(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    raise RuntimeError("no VmRSS")


def measure(display, env, program, painted, timeout=30):
    """One start of program: seconds to its window being mapped and to its first painted window,
    and its VmRSS in KiB a second after that."""
    started = time.perf_counter()
    process = subprocess.Popen([program], env=env, stdin=subprocess.DEVNULL,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        window = None
        while True:
            if time.perf_counter() - started > timeout:
                raise RuntimeError(f"{program} showed nothing within {timeout} s")
            if process.poll() is not None:
                raise RuntimeError(f"{program} ended with {process.returncode}")
            if window is None:
                window = display.mapped_window(WINDOW_WIDTH, WINDOW_HEIGHT)
                if window is not None:
                    mapped = time.perf_counter() - started
                    display.focus(window[0])
            if window is not None:
                _, left, top = window
                row = display.row(left, top + BOARD_ROW_Y, ROW_WIDTH)
                if row is not None and painted(row):
                    elapsed = time.perf_counter() - started
                    break
            time.sleep(0.001)
        time.sleep(1.0)
        resident = resident_kib(process.pid)
    finally:
        process.send_signal(signal.SIGKILL)
        process.wait()
    # Wait until the window is gone, so that the next run starts on an empty screen.
    deadline = time.perf_counter() + 10
    while display.mapped_window(WINDOW_WIDTH, WINDOW_HEIGHT) is not None and time.perf_counter() < deadline:
        time.sleep(0.01)
    return mapped, elapsed, resident


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("game")
    parser.add_argument("empty_window")
    parser.add_argument("caption_window", nargs="?")
    parser.add_argument("--runs", type=int, default=9)
    args = parser.parse_args()

    xvfb, name = start_xvfb()
    display = None
    try:
        env = {key: value for key, value in os.environ.items() if key not in ("WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
        env.update({"DISPLAY": name, "QT_QPA_PLATFORM": "xcb"})
        display = Display(name)
        programs = {"game": (args.game, board_painted), "empty window": (args.empty_window, background_painted)}
        if args.caption_window:
            programs["caption window"] = (args.caption_window, background_painted)
        mapped = {key: [] for key in programs}
        times = {key: [] for key in programs}
        memory = {key: [] for key in programs}
        for key, (program, painted) in programs.items():
            measure(display, env, program, painted)  # warm the caches once, uncounted
        for _ in range(args.runs):
            for key, (program, painted) in programs.items():
                shown, elapsed, resident = measure(display, env, program, painted)
                mapped[key].append(shown)
                times[key].append(elapsed)
                memory[key].append(resident)
    finally:
        if display is not None:
            display.close()
        xvfb.terminate()
        xvfb.wait()

    game_ms = statistics.median(times["game"]) * 1000
    empty_ms = statistics.median(times["empty window"]) * 1000
    game_mb = statistics.median(memory["game"]) / 1024
    empty_mb = statistics.median(memory["empty window"]) / 1024
    time_ratio = game_ms / empty_ms
    time_goal = "met" if time_ratio <= GOAL_TIME_RATIO else "MISSED"
    memory_goal = "met" if game_mb < GOAL_RESIDENT_MB else "MISSED"
    def spread(values):
        return f"{statistics.median(values) * 1000:.1f} [{min(values) * 1000:.0f}..{max(values) * 1000:.0f}]"

    print(f"Start-up on Xvfb, median of {args.runs} runs each [min..max]")
    print(f"{'':28}{'game':>22}{'empty Qt window':>22}{'ratio':>8}  goal")
    print(f"{'start to window mapped (ms)':28}{spread(mapped['game']):>22}{spread(mapped['empty window']):>22}"
          f"{statistics.median(mapped['game']) / statistics.median(mapped['empty window']):>8.2f}")
    print(f"{'start to first paint (ms)':28}{spread(times['game']):>22}{spread(times['empty window']):>22}"
          f"{time_ratio:>8.2f}  <= {GOAL_TIME_RATIO}x the empty window: {time_goal}")
    print(f"{'resident memory VmRSS (MB)':28}{game_mb:>22.1f}{empty_mb:>22.1f}{game_mb / empty_mb:>8.2f}"
          f"  < {GOAL_RESIDENT_MB:.0f} MB: {memory_goal}")
    if args.caption_window:
        caption_ms = statistics.median(times["caption window"]) * 1000
        print(f"{'caption window, first paint':28}{spread(times['caption window']):>22}{'':22}{caption_ms / empty_ms:>8.2f}"
              "  one caption and the empty move list, beside the empty window")
    return 0


if __name__ == "__main__":
    sys.exit(main())
