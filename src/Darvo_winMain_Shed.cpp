/**
 * @brief Display adjustments: moving, sizing and styling the display, for all lines or one line.
 */
#include "Darvo_diaButt.h"
#include "Darvo_diaGrid.h"
#include "Darvo_diaSkin.h"
#include "Darvo_winMain.h"

#include <QDoubleSpinBox>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>

#include <array>

namespace {

// One step of a frame edge towards 1 (iStep < 0) or towards iLast, never past either; false when
// the edge is there already.
bool fLocStep(int& iPos, int iStep, int iLast) {
    // Going up or left, 1 is the floor and iLast is not looked at, which is why those callers pass
    // 0. From 3 a step of -5 gives qMax(1, -2) = 1; from 1 the answer is false and nothing
    // changes.
    if (iStep < 0) {
        if (iPos < 2) return false;
        iPos = qMax(1, iPos + iStep);
    } else {
        // With iLast 100, a step of 5 from 97 ends at 100. When the display is so large that iLast
        // lies at or below iPos, the edge stays where it is instead of being pulled back.
        if (iPos >= iLast) return false;
        iPos = qMin(iLast, iPos + iStep);
    }
    return true;
}

} // namespace

// Turns the target in gShed into the records to change: 1 to 4 give that one line, 0 gives all
// four lines, with objRow0 in front if bRow0 is set. Another value gives an empty list, so the
// callers' loops change nothing. The pointers lead to the live records, not to copies.
std::vector<winMain::objRows*> winMain::fShedRows(bool bRow0) {
    if (gShed >= 1 && gShed <= 4) return {&fRowsLine(gShed)};
    if (gShed != 0) return {};
    std::vector<objRows*> aRows;
    if (bRow0) aRows.push_back(&objRow0);
    for (int n = 1; n <= 4; ++n) aRows.push_back(&fRowsLine(n));
    return aRows;
}

// gShed must be set before fRun, which reads it, and it keeps its value afterwards. The dialogs
// depend on that: their answer comes later by signal, and the receiving method asks fShedRows for
// the target then.
void winMain::fShedTarg(int iShed, void (winMain::*fRun)()) {
    gShed = iShed;
    (this->*fRun)();
}

// ---- moving ----

void winMain::fRowsLocU() {
    if (fLocStep(fraRows->iY, -1, 0)) fRowsFram();
}
void winMain::fRowsLocUFast() {
    if (fLocStep(fraRows->iY, -5, 0)) fRowsFram();
}
void winMain::fRowsLocD() {
    // The last position leaves one pixel free below, as the floor of 1 does above. On a screen
    // 1080 high a display 400 high stops at iY 679 and covers rows 679 to 1078, so row 1079 stays
    // free.
    if (fLocStep(fraRows->iY, 1, objWind.heig - fraRows->iH - 1)) fRowsFram();
}
void winMain::fRowsLocDFast() {
    if (fLocStep(fraRows->iY, 5, objWind.heig - fraRows->iH - 1)) fRowsFram();
}
void winMain::fRowsLocL() {
    if (fLocStep(fraRows->iX, -1, 0)) fRowsFram();
}
void winMain::fRowsLocLFast() {
    if (fLocStep(fraRows->iX, -5, 0)) fRowsFram();
}
void winMain::fRowsLocR() {
    if (fLocStep(fraRows->iX, 1, objWind.widt - fraRows->iW - 1)) fRowsFram();
}
void winMain::fRowsLocRFast() {
    if (fLocStep(fraRows->iX, 5, objWind.widt - fraRows->iW - 1)) fRowsFram();
}

// Besides centring, each call switches butRowsCent between shown and hidden. fRowsStatMove hides
// it again.
void winMain::fRowsLocC() {
    fRowsFramCent();
    butRowsCent->setVisible(butRowsCent->isHidden());
    butRowsCent->raise();
}

// ---- size, spacing, rotation, outline ----

