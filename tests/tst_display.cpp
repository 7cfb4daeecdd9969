// The main window's screen records, the display frame's layout and the drawing of title lines.
#include "Darvo_diaGrid.h"
#include "Darvo_diaSkin.h"
#include "Darvo_winMain.h"
#include "readerutil.h"
#include "testutil.h"

#include <QDir>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>

using testutil::KeySpy;

namespace {

// Rows of the picture holding pixels that differ from the background.
QPair<int, int> fInkRows(const QImage& img, QRgb rBack) {
    // Both ends stay at -1 when the whole picture is background, which is why verticalAlignment
    // asks for a top of at least 0 before it compares positions.
    int iTop = -1, iBot = -1;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) != rBack) {
                if (iTop < 0) iTop = y;
                // Overwritten on each row with ink, so it ends on the last one. One differing
                // pixel settles a row, hence the break.
                iBot = y;
                break;
            }
    return {iTop, iBot};
}

// Used both ways by the tests: a count of 0 proves that a colour is absent, a count above a small
// threshold that it is there.
int fCount(const QImage& img, const std::function<bool(QRgb)>& fTest) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (fTest(img.pixel(x, y))) ++n;
    return n;
}

} // namespace

// The tests write the line records and the frame's fields directly, then call the one layout or
// drawing method they are about, and read back geometry, records or the label's picture. The
// fields have to be set before that call, because it is the call that carries them over to the
// widgets. Expected numbers rest on a screen of 1920 x 1080 and four lines of 30 pixels.
class TestDisplay : public testutil::WindowCase {
    Q_OBJECT

    // One wide line on a black background, in white, as the drawing tests use it.
    QImage fDraw(const QString& sText, int iVert = 1, int iOutl = 0, double dRota = 0.0) {
        // Sets all of these fields on each call, so a test that draws twice does not carry an
        // outline or a rotation over from its first picture.
        w->objRow1.text = sText;
        w->objRow1.vert = iVert;
        w->objRow1.outl = iOutl;
        w->objRow1.rota = dRota;
        w->objRow1.colB = QColor("#000000");
        w->objRow1.colF = QColor("#ffffff");
        w->objRow1.colO = QColor("#ffff00");
        // The size has to stand before the drawing, as the picture takes its size from the label.
        // 600 x 100 fits inside the starting frame of 1918 x 120, so nothing is cut off, and the
        // 100 rows leave room to tell top, centre and bottom apart.
        w->texRow1->setGeometry(0, 0, 600, 100);
        w->fRowsTextDraw(1);
        return testutil::labelImage(w->texRow1);
    }

private slots:
    void screenRecords() {
        QCOMPARE(w->objWind.widt, 1920);
        QCOMPARE(w->objWind.heig, 1080);
        QCOMPARE(w->objWind.midW, 960);
        QCOMPARE(w->objWind.midH, 540);
        // The usable area leaves one pixel free on each side: 1920 - 2 = 1918 and 1080 - 2 = 1078.
        // The frame limits tested further down follow from it.
        QCOMPARE(w->objWind.basW, 1918);
        QCOMPARE(w->objWind.basH, 1078);
        QCOMPARE(w->objRowsWidt.mini, 100);
        QCOMPARE(w->objRowsWidt.maxi, 1918);
        QCOMPARE(w->objRowsWidt.val0, 1918);
        QCOMPARE(w->objRowsHeig.val0, 30);
        QCOMPARE(w->objRowsRota.dmax, 5.0);
        QVERIFY(w->gHome.endsWith("/.darvo/"));
        QVERIFY(QDir(w->gHome).exists());
    }

    void frameAtStart() {
        // Four lines of 30 give the height of 120. The centre follows from the corner: 1 + 1918 /
        // 2 = 960 and 1 + 120 / 2 = 61.
        QCOMPARE(w->fraRows->geometry(), QRect(1, 1, 1918, 120));
        QCOMPARE(w->gRowsHcen, 960);
        QCOMPARE(w->gRowsVcen, 61);
        QCOMPARE(w->objRow4.y, 90);
        QCOMPARE(w->objRow4.spac, 0);
        QCOMPARE(w->texRow3->geometry(), QRect(0, 60, 1918, 30));
        // The empty lines show their black background from the start.
        const QImage img = testutil::labelImage(w->texRow2);
        QCOMPARE(img.size(), QSize(1918, 30));
        QCOMPARE(img.pixel(900, 15), qRgb(0, 0, 0));
        // The display stands under the control bar, and the bar (idle, 236 wide) at the bottom centre,
        // where the built-in settings put it: against the bottom edge.
        QCOMPARE(w->fraMenu->geometry(), QRect((1920 - 236) / 2, 1080 - 40, 236, 40));
        // Qt keeps sibling widgets in stacking order in the children list, so a lower index means
        // further below.
        const QObjectList aKids = w->winWind->children();
        QVERIFY(aKids.indexOf(w->fraRows) < aKids.indexOf(w->fraMenu));
    }

