#!/usr/bin/python3
"""Orca as the screen-reader test runs it: an instance of its own, on the
session and accessibility buses the test started, writing its debug log to
the file given. The orca command looks for every other Orca of the same
user: with --replace it kills them, without it it refuses to start, so two
runs side by side break each other. Here Orca starts as the command starts
it, without that look, and writes its process id to the second file so the
test ends only what it started.
Usage: orca_alone.py DEBUG_FILE PID_FILE"""
import os
import sys

sys.prefix = "/usr"
from orca import debug  # noqa: E402

debug.debugLevel = debug.LEVEL_ALL
debug.eventDebugLevel = debug.LEVEL_OFF
debug.debugFile = open(sys.argv[1], "w")
with open(sys.argv[2], "w") as pid:
    pid.write(str(os.getpid()))

from orca import orca  # noqa: E402

manager = orca.getSettingsManager()
if not manager:
    sys.exit("Orca's settings manager did not start")
manager.activate(None, {})
sys.path.insert(0, manager.getPrefsDir())
sys.exit(orca.main())
