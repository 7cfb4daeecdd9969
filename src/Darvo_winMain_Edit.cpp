/**
 * @brief Editing titles in the grid, flags and undo.
 */
#include "Darvo_diaButt.h"
#include "Darvo_diaGrid.h"
#include "Darvo_diaSkin.h"
#include "Darvo_winMain.h"

#include <QDialog>
#include <QIcon>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidgetItem>
#include <QTimer>

namespace {

const char* const kIconEdit = ":/Imag/Darvo_edit.png";

} // namespace

void winMain::fGridEditButt() {
    // Without a file there is no grid on the screen to speak of.
    if (!gGridShow) return;
    const int iR = griText->currentRow();
    int iC = griText->currentColumn();
    // Stepping keeps the time-in column current, which a text file does not show: the title's
    // first line is what the operator sees and means.
    if (iC > 0 && iC < 7 && griText->columnWidth(iC) == 0) iC = 3;
    fGridEdit(iR, iC);
}

void winMain::fGridEdit(int iR, int iC) {
    if (!gGridEdit || !gGridShow || iC <= 0 || iC >= griText->columnCount() || iR <= 0 || iR >= gRowsMaxi ||
        iR >= griText->rowCount()) {
        fMessNote("msgGridEditMess");
        // The keys go back to the grid, for a remote keypad that cannot click.
        fGridFocus();
        return;
    }
    const int iW = griText->columnWidth(iC) + 10;
    const int iDiaW = iW + 95;
    QPointer<QDialog> dia = new QDialog(diaGrid, Qt::Window | Qt::FramelessWindowHint);
    diaEdit = dia;
    dia->setCursor(Qt::ArrowCursor);
    dia->setFixedSize(iDiaW, 65);
    // Its right edge on the table's right edge, just below the frame's top.
    dia->move(diaGrid->mapToGlobal(QPoint(diaGrid->width() - iDiaW - 79, 2)));
    dia->setStyleSheet(fGridDialStyl(fFaceFami(), kGridDialEdiCour));

    const QString sTextOrig = griText->fCellText(iR, iC);
    auto* ediEdit = new QLineEdit(sTextOrig, dia);
    ediEdit->setFont(gGridFont);
    ediEdit->setEchoMode(QLineEdit::Normal);
    ediEdit->setGeometry(10, 10, iW, 20);
    connect(ediEdit, &QLineEdit::returnPressed, this, &winMain::fGridEditSave);

    auto fButt = [dia](const char* sIcon, const QString& sText, int iX, int iY) {
        auto* but = new QPushButton(QIcon(sIcon), sText, dia);
        but->setIconSize(QSize(16, 16));
        but->setGeometry(iX, iY, 70, 20);
        // Return belongs to the entry alone: a default button would answer it a second time.
        but->setAutoDefault(false);
        return but;
    };
    butEditSave = fButt(":/Imag/Darvo_okok.png", fL("butEditSave"), iW + 15, 10);
    butEditCanc = fButt(":/Imag/Darvo_canc.png", fL("butEditCanc"), iW + 15, 35);
    connect(butEditSave, &QPushButton::clicked, this, &winMain::fGridEditSave);
    connect(butEditCanc, &QPushButton::clicked, this, &winMain::fGridEditCanc);

    gGridEditSave = false;
    ediEdit->setFocus();
    // The dialog hands its entry the focus as a Tab would, which selects the whole text: one key
    // would replace the title. The cursor waits at the end instead.
    QTimer::singleShot(0, ediEdit, [ediEdit]() { ediEdit->end(false); });
    dia->exec();
    diaEdit = nullptr;
    // Gone with the grid frame if that went while the dialog ran.
    if (!dia) return;

    // Touched counts, even when the text typed ends as it was: the operator meant to edit.
    if (gGridEditSave && ediEdit->isModified() && iR < griText->rowCount()) {
        // A pasted text may hold line breaks: written back, they would split the title and cut the
        // file short when it is read again.
        QString sText = ediEdit->text();
        sText.replace(QLatin1String("\r\n"), QLatin1String(" ")).replace(u'\r', u' ').replace(u'\n', u' ');
        fGridEditCell(iR, iC, sText);
        griText->fGridMarkSetx(iR, "E", kIconEdit);
        fGridEditMemo(iR, iC, sTextOrig);
        gGridSave = true;
        fGridSaveIcon();
        fGridRows(iR);
    }
    butEditSave = butEditCanc = nullptr;
    delete dia;
    fGridFocus();
}

