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
  i. flat review reads the windows built hidden at start-up: Vehicles, Explore, Science Viewer;
  j. the arrow keys in a list with nothing chosen choose from its first entry and speak each
     entry chosen, in a list of one too;
  k. at Fast, a kind of building going offline in the colony shown is spoken;
  l. keys pressed as a box opens leave it open and unanswered.

A box takes no key for its first half second, so the player waits that long before answering
one, as anyone who has heard it out does.

    orca_blind_player.py GAME_BINARY
"""

import os
import re
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from desktop_session import Failure, fail, play_to_the_end, private_session, running, wait_for  # noqa: E402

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
# The windows that Ctrl+Tab can land on, as their titles are spoken.
WINDOW_TITLES = {"Colonies - Themis 1", "Command Center", "Watch", "Vehicles", "Exlpore", "Science Viewer"}
# How long a box takes no key, and a moment more.
BOX_KEY_GUARD = 0.7
# What a review of the vehicles window must speak, by what each control is.
VEHICLES_REVIEW = ["Origin Colony:", "Themis 1", "Ore loaded: 0/100", "Total loaded: ", "Launch the shuttle"]
FOCUSED_BUTTON = re.compile(r"(?:^|\s)([^.]*?) push button\.?$")
LIST = re.compile(r"List with \d+ items?")
NEWS = re.compile(r"^notification (.*?)\.?$")


class BlindPlayer:
    def __init__(self, session, speech):
        self.session = session
        self.speech = speech
        self.window = "Watch"  # where start-up leaves the keyboard; None once unknown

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
        """Ctrl held and Tab tapped once, again until the window is spoken: the main area walks
        its shown windows in the order they were opened, round and round."""
        if self.window == title:
            return
        for _ in range(len(WINDOW_TITLES) + 1):
            self.speech.set_mark()
            # Qt takes the tap as a walk once Ctrl has been held a moment.
            self.session.keys("keydown", "ctrl", "sleep", "0.6", "key", "Tab", "keyup", "ctrl")
            # A title spoken before the tap's echo is the last window's, late.
            said = self.speech.wait("the next window's title", lambda said: titles_after_tab(said))
            self.window = titles_after_tab(said)[0]
            if self.window == title:
                self.speech.wait(f"the control that has the keyboard in {title}",
                                 lambda said: any(FOCUSED_BUTTON.search(u) or LIST.search(u) for u in said[
                                     next(i for i, u in enumerate(said) if u.strip() == title):]))
                return
        raise Failure(f"Ctrl+Tab never reached the window {title}")

    def open_window(self, button, title):
        """Opens a window from the command center: its title is spoken as it takes the keyboard."""
        self.switch_window("Command Center")
        self.tab_to(button)
        self.press("space")
        self.hears(f"the window {title}", title)
        self.window = title

    def close_window(self):
        """The window's OK button; where the keyboard goes then is found by the next switch."""
        self.tab_to("OK")
        self.press("space")
        self.window = None
        try:
            said = self.speech.wait("the window that has the keyboard then",
                                    lambda said: any(u.strip() in WINDOW_TITLES for u in said), 5)
            self.window = next(u.strip() for u in said if u.strip() in WINDOW_TITLES)
        except Failure:
            pass  # the next switch finds it

    def review(self, what, words, timeout=10):
        """Orca's flat review of the window that has the keyboard, read whole (the keypad's +
        twice); waits until it has said all the words, and leaves the review again."""
        self.press("KP_Add", "KP_Add")
        try:
            return self.speech.wait(what, lambda said: all(any(w in u for u in said) for w in words), timeout)
        finally:
            self.press("KP_Subtract")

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
        visited = []
        for _ in range(presses):
            visited.append(self.focus_after(key))
            # A button comes back by its name; a list is spoken by its name and a full stop.
            if visited[-1] == control or f"{control}." in visited[-1]:
                return
        raise Failure(f"{key} never reached '{control}'; it went to {visited[:8]!r}")


def titles_after_tab(said):
    """The window titles spoken after the echo of a Tab."""
    if "tab " not in said:
        return []
    return [u.strip() for u in said[said.index("tab "):] if u.strip() in WINDOW_TITLES]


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
    player.open_window("Vehicles", "Vehicles")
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
    player.close_window()
    return f"'{refusal.strip()}' with its kind; the bar says 1, 2, 3"


def reviewed(player, button, title, words):
    """Flat review of a window built hidden at start-up and shown now: it reads the window's
    own texts, not "blank"."""
    player.open_window(button, title)
    try:
        heard = player.review(f"the contents of {title}: {words}", words)
    finally:
        player.close_window()
    return f"'{next(u for u in heard if words[0] in u)}'"


