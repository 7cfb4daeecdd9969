// Stepping through titles by hand with the real keys: titles and empty lines in turn, the marks
// of the row the next press shows, the end row, a row chosen in the grid, hiding the display.
#include "Darvo_diaGrid.h"
#include "Darvo_diaSkin.h"
#include "Darvo_winMain.h"
#include "testutil.h"

#include <QGradient>
#include <QMainWindow>
#include <QProcess>
#include <QStandardPaths>
#include <QTableWidgetItem>
#include <QToolButton>

namespace {

// A key on whatever has the keyboard focus, as the operator presses it.
void fPress(int iKey, Qt::KeyboardModifiers qMods = Qt::NoModifier) {
    QWidget* pFocus = QApplication::focusWidget();
    QVERIFY2(pFocus, "nothing has the keyboard focus");
    QTest::keyClick(pFocus, Qt::Key(iKey), qMods);
}

// +1: the row carries the blue upper edge of the next step, -1 the lower edge of a step back,
// 0 the plain background; 9 when its cells disagree.
int fMark(const winMain* w, int iR) {
    int iMark = 0;
    for (int iC = 0; iC < 7; ++iC) {
        // An empty cell without an item carries no mark.
        const QTableWidgetItem* pItem = w->griText->item(iR, iC);
        const QGradient* pGrad = pItem ? pItem->background().gradient() : nullptr;
        int iCell = 0;
        if (pGrad && pGrad->stops().first().second == QColor(w->gGridSele)) iCell = 1;
        if (pGrad && pGrad->stops().last().second == QColor(w->gGridSele)) iCell = -1;
        if (iC > 0 && iCell != iMark) return 9;
        iMark = iCell;
    }
    return iMark;
}

// The display's four lines joined; empty when the display shows the empty line.
QString fShown(const winMain* w) {
    const QString sText = w->objRow1.text + w->objRow2.text + w->objRow3.text + w->objRow4.text;
    return sText;
}

QString fTitle(const winMain* w, int iR) {
    QString sText;
    for (int iC : {3, 4})
        if (const QTableWidgetItem* pItem = w->griText->item(iR, iC)) sText += pItem->text();
    return sText;
}

// A real key on the test's X server, typed to the window that has the input focus, as an
// operator's keyboard types it.
bool fTypeReal(const char* sKey) {
    return QProcess::execute("xdotool", {"key", sKey}) == 0;
}

QImage fIcon(const QIcon& qIcon) {
    return qIcon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

class TestStep : public testutil::WindowCase {
    Q_OBJECT

    // The display, the current row and the marks as one step should leave them.
    void fCheck(int iTitl, int iCurr, int iMarkRows, int iMarkEdge) {
        QCOMPARE(w->griText->currentRow(), iCurr);
        QCOMPARE(fShown(w), iTitl == 0 ? QString() : fTitle(w, iTitl));
        for (int iR = 0; iR <= w->gRowsMaxi; ++iR) {
            const int iWant = iR == iMarkRows ? iMarkEdge : 0;
            QVERIFY2(fMark(w, iR) == iWant, qPrintable(QString("mark of row %1").arg(iR)));
        }
    }

protected:
    void fInit() override {
        WindowCase::fInit();
        QVERIFY(fActivate());
        testutil::answerSettings();
        QVERIFY(w->fFileOpen(testutil::fixture("step_four.txt")));
        QCOMPARE(w->gRowsMaxi, 5);
        // Loading gives the grid the keys, on the start row.
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->griText));
        QCOMPARE(w->griText->currentRow(), 0);
    }

private slots:

    // Every pair of keys steps alike: titles and empty lines in turn, the same title again when
    // the direction changes on an empty line.
    void stepsFromAFreshFile_data() {
        QTest::addColumn<int>("iNext");
        QTest::addColumn<int>("iPrev");
        QTest::addColumn<int>("iMods");
        QTest::newRow("Down and Up") << int(Qt::Key_Down) << int(Qt::Key_Up) << int(Qt::NoModifier);
        QTest::newRow("Space and Up") << int(Qt::Key_Space) << int(Qt::Key_Up) << int(Qt::NoModifier);
        QTest::newRow("keypad 2 and 8, Num Lock on")
            << int(Qt::Key_2) << int(Qt::Key_8) << int(Qt::KeypadModifier);
        QTest::newRow("keypad Down and Up, Num Lock off")
            << int(Qt::Key_Down) << int(Qt::Key_Up) << int(Qt::KeypadModifier);
        QTest::newRow("keypad 0 and 8") << int(Qt::Key_0) << int(Qt::Key_8) << int(Qt::KeypadModifier);
        QTest::newRow("keypad Insert and Up")
            << int(Qt::Key_Insert) << int(Qt::Key_Up) << int(Qt::KeypadModifier);
    }
    void stepsFromAFreshFile() {
        QFETCH(int, iNext);
        QFETCH(int, iPrev);
        QFETCH(int, iMods);
        struct {
            bool bNext;
            int iTitl; ///< title shown, 0 for the empty line
            int iCurr;
            int iMarkRows;
            int iMarkEdge;
        } const aStep[] = {
            {true, 1, 1, -1, 0},  // the first press shows title 1 at once
            {true, 0, 1, 2, 1},   // empty, row 2 marked as next
            {true, 2, 2, -1, 0},  //
            {false, 0, 2, 1, -1}, // empty, row 1 marked as previous
            {false, 1, 1, -1, 0}, //
            {true, 0, 1, 2, 1},   //
            {false, 1, 1, -1, 0}, // the same title again
        };
        for (const auto& oStep : aStep) {
            fPress(oStep.bNext ? iNext : iPrev, Qt::KeyboardModifiers(iMods));
            fCheck(oStep.iTitl, oStep.iCurr, oStep.iMarkRows, oStep.iMarkEdge);
            // Stepping keeps the keys on the grid.
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->griText));
        }
    }

    void previousOnTheStartRowDoesNothing() {
        fPress(Qt::Key_Up);
        fCheck(0, 0, -1, 0);
        fPress(Qt::Key_Down);
        fCheck(1, 1, -1, 0);
    }

    // At the last title: the empty line marks the end row, which comes next with nothing drawn;
    // nothing goes past it.
    void endRow() {
        for (int n = 1; n <= 4; ++n) {
            fPress(Qt::Key_Down);
            fCheck(n, n, -1, 0);
            fPress(Qt::Key_Down);
            fCheck(0, n, n + 1, 1);
        }
        fPress(Qt::Key_Down);
        fCheck(0, 5, -1, 0);
        for (int n = 0; n < 4; ++n) {
            fPress(Qt::Key_Down);
            fCheck(0, 5, -1, 0);
        }
        fPress(Qt::Key_Up);
        fCheck(0, 5, 4, -1);
        fPress(Qt::Key_Up);
        fCheck(4, 4, -1, 0);
    }

    // A row clicked in the grid is shown at once, and stepping goes on from it either way,
    // whether a title or the empty line was on the display before the click.
    void rowChosenInTheGrid_data() {
        QTest::addColumn<int>("iDown"); ///< Down presses before the click
        QTest::addColumn<int>("iStep"); ///< the key pressed twice after it
        QTest::newRow("after a title, Down") << 1 << int(Qt::Key_Down);
        QTest::newRow("after a title, Up") << 3 << int(Qt::Key_Up);
        QTest::newRow("after the empty line, Down") << 2 << int(Qt::Key_Down);
        QTest::newRow("after the empty line, Up") << 2 << int(Qt::Key_Up);
    }
    void rowChosenInTheGrid() {
        QFETCH(int, iDown);
        QFETCH(int, iStep);
        for (int n = 0; n < iDown; ++n) fPress(Qt::Key_Down);
        const QRect qCell = w->griText->visualItemRect(w->griText->item(3, 3));
        QTest::mouseClick(w->griText->viewport(), Qt::LeftButton, Qt::NoModifier, qCell.center());
        fCheck(3, 3, -1, 0);
        const bool bDown = iStep == Qt::Key_Down;
        fPress(iStep);
        fCheck(0, 3, bDown ? 4 : 2, bDown ? 1 : -1);
        fPress(iStep);
        fCheck(bDown ? 4 : 2, bDown ? 4 : 2, -1, 0);
    }

    // The reader's problem box answered with a real Return: the next real Down steps at once.
    void realKeysAfterTheProblemBox() {
        QVERIFY2(!QStandardPaths::findExecutable("xdotool").isEmpty(),
                 "xdotool is missing: run scripts/setup-deps.sh --tests");
        bool bTyped = false;
        testutil::answerSettings();
        testutil::onModal([&](QWidget* pModal) {
            if (!qobject_cast<messSkin*>(pModal)) return false;
            // Typed once the box has the keys, as the operator sees it come up.
            if (!pModal->isActiveWindow() || !pModal->isAncestorOf(QApplication::focusWidget())) return false;
            bTyped = fTypeReal("Return");
            return true;
        });
        w->fFileOpen(testutil::fixture("info_problems.srt"));
        QVERIFY(bTyped);
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(w->gAuto);
        // A SubRip file: the first Down marks title 1 (the empty line comes first), the second shows it.
        QVERIFY(!w->gShow);
        QVERIFY(fTypeReal("Down"));
        QTRY_VERIFY(w->gShow);
        QCOMPARE(fMark(w, 1), 1);
        QVERIFY(fTypeReal("Down"));
        QTRY_COMPARE(fShown(w), fTitle(w, 1));
        QCOMPARE(w->griText->currentRow(), 1);
    }

    // Hidden, the display still follows the steps and shows the title reached when it comes back.
    void hideAndStepOn() {
        auto* butRoll = new QToolButton(w->winWind); // the control bar's button, until the bar is built
        w->butRoll = butRoll;
        fPress(Qt::Key_Down);
        fPress(Qt::Key_X);
        QVERIFY(w->fraRows->isHidden());
        QCOMPARE(fIcon(butRoll->icon()), fIcon(QIcon(":/Imag/Darvo_roll_clos.png")));
        fPress(Qt::Key_Down);
        fPress(Qt::Key_Down);
        fCheck(2, 2, -1, 0);
        QVERIFY(w->fraRows->isHidden());
        fPress(Qt::Key_Delete, Qt::KeypadModifier);
        QVERIFY(w->fraRows->isVisible());
        QCOMPARE(fIcon(butRoll->icon()), fIcon(QIcon(":/Imag/Darvo_roll_open.png")));
        fCheck(2, 2, -1, 0);
    }

    // Every step, and hiding, is announced with what the display then shows.
    void displayAnnounced() {
        QList<winMain::objDisp> aDisp;
        connect(w, &winMain::sDispChan, w, [&aDisp](const winMain::objDisp& oDisp) { aDisp << oDisp; });
        fPress(Qt::Key_Down);
        QVERIFY(!aDisp.isEmpty());
        QCOMPARE(aDisp.last().iRows, 1);
        QCOMPARE(aDisp.last().aText[0] + aDisp.last().aText[1], fTitle(w, 1));
        QVERIFY(aDisp.last().bShow);
        aDisp.clear();
        fPress(Qt::Key_Down);
        QVERIFY(!aDisp.isEmpty());
        QCOMPARE(aDisp.last().iRows, -1);
        for (const QString& sText : aDisp.last().aText) QVERIFY(sText.isEmpty());
        aDisp.clear();
        fPress(Qt::Key_X);
        QVERIFY(!aDisp.isEmpty());
        QVERIFY(!aDisp.last().bShow);
    }

    // Keys of the main keyboard that only the keypad maps, and Ctrl with Shift, leave everything.
    void keysThatDoNothing_data() {
        QTest::addColumn<int>("iKey");
        QTest::addColumn<int>("iMods");
        QTest::newRow("digit 8") << int(Qt::Key_8) << int(Qt::NoModifier);
        QTest::newRow("digit 2") << int(Qt::Key_2) << int(Qt::NoModifier);
        QTest::newRow("digit 0") << int(Qt::Key_0) << int(Qt::NoModifier);
        QTest::newRow("slash") << int(Qt::Key_Slash) << int(Qt::NoModifier);
        QTest::newRow("keypad 5, Num Lock on") << int(Qt::Key_5) << int(Qt::KeypadModifier);
        QTest::newRow("keypad 5, Num Lock off") << int(Qt::Key_Clear) << int(Qt::KeypadModifier);
        QTest::newRow("Ctrl+Shift+O") << int(Qt::Key_O) << int(Qt::ControlModifier | Qt::ShiftModifier);
        QTest::newRow("Shift+Down") << int(Qt::Key_Down) << int(Qt::ShiftModifier);
    }
    void keysThatDoNothing() {
        QFETCH(int, iKey);
        QFETCH(int, iMods);
        fPress(Qt::Key_Down);
        const QRect qFram = w->fraRows->geometry();
        fPress(iKey, Qt::KeyboardModifiers(iMods));
        fCheck(1, 1, -1, 0);
        QVERIFY(!w->gShow);
        QVERIFY(!w->gFileDial);
        QVERIFY(w->fraRows->isVisible());
        QCOMPARE(w->fraRows->geometry(), qFram);
    }

    // Without a file loaded the stepping keys find nothing to step.
    void noFileNoStep() {
        delete w;
        w = new winMain;
        w->show();
        const bool bShow = w->gShow;
        for (int iKey : {Qt::Key_Down, Qt::Key_Up, Qt::Key_Space}) QTest::keyClick(w->winWind, Qt::Key(iKey));
        QCOMPARE(w->gShow, bShow);
        QCOMPARE(fShown(w), QString());
    }
};

DARVO_TEST_MAIN(TestStep)
#include "tst_step.moc"
