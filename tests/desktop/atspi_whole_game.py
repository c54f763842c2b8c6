#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quenvarra developers

"""A whole game won through the screen-reader interface alone.

The game runs on a private X server with accessibility on; this script connects to it as a
screen reader does (AT-SPI over the accessibility bus) and plays the route of the whole-game
test (tests/kit/whole_game_route.h, as print_whole_game_route prints it) to victory: every
control found by its accessible role and name, worked through its Action, Selection or Value
interface, every box read through AT-SPI and checked against the box the in-process whole game
showed at the same point (the `whole-game` child of test_program_end, which plays the same
route), and answered through its button. The game must then end with status 0.

It also checks that every control a player can use in each window is in the tree with a name
and a way to work it, and that the cargo bars say how much they load.

    atspi_whole_game.py GAME_BINARY TEST_PROGRAM_END PRINT_WHOLE_GAME_ROUTE
"""

import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from desktop_session import Failure, fail, play_to_the_end, private_session, wait_for  # noqa: E402

# The kinds of box, as QMessageBox's icon numbers (the in-process child prints them) and as a
# reader hears them (the box's description).
KIND_BY_ICON = {0: "", 1: "Information", 2: "Warning", 4: "Question"}

# Per building kind: the words of its Build New button and count label, and the label's text.
BUILDING = {
    "Mine": ("mine", "Mine count", "Mines"),
    "PowerPlant": ("power plant", "Power plant count", "Power Plants"),
    "House": ("house", "House count", "Houses"),
    "Lab": ("lab", "Lab count", "Labs"),
    "Factory": ("factory", "Factory count", "Factories"),
    "RecCenter": ("recreation center", "Recreation center count", "Rec. Centers"),
}
DETAIL_SHEETS = ["Factory Details", "Housing Details", "Mine Details", "Power Plant Details",
                 "Rec. Center Details", "Lab Details"]
DETAILS_BUTTONS = ["Factory details", "House details", "Mine details", "Power plant details",
                   "Recreation center details", "Lab details"]
# The cargo bars in the order of the route's loads: ore, power, life support, humans.
CARGO = [("Ore amount", "Ore loaded"), ("Power amount", "Power loaded"),
         ("Life support amount", "Life support loaded"), ("Humans amount", "Humans loaded")]
# Every window of the game, as a reader finds it in the main window: those that live for the
# whole game, and those that exist only while open.
LASTING_WINDOWS = ["Colonies - Themis 1", "Command Center", "Watch", "Other Colonies", "Vehicles", "Exlpore",
                   "Science Viewer"]
PASSING_WINDOWS = ["Help"] + DETAIL_SHEETS
# What a player works, and the interface that works it.
USABLE = {"push button": "action", "radio button": "action", "menu item": "action", "list item": "action",
          "scroll bar": "value", "list": "list", "text": "text"}


# The fields of each move after its turn, as print_whole_game_route prints them.
ROUTE_FIELDS = {
    "build": (str, int),
    "choose": (str,),
    "ship": (str, str, lambda cargo: [int(n) for n in cargo.split(",")], int),
    "probe": (str, str),
    "explore": (str, str, str),
    "readInventions": (),
}


def read_route(printer):
    """The whole game's route as print_whole_game_route prints it: (move, [turn, fields...]) pairs,
    and the turn where the route gives up."""
    run = subprocess.run([printer], capture_output=True, text=True, timeout=60)
    if run.returncode != 0:
        raise Failure(f"{printer} ended with {run.returncode}: {run.stderr[-2000:]}")
    steps, last = [], None
    for line in run.stdout.splitlines():
        move, turn, *fields = line.split("|")
        if move == "lastTurnTried" and not fields:
            last = int(turn)
            continue
        kinds = ROUTE_FIELDS.get(move)
        if kinds is None or len(fields) != len(kinds) or last is not None:
            raise Failure(f"cannot read the route's line: {line}")
        steps.append((move, [int(turn)] + [kind(value) for kind, value in zip(kinds, fields)]))
    if not steps or last is None:
        raise Failure(f"the route printed {len(steps)} steps and no last turn:\n{run.stdout}")
    return steps, last


