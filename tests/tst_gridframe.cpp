// The grid frame: dragging with and without the control bar linked, the four resize borders and
// their limits, the line columns' proportions; the grid table's keys; the grid bar's tool buttons.
#include "Darvo_diaButt.h"
#include "Darvo_diaGrid.h"
#include "Darvo_diaSkin.h"
#include "Darvo_winMain.h"
#include "testutil.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QSignalSpy>
#include <QToolTip>

#include <memory>

using testutil::KeySpy;

namespace {

// Presses at qLoca inside the frame, then moves the mouse by each step in turn.
void fDrag(QWidget* w, QPoint qLoca, const QList<QPoint>& aStep) {
    testutil::drag(w, w->mapToGlobal(qLoca), aStep);
}

QList<QPoint> fSteps(int n, QPoint qStep) {
    return QList<QPoint>(n, qStep);
}

} // namespace

class TestGridFrame : public testutil::TestCase {
    Q_OBJECT
    std::unique_ptr<winMain> w;
    diaGridSkin* dia = nullptr;

    // A loaded grid of nTitles titles of four lines on a display of nLines, its columns nWide
    // pixels wide, shown.
    void fLoad(int nTitles, int nLines = 4, QList<int> aWide = {300, 200, 100, 0}) {
        testutil::fillTitles(*w, "frame.txt",
                             QList<QStringList>(nTitles, {"line 1", "line 2", "line 3", "line 4"}));
        w->objRowsNumb.valu = nLines;
        for (int k = 0; k < 4; ++k) w->gFileMaxiColu[k] = aWide[k];
        w->fGridInit();
        w->fGridShow(true);
    }
    void fUnlink() {
        if (dia->bLink) w->fGridLink();
    }

protected:
    void fInit() override {
        w = std::make_unique<winMain>();
        w->show();
        dia = w->diaGrid;
    }
    void fClean() override {
        dia = nullptr;
        w.reset();
    }

private slots:
    // ---- size ----

    void widthAtLeast500() {
        fLoad(10);
        dia->fGridSizeInit(300, 12, 0);
        QCOMPARE(dia->iW, 500);
        QCOMPARE(dia->width(), 500);
        QCOMPARE(dia->iX, (1919 - 500) / 2);
        QCOMPARE(w->griText->width(), 500 - 81);
        QCOMPARE(w->butGridInfo->x(), 500 - 69);
        QCOMPARE(w->butGridLink->x(), 500 - 39);
        QCOMPARE(dia->fraSizR->geometry(), QRect(495, 0, 5, dia->iH));
        QCOMPARE(dia->fraSizB->geometry(), QRect(0, dia->iH - 5, 500, 5));
    }

    void fileSettingsKeepTheLeftEdge_data() {
        QTest::addColumn<int>("iLeft");
        QTest::addColumn<bool>("bCros");
        QTest::newRow("inside the screen") << 100 << false;
        QTest::newRow("crossing the right edge") << 1500 << true;
    }
    void fileSettingsKeepTheLeftEdge() {
        QFETCH(int, iLeft);
        QFETCH(bool, bCros);
        fLoad(10);
        fUnlink();
        dia->iX = iLeft;
        dia->fGridSizeInit(800, 12, 2);
        QCOMPARE(dia->iX, bCros ? (1919 - 800) / 2 : iLeft);
        QCOMPARE(dia->x(), dia->iX);
    }

