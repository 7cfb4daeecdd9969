// Skinned dialogs and the message box: placement against the control bar, dragging, closing,
// key forwarding, the box's layout and answers, and the tool tips over skinned widgets.
#include "Darvo_diaButt.h"
#include "Darvo_diaGrid.h"
#include "Darvo_diaSkin.h"
#include "Darvo_winMain.h"
#include "testutil.h"

#include <QFileDialog>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>
#include <QToolTip>

#include <functional>
#include <memory>

namespace {

using testutil::mouseMove;
using testutil::mousePress;

// The dialogs of a class share one move counter; this leaves it at zero, whatever earlier drags did.
void fDragSync(QWidget* d) {
    const QPoint qFrom = d->pos();
    mousePress(d, QPoint(100, 100));
    mouseMove(d, QPoint(101, 100));
    if (d->pos() == qFrom) mouseMove(d, QPoint(101, 100));
    QVERIFY(d->pos() != qFrom);
    d->move(qFrom);
}

// A shown skinned dialog of the kind: 0 the base dialog, 1 the file picker.
QWidget* fDialog(int iKind, QWidget* wBack, QFrame* fraBar) {
    if (iKind == 1) return new diaFileSkin(wBack, fraBar, "Open", "Folder", "File", "Type");
    auto* d = new diaSkin(wBack, fraBar, "Dialog", 300, 200, 500, 400);
    d->show();
    return d;
}

// Records the key presses that reach the watched object (the modifier keys themselves aside).
class KeyLog : public QObject {
public:
    QList<QPair<int, Qt::KeyboardModifiers>> aKeys;
    bool eventFilter(QObject*, QEvent* ev) override {
        if (ev->type() == QEvent::KeyPress) {
            auto* qe = static_cast<QKeyEvent*>(ev);
            const int iKey = qe->key();
            if (iKey != Qt::Key_Control && iKey != Qt::Key_Shift && iKey != Qt::Key_Alt &&
                iKey != Qt::Key_Meta)
                aKeys << qMakePair(iKey, qe->modifiers());
        }
        return false;
    }
};

// What a running message box looked like.
struct BoxShot {
    QSize qSize;
    QPoint qPos;
    QWidget* pParent = nullptr;
    QStringList sLines;
    QRect qMess;
    QList<QRect> aButt;
    QStringList sButt;
    int iFocus = -1; ///< index of the focused button
    bool bModal = false;
};

// Records the message box once it runs, then lets fAnswer end it. The answer may return false
// to be called again later (waiting for the focus, say).
void fOnBox(BoxShot* pShot, std::function<bool(QDialog*)> fAnswer) {
    testutil::onModal([=](QWidget* pModal) {
        auto* pBox = qobject_cast<messSkin*>(pModal);
        if (!pBox) return false;
        pShot->qSize = pBox->size();
        pShot->qPos = pBox->pos();
        pShot->pParent = pBox->parentWidget();
        pShot->bModal = pBox->isModal();
        pShot->sLines = pBox->labMess->text().split('\n');
        pShot->qMess = pBox->labMess->geometry();
        pShot->aButt.clear();
        pShot->sButt.clear();
        const QList<QPushButton*> aButt = pBox->findChildren<QPushButton*>();
        for (int i = 0; i < aButt.size(); ++i) {
            pShot->aButt << aButt[i]->geometry();
            pShot->sButt << aButt[i]->text();
            if (pBox->focusWidget() == aButt[i]) pShot->iFocus = i;
        }
        return fAnswer(pBox);
    });
}

bool fClickButton(QDialog* pBox, int iIndex) {
    pBox->findChildren<QPushButton*>().at(iIndex)->click();
    return true;
}

// Presses a key once the box really has the keyboard, as the operator would.
bool fTypeKey(QDialog* pBox, Qt::Key eKey) {
    QWidget* pFocus = QApplication::focusWidget();
    if (!pFocus || pFocus->window() != pBox) return false;
    QTest::keyClick(pFocus, eKey);
    return true;
}

// The tool tip on screen, if one is.
QLabel* fShownTip() {
    for (QWidget* wTop : QApplication::topLevelWidgets())
        if (wTop->inherits("QTipLabel") && wTop->isVisible()) return qobject_cast<QLabel*>(wTop);
    return nullptr;
}

// Shows a tool tip over pOver as the widget asks for one (a grid bar button shows its own text
// from its event handler, a widget with a tool tip its tool tip), else sText; gives back the text
// and the picture of the tip, and hides it again.
void fTipShot(QWidget* pOver, QString* pText, QImage* pShot) {
    const QPoint qAt = pOver->mapToGlobal(QPoint(4, 4));
    if (qobject_cast<butToolC*>(pOver) || !pOver->toolTip().isEmpty()) {
        QHelpEvent qe(QEvent::ToolTip, QPoint(4, 4), qAt);
        QApplication::sendEvent(pOver, &qe);
    } else {
        QToolTip::showText(qAt, *pText, pOver);
    }
    QLabel* pTip = nullptr;
    QTRY_VERIFY((pTip = fShownTip()) != nullptr);
    *pText = pTip->text();
    *pShot = pTip->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    QToolTip::hideText();
    QTRY_VERIFY(!fShownTip());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// What is wrong with the colours of a tip's picture, empty when nothing: mostly the green itself,
// the text black on it, so no pixel redder than the green (white or grey text would be) and some
// far darker.
QString fTipFault(const QImage& img) {
    int nGreen = 0;
    int iMaxRed = 0;
    int iMinGreen = 255;
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            const QRgb rPix = img.pixel(x, y);
            if (rPix == qRgb(0x33, 0xff, 0x33)) ++nGreen;
            iMaxRed = qMax(iMaxRed, qRed(rPix));
            iMinGreen = qMin(iMinGreen, qGreen(rPix));
        }
    }
    if (nGreen <= img.width() * img.height() / 2)
        return QString("%1 of %2 pixels green, top left %3")
            .arg(nGreen)
            .arg(img.width() * img.height())
            .arg(img.pixel(0, 0), 8, 16);
    if (iMaxRed > 0x33) return QString("a pixel with red %1: the text is not black").arg(iMaxRed);
    if (iMinGreen >= 0x80) return QString("darkest green %1: no black text").arg(iMinGreen);
    return QString();
}

} // namespace