def entries_spoken(player, button, title, lists):
    """Arrow keys in a list, nothing chosen in it yet: each key chooses an entry, from the
    first, and the entry chosen is spoken. lists: (list, [(key, entry spoken)])."""
    player.open_window(button, title)
    heard = []
    try:
        for name, keys in lists:
            player.tab_to(name)
            for key, entry in keys:
                player.press(key)
                player.hears(f"'{entry}' chosen in {name} by {key}", entry, timeout=5)
                heard.append(f"{key}: {entry}")
    finally:
        player.close_window()
    return ", ".join(heard)


def vehicles_reviewed(player):
    return reviewed(player, "Vehicles", "Vehicles", VEHICLES_REVIEW)


def vehicles_list_of_one(player):
    return entries_spoken(player, "Vehicles", "Vehicles", [("Origin colony", [("Down", "Themis 1")])])


def explore_reviewed(player):
    return reviewed(player, "Explore", "Exlpore", ["Planet to probe", "Hemisphere to explore"])


def explore_lists(player):
    # The planets to probe are sorted: Artemis, Coeus, Phoebe, Thea, Themis.
    return entries_spoken(player, "Explore", "Exlpore", [
        ("Planet to probe", [("Down", "Artemis"), ("Down", "Coeus"), ("Up", "Artemis")]),
        ("Colony sending the probe", [("Down", "Themis 1")]),
    ])


def science_reviewed(player):
    return reviewed(player, "Science", "Science Viewer", ["Inventions:", "Science Points"])


def science_list_of_one(player):
    # The one invention of the first twenty turns, made at turn 20.
    return entries_spoken(player, "Science", "Science Viewer", [("Inventions", [("Down", "Dense Chemical compound")])])


# Built on the first colony at turn 10, six labs leave it too little for the upkeep of its
# labs, mines and houses at the update of turn 20.
LABS_TO_STARVE = 6
OFFLINE = re.compile(r"(?:Factories|Houses|Mines|Power Plants|Rec\. Centers|Labs) Offline")
FIRST_INVENTION = "suprisingly dense"  # turn 20's box, the first the clock opens
# Seconds of presses once the box is on screen, well inside the half second in which a box
# takes no key: the keyboard reaches the box a moment after it is mapped.
PRESSES_AFTER_BOX = 0.2


def box_windows(player):
    """The game's top-level windows named as its boxes are, the main window among them."""
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Quenvarra$"], env=player.session.env,
                           capture_output=True, text=True).stdout
    return len(found.split())


def key_as_box_opens(player):
    """At Fast, Space pressed again and again on the Fast button (which only chooses Fast
    again) until a box is on screen: the presses that land on the box as it opens, before
    it could be read, leave it open and unanswered."""
    player.switch_window("Colonies - Themis 1")
    player.tab_to("Build a new lab")
    for count in range(1, LABS_TO_STARVE + 1):
        player.press("space")
        player.news(f"{count} labs built", f"{count} Labs Online")
    player.switch_window("Watch")
    player.tab_to("Fast speed")
    windows_before = box_windows(player)
    player.press("space")
    deadline = time.monotonic() + 30
    presses = 0
    seen = None
    while seen is None or time.monotonic() < seen + PRESSES_AFTER_BOX:
        if seen is None and box_windows(player) != windows_before:
            seen = time.monotonic()
        if time.monotonic() > deadline:
            raise Failure("no box opened at Fast within 30 s")
        player.session.keys("key", "space")
        presses += 1
        time.sleep(0.05)
    time.sleep(1)
    if box_windows(player) == windows_before:
        raise Failure(f"a Space pressed as the box opened answered it ({presses} presses before it was seen)")
    # The box is there to read now: a key from here on is the player's answer.
    player.speech.wait("the box's text", lambda said: any(FIRST_INVENTION in u for u in said), 15)
    player.answer("Return")
    wait_for("the box to close on Return", lambda: box_windows(player) == windows_before, 15)
    return f"the box stayed open through {presses} presses of Space; Return answered it"


def offline_at_fast(player):
    """At Fast the update of turn 20 takes the first colony's labs (and more) offline: one
    notification says so, with no key pressed."""
    try:
        said = player.speech.wait("that a kind of building went offline, at Fast",
                                  lambda said: any("notification" in u and OFFLINE.search(u) for u in said), 20)
    finally:
        player.tab_to("Pause")
        player.press("space")
    return next(u for u in said if "notification" in u and OFFLINE.search(u))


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
    ("i. flat review reads Vehicles, a window built hidden", vehicles_reviewed),
    ("j. Down chooses and speaks the one entry of Vehicles' origin list", vehicles_list_of_one),
    ("i. flat review reads Explore, a window built hidden", explore_reviewed),
    ("j. the arrow keys choose and speak Explore's entries, in a list of five and of one", explore_lists),
    ("l. a key pressed as a box opens at Fast leaves it open and unanswered", key_as_box_opens),
    ("k. at Fast, a kind of building going offline in the colony shown is spoken", offline_at_fast),
    ("i. flat review reads the Science Viewer, a window built hidden", science_reviewed),
    ("j. Down chooses and speaks the Science Viewer's one entry", science_list_of_one),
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
