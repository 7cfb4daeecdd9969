/**
 * @brief Writing title files after edits, and the log file.
 */
#include "Darvo_winMain.h"

// Not built yet.
void winMain::fGridSave() {}
bool winMain::fFileWrit(const QString&) {
    return false;
}
bool winMain::fFileWritSrtx(const QString&) {
    return false;
}
void winMain::fFileLogx() {}
bool winMain::fFlogOpen() {
    return false;
}
