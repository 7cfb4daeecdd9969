/**
 * @brief Test card and display statistics: grey lines and geometry tags for setting up the projection.
 */
#include "Darvo_diaButt.h"
#include "Darvo_diaGrid.h"
#include "Darvo_diaSkin.h"
#include "Darvo_winMain.h"

#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>

#include <array>
#include <utility>

namespace {

// 20 pixels on a size divisible by 10, 16 on one divisible by 8; 0 otherwise.
int fTestSpac(int iSize) {
    if (iSize % 10 == 0) return 20;
    if (iSize % 8 == 0) return 16;
    return 0;
}

// size / spacing + 1 lines, one every iSpac pixels from 0, however large the screen; the last one
// pulled back a pixel onto the screen, or, bEdge, onto its far edge.
std::vector<int> fTestPosi(int iSize, int iSpac, bool bEdge) {
    std::vector<int> aPosi;
    if (iSize <= 0 || iSpac <= 0) return aPosi;
    const int iNumb = iSize / iSpac + 1;
    for (int i = 0; i < iNumb - 1; ++i) aPosi.push_back(i * iSpac);
    aPosi.push_back(bEdge ? iSize - 1 : (iNumb - 1) * iSpac - 1);
    return aPosi;
}

QString fTestTagText(int iX, int iY, int iW, int iH) {
    return QString("x:%1 y:%2\nw:%3 h:%4").arg(iX).arg(iY).arg(iW).arg(iH);
}

} // namespace

void winMain::fTestCard(bool bInit) {
    if (!bInit) {
        for (QLabel* lab : labTestHori) lab->setVisible(gTest);
        for (QLabel* lab : labTestVert) lab->setVisible(gTest);
        return;
    }
    // A height divisible by neither takes 20 with its last line on the edge; a width divisible by
    // neither takes the spacing of the lines across.
    const bool bFreeH = fTestSpac(objWind.heig) == 0;
    const int iSpaH = bFreeH ? 20 : fTestSpac(objWind.heig);
    const bool bFreeV = fTestSpac(objWind.widt) == 0;
    const int iSpaV = bFreeV ? iSpaH : fTestSpac(objWind.widt);
    auto fLine = [this](std::vector<QLabel*>& aLabe, const std::vector<int>& aPosi, bool bHori) {
        qDeleteAll(aLabe);
        aLabe.clear();
        aLabe.reserve(aPosi.size());
        for (size_t i = 0; i < aPosi.size(); ++i) {
            // Under everything on the display's screen, as when they were built first.
            auto* lab = new QLabel(fRowsPare());
            lab->lower();
            if (bHori)
                lab->setGeometry(0, aPosi[i], objWind.widt, 1);
            else
                lab->setGeometry(aPosi[i], 0, 1, objWind.heig);
            lab->setStyleSheet(i == aPosi.size() / 2 ? "background-color:#888888;"
                                                     : "background-color:#444444;");
            lab->hide();
            aLabe.push_back(lab);
        }
    };
    fLine(labTestHori, fTestPosi(objWind.heig, iSpaH, bFreeH), true);
    fLine(labTestVert, fTestPosi(objWind.widt, iSpaV, bFreeV && bFreeH), false);
}

QPushButton* winMain::fTestTagCrea(QWidget* pPare, const QString& sText) {
    auto* but = new QPushButton(sText, pPare);
    but->setGeometry(0, 0, 60, 30);
    but->setStyleSheet(gTestStyl);
    but->setCursor(Qt::ArrowCursor);
    // A tag that kept the focus after a click would take the space bar, the "next" key, for itself.
    but->setFocusPolicy(Qt::NoFocus);
    but->hide();
    connect(but, &QPushButton::clicked, this, &winMain::fTestTogg);
    return but;
}

void winMain::fTestRowsCrea() {
    butTestRows = fTestTagCrea(fraRows, "x-y-w-h");
    fraTestRows = new QFrame(winWind);
    fraTestRows->setStyleSheet(gTestFramStyl);
    fraTestRows->stackUnder(fraRows);
    fraTestRows->hide();
}

