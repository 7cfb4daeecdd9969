/**
 * @brief Editing titles in the grid, flags and undo.
 */
#include "Darvo_winMain.h"

// Not built yet.
void winMain::fGridEditButt() {}
void winMain::fGridUndo() {}
void winMain::fGridSaveIcon() {}
void winMain::fGridModi() {}
void winMain::fGridMarkRows(int) {}
void winMain::fGridEditEnab() {}
void winMain::fGridEditDisa() {}
