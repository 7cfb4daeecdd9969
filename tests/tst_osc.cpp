// Show control over OSC on loopback: commands run the members the keys run, invalid packets are
// counted and change nothing, commands wait for a dialog, a flood is applied whole and in order,
// and the state goes back to whoever asked.
#include "Darvo_diaGrid.h"
#include "Darvo_oscCtrl.h"
#include "Darvo_winMain.h"
#include "oscutil.h"
#include "testutil.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QUdpSocket>

#include <lo/lo.h>

#include <cstdlib>
#include <cstring>
#include <thread>

namespace {

// An OSC message: sPath with the int arguments, or one string argument when sText is given.
QByteArray fMess(const char* sPath, const QList<int>& aInts = {}, const char* sText = nullptr) {
    lo_message pMess = lo_message_new();
    for (int i : aInts) lo_message_add_int32(pMess, i);
    if (sText) lo_message_add_string(pMess, sText);
    size_t iSize = 0;
    void* pData = lo_message_serialise(pMess, sPath, nullptr, &iSize);
    QByteArray aMess(static_cast<const char*>(pData), qsizetype(iSize));
    std::free(pData);
    lo_message_free(pMess);
    return aMess;
}

// A bundle of the messages, each led by its size.
QByteArray fBund(const QList<QByteArray>& aMess) {
    QByteArray aBund("#bundle\0\0\0\0\0\0\0\0\1", 16);
    for (const QByteArray& a : aMess) {
        const quint32 iSize = quint32(a.size());
        const char aSize[4] = {char(iSize >> 24), char(iSize >> 16), char(iSize >> 8), char(iSize)};
        aBund += QByteArray(aSize, 4) + a;
    }
    return aBund;
}

QString fShown(const winMain* w) {
    return w->objRow1.text + w->objRow2.text + w->objRow3.text + w->objRow4.text;
}

// What an invalid command must leave as it was.
struct objSeen {
    int iRows, iCurr, iAcce;
    bool bPlay, bShow;
    QString sText;
    bool operator==(const objSeen& o) const {
        return iRows == o.iRows && iCurr == o.iCurr && iAcce == o.iAcce && bPlay == o.bPlay &&
               bShow == o.bShow && sText == o.sText;
    }
};
objSeen fSeen(const winMain* w) {
    return {w->gRows, w->griText->currentRow(), w->gAcce, w->gPlay, w->fraRows->isVisible(), fShown(w)};
}

} // namespace

class TestOsc : public testutil::WindowCase {
    Q_OBJECT

    oscCtrl* osc = nullptr;
    QUdpSocket* peer = nullptr; ///< the show-control computer

    void fSend(const QByteArray& aMess) {
        QCOMPARE(peer->writeDatagram(aMess, QHostAddress::LocalHost, osc->fOscPort()), qint64(aMess.size()));
    }
    // Waits until the program has read and run everything sent so far.
    void fSettle(int iBadd = -1) {
        QTRY_VERIFY(!osc->fOscWait() && !peer->bytesToWrite());
        QTest::qWait(20);
        QTRY_COMPARE(osc->fOscWait(), 0);
        if (iBadd >= 0) QCOMPARE(osc->fOscBadd(), iBadd);
    }

protected:
    void fInit() override {
        WindowCase::fInit();
        QVERIFY(fActivate());
        QList<QStringList> aTitl;
        for (int n = 1; n <= 20; ++n) aTitl << QStringList{QString("Title %1").arg(n)};
        QCOMPARE(testutil::fillTitles(*w, "twenty.txt", aTitl), 0);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->griText));
        osc = new oscCtrl(*w, w);
        QString sFail;
        QVERIFY2(osc->fOscOpen("127.0.0.1", 0, sFail), qPrintable(sFail));
        QVERIFY(osc->fOscPort() != 0);
        peer = new QUdpSocket(w);
        QVERIFY(peer->bind(QHostAddress::LocalHost, 0));
    }

