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

// Shows the manual: a column of topic buttons beside one text box whose content they replace. The
// constructor does all the work, building the controls from a table, tying each topic button to
// its text and putting the opening text in the box. No state is kept between showings, because the
// design asks for destruction on close and the main window then builds a new one.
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

// The text box has no caption of its own, so it borrows the words of Label2 above it.
constexpr AccessibleName helpNames[] = {
    {"Text1", "Information on current topic"},
};

// The topic each button shows.
struct TopicButton {
    // The control's name in helpControls, by which the constructor finds the button to connect.
    const char* button;
    HelpTopic topic;
};
// Command9 is missing on purpose: it is the OK button, which closes the window and shows no topic.
constexpr TopicButton topicButtons[] = {
    {"Command1", HelpTopic::Colonies},   {"Command2", HelpTopic::Vehicles},
    {"Command3", HelpTopic::Explore},    {"Command4", HelpTopic::Science},
    {"Command5", HelpTopic::Speed},      {"Command6", HelpTopic::CommandCenter},
    {"Command7", HelpTopic::Strategies}, {"Command8", HelpTopic::Events},
};

} // namespace

// The game goes unused, as the texts do not depend on how it stands.
HelpWindow::HelpWindow(Game&, WindowHost& host) : GameWindow(helpDesign, host) {
    paintBackground(this, lightGrey);
    const Controls c = buildControls(this, helpControls, helpNames);
    topicsLabel_ = c.get<QLabel>("Label1");
    informationLabel_ = c.get<QLabel>("Label2");
    coloniesButton_ = c.get<QPushButton>("Command1");
    vehiclesButton_ = c.get<QPushButton>("Command2");
    exploreButton_ = c.get<QPushButton>("Command3");
    scienceButton_ = c.get<QPushButton>("Command4");
    speedButton_ = c.get<QPushButton>("Command5");
    commandCenterButton_ = c.get<QPushButton>("Command6");
    strategiesButton_ = c.get<QPushButton>("Command7");
    eventsButton_ = c.get<QPushButton>("Command8");
    okButton_ = c.get<QPushButton>("Command9");
    topicText_ = c.get<QPlainTextEdit>("Text1");

    // Each text is fetched once, here, and kept in the button's lambda; a click only puts it in
    // the box, replacing what was there.
    for (const TopicButton& shows : topicButtons)
        connect(c.get<QPushButton>(shows.button), &QPushButton::clicked, this,
                [this, text = helpText(shows.topic)] { topicText_->setPlainText(qtText(text)); });
    connect(okButton_, &QPushButton::clicked, this, &GameWindow::dismiss);

    // The window's load.
    topicText_->setPlainText(qtText(helpOpeningText));
}
