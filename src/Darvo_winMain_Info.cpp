/**
 * @brief The file-info window: the facts, widest lines and problems of the loaded file.
 */
#include "Darvo_winMain.h"

// Not built yet.
void winMain::fFileInfoDial() {}
void winMain::fFileInfoShut() {}
