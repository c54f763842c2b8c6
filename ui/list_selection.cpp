// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

#include "ui/list_selection.h"

#include <QAccessible>
#include <QKeyEvent>

namespace {

// An event filter on the list: it acts only while no entry is selected, and otherwise returns
// false so that the list handles the key itself.
class ChooseWithKeys : public QObject {
public:
    explicit ChooseWithKeys(QListWidget* list) : QObject(list), list_(list) {
        list->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != list_ || event->type() != QEvent::KeyPress) return false;
        // In an empty list End would give row -1, and there would be no item to scroll to.
        if (list_->count() == 0 || !list_->selectedItems().isEmpty()) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        // Shift, Ctrl or Alt leaves the key to the list; the keypad's own flag does not count.
        if (key->modifiers() & ~Qt::KeypadModifier) return false;
        int row = 0;
        switch (key->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Home:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            break;
        case Qt::Key_End:
            row = list_->count() - 1;
            break;
        default:
            return false;
        }
        // Read before setCurrentRow, after which it would be true every time.
        const bool alreadyCurrent = list_->currentRow() == row;
        list_->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
        list_->scrollToItem(list_->item(row));
        // Qt tells a reader of a new current entry itself; one that was current already, only
        // unchosen, it would leave unsaid.
        if (alreadyCurrent && QAccessible::isActive()) {
            QAccessibleEvent focus(list_, QAccessible::Focus);
            focus.setChild(row);
            QAccessible::updateAccessibility(&focus);
        }
        // Passed on, Down would move the list from row 0, just chosen, to row 1.
        return true;
    }

private:
    QListWidget* list_;
};

} // namespace

void chooseWithKeys(QListWidget* list) {
    // The list is its parent and deletes it.
    new ChooseWithKeys(list);
}
