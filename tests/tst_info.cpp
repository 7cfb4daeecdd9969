// The file-info window: when it opens, its frame's place, its rows (facts, widest lines, problems)
// and what a click on them selects in the grid.
#include "Darvo_diaButt.h"
#include "Darvo_diaGrid.h"
#include "Darvo_diaSkin.h"
#include "Darvo_winMain.h"
#include "testutil.h"

#include <QMainWindow>
#include <QTableWidget>
#include <QTableWidgetItem>
#include <QTimer>

namespace {

// Sends to the focused widget, so callers first wait for the grid or for the info frame to have
// the focus. A failure here ends this helper, not the test that called it.
void fPress(int iKey, Qt::KeyboardModifiers qMods = Qt::NoModifier) {
    QWidget* pFocus = QApplication::focusWidget();
    QVERIFY2(pFocus, "nothing has the keyboard focus");
    QTest::keyClick(pFocus, Qt::Key(iKey), qMods);
}

// A table cell that was never filled has no item at all, and reading it directly would crash. It
// reads as empty here, so an empty result does not tell a missing item from a blank one.
QString fText(const QTableWidget* tab, int iR, int iC) {
    const QTableWidgetItem* pItem = tab->item(iR, iC);
    return pItem ? pItem->text() : QString();
}

// The first row whose value begins with sHead, -1 when none does.
int fRowOf(const QTableWidget* tab, const QString& sHead) {
    // Looks in the value column alone and matches from the first character: "3 (file line" does
    // not find a value that begins with "13 (file line".
    for (int iR = 0; iR < tab->rowCount(); ++iR)
        if (fText(tab, iR, 1).startsWith(sHead)) return iR;
    return -1;
}

// A click on cell (iR, iC) as the operator gives it.
void fClick(QTableWidget* tab, int iR, int iC) {
    // Scrolling comes first because visualRect() gives the place under the current scroll
    // position, and a click outside the viewport would miss. Where the cell has no item, the value
    // in the same row serves to bring the row into view.
    tab->scrollToItem(tab->item(iR, iC) ? tab->item(iR, iC) : tab->item(iR, 1));
    const QRect qCell = tab->visualRect(tab->model()->index(iR, iC));
    QTest::mouseClick(tab->viewport(), Qt::LeftButton, Qt::NoModifier, qCell.center());
}

// Twenty titles; line 2 of title 14 is the widest.
QList<QStringList> fTwenty() {
    QList<QStringList> aTitl;
    for (int n = 1; n <= 20; ++n) aTitl << QStringList{QString("Title %1").arg(n), "short"};
    aTitl[13][1] = "By far the widest line of the whole file";
    return aTitl;
}

} // namespace

