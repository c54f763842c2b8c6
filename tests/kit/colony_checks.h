// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

#pragma once
// Lets QCOMPARE print a colony record when two of them differ.

#include "rules/game_state.h"

#include <QByteArray>
#include <QtTest/qtestcase.h>

// QtTest finds this overload by argument-dependent lookup when a comparison fails, so it has to
// stay in the same namespace as Colony, here the global one.
inline char* toString(const Colony& c) {
    const QByteArray text =
        QByteArray("ore ") + QByteArray::number(c.ore) + " power " + QByteArray::number(c.power) + " life " +
        QByteArray::number(c.lifeSupport) + " humans " + QByteArray::number(c.humans) + " shuttles " +
        QByteArray::number(c.shuttles) + " | factories " + QByteArray::number(c.factories) + " houses " +
        QByteArray::number(c.houses) + " labs " + QByteArray::number(c.labs) + " mines " +
        QByteArray::number(c.mines) + " powerPlants " + QByteArray::number(c.powerPlants) + " recCenters " +
        QByteArray::number(c.recCenters) + " | countdown " + QByteArray::number(c.updateCountdown) +
        " phase " + QByteArray::number(c.factoryPhase);
    // QtTest frees the returned string with delete[], so it must be a heap copy: the buffer inside
    // text is gone once this returns.
    return qstrdup(text.constData());
}
