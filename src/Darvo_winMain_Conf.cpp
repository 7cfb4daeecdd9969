/**
 * @brief Settings: reading and writing settings files, the settings window.
 */
#include "Darvo_winMain.h"

// Not built yet: the settings window and the settings files.
void winMain::fSettCrea() {}
void winMain::fSettAdapt() {}
void winMain::fConfRead() {}
