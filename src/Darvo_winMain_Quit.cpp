/**
 * @brief Quit dialog and the screen colour.
 */
#include "Darvo_winMain.h"

#include <QApplication>

// Not built yet.
void winMain::fWindBack() {}

// Until the quit dialog exists there is nothing to save or write: the run ends at once.
void winMain::fWindExitDial() {
    qApp->quit();
}
