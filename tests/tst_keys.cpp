// The keyboard map: every binding with its exact modifier set, what it runs, and what happens to
// the keys no binding takes.
#include "Darvo_diaSkin.h"
#include "Darvo_winMain.h"
#include "testutil.h"

#include <QKeyEvent>

#include <algorithm>
#include <tuple>

namespace {

const Qt::KeyboardModifiers N = Qt::NoModifier;
const Qt::KeyboardModifiers S = Qt::ShiftModifier;
const Qt::KeyboardModifiers C = Qt::ControlModifier;
const Qt::KeyboardModifiers K = Qt::KeypadModifier;

struct objBind {
    const char* sRows;
    Qt::KeyboardModifiers mods;
    int key;
    const char* sName;
};

// The operator's keyboard map, as the help gives it.
const objBind aBind[] = {
    {"Space", N, Qt::Key_Space, "fAutoStar / fButtNext"},
    {"Down", N, Qt::Key_Down, "fButtNext"},
    {"Up", N, Qt::Key_Up, "fButtPrev"},
    {"Right", N, Qt::Key_Right, "fAutoJump"},
    {"Left", N, Qt::Key_Left, "fAutoBack"},
    {"+", N, Qt::Key_Plus, "fAutoAcce"},
    {"P", N, Qt::Key_P, "fAutoAcce"},
    {"-", N, Qt::Key_Minus, "fAutoDece"},
    {"M", N, Qt::Key_M, "fAutoDece"},
    {"X", N, Qt::Key_X, "fRowsShow"},
    {"Page Up", N, Qt::Key_PageUp, "fRowsLocU"},
    {"Page Down", N, Qt::Key_PageDown, "fRowsLocD"},
    {"Home", N, Qt::Key_Home, "fRowsLocL"},
    {"End", N, Qt::Key_End, "fRowsLocR"},
    {"F1", N, Qt::Key_F1, "fHelpDial"},
    {"Shift++", S, Qt::Key_Plus, "fAutoAcce"},
    {"Shift+Page Up", S, Qt::Key_PageUp, "fRowsLocUFast"},
    {"Shift+Page Down", S, Qt::Key_PageDown, "fRowsLocDFast"},
    {"Shift+Home", S, Qt::Key_Home, "fRowsLocLFast"},
    {"Shift+End", S, Qt::Key_End, "fRowsLocRFast"},
    {"Ctrl+O", C, Qt::Key_O, "fFileDial"},
    {"Ctrl+Q", C, Qt::Key_Q, "fWindExitDial"},
    {"Ctrl+S", C, Qt::Key_S, "fSettShow"},
    {"Ctrl+C", C, Qt::Key_C, "fClearGrid"},
    {"Ctrl+I", C, Qt::Key_I, "fFileInfoDial"},
    {"Ctrl+E", C, Qt::Key_E, "fGridEditButt"},
    {"Ctrl+Z", C, Qt::Key_Z, "fGridUndo"},
    {"Ctrl+T", C, Qt::Key_T, "fTestTogg"},
    {"Ctrl+P", C, Qt::Key_P, "fTitlScre"},
    {"Ctrl+H", C, Qt::Key_H, "fTitlHold"},
    {"Ctrl+W", C, Qt::Key_W, "fFeedTogg"},
    {"Ctrl+Up", C, Qt::Key_Up, "fRowsLocU"},
    {"Ctrl+Down", C, Qt::Key_Down, "fRowsLocD"},
    {"Ctrl+Left", C, Qt::Key_Left, "fRowsLocL"},
    {"Ctrl+Right", C, Qt::Key_Right, "fRowsLocR"},
    {"keypad 0", K, Qt::Key_0, "fAutoStar / fButtNext"},
    {"keypad Insert", K, Qt::Key_Insert, "fAutoStar / fButtNext"},
    {"keypad 2", K, Qt::Key_2, "fButtNext"},
    {"keypad Down", K, Qt::Key_Down, "fButtNext"},
    {"keypad 8", K, Qt::Key_8, "fButtPrev"},
    {"keypad Up", K, Qt::Key_Up, "fButtPrev"},
    {"keypad 6", K, Qt::Key_6, "fAutoJump"},
    {"keypad Right", K, Qt::Key_Right, "fAutoJump"},
    {"keypad 4", K, Qt::Key_4, "fAutoBack"},
    {"keypad Left", K, Qt::Key_Left, "fAutoBack"},
    {"keypad 9", K, Qt::Key_9, "fRowsLocU"},
    {"keypad Page Up", K, Qt::Key_PageUp, "fRowsLocU"},
    {"keypad 3", K, Qt::Key_3, "fRowsLocD"},
    {"keypad Page Down", K, Qt::Key_PageDown, "fRowsLocD"},
    {"keypad 7", K, Qt::Key_7, "fRowsLocL"},
    {"keypad Home", K, Qt::Key_Home, "fRowsLocL"},
    {"keypad 1", K, Qt::Key_1, "fRowsLocR"},
    {"keypad End", K, Qt::Key_End, "fRowsLocR"},
    {"keypad .", K, Qt::Key_Period, "fRowsShow"},
    {"keypad Delete", K, Qt::Key_Delete, "fRowsShow"},
    {"keypad +", K, Qt::Key_Plus, "fAutoAcce"},
    {"keypad -", K, Qt::Key_Minus, "fAutoDece"},
    {"keypad /", K, Qt::Key_Slash, "fGridMarkRows"},
};

// Sends one key press to the main window; whether something there took it.
bool fTaken(winMain& w, int iKey, Qt::KeyboardModifiers qMods) {
    QKeyEvent qe(QEvent::KeyPress, iKey, qMods, QString(), false, 1);
    QCoreApplication::sendEvent(&w, &qe);
    return qe.isAccepted();
}

} // namespace

