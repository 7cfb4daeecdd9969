// Titles on a screen of their own: the choice of screen (a table of screen descriptions), Ctrl+P on
// one and on two monitors, the display's limits and test card on the projector, the preview, hold,
// a projector unplugged during playback and plugged back, the remembered choice and the command line.
// The two-monitor functions run under tests/xserver.sh --monitors (CTest's tst_titl_monitors): an
// operator's LAPTOP 1920x1080 at 0,0 and a PROJ 1280x720 at 1920,0.
#include "Darvo_diaGrid.h"
#include "Darvo_diaSkin.h"
#include "Darvo_titlPrev.h"
#include "Darvo_titlScre.h"
#include "Darvo_titlWind.h"
#include "Darvo_winMain.h"
#include "testutil.h"

#include <QLabel>
#include <QMainWindow>
#include <QProcess>
#include <QScreen>
#include <QSpinBox>

namespace {

const QRect qLapt(0, 0, 1920, 1080);
const QRect qProj(1920, 0, 1280, 720);

// What X shows in the desktop's rectangle qRect, as the audience or the operator sees it.
QImage fGrab(const QRect& qRect) {
    QCoreApplication::processEvents();
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, qRect.x(), qRect.y(), qRect.width(), qRect.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// Pixels of white title ink in qImag, outside qSkip (in the image's coordinates).
int fInk(const QImage& qImag, const QRect& qSkip = QRect()) {
    int iInk = 0;
    for (int y = 0; y < qImag.height(); ++y)
        for (int x = 0; x < qImag.width(); ++x)
            if (qGray(qImag.pixel(x, y)) > 160 && !qSkip.contains(x, y)) ++iInk;
    return iInk;
}

bool fTwoScreens() {
    return QGuiApplication::screens().size() >= 2;
}

// xrandr on the test's own X server: PROJ unplugged (false) or plugged back (true).
void fPlug(bool bPlug) {
    const QStringList aArgu = bPlug ? QStringList{"--setmonitor", "PROJ", "1280/338x720/190+1920+0", "none"}
                                    : QStringList{"--delmonitor", "PROJ"};
    QCOMPARE(QProcess::execute("xrandr", aArgu), 0);
}

objScreIden fIden(const char* sName, const char* sManu, const char* sMode, const char* sSeri) {
    objScreIden oIden;
    oIden.sName = sName;
    oIden.sManu = sManu;
    oIden.sMode = sMode;
    oIden.sSeri = sSeri;
    return oIden;
}

} // namespace

Q_DECLARE_METATYPE(objScreIden)
using objScreList = std::vector<objScreIden>;
Q_DECLARE_METATYPE(objScreList)

class TestTitl : public testutil::WindowCase {
    Q_OBJECT

    QString sConf; ///< the user's configuration folder, where the choice is remembered

    bool bTwo = false; ///< the server has the two monitors

    void fInit() override {
        titlScre::fIdenWrit(objScreIden()); // every function starts with nothing remembered
        testutil::WindowCase::fInit();
    }

    // A function that failed half-way leaves the projector as it was at the start for the next.
    void fClean() override {
        testutil::WindowCase::fClean();
        if (!bTwo) return;
        const auto fThere = [] {
            for (const QScreen* pScre : QGuiApplication::screens())
                if (pScre->name() == "PROJ" && pScre->geometry() == qProj) return true;
            return false;
        };
        if (fThere()) return;
        QProcess::execute("xrandr", {"--delmonitor", "PROJ"});
        QTest::qWait(200);
        fPlug(true);
        QTRY_VERIFY(fThere());
    }

    void fKey(int iKey, Qt::KeyboardModifiers qMods = Qt::NoModifier) {
        QTest::keyClick(w->winWind, Qt::Key(iKey), qMods);
        QCoreApplication::processEvents();
    }

    void fNeedTwo() {
        if (!fTwoScreens()) QSKIP("needs two monitors: run by tst_titl_monitors");
    }

    void fFill(const QString& sName = "titl.txt") {
        testutil::fillTitles(*w, sName,
                             {{"FIRST TITLE WITH INK", "second line"}, {"NEXT TITLE", ""}, {"third"}});
    }

private slots:
    void initTestCase() {
        sConf = testutil::scratchPath("config");
        qputenv("XDG_CONFIG_HOME", sConf.toLocal8Bit());
        bTwo = fTwoScreens();
    }

    // ---- the choice of screen, over descriptions alone ----