class TestSkin : public testutil::TestCase {
    Q_OBJECT

    QWidget* wBack = nullptr; ///< stands in for the main window's background
    QFrame* fraBar = nullptr; ///< stands in for the control bar

protected:
    void fInit() override { fraBar->setGeometry(847, 1039, 226, 40); }

private slots:
    void initTestCase() {
        QCOMPARE(fDeskSize(), QSize(1920, 1080));
        wBack = new QWidget;
        wBack->setGeometry(0, 0, 1920, 1080);
        fraBar = new QFrame(wBack);
        wBack->show();
        QVERIFY(QTest::qWaitForWindowExposed(wBack));
    }
    void cleanupTestCase() { delete wBack; }

    // ---- placement and styles ----

    void centredOnTheDesktop_data() {
        QTest::addColumn<int>("iWidt");
        QTest::addColumn<int>("iX");
        QTest::newRow("narrow") << 300 << 810;
        QTest::newRow("odd width truncates") << 301 << 809;
        QTest::newRow("full width") << 1920 << 0;
        QTest::newRow("wider than the desktop goes negative") << 2001 << -40;
    }
    void centredOnTheDesktop() {
        QFETCH(int, iWidt);
        QFETCH(int, iX);
        QCOMPARE(fCalcPosX(iWidt), iX);
    }

