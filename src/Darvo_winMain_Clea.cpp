/**
 * @brief Reset: back to the start of the loaded file.
 */
#include "Darvo_winMain.h"

// Not built yet.
void winMain::fClearAll(bool) {}
void winMain::fClearGrid() {}
