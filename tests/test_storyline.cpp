// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

// The story line: its twelve events in order, with their exact messages and box kinds, the
// rebel dialogue, the three threads across the turns, every way the game ends, and the states
// in which an event must wait.

#include "kit/scripted_ui.h"

#include "rules/storyline.h"
#include "rules/turn_clock.h"

#include <QTest>

#include <deque>
#include <functional>
#include <memory>

namespace {

// The texts as the player reads them; '\r' where two paragraphs meet.
namespace says {
// These texts are compared character by character with what the story shows, so spelling, double
// spaces and line ends count. A word such as "Captian" or "immediatly" can only change here
// together with the text in the story rules.
const std::string cloakedPlanet = "With the improved sensors we invented, we were able to detect what seems "
                                  "to be a cloaked planet. I suggest "
                                  "we build four labs at a space station around Coeus. That way, we may be "
                                  "able to invent a decloaker and find "
                                  "out what is cloaked.";
const std::string decloaker =
    "With the four labs at SSCoeus, we were able to invent a decloaking device.  Would you like to use the "
    "decloaker now to find out what is being cloaked between Themis and Coeus? If you don't, you will never "
    "have "
    "another chance!";
const std::string decloakerUsed =
    "Good choice, captain.  We have decloaked a planet that we have named 'Crius'.  I recommend that we not "
    "immediatly explore it.  We should observe it first.  I will keep you posted.";
// This box does not carry the closing words itself. A separate Report box with "Game Over" follows
// it, unlike the Crius and cloak refusals, which hold their closing words in the same text.
const std::string decloakerRefused =
    "You have made the worst decision of your life!  What the hell do you think "
    "you are doing?  I'm going to have to kill you now!";
const std::string criusOffer = "Captain, I suggest that we start to probe and explore Crius. Do you agree?";
// The closing words differ from one ending to the next: "Game Over" here, "Game over" for the
// cloak, "Game over." for the rebels and "Game Over." for the plague. Each has to stay as it is
// for the comparison to hold.
const std::string criusRefused = "Wrong choice!  Prepare to DIE!!!\r\rGame Over";
const std::string plagueCured =
    "Captain, we have found the cure for the plague!  The rebels have also gave us the cloaking technology!  "
    "I "
    "don't think that the rebels will be a big problem for a while now!  Good work!";
const std::string anomalies = "Captain, powerful electrical anomalies are destroying resources on our "
                              "colonies at Thea!  I will keep you "
                              "posted!";
const std::string forceFieldOffer =
    "Captian, I think if we can invent a proton force field, we may be able to neutralize the electrical "
    "anomalies.  I will need 2 labs on 'Thea 1'.";
const std::string forceFieldMade = "We have invented the force field!  No more Thea problems... for now!";
const std::string decoded = "Captian, since we have been getting strange radio signals, our science team has "
                            "made a decoder...  When we "
                            "decoded a message, we found out that aliens, called the Akius, are planning to "
                            "destroy our civilization!  "
                            "We must do something... but what?";
const std::string themisDestroyed = "Captian, our 'Themis 1' colony has been destroyed!";
const std::string cloakOffer = "Captain, I fear that the Akius are planning an other attack.  However, I may "
                               "have a way avoid it!  With the "
                               "decloaker, we can cloak the whole solar system!  Do you want to precede?";
const std::string cloakWorks = "The cloaking system seems to work.  Good work!";
const std::string cloakRefused = "The Akius have destroyed us sir!\r\rGame over";
const std::string warship =
    "Captain, we have found an Akius war ship.  We believe that it has the technology to "
    "take us back to our own universe!  To do this, I will need 15 labs at 'Themis 1'.";
const std::string victory = "We were able to build the new ship that will be able to take us back to our old "
                            "universe!  Good job!  You win the game!!!";
const std::string rebels =
    "Captian, the colony we found on Crius is actually the rebel colony.  They have agreed to keep peace "
    "with us "
    "as long as we don't build anymore colonies there.  I think we should honor thier wishes.  Do you agree?";
const std::string rebelsRefused = "Bad choice!\r\rGame over.";
const std::string plagueOffer =
    "Captain, the rebels are suffering from a horrible plague.  They want us to find a "
    "cure.  In return, they will give us thier cloaking technology.  Accept?";
const std::string plagueAccepted = "To cure the plague, I require two labs on the Crius colony.";
const std::string plagueRefused = "Try again... Later!  HA! HA! HA!\r\rGame Over.";
} // namespace says

using Boxes = std::vector<std::pair<MessageKind, std::string>>;

// Reduces the recorded boxes to pairs of kind and text, so a test can compare the whole sequence
// with a brace list in one step. A missing, extra or reordered box then fails as surely as a wrong
// word.
Boxes boxesOf(const ScriptedUi& ui) {
    Boxes out;
    for (const Box& box : ui.boxes)
        out.emplace_back(box.kind, box.text);
    return out;
}

// What a story pass can change, to show that nothing did.
struct Snapshot {
    // The three records are held by value, so they keep the moment of construction while the game
    // itself goes on.
    GameState state;
    StoryFlags story;
    InventionFlags inventions;
    std::size_t boxes;
    std::size_t notices;

