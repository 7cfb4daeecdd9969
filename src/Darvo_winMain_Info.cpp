/**
 * @brief The file-info window: the facts, widest lines and problems of the loaded file.
 */
#include "Darvo_diaGrid.h"
#include "Darvo_diaSkin.h"
#include "Darvo_fileRepo.h"
#include "Darvo_winMain.h"

#include <QHeaderView>
#include <QIcon>
#include <QTableWidget>
#include <QTableWidgetItem>

namespace {

// The grid cell a widest-line or problem row leads to, kept in its value cell.
constexpr int kInfoCell = Qt::UserRole;

// Problems shown one a row; past this many the rest are counted in one row (the log lists them all).
constexpr int kInfoProbMaxi = 2000;

QTableWidgetItem* fInfoItem(QTableWidget* tab, int iR, int iC, const QString& sText, Qt::ItemFlags eFlag) {
    auto* pItem = new QTableWidgetItem(sText);
    pItem->setFlags(eFlag);
    tab->setItem(iR, iC, pItem);
    return pItem;
}

// A value that leads to grid cell (iRow, iColu): clickable, not selectable, with the go-to icon.
void fInfoGoto(QTableWidget* tab, int iR, const QString& sText, int iRow, int iColu) {
    QTableWidgetItem* pItem = fInfoItem(tab, iR, 1, sText, Qt::ItemIsEnabled);
    pItem->setIcon(QIcon(":/Imag/Darvo_info_goto.png"));
    pItem->setData(kInfoCell, QPoint(iColu, iRow));
}

} // namespace

int winMain::fFileInfoFirs() const {
    return gSrtx ? 7 : 6;
}

