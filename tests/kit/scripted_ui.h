// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

#pragma once
// The tests' GameUi: records every box, beep and notice in order, answers questions from a
// script, and turns the end of the program into ProgramEnded for a test to catch.

#include "kit/program_ended.h"

#include "rules/game.h"
#include "rules/start_up.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

struct Box {
    MessageKind kind;
    std::string text;
};

class ScriptedUi : public GameUi {
public:
    std::vector<Box> boxes;
    std::deque<bool> answers;    // Yes = true, taken from the front by each question
    int unansweredQuestions = 0; // questions asked with the script empty (answered No)
    int beeps = 0;
    bool ended = false;
    std::vector<std::string> notices;
    // What each colonyUpdated notice reported, in order.
    std::vector<ColonyUpdateReport> reports;
    // Runs inside every box, before it is answered, as a real modal box would run events.
    std::function<void(const Box&)> whileOpen;

    bool message(MessageKind kind, std::string_view text) override {
        boxes.push_back({kind, std::string(text)});
        if (whileOpen) whileOpen(boxes.back());
        if (kind != MessageKind::Question) return false;
        if (answers.empty()) {
            ++unansweredQuestions;
            return false;
        }
        const bool yes = answers.front();
        answers.pop_front();
        return yes;
    }
    void beep() override { ++beeps; }
    [[noreturn]] void endProgram() override {
        ended = true;
        throw ProgramEnded{};
    }

    void turnShown(std::int32_t t) override { note("turn " + std::to_string(t)); }
    void clockIntervalApplied(std::int16_t ms) override { note("interval " + std::to_string(ms)); }
    void sciencePointsShown(std::int32_t p) override { note("science " + std::to_string(p)); }
    void colonyUpdated(const ColonyUpdateReport& r) override {
        reports.push_back(r);
        note("colonyUpdated");
    }
    void buildingCountChanged(BuildingKind k) override { note("building " + std::to_string(int(k))); }
    void stocksChanged() override { note("stocks"); }
    void colonyChosen(std::string_view n) override { note("chosen " + std::string(n)); }
    void colonyFounded(std::string_view n) override { note("founded " + std::string(n)); }
    void planetExplorable(Planet p) override { note("explorable " + std::to_string(int(p))); }
    void criusOpened() override { note("criusOpened"); }
    void inventionMade(std::string_view n) override { note("invention " + std::string(n)); }

    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const Box& box : boxes)
            out.push_back(box.text);
        return out;
    }

private:
    void note(std::string line) { notices.push_back(std::move(line)); }
};

// A game as start-up leaves it, without the opening story's boxes.
struct StartedGame {
    ScriptedUi ui;
    Game game{ui};
    StartedGame() { startGame(game); }
    Colony& colony(std::string_view key) { return *colonyByKey(game.state, key); }
};
