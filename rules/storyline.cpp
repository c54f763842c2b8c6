// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

#include "rules/storyline.h"

#include "rules/colony_update.h"
#include "rules/game.h"
#include "rules/start_up.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>

namespace {

// The turns and thresholds of the events, in the order of the events.
constexpr std::int16_t decloakerLabs = 4;
constexpr std::int32_t criusTurn = 1500;
constexpr std::int32_t plagueTurn = 1600;
constexpr std::int16_t plagueCureLabs = 2;
constexpr std::int32_t anomaliesTurn = 5000;
constexpr std::int32_t forceFieldTurn = 5070;
constexpr std::int16_t forceFieldLabs = 2;
constexpr std::int32_t decoderTurn = 9000;
constexpr std::int32_t decoderCost = 30;
constexpr std::int32_t themisAttackTurn = 9100;
constexpr std::int32_t systemCloakTurn = 9200;
constexpr std::int32_t warshipTurn = 10000;
constexpr std::int16_t warshipLabs = 15;

// Where two paragraphs of a message meet.
constexpr std::string_view paragraphBreak = "\r\r";

std::string paragraphs(std::string_view first, std::string_view second) {
    std::string text(first);
    text += paragraphBreak;
    text += second;
    return text;
}

std::int16_t labsAt(const Game& game, std::string_view key) {
    return colonyByKey(game.state, key)->labs;
}

bool explored(const Game& game, Planet planet, Hemisphere hemisphere) {
    return game.state.explored[*hemisphereIndex(planet, hemisphere)];
}

// 1. The improved sensors see something cloaked.
void reportCloakedPlanet(Game& game) {
    if (game.state.decloakStage != decloakSensorsInvented) return;
    report(game.ui,
           "With the improved sensors we invented, we were able to detect what seems to be a cloaked "
           "planet. I suggest we build four labs at a space station around Coeus. That way, we may be "
           "able to invent a decloaker and find out what is cloaked.");
    game.state.decloakStage = decloakPlanetReported;
}

// 2. Four labs at the Coeus station invent the decloaker; it is used now or never.
void offerDecloaker(Game& game) {
    if (labsAt(game, "SSCoeus_1") < decloakerLabs || game.story.decloakerUsed ||
        game.state.decloakStage != decloakPlanetReported)
        return;
    game.story.decloakerUsed = true;
    game.ui.inventionMade("Decloaker");
    if (ask(game.ui,
            "With the four labs at SSCoeus, we were able to invent a decloaking device.  Would you "
            "like to use the decloaker now to find out what is being cloaked between Themis and Coeus? "
            "If you don't, you will never have another chance!")) {
        report(game.ui,
               "Good choice, captain.  We have decloaked a planet that we have named 'Crius'.  I "
               "recommend that we not immediatly explore it.  We should observe it first.  I will keep "
               "you posted.");
        return;
    }
    warn(game.ui,
         "You have made the worst decision of your life!  What the hell do you think you are doing?  "
         "I'm going to have to kill you now!");
    report(game.ui, "Game Over");
    game.ui.endProgram();
}

// 3. Only in the pass of turn 1500: Crius is opened to probes and exploration.
void offerCrius(Game& game) {
    if (game.state.turnNumber != criusTurn || !game.story.decloakerUsed) return;
    if (ask(game.ui, "Captain, I suggest that we start to probe and explore Crius. Do you agree?")) {
        report(game.ui, "Good choice!");
        game.state.criusOpened = true;
        game.ui.criusOpened();
        return;
    }
    report(game.ui, paragraphs("Wrong choice!  Prepare to DIE!!!", "Game Over"));
    game.ui.endProgram();
}

// 4. Two labs at Crius cure the rebels' plague; they give their cloaking in return.
void curePlague(Game& game) {
    if (game.state.turnNumber < plagueTurn || labsAt(game, "Crius_1") < plagueCureLabs ||
        game.story.plagueCured)
        return;
    game.story.plagueCured = true;
    report(game.ui,
           "Captain, we have found the cure for the plague!  The rebels have also gave us the cloaking "
           "technology!  I don't think that the rebels will be a big problem for a while now!  Good "
           "work!");
    game.ui.inventionMade("Alien Virus Cure");
    game.ui.inventionMade("Cloaker");
}

// The values the anomalies halve, in the order they strike. Both Thea colonies are hit,
// founded or not.
constexpr std::pair<std::string_view, std::int16_t Colony::*> anomalyTargets[] = {
    {"Thea_1", &Colony::ore},      {"Thea_1", &Colony::lifeSupport}, {"Thea_1", &Colony::power},
    {"Thea_2", &Colony::ore},      {"Thea_2", &Colony::lifeSupport}, {"Thea_2", &Colony::power},
    {"Thea_1", &Colony::humans},   {"Thea_2", &Colony::humans},      {"Thea_1", &Colony::shuttles},
    {"Thea_2", &Colony::shuttles},
};

// 5. Once a colony stands on Thea, electrical anomalies halve what both Thea colonies hold.
void strikeWithAnomalies(Game& game) {
    if (game.story.anomaliesStruck || game.state.turnNumber < anomaliesTurn ||
        !(explored(game, Planet::Thea, Hemisphere::NW) || explored(game, Planet::Thea, Hemisphere::NE)))
        return;
    game.story.anomaliesStruck = true;
    plain(game.ui,
          "Captain, powerful electrical anomalies are destroying resources on our colonies at Thea!  I "
          "will keep you posted!");
    for (const auto& [key, field] : anomalyTargets) {
        std::int16_t& value = colonyByKey(game.state, key)->*field;
        value = halvedToEven(value);
    }
}

// 6. The force field against the anomalies is proposed; refusing it loses the game.
void proposeForceField(Game& game) {
    if (game.state.turnNumber < forceFieldTurn || game.story.forceFieldProposed ||
        !game.story.anomaliesStruck)
        return;
    game.story.forceFieldProposed = true;
    if (ask(game.ui,
            "Captian, I think if we can invent a proton force field, we may be able to neutralize the "
            "electrical anomalies.  I will need 2 labs on 'Thea 1'.")) {
        report(game.ui, "Good choice!");
        return;
    }
    report(game.ui, "Game over");
    game.ui.endProgram();
}

// 7. Two labs at Thea 1 invent it.
void inventForceField(Game& game) {
    if (!game.story.forceFieldProposed || labsAt(game, "Thea_1") < forceFieldLabs ||
        game.story.forceFieldInvented)
        return;
    game.ui.inventionMade("Proton force field");
    game.story.forceFieldInvented = true;
    report(game.ui, "We have invented the force field!  No more Thea problems... for now!");
}

// 8. The decoder costs 30 points and reveals the Akius.
void decodeAkiusMessage(Game& game) {
    if (game.story.akiusThreatDecoded || game.state.turnNumber < decoderTurn ||
        game.state.sciencePoints < decoderCost)
        return;
    game.state.sciencePoints -= decoderCost;
    plain(game.ui, "Captian, since we have been getting strange radio signals, our science team has made a "
                   "decoder...  When we decoded a message, we found out that aliens, called the Akius, are "
                   "planning to destroy our civilization!  We must do something... but what?");
    game.story.akiusThreatDecoded = true;
}

// 9. The Akius destroy Themis 1: everything it held and built is gone, its update rhythm
// goes on, and it is refreshed at once.
void destroyThemisOne(Game& game) {
    if (!game.story.akiusThreatDecoded || game.state.turnNumber < themisAttackTurn ||
        game.story.themisOneDestroyed)
        return;
    game.story.themisOneDestroyed = true;
    plain(game.ui, "Captian, our 'Themis 1' colony has been destroyed!");
    Colony& themis = *colonyByKey(game.state, firstColonyKey);
    Colony emptied;
    emptied.updateCountdown = themis.updateCountdown;
    emptied.factoryPhase = themis.factoryPhase;
    themis = emptied;
    updateColony(game, firstColonyKey, true);
}

// 10. Cloaking the whole system, or being destroyed.
void offerSystemCloak(Game& game) {
    if (game.story.systemCloakOffered || game.state.turnNumber < systemCloakTurn ||
        !game.story.themisOneDestroyed)
        return;
    game.story.systemCloakOffered = true;
    if (ask(game.ui,
            "Captain, I fear that the Akius are planning an other attack.  However, I may have a way "
            "avoid it!  With the decloaker, we can cloak the whole solar system!  Do you want to "
            "precede?")) {
        report(game.ui, "The cloaking system seems to work.  Good work!");
        return;
    }
    report(game.ui, paragraphs("The Akius have destroyed us sir!", "Game over"));
    game.ui.endProgram();
}

// 11. An Akius war ship could take the crew home.
void findWarship(Game& game) {
    if (game.story.warshipFound || !game.story.systemCloakOffered || game.state.turnNumber < warshipTurn)
        return;
    game.story.warshipFound = true;
    report(game.ui,
           std::string("Captain, we have found an Akius war ship.  We believe that it has the technology to "
                       "take us back to our own ") +
               std::string(cosmosWord) + "!  To do this, I will need 15 labs at 'Themis 1'.");
}

// 12. Fifteen labs at Themis 1 build the ship home.
void winTheGame(Game& game) {
    if (!game.story.warshipFound || labsAt(game, firstColonyKey) < warshipLabs) return;
    warn(game.ui,
         std::string("We were able to build the new ship that will be able to take us back to our old ") +
             std::string(cosmosWord) + "!  Good job!  You win the game!!!");
    game.ui.endProgram();
}

using StoryEvent = void (*)(Game&);

// Each sees what the events before it did in the same pass.
constexpr std::array<StoryEvent, 12> storyEvents{
    reportCloakedPlanet, offerDecloaker,    offerCrius,       curePlague,
    strikeWithAnomalies, proposeForceField, inventForceField, decodeAkiusMessage,
    destroyThemisOne,    offerSystemCloak,  findWarship,      winTheGame,
};

} // namespace

