/**
 * @brief Titles screen: the main window's hook, which creates the controller and moves the display.
 */
#include "Darvo_diaSkin.h"
#include "Darvo_titlScre.h"
#include "Darvo_winMain.h"

#include <QFrame>
#include <QSpinBox>
#include <QToolButton>

void winMain::fTitlCrea() {
    titlCtrl = new titlScre(*this);
}

bool winMain::fTitlPick(const QString& sScre) {
    return titlCtrl && titlCtrl->fPick(sScre);
}

void winMain::fTitlScre() {
    if (titlCtrl) titlCtrl->fNext();
}

void winMain::fTitlHold() {
    if (titlCtrl) titlCtrl->fHold();
}

QWidget* winMain::fRowsPare() const {
    return fraRows && fraRows->parentWidget() ? fraRows->parentWidget() : winWind;
}

void winMain::fTitlMove(QWidget* pBack, QSize qScre) {
    if (!fraRows || !pBack || qScre.isEmpty()) return;
    const int iOldW = qMax(1, objWind.widt);
    const int iOldH = qMax(1, objWind.heig);
    // A display as wide as the screen allows stays so on the new one.
    const bool bFull = fraRows->iW >= objWind.basW;
    objWind = fApplRecd(qScre.width(), qScre.height());
    objRowsWidt.maxi = objRowsWidt.val0 = objWind.basW;
    objRowsWidt.valu = qMin(objRowsWidt.valu, objWind.basW);
    if (spiRowsDimH) {
        const bool bOld = spiRowsDimH->blockSignals(true);
        spiRowsDimH->setMaximum(objWind.basW);
        spiRowsDimH->blockSignals(bOld);
    }
    for (int n = 0; n <= 4; ++n)
        fRowsLine(n).widt = bFull ? objWind.basW : qMin(fRowsLine(n).widt, objWind.basW);
    fraRows->iW = bFull ? objWind.basW : qMin(fraRows->iW, objWind.basW);
    fraRows->fSkinLimi(pBack == winWind ? fDeskSize() : qScre);

    if (fraRows->parentWidget() != pBack) {
        const bool bShow = !fraRows->isHidden();
        const bool bCent = !butRowsCent->isHidden();
        fraTestRows->setParent(pBack);
        fraRows->setParent(pBack);
        butRowsCent->setParent(pBack);
        // On the operator's background the display stands under the bar and what came after it.
        if (pBack == winWind && fraMenu) fraRows->stackUnder(fraMenu);
        fraTestRows->stackUnder(fraRows);
        fraRows->setVisible(bShow);
        butRowsCent->setVisible(bCent);
        fraTestRows->setVisible(gTest);
    }
    fTestCard(true);
    fTestCard(false);

    // The same place relative to the screen, pushed inside it whatever the settings' source.
    gRowsHcen = gRowsHcen * objWind.widt / iOldW;
    gRowsVcen = gRowsVcen * objWind.heig / iOldH;
    fraRows->iX = qBound(1, gRowsHcen - fraRows->iW / 2, qMax(1, objWind.widt - fraRows->iW - 1));
    fraRows->iY = qBound(1, gRowsVcen - fraRows->iH / 2, qMax(1, objWind.heig - fraRows->iH - 1));
    fRowsFramCent();
    fRowsAdapt();
}
