#pragma once
// The story line: twelve events on their turns and conditions, and the rebel dialogue.

struct Game;

struct StoryFlags {
    bool decloakerUsed = false;
    bool plagueCured = false;
    bool anomaliesStruck = false;
    bool forceFieldProposed = false;
    bool forceFieldInvented = false;
    bool akiusThreatDecoded = false;
    bool themisOneDestroyed = false;
    bool systemCloakOffered = false;
    bool warshipFound = false;
};

void checkStoryline(Game& game);
void askRebelTerms(Game& game);
