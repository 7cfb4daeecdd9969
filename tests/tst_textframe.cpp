// The resizable text frames of the file-info and help windows: their grips, their height limits,
// dragging, and Escape.
#include "Darvo_diaSkin.h"
#include "Darvo_winMain.h"
#include "testutil.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTextEdit>

#include <memory>

namespace {

using testutil::drag;

// A shown frame of the kind ("info" or "help") with its content widget, as its owner builds it.
diaTextSkin* fFrame(const QString& sKind, QWidget* wBack, int iHeig, int iTopy) {
    diaTextSkin* d = nullptr;
    if (sKind == "info") {
        // The body height is taken from iH, not from iHeig, so the content fits the height the
        // frame holds after construction.
        d = new diaInfoSkin(wBack, nullptr, "File info", 574, iHeig, 100, iTopy);
        (new QTableWidget(15, 2, d))->setGeometry(2, 32, 570, d->iH - 35);
    } else {
        d = new diaHelpSkin(wBack, nullptr, "Help", 740, iHeig, 100, iTopy);
        (new QTextEdit(d))->setGeometry(5, 31, 734, d->iH - 35);
    }
    // The content is created before this call because Qt shows existing children together with
    // their parent; a child added afterwards would stay hidden.
    d->show();
    return d;
}

QWidget* fBody(diaTextSkin* d) {
    // An info frame is found by its table; with no table the search falls through to the text box,
    // and the result is null if neither exists.
    if (auto* tab = d->findChild<QTableWidget*>()) return tab;
    return d->findChild<QTextEdit*>();
}

// A drag of iDy pixels (down positive) in steps of iStep, starting iFrom pixels below the top edge.
void fDragEdge(diaTextSkin* d, int iFrom, int iDy, int iStep = 10) {
    QList<QPoint> aStep;
    // Each entry is an offset from the previous pointer position, so -50 becomes five moves of 10
    // up. The division drops a remainder: 105 would drag only 100 pixels.
    for (int i = 0; i < qAbs(iDy) / iStep; ++i) aStep << QPoint(0, iDy > 0 ? iStep : -iStep);
    drag(d, d->mapToGlobal(QPoint(300, iFrom)), aStep);
}

} // namespace

// Each test builds a frame over the background, drags it with mouse moves or sends it keys, and
// compares the widget's geometry with the numbers expected. Several tests also check iH or iY,
// which must stay in step with the real height and position.
class TestTextFrame : public testutil::TestCase {
    Q_OBJECT

    std::unique_ptr<QWidget> wBack;

protected:
    void fInit() override {
        wBack = std::make_unique<QWidget>();
        // The limits in dragStaysOnTheDesktop, 1919 and 1079, follow from this size, so they have
        // to change together.
        wBack->setGeometry(0, 0, 1920, 1080);
        wBack->show();
        QVERIFY(QTest::qWaitForWindowExposed(wBack.get()));
    }
    void fClean() override { wBack.reset(); }

private slots:
    void bottomGrip_data() {
        QTest::addColumn<QString>("sKind");
        QTest::addColumn<int>("iHeig");
        QTest::addColumn<int>("iDy");
        QTest::addColumn<int>("iWant");
        QTest::newRow("info taller by 100") << "info" << 164 << 100 << 264;
        // 164 + 300 would be 464, so the upper limit cuts it to 308; in the next row 250 - 200
        // would be 50 and the lower limit holds it at 164.
        QTest::newRow("info stops at 308") << "info" << 164 << 300 << 308;
        QTest::newRow("info stops at 164") << "info" << 250 << -200 << 164;
        QTest::newRow("help no taller than made") << "help" << 600 << 100 << 600;
        QTest::newRow("help down to 236") << "help" << 600 << -500 << 236;
    }
    void bottomGrip() {
        QFETCH(QString, sKind);
        QFETCH(int, iHeig);
        QFETCH(int, iDy);
        QFETCH(int, iWant);
        diaTextSkin* d = fFrame(sKind, wBack.get(), iHeig, 200);
        QWidget* wBody = fBody(d);
        // QRect::bottom() is top + height - 1, so an info frame of 164 gives 164 - 160 = 4. Only
        // its staying equal after the drag matters.
        const int iGap = d->height() - wBody->geometry().bottom();
        // Two pixels above the lower end lies inside the grip, which covers the last 5 rows.
        fDragEdge(d, d->height() - 2, iDy);
        QCOMPARE(d->height(), iWant);
        QCOMPARE(d->iH, iWant);
        QCOMPARE(d->y(), 200);
        QCOMPARE(d->width(), sKind == "info" ? 574 : 740);
        // The content and the bottom grip follow the edge.
        QCOMPARE(d->height() - wBody->geometry().bottom(), iGap);
        QCOMPARE(d->fraSizB->geometry(), QRect(0, iWant - 5, d->width(), 5));
    }