    void placedAgainstTheBar_data() {
        QTest::addColumn<int>("iBarY");
        QTest::addColumn<int>("iDiaY");
        // The dialog is 300 x 200, the bar 40 high.
        QTest::newRow("bar at the bottom: just above it") << 1039 << 839;
        QTest::newRow("bar just below the middle: above it") << 541 << 341;
        QTest::newRow("bar at the middle counts as upper half") << 540 << 580;
        QTest::newRow("bar at the top: just below it") << 1 << 41;
    }
    void placedAgainstTheBar() {
        QFETCH(int, iBarY);
        QFETCH(int, iDiaY);
        fraBar->move(847, iBarY);
        QCOMPARE(fCalcPosY(200, fraBar), iDiaY);
        diaSkin d(wBack, fraBar, "Dialog", 300, 200, -1, -1);
        QCOMPARE(d.geometry(), QRect(810, iDiaY, 300, 200));
        QVERIFY(!d.isVisible());
        // No overlap and no gap with the bar.
        const QRect qDia = d.frameGeometry();
        QVERIFY(qDia.bottom() + 1 == fraBar->y() || qDia.top() == fraBar->geometry().bottom() + 1);
    }

    void explicitPositionAndRePlacing() {
        diaSkin d(wBack, fraBar, "Dialog", 300, 200, 20, 30);
        QCOMPARE(d.pos(), QPoint(20, 30));
        d.fRePosi();
        QCOMPARE(d.pos(), QPoint(810, 839));
        fraBar->move(847, 10);
        d.fRePosi();
        QCOMPARE(d.pos(), QPoint(810, 50));
        QCOMPARE(d.size(), QSize(300, 200));
    }

    void fixedSizeTitleAndCloseButton_data() {
        QTest::addColumn<int>("iWidt");
        QTest::newRow("300 wide") << 300;
        QTest::newRow("713 wide") << 713;
    }
    void fixedSizeTitleAndCloseButton() {
        QFETCH(int, iWidt);
        diaSkin d(wBack, fraBar, "Settings", iWidt, 250, -1, -1);
        QCOMPARE(d.minimumSize(), QSize(iWidt, 250));
        QCOMPARE(d.maximumSize(), QSize(iWidt, 250));
        QCOMPARE(d.labTitl->text(), QString("Settings"));
        QCOMPARE(d.labTitl->geometry(), QRect(0, 0, iWidt, 30));
        const QList<QToolButton*> aClos = d.findChildren<QToolButton*>();
        QCOMPARE(aClos.size(), 1);
        QCOMPARE(aClos[0]->geometry(), QRect(iWidt - 22, 7, 16, 16));
        QVERIFY(aClos[0]->styleSheet().contains(":/Imag/Darvo_clos_over.png"));
    }

    void styles() {
        QCOMPARE(
            fStylFram(),
            fStylWrap("font:normal 11px " + fFaceFami() +
                      ";background-color:#151515;color:#ffffff;border:1px solid #0055aa;border-radius:3px;"));
        QCOMPARE(fStylTitl(), QString("font:bold;color:#0055aa;padding-left:10px;"));
        QVERIFY(fStylClos().startsWith("QToolButton {image:url(:/Imag/Darvo_clos.png);"));
        grpSkin g(wBack, 120, 80, 10, 40);
        QCOMPARE(g.geometry(), QRect(10, 40, 120, 80));
        QVERIFY(g.isVisible());
        QCOMPARE(g.maximumSize(), QSize(120, 80));
    }

    // ---- tool tips ----

