// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

#include "windows/main_window.h"

#include "rules/start_up.h"
#include "ui/after_first_paint.h"
#include "ui/game_window.h"
#include "ui/screen_fit.h"
#include "ui/title_bar_icons.h"
#include "ui/twips.h"
#include "ui/window_focus.h"
#include "windows/chooser_window.h"
#include "windows/colony_window.h"
#include "windows/command_center.h"
#include "windows/explore_window.h"
#include "windows/help_window.h"
#include "windows/science_window.h"
#include "windows/vehicles_window.h"
#include "windows/watch_window.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScreen>

namespace {

// Where start-up puts the three fixed windows, in twips.
constexpr int fixedMargin = 40;
constexpr int belowColonyGap = 80;
constexpr int besideColonyGap = 200;
// The fixed layout needs 12032 x 8276 twips; keep a small margin around it.
constexpr int areaWidth = 12032 + 240;
constexpr int areaHeight = 8276 + 240;

// The main area asks for the whole layout and its margin. On a screen too small for that it
// takes what there is, and less at the player's wish, and scrolls to the windows past its edges.
class MainArea : public QMdiArea {
public:
    using QMdiArea::QMdiArea;
    QSize sizeHint() const override { return twipsSize(areaWidth, areaHeight); }
};

} // namespace

class MainWindow::Host final : public WindowHost {
public:
    explicit Host(MainWindow& main) : main_(main) {}
    void adopt(GameWindow* window) override { main_.adopt(window); }
    void present(GameWindow* window) override { main_.present(window); }
    void showWindow(GameWindowId id) override { main_.showWindow(id); }

private:
    MainWindow& main_;
};

MainWindow::MainWindow(GameSession& session)
    : session_(session), host_(std::make_unique<Host>(*this)), area_(new MainArea(this)) {
    // Before the first sub-window: each would decode the title-bar pictures anew.
    cacheTitleBarIcons();
    setObjectName(QStringLiteral("MDIForm1"));
    setWindowTitle(QStringLiteral("Quenvarra"));
    area_->setObjectName(QStringLiteral("MDIClient"));
    area_->setAccessibleName(QStringLiteral("Quenvarra game windows"));
    area_->setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
    // A window dragged past the edge of the area can be scrolled back into sight.
    area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(area_);
    buildMenus();

    // The three fixed windows, kept for the whole run, each following the notices it shows.
    // The others that start-up loads come later (loadHiddenWindows).
    colonyWindow_ = new ColonyWindow(game(), *host_);
    commandCenter_ = new CommandCenter(game(), *host_);
    watchWindow_ = new WatchWindow(game(), *host_);
    for (GameWindow* window : std::initializer_list<GameWindow*>{colonyWindow_, commandCenter_, watchWindow_})
        adopt(window);
    connect(&session_, &GameSession::colonyUpdated, colonyWindow_, &ColonyWindow::colonyUpdated);
    connect(&session_, &GameSession::buildingCountChanged, colonyWindow_,
            &ColonyWindow::buildingCountChanged);
    connect(&session_, &GameSession::stocksChanged, colonyWindow_, &ColonyWindow::stocksChanged);
    connect(&session_, &GameSession::colonyChosen, colonyWindow_, &ColonyWindow::colonyChosen);
    connect(&session_, &GameSession::turnShown, watchWindow_, &WatchWindow::turnShown);
    connect(&session_, &GameSession::clockIntervalApplied, watchWindow_, &WatchWindow::clockIntervalApplied);

    placeOnScreen();
}

void MainWindow::placeOnScreen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        resize(sizeHint());
        return;
    }
    // The whole layout where the screen has room for it, else as much as it has, centred.
    const QRect available = screen->availableGeometry();
    resize(sizeHint().boundedTo(available.size()));
    QRect frame = frameGeometry();
    frame.moveCenter(available.center());
    move(frameInside(frame, available).topLeft());
    // The window manager's frame is known only once the window is on screen.
    keepFrameOnScreen(this);
}

