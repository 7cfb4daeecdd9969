/**
 * @brief Writing title files after edits, and the log file.
 */
#include "Darvo_winMain.h"

// Not built yet.
void winMain::fGridSave() {}
