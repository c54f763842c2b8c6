// Monkey play: fresh games driven through the real windows by thousands of random player
// actions, the game's invariants checked after every one.
//
// What the monkey does: everything a player can do with the mouse and the keyboard. It clicks
// every visible enabled button and planet option, picks and double-clicks list entries, moves
// the cargo bars, chooses every menu entry, presses and releases any mouse button on the bare
// background of a window and on the pictures, presses Enter, Escape, Space, the arrows and
// Tab, closes titled windows as their title bar would, and lets the clock run for a while.
// Every box is answered at random, Yes or No; while a box is open the clock may tick, as it
// does behind a real modal box.
//
// How an ending is handled. Every action goes through Qt (a click, a key, a menu entry), so
// the end of a game is reached from inside Qt's own frames, where no exception may pass. So
// each game runs in a child process of this test, as a player's game runs in its own: when
// the game ends, the child's seam prints "ended" and leaves with std::exit(0), as the real
// main window does after its box (the seam's endProgram is [[noreturn]], so it leaves itself
// rather than return into the main window). The parent then checks the child's report: exit
// status 0, "ended" as its very last line (nothing ran after the end), the end coming right
// after a box that ends the game; and it starts the next game in a new child, which first
// checks that it begins from a fresh state.
//
// Replaying. The dice are our own, the clock's real timer events are held back by an event
// filter, and a tick happens only when the dice say so, as the timer's own event. So a seed
// replays exactly: QUENVARRA_MONKEY_SEED=<seed> (and QUENVARRA_MONKEY_ACTIONS=<n> per seed),
// or one game alone with `test_monkey --child <seed> <game> <actions>` (with
// QUENVARRA_MONKEY_TRACE=1 it prints every action as it plays it).

#include "game_invariants.h"
#include "window_fixture.h"

#include "rules/choose_colony.h"
#include "rules/colony_update.h"
#include "rules/turn_clock.h"
#include "ui/qt_text.h"
#include "windows/chooser_window.h"
#include "windows/colony_controls.h"
#include "windows/colony_window.h"
#include "windows/command_center.h"
#include "windows/explore_window.h"
#include "windows/science_window.h"
#include "windows/vehicles_window.h"
#include "windows/watch_window.h"

#include <QDateTime>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QProcess>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimerEvent>
#include <QWheelEvent>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <deque>
#include <map>
#include <set>

