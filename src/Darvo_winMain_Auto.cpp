/**
 * @brief Stepping through titles by hand and timer playback of SubRip files.
 */
#include "Darvo_winMain.h"

// Not built yet.
void winMain::fManuInit() {}
void winMain::fAutoInit() {}
void winMain::fGridChan(int, int, int, int) {}
void winMain::fGridClic(int, int) {}
