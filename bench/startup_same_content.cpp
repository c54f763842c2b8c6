// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

// Qt's floor for the game's start-up with the same content: a bare program that shows what the
// game shows at its first paint, the main window with the game's menus and main area and the
// three fixed windows with the same widgets, texts, fonts and pictures, and the title-bar icons
// decoded once; then builds the same four windows the game loads hidden after it (the chooser,
// Vehicles, Explore, Science) and leaves them hidden. Every widget is one of Qt's own, made
// once, with no game behind it. What the windows hold was written down from the game's own
// windows by floor_content_dump at build time (floor_content.inc); the building pictures are
// the game's own art, decoded by the same function, and the title-bar icon cache is the game's,
// which any program could have. It reports the same two end points as startup_game.

#include "bench/first_paint.h"
#include "ui/pictures.h"
#include "ui/title_bar_icons.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>

#include <cstdlib>
#include <span>
#include <vector>

namespace {

enum class FloorKind { Label, Picture, Button, Option, Frame, List, Scroll, TextBox, Shape };

struct FloorWindow {
    const char* name;
    const char* title;
    int left; // where its sub-window stands, pixels
    int top;
    int width; // client area, pixels
    int height;
    bool fixed;
    int firstControl; // its rows in floorControls: [firstControl, endControl)
    int endControl;
    unsigned background;
};

struct FloorControl {
    int parent; // a row of floorControls, or -1 for the window
    FloorKind kind;
    int left;
    int top;
    int width;
    int height;
    const char* text; // a list's entries one a line
    double points;
    int background; // 0xRRGGBB painted behind it, or -1
    int picture;    // the building whose picture it shows, or -1
    bool shown;
};

#include "floor_content.inc"

// The order of the colony window's six pictures.
constexpr BuildingKind pictureKinds[] = {BuildingKind::Factory,   BuildingKind::House,
                                         BuildingKind::Mine,      BuildingKind::PowerPlant,
                                         BuildingKind::RecCenter, BuildingKind::Lab};
constexpr int fixedWindows = 3;
// The game's main area asks for the fixed layout and a small margin.
constexpr QSize areaSize(818, 568);

QFont fontOf(double points) {
    QFont font;
    font.setFamilies(floorFontFamilies);
    font.setBold(true);
    font.setPointSizeF(points);
    return font;
}

void paint(QWidget* widget, unsigned rgb) {
    QPalette palette = widget->palette();
    palette.setColor(widget->backgroundRole(), QColor::fromRgb(rgb));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

QWidget* make(const FloorControl& row, QWidget* parent) {
    const QString text = QString::fromUtf8(row.text);
    switch (row.kind) {
    case FloorKind::Label: {
        auto* label = new QLabel(text, parent);
        label->setTextFormat(Qt::PlainText);
        return label;
    }
    case FloorKind::Picture: {
        auto* picture = new QLabel(parent);
        picture->setPixmap(crispPicture(buildingPicture(pictureKinds[row.picture]),
                                        QSize(row.width, row.height), parent->devicePixelRatioF()));
        return picture;
    }
    case FloorKind::Button:
        return new QPushButton(text, parent);
    case FloorKind::Option:
        return new QRadioButton(text, parent);
    case FloorKind::Frame:
        return new QGroupBox(text, parent);
    case FloorKind::List: {
        auto* list = new QListWidget(parent);
        if (!text.isEmpty()) list->addItems(text.split(QLatin1Char('\n')));
        return list;
    }
    case FloorKind::Scroll: {
        auto* bar = new QScrollBar(Qt::Vertical, parent);
        bar->setRange(0, 100);
        return bar;
    }
    case FloorKind::TextBox: {
        auto* box = new QPlainTextEdit(text, parent);
        box->setReadOnly(true);
        return box;
    }
    case FloorKind::Shape: {
        auto* shape = new QFrame(parent);
        shape->setFrameShape(QFrame::Box);
        return shape;
    }
    }
    return nullptr;
}

QWidget* build(const FloorWindow& design) {
    auto* window = new QWidget;
    window->setObjectName(QString::fromLatin1(design.name));
    window->setWindowTitle(QString::fromUtf8(design.title));
    window->setFixedSize(design.width, design.height);
    window->setFont(fontOf(floorWindowPoints));
    paint(window, design.background);
    std::vector<QWidget*> made;
    for (int i = design.firstControl; i < design.endControl; ++i) {
        const FloorControl& row = floorControls[i];
        QWidget* parent = row.parent < 0 ? window : made[std::size_t(row.parent - design.firstControl)];
        QWidget* widget = make(row, parent);
        widget->setGeometry(row.left, row.top, row.width, row.height);
        widget->setFont(fontOf(row.points));
        if (row.background >= 0) paint(widget, unsigned(row.background));
        if (!row.shown) widget->hide();
        made.push_back(widget);
    }
    return window;
}

QMdiSubWindow* adopt(QMdiArea* area, const FloorWindow& design) {
    Qt::WindowFlags flags = Qt::SubWindow;
    flags |= design.fixed ? Qt::FramelessWindowHint
                          : Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                Qt::WindowCloseButtonHint;
    QMdiSubWindow* sub = area->addSubWindow(build(design), flags);
    sub->adjustSize();
    sub->move(design.left, design.top);
    return sub;
}

class MainArea : public QMdiArea {
public:
    using QMdiArea::QMdiArea;
    QSize sizeHint() const override { return areaSize; }
};

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quenvarra"));
    cacheTitleBarIcons();
    QMainWindow main;
    main.setWindowTitle(QStringLiteral("Quenvarra"));
    auto* area = new MainArea(&main);
    area->setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    main.setCentralWidget(area);
    QMenu* file = main.menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("E&xit"));
    QMenu* windows = main.menuBar()->addMenu(QStringLiteral("&Windows"));
    for (const char* entry : {"&Vehicles", "&Explore", "&Science"})
        windows->addAction(QString::fromLatin1(entry));
    QMenu* help = main.menuBar()->addMenu(QStringLiteral("&Help"));
    help->addAction(QStringLiteral("Help!"));
    help->addAction(QStringLiteral("E-Mail"));

    std::vector<QWidget*> fixed;
    for (int i = 0; i < fixedWindows; ++i) {
        QMdiSubWindow* sub = adopt(area, floorWindows[i]);
        sub->show();
        fixed.push_back(sub->widget());
    }
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        main.resize(main.sizeHint().boundedTo(screen->availableGeometry().size()));

    const QuitOnFirstPaint quit{main.menuBar(), area->viewport(), fixed[0], fixed[1], fixed[2]};
    main.show();
    int status = app.exec();
    reportEndPoint();
    if (status == 0) {
        // The four windows the game loads hidden, built from the event loop as the game builds
        // them, and the events that posted handled before the second end point.
        QMetaObject::invokeMethod(
            &app,
            [area] {
                for (const FloorWindow& design : std::span(floorWindows).subspan(fixedWindows))
                    adopt(area, design);
                QMetaObject::invokeMethod(
                    qApp, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
            },
            Qt::QueuedConnection);
        status = QCoreApplication::exec();
        reportEndPoint();
    }
    // Tearing the windows down is not start-up: end here, as the game itself ends.
    std::_Exit(status);
}