void winMain::fRowsDimH(int pH) {
    // Width belongs to the frame as well as to the lines, so both are set before fRowsAdapt. The
    // loop starts at 1: record 0 gets no width here, unlike the height in fRowsDimV.
    fraRows->iW = pH;
    for (int n = 1; n <= 4; ++n) fRowsLine(n).widt = pH;
    fRowsAdapt();
}

void winMain::fRowsDimV(int pV) {
    // Hidden lines are included, unlike in fRowsSpac, and savH is kept equal to heig.
    for (int n = 0; n <= 4; ++n) {
        fRowsLine(n).heig = pV;
        fRowsLine(n).savH = pV;
    }
    objRowsHeig.valu = pV;
    fRowsAdapt();
}

// The per-line boxes of one row of the advanced page, "All lines" first; a box not built yet
// leaves its record as it is.
void winMain::fShedHeig(int) {
    // The changed value passed in is ignored and all the boxes are read again. A box must
    // therefore hold its line's current height before any of them changes, or its old number would
    // go into the record. savH is left alone here.
    const std::array<QSpinBox*, 5> aSpin = {spiShedHei0, spiShedHei1, spiShedHei2, spiShedHei3, spiShedHei4};
    for (int n = 0; n <= 4; ++n)
        if (aSpin[n]) fRowsLine(n).heig = aSpin[n]->value();
    fRowsAdapt();
}

void winMain::fRowsSpac(int pS) {
    objRow0.spac = pS;
    objRow0.savS = pS;
    // A hidden line keeps spacing 0 and its saved spacing, so it comes back as it was.
    for (int n = 1; n <= 3; ++n) {
        objRows& oRow = fRowsLine(n);
        if (!oRow.show) continue;
        oRow.spac = pS;
        oRow.savS = pS;
    }
    const std::array<QSpinBox*, 4> aSpin = {spiShedSpa0, spiShedSpa1, spiShedSpa2, spiShedSpa3};
    for (int n = 0; n <= 3; ++n) fSpinQuie(aSpin[n], fRowsLine(n).spac);
    objRowsSpac.valu = pS;
    fRowsAdapt();
}

void winMain::fShedSpac(int) {
    const std::array<QSpinBox*, 4> aSpin = {spiShedSpa0, spiShedSpa1, spiShedSpa2, spiShedSpa3};
    for (int n = 0; n <= 3; ++n)
        if (aSpin[n]) fRowsLine(n).spac = aSpin[n]->value();
    fRowsAdapt();
}

void winMain::fRowsRota(double pR) {
    for (int n = 0; n <= 4; ++n) fRowsLine(n).rota = pR;
    objRowsRota.dval = pR;
    fRowsAdapt();
}

void winMain::fShedRota(double) {
    const std::array<QDoubleSpinBox*, 5> aSpin = {spiShedRot0, spiShedRot1, spiShedRot2, spiShedRot3,
                                                  spiShedRot4};
    for (int n = 0; n <= 4; ++n)
        if (aSpin[n]) fRowsLine(n).rota = aSpin[n]->value();
    fRowsAdapt();
}

void winMain::fRowsOutlThik(int pO) {
    // This loop serves the lines whose box is not built yet. Where the boxes exist, fShedOutl
    // reads all five at each change, so going from 2 to 5 the records pass through 5, 2, 2, 2, 2
    // and are all 5 again once the last box is set.
    for (int n = 0; n <= 4; ++n) fRowsLine(n).outl = pO;
    // Not blocked: each box's own handler runs, so the boxes and the records agree.
    for (QSpinBox* spi : {spiShedOut0, spiShedOut1, spiShedOut2, spiShedOut3, spiShedOut4})
        if (spi) spi->setValue(pO);
    objRowsOutl.valu = pO;
    fRowsAdapt();
}

void winMain::fShedOutl(int) {
    const std::array<QSpinBox*, 5> aSpin = {spiShedOut0, spiShedOut1, spiShedOut2, spiShedOut3, spiShedOut4};
    for (int n = 0; n <= 4; ++n)
        if (aSpin[n]) fRowsLine(n).outl = aSpin[n]->value();
    fRowsAdapt();
}

