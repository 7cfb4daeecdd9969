// Editing titles through the edit dialog with real keys, the undo memory and its icons, flags on
// the mark cells, the save question when another file is opened, and the edits kept when the grid
// is rebuilt for another number of lines.
#include "Darvo_diaButt.h"
#include "Darvo_diaGrid.h"
#include "Darvo_diaSkin.h"
#include "Darvo_winMain.h"
#include "testutil.h"

#include <QClipboard>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidgetItem>
#include <QTimer>

namespace {

// How the edit dialog is left once the keys are typed.
enum { eReturn, eConfirm, eEscape, eCancel };

void fPress(int iKey, Qt::KeyboardModifiers qMods = Qt::NoModifier) {
    // After a box the main window takes the keys back once the box's window has gone.
    QTRY_VERIFY2(QApplication::focusWidget(), "nothing has the keyboard focus");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(iKey), qMods);
}

QImage fIcon(const QIcon& qIcon) {
    return qIcon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
}

bool fIconIs(const QIcon& qIcon, const QString& sName) {
    return fIcon(qIcon) == fIcon(QIcon(":/Imag/Darvo_" + sName + ".png"));
}

// Types qKeys into the edit dialog's entry once it has the keys, then leaves the dialog by iEnd.
// Any other box (a "Nothing to edit." where an edit was meant) is left to the watchdog, which
// fails the test.
// pGeom, when given, gets the dialog's place and size; sShot names its picture for the reader.
void fAnswerEdit(const QTestEventList& qKeys, int iEnd, QRect* pGeom = nullptr, const QString& sShot = {}) {
    testutil::onModal([qKeys, iEnd, pGeom, sShot](QWidget* pModal) {
        auto* edi = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        if (!edi || edi->window() != pModal) return false;
        if (pGeom) *pGeom = pModal->frameGeometry();
        if (!sShot.isEmpty()) testutil::screenShot(sShot);
        QTestEventList(qKeys).simulate(edi);
        const QList<QPushButton*> aButt = pModal->findChildren<QPushButton*>();
        if (iEnd == eReturn) QTest::keyClick(edi, Qt::Key_Return);
        if (iEnd == eEscape) QTest::keyClick(edi, Qt::Key_Escape);
        if (iEnd == eConfirm) aButt.value(0)->click();
        if (iEnd == eCancel) aButt.value(1)->click();
        return true;
    });
}

// The keys that replace an entry's text with sText.
QTestEventList fRetype(const QString& sText) {
    QTestEventList qKeys;
    qKeys.addKeyClick(Qt::Key_A, Qt::ControlModifier);
    qKeys.addKeyClicks(sText);
    return qKeys;
}

} // namespace

// Six titles of two lines, "One" / "un" to "Six" / "six": grid rows 1 to 6, the end row 7.
class TestEdit : public testutil::WindowCase {
    Q_OBJECT

    const QStringList aLin1{"One", "Two", "Three", "Four", "Five", "Six"};
    const QStringList aLin2{"un", "deux", "trois", "quatre", "cinq", "six"};