    void heightLimits_data() {
        QTest::addColumn<int>("nTitles");
        QTest::addColumn<int>("iMaxi");
        QTest::addColumn<int>("iTall"); // the tallest the bottom border reaches
        QTest::newRow("4 titles: no vertical resize") << 4 << 18 * 6 + 34 << 160;
        QTest::newRow("5 titles") << 5 << 160 << 160;
        QTest::newRow("8 titles") << 8 << 18 * 10 + 34 << 18 * 10 + 34;
        QTest::newRow("13 titles") << 13 << 18 * 15 + 34 << 18 * 15 + 34;
        QTest::newRow("14 titles: 16 rows cap") << 14 << 322 << 322;
        QTest::newRow("100 titles") << 100 << 322 << 322;
    }
    void heightLimits() {
        QFETCH(int, nTitles);
        QFETCH(int, iMaxi);
        QFETCH(int, iTall);
        fLoad(nTitles);
        fUnlink();
        QCOMPARE(dia->maximumHeight(), iMaxi);
        QCOMPARE(dia->minimumHeight(), 160);
        // One pixel at a time down past the limit, then a single step beyond it.
        fDrag(dia, QPoint(200, dia->iH - 2), fSteps(200, QPoint(0, 1)));
        QCOMPARE(dia->iH, iTall);
        QCOMPARE(dia->height(), iTall);
        QCOMPARE(w->griText->height(), iTall - 33);
        QCOMPARE(dia->fraSizL->height(), iTall);
        // And up again: never below the construction height.
        fDrag(dia, QPoint(200, dia->iH - 2), fSteps(400, QPoint(0, -1)));
        QCOMPARE(dia->iH, 160);
    }

    void heightRecordFollowsTheLimits() {
        fLoad(30);
        fUnlink();
        fDrag(dia, QPoint(200, dia->iH - 2), {QPoint(0, 100)});
        QCOMPARE(dia->iH, 260);
        // A shorter file lowers the limit; the frame and its record shrink together.
        fLoad(8);
        QCOMPARE(dia->iH, 18 * 10 + 34);
        QCOMPARE(dia->height(), dia->iH);
        QCOMPARE(w->griText->height(), dia->iH - 33);
    }

    void pressOnABorderReachesTheFrame() {
        fLoad(20);
        fUnlink();
        const int iH = dia->height();
        QTest::mousePress(dia->fraSizB, Qt::LeftButton, Qt::NoModifier, QPoint(200, 2));
        QTest::mouseMove(dia->fraSizB, QPoint(200, 22));
        QTest::mouseRelease(dia->fraSizB, Qt::LeftButton, Qt::NoModifier, QPoint(200, 22));
        QCOMPARE(dia->height(), iH + 20);
    }

    void cornerGrabsTheTopBorder() {
        fLoad(20);
        fUnlink();
        const QRect qOld = dia->geometry();
        QSignalSpy spyMove(dia, &diaGridSkin::sMoved);
        fDrag(dia, QPoint(2, 2), {QPoint(-30, -20)});
        // Unlinked, the top edge stays; the frame grows downwards.
        QCOMPARE(dia->geometry(), QRect(qOld.x(), qOld.y(), qOld.width(), qOld.height() + 20));
        QCOMPARE(spyMove.count(), 1);
    }

    void linkedGridGrowsAwayFromTheBar() {
        fLoad(20);
        menuSkin* bar = w->fraMenu;
        const QPoint qBar = bar->pos();
        QCOMPARE(dia->y() + dia->height(), bar->y()); // the grid stands on the bar
        fDrag(dia, QPoint(200, dia->iH - 2), {QPoint(0, 30)});
        QCOMPARE(dia->height(), 190);
        QCOMPARE(dia->y() + dia->height(), bar->y());
        QCOMPARE(bar->y(), qBar.y());
        QCOMPARE(bar->x(), dia->iX + (dia->iW - bar->width()) / 2);
    }

