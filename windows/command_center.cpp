// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

#include "windows/command_center.h"

#include "quen_config.h"
#include "ui/layout.h"

#include <QLabel>
#include <QPushButton>

namespace {

// Lays out the command panel from a table of rows and wires its buttons. Four of them ask the host
// to show another window, while Quit puts a question to the player first. The constructor does the
// whole setup and fills in the notice last.
constexpr WindowDesign commandDesign{"Form1", "Command Center", 40, 0, 9600, 1284, true};

constexpr ControlRow commandControls[] = {
    {Control::Shape, "Shape99", "", 1344, 1056, 204, 12},
    {Control::Button, "Command2", "Vehicles", 96, 96, 1764, 684},
    {Control::Button, "Command7", "Explore", 2016, 96, 1740, 684},
    {Control::Button, "Command5", "Science", 3936, 96, 1740, 684},
    {Control::Button, "Command6", "Help", 5856, 96, 1740, 684},
    {Control::Button, "Command4", "Quit", 7776, 96, 1692, 684},
    {Control::Label, "Label3", "", 2784, 960, 732, 192, nullptr, normalPoints, look::AutoSize},
};

constexpr char16_t copyrightSign = 169;

} // namespace

CommandCenter::CommandCenter(Game& game, WindowHost& host) : GameWindow(commandDesign, host), game_(game) {
    // The lookup table lives only as long as the constructor, so the controls needed later are
    // kept as member pointers.
    const Controls c = buildControls(this, commandControls);
    vehiclesButton_ = c.get<QPushButton>("Command2");
    exploreButton_ = c.get<QPushButton>("Command7");
    scienceButton_ = c.get<QPushButton>("Command5");
    helpButton_ = c.get<QPushButton>("Command6");
    quitButton_ = c.get<QPushButton>("Command4");
    noticeLabel_ = c.get<QLabel>("Label3");
    setWatchClick(WatchClick::OnRelease);

    const std::pair<QPushButton*, GameWindowId> opens[] = {
        {vehiclesButton_, GameWindowId::Vehicles},
        {exploreButton_, GameWindowId::Explore},
        {scienceButton_, GameWindowId::Science},
        {helpButton_, GameWindowId::Help},
    };
    // The id is copied into the lambda because the opens array is gone by the time a button is
    // clicked. The this-> picks the member function over the constructor's host parameter.
    for (const auto& [button, id] : opens)
        connect(button, &QPushButton::clicked, this, [this, id = id] { this->host().showWindow(id); });
    connect(quitButton_, &QPushButton::clicked, this, &CommandCenter::askToQuit);

    // The window's load: the notice, and the frame stretched along the panel's edges.
    setCaption(noticeLabel_, QString(QChar(copyrightSign)) + QString::fromUtf8(QUENVARRA_NOTICE));
    stretchFrame();
}

// Any answer but Yes leaves the program running unchanged.
void CommandCenter::askToQuit() {
    if (ask(game_.ui, "Return to reality?")) game_.ui.endProgram();
}
