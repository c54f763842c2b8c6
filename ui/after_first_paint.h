// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

#pragma once
// Work that can wait until the player sees something: runs once, after every one of the given
// windows has had its first paint, once that paint pass is over (queued behind it, so the
// picture reaches the screen first).

#include <QObject>

#include <functional>
#include <initializer_list>

class QWidget;

// The work runs in `context`'s thread and not at all if `context` is gone by then.
void afterFirstPaint(std::initializer_list<QWidget*> windows, QObject* context, std::function<void()> work);
