// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

#include "rules/start_up.h"

#include "quen_config.h"

namespace {

// Puts a new game into its starting state and supplies the story, the quit question and the
// contact report. startGame changes only the game's data, while the telling, asking and reporting
// functions go through game.ui, so a game can be started without showing anything. The texts are
// built apart from the functions that show them.
void seedFirstColony(Colony& first) {
    first.ore = firstColonyStock;
    first.power = firstColonyStock;
    first.lifeSupport = firstColonyStock;
    first.humans = firstColonyStock;
    first.shuttles = firstColonyShuttles;
    first.houses = 1;
    first.mines = 1;
    first.powerPlants = 1;
    first.factories = 0;
    first.labs = 0;
    first.recCenters = 0;
}

} // namespace

void startGame(Game& game) {
    if (game.started) return;
    game.started = true;
    // Being constexpr, the lookup happens at compile time, and a key that names no colony stops
    // the build.
    constexpr std::size_t first = *colonyIndexByKey(firstColonyKey);
    seedFirstColony(game.state.colonies[first]);
    // The founded list takes the colony's index, while currentColony below holds its key; both
    // must mean the same colony.
    game.state.founded.add(first);
    game.state.currentColony = std::string(firstColonyKey);
    game.state.sciencePoints = startingSciencePoints;
}

std::string openingStoryText() {
    std::string text =
        "Your ship, the EAGLE, was investigating a type 4 quantum singularity.  Your sensors showed "
        "distorted readings.  Because of this sensor flaw, your ship crossed the event horizon and "
        "the ship went offline.";
    text +=
        "  You and everyone else on the ship were apperently knocked out because when you woke up, the ship "
        "was online again and sensors showed you were in another ";
    // Inserted from the header's constant, so the word can change without touching the sentence
    // around it.
    text += cosmosWord;
    text += "!  ";
    text += "You run a system diagnostic and everything seems to be fine... Sensors included.";
    text += "\r\r";
    text += "The nearest star system is 18 light years away.  You decide to put everyone in cryogenic sleep "
            "until "
            "the ship gets to the new star system.";
    return text;
}

// The header's extern declaration gives this constant external linkage; without it a const at
// namespace scope would be private to this source file.
const std::string_view secondOpeningText =
    "Captian...  I suggest that we start building up our colonies and explore planets.  We should also build "
    "some labs so we can make more efficient equipment and buildings.  I would also like to say that "
    "supplies "
    "are missing!  They were taken by rebels.  However,  we can not find them.  They might be dead.  Good "
    "luck!";

void tellOpeningStory(Game& game) {
    plain(game.ui, openingStoryText());
    plain(game.ui, secondOpeningText);
}

bool confirmQuit(Game& game) {
    return ask(game.ui, "Really Quit?");
}

// Starts from a std::string so that the plus signs join text.
std::string contactText() {
    return std::string("To get additional help, E-Mail '") + QUENVARRA_CONTACT_EMAIL + "'.";
}

void showContactAddress(Game& game) {
    report(game.ui, contactText());
}
