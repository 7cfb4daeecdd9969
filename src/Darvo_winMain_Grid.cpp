/**
 * @brief Title grid: construction, filling, layout, styles, font, go-to and find, a row into the display.
 */
#include "Darvo_diaButt.h"
#include "Darvo_diaGrid.h"
#include "Darvo_diaSkin.h"
#include "Darvo_fileText.h"
#include "Darvo_winMain.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidgetItem>

namespace {

const int kGridCols = 7;

} // namespace

void winMain::fGridCrea() {
    gGridModi = 0;
    gGridRowsHeig = 18;
    const int iW = width() - 2;
    const int iH = 7 * gGridRowsHeig + 34;

    diaGrid = new diaGridSkin(winWind, fraMenu, fL("Grid"), iW, iH);
    diaGrid->fWorkLang(gLangCode, gLangText);
    connect(diaGrid, &diaGridSkin::sMoved, this, &winMain::fRowsStat);

    butTestGrid = fTestTagCrea(diaGrid, "x-y");

    griText = new diaGridC(diaGrid, winWind, fraMenu);
    griText->stackUnder(diaGrid->fraSizL);
    griText->setColumnCount(kGridCols);
    griText->setGeometry(2, 31, iW - 81, 7 * gGridRowsHeig + 2);
    griText->setSelectionBehavior(QAbstractItemView::SelectRows);
    griText->setSelectionMode(QAbstractItemView::SingleSelection);
    griText->setStyleSheet(gGriCStyl);
    griText->fCellFont(gGridFont);
    // The headers' own minimum would widen the 20-pixel mark column and the 18-pixel rows.
    griText->horizontalHeader()->setMinimumSectionSize(0);
    griText->verticalHeader()->setMinimumSectionSize(0);
    connect(griText, &QTableWidget::currentCellChanged, this, &winMain::fGridChan);
    connect(griText, &QTableWidget::cellClicked, this, &winMain::fGridClic);
    griText->fWorkLang(gLangCode, gLangText);

    // Creation order matters: the frame lays the buttons out in two columns in this order.
    auto fButt = [this, iW](const char* sIcon, const QString& sKey, int iX, int iY) {
        auto* but = new butToolC(diaGrid, QPixmap(sIcon), "M" + fL(sKey), false);
        but->move(iW - iX, iY);
        return but;
    };
    butGridInfo = fButt(":/Imag/Darvo_info_enab.png", "butGridInfo", 69, 36);
    butGridSave = fButt(":/Imag/Darvo_save_disa.png", "butGridSave", 39, 36);
    butGridEdit = fButt(":/Imag/Darvo_edit_enab.png", "butGridEdit", 69, 66);
    butGridUndo = fButt(":/Imag/Darvo_undo_disa.png", "butGridUndo", 39, 66);
    butGridGoto = fButt(":/Imag/Darvo_goto_enab.png", "butGridGoto", 69, 96);
    butGridFind = fButt(":/Imag/Darvo_find_enab.png", "butGridFind", 39, 96);
    butGridClea = fButt(":/Imag/Darvo_clea.png", "butGridClea", 69, 126);
    butGridLink = fButt(":/Imag/Darvo_link_none.png", "butLink", 39, 126);
    connect(butGridInfo, &QToolButton::clicked, this, &winMain::fFileInfoDial);
    connect(butGridSave, &QToolButton::clicked, this, &winMain::fGridSave);
    connect(butGridEdit, &QToolButton::clicked, this, &winMain::fGridEditButt);
    connect(butGridUndo, &QToolButton::clicked, this, &winMain::fGridUndo);
    connect(butGridGoto, &QToolButton::clicked, this, &winMain::fGridGoto);
    connect(butGridFind, &QToolButton::clicked, this, &winMain::fGridFind);
    connect(butGridClea, &QToolButton::clicked, this, &winMain::fClearGrid);
    connect(butGridLink, &QToolButton::clicked, this, &winMain::fGridLink);
}

