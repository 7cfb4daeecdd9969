// The control bar: its widgets in creation order, the three layouts and where they stand, the
// buttons' sizes, tool tips, repeat and commands, and the clock.
#include "Darvo_diaButt.h"
#include "Darvo_diaGrid.h"
#include "Darvo_diaSkin.h"
#include "Darvo_winMain.h"
#include "testutil.h"

#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>

namespace {

// One widget of the bar, and where it stands in the manual and the timer layout (x < 0: hidden there).
struct objPlac {
    const char* sName;
    QWidget* pWidg;
    int iXMan;
    int iXAut;
    int iY;
};

// Left to right in the timer layout; the idle layout is the clock and the four buttons.
QList<objPlac> fPlac(const winMain* w) {
    return {
        {"butRoll", w->butRoll, 10, 10, 3},           {"butProjUpup", w->butProjUpup, 60, 60, 3},
        {"butProjDown", w->butProjDown, 105, 105, 3}, {"labTime", w->labTime, -1, 155, 10},
        {"butProjPlay", w->butProjPlay, -1, 240, 3},  {"butProjDece", w->butProjDece, -1, 320, 3},
        {"texPuls", w->texPuls, -1, 358, 1},          {"labPuls", w->labPuls, -1, 360, 16},
        {"butProjAcce", w->butProjAcce, -1, 391, 3},  {"butProjBack", w->butProjBack, -1, 436, 3},
        {"texJump", w->texJump, -1, 476, 1},          {"labJump", w->labJump, -1, 476, 16},
        {"butProjJump", w->butProjJump, -1, 507, 3},  {"labClok", w->labClok, 155, 557, 10},
        {"butSett", w->butSett, 224, 626, 6},         {"butFile", w->butFile, 262, 664, 6},
        {"butHelp", w->butHelp, 300, 702, 6},         {"butExit", w->butExit, 338, 740, 6},
    };
}

QWidget* fWidg(const winMain* w, const QString& sName) {
    for (const objPlac& oPlac : fPlac(w))
        if (sName == oPlac.sName) return oPlac.pWidg;
    return nullptr;
}

} // namespace

class TestBar : public testutil::WindowCase {
    Q_OBJECT

private slots:
    void idleBar() {
        // Built 1 pixel above the bottom, then put against it by the built-in settings (Menu-Y -1).
        QCOMPARE(w->fraMenu->geometry(), QRect((1920 - 236) / 2, 1080 - 40, 236, 40));
        const QList<QPoint> aIdle = {{15, 10}, {84, 6}, {122, 6}, {160, 6}, {198, 6}};
        const QList<QWidget*> aShow = {w->labClok, w->butSett, w->butFile, w->butHelp, w->butExit};
        for (int n = 0; n < aShow.size(); ++n) QCOMPARE(aShow[n]->pos(), aIdle[n]);
        for (const objPlac& oPlac : fPlac(w))
            QVERIFY2(oPlac.pWidg->isVisibleTo(w->fraMenu) == aShow.contains(oPlac.pWidg), oPlac.sName);
        QVERIFY(w->butTestMenu->isHidden());
        QCOMPARE(w->butTestMenu->geometry(), QRect(0, 0, 60, 30));
        QCOMPARE(w->butTestMenu->text(), QString("x-y"));
        // A later idle layout hides the mode buttons again.
        w->fMenuAdapt(2);
        w->fMenuClear();
        QCOMPARE(w->fraMenu->width(), 236);
        QVERIFY(w->butProjPlay->isHidden() && w->butRoll->isHidden());
    }

    // The bar's widgets in the order they were made, which is the order Tab walks.
    void creationOrder() {
        QList<QWidget*> aWant = {w->butTestMenu, w->butExit, w->butHelp, w->butFile, w->butSett, w->labClok};
        for (const char* sName :
             {"butRoll", "labTime", "butProjUpup", "butProjDown", "butProjPlay", "butProjDece", "texPuls",
              "labPuls", "butProjAcce", "butProjBack", "texJump", "labJump", "butProjJump"})
            aWant << fWidg(w, sName);
        QList<QWidget*> aKids;
        for (QObject* pKid : w->fraMenu->children())
            if (auto* pWidg = qobject_cast<QWidget*>(pKid)) aKids << pWidg;
        QCOMPARE(aKids, aWant);
    }