    QString fText(int iR, int iC) const {
        const QTableWidgetItem* pItem = w->griText->item(iR, iC);
        return pItem ? pItem->text() : QString();
    }
    QString fOrig(int iR, int iC) const { return (iC == 3 ? aLin1 : aLin2).value(iR - 1); }
    // The mark cell's text, checked against its icon: "I" the flag, "E" the edit mark, "" none.
    QString fMark(int iR) const {
        const QTableWidgetItem* pItem = w->griText->item(iR, 0);
        const QString sMark = pItem ? pItem->text() : QString();
        const bool bIcon = pItem && !pItem->icon().isNull();
        if (sMark.isEmpty()) return bIcon ? "icon without text" : "";
        if (!bIcon || !fIconIs(pItem->icon(), sMark == "I" ? "flag" : "edit"))
            return sMark + " with a wrong icon";
        return sMark;
    }
    // Replaces the text of cell (iR, iC) through the edit dialog, confirmed with Return.
    void fEditText(int iR, int iC, const QString& sText) {
        fAnswerEdit(fRetype(sText), eReturn);
        w->fGridEdit(iR, iC);
        QCOMPARE(fText(iR, iC), sText);
        // The main window takes the keys back once the dialog's window has gone.
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->griText));
    }
    void fClickMark(int iR) {
        const QModelIndex qCell = w->griText->model()->index(iR, 0);
        w->griText->scrollTo(qCell);
        QTest::mouseClick(w->griText->viewport(), Qt::LeftButton, Qt::NoModifier,
                          w->griText->visualRect(qCell).center());
    }
    void fCheckIcons(bool bEnab) {
        const char* sEnd = bEnab ? "_enab" : "_disa";
        QVERIFY2(fIconIs(w->butGridSave->icon(), QString("save") + sEnd), sEnd);
        QVERIFY2(fIconIs(w->butGridUndo->icon(), QString("undo") + sEnd), sEnd);
    }

protected:
    void fInit() override {
        WindowCase::fInit();
        QVERIFY(fActivate());
        QList<QStringList> aTitl;
        for (int i = 0; i < aLin1.size(); ++i) aTitl << QStringList{aLin1[i], aLin2[i]};
        QCOMPARE(testutil::fillTitles(*w, "edit.txt", aTitl), 0);
        QCOMPARE(w->gRowsMaxi, 7);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->griText));
    }