void winMain::fGridZero() {
    griText->setRowCount(2);
    griText->setColumnCount(kGridCols);
    for (int iR = 0; iR < 2; ++iR)
        for (int iC = 0; iC < kGridCols; ++iC) {
            QString sText;
            if (gSrtx && (iC == 1 || iC == 2)) sText = iR == 0 ? "00:00:00,000" : "99:99:99,999";
            fGridItemSetx(sText, iR, iC);
        }
}

void winMain::fGridItemSetx(const QString& sText, int iR, int iC) {
    // The cell is drawn in the grid font without holding it: a font of its own in each of a
    // hundred thousand cells would only cost memory. Flags set before the item joins the table
    // send no change signal.
    auto* pItem = new diaGridItem(sText);
    pItem->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    griText->setItem(iR, iC, pItem);
}

QString winMain::fGridTextClean(const QString& sText) const {
    return fFileTextClean(sText);
}

void winMain::fGridInit() {
    // The undo memory is emptied where a file is read: a rebuild for another line count keeps
    // the edits, which undo and the log still cover.
    griText->fCellFont(gGridFont);
    griText->horizontalHeader()->setFixedHeight(2);
    griText->verticalHeader()->setFixedWidth(34);
    fGridInitCols();
    fGridInitRows();
}

void winMain::fGridInitCols() {
    // A file without text lines lays out as one line: the cap never divides by 0.
    const int iNumb = qMax(1, objRowsNumb.valu);
    const int iBase = width() - 2;
    int iT = 145; // mark column, row numbers, button strip and margins
    int iCap = (iBase - iT) / iNumb;

    QHeaderView* pHead = griText->horizontalHeader();
    for (int iC = 0; iC < kGridCols; ++iC) griText->setColumnWidth(iC, 0);
    griText->setColumnWidth(0, 20);
    pHead->setSectionResizeMode(0, QHeaderView::Fixed);
    if (gSrtx) {
        const int w = QFontMetrics(gGridFont).horizontalAdvance("99:99:99,999") + 9;
        griText->setColumnWidth(1, w);
        griText->setColumnWidth(2, w);
        iT += 2 * w;
        iCap = (iBase - iT) / iNumb;
    }
    pHead->setSectionResizeMode(1, QHeaderView::Fixed);
    pHead->setSectionResizeMode(2, QHeaderView::Fixed);

    int* aWid[4] = {&diaGrid->iWid3, &diaGrid->iWid4, &diaGrid->iWid5, &diaGrid->iWid6};
    for (int k = 0; k < 4; ++k) {
        int w = gFileMaxiColu[k];
        if (w > 0) w += 9;
        w = qMax(0, qMin(w, iCap));
        iT += w;
        *aWid[k] = w;
    }
    diaGrid->nColo = qBound(1, objRowsNumb.valu, 4);
    diaGrid->fGridSizeInit(iT, griText->rowCount(), gConf);
    fRowsStat();
}

void winMain::fGridInitRows() {
    // Plain cells take their colours from the table's style sheet; only cells that differ (the
    // next-row mark, the lines the display hides) carry colours of their own, so that a file of
    // a hundred thousand titles stays light. An empty cell has no item at all. The default
    // height reaches every row at once, and the row header shows each row's number without an
    // item of its own.
    const QBrush qBack{QColor(gGridBack)};
    const QBrush qText{QColor(gGridColo)};
    const QBrush qGray{QColor(gColoGray)};
    QHeaderView* pVert = griText->verticalHeader();
    pVert->setMinimumSectionSize(0);
    pVert->setDefaultSectionSize(gGridRowsHeig);
    bool aGray[kGridCols] = {};
    for (int iC = 3; iC < kGridCols; ++iC) aGray[iC] = !fRowsLine(iC - 2).show;
    const int nRows = griText->rowCount();
    for (int iR = 0; iR < nRows; ++iR)
        for (int iC = 0; iC < kGridCols; ++iC) {
            QTableWidgetItem* pItem = griText->item(iR, iC);
            if (!pItem) continue;
            if (pItem->data(Qt::BackgroundRole).isValid()) pItem->setBackground(qBack);
            // Lines the display hides stay in the grid, greyed.
            if (aGray[iC])
                pItem->setForeground(qGray);
            else if (pItem->data(Qt::ForegroundRole).isValid())
                pItem->setForeground(qText);
        }
}