class TestInfo : public testutil::WindowCase {
    Q_OBJECT

protected:
    void fInit() override {
        WindowCase::fInit();
        // Keyboard focus needs an active window, and the tests here send keys to the focused
        // widget.
        QVERIFY(fActivate());
    }

private slots:
    void refusedWithoutFileOrWhilePlaying_data() {
        QTest::addColumn<bool>("bFile");
        QTest::newRow("no file") << false;
        QTest::newRow("timer playing") << true;
    }
    void refusedWithoutFileOrWhilePlaying() {
        // Without a file the window is just as fInit() left it; with one, a file is loaded and the
        // timer is playing. Key and button have to be refused in both cases.
        QFETCH(bool, bFile);
        if (bFile) {
            QCOMPARE(testutil::openTitles(*w, testutil::fixture("timer_six.srt")), 0);
            QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->griText));
            w->fAutoStar();
            QVERIFY(w->gPlay);
            // Ends the ticks so that nothing plays on while the refusals are checked.
            w->tmrAuto->stop();
        }
        // Each checked after one press: a second one would close what the first opened.
        fPress(Qt::Key_I, Qt::ControlModifier);
        QVERIFY(!w->gInfoDial);
        QVERIFY(!w->diaInfo);
        w->butGridInfo->click();
        QVERIFY(!w->gInfoDial);
        QVERIFY(!w->diaInfo);
    }

    void keyButtonAndEscape() {
        fillTitlesOrFail({{"One"}, {"Two"}});
        fPress(Qt::Key_I, Qt::ControlModifier);
        QVERIFY(w->gInfoDial);
        QVERIFY(w->diaInfo && w->diaInfo->isVisible());
        // The frame has the keyboard and passes Ctrl+I on: the same key closes it.
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->diaInfo.data()));
        fPress(Qt::Key_I, Qt::ControlModifier);
        // The flag is expected to fall with the key press itself, while the frame may be deleted
        // later, so that check is repeated until it holds.
        QVERIFY(!w->gInfoDial);
        QTRY_VERIFY(!w->diaInfo);

        w->butGridInfo->click();
        QVERIFY(w->gInfoDial && w->diaInfo);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->diaInfo.data()));
        fPress(Qt::Key_Escape);
        QVERIFY(!w->gInfoDial);
        QTRY_VERIFY(!w->diaInfo);
        // Closing has to hand the keyboard back to the grid, or the operator's next key would not
        // reach it.
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->griText));
    }

    void fixedRowsOfATextFile() {
        // The first title has two lines and the others one, which gives the 2 for the most lines
        // per title and the 3 for the number of titles.
        const QString sPath = testutil::writeTitles("facts.txt", {{"One", "Uno"}, {"Two"}, {"Three"}});
        QCOMPARE(testutil::openTitles(*w, sPath), 0);
        w->fFileInfoDial();
        const QTableWidget* tab = w->griInfo;
        QVERIFY(tab);
        const QStringList sLabe = {
            "File name",       "Path", "Last modified", "File encoding", "Max. number of lines per title",
            "Number of titles"};
        for (int iR = 0; iR < sLabe.size(); ++iR) {
            QCOMPARE(fText(tab, iR, 0), sLabe[iR]);
            // With no flags a cell can be neither selected nor edited, which is what plain facts
            // need.
            QCOMPARE(tab->item(iR, 0)->flags(), Qt::NoItemFlags);
            QCOMPARE(tab->item(iR, 1)->flags(), Qt::NoItemFlags);
        }
        QCOMPARE(fText(tab, 0, 1), QString("facts.txt"));
        QCOMPARE(fText(tab, 4, 1), QString("2"));
        QCOMPARE(fText(tab, 5, 1), QString("3"));
        // In a text file the widest lines follow the six facts directly; a SubRip file has its
        // last timecode in row 6 and starts them at row 7.
        QCOMPARE(fText(tab, 6, 0), QString("Widest lines (in decreasing order)"));
        // A clean file: nothing in red, no problem label.
        for (int iR = 0; iR < tab->rowCount(); ++iR)
            QVERIFY2(fText(tab, iR, 0) != "Problems found in title file", qPrintable(QString::number(iR)));
        // Six facts and nine further rows, though the file has just four lines: the table is not
        // cut down to what it has to show.
        QCOMPARE(tab->rowCount(), 15);
    }

    void widestLineSelectsItsCell() {
        fillTitlesOrFail(fTwenty());
        w->fFileInfoDial();
        QTableWidget* tab = w->griInfo;
        // The value starts with the title's number and the line's number. Row 6 is the first after
        // the facts, where the widest line belongs.
        const int iR = fRowOf(tab, "14 - 2   (");
        QVERIFY2(iR == 6, qPrintable(QString("widest entry at row %1").arg(iR)));
        QVERIFY(!tab->item(iR, 1)->icon().isNull());
        // Enabled but not selectable: the cell takes a click without being highlighted as a
        // selection.
        QCOMPARE(tab->item(iR, 1)->flags(), Qt::ItemIsEnabled);
        // Puts the grid on another cell first, so that arriving at title 14 can come from the
        // click alone.
        w->griText->setCurrentCell(2, 1);
        fClick(tab, iR, 1);
        // Title 14 sits in grid row 14, so a title's number is its row without any shift.
        QCOMPARE(w->griText->currentRow(), 14);
        // The line's own cell, so that an edit that follows edits that line.
        QCOMPARE(w->griText->currentColumn(), 4);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->griText));
        // The window stays open for the next click.
        QVERIFY(w->gInfoDial && w->diaInfo->isVisible());
    }

    void clicksThatDoNothing_data() {
        QTest::addColumn<int>("iR");
        QTest::addColumn<int>("iC");
        // Row 6 does lead somewhere, but through its value in column 1; the label beside it must
        // not.
        QTest::newRow("label of the widest lines") << 6 << 0;
        QTest::newRow("file name") << 0 << 1;
        QTest::newRow("number of titles") << 5 << 1;
        QTest::newRow("empty row below") << 14 << 1;
    }
    void clicksThatDoNothing() {
        QFETCH(int, iR);
        QFETCH(int, iC);
        fillTitlesOrFail(fTwenty());
        w->fFileInfoDial();
        // A cell that none of the clicks could lead to by chance; it has to be still current at
        // the end.
        w->griText->setCurrentCell(3, 5);
        fClick(w->griInfo, iR, iC);
        // The same cell is also given to the handler directly, so its own refusal is tested even
        // if the table passes on no click.
        w->fFileInfoGoto(iR, iC);
        QCOMPARE(w->griText->currentRow(), 3);
        QCOMPARE(w->griText->currentColumn(), 5);
    }

    void subRipWithProblems() {
        // The result 1 means that the file was loaded with problems; a clean file gives 0.
        QCOMPARE(testutil::openTitles(*w, testutil::fixture("info_problems.srt")), 1);
        w->fFileInfoDial();
        QTableWidget* tab = w->griInfo;
        QVERIFY(tab);
        QCOMPARE(fText(tab, 6, 0), QString("Last timecode"));
        QCOMPARE(fText(tab, 6, 1), QString("01:32:10"));
        QCOMPARE(tab->item(6, 1)->flags(), Qt::NoItemFlags);
        QCOMPARE(fText(tab, 7, 0), QString("Widest lines (in decreasing order)"));

        int iProb = -1;
        for (int iR = 0; iR < tab->rowCount() && iProb < 0; ++iR)
            if (fText(tab, iR, 0) == "Problems found in title file") iProb = iR;
        // Row 7 holds the first widest line, so the problems have to start below it.
        QVERIFY(iProb > 7);
        // The first character is dropped before the split: "|a|b|c" gives a, b and c, where
        // splitting it whole would put an empty entry in front.
        const QStringList sProb = w->gFileErro.mid(1).split('|');
        QVERIFY(sProb.size() >= 3);
        for (int i = 0; i < sProb.size(); ++i) {
            QCOMPARE(fText(tab, iProb + i, 1), sProb[i]);
            // The label stands in the first problem row, but the error background runs down column
            // 0 beside every problem.
            QCOMPARE(tab->item(iProb + i, 0)->background().color(), w->gErroBack);
            QVERIFY(!tab->item(iProb + i, 1)->icon().isNull());
        }
        QCOMPARE(tab->item(iProb, 0)->foreground().color(), w->gErroColo);
        // The rows the problems did not need stay below them, empty.
        QCOMPARE(fText(tab, iProb + sProb.size(), 1), QString());
        tab->scrollToItem(tab->item(iProb, 0), QAbstractItemView::PositionAtTop);
        testutil::screenShot("info-srt-problems");

        // A problem leads to the title it names, its mark column.
        const int iGoto = fRowOf(tab, "3 (file line");
        // Makes sure the match lies among the problems and not in the rows above them.
        QVERIFY(iGoto >= iProb);
        fClick(tab, iGoto, 1);
        QCOMPARE(w->griText->currentRow(), 3);
        QCOMPARE(w->griText->currentColumn(), 0);
    }

    void frameGeometry_data() {
        QTest::addColumn<QString>("sName");
        QTest::addColumn<bool>("bSrtx");
        QTest::newRow("text") << "place.txt" << false;
        QTest::newRow("SubRip") << "place.srt" << true;
    }
    void frameGeometry() {
        QFETCH(QString, sName);
        QFETCH(bool, bSrtx);
        fillTitlesOrFail(fTwenty(), sName);
        QCOMPARE(w->gSrtx, bSrtx);
        w->fFileInfoDial();
        const QRect qGrid = w->diaGrid->frameGeometry();
        // A grid of iH 400 gives 308, or 326 for SubRip; iH 200 gives 203 or 221. With iH 100 the
        // sum is 103 or 121, and qMax() below lifts both to 164.
        const int iHeig = (w->diaGrid->iH < 308 ? w->diaGrid->iH + 3 : 308) + (bSrtx ? 18 : 0);
        // QRect::right() is the last pixel inside, hence the + 1. For a grid at x 100 and 800
        // wide, x is 900 - 574 - 70 = 256, so the frame ends 70 pixels short of the grid's right
        // edge. A grid at y 50 puts it at y 41, or 25 for SubRip.
        QCOMPARE(w->diaInfo->geometry(), QRect(qGrid.right() + 1 - 574 - 70, qGrid.y() - 9 - (bSrtx ? 16 : 0),
                                               574, qMax(164, iHeig)));
        QCOMPARE(w->griInfo->geometry(), QRect(2, 32, 570, w->diaInfo->height() - 35));
        // The two columns take 210 + 350 = 560 of the table's 570 pixels.
        QCOMPARE(w->griInfo->columnWidth(0), 210);
        QCOMPARE(w->griInfo->columnWidth(1), 350);
        QCOMPARE(w->griInfo->rowHeight(3), 18);
        // A SubRip frame, taller than 308, may be made shorter and back to its own height.
        QCOMPARE(w->diaInfo->maximumHeight(), qMax(308, w->diaInfo->height()));
    }

    void manyProblemsEndInACount() {
        // Every title too wide for the screen: one problem each.
        const QString sWide = QString("W").repeated(400);
        QList<QStringList> aTitl;
        // 2100 problems against the 100 named in the last row: 2000 are listed one by one and the
        // rest are just counted.
        for (int n = 0; n < 2100; ++n) aTitl << QStringList{sWide};
        QCOMPARE(testutil::fillTitles(*w, "wide.txt", aTitl), 1);
        w->fFileInfoDial();
        const QTableWidget* tab = w->griInfo;
        const int iLast = tab->rowCount() - 1;
        QCOMPARE(fText(tab, iLast, 1), QString("100 more problems: see the log file"));
        // The count names no title, so it has no icon, unlike the last real problem above it.
        QVERIFY(tab->item(iLast, 1)->icon().isNull());
        QVERIFY(!tab->item(iLast - 1, 1)->icon().isNull());
    }

    void closedByTimerAndSettings_data() {
        QTest::addColumn<bool>("bTimer");
        QTest::newRow("timer start") << true;
        QTest::newRow("settings load") << false;
    }
    void closedByTimerAndSettings() {
        QFETCH(bool, bTimer);
        QCOMPARE(testutil::openTitles(*w, testutil::fixture("timer_six.srt")), 0);
        w->fFileInfoDial();
        // Both windows are open together, so one event has to close the two of them.
        w->fHelpDial();
        QVERIFY(w->diaInfo && w->diaHelp);
        if (bTimer) {
            w->fAutoStar();
            w->tmrAuto->stop();
        } else {
            w->fSettBase();
        }
        // Both flags have to be down as soon as the call returns; the windows themselves may
        // follow later.
        QVERIFY(!w->gInfoDial && !w->gHelpDial);
        QTRY_VERIFY(!w->diaInfo && !w->diaHelp);
    }

private:
    // The suffix of sName decides the kind of file: with .srt the window is in SubRip mode, as
    // frameGeometry() checks. The titles have to load without problems. A failure in here does not
    // stop the calling test.
    void fillTitlesOrFail(const QList<QStringList>& aTitl, const QString& sName = "info.txt") {
        QCOMPARE(testutil::fillTitles(*w, sName, aTitl), 0);
        QVERIFY(w->gGridShow);
        // Callers press keys right after this, so the grid has to have the focus before it
        // returns.
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->griText));
    }
};

DARVO_TEST_MAIN(TestInfo)
#include "tst_info.moc"
