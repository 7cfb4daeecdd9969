// The spectators' feed from the operator's side: Ctrl+W starts darvo-feed and shows its frame,
// display changes reach the phones once each, a held picture is kept, a feed that cannot start
// is one line in the frame, and a feed that stops reading never holds the show.
#include "Darvo_diaFeed.h"
#include "Darvo_diaGrid.h"
#include "Darvo_diaSkin.h"
#include "Darvo_winMain.h"
#include "feedutil.h"
#include "testutil.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QSettings>
#include <QTcpServer>

using feedutil::feedView;

namespace {

void fPress(int iKey, Qt::KeyboardModifiers qMods = Qt::NoModifier) {
    QWidget* pFocus = QApplication::focusWidget();
    QVERIFY2(pFocus, "nothing has the keyboard focus");
    QTest::keyClick(pFocus, Qt::Key(iKey), qMods);
}

void fSettings(int iPort) {
    QSettings oSett("darvo", "darvo");
    oSett.setValue("feed/host", "127.0.0.1");
    oSett.setValue("feed/port", iPort);
}

QUrl fSock(const QString& sAddr) {
    QUrl qUrl(sAddr);
    qUrl.setScheme("ws");
    qUrl.setPath("/ws");
    return qUrl;
}

} // namespace

class TestFeedCtrl : public testutil::WindowCase {
    Q_OBJECT

protected:
    void fInit() override {
        WindowCase::fInit();
        QVERIFY(fActivate());
        diaFeed::gFeedProg = feedutil::feedPath();
        QSettings("darvo", "darvo").clear();
        fSettings(0);
        testutil::answerSettings();
        QVERIFY(w->fFileOpen(testutil::fixture("step_four.txt")));
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->griText));
    }