namespace {

// Sized so the suite stays quick under the sanitizers too; the long run plays far more.
constexpr int defaultActionsPerSeed = 2500;
constexpr quint64 fixedSeeds[] = {1, 2, 3};

// Our own dice, so a seed means the same game with any standard library (splitmix64).
class Dice {
public:
    explicit Dice(quint64 seed) : state_(seed) {}
    quint64 next() {
        quint64 z = (state_ += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
    int below(int n) { return int(next() % quint64(n)); }
    bool oneIn(int n) { return below(n) == 0; }

private:
    quint64 state_;
};

quint64 gameSeed(quint64 seed, int game) {
    Dice mix(seed * 1000003ULL + quint64(game));
    return mix.next();
}

// One line to the parent, flushed at once so that nothing is lost at std::exit.
void say(const std::string& line) {
    std::fputs(line.c_str(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

std::string text(const QString& s) {
    return s.toStdString();
}

// How often a kind of action comes up: each candidate has a weight. Quitting is rare, or no
// game would last long enough to meet the story.
constexpr int controlWeight = 20;
constexpr int quitWeight = 1;
constexpr int clockWeight = 60;
constexpr int maxTicksPerWait = 100;
constexpr int settleEvery = 25;

// ---------------------------------------------------------------------------------------------
// The child: one game.

class Monkey : public GameUi, public QObject {
public:
    Monkey(quint64 seed, int actions) : dice_(seed), actions_(actions) {}

    int play();

    // The seam: boxes answered at random, the clock ticking behind them.
    bool message(MessageKind kind, std::string_view boxText) override;
    void beep() override {}
    [[noreturn]] void endProgram() override;

    // Notices, heard after every window has written its own.
    void turnShown(std::int32_t) override { ++turnsShown_; }
    void colonyUpdated(const ColonyUpdateReport& report) override;
    void buildingCountChanged(BuildingKind kind) override;
    void stocksChanged() override;
    void colonyChosen(std::string_view shownName) override;
    void colonyFounded(std::string_view shownName) override;
    void criusOpened() override { criusOpened_ = true; }
    void inventionMade(std::string_view name) override;

protected:
    // Holds back the clock's real timer events: a tick comes only from the dice.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == timer_ && event->type() == QEvent::Timer && !ticking_) return true;
        return QObject::eventFilter(watched, event);
    }

private:
    struct Action {
        std::string name;
        int weight;
        std::function<void()> run;
    };

    Game& game() { return window_->game(); }
    GameState& state() { return window_->game().state; }
    const Colony& current() { return *colonyByKey(state(), state().currentColony); }

    void fault(const std::string& what);
    std::vector<Action> candidates();
    void addWindowActions(std::vector<Action>& out, QMdiSubWindow* sub, GameWindow* w);
    void addKeyActions(std::vector<Action>& out, GameWindow* w);

    // The ways a turn starts, each counted as the turns it must start.
    void pressTurnButton(QPushButton* button, int turns);
    void tick();
    void clickButton(QPushButton* button);

    void checkAfterAction();
    std::set<std::size_t> touchable(const std::string& colonyBefore, std::set<std::size_t> also);
    void checkOnlyTouched(const std::array<Colony, colonyCount>& before,
                          const std::set<std::size_t>& touchable);
    void checkPromisedLabels(const std::string& colonyBefore, const Colony& recordBefore);
    void checkFresh();
    void checkWindows();
    void checkLabels(const char* when);
    void checkClock();
    void checkLists();
    void remember(QLabel* label, const std::string& shown) { shadow_[label] = QString::fromStdString(shown); }

    Dice dice_;
    int actions_;
    MainWindow* window_ = nullptr;
    QTimer* timer_ = nullptr;
    bool ticking_ = false;

    int done_ = 0;
    std::string lastAction_;
    std::deque<std::string> log_;
    std::string lastBox_;
    bool lastAnswerYes_ = false;
    bool storyStruck_ = false;
    bool faulted_ = false;
    // QUENVARRA_MONKEY_TRACE=1 prints every action as it is played, to follow a replay.
    const bool trace_ = qEnvironmentVariableIntValue("QUENVARRA_MONKEY_TRACE") != 0;

    // Turn accounting, by the monkey's own count: how many turns this action must start, and
    // whether a turn of ours is running now.
    int expectedTurns_ = 0;
    int turnDepth_ = 0;
    int turnsShown_ = 0;

    // What the colony window's labels must show: what the game last said it wrote.
    std::map<QLabel*, QString> shadow_;
    std::vector<std::string> founded_{std::string(colonyTable.front().shownName)};
    std::vector<std::string> inventions_;
    bool criusOpened_ = false;
};

void Monkey::fault(const std::string& what) {
    if (faulted_) return;
    faulted_ = true;
    say("fault|action " + std::to_string(done_) + " (" + lastAction_ + "), turn " +
        std::to_string(state().turnNumber) + ": " + what);
    for (const std::string& line : log_)
        say("log|" + line);
}

bool Monkey::message(MessageKind kind, std::string_view boxText) {
    storyStruck_ |= invariants::strikesStocks(boxText);
    // Behind a modal box the clock goes on ticking; the player can do nothing else. The boxes
    // of such a turn come and go before this one is answered.
    if (timer_ != nullptr && timer_->isActive() && dice_.oneIn(3)) tick();
    lastBox_ = std::string(boxText);
    if (kind != MessageKind::Question) return false;
    lastAnswerYes_ = dice_.oneIn(2);
    log_.push_back("  asked \"" + lastBox_.substr(0, 60) + "\": " + (lastAnswerYes_ ? "Yes" : "No"));
    return lastAnswerYes_;
}

void Monkey::endProgram() {
    const auto ending = invariants::endingAfter(lastBox_, lastAnswerYes_);
    if (!ending) fault("the game ended after the box \"" + lastBox_ + "\"");
    if (faulted_) std::exit(1);
    say("ended|" + std::to_string(done_ + 1) + "|" + invariants::endingName(*ending) + "|" +
        std::to_string(state().turnNumber));
    std::exit(0);
}

void Monkey::colonyUpdated(const ColonyUpdateReport& report) {
    ColonyWindow* form3 = window_->Form3;
    const Colony& colony = current();
    for (const BuildingKindRow& kind : buildingKinds)
        remember(form3->countLabel(kind.kind),
                 buildingCountText(colony.*kind.count, kind.kind, report.online[kindIndex(kind.kind)]));
    for (const StockLabels& labels : stockLabels) {
        remember(form3->control<QLabel>(labels.surplusLabel), surplusText(labels.stock, report));
        remember(form3->control<QLabel>(labels.label), stockText(labels.stock, colony));
    }
    checkLabels("after the update of the current colony");
}

void Monkey::buildingCountChanged(BuildingKind kind) {
    remember(window_->Form3->countLabel(kind), buildingCountText(buildingCount(current(), kind), kind, true));
    checkLabels("after a count was shown");
}

void Monkey::stocksChanged() {
    for (std::size_t i = 0; i < buildingStockCount; ++i)
        remember(window_->Form3->control<QLabel>(stockLabels[i].label),
                 stockText(stockLabels[i].stock, current()));
    checkLabels("after the stocks were shown");
}

void Monkey::colonyChosen(std::string_view shownName) {
    const auto index = colonyIndexByKey(state().currentColony);
    if (!index || colonyTable[*index].shownName != shownName)
        fault("the heading names " + std::string(shownName) + " while " + state().currentColony +
              " is current");
    remember(window_->Form3->Label16, colonyHeadingText(shownName));
    checkLabels("after the heading was shown");
}

void Monkey::colonyFounded(std::string_view shownName) {
    if (std::find(founded_.begin(), founded_.end(), shownName) != founded_.end())
        fault("a second founding of " + std::string(shownName));
    founded_.emplace_back(shownName);
}

void Monkey::inventionMade(std::string_view name) {
    if (std::find(inventions_.begin(), inventions_.end(), name) != inventions_.end())
        fault("a second invention of " + std::string(name));
    inventions_.emplace_back(name);
}

void Monkey::tick() {
    const bool insideATurn = turnDepth_ > 0;
    const std::int32_t before = state().turnNumber;
    const bool wasTicking = ticking_;
    ticking_ = true;
    if (!insideATurn) {
        ++expectedTurns_;
        ++turnDepth_;
    }
    QTimerEvent event(timer_->timerId());
    QCoreApplication::sendEvent(timer_, &event);
    if (!insideATurn)
        --turnDepth_;
    else if (state().turnNumber != before)
        fault("the clock started a turn while another was in progress");
    ticking_ = wasTicking;
}

void Monkey::pressTurnButton(QPushButton* button, int turns) {
    expectedTurns_ += turns;
    ++turnDepth_;
    QTest::mouseClick(button, Qt::LeftButton);
    --turnDepth_;
}

void Monkey::clickButton(QPushButton* button) {
    WatchWindow* watch = window_->Form2;
    if (button == watch->Command6)
        pressTurnButton(button, 1);
    else if (button == watch->Command8)
        pressTurnButton(button, turnsPerFastForward);
    else
        QTest::mouseClick(button, Qt::LeftButton);
}

// A point of the window's bare background, where no control takes the mouse; none if the
// dice find none.
std::optional<QPoint> backgroundPoint(Dice& dice, QWidget* w) {
    for (int attempt = 0; attempt < 20; ++attempt) {
        const QPoint p(dice.below(w->width()), dice.below(w->height()));
        if (w->childAt(p) == nullptr) return p;
    }
    return std::nullopt;
}

void Monkey::addKeyActions(std::vector<Action>& out, GameWindow* w) {
    // Enter for a focused button or else the default one, Escape for the cancel button, Space
    // for a focused button, and the keys that move about a list: arrows, pages, ends, and a
    // letter that finds an entry.
    const std::pair<Qt::Key, const char*> keys[] = {
        {Qt::Key_Return, "Return"}, {Qt::Key_Enter, "Enter"},
        {Qt::Key_Escape, "Escape"}, {Qt::Key_Space, "Space"},
        {Qt::Key_Up, "Up"},         {Qt::Key_Down, "Down"},
        {Qt::Key_Tab, "Tab"},       {Qt::Key_PageDown, "PageDown"},
        {Qt::Key_Home, "Home"},     {Qt::Key_End, "End"},
        {Qt::Key_T, "T"},           {Qt::Key_S, "S"},
    };
    // Keys go where the keyboard is: the window's focused control, or the window itself.
    QWidget* target = w->focusWidget();
    if (target == nullptr || !w->isAncestorOf(target) || !target->isVisible()) target = w;
    WatchWindow* watch = window_->Form2;
    for (const auto& [key, name] : keys) {
        // Space, Return and Enter press a focused button, ">" and ">>" included.
        const bool presses = key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
        int turns = 0;
        if (presses && target == watch->Command6) turns = 1;
        if (presses && target == watch->Command8) turns = turnsPerFastForward;
        out.push_back({"key " + std::string(name) + " on " + text(target->objectName()) + " of " +
                           text(w->objectName()),
                       controlWeight / 4, [this, target = QPointer<QWidget>(target), key = key, turns] {
                           if (target.isNull()) return;
                           expectedTurns_ += turns;
                           turnDepth_ += turns > 0;
                           QTest::keyClick(target.data(), key);
                           turnDepth_ -= turns > 0;
                       }});
    }
    // The main area's own shortcut for closing its active window.
    out.push_back(
        {"Ctrl+F4 on " + text(w->objectName()), controlWeight / 4, [this, w = QPointer<GameWindow>(w)] {
             if (w.isNull()) return;
             window_->area()->setActiveSubWindow(window_->subWindowOf(w));
             QTest::keyClick(w.data(), Qt::Key_F4, Qt::ControlModifier);
         }});
}

void Monkey::addWindowActions(std::vector<Action>& out, QMdiSubWindow* sub, GameWindow* w) {
    const std::string wname = text(w->objectName());
    const bool quitButton = w == window_->Form1;
    for (QPushButton* b : w->findChildren<QPushButton*>()) {
        if (!b->isVisible() || !b->isEnabled()) continue;
        const int weight = quitButton && b == window_->Form1->Command4 ? quitWeight : controlWeight;
        out.push_back(
            {"click " + wname + "." + text(b->objectName()), weight, [this, b = QPointer<QPushButton>(b)] {
                 if (!b.isNull()) clickButton(b);
             }});
    }
    for (QRadioButton* o : w->findChildren<QRadioButton*>()) {
        if (!o->isVisible() || !o->isEnabled()) continue;
        out.push_back(
            {"click " + wname + "." + text(o->objectName()), controlWeight, [o = QPointer<QRadioButton>(o)] {
                 // On the round indicator, which always takes the click.
                 if (!o.isNull()) QTest::mouseClick(o, Qt::LeftButton, {}, QPoint(6, o->height() / 2));
             }});
    }
    for (QListWidget* list : w->findChildren<QListWidget*>()) {
        if (!list->isVisible()) continue;
        const std::string lname = wname + "." + text(list->objectName());
        const int rows = list->count();
        auto atRow = [list](int row) {
            QListWidgetItem* item = list->item(row);
            list->scrollToItem(item);
            return list->visualItemRect(item).center();
        };
        for (int row = 0; row < rows; ++row) {
            const std::string entry = text(list->item(row)->text());
            out.push_back({"pick " + entry + " in " + lname, controlWeight,
                           [list = QPointer<QListWidget>(list), row, atRow] {
                               if (list.isNull() || row >= list->count()) return;
                               QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, atRow(row));
                           }});
            out.push_back({"double-click " + entry + " in " + lname, controlWeight / 2,
                           [list = QPointer<QListWidget>(list), row, atRow] {
                               if (list.isNull() || row >= list->count()) return;
                               const QPoint at = atRow(row);
                               QTest::mousePress(list->viewport(), Qt::LeftButton, {}, at);
                               QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, at);
                               QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
                               if (!list.isNull())
                                   QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, at);
                           }});
        }
        out.push_back(
            {"click below the entries of " + lname, controlWeight / 4, [list = QPointer<QListWidget>(list)] {
                 if (list.isNull()) return;
                 const QPoint low(4, list->viewport()->height() - 3);
                 QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, low);
             }});
    }
    for (QScrollBar* bar : w->findChildren<QScrollBar*>()) {
        if (!bar->isVisible() || !bar->objectName().startsWith("VScroll")) continue;
        const std::string bname = wname + "." + text(bar->objectName());
        out.push_back({"drag " + bname, controlWeight, [this, bar = QPointer<QScrollBar>(bar)] {
                           if (!bar.isNull()) bar->setValue(dice_.below(bar->maximum() + 1));
                       }});
        out.push_back({"click on " + bname, controlWeight / 2, [this, bar = QPointer<QScrollBar>(bar)] {
                           if (bar.isNull()) return;
                           const QPoint at(bar->width() / 2, dice_.below(bar->height()));
                           QTest::mouseClick(bar, Qt::LeftButton, {}, at);
                       }});
        out.push_back(
            {"turn the mouse wheel on " + bname, controlWeight / 2, [this, bar = QPointer<QScrollBar>(bar)] {
                 if (bar.isNull()) return;
                 const QPointF at(bar->width() / 2.0, bar->height() / 2.0);
                 const int notches = dice_.below(7) - 3;
                 QWheelEvent wheel(at, bar->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                                   Qt::NoModifier, Qt::NoScrollPhase, false);
                 QCoreApplication::sendEvent(bar, &wheel);
             }});
    }
    // Any button of the mouse, pressed or released on the bare background.
    for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
        for (const bool press : {true, false})
            out.push_back({std::string(press ? "press" : "release") + " mouse button " +
                               std::to_string(int(button)) + " on the background of " + wname,
                           controlWeight / 3, [this, w = QPointer<GameWindow>(w), button, press] {
                               if (w.isNull()) return;
                               const auto at = backgroundPoint(dice_, w);
                               if (!at) return;
                               if (press)
                                   QTest::mousePress(w.data(), button, {}, *at);
                               else
                                   QTest::mouseRelease(w.data(), button, {}, *at);
                           }});
    // The right button on the colony window's pictures.
    if (w == window_->Form3)
        for (const BuildingControls& kind : buildingControls)
            out.push_back({std::string("right button on ") + kind.picture, controlWeight / 3,
                           [this, picture = QPointer<QLabel>(window_->Form3->control<QLabel>(kind.picture))] {
                               if (picture.isNull()) return;
                               QTest::mousePress(picture.data(), Qt::RightButton);
                               QTest::mouseRelease(picture.data(), Qt::RightButton);
                           }});
    addKeyActions(out, w);
    // A title bar's close, and the entries of its window menu (moving and sizing aside); the
    // fixed windows have neither.
    if (!w->design().fixed) {
        out.push_back(
            {"close " + wname + " by its title bar", controlWeight / 2, [sub = QPointer<QMdiSubWindow>(sub)] {
                 if (!sub.isNull()) sub->close();
             }});
        if (QMenu* menu = sub->systemMenu())
            for (QAction* entry : menu->actions()) {
                const QString caption = entry->text().remove('&');
                if (entry->isSeparator() || !entry->isVisible() || !entry->isEnabled() || caption == "Move" ||
                    caption == "Size")
                    continue;
                out.push_back({"window menu " + text(caption) + " of " + wname, controlWeight / 4,
                               [entry = QPointer<QAction>(entry)] {
                                   if (!entry.isNull()) entry->trigger();
                               }});
            }
    }
}

std::vector<Monkey::Action> Monkey::candidates() {
    std::vector<Action> out;
    for (QMdiSubWindow* sub : window_->area()->subWindowList()) {
        auto* w = qobject_cast<GameWindow*>(sub->widget());
        if (w != nullptr && sub->isVisible() && w->isVisible()) addWindowActions(out, sub, w);
    }
    for (QMenu* menu : window_->menuBar()->findChildren<QMenu*>())
        for (QAction* action : menu->actions()) {
            if (action->isSeparator() || !action->isEnabled()) continue;
            const bool quit = action->objectName() == "mnuExit";
            out.push_back({"menu " + text(action->objectName()), quit ? quitWeight : controlWeight,
                           [action = QPointer<QAction>(action)] {
                               if (!action.isNull()) action->trigger();
                           }});
        }
    // The player sits back while the clock runs.
    if (timer_->isActive())
        out.push_back({"let the clock run", clockWeight, [this] {
                           const int ticks = 1 + dice_.below(maxTicksPerWait);
                           for (int i = 0; i < ticks && timer_->isActive(); ++i)
                               tick();
                       }});
    return out;
}

void Monkey::checkFresh() {
    for (const std::string& f : invariants::freshGameFaults(game()))
        fault("a new game: " + f);
    if (window_->Form5->List1->count() != 1 || window_->Form6->List1->count() != 1 ||
        window_->Form10->List1->count() != 0)
        fault("a new game's lists are not fresh");
}

void Monkey::checkLabels(const char* when) {
    for (const auto& [label, shown] : shadow_)
        if (label->text() != shown)
            fault(std::string("the colony window's ") + text(label->objectName()) + " shows \"" +
                  text(label->text()) + "\" instead of \"" + text(shown) + "\" " + when);
}

void Monkey::checkWindows() {
    std::map<QString, int> visible;
    std::map<QString, int> alive;
    for (QMdiSubWindow* sub : window_->area()->subWindowList()) {
        if (sub->widget() == nullptr) continue;
        const QString name = sub->widget()->objectName();
        ++alive[name];
        if (sub->isVisible()) ++visible[name];
    }
    for (const auto& [name, count] : visible)
        if (count > 1) fault("two windows " + text(name) + " are open");
    for (const auto& [name, count] : alive)
        if (count > 1) fault(std::to_string(count) + " windows " + text(name) + " exist");
    // The three fixed windows stay for the whole game.
    for (GameWindow* fixed :
         {static_cast<GameWindow*>(window_->Form3), static_cast<GameWindow*>(window_->Form1),
          static_cast<GameWindow*>(window_->Form2)})
        if (!window_->subWindowOf(fixed)->isVisible() || !fixed->isVisible())
            fault("the fixed window " + text(fixed->objectName()) + " is gone");
}

void Monkey::checkClock() {
    const std::int16_t interval = state().speedInterval;
    if (timer_->isActive() != (interval != 0) || (interval != 0 && timer_->interval() != interval))
        fault("the clock runs at " + std::to_string(timer_->isActive() ? timer_->interval() : 0) +
              " ms, not " + std::to_string(interval));
    // The speed shown is the speed set.
    for (const Speed* speed :
         {&fastSpeed, &medFastSpeed, &mediumSpeed, &medSlowSpeed, &slowSpeed, &pauseSpeed})
        if (speed->interval == interval && window_->Form2->Label3->text() != qtText(speed->caption))
            fault("the watch window shows \"" + text(window_->Form2->Label3->text()) + "\" at " +
                  std::to_string(interval) + " ms");
    const std::int32_t turn = state().turnNumber;
    const QString shown = turn == 0 ? QString("0") : QString::fromStdString(turnText(turn));
    if (window_->Form2->Label2->text() != shown)
        fault("the watch window shows turn \"" + text(window_->Form2->Label2->text()) + "\"");
}

QStringList listed(const QListWidget* list) {
    QStringList out;
    for (int row = 0; row < list->count(); ++row)
        out << list->item(row)->text();
    return out;
}

void Monkey::checkLists() {
    QStringList founded;
    for (const std::string& name : founded_)
        founded << QString::fromStdString(name);
    for (const QListWidget* list :
         {window_->Form6->List1, window_->Form6->List2, window_->Form4->List4, window_->Form4->List3})
        if (listed(list) != founded)
            fault("the colony list " + text(list->objectName()) + " differs from the founded");
    QStringList sorted = founded;
    sorted.sort();
    if (listed(window_->Form5->List1) != sorted)
        fault("the chooser's list differs from the founded colonies");
    // A colony is in the lists exactly when its probe or exploration has finished.
    const GameState& s = state();
    for (std::size_t i = 1; i < colonyCount; ++i) {
        const ColonySite& site = colonyTable[i];
        const bool listedHere = founded.contains(qtText(site.shownName));
        bool reached = false;
        if (site.spaceStation)
            reached = s.probed[planetIndex(site.planet)];
        else
            for (const Hemisphere h : {Hemisphere::NW, Hemisphere::SW, Hemisphere::NE, Hemisphere::SE})
                reached |= s.explored[*hemisphereIndex(site.planet, h)];
        // Exploring a hemisphere without a site founds nothing: only the station check is exact.
        if (site.spaceStation && listedHere != reached)
            fault(std::string(site.shownName) +
                  (listedHere ? " is listed unprobed" : " is probed but not listed"));
        if (!site.spaceStation && listedHere && !reached)
            fault(std::string(site.shownName) + " is listed unexplored");
    }
    if (!founded.contains(
            QString::fromStdString(std::string(colonyTable[*colonyIndexByKey(s.currentColony)].shownName))))
        fault("the current colony " + s.currentColony + " was never founded");
    QStringList inventions;
    for (const std::string& item : inventions_)
        inventions << QString::fromStdString(item);
    if (listed(window_->Form10->List1) != inventions)
        fault("the science viewer's list differs from the inventions");
    // Planet options: enabled once probed, Crius shown once the story opens it.
    ExploreWindow* explore = window_->Form4;
    const std::pair<Planet, QRadioButton*> options[] = {{Planet::Themis, explore->Option1},
                                                        {Planet::Thea, explore->Option2},
                                                        {Planet::Phoebe, explore->Option3},
                                                        {Planet::Artemis, explore->Option4},
                                                        {Planet::Crius, explore->Option5}};
    for (const auto& [planet, option] : options)
        if (option->isEnabled() != s.probed[planetIndex(planet)])
            fault(text(option->objectName()) +
                  (option->isEnabled() ? " is enabled unprobed" : " stays disabled"));
    if (explore->Option5->isVisibleTo(explore) != criusOpened_)
        fault("the Crius option does not follow the story");
    if (listed(explore->List1).contains("Crius") != criusOpened_)
        fault("Crius is probeable without the story");
    bool criusTouched = false;
    for (const Hemisphere h : {Hemisphere::NW, Hemisphere::SW, Hemisphere::NE, Hemisphere::SE})
        criusTouched |= s.explorationUnderway[*hemisphereIndex(Planet::Crius, h)] ||
                        s.explored[*hemisphereIndex(Planet::Crius, h)];
    if ((criusTouched || s.probeUnderway[planetIndex(Planet::Crius)] ||
         s.probed[planetIndex(Planet::Crius)]) &&
        !criusOpened_)
        fault("Crius was reached before the story opened it");
}

// What the game promises to show whatever it notices: after a choice in the chooser the stock
// labels and the heading name the new colony; after Build New or Dismantle the kind's count
// (with its Online text) and the four stocks.
void Monkey::checkPromisedLabels(const std::string& colonyBefore, const Colony& recordBefore) {
    ColonyWindow* form3 = window_->Form3;
    const Colony& colony = current();
    auto expect = [&](QLabel* label, const std::string& shown, const char* after) {
        if (label->text() != QString::fromStdString(shown))
            fault(std::string("the colony window's ") + text(label->objectName()) + " shows \"" +
                  text(label->text()) + "\" instead of \"" + shown + "\" after " + after);
    };
    if (state().currentColony != colonyBefore) {
        for (const StockLabels& labels : stockLabels)
            expect(form3->control<QLabel>(labels.label), stockText(labels.stock, colony), "a choice");
        expect(form3->Label16,
               colonyHeadingText(colonyTable[*colonyIndexByKey(state().currentColony)].shownName),
               "a choice");
        return;
    }
    for (const BuildingKindRow& kind : buildingKinds) {
        if (colony.*kind.count == recordBefore.*kind.count) continue;
        expect(form3->countLabel(kind.kind), buildingCountText(colony.*kind.count, kind.kind, true),
               "a build or dismantle");
        for (std::size_t i = 0; i < buildingStockCount; ++i)
            expect(form3->control<QLabel>(stockLabels[i].label), stockText(stockLabels[i].stock, colony),
                   "a build or dismantle");
    }
}

// The colonies an action may change when no turn runs in it: the current one (before and
// after a choice) and the colonies chosen in the vehicles and explore windows' lists.
std::set<std::size_t> Monkey::touchable(const std::string& colonyBefore, std::set<std::size_t> also) {
    also.insert(*colonyIndexByKey(colonyBefore));
    also.insert(*colonyIndexByKey(state().currentColony));
    for (const QListWidget* list :
         {window_->Form6->List1, window_->Form6->List2, window_->Form4->List4, window_->Form4->List3})
        for (const QListWidgetItem* item : list->selectedItems())
            if (const auto index = colonyIndexByShownName(item->text().toStdString())) also.insert(*index);
    return also;
}

void Monkey::checkOnlyTouched(const std::array<Colony, colonyCount>& before,
                              const std::set<std::size_t>& touchable) {
    for (std::size_t i = 0; i < colonyCount; ++i)
        if (!touchable.contains(i) && !(state().colonies[i] == before[i]))
            fault(invariants::colonyName(i) + " changed in an action that did not touch it");
}

void Monkey::checkAfterAction() {
    for (const std::string& f : invariants::stateFaults(game()))
        fault(f);
    checkWindows();
    checkLabels("after the action");
    checkClock();
    checkLists();
}

int Monkey::play() {
    MainWindow window(this);
    window_ = &window;
    timer_ = window.Form2->Timer1;
    timer_->installEventFilter(this);
    window.listen(this);
    window.show();
    if (!QTest::qWaitForWindowActive(&window)) say("log|the main window never became active");
    window.startUp();
    checkFresh();
    for (QLabel* label : window.Form3->findChildren<QLabel*>())
        if (!label->objectName().startsWith("Image")) shadow_[label] = label->text();
    if (faulted_) return 1;
    say("fresh");

    for (done_ = 0; done_ < actions_; ++done_) {
        std::vector<Action> actions = candidates();
        int total = 0;
        for (const Action& a : actions)
            total += a.weight;
        int roll = dice_.below(total);
        std::size_t pick = 0;
        while (roll >= actions[pick].weight)
            roll -= actions[pick++].weight;

        const std::int32_t turnBefore = state().turnNumber;
        const std::string colonyBefore = state().currentColony;
        const Colony recordBefore = current();
        const std::set<std::size_t> touchableBefore = touchable(colonyBefore, {});
        const std::array<Colony, colonyCount> stocksBefore = state().colonies;
        expectedTurns_ = 0;
        turnsShown_ = 0;
        storyStruck_ = false;
        lastAction_ = actions[pick].name;
        log_.push_back(std::to_string(done_) + ": " + lastAction_);
        if (trace_) say("action|" + log_.back());
        while (log_.size() > 40)
            log_.pop_front();

        actions[pick].run();
        // The windows that their OK destroyed go at once; now and then the windows settle
        // fully, layouts and paints included (painting every action would triple the time).
        if (done_ % settleEvery == 0) QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        if (state().turnNumber != turnBefore + expectedTurns_)
            fault("the turn went from " + std::to_string(turnBefore) + " to " +
                  std::to_string(state().turnNumber) + " in an action that started " +
                  std::to_string(expectedTurns_) + " turns");
        if (turnsShown_ != expectedTurns_)
            fault("the turn display was written " + std::to_string(turnsShown_) + " times in " +
                  std::to_string(expectedTurns_) + " turns");
        for (const std::string& f :
             invariants::stockJumpFaults(stocksBefore, state().colonies, expectedTurns_, storyStruck_))
            fault(f);
        if (expectedTurns_ == 0) {
            checkPromisedLabels(colonyBefore, recordBefore);
            checkOnlyTouched(stocksBefore, touchable(colonyBefore, touchableBefore));
        }
        checkAfterAction();
        if (faulted_) return 1;
    }
    say("finished|" + std::to_string(actions_) + "|" + std::to_string(state().turnNumber));
    window_ = nullptr;
    return 0;
}

// ---------------------------------------------------------------------------------------------
// The parent: games in a row, each in its own child.

struct GameRun {
    bool ok = false;
    std::string problem;
    int actions = 0;
    std::string ending; // "quit", "lost", "won"; empty when the actions ran out first
    int lastTurn = 0;
    QStringList output;
};

GameRun runGame(quint64 seed, int game, int actions) {
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(),
                {"--child", QString::number(seed), QString::number(game), QString::number(actions)});
    GameRun run;
    if (!child.waitForStarted(-1)) {
        run.problem = "the game could not start: " + text(child.errorString());
        return run;
    }
    if (!child.waitForFinished(-1)) {
        run.problem = "the game did not finish";
        return run;
    }
    run.output = QString::fromUtf8(child.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    const QString last = run.output.isEmpty() ? QString() : run.output.last();
    if (child.exitStatus() != QProcess::NormalExit) {
        run.problem = "the game crashed";
        return run;
    }
    for (const QString& line : run.output)
        if (line.startsWith("fault|")) {
            run.problem = text(line.mid(6));
            return run;
        }
    if (run.output.isEmpty() || run.output.first() != "fresh") {
        run.problem = "the game did not start fresh";
        return run;
    }
    const QStringList parts = last.split('|');
    if (parts.first() == "ended" && parts.size() == 4) {
        // The end is the very last thing the game did, and the process left with status 0.
        if (child.exitCode() != 0) {
            run.problem = "the game ended with status " + std::to_string(child.exitCode());
            return run;
        }
        run.ending = text(parts[2]);
    } else if (parts.first() == "finished" && parts.size() == 3) {
        if (child.exitCode() != 0) {
            run.problem = "the game finished with status " + std::to_string(child.exitCode());
            return run;
        }
    } else {
        run.problem = "something ran after the end, or the game stopped short: \"" + text(last) + "\"";
        return run;
    }
    run.actions = parts[1].toInt();
    run.lastTurn = parts.last().toInt();
    run.ok = true;
    return run;
}

int envNumber(const char* name, int fallback) {
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok && value > 0 ? value : fallback;
}

} // namespace