    void screenFind_data() {
        QTest::addColumn<objScreList>("aScre");
        QTest::addColumn<objScreIden>("oIden");
        QTest::addColumn<int>("iFind");
        const objScreIden oLapt = fIden("eDP-1", "BOE", "0x0a1c", "");
        const objScreIden oProj = fIden("HDMI-1", "EPSON", "EB-L1", "X5K123");
        const objScreIden oMoved = fIden("DP-2", "EPSON", "EB-L1", "X5K123");
        const objScreIden oTwin1 = fIden("HDMI-1", "ACME", "P1", "");
        const objScreIden oTwin2 = fIden("HDMI-2", "ACME", "P1", "");
        QTest::newRow("the same screen") << objScreList{oLapt, oProj} << oProj << 1;
        QTest::newRow("screens reordered") << objScreList{oProj, oLapt} << oProj << 0;
        QTest::newRow("projector missing") << objScreList{oLapt} << oProj << -1;
        QTest::newRow("projector on another output") << objScreList{oLapt, oMoved} << oProj << 1;
        QTest::newRow("two alike: by output") << objScreList{oLapt, oTwin1, oTwin2} << oTwin2 << 2;
        QTest::newRow("alike without serial, on another output")
            << objScreList{oLapt, oTwin2} << oTwin1 << -1;
        QTest::newRow("another model on the same output")
            << objScreList{oLapt, fIden("HDMI-1", "EPSON", "EB-X9", "")}
            << fIden("HDMI-1", "EPSON", "EB-L1", "") << -1;
        QTest::newRow("nothing remembered")
            << objScreList{oLapt, fIden("", "", "", "")} << objScreIden() << -1;
    }
    void screenFind() {
        QFETCH(objScreList, aScre);
        QFETCH(objScreIden, oIden);
        QFETCH(int, iFind);
        QCOMPARE(fScreFind(aScre, oIden), iFind);
    }

    void screenRound_data() {
        QTest::addColumn<int>("iCount");
        QTest::addColumn<int>("iPrim");
        QTest::addColumn<QList<int>>("aRoun");
        QTest::newRow("one screen") << 1 << 0 << QList<int>{0, 0};
        QTest::newRow("two") << 2 << 0 << QList<int>{0, 1, 0};
        QTest::newRow("three, primary first") << 3 << 0 << QList<int>{0, 1, 2, 0};
        QTest::newRow("three, primary second") << 3 << 1 << QList<int>{1, 0, 2, 1};
    }
    void screenRound() {
        QFETCH(int, iCount);
        QFETCH(int, iPrim);
        QFETCH(QList<int>, aRoun);
        for (int i = 0; i + 1 < aRoun.size(); ++i) QCOMPARE(fScreNext(iCount, iPrim, aRoun[i]), aRoun[i + 1]);
    }

    void screenPick_data() {
        QTest::addColumn<QString>("sArgu");
        QTest::addColumn<int>("iPick");
        QTest::newRow("name") << "PROJ" << 1;
        QTest::newRow("name, other case") << "proj" << 1;
        QTest::newRow("number") << "2" << 1;
        QTest::newRow("number 1") << "1" << 0;
        QTest::newRow("number too high") << "3" << -1;
        QTest::newRow("number 0") << "0" << -1;
        QTest::newRow("unknown name") << "TV" << -1;
        QTest::newRow("empty") << "" << -1;
    }
    void screenPick() {
        QFETCH(QString, sArgu);
        QFETCH(int, iPick);
        QCOMPARE(fScrePick({fIden("LAPTOP", "", "", ""), fIden("PROJ", "", "", "")}, sArgu), iPick);
    }

    // ---- one screen ----

