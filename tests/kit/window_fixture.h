#pragma once
// Helpers for tests that drive the real windows offscreen.

#include "kit/scripted_ui.h"

#include "windows/main_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

// A started game in the real main window, with the message boxes taken by the script.
struct RunningGame {
    ScriptedUi boxes;
    std::unique_ptr<MainWindow> window;

    explicit RunningGame(bool startUp = true) : window(std::make_unique<MainWindow>(&boxes)) {
        window->show();
        if (startUp) window->startUp();
    }
    Game& game() { return window->game(); }
    GameState& state() { return window->game().state; }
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

    BoxAnswerer() {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, this, [this] { poll(); });
        timer_.start();
    }

private:
    void poll() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || box == last_) return;
        last_ = box;
        Seen s{box->windowTitle(), box->text(), box->icon(), {}};
        for (QAbstractButton* b : box->buttons())
            s.buttons << b->text();
        const QString want = seen.size() < presses.size() ? presses[seen.size()] : QString();
        seen.push_back(s);
        if (onSeen) onSeen(s);
        QAbstractButton* target = box->defaultButton();
        for (QAbstractButton* b : box->buttons())
            if (!want.isEmpty() && b->text() == want) target = b;
        if (target == nullptr && !box->buttons().isEmpty()) target = box->buttons().first();
        QTimer::singleShot(0, target, [target] { target->click(); });
    }
    QTimer timer_;
    // A QPointer, because the next box may live at the same address as the last one.
    QPointer<QMessageBox> last_;
};

// Runs the event loop for a while, as a modal box would while the player reads it.
inline void spinEvents(int milliseconds) {
    QTest::qWait(milliseconds);
}