    void rightBorderKeepsLineProportions() {
        // Two display lines: columns 3 and 4 follow the frame; column 5 holds text the display
        // does not show, column 6 is empty. The frame is 145 + 309 + 209 + 109 = 772 wide, its
        // table 691.
        fLoad(10, 2, {300, 200, 100, 0});
        fUnlink();
        QCOMPARE(w->griText->columnWidth(3), 309);
        QCOMPARE(w->griText->columnWidth(4), 209);
        QCOMPARE(w->griText->columnWidth(5), 109);
        QCOMPARE(dia->width(), 772);
        QSignalSpy spyMove(dia, &diaGridSkin::sMoved);
        // Grabbed 2 pixels inside the right edge and moved 100: the frame ends 98 wider.
        fDrag(dia, QPoint(dia->iW - 2, 60), {QPoint(100, 0)});
        QCOMPARE(spyMove.count(), 1);
        QCOMPARE(dia->iW, 870);
        QCOMPARE(dia->width(), 870);
        QCOMPARE(w->griText->width(), 789);
        // 789 x 309 / 691 = 352.8 and 789 x 209 / 691 = 238.6, truncated.
        QCOMPARE(w->griText->columnWidth(3), 352);
        QCOMPARE(w->griText->columnWidth(4), 238);
        // A column beyond the display's line count keeps its width.
        QCOMPARE(w->griText->columnWidth(5), 109);
        QCOMPARE(w->butGridInfo->x(), 870 - 69);
        QCOMPARE(w->butGridSave->x(), 870 - 39);
        QCOMPARE(dia->labTitl->width(), 870);
    }

    void leftBorderLimits() {
        fLoad(10, 4, {300, 200, 100, 0});
        fUnlink();
        const QRect qOld = dia->geometry();
        // Narrower than 500: refused.
        fDrag(dia, QPoint(2, 60), {QPoint(qOld.width() - 400, 0)});
        QCOMPARE(dia->geometry(), qOld);
        // Wider than at construction: refused.
        fDrag(dia, QPoint(2, 60), {QPoint(-2000, 0)});
        QCOMPARE(dia->geometry(), qOld);
        // In between: the right edge stays.
        fDrag(dia, QPoint(2, 60), {QPoint(-50, 0)});
        QCOMPARE(dia->x() + dia->width(), qOld.x() + qOld.width());
        QCOMPARE(dia->x(), dia->iX);
        QVERIFY(dia->width() > qOld.width());
    }

    // ---- drag ----

    void dragLimits_data() {
        QTest::addColumn<bool>("bLink");
        QTest::addColumn<int>("iTo");   // the y the mouse would take the frame to
        QTest::addColumn<int>("iWant"); // the y it gets
        QTest::addColumn<int>("iBar");  // the bar's y; -1: the bar stays where it was
        // The frame is 160 high on a screen of 1080, whose middle row is 540; the bar is 40 high.
        QTest::newRow("linked, to the top") << true << -3000 << 41 << 1;
        QTest::newRow("linked, to the bottom") << true << 3000 << 1079 - 160 - 40 << 1079 - 40;
        QTest::newRow("unlinked, to the top") << false << -3000 << 1 << -1;
        QTest::newRow("unlinked, to the bottom") << false << 3000 << 1079 - 160 << -1;
        QTest::newRow("linked, middle on the middle row: bar above") << true << 460 << 460 << 420;
        QTest::newRow("linked, middle below the middle row: bar below") << true << 461 << 461 << 621;
    }
    void dragLimits() {
        QFETCH(bool, bLink);
        QFETCH(int, iTo);
        QFETCH(int, iWant);
        QFETCH(int, iBar);
        fLoad(10);
        if (!bLink) fUnlink();
        // Away from the edge first, so the limit drag below really moves the frame.
        fDrag(dia, QPoint(300, 15), {QPoint(0, -200)});
        const QPoint qBar = w->fraMenu->pos();
        QSignalSpy spyMove(dia, &diaGridSkin::sMoved);
        fDrag(dia, QPoint(300, 15), {QPoint(0, iTo - dia->iY)});
        QCOMPARE(spyMove.count(), 1);
        QCOMPARE(dia->iY, iWant);
        QCOMPARE(dia->y(), iWant);
        menuSkin* bar = w->fraMenu;
        if (bLink) {
            // The bar follows, fully on the screen: above a grid in the upper half, below one in the lower.
            QCOMPARE(bar->y(), iBar);
            QCOMPARE(bar->iY, iBar);
            QCOMPARE(bar->x(), dia->iX + (dia->iW - bar->width()) / 2);
        } else {
            QCOMPARE(bar->pos(), qBar);
        }
    }

