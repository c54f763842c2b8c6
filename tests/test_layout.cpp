// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

// Captions of the layout builder's labels and the layout requests they cause: an auto-size
// label follows its text in width and keeps its height, a fixed label keeps its size, and a
// game window that keeps its fixed size drops the request to lay it out again that every new
// caption posts (in the main area its sub-window would answer each by working out its title
// once more, on every turn of the clock).

#include "ui/game_window.h"
#include "ui/layout.h"
#include "ui/twips.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>

namespace {

constexpr ControlRow captionControls[] = {
    {Control::Label, "Label1", "Turn:", 96, 96, 744, 348, nullptr, normalPoints, look::AutoSize},
    {Control::Label, "Label2", "Science Points - 10", 96, 600, 2820, 360},
};

constexpr WindowDesign plainDesign{"Form99", "Plain", 0, 0, 3000, 1500, true};

class NoHost : public WindowHost {
public:
    void adopt(GameWindow*) override {}
    void present(GameWindow*) override {}
    void showWindow(GameWindowId) override {}
};

// Counts what reaches a widget past every filter installed after this one.
class Seen : public QObject {
public:
    explicit Seen(QWidget* widget) { widget->installEventFilter(this); }
    int layoutRequests = 0;
    int mousePresses = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::LayoutRequest) ++layoutRequests;
        if (event->type() == QEvent::MouseButtonPress) ++mousePresses;
        return false;
    }
};

} // namespace

class LayoutTest : public QObject {
    Q_OBJECT
private slots:
    void autoSizeLabelsFollowTheirCaption() {
        QWidget window;
        const Controls c = buildControls(&window, captionControls);
        auto* label = c.get<QLabel>("Label1");
        const int height = twips(348);
        QCOMPARE(label->height(), height);

        setCaption(label, QStringLiteral("A much longer caption than before"));
        QCOMPARE(label->text(), QStringLiteral("A much longer caption than before"));
        QCOMPARE(label->width(), label->sizeHint().width());
        QCOMPARE(label->height(), height);
        const int wide = label->width();

        setCaption(label, QStringLiteral("1"));
        QCOMPARE(label->width(), label->sizeHint().width());
        QVERIFY(label->width() < wide);
        QCOMPARE(label->height(), height);
    }

    void fixedLabelsKeepTheirSize() {
        QWidget window;
        const Controls c = buildControls(&window, captionControls);
        auto* label = c.get<QLabel>("Label2");
        const QSize designed = twipsRect(96, 600, 2820, 360).size();
        QCOMPARE(label->size(), designed);
        setCaption(label, QStringLiteral("Science Points - 123456789"));
        QCOMPARE(label->size(), designed);
    }

    void aWindowKeepingItsSizeDropsOnlyLayoutRequests_data() {
        QTest::addColumn<bool>("keep");
        QTest::newRow("as built") << false;
        QTest::newRow("keeping its size") << true;
    }
    void aWindowKeepingItsSizeDropsOnlyLayoutRequests() {
        QFETCH(bool, keep);
        NoHost host;
        GameWindow window(plainDesign, host);
        const Controls c = buildControls(&window, captionControls);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCoreApplication::sendPostedEvents();
        const Seen seen(&window);
        if (keep) window.keepFixedSize();
        const QSize fixed = window.size();

        setCaption(c.get<QLabel>("Label1"), QStringLiteral(" 1234"));
        QCoreApplication::sendPostedEvents();
        QTest::mouseClick(&window, Qt::LeftButton);

        QCOMPARE(seen.layoutRequests, keep ? 0 : 1);
        QCOMPARE(seen.mousePresses, 1);
        QCOMPARE(window.size(), fixed);
        QCOMPARE(c.get<QLabel>("Label1")->text(), QStringLiteral(" 1234"));
    }
};

QTEST_MAIN(LayoutTest)
#include "test_layout.moc"
