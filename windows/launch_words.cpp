// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

#include "windows/launch_words.h"

#include "rules/label_text.h"
#include "ui/qt_text.h"

#include <QStringList>

// Puts a launch's cargo and its effect on the shown colony's stocks into words, the latter by
// comparing the stock texts taken at construction with those read when changes() is called.
QString cargoWords(const CargoAmounts& amounts) {
    // Indexed by Resource, like the resource table.
    QStringList loaded;
    for (std::size_t r = 0; r < resourceCount; ++r)
        if (amounts[r] != 0) loaded << qtText(numberWithText(amounts[r], resourceTable[r].stock.text));
    return loaded.isEmpty() ? QStringLiteral("nothing") : loaded.join(QStringLiteral(", "));
}

// figures() reads game_, so game_ must stay declared ahead of before_ in the class.
ShownColonyFigures::ShownColonyFigures(Game& game) : game_(game), before_(figures()) {}

// Without a current colony, every text stays empty.
std::array<QString, colonyStockCount> ShownColonyFigures::figures() const {
    std::array<QString, colonyStockCount> shown;
    if (const Colony* colony = colonyByKey(game_.state, game_.state.currentColony))
        for (std::size_t s = 0; s < colonyStockCount; ++s)
            shown[s] = qtText(stockText(*colonyStocks[s], *colony));
    return shown;
}

// Compares the displayed texts, not the amounts, and gives the new value of a stock, not the
// difference.
QString ShownColonyFigures::changes() const {
    const std::array<QString, colonyStockCount> now = figures();
    QStringList changed;
    for (std::size_t s = 0; s < colonyStockCount; ++s)
        if (now[s] != before_[s]) changed << now[s];
    const std::optional<std::size_t> shown = colonyIndexByKey(game_.state.currentColony);
    if (changed.isEmpty() || !shown) return {};
    return QStringLiteral("%1 now: %2")
        .arg(qtText(colonyTable[*shown].shownName), changed.join(QStringLiteral(", ")));
}