MainWindow::~MainWindow() {
    // Every window holds a reference to host_. As Qt children they would go only in ~QWidget,
    // after host_ is destroyed; they go here, while it is whole. Notices sent meanwhile reach
    // none of them, half torn down as they are.
    disconnect(&session_, nullptr, this, nullptr);
    for (const QMdiSubWindow* sub : area_->subWindowList())
        if (sub->widget() != nullptr) disconnect(&session_, nullptr, sub->widget(), nullptr);
    delete area_;
    showBusy(false);
}

void MainWindow::showEvent(QShowEvent* event) {
    // The busy pointer goes up with the main window, so that it is on screen while the first
    // paint and start-up run, and comes down when the opening story asks for the player.
    if (!game().started) showBusy(true);
    QMainWindow::showEvent(event);
}

void MainWindow::showBusy(bool busy) {
    if (busy == busy_) return;
    busy_ = busy;
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void MainWindow::buildMenus() {
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    QAction* exit = file->addAction(QStringLiteral("E&xit"));
    exit->setObjectName(QStringLiteral("mnuExit"));
    connect(exit, &QAction::triggered, this, [this] {
        if (confirmQuit(game())) game().ui.endProgram();
    });

    QMenu* windows = menuBar()->addMenu(QStringLiteral("&Windows"));
    windows->setObjectName(QStringLiteral("mnuWindows"));
    const std::tuple<const char*, const char*, GameWindowId> entries[] = {
        {"&Vehicles", "mnuVehicles", GameWindowId::Vehicles},
        {"&Explore", "mnuExplore", GameWindowId::Explore},
        {"&Science", "mnuScience", GameWindowId::Science},
    };
    for (const auto& [caption, name, id] : entries) {
        QAction* action = windows->addAction(QString::fromLatin1(caption));
        action->setObjectName(QString::fromLatin1(name));
        connect(action, &QAction::triggered, this, [this, id = id] { showWindow(id); });
    }

    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    QAction* helpEntry = help->addAction(QStringLiteral("Help!"));
    helpEntry->setObjectName(QStringLiteral("mnuHelpHelp"));
    connect(helpEntry, &QAction::triggered, this, [this] { showWindow(GameWindowId::Help); });
    QAction* mail = help->addAction(QStringLiteral("E-Mail"));
    mail->setObjectName(QStringLiteral("mnuEMail"));
    connect(mail, &QAction::triggered, this, [this] { showContactAddress(game()); });
}

void MainWindow::startUp() {
    showBusy(true);

    present(colonyWindow_);
    placeAt(colonyWindow_, fixedMargin, fixedMargin);

    present(commandCenter_);
    placeAt(commandCenter_, fixedMargin, colonyWindow_->design().innerHeight + belowColonyGap);

    present(watchWindow_);
    // The watch window's first load: the windows that events write into are loaded once.
    // Nothing can write into them before the clock starts, so they are built once the
    // fixed windows are on screen, while the player reads the opening story, and at the
    // latest when its first box closes.
    afterFirstPaint({colonyWindow_, commandCenter_, watchWindow_}, this, [this] { loadHiddenWindows(); });
    connect(&session_, &GameSession::boxClosed, this, &MainWindow::loadHiddenWindows,
            Qt::SingleShotConnection);
    // The game starts once the fixed windows are loaded, before the opening story: the story's
    // boxes run the event loop, and every window built from then on (the hidden ones first)
    // finds the first colony with its starting values, founded and current. The colony
    // window's captions show those values from its layout table already.
    startGame(game());
    showBusy(false);
    tellOpeningStory(game());

    placeAt(watchWindow_, colonyWindow_->design().innerWidth + besideColonyGap, fixedMargin);
    watchWindow_->startClock();
}

void MainWindow::loadHiddenWindows() {
    if (chooserWindow_ != nullptr) return;
    chooserWindow_ = new ChooserWindow(game(), *host_);
    vehiclesWindow_ = new VehiclesWindow(game(), *host_);
    exploreWindow_ = new ExploreWindow(game(), *host_);
    scienceWindow_ = new ScienceWindow(game(), *host_);
    for (GameWindow* window :
         std::initializer_list<GameWindow*>{chooserWindow_, vehiclesWindow_, exploreWindow_, scienceWindow_})
        adopt(window);
    // Start-up never shows the chooser: it stays below every window that has been shown.
    subWindowOf(chooserWindow_)->lower();
    // A founded colony joins the lists in this order: both vehicles lists, the explore
    // window's two colony lists, then the chooser. The fixed windows follow none of these.
    connect(&session_, &GameSession::colonyFounded, vehiclesWindow_, &VehiclesWindow::colonyFounded);
    connect(&session_, &GameSession::colonyFounded, exploreWindow_, &ExploreWindow::colonyFounded);
    connect(&session_, &GameSession::planetExplorable, exploreWindow_, &ExploreWindow::planetExplorable);
    connect(&session_, &GameSession::criusOpened, exploreWindow_, &ExploreWindow::criusOpened);
    connect(&session_, &GameSession::colonyFounded, chooserWindow_, &ChooserWindow::colonyFounded);
    connect(&session_, &GameSession::sciencePointsShown, scienceWindow_, &ScienceWindow::sciencePointsShown);
    connect(&session_, &GameSession::inventionMade, scienceWindow_, &ScienceWindow::inventionMade);
    // Their first load: each shown and hidden again at once; the explore window's centres it
    // in the main area.
    for (GameWindow* window :
         std::initializer_list<GameWindow*>{vehiclesWindow_, exploreWindow_, scienceWindow_}) {
        if (window == exploreWindow_) centre(window);
        present(window);
        subWindowOf(window)->hide();
    }
}

HelpWindow* MainWindow::helpWindow() const {
    return helpWindow_;
}

QMdiSubWindow* MainWindow::subWindowOf(const QWidget* window) const {
    return window ? qobject_cast<QMdiSubWindow*>(window->parentWidget()) : nullptr;
}

void MainWindow::adopt(GameWindow* window) {
    const WindowDesign& design = window->design();
    Qt::WindowFlags flags = Qt::SubWindow;
    if (design.fixed)
        flags |= Qt::FramelessWindowHint;
    else
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint;
    // The sub-window offers no Size and no resize grips for a fixed-size dialog.
    if (design.fixedSize) flags |= Qt::MSWindowsFixedSizeDialogHint;
    QMdiSubWindow* sub = area_->addSubWindow(window, flags);
    window->keepFixedSize();
    sub->setAttribute(Qt::WA_DeleteOnClose, design.close == CloseMeans::Destroy);
    sub->setWindowIcon(windowIcon());
    keepKeyboardOnShownWindows(sub);
    sub->adjustSize();
    sub->move(twips(design.left), twips(design.top));
    sub->hide();
}

void MainWindow::present(GameWindow* window) {
    QMdiSubWindow* sub = subWindowOf(window);
    if (sub == nullptr) return;
    if (sub->isHidden()) renewForReader(sub);
    window->show();
    sub->show();
    sub->raise();
    area_->setActiveSubWindow(sub);
}

void MainWindow::placeAt(GameWindow* window, int left, int top) {
    if (QMdiSubWindow* sub = subWindowOf(window)) sub->move(twips(left), twips(top));
}

void MainWindow::centre(GameWindow* window) {
    if (QMdiSubWindow* sub = subWindowOf(window)) {
        const QSize outer = sub->frameGeometry().size();
        const QSize main = area_->viewport()->size();
        sub->move(main.width() / 2 - outer.width() / 2, main.height() / 2 - outer.height() / 2);
    }
}

void MainWindow::showWindow(GameWindowId id) {
    switch (id) {
    case GameWindowId::Colony:
        present(colonyWindow_);
        break;
    case GameWindowId::CommandCenter:
        present(commandCenter_);
        break;
    case GameWindowId::Watch:
        present(watchWindow_);
        break;
    case GameWindowId::Chooser:
        present(chooserWindow_);
        break;
    case GameWindowId::Vehicles:
        present(vehiclesWindow_);
        break;
    case GameWindowId::Explore:
        present(exploreWindow_);
        break;
    case GameWindowId::Science:
        present(scienceWindow_);
        break;
    case GameWindowId::Help:
        // The help window is unloaded by its OK and built anew when shown again.
        if (helpWindow_.isNull()) {
            helpWindow_ = new HelpWindow(game(), *host_);
            adopt(helpWindow_);
        }
        present(helpWindow_);
        break;
    }
}