    // Only the counts of boxes and notices are kept. That is enough because the tests clear
    // neither list between taking a snapshot and comparing it, so anything added shows as a larger
    // number.
    explicit Snapshot(const StartedGame& g)
        : state(g.game.state), story(g.game.story), inventions(g.game.inventions), boxes(g.ui.boxes.size()),
          notices(g.ui.notices.size()) {}
    // The state is compared field by field, not as a whole. A new story event that changes another
    // field of the state needs that field added here, or the quiet passes will not notice the
    // change.
    bool sameAs(const StartedGame& g) const {
        const GameState& now = g.game.state;
        return now.colonies == state.colonies && now.sciencePoints == state.sciencePoints &&
               now.decloakStage == state.decloakStage && now.turnNumber == state.turnNumber &&
               now.explored == state.explored && now.probed == state.probed && g.game.story == story &&
               g.game.inventions.done == inventions.done && g.ui.boxes.size() == boxes &&
               g.ui.notices.size() == notices;
    }
};

// The game these tests play in. A test sets flags, labs and points directly, then either calls
// checkStoryline for the story alone or turnInto for a whole turn with its turn-start notices and
// inventions.
struct StoryGame : StartedGame {
    // With no points the decoder, which costs 30, cannot fire by accident in a test that runs past
    // turn 9000. Tests that want points set them afterwards.
    StoryGame() { game.state.sciencePoints = 0; }
    // One whole turn as the clock runs it, arriving at turn t.
    void turnInto(std::int32_t t) {
        // The clock adds one before the story looks at the turn, so the number is set one lower:
        // turnInto(1500) stores 1499 and the story sees 1500. Turns can be skipped this way
        // without playing them.
        game.state.turnNumber = t - 1;
        // Notices are emptied so that the list holds this turn alone and its first entries are
        // those of the turn start. The boxes are left to add up, which is why tests count them
        // across several turns.
        ui.notices.clear();
        advanceTurn(game);
    }
    // The anomalies take an explored hemisphere as a sign of a colony: NW or NE alone is enough to
    // bring them, while SW and SE together are not.
    void exploreThea(Hemisphere h) { game.state.explored[*hemisphereIndex(Planet::Thea, h)] = true; }
    // The Akius thread up to the war ship, answered Yes, and the decoder paid.
    void throughTheCloak() {
        // The three flags are set in the order in which the events would set them. The war ship
        // flag stays unset, so from turn 10000 the next pass reports the ship.
        game.story.akiusThreatDecoded = true;
        game.story.themisOneDestroyed = true;
        game.story.systemCloakOffered = true;
    }
};

// Every way the game ends: how the game stands before it, the answers given, and the boxes
// from the first of that event to the last.
enum class EndsIn { TurnPass, RebelDialogue };

// One row of the table of endings. The list of boxes serves twice: as the expected sequence, and
// by its length to tell the test when the last box is open.
struct Ending {
    const char* name;
    EndsIn in;
    // Runs after the test has given the game 1000 points and two colonies about to update, so a
    // row adds to that state and may override it.
    std::function<void(StoryGame&)> setUp;
    // Used from front to back, one for each question. A row may hold one more than it needs: in
    // {false, true} the refusal ends the game, and the spare Yes would only be taken by a question
    // that must no longer come.
    std::deque<bool> answers;
    Boxes boxes;
};

// In the turn rows something else is due in the same pass or later in the turn, so an ending that
// failed to stop the game would show up as an extra box, notice or changed value.
const Ending endings[] = {
    {"decloaker refused",
     EndsIn::TurnPass,
     [](StoryGame& g) {
         // The reported planet and four labs are the two conditions for the decloaker question,
         // which makes it the first box of the turn.
         g.game.state.decloakStage = decloakPlanetReported;
         g.colony("SSCoeus_1").labs = 4;
         g.game.state.turnNumber = 1499; // Crius would be offered next
     },
     {false, true},
     {{MessageKind::Question, says::decloaker},
      {MessageKind::Warning, says::decloakerRefused},
      {MessageKind::Report, "Game Over"}}},
    {"Crius refused",
     EndsIn::TurnPass,
     [](StoryGame& g) {
         // The flag stands for the whole decloaker event, so no labs are needed at Coeus and the
         // Crius question comes first. The turn becomes 1500, the one turn on which it is asked.
         g.game.story.decloakerUsed = true;
         g.game.state.decloakStage = decloakPlanetReported;
         g.game.state.turnNumber = 1499;
     },
     {false},
     {{MessageKind::Question, says::criusOffer}, {MessageKind::Report, says::criusRefused}}},
    {"force field refused",
     EndsIn::TurnPass,
     [](StoryGame& g) {
         // With the anomalies marked as past, the turn that becomes 5070 opens with the proposal.
         // The two labs are enough for the invention, which must not follow the refusal.
         g.game.story.anomaliesStruck = true;
         g.colony("Thea_1").labs = 2; // the force field would follow
         g.game.state.turnNumber = 5069;
     },
     {false},
     {{MessageKind::Question, says::forceFieldOffer}, {MessageKind::Report, "Game over"}}},
    {"cloak refused",
     EndsIn::TurnPass,
     [](StoryGame& g) {
         // The decoder flag is set, so the 1000 points do not bring the decoder message. In turn
         // 10000 the cloak question, due since 9200, comes before the war ship.
         g.game.story.akiusThreatDecoded = true;
         g.game.story.themisOneDestroyed = true;
         g.game.state.turnNumber = 9999; // the war ship would follow
     },
     {false},
     {{MessageKind::Question, says::cloakOffer}, {MessageKind::Report, says::cloakRefused}}},
    {"victory",
     EndsIn::TurnPass,
     [](StoryGame& g) {
         // The ship is already found, so its message is not among the boxes and the victory stands
         // alone. No question is asked on the way, hence the empty answers.
         g.throughTheCloak();
         g.game.story.warshipFound = true;
         g.colony("Themis_1").labs = 15;
         g.game.state.turnNumber = 20000;
     },
     {},
     {{MessageKind::Warning, says::victory}}},
    {"rebels refused",
     EndsIn::RebelDialogue,
     [](StoryGame&) {},
     {false, true},
     {{MessageKind::Question, says::rebels}, {MessageKind::Warning, says::rebelsRefused}}},
    {"plague refused",
     EndsIn::RebelDialogue,
     [](StoryGame&) {},
     {true, false},
     {{MessageKind::Question, says::rebels},
      {MessageKind::Warning, "Good choice!"},
      {MessageKind::Question, says::plagueOffer},
      {MessageKind::Report, says::plagueRefused}}},
};

// Events that must not fire: how the game stands, and the turns over which the story runs in
// that state without a box, a notice or a changed value.
struct Quiet {
    // Becomes the name of the data row, so a failure report says which event fired out of place.
    const char* name;
    std::function<void(StoryGame&)> setUp;
    // Both ends are included: 1500 to 1500 is a single pass. The game is set up once and carried
    // through the range, so the passes of a row build on one another.
    std::int32_t firstTurn;
    std::int32_t lastTurn;
};

// The ranges stop just short of a threshold or start just past one, and the states miss a single
// condition where they can. A change to a turn number or lab count in the rules therefore has to
// be carried into these rows.
const Quiet quietPasses[] = {
    {"the cloaked planet before the sensors", [](StoryGame&) {}, 1, 1000},
    {"the decloaker with three labs at Coeus",
     [](StoryGame& g) {
         // One lab short. Turn 1500 is left to a row of its own, where the same state must not
         // bring the Crius question either.
         g.game.state.decloakStage = decloakPlanetReported;
         g.colony("SSCoeus_1").labs = 3;
     },
     801, 1499},
    {"the decloaker with four labs before the planet is seen",
     [](StoryGame& g) { g.colony("SSCoeus_1").labs = 4; }, 801, 1499},
    {"the decloaker a second time",
     [](StoryGame& g) {
         // Everything the decloaker asks for is there, and only the flag holds it back. The range
         // starts at 1501 because with this flag turn 1500 would ask about Crius.
         g.game.state.decloakStage = decloakPlanetReported;
         g.colony("SSCoeus_1").labs = 4;
         g.game.story.decloakerUsed = true;
     },
     1501, 1599},
    {"Crius at turn 1500 without the decloaker",
     [](StoryGame& g) {
         // Three labs keep the decloaker from being offered in this very pass. With four it would
         // be offered first, and a Yes would open the Crius question on the same turn.
         g.game.state.decloakStage = decloakPlanetReported;
         g.colony("SSCoeus_1").labs = 3;
     },
     1500, 1500},
    {"Crius before turn 1500",
     [](StoryGame& g) {
         g.game.state.decloakStage = decloakPlanetReported;
         g.game.story.decloakerUsed = true;
     },
     1400, 1499},
    {"Crius after turn 1500",
     [](StoryGame& g) {
         // The offer belongs to turn 1500 itself, not to the turns from 1500 on. Once that turn is
         // past, a used decloaker no longer brings it.
         g.game.state.decloakStage = decloakPlanetReported;
         g.game.story.decloakerUsed = true;
     },
     1501, 1700},
    {"the plague cure before turn 1600",
     [](StoryGame& g) {
         // The two labs would already be enough, and only the turn is missing. The range begins
         // after 1500 so that the Crius question stays out of it.
         g.game.story.decloakerUsed = true;
         g.colony("Crius_1").labs = 2;
     },
     1501, 1599},
    {"the plague cure with one lab at Crius",
     [](StoryGame& g) {
         g.game.story.decloakerUsed = true;
         g.colony("Crius_1").labs = 1;
     },
     1600, 2000},
    {"the plague cured a second time",
     [](StoryGame& g) {
         // The cure would be due in each of these passes by turn and labs, so the flag alone keeps
         // it from being announced again.
         g.game.story.decloakerUsed = true;
         g.game.story.plagueCured = true;
         g.colony("Crius_1").labs = 2;
     },
     1600, 1700},
    {"the anomalies before turn 5000", [](StoryGame& g) { g.exploreThea(Hemisphere::NW); }, 4900, 4999},
    {"the anomalies without a colony on Thea",
     [](StoryGame& g) {
         // Both southern hemispheres are explored, and still neither counts as a colony.
         g.exploreThea(Hemisphere::SW);
         g.exploreThea(Hemisphere::SE);
     },
     5000, 5100},
    {"the anomalies a second time",
     [](StoryGame& g) {
         // The range crosses 5070, where struck anomalies would bring the force field question.
         // Marking it as proposed keeps that event out of this row.
         g.exploreThea(Hemisphere::NE);
         g.game.story.anomaliesStruck = true;
         g.game.story.forceFieldProposed = true;
     },
     5000, 5200},
    {"the force field before the anomalies", [](StoryGame& g) { g.colony("Thea_1").labs = 2; }, 5070, 5200},
    {"the force field before turn 5070",
     [](StoryGame& g) {
         g.game.story.anomaliesStruck = true;
         g.colony("Thea_1").labs = 2;
     },
     5000, 5069},
    {"the force field invented with one lab",
     [](StoryGame& g) {
         // The proposal is marked as made, otherwise its question would open at 5070. What is left
         // to test is the lab count, one short of two.
         g.game.story.anomaliesStruck = true;
         g.game.story.forceFieldProposed = true;
         g.colony("Thea_1").labs = 1;
     },
     5070, 5200},
    {"the force field invented a second time",
     [](StoryGame& g) {
         g.game.story.anomaliesStruck = true;
         g.game.story.forceFieldProposed = true;
         g.game.story.forceFieldInvented = true;
         g.colony("Thea_1").labs = 2;
     },
     5070, 5200},
    {"the decoder before turn 9000", [](StoryGame& g) { g.game.state.sciencePoints = 30; }, 8900, 8999},
    // Without the decoder nothing of the Akius thread follows, the war ship included.
    {"the war ship with the points held under 30 since turn 9000",
     [](StoryGame& g) { g.game.state.sciencePoints = 29; }, 9000, 10100},
    {"the attack on Themis 1 before turn 9100", [](StoryGame& g) { g.game.story.akiusThreatDecoded = true; },
     9000, 9099},
    {"the attack on Themis 1 a second time",
     [](StoryGame& g) {
         // The colony is built up again with three labs, and the flag must still protect it from a
         // second attack. The range ends at 9999 because this state brings the war ship at 10000.
         g.throughTheCloak();
         g.colony("Themis_1").labs = 3;
     },
     9100, 9999},
    {"the system cloak before turn 9200",
     [](StoryGame& g) {
         // Without the offered flag the cloak question is due from 9200 on, so 9199 is the last
         // turn on which this state can stay quiet.
         g.game.story.akiusThreatDecoded = true;
         g.game.story.themisOneDestroyed = true;
     },
     9100, 9199},
    {"the war ship before turn 10000", [](StoryGame& g) { g.throughTheCloak(); }, 9200, 9999},
    {"the victory before the war ship",
     [](StoryGame& g) {
         // Fifteen labs alone do not win: the ship has to be found first. One turn later, at
         // 10000, the same state would bring both the ship and the victory.
         g.throughTheCloak();
         g.colony("Themis_1").labs = 15;
     },
     9200, 9999},
    {"the war ship a second time, and the victory with fourteen labs",
     [](StoryGame& g) {
         g.throughTheCloak();
         g.game.story.warshipFound = true;
         g.colony("Themis_1").labs = 14;
     },
     10000, 10100},
};

} // namespace

