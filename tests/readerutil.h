// Helper of the reader tests: grid rows as texts.
#ifndef DARVO_READERUTIL_H
#define DARVO_READERUTIL_H

#include "Darvo_diaGrid.h"
#include "Darvo_winMain.h"
#include "testutil.h"

#include <QTableWidgetItem>

namespace readerutil {

/// The seven cell texts of a grid row (an empty cell has no item).
inline QStringList rowCells(const winMain& w, int iR) {
    QStringList sCell;
    for (int iC = 0; iC < 7; ++iC) {
        const QTableWidgetItem* pItem = w.griText->item(iR, iC);
        sCell << (pItem ? pItem->text() : QString());
    }
    return sCell;
}

} // namespace readerutil

#endif
