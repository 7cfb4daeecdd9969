// The reset: Ctrl+C and the grid's clear button ask, then pause the timer, empty the display,
// close the pickers and go back to the start row; opening a file does the same without asking
// and also brings the timer back to normal speed.
#include "Darvo_diaButt.h"
#include "Darvo_diaGrid.h"
#include "Darvo_diaSkin.h"
#include "Darvo_winMain.h"
#include "testutil.h"

#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QTableWidgetItem>
#include <QTimer>

namespace {

const qint64 kMsec = 1000000; // ns

QString fShown(const winMain* w) {
    return w->objRow1.text + w->objRow2.text + w->objRow3.text + w->objRow4.text;
}

QImage fIcon(const QIcon& qIcon) {
    return qIcon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

// timer_six.srt: titles "One" to "Six" from 1 s on; "Two" from 3 to 4.5 s, "Three" from 5 to 6.5 s.
class TestReset : public testutil::WindowCase {
    Q_OBJECT

    qint64 iClok = 0; ///< the clock the timer reads, ns

    void fOpen() {
        QVERIFY(fActivate());
        QCOMPARE(testutil::openTitles(*w, testutil::fixture("timer_six.srt")), 0);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->griText));
        iClok = 5000 * kMsec;
        w->gAutoRead = [this]() { return iClok; };
    }
    // Plays from row iR; the real ticks read the test's clock, which stands still between fTick calls.
    void fPlayFrom(int iR) {
        w->griText->setCurrentCell(iR, 1);
        w->fAutoStar();
        QVERIFY(w->gPlay);
    }
    void fTick(qint64 iMs) {
        iClok += iMs * kMsec;
        w->fAutoClok();
    }
    // Ctrl+C pressed in the grid, the question answered with sAnswer.
    void fClear(const QString& sAnswer) {
        testutil::answerModal(sAnswer);
        QTest::keyClick(w->griText, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(testutil::lastModalText(), QString("Clear display and reset file at beginning?"));
    }

protected:
    void fClean() override {
        if (w) w->gAutoRead = nullptr;
        WindowCase::fClean();
    }

private slots:
    void noChangesNothing_data() {
        QTest::addColumn<bool>("bButt");
        QTest::newRow("Ctrl+C") << false;
        QTest::newRow("the grid's clear button") << true;
    }
    void noChangesNothing() {
        QFETCH(bool, bButt);
        fOpen();
        fPlayFrom(2);
        fTick(100);
        QCOMPARE(fShown(w), QString("Two"));
        const QString sTime = w->labTime->text();
        testutil::answerModal("No");
        if (bButt)
            w->butGridClea->click();
        else
            QTest::keyClick(w->griText, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(testutil::lastModalText(), QString("Clear display and reset file at beginning?"));
        QVERIFY(w->gPlay);
        QVERIFY(w->tmrAuto->isActive());
        QVERIFY(w->gInit);
        QCOMPARE(w->griText->currentRow(), 2);
        QCOMPARE(fShown(w), QString("Two"));
        QCOMPARE(w->labTime->text(), sTime);
    }

    // Paused at 00:00:00 on the start row; the next start begins again at title 1's time in. The
    // speed, the grid's flags and the display's place are the show's and stay.
    void yesWhilePlaying() {
        fOpen();
        w->griText->setCurrentCell(2, 1);
        QTest::keyClick(w->griText, Qt::Key_Exclam);
        QCOMPARE(w->griText->item(2, 0)->text(), QString("I"));
        fPlayFrom(3);
        w->fAutoAcce();
        fTick(600);
        QCOMPARE(fShown(w), QString("Three"));
        w->fAutoJump();
        w->fRowsShow(0);
        fClear("Yes");
        QVERIFY(!w->gPlay);
        QVERIFY(!w->gInit);
        QVERIFY(!w->tmrAuto->isActive());
        QCOMPARE(fIcon(w->butProjPlay->icon()), fIcon(QIcon(":/Imag/Darvo_play.png")));
        QCOMPARE(w->labTime->text(), QString("00:00:00"));
        QCOMPARE(w->gJump, 0);
        QCOMPARE(w->labJump->text(), QString());
        QCOMPARE(w->griText->currentRow(), 0);
        QCOMPARE(fShown(w), QString());
        QVERIFY(w->fraRows->isVisible());
        QCOMPARE(w->gAcce, 1);
        QCOMPARE(w->labPuls->text(), QString("1.01"));
        QCOMPARE(w->griText->item(2, 0)->text(), QString("I"));

        w->fAutoStar();
        QCOMPARE(w->fAutoMsec(), 1000);
        fTick(0);
        QCOMPARE(w->griText->currentRow(), 1);
        QCOMPARE(fShown(w), QString("One"));
    }

    void speedOffset_data() {
        QTest::addColumn<bool>("bOpen");
        QTest::addColumn<int>("iAcce");
        QTest::addColumn<QString>("sPuls");
        QTest::newRow("Ctrl+C keeps it") << false << 2 << "1.02";
        QTest::newRow("opening a text file clears it") << true << 0 << "";
    }
    void speedOffset() {
        QFETCH(bool, bOpen);
        QFETCH(int, iAcce);
        QFETCH(QString, sPuls);
        fOpen();
        w->fAutoAcce();
        w->fAutoAcce();
        if (bOpen)
            QCOMPARE(testutil::fillTitles(*w, "plain.txt", {{"One"}, {"Two"}}), 0);
        else
            fClear("Yes");
        QCOMPARE(w->gAcce, iAcce);
        QCOMPARE(w->labPuls->text(), sPuls);
    }

    void testCard_data() {
        QTest::addColumn<bool>("bOpen");
        QTest::newRow("Ctrl+C switches it off") << false;
        QTest::newRow("opening a file leaves it on") << true;
    }
    // The card, its tags and the display's red frame go together, and only the operator's reset
    // takes them away.
    void testCard() {
        QFETCH(bool, bOpen);
        fOpen();
        QTest::keyClick(w->griText, Qt::Key_T, Qt::ControlModifier);
        QVERIFY(w->gTest && w->fraTestRows->isVisible() && w->labTestHori.front()->isVisible());
        if (bOpen)
            QCOMPARE(testutil::openTitles(*w, testutil::fixture("timer_six.srt")), 0);
        else
            fClear("Yes");
        QCOMPARE(w->gTest, bOpen);
        QCOMPARE(w->fraTestRows->isVisible(), bOpen);
        QCOMPARE(w->butTestMenu->isVisible(), bOpen);
        QCOMPARE(w->labTestHori.front()->isVisible(), bOpen);
    }

    void pickersAndDisplay_data() {
        QTest::addColumn<bool>("bOpen");
        QTest::newRow("Ctrl+C without a file") << false;
        QTest::newRow("opening a file") << true;
    }
    // The display pickers and the settings window close, the grid font picker stays; without a
    // file no grid row is selected.
    void pickersAndDisplay() {
        QFETCH(bool, bOpen);
        QVERIFY(fActivate());
        w->objRow1.text = "Left over";
        w->fRowsTextForm();
        w->fRowsShow(0);
        w->gSett = true;
        w->fSettShow();
        QVERIFY(w->diaSett->isVisible());
        w->fRowsFontDial();
        w->fRowsBackDial();
        w->fRowsColoDial();
        w->fRowsOutlDial();
        w->fGridFontDial();
        w->fWindBackDial();
        QVERIFY(w->diaFont && w->diaColoBack && w->diaColoText && w->diaColoOutl && w->diaColoWind &&
                w->diaGridFont);

        if (bOpen) {
            QCOMPARE(testutil::openTitles(*w, testutil::fixture("step_four.txt")), 0);
        } else {
            testutil::answerModal("Yes");
            QTest::keyClick(w, Qt::Key_C, Qt::ControlModifier);
            QCOMPARE(testutil::lastModalText(), QString("Clear display and reset file at beginning?"));
            QCOMPARE(w->griText->currentRow(), -1);
            QVERIFY(w->griText->selectedItems().isEmpty());
        }
        QCOMPARE(fShown(w), QString());
        QVERIFY(w->fraRows->isVisible());
        QVERIFY(!w->diaSett->isVisible());
        QVERIFY(!w->gFontDial && !w->gBackDial && !w->gColoDial && !w->gOutlDial && !w->gWindDial);
        QTRY_VERIFY(!w->diaFont && !w->diaColoBack && !w->diaColoText && !w->diaColoOutl && !w->diaColoWind);
        QVERIFY(w->gGridDial);
        QVERIFY(w->diaGridFont && w->diaGridFont->isVisible());
    }
};

DARVO_TEST_MAIN(TestReset)
#include "tst_reset.moc"