// Each slot that plays builds its own StoryGame, so the tests share nothing and can run in any
// order. A slot whose name ends in _data only fills the table for the slot of the same name.
class StorylineTest : public QObject {
    Q_OBJECT
private slots:
    void theHalvingRoundsHalvesToEven_data() {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("halved");
        // 7 halves to 3.5, between 3 and 4, and goes to the even 4. 5 halves to 2.5 and goes down
        // to 2, so neither rounding up nor cutting off would pass both rows.
        QTest::newRow("7") << 7 << 4;
        QTest::newRow("5") << 5 << 2;
        QTest::newRow("250") << 250 << 125;
        // Negative odd values follow the same rule: -1.5 goes to -2, -2.5 also goes to -2, and
        // -0.5 goes to 0.
        QTest::newRow("-3") << -3 << -2;
        QTest::newRow("-5") << -5 << -2;
        QTest::newRow("-1") << -1 << 0;
        QTest::newRow("1") << 1 << 0;
        QTest::newRow("3") << 3 << 2;
        QTest::newRow("0") << 0 << 0;
        QTest::newRow("-250") << -250 << -125;
        // The two ends of the 16-bit range: 16383.5 goes to the even 16384, while -32768 halves
        // without a remainder.
        QTest::newRow("32767") << 32767 << 16384;
        QTest::newRow("-32768") << -32768 << -16384;
    }
    void theHalvingRoundsHalvesToEven() {
        QFETCH(int, value);
        QFETCH(int, halved);
        // The table uses plain int, and the cast brings the value to the 16-bit type of the colony
        // records. The result is widened again because QCOMPARE wants the same type on both sides.
        QCOMPARE(int(halvedToEven(std::int16_t(value))), halved);
    }

