// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

#include "ui/amount_bar.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace {

// What a screen reader finds in an amount bar: a scroll bar whose value is the amount.
class AmountBarAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit AmountBarAccessible(AmountBar* bar) : QAccessibleWidget(bar, QAccessible::ScrollBar) {}

    // The value interface is a second base with its own address inside this object, so the cast
    // must come before the pointer becomes void*; otherwise the caller would read the wrong base.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // The reader is told the amount, not the bar's own value: with a range of 0 to 50 and a value
    // of 20, it gets 30.
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return QString::number(bar()->amount());
        return QAccessibleWidget::text(t);
    }

    QVariant currentValue() const override { return bar()->amount(); }
    // The bar clamps a request beyond its range: with 0 to 50, an amount of 60 asks for value -10,
    // which becomes 0, so the amount ends at 50.
    void setCurrentValue(const QVariant& value) override { bar()->setAmount(value.toInt()); }
    QVariant maximumValue() const override { return bar()->maximum() - bar()->minimum(); }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return bar()->singleStep(); }

    QStringList actionNames() const override {
        return QAccessibleWidget::actionNames() << increaseAction() << decreaseAction();
    }
    void doAction(const QString& name) override {
        // The thumb moves up to load more, as the arrow keys move it.
        if (name == increaseAction())
            bar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
        else if (name == decreaseAction())
            bar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        else
            QAccessibleWidget::doAction(name);
    }
    QStringList keyBindingsForAction(const QString& name) const override {
        if (name == increaseAction()) return {QStringLiteral("Up")};
        if (name == decreaseAction()) return {QStringLiteral("Down")};
        return QAccessibleWidget::keyBindingsForAction(name);
    }

private:
    AmountBar* bar() const { return static_cast<AmountBar*>(widget()); }
};

// Qt asks with the object's class name, then with those of its base classes, until a factory
// answers. A nullptr leaves other classes to their own factories, and the name test is what makes
// the cast below valid. Qt keeps the returned interface and deletes it.
QAccessibleInterface* amountBarInterface(const QString& className, QObject* object) {
    if (className != QLatin1String(AmountBar::staticMetaObject.className())) return nullptr;
    return new AmountBarAccessible(static_cast<AmountBar*>(object));
}

} // namespace

AmountBar::AmountBar(QWidget* parent) : QScrollBar(Qt::Vertical, parent) {
    // Installing the same factory again is a no-op, so each bar may ask.
    QAccessible::installFactory(amountBarInterface);
}

void AmountBar::paintEvent(QPaintEvent* event) {
    // The base class paints first, so the focus frame lands on top of the bar, and its painter is
    // done before the one below opens on the same widget.
    QScrollBar::paintEvent(event);
    if (!hasFocus()) return;
    QStylePainter painter(this);
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    focus.backgroundColor = palette().color(QPalette::Window);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
}
