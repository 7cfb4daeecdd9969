// Timer playback of a SubRip file: starting, the ticks' arithmetic on a clock the test drives
// (speed, jumps, pauses, the end), grid clicks while playing, and the sum of the ticks against the
// real clock.
#include "Darvo_diaButt.h"
#include "Darvo_diaGrid.h"
#include "Darvo_winMain.h"
#include "testutil.h"

#include <QElapsedTimer>
#include <QGradient>
#include <QLabel>
#include <QMainWindow>
#include <QTableWidgetItem>
#include <QTimer>

#include <random>

namespace {

const qint64 kMsec = 1000000; // ns

void fPress(int iKey, Qt::KeyboardModifiers qMods = Qt::NoModifier) {
    QWidget* pFocus = QApplication::focusWidget();
    QVERIFY2(pFocus, "nothing has the keyboard focus");
    QTest::keyClick(pFocus, Qt::Key(iKey), qMods);
}

// The display's four lines joined; empty when the display shows the empty line.
QString fShown(const winMain* w) {
    return w->objRow1.text + w->objRow2.text + w->objRow3.text + w->objRow4.text;
}

QImage fIcon(const QIcon& qIcon) {
    return qIcon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

// timer_six.srt: titles "One" to "Six" at 1-2, 3-4.5, 5-6.5, 8-9, 70-72 (written "00:00:70") and
// 73-74 seconds; grid rows 1 to 6, the end row 7.
class TestTimer : public testutil::WindowCase {
    Q_OBJECT

    qint64 iClok = 0; ///< the clock the timer reads, ns

    // One tick iMs after the last one, on the test's clock.
    void fTick(qint64 iMs = 100) {
        iClok += iMs * kMsec;
        w->fAutoClok();
    }
    // Starts (or resumes) the timer; the test gives the ticks itself.
    void fPlay() {
        w->fAutoStar();
        QVERIFY(w->gPlay);
        w->tmrAuto->stop();
    }
    // Starts the timer on grid row iR.
    void fPlayFrom(int iR) {
        w->griText->setCurrentCell(iR, 1);
        fPlay();
    }
    QString fTitle(int iR) const { return w->griText->item(iR, 3)->text(); }

protected:
    void fInit() override {
        WindowCase::fInit();
        QVERIFY(fActivate());
        QCOMPARE(testutil::openTitles(*w, testutil::fixture("timer_six.srt")), 0);
        QCOMPARE(w->gRowsMaxi, 7);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->griText));
        iClok = 5000 * kMsec;
        w->gAutoRead = [this]() { return iClok; };
    }
    void fClean() override {
        if (w) w->gAutoRead = nullptr;
        WindowCase::fClean();
    }

private slots:
    // The start row counts as shown: the first "next" only marks row 1, the second shows it.
    void twoNextPressesShowTitleOne() {
        fPress(Qt::Key_Down);
        QCOMPARE(fShown(w), QString());
        QCOMPARE(w->griText->currentRow(), 0);
        const QGradient* pGrad = w->griText->item(1, 3)->background().gradient();
        QVERIFY(pGrad && pGrad->stops().first().second == QColor(w->gGridSele));
        fPress(Qt::Key_Down);
        QCOMPARE(fShown(w), QString("One"));
        QCOMPARE(w->griText->currentRow(), 1);
        // The step put the timer on the title's time in.
        QCOMPARE(w->fAutoMsec(), 1000);
    }

    void spaceStartsAndPauses() {
        fPress(Qt::Key_Space);
        QVERIFY(w->gPlay);
        QVERIFY(w->tmrAuto && w->tmrAuto->isActive());
        QCOMPARE(w->tmrAuto->interval(), 100);
        QCOMPARE(fIcon(w->butProjPlay->icon()), fIcon(QIcon(":/Imag/Darvo_paus.png")));
        fPress(Qt::Key_Space);
        QVERIFY(!w->gPlay);
        QVERIFY(!w->tmrAuto->isActive());
        QCOMPARE(fIcon(w->butProjPlay->icon()), fIcon(QIcon(":/Imag/Darvo_play.png")));
    }

    // Starting shows a hidden display.
    void startShowsTheDisplay() {
        w->fRowsShow(0);
        fPlay();
        QVERIFY(w->fraRows->isVisible());
    }

