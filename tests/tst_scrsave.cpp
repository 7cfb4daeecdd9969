// The screen-saver hold: from a title file loaded until a reset or the end of the program, the
// desktop's org.freedesktop.ScreenSaver (here a fake one on a private bus) holds the saver off,
// and the X server's own saver (the screen-saver extension) stays suspended.
#include "Darvo_scrSave.h"
#include "Darvo_winMain.h"
#include "testutil.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QMutex>
#include <QProcess>
#include <QThread>

#include <X11/Xlib.h>
#include <X11/extensions/scrnsaver.h>

namespace {

// The desktop's service as the program sees it, living in a thread of its own, so that the call
// the program waits for at its end is answered while the test's thread waits.
class FakeSaver : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")

public:
    QStringList fCalls() {
        QMutexLocker oLock(&oMute);
        return sCall;
    }

public slots:
    uint Inhibit(const QString& sAppl, const QString& sWhy) {
        QMutexLocker oLock(&oMute);
        sCall << QString("Inhibit %1: %2").arg(sAppl, sWhy);
        return ++iCook;
    }
    void UnInhibit(uint iCookie) {
        QMutexLocker oLock(&oMute);
        sCall << QString("UnInhibit %1").arg(iCookie);
    }

private:
    QMutex oMute;
    QStringList sCall;
    uint iCook = 40;
};

// Saver state from a connection of the test's own: ScreenSaverOn once it has started.
int fXssState(Display* pDisp) {
    XScreenSaverInfo* pInfo = XScreenSaverAllocInfo();
    XScreenSaverQueryInfo(pDisp, DefaultRootWindow(pDisp), pInfo);
    const int iStat = pInfo->state;
    XFree(pInfo);
    return iStat;
}

} // namespace

class TestScrSave : public testutil::WindowCase {
    Q_OBJECT

    QProcess oBus;
    QThread oThre;
    FakeSaver* oFake = nullptr;
    const QString sHeld = QString("Inhibit Darvo: Surtitles on screen");

    void fLoad(const char* sName) {
        QCOMPARE(testutil::fillTitles(*w, sName, {{"One"}, {"Two"}}), 0);
        QVERIFY(w->gWork);
    }

private slots:
    void initTestCase() {
        // A bus of the test's own: the program's connection is made at its first use, below.
        oBus.start("dbus-daemon", {"--session", "--nofork", "--print-address=1"});
        QVERIFY2(oBus.waitForStarted(), "dbus-daemon is missing (scripts/setup-deps.sh --tests)");
        QVERIFY(oBus.waitForReadyRead(10000));
        const QByteArray sAddr = oBus.readLine().trimmed();
        QVERIFY(!sAddr.isEmpty());
        qputenv("DBUS_SESSION_BUS_ADDRESS", sAddr);
        oFake = new FakeSaver;
        oFake->moveToThread(&oThre);
        connect(&oThre, &QThread::finished, oFake, &QObject::deleteLater);
        oThre.start();
        QDBusConnection oServ = QDBusConnection::connectToBus(QString::fromLatin1(sAddr), "fake");
        QVERIFY(oServ.isConnected());
        QVERIFY(oServ.registerObject("/org/freedesktop/ScreenSaver", oFake, QDBusConnection::ExportAllSlots));
        QVERIFY(oServ.registerService("org.freedesktop.ScreenSaver"));
        QVERIFY(QDBusConnection::sessionBus().isConnected());
    }
    void cleanupTestCase() {
        QDBusConnection::disconnectFromBus("fake");
        oThre.quit();
        oThre.wait();
        oBus.kill();
        oBus.waitForFinished();
    }

