// The question asked on every opening, which settings to use, and the two modal frames of the kit
// it and the quit dialog stand in.
#include "testutil.h"

#include "Darvo_diaSkin.h"
#include "Darvo_winMain.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QToolButton>

namespace {

// The question's four choices as it showed them: enabled and checked, in the order file,
// general, current, default.
struct objSeen {
    QList<bool> aEnab;
    QList<bool> aChck;
    bool bSeen = false;
};

const char* const aChoi[] = {"radConfFile", "radConfGene", "radConfCurr", "radConfDefa"};

// Records the next question, ticks sChoice (empty: the preselected one) and confirms.
void fAnswer(objSeen* pSeen, const QString& sChoice) {
    testutil::onModal([=](QWidget* pModal) {
        auto* pDia = qobject_cast<diaConfSkin*>(pModal);
        if (!pDia) return false;
        for (const char* sName : aChoi) {
            auto* rad = pDia->findChild<QRadioButton*>(sName);
            pSeen->aEnab << (rad && rad->isEnabled());
            pSeen->aChck << (rad && rad->isChecked());
        }
        pSeen->bSeen = true;
        if (!sChoice.isEmpty()) pDia->findChild<QRadioButton*>(sChoice)->setChecked(true);
        pDia->findChild<QPushButton*>()->click();
        return true;
    });
}

} // namespace

class tst_confdial : public testutil::WindowCase {
    Q_OBJECT

    QString sTitl;

    void fInit() override {
        testutil::WindowCase::fInit();
        sTitl = testutil::writeTitles("question.txt", {{"one"}, {"two"}});
        QFile::remove(winMain::fConfPathFile(sTitl));
        QFile::remove(w->gHome + "darvo.cfg");
    }

private slots:
    void choices_data() {
        QTest::addColumn<bool>("bGene");
        QTest::addColumn<bool>("bFile");
        QTest::addColumn<QList<bool>>("aEnab");
        QTest::addColumn<QList<bool>>("aChck");
        QTest::newRow("first use: current preselected")
            << false << false << QList<bool>{false, false, true, true}
            << QList<bool>{false, false, true, false};
        QTest::newRow("general settings preselected") << true << false << QList<bool>{false, true, true, true}
                                                      << QList<bool>{false, true, false, false};
        QTest::newRow("file settings win over general ones")
            << true << true << QList<bool>{true, true, true, true} << QList<bool>{true, false, false, false};
    }
    void choices() {
        QFETCH(bool, bGene);
        QFETCH(bool, bFile);
        QFETCH(QList<bool>, aEnab);
        QFETCH(QList<bool>, aChck);
        if (bGene) testutil::writeFile(w->gHome + "darvo.cfg", "WindBack=#000041\n");
        if (bFile) testutil::writeFile(winMain::fConfPathFile(sTitl), "WindBack=#000042\n");
        w->gWindBack = "#000040";
        objSeen oSeen;
        fAnswer(&oSeen, QString());
        w->fFileOpen(sTitl);
        QVERIFY(oSeen.bSeen);
        QCOMPARE(oSeen.aEnab, aEnab);
        QCOMPARE(oSeen.aChck, aChck);
        // The preselected choice is read: file 2, general 1, or nothing for the current ones.
        QCOMPARE(w->gConf, bFile ? 2 : bGene ? 1 : 0);
        QCOMPARE(w->gWindBack, QString(bFile ? "#000042" : bGene ? "#000041" : "#000040"));
        QVERIFY(!w->gConfDial);
    }