    // Green with black text in every window: a tip over a skinned widget, which inherits that
    // widget's style sheets, looks exactly like one over a widget without any.
    void toolTipsAreGreen_data() {
        QTest::addColumn<QString>("sOver");
        QTest::newRow("grid bar button") << QString("butGridInfo");
        QTest::newRow("display frame") << QString("fraRows");
        QTest::newRow("control bar") << QString("fraMenu");
        QTest::newRow("skinned dialog") << QString("diaSkin");
        QTest::newRow("file picker button") << QString("diaFileSkin");
    }
    void toolTipsAreGreen() {
        QFETCH(QString, sOver);
        winMain w;
        w.show();
        w.fWindClear(); // the background's own sheet, as after a reset
        w.diaGrid->show();
        diaSkin d(w.winWind, w.fraMenu, "Settings", 400, 300, -1, -1);
        d.show();
        auto* f = new diaFileSkin(w.winWind, w.fraMenu, "Open", "Folder", "File", "Type");
        QToolButton* butBack = f->diaFile->findChild<QToolButton*>("backButton");
        QVERIFY(butBack && !butBack->toolTip().isEmpty());
        QVERIFY(QTest::qWaitForWindowExposed(w.winFram));
        const QMap<QString, QWidget*> aOver{{"butGridInfo", w.butGridInfo},
                                            {"fraRows", w.fraRows},
                                            {"fraMenu", w.fraMenu},
                                            {"diaSkin", &d},
                                            {"diaFileSkin", butBack}};
        QWidget* pOver = aOver.value(sOver);
        QVERIFY(pOver && pOver->isVisible());

        QString sText = "Tip";
        QImage imgTip;
        fTipShot(pOver, &sText, &imgTip);
        if (QTest::currentTestFailed()) return;
        QVERIFY(!sText.isEmpty());
        QImage imgRefe;
        fTipShot(wBack, &sText, &imgRefe);
        if (QTest::currentTestFailed()) return;

        QVERIFY2(fTipFault(imgTip).isEmpty(), qPrintable(fTipFault(imgTip)));
        QVERIFY2(fTipFault(imgRefe).isEmpty(), qPrintable("reference: " + fTipFault(imgRefe)));
        // Border, padding and font the tool tip rule's too.
        QCOMPARE(imgTip.size(), imgRefe.size());
        QVERIFY(imgTip == imgRefe);
    }

    // ---- dragging ----

    void dragLimits_data() {
        QTest::addColumn<QPoint>("qBy");
        QTest::addColumn<QPoint>("qEnd");
        // The dialog is 300 x 200 at (500, 400).
        QTest::newRow("a little") << QPoint(30, -20) << QPoint(530, 380);
        QTest::newRow("far left stops at 1") << QPoint(-5000, 0) << QPoint(1, 400);
        QTest::newRow("far up stops at 1") << QPoint(0, -5000) << QPoint(500, 1);
        QTest::newRow("far right keeps the last column free") << QPoint(5000, 0) << QPoint(1919 - 300, 400);
        QTest::newRow("far down keeps the last row free") << QPoint(0, 5000) << QPoint(500, 1079 - 200);
    }
    void dragLimits() {
        QFETCH(QPoint, qBy);
        QFETCH(QPoint, qEnd);
        diaSkin d(wBack, fraBar, "Dialog", 300, 200, 500, 400);
        d.show();
        fDragSync(&d);
        const QPoint qFrom(600, 500);
        mousePress(&d, qFrom);
        mouseMove(&d, qFrom + qBy / 2);
        QCOMPARE(d.pos(), QPoint(500, 400));
        mouseMove(&d, qFrom + qBy);
        QCOMPARE(d.pos(), qEnd);
    }

