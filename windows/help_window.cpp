// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

#include "windows/help_window.h"

#include "rules/help_topics.h"
#include "ui/layout.h"
#include "ui/qt_text.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

constexpr WindowDesign helpDesign{"QuenHelp",          "Help", 2016, 2172, 6600, 5592, false,
                                  CloseMeans::Destroy, true};

// The buttons in their tab order, from "Colonies" down to "OK".
constexpr ControlRow helpControls[] = {
    {Control::Label, "Label1", "Topics:", 540, 180, 870, 300},
    {Control::Label, "Label2", "Information on current topic:", 2520, 180, 3435, 300},
    {Control::Button, "Command1", "Colonies", 180, 630, 1700, 465},
    {Control::Button, "Command2", "Vehicles", 180, 1170, 1700, 465},
    {Control::Button, "Command3", "Explore", 180, 1710, 1700, 465},
    {Control::Button, "Command4", "Science", 180, 2250, 1700, 465},
    {Control::Button, "Command5", "Speed", 180, 2790, 1700, 465},
    {Control::Button, "Command6", "Command Center", 180, 3330, 1700, 465},
    {Control::Button, "Command7", "Strategies", 180, 3870, 1700, 465},
    {Control::Button, "Command8", "Events", 180, 4410, 1700, 465},
    {Control::Button, "Command9", "OK", 180, 4950, 1700, 465},
    {Control::TextBox, "Text1", "", 1980, 630, 4515, 4785},
};

constexpr AccessibleName helpNames[] = {
    {"Text1", "Information on current topic"},
};

// The topic each button shows.
struct TopicButton {
    const char* button;
    HelpTopic topic;
};
constexpr TopicButton topicButtons[] = {
    {"Command1", HelpTopic::Colonies},   {"Command2", HelpTopic::Vehicles},
    {"Command3", HelpTopic::Explore},    {"Command4", HelpTopic::Science},
    {"Command5", HelpTopic::Speed},      {"Command6", HelpTopic::CommandCenter},
    {"Command7", HelpTopic::Strategies}, {"Command8", HelpTopic::Events},
};

} // namespace

HelpWindow::HelpWindow(Game&, WindowHost& host) : GameWindow(helpDesign, host) {
    paintBackground(this, lightGrey);
    const Controls c = buildControls(this, helpControls, helpNames);
    Label1 = c.get<QLabel>("Label1");
    Label2 = c.get<QLabel>("Label2");
    Command1 = c.get<QPushButton>("Command1");
    Command2 = c.get<QPushButton>("Command2");
    Command3 = c.get<QPushButton>("Command3");
    Command4 = c.get<QPushButton>("Command4");
    Command5 = c.get<QPushButton>("Command5");
    Command6 = c.get<QPushButton>("Command6");
    Command7 = c.get<QPushButton>("Command7");
    Command8 = c.get<QPushButton>("Command8");
    Command9 = c.get<QPushButton>("Command9");
    Text1 = c.get<QPlainTextEdit>("Text1");

    QPushButton* inTabOrder[] = {Command1, Command2, Command3, Command4, Command5,
                                 Command6, Command7, Command8, Command9};
    for (std::size_t i = 1; i < std::size(inTabOrder); ++i)
        setTabOrder(inTabOrder[i - 1], inTabOrder[i]);

    for (const TopicButton& shows : topicButtons)
        connect(c.get<QPushButton>(shows.button), &QPushButton::clicked, this,
                [this, text = helpText(shows.topic)] { Text1->setPlainText(qtText(text)); });
    connect(Command9, &QPushButton::clicked, this, &GameWindow::dismiss);

    // The window's load.
    Text1->setPlainText(qtText(helpOpeningText));
}
