#include "story/storyline.h"

#include "core/game.h"

// The story events are not in the game yet.
void checkStoryline(Game&) {}
void askRebelTerms(Game&) {}