    void dragSidewaysStaysOnScreen() {
        fLoad(10);
        fUnlink();
        dia->fGridSizeInit(600, 12, 0);
        fDrag(dia, QPoint(300, 15), {QPoint(-3000, 0)});
        QCOMPARE(dia->iX, 1);
        fDrag(dia, QPoint(300, 15), {QPoint(5000, 0)});
        QCOMPARE(dia->iX, dia->iPr - 600);
    }

    void linkedBarCannotLeaveTheScreen_data() {
        QTest::addColumn<int>("iSign"); // -1 towards the left edge, 1 towards the right
        QTest::newRow("left edge") << -1;
        QTest::newRow("right edge") << 1;
    }
    void linkedBarCannotLeaveTheScreen() {
        // A grid narrower than the bar could push the bar off the screen; it is pushed back instead.
        QFETCH(int, iSign);
        fLoad(10);
        w->fraMenu->iW = 700;
        w->fraMenu->resize(700, 40);
        dia->fGridSizeInit(500, 12, 0);
        fDrag(dia, QPoint(300, 15), {QPoint(iSign * 5000, 0)});
        QCOMPARE(dia->iX, iSign < 0 ? 1 : dia->iPr - 500);
        if (iSign < 0)
            QVERIFY(w->fraMenu->iX <= 0);
        else
            QVERIFY(w->fraMenu->iX > dia->iPr - w->fraMenu->width());
        // One pixel back per mouse event, however far the mouse goes.
        const int iX = dia->iX;
        fDrag(dia, QPoint(300, 15), {QPoint(iSign * 10, 0), QPoint(iSign * 10, 0)});
        QCOMPARE(dia->iX, iX - 2 * iSign);
    }

    void rePosiPlacesAgainstTheBar() {
        fLoad(10);
        menuSkin* bar = w->fraMenu;
        fDrag(dia, QPoint(300, 15), {QPoint(-200, -300)});
        const QPoint qBar = bar->pos();
        dia->fRePosi();
        QCOMPARE(dia->x(), fCalcPosX(dia->iW));
        QCOMPARE(dia->y(), fCalcPosY(dia->iH, bar));
        QCOMPARE(bar->pos(), qBar);
    }

    // ---- table keys, language copies ----

