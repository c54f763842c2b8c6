#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quenvarra developers

"""Starts Orca as /usr/bin/orca does, with its arguments, as the test's own screen reader on the
test's own buses, beside any other Orca of the same user.

/usr/bin/orca refuses to start while any process of the user is named "orca" (it asks pgrep),
whatever session that Orca reads: the user's own screen reader, or another run of the tests.
Here the refusal counts only an Orca on this session's bus, the one case where two readers
would speak over each other, and this one takes a name of its own, so that neither the user's
Orca, started again, nor its --replace counts or ends it. Nothing here ever ends another
process.

Orca's files are also written line by line: its debug log is read while it runs, and Python
would otherwise hold back the last few thousand characters of it until more came."""

import builtins
import os
import runpy
import subprocess
import sys

ORCA = "/usr/bin/orca"
# A process name (at most 15 bytes) that no other screen reader's check for "orca" matches.
PROCESS_NAME = "quenvarra-orca"

_open = builtins.open


def _line_buffered(file, mode="r", buffering=-1, *args, **kwargs):
    if "w" in mode and "b" not in mode and buffering == -1:
        buffering = 1
    return _open(file, mode, buffering, *args, **kwargs)


def session_bus_of(pid):
    try:
        with _open(f"/proc/{pid}/environ", "rb") as environ:
            for entry in environ.read().split(b"\0"):
                if entry.startswith(b"DBUS_SESSION_BUS_ADDRESS="):
                    return entry.split(b"=", 1)[1].decode(errors="replace")
    except OSError:
        pass  # ended meanwhile, or not ours to read: not on our bus
    return None


def orcas_on_this_session():
    """The other Orcas of this user that read this session, ours by name or the usual one."""
    found = subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", f"orca|{PROCESS_NAME}"],
                           capture_output=True, text=True).stdout.split()
    bus = os.environ.get("DBUS_SESSION_BUS_ADDRESS")
    return [int(pid) for pid in found if int(pid) != os.getpid() and session_bus_of(pid) == bus]


def main():
    builtins.open = _line_buffered
    sys.argv[0] = ORCA
    # Loads the launcher without running it, to set its two checks before it runs.
    launcher = runpy.run_path(ORCA, run_name="orca_launcher")["main"].__globals__
    set_process_name = launcher["setProcessName"]
    launcher["setProcessName"] = lambda name: set_process_name(PROCESS_NAME)
    launcher["otherOrcas"] = orcas_on_this_session
    sys.exit(launcher["main"]())


if __name__ == "__main__":
    main()
