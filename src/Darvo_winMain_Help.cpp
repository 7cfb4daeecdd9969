/**
 * @brief The help window.
 */
#include "Darvo_winMain.h"

// Not built yet.
void winMain::fHelpDial() {}
void winMain::fHelpDialShut() {}
