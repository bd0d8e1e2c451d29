# Times workloads for the benchmark, which starts this once and talks to it over pipes: each
# line read is "RUNS PATH"; the answer is the best processor time in seconds of RUNS runs of
# that file's work(). An empty line or the end of input stops it.
import runpy
import sys
import time

loaded = {}
for line in sys.stdin:
    line = line.strip()
    if not line:
        break
    runs, path = line.split(" ", 1)
    if path not in loaded:
        loaded[path] = runpy.run_path(path)["work"]
    work = loaded[path]
    best = None
    for _ in range(int(runs)):
        t0 = time.process_time()
        work()
        t = time.process_time() - t0
        best = t if best is None or t < best else best
    print("%.6f" % best, flush=True)
