/**
 * @brief Title grid: construction, filling and the copy of a row into the display.
 */
#include "Darvo_diaGrid.h"
#include "Darvo_winMain.h"

// Not built yet: the grid.
void winMain::fGridCrea() {}
void winMain::fGridInit() {}
void winMain::fGridInitRows() {}
QString winMain::fGridTextClean(const QString& sText) const { return sText; }
