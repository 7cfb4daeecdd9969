// The colour and font pickers of the skinned kit: their look, the one report each gives after
// closing, and the keys and drags of their frame.
#include "Darvo_diaSkin.h"
#include "testutil.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>

#include <memory>

namespace {

// Stands in for the main window's background: records the keys passed on to it.
class KeyTarget : public QWidget {
public:
    // Keys in the order they arrive: closes() wants this empty, otherKeysGoOn() compares it whole.
    QList<int> aKeys;

protected:
    void keyPressEvent(QKeyEvent* qe) override {
        // A simulated Ctrl+O sends the press of Control as a key event of its own before the O.
        // Leaving it out keeps the list to the keys that matter.
        if (qe->key() != Qt::Key_Control) aKeys << qe->key();
    }
};

const QString sStarColo = "#12ab34";

// Builds either picker as a child of pBack. The start values, 17 points and sStarColo, are what
// looks() expects to read back. Callers hold the result in a QPointer: a closed picker goes away
// by itself, while a test that leaves it open deletes it.
pickSkin* fMake(bool bFont, QWidget* pBack) {
    if (bFont) return new diaFontSkin(pBack, nullptr, "Title font", QFont("Serif", 17));
    return new diaColoSkin(pBack, nullptr, "Title colour", sStarColo);
}

// The library dialog inside the frame. The cast to diaFontSkin is unchecked and holds only because
// fMake() makes no third kind.
QDialog* fEmbed(pickSkin* dia) {
    if (auto* diaColo = qobject_cast<diaColoSkin*>(dia)) return diaColo->diaColo;
    return static_cast<diaFontSkin*>(dia)->diaFont;
}

QList<QPushButton*> fButts(pickSkin* dia) {
    return fEmbed(dia)->findChildren<QPushButton*>();
}

// Finds a button by its role, so the tests that click it don't depend on its text. Gives null when
// no button has the role, and the callers use the result unchecked.
QPushButton* fRole(pickSkin* dia, QDialogButtonBox::ButtonRole eRole) {
    auto* pBox = fEmbed(dia)->findChild<QDialogButtonBox*>();
    for (QAbstractButton* but : pBox->buttons())
        if (pBox->buttonRole(but) == eRole) return qobject_cast<QPushButton*>(but);
    return nullptr;
}

// The two signals belong to different classes and carry different types, so they have no common
// member pointer. The string form lets one QSignalSpy constructor serve both.
const char* fValueSignal(bool bFont) {
    return bFont ? SIGNAL(sFontGet(QFont)) : SIGNAL(sColorGet(QColor));
}

// Delivers the event at once, without moving the real pointer. The local position is worked out
// from where w stands at the time of the call, so it stays right after the picker has moved. A
// move event names no button of its own but still reports the left one as held.
void fMouse(QWidget* w, QEvent::Type eType, const QPoint& qGlob) {
    QMouseEvent qe(eType, QPointF(w->mapFromGlobal(qGlob)), QPointF(qGlob),
                   eType == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, Qt::LeftButton,
                   Qt::NoModifier);
    QApplication::sendEvent(w, &qe);
}

} // namespace

class TestPickers : public testutil::TestCase {
    Q_OBJECT
    std::unique_ptr<KeyTarget> wBack;

    void fKinds() {
        QTest::addColumn<bool>("bFont");
        QTest::newRow("colour") << false;
        QTest::newRow("font") << true;
    }

protected:
    void fInit() override {
        wBack = std::make_unique<KeyTarget>();
        wBack->resize(1920, 1080);
        // A child counts as visible only while its parent is, so the isVisible() checks on the
        // pickers need this.
        wBack->show();
    }
    // Destroying the background also destroys a picker left behind when a failed check returned
    // before its delete.
    void fClean() override { wBack.reset(); }

private slots:

