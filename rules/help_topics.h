// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quenvarra developers

#pragma once
// The help viewer's manual: one text per topic, and the colonies text the viewer opens with,
// a wording of the first topic that differs from it in five words.

#include "rules/keyed_table.h"

#include <array>
#include <cstddef>
#include <string_view>

// Keeps the help viewer's texts as compile-time data. A topic's numeric value is its position in
// helpTopics, so helpText goes straight to the row without a search, and the compile-time check on
// the row order is what makes that lookup correct. The opening text stands outside the table, so
// helpText does not return it for any topic. All the texts are views of string literals, so
// reading them copies nothing.
enum class HelpTopic { Colonies, Vehicles, Explore, Science, Speed, CommandCenter, Strategies, Events };

// The topic is stored beside its text so that the row order can be checked; helpText itself does
// not read it.
struct HelpTopicRow {
    // Must equal the row's position: Strategies is the seventh enumerator, with value 6, so its
    // row has to be helpTopics[6].
    HelpTopic topic;
    // Views a string literal, which lives as long as the program, so a caller may keep the view.
    std::string_view text;
};

// Indexed by HelpTopic.
inline constexpr std::array<HelpTopicRow, 8> helpTopics{{
    {HelpTopic::Colonies,
     "The colonies window is used to manage colonies.  First, you can build buildings (if you have enough "
     "resources, of course) by pressing on the 'Build New' button. If you think that you have too many of "
     "one "
     "kind of building, you can dismantle them by pressing the 'Dismantle' button.  It is good to have a "
     "balanced amount of Mines, which produce ore, Power Plants, which produce power, and Houses, which "
     "produce Life Support.  It is also a good idea to always keep a positive surplus status for Power, Ore, "
     "and Life Support.  To view a new colony, select the 'Other Colonies' button.  At the beginning of the "
     "game, you won't have any other colonies to choose from."},
    {HelpTopic::Vehicles,
     "The 'Vehicles' window is used to transport resources from one colony to another.  To use it, select an "
     "origin and a destination colony.  Then, select the amount of resources to send.  Finally, press the "
     "'Launch' button."},
    {HelpTopic::Explore,
     "The 'Explore' window has many features.  First, you can probe a planet by selecting a planet to probe "
     "and a colony to use the shuttle from.  When you do that, press launch.  When your shuttle is finished "
     "probing a planet, it will automatically build a space station around that planet.  The explore part of "
     "it is used to explore individual hemispheres of a planet.  When your crew is finished exploring a "
     "hemisphere of a planet, they will inform you as to what they found.  If they found a new colony site, "
     "they will build the infrastructure for you."},
    {HelpTopic::Science,
     "The 'Science' window is used to view invention and to view science points.  To invent something, you "
     "have to have sufficient science points.  To get more science points, you have to build labs."},
    {HelpTopic::Speed,
     "Speed is how fast the turns go by.  Select 'Slow' for turns to go by very slowly, and 'Fast' for turns "
     "to go by very fast.  Other speed settings are in between 'Slow' and 'Fast'.  You can also press the "
     "'>' "
     "or '>>' buttons to advance turns by 1 or 5. The 'Pause' setting stops turn advancements.  To get to "
     "speed control, right click on almost any form or go to the command center and press speed."},
    {HelpTopic::CommandCenter, "The command center is used to go to any window and to quickly view speed."},
    {HelpTopic::Strategies, "If I told you everything, this game wouldn't be any fun!"},
    {HelpTopic::Events,
     "Events will occur at various times.  Different things will happen when you respond differently.  "
     "Sometimes, events will only happen when you do stuff (like invent something)."},
}};
// Swapping the Science and Speed rows would put value 4 at position 3 and stop the build. The
// check goes over the rows and not the enumerators, so a new topic needs both its own row and a
// larger array size.
static_assert(indexedBy(helpTopics, &HelpTopicRow::topic));

// The topic has to be one of the eight enumerators, since the index is not checked at run time.
// HelpTopic::Speed becomes 4 and gives the text of the fifth row.
inline constexpr std::string_view helpText(HelpTopic topic) {
    return helpTopics[static_cast<std::size_t>(topic)].text;
}

// What the viewer shows when it opens.
inline constexpr std::string_view helpOpeningText =
    "The colonies window is used to manage colonies.  First, you can build building (if you have enough "
    "resources, of course) by pressing on the 'Build New' button. If you think that you have too much of on "
    "kind of building, you can dismantle them by pressing of the 'Dismantle' button.  It is good to have a "
    "balanced amount of Mines, which produce ore, Power Plants, which produce power, and Houses, which "
    "produce "
    "Life Support.  It is also a good idea to always keep a positive surplus status for Power, Ore, and Life "
    "Support.  To view a new colony, select the 'Other Colonies' button.  At the beginning of the game, you "
    "won't have any other colonies to chose from.";
