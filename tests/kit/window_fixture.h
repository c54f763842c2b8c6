// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

#pragma once
// Helpers for tests that drive the real windows offscreen.

#include "kit/scripted_ui.h"

#include "ui/desktop_ui.h"
#include "windows/main_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

// The game as the player has it: Qt's own boxes over the main window, the beep, the end.
struct DesktopGame {
    DesktopUi ui;
    GameSession session{ui};
    MainWindow window{session};
    DesktopGame() { ui.boxesOver(&window); }
};

// A started game in the real main window, with the message boxes taken by the script.
struct RunningGame {
    ScriptedUi ui;
    GameSession session{ui};
    std::unique_ptr<MainWindow> window;

    explicit RunningGame(bool startUp = true) : window(std::make_unique<MainWindow>(session)) {
        window->show();
        if (startUp) window->startUp();
    }
    Game& game() { return session.game(); }
    GameState& state() { return session.game().state; }
    Colony& colony(std::string_view key) { return *colonyByKey(state(), key); }
    QMdiSubWindow* sub(const QWidget* w) const { return window->subWindowOf(w); }
    // Visible sub-windows whose content has this object name.
    int openWindowsNamed(const QString& name) const {
        int count = 0;
        for (QMdiSubWindow* s : window->area()->subWindowList())
            if (s->widget() && s->widget()->objectName() == name && s->isVisible()) ++count;
        return count;
    }
    QAction* action(const char* name) const { return window->findChild<QAction*>(QString::fromLatin1(name)); }
};

// Answers real QMessageBoxes as they appear, by polling for the active modal widget: a single
// zero-time timer would miss the second of two boxes in a row.
class BoxAnswerer : public QObject {
public:
    struct Seen {
        QString title;
        QString text;
        QMessageBox::Icon icon;
        QStringList buttons;
    };
    std::vector<Seen> seen;
    // Button to press per box, by its text ("&Yes", "&No", "OK"); empty means the default.
    std::vector<QString> presses;
    // Called for each box as it is answered.
    std::function<void(const Seen&)> onSeen;

    // One box kept open for a while, as a player reading it would: the first whose text begins
    // so. While it is open, whileHeld runs on every look; then `press` is pressed.
    struct Hold {
        QString textStart;
        int milliseconds = 0;
        QString press;
        std::function<void()> whileHeld;
    };
    std::optional<Hold> hold;

    BoxAnswerer() {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, this, [this] { poll(); });
        timer_.start();
    }

private:
    void poll() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) return;
        if (box == last_) {
            keepHolding();
            return;
        }
        last_ = box;
        Seen s{box->windowTitle(), box->text(), box->icon(), {}};
        for (QAbstractButton* b : box->buttons())
            s.buttons << b->text();
        QString want = seen.size() < presses.size() ? presses[seen.size()] : QString();
        const bool holdThis = hold && !holdTaken_ && s.text.startsWith(hold->textStart);
        if (holdThis) want = hold->press;
        seen.push_back(s);
        if (onSeen) onSeen(s);
        QAbstractButton* target = box->defaultButton();
        for (QAbstractButton* b : box->buttons())
            if (!want.isEmpty() && b->text() == want) target = b;
        if (target == nullptr && !box->buttons().isEmpty()) target = box->buttons().first();
        if (holdThis) {
            holdTaken_ = true;
            held_ = target;
            heldFor_.start();
            return;
        }
        QTimer::singleShot(0, target, [target] { target->click(); });
    }
    void keepHolding() {
        if (!holdTaken_ || heldDone_ || held_.isNull()) return;
        if (hold->whileHeld) hold->whileHeld();
        if (heldFor_.elapsed() < hold->milliseconds) return;
        heldDone_ = true;
        QTimer::singleShot(0, held_, [target = held_] { target->click(); });
    }
    QTimer timer_;
    // A QPointer, because the next box may live at the same address as the last one.
    QPointer<QMessageBox> last_;
    QPointer<QAbstractButton> held_;
    bool holdTaken_ = false;
    bool heldDone_ = false;
    QElapsedTimer heldFor_;
};

// How a fixed-size window's frame in the main area can still be resized: by the Size entry of
// its title bar's menu, by resize(), or by a drag at its corner. Empty when it cannot.
inline QString howTheFrameResizes(QMdiSubWindow* frame) {
    const QSize outer = frame->size();
    for (QAction* entry : frame->systemMenu()->actions())
        if (entry->text().remove(QLatin1Char('&')) == QLatin1String("Size") && entry->isVisible() &&
            entry->isEnabled())
            return QStringLiteral("the title bar's menu offers Size");
    frame->resize(outer + QSize(200, 100));
    if (frame->size() != outer) return QStringLiteral("resize() changed the frame");
    const QPoint corner = frame->rect().bottomRight() - QPoint(1, 1);
    QTest::mouseMove(frame, corner); // the frame picks its resize grip on hover
    QTest::mousePress(frame, Qt::LeftButton, {}, corner);
    QTest::mouseMove(frame, corner + QPoint(60, 40));
    QTest::mouseRelease(frame, Qt::LeftButton, {}, corner + QPoint(60, 40));
    if (frame->size() != outer) return QStringLiteral("a drag at the corner changed the frame");
    return {};
}

// Runs the event loop for a while, as a modal box would while the player reads it.
inline void spinEvents(int milliseconds) {
    QTest::qWait(milliseconds);
}