void winMain::fShedNumb() {
    const std::array<QRadioButton*, 4> aRadi = {radShedSho1, radShedSho2, radShedSho3, radShedSho4};
    for (int n = 1; n <= 4; ++n)
        if (aRadi[n - 1]) fRowsLine(n).show = aRadi[n - 1]->isChecked();
    if (gGridShow) fGridInit();
    fRowsNumbAdap();
}

// ---- colours and fonts ----

void winMain::fShedColoPick(bool& bOpen, QPointer<diaColoSkin>& dia, const QString& sKey, const QColor& qColo,
                            void (winMain::*fGet)(const QColor&), void (winMain::*fClos)()) {
    if (bOpen) {
        if (dia) dia->close();
        bOpen = false;
        return;
    }
    bOpen = true;
    // The colour is handed over as "#rrggbb", so any transparency is dropped. The choice comes
    // back through the signals connected below, not as a return value.
    dia = new diaColoSkin(winWind, fraMenu, fL(sKey), qColo.name());
    connect(dia, &diaColoSkin::sClosed, this, fClos);
    connect(dia, &diaColoSkin::sColorGet, this, fGet);
}

void winMain::fShedFontPick(bool& bOpen, QPointer<diaFontSkin>& dia, const QString& sKey, const QFont& qFont,
                            void (winMain::*fGet)(const QFont&), void (winMain::*fClos)()) {
    // Works as fShedColoPick does, but hands over the whole QFont.
    if (bOpen) {
        if (dia) dia->close();
        bOpen = false;
        return;
    }
    bOpen = true;
    dia = new diaFontSkin(winWind, fraMenu, fL(sKey), qFont);
    connect(dia, &diaFontSkin::sClosed, this, fClos);
    connect(dia, &diaFontSkin::sFontGet, this, fGet);
}

void winMain::fRowsColo() {
    fShedTarg(0, &winMain::fRowsColoDial);
}
void winMain::fRowsCol1() {
    fShedTarg(1, &winMain::fRowsColoDial);
}
void winMain::fRowsCol2() {
    fShedTarg(2, &winMain::fRowsColoDial);
}
void winMain::fRowsCol3() {
    fShedTarg(3, &winMain::fRowsColoDial);
}
void winMain::fRowsCol4() {
    fShedTarg(4, &winMain::fRowsColoDial);
}

void winMain::fRowsColoDial() {
    // For all lines the start colour comes from gRowsColo, because fRowsColoGet does not write
    // colF of record 0.
    const QColor qStar = gShed == 0 ? QColor(gRowsColo) : fRowsLine(gShed).colF;
    fShedColoPick(gColoDial, diaColoText, "diaTextColo", qStar, &winMain::fRowsColoGet,
                  &winMain::fColoDialClos);
}

void winMain::fRowsColoGet(const QColor& qColo) {
    gColoDial = false;
    // The "All lines" record keeps its text colour: gRowsColo stands for it.
    for (objRows* pRow : fShedRows(false)) pRow->colF = qColo;
    // Takes the latest pick, for a single line too, and so is where the next "All lines" dialog
    // starts.
    gRowsColo = qColo.name();
    fRowsTextForm();
}

// Needed when the dialog is closed without a choice: with the flag still set, the next click would
// take the closing branch and open nothing.
void winMain::fColoDialClos() {
    gColoDial = false;
}

void winMain::fRowsBack() {
    fShedTarg(0, &winMain::fRowsBackDial);
}
void winMain::fRowsBac1() {
    fShedTarg(1, &winMain::fRowsBackDial);
}
void winMain::fRowsBac2() {
    fShedTarg(2, &winMain::fRowsBackDial);
}
void winMain::fRowsBac3() {
    fShedTarg(3, &winMain::fRowsBackDial);
}
void winMain::fRowsBac4() {
    fShedTarg(4, &winMain::fRowsBackDial);
}

void winMain::fRowsBackDial() {
    // Record 0 can supply the start colour here, since fRowsBackGet writes it together with the
    // lines.
    fShedColoPick(gBackDial, diaColoBack, "diaRowsBack", fRowsLine(gShed).colB, &winMain::fRowsBackGet,
                  &winMain::fBackDialClos);
}