    void looks_data() { fKinds(); }
    void looks() {
        QFETCH(bool, bFont);
        QPointer<pickSkin> dia(fMake(bFont, wBack.get()));
        QVERIFY(dia->isVisible());
        QCOMPARE(dia->parentWidget(), wBack.get());
        // The background is never explicitly activated, so it is accepted that no widget has the
        // focus; another widget having it is not.
        QVERIFY(dia->hasFocus() || QApplication::focusWidget() == nullptr);
        QDialog* pDia = fEmbed(dia);
        QCOMPARE(pDia->pos(), QPoint(1, 30));
        QVERIFY(pDia->isVisible());
        // The library's colour dialog is larger than the frame's own size; the frame grows to
        // hold it whole, and stays centred.
        const QSize qLeast = bFont ? QSize(505, 395) : QSize(500, 380);
        QVERIFY(dia->width() >= qLeast.width() && dia->height() >= qLeast.height());
        if (bFont) QCOMPARE(dia->size(), qLeast);
        QCOMPARE(dia->x(), fCalcPosX(dia->width()));
        // bottom() is top plus height minus 1, so a dialog ending on the frame's last pixel row
        // passes: 365 high at y 30 gives 394, below 395.
        QVERIFY(pDia->geometry().bottom() < dia->height());
        QVERIFY(pDia->geometry().right() < dia->width());

        QStringList sText;
        for (QPushButton* but : fButts(dia)) sText << but->text();
        if (bFont) {
            QVERIFY(
                static_cast<diaFontSkin*>(dia.data())->diaFont->testOption(QFontDialog::DontUseNativeDialog));
            QCOMPARE(sText, (QStringList{"Confirm", "Cancel"}));
            const QFont qFont = static_cast<diaFontSkin*>(dia.data())->diaFont->currentFont();
            QCOMPARE(qFont.pointSize(), 17);
        } else {
            auto* diaColo = static_cast<diaColoSkin*>(dia.data())->diaColo;
            QVERIFY(diaColo->testOption(QColorDialog::DontUseNativeDialog));
            // The colour dialog may hold further buttons before these, so only the last three are
            // compared; the font dialog must have exactly two.
            QCOMPARE(sText.mid(sText.size() - 3), (QStringList{"Add to custom", "Confirm", "Cancel"}));
            // fButts() gives the same order as sText, so this index is "Add to custom": with four
            // buttons, index 1.
            QVERIFY(fButts(dia).at(sText.size() - 3)->styleSheet().contains("color:#555555"));
            QCOMPARE(diaColo->currentColor().name(), sStarColo);
        }
        QVERIFY(fRole(dia, QDialogButtonBox::AcceptRole)->styleSheet().contains("border:1px solid #0055aa"));
        QVERIFY(!fRole(dia, QDialogButtonBox::AcceptRole)->icon().isNull());
        QVERIFY(!fRole(dia, QDialogButtonBox::RejectRole)->icon().isNull());
        delete dia;
    }

    // Confirming reports the value only, once the picker has gone from the screen.
    void confirm_data() { fKinds(); }
    void confirm() {
        QFETCH(bool, bFont);
        QPointer<pickSkin> dia(fMake(bFont, wBack.get()));
        QSignalSpy spyValu(dia.data(), fValueSignal(bFont));
        QSignalSpy spyClos(dia.data(), SIGNAL(sClosed()));
        // Starts as true so that a signal that never reaches fSeen fails the check as well.
        bool bShownAtSignal = true;
        auto fSeen = [&] { bShownAtSignal = dia && dia->isVisible(); };
        if (bFont) {
            connect(static_cast<diaFontSkin*>(dia.data()), &diaFontSkin::sFontGet, this, fSeen);
            // Differs from the starting 17 points, as #654321 does from sStarColo, so a picker
            // that reported its starting value would fail.
            static_cast<diaFontSkin*>(dia.data())->diaFont->setCurrentFont(QFont("Serif", 13));
        } else {
            connect(static_cast<diaColoSkin*>(dia.data()), &diaColoSkin::sColorGet, this, fSeen);
            static_cast<diaColoSkin*>(dia.data())->diaColo->setCurrentColor(QColor("#654321"));
        }
        fRole(dia, QDialogButtonBox::AcceptRole)->click();
        // click() runs its handlers before it returns, so the report is expected already, with no
        // waiting.
        QCOMPARE(spyValu.count(), 1);
        QCOMPARE(spyClos.count(), 0);
        QVERIFY(!bShownAtSignal);
        if (bFont)
            QCOMPARE(spyValu.at(0).at(0).value<QFont>().pointSize(), 13);
        else
            QCOMPARE(spyValu.at(0).at(0).value<QColor>().name(), QString("#654321"));
        // The picker may be deleted only once the event loop runs, so this polls.
        QTRY_VERIFY(dia.isNull());
    }

