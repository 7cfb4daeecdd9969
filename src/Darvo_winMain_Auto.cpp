/**
 * @brief Stepping through titles by hand and timer playback of SubRip files.
 */
#include "Darvo_diaButt.h"
#include "Darvo_diaGrid.h"
#include "Darvo_fileText.h"
#include "Darvo_winMain.h"

#include <QLabel>
#include <QTimer>

namespace {

const qint64 kNsecMsec = 1000000;

// Longer than any show: a longer gap between two ticks (a machine asleep) counts as this much,
// so that the speed's product cannot overflow.
const qint64 kNsecGapMaxi = qint64(100) * 3600 * 1000 * kNsecMsec;

// The time in (iC 1) or out (iC 2) of grid row iR, ns; 0 for a row or cell that is not there.
// The end row iEnd ("99:99:99,999") counts as 0 too, so the timer passes it at once; a title's
// hours 99 are played at their time.
qint64 fCellNsec(const QTableWidget* tab, int iR, int iC, int iEnd) {
    const QTableWidgetItem* pItem = iR < iEnd ? tab->item(iR, iC) : nullptr;
    return pItem ? winMain::fAutoTimeConv(pItem->text()) * kNsecMsec : 0;
}

} // namespace

void winMain::fManuInit() {
    // A file read while the timer plays: its ticks must not run on in the new grid.
    if (gPlay) {
        gPlay = false;
        fAutoPaus();
    }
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
    // The clicked title is on the display: stepping goes on from it, as after a "next" that showed it.
    gRows = iR;
    gShow = false;
    gShowButt = true;
    if (!gAuto) return; // by hand the current-cell change has shown the title already
    // The timer continues from the clicked title's time in; the real time since the last tick
    // still counts at the next one.
    const bool bTick = gInit && gPlay && tmrAuto;
    if (bTick) tmrAuto->stop();
    griText->setCurrentCell(iR, iC);
    // The clicked cell may have been the current one, its title cleared by the timer: no change
    // of cell draws it, so it is drawn here.
    fGridRows(iR);
    fAutoStarInit();
    if (bTick) tmrAuto->start(gPuls);
}

// ---- timer playback ----

void winMain::fAutoInit() {
    // A file read while the timer plays: its ticks must not run on in the new grid.
    if (gPlay) fAutoPaus();
    gAuto = true;
    gShow = false;
    gShowButt = true;
    gPlay = false;
    gInit = false;
    gRows = 0;
    gAcce = 0;
    gJump = 0;
    gJumpShow = 0;
    timAuto = 0;
    gAutoRest = 0;
    labTime->setText(fAutoText(0));
    labJump->clear();
    fAutoAcceShow();
    fMenuAdapt(2);
    diaGrid->fRePosi();
    griText->setFocus();
    griText->setCurrentCell(0, 1);
}

qint64 winMain::fAutoTimeConv(const QString& sT) {
    return fFileTime(sT, 0);
}

