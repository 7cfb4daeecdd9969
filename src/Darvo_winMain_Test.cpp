/**
 * @brief Test card and display statistics: grey lines and geometry tags for setting up the projection.
 */
#include "Darvo_winMain.h"

// Not built yet.
void winMain::fTestCard(bool) {}
void winMain::fRowsStat() {}
void winMain::fRowsStatMove() {}
void winMain::fTestTogg() {}
void winMain::fShedStatShow() {}
