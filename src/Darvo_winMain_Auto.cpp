/**
 * @brief Stepping through titles by hand and timer playback of SubRip files.
 */
#include "Darvo_diaGrid.h"
#include "Darvo_winMain.h"

void winMain::fManuInit() {
    gManu = true;
    gShow = false;
    gShowButt = true;
    gRows = griText->currentRow();
    fMenuAdapt(1);
    griText->setFocus();
    griText->setCurrentCell(0, 1);
}

void winMain::fManuRows(int iR) {
    griText->setCurrentCell(iR, 1);
    // By place, not by item: an empty cell has none.
    const QModelIndex qCurr = griText->currentIndex();
    if (qCurr.isValid()) griText->scrollTo(qCurr, QAbstractItemView::PositionAtCenter);
}

void winMain::fButtNext() {
    if (!gGridShow) return;
    // The start row is not a title: the first step of a text file shows title 1 at once.
    if (gManu && griText->currentRow() == 0) {
        gShow = true;
        gRows = 1;
        griText->setCurrentCell(1, 1);
        gShowButt = false;
    }
    if (gShow) {
        if (griText->currentRow() < gRowsMaxi) {
            if (gShowButt) {
                gRows = griText->currentRow() + 1;
                fManuRows(gRows);
            } else {
                // The last press was "previous", which emptied the display: the same title again.
                fGridRows(gRows);
            }
            fGridFocus();
            if (gAuto) fAutoTimeInit();
        }
    } else {
        fRowsClear();
        fGridNext();
    }
    gShow = !gShow;
    gShowButt = true;
}

void winMain::fButtPrev() {
    const int iCurr = griText->currentRow();
    if (!gGridShow || iCurr <= 0) return;
    if (!gShow) {
        fRowsClear();
        gGridNext = iCurr - 1;
        // A blue lower edge: the row the next "previous" shows.
        fGridRowsGrad(gGridNext, true);
    } else {
        if (gShowButt) {
            fGridRows(gRows);
        } else {
            gRows = iCurr - 1;
            fManuRows(gRows);
        }
        fGridFocus();
        if (gAuto) fAutoTimeInit();
    }
    gShow = !gShow;
    gShowButt = false;
}

void winMain::fGridChan(int iR, int, int, int) {
    // Every change of the current cell (mouse, stepping, go-to, find, timer) shows that row.
    if (iR >= 0) fGridRows(iR);
}

void winMain::fGridClic(int iR, int iC) {
    if (iC == 0) {
        fGridMarkRows(iR);
        return;
    }
    // By hand the current-cell change has shown the title already; the timer continues from it.
    if (gAuto) {
        griText->setCurrentCell(iR, iC);
        fAutoStarInit();
    }
}

// Not built yet: the timer.
void winMain::fAutoInit() {}
void winMain::fAutoTimeInit() {}
void winMain::fAutoStarInit() {}
void winMain::fAutoStar() {}
void winMain::fAutoJump() {}
void winMain::fAutoBack() {}
void winMain::fAutoAcce() {}
void winMain::fAutoDece() {}
