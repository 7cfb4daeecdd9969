// Display adjustments: moving the display by keys within the screen, the font floor, colours for
// one line or all, the outline and spacing for all lines, alignment, and the pickers they open.
#include "Darvo_diaGrid.h"
#include "Darvo_diaSkin.h"
#include "Darvo_winMain.h"
#include "testutil.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QToolButton>

#include <functional>

namespace {

QPushButton* fConfirm(QDialog* dia) {
    auto* pBox = dia->findChild<QDialogButtonBox*>();
    for (QAbstractButton* but : pBox->buttons())
        if (pBox->buttonRole(but) == QDialogButtonBox::AcceptRole) return qobject_cast<QPushButton*>(but);
    return nullptr;
}

} // namespace

class TestShed : public testutil::WindowCase {
    Q_OBJECT

private slots:

    // Keys move the display by 1 or, with Shift, by 5, never closer than 1 to an edge of the
    // screen. iFrom and iWant count from the far limit (screen - frame - 1) when bFar.
    void moveLimits_data() {
        QTest::addColumn<int>("iKey");
        QTest::addColumn<int>("iMods");
        QTest::addColumn<bool>("bVert");
        QTest::addColumn<bool>("bFar");
        QTest::addColumn<int>("iFrom");
        QTest::addColumn<int>("iWant");
        const int N = Qt::NoModifier;
        const int S = Qt::ShiftModifier;
        QTest::newRow("up at y 1 stays") << int(Qt::Key_PageUp) << N << true << false << 1 << 1;
        QTest::newRow("up from 2") << int(Qt::Key_PageUp) << N << true << false << 2 << 1;
        QTest::newRow("fast up from 3 stops at 1") << int(Qt::Key_PageUp) << S << true << false << 3 << 1;
        QTest::newRow("fast up from 9") << int(Qt::Key_PageUp) << S << true << false << 9 << 4;
        QTest::newRow("down at the bottom stays") << int(Qt::Key_PageDown) << N << true << true << 0 << 0;
        QTest::newRow("fast down stops at the bottom")
            << int(Qt::Key_PageDown) << S << true << true << -2 << 0;
        QTest::newRow("left at x 1 stays") << int(Qt::Key_Home) << N << false << false << 1 << 1;
        QTest::newRow("fast left from 4 stops at 1") << int(Qt::Key_Home) << S << false << false << 4 << 1;
        QTest::newRow("right from 10") << int(Qt::Key_End) << N << false << false << 10 << 11;
        QTest::newRow("right at the edge stays") << int(Qt::Key_End) << N << false << true << 0 << 0;
        QTest::newRow("fast right stops at the edge") << int(Qt::Key_End) << S << false << true << -3 << 0;
        QTest::newRow("fast right from far off") << int(Qt::Key_End) << S << false << true << -9 << -4;
    }
    void moveLimits() {
        QFETCH(int, iKey);
        QFETCH(int, iMods);
        QFETCH(bool, bVert);
        QFETCH(bool, bFar);
        QFETCH(int, iFrom);
        QFETCH(int, iWant);
        rowSkin* fra = w->fraRows;
        fra->iW = 600; // narrower than the screen, so it can move sideways
        const int iFar = bVert ? w->objWind.heig - fra->iH - 1 : w->objWind.widt - fra->iW - 1;
        int& iPos = bVert ? fra->iY : fra->iX;
        iPos = bFar ? iFar + iFrom : iFrom;
        w->fRowsFram();
        QTest::keyClick(fra, Qt::Key(iKey), Qt::KeyboardModifiers(iMods));
        QCOMPARE(iPos, bFar ? iFar + iWant : iWant);
        QCOMPARE(bVert ? fra->y() : fra->x(), iPos);
        // The refresh after the move takes the centre point from the frame, so a later change of
        // size keeps the display where the keys put it.
        QCOMPARE(w->gRowsHcen, fra->iX + fra->iW / 2);
        QCOMPARE(w->gRowsVcen, fra->iY + fra->iH / 2);
    }

    void centreKeyTakesTheCentreAndShowsTheMarker() {
        w->fraRows->iX = 100;
        w->fRowsFram();
        w->fRowsLocC();
        QCOMPARE(w->gRowsHcen, 100 + w->fraRows->iW / 2);
        QVERIFY(w->butRowsCent->isVisible());
        QCOMPARE(w->butRowsCent->pos(), QPoint(w->gRowsHcen - 8, w->gRowsVcen - 8));
        w->fRowsLocC();
        QVERIFY(w->butRowsCent->isHidden());
    }