    void theSensorsOpenTheCloakedPlanetInTheNextPass() {
        // The sensors are invented after the story has had its turn, so the report waits a turn.
        StoryGame g;
        // With the listed inventions all marked done, the 75 points go to the sensor array and no
        // other invention adds a box to the count.
        g.game.inventions.done.fill(true);
        g.game.state.sciencePoints = 75;
        g.turnInto(800);
        QCOMPARE(g.ui.texts(),
                 std::vector<std::string>{"Your science team has invented an improved sensor array."});
        QCOMPARE(g.game.state.decloakStage, decloakSensorsInvented);
        // The story now finds the stage that the previous turn left behind. It reports the planet
        // and moves the stage on, which is what keeps turn 802 silent.
        g.turnInto(801);
        QCOMPARE(g.ui.boxes.size(), std::size_t(2));
        QCOMPARE(g.ui.boxes[1].kind, MessageKind::Report);
        QCOMPARE(g.ui.boxes[1].text, says::cloakedPlanet);
        QCOMPARE(g.game.state.decloakStage, decloakPlanetReported);
        g.turnInto(802);
        QCOMPARE(g.ui.boxes.size(), std::size_t(2));
    }

    // Takes away one condition at a time: first labs without a report, then a report with a lab
    // too few. Turn 900 lies well before the Crius offer, so no other box can appear.
    void theDecloakerWaitsForFourLabsAndTheReport() {
        StoryGame g;
        g.colony("SSCoeus_1").labs = 4;
        g.game.state.turnNumber = 900;
        checkStoryline(g.game); // stage 0: nothing seen yet
        QVERIFY(g.ui.boxes.empty());
        g.game.state.decloakStage = decloakPlanetReported;
        g.colony("SSCoeus_1").labs = 3;
        checkStoryline(g.game);
        QVERIFY(g.ui.boxes.empty());
        QVERIFY(!g.game.story.decloakerUsed);
    }

    void theReportAndTheDecloakerInOnePass() {
        // With the labs already standing, the decloaker follows its report at once.
        StoryGame g;
        g.colony("SSCoeus_1").labs = 4;
        // The stage is still at the invented sensors, so the report has to raise it during the
        // pass for the decloaker check after it to succeed.
        g.game.state.decloakStage = decloakSensorsInvented;
        g.game.state.turnNumber = 1000;
        g.ui.answers = {true};
        checkStoryline(g.game);
        QCOMPARE(boxesOf(g.ui), (Boxes{{MessageKind::Report, says::cloakedPlanet},
                                       {MessageKind::Question, says::decloaker},
                                       {MessageKind::Report, says::decloakerUsed}}));
        // The story is called without the clock, so there are no turn-start notices and this is
        // the complete list.
        QCOMPARE(g.ui.notices, std::vector<std::string>{"invention Decloaker"});
        QVERIFY(g.game.story.decloakerUsed);
        // It costs nothing and is offered once.
        QCOMPARE(g.game.state.sciencePoints, 0);
        checkStoryline(g.game);
        QCOMPARE(g.ui.boxes.size(), std::size_t(3));
    }