    // Every skinned dialog class drags the same way.
    void everySecondMoveEventMoves_data() {
        QTest::addColumn<int>("iKind");
        QTest::newRow("base dialog") << 0;
        QTest::newRow("file picker") << 1;
    }
    void everySecondMoveEventMoves() {
        QFETCH(int, iKind);
        std::unique_ptr<QWidget> d(fDialog(iKind, wBack, fraBar));
        fDragSync(d.get());
        const QPoint qFrom = d->pos();
        const QPoint qPres = qFrom + QPoint(100, 100);
        mousePress(d.get(), qPres);
        mouseMove(d.get(), qPres + QPoint(10, 5));
        QCOMPARE(d->pos(), qFrom);
        mouseMove(d.get(), qPres + QPoint(30, 20));
        QCOMPARE(d->pos(), qFrom + QPoint(30, 20)); // the whole way since the press
        mouseMove(d.get(), qPres + QPoint(40, 20));
        QCOMPARE(d->pos(), qFrom + QPoint(30, 20)); // the drag ends on an odd event

        // The counter is shared by every dialog of the class and a press does not reset it: the
        // next drag, even of another dialog, moves on its first event.
        std::unique_ptr<QWidget> e(fDialog(iKind, wBack, fraBar));
        e->move(100, 100);
        mousePress(e.get(), QPoint(150, 150));
        mouseMove(e.get(), QPoint(155, 160));
        QCOMPARE(e->pos(), QPoint(105, 110));
    }