    // A font picked below 8 points is drawn at 8, in every line and in the default.
    void smallFontDrawsAt8_data() {
        QTest::addColumn<int>("iPoin");
        QTest::newRow("6 points") << 6;
        QTest::newRow("7 points") << 7;
    }
    void smallFontDrawsAt8() {
        QFETCH(int, iPoin);
        w->fRowsFont();
        QVERIFY(w->gFontDial && w->diaFont);
        QPointer<diaFontSkin> dia = w->diaFont;
        dia->diaFont->setCurrentFont(QFont(w->gSystFontFami, iPoin));
        QCOMPARE(dia->diaFont->currentFont().pointSize(), iPoin);
        fConfirm(dia->diaFont)->click();
        QVERIFY(!w->gFontDial);
        for (int n = 0; n <= 4; ++n) QCOMPARE(w->fRowsLine(n).font.pointSize(), 8);
        QCOMPARE(w->gRowsFont.pointSize(), 8);
        // The line height follows the font.
        QCOMPARE(w->objRow1.heig, int(2 * 8 / 1.3));
        QTRY_VERIFY(dia.isNull());
    }

    // A colour for one line changes that line only, and the default follows the last pick; the
    // "All lines" picker still starts from the "All lines" record.
    void backgroundOfOneLine() {
        const QColor qOld = w->objRow0.colB;
        w->fRowsBac2();
        QVERIFY(w->gBackDial && w->diaColoBack);
        QCOMPARE(w->diaColoBack->diaColo->currentColor(), w->objRow2.colB);
        w->diaColoBack->diaColo->setCurrentColor(QColor("#123456"));
        fConfirm(w->diaColoBack->diaColo)->click();
        QVERIFY(!w->gBackDial);
        QCOMPARE(w->objRow2.colB, QColor("#123456"));
        for (int n : {0, 1, 3, 4}) QCOMPARE(w->fRowsLine(n).colB, qOld);
        QCOMPARE(w->gRowsBack, QString("#123456"));
        QTRY_VERIFY(w->diaColoBack.isNull());

        w->fRowsBack();
        QVERIFY(w->diaColoBack);
        QCOMPARE(w->diaColoBack->diaColo->currentColor(), qOld);
        QTest::keyClick(w->diaColoBack.data(), Qt::Key_Escape);
        QVERIFY(!w->gBackDial);
    }

    // The text colour for all lines leaves the "All lines" record's own text colour.
    void textColourForAllLines() {
        const QColor qRow0 = w->objRow0.colF;
        w->gShed = 0;
        w->fRowsColoGet(QColor("#ff8800"));
        for (int n = 1; n <= 4; ++n) QCOMPARE(w->fRowsLine(n).colF, QColor("#ff8800"));
        QCOMPARE(w->objRow0.colF, qRow0);
        QCOMPARE(w->gRowsColo, QString("#ff8800"));
    }

    // The picker opens on the current colour; a second request from any entry of the family
    // closes it and reports nothing.
    void colourPickerSecondRequestCloses() {
        w->gRowsColo = "#ff0000";
        w->fRowsColo();
        QPointer<diaColoSkin> dia = w->diaColoText;
        QVERIFY(dia && dia->isVisible());
        QCOMPARE(dia->diaColo->currentColor(), QColor("#ff0000"));
        QSignalSpy spyValu(dia.data(), &diaColoSkin::sColorGet);
        w->fRowsCol3();
        QVERIFY(!w->gColoDial);
        QTRY_VERIFY(dia.isNull());
        QCOMPARE(spyValu.count(), 0);

        w->objRow3.colF = QColor("#00ff00");
        w->fRowsCol3();
        QVERIFY(w->gColoDial && w->diaColoText);
        QCOMPARE(w->diaColoText->diaColo->currentColor(), QColor("#00ff00"));
    }

    // The grid font has a picker of its own, open beside the title font's.
    void gridFontPickerOfItsOwn() {
        w->fRowsFont();
        w->fGridFontDial();
        QVERIFY(w->gFontDial && w->gGridDial);
        QVERIFY(w->diaFont && w->diaGridFont);
        QCOMPARE(w->diaGridFont->diaFont->currentFont().pointSize(), w->gGridFont.pointSize());
        w->fGridFontDial();
        QVERIFY(!w->gGridDial);
        QVERIFY(w->gFontDial && w->diaFont && w->diaFont->isVisible());
    }