    void theDecloakerAtTurnFifteenHundredOpensCriusInTheSamePass() {
        StoryGame g;
        g.game.state.decloakStage = decloakPlanetReported;
        g.colony("SSCoeus_1").labs = 4;
        // The first Yes goes to the decloaker, the second to Crius.
        g.ui.answers = {true, true};
        std::vector<std::size_t> noticesAtEachBox;
        bool openDuringABox = false;
        // The callback runs while a box is open, which shows what the game had already done by
        // then. Comparing only the end state would not reveal the order of box, notice and flag.
        g.ui.whileOpen = [&](const Box&) {
            noticesAtEachBox.push_back(g.ui.notices.size());
            openDuringABox |= g.game.state.criusOpened;
        };
        g.turnInto(1500);
        QCOMPARE(boxesOf(g.ui), (Boxes{{MessageKind::Question, says::decloaker},
                                       {MessageKind::Report, says::decloakerUsed},
                                       {MessageKind::Question, says::criusOffer},
                                       {MessageKind::Report, "Good choice!"}}));
        // The decloaker is listed before its question; Crius opens after "Good choice!".
        const std::vector<std::string> afterTheTurnStart(g.ui.notices.begin() + 3, g.ui.notices.end());
        QCOMPARE(afterTheTurnStart, (std::vector<std::string>{"invention Decloaker", "criusOpened"}));
        // Three notices from the turn start and the decloaker make four, already there at the
        // first box. The count stays at four through "Good choice!", so criusOpened can only come
        // as the fifth, after that box.
        QCOMPARE(noticesAtEachBox, (std::vector<std::size_t>{4, 4, 4, 4}));
        // The game records it with the notice.
        QVERIFY(!openDuringABox);
        QVERIFY(g.game.state.criusOpened);

        // Two labs at Crius 1 from turn 1600 on cure the plague, once.
        g.ui.boxes.clear();
        g.colony("Crius_1").labs = 2;
        g.turnInto(1599);
        QVERIFY(g.ui.boxes.empty());
        g.ui.whileOpen = [&](const Box&) { noticesAtEachBox.push_back(g.ui.notices.size()); };
        noticesAtEachBox.clear();
        g.turnInto(1600);
        QCOMPARE(boxesOf(g.ui), (Boxes{{MessageKind::Report, says::plagueCured}}));
        // Only the three turn-start notices exist while the message is open, so both inventions
        // are listed after it closes. The decloaker does it the other way round.
        QCOMPARE(noticesAtEachBox, std::vector<std::size_t>{3});
        const std::vector<std::string> listed(g.ui.notices.begin() + 3, g.ui.notices.end());
        QCOMPARE(listed, (std::vector<std::string>{"invention Alien Virus Cure", "invention Cloaker"}));
        QVERIFY(g.game.story.plagueCured);
        g.turnInto(1601);
        QCOMPARE(g.ui.boxes.size(), std::size_t(1));
    }

    void theDecloakerAfterTurnFifteenHundredNeverOpensCrius() {
        StoryGame g;
        g.game.state.decloakStage = decloakPlanetReported;
        g.colony("SSCoeus_1").labs = 4;
        // A single answer is supplied on purpose: a Crius question would find none left and be
        // counted as unanswered.
        g.ui.answers = {true};
        g.turnInto(1501);
        QCOMPARE(g.ui.boxes.size(), std::size_t(2));
        // The turn number is not set here, so the clock itself counts the 199 turns to 1700. This
        // passes 1600 as well, where the plague cure could begin.
        for (std::int32_t t = 1502; t <= 1700; ++t) {
            g.ui.notices.clear();
            advanceTurn(g.game);
        }
        QCOMPARE(g.game.state.turnNumber, 1700);
        QCOMPARE(g.ui.boxes.size(), std::size_t(2));
        QCOMPARE(g.ui.unansweredQuestions, 0);
        QVERIFY(!g.game.state.criusOpened);
        // The other threads go on as usual.
        g.exploreThea(Hemisphere::NW);
        g.turnInto(5000);
        QCOMPARE(g.ui.boxes.back().text, says::anomalies);
    }

    void theDecloakerRefusedIsTheEnd() {
        StoryGame g;
        g.game.state.decloakStage = decloakPlanetReported;
        g.colony("SSCoeus_1").labs = 4;
        g.ui.answers = {false};
        // The turn becomes 1500, when Crius is due too. The refusal throws out of advanceTurn, and
        // the list of boxes must end before that question.
        g.game.state.turnNumber = 1499;
        QVERIFY_THROWS_EXCEPTION(ProgramEnded, advanceTurn(g.game));
        QCOMPARE(boxesOf(g.ui), (Boxes{{MessageKind::Question, says::decloaker},
                                       {MessageKind::Warning, says::decloakerRefused},
                                       {MessageKind::Report, "Game Over"}}));
    }

    void theAnomaliesHalveBothTheaColonies() {
        // Only Thea 2 stands; both records are halved, the buildings are not touched.
        StoryGame g;
        // Only the north-eastern hemisphere is explored, yet the Thea 1 record is expected to be
        // halved as well.
        g.exploreThea(Hemisphere::NE);
        Colony& thea1 = g.colony("Thea_1");
        Colony& thea2 = g.colony("Thea_2");
        // The values are chosen to leave halves in both directions and with both signs, so a
        // different rounding would show in at least one field.
        thea1.ore = 7;
        thea1.lifeSupport = 5;
        thea1.power = -3;
        thea1.humans = 250;
        thea1.shuttles = 1;
        thea1.labs = 3;
        thea2.ore = 250;
        thea2.lifeSupport = 7;
        thea2.power = 5;
        thea2.humans = -3;
        thea2.shuttles = 3;
        thea2.mines = 5;
        // Copied after the values are set and then changed in the five halved fields only. The
        // comparison of whole records thus also proves that labs, mines and the rest stay as they
        // were.
        Colony expected1 = thea1;
        expected1.ore = 4;
        expected1.lifeSupport = 2;
        expected1.power = -2;
        expected1.humans = 125;
        // A single shuttle halves to 0.5 and is lost, since 0 is the even neighbour. Three in the
        // other colony become 1.5 and then 2.
        expected1.shuttles = 0;
        Colony expected2 = thea2;
        expected2.ore = 125;
        expected2.lifeSupport = 4;
        expected2.power = 2;
        expected2.humans = -2;
        expected2.shuttles = 2;
        // A colony elsewhere serves as the control: the anomalies must not reach beyond Thea.
        const Colony themisBefore = g.colony("Themis_1");

        g.game.state.turnNumber = 4999;
        checkStoryline(g.game);
        QVERIFY(g.ui.boxes.empty());
        g.game.state.turnNumber = 5000;
        // Starts as true so that the check fails both when the halving comes too early and when no
        // box opens at all.
        bool halvedBeforeTheBox = true;
        g.ui.whileOpen = [&](const Box&) { halvedBeforeTheBox = thea1.ore != 7; };
        checkStoryline(g.game);
        QCOMPARE(boxesOf(g.ui), (Boxes{{MessageKind::Plain, says::anomalies}}));
        QVERIFY(!halvedBeforeTheBox);
        QVERIFY(g.game.story.anomaliesStruck);
        QCOMPARE(thea1, expected1);
        QCOMPARE(thea2, expected2);
        QCOMPARE(g.colony("Themis_1"), themisBefore);
        // Nothing is redrawn, and the anomalies strike once.
        QVERIFY(g.ui.notices.empty());
        g.game.state.turnNumber = 5001;
        checkStoryline(g.game);
        // A second strike would turn the 125 ore into 62, so an unchanged record shows that the
        // flag held.
        QCOMPARE(thea2, expected2);
    }