    void topGripKeepsTheBottomEdge() {
        diaTextSkin* d = fFrame("info", wBack.get(), 200, 400);
        // 400 + 200 - 1 = 599, the row that has to stay put while y and height change by opposite
        // amounts.
        const int iBott = d->geometry().bottom();
        fDragEdge(d, 2, -50);
        QCOMPARE(d->height(), 250);
        QCOMPARE(d->y(), 350);
        QCOMPARE(d->geometry().bottom(), iBott);
        // Shorter from the top, then taller again up to the limit.
        fDragEdge(d, 2, 60);
        QCOMPARE(d->height(), 190);
        QCOMPARE(d->geometry().bottom(), iBott);
        // 190 + 400 would be 590; the height stops at 308, and y must stop with it or the bottom
        // edge would move.
        fDragEdge(d, 2, -400);
        QCOMPARE(d->height(), 308);
        QCOMPARE(d->geometry().bottom(), iBott);
    }

    void topGripStopsAtTheTopRow() {
        diaTextSkin* d = fFrame("help", wBack.get(), 900, 100);
        // Made 900 high and shortened to 500, the frame has room to grow, so the next drag is
        // stopped by the top row and not by the height limit.
        fDragEdge(d, d->height() - 2, -400);
        QCOMPARE(d->height(), 500);
        fDragEdge(d, 2, -300);
        QCOMPARE(d->y(), 1);
        // The top edge moves from 100 to 1, and those 99 pixels go to the height: 500 + 99.
        QCOMPARE(d->height(), 599);
        QCOMPARE(d->geometry().bottom(), 599);
        QCOMPARE(d->iY, 1);
    }

    void pressRows_data() {
        QTest::addColumn<int>("iRow");
        QTest::addColumn<bool>("bGrip");
        QTest::newRow("row 5 is the top grip") << 5 << true;
        QTest::newRow("row 6 is the title") << 6 << false;
    }
    void pressRows() {
        QFETCH(int, iRow);
        QFETCH(bool, bGrip);
        diaTextSkin* d = fFrame("info", wBack.get(), 200, 400);
        // Every move event acts: two steps of 10 up.
        drag(d, d->mapToGlobal(QPoint(300, iRow)), {QPoint(0, -10), QPoint(0, -10)});
        QCOMPARE(d->y(), 380);
        // Both rows bring y to 380, so only the height tells a resize from a move.
        QCOMPARE(d->height(), bGrip ? 220 : 200);
        QCOMPARE(d->iY, 380);
    }

    void dragStaysOnTheDesktop() {
        diaTextSkin* d = fFrame("info", wBack.get(), 200, 400);
        drag(d, d->mapToGlobal(QPoint(300, 100)), {QPoint(-3000, -3000)});
        QCOMPARE(d->pos(), QPoint(1, 1));
        drag(d, d->mapToGlobal(QPoint(300, 100)), {QPoint(5000, 5000)});
        // One pixel stays free at the right and the bottom, as at the top left: x is 1345 and the
        // last column covered is 1918 of 0 to 1919.
        QCOMPARE(d->pos(), QPoint(1919 - 574, 1079 - 200));
    }

    void escapeTellsBeforeHiding() {
        diaTextSkin* d = fFrame("help", wBack.get(), 600, 100);
        QList<bool> aSeen;
        connect(d, &diaTextSkin::sClosed, [&]() { aSeen << d->isVisible(); });
        QTest::keyClick(d, Qt::Key_Escape);
        // A single true proves both that the signal came once and that the frame was still visible
        // then.
        QCOMPARE(aSeen, QList<bool>{true});
        QVERIFY(!d->isVisible());
    }

    void otherKeysPassOn() {
        diaTextSkin* d = fFrame("info", wBack.get(), 200, 400);
        testutil::KeySpy oSpy;
        // Qt hands a key event that a widget ignores to its parent, so the spy on the background
        // records just the keys the frame let through.
        wBack->installEventFilter(&oSpy);
        QTest::keyClick(d, Qt::Key_Down);
        QTest::keyClick(d, Qt::Key_I, Qt::ControlModifier);
        QCOMPARE(oSpy.aKeys, (QList<int>{Qt::Key_Down, Qt::Key_I}));
    }
};

DARVO_TEST_MAIN(TestTextFrame)
#include "tst_textframe.moc"