    // An outline for all lines reaches every record and every outline box, whose own handlers run.
    void outlineForAllLines() {
        QSpinBox* aSpin[5];
        for (int n = 0; n <= 4; ++n) aSpin[n] = new QSpinBox(w->winWind);
        w->spiShedOut0 = aSpin[0];
        w->spiShedOut1 = aSpin[1];
        w->spiShedOut2 = aSpin[2];
        w->spiShedOut3 = aSpin[3];
        w->spiShedOut4 = aSpin[4];
        connect(aSpin[0], qOverload<int>(&QSpinBox::valueChanged), w, &winMain::fRowsOutlThik);
        for (int n = 1; n <= 4; ++n)
            connect(aSpin[n], qOverload<int>(&QSpinBox::valueChanged), w, &winMain::fShedOutl);
        QSignalSpy spyLine(aSpin[2], qOverload<int>(&QSpinBox::valueChanged));
        aSpin[0]->setValue(3);
        for (int n = 0; n <= 4; ++n) {
            QCOMPARE(w->fRowsLine(n).outl, 3);
            QCOMPARE(aSpin[n]->value(), 3);
        }
        QCOMPARE(w->objRowsOutl.valu, 3);
        QCOMPARE(spyLine.count(), 1);
    }

    // A spacing for all lines leaves a hidden line at 0 and keeps its saved spacing for its return.
    void spacingLeavesAHiddenLine() {
        w->fRowsSpac(7);
        testutil::answerSettings();
        QVERIFY(w->fFileOpen(testutil::fixture("step_four.txt")));
        QVERIFY(!w->objRow3.show);
        QCOMPARE(w->objRow3.savS, 7);
        w->fRowsSpac(4);
        QCOMPARE(w->objRow0.spac, 4);
        QCOMPARE(w->objRow1.spac, 4);
        QCOMPARE(w->objRow2.spac, 4);
        QCOMPARE(w->objRow3.spac, 0);
        QCOMPARE(w->objRow3.savS, 7);
        QCOMPARE(w->objRowsSpac.valu, 4);
        // The frame spans the two shown lines and the spacing between them.
        QCOMPARE(w->fraRows->iH, w->objRow1.heig + 4 + w->objRow2.heig);
        w->objRow3.show = true;
        w->fRowsNumbAdap();
        QCOMPARE(w->objRow3.spac, 7);
    }

    // One slot per line and family: the digit picks the records, the family the field and value.
    void alignment_data() {
        QTest::addColumn<int>("iSlot");
        QTest::addColumn<bool>("bVert");
        QTest::addColumn<int>("iValu");
        QTest::addColumn<int>("iLine"); // 0 all lines
        QTest::newRow("left, line 2") << 0 << false << -1 << 2;
        QTest::newRow("right, all lines") << 1 << false << 1 << 0;
        QTest::newRow("top, line 4") << 2 << true << 1 << 4;
        QTest::newRow("bottom, all lines") << 3 << true << -1 << 0;
    }
    void alignment() {
        QFETCH(int, iSlot);
        QFETCH(bool, bVert);
        QFETCH(int, iValu);
        QFETCH(int, iLine);
        void (winMain::*const aSlot[])() = {&winMain::fRowsHoriLef2, &winMain::fRowsHoriRig0,
                                            &winMain::fRowsVertTop4, &winMain::fRowsVertBot0};
        std::invoke(aSlot[iSlot], w);
        QCOMPARE(w->gShed, iLine);
        for (int n = 0; n <= 4; ++n) {
            const winMain::objRows& oRow = w->fRowsLine(n);
            const int iWant = iLine == 0 || n == iLine ? iValu : 0;
            QCOMPARE(bVert ? oRow.vert : oRow.hori, iWant);
            QCOMPARE(bVert ? oRow.hori : oRow.vert, 0);
        }
    }

    // A second-line option shows the current title again, even after the empty line.
    void secondLineOptionShowsTheTitleAgain() {
        testutil::answerSettings();
        QVERIFY(w->fFileOpen(testutil::fixture("step_four.txt")));
        w->fButtNext();
        w->fButtNext();
        w->fButtNext();
        QCOMPARE(w->griText->currentRow(), 2);
        w->fButtNext();
        QVERIFY(w->objRow1.text.isEmpty());
        w->fRowsItal(2);
        QVERIFY(w->gSecoItal);
        QCOMPARE(w->objRow1.text, QString("Second title"));
        w->fRowsItal(0);
        QVERIFY(!w->gSecoItal);
    }
};

DARVO_TEST_MAIN(TestShed)
#include "tst_shed.moc"
