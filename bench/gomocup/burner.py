"""Load on the machine while a match runs: busy processes that take a core each, to see whether
the engines keep their time when another process takes the rest of the machine."""

import subprocess
import sys

BUSY_LOOP = "while True: pass"


class CpuBurner:
    def __init__(self, cores):
        self.cores = cores
        self._processes = []

    def __enter__(self):
        for _ in range(self.cores):
            self._processes.append(subprocess.Popen([sys.executable, "-c", BUSY_LOOP]))
        return self

    def __exit__(self, *exception):
        for process in self._processes:
            process.kill()
        for process in self._processes:
            process.wait()
        self._processes.clear()
        return False