class MonkeyTest : public QObject {
    Q_OBJECT
private slots:
    void randomPlayKeepsTheGameWhole_data() {
        QTest::addColumn<quint64>("seed");
        const QByteArray chosen = qgetenv("QUENVARRA_MONKEY_SEED");
        if (!chosen.isEmpty()) {
            QTest::newRow(("seed " + chosen).constData()) << chosen.toULongLong();
            return;
        }
        for (quint64 seed : fixedSeeds)
            QTest::newRow(qPrintable(QString("seed %1").arg(seed))) << seed;
        // One seed that is new each run, printed so that a failure replays.
        const quint64 fresh = quint64(QDateTime::currentMSecsSinceEpoch());
        QTest::newRow(qPrintable(QString("seed %1 (from the time)").arg(fresh))) << fresh;
    }

    void randomPlayKeepsTheGameWhole() {
        QFETCH(quint64, seed);
        const int budget = envNumber("QUENVARRA_MONKEY_ACTIONS", defaultActionsPerSeed);
        int played = 0;
        int maxTurn = 0;
        std::map<std::string, int> endings;
        for (int game = 0; played < budget; ++game) {
            const GameRun run = runGame(seed, game, budget - played);
            if (!run.ok) {
                for (const QString& line : run.output)
                    qInfo().noquote() << line;
                QFAIL(qPrintable(QString("seed %1, game %2: %3\nreplay: test_monkey --child %1 %2 %4")
                                     .arg(seed)
                                     .arg(game)
                                     .arg(QString::fromStdString(run.problem))
                                     .arg(budget - played)));
            }
            played += run.actions;
            maxTurn = std::max(maxTurn, run.lastTurn);
            ++endings[run.ending.empty() ? "played on" : run.ending];
        }
        QString summary = QString("seed %1: %2 actions, games").arg(seed).arg(played);
        for (const auto& [ending, count] : endings)
            summary += QString(" %1 %2").arg(QString::fromStdString(ending)).arg(count);
        qInfo().noquote() << summary << "- highest turn" << maxTurn;
    }
};

namespace {

// Qt's complaints about keys and clicks that no control wanted are the monkey's daily bread.
void quietAboutUnwantedInput(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtWarningMsg && (message.contains("not accepted by receiving widget") ||
                                 message.contains("occurs outside target window")))
        return;
    std::fprintf(stderr, "%s\n", qPrintable(message));
    if (type == QtFatalMsg) std::abort();
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc == 5 && std::strcmp(argv[1], "--child") == 0) {
        qInstallMessageHandler(quietAboutUnwantedInput);
        Monkey monkey(gameSeed(std::strtoull(argv[2], nullptr, 10), std::atoi(argv[3])), std::atoi(argv[4]));
        return monkey.play();
    }
    MonkeyTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_monkey.moc"