private slots:
    // Off until asked: no process, no frame, nothing remembered.
    void offByDefault() {
        fPress(Qt::Key_Down);
        QVERIFY(!w->objFeed);
        QVERIFY(!QSettings("darvo", "darvo").contains("feed/on"));
    }

    // Ctrl+W: the feed starts, its frame shows the address, its QR code and the viewers; the
    // display's changes reach a phone; Ctrl+W again stops it.
    void keyStartsAndStops() {
        fPress(Qt::Key_W, Qt::ControlModifier);
        QVERIFY(w->objFeed);
        QVERIFY(w->objFeed->diaFram && w->objFeed->diaFram->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(w->objFeed->gFeedAddr.startsWith("http://127.0.0.1:"), 10000);
        QCOMPARE(w->objFeed->labAddr->text(), w->objFeed->gFeedAddr);
        QVERIFY(!w->objFeed->labCode->pixmap().isNull());
        QVERIFY(QSettings("darvo", "darvo").value("feed/on").toBool());
        testutil::screenShot("feed_frame");

        feedView oView;
        oView.fOpen(fSock(w->objFeed->gFeedAddr));
        QTRY_COMPARE_WITH_TIMEOUT(oView.fSeqs().size(), 1, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(w->objFeed->gFeedView, 1, 5000);
        QCOMPARE(w->objFeed->labView->text(), QString("Viewers: 1"));

        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->griText));
        fPress(Qt::Key_Down);
        QTRY_COMPARE_WITH_TIMEOUT(oView.fLast().value("lines").toArray().at(0).toString(), w->objRow1.text,
                                  5000);
        QVERIFY(!w->objRow1.text.isEmpty());
        // Hidden by the operator: the phones go dark too.
        fPress(Qt::Key_X);
        QTRY_COMPARE_WITH_TIMEOUT(oView.fLast().value("lines").toArray().size(), 0, 5000);

        fPress(Qt::Key_W, Qt::ControlModifier);
        QVERIFY(!w->objFeed->fFeedOnxx());
        QVERIFY(!w->objFeed->diaFram->isVisible());
        QTRY_COMPARE_WITH_TIMEOUT(oView.qSock.state(), QAbstractSocket::UnconnectedState, 5000);
        QVERIFY(!QSettings("darvo", "darvo").value("feed/on").toBool());
    }

    // The same state twice is sent once; a held picture keeps the phones' picture as it is.
    void onceEachAndHeld() {
        w->fFeedTogg();
        QTRY_VERIFY_WITH_TIMEOUT(!w->objFeed->gFeedAddr.isEmpty(), 10000);
        feedView oView;
        oView.fOpen(fSock(w->objFeed->gFeedAddr));
        QTRY_COMPARE_WITH_TIMEOUT(oView.fSeqs().size(), 1, 5000);
        for (int i = 0; i < 5; ++i) w->fRowsDispAnno();
        winMain::objDisp oDisp = w->fRowsDisp();
        oDisp.aText[0] = "held back";
        oDisp.bHeld = true;
        emit w->sDispChan(oDisp);
        oDisp.aText[0] = "after the hold";
        oDisp.bHeld = false;
        emit w->sDispChan(oDisp);
        QTRY_COMPARE_WITH_TIMEOUT(oView.fSeqs().size(), 2, 5000);
        QTest::qWait(200);
        QCOMPARE(oView.fSeqs().size(), 2);
        QCOMPARE(oView.fLast().value("lines").toArray().at(0).toString(), QString("after the hold"));
    }

    // The line the feed reads: the four texts and the projected lines; none for a hidden display;
    // a line of a million characters cut to what the feed keeps.
    void jsonLine() {
        winMain::objDisp oDisp;
        oDisp.aText = {"<i>a</i>", "b \"c\"", "", ""};
        oDisp.aLine = {true, false, false, false};
        QCOMPARE(
            diaFeed::fFeedJson(oDisp),
            QByteArray(
                "{\"lines\":[\"<i>a</i>\",\"b \\\"c\\\"\",\"\",\"\"],\"shown\":[true,false,false,false]}"));
        oDisp.bShow = false;
        QCOMPARE(diaFeed::fFeedJson(oDisp), QByteArray("{\"lines\":[],\"shown\":[]}"));
        oDisp.bShow = true;
        oDisp.aText[0] = QString(1000000, 'x');
        QVERIFY(diaFeed::fFeedJson(oDisp).size() < 5000);
    }

    // A port taken: one clear line in the frame, no box, the show goes on.
    void portTakenIsOneLine() {
        QTcpServer qTake;
        QVERIFY(qTake.listen(QHostAddress::LocalHost, 0));
        fSettings(qTake.serverPort());
        fPress(Qt::Key_W, Qt::ControlModifier);
        QTRY_VERIFY_WITH_TIMEOUT(
            w->objFeed->labStat->text().startsWith("The feed could not start: 127.0.0.1:"), 10000);
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(w->objFeed->gFeedAddr.isEmpty());
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->griText));
        fPress(Qt::Key_Down);
        QVERIFY(!w->objRow1.text.isEmpty());
    }

    // A feed that never reads its input: the queue stays bounded and each change costs nothing.
    void stalledFeedNeverHolds() {
        const QString sProg = testutil::scratchPath("stalled-feed");
        testutil::writeFile(sProg, "#!/bin/sh\necho port 1\nexec sleep 60\n");
        QFile::setPermissions(sProg, QFile::permissions(sProg) | QFileDevice::ExeOwner);
        diaFeed::gFeedProg = sProg;
        w->fFeedTogg();
        QTRY_VERIFY_WITH_TIMEOUT(!w->objFeed->gFeedAddr.isEmpty(), 10000);
        winMain::objDisp oDisp = w->fRowsDisp();
        QElapsedTimer qTime;
        qTime.start();
        for (int i = 0; i < 20000; ++i) {
            oDisp.aText[0] = QString("state %1 ").arg(i) + QString(100, 'x');
            emit w->sDispChan(oDisp);
            if (i % 1000 == 0) QCoreApplication::processEvents();
        }
        QVERIFY2(qTime.elapsed() < 20000, "the changes waited for the feed");
        QVERIFY(w->objFeed->fFeedWait() <= diaFeed::gFeedQueu + 200);
        w->fFeedTogg();
        QVERIFY(!w->objFeed->fFeedOnxx());
    }
};

DARVO_TEST_MAIN(TestFeedCtrl)
#include "tst_feedctrl.moc"
