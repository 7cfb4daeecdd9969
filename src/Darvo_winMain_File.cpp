/**
 * @brief Title files: opening, reading text and SubRip files, the widest lines.
 */
#include "Darvo_winMain.h"

// Not built yet: the readers.
void winMain::fFileRead() {}
void winMain::fFileReadSrtx() {}
QString winMain::fFileLineForm(const QString& sLine) { return sLine; }
void winMain::fFileTextMaxi(int, int, int, int, int, int) {}
void winMain::fFileEncoding(const QString&) {}
int winMain::fFileSize(const QString&) { return 0; }

// ---- opening a title file ----