void winMain::fRowsBackGet(const QColor& qColo) {
    gBackDial = false;
    for (objRows* pRow : fShedRows(true)) pRow->colB = qColo;
    gRowsBack = qColo.name();
    fRowsTextForm();
}

void winMain::fBackDialClos() {
    gBackDial = false;
}

// These five choose the outline's colour; its thickness is set by fRowsOutlThik and fShedOutl.
void winMain::fRowsOutl() {
    fShedTarg(0, &winMain::fRowsOutlDial);
}
void winMain::fRowsOut1() {
    fShedTarg(1, &winMain::fRowsOutlDial);
}
void winMain::fRowsOut2() {
    fShedTarg(2, &winMain::fRowsOutlDial);
}
void winMain::fRowsOut3() {
    fShedTarg(3, &winMain::fRowsOutlDial);
}
void winMain::fRowsOut4() {
    fShedTarg(4, &winMain::fRowsOutlDial);
}

void winMain::fRowsOutlDial() {
    fShedColoPick(gOutlDial, diaColoOutl, "diaColoOutl", fRowsLine(gShed).colO, &winMain::fRowsOutlGet,
                  &winMain::fOutlDialClos);
}

void winMain::fRowsOutlGet(const QColor& qColo) {
    gOutlDial = false;
    // gOutlColo is the default of a reset and stays as it is.
    for (objRows* pRow : fShedRows(true)) pRow->colO = qColo;
    fRowsTextForm();
}

void winMain::fOutlDialClos() {
    gOutlDial = false;
}

void winMain::fRowsFont() {
    fShedTarg(0, &winMain::fRowsFontDial);
}
void winMain::fRowsFon1() {
    fShedTarg(1, &winMain::fRowsFontDial);
}
void winMain::fRowsFon2() {
    fShedTarg(2, &winMain::fRowsFontDial);
}
void winMain::fRowsFon3() {
    fShedTarg(3, &winMain::fRowsFontDial);
}
void winMain::fRowsFon4() {
    fShedTarg(4, &winMain::fRowsFontDial);
}

void winMain::fRowsFontDial() {
    fShedFontPick(gFontDial, diaFont, "diaTextFont", fRowsLine(gShed).font, &winMain::fRowsFontGet,
                  &winMain::fFontDialClos);
}

void winMain::fRowsFontGet(const QFont& qFont) {
    // A copy, because the size may have to be raised: 6 becomes 8, while 8 stays. A font sized in
    // pixels reports a point size of -1 and so also gets 8.
    QFont qPick = qFont;
    // Lines are drawn in pixels of the point size: below 8 they cannot be read.
    if (qPick.pointSize() <= 7) qPick.setPointSize(8);
    for (objRows* pRow : fShedRows(true)) pRow->font = qPick;
    gRowsFont = qPick;
    fRowsFontChan(gShed);
    gFontDial = false;
}

void winMain::fFontDialClos() {
    gFontDial = false;
}

// ---- alignment ----

void winMain::fShedAlig(int objRows::*pField, int iValu) {
    // The member pointer lets one loop serve both hori and vert. The target is whatever gShed
    // holds, so the methods without a number act on the one chosen last.
    for (objRows* pRow : fShedRows(true)) pRow->*pField = iValu;
    fRowsTextForm();
}

void winMain::fRowsHoriLeft() {
    fShedAlig(&objRows::hori, -1);
}
void winMain::fRowsHoriCent() {
    fShedAlig(&objRows::hori, 0);
}
void winMain::fRowsHoriRigh() {
    fShedAlig(&objRows::hori, 1);
}
// Vertical values count upwards: 1 is the top and -1 the bottom, whereas horizontally -1 is the
// left.
void winMain::fRowsVertTopy() {
    fShedAlig(&objRows::vert, 1);
}
void winMain::fRowsVertCent() {
    fShedAlig(&objRows::vert, 0);
}
void winMain::fRowsVertBott() {
    fShedAlig(&objRows::vert, -1);
}

