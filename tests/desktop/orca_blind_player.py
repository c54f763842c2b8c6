#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quenvarra developers

"""A blind player's game, heard through the screen reader itself.

The game runs on a private X server under a window manager (openbox), with Orca, the speech
server and espeak-ng on the session's private buses; the speech goes to no sound device, and
Orca's debug log is the record of every utterance. The player only presses real keys (the X
server's test extension, through xdotool) and the test only listens:

  a. the opening story is spoken, and each box is answered with Return;
  b. Build New on a mine speaks the new count and the new ore stock, with no other key;
  c. a review of the colony window speaks its six counts, four stocks, the shuttles and the
     five surpluses, each with its figure;
  d. ">" speaks the turn each press ends on, and at turn 10 what the colony update changed;
  e. a speed button speaks the new speed;
  f. Tab and Shift+Tab go round the colony window's controls in order, with no frame between
     and none skipped;
  g. a refused launch's box is spoken with its kind, and a cargo bar speaks its amounts;
  h. "Really Quit?" is spoken, and Return (Yes) ends the game with status 0;
  i. a review of the vehicles window, built hidden at start-up, speaks its lists, bars and figures.

A box takes no key for its first half second, so the player waits that long before answering
one, as anyone who has heard it out does.

    orca_blind_player.py GAME_BINARY
"""

import os
import re
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from desktop_session import Failure, fail, play_to_the_end, private_session, running  # noqa: E402

# The colony window's controls in the order Tab visits them: the six frames' three buttons, in
# the order of the window's table, then Other Colonies.
KINDS = ["factory", "house", "mine", "power plant", "recreation center", "lab"]
COLONY_TAB_ORDER = [name for kind in KINDS
                    for name in (f"Build a new {kind}", f"Dismantle a {kind}", f"{kind.capitalize()} details")]
COLONY_TAB_ORDER.append("Other Colonies")

# What a review of the colony window must speak once a mine is built on the first colony, the
# clock paused before its first update: every figure, by what it shows.
COLONY_FIGURES = [
    "Factory count: 0 Factories Online", "House count: 1 Houses Online", "Mine count: 2 Mines Online",
    "Power plant count: 1 Power Plants Online", "Recreation center count: 0 Rec. Centers Online",
    "Lab count: 0 Labs Online",
    "Ore stock: 215 Ore", "Power stock: 215 Power", "Life support stock: 215 Life Support",
    "Humans: 215 Humans", "Shuttles: 10 Shuttles",
    "Ore surplus: 10 Surplus Ore", "Power surplus: 10 Surplus Power", "Life support surplus: 10 Surplus Life",
    "Humans surplus: 0 Surplus Humans", "Shuttles surplus: 0 Surplus Shuttles",
]
# The windows on screen in the order the game opened them, the order Ctrl+Tab walks them.
WALK = ["Colonies - Themis 1", "Command Center", "Watch"]
# How long a box takes no key, and a moment more.
BOX_KEY_GUARD = 0.7
# What a review of the vehicles window must speak, by what each control is.
VEHICLES_REVIEW = ["Origin Colony:", "Themis 1", "Ore loaded: 0/100", "Total loaded: ", "Launch the shuttle"]
FOCUSED_BUTTON = re.compile(r"(?:^|\s)([^.]*?) push button\.?$")
NEWS = re.compile(r"^notification (.*?)\.?$")