    void startingTitle_data() {
        QTest::addColumn<int>("iRows");
        QTest::addColumn<qint64>("iTime");
        QTest::addColumn<QString>("sClok");
        QTest::newRow("start row: title 1") << 0 << qint64(1000) << "00:00:01";
        QTest::newRow("row 5, seconds above 59") << 5 << qint64(70000) << "00:01:10";
    }
    // The timer starts at the title's time in and shows the title at the first tick.
    void startingTitle() {
        QFETCH(int, iRows);
        QFETCH(qint64, iTime);
        QFETCH(QString, sClok);
        fPlayFrom(iRows);
        QCOMPARE(w->fAutoMsec(), iTime);
        QCOMPARE(w->labTime->text(), sClok);
        QCOMPARE(fShown(w), iRows == 0 ? QString() : fTitle(iRows));
        fTick();
        QCOMPARE(w->fAutoMsec(), iTime + 100);
        const int iShow = qMax(1, iRows);
        QCOMPARE(w->griText->currentRow(), iShow);
        QCOMPARE(fShown(w), fTitle(iShow));
    }

    // A title's time span, then the empty line until the next one, one title a tick at most.
    void titlesAndGaps() {
        fPlayFrom(1);
        fTick(950); // 1.95 s: in title 1
        QCOMPARE(fShown(w), QString("One"));
        fTick(100); // 2.05 s: past its time out
        QCOMPARE(fShown(w), QString());
        QCOMPARE(w->gRows, 2);
        fTick(5000); // 7.05 s: past title 2 and 3 at once, but one title a tick
        QCOMPARE(w->gRows, 3);
        QCOMPARE(fShown(w), QString());
        fTick(0);
        QCOMPARE(w->gRows, 4);
        fTick(1000); // 8.05 s: title 4
        QCOMPARE(fShown(w), QString("Four"));
        QCOMPARE(w->griText->currentRow(), 4);
    }

    // Title 1 (1 to 2 s) stays on the display up to its time out, and the first tick past it
    // clears it.
    void timeOutEdge_data() {
        QTest::addColumn<int>("iTick"); // ms after its time in
        QTest::addColumn<bool>("bShown");
        QTest::newRow("1 ms before its time out") << 999 << true;
        QTest::newRow("at its time out") << 1000 << true;
        QTest::newRow("1 ms after") << 1001 << false;
    }
    void timeOutEdge() {
        QFETCH(int, iTick);
        QFETCH(bool, bShown);
        fPlayFrom(1);
        fTick(iTick);
        QCOMPARE(w->fAutoMsec(), qint64(1000 + iTick));
        QCOMPARE(fShown(w), bShown ? QString("One") : QString());
    }

    void speed_data() {
        QTest::addColumn<int>("iStep"); // speed presses: up when positive, down when negative
        QTest::addColumn<QString>("sPuls");
        QTest::addColumn<int>("iTick");    // real ms of each of three ticks
        QTest::addColumn<qint64>("iNsec"); // timer time they add
        QTest::newRow("normal") << 0 << "" << 100 << 300 * kMsec;
        QTest::newRow("+3") << 3 << "1.03" << 100 << 309 * kMsec;
        // Late ticks count at the speed for their whole length, the half milliseconds carried.
        QTest::newRow("+3, late ticks") << 3 << "1.03" << 250 << 772500000LL;
        QTest::newRow("-1") << -1 << "0.99" << 100 << 297 * kMsec;
        QTest::newRow("800 up is the most") << 800 << "9.00" << 100 << 2700 * kMsec;
        QTest::newRow("more than 800 up") << 850 << "9.00" << 100 << 2700 * kMsec;
        QTest::newRow("50 down is the least") << -50 << "0.50" << 100 << 150 * kMsec;
        QTest::newRow("more than 50 down") << -60 << "0.50" << 100 << 150 * kMsec;
    }
    void speed() {
        QFETCH(int, iStep);
        QFETCH(QString, sPuls);
        QFETCH(int, iTick);
        QFETCH(qint64, iNsec);
        fPlayFrom(1);
        // The speed changes while playing or not; three presses go through the keys.
        for (int n = 0; n < qAbs(iStep); ++n) {
            if (n < 3)
                fPress(iStep > 0 ? Qt::Key_Plus : Qt::Key_M);
            else if (iStep > 0)
                w->fAutoAcce();
            else
                w->fAutoDece();
        }
        QCOMPARE(w->labPuls->text(), sPuls);
        const qint64 iFrom = w->timAuto;
        for (int n = 0; n < 3; ++n) fTick(iTick);
        QCOMPARE(w->timAuto - iFrom, iNsec);
    }