void winMain::fRowsHoriLef0() {
    fShedTarg(0, &winMain::fRowsHoriLeft);
}
void winMain::fRowsHoriLef1() {
    fShedTarg(1, &winMain::fRowsHoriLeft);
}
void winMain::fRowsHoriLef2() {
    fShedTarg(2, &winMain::fRowsHoriLeft);
}
void winMain::fRowsHoriLef3() {
    fShedTarg(3, &winMain::fRowsHoriLeft);
}
void winMain::fRowsHoriLef4() {
    fShedTarg(4, &winMain::fRowsHoriLeft);
}
void winMain::fRowsHoriCen0() {
    fShedTarg(0, &winMain::fRowsHoriCent);
}
void winMain::fRowsHoriCen1() {
    fShedTarg(1, &winMain::fRowsHoriCent);
}
void winMain::fRowsHoriCen2() {
    fShedTarg(2, &winMain::fRowsHoriCent);
}
void winMain::fRowsHoriCen3() {
    fShedTarg(3, &winMain::fRowsHoriCent);
}
void winMain::fRowsHoriCen4() {
    fShedTarg(4, &winMain::fRowsHoriCent);
}
void winMain::fRowsHoriRig0() {
    fShedTarg(0, &winMain::fRowsHoriRigh);
}
void winMain::fRowsHoriRig1() {
    fShedTarg(1, &winMain::fRowsHoriRigh);
}
void winMain::fRowsHoriRig2() {
    fShedTarg(2, &winMain::fRowsHoriRigh);
}
void winMain::fRowsHoriRig3() {
    fShedTarg(3, &winMain::fRowsHoriRigh);
}
void winMain::fRowsHoriRig4() {
    fShedTarg(4, &winMain::fRowsHoriRigh);
}
void winMain::fRowsVertTop0() {
    fShedTarg(0, &winMain::fRowsVertTopy);
}
void winMain::fRowsVertTop1() {
    fShedTarg(1, &winMain::fRowsVertTopy);
}
void winMain::fRowsVertTop2() {
    fShedTarg(2, &winMain::fRowsVertTopy);
}
void winMain::fRowsVertTop3() {
    fShedTarg(3, &winMain::fRowsVertTopy);
}
void winMain::fRowsVertTop4() {
    fShedTarg(4, &winMain::fRowsVertTopy);
}
void winMain::fRowsVertCen0() {
    fShedTarg(0, &winMain::fRowsVertCent);
}
void winMain::fRowsVertCen1() {
    fShedTarg(1, &winMain::fRowsVertCent);
}
void winMain::fRowsVertCen2() {
    fShedTarg(2, &winMain::fRowsVertCent);
}
void winMain::fRowsVertCen3() {
    fShedTarg(3, &winMain::fRowsVertCent);
}
void winMain::fRowsVertCen4() {
    fShedTarg(4, &winMain::fRowsVertCent);
}
void winMain::fRowsVertBot0() {
    fShedTarg(0, &winMain::fRowsVertBott);
}
void winMain::fRowsVertBot1() {
    fShedTarg(1, &winMain::fRowsVertBott);
}
void winMain::fRowsVertBot2() {
    fShedTarg(2, &winMain::fRowsVertBott);
}
void winMain::fRowsVertBot3() {
    fShedTarg(3, &winMain::fRowsVertBott);
}
void winMain::fRowsVertBot4() {
    fShedTarg(4, &winMain::fRowsVertBott);
}

// ---- second-line options ----

void winMain::fShedSeco() {
    // Shown again even when the display was on the empty line: the operator sees the option's effect.
    if (!gWork)
        fRowsInit();
    else
        fGridRows(griText->currentRow());
}

void winMain::fRowsSeco(int iChck) {
    // Any state but 0 counts as on, a partly checked box included. The flag is set before
    // fShedSeco, so the redraw it starts finds the new value.
    gSecoText = iChck != 0;
    fShedSeco();
}

void winMain::fRowsItal(int iChck) {
    gSecoItal = iChck != 0;
    fShedSeco();
}