void winMain::fFileInfoDial() {
    if (!gGridShow || (gAuto && gPlay)) return;
    if (gInfoDial) {
        fFileInfoShut();
        return;
    }
    gInfoDial = true;

    // Beside the grid's bar buttons, its top just above the grid's.
    const QRect qGrid = diaGrid->frameGeometry();
    const int iWidt = 574;
    const int iHeig = (diaGrid->iH < 308 ? diaGrid->iH + 3 : 308) + (gSrtx ? 18 : 0);
    const QSize qDesk = fDeskSize();
    const QPoint qAt = fDragClamp(qGrid.x() + qGrid.width() - iWidt - 70, qGrid.y() - 9 - (gSrtx ? 16 : 0),
                                  iWidt, iHeig, 0, 0, qDesk.width() - 1, qDesk.height() - 1);
    diaInfo = new diaInfoSkin(winWind, fraMenu, fL("diaInfo"), iWidt, iHeig, qAt.x(), qAt.y());
    connect(diaInfo, &diaTextSkin::sClosed, this, &winMain::fFileInfoClos);

    griInfo = new QTableWidget(15, 2, diaInfo);
    griInfo->setGeometry(2, 32, 570, diaInfo->iH - 35);
    griInfo->setSelectionMode(QAbstractItemView::NoSelection);
    // The frame keeps the keyboard, so every key still reaches the keyboard map.
    griInfo->setFocusPolicy(Qt::NoFocus);
    griInfo->horizontalHeader()->setFixedHeight(3);
    griInfo->verticalHeader()->setFixedWidth(0);
    griInfo->setColumnWidth(0, 210);
    griInfo->setColumnWidth(1, 350);
    // The header's own minimum would make the 18-pixel rows taller.
    griInfo->verticalHeader()->setMinimumSectionSize(0);
    griInfo->verticalHeader()->setDefaultSectionSize(18);
    griInfo->setStyleSheet(
        "QTableWidget {background-color:#222222;color:#ffffff;border:none;}"
        "QTableCornerButton::section {background-color:#222222;color:#222222;border:none;"
        "border-bottom:1px solid #777777;}"
        "QHeaderView {background-color:#222222;color:#222222;border:none;}"
        "QHeaderView::section:horizontal {background-color:#222222;color:#222222;border:none;}"
        "QHeaderView::section:vertical {font:normal 11px " +
        fFaceFami() +
        ";background-color:#222222;color:#ffffff;border:1px solid #777777;border-top:0px solid #222222;}"
        "QScrollBar:vertical {width:10px;background-color:#222222;margin:10 0 10 0;border:none;}");
    griInfo->stackUnder(diaInfo->fraSizB);
    connect(griInfo, &QTableWidget::cellClicked, this, &winMain::fFileInfoGoto);
    connect(griInfo, &QTableWidget::cellDoubleClicked, this, &winMain::fFileInfoGoto);

    // The fixed rows: facts only, nothing to click.
    const QList<objRepoFact> aFact = fRepoFact(*this, gFile);
    griInfo->setRowCount(qMax(griInfo->rowCount(), int(aFact.size()) + 9));
    int iR = 0;
    for (const objRepoFact& o : aFact) {
        fInfoItem(griInfo, iR, 0, o.sLabe, Qt::NoItemFlags);
        fInfoItem(griInfo, iR, 1, o.sValu, Qt::NoItemFlags);
        ++iR;
    }

    // A widest line leads to its own cell, so that an edit that follows edits that line.
    const int iWide = iR;
    for (int i = 0; i < 9; ++i) {
        if (!fRepoWideShow(*this, i)) continue;
        fInfoItem(griInfo, iR, 0, iR == iWide ? fL("widInfoLine") : QString(), Qt::NoItemFlags);
        if (gFileMaxiLeng[i] > 0)
            fInfoGoto(griInfo, iR, fRepoWideText(*this, i), gFileMaxiRows[i], gFileMaxiColo[i]);
        else
            fInfoItem(griInfo, iR, 1, fRepoWideText(*this, i), Qt::NoItemFlags);
        ++iR;
    }

    // The problems, each leading to the title it names; any rows left empty stay below them.
    QStringList sProb;
    int iMore = 0;
    fRepoProbEach(gFileErro, [&](QStringView s) {
        if (sProb.size() < kInfoProbMaxi)
            sProb << s.toString();
        else
            ++iMore;
    });
    if (iMore > 0) sProb << fL("widInfoMore").arg(iMore);
    const int iProb = iR;
    griInfo->setRowCount(qMax(griInfo->rowCount(), iProb + int(sProb.size())));
    for (int i = 0; i < sProb.size(); ++i, ++iR) {
        QTableWidgetItem* pLabe =
            fInfoItem(griInfo, iR, 0, i == 0 ? fL("widInfoProb") : QString(), Qt::NoItemFlags);
        pLabe->setBackground(gErroBack);
        pLabe->setForeground(gErroColo);
        bool bOk = false;
        const int iRow = sProb[i].section(u' ', 0, 0).toInt(&bOk);
        if (bOk && (iMore == 0 || i + 1 < sProb.size()))
            fInfoGoto(griInfo, iR, sProb[i], iRow, 0);
        else
            fInfoItem(griInfo, iR, 1, sProb[i], Qt::NoItemFlags);
    }

    diaInfo->show();
    diaInfo->raise();
    diaInfo->setFocus();
}

void winMain::fFileInfoShut() {
    fTextShut(diaInfo, griInfo, gInfoDial);
}

void winMain::fFileInfoClos() {
    fFileInfoShut();
    fGridFocus();
}

void winMain::fFileInfoGoto(int iR, int iC) {
    if (!griInfo || iC != 1 || iR < fFileInfoFirs()) return;
    const QTableWidgetItem* pItem = griInfo->item(iR, iC);
    if (!pItem || pItem->icon().isNull()) return;
    const QPoint qCell = pItem->data(kInfoCell).toPoint();
    if (qCell.y() < 0 || qCell.y() >= griText->rowCount() || qCell.x() < 0 ||
        qCell.x() >= griText->columnCount())
        return;
    griText->setCurrentCell(qCell.y(), qCell.x(),
                            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // By place, not by item: an empty cell has none.
    const QModelIndex qCurr = griText->currentIndex();
    if (qCurr.isValid()) griText->scrollTo(qCurr, QAbstractItemView::PositionAtCenter);
    fGridFocus();
}