    // The speed stays over a pause; a new SubRip file starts at normal speed.
    void speedKeptOverAPauseResetByANewFile() {
        fPlayFrom(1);
        w->fAutoAcce();
        w->fAutoStar();
        QCOMPARE(w->gAcce, 1);
        QCOMPARE(testutil::openTitles(*w, testutil::fixture("timer_six.srt")), 0);
        QCOMPARE(w->gAcce, 0);
        QCOMPARE(w->labPuls->text(), QString());
    }

    void jumpKeysWhilePausedDoNothing() {
        fPress(Qt::Key_Right); // before the first start
        QCOMPARE(w->gJump, 0);
        fPlayFrom(1);
        fTick();
        w->fAutoStar();
        const qint64 iFrom = w->timAuto;
        fPress(Qt::Key_Right);
        fPress(Qt::Key_Left, Qt::KeypadModifier);
        QCOMPARE(w->gJump, 0);
        fPlay();
        fTick();
        QCOMPARE(w->timAuto - iFrom, 100 * kMsec);
        QCOMPARE(w->labJump->text(), QString());
    }

    // +0.2 at the next tick, shown for 25 ticks and cleared at the one after; a second press
    // before the tick replaces the first.
    void forwardJump() {
        fPlayFrom(1);
        fTick();
        const qint64 iFrom = w->timAuto;
        fPress(Qt::Key_Right);
        fPress(Qt::Key_Right);
        fTick();
        QCOMPARE(w->timAuto - iFrom, 300 * kMsec);
        QCOMPARE(w->labJump->text(), QString("+0.2"));
        for (int n = 0; n < 25; ++n) fTick(1);
        QCOMPARE(w->labJump->text(), QString("+0.2"));
        fTick(1);
        QCOMPARE(w->labJump->text(), QString());
    }

    void backwardJump_data() {
        QTest::addColumn<int>("iRows");    // starting row
        QTest::addColumn<int>("iTick");    // ticks of 100 ms before the jump
        QTest::addColumn<double>("dJump"); // jump step, s
        QTest::addColumn<QString>("sOnBefore");
        QTest::addColumn<qint64>("iTime"); // timer ms after the jump's tick
        QTest::addColumn<QString>("sOn");
        QTest::addColumn<int>("iGrid"); // gRows after it
        // Title 2 ended at 4.5 s and the display was emptied on its row; back into it shows it again.
        QTest::newRow("into the previous title, on its row")
            << 2 << 16 << 1.0 << "" << qint64(3700) << "Two" << 2;
        QTest::newRow("into the previous title, from the next one")
            << 3 << 2 << 1.0 << "Three" << qint64(4300) << "Two" << 2;
        // 4.7 s: before title 3's time in, after title 2's time out: title 3 stays.
        QTest::newRow("before the time in, not into the previous title")
            << 3 << 1 << 0.5 << "Three" << qint64(4700) << "Three" << 3;
    }
    void backwardJump() {
        QFETCH(int, iRows);
        QFETCH(int, iTick);
        QFETCH(double, dJump);
        QFETCH(QString, sOnBefore);
        QFETCH(qint64, iTime);
        QFETCH(QString, sOn);
        QFETCH(int, iGrid);
        w->fJumpBase(dJump);
        fPlayFrom(iRows);
        for (int n = 0; n < iTick; ++n) fTick();
        QCOMPARE(fShown(w), sOnBefore);
        fPress(Qt::Key_Left);
        fTick();
        QCOMPARE(w->fAutoMsec(), iTime);
        QCOMPARE(w->labJump->text(), QString("-%1").arg(dJump, 0, 'f', 1));
        QCOMPARE(w->gRows, iGrid);
        QCOMPARE(fShown(w), sOn);
        // The ticks after the jump keep the title.
        fTick();
        QCOMPARE(fShown(w), sOn);
    }

