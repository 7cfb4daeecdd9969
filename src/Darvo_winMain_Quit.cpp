/**
 * @brief Quit dialog and the screen colour.
 */
#include "Darvo_winMain.h"

// Not built yet.
void winMain::fWindBack() {}