class TestKeys : public testutil::TestCase {
    Q_OBJECT

private slots:
    void bindings_data() {
        QTest::addColumn<int>("iMods");
        QTest::addColumn<int>("iKey");
        QTest::addColumn<QString>("sName");
        for (const objBind& oBind : aBind)
            QTest::newRow(oBind.sRows) << int(oBind.mods) << oBind.key << QString(oBind.sName);
    }
    // Each key finds its member, and the main window takes the key press.
    void bindings() {
        QFETCH(int, iMods);
        QFETCH(int, iKey);
        QFETCH(QString, sName);
        const winMain::objKeys* pKeys = winMain::fKeysFind(Qt::KeyboardModifiers(iMods), iKey);
        QVERIFY(pKeys);
        QCOMPARE(QString(pKeys->sName), sName);
        winMain w;
        // The quit dialog it opens is cancelled (its second button), so the run goes on.
        if (sName == "fWindExitDial") testutil::answerModal(QString(), 1);
        // The reset asks first.
        if (sName == "fClearGrid") testutil::answerModal("No");
        QVERIFY(fTaken(w, iKey, Qt::KeyboardModifiers(iMods)));
    }

    // The keypad, Num Lock on (digits) and off (navigation keys), by what each key does: the
    // display's move and its direction, the timer's jumps while it plays, its speed.
    void keypadActs_data() {
        QTest::addColumn<int>("iKey");
        QTest::addColumn<QPoint>("qMove"); // of the display frame
        QTest::addColumn<int>("iJump");    // ms the next tick jumps
        QTest::addColumn<int>("iAcce");    // speed steps
        const QList<std::tuple<const char*, int, QPoint, int, int>> aRows{
            {"keypad 9: up", Qt::Key_9, {0, -1}, 0, 0},
            {"keypad Page Up: up", Qt::Key_PageUp, {0, -1}, 0, 0},
            {"keypad 3: down", Qt::Key_3, {0, 1}, 0, 0},
            {"keypad Page Down: down", Qt::Key_PageDown, {0, 1}, 0, 0},
            {"keypad 7: left", Qt::Key_7, {-1, 0}, 0, 0},
            {"keypad Home: left", Qt::Key_Home, {-1, 0}, 0, 0},
            {"keypad 1: right", Qt::Key_1, {1, 0}, 0, 0},
            {"keypad End: right", Qt::Key_End, {1, 0}, 0, 0},
            {"keypad 6: jump forward", Qt::Key_6, {0, 0}, 100, 0},
            {"keypad Right: jump forward", Qt::Key_Right, {0, 0}, 100, 0},
            {"keypad 4: jump back", Qt::Key_4, {0, 0}, -100, 0},
            {"keypad Left: jump back", Qt::Key_Left, {0, 0}, -100, 0},
            {"keypad +: faster", Qt::Key_Plus, {0, 0}, 0, 1},
            {"keypad -: slower", Qt::Key_Minus, {0, 0}, 0, -1}};
        for (const auto& [sRows, iKey, qMove, iJump, iAcce] : aRows)
            QTest::newRow(sRows) << iKey << qMove << iJump << iAcce;
    }
    void keypadActs() {
        QFETCH(int, iKey);
        QFETCH(QPoint, qMove);
        QFETCH(int, iJump);
        QFETCH(int, iAcce);
        winMain w;
        w.fraRows->iX = 500;
        w.fraRows->iY = 400;
        w.fraRows->iW = 400;
        w.fraRows->iH = 120;
        w.fRowsFram();
        // The jumps act while the timer plays (its ticks are not run here).
        w.gPlay = true;
        w.fJumpBase(0.1);
        QVERIFY(fTaken(w, iKey, K));
        QCOMPARE(QPoint(w.fraRows->iX, w.fraRows->iY), QPoint(500, 400) + qMove);
        QCOMPARE(w.fraRows->pos(), QPoint(500, 400) + qMove);
        QCOMPARE(w.gJump, iJump);
        QCOMPARE(w.gAcce, iAcce);
        w.gPlay = false;
    }