class BlindPlayer:
    def __init__(self, session, speech):
        self.session = session
        self.speech = speech
        self.window = "Watch"  # where start-up leaves the keyboard

    def press(self, *keys):
        """Presses keys after marking the speech: what follows is their answer."""
        self.speech.set_mark()
        self.session.keys("key", "--delay", "60", *keys)

    def answer(self, key):
        """Answers the box just heard, once it takes keys."""
        time.sleep(BOX_KEY_GUARD)
        self.press(key)

    def hears(self, what, *words, timeout=15):
        """Waits until one utterance since the last key holds all the words."""
        found = self.speech.wait(what, lambda said: any(all(w in u for w in words) for u in said), timeout)
        return next(u for u in found if all(w in u for w in words))

    def news(self, what, *words):
        """The notification since the last key that holds all the words."""
        utterance = self.hears(what, "notification", *words)
        return NEWS.match(utterance).group(1)

    def focus_after(self, key):
        """Presses a key and returns what then has the keyboard, as spoken: a button by its name;
        anything else (a list, a bar, a frame) by all that was said of it."""
        self.press(key)
        self.speech.wait(f"where {key} went", lambda said: any(not is_key_echo(u) for u in said))
        # A control inside a frame is spoken after the frame: wait a moment for it.
        deadline = time.monotonic() + 0.5
        while True:
            said = [u for u in self.speech.since_mark() if not is_key_echo(u)]
            buttons = [m.group(1) for m in map(FOCUSED_BUTTON.search, said) if m]
            if buttons:
                return buttons[-1]  # the last: the window's own may still come in after the mark
            if time.monotonic() > deadline:
                return " ".join(said)
            time.sleep(0.02)

    def switch_window(self, title):
        """Ctrl held and Tab tapped until the window: the main area walks its shown windows in
        the order they were opened, round and round."""
        taps = (WALK.index(title) - WALK.index(self.window)) % len(WALK)
        if taps == 0:
            return
        self.speech.set_mark()
        # Qt takes the taps as a walk once Ctrl has been held a moment.
        self.session.keys("keydown", "ctrl", "sleep", "0.6", *(["key", "--delay", "100", "Tab"] * taps),
                          "keyup", "ctrl")
        self.speech.wait(f"the window {title}", lambda said: any(title in u for u in said))
        self.speech.wait(f"the control that has the keyboard in {title}",
                         lambda said: any(FOCUSED_BUTTON.search(u) for u in said[
                             next(i for i, u in enumerate(said) if title in u):]))
        self.window = title

    def open_menu(self, keys, entry):
        """The menu's access key, pressed again after Escape if no menu was spoken."""
        for _ in range(3):
            self.press(keys)
            try:
                self.hears(f"the menu with '{entry}'", entry, timeout=5)
                return
            except Failure:
                self.press("Escape")
                time.sleep(0.5)
        raise Failure(f"{keys} never opened the menu with '{entry}'")

    def tab_to(self, control, key="Tab", presses=25):
        for _ in range(presses):
            if control in self.focus_after(key):
                return
        raise Failure(f"{key} never reached '{control}'")


def is_key_echo(utterance):
    """The reader's echo of a key ("tab ", "left shift "), which it speaks with a blank after."""
    return utterance.endswith(" ")


def cycle_is_unbroken(visited, order):
    """Whether each control visited follows the one before in the window's order, round and
    round, with nothing else between."""
    for before, after in zip(visited, visited[1:]):
        if before not in order or after not in order:
            return False
        if order.index(after) != (order.index(before) + 1) % len(order):
            return False
    return True


def opening_story(player):
    player.speech.set_mark()
    player.hears("the first opening box", "Your ship, the EAGLE", timeout=30)
    player.hears("the first box's kind", "alert Quenvarra")
    player.answer("Return")
    player.hears("the second opening box", "Captian...")
    player.answer("Return")
    player.hears("the watch window's first speed", "Slow speed push button")
    return "both boxes read, each answered with Return"


def speed_button(player):
    # Pause also keeps the figures still from here on.
    player.tab_to("Pause")
    player.press("space")
    return player.news("the new speed", "Speed: Pause")


def tab_cycle(player):
    player.switch_window("Colonies - Themis 1")
    laps = len(COLONY_TAB_ORDER) * 2 + 1
    forward = [player.focus_after("Tab") for _ in range(laps)]
    if not cycle_is_unbroken(forward, COLONY_TAB_ORDER):
        raise Failure(f"Tab broke the colony window's order: {forward}")
    back = [player.focus_after("shift+Tab") for _ in range(laps)]
    if not cycle_is_unbroken(back[::-1], COLONY_TAB_ORDER):
        raise Failure(f"Shift+Tab broke the colony window's order: {back}")
    return f"twice round the colony window's {len(COLONY_TAB_ORDER)} controls, each way"


def build_new(player):
    player.switch_window("Colonies - Themis 1")
    player.tab_to("Build a new mine")
    player.press("space")
    return player.news("the build's result", "2 Mines Online", "215 Ore")


def colony_review(player):
    # Orca's flat review of the window, read whole: the keypad's + twice.
    player.press("KP_Add", "KP_Add")
    try:
        heard = player.speech.wait("every figure of the colony window",
                                   lambda said: all(any(f in u for u in said) for f in COLONY_FIGURES), 30)
    finally:
        player.press("KP_Subtract")  # out of the review again
    return f"all {len(COLONY_FIGURES)} figures, e.g. '{next(u for u in heard if 'Mine count' in u)}'"