private slots:

    // Ctrl+E on title 5: only a confirmed entry that was touched is an edit, even when the
    // typing ends where it began.
    void anEditIsATouchedConfirmedEntry_data() {
        QTest::addColumn<QTestEventList>("qKeys");
        QTest::addColumn<int>("iEnd");
        QTest::addColumn<QString>("sText");
        QTest::addColumn<bool>("bEdit");
        QTestEventList qNone;
        QTestEventList qTypeX;
        qTypeX.addKeyClick(Qt::Key_X);
        QTestEventList qTypeBack = qTypeX;
        qTypeBack.addKeyClick(Qt::Key_Backspace);
        QTest::newRow("Return untouched") << qNone << int(eReturn) << "Five" << false;
        QTest::newRow("Confirm untouched") << qNone << int(eConfirm) << "Five" << false;
        QTest::newRow("typed and deleted") << qTypeBack << int(eReturn) << "Five" << true;
        QTest::newRow("typed, Return") << qTypeX << int(eReturn) << "Fivex" << true;
        QTest::newRow("typed, Confirm") << qTypeX << int(eConfirm) << "Fivex" << true;
        QTest::newRow("typed, Escape") << qTypeX << int(eEscape) << "Five" << false;
        QTest::newRow("typed, Cancel") << qTypeX << int(eCancel) << "Five" << false;
        // Lines pasted in would split the title when the saved file is read again.
        QTestEventList qPaste;
        qPaste.addKeyClick(Qt::Key_V, Qt::ControlModifier);
        QTest::newRow("pasted lines") << qPaste << int(eReturn) << "Fivea  b c" << true;
    }
    void anEditIsATouchedConfirmedEntry() {
        QFETCH(QTestEventList, qKeys);
        QFETCH(int, iEnd);
        QFETCH(QString, sText);
        QFETCH(bool, bEdit);
        QGuiApplication::clipboard()->setText("a\n\nb\r\nc");
        w->griText->setCurrentCell(5, 3);
        fAnswerEdit(qKeys, iEnd);
        fPress(Qt::Key_E, Qt::ControlModifier);

        QCOMPARE(fText(5, 3), sText);
        QCOMPARE(w->gGridModi, bEdit ? 1 : 0);
        QCOMPARE(w->gEditTextRows.size(), w->gGridModi);
        QCOMPARE(w->gGridSave, bEdit);
        QCOMPARE(fMark(5), bEdit ? "E" : "");
        fCheckIcons(bEdit);
        if (bEdit) {
            QCOMPARE(w->gEditTextRows[0], 5);
            QCOMPARE(w->gEditTextColu[0], 3);
            QCOMPARE(w->gEditTextLine[0], 5);
            QCOMPARE(w->gEditTextOldx[0], QString("Five"));
            QCOMPARE(w->gEditTextNewx[0], sText);
            QCOMPARE(w->objRow1.text, sText);
        }
        // The grid has the keys again for stepping.
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->griText));
    }

    // Stepping keeps a text file's hidden time-in column current: the edit button takes line 1.
    void theEditButtonEditsTheShownTitle() {
        fPress(Qt::Key_Down);
        fPress(Qt::Key_Down);
        fPress(Qt::Key_Down);
        QCOMPARE(w->griText->currentRow(), 2);
        QRect qGeom;
        fAnswerEdit(fRetype("Deux"), eReturn, &qGeom, "edit-dialog");
        w->butGridEdit->click();
        QCOMPARE(fText(2, 3), QString("Deux"));
        QCOMPARE(fText(2, 1), QString());
        // Sized from the column, its right edge on the table's right edge, under the frame's top.
        const QRect qFram(w->diaGrid->mapToGlobal(QPoint(0, 0)), w->diaGrid->size());
        QCOMPARE(qGeom.size(), QSize(w->griText->columnWidth(3) + 105, 65));
        QCOMPARE(qGeom.topLeft(), QPoint(qFram.right() + 1 - qGeom.width() - 79, qFram.top() + 2));
    }

    void nothingToEdit_data() {
        QTest::addColumn<int>("iR");
        QTest::addColumn<int>("iC");
        QTest::newRow("mark column") << 5 << 0;
        QTest::newRow("start row") << 0 << 3;
        QTest::newRow("end row") << 7 << 3;
        QTest::newRow("no cell") << -1 << -1;
    }
    void nothingToEdit() {
        QFETCH(int, iR);
        QFETCH(int, iC);
        testutil::answerModal("OK");
        w->fGridEdit(iR, iC);
        QCOMPARE(testutil::lastModalText(), QString("Nothing to edit."));
        QCOMPARE(w->gGridModi, 0);
        QVERIFY(!w->gGridSave);
        QCOMPARE(fMark(5), QString());
    }

    // While the timer plays, neither an edit nor an undo; the edit, find, go-to, info and help
    // buttons show that until the pause.
    void playingForbidsEditingAndUndo() {
        QCOMPARE(testutil::openTitles(*w, testutil::fixture("timer_six.srt")), 0);
        fEditText(2, 3, "Deux");
        w->fAutoStar();
        QVERIFY(w->gPlay);
        w->tmrAuto->stop();
        const std::pair<butToolC*, const char*> aButt[] = {{w->butGridEdit, "edit"},
                                                           {w->butGridFind, "find"},
                                                           {w->butGridGoto, "goto"},
                                                           {w->butGridInfo, "info"},
                                                           {w->butHelp, "help"}};
        for (const auto& [but, sName] : aButt)
            QVERIFY2(fIconIs(but->icon(), QString(sName) + "_disa"), sName);

        testutil::answerModal("OK");
        w->fGridEdit(3, 3);
        QCOMPARE(testutil::lastModalText(), QString("Nothing to edit."));
        fPress(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(w->gGridModi, 1);
        QCOMPARE(fText(2, 3), QString("Deux"));

        w->fAutoStar();
        QVERIFY(!w->gPlay);
        QVERIFY(fIconIs(w->butGridEdit->icon(), "edit_enab"));
        QVERIFY(fIconIs(w->butHelp->icon(), "help_enab"));
        fPress(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(w->gGridModi, 0);
        QCOMPARE(fText(2, 3), QString("Two"));
    }

    // Undo by Ctrl+Z and by the undo button, newest first, until the icons grey again.
    void undoGoesBackNewestFirst() {
        const QList<std::array<int, 2>> aCell{{2, 3}, {3, 4}, {4, 3}};
        fEditText(2, 3, "A");
        fCheckIcons(true);
        fEditText(3, 4, "B");
        fEditText(4, 3, "C");
        QCOMPARE(w->gGridModi, 3);
        for (int n = 2; n >= 0; --n) {
            if (n == 1)
                w->butGridUndo->click();
            else
                fPress(Qt::Key_Z, Qt::ControlModifier);
            QCOMPARE(w->gGridModi, n);
            for (int k = 0; k < 3; ++k) {
                const auto [iR, iC] = aCell[k];
                QCOMPARE(fText(iR, iC), k < n ? QString("ABC").mid(k, 1) : fOrig(iR, iC));
                QCOMPARE(fMark(iR), k < n ? "E" : "");
            }
            QCOMPARE(w->gGridSave, n > 0);
            fCheckIcons(n > 0);
        }
        // Nothing left: a further undo changes nothing.
        fPress(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(w->gGridModi, 0);
        QCOMPARE(fText(2, 3), QString("Two"));
    }

    void undoingTheNewerEditOfARowRemovesItsMark() {
        fEditText(2, 3, "A");
        fEditText(2, 4, "B");
        fPress(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(fText(2, 4), QString("deux"));
        QCOMPARE(fText(2, 3), QString("A"));
        QCOMPARE(fMark(2), QString());
        QCOMPARE(w->gGridModi, 1);
        QVERIFY(w->gGridSave);
        fCheckIcons(true);
    }

    // The next-row band stays whole when an undo gives the next row a new mark cell.
    void undoKeepsTheNextRowBand() {
        fEditText(3, 3, "C");
        w->griText->setCurrentCell(2, 3);
        w->fGridNext();
        QCOMPARE(w->gGridNext, 3);
        const QBrush qBand = w->griText->item(3, 1)->background();
        QCOMPARE(qBand.style(), Qt::LinearGradientPattern);
        QCOMPARE(w->griText->item(3, 0)->background(), qBand);
        fPress(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(fMark(3), QString());
        QCOMPARE(w->griText->item(3, 0)->background(), qBand);
    }

    // Mark-cell clicks and keypad "/" flag and unflag; an edit replaces a flag, and an edited
    // title cannot be flagged; the sentinels never are.
    void flagsOnTheMarkCells() {
        fClickMark(2);
        QCOMPARE(fMark(2), QString("I"));
        fClickMark(2);
        QCOMPARE(fMark(2), QString());
        for (int iR : {0, 7}) {
            fClickMark(iR);
            QCOMPARE(fMark(iR), QString());
        }
        w->griText->setCurrentCell(3, 3);
        fPress(Qt::Key_Slash, Qt::KeypadModifier);
        QCOMPARE(fMark(3), QString("I"));
        fEditText(3, 4, "trois!");
        QCOMPARE(fMark(3), QString("E"));
        fClickMark(3);
        QCOMPARE(fMark(3), QString("E"));
        w->griText->setCurrentCell(3, 3);
        fPress(Qt::Key_Slash, Qt::KeypadModifier);
        QCOMPARE(fMark(3), QString("E"));
        QCOMPARE(fText(3, 4), QString("trois!"));
    }

    // With an edit unsaved, Ctrl+O asks first; after No the picker opens the other file, whose
    // read empties the undo memory.
    void openingAnotherFileAsksToSave() {
        fEditText(2, 3, "A");
        const QString sOther = testutil::writeTitles("other.txt", {{"Alpha"}, {"Beta"}});
        testutil::answerModal("No");
        fPress(Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(testutil::lastModalText(), QString("The title file has been edited.\nSave changes?"));
        QTRY_VERIFY(w->diaFile);
        auto* pEdit = w->diaFile->diaFile->findChild<QLineEdit*>("fileNameEdit");
        QVERIFY(pEdit);
        pEdit->setText(sOther);
        QPushButton* pOpen = nullptr;
        for (QAbstractButton* but : w->diaFile->diaFile->findChild<QDialogButtonBox*>()->buttons())
            if (w->diaFile->diaFile->findChild<QDialogButtonBox*>()->buttonRole(but) ==
                QDialogButtonBox::AcceptRole)
                pOpen = qobject_cast<QPushButton*>(but);
        QVERIFY(pOpen);
        testutil::answerSettings();
        pOpen->click();
        QTRY_COMPARE(w->gFile, sOther);
        QTRY_COMPARE(w->gRowsMaxi, 3);
        QCOMPARE(fText(1, 3), QString("Alpha"));
        QCOMPARE(w->gGridModi, 0);
        QVERIFY(w->gEditTextRows.isEmpty() && w->gEditTextOldx.isEmpty() && w->gEditTextNewx.isEmpty());
        QVERIFY(!w->gGridSave);
        fCheckIcons(false);
    }

    // The memory has no fixed bound: every one of many edits is undone, newest first.
    void everyEditOfManyIsUndone() {
        struct objEdit {
            int iR;
            int iC;
            QString sOld;
        };
        QList<objEdit> aEdit;
        const int nEdit = 150;
        for (int n = 0; n < nEdit; ++n) {
            const int iR = 1 + n % 6;
            const int iC = 3 + n / 6 % 2;
            aEdit.append({iR, iC, fText(iR, iC)});
            fEditText(iR, iC, "e" + QString::number(n));
        }
        QCOMPARE(w->gGridModi, nEdit);
        QCOMPARE(w->gEditTextNewx.size(), nEdit);
        QCOMPARE(w->gEditTextNewx.last(), QString("e149"));
        for (int n = nEdit - 1; n >= 0; --n) {
            fPress(Qt::Key_Z, Qt::ControlModifier);
            QCOMPARE(fText(aEdit[n].iR, aEdit[n].iC), aEdit[n].sOld);
        }
        QCOMPARE(w->gGridModi, 0);
        for (int iR = 1; iR <= 6; ++iR) {
            QCOMPARE(fText(iR, 3), fOrig(iR, 3));
            QCOMPARE(fText(iR, 4), fOrig(iR, 4));
        }
        QVERIFY(!w->gGridSave);
    }

    // Hiding a line rebuilds the grid; the edits, their marks and the flags stay, and undo still
    // reaches every edit made before.
    void aRebuildForAnotherLineCountKeepsTheEdits() {
        fEditText(2, 3, "A");
        fEditText(3, 4, "B");
        fClickMark(4);
        QVERIFY(w->radShedSho2);
        QVERIFY(w->radShedSho2->isChecked());
        w->radShedSho2->click();
        // The rebuild greys the hidden line's column.
        QCOMPARE(w->griText->item(3, 4)->foreground().color(), QColor(w->gColoGray));
        QCOMPARE(w->gGridModi, 2);
        QCOMPARE(w->gEditTextRows, QList<int>({2, 3}));
        QCOMPARE(w->gEditTextOldx, QStringList({"Two", "trois"}));
        QCOMPARE(w->gEditTextNewx, QStringList({"A", "B"}));
        QCOMPARE(fMark(2), QString("E"));
        QCOMPARE(fMark(3), QString("E"));
        QCOMPARE(fMark(4), QString("I"));
        QVERIFY(w->gGridSave);
        fCheckIcons(true);
        fPress(Qt::Key_Z, Qt::ControlModifier);
        fPress(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(fText(3, 4), QString("trois"));
        QCOMPARE(fText(2, 3), QString("Two"));
        QVERIFY(!w->gGridSave);
        QCOMPARE(fMark(4), QString("I"));
    }
};

DARVO_TEST_MAIN(TestEdit)
#include "tst_edit.moc"