    void layouts_data() {
        QTest::addColumn<QString>("sFile");
        QTest::addColumn<int>("iWidt");
        QTest::newRow("text file: manual") << "step_four.txt" << 376;
        QTest::newRow("SubRip file: timer") << "timer_six.srt" << 778;
    }
    void layouts() {
        QFETCH(QString, sFile);
        QFETCH(int, iWidt);
        QCOMPARE(testutil::openTitles(*w, testutil::fixture(sFile)), 0);
        const bool bAuto = iWidt == 778;
        QCOMPARE(w->fraMenu->geometry(), QRect((1920 - iWidt) / 2, 1040, iWidt, 40));
        QCOMPARE(w->fraMenu->iX, (1920 - iWidt) / 2);
        QCOMPARE(w->fraMenu->iW, iWidt);
        for (const objPlac& oPlac : fPlac(w)) {
            QWidget* pWidg = oPlac.pWidg;
            const int iX = bAuto ? oPlac.iXAut : oPlac.iXMan;
            QVERIFY2(pWidg->isVisibleTo(w->fraMenu) == (iX >= 0), oPlac.sName);
            if (iX >= 0) QCOMPARE(pWidg->pos(), QPoint(iX, oPlac.iY));
        }
        // Outside the idle layout the bar takes the grid's link.
        w->fraMenu->bLink = !w->diaGrid->bLink;
        w->fMenuAdapt(bAuto ? 2 : 1);
        QCOMPARE(w->fraMenu->bLink, w->diaGrid->bLink);
    }

    // With the default or general settings a new layout is centred again; the title file's own
    // settings keep the bar's left edge where they put it.
    void leftEdge_data() {
        QTest::addColumn<int>("iConf");
        QTest::addColumn<int>("iX");
        QTest::newRow("default settings") << 0 << (1920 - 778) / 2;
        QTest::newRow("general settings") << 1 << (1920 - 778) / 2;
        QTest::newRow("file settings") << 2 << 100;
    }
    void leftEdge() {
        QFETCH(int, iConf);
        QFETCH(int, iX);
        w->gConf = iConf;
        w->fraMenu->iX = 100;
        w->fraMenu->move(100, w->fraMenu->iY);
        w->fMenuAdapt(2);
        QCOMPARE(w->fraMenu->geometry(), QRect(iX, 1040, 778, 40));
    }

    void buttons_data() {
        QTest::addColumn<QString>("sName");
        QTest::addColumn<QSize>("qSize");
        QTest::addColumn<QString>("sTip");
        QTest::addColumn<bool>("bAuto");
        const QSize L(35, 35), M(28, 28), R(65, 35);
        QTest::newRow("butExit") << "butExit" << M << "Quit [Ctrl+Q]" << false;
        QTest::newRow("butHelp") << "butHelp" << M << "Help [F1]" << false;
        QTest::newRow("butFile") << "butFile" << M << "Open [Ctrl+O]" << false;
        QTest::newRow("butSett") << "butSett" << M << "Settings [Ctrl+S]" << false;
        QTest::newRow("butRoll") << "butRoll" << L << "Hide / Show display [X]" << false;
        QTest::newRow("butProjUpup") << "butProjUpup" << L << "Previous title / empty line [↑]" << true;
        QTest::newRow("butProjDown") << "butProjDown" << L << "Next title / empty line [↓]" << true;
        QTest::newRow("butProjPlay") << "butProjPlay" << R << "Start / Pause timer [Space bar]" << false;
        QTest::newRow("butProjDece") << "butProjDece" << L << "Decrease timer speed by 1%  [-] or [M]"
                                     << true;
        QTest::newRow("butProjAcce") << "butProjAcce" << L << "Increase timer speed by 1% [+] or [P]" << true;
        QTest::newRow("butProjBack") << "butProjBack" << L << "Jump backward [←]" << false;
        QTest::newRow("butProjJump") << "butProjJump" << L << "Jump forward [→]" << false;
    }
    // Size, icon, tool tip and repeat: held, a repeating button fires after 200 ms, then every 50 ms.
    void buttons() {
        QFETCH(QString, sName);
        QFETCH(QSize, qSize);
        QFETCH(QString, sTip);
        QFETCH(bool, bAuto);
        auto* but = qobject_cast<QToolButton*>(fWidg(w, sName));
        QVERIFY(but);
        QCOMPARE(but->size(), qSize);
        QCOMPARE(but->iconSize(), qSize - QSize(3, 3));
        QVERIFY(!but->icon().isNull());
        QCOMPARE(but->text(), sTip);
        QCOMPARE(but->autoRepeat(), bAuto);
        if (bAuto) {
            QCOMPARE(but->autoRepeatDelay(), 200);
            QCOMPARE(but->autoRepeatInterval(), 50);
        }
    }