    // Ctrl+P does nothing but say so; the display stays as it was.
    void oneScreenStays() {
        if (fTwoScreens()) QSKIP("needs one screen: run by tst_titl");
        fFill();
        fKey(Qt::Key_Down);
        const QRect qFram = w->fraRows->geometry();
        fKey(Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(w->fRowsPare(), w->winWind);
        QCOMPARE(w->fraRows->geometry(), qFram);
        QCOMPARE(QSize(w->objWind.widt, w->objWind.heig), QSize(1920, 1080));
        const QLabel* lab = nullptr;
        for (const QLabel* pLabe : w->winWind->findChildren<QLabel*>())
            if (pLabe->isVisible() && pLabe->text() == w->fL("fTitlOnly")) lab = pLabe;
        QVERIFY(lab);
        QCOMPARE(lab->styleSheet(), w->gPulsStyl);
        QVERIFY(lab->geometry().intersects(w->fraMenu->geometry())); // where the jump label is
        QTRY_VERIFY_WITH_TIMEOUT(!lab->isVisible(), 4000);
        QVERIFY(!w->titlCtrl->fAway());
    }

    // ---- two monitors ----

    // The titles go to PROJ: its window, the display's limits, the test card, the statistics; the
    // title's ink is on PROJ and in the preview, and nowhere else on the operator's screen.
    void ctrlPMovesTitles() {
        fNeedTwo();
        testutil::fillTitles(
            *w, "titl.txt",
            {{"FIRST TITLE WITH INK", "second line"}, {"<cue 2> <i>NEXT</i> TITLE", ""}, {"third"}});
        const QImage qBefo = fGrab(qProj);
        fKey(Qt::Key_P, Qt::ControlModifier);
        QVERIFY(w->titlCtrl->fAway());
        titlWind* wTitl = w->titlCtrl->fWind();
        QCOMPARE(w->fRowsPare(), static_cast<QWidget*>(wTitl));
        QTRY_COMPARE(wTitl->geometry(), qProj);
        QCOMPARE(QSize(w->objWind.widt, w->objWind.heig), QSize(1280, 720));
        QCOMPARE(w->objWind.basW, 1278);
        QCOMPARE(w->spiRowsDimH->maximum(), 1278);
        QCOMPARE(QSize(w->objOper.widt, w->objOper.heig), QSize(1920, 1080));
        QVERIFY(w->fraRows->iX >= 1 && w->fraRows->iX + w->fraRows->iW < 1280);
        QVERIFY(w->fraRows->iY >= 1 && w->fraRows->iY + w->fraRows->iH < 720);
        // The operator's screen says where the titles went.
        bool bNote = false;
        for (const QLabel* lab : w->winWind->findChildren<QLabel*>())
            bNote |= lab->isVisible() && lab->text() == w->fL("fTitlScre").arg("PROJ");
        QVERIFY(bNote);

        fKey(Qt::Key_Down);
        QTRY_VERIFY(fInk(fGrab(qProj)) > 100);
        QVERIFY(fGrab(qProj) != qBefo);
        titlPrev* wPrev = w->titlCtrl->fPrev();
        QCOMPARE(wPrev->fNext(), QString("NEXT TITLE")); // in grey under the copy
        const QRect qPrev(wPrev->mapTo(w->winWind, wPrev->fPict().topLeft()), wPrev->fPict().size());
        QCOMPARE(qPrev.size(), QSize(956, 538)); // 1280 x 720 within 1918 x 538, in proportion
        // The display's place in the copy: its ink comes and goes with the display's (the note
        // "Titles screen: PROJ" stands lower, in the copy's middle).
        const double dScal = qPrev.width() / 1280.0;
        const QRect qFram = w->fraRows->geometry();
        const QRect qCopy(qPrev.x() + int(qFram.x() * dScal), qPrev.y() + int(qFram.y() * dScal),
                          int(qFram.width() * dScal), int(qFram.height() * dScal));
        QVERIFY(qCopy.bottom() < qPrev.center().y() - 20);
        QTRY_VERIFY(fInk(fGrab(qCopy)) > 20);
        fKey(Qt::Key_X);
        QTRY_COMPARE(fInk(fGrab(qCopy)), 0);
        QCOMPARE(fInk(fGrab(qProj)), 0);
        fKey(Qt::Key_X);
        QTRY_VERIFY(fInk(fGrab(qCopy)) > 20);
        // The band where the display stood has no ink but in the preview.
        QTRY_COMPARE(fInk(fGrab(QRect(0, 0, 1920, 200)), qPrev.adjusted(-1, -1, 1, 30)), 0);

        // The test card is the projector's, and so are the statistics.
        fKey(Qt::Key_T, Qt::ControlModifier);
        QCOMPARE(int(w->labTestHori.size()), 720 / 20 + 1);
        QCOMPARE(w->labTestVert.back()->geometry(), QRect(1279, 0, 1, 720));
        QCOMPARE(w->labTestHori.front()->parentWidget(), static_cast<QWidget*>(wTitl));
        QVERIFY(w->labTestHori.front()->isVisible());
        w->fShedStatShow();
        QCOMPARE(w->labScreSize->text(), QString("Screen size = 1280,720"));
        w->fShedStatShow();
        fKey(Qt::Key_T, Qt::ControlModifier);

        // And back: everything as on one screen.
        fKey(Qt::Key_P, Qt::ControlModifier);
        QVERIFY(!w->titlCtrl->fAway());
        QCOMPARE(w->fRowsPare(), w->winWind);
        QCOMPARE(QSize(w->objWind.widt, w->objWind.heig), QSize(1920, 1080));
        QCOMPARE(int(w->labTestHori.size()), 1080 / 20 + 1);
        QCOMPARE(w->labTestHori.front()->parentWidget(), w->winWind);
        QVERIFY(!wTitl->isVisible());
        QVERIFY(!wPrev->isVisible());
        QTRY_VERIFY(fInk(fGrab(w->fraRows->geometry())) > 100);
    }

    // Ctrl+H keeps the audience's picture while the operator steps; the release shows the current
    // title at once. Announcements say so.
    void holdKeepsPicture_data() {
        QTest::addColumn<bool>("bAway");
        QTest::newRow("one screen") << false;
        QTest::newRow("titles screen") << true;
    }
    void holdKeepsPicture() {
        QFETCH(bool, bAway);
        if (bAway) fNeedTwo();
        fFill();
        if (bAway) fKey(Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(w->titlCtrl->fAway(), bAway);
        QList<winMain::objDisp> aDisp;
        connect(w, &winMain::sDispChan, w, [&aDisp](const winMain::objDisp& oDisp) { aDisp << oDisp; });
        fKey(Qt::Key_Down);
        const QRect qSeen = bAway ? qProj : w->fraRows->geometry();
        QTRY_VERIFY(fInk(fGrab(qSeen)) > 100);
        const QImage qHeld = fGrab(qSeen);
        fKey(Qt::Key_H, Qt::ControlModifier);
        QVERIFY(w->titlCtrl->fHeld());
        QVERIFY(!aDisp.isEmpty() && aDisp.last().bHeld);
        fKey(Qt::Key_Down);
        fKey(Qt::Key_Down);
        QCOMPARE(w->gRowsDisp, 2);
        QVERIFY(aDisp.last().bHeld);
        QTest::qWait(100);
        QCOMPARE(fGrab(qSeen), qHeld);
        fKey(Qt::Key_H, Qt::ControlModifier);
        QVERIFY(!w->titlCtrl->fHeld());
        QVERIFY(!aDisp.last().bHeld);
        QCOMPARE(aDisp.last().iRows, 2);
        QTRY_VERIFY(fGrab(qSeen) != qHeld);
    }

    // Unplugged during playback: the titles are on the operator's screen within a second, the timer
    // runs on, the title stays; plugged back, they return to PROJ.
    void unplugDuringTimer() {
        fNeedTwo();
        const QString sPath = testutil::writeFile(testutil::scratchPath("long.srt"),
                                                  "1\n00:00:00,100 --> 00:01:00,000\nA LONG TITLE WITH "
                                                  "INK\n\n2\n00:01:00,100 --> 00:01:01,000\nlast\n\n");
        testutil::openTitles(*w, sPath);
        fKey(Qt::Key_P, Qt::ControlModifier);
        QVERIFY(w->titlCtrl->fAway());
        fKey(Qt::Key_Space);
        QVERIFY(w->gPlay);
        QTRY_COMPARE(w->gRowsDisp, 1);
        QTRY_VERIFY(fInk(fGrab(qProj)) > 100);

        fPlug(false);
        QTRY_VERIFY_WITH_TIMEOUT(!w->titlCtrl->fAway(), 1000);
        QCOMPARE(w->fRowsPare(), w->winWind);
        QCOMPARE(w->gRowsDisp, 1);
        QVERIFY(w->fraRows->isVisible());
        QTRY_VERIFY(fInk(fGrab(w->fraRows->geometry())) > 100);
        const qint64 iTime = w->fAutoMsec();
        QTRY_VERIFY(w->fAutoMsec() > iTime + 200);
        QVERIFY(w->gPlay);

        fPlug(true);
        QTRY_VERIFY_WITH_TIMEOUT(w->titlCtrl->fAway(), 3000);
        QTRY_COMPARE(w->titlCtrl->fWind()->geometry(), qProj);
        QTRY_VERIFY(fInk(fGrab(qProj)) > 100);
        QVERIFY(w->gPlay);
    }

    // A projector back at another resolution gets the titles laid out for it; a display as wide as
    // the screen stays so, there and back.
    void projectorResized() {
        fNeedTwo();
        QCOMPARE(w->fraRows->iW, 1918);
        fKey(Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(w->fraRows->iW, 1278);
        // Qt tells no change of a monitor's size on Xvfb: the projector goes, and comes back at
        // another resolution.
        fPlug(false);
        QTRY_VERIFY(!w->titlCtrl->fAway());
        QCOMPARE(QProcess::execute("xrandr", {"--setmonitor", "PROJ", "1024/270x768/203+1920+0", "none"}), 0);
        QTRY_COMPARE(w->titlCtrl->fWind()->geometry(), QRect(1920, 0, 1024, 768));
        QTRY_COMPARE(QSize(w->objWind.widt, w->objWind.heig), QSize(1024, 768));
        QCOMPARE(w->fraRows->iW, 1022);
        QVERIFY(w->fraRows->iY + w->fraRows->iH < 768);
        QCOMPARE(int(w->labTestHori.size()), 768 / 16 + 1);
        fPlug(false);
        QTRY_VERIFY(!w->titlCtrl->fAway());
        fPlug(true);
        QTRY_COMPARE(w->titlCtrl->fWind()->geometry(), qProj);
        fKey(Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(w->fraRows->iW, 1918);
    }

    // The choice is the computer's: a new run finds PROJ again, and the operator's screen when the
    // titles were brought back.
    void rememberedAcrossRestart() {
        fNeedTwo();
        fKey(Qt::Key_P, Qt::ControlModifier);
        QVERIFY(w->titlCtrl->fAway());
        delete w;
        w = new winMain;
        w->show();
        QVERIFY(w->titlCtrl->fAway());
        QTRY_COMPARE(w->titlCtrl->fWind()->geometry(), qProj);
        fKey(Qt::Key_P, Qt::ControlModifier);
        QVERIFY(!w->titlCtrl->fAway());
        delete w;
        w = new winMain;
        w->show();
        QVERIFY(!w->titlCtrl->fAway());
        QCOMPARE(w->fRowsPare(), w->winWind);
    }

    // --titles-screen: by name or number, in this run only; an unknown one changes nothing.
    void commandLine() {
        fNeedTwo();
        QVERIFY(!w->fTitlPick("TV"));
        QVERIFY(!w->titlCtrl->fAway());
        QVERIFY(w->fTitlPick("2"));
        QVERIFY(w->titlCtrl->fAway());
        QVERIFY(w->fTitlPick("LAPTOP"));
        QVERIFY(!w->titlCtrl->fAway());
        QVERIFY(w->fTitlPick("PROJ"));
        QVERIFY(w->titlCtrl->fAway());
        QVERIFY(titlScre::fIdenRead().fEmpty());
    }

    // The program itself, started with the option: its titles window covers PROJ, in the screen
    // colour of the general settings it reads after its logo.
    void commandLineProgram() {
        fNeedTwo();
        const QString sConf = w->gHome + "darvo.cfg";
        delete w;
        w = nullptr;
        const QString sProg = QStringLiteral(DARVO_PROGRAM);
        QProcess oBad;
        oBad.start(sProg, {"--titles-screen"});
        QVERIFY(oBad.waitForFinished(20000));
        QCOMPARE(oBad.exitCode(), 2);

        testutil::writeFile(sConf, "WindBack=#336699\r\n");
        const auto fCove = [] {
            const QImage qImag = fGrab(QRect(1920, 400, 1280, 300));
            for (int y = 0; y < qImag.height(); y += 7)
                for (int x = 0; x < qImag.width(); x += 7)
                    if (qImag.pixel(x, y) != qRgb(0x33, 0x66, 0x99)) return false;
            return true;
        };
        QProcess oProg;
        oProg.start(sProg, {"--titles-screen", "PROJ"});
        QVERIFY(oProg.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(fCove(), 20000);
        oProg.kill();
        oProg.waitForFinished();
        QTRY_VERIFY(!fCove());
        QFile::remove(sConf);
    }

    // Screenshots for a reader (DARVO_SHOT_DIR): the operator's view with the preview, the projector.
    void screenShots() {
        fNeedTwo();
        if (qEnvironmentVariableIsEmpty("DARVO_SHOT_DIR")) QSKIP("DARVO_SHOT_DIR names no folder");
        testutil::openTitles(*w, QStringLiteral(DARVO_SOURCE_DIR) + "/samples/demo_titles.txt");
        fKey(Qt::Key_P, Qt::ControlModifier);
        for (int i = 0; i < 3; ++i) fKey(Qt::Key_Down);
        QTest::qWait(3200); // the note has gone
        QTest::qWait(200);
        const QString sDir = qEnvironmentVariable("DARVO_SHOT_DIR");
        QVERIFY(fGrab(qLapt).save(sDir + "/titles-operator.png"));
        QVERIFY(fGrab(qProj).save(sDir + "/titles-projector.png"));
        fKey(Qt::Key_H, Qt::ControlModifier);
        fKey(Qt::Key_Down);
        fKey(Qt::Key_Down);
        QTest::qWait(200);
        QVERIFY(fGrab(qLapt).save(sDir + "/titles-operator-held.png"));
        QVERIFY(fGrab(qProj).save(sDir + "/titles-projector-held.png"));
    }
};

DARVO_TEST_MAIN(TestTitl)
#include "tst_titl.moc"
