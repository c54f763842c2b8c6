#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quenvarra developers

"""Writes the fuzzer's seed corpus, fuzz/corpus/: games that reach deep into the story and the
economy, for the fuzzer to vary. Run it again after a change to how fuzz_rules.cpp reads its
input, and look at a seed with `QUENVARRA_FUZZ_SHOW=1 build/fuzz/fuzz/fuzz_rules FILE`.

An input is read from both ends: the steps and their choices from the front, one byte each; the
answers to questions (odd is Yes) from the back, the first answer in the last byte. Every seed
here pauses the clock first, so no tick behind a box takes a byte of the answers.
"""
import os

STEP = {name: i for i, name in enumerate(
    ["build", "dismantle", "choose", "cargo", "probe", "explore", "turn", "five", "run", "jump",
     "speed", "quit", "contact"])}
KIND = {"mine": 0, "plant": 1, "house": 2, "lab": 3, "factory": 4, "rec": 5}
PLANETS = ["Artemis", "Coeus", "Phoebe", "Thea", "Themis"]
HEMISPHERES = ["NE", "NW", "SE", "SW"]
STORY_TURNS = [20, 75, 100, 150, 200, 300, 500, 700, 800, 1500, 1600, 5000, 5070, 9000, 9100, 9200, 10000]
PAUSE = 5


class Game:
    """The steps of one seed, with the colonies founded and planets offered so far, so that a
    step can name them as the windows' lists would."""

    def __init__(self):
        self.front = []
        self.answers = []
        self.founded = ["Themis 1"]
        self.explorable = []

    def step(self, name, *choices):
        self.front += [STEP[name], *choices]

    def pause(self):
        self.step("speed", PAUSE)

    def build(self, kind):
        self.step("build", KIND[kind])

    def dismantle(self, kind):
        self.step("dismantle", KIND[kind])

    def choose(self, colony):
        self.step("choose", self.founded.index(colony))

    def cargo(self, origin, destination, amounts):
        self.step("cargo", self.founded.index(origin), self.founded.index(destination), *amounts)

    def probe(self, planet, colony="Themis 1"):
        self.step("probe", PLANETS.index(planet), self.founded.index(colony))

    def explore(self, planet, hemisphere, colony="Themis 1"):
        self.step("explore", HEMISPHERES.index(hemisphere), self.explorable.index(planet), self.founded.index(colony))

    def run(self, turns):
        while turns > 0:
            self.step("run", min(turns, 64) - 1)
            turns -= min(turns, 64)

    def jump(self, story_turn):
        self.step("jump", STORY_TURNS.index(story_turn))

    def answer(self, yes):
        self.answers.append(1 if yes else 0)

    def found(self, *names):
        self.founded += names

    def data(self):
        return bytes(self.front + list(reversed(self.answers)))


def thea(force_field_yes):
    """Thea probed and both its colonies founded; the anomalies strike at turn 5000, the force
    field is proposed at 5070 and invented with two labs at Thea 1."""
    g = Game()
    g.pause()
    g.probe("Thea")
    g.run(33)
    g.found("SSThea")
    g.explorable.append("Thea")
    g.explore("Thea", "NW")
    g.explore("Thea", "NE")
    g.run(50)
    g.found("Thea 1", "Thea 2")
    g.jump(5000)
    g.cargo("Themis 1", "Thea 1", [100, 100, 100, 100])
    g.jump(5070)
    g.answer(force_field_yes)
    g.choose("Thea 1")
    g.build("lab")
    g.build("lab")
    g.step("turn")
    g.run(20)
    g.step("quit")
    g.answer(False)
    return g


def akius(cloak_yes):
    """Labs at Themis 1 earn the decoder's 30 points; then the Akius message, the attack on
    Themis 1, the offer to cloak the system and the war ship."""
    g = Game()
    g.pause()
    for _ in range(3):
        g.build("lab")
    for _ in range(4):
        g.choose("Themis 1")
    g.jump(9000)
    g.jump(9100)
    g.jump(9200)
    g.answer(cloak_yes)
    g.jump(10000)
    g.run(10)
    g.step("quit")
    g.answer(True)
    return g