    // Every way out without a choice reports sClosed once, after closing, and passes no key on.
    void closes_data() {
        QTest::addColumn<bool>("bFont");
        QTest::addColumn<int>("iWay");
        // Two kinds by four ways make eight rows; the last number selects the case in closes().
        for (bool bFont : {false, true}) {
            const char* sKind = bFont ? "font" : "colour";
            QTest::addRow("%s, Escape on the frame", sKind) << bFont << 0;
            QTest::addRow("%s, Escape in a field", sKind) << bFont << 1;
            QTest::addRow("%s, close button", sKind) << bFont << 2;
            QTest::addRow("%s, Cancel", sKind) << bFont << 3;
        }
    }
    void closes() {
        QFETCH(bool, bFont);
        QFETCH(int, iWay);
        QPointer<pickSkin> dia(fMake(bFont, wBack.get()));
        QSignalSpy spyValu(dia.data(), fValueSignal(bFont));
        QSignalSpy spyClos(dia.data(), SIGNAL(sClosed()));
        bool bShownAtSignal = true;
        connect(dia.data(), &pickSkin::sClosed, this, [&] { bShownAtSignal = dia && dia->isVisible(); });
        switch (iWay) {
        case 0:
            QTest::keyClick(dia.data(), Qt::Key_Escape);
            break;
        case 1:
            // Here the key starts inside the library dialog, and a QDialog takes Escape as a
            // rejection by itself. The frame must still report a single sClosed.
            QTest::keyClick(fEmbed(dia)->findChild<QLineEdit*>(), Qt::Key_Escape);
            break;
        case 2:
            // Looks only among the frame's direct children, so a tool button inside the library
            // dialog can't be clicked by mistake.
            dia->findChild<QToolButton*>(QString(), Qt::FindDirectChildrenOnly)->click();
            break;
        default:
            fRole(dia, QDialogButtonBox::RejectRole)->click();
        }
        QCOMPARE(spyClos.count(), 1);
        QCOMPARE(spyValu.count(), 0);
        QVERIFY(!bShownAtSignal);
        QVERIFY(wBack->aKeys.isEmpty());
        QTRY_VERIFY(dia.isNull());
    }

    void otherKeysGoOn_data() { fKinds(); }
    void otherKeysGoOn() {
        QFETCH(bool, bFont);
        QPointer<pickSkin> dia(fMake(bFont, wBack.get()));
        QTest::keyClick(dia.data(), Qt::Key_Down);
        QTest::keyClick(dia.data(), Qt::Key_O, Qt::ControlModifier);
        // Both the plain key and the one with a modifier reach the background, in order, and
        // neither closes the picker.
        QCOMPARE(wBack->aKeys, (QList<int>{Qt::Key_Down, Qt::Key_O}));
        QVERIFY(dia->isVisible());
        delete dia;
    }

    // Dragged by its body, a picker moves on every second move event.
    void dragsOnEverySecondMove_data() { fKinds(); }
    void dragsOnEverySecondMove() {
        QFETCH(bool, bFont);
        QPointer<pickSkin> dia(fMake(bFont, wBack.get()));
        dia->move(300, 300);
        // With the picker at (300, 300) this is (100, 10) inside it, above the library dialog that
        // begins at y 30, so the frame itself is dragged.
        fMouse(dia, QEvent::MouseButtonPress, QPoint(400, 310));
        int nMoved = 0;
        // The pointer goes to x 410, 420, 430 and 440 at an unchanged height. Two of the four
        // events must move the picker, to the right only, so y stays 300.
        for (int i = 1; i <= 4; ++i) {
            const QPoint qFrom = dia->pos();
            fMouse(dia, QEvent::MouseMove, QPoint(400 + 10 * i, 310));
            if (dia->pos() != qFrom) ++nMoved;
        }
        QCOMPARE(nMoved, 2);
        QVERIFY(dia->x() > 300);
        QCOMPARE(dia->y(), 300);
        delete dia;
    }
};

DARVO_TEST_MAIN(TestPickers)
#include "tst_pickers.moc"
