// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

#pragma once
// The small event filters the windows need, written once. Each watches one object for one kind
// of event, is asked before the filters installed on it earlier, and ends with the object.

#include <QEvent>

#include <functional>

class QObject;

// Every event of this type is dropped before the object, or an earlier filter, sees it.
void dropEvents(QObject* watched, QEvent::Type type);

// Runs `react` at every event of this type; the event goes on to the object.
void onEvents(QObject* watched, QEvent::Type type, std::function<void()> react);

// Runs `work` once, at the first event of this type for which `ready` holds (the first of all
// if no test is given), and stops watching; the event goes on to the object.
void onceOnEvent(QObject* watched, QEvent::Type type, std::function<void()> work,
                 std::function<bool()> ready = {});
