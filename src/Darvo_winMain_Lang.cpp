/**
 * @brief Language: the table of interface texts and its lookup.
 */
#include "Darvo_winMain.h"

// Not built yet: the language table.
QString winMain::fL(const QString& sKey) const { return sKey; }
void winMain::fLangFileRead() {}