void winMain::fTestTogg() {
    gTest = !gTest;
    for (QWidget* wid : std::initializer_list<QWidget*>{butTestGrid, butTestMenu, fraTestRows, butTestRows})
        if (wid) wid->setVisible(gTest);
    fTestShow();
    fRowsDispAnno();
}

void winMain::fTestShow() {
    fTestCard(false);
    if (!gTest) return;
    if (butTestGrid && diaGrid) {
        butTestGrid->setText(fTestTagText(diaGrid->iX, diaGrid->iY, diaGrid->iW, diaGrid->iH));
        butTestGrid->raise();
    }
    if (butTestMenu && fraMenu) {
        butTestMenu->setText(fTestTagText(fraMenu->iX, fraMenu->iY, fraMenu->iW, fraMenu->iH));
        butTestMenu->raise();
    }
    if (!fraRows) return;
    // Its 1-pixel border lies just outside the display.
    if (fraTestRows)
        fraTestRows->setGeometry(fraRows->iX - 1, fraRows->iY - 1, fraRows->iW + 2, fraRows->iH + 2);
    if (butTestRows) {
        butTestRows->setText(fTestTagText(fraRows->iX, fraRows->iY, fraRows->iW, fraRows->iH));
        butTestRows->raise();
    }
}

void winMain::fRowsStat() {
    if (!fraRows) return;
    fRowsFramCent();
    fTestShow();

    fSpinQuie(spiRowsDimH, fraRows->iW);
    fSpinQuie(spiRowsDimV, objRow0.heig);
    fSpinQuie(spiRowsSpac, objRow0.spac);
    fSpinQuie(spiRowsRota, objRow0.rota);
    fSpinQuie(spiRowsOutl, objRow0.outl);
    fSettShedFill();

    if (gShedStat) fRowsStatText(true);
}

void winMain::fRowsStatText(bool bFill) {
    const auto fPair = [](const char* sForm, int i1, int i2) { return QString(sForm).arg(i1).arg(i2); };
    const auto fOne = [](const char* sForm, int i1) { return QString(sForm).arg(i1); };
    const QRect qRows = fraRows ? QRect(fraRows->iX, fraRows->iY, fraRows->iW, fraRows->iH) : QRect();
    const QRect qMenu = fraMenu ? fraMenu->frameGeometry() : QRect();
    const QRect qGrid = diaGrid ? diaGrid->frameGeometry() : QRect();
    const auto fColu = [this](int iC) { return griText ? griText->columnWidth(iC) : 0; };
    const std::pair<QLabel*, QString> aStat[] = {
        {labRowsCent, fPair("Lines center = %1,%2", gRowsHcen, gRowsVcen)},
        {labRowsLoca, fPair("Lines location = %1,%2", qRows.x(), qRows.y())},
        {labRowsSize, fPair("Lines size = %1,%2", qRows.width(), qRows.height())},
        {labMenuLoca, fPair("Menu location = %1,%2", qMenu.x(), qMenu.y())},
        {labMenuSize, fPair("Menu size = %1,%2", qMenu.width(), qMenu.height())},
        {labScreSize, fPair("Screen size = %1,%2", objWind.widt, objWind.heig)},
        {labGridLoca, fPair("Grid location = %1,%2", qGrid.x(), qGrid.y())},
        {labGridSize, fPair("Grid size = %1,%2", qGrid.width(), qGrid.height())},
        {labGridCol3, fOne("Grid c-1 width = %1", fColu(3))},
        {labGridCol4, fOne("Grid c-2 width = %1", fColu(4))},
        {labGridCol5, fOne("Grid c-3 width = %1", fColu(5))},
        {labGridCol6, fOne("Grid c-4 width = %1", fColu(6))},
    };
    for (const auto& [lab, sText] : aStat) {
        if (!lab) continue;
        lab->setText(bFill ? sText : QString());
        // The labels are laid out once, so each grows to its text.
        if (bFill) lab->adjustSize();
    }
}

void winMain::fRowsStatMove() {
    if (butRowsCent) butRowsCent->hide();
    fRowsStat();
}

void winMain::fShedStatShow() {
    gShedStat = !gShedStat;
    fRowsStatText(false);
    fRowsStat();
}
