// The settings window's spin boxes: they keep the keys of typing a value and send every other key
// on to their parent, so stepping and moving the display work while a box holds the focus.
#include "Darvo_diaButt.h"
#include "Darvo_diaGrid.h"
#include "Darvo_diaSkin.h"
#include "Darvo_winMain.h"
#include "testutil.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>

namespace {

struct objKey {
    int iKey;
    int iMods;
    QString sText;
    bool bAuto;
    int iCoun;
};

// The key presses that reach a widget, with their modifiers and text; the modifier keys' own
// presses left out.
class KeyLog : public QObject {
public:
    QList<objKey> aKeys;
    bool eventFilter(QObject*, QEvent* ev) override {
        if (ev->type() != QEvent::KeyPress) return false;
        const auto* qe = static_cast<QKeyEvent*>(ev);
        if (qe->key() != Qt::Key_Control && qe->key() != Qt::Key_Shift) {
            aKeys << objKey{qe->key(), int(qe->modifiers()), qe->text(), qe->isAutoRepeat(), qe->count()};
        }
        return false;
    }
};

} // namespace

class TestSpin : public testutil::TestCase {
    Q_OBJECT

private slots:
    void construction() {
        QWidget wBack;
        auto* spi = new butSpin(&wBack, 12, 34, -20, 200, 5, 30);
        QCOMPARE(spi->pos(), QPoint(12, 34));
        QCOMPARE(spi->minimum(), -20);
        QCOMPARE(spi->maximum(), 200);
        QCOMPARE(spi->singleStep(), 5);
        QCOMPARE(spi->value(), 30);
        QCOMPARE(spi->focusPolicy(), Qt::WheelFocus);
        QCOMPARE(spi->parWin, &wBack);
        QVERIFY(spi->isVisibleTo(&wBack));
        auto* dsp = new butDspi(&wBack, 5, 6, -5.0, 5.0, 0.1, 1.5, 1);
        QCOMPARE(dsp->decimals(), 1);
        QCOMPARE(dsp->minimum(), -5.0);
        QCOMPARE(dsp->maximum(), 5.0);
        QCOMPARE(dsp->singleStep(), 0.1);
        QCOMPARE(dsp->value(), 1.5);
        QCOMPARE(dsp->parWin, &wBack);
        QVERIFY(dsp->isVisibleTo(&wBack));
    }

