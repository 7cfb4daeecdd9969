/**
 * @brief Reset: back to the start of the loaded file.
 */
#include "Darvo_diaGrid.h"
#include "Darvo_diaSkin.h"
#include "Darvo_winMain.h"

#include <QLabel>

namespace {

// An open picker goes and its open flag with it; one already gone only has its flag cleared.
template <class T> void fClearShut(bool& bOpen, QPointer<T>& dia) {
    if (dia) dia->close();
    bOpen = false;
}

} // namespace

void winMain::fClearGrid() {
    if (!fMessShow(fL("msgCleaGridMess"), fL("butYeYe"), fL("butNoNo"))) return;
    // Back to the start: what the run so far flagged and edited is on record.
    fFileLogx();
    fClearRese(false);
    if (gTest) fTestTogg();
}

void winMain::fClearAll(bool bMess) {
    if (bMess && !fMessShow(fL("msgCleaAllMess"), fL("butYeYe"), fL("butNoNo"))) return;
    fClearRese(true);
}

void winMain::fClearRese(bool bFile) {
    if (gAuto && gPlay) fAutoPaus();
    fWindLogoHide();
    if (bFile) {
        fWindBack();
        fRowsFramPosi();
    }
    fRowsShow(1);
    fRowsClear();
    fSettClos();
    if (bFile && diaGrid) diaGrid->fRePosi();
    fGridEditEnab();

    fFileInfoShut();
    fHelpDialShut();
    fClearShut(gFontDial, diaFont);
    fClearShut(gBackDial, diaColoBack);
    fClearShut(gColoDial, diaColoText);
    fClearShut(gOutlDial, diaColoOutl);
    fClearShut(gWindDial, diaColoWind);
    // The grid font picker stays open: it belongs to the grid, which a reset keeps.

    // The next start takes the timer's time from the start row again.
    gPlay = false;
    gInit = false;
    gJump = 0;
    labTime->setText(fAutoText(0));
    labJump->clear();
    if (bFile) {
        gAcce = 0;
        labPuls->clear();
    }
    // The start row: the next step shows title 1 and the display stays empty.
    if (gGridShow) griText->setCurrentCell(0, 1);
    emit sFileRese();
}