void winMain::fGridRowsGrad(int iR, bool bMirr) {
    if (iR < 0 || iR >= griText->rowCount()) return;
    QLinearGradient qGrad(0, 0, 0, gGridRowsHeig);
    const QColor qSele(gGridSele);
    const QColor qBack(gGridBack);
    qGrad.setColorAt(0.0, bMirr ? qBack : qSele);
    qGrad.setColorAt(0.5, qBack);
    qGrad.setColorAt(1.0, bMirr ? qSele : qBack);
    // The band crosses the whole row: its empty cells get an item to carry it.
    for (int iC = 0; iC < kGridCols; ++iC) {
        if (!griText->item(iR, iC)) fGridItemSetx(QString(), iR, iC);
        griText->item(iR, iC)->setBackground(QBrush(qGrad));
    }
}

void winMain::fGridRowsPlai(int iR) {
    if (iR < 0 || iR >= griText->rowCount()) return;
    const QBrush qBack{QColor(gGridBack)};
    for (int iC = 0; iC < kGridCols; ++iC)
        if (QTableWidgetItem* pItem = griText->item(iR, iC)) pItem->setBackground(qBack);
}

void winMain::fGridNext() {
    const int iCurr = griText->currentRow();
    if (iCurr < 0 || iCurr >= gRowsMaxi) return;
    gGridNext = iCurr + 1;
    fGridRowsGrad(gGridNext, false);
}

void winMain::fGridTitle() {
    const QString sDot(QChar(0x00B7));
    QString sTitl = QFileInfo(gFile).fileName() + "  " + sDot + "  ";
    sTitl += QString::number(gRowsMaxi - 1) + " " + fL("diaGridTitlLine") + " (";
    sTitl += fL("diaGridTitlWidt") + ": " + QString::number(gFileMaxiRows[0]);
    if (gSrtx) sTitl += " " + sDot + " " + fL("diaGridTitlEnd") + ": " + gSrtxStop.left(8);
    sTitl += ")";
    diaGrid->labTitl->setText(sTitl);
}

void winMain::fGridShow(bool bShow) {
    // The frame's own placement must not drag the control bar: showing never moves the bar.
    const bool bLink = diaGrid->bLink;
    diaGrid->bLink = false;
    if (bShow) {
        gGridShow = true;
        if (gConf <= 1) diaGrid->fRePosi();
        diaGrid->show();
    } else {
        gGridShow = false;
        diaGrid->hide();
    }
    diaGrid->bLink = bLink;
}

void winMain::fGridFocus() {
    if (!gGridShow) return;
    diaGrid->activateWindow();
    griText->setFocus();
}

void winMain::fGridRows(int pR) {
    if (pR < 0 || pR >= griText->rowCount()) return;
    fGridRowsPlai(gGridNext);
    gRowsDisp = pR;
    // Which text goes to which display line, with the two second-line options, is the display's.
    fRowsTextSet(griText->fCellText(pR, 3), griText->fCellText(pR, 4), griText->fCellText(pR, 5),
                 griText->fCellText(pR, 6));
}

void winMain::fGridLink() {
    diaGrid->fGridLink();
    butGridLink->setIcon(QIcon(diaGrid->bLink ? ":/Imag/Darvo_link_none.png" : ":/Imag/Darvo_link_done.png"));
}