void winMain::fGridEditCell(int iR, int iC, const QString& sText) {
    if (QTableWidgetItem* pItem = griText->item(iR, iC)) {
        pItem->setText(sText);
        return;
    }
    fGridItemSetx(sText, iR, iC);
    // A new cell of a line the display hides is greyed as its neighbours are.
    if (iC >= 3 && !fRowsLine(iC - 2).show) griText->item(iR, iC)->setForeground(QColor(gColoGray));
}

void winMain::fGridEditSave() {
    gGridEditSave = true;
    if (diaEdit) diaEdit->close();
}

void winMain::fGridEditCanc() {
    gGridEditSave = false;
    if (diaEdit) diaEdit->close();
}

void winMain::fGridEditMemo(int iR, int iC, const QString& sTextOrig) {
    gEditTextRows.append(iR);
    gEditTextColu.append(iC);
    // A text file has one title a line; a SubRip title's line is not kept.
    gEditTextLine.append(gSrtx ? 0 : iR);
    gEditTextOldx.append(sTextOrig);
    gEditTextNewx.append(griText->fCellText(iR, iC));
    gGridModi = int(gEditTextRows.size());
}

void winMain::fGridEditZero() {
    gEditTextRows.clear();
    gEditTextColu.clear();
    gEditTextLine.clear();
    gEditTextOldx.clear();
    gEditTextNewx.clear();
    gGridModi = 0;
}

void winMain::fGridUndo() {
    if (!gGridEdit || gGridModi <= 0) return;
    const int n = gGridModi - 1;
    const int iR = gEditTextRows[n];
    const int iC = gEditTextColu[n];
    if (iR >= 0 && iR < griText->rowCount()) {
        fGridEditCell(iR, iC, gEditTextOldx[n]);
        // The mark goes with the newest edit, even when an older one of the row is still kept.
        griText->fGridMarkSetx(iR, QString(), QString());
    }
    gEditTextRows.removeAt(n);
    gEditTextColu.removeAt(n);
    gEditTextLine.removeAt(n);
    gEditTextOldx.removeAt(n);
    gEditTextNewx.removeAt(n);
    gGridModi = n;
    if (n == 0) gGridSave = false;
    fGridSaveIcon();
}

void winMain::fGridSaveIcon() {
    if (!diaGrid) return;
    // The icons follow the undo memory, not the unsaved flag: edits stay undoable after a save.
    const bool bEnab = gGridModi > 0;
    butGridSave->setIcon(QIcon(bEnab ? ":/Imag/Darvo_save_enab.png" : ":/Imag/Darvo_save_disa.png"));
    butGridUndo->setIcon(QIcon(bEnab ? ":/Imag/Darvo_undo_enab.png" : ":/Imag/Darvo_undo_disa.png"));
}

void winMain::fGridMarkRows(int iR) {
    // The table's own "!" does the same: one toggle serves both.
    griText->fGridMarkTogg(iR);
}

void winMain::fGridEditIcon(bool bEnab) {
    gGridEdit = bEnab;
    const char* const sEnd = bEnab ? "_enab.png" : "_disa.png";
    const std::pair<QToolButton*, const char*> aButt[] = {
        {butGridEdit, "edit"}, {butGridFind, "find"}, {butGridGoto, "goto"},
        {butGridInfo, "info"}, {butHelp, "help"},
    };
    for (const auto& [but, sName] : aButt)
        if (but) but->setIcon(QIcon(QString(":/Imag/Darvo_") + sName + sEnd));
}

void winMain::fGridEditEnab() {
    fGridEditIcon(true);
}

void winMain::fGridEditDisa() {
    fGridEditIcon(false);
}

// Asked before the grid is replaced and before quitting. "No" goes on without saving; "Yes" goes
// on only once the edits are saved, so a failed save cannot lose them.
bool winMain::fGridModi() {
    if (!gGridSave) return true;
    if (!fMessShow(fL("GridTextModiMess"), fL("butYeYe"), fL("butNoNo"))) return true;
    fGridSave();
    return !gGridSave;
}