def everywhere():
    """Every planet but Crius probed and every colony site explored; cargo, choices and
    buildings all over the founded colonies."""
    g = Game()
    g.pause()
    for planet in ["Themis", "Thea", "Artemis", "Phoebe", "Coeus"]:
        g.probe(planet)
    g.run(33)
    g.found("SSThemis", "SSArtemis", "SSThea", "SSCoeus", "SSPhoebe")
    g.explorable += ["Themis", "Artemis", "Thea", "Phoebe"]
    g.cargo("Themis 1", "SSCoeus", [100, 100, 100, 100])
    for planet, hemisphere in [("Themis", "SW"), ("Artemis", "SE"), ("Phoebe", "SW"), ("Phoebe", "SE")]:
        g.explore(planet, hemisphere)
    g.run(50)
    g.found("Themis 2", "Artemis 1", "Phoebe 1", "Phoebe 2")
    for colony in g.founded:
        g.choose(colony)
        for kind in KIND:
            g.build(kind)
        g.dismantle("mine")
    g.choose("SSCoeus")
    for _ in range(4):
        g.build("lab")
    g.run(64)
    g.step("contact")
    g.step("quit")
    g.answer(False)
    return g


def grow_themis(g):
    """Themis 1 grows its people and its producers round by round, every update run from the
    chooser, until its stocks stand near 32000."""
    for _ in range(14):
        for kind in ["house", "mine", "plant"]:
            g.build(kind)
        for _ in range(25):
            g.choose("Themis 1")
    for _ in range(300):
        g.choose("Themis 1")


def boom():
    """Themis 1 at the top of its stocks: production stops at its cap, and refunds and cargo
    at the 16-bit limit are refused."""
    g = Game()
    g.pause()
    grow_themis(g)
    # Refunds carry the stocks to the top, where the next are refused.
    for _ in range(16):
        for kind in ["mine", "plant", "house"]:
            g.dismantle(kind)
    for _ in range(5):
        g.build("lab")
        g.choose("Themis 1")
    g.probe("Themis")
    g.run(33)
    g.found("SSThemis")
    for _ in range(5):
        g.cargo("Themis 1", "SSThemis", [100, 100, 100, 100])
        g.cargo("SSThemis", "Themis 1", [100, 100, 100, 100])
    return g


def victory(refused=None):
    """The whole story to the end (or to the question the player refuses): a rich Themis 1 earns every invention before turn 800; four
    labs at SSCoeus invent the decloaker; Crius opens at turn 1500, is probed and explored, the
    rebels are answered and their plague cured; a space station with factories keeps stocks
    and shuttles through the Akius attack, and Themis 1 is rebuilt to fifteen labs."""
    g = Game()
    g.pause()
    grow_themis(g)
    for _ in range(20):
        g.build("lab")
        g.build("factory")
    for _ in range(20):
        g.choose("Themis 1")
    g.probe("Coeus")
    g.probe("Themis")
    g.run(33)
    g.found("SSThemis", "SSCoeus")
    g.explorable.append("Themis")
    for _ in range(2):
        g.cargo("Themis 1", "SSCoeus", [100, 100, 100, 100])
    g.choose("SSCoeus")
    for _ in range(4):
        g.build("lab")
    g.jump(800)
    g.step("turn")
    g.answer(refused != "decloaker")  # the decloaker
    g.jump(1500)
    g.answer(refused != "crius")  # Crius
    g.step("probe", 0, 1, g.founded.index("Themis 1"))  # the last entry of the list: Crius
    g.run(33)
    g.found("SSCrius")
    g.explorable.append("Crius")
    g.explore("Crius", "NW")
    g.run(50)
    g.found("Crius 1")
    g.answer(refused != "peace")  # the rebels' peace
    g.answer(refused != "plague")  # their plague
    g.cargo("Themis 1", "Crius 1", [100, 100, 100, 100])
    g.choose("Crius 1")
    g.build("lab")
    g.build("lab")
    g.jump(1600)
    for _ in range(14):
        g.cargo("Themis 1", "SSThemis", [100, 100, 100, 100])
    g.choose("SSThemis")
    for _ in range(10):
        g.build("factory")
    for _ in range(4):
        g.choose("SSThemis")
    g.jump(9000)
    g.jump(9100)
    g.jump(9200)
    g.answer(refused != "cloak")  # cloaking the system
    g.jump(10000)
    for _ in range(6):
        g.cargo("SSThemis", "Themis 1", [100, 100, 100, 100])
    g.choose("Themis 1")
    for _ in range(15):
        g.build("lab")
    g.step("turn")
    return g


SEEDS = {
    "thea-force-field-yes": thea(True),
    "thea-force-field-no": thea(False),
    "akius-cloak-yes": akius(True),
    "akius-cloak-no": akius(False),
    "everywhere": everywhere(),
    "boom": boom(),
    "victory": victory(),
    **{"refused-" + question: victory(question) for question in ["decloaker", "crius", "peace", "plague"]},
}

if __name__ == "__main__":
    folder = os.path.join(os.path.dirname(os.path.abspath(__file__)), "corpus")
    os.makedirs(folder, exist_ok=True)
    for name, game in SEEDS.items():
        with open(os.path.join(folder, name), "wb") as f:
            f.write(game.data())
