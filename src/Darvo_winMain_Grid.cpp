/**
 * @brief Title grid: construction, filling and the copy of a row into the display.
 */
#include "Darvo_diaGrid.h"
#include "Darvo_winMain.h"

#include <QTableWidgetItem>

void winMain::fGridCrea() {
    // Minimal until the grid frame is built: the table that stores the titles.
    diaGrid = new diaGridSkin(winWind);
    diaGrid->hide();
    griText = new diaGridC(diaGrid);
    griText->setColumnCount(7);
}

void winMain::fGridZero() {
    griText->setRowCount(2);
    griText->setColumnCount(7);
    for (int iR = 0; iR < 2; ++iR)
        for (int iC = 0; iC < 7; ++iC) {
            QString sText;
            if (gSrtx && (iC == 1 || iC == 2)) sText = iR == 0 ? "00:00:00,000" : "99:99:99,999";
            fGridItemSetx(sText, iR, iC);
        }
}

void winMain::fGridItemSetx(const QString& sText, int iR, int iC) {
    auto* pItem = new QTableWidgetItem(sText);
    pItem->setFont(gGridFont);
    pItem->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    griText->setItem(iR, iC, pItem);
}

QString winMain::fGridTextClean(const QString& sText) const {
    QString sClean = sText.trimmed();
    for (const char* sTag : {"<b>", "</b>", "<i>", "</i>", "<u>", "</u>"}) sClean.remove(QLatin1String(sTag));
    return sClean;
}

// Not built yet: the rest of the grid.
void winMain::fGridInit() {}
void winMain::fGridInitCols() {}
void winMain::fGridInitRows() {}
void winMain::fGridTitle() {}
void winMain::fGridShow(bool bShow) { gGridShow = bShow; }
void winMain::fGridFocus() {}
void winMain::fGridRows(int) {}