    // Jumping back from just after the start stops at 00:00:00.000: the timer does not wrap to
    // the end of the day and rush through every title.
    void backwardJumpStopsAtTheStart() {
        w->fJumpBase(1.0);
        fPlayFrom(1);
        fTick();
        fPress(Qt::Key_Left);
        fTick(); // 0.2 s
        QCOMPARE(w->fAutoMsec(), 200);
        fPress(Qt::Key_Left);
        fTick();
        QCOMPARE(w->timAuto, 0);
        QCOMPARE(w->labTime->text(), QString("00:00:00"));
        for (int n = 0; n < 5; ++n) fTick();
        QVERIFY(w->gPlay);
        QCOMPARE(w->gRows, 1);
        QCOMPARE(w->fAutoMsec(), 500);
    }

    // Past the last title the timer pauses by itself on the end row, the display empty.
    void endRowPauses() {
        fPlayFrom(6);
        fTick(); // 73.1 s: title 6
        QCOMPARE(fShown(w), QString("Six"));
        fTick(1000); // past its time out
        QCOMPARE(fShown(w), QString());
        for (int n = 0; n < 2; ++n) fTick();
        QVERIFY(!w->gPlay);
        QVERIFY(!w->tmrAuto->isActive());
        QCOMPARE(w->griText->currentRow(), w->gRowsMaxi);
        QCOMPARE(fShown(w), QString());
        QCOMPARE(fIcon(w->butProjPlay->icon()), fIcon(QIcon(":/Imag/Darvo_play.png")));
        // Space starts again from the end row, which ends at once.
        fPlay();
        fTick();
        fTick();
        QVERIFY(!w->gPlay);
    }

    // A title at hours 99 is played at its time like any other; only the end row is passed at once.
    void hoursNinetyNine() {
        const QString sPath = testutil::writeFile(testutil::scratchPath("h99.srt"),
                                                  "1\n98:59:59,000 --> 99:00:01,000\nLate\n\n"
                                                  "2\n99:00:02,000 --> 99:00:03,000\nLater\n\n");
        QCOMPARE(testutil::openTitles(*w, sPath), 0);
        QCOMPARE(w->gRowsMaxi, 3);
        fPlayFrom(1);
        fTick(); // 98:59:59.1
        QCOMPARE(fShown(w), QString("Late"));
        fTick(1900); // 99:00:01.0, its time out
        QCOMPARE(fShown(w), QString("Late"));
        fTick(); // past it
        QCOMPARE(fShown(w), QString());
        fTick();
        QCOMPARE(w->griText->currentRow(), 1);
        QCOMPARE(fShown(w), QString());
        fTick(900); // 99:00:02.1
        QCOMPARE(w->labTime->text(), QString("99:00:02"));
        QCOMPARE(w->griText->currentRow(), 2);
        QCOMPARE(fShown(w), QString("Later"));
        fTick(1000); // past its time out, then the end row at once
        for (int n = 0; n < 2; ++n) fTick();
        QVERIFY(!w->gPlay);
        QCOMPARE(w->griText->currentRow(), w->gRowsMaxi);
    }

    void pauseMovesOnByItsLength_data() {
        QTest::addColumn<qint64>("iPaus"); // ms
        QTest::newRow("10 s") << qint64(10000);
        QTest::newRow("half a second") << qint64(500);
    }
    void pauseMovesOnByItsLength() {
        QFETCH(qint64, iPaus);
        fPlayFrom(1);
        fTick();
        fPress(Qt::Key_Space);
        QVERIFY(!w->gPlay);
        const qint64 iFrom = w->timAuto;
        iClok += iPaus * kMsec;
        fPress(Qt::Key_Space);
        QVERIFY(w->gPlay);
        QVERIFY(w->tmrAuto->isActive());
        w->tmrAuto->stop();
        fTick();
        QCOMPARE(w->timAuto - iFrom, (iPaus + 100) * kMsec);
    }

    void gridClickWhilePlaying_data() {
        QTest::addColumn<int>("iClic");
        QTest::addColumn<int>("iColu");
        QTest::newRow("another title") << 4 << 3;
        // Title 1's time out has passed, the display is empty on its row.
        QTest::newRow("the current cell, its title cleared") << 1 << 1;
    }
    // The timer continues from the clicked title's time in, and the ticks go on.
    void gridClickWhilePlaying() {
        QFETCH(int, iClic);
        QFETCH(int, iColu);
        fPlayFrom(1);
        for (int n = 0; n < 11; ++n) fTick();
        QCOMPARE(fShown(w), QString());
        QCOMPARE(w->griText->currentRow(), 1);
        w->tmrAuto->start();
        const QRect qCell = w->griText->visualItemRect(w->griText->item(iClic, iColu));
        QTest::mouseClick(w->griText->viewport(), Qt::LeftButton, Qt::NoModifier, qCell.center());
        QCOMPARE(w->griText->currentRow(), iClic);
        QCOMPARE(fShown(w), fTitle(iClic));
        QVERIFY(w->gPlay);
        QVERIFY(w->tmrAuto->isActive());
        w->tmrAuto->stop();
        const qint64 iTime = winMain::fAutoTimeConv(w->griText->item(iClic, 1)->text());
        QCOMPARE(w->fAutoMsec(), iTime);
        fTick();
        QCOMPARE(w->fAutoMsec(), iTime + 100);
        QCOMPARE(fShown(w), fTitle(iClic));
    }