    // The map holds nothing beyond the list above, and no key twice.
    void nothingElseIsBound() {
        const std::vector<winMain::objKeys>& aTabl = winMain::fKeysTabl();
        QCOMPARE(int(aTabl.size()), int(std::size(aBind)));
        for (const winMain::objKeys& oKeys : aTabl) {
            const auto pHit = std::find_if(std::begin(aBind), std::end(aBind), [&](const objBind& oBind) {
                return oBind.mods == oKeys.mods && oBind.key == oKeys.key;
            });
            QVERIFY2(pHit != std::end(aBind), oKeys.sName);
            QCOMPARE(winMain::fKeysFind(oKeys.mods, oKeys.key), &oKeys);
        }
    }

    // Unbound keys go on to the base class, which leaves them; with a modifier set no table
    // knows, Return, Enter and Tab are swallowed instead.
    void unboundKeys_data() {
        QTest::addColumn<int>("iMods");
        QTest::addColumn<int>("iKey");
        QTest::addColumn<bool>("bTaken");
        QTest::newRow("Ctrl+Shift+O") << int(C | S) << int(Qt::Key_O) << false;
        QTest::newRow("digit 8") << int(N) << int(Qt::Key_8) << false;
        QTest::newRow("slash") << int(N) << int(Qt::Key_Slash) << false;
        QTest::newRow("keypad 5") << int(K) << int(Qt::Key_5) << false;
        QTest::newRow("keypad 5, Num Lock off") << int(K) << int(Qt::Key_Clear) << false;
        QTest::newRow("Return") << int(N) << int(Qt::Key_Return) << false;
        QTest::newRow("Alt+X") << int(Qt::AltModifier) << int(Qt::Key_X) << false;
        QTest::newRow("Alt+Return") << int(Qt::AltModifier) << int(Qt::Key_Return) << true;
        QTest::newRow("Alt+Tab") << int(Qt::AltModifier) << int(Qt::Key_Tab) << true;
        QTest::newRow("Ctrl+Alt+Return") << int(C | Qt::AltModifier) << int(Qt::Key_Return) << true;
        QTest::newRow("Shift with keypad Enter") << int(S | K) << int(Qt::Key_Enter) << true;
    }
    void unboundKeys() {
        QFETCH(int, iMods);
        QFETCH(int, iKey);
        QFETCH(bool, bTaken);
        QVERIFY(!winMain::fKeysFind(Qt::KeyboardModifiers(iMods), iKey));
        winMain w;
        QCOMPARE(fTaken(w, iKey, Qt::KeyboardModifiers(iMods)), bTaken);
    }
};

DARVO_TEST_MAIN(TestKeys)
#include "tst_keys.moc"