def turn_ten(player):
    player.switch_window("Watch")
    player.tab_to("Next turn")
    for _ in range(12):
        player.press("space")
        turn_news = player.news("the turn", "Turn: ")
        if int(re.search(r"Turn: (\d+)", turn_news).group(1)) == 10:
            break
    else:
        raise Failure("'>' never reached turn 10")
    if "Ore" not in turn_news:
        raise Failure(f"turn 10 did not say what the colony update changed: '{turn_news}'")
    return turn_news


def refusal_and_cargo(player):
    player.switch_window("Command Center")
    player.tab_to("Vehicles")
    player.press("space")
    player.hears("the vehicles window", "Vehicles")
    player.tab_to("Launch the shuttle")
    player.press("space")
    refusal = player.hears("the refusal's box", "Choose a Origin or Destination colony.")
    player.hears("the refusal's kind", "Information")
    player.answer("Return")
    player.hears("the launch button again", "Launch the shuttle push button")
    player.press("shift+Tab")
    player.hears("the last cargo bar", "Humans amount scroll bar")
    for expected in ("1", "2", "3"):
        player.press("Up")
        player.speech.wait(f"the amount {expected}", lambda said, e=expected: any(u.strip() == e for u in said))
    return f"'{refusal.strip()}' with its kind; the bar says 1, 2, 3"


def vehicles_review(player):
    # The vehicles window is still the one shown, from the step before.
    player.press("KP_Add", "KP_Add")
    try:
        heard = player.speech.wait("the vehicles window's controls",
                                   lambda said: all(any(f in u for u in said) for f in VEHICLES_REVIEW), 30)
    finally:
        player.press("KP_Subtract")
    return f"all {len(VEHICLES_REVIEW)}, e.g. '{next(u for u in heard if 'Total loaded' in u)}'"


def quit_question(player):
    player.open_menu("alt+f", "Exit")
    player.press("x")
    player.hears("the quit question", "Really Quit?")
    player.hears("the question's kind", "Question")
    player.answer("Return")


# The steps in the order a player meets them; one that fails is reported, and the rest go on.
STEPS = [
    ("a. the opening story is spoken, each box answered with Return", opening_story),
    ("e. a speed button speaks the new speed", speed_button),
    ("f. Tab and Shift+Tab go round the window's controls", tab_cycle),
    ("b. Build New speaks the new count and ore stock", build_new),
    ("c. a review of the colony window speaks every figure", colony_review),
    ("d. '>' speaks the turn, and at turn 10 the update", turn_ten),
    ("g. a refusal's box is spoken with its kind, a cargo bar its amounts", refusal_and_cargo),
    ("i. a review of the vehicles window speaks its controls", vehicles_review),
]


def play(player, failures):
    for label, step in STEPS:
        try:
            print(f"PASS  {label}: {step(player)}", flush=True)
        except Failure as failure:
            print(f"FAIL  {label}: {failure}", flush=True)
            failures.append(label)
    quit_question(player)


def main():
    if len(sys.argv) != 2:
        fail("usage: orca_blind_player.py GAME_BINARY")
    started = time.monotonic()
    with private_session() as session:
        session.start_xvfb()
        session.start_buses()
        session.start_window_manager()
        # The user's own screen reader, or another run's: ours starts beside it and leaves it be.
        other_reader = session.start_other_screen_reader()
        speech = session.start_screen_reader()
        game = session.start_game(sys.argv[1], "xcb")
        player = BlindPlayer(session, speech)
        failures = []
        status = play_to_the_end(game, lambda: play(player, failures),
                                 lambda: "the game still runs after Yes to Really Quit?")
        if status != 0:
            raise Failure(f"the game ended with status {status} after Yes to Really Quit?")
        print("PASS  h. 'Really Quit?' is spoken and Yes ends the game with status 0", flush=True)
        if not running(other_reader.pid):
            raise Failure("the other screen reader of the same user did not outlive the test's")
        print(f"PASS  the other screen reader ({other_reader.pid}) still runs", flush=True)
        if failures:
            raise Failure(f"{len(failures)} of {len(STEPS) + 1} steps failed: {failures}")
    print(f"PASS  a blind player's game, heard through Orca, in {time.monotonic() - started:.0f} s", flush=True)


if __name__ == "__main__":
    main()