    void noAnomaliesWithoutAColonyOnThea() {
        StoryGame g;
        g.colony("Thea_1").ore = 100;
        // The turn is long past 5000, so only the missing colony holds the anomalies back. Had
        // they struck, the 100 ore would be 50.
        g.game.state.explored[*hemisphereIndex(Planet::Thea, Hemisphere::SW)] = true;
        g.game.state.turnNumber = 6000;
        checkStoryline(g.game);
        QVERIFY(g.ui.boxes.empty());
        QCOMPARE(g.colony("Thea_1").ore, 100);
    }

    void theForceFieldIsProposedThenInvented() {
        StoryGame g;
        g.exploreThea(Hemisphere::NW);
        // The anomalies of the same pass do not halve labs, so both are still there when the
        // invention is checked. If labs were halved too, one would remain and the last box would
        // not come.
        g.colony("Thea_1").labs = 2;
        g.ui.answers = {true};
        g.game.state.turnNumber = 5070;
        std::vector<std::size_t> noticesAtEachBox;
        g.ui.whileOpen = [&](const Box&) { noticesAtEachBox.push_back(g.ui.notices.size()); };
        // The anomalies, the proposal and, with the labs standing, the invention in one pass.
        checkStoryline(g.game);
        QCOMPARE(boxesOf(g.ui), (Boxes{{MessageKind::Plain, says::anomalies},
                                       {MessageKind::Question, says::forceFieldOffer},
                                       {MessageKind::Report, "Good choice!"},
                                       {MessageKind::Report, says::forceFieldMade}}));
        QCOMPARE(g.ui.notices, std::vector<std::string>{"invention Proton force field"});
        // The invention is listed before its message opens: none during the first three boxes, one
        // during the fourth.
        QCOMPARE(noticesAtEachBox, (std::vector<std::size_t>{0, 0, 0, 1}));
        QVERIFY(g.game.story.forceFieldProposed);
        QVERIFY(g.game.story.forceFieldInvented);
        checkStoryline(g.game);
        QCOMPARE(g.ui.boxes.size(), std::size_t(4));
    }

    void theForceFieldWaitsForItsTurnAndItsLabs() {
        StoryGame g;
        g.game.story.anomaliesStruck = true;
        g.game.state.turnNumber = 5069;
        checkStoryline(g.game);
        QVERIFY(g.ui.boxes.empty());
        g.ui.answers = {true};
        g.game.state.turnNumber = 5070;
        checkStoryline(g.game);
        // The question and its "Good choice!" make two boxes. The invention does not follow,
        // because the labs are still missing.
        QCOMPARE(g.ui.boxes.size(), std::size_t(2));
        g.colony("Thea_1").labs = 1;
        // The wait has no end in the turns tried here: some 900 turns after the proposal one lab
        // is still too few, and the second lab brings the invention in the next pass, on the same
        // turn.
        g.game.state.turnNumber = 6000;
        checkStoryline(g.game);
        QCOMPARE(g.ui.boxes.size(), std::size_t(2));
        g.colony("Thea_1").labs = 2;
        checkStoryline(g.game);
        QCOMPARE(g.ui.boxes.back().text, says::forceFieldMade);
    }

    void theDecoderNeedsThirtyPoints_data() {
        QTest::addColumn<int>("turn");
        QTest::addColumn<int>("points");
        QTest::addColumn<bool>("fires");
        // Exactly the price is enough and leaves 0. One point or one turn less must leave the
        // points untouched.
        QTest::newRow("exactly 30 at 9000") << 9000 << 30 << true;
        QTest::newRow("29 at 9000") << 9000 << 29 << false;
        QTest::newRow("30 at 8999") << 8999 << 30 << false;
        // Turn 9099 is the last before the attack on Themis 1 can follow in the same pass, so the
        // decoder message is still the only box.
        QTest::newRow("31 at 9099") << 9099 << 31 << true;
    }
    void theDecoderNeedsThirtyPoints() {
        QFETCH(int, turn);
        QFETCH(int, points);
        QFETCH(bool, fires);
        StoryGame g;
        g.game.state.turnNumber = turn;
        g.game.state.sciencePoints = points;
        // Both starting values are ones the checks below reject: the rows that fire leave 0 or 1
        // point, never -1, and the flag has to be false while the box is open. A callback that
        // never ran would be noticed.
        int pointsWhileOpen = -1;
        bool flagWhileOpen = true;
        g.ui.whileOpen = [&](const Box&) {
            pointsWhileOpen = g.game.state.sciencePoints;
            flagWhileOpen = g.game.story.akiusThreatDecoded;
        };
        checkStoryline(g.game);
        if (!fires) {
            QVERIFY(g.ui.boxes.empty());
            QCOMPARE(g.game.state.sciencePoints, points);
            return;
        }
        QCOMPARE(boxesOf(g.ui), (Boxes{{MessageKind::Plain, says::decoded}}));
        // The points go first, the flag only once the message is closed.
        QCOMPARE(pointsWhileOpen, points - 30);
        QVERIFY(!flagWhileOpen);
        QVERIFY(g.game.story.akiusThreatDecoded);
        QCOMPARE(g.game.state.sciencePoints, points - 30);
        checkStoryline(g.game);
        QCOMPARE(g.ui.boxes.size(), std::size_t(1));
    }