    // The built-in settings for a file that has its own: read, and the file's own stay on offer.
    void defaultReadsBuiltIn() {
        testutil::writeFile(winMain::fConfPathFile(sTitl), "WindBack=#000042\nRow1Hori=1\n");
        objSeen oSeen;
        fAnswer(&oSeen, "radConfDefa");
        w->fFileOpen(sTitl);
        QCOMPARE(w->gConf, 0);
        QCOMPARE(w->gWindBack, QString("#000000"));
        QCOMPARE(w->objRow1.hori, 0);
        QVERIFY(QFile::exists(winMain::fConfPathFile(sTitl)));
        objSeen oNext;
        fAnswer(&oNext, QString());
        w->fFileOpen(sTitl);
        QVERIFY(oNext.aEnab[0] && oNext.aChck[0]);
        QCOMPARE(w->objRow1.hori, 1);
    }

    // Escape leaves the question open, and other keys reach the main window.
    void escapeLeavesItOpen() {
        bool bOpen = false;
        testutil::onModal([&](QWidget* pModal) {
            auto* pDia = qobject_cast<diaConfSkin*>(pModal);
            if (!pDia) return false;
            QTest::keyClick(pDia, Qt::Key_Escape);
            bOpen = pDia->isVisible();
            pDia->findChild<QPushButton*>()->click();
            return true;
        });
        w->fFileOpen(sTitl);
        QVERIFY(bOpen);
        QVERIFY(w->gWork);
    }

    // Without an operator nothing is shown and the built-in settings are read.
    void quietTakesBuiltIn() {
        testutil::writeFile(winMain::fConfPathFile(sTitl), "Row1Hori=1\n");
        w->gQuie = true;
        w->gWindBack = "#000040";
        QCOMPARE(testutil::openTitles(*w, sTitl), 0);
        QCOMPARE(w->gConf, 0);
        QCOMPARE(w->gWindBack, QString("#000000"));
        QCOMPARE(w->objRow1.hori, 0);
    }

    // The quit frame: black, blue title, a close button; Escape reports and closes it.
    void quitFrame() {
        diaExitSkin dia(w->winWind, w->fraMenu, "Quit / Save settings", 300, 150, -1, -1);
        QVERIFY(dia.isHidden());
        QVERIFY(dia.isModal());
        QVERIFY(dia.windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(dia.styleSheet().contains("background-color:#000000"));
        QCOMPARE(dia.labTitl->styleSheet(), fStylTitl());
        QCOMPARE(dia.findChildren<QToolButton*>().size(), 1);
        QCOMPARE(dia.geometry(), QRect((1920 - 300) / 2, w->fraMenu->y() - 150, 300, 150));
        QSignalSpy qClos(&dia, SIGNAL(sClosed()));
        bool bShownAtClose = false;
        connect(&dia, &diaExitSkin::sClosed, [&]() { bShownAtClose = dia.isVisible(); });
        dia.show();
        QTest::keyClick(&dia, Qt::Key_Escape);
        QCOMPARE(qClos.count(), 1);
        QVERIFY(bShownAtClose);
        QVERIFY(!dia.isVisible());
    }

    // The settings frame: dark grey, white title, no close button; keys go to the window it was made for.
    void settingsFrame() {
        QWidget wBack;
        wBack.resize(1920, 1080);
        testutil::KeySpy oSpy;
        wBack.installEventFilter(&oSpy);
        diaConfSkin dia(&wBack, nullptr, "Which settings do you want to use?", 300, 170, -1, -1);
        QVERIFY(dia.styleSheet().contains("background-color:#151515"));
        QCOMPARE(dia.labTitl->styleSheet(), QString("font:bold;color:#ffffff;padding-left:10px;"));
        QVERIFY(dia.findChildren<QToolButton*>().isEmpty());
        dia.show();
        QTest::keyClick(&dia, Qt::Key_Escape);
        QTest::keyClick(&dia, Qt::Key_Return);
        QTest::keyClick(&dia, Qt::Key_Down);
        QVERIFY(dia.isVisible());
        QCOMPARE(oSpy.aKeys, (QList<int>{Qt::Key_Return, Qt::Key_Down}));
    }
};

DARVO_TEST_MAIN(tst_confdial)
#include "tst_confdial.moc"
