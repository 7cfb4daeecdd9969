/**
 * @brief Editing titles in the grid, flags and undo.
 */
#include "Darvo_winMain.h"

// Not built yet.
void winMain::fGridEditButt() {}
void winMain::fGridUndo() {}
void winMain::fGridSaveIcon() {}
void winMain::fGridMarkRows(int) {}
void winMain::fGridEditEnab() {}
void winMain::fGridEditDisa() {}

// Asked before another file is opened and before quitting; the caller goes on either way.
void winMain::fGridModi() {
    if (!gGridSave) return;
    if (fMessShow(fL("GridTextModiMess"), fL("butYeYe"), fL("butNoNo"))) fGridSave();
}