    // gGridCols is the input, the number of lines in the file's titles. fRowsNumb turns it into
    // the number of lines shown, their heights and the frame's height.
    void fewerLinesThenMore() {
        w->gGridCols = 4;
        w->fRowsNumb();
        QCOMPARE(w->fraRows->iH, 120);
        QCOMPARE(w->objRowsNumb.valu, 4);

        w->gGridCols = 2;
        w->fRowsNumb();
        QCOMPARE(w->objRowsNumb.valu, 2);
        // A hidden line gets height 0 so that it adds nothing to the frame, here 2 x 30 = 60. Its
        // former height waits in savH for the line to be shown again.
        QCOMPARE(w->objRow3.heig, 0);
        QCOMPARE(w->objRow4.heig, 0);
        QCOMPARE(w->objRow3.savH, 30);
        QVERIFY(!w->texRow3->isVisibleTo(w->fraRows));
        QCOMPARE(w->fraRows->iH, 60);
        QCOMPARE(w->fraRows->height(), 60);

        // Shown again, the lines take at least the "All lines" height.
        w->objRow0.heig = 40;
        w->gGridCols = 4;
        w->fRowsNumb();
        // The saved height was 30 and "All lines" now says 40, so the larger of the two, 40, is
        // taken.
        QCOMPARE(w->objRow3.heig, 40);
        QCOMPARE(w->objRow4.heig, 40);
        QCOMPARE(w->objRow4.y, w->objRow3.y + 40);
        QVERIFY(w->texRow4->isVisibleTo(w->fraRows));

        w->gGridCols = 1;
        w->fRowsNumb();
        QCOMPARE(w->objRowsNumb.valu, 1);
        QCOMPARE(w->fraRows->iH, w->objRow1.heig);
    }

    // The frame is 400 x 120, so its corner is wanted at centre minus (200, 60). It must stay
    // within 1 to 1519 across (1919 - 400) and 1 to 959 down (1079 - 120). Where it is pushed back
    // inside, the stored centre moves with it.
    void keptCentredAndInside_data() {
        QTest::addColumn<int>("iHcen");
        QTest::addColumn<int>("iVcen");
        QTest::addColumn<QRect>("qFram");
        QTest::addColumn<QPoint>("qCent");
        QTest::newRow("centred") << 700 << 500 << QRect(500, 440, 400, 120) << QPoint(700, 500);
        // 100 - 200 = -100 is pushed to 1, and the centre becomes 1 + 200 = 201.
        QTest::newRow("past the left edge, height centre kept")
            << 100 << 500 << QRect(1, 440, 400, 120) << QPoint(201, 500);
        QTest::newRow("left edge at 0 is pushed too")
            << 200 << 500 << QRect(1, 440, 400, 120) << QPoint(201, 500);
        // 1900 - 200 = 1700 is pulled back to 1519, and the centre becomes 1519 + 200 = 1719.
        QTest::newRow("past the right edge")
            << 1900 << 500 << QRect(1519, 440, 400, 120) << QPoint(1719, 500);
        // 1720 - 200 = 1520 puts the right edge at 1920, one pixel past the limit of 1919.
        QTest::newRow("right edge on the screen width is pushed too")
            << 1720 << 500 << QRect(1519, 440, 400, 120) << QPoint(1719, 500);
        QTest::newRow("past the top") << 700 << 20 << QRect(500, 1, 400, 120) << QPoint(700, 61);
        QTest::newRow("top at 0 is pushed too") << 700 << 60 << QRect(500, 1, 400, 120) << QPoint(700, 61);
        // 1070 - 60 = 1010 is pulled up to 959, which gives a centre of 959 + 60 = 1019.
        QTest::newRow("past the bottom") << 700 << 1070 << QRect(500, 959, 400, 120) << QPoint(700, 1019);
    }
    void keptCentredAndInside() {
        QFETCH(int, iHcen);
        QFETCH(int, iVcen);
        QFETCH(QRect, qFram);
        QFETCH(QPoint, qCent);
        // With 0 the frame is placed from its centre. With 1 its corner is kept instead, as
        // settingsFileKeepsCorner shows, and these positions would not come out.
        w->gConf = 0;
        w->gRowsHcen = iHcen;
        w->gRowsVcen = iVcen;
        w->fraRows->iW = 400;
        w->fraRows->iH = 120;
        w->fRowsFramPosi();
        QCOMPARE(w->fraRows->geometry(), qFram);
        QCOMPARE(QPoint(w->gRowsHcen, w->gRowsVcen), qCent);
        // The centre mark is placed by its own top left corner, 8 pixels left of and above the
        // centre, and has to follow a centre that was pushed.
        QCOMPARE(w->butRowsCent->pos(), qCent - QPoint(8, 8));
    }