    void tableForwardsKeys() {
        fLoad(5);
        KeySpy spy;
        w->installEventFilter(&spy);
        w->griText->setCurrentCell(2, 3);
        // Page Down would move a plain table's selection; here it moves the display.
        QKeyEvent qDown(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
        QCoreApplication::sendEvent(w->griText, &qDown);
        QKeyEvent qCtrl(QEvent::KeyPress, Qt::Key_T, Qt::ControlModifier);
        QCoreApplication::sendEvent(w->griText, &qCtrl);
        QKeyEvent qExcl(QEvent::KeyPress, Qt::Key_Exclam, Qt::NoModifier, "!");
        QCoreApplication::sendEvent(w->griText, &qExcl);
        QCOMPARE(spy.aKeys, (QList<int>{Qt::Key_PageDown, Qt::Key_T}));
        QCOMPARE(w->griText->currentRow(), 2); // the table does not step by itself
    }

    void languageCopies() {
        const QStringList aCode{"Grid", "butLink", "Grid"};
        const QStringList aText{"Raster", "Koppeln", "zweiter"};
        dia->fWorkLang(aCode, aText);
        w->griText->fWorkLang(aCode, aText);
        for (auto fL : {std::function<QString(QString)>([this](QString s) { return dia->fL(s); }),
                        std::function<QString(QString)>([this](QString s) { return w->griText->fL(s); })}) {
            QCOMPARE(fL("Grid"), QString("Raster"));
            QCOMPARE(fL("butLink"), QString("Koppeln"));
            QCOMPARE(fL("grid"), QString("grid"));
        }
    }

    // ---- tool buttons ----

    void toolButtonSizes_data() {
        QTest::addColumn<QString>("sText");
        QTest::addColumn<QSize>("qSize");
        QTest::addColumn<QString>("sTip");
        QTest::newRow("L") << "LOpen a file" << QSize(35, 35) << "Open a file";
        QTest::newRow("M") << "MFind..." << QSize(28, 28) << "Find...";
        QTest::newRow("S") << "Ssmall" << QSize(17, 17) << "small";
        QTest::newRow("R") << "Rwide" << QSize(65, 35) << "wide";
    }
    void toolButtonSizes() {
        QFETCH(QString, sText);
        QFETCH(QSize, qSize);
        QFETCH(QString, sTip);
        QWidget qTop;
        auto* but = new butToolC(&qTop, QPixmap(":/Imag/Darvo_file.png"), sText, false);
        QCOMPARE(but->size(), qSize);
        QCOMPARE(but->iconSize(), qSize - QSize(3, 3));
        QCOMPARE(but->text(), sTip);
        QVERIFY(!but->icon().isNull());
        qTop.show();
        QHelpEvent qHelp(QEvent::ToolTip, QPoint(3, 3), but->mapToGlobal(QPoint(3, 3)));
        QVERIFY(QCoreApplication::sendEvent(but, &qHelp));
        QTRY_COMPARE(QToolTip::text(), sTip);
    }

    void toolButtonRepeat() {
        QWidget qTop;
        auto* butC = new butToolC(&qTop, QPixmap(), "Mx", true);
        auto* butX = new butToolX(&qTop);
        auto* butN = new butToolC(&qTop, QPixmap(), "Mx", false);
        for (QToolButton* but : {static_cast<QToolButton*>(butC), static_cast<QToolButton*>(butX)}) {
            QVERIFY(but->autoRepeat());
            QCOMPARE(but->autoRepeatDelay(), 200);
            QCOMPARE(but->autoRepeatInterval(), 50);
        }
        QVERIFY(!butN->autoRepeat());
        QCOMPARE(butX->size(), QSize(17, 17));
    }

    void toolButtonKeys() {
        QWidget qTop;
        auto* but1 = new butToolC(&qTop, QPixmap(), "Mone", false);
        auto* but2 = new butToolC(&qTop, QPixmap(), "Mtwo", false);
        but2->move(40, 0);
        KeySpy spy;
        qTop.installEventFilter(&spy);
        qTop.show();
        qTop.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&qTop));
        QSignalSpy spyClic1(but1, &QAbstractButton::clicked);
        QSignalSpy spyClic2(but2, &QAbstractButton::clicked);
        but1->setFocus();
        QTRY_VERIFY(but1->hasFocus());
        for (Qt::Key eKey : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) QTest::keyClick(but1, eKey);
        QVERIFY(but1->hasFocus());
        QCOMPARE(spy.aKeys, QList<int>());
        // Space walks the focus instead of pressing; Shift+Space walks back.
        QTest::keyClick(but1, Qt::Key_Space);
        QTRY_VERIFY(but2->hasFocus());
        QTest::keyClick(but2, Qt::Key_Space, Qt::ShiftModifier);
        QTRY_VERIFY(but1->hasFocus());
        QCOMPARE(spyClic1.count(), 0);
        QCOMPARE(spyClic2.count(), 0);
        // Keys a button does not use go on to its parent.
        QTest::keyClick(but1, Qt::Key_PageDown);
        QCOMPARE(spy.aKeys, QList<int>{Qt::Key_PageDown});
    }
};

DARVO_TEST_MAIN(TestGridFrame)
#include "tst_gridframe.moc"