    // One hold from the load on, released by a reset; the next title shown holds again, and the
    // end of the program (the window destroyed after the event loop) releases it.
    void busHoldUntilResetAndQuit() {
        const int iBase = oFake->fCalls().size();
        auto fSince = [&]() { return oFake->fCalls().mid(iBase); };
        w->fScrSaveHook();
        QTest::qWait(200);
        QCOMPARE(fSince(), QStringList());
        fLoad("one.txt");
        QTRY_COMPARE(fSince(), QStringList{sHeld});
        // Read again with other settings: still the one hold.
        w->fFileReadType();
        QTest::qWait(300);
        QCOMPARE(fSince(), QStringList{sHeld});
        const QString sCook = QString::number(40 + iBase / 2 + 1);

        testutil::answerModal("Yes");
        w->fClearGrid();
        QTRY_COMPARE(fSince(), (QStringList{sHeld, "UnInhibit " + sCook}));
        // The show goes on after the reset: the first title shown holds the saver off again.
        w->fButtNext();
        QTRY_COMPARE(fSince().size(), 3);
        QCOMPARE(fSince()[2], sHeld);
        // Another file opened: its reset lets go, its load holds again.
        fLoad("two.txt");
        QTRY_COMPARE(fSince().size(), 5);
        QCOMPARE(fSince()[3], QString("UnInhibit %1").arg(sCook.toInt() + 1));
        QCOMPARE(fSince()[4], sHeld);
        delete w;
        w = nullptr;
        // Waited for by the program's end itself: no event loop runs in between.
        QCOMPARE(fSince().size(), 6);
        QCOMPARE(fSince()[5], QString("UnInhibit %1").arg(sCook.toInt() + 2));
    }

    // A reset answered No keeps the hold; without the hook nothing is ever asked.
    void busNoHoldWithoutHookOrOnNo() {
        const int iBase = oFake->fCalls().size();
        fLoad("one.txt");
        QTest::qWait(300);
        QCOMPARE(oFake->fCalls().size(), iBase);
        delete w;
        w = new winMain;
        w->show();
        w->fScrSaveHook();
        fLoad("one.txt");
        QTRY_COMPARE(oFake->fCalls().size(), iBase + 1);
        testutil::answerModal("No");
        w->fClearGrid();
        QTest::qWait(300);
        QCOMPARE(oFake->fCalls().size(), iBase + 1);
    }

    // A bus without the service: the hold's call fails quietly, no box, and the reset and the end
    // ask nothing more of the bus; once the service is back the next load holds it.
    void busWithoutService() {
        QDBusConnection oServ =
            QDBusConnection::connectToBus(qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS"), "fake");
        QVERIFY(oServ.unregisterService("org.freedesktop.ScreenSaver"));
        const int iBase = oFake->fCalls().size();
        w->fScrSaveHook();
        fLoad("one.txt");
        auto* oSave = w->findChild<scrSave*>();
        QVERIFY(oSave && oSave->fHeld());
        QTest::qWait(300);
        testutil::answerModal("Yes");
        w->fClearGrid();
        QVERIFY(!oSave->fHeld());
        QVERIFY(oServ.registerService("org.freedesktop.ScreenSaver"));
        fLoad("two.txt");
        QTRY_COMPARE(oFake->fCalls().mid(iBase), QStringList{sHeld});
    }

    // The X server's saver, set to start after one idle second, stays off while a file is loaded.
    void xssSuspendedWhileLoaded() {
        Display* pDisp = XOpenDisplay(nullptr);
        QVERIFY(pDisp);
        int iEven = 0, iErro = 0;
        QVERIFY(XScreenSaverQueryExtension(pDisp, &iEven, &iErro));
        XSetScreenSaver(pDisp, 1, 1, DontPreferBlanking, AllowExposures);
        XSync(pDisp, False);
        QTRY_COMPARE(fXssState(pDisp), ScreenSaverOn);

        w->fScrSaveHook();
        fLoad("one.txt");
        XForceScreenSaver(pDisp, ScreenSaverReset);
        XSync(pDisp, False);
        QCOMPARE(fXssState(pDisp), ScreenSaverOff);
        // Three times the saver's delay without it starting: no condition to wait for here.
        QTest::qWait(3000);
        QCOMPARE(fXssState(pDisp), ScreenSaverOff);

        testutil::answerModal("Yes");
        w->fClearGrid();
        QTRY_COMPARE(fXssState(pDisp), ScreenSaverOn);
        XCloseDisplay(pDisp);
    }
};

DARVO_TEST_MAIN(TestScrSave)
#include "tst_scrsave.moc"