    // Held down, "next" goes on stepping until it is let go.
    void holdingNextRepeats() {
        QCOMPARE(testutil::openTitles(*w, testutil::fixture("step_four.txt")), 0);
        QTest::mousePress(w->butProjDown, Qt::LeftButton);
        QTRY_VERIFY(w->griText->currentRow() >= 3);
        QTest::mouseRelease(w->butProjDown, Qt::LeftButton);
        const int iRows = w->griText->currentRow();
        QTest::qWait(150);
        QCOMPARE(w->griText->currentRow(), iRows);
    }

    // The stepping and timer buttons run their commands.
    void buttonsRunTheirCommands() {
        QCOMPARE(testutil::openTitles(*w, testutil::fixture("timer_six.srt")), 0);
        auto fClic = [](QWidget* but) { QTest::mouseClick(but, Qt::LeftButton); };
        fClic(w->butProjDown);
        fClic(w->butProjDown);
        QCOMPARE(w->griText->currentRow(), 1);
        fClic(w->butProjUpup);
        fClic(w->butProjUpup);
        QCOMPARE(w->griText->currentRow(), 0);
        fClic(w->butRoll);
        QVERIFY(w->fraRows->isHidden());
        fClic(w->butProjAcce);
        QCOMPARE(w->labPuls->text(), QString("1.01"));
        fClic(w->butProjDece);
        fClic(w->butProjDece);
        QCOMPARE(w->labPuls->text(), QString("0.99"));
        fClic(w->butProjPlay);
        QVERIFY(w->gPlay);
        QVERIFY(w->fraRows->isVisible());
        w->tmrAuto->stop();
        fClic(w->butProjJump);
        QCOMPARE(w->gJump, 200);
        fClic(w->butProjBack);
        QCOMPARE(w->gJump, -200);
        w->tmrAuto->start();
        fClic(w->butProjPlay);
        QVERIFY(!w->gPlay);
    }

    // The wall clock ticks every second for the whole run and shows the time of day.
    void clock() {
        QVERIFY(w->tmrClok->isActive());
        QCOMPARE(w->tmrClok->interval(), 1000);
        w->fMenuClok();
        QVERIFY(QRegularExpression("^\\d\\d:\\d\\d:\\d\\d$").match(w->labClok->text()).hasMatch());
        QCOMPARE(w->labClok->size(), QSize(54, 20));
        QCOMPARE(w->labClok->toolTip(), QString("Current time"));
        QCOMPARE(w->labTime->toolTip(), QString("Timer"));
        QCOMPARE(w->texPuls->text(), QString("Speed"));
        QCOMPARE(w->texJump->text(), QString("Jump"));
    }
};

DARVO_TEST_MAIN(TestBar)
#include "tst_bar.moc"
