// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

#pragma once
// The end of the program, as a fake GameUi turns it into an exception: thrown by its
// endProgram, so that the caller sees that nothing ran after the end. The rules alone lie
// between the throw and the catch; it is never thrown through Qt.

struct ProgramEnded {};
