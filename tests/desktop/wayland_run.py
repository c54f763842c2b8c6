#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quenvarra developers

"""The game as a native Wayland client, worked through the accessibility bus.

weston runs headless on a socket of its own in a private runtime folder, with no X server
anywhere in the environment; the game starts with QT_QPA_PLATFORM=wayland. Through AT-SPI
(which works the same under Wayland) the script sees the main window and the opening box,
answers the boxes, presses a few turns and a build, and quits through File, Exit and "Really
Quit?"; the game must end with status 0, and nothing the script started may be left running.

    wayland_run.py GAME_BINARY
"""

import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from desktop_session import Failure, fail, play_to_the_end, private_session, wait_for  # noqa: E402

OPENING = ["Your ship, the EAGLE, was investigating a type 4 quantum singularity.",
           "Captian...  I suggest that we start building up our colonies and explore planets."]
TURNS = 3


def on_wayland(pid):
    """The game drew through Qt's Wayland platform: its plugin is loaded, and no X display was
    ever named to it."""
    with open(f"/proc/{pid}/maps") as maps:
        wayland = any("libqwayland" in line for line in maps)
    with open(f"/proc/{pid}/environ", "rb") as environ:
        names = [entry.split(b"=", 1)[0] for entry in environ.read().split(b"\0")]
    return wayland and b"DISPLAY" not in names


def play(reader, game, boxes):

    def on_box(text, kind, buttons, title):
        boxes.append((title, kind, text, buttons))
        return "Yes" if kind == "Question" else "OK"

    reader.on_box = on_box
    main = wait_for("the main window", lambda: reader.main_window())
    reader.settle(lambda: len(boxes) == len(OPENING))
    for (title, kind, text, buttons), start in zip(boxes, OPENING):
        if title != "Quenvarra" or kind != "" or not text.startswith(start) or buttons != ["OK"]:
            raise Failure(f"an opening box read {title!r}, {kind!r}, {text[:60]!r}, {buttons}")
    if not on_wayland(game.pid):
        raise Failure("the game is not a Wayland client")

    watch = reader.window("Watch")
    reader.press(reader.one(watch, "push button", "Pause"))
    one = reader.one(watch, "push button", "Next turn")
    for _ in range(TURNS):
        reader.press(one)
    turn = reader.shown(reader.labelled(watch, "Turn"))
    if turn != f"{TURNS}":
        raise Failure(f"after {TURNS} presses of '>' the turn reads {turn!r}")

    colonies = reader.window("Colonies - Themis 1")
    reader.press(reader.one(colonies, "push button", "Build a new lab"))
    shown = [reader.shown(reader.labelled(colonies, name)) for name in ("Lab count", "Ore stock")]
    if shown != ["1 Labs Online", "215 Ore"]:
        raise Failure(f"after Build New in Labs the colony window reads {shown}")

    # File, Exit: the menu entry's action, then Yes to "Really Quit?".
    opened = len(boxes)
    file_menu = reader.one(reader.one(main, "menu bar", ""), "menu item", "File")
    reader.action_without_waiting(reader.one(file_menu, "menu item", "Exit"), "Press")
    reader.settle(lambda: game.poll() is not None)
    if len(boxes) != opened + 1 or boxes[-1][1:3] != ("Question", "Really Quit?"):
        raise Failure(f"quitting showed {boxes[opened:]}")


def main():
    if len(sys.argv) != 2:
        fail(__doc__)
    started = time.monotonic()
    boxes = []
    with private_session() as session:
        session.start_weston()
        session.start_buses()
        game = session.start_game(sys.argv[1], "wayland")
        reader = session.connect_reader()
        status = play_to_the_end(game, lambda: play(reader, game, boxes),
                                 lambda: "the game is still running after Yes to 'Really Quit?'")
        if status != 0:
            raise Failure(f"the game ended with status {status}")
    print(f"ok    a native Wayland client on weston: {len(boxes)} boxes answered, {reader.actions} actions sent, "
          f"status 0, {time.monotonic() - started:.1f} s")


if __name__ == "__main__":
    main()
