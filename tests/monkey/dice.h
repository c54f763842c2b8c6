// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

#pragma once
// The monkey's dice: our own, so that a seed means the same game with any standard library.

#include <QtGlobal>

namespace monkey {

// splitmix64.
class Dice {
public:
    explicit Dice(quint64 seed) : state_(seed) {}
    quint64 next() {
        quint64 z = (state_ += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
    int below(int n) { return int(next() % quint64(n)); }
    bool oneIn(int n) { return below(n) == 0; }

private:
    quint64 state_;
};

// The dice of one game of a seed's run: the run's seed and the game's number, mixed.
inline quint64 gameSeed(quint64 seed, int game) {
    Dice mix(seed * 1000003ULL + quint64(game));
    return mix.next();
}

} // namespace monkey