def expected_boxes(test_program_end):
    """The boxes the in-process whole game shows, in order: (turn, kind, text)."""
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    run = subprocess.run([test_program_end, "--child", "whole-game"], env=env, capture_output=True, text=True,
                         timeout=300)
    boxes, inventions = [], {}
    for line in run.stdout.splitlines():
        if line.startswith("box|"):
            _, turn, title, icon, text = line.split("|", 4)
            boxes.append((int(turn), title, KIND_BY_ICON[int(icon)], text.replace("\\n", "\n")))
        elif line.startswith("inventions|"):
            _, turn, names = line.split("|", 2)
            inventions[int(turn)] = names.split(";")
        elif line.startswith("fail|"):
            raise Failure("the in-process whole game failed: " + line)
    if run.returncode != 0 or not boxes:
        raise Failure(f"the in-process whole game ended with {run.returncode}: {run.stderr[-2000:]}")
    if boxes[-1][2] != "Warning" or not boxes[-1][3].endswith("You win the game!!!"):
        raise Failure(f"the in-process whole game did not end in victory: {boxes[-1]}")
    return boxes, inventions


class Player:
    def __init__(self, reader, boxes, inventions):
        self.r = reader
        self.expected = boxes
        self.inventions = inventions
        self.seen = 0
        self.r.on_box = self.on_box
        self.turn_label = None
        self.checked = (0, 0)

    def turn(self):
        return int(self.r.shown(self.turn_label).strip())

    def on_box(self, text, kind, buttons, title):
        turn = self.turn()
        if self.seen >= len(self.expected):
            raise Failure(f"turn {turn}: a box beyond the expected ones: {text!r}")
        want = self.expected[self.seen]
        got = (turn, title, kind, text)
        if got != want:
            raise Failure(f"box {self.seen + 1}: expected {want!r}, read {got!r}")
        want_buttons = ["Yes", "No"] if kind == "Question" else ["OK"]
        if buttons != want_buttons:
            raise Failure(f"box {self.seen + 1} ({text[:40]!r}) has the buttons {buttons}")
        self.seen += 1
        # Every question of the route is answered Yes.
        return want_buttons[0]

    def window(self, name):
        return self.r.window(name)

    def button(self, window, name):
        return self.r.one(self.window(window), "push button", name)

    def open_window(self, command, name):
        self.r.press(self.button("Command Center", command))
        window = self.window(name)
        wait_for(f"'{name}' to show", lambda: self.r.showing(window))
        return window

    def close_window(self, window, button="OK"):
        self.r.press(self.r.one(window, "push button", button))
        wait_for(f"'{window.name}' to close", lambda: self.r.state(window, "defunct") or not self.r.showing(window))

    # The route's moves ------------------------------------------------------------------

    def fast_forward(self, turn):
        five = self.button("Watch", "Next five turns")
        while self.turn() < turn:
            self.r.press(five)

    def build(self, kind, times=1):
        words, count_name, plural = BUILDING[kind]
        colonies = self.window("Colonies - Themis 1")
        button = self.r.one(colonies, "push button", f"Build a new {words}")
        count = self.r.labelled(colonies, count_name)
        for _ in range(times):
            before = int(self.r.shown(count).split()[0])
            self.r.press(button)
            want = f"{before + 1} {plural} Online"
            if self.r.shown(count) != want:
                raise Failure(f"turn {self.turn()}: Build New left '{self.r.shown(count)}', not '{want}'")

    def choose(self, colony):
        colonies = self.window("Colonies - Themis 1")
        self.r.press(self.r.one(colonies, "push button", "Other Colonies"))
        chooser = self.window("Other Colonies")
        wait_for("the chooser to show", lambda: self.r.showing(chooser))
        self.r.select(self.r.one(chooser, "list", "Colonies"), colony)
        self.close_window(chooser)
        headings = [label.name for label in self.r.all(colonies, "label") if label.name.startswith("Colony - ")]
        if headings != [f"Colony - {colony}"]:
            raise Failure(f"choosing '{colony}' shows {headings}")

    def ship(self, origin, destination, cargo, times=1):
        vehicles = self.open_window("Vehicles", "Vehicles")
        self.r.select(self.r.one(vehicles, "list", "Origin colony"), origin)
        self.r.select(self.r.one(vehicles, "list", "Destination colony"), destination)
        for (bar_name, label_name), amount in zip(CARGO, cargo):
            bar = self.r.one(vehicles, "scroll bar", bar_name)
            self.r.set_value(bar, amount)
            loaded = self.r.labelled(vehicles, label_name)
            # The bar says what it loads, and so does the label beside it.
            if bar.queryValue().currentValue != amount or self.r.shown(loaded) != f"{amount}/100":
                raise Failure(f"the {bar_name} bar reads {bar.queryValue().currentValue}, "
                              f"its label '{self.r.shown(loaded)}', after loading {amount}")
        total = self.r.shown(self.r.labelled(vehicles, "Total loaded"))
        if total != f"{sum(cargo)}/400":
            raise Failure(f"the cargo total reads '{total}' for {cargo}")
        launch = self.r.one(vehicles, "push button", "Launch the shuttle")
        for _ in range(times):
            self.r.press(launch)
        self.close_window(vehicles)

    def probe(self, planet, origin):
        explore = self.open_window("Explore", "Exlpore")
        probing = self.r.one(explore, "panel", "Probing")
        self.r.select(self.r.one(probing, "list", "Planet to probe"), planet)
        self.r.select(self.r.one(probing, "list", "Colony sending the probe"), origin)
        self.r.press(self.r.one(probing, "push button", "Launch the probe"))
        self.close_window(explore)

    def explore(self, planet, hemisphere, origin):
        explore = self.open_window("Explore", "Exlpore")
        frame = self.r.one(explore, "panel", "Planet exploration")
        option = self.r.one(frame, "radio button", planet)
        if not (self.r.showing(option) and self.r.state(option, "enabled")):
            raise Failure(f"turn {self.turn()}: the option for {planet} cannot be chosen")
        # An option button's action is Toggle, as a reader's Space is.
        self.r.action(option, "Toggle")
        wait_for(f"the option for {planet} to be chosen", lambda: self.r.state(option, "checked"))
        self.r.select(self.r.one(frame, "list", "Hemisphere to explore"), hemisphere)
        self.r.select(self.r.one(frame, "list", "Colony sending the explorers"), origin)
        self.r.press(self.r.one(frame, "push button", "Launch the exploration"))
        self.close_window(explore)

    def read_inventions(self):
        science = self.open_window("Science", "Science Viewer")
        names = [item.name for item in self.r.all(self.r.one(science, "list", "Inventions"), "list item")]
        turn = self.turn()
        if names != self.inventions.get(turn):
            raise Failure(f"turn {turn}: the inventions read {names}, expected {self.inventions.get(turn)}")
        self.close_window(science)

    # The tree ---------------------------------------------------------------------------

    def audit(self, required):
        """Every window required is in the tree, and everything a player works in each window
        has a name and the interface that works it. Returns the number of controls checked."""
        windows = self.r.windows()
        missing = [name for name in required if name not in windows]
        if missing:
            raise Failure(f"windows missing from the tree: {missing}")
        checked = 0
        problems = []
        roots = list(windows.values()) + [self.r.one(self.r.main_window(), "menu bar", "")]
        for root in roots:
            for role, interface in USABLE.items():
                for node in self.r.all(root, role):
                    checked += 1
                    where = f"{root.name or 'menu bar'}: {role} '{node.name}'"
                    if not node.name.strip():
                        problems.append(where + " has no name")
                    elif interface == "action" and node.queryAction().nActions == 0 and self.r.state(
                            node, "enabled"):
                        problems.append(where + " has no action")
                    elif interface == "value":
                        try:
                            node.queryValue()
                        except NotImplementedError:
                            problems.append(where + " has no value")
        if problems:
            raise Failure("controls a reader cannot use: " + "; ".join(problems))
        return checked

    def open_every_window(self):
        """The help window and the six detail sheets exist only while open."""
        self.open_window("Help", "Help")
        colonies = self.window("Colonies - Themis 1")
        for button in DETAILS_BUTTONS:
            self.r.press(self.r.one(colonies, "push button", button))
        for sheet in DETAIL_SHEETS:
            wait_for(f"'{sheet}' to show", lambda: sheet in self.r.windows())

    def close_every_window(self):
        for name in PASSING_WINDOWS:
            self.close_window(self.window(name))

    def cargo_bars_report_the_amount(self):
        vehicles = self.open_window("Vehicles", "Vehicles")
        for bar_name, label_name in CARGO:
            bar = self.r.one(vehicles, "scroll bar", bar_name)
            value = bar.queryValue()
            if (value.minimumValue, value.maximumValue) != (0, 100) or value.currentValue != 0:
                raise Failure(f"the empty {bar_name} bar reads {value.currentValue} of "
                              f"{value.minimumValue}..{value.maximumValue}, not 0 of 0..100")
            # Increase loads more, as the bar's description tells the reader.
            self.r.action(bar, "Increase")
            wait_for(f"the {bar_name} bar to load", lambda: value.currentValue > 0)
            loaded = int(value.currentValue)
            if self.r.shown(self.r.labelled(vehicles, label_name)) != f"{loaded}/100":
                raise Failure(f"the {bar_name} bar reads {loaded}, its label "
                              f"'{self.r.shown(self.r.labelled(vehicles, label_name))}'")
            self.r.set_value(bar, 0)
        self.close_window(vehicles)

    # The game ---------------------------------------------------------------------------

    def play(self, route, last_turn):
        watch = self.window("Watch")
        self.turn_label = self.r.labelled(watch, "Turn")
        # The two opening boxes, then the clock paused: only ">>" moves the game on.
        self.r.settle(lambda: self.seen == 2)
        self.r.press(self.r.one(watch, "push button", "Pause"))
        speed = self.r.shown(self.r.labelled(watch, "Speed"))
        if speed != "Pause":
            raise Failure(f"the speed reads '{speed}' after Pause")
        self.open_every_window()
        checked_at_start = self.audit(LASTING_WINDOWS + PASSING_WINDOWS)
        self.close_every_window()
        self.cargo_bars_report_the_amount()

        moves = {"build": self.build, "choose": self.choose, "ship": self.ship, "probe": self.probe,
                 "explore": self.explore, "readInventions": self.read_inventions}
        for call, args in route:
            turn, args = args[0], args[1:]
            self.fast_forward(turn)
            moves[call](*args)
        # Every list full of colonies, planets and inventions by now.
        self.checked = (checked_at_start, self.audit(LASTING_WINDOWS))
        # The victory ends the program inside one of these presses.
        self.fast_forward(last_turn)


def main():
    if len(sys.argv) != 4:
        fail(__doc__)
    binary, test_program_end, route_printer = sys.argv[1:]
    started = time.monotonic()
    route, last_turn = read_route(route_printer)
    boxes, inventions = expected_boxes(test_program_end)
    with private_session() as session:
        session.start_xvfb()
        session.start_buses()
        game = session.start_game(binary, "xcb")
        reader = session.connect_reader()
        player = Player(reader, boxes, inventions)
        status = play_to_the_end(
            game, lambda: player.play(route, last_turn),
            lambda: f"the game is still running after the route's last turn ({player.turn()})")
        if player.seen != len(boxes):
            raise Failure(f"the game ended (status {status}) after {player.seen} of {len(boxes)} boxes")
        if status != 0:
            raise Failure(f"the game ended with status {status} after the victory")
    print(f"ok    won through AT-SPI: {player.seen} boxes read and checked, {reader.actions} actions sent, "
          f"{player.checked[0]} controls checked at the start and {player.checked[1]} before the last "
          f"turn, "
          f"{time.monotonic() - started:.1f} s")


if __name__ == "__main__":
    main()
