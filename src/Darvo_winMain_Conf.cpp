/**
 * @brief Settings files: reading, writing and choosing them.
 */
#include "Darvo_winMain.h"

// Not built yet.
void winMain::fConfRead() {}
void winMain::fConfWrit() {}