    void keys_data() {
        QTest::addColumn<bool>("bDeci");
        QTest::addColumn<int>("iKey");
        QTest::addColumn<int>("iMods");
        QTest::addColumn<bool>("bPass");
        const int N = Qt::NoModifier, K = Qt::KeypadModifier;
        const struct {
            const char* sRows;
            int iKey;
            int iMods;
            bool bPass;
        } aKeys[] = {
            {"digit", Qt::Key_7, N, false},
            {"keypad digit, Num Lock on", Qt::Key_2, K, false},
            {"minus", Qt::Key_Minus, N, false},
            {"Delete", Qt::Key_Delete, N, false},
            {"Backspace", Qt::Key_Backspace, N, false},
            {"Left", Qt::Key_Left, N, false},
            {"Right", Qt::Key_Right, N, false},
            {"Up", Qt::Key_Up, N, true},
            {"Down", Qt::Key_Down, N, true},
            {"keypad Down, Num Lock off", Qt::Key_Down, K, true},
            {"Page Up", Qt::Key_PageUp, N, true},
            {"Page Down", Qt::Key_PageDown, N, true},
            {"Return", Qt::Key_Return, N, true},
            {"Enter", Qt::Key_Enter, K, true},
            {"decimal point", Qt::Key_Period, N, true},
            {"keypad decimal point", Qt::Key_Period, K, true},
            {"letter", Qt::Key_X, N, true},
            {"Ctrl+letter", Qt::Key_O, Qt::ControlModifier, true},
            {"function key", Qt::Key_F1, N, true},
        };
        for (const bool bDeci : {false, true})
            for (const auto& oKey : aKeys)
                QTest::newRow(qPrintable(QString(bDeci ? "decimal, " : "whole, ") + oKey.sRows))
                    << bDeci << oKey.iKey << oKey.iMods << oKey.bPass;
    }
    // A key the box keeps changes nothing outside it; any other reaches the parent once, as the
    // same key with the same modifiers, without its text, and leaves the value as it was.
    void keys() {
        QFETCH(bool, bDeci);
        QFETCH(int, iKey);
        QFETCH(int, iMods);
        QFETCH(bool, bPass);
        QWidget wBack;
        QAbstractSpinBox* spi =
            bDeci ? static_cast<QAbstractSpinBox*>(new butDspi(&wBack, 0, 0, 0, 9, 0.1, 4.5, 1))
                  : new butSpin(&wBack, 0, 0, 0, 99, 1, 45);
        KeyLog oLog;
        wBack.installEventFilter(&oLog);
        wBack.show();
        QVERIFY(QTest::qWaitForWindowExposed(&wBack));
        spi->setFocus();
        const QString sText = spi->text();
        QTest::keyClick(spi, Qt::Key(iKey), Qt::KeyboardModifiers(iMods));
        if (!bPass) {
            QCOMPARE(oLog.aKeys.size(), 0);
            return;
        }
        QCOMPARE(spi->text(), sText);
        QCOMPARE(oLog.aKeys.size(), 1);
        const objKey& oKey = oLog.aKeys.first();
        QCOMPARE(oKey.iKey, iKey);
        QCOMPARE(oKey.iMods, iMods);
        QCOMPARE(oKey.sText, QString());
        QVERIFY(!oKey.bAuto);
        QCOMPARE(oKey.iCoun, 1);
    }

    // Digits stay in the box, from the keypad too.
    void keypadDigitTypes() {
        QWidget wBack;
        auto* spi = new butSpin(&wBack, 0, 0, 0, 99, 1, 45);
        wBack.show();
        QVERIFY(QTest::qWaitForWindowExposed(&wBack));
        spi->setFocus();
        spi->selectAll();
        QTest::keyClick(spi, Qt::Key_2, Qt::KeypadModifier);
        QCOMPARE(spi->value(), 2);
        QTest::keyClick(spi, Qt::Key_Minus);
        QCOMPARE(spi->text(), QString("2"));
    }

    // In a skinned dialog on the main window, the way the settings window holds them: Down steps
    // to the next title and leaves the value; keypad 2 without Num Lock steps too.
    void steppingKeysReachTheMainWindow_data() {
        QTest::addColumn<bool>("bDeci");
        QTest::addColumn<int>("iMods");
        QTest::newRow("whole, Down") << false << int(Qt::NoModifier);
        QTest::newRow("whole, keypad Down") << false << int(Qt::KeypadModifier);
        QTest::newRow("decimal, Down") << true << int(Qt::NoModifier);
    }
    void steppingKeysReachTheMainWindow() {
        QFETCH(bool, bDeci);
        QFETCH(int, iMods);
        winMain w;
        w.show();
        w.winFram->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.winFram));
        QCOMPARE(testutil::openTitles(w, testutil::fixture("step_four.txt")), 0);
        auto* dia = new diaSkin(w.winWind, w.fraMenu, "Settings", 300, 200, 100, 100);
        dia->show();
        QAbstractSpinBox* spi =
            bDeci ? static_cast<QAbstractSpinBox*>(new butDspi(dia, 10, 40, 0, 9, 0.1, 4.5, 1))
                  : new butSpin(dia, 10, 40, 0, 99, 1, 45);
        spi->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(spi));
        const QString sText = spi->text();
        QTest::keyClick(spi, Qt::Key_Down, Qt::KeyboardModifiers(iMods));
        QCOMPARE(w.griText->currentRow(), 1);
        QCOMPARE(w.objRow1.text, QString("First title"));
        QCOMPARE(spi->text(), sText);
    }
};

DARVO_TEST_MAIN(TestSpin)
#include "tst_spin.moc"