    void pressRaisesAndFocuses() {
        diaSkin d(wBack, fraBar, "Dialog", 300, 200, 500, 400);
        diaSkin e(wBack, fraBar, "Other", 300, 200, 550, 450);
        d.show();
        e.show();
        wBack->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(wBack));
        mousePress(&d, QPoint(600, 500));
        QCOMPARE(wBack->children().last(), &d);
        QTRY_VERIFY(d.hasFocus());
    }

    // ---- closing and keys ----

    void closeReportsBeforeHiding_data() {
        QTest::addColumn<bool>("bEscape");
        QTest::newRow("Escape") << true;
        QTest::newRow("close button") << false;
    }
    void closeReportsBeforeHiding() {
        QFETCH(bool, bEscape);
        diaSkin d(wBack, fraBar, "Dialog", 300, 200, -1, -1);
        d.show();
        QList<bool> aSeen;
        connect(&d, &diaSkin::sClosed, this, [&]() { aSeen << d.isVisible(); });
        if (bEscape)
            QTest::keyClick(&d, Qt::Key_Escape);
        else
            d.findChild<QToolButton*>()->click();
        QCOMPARE(aSeen, QList<bool>{true});
        QVERIFY(!d.isVisible());
        // Closing only hides: the dialog comes back as it was.
        d.show();
        QCOMPARE(d.labTitl->text(), QString("Dialog"));
    }

    void keysReachTheMainWindow_data() {
        QTest::addColumn<bool>("bFromPanel");
        QTest::addColumn<int>("iKey");
        QTest::addColumn<int>("iMods");
        QTest::newRow("Down from the dialog") << false << int(Qt::Key_Down) << int(Qt::NoModifier);
        QTest::newRow("Ctrl+I from the dialog") << false << int(Qt::Key_I) << int(Qt::ControlModifier);
        QTest::newRow("Space from a panel inside") << true << int(Qt::Key_Space) << int(Qt::NoModifier);
        QTest::newRow("Shift+Up from a panel inside") << true << int(Qt::Key_Up) << int(Qt::ShiftModifier);
    }
    void keysReachTheMainWindow() {
        QFETCH(bool, bFromPanel);
        QFETCH(int, iKey);
        QFETCH(int, iMods);
        winMain w;
        w.show();
        KeyLog oLog;
        w.installEventFilter(&oLog);
        diaSkin d(w.winWind, w.fraMenu, "Settings", 400, 300, -1, -1);
        auto* g = new grpSkin(&d, 200, 100, 10, 40);
        d.show();
        w.winFram->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.winFram));
        QWidget* pFocus = bFromPanel ? static_cast<QWidget*>(g) : &d;
        pFocus->setFocusPolicy(Qt::StrongFocus);
        pFocus->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), pFocus);

        QTest::keyClick(QApplication::focusWidget(), Qt::Key(iKey), Qt::KeyboardModifiers(iMods));
        QCOMPARE(oLog.aKeys.size(), 1);
        QCOMPARE(oLog.aKeys[0].first, iKey);
        QCOMPARE(oLog.aKeys[0].second, Qt::KeyboardModifiers(iMods));
        QVERIFY(d.isVisible());

        // Escape stays with the dialog.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QCOMPARE(oLog.aKeys.size(), 1);
        QVERIFY(!d.isVisible());
    }

    // ---- message box ----

    void boxLayout_data() {
        QTest::addColumn<QString>("sMess");
        QTest::addColumn<QString>("sBut2");
        QTest::addColumn<QStringList>("sLines");
        QTest::addColumn<int>("iHeig");
        QTest::addColumn<int>("iWidt");
        QTest::addColumn<int>("iMesW"); // -1: as wide as the fonts make a short line
        QTest::newRow("short one-line notice") << "Settings saved."
                                               << "" << QStringList{"Settings saved."} << 68 << 180 << -1;
        QTest::newRow("two-line question")
            << "Are you sure you want|to close the current file?"
            << "No" << QStringList{"Are you sure you want", "to close the current file?"} << 86 << 180 << -1;
        QTest::newRow("six parts show five lines")
            << "one|two|three|four|five|six"
            << "" << QStringList{"one", "two", "three", "four", "five"} << 140 << 180 << -1;
        QTest::newRow("blank part kept") << "above||below"
                                         << "" << QStringList{"above", "", "below"} << 104 << 180 << -1;
        QTest::newRow("lines trimmed") << "  left  |\tright "
                                       << "" << QStringList{"left", "right"} << 86 << 180 << -1;
        // Lines measured in an 11-point font: 1000 pixels / 1.25 give 800; 1002 give 801.6, so 801,
        // made even.
        const QFont qFont(fFaceFami(), 11, QFont::Normal, false);
        const QString s1000 = testutil::textOfWidth(qFont, 1000);
        const QString s1002 = testutil::textOfWidth(qFont, 1002);
        QTest::newRow("wide line widens the box") << s1000 << "" << QStringList{s1000} << 68 << 820 << 800;
        QTest::newRow("odd width made even")
            << "a|" + s1002 << "No" << QStringList{"a", s1002} << 86 << 822 << 802;
    }
    void boxLayout() {
        QFETCH(QString, sMess);
        QFETCH(QString, sBut2);
        QFETCH(QStringList, sLines);
        QFETCH(int, iHeig);
        QFETCH(int, iWidt);
        QFETCH(int, iMesW);
        BoxShot oShot;
        fOnBox(&oShot, [](QDialog* pBox) { return fClickButton(pBox, 0); });
        messSkin oBox;
        QVERIFY(oBox.fMess(wBack, fraBar, sMess, "OK", sBut2));

        QVERIFY(oShot.bModal);
        QCOMPARE(oShot.pParent, wBack);
        QCOMPARE(oShot.sLines, sLines);
        QCOMPARE(oShot.qSize.height(), iHeig);
        QCOMPARE(oShot.qMess.height(), 18 * sLines.size());
        QCOMPARE(oShot.qMess.top(), 10);
        QCOMPARE(oShot.qSize.width(), iWidt);
        if (iMesW >= 0) QCOMPARE(oShot.qMess.width(), iMesW);
        QCOMPARE(oShot.qMess.left(), (iWidt - oShot.qMess.width()) / 2);
        const int iW = iWidt;

        // Buttons: 70 x 20, 30 from the bottom; the focus on the last one.
        if (sBut2.isEmpty()) {
            QCOMPARE(oShot.aButt, QList<QRect>{QRect(iW / 2 - 35, iHeig - 30, 70, 20)});
            QCOMPARE(oShot.iFocus, 0);
        } else {
            QCOMPARE(oShot.aButt, (QList<QRect>{QRect(iW / 2 - 80, iHeig - 30, 70, 20),
                                                QRect(iW / 2 + 7, iHeig - 30, 70, 20)}));
            QCOMPARE(oShot.sButt, (QStringList{"OK", "No"}));
            QCOMPARE(oShot.iFocus, 1);
        }
        // Centred, just above the bar at the bottom.
        QCOMPARE(oShot.qPos, QPoint((1920 - iW) / 2, 1039 - iHeig));
    }

    void shortNoticeExactly() {
        BoxShot oShot;
        fOnBox(&oShot, [](QDialog* pBox) { return fClickButton(pBox, 0); });
        messSkin oBox;
        oBox.fMess(wBack, fraBar, "Nothing to edit.", "OK", QString());
        QCOMPARE(oShot.qSize, QSize(180, 68));
        QCOMPARE(oShot.aButt, QList<QRect>{QRect(55, 38, 70, 20)});
    }

    void answers_data() {
        QTest::addColumn<QString>("sBut2");
        QTest::addColumn<QString>("sAct");
        QTest::addColumn<bool>("bOk");
        QTest::newRow("first button") << "No"
                                      << "click 0" << true;
        QTest::newRow("second button") << "No"
                                       << "click 1" << false;
        QTest::newRow("Enter on Yes/No") << "No"
                                         << "Enter" << false;
        QTest::newRow("Escape on Yes/No") << "No"
                                          << "Escape" << false;
        QTest::newRow("Enter on a notice") << ""
                                           << "Enter" << true;
        QTest::newRow("Escape on a notice") << ""
                                            << "Escape" << false;
    }
    void answers() {
        QFETCH(QString, sBut2);
        QFETCH(QString, sAct);
        QFETCH(bool, bOk);
        BoxShot oShot;
        fOnBox(&oShot, [sAct](QDialog* pBox) {
            if (sAct == "click 0") return fClickButton(pBox, 0);
            if (sAct == "click 1") return fClickButton(pBox, 1);
            return fTypeKey(pBox, sAct == "Enter" ? Qt::Key_Return : Qt::Key_Escape);
        });
        messSkin oBox;
        QCOMPARE(oBox.fMess(wBack, fraBar, "Are you sure?", "Yes", sBut2), bOk);
        QVERIFY(!oShot.qSize.isEmpty());
    }

    void boxBelowAnUpperBarAndWithoutBar() {
        fraBar->move(847, 100);
        BoxShot oShot;
        fOnBox(&oShot, [](QDialog* pBox) { return fClickButton(pBox, 0); });
        messSkin oBox;
        oBox.fMess(wBack, fraBar, "Settings saved.", "OK", QString());
        QCOMPARE(oShot.qPos, QPoint(870, 140));

        // Before the bar exists a box still opens, centred.
        fOnBox(&oShot, [](QDialog* pBox) { return fClickButton(pBox, 0); });
        messSkin oLone;
        oLone.fMess(nullptr, nullptr, "Settings saved.", "OK", QString());
        QCOMPARE(oShot.qPos, QPoint(870, (1080 - 68) / 2));
    }

    void mainWindowBox() {
        winMain w;
        w.show();
        BoxShot oShot;
        fOnBox(&oShot, [](QDialog* pBox) { return fClickButton(pBox, 1); });
        QVERIFY(!w.fMessShow("Are you sure you want|to close the current file?", "Yes", "No"));
        QCOMPARE(oShot.pParent, static_cast<QWidget*>(&w));
        QCOMPARE(oShot.qSize.height(), 86);
        QCOMPARE(oShot.qPos.y(), w.fraMenu->y() - 86);
        QCOMPARE(oShot.aButt.size(), 2);
        QCOMPARE(oShot.aButt[0].y(), 56);
        QCOMPARE(oShot.aButt[1].y(), 56);

        testutil::answerModal("OK");
        w.fMessNote("msgConfWriteDone");
        QCOMPARE(testutil::lastModalText(), QString("Settings saved."));
    }
};

DARVO_TEST_MAIN(TestSkin)
#include "tst_skin.moc"
