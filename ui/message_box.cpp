// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

#include "ui/message_box.h"

#include "ui/event_watch.h"
#include "ui/qt_text.h"
#include "ui/screen_fit.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QTimer>

#include <algorithm>

QString boxText(std::string_view text) {
    QString shown = qtText(text);
    shown.replace(QChar(13), QChar(10));
    return shown;
}

namespace {

QMargins largerEdges(const QMargins& a, const QMargins& b) {
    return {std::max(a.left(), b.left()), std::max(a.top(), b.top()), std::max(a.right(), b.right()),
            std::max(a.bottom(), b.bottom())};
}

// Holds every key meant for the box, wherever in it the keyboard is, until its timer lets them
// in. It watches the whole program, because a mnemonic (Alt+N) reaches a button as a shortcut
// event before any key event does.
class KeyGuard : public QObject {
public:
    explicit KeyGuard(QWidget* box) : QObject(box), box_(box), open_(new QTimer(this)) {
        open_->setObjectName(QString::fromLatin1(boxKeyGuardName));
        open_->setSingleShot(true);
        open_->setInterval(boxKeyGuardMilliseconds);
        connect(open_, &QTimer::timeout, this, [this] { qApp->removeEventFilter(this); });
    }
    // From the moment the box is shown.
    void start() {
        if (open_->isActive()) return;
        qApp->installEventFilter(this);
        open_->start();
    }
    ~KeyGuard() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
            break;
        default:
            return false;
        }
        auto* widget = qobject_cast<QWidget*>(watched);
        return widget != nullptr && widget->window() == box_;
    }

private:
    QWidget* box_;
    QTimer* open_;
};

// Qt makes a box as tall as its text, however short the screen. One taller than the screen's
// available area shows its text in a scrolling pane instead, so that its buttons stay on
// screen; every other box is Qt's own.
class GameBox : public QMessageBox {
public:
    explicit GameBox(QWidget* parent) : QMessageBox(parent), keyGuard_(new KeyGuard(this)) {
        // Until the window manager has framed the box, its frame is a guess.
        whenFramed(this, [this] { fitOnScreen(); });
    }

protected:
    void showEvent(QShowEvent* event) override {
        // Sizes the box to its text and centres it over its parent.
        QMessageBox::showEvent(event);
        if (!event->spontaneous()) {
            keyGuard_->start();
            fitOnScreen();
        }
    }

private:
    void fitOnScreen() {
        const QScreen* shownOn = screen();
        if (shownOn == nullptr) return;
        const QRect available = shownOn->availableGeometry();
        // The guess: the main window's frame, the same window manager's.
        QMargins edges = frameEdges(this);
        if (parentWidget() != nullptr) edges = largerEdges(edges, frameEdges(parentWidget()->window()));
        const QSize room = available.size().shrunkBy(edges);
        if (pane_ == nullptr && (height() <= room.height() || !scrollText())) return;
        setFixedSize(std::min(width(), room.width()), room.height());
        // move() places the frame.
        move(frameInside(geometry().marginsAdded(edges), available).topLeft());
    }

    // Moves the text into a pane that scrolls, and widens the box by the pane's scroll bar.
    bool scrollText() {
        auto* grid = qobject_cast<QGridLayout*>(layout());
        QLabel* text = textLabel();
        if (grid == nullptr || text == nullptr) return false;
        int row = 0, column = 0, rows = 0, columns = 0;
        grid->getItemPosition(grid->indexOf(text), &row, &column, &rows, &columns);
        pane_ = new QScrollArea(this);
        pane_->setFrameShape(QFrame::NoFrame);
        pane_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        pane_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        pane_->setWidgetResizable(true);
        grid->removeWidget(text);
        pane_->setWidget(text);
        grid->addWidget(pane_, row, column, rows, columns);
        // Qt sizes a box to its whole text again at each request to lay it out: not this one.
        dropEvents(this, QEvent::LayoutRequest);
        // The text keeps its width, and so its lines.
        setFixedWidth(width() + pane_->verticalScrollBar()->sizeHint().width());
        return true;
    }

    // Qt names no way to the label that shows the box's text; it is the box's one label that
    // shows text() (the icon's shows a picture).
    QLabel* textLabel() const {
        if (text().isEmpty()) return nullptr;
        for (QLabel* label : findChildren<QLabel*>())
            if (label->text() == text()) return label;
        return nullptr;
    }

    KeyGuard* keyGuard_;
    QScrollArea* pane_ = nullptr;
};

} // namespace

bool showMessageBox(QWidget* parent, MessageKind kind, std::string_view text) {
    GameBox box(parent);
    box.setWindowTitle(QString::fromLatin1(boxTitle));
    box.setTextFormat(Qt::PlainText);
    box.setText(boxText(text));
    box.setWindowModality(Qt::ApplicationModal);
    // The icon is all that tells a report from a warning; a screen reader hears it as the
    // box's description instead.
    struct KindLook {
        MessageKind kind;
        QMessageBox::Icon icon;
        const char* spoken;
    };
    constexpr KindLook looks[] = {
        {MessageKind::Report, QMessageBox::Information, "Information"},
        {MessageKind::Question, QMessageBox::Question, "Question"},
        {MessageKind::Warning, QMessageBox::Warning, "Warning"},
        {MessageKind::Plain, QMessageBox::NoIcon, ""},
    };
    for (const KindLook& look : looks) {
        if (look.kind != kind) continue;
        box.setIcon(look.icon);
        box.setAccessibleDescription(QString::fromLatin1(look.spoken));
    }
    if (kind == MessageKind::Question) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
    }
    const int answer = box.exec();
    return kind == MessageKind::Question && answer == QMessageBox::Yes;
}
