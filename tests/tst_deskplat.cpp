// The window system the program asks for: X (XWayland) where a Wayland and an X display are both
// offered, whatever platform is named respected, and a clear end where there is no display at all.
#include "Darvo_deskPlat.h"
#include "testutil.h"

#include <QProcess>

class TestDeskPlat : public testutil::TestCase {
    Q_OBJECT

private slots:
    void choice_data() {
        QTest::addColumn<QByteArray>("sWayl");
        QTest::addColumn<QByteArray>("sDisp");
        QTest::addColumn<QByteArray>("sPlat");
        QTest::addColumn<QByteArray>("sChoo");
        QTest::addColumn<bool>("bNone");
        QTest::newRow("wayland_with_xwayland_runs_on_x")
            << QByteArray("wayland-0") << QByteArray(":0") << QByteArray() << QByteArray("xcb") << false;
        QTest::newRow("named_wayland_respected")
            << QByteArray("wayland-0") << QByteArray(":0") << QByteArray("wayland") << QByteArray() << false;
        QTest::newRow("named_xcb_respected")
            << QByteArray("wayland-0") << QByteArray(":0") << QByteArray("xcb") << QByteArray() << false;
        QTest::newRow("wayland_only_left_to_qt")
            << QByteArray("wayland-0") << QByteArray() << QByteArray() << QByteArray() << false;
        QTest::newRow("x_only_left_to_qt")
            << QByteArray() << QByteArray(":1") << QByteArray() << QByteArray() << false;
        QTest::newRow("no_display_at_all")
            << QByteArray() << QByteArray() << QByteArray() << QByteArray() << true;
        QTest::newRow("no_display_but_offscreen_named")
            << QByteArray() << QByteArray() << QByteArray("offscreen") << QByteArray() << false;
    }
    void choice() {
        QFETCH(QByteArray, sWayl);
        QFETCH(QByteArray, sDisp);
        QFETCH(QByteArray, sPlat);
        QFETCH(QByteArray, sChoo);
        QFETCH(bool, bNone);
        QCOMPARE(fPlatChoo(sWayl, sDisp, sPlat), sChoo);
        QCOMPARE(fPlatNone(sWayl, sDisp, sPlat), bNone);
    }

    // The program itself, started with no display: the one line and status 1, not Qt's abort.
    void programWithoutDisplay() {
        QProcess oProc;
        QProcessEnvironment oEnv = QProcessEnvironment::systemEnvironment();
        for (const char* s : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) oEnv.remove(s);
        oProc.setProcessEnvironment(oEnv);
        oProc.start(QCoreApplication::applicationDirPath() + "/../darvo", QStringList());
        QVERIFY(oProc.waitForFinished(30000));
        QCOMPARE(oProc.exitStatus(), QProcess::NormalExit);
        QCOMPARE(oProc.exitCode(), 1);
        QCOMPARE(oProc.readAllStandardError(), QByteArray(kPlatNoneMess) + '\n');
    }
};

DARVO_TEST_MAIN(TestDeskPlat)
#include "tst_deskplat.moc"