QString winMain::fAutoText(qint64 iMsec) {
    const qint64 iSeco = qMax<qint64>(0, iMsec) / 1000;
    return QString("%1:%2:%3")
        .arg(iSeco / 3600, 2, 10, QLatin1Char('0'))
        .arg(iSeco / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(iSeco % 60, 2, 10, QLatin1Char('0'));
}

void winMain::fAutoTimeInit() {
    timAuto = fCellNsec(griText, gRows, 1, gRowsMaxi);
    gAutoRest = 0;
    labTime->setText(fAutoText(fAutoMsec()));
}

void winMain::fAutoStarInit() {
    gRows = qMax(1, griText->currentRow());
    fAutoTimeInit();
}

qint64 winMain::fAutoRead() const {
    return gAutoRead ? gAutoRead() : timSystPuls.nsecsElapsed();
}

void winMain::fAutoStar() {
    if (!gAuto) return;
    gPlay = !gPlay;
    if (!gPlay) {
        fAutoPaus();
        return;
    }
    fHelpDialShut();
    fFileInfoShut();
    fGridEditDisa();
    butProjPlay->setIcon(QIcon(":/Imag/Darvo_paus.png"));
    fRowsShow(1);
    if (!gInit) {
        fAutoStarInit();
        if (!timSystPuls.isValid()) timSystPuls.start();
        gAutoLast = fAutoRead();
        if (!tmrAuto) {
            tmrAuto = new QTimer(this);
            connect(tmrAuto, &QTimer::timeout, this, &winMain::fAutoClok);
        }
        gInit = true;
    }
    // A resume keeps the reading of the last tick: the first tick after a pause adds the
    // pause's length, so the timer time moves on by it.
    tmrAuto->start(gPuls);
}

void winMain::fAutoPaus() {
    fGridEditEnab();
    butProjPlay->setIcon(QIcon(":/Imag/Darvo_play.png"));
    if (tmrAuto) tmrAuto->stop();
}

void winMain::fAutoClok() {
    // The difference of two readings of one monotonic clock: over any number of ticks the
    // differences add up to the clock's own elapsed time, however late a tick comes.
    const qint64 iNow = fAutoRead();
    const qint64 iReal = qBound<qint64>(0, iNow - gAutoLast, kNsecGapMaxi);
    gAutoLast = iNow;
    // The real time times the speed, with the division's remainder carried: a late tick counts
    // at the speed for all of its length, and no fraction is lost from one tick to the next.
    const qint64 iScal = iReal * (gPuls + gAcce) + gAutoRest;
    gAutoRest = iScal % gPuls;
    timAuto += qint64(gJump) * kNsecMsec + iScal / gPuls;
    // A jump back stops at the start: below it the timer would rush through every title to the end.
    if (timAuto < 0) timAuto = 0;

    labTime->setText(fAutoText(fAutoMsec()));
    fAutoAcceShow();
    if (gJump != 0) {
        labJump->setText(QString(gJump > 0 ? "+%1" : "-%1").arg(gJumpBase, 0, 'f', 1));
        if (gJump < 0) fAutoJumpBack();
        gJumpShow = 25;
    } else if (gJumpShow != 0) {
        --gJumpShow;
    } else {
        labJump->clear();
    }
    gJump = 0;
    fAutoGridShow();
}

void winMain::fAutoGridShow() {
    if (gRows > gRowsMaxi) {
        gRows = gRowsMaxi;
        griText->setCurrentCell(gRowsMaxi, 1);
        fRowsClear();
        gPlay = false;
        fAutoPaus();
        return;
    }
    if (timAuto > fCellNsec(griText, gRows, 2, gRowsMaxi)) {
        fGridNext();
        fRowsClear();
        ++gRows;
        return;
    }
    if (timAuto >= fCellNsec(griText, gRows, 1, gRowsMaxi)) fManuRows(gRows);
}

void winMain::fAutoJumpBack() {
    const int iPrev = gRows - 1;
    if (iPrev <= 0) return;
    if (timAuto < fCellNsec(griText, iPrev, 1, gRowsMaxi) ||
        timAuto >= fCellNsec(griText, iPrev, 2, gRowsMaxi))
        return;
    gRows = iPrev;
    // Its row is still the current one when its time out had passed and the display was
    // emptied: making it current again would draw nothing.
    if (griText->currentRow() == iPrev) fGridRows(iPrev);
}

void winMain::fAutoAcceShow() {
    labPuls->setText(gAcce == 0 ? QString() : QString::number(double(gPuls + gAcce) / gPuls, 'f', 2));
}

void winMain::fAutoAcce() {
    if (gAcce < 800) ++gAcce;
    fAutoAcceShow();
}

void winMain::fAutoDece() {
    if (gAcce >= -49) --gAcce;
    fAutoAcceShow();
}

void winMain::fAutoJump() {
    if (gPlay) gJump = int(gJumpBase * 1000);
}

void winMain::fAutoBack() {
    if (gPlay) gJump = int(gJumpBase * -1000);
}

void winMain::fJumpBase(double dJump) {
    // The jump step box's range; anything else (a settings file's value, say) is brought into it.
    gJumpBase = dJump >= 0.1 ? qMin(dJump, 1.0) : 0.1;
}