    // A left of line 1 read from a settings file takes nothing from the display's height: the
    // display keeps its lines' height, projects the title, and its settings read back unchanged.
    void leftOfLineOneKeepsTheHeight() {
        // Qt reports no focus widget while no window of the program is active, so the focus check
        // below depends on this.
        QVERIFY(fActivate());
        const QString sGene = w->gHome + "darvo.cfg";
        testutil::writeFile(sGene, "Row1-X=300\n");
        // Has to be arranged before the file is opened: the question is modal and fFileOpen does
        // not return until it is answered.
        testutil::answerSettings("radConfGene");
        const bool bOpen =
            w->fFileOpen(testutil::writeTitles("left.txt", {{"A title to see", "its second line"}}));
        // Removed before the first check on the result, because a failing QVERIFY leaves the test
        // at once and the settings would stay behind for the tests after it.
        QFile::remove(sGene);
        QVERIFY(bOpen);
        QCOMPARE(w->gConf, 1);
        QCOMPARE(w->objRow1.x, 300);
        QCOMPARE(w->fraRows->height(), w->objRow2.y + w->objRow2.heig);
        // Focus may arrive only through the event loop, so this is polled. The key press below
        // needs the grid to have it.
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->griText));
        QTest::keyClick(w->griText, Qt::Key_Down);
        QCOMPARE(w->objRow1.text, QString("A title to see"));
        // Grabbed from the frame and not from the label, so a title that is drawn but cut off by a
        // frame too low would be noticed.
        const QImage img = w->fraRows->grab().toImage();
        QVERIFY(fCount(img, [](QRgb r) { return qGray(r) > 128; }) > 0);
        // Every key written reads back as it was written.
        w->fConfReadData(w->fConfWritText().toUtf8());
        QVERIFY2(!w->gConfWarn, qPrintable(w->gConfNote.join('\n')));
    }

    void settingsFileKeepsCorner() {
        // The reverse of the centred case: the corner stays where it was put and the centre is
        // worked out from it, 300 + 600 / 2 = 600.
        w->gConf = 1;
        w->fraRows->iX = 300;
        w->fraRows->iY = 200;
        w->fraRows->iW = 600;
        w->fraRows->iH = 90;
        w->fRowsFramPosi();
        QCOMPARE(w->fraRows->geometry(), QRect(300, 200, 600, 90));
        QCOMPARE(w->gRowsHcen, 600);
    }

    // The width is the pixels divided by 1.1, cut to a whole number, raised to the next even one
    // and never under 100. 1003 / 1.1 = 911.8 gives 911 and then 912; 50 gives 45 and then the
    // minimum.
    void widthFromWidestLine_data() {
        QTest::addColumn<int>("iPixels");
        QTest::addColumn<int>("iWidth");
        QTest::newRow("1001 gives 910") << 1001 << 910;
        QTest::newRow("odd key made even") << 1003 << 912;
        QTest::newRow("narrow gives the minimum") << 50 << 100;
        QTest::newRow("nothing gives the minimum") << 0 << 100;
    }
    void widthFromWidestLine() {
        QFETCH(int, iPixels);
        QFETCH(int, iWidth);
        QCOMPARE(w->fRowsWidtKeep(iPixels), iWidth);
    }

    void widthFromTheGrid() {
        // The biggest font of the line records measures, tags and blanks left out: a line of 1001
        // pixels gives a display 910 wide.
        QFont qBig = w->objRow3.font;
        qBig.setPointSize(30);
        const QString sLine = testutil::textOfWidth(qBig, 1001);
        QVERIFY(!sLine.isEmpty());
        // The widest text is the second line of the second title, wrapped in a tag and blanks that
        // must not count towards its width. It is found as row 2, column 4.
        testutil::fillTitles(*w, "widest.txt", {{"short"}, {"x", "  <i>" + sLine + "</i> "}});
        QCOMPARE(w->gFileMaxiRows[0], 2);
        QCOMPARE(w->gFileMaxiColo[0], 4);
        // Only one record gets the 30 point font, and only after the titles are in, so the width
        // must come from the biggest font among the records at the time of the call.
        w->objRow3.font = qBig;
        w->fRowsWidtCalc();
        // The key is a floating-point quotient: 1001 / 1.1 comes out a hair under 910.
        QCOMPARE(w->gFileMaxiLeng[0], 909);
        // The odd 909 is raised to 910, and that width goes to the frame, to "All lines" and to
        // the single lines alike.
        QCOMPARE(w->fraRows->iW, 910);
        QCOMPARE(w->objRow0.widt, 910);
        QCOMPARE(w->objRow4.widt, 910);
    }

    void tooWideForTheScreen_data() {
        QTest::addColumn<bool>("bWarn");
        QTest::newRow("warns") << false;
        QTest::newRow("load already warned") << true;
    }
    // Without an earlier warning the box appears and the display is cut to 1918. When the load has
    // already warned, no box comes up and the display keeps its excessive width.
    void tooWideForTheScreen() {
        QFETCH(bool, bWarn);
        testutil::fillTitles(*w, "wide.txt", {{QString(200, 'W')}});
        QCOMPARE(w->gFileMaxiRows[0], 1);
        w->gWarn = bWarn;
        // The answer is arranged only where a box is expected. It has to be there before the call,
        // which waits in the modal box.
        if (!bWarn) testutil::answerModal(QString());
        w->fRowsWidtCalc();
        if (bWarn) {
            QVERIFY(w->fraRows->iW > w->objWind.basW);
        } else {
            QCOMPARE(w->fraRows->iW, 1918);
            QCOMPARE(testutil::lastModalText(), QString("Display may be too large for the screen."));
        }
    }

    // The height is one and a half times the point size, with 100 as the ceiling: 22 gives 33,
    // while 90 would give 135 and stops at 100.
    void lineHeightFromFont_data() {
        QTest::addColumn<int>("iPoin");
        QTest::addColumn<int>("iCols");        // lines of the file's titles
        QTest::addColumn<QList<int>>("aHeig"); // "All lines", then lines 1 to 4
        QTest::newRow("22 points give 33") << 22 << 4 << QList<int>{33, 33, 33, 33, 33};
        QTest::newRow("90 points stop at 100") << 90 << 4 << QList<int>{100, 100, 100, 100, 100};
        QTest::newRow("hidden lines keep no height") << 22 << 2 << QList<int>{33, 33, 33, 0, 0};
    }
    void lineHeightFromFont() {
        QFETCH(int, iPoin);
        QFETCH(int, iCols);
        QFETCH(QList<int>, aHeig);
        w->gGridCols = iCols;
        // Hides the lines beyond iCols first, so the calculation for all lines has hidden ones to
        // leave at 0.
        w->fRowsNumb();
        w->gRowsFont.setPointSize(iPoin);
        // 0 stands for "All lines", both here and in fRowsLine; 1 to 4 are the single lines.
        w->fRowsHeigCalc(0);
        QList<int> aGot;
        for (int n = 0; n <= 4; ++n) aGot << w->fRowsLine(n).heig;
        QCOMPARE(aGot, aHeig);
        QCOMPARE(w->objRowsHeig.valu, aHeig[0]);
    }

    // A change made to one line leaves that line as the adjustment target; the next file's
    // heights from the font still go to every line.
    void lineHeightsOfTheNextFileAfterOneLineChange() {
        const QList<QStringList> aFour{{"a", "b", "c", "d"}, {"e", "f", "g", "h"}};
        testutil::fillTitles(*w, "four.txt", aFour);
        // These two calls together are the change to one line. After them the adjustment target is
        // that line and no longer all of them.
        w->fRowsBac2();
        w->fRowsBackGet(QColor("#ff0000"));
        // The heights of the built-in settings, as a read of them before the next file gives.
        for (int n = 0; n <= 4; ++n) w->fRowsLine(n).heig = 30;
        testutil::fillTitles(*w, "four-again.txt", aFour);
        // Pins the font size that the expected height rests on: 22 x 1.5 = 33, away from the 30
        // set just before.
        QCOMPARE(w->gRowsFont.pointSize(), 22);
        for (int n = 0; n <= 4; ++n) QCOMPARE(w->fRowsLine(n).heig, 33);
    }

    // Each top is the one above plus 30 plus the spacing below that line. With 10, 5, 0 the tops
    // are 0, 40, 75 and 105, and the frame ends at 105 + 30 = 135. A negative spacing simply pulls
    // the next line up.
    void linesStack_data() {
        QTest::addColumn<QList<int>>("aSpac"); // spacing below lines 1 to 3
        QTest::addColumn<QList<int>>("aTopy"); // tops of lines 1 to 4
        QTest::addColumn<int>("iHeig");        // the frame
        // Four lines of 30.
        QTest::newRow("no spacing") << QList<int>{0, 0, 0} << QList<int>{0, 30, 60, 90} << 120;
        QTest::newRow("spacing adds up below each line")
            << QList<int>{10, 5, 0} << QList<int>{0, 40, 75, 105} << 135;
        QTest::newRow("negative spacing overlaps")
            << QList<int>{-5, 0, 2} << QList<int>{0, 25, 55, 87} << 117;
    }
    void linesStack() {
        QFETCH(QList<int>, aSpac);
        QFETCH(QList<int>, aTopy);
        QFETCH(int, iHeig);
        for (int n = 1; n <= 3; ++n) w->fRowsLine(n).spac = aSpac[n - 1];
        w->fRowsAdapt();
        for (int n = 1; n <= 4; ++n) {
            QCOMPARE(w->fRowsLine(n).y, aTopy[n - 1]);
            QCOMPARE(w->fRowsLabe(n)->geometry(), QRect(0, aTopy[n - 1], 1918, 30));
        }
        QCOMPARE(w->fraRows->iH, iHeig);
        QCOMPARE(w->fraRows->height(), iHeig);
    }

    // Frames stay between 1 and 1919 across and 1 and 1079 down, so the largest corner is that
    // limit less the frame's own size.
    void dragLimits_data() {
        QTest::addColumn<bool>("bMenu");
        QTest::addColumn<QPoint>("qBy");
        QTest::addColumn<QPoint>("qEnd");
        // The display is 400 x 120 at (700, 400); the bar 236 x 40 at (842, 1040).
        QTest::newRow("display far left") << false << QPoint(-5000, 0) << QPoint(1, 400);
        QTest::newRow("display to 0 goes to 1") << false << QPoint(-700, 0) << QPoint(1, 400);
        QTest::newRow("display far right") << false << QPoint(5000, 0) << QPoint(1919 - 400, 400);
        QTest::newRow("display far up") << false << QPoint(0, -5000) << QPoint(700, 1);
        QTest::newRow("display far down") << false << QPoint(0, 5000) << QPoint(700, 1079 - 120);
        QTest::newRow("display a little") << false << QPoint(30, -20) << QPoint(730, 380);
        // The bar starts with its bottom edge at 1080, one past the limit, so even a purely
        // sideways drag lifts it from 1040 to 1039.
        QTest::newRow("bar far left") << true << QPoint(-5000, 0) << QPoint(1, 1039);
        QTest::newRow("bar far right") << true << QPoint(5000, -100) << QPoint(1919 - 236, 940);
        QTest::newRow("bar far down") << true << QPoint(0, 5000) << QPoint(842, 1079 - 40);
    }
    void dragLimits() {
        QFETCH(bool, bMenu);
        QFETCH(QPoint, qBy);
        QFETCH(QPoint, qEnd);
        w->fraRows->iX = 700;
        w->fraRows->iY = 400;
        w->fraRows->iW = 400;
        w->fraRows->iH = 120;
        // Carries the four fields over to the widget; the drag starts from where the widget really
        // is.
        w->fRowsFram();
        QWidget* pFram = bMenu ? static_cast<QWidget*>(w->fraMenu) : w->fraRows;
        QSignalSpy qMoved(pFram, SIGNAL(sMoved()));
        // This point lies inside neither frame; only the distance moved from it counts.
        const QPoint qFrom(900, 900);
        testutil::drag(pFram, qFrom, {qBy});
        QCOMPARE(pFram->pos(), qEnd);
        // A finished drag is reported once, and the iX and iY fields checked below must agree with
        // the widget, as later layout works from them.
        QCOMPARE(qMoved.count(), 1);
        if (bMenu)
            QCOMPARE(QPoint(w->fraMenu->iX, w->fraMenu->iY), qEnd);
        else
            QCOMPARE(QPoint(w->fraRows->iX, w->fraRows->iY), qEnd);
    }

    void linkedBarDoesNotDrag() {
        // The same kind of drag moves the bar in dragLimits, so only the link can be what holds it
        // here.
        w->fraMenu->bLink = true;
        const QPoint qOld = w->fraMenu->pos();
        testutil::drag(w->fraMenu, QPoint(900, 1050), {QPoint(-400, -550)});
        QCOMPARE(w->fraMenu->pos(), qOld);
    }

    // The counterpart of dragLimits: sMoved tells of a drag, not of a placement by fRowsFramPosi,
    // so whoever listens can tell the two apart.
    void movesByTheProgramAreSilent() {
        QSignalSpy qMoved(w->fraRows, SIGNAL(sMoved()));
        w->gRowsHcen = 500;
        w->fraRows->iW = 300;
        w->fRowsFramPosi();
        QCOMPARE(qMoved.count(), 0);
    }

    void keysReachTheMainWindow_data() {
        QTest::addColumn<bool>("bMenu");
        QTest::newRow("display") << false;
        QTest::newRow("control bar") << true;
    }
    void keysReachTheMainWindow() {
        QFETCH(bool, bMenu);
        KeySpy qSpy;
        // The spy sits on the main window while the keys go to the frames, so a key is recorded
        // only if the frame passes it on.
        w->installEventFilter(&qSpy);
        QWidget* pFram = bMenu ? static_cast<QWidget*>(w->fraMenu) : w->fraRows;
        pFram->setFocus();
        QTest::keyClick(pFram, Qt::Key_Down);
        QTest::keyClick(pFram, Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(qSpy.aKeys, (QList<int>{Qt::Key_Down, Qt::Key_O}));
        // A key on the bare background goes the same way.
        QTest::keyClick(w->winWind, Qt::Key_Space);
        QCOMPARE(qSpy.aKeys.last(), int(Qt::Key_Space));
    }

    // Each step depends on the state the one before left: X hides the display, Delete on the
    // keypad brings it back, the keypad period hides it again. The keypad's decimal key sends
    // Delete or period depending on Num Lock, so both have to work.
    void keysOfTheMap() {
        QTest::keyClick(w->fraRows, Qt::Key_X);
        QVERIFY(w->fraRows->isHidden());
        QTest::keyClick(w->fraMenu, Qt::Key_Delete, Qt::KeypadModifier);
        QVERIFY(!w->fraRows->isHidden());
        QTest::keyClick(w->winWind, Qt::Key_Period, Qt::KeypadModifier);
        QVERIFY(w->fraRows->isHidden());

        // Ctrl+O opens the picker and closes it again; with Shift too nothing matches.
        QTest::keyClick(w->fraRows, Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(!w->gFileDial);
        QTest::keyClick(w->fraRows, Qt::Key_O, Qt::ControlModifier);
        QVERIFY(w->gFileDial);
        QTest::keyClick(w->fraMenu, Qt::Key_O, Qt::ControlModifier);
        QVERIFY(!w->gFileDial);
    }

    void emptyLineIsBackground() {
        // A colour that is not the usual black, so a label left with its earlier picture cannot
        // pass.
        w->objRow1.colB = QColor("#123456");
        w->objRow1.text.clear();
        w->texRow1->setGeometry(0, 0, 300, 30);
        w->fRowsTextDraw(1);
        const QImage img = testutil::labelImage(w->texRow1);
        QCOMPARE(img.size(), QSize(300, 30));
        QCOMPARE(fCount(img, [](QRgb r) { return r != qRgb(0x12, 0x34, 0x56); }), 0);
    }

    void commentDrawsNothing() {
        const QImage img = fDraw("<cue 12>");
        QCOMPARE(fCount(img, [](QRgb r) { return r != qRgb(0, 0, 0); }), 0);
        // Shows that the same set-up does draw ordinary text, so the count of 0 above comes from
        // the tag.
        QVERIFY(fCount(fDraw("Hello"), [](QRgb r) { return r != qRgb(0, 0, 0); }) > 0);
    }

    void italicTagSlants() {
        const QImage imgPlain = fDraw("Hello there");
        const QImage imgItal = fDraw("<i>Hello there</i>");
        QVERIFY(imgPlain != imgItal);
        // An unknown tag is dropped, the text around it stays as it was.
        QCOMPARE(fDraw("Hello <x>there"), fDraw("Hello there"));
    }

    void outlineOutsideGlyphs() {
        // The bounds are loose so that smoothed edges still count as yellow, while white text is
        // kept out by its high blue.
        auto fYellow = [](QRgb r) { return qRed(r) > 200 && qGreen(r) > 200 && qBlue(r) < 80; };
        QCOMPARE(fCount(fDraw("Hello", 0, 0), fYellow), 0);
        const QImage img = fDraw("Hello", 0, 3);
        QVERIFY(fCount(img, fYellow) > 20);
        // The plain text is drawn over the stroke: white stays inside the glyphs.
        QVERIFY(fCount(img, [](QRgb r) { return qRed(r) > 240 && qGreen(r) > 240 && qBlue(r) > 240; }) > 20);
    }

    void rotationMovesInk() {
        const QImage imgFlat = fDraw("Hello there, a long title line", 0, 0, 0.0);
        // 5.0 is the largest rotation allowed, as screenRecords checks, and so the clearest
        // difference.
        const QImage imgTurn = fDraw("Hello there, a long title line", 0, 0, 5.0);
        QVERIFY(imgFlat != imgTurn);
        // Turned clockwise: the ink at the right end sits lower than at the left.
        const QRgb rBack = qRgb(0, 0, 0);
        const QPair<int, int> aFlat = fInkRows(imgFlat, rBack);
        const QPair<int, int> aTurn = fInkRows(imgTurn, rBack);
        // A tilted line spreads its ink over more rows than a flat one, so the spans are compared
        // and not single positions, which depend on the font.
        QVERIFY(aTurn.second - aTurn.first > aFlat.second - aFlat.first);
    }

    // In vert, 1 is top, 0 centre and -1 bottom. The bounds are wide for a label of 100 rows
    // because the exact rows depend on the font.
    void verticalAlignment() {
        const QRgb rBack = qRgb(0, 0, 0);
        const QPair<int, int> aTop = fInkRows(fDraw("Hello", 1), rBack);
        const QPair<int, int> aCent = fInkRows(fDraw("Hello", 0), rBack);
        const QPair<int, int> aBott = fInkRows(fDraw("Hello", -1), rBack);
        QVERIFY(aTop.first >= 0 && aTop.first < 20);
        QVERIFY(aBott.second > 80);
        const int iMid = (aCent.first + aCent.second) / 2;
        QVERIFY2(iMid > 35 && iMid < 65, qPrintable(QString::number(iMid)));
        QVERIFY(aTop.first < aCent.first && aCent.first < aBott.first);
    }

    void hiddenLineDrawsNoPicture() {
        // Height 0 is what a hidden line gets from the layout. The text is set so that the missing
        // picture is due to the size and not to an empty line.
        w->texRow4->setGeometry(0, 90, 1918, 0);
        w->objRow4.text = "Hidden";
        w->fRowsTextDraw(4);
        QVERIFY(w->texRow4->pixmap().isNull());
    }

    // A picture covers only the part of its label on the screen, at that part's place, with
    // the pixels it would have had; a move by the program or a drag draws it again.
    void pictureOnlyWhereSeen() {
        w->objRow1.text = "Hello there, a title line";
        w->objRow1.colB = QColor("#000000");
        w->objRow1.colF = QColor("#ffffff");
        // At 60 with a width of 1800 the frame lies wholly on the screen, which makes this picture
        // the complete reference for the cut one below.
        w->fraRows->iX = 60;
        w->fraRows->iY = 100;
        w->fraRows->iW = 1800;
        w->fraRows->iH = 30;
        w->texRow1->setGeometry(0, 0, 1800, 30);
        w->fRowsFram();
        w->fRowsTextDraw(1);
        const QImage imgWhole = testutil::labelImage(w->texRow1);
        QCOMPARE(imgWhole.size(), QSize(1800, 30));
        QVERIFY(fCount(imgWhole, [](QRgb r) { return r != qRgb(0, 0, 0); }) > 0);

        w->fraRows->iX = -300;
        // No drawing call follows: moving the frame must itself redraw the lines. With 300 pixels
        // off the left edge, 1800 - 300 = 1500 are left, and the contents rectangle starts at 300
        // to keep them in place.
        w->fRowsFram();
        QCOMPARE(w->texRow1->contentsRect(), QRect(300, 0, 1500, 30));
        QCOMPARE(testutil::labelImage(w->texRow1), imgWhole.copy(300, 0, 1500, 30));
        // What the screen shows is what the whole picture showed there.
        const QImage imgShow = w->texRow1->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(imgShow.copy(300, 0, 1500, 30), imgWhole.copy(300, 0, 1500, 30));

        // Wider than the screen: a drag puts its right end at the screen's edge.
        w->fraRows->iX = 1;
        w->fraRows->iW = 3000;
        w->texRow1->setGeometry(0, 0, 3000, 30);
        w->fRowsFram();
        w->fRowsTextDraw(1);
        // The middle column of the ink, counted in the picture and not in the label. It may be off
        // by up to 20 pixels, as glyphs are not symmetrical.
        auto fInkMid = [](const QImage& img) {
            int iLeft = -1, iRigh = -1;
            for (int x = 0; x < img.width(); ++x)
                for (int y = 0; y < img.height(); ++y)
                    if (img.pixel(x, y) != qRgb(0, 0, 0)) {
                        if (iLeft < 0) iLeft = x;
                        iRigh = x;
                        break;
                    }
            return (iLeft + iRigh) / 2;
        };
        QImage img = testutil::labelImage(w->texRow1);
        // From 1 to the screen's edge at 1920 there are 1919 visible columns. The text is centred
        // in the 3000 wide label, so its middle lies near 1500.
        QCOMPARE(img.size(), QSize(1919, 30));
        QVERIFY(qAbs(fInkMid(img) - 1500) < 20);
        testutil::drag(w->fraRows, QPoint(900, 110), {QPoint(10, 0)});
        // 1919 - 3000 = -1081. The picture now begins 1081 columns into the label, so the middle
        // of the text appears at 1500 - 1081 = 419.
        QCOMPARE(w->fraRows->pos().x(), 1919 - 3000);
        img = testutil::labelImage(w->texRow1);
        QCOMPARE(img.size(), QSize(1919, 30));
        QVERIFY(qAbs(fInkMid(img) - (1500 - 1081)) < 20);
    }

    void hiddenLineOfAnySizeDrawsNoPicture() {
        // Here the label has its full size, so the show flag alone must keep the picture away.
        w->objRow3.show = false;
        w->objRow3.text = "Hidden";
        w->texRow3->setGeometry(0, 60, 1918, 30);
        w->fRowsTextDraw(3);
        QVERIFY(w->texRow3->pixmap().isNull());
    }

    // A line of a million characters makes the display far wider than the screen; no picture
    // grows past the screen, and the lines hidden by the next, smaller file paint nothing.
    void longLineThenSmallFile() {
        QTemporaryDir tmpDir;
        QFile oLong(tmpDir.filePath("long.txt"));
        QVERIFY(oLong.open(QIODevice::WriteOnly));
        // Five characters 200000 times make the million.
        oLong.write(QByteArray("Word ").repeated(200000) + "\\two\\three\\four\n");
        oLong.close();
        QFile oSmal(tmpDir.filePath("small.srt"));
        QVERIFY(oSmal.open(QIODevice::WriteOnly));
        oSmal.write("1\n00:00:01,000 --> 00:00:02,000\nOne\n");
        oSmal.close();
        // The order matters: the small file must come second, in the same window, to meet the
        // sizes the long one left behind.
        for (const char* sName : {"long.txt", "small.srt"}) {
            testutil::openTitles(*w, tmpDir.filePath(sName));
            QVERIFY(w->gFileFail.isEmpty());
            for (int n = 1; n <= 4; ++n) {
                const QPixmap pPict = w->fRowsLabe(n)->pixmap();
                QVERIFY2(pPict.width() <= 1920 && pPict.height() <= 1080, sName);
                QCOMPARE(pPict.isNull(), !w->fRowsLine(n).show);
            }
        }
        QVERIFY(w->fraRows->width() > 1920 || w->texRow2->width() > 1920);
        QVERIFY(!w->objRow2.show);
    }

    void secondLineOptions_data() {
        QTest::addColumn<int>("iCols");
        QTest::addColumn<bool>("bSecoText");
        QTest::addColumn<bool>("bSecoItal");
        QTest::addColumn<QString>("sLine2");
        QTest::addColumn<QString>("sShow1");
        QTest::addColumn<QString>("sShow2");
        QTest::newRow("plain") << 2 << false << false << "Two"
                               << "One"
                               << "Two";
        QTest::newRow("bottom lines moves a single line") << 2 << true << false << ""
                                                          << ""
                                                          << "One";
        QTest::newRow("bottom lines leaves two lines") << 2 << true << false << "Two"
                                                       << "One"
                                                       << "Two";
        QTest::newRow("italic second line") << 2 << false << true << "Oui"
                                            << "One"
                                            << "<i>Oui</i>";
        QTest::newRow("italic already, drawn upright") << 2 << false << true << "<i>Oui</i>"
                                                       << "One"
                                                       << "Oui";
        QTest::newRow("one-line file untouched") << 1 << true << true << "Two"
                                                 << "One"
                                                 << "old";
    }
    void secondLineOptions() {
        QFETCH(int, iCols);
        QFETCH(bool, bSecoText);
        QFETCH(bool, bSecoItal);
        QFETCH(QString, sLine2);
        QFETCH(QString, sShow1);
        QFETCH(QString, sShow2);
        w->gGridCols = iCols;
        w->gSecoText = bSecoText;
        w->gSecoItal = bSecoItal;
        w->objRow2.text = "old";
        w->fRowsTextSet("One", sLine2, "", "");
        QCOMPARE(w->objRow1.text, sShow1);
        QCOMPARE(w->objRow2.text, sShow2);
    }

    void sampleTextWhileSettingsOpen_data() {
        QTest::addColumn<bool>("bSecoText");
        QTest::addColumn<bool>("bSecoItal");
        QTest::addColumn<QString>("sLine2");
        QTest::newRow("plain") << false << false << "Line 2 - Line 2";
        QTest::newRow("bottom lines") << true << false << "Line 2 / Line 1";
        QTest::newRow("both options") << true << true << "<i>Line 2 / Line 1</i>";
        QTest::newRow("italic only") << false << true << "<i>Line 2 - Line 2</i>";
    }
    void sampleTextWhileSettingsOpen() {
        QFETCH(bool, bSecoText);
        QFETCH(bool, bSecoItal);
        QFETCH(QString, sLine2);
        w->gSecoText = bSecoText;
        w->gSecoItal = bSecoItal;
        w->gSettShow = true;
        // The centre mark and the display are first put in the opposite state, so the checks below
        // show that fRowsInit itself hides the one and shows the other.
        w->butRowsCent->show();
        w->fRowsShow(0);
        w->fRowsInit();
        QCOMPARE(w->objRow1.text, QString("Line 1 - Line 1"));
        QCOMPARE(w->objRow2.text, sLine2);
        QCOMPARE(w->objRow4.text, QString("Line 4 - Line 4"));
        QVERIFY(w->butRowsCent->isHidden());
        QVERIFY(!w->fraRows->isHidden());
        QVERIFY(fCount(testutil::labelImage(w->texRow1), [](QRgb r) { return r != qRgb(0, 0, 0); }) > 0);

        // With a file loaded the display keeps its title; closing the window clears the sample.
        w->gGridShow = true;
        w->objRow1.text = "A title";
        w->fRowsInit();
        QCOMPARE(w->objRow1.text, QString("A title"));
        // Both flags have to be down for the lines to be emptied; either one alone keeps text in
        // the display.
        w->gGridShow = false;
        w->gSettShow = false;
        w->fRowsInit();
        for (int n = 1; n <= 4; ++n) QVERIFY(w->fRowsLine(n).text.isEmpty());
    }

    void styleSheet() {
        // The interface's own family, not the titles' (gSystFontFami).
        const QString F = fFaceFami();
        // If the two families were the same, the checks below could not tell which of them the
        // style sheet uses.
        QVERIFY(F != w->gSystFontFami);
        const QString sSheet = qApp->styleSheet();
        QVERIFY(sSheet.startsWith(
            "* {background-color:#000000;color:#ffffff;border:none;}QLabel {font:normal 11px " + F + ";"));
        QVERIFY(sSheet.contains("QHeaderView::section:horizontal {background-color:#222222;color:#222222;"));
        // Both kinds of spin box need the same set of rules, so a rule added for one of them has
        // to be added for the other and both counts raised.
        QCOMPARE(sSheet.count("QDoubleSpinBox::"), 12);
        QCOMPARE(sSheet.count("QSpinBox::"), 12);
        QVERIFY(
            sSheet.endsWith("QDoubleSpinBox::down-arrow:off {image:url(:/Imag/Darvo_spin_down_disa.png);}"));
        QCOMPARE(w->gClokStyl,
                 "font:normal 11px " + F + ";background-color:#000000;color:#555555;border:none;");
    }
};

// The class has Q_OBJECT in a .cpp file, so the output of moc must be included after it.
DARVO_TEST_MAIN(TestDisplay)
#include "tst_display.moc"