    void thirtyPointsAtTurn9250BringThreeEventsInOnePass() {
        StoryGame g;
        g.game.state.sciencePoints = 30;
        g.ui.answers = {true};
        // Turn 9250 is past the thresholds 9000, 9100 and 9200 but short of 10000. Each event sets
        // the flag that the next one checks in the same pass, so three follow one another and the
        // war ship stays away.
        g.turnInto(9250);
        QCOMPARE(boxesOf(g.ui), (Boxes{{MessageKind::Plain, says::decoded},
                                       {MessageKind::Plain, says::themisDestroyed},
                                       {MessageKind::Question, says::cloakOffer},
                                       {MessageKind::Report, says::cloakWorks}}));
        // The story runs before the inventions, so the decoder takes all 30 points and none are
        // left for the science team.
        QCOMPARE(g.game.state.sciencePoints, 0);
        QVERIFY(g.game.story.akiusThreatDecoded);
        QVERIFY(g.game.story.themisOneDestroyed);
        QVERIFY(g.game.story.systemCloakOffered);
        QVERIFY(!g.game.story.warshipFound);
        g.turnInto(9251);
        QCOMPARE(g.ui.boxes.size(), std::size_t(4));
    }

    void themisOneIsEmptiedAndRefreshedAtOnce() {
        // Themis 1 is the current colony, as start-up leaves it.
        StoryGame g;
        Colony& themis = g.colony("Themis_1");
        themis.labs = 6;
        themis.factories = 2;
        themis.recCenters = 1;
        themis.updateCountdown = 3;
        themis.factoryPhase = 2;
        // A copy, since themis is a reference and will show the emptied colony later.
        const Colony before = themis;
        g.game.story.akiusThreatDecoded = true;
        g.game.state.turnNumber = 9100;
        bool flagWhileOpen = false;
        Colony whileOpen;
        // Here the flag is already set while the message is open, but the colony is still whole.
        // It is emptied only after the box closes, the reverse of the decoder, which pays first
        // and sets its flag last.
        g.ui.whileOpen = [&](const Box&) {
            flagWhileOpen = g.game.story.themisOneDestroyed;
            whileOpen = themis;
        };
        checkStoryline(g.game);
        QCOMPARE(boxesOf(g.ui), (Boxes{{MessageKind::Plain, says::themisDestroyed}}));
        QVERIFY(flagWhileOpen);
        QCOMPARE(whileOpen, before);
        Colony emptied;
        // The fields are set to 0 by name, so the expectation does not depend on what a new Colony
        // starts with.
        emptied.ore = emptied.power = emptied.lifeSupport = emptied.humans = emptied.shuttles = 0;
        emptied.factories = emptied.houses = emptied.labs = emptied.mines = emptied.powerPlants = 0;
        emptied.recCenters = 0;
        // Its ten-turn rhythm goes on: the refresh is forced and leaves the countdown alone.
        emptied.updateCountdown = 3;
        emptied.factoryPhase = 2;
        QCOMPARE(themis, emptied);
        QCOMPARE(g.game.state.currentColony, std::string("Themis_1"));
        // Once only: the colony can be built up again.
        themis.labs = 1;
        checkStoryline(g.game);
        QCOMPARE(g.ui.boxes.size(), std::size_t(1));
        QCOMPARE(themis.labs, 1);
    }

    void theCloakRefusedIsTheEnd() {
        StoryGame g;
        g.game.story.akiusThreatDecoded = true;
        g.game.story.themisOneDestroyed = true;
        // The last turn without the question, checked first so that 9200 is proved to be the first
        // with it.
        g.game.state.turnNumber = 9199;
        checkStoryline(g.game);
        QVERIFY(g.ui.boxes.empty());
        g.game.state.turnNumber = 9200;
        QVERIFY_THROWS_EXCEPTION(ProgramEnded, checkStoryline(g.game));
        QCOMPARE(boxesOf(g.ui), (Boxes{{MessageKind::Question, says::cloakOffer},
                                       {MessageKind::Report, says::cloakRefused}}));
        // The flag is set although the answer ends the game, so it records that the offer was
        // made, not that it was accepted.
        QVERIFY(g.game.story.systemCloakOffered);
    }

    void theWarshipAsksForFifteenLabs() {
        StoryGame g;
        g.throughTheCloak();
        // One lab short of the victory, so the report of the ship can be seen without the game
        // ending in the same pass.
        g.colony("Themis_1").labs = 14;
        g.game.state.turnNumber = 9999;
        checkStoryline(g.game);
        QVERIFY(g.ui.boxes.empty());
        g.game.state.turnNumber = 10000;
        checkStoryline(g.game);
        QCOMPARE(boxesOf(g.ui), (Boxes{{MessageKind::Report, says::warship}}));
        QVERIFY(g.game.story.warshipFound);
        QVERIFY(!g.ui.ended);
        // The ship is neither reported again nor does its flag alone win: 500 turns later there is
        // still just the one box.
        g.game.state.turnNumber = 10500;
        checkStoryline(g.game);
        QCOMPARE(g.ui.boxes.size(), std::size_t(1));
        // The fifteenth lab wins in the next pass.
        g.colony("Themis_1").labs = 15;
        QVERIFY_THROWS_EXCEPTION(ProgramEnded, checkStoryline(g.game));
        QCOMPARE(boxesOf(g.ui),
                 (Boxes{{MessageKind::Report, says::warship}, {MessageKind::Warning, says::victory}}));
    }