    // One reading of a timecode for the checker and the timer: milliseconds by the digits'
    // values, minutes, seconds and hours 99 as they stand (the timer passes the end row by its place).
    void timecodes_data() {
        QTest::addColumn<QString>("sTime");
        QTest::addColumn<qint64>("iMsec");
        QTest::newRow("every part") << "01:02:03,004" << qint64(3723004);
        QTest::newRow("minutes above 59") << "00:99:00,000" << qint64(5940000);
        QTest::newRow("seconds above 59") << "00:00:99,000" << qint64(99000);
        QTest::newRow("hours 98") << "98:00:00,000" << qint64(352800000);
        QTest::newRow("end row's text") << "99:99:99,999" << qint64(362439999);
        QTest::newRow("hours 99") << "99:00:01,000" << qint64(356401000);
        QTest::newRow("other digits") << QString::fromUtf8("٠٠:٠٠:٠٢,٥٠٠") << qint64(2500);
        QTest::newRow("a part not a number") << "0x:00:01,000" << qint64(1000);
        QTest::newRow("superscript is no digit") << QString::fromUtf8("00:00:0²,000") << qint64(0);
        QTest::newRow("cut short") << "00:00:05" << qint64(5000);
        QTest::newRow("empty") << "" << qint64(0);
    }
    void timecodes() {
        QFETCH(QString, sTime);
        QFETCH(qint64, iMsec);
        QCOMPARE(winMain::fAutoTimeConv(sTime), iMsec);
    }

    void timerLabel_data() {
        QTest::addColumn<qint64>("iMsec");
        QTest::addColumn<QString>("sText");
        QTest::newRow("start") << qint64(0) << "00:00:00";
        QTest::newRow("milliseconds dropped") << qint64(3723999) << "01:02:03";
        QTest::newRow("past a day") << qint64(25 * 3600000) << "25:00:00";
    }
    void timerLabel() {
        QFETCH(qint64, iMsec);
        QFETCH(QString, sText);
        QCOMPARE(winMain::fAutoText(iMsec), sText);
    }

    // On the real monotonic clock, ticks coming at any lateness: the timer time moves by exactly
    // the clock's elapsed time between the start and the last tick, times the speed.
    void noDriftOnTheRealClock_data() {
        QTest::addColumn<int>("iAcce");
        QTest::newRow("normal speed") << 0;
        QTest::newRow("1.03") << 3;
        QTest::newRow("0.50") << -50;
    }
    void noDriftOnTheRealClock() {
        QFETCH(int, iAcce);
        w->gAutoRead = nullptr;
        w->gAcce = iAcce;
        w->fAutoStar();
        w->tmrAuto->stop();
        const qint64 iTime0 = w->timAuto;
        const qint64 iClok0 = w->gAutoLast;
        std::mt19937 oDice(7);
        std::uniform_int_distribution<int> oWait(0, 3000); // µs between two ticks
        QElapsedTimer oWatc;
        for (int n = 0; n < 400; ++n) {
            // Now and then a tick comes much later, as on a busy machine.
            const qint64 iWait = (n % 50 == 0 ? 20000 : oWait(oDice)) * 1000LL;
            oWatc.start();
            while (oWatc.nsecsElapsed() < iWait) {
            }
            w->fAutoClok();
        }
        const qint64 iReal = w->gAutoLast - iClok0;
        QVERIFY(iReal > 0);
        const qint64 iDrift = (w->timAuto - iTime0) - iReal * (100 + iAcce) / 100;
        QVERIFY2(qAbs(iDrift) < kMsec, qPrintable(QString("drift %1 ns").arg(iDrift)));
    }
};

DARVO_TEST_MAIN(TestTimer)
#include "tst_timer.moc"