void winMain::fGridColo() {
    gGridColoDark = !gGridColoDark;
    gGridBack = gGridColoDark ? "#222222" : "#ffffff";
    gGridColo = gGridColoDark ? "#ffffff" : "#000000";
    gGridSele = "#0055aa";
    for (QRadioButton* rad : {radGridDark, radGridWhit}) {
        if (!rad) continue;
        const bool bOld = rad->blockSignals(true);
        rad->setChecked(rad == radGridDark ? gGridColoDark : !gGridColoDark);
        rad->blockSignals(bOld);
    }
    // The application sheet carries the header colours; it also resets the grid style field,
    // so the field is rebuilt after it.
    fWindStyle();
    gGriCStyl = "background:" + gGridBack + ";color:" + gGridColo +
                ";selection-background-color:" + gGridSele + ";selection-color:" + gGridColo +
                ";border:none;";
    griText->setStyleSheet(gGriCStyl);
    if (gGridShow) {
        fGridInitRows();
        fGridFocus();
    }
}

void winMain::fGridColoTogg() {
    if (!radGridDark) return;
    gGridColoDark = !radGridDark->isChecked();
    fGridColo();
}

void winMain::fGridFontClos() {
    gGridDial = false;
}

void winMain::fGridFontGet(const QFont& qFont) {
    if (qFont != gGridFont) {
        gGridFont = qFont;
        fGridFontSize();
    }
    gGridDial = false;
}

void winMain::fGridRowsHeigSet() {
    const int iPoin = qBound(8, gGridFont.pointSize(), 16);
    gGridRowsHeig = iPoin <= 9 ? 18 : iPoin == 10 ? 19 : 20;
}

void winMain::fGridFontSize() {
    gGridFont.setPointSize(qBound(8, gGridFont.pointSize(), 16));
    fGridRowsHeigSet();
    if (griText) griText->fCellFont(gGridFont);
    if (!gWork) return;

    // Every line column is measured again, also those beyond the display's line count, so a
    // column the display does not show keeps its width and stays searchable.
    // Only the ranking: the problems were recorded when the file was read.
    fFileTextZero();
    std::vector<objFileCell> aCell;
    std::vector<objFileWher> aWher;
    const int iLast = qMin(gRowsMaxi, griText->rowCount() - 1);
    // The display widths the reader left in the cells hold while the display font is theirs.
    const bool bKept = griText->gShowFont == gRowsFont;
    for (int iR = 0; iR <= iLast; ++iR)
        for (int iC = 3; iC < kGridCols; ++iC) {
            const QTableWidgetItem* pItem = griText->item(iR, iC);
            if (!pItem) continue;
            const auto* pGrid = dynamic_cast<const diaGridItem*>(pItem);
            // Measured as the readers measure: the stored text in the grid font, the tag-free text
            // for the display, so a grid font change cannot change which line counts as widest.
            aCell.push_back({pItem->text(), QString(), bKept && pGrid ? pGrid->fShow() : -1});
            aWher.push_back({iR, iC});
        }
    const std::vector<objFileCellWidt> aWidt = fFileWidtCells(gGridFont, gRowsFont, std::move(aCell)).get();
    for (size_t i = 0; i < aWidt.size(); ++i)
        fFileTextRank(aWidt[i].iGrid, aWidt[i].iLeng, aWidt[i].iChar, aWher[i].iRows, aWher[i].iRows,
                      aWher[i].iC);
    fGridInitCols();
    fGridInitRows();
}

void winMain::fGridFontDial() {
    // Its own picker and flag: the title font picker may be open at the same time.
    fShedFontPick(gGridDial, diaGridFont, "diaGridFont", gGridFont, &winMain::fGridFontGet,
                  &winMain::fGridFontClos);
}

void winMain::fGridGoto() {
    fGridSend(Qt::Key_G);
}

void winMain::fGridFind() {
    fGridSend(Qt::Key_F);
}

void winMain::fGridSend(int iKey) {
    // While the timer plays the bar's buttons stay still; the keys in the grid still open the dialogs.
    if (gAuto && gPlay) return;
    QKeyEvent qe(QEvent::KeyPress, iKey, Qt::ControlModifier, QString(), false, 1);
    QCoreApplication::sendEvent(griText, &qe);
}