    void fifteenLabsAlreadyThereWinInTheSamePass() {
        StoryGame g;
        g.throughTheCloak();
        g.colony("Themis_1").labs = 15;
        g.game.state.sciencePoints = 500; // inventions that never come
        g.game.state.turnNumber = 9999;
        QVERIFY_THROWS_EXCEPTION(ProgramEnded, advanceTurn(g.game));
        QCOMPARE(boxesOf(g.ui),
                 (Boxes{{MessageKind::Report, says::warship}, {MessageKind::Warning, says::victory}}));
        // The victory leaves the turn before the inventions are reached, so the 500 points are not
        // spent.
        QCOMPARE(g.game.state.sciencePoints, 500);
        // Leaving by exception must still clear the mark of a running turn.
        QVERIFY(!g.game.turnInProgress);
    }

    // Each pass of the story over the turns of the row, in the state of the row, changes nothing.
    void eventsThatMustNotFire_data() {
        // The column holds an index into the table, because its rows contain functions that Qt's
        // test data could not carry as they are. A row added to the table is picked up by the
        // count below.
        QTest::addColumn<int>("row");
        for (int i = 0; i < int(std::size(quietPasses)); ++i)
            QTest::newRow(quietPasses[i].name) << i;
    }
    void eventsThatMustNotFire() {
        QFETCH(int, row);
        const Quiet& quiet = quietPasses[row];
        StoryGame g;
        quiet.setUp(g);
        for (std::int32_t turn = quiet.firstTurn; turn <= quiet.lastTurn; ++turn) {
            g.game.state.turnNumber = turn;
            // Taken after the turn number is set, because the comparison includes that number. A
            // fresh snapshot for each pass lets the message name the exact turn that changed
            // something.
            const Snapshot before(g);
            // A question left unanswered is answered No, and ends the game.
            try {
                // Called directly and not through the clock, so inventions, colony updates and
                // turn-start notices cannot disturb the comparison.
                checkStoryline(g.game);
            } catch (const ProgramEnded&) {
                QFAIL(qPrintable(QStringLiteral("the pass of turn %1 ended the game").arg(turn)));
            }
            // The text is only for the failure message. The test for an empty list is needed
            // because back() has no meaning without an element.
            const std::string lastBox = g.ui.boxes.empty() ? std::string() : g.ui.boxes.back().text;
            QVERIFY2(before.sameAs(g),
                     qPrintable(QStringLiteral("the pass of turn %1 changed the game; last box: %2")
                                    .arg(turn)
                                    .arg(QString::fromStdString(lastBox))));
        }
    }

    void theRebelsAcceptedOnBothCounts() {
        StoryGame g;
        // The first Yes accepts the peace, the second the search for a cure. Without the first,
        // the plague would not be mentioned.
        g.ui.answers = {true, true};
        const Snapshot before(g);
        // The dialogue is called on its own, outside the story pass. Its first "Good choice!" is a
        // Warning box, while the story pass shows the same words as a Report.
        askRebelTerms(g.game);
        QCOMPARE(boxesOf(g.ui), (Boxes{{MessageKind::Question, says::rebels},
                                       {MessageKind::Warning, "Good choice!"},
                                       {MessageKind::Question, says::plagueOffer},
                                       {MessageKind::Report, says::plagueAccepted}}));
        // The dialogue changes nothing.
        QVERIFY(!g.ui.ended);
        QVERIFY(g.ui.notices.empty());
        QCOMPARE(g.game.state.colonies, before.state.colonies);
        QVERIFY(g.game.story == before.story);
    }

    // Every way to lose and the way to win, each in a whole turn (or the rebel dialogue) in
    // which more would have happened: the boxes end with the last one, and after it not a
    // box, a notice or a value changes.
    void eachEndIsTheEnd_data() {
        QTest::addColumn<int>("row");
        for (int i = 0; i < int(std::size(endings)); ++i)
            QTest::newRow(endings[i].name) << i;
    }
    void eachEndIsTheEnd() {
        QFETCH(int, row);
        const Ending& ending = endings[row];
        StoryGame g;
        // What the rest of the pass would do: inventions, a later story event, a colony update.
        g.game.state.sciencePoints = 1000;
        // A countdown of 1 is about to run out, so a turn that went on past the ending would
        // change these colonies.
        g.colony("Themis_1").updateCountdown = 1;
        g.colony("Artemis_1").updateCountdown = 1;
        ending.setUp(g);
        g.ui.answers = ending.answers;
        const Boxes& expected = ending.boxes;
        std::unique_ptr<Snapshot> atTheLastBox;
        // The box is already in the list when the callback runs, so the count reaches the expected
        // size exactly while the last box is open. For the decloaker refusal that is the third
        // box.
        g.ui.whileOpen = [&](const Box&) {
            if (g.ui.boxes.size() == expected.size()) atTheLastBox = std::make_unique<Snapshot>(g);
        };
        if (ending.in == EndsIn::TurnPass)
            QVERIFY_THROWS_EXCEPTION(ProgramEnded, advanceTurn(g.game));
        else
            QVERIFY_THROWS_EXCEPTION(ProgramEnded, askRebelTerms(g.game));
        // Three things have to agree: the exception left the call, the interface was told of the
        // end, and the boxes match the row from first to last.
        QVERIFY(g.ui.ended);
        QCOMPARE(boxesOf(g.ui), expected);
        // The pointer stays empty if fewer boxes opened than the row expects, so it is checked
        // before the snapshot is used.
        QVERIFY(atTheLastBox != nullptr);
        QVERIFY(atTheLastBox->sameAs(g));
        // The rest of the turn never ran: no invention, no colony counted down.
        QCOMPARE(g.game.state.sciencePoints, 1000);
        // The cast gives both sides the 16-bit type of the field, as QCOMPARE requires.
        QCOMPARE(g.colony("Artemis_1").updateCountdown, std::int16_t(1));
    }
};

// No application object is created, since nothing here needs an event loop or a window. The moc
// file has to be included after the class because the Q_OBJECT class is defined in a source file.
QTEST_APPLESS_MAIN(StorylineTest)
#include "test_storyline.moc"
