/**
 * @brief The settings window and its pages.
 */
#include "Darvo_winMain.h"

// Not built yet.
void winMain::fSettCrea() {}
void winMain::fSettAdapt() {}
void winMain::fSettEnab() {}
void winMain::fSettShow() {}
