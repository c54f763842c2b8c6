// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

#include "ui/layout.h"

#include "ui/amount_bar.h"
#include "ui/game_frame.h"
#include "ui/pictures.h"
#include "ui/shape_widget.h"
#include "ui/spoken_result.h"
#include "ui/twips.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

namespace {

// A label of a layout table, with what its rows say of it beyond the caption. setCaption reads
// this on every turn: kept here, it costs a glance, where a property of the label would be
// looked for among all of QWidget's own properties first.
class TableLabel : public QLabel {
    Q_OBJECT
public:
    TableLabel(const QString& caption, QWidget* parent) : QLabel(caption, parent) {}

    // What it shows, if it shows a figure ("Ore stock"): it is read "Ore stock: 250 Ore".
    QString figure;
    // As wide as its caption, whatever the caption.
    bool autoSize = false;
    // A caption whose words the next label's name says.
    bool passedOver = false;
};

QWidget* makeControl(const ControlRow& row, QWidget* parent) {
    const QString caption = QString::fromUtf8(row.caption ? row.caption : "");
    switch (row.kind) {
    case Control::Label: {
        auto* label = new TableLabel(caption, parent);
        label->setTextFormat(Qt::PlainText);
        if (row.style & look::White) paintBackground(label, Qt::white);
        if (row.style & look::LightGrey) paintBackground(label, lightGrey);
        return label;
    }
    case Control::Button:
        return new QPushButton(caption, parent);
    case Control::Frame:
        return new GameFrame(caption, parent);
    case Control::List:
    case Control::SortedList: {
        auto* list = new QListWidget(parent);
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        list->setSortingEnabled(row.kind == Control::SortedList);
        return list;
    }
    case Control::VScroll: {
        QScrollBar* bar =
            (row.style & look::Amount) ? new AmountBar(parent) : new QScrollBar(Qt::Vertical, parent);
        bar->setRange(0, 100);
        // The game's scroll bars are tab stops: the arrow keys move them.
        bar->setFocusPolicy(Qt::StrongFocus);
        return bar;
    }
    case Control::Option:
        return new QRadioButton(caption, parent);
    case Control::Shape:
        return new ShapeWidget(parent, row.style & look::Filled);
    case Control::Image:
        return new PictureBox(parent);
    case Control::TextBox: {
        auto* box = new QPlainTextEdit(caption, parent);
        box->setReadOnly(true);
        box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        // The text wraps at the box's width: there is never anything to scroll sideways to.
        box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        return box;
    }
    }
    return nullptr;
}

QString figureName(const TableLabel* label) {
    return label->figure + QStringLiteral(": ") + label->text().trimmed();
}

// A caption whose words the next label's name says: in the tree, but not shown to a reader, so
// that a review of the window reads "Turn: 10", not "Turn: Turn: 10".
class PassedOverCaption : public QAccessibleWidget {
public:
    explicit PassedOverCaption(QWidget* label) : QAccessibleWidget(label, QAccessible::StaticText) {}
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.invisible = true;
        return s;
    }
};

QAccessibleInterface* passedOverInterface(const QString& className, QObject* object) {
    if (className != QLatin1String(TableLabel::staticMetaObject.className()) ||
        !static_cast<TableLabel*>(object)->passedOver)
        return nullptr;
    return new PassedOverCaption(static_cast<QWidget*>(object));
}

QString objectNameOf(const char* key) {
    QString name = QString::fromLatin1(key);
    const auto bracket = name.indexOf(QLatin1Char('('));
    return bracket < 0 ? name : name.left(bracket);
}

void applyName(QWidget* widget, const AccessibleName& row) {
    const QString name = QString::fromUtf8(row.name);
    auto* label = qobject_cast<TableLabel*>(widget);
    if (label != nullptr && row.description == nullptr) {
        if (name.isEmpty()) {
            label->passedOver = true;
            // An interface made for the label before it was marked is made anew.
            QAccessibleInterface* made = QAccessible::queryAccessibleInterface(label);
            if (dynamic_cast<PassedOverCaption*>(made) == nullptr)
                QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
            return;
        }
        label->figure = name;
        label->setAccessibleName(figureName(label));
        return;
    }
    widget->setAccessibleName(name);
    if (row.description != nullptr) widget->setAccessibleDescription(QString::fromUtf8(row.description));
    // A scroll area's own bars are read with the name of what they scroll.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(widget)) {
        area->verticalScrollBar()->setAccessibleName(name);
        area->horizontalScrollBar()->setAccessibleName(name);
    }
}

} // namespace

Controls buildControls(QWidget* window, std::span<const ControlRow> rows,
                       std::span<const AccessibleName> names) {
    // Installing a factory again is harmless: Qt keeps each one once.
    QAccessible::installFactory(passedOverInterface);
    Controls controls;
    for (const ControlRow& row : rows) {
        QWidget* parent = window;
        if (row.parent != nullptr) parent = controls.get<QWidget>(row.parent);
        QWidget* widget = makeControl(row, parent);
        widget->setObjectName(objectNameOf(row.name));
        widget->setFont(gameFont(row.points));
        widget->setGeometry(twipsRect(row.left, row.top, row.width, row.height));
        if (row.style & look::AutoSize) {
            widget->adjustSize();
            widget->resize(widget->width(), twips(row.height));
            if (auto* label = qobject_cast<TableLabel*>(widget)) label->autoSize = true;
        }
        controls.add(QString::fromLatin1(row.name), widget);
    }
    // Tab follows the table, whatever frame holds a control, as the game's tab order does.
    QWidget* previous = nullptr;
    for (const ControlRow& row : rows) {
        QWidget* widget = controls.find(QString::fromLatin1(row.name));
        if ((widget->focusPolicy() & Qt::TabFocus) == 0) continue;
        if (previous != nullptr) QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
    for (const AccessibleName& row : names)
        applyName(controls.get<QWidget>(row.control), row);
    return controls;
}

void setCaption(QWidget* widget, const QString& text) {
    auto* label = qobject_cast<QLabel*>(widget);
    if (label == nullptr) return;
    SpokenResult::noteCaption(label);
    label->setText(text);
    auto* tableLabel = qobject_cast<TableLabel*>(label);
    if (tableLabel == nullptr) return;
    if (!tableLabel->figure.isEmpty()) label->setAccessibleName(figureName(tableLabel));
    if (tableLabel->autoSize) label->resize(label->sizeHint().width(), label->height());
}

#include "layout.moc"
