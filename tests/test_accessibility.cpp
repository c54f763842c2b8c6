// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

// What a screen reader finds in the game: the whole accessible tree of every window, as a
// reader walks it, with a name for every control it announces, each control the desktop tests
// look up under the name they look for, no two controls of one window that a listener could
// not tell apart, labels that keep their names while their numbers change, cargo bars with
// their keys, and message boxes read as alerts with the default button Enter presses.

#include "kit/list_clicks.h"
#include "kit/reader_events.h"
#include "kit/window_fixture.h"

#include "rules/inventions.h"
#include "rules/missions.h"
#include "ui/message_box.h"
#include "windows/chooser_window.h"
#include "windows/colony_controls.h"
#include "windows/colony_window.h"
#include "windows/detail_sheets.h"
#include "windows/science_window.h"
#include "windows/vehicles_window.h"
#include "windows/watch_window.h"

#include <QAccessible>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QTimerEvent>

#include <algorithm>
#include <functional>
#include <map>
#include <set>

namespace {

// The roles a reader speaks when it meets them; panes, clients and fillers it passes over.
const std::set<QAccessible::Role> announcedRoles{
    QAccessible::Window,       QAccessible::Button,   QAccessible::RadioButton,  QAccessible::CheckBox,
    QAccessible::List,         QAccessible::ListItem, QAccessible::ScrollBar,    QAccessible::Slider,
    QAccessible::StaticText,   QAccessible::Graphic,  QAccessible::EditableText, QAccessible::Grouping,
    QAccessible::MenuItem,     QAccessible::ComboBox, QAccessible::SpinBox,      QAccessible::ProgressBar,
    QAccessible::AlertMessage, QAccessible::Dialog,
};

QString describe(QAccessibleInterface* item) {
    const QObject* object = item->object();
    const QString name =
        object != nullptr && !object->objectName().isEmpty()
            ? object->objectName()
            : QString::fromLatin1(object != nullptr ? object->metaObject()->className() : "item");
    return QStringLiteral("%1 (role %2)").arg(name).arg(int(item->role()));
}

struct Found {
    QString window; // the game's name of the window it sits in
    QAccessibleInterface* item;
};

// Every interface below the root, with the game window it belongs to.
void walk(QAccessibleInterface* item, const QString& window, std::vector<Found>& found) {
    if (item == nullptr) return;
    QString inWindow = window;
    if (auto* gameWindow = qobject_cast<GameWindow*>(item->object())) inWindow = gameWindow->objectName();
    found.push_back({inWindow, item});
    for (int i = 0; i < item->childCount(); ++i)
        walk(item->child(i), inWindow, found);
}

// A game with every window it has open at once: the persistent ones, the help window, the
// chooser and all six detail sheets.
struct EveryWindowOpen : RunningGame {
    EveryWindowOpen() {
        MainWindow& w = *window;
        for (GameWindowId id : {GameWindowId::Vehicles, GameWindowId::Explore, GameWindowId::Science,
                                GameWindowId::Help, GameWindowId::Chooser})
            w.showWindow(id);
        for (const BuildingControls& kind : buildingControls)
            w.colonyWindow()->detailsButton(kind.kind)->click();
    }
    std::vector<Found> everything() {
        std::vector<Found> found;
        walk(QAccessible::queryAccessibleInterface(window.get()), QStringLiteral("MDIForm1"), found);
        return found;
    }
};

QAccessibleInterface* accessible(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

// The vehicles window open, the clock paused, one cargo bar and the label of its amount.
// One of the vehicles window's cargo bars, and the label of the amount it loads.
using CargoBar = QScrollBar* (VehiclesWindow::*)() const;
using CargoLabel = QLabel* (VehiclesWindow::*)() const;

struct CargoBarOpen : RunningGame {
    QScrollBar* bar;
    QLabel* amount;
    QAccessibleInterface* item;
    CargoBarOpen(CargoBar barMember, CargoLabel amountMember) {
        window->watchWindow()->pauseButton()->click(); // Pause
        window->showWindow(GameWindowId::Vehicles);
        bar = (window->vehiclesWindow()->*barMember)();
        amount = (window->vehiclesWindow()->*amountMember)();
        item = accessible(bar);
    }
    // What the label beside the bar shows, as a number: "37/100" is 37.
    int shownAmount() const { return amount->text().section(QLatin1Char('/'), 0, 0).toInt(); }
};

// The news a reader was last told: the main window's notification, and its words; empty if
// there has been none.
QString lastNews(MainWindow& w) {
    for (QWidget* child : w.findChildren<QWidget*>()) {
        QAccessibleInterface* item = accessible(child);
        if (item->role() == QAccessible::Notification && !item->state().invisible)
            return item->text(QAccessible::Name);
    }
    return {};
}

// A control as a reader finds it: in the window of that name, by its role and its name. The
// control is the game's name of the control the reader must reach that way.
struct NamedControl {
    const char* window;
    QAccessible::Role role;
    const char* name;
    const char* control;
};

// Every fixed name the desktop tests find a control by: the game's windows in the main window,
// its buttons, lists, cargo bars, planet options, frames and menu entries. Labels that show
// figures are found by their names too, but are not here.
const NamedControl namedControls[] = {
    {"Quenvarra", QAccessible::Window, "Colonies - Themis 1", "Form3"},
    {"Quenvarra", QAccessible::Window, "Command Center", "Form1"},
    {"Quenvarra", QAccessible::Window, "Watch", "Form2"},
    {"Quenvarra", QAccessible::Window, "Other Colonies", "Form5"},
    {"Quenvarra", QAccessible::Window, "Vehicles", "Form6"},
    {"Quenvarra", QAccessible::Window, "Exlpore", "Form4"},
    {"Quenvarra", QAccessible::Window, "Science Viewer", "Form10"},
    {"Quenvarra", QAccessible::Window, "Help", "QuenHelp"},
    {"Quenvarra", QAccessible::Window, "Factory Details", "Form7"},
    {"Quenvarra", QAccessible::Window, "Housing Details", "Form8"},
    {"Quenvarra", QAccessible::Window, "Mine Details", "Form9"},
    {"Quenvarra", QAccessible::Window, "Power Plant Details", "Form11"},
    {"Quenvarra", QAccessible::Window, "Rec. Center Details", "Form12"},
    {"Quenvarra", QAccessible::Window, "Lab Details", "Form13"},
    {"Quenvarra", QAccessible::MenuItem, "File", "mnuFile"},
    {"Quenvarra", QAccessible::MenuItem, "Exit", "mnuExit"},
    {"Command Center", QAccessible::Button, "Vehicles", "Command2"},
    {"Command Center", QAccessible::Button, "Explore", "Command7"},
    {"Command Center", QAccessible::Button, "Science", "Command5"},
    {"Command Center", QAccessible::Button, "Help", "Command6"},
    {"Watch", QAccessible::Button, "Pause", "Command7"},
    {"Watch", QAccessible::Button, "Next turn", "Command6"},
    {"Watch", QAccessible::Button, "Next five turns", "Command8"},
    {"Colonies - Themis 1", QAccessible::Button, "Build a new mine", "Command11"},
    {"Colonies - Themis 1", QAccessible::Button, "Build a new power plant", "Command15"},
    {"Colonies - Themis 1", QAccessible::Button, "Build a new house", "Command12"},
    {"Colonies - Themis 1", QAccessible::Button, "Build a new lab", "Command6"},
    {"Colonies - Themis 1", QAccessible::Button, "Build a new factory", "Command7"},
    {"Colonies - Themis 1", QAccessible::Button, "Build a new recreation center", "Command16"},
    {"Colonies - Themis 1", QAccessible::Button, "Factory details", "Command1"},
    {"Colonies - Themis 1", QAccessible::Button, "House details", "Command24"},
    {"Colonies - Themis 1", QAccessible::Button, "Mine details", "Command21"},
    {"Colonies - Themis 1", QAccessible::Button, "Power plant details", "Command23"},
    {"Colonies - Themis 1", QAccessible::Button, "Recreation center details", "Command22"},
    {"Colonies - Themis 1", QAccessible::Button, "Lab details", "Command20"},
    {"Colonies - Themis 1", QAccessible::Button, "Other Colonies", "Command9"},
    {"Other Colonies", QAccessible::List, "Colonies", "List1"},
    {"Other Colonies", QAccessible::Button, "OK", "Command2"},
    {"Vehicles", QAccessible::List, "Origin colony", "List1"},
    {"Vehicles", QAccessible::List, "Destination colony", "List2"},
    {"Vehicles", QAccessible::ScrollBar, "Ore amount", "VScroll2"},
    {"Vehicles", QAccessible::ScrollBar, "Power amount", "VScroll3"},
    {"Vehicles", QAccessible::ScrollBar, "Life support amount", "VScroll4"},
    {"Vehicles", QAccessible::ScrollBar, "Humans amount", "VScroll5"},
    {"Vehicles", QAccessible::Button, "Launch the shuttle", "L"},
    {"Vehicles", QAccessible::Button, "OK", "Command19"},
    {"Exlpore", QAccessible::Grouping, "Probing", "Frame2"},
    {"Exlpore", QAccessible::List, "Planet to probe", "List1"},
    {"Exlpore", QAccessible::List, "Colony sending the probe", "List4"},
    {"Exlpore", QAccessible::Button, "Launch the probe", "Command6"},
    {"Exlpore", QAccessible::Grouping, "Planet exploration", "Frame1"},
    {"Exlpore", QAccessible::RadioButton, "Thea", "Option2"},
    {"Exlpore", QAccessible::RadioButton, "Themis", "Option1"},
    {"Exlpore", QAccessible::RadioButton, "Artemis", "Option4"},
    {"Exlpore", QAccessible::RadioButton, "Phoebe", "Option3"},
    {"Exlpore", QAccessible::RadioButton, "Crius", "Option5"},
    {"Exlpore", QAccessible::List, "Hemisphere to explore", "List2"},
    {"Exlpore", QAccessible::List, "Colony sending the explorers", "List3"},
    {"Exlpore", QAccessible::Button, "Launch the exploration", "Command1"},
    {"Exlpore", QAccessible::Button, "OK", "Command2"},
    {"Science Viewer", QAccessible::List, "Inventions", "List1"},
    {"Science Viewer", QAccessible::Button, "OK", "Command19"},
    {"Help", QAccessible::Button, "OK", "Command9"},
    {"Factory Details", QAccessible::Button, "OK", "Command1"},
    {"Housing Details", QAccessible::Button, "OK", "Command1"},
    {"Mine Details", QAccessible::Button, "OK", "Command1"},
    {"Power Plant Details", QAccessible::Button, "OK", "Command1"},
    {"Rec. Center Details", QAccessible::Button, "OK", "Command1"},
    {"Lab Details", QAccessible::Button, "OK", "Command1"},
};

// The game's name of what an interface stands for: a sub-window is its window, a menu's entry
// in the menu bar is the menu.
QString gameNameOf(QAccessibleInterface* item) {
    QObject* object = item->object();
    if (auto* sub = qobject_cast<QMdiSubWindow*>(object)) return sub->widget()->objectName();
    if (auto* entry = qobject_cast<QAction*>(object))
        if (entry->objectName().isEmpty() && entry->menu() != nullptr) return entry->menu()->objectName();
    return object != nullptr ? object->objectName() : QString();
}

// The interfaces below root with that role and name.
std::vector<QAccessibleInterface*> findAll(QAccessibleInterface* root, QAccessible::Role role,
                                           const QString& name) {
    std::vector<Found> inside;
    walk(root, QString(), inside);
    std::vector<QAccessibleInterface*> matching;
    for (const Found& f : inside)
        if (f.item != root && f.item->role() == role && f.item->text(QAccessible::Name) == name)
            matching.push_back(f.item);
    return matching;
}

// A game paused, so that nothing moves but what a test does, and a reader listening to it; what
// it heard of the pause is forgotten.
struct ListenedGame : RunningGame {
    ReaderEvents reader;
    ListenedGame() {
        window->watchWindow()->pauseButton()->click();
        reader.clear();
    }
    // One tick of the clock(), as its timer delivers it.
    void tick() {
        QTimer* clock = window->watchWindow()->clock();
        QTimerEvent timeout(clock->timerId());
        QCoreApplication::sendEvent(clock, &timeout);
    }
};

using WatchButton = QPushButton* (WatchWindow::*)() const;

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT
private slots:
    void everyWindowIsInTheTree() {
        EveryWindowOpen g;
        std::set<QString> windows;
        for (const Found& f : g.everything())
            windows.insert(f.window);
        for (const char* name : {"Form3", "Form1", "Form2", "Form5", "Form6", "Form4", "Form10", "QuenHelp",
                                 "Form7", "Form8", "Form9", "Form11", "Form12", "Form13"})
            QVERIFY2(windows.count(QString::fromLatin1(name)) == 1, name);
    }

    void everyAnnouncedControlHasAName() {
        EveryWindowOpen g;
        QStringList unnamed;
        for (const Found& f : g.everything()) {
            // A caption that the next label's name says is passed over.
            if (announcedRoles.count(f.item->role()) == 0 || f.item->state().invisible) continue;
            // A name of signs alone (">>") is read as "greater than greater than".
            const QString name = f.item->text(QAccessible::Name);
            if (!std::any_of(name.begin(), name.end(), [](QChar c) { return c.isLetterOrNumber(); }))
                unnamed << f.window + QLatin1Char('/') + describe(f.item) + QStringLiteral(" \"") + name +
                               QLatin1Char('"');
        }
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral(", "))));
    }

    // A reader finds each control by its window, its role and its name, as the desktop tests
    // do: exactly one there answers to them, and it is the control the name is meant for.
    void aReaderFindsEachControlByItsName_data() {
        QTest::addColumn<int>("row");
        for (int i = 0; i < int(std::size(namedControls)); ++i)
            QTest::newRow(qPrintable(QStringLiteral("%1: %2").arg(QString::fromUtf8(namedControls[i].window),
                                                                  QString::fromUtf8(namedControls[i].name))))
                << i;
    }
    void aReaderFindsEachControlByItsName() {
        QFETCH(int, row);
        const NamedControl& wanted = namedControls[row];
        EveryWindowOpen g;
        g.game().ui.criusOpened(); // the Crius option is shown once the story opens it
        QAccessibleInterface* mainWindow = accessible(g.window.get());
        QCOMPARE(mainWindow->text(QAccessible::Name), QString("Quenvarra"));
        QAccessibleInterface* window = mainWindow;
        if (qstrcmp(wanted.window, "Quenvarra") != 0) {
            const auto windows = findAll(mainWindow, QAccessible::Window, QString::fromUtf8(wanted.window));
            QCOMPARE(windows.size(), std::size_t(1));
            window = windows.front();
        }
        const auto found = findAll(window, wanted.role, QString::fromUtf8(wanted.name));
        QCOMPARE(found.size(), std::size_t(1));
        QCOMPARE(gameNameOf(found.front()), QString::fromLatin1(wanted.control));
    }

    // Six buttons read "Build New" and a reader could not say which frame each is in.
    void controlsOfOneWindowAreToldApart() {
        EveryWindowOpen g;
        std::map<std::pair<QString, QString>, QStringList> byName;
        for (const Found& f : g.everything()) {
            // A list's items are read inside their list: two lists may hold the same colony.
            const QAccessible::Role role = f.item->role();
            if (!f.item->state().focusable || role == QAccessible::Window || role == QAccessible::ListItem)
                continue;
            byName[{f.window, f.item->text(QAccessible::Name)}] << describe(f.item);
        }
        QStringList twins;
        for (const auto& [key, controls] : byName)
            if (controls.size() > 1)
                twins << key.first + QStringLiteral(" \"") + key.second + QStringLiteral("\": ") +
                             controls.join(QLatin1Char(' '));
        QVERIFY2(twins.isEmpty(), qPrintable(twins.join(QStringLiteral("; "))));
    }

    void picturesAreNamedImages_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("name");
        QTest::newRow("factory") << int(BuildingKind::Factory) << "Factory picture";
        QTest::newRow("house") << int(BuildingKind::House) << "House picture";
        QTest::newRow("mine") << int(BuildingKind::Mine) << "Mine picture";
        QTest::newRow("power plant") << int(BuildingKind::PowerPlant) << "Power plant picture";
        QTest::newRow("rec center") << int(BuildingKind::RecCenter) << "Recreation center picture";
        QTest::newRow("lab") << int(BuildingKind::Lab) << "Lab picture";
    }
    void picturesAreNamedImages() {
        QFETCH(int, kind);
        QFETCH(QString, name);
        RunningGame g;
        QAccessibleInterface* picture = accessible(g.window->colonyWindow()->picture(BuildingKind(kind)));
        QCOMPARE(picture->role(), QAccessible::Graphic);
        QCOMPARE(picture->text(QAccessible::Name), name);
    }

    // A label of a figure is read by what it shows and the figure together, wherever a reader
    // reads it; the caption of the turn is passed over, its words being in the turn's name.
    void figuresAreReadByName() {
        RunningGame g;
        MainWindow& w = *g.window;
        const auto name = [](QWidget* label) { return accessible(label)->text(QAccessible::Name); };
        QCOMPARE(name(w.colonyWindow()->stockLabel(Resource::Ore)), QString("Ore stock: 250 Ore"));
        QCOMPARE(name(w.colonyWindow()->countLabel(BuildingKind::Lab)), QString("Lab count: 0 Labs Online"));
        QCOMPARE(name(w.colonyWindow()->surplusLabel(Resource::Ore)), QString("Ore surplus: 10 Surplus Ore"));
        QCOMPARE(name(w.watchWindow()->turnLabel()), QString("Turn: 0"));
        QCOMPARE(name(w.watchWindow()->speedLabel()), QString("Speed: Medium"));
        QVERIFY(accessible(w.watchWindow()->turnCaptionLabel())->state().invisible);
        QVERIFY(!accessible(w.watchWindow()->turnLabel())->state().invisible);

        w.colonyWindow()->buildNewButton(BuildingKind::Lab)->click();
        w.watchWindow()->nextTurnButton()->click(); // >
        w.watchWindow()->fastButton()->click();     // Fast
        QCOMPARE(name(w.colonyWindow()->stockLabel(Resource::Ore)), QString("Ore stock: 215 Ore"));
        QCOMPARE(name(w.colonyWindow()->countLabel(BuildingKind::Lab)), QString("Lab count: 1 Labs Online"));
        QCOMPARE(name(w.watchWindow()->turnLabel()), QString("Turn: 1"));
        QCOMPARE(name(w.watchWindow()->speedLabel()), QString("Speed: Fast"));
        w.showWindow(GameWindowId::Vehicles);
        w.vehiclesWindow()->oreBar()->setValue(63);
        QCOMPARE(name(w.vehiclesWindow()->oreAmountLabel()), QString("Ore loaded: 37/100"));
        QCOMPARE(name(w.vehiclesWindow()->totalLabel()), QString("Total loaded: 37/400"));
    }

    // What the player's own action changed is spoken once, right after it, as news: a
    // notification of the main window that appears anew with the words.
    void theResultOfAnActionIsNews_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("news");
        QTest::newRow("build") << "build mine"
                               << "2 Mines Online. 215 Ore. 215 Power. 215 Life Support. 215 Humans";
        QTest::newRow("dismantle") << "dismantle house"
                                   << "0 Houses Online. 285 Ore. 285 Power. 285 Life Support. 285 Humans";
        QTest::newRow("speed") << "fast"
                               << "Speed: Fast";
        QTest::newRow("same speed again") << "medium"
                                          << "Speed: Medium";
        QTest::newRow("next turn") << "next"
                                   << "Turn: 1";
        QTest::newRow("next five turns") << "next five"
                                         << "Turn: 5";
        QTest::newRow("colony chosen") << "choose"
                                       << "Colony - Themis 1. 260 Ore. 260 Power. 260 Life Support";
        QTest::newRow("cargo launched")
            << "launch"
            << "Shuttle launched from Themis 1 to SSThea with nothing. Themis 1 now: 9 Shuttles";
        QTest::newRow("refused launch") << "refused launch"
                                        << ""; // no news: the box says it
    }
    void theResultOfAnActionIsNews() {
        QFETCH(QString, action);
        QFETCH(QString, news);
        RunningGame g;
        MainWindow& w = *g.window;
        w.watchWindow()->pauseButton()->click(); // Pause: nothing moves but the action
        const auto click = [](QPushButton* button) { return [button] { button->click(); }; };
        const std::map<QString, std::function<void()>> actions{
            {"build mine", click(w.colonyWindow()->buildNewButton(BuildingKind::Mine))},
            {"dismantle house", click(w.colonyWindow()->dismantleButton(BuildingKind::House))},
            {"fast", click(w.watchWindow()->fastButton())},
            {"medium", click(w.watchWindow()->mediumButton())},
            {"next", click(w.watchWindow()->nextTurnButton())},
            {"next five", click(w.watchWindow()->nextFiveTurnsButton())},
            {"choose",
             [&] {
                 w.colonyWindow()->otherColoniesButton()->click();
                 w.chooserWindow()->coloniesList()->setCurrentRow(0);
                 w.chooserWindow()->okButton()->click();
             }},
            {"launch",
             [&] {
                 addColonyToLists(g.game(), "SSThea");
                 w.showWindow(GameWindowId::Vehicles);
                 QVERIFY(clickEntry(w.vehiclesWindow()->originList(), "Themis 1"));
                 QVERIFY(clickEntry(w.vehiclesWindow()->destinationList(), "SSThea"));
                 w.vehiclesWindow()->launchButton()->click();
             }},
            {"refused launch", click(w.vehiclesWindow()->launchButton())},
        };
        const QString before = lastNews(w);
        actions.at(action)();
        QCOMPARE(lastNews(w), news.isEmpty() ? before : news);
    }

    // At Medium and slower a colony update of the colony shown is news; the turn alone is not,
    // and faster than Medium the clock says nothing at all.
    void theClockTellsOnlyWhatTheColonyMade_data() {
        QTest::addColumn<int>("speedButton");
        QTest::addColumn<bool>("told");
        QTest::newRow("Medium") << 3 << true;
        QTest::newRow("Slow") << 5 << true;
        QTest::newRow("Med. Fast") << 2 << false;
        QTest::newRow("Fast") << 1 << false;
    }
    void theClockTellsOnlyWhatTheColonyMade() {
        QFETCH(int, speedButton);
        QFETCH(bool, told);
        RunningGame g;
        MainWindow& w = *g.window;
        w.watchWindow()->findChild<QPushButton*>(QStringLiteral("Command%1").arg(speedButton))->click();
        const QString speedNews = lastNews(w);
        const auto tick = [&] {
            QTimerEvent timeout(w.watchWindow()->clock()->timerId());
            QCoreApplication::sendEvent(w.watchWindow()->clock(), &timeout);
        };
        for (int turn = 1; turn <= 9; ++turn)
            tick();
        QCOMPARE(lastNews(w), speedNews); // the turns alone were no news
        tick();
        QCOMPARE(g.state().turnNumber, 10);
        QCOMPARE(lastNews(w), told ? QString("Turn: 10. 260 Ore. 260 Power. 260 Life Support") : speedNews);
    }

    // The bars hold 100 minus the amount, as the game says; a reader hears and sets the amount
    // the label beside the bar shows, and Increase loads more.
    void cargoBarsSpeakTheAmount_data() {
        QTest::addColumn<CargoBar>("bar");
        QTest::addColumn<CargoLabel>("amount");
        QTest::newRow("ore") << &VehiclesWindow::oreBar << &VehiclesWindow::oreAmountLabel;
        QTest::newRow("power") << &VehiclesWindow::powerBar << &VehiclesWindow::powerAmountLabel;
        QTest::newRow("life support")
            << &VehiclesWindow::lifeSupportBar << &VehiclesWindow::lifeSupportAmountLabel;
        QTest::newRow("humans") << &VehiclesWindow::humansBar << &VehiclesWindow::humansAmountLabel;
    }
    void cargoBarsSpeakTheAmount() {
        QFETCH(CargoBar, bar);
        QFETCH(CargoLabel, amount);
        CargoBarOpen g(bar, amount);
        QVERIFY(g.bar != nullptr && g.amount != nullptr && g.item != nullptr);
        QAccessibleValueInterface* value = g.item->valueInterface();
        QVERIFY(value != nullptr);
        QCOMPARE(g.item->role(), QAccessible::ScrollBar);
        QCOMPARE(value->minimumValue().toInt(), 0);
        QCOMPARE(value->maximumValue().toInt(), 100);

        // Nothing loaded at the start: the bar holds 100.
        QCOMPARE(g.bar->value(), 100);
        QCOMPARE(value->currentValue().toInt(), 0);
        QCOMPARE(g.item->text(QAccessible::Value), QString("0"));

        // The thumb moved by the mouse: the reader hears what the label shows.
        g.bar->setValue(63);
        QCOMPARE(g.shownAmount(), 37);
        QCOMPARE(value->currentValue().toInt(), 37);
        QCOMPARE(g.item->text(QAccessible::Value), QString("37"));

        // The reader sets an amount: the bar holds 100 minus it, and the label shows it.
        value->setCurrentValue(80);
        QCOMPARE(g.bar->value(), 20);
        QCOMPARE(g.shownAmount(), 80);

        QAccessibleActionInterface* actions = g.item->actionInterface();
        QVERIFY(actions != nullptr);
        QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::increaseAction()));
        QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::decreaseAction()));
        actions->doAction(QAccessibleActionInterface::increaseAction());
        QCOMPARE(g.shownAmount(), 81);
        QCOMPARE(value->currentValue().toInt(), 81);
        actions->doAction(QAccessibleActionInterface::decreaseAction());
        actions->doAction(QAccessibleActionInterface::decreaseAction());
        QCOMPARE(g.shownAmount(), 79);
        QCOMPARE(g.bar->value(), 21);

        // The reader is told the keys that do the same, and each does it.
        const std::pair<QString, int> bindings[] = {{QAccessibleActionInterface::increaseAction(), +1},
                                                    {QAccessibleActionInterface::decreaseAction(), -1}};
        QCOMPARE(actions->keyBindingsForAction(bindings[0].first), QStringList{"Up"});
        QCOMPARE(actions->keyBindingsForAction(bindings[1].first), QStringList{"Down"});
        for (const auto& [action, step] : bindings) {
            for (const QString& binding : actions->keyBindingsForAction(action)) {
                const QKeySequence keys = QKeySequence::fromString(binding);
                QCOMPARE(keys.count(), 1);
                const int before = g.shownAmount();
                QTest::keyClick(g.bar, keys[0].key(), keys[0].keyboardModifiers());
                QVERIFY2(g.shownAmount() == before + step, qPrintable(binding));
            }
        }

        // At the ends the amount stays within 0 to 100.
        value->setCurrentValue(100);
        actions->doAction(QAccessibleActionInterface::increaseAction());
        QCOMPARE(value->currentValue().toInt(), 100);
        QCOMPARE(g.bar->value(), 0);
    }

    // A bar that the keyboard reaches is drawn so, and says so.
    void aFocusedCargoBarShowsIt() {
        CargoBarOpen g(&VehiclesWindow::powerBar, &VehiclesWindow::powerAmountLabel);
        QVERIFY(QTest::qWaitForWindowActive(g.window.get()));
        QScrollBar* before = g.window->vehiclesWindow()->oreBar();
        before->setFocus(Qt::TabFocusReason);
        const QImage unfocused = g.bar->grab().toImage();
        QVERIFY(!g.item->state().focused);
        QTest::keyClick(before, Qt::Key_Tab);
        QVERIFY(g.bar->hasFocus());
        QVERIFY(g.item->state().focused);
        QVERIFY2(g.bar->grab().toImage() != unfocused,
                 "a focused cargo bar looks the same as an unfocused one");
    }

    void messageBoxesAreReadAsAlerts_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("buttons");
        // What the icon shows, for a reader that cannot see it.
        QTest::addColumn<QString>("description");
        // What Enter presses; a question answered so goes on with the game.
        QTest::addColumn<QString>("defaultButton");
        QTest::newRow("report") << int(MessageKind::Report) << 1 << "Information"
                                << "OK";
        QTest::newRow("question") << int(MessageKind::Question) << 2 << "Question"
                                  << "&Yes";
        QTest::newRow("warning") << int(MessageKind::Warning) << 1 << "Warning"
                                 << "OK";
        QTest::newRow("plain") << int(MessageKind::Plain) << 1 << ""
                               << "OK";
    }
    void messageBoxesAreReadAsAlerts() {
        QFETCH(int, kind);
        QFETCH(int, buttons);
        QFETCH(QString, description);
        QFETCH(QString, defaultButton);
        RunningGame g;
        BoxAnswerer answerer;
        QAccessible::Role role = QAccessible::NoRole;
        QString name;
        QString value;
        QString spokenKind;
        QStringList buttonNames;
        QString enterPresses;
        answerer.onSeen = [&](const BoxAnswerer::Seen&) {
            auto* shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // A dialog's Enter presses its visible default button.
            for (QAbstractButton* button : shown->buttons()) {
                auto* push = qobject_cast<QPushButton*>(button);
                if (push != nullptr && push->isDefault() && push->isVisible()) enterPresses += push->text();
            }
            QAccessibleInterface* box = accessible(shown);
            role = box->role();
            name = box->text(QAccessible::Name);
            value = box->text(QAccessible::Value);
            spokenKind = box->text(QAccessible::Description);
            std::vector<Found> inside;
            walk(box, QString(), inside);
            for (const Found& f : inside)
                if (f.item->role() == QAccessible::Button) buttonNames << f.item->text(QAccessible::Name);
        };
        // Answered by its default button.
        const bool yes = showMessageBox(g.window.get(), MessageKind(kind), "First line.\rSecond line.");
        QCOMPARE(enterPresses, defaultButton);
        QCOMPARE(yes, MessageKind(kind) == MessageKind::Question);
        QCOMPARE(role, QAccessible::AlertMessage);
        QCOMPARE(name, QString("Quenvarra"));
        QCOMPARE(value, QString("First line.\nSecond line."));
        QCOMPARE(spokenKind, description);
        QCOMPARE(buttonNames.size(), buttons);
        for (const QString& button : buttonNames)
            QVERIFY(!button.isEmpty());
    }

    // What a reader hears: the news it is sent, not what the game holds. Each piece of news is
    // a notification appearing with the words, also when the words are those of the last piece,
    // and however many pieces came before it.
    void eachPieceOfNewsIsHeard_data() {
        QTest::addColumn<QStringList>("actions");
        QTest::addColumn<QStringList>("heard");
        QTest::newRow("two builds")
            << QStringList{"build mine", "build mine"}
            << QStringList{"2 Mines Online. 215 Ore. 215 Power. 215 Life Support. 215 Humans",
                           "3 Mines Online. 180 Ore. 180 Power. 180 Life Support. 180 Humans"};
        QTest::newRow("the same words twice")
            << QStringList{"pause", "pause"} << QStringList{"Speed: Pause", "Speed: Pause"};
        QTest::newRow("a build, then a turn")
            << QStringList{"build mine", "next"}
            << QStringList{"2 Mines Online. 215 Ore. 215 Power. 215 Life Support. 215 Humans", "Turn: 1"};
        // More pieces in a row than the news has notifications to show them on, each heard anew.
        QTest::newRow("six in a row, the same words and different")
            << QStringList{"pause", "pause", "build mine", "next", "pause", "pause"}
            << QStringList{"Speed: Pause",
                           "Speed: Pause",
                           "2 Mines Online. 215 Ore. 215 Power. 215 Life Support. 215 Humans",
                           "Turn: 1",
                           "Speed: Pause",
                           "Speed: Pause"};
    }
    void eachPieceOfNewsIsHeard() {
        QFETCH(QStringList, actions);
        QFETCH(QStringList, heard);
        ListenedGame g;
        MainWindow& w = *g.window;
        const std::map<QString, QPushButton*> buttons{
            {"build mine", w.colonyWindow()->buildNewButton(BuildingKind::Mine)},
            {"pause", w.watchWindow()->pauseButton()},
            {"next", w.watchWindow()->nextTurnButton()},
        };
        for (const QString& action : actions)
            buttons.at(action)->click();
        QCOMPARE(g.reader.news(), heard);
        // The last piece alone is shown: a review of the window reads no old news.
        QCOMPARE(g.reader.mostNewsShownAtOnce(), std::size_t(1));
        // The news is for the reader alone: on the screen it takes no room, and a review of
        // the screen finds nothing of it.
        for (const ReaderEvents::Heard& h : g.reader.heard())
            if (h.role == QAccessible::Notification) QVERIFY2(h.extent.isEmpty(), qPrintable(h.name));
        // A reader that asks finds the latest news shown, and only that: the earlier pieces went.
        QStringList shown;
        for (QWidget* news : w.findChildren<QWidget*>(QStringLiteral("ReaderNews"))) {
            QAccessibleInterface* item = QAccessible::queryAccessibleInterface(news);
            if (item != nullptr && !item->state().invisible) shown << item->text(QAccessible::Name);
        }
        QCOMPARE(shown, QStringList{heard.last()});
    }

    // The speed is said whenever a speed is chosen, the one already set too: the player hears
    // that the press was taken.
    void theSameSpeedChosenAgainIsSpoken_data() {
        QTest::addColumn<WatchButton>("button");
        QTest::addColumn<QString>("heard");
        QTest::newRow("Fast") << &WatchWindow::fastButton << "Speed: Fast";
        QTest::newRow("Med. Fast") << &WatchWindow::medFastButton << "Speed: Med. Fast";
        QTest::newRow("Medium") << &WatchWindow::mediumButton << "Speed: Medium";
        QTest::newRow("Med. Slow") << &WatchWindow::medSlowButton << "Speed: Med. Slow";
        QTest::newRow("Slow") << &WatchWindow::slowButton << "Speed: Slow";
        QTest::newRow("Pause") << &WatchWindow::pauseButton << "Speed: Pause";
    }
    void theSameSpeedChosenAgainIsSpoken() {
        QFETCH(WatchButton, button);
        QFETCH(QString, heard);
        ListenedGame g;
        QPushButton* speed = (g.window->watchWindow()->*button)();
        speed->click();
        g.reader.clear();
        speed->click();
        QCOMPARE(g.reader.news(), QStringList{heard});
    }

    // A box that a turn opens runs the event loop, and the clock's tick arrives inside it; the
    // tick plays no turn then, and the turn it interrupted is told whole once its box is closed:
    // the turn, and on a tenth turn the figures the colony shown changed after the box.
    void aTickInsideATurnsBoxLeavesItsNewsWhole_data() {
        QTest::addColumn<int>("played");   // turns played first, one `>` each
        QTest::addColumn<int>("fromTurn"); // where the clock then stands
        QTest::addColumn<QStringList>("heard");
        QTest::newRow("a tenth turn")
            << 19 << 19 << QStringList{"Turn: 20. 270 Ore. 270 Power. 270 Life Support"};
        QTest::newRow("another turn") << 1 << 20 << QStringList{"Turn: 21"};
    }
    void aTickInsideATurnsBoxLeavesItsNewsWhole() {
        QFETCH(int, played);
        QFETCH(int, fromTurn);
        QFETCH(QStringList, heard);
        ListenedGame g;
        MainWindow& w = *g.window;
        // The first invention is due from turn 20 on, its points already shown: its report is
        // the turn's box.
        g.state().sciencePoints = inventionTable[0].cost;
        for (int turn = 0; turn < played; ++turn)
            w.watchWindow()->nextTurnButton()->click();
        g.state().turnNumber = fromTurn;
        w.watchWindow()->mediumButton()->click(); // the clock runs again
        g.ui.whileOpen = [&](const Box&) { g.tick(); };
        g.reader.clear();
        w.watchWindow()->nextTurnButton()->click();
        QCOMPARE(g.state().turnNumber, fromTurn + 1); // the tick played no turn
        QCOMPARE(g.ui.texts().back(), std::string(inventionTable[0].message));
        QCOMPARE(g.reader.news(), heard);
    }

    // The science points change with the turn; the reader hears the new figure with it, as the
    // screen shows it.
    void theSciencePointsAreSpokenWithTheTurn() {
        ListenedGame g;
        MainWindow& w = *g.window;
        g.state().sciencePoints = 7;
        w.watchWindow()->nextTurnButton()->click();
        QCOMPARE(w.scienceWindow()->sciencePointsLabel()->text(), QString("Science Points - 7"));
        QCOMPARE(g.reader.news(), QStringList{"Turn: 1. Science Points - 7"});
    }

    // The area that holds the game's windows has a name a reader says when it passes into it,
    // and every game window is found inside it.
    void theGameWindowsAreaIsNamed() {
        RunningGame g;
        QAccessibleInterface* mainWindow = accessible(g.window.get());
        QAccessibleInterface* area = accessible(g.window->area());
        QCOMPARE(area->text(QAccessible::Name), QString("Quenvarra game windows"));
        const auto found = findAll(mainWindow, area->role(), QStringLiteral("Quenvarra game windows"));
        QCOMPARE(found.size(), std::size_t(1));
        QCOMPARE(found.front()->object(), g.window->area());
        QVERIFY(findAll(area, QAccessible::Window, QStringLiteral("Watch")).size() == 1);
    }
};

QTEST_MAIN(AccessibilityTest)
#include "test_accessibility.moc"