private slots:
    // Next twice shows a title then the empty line, previous the title again; go-to shows the row as a click
    // does; hide hides.
    void commandsAsKeys() {
        fSend(fMess("/darvo/next"));
        fSettle(0);
        QCOMPARE(fShown(w), QString("Title 1"));
        fSend(fMess("/darvo/next"));
        fSettle(0);
        QCOMPARE(fShown(w), QString());
        fSend(fMess("/darvo/prev"));
        fSettle(0);
        QCOMPARE(fShown(w), QString("Title 1"));
        fSend(fMess("/darvo/goto", {14}));
        fSettle(0);
        QCOMPARE(w->griText->currentRow(), 14);
        QCOMPARE(fShown(w), QString("Title 14"));
        fSend(fMess("/darvo/hide"));
        fSettle(0);
        QVERIFY(w->fraRows->isHidden());
        // Hold and release, announced as the display's state.
        QList<bool> aHeld;
        connect(w, &winMain::sDispChan, this,
                [&aHeld](const winMain::objDisp& oDisp) { aHeld << oDisp.bHeld; });
        fSend(fMess("/darvo/hold"));
        fSettle(0);
        QVERIFY(!aHeld.isEmpty() && aHeld.last());
        fSend(fMess("/darvo/hold"));
        fSettle(0);
        QVERIFY(!aHeld.last());
        // Both in one bundle, in their order.
        fSend(fBund({fMess("/darvo/hide"), fMess("/darvo/goto", {3})}));
        fSettle(0);
        QVERIFY(w->fraRows->isVisible());
        QCOMPARE(fShown(w), QString("Title 3"));
    }

    // The timer's commands on a SubRip file, and the speed's limits as with the keys.
    void timerAndSpeed() {
        QCOMPARE(testutil::openTitles(*w, testutil::fixture("timer_six.srt")), 0);
        fSend(fMess("/darvo/timer/pause"));
        fSettle(0);
        QVERIFY(!w->gPlay);
        fSend(fMess("/darvo/timer/start"));
        fSettle(0);
        QVERIFY(w->gPlay);
        fSend(fMess("/darvo/timer/start")); // already running: stays so
        fSettle(0);
        QVERIFY(w->gPlay);
        fSend(fMess("/darvo/timer/jump"));
        fSettle(0);
        QVERIFY(w->gJump > 0);
        fSend(fMess("/darvo/timer/pause"));
        fSettle(0);
        QVERIFY(!w->gPlay);
        for (int n = 0; n < 900; ++n) osc->fOscData(fMess("/darvo/speed/up"));
        fSettle(0);
        QCOMPARE(w->gAcce, 800);
        QCOMPARE(w->labPuls->text(), QString("9.00"));
        for (int n = 0; n < 900; ++n) osc->fOscData(fMess("/darvo/speed/down"));
        fSettle(0);
        QCOMPARE(w->gAcce, -50);
        QCOMPARE(w->labPuls->text(), QString("0.50"));
    }

    // Whatever cannot be taken is counted, changes nothing and raises no dialog.
    void invalidIgnored_data() {
        QTest::addColumn<QByteArray>("aData");
        const QByteArray aNext = fMess("/darvo/next");
        QTest::newRow("unknown address") << fMess("/darvo/nope");
        QTest::newRow("address of another program") << fMess("/cue/1/go");
        QTest::newRow("next with an argument") << fMess("/darvo/next", {1});
        QTest::newRow("go-to without a row") << fMess("/darvo/goto");
        QTest::newRow("go-to with a string") << fMess("/darvo/goto", {}, "3");
        QTest::newRow("go-to with two rows") << fMess("/darvo/goto", {3, 4});
        QTest::newRow("go-to past the end row") << fMess("/darvo/goto", {22});
        QTest::newRow("go-to a negative row") << fMess("/darvo/goto", {-1});
        QTest::newRow("truncated") << aNext.left(aNext.size() - 4);
        QTest::newRow("not padded") << aNext + QByteArray(1, '\0');
        QTest::newRow("no type tags") << QByteArray("/darvo/next\0", 12);
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("bundle with a bad element") << fBund({aNext, fMess("/darvo/nope")});
        QTest::newRow("bundle element past its end") << fBund({aNext}).left(16 + 4 + 8);
        QByteArray aDeep = aNext;
        for (int n = 0; n < 6; ++n) aDeep = fBund({aDeep});
        QTest::newRow("bundles too deep") << aDeep;
        QTest::newRow("larger than any command")
            << fMess("/darvo/goto", {}, QByteArray(9000, 'x').constData());
    }
    void invalidIgnored() {
        QFETCH(QByteArray, aData);
        fSend(fMess("/darvo/next"));
        fSettle(0);
        const objSeen oBefo = fSeen(w);
        QCOMPARE(osc->fOscData(aData), oscCtrl::objOscTake::Ignore);
        fSettle(1);
        // Through the socket as well.
        fSend(aData);
        fSettle(aData.isEmpty() ? -1 : 2);
        QVERIFY(fSeen(w) == oBefo);
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(w->fFileLogxText().contains(
            QString("[Show control] Commands ignored: %1\n").arg(osc->fOscBadd())));
    }

    void ignoredCountPerFile() {
        QCOMPARE(osc->fOscData(QByteArray("junk")), oscCtrl::objOscTake::Ignore);
        QVERIFY(w->fFileLogxText().contains("Commands ignored: 1"));
        QList<QStringList> aTitl{QStringList{"Other"}};
        QCOMPARE(testutil::fillTitles(*w, "other.txt", aTitl), 0);
        QCOMPARE(w->fFileLogxText(), QString());
        // Back to the first file: its own count again, not reset, not the other's.
        QCOMPARE(osc->fOscData(QByteArray("junk")), oscCtrl::objOscTake::Ignore);
        QCOMPARE(testutil::fillTitles(*w, "twenty.txt", {QStringList{"T"}}), 0);
        QVERIFY(w->fFileLogxText().contains("Commands ignored: 1\n"));
    }

    // Sent while the edit dialog is open, commands wait for it and then run in their order.
    void waitForDialog() {
        fSend(fMess("/darvo/goto", {4}));
        fSettle(0);
        bool bSeen = false;
        testutil::onModal([&](QWidget* pModal) {
            fSend(fMess("/darvo/next"));
            fSend(fMess("/darvo/next"));
            QElapsedTimer tWait;
            tWait.start();
            while (osc->fOscWait() < 2 && tWait.elapsed() < 2000) QCoreApplication::processEvents();
            bSeen = osc->fOscWait() == 2 && w->griText->currentRow() == 4;
            pModal->close();
            return true;
        });
        w->fGridEditButt();
        QVERIFY(bSeen);
        fSettle(0);
        // Title 4 was shown: the empty line, then title 5.
        QCOMPARE(w->griText->currentRow(), 5);
        QCOMPARE(fShown(w), QString("Title 5"));
    }

    // A flood sent within a second is applied whole and in its order.
    void floodInOrder() {
        QList<QStringList> aTitl;
        for (int n = 1; n <= 5001; ++n) aTitl << QStringList{QString("T%1").arg(n)};
        QCOMPARE(testutil::fillTitles(*w, "many.txt", aTitl), 0);
        QList<int> aRows;
        connect(w, &winMain::sDispChan, this, [&aRows](const winMain::objDisp& oDisp) {
            if (oDisp.iRows > 0 && (aRows.isEmpty() || aRows.last() != oDisp.iRows)) aRows << oDisp.iRows;
        });
        // From another thread, as another computer sends: the window reads while it draws.
        const QByteArray aNext = fMess("/darvo/next");
        const quint16 iPort = osc->fOscPort();
        // Ten a millisecond: the whole flood within about a second.
        std::thread oSend(oscutil::fFlood, iPort, aNext, 10000);
        // The window reads and steps meanwhile; the sender ends by itself. A lost command would
        // leave the count short for good, so the wait has a bound.
        QElapsedTimer tWait;
        tWait.start();
        while (osc->fOscDone() < 10000 && tWait.elapsed() < 100000) QTest::qWait(10);
        oSend.join();
        QCOMPARE(osc->fOscDone(), 10000);
        QCOMPARE(osc->fOscBadd(), 0);
        QCOMPARE(w->gRows, 5000);
        QCOMPARE(fShown(w), QString());
        QCOMPARE(aRows.size(), 5000);
        for (int n = 0; n < aRows.size(); ++n) QCOMPARE(aRows[n], n + 1);
    }

    // Whoever queried gets the state at once and after every change of the display.
    void queryThenStep() {
        QList<QByteArray> aRepl;
        connect(peer, &QUdpSocket::readyRead, this, [&]() {
            while (peer->hasPendingDatagrams()) {
                QByteArray a(int(peer->pendingDatagramSize()), '\0');
                peer->readDatagram(a.data(), a.size());
                aRepl << a;
            }
        });
        fSend(fMess("/darvo/query"));
        QTRY_COMPARE(aRepl.size(), 1);
        fSend(fMess("/darvo/next"));
        QTRY_VERIFY(aRepl.size() >= 2);
        int iRslt = 0;
        lo_message pMess = lo_message_deserialise(aRepl.last().data(), size_t(aRepl.last().size()), &iRslt);
        QVERIFY(pMess);
        QCOMPARE(QByteArray(aRepl.last().constData()), QByteArray("/darvo/state"));
        QCOMPARE(QByteArray(lo_message_get_types(pMess)), QByteArray("iiifssss"));
        lo_arg** aArgv = lo_message_get_argv(pMess);
        // Arguments are packed as they came: copied out, not read in place.
        auto fInt = [aArgv](int i) {
            qint32 iValu = 0;
            std::memcpy(&iValu, static_cast<const void*>(aArgv[i]), sizeof iValu);
            return iValu;
        };
        QCOMPARE(fInt(0), 1); // row
        QCOMPARE(fInt(1), 1); // shown
        QCOMPARE(fInt(2), 0); // not playing
        float fSpee = 0;
        std::memcpy(&fSpee, static_cast<const void*>(aArgv[3]), sizeof fSpee);
        QCOMPARE(fSpee, 1.0f);
        QCOMPARE(QString::fromUtf8(reinterpret_cast<const char*>(aArgv[4])), QString("Title 1"));
        lo_message_free(pMess);
        // The same state announced again sends nothing more.
        const int iSent = aRepl.size();
        w->fRowsDispAnno();
        QTest::qWait(50);
        QCOMPARE(aRepl.size(), iSent);
    }

    // Only an address of this machine by default, and a port in use is a reason, not a crash.
    void listenFailure() {
        oscCtrl oOthe(*w);
        QString sFail;
        QVERIFY(!oOthe.fOscOpen("127.0.0.1", osc->fOscPort(), sFail));
        QVERIFY(!sFail.isEmpty());
        QVERIFY(!oOthe.fOscOpen("not an address", 0, sFail));
        QVERIFY(sFail.contains("not an address"));
    }
};

DARVO_TEST_MAIN(TestOsc)
#include "tst_osc.moc"