std::int16_t halvedToEven(std::int16_t value) {
    // value >> 1 is the half rounded down; an odd value lies halfway between that and the
    // next number up, and goes to whichever of the two is even.
    int half = value >> 1;
    if ((value & 1) != 0 && (half & 1) != 0) half += 1;
    return static_cast<std::int16_t>(half);
}

void checkStoryline(Game& game) {
    for (StoryEvent event : storyEvents)
        event(game);
}

void askRebelTerms(Game& game) {
    if (!ask(game.ui,
             "Captian, the colony we found on Crius is actually the rebel colony.  They have agreed to "
             "keep peace with us as long as we don't build anymore colonies there.  I think we should "
             "honor thier wishes.  Do you agree?")) {
        warn(game.ui, paragraphs("Bad choice!", "Game over."));
        game.ui.endProgram();
    }
    warn(game.ui, "Good choice!");
    if (!ask(game.ui,
             "Captain, the rebels are suffering from a horrible plague.  They want us to find a cure.  "
             "In return, they will give us thier cloaking technology.  Accept?")) {
        report(game.ui, paragraphs("Try again... Later!  HA! HA! HA!", "Game Over."));
        game.ui.endProgram();
    }
    report(game.ui, "To cure the plague, I require two labs on the Crius colony.");
}
