# Runs one workload and prints its best processor time in seconds over five runs.
import runpy
import sys
import time

work = runpy.run_path(sys.argv[1])["work"]
best = None
for _ in range(5):
    t0 = time.process_time()
    work()
    t = time.process_time() - t0
    best = t if best is None or t < best else best
print("%.6f" % best)
