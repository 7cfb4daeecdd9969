// The test card: its grey lines for the screen it starts on, Ctrl+T and the red tags, the tags and
// frame following the frames, the display statistics, and the settings boxes kept in line quietly.
#include "Darvo_diaGrid.h"
#include "Darvo_diaSkin.h"
#include "Darvo_winMain.h"
#include "testutil.h"

#include <QDoubleSpinBox>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QToolButton>

namespace {

// A key on whatever has the keyboard focus, as the operator presses it.
void fPress(int iKey, Qt::KeyboardModifiers qMods = Qt::NoModifier) {
    QWidget* pFocus = QApplication::focusWidget();
    QVERIFY2(pFocus, "nothing has the keyboard focus");
    QTest::keyClick(pFocus, Qt::Key(iKey), qMods);
}

QString fTag(int iX, int iY, int iW, int iH) {
    return QString("x:%1 y:%2\nw:%3 h:%4").arg(iX).arg(iY).arg(iW).arg(iH);
}

// One set of card lines: regular gaps from 0, the last line on the far edge after a gap of half to
// one and a half spacings, every line across the whole screen, the bright one at iBrig.
void fCheckLines(const std::vector<QLabel*>& aLabe, bool bHori, int iLong, int iSpac, int iNumb, int iLast,
                 int iBrig) {
    QCOMPARE(int(aLabe.size()), iNumb);
    int iPrev = -1;
    for (int i = 0; i < iNumb; ++i) {
        const QRect qGeom = aLabe[i]->geometry();
        const int iPos = bHori ? qGeom.y() : qGeom.x();
        const QString sWhat = QString("line %1 at %2").arg(i).arg(iPos);
        QVERIFY2(qGeom == (bHori ? QRect(0, iPos, iLong, 1) : QRect(iPos, 0, 1, iLong)), qPrintable(sWhat));
        if (i == 0) QCOMPARE(iPos, 0);
        if (i > 0 && i < iNumb - 1) QVERIFY2(iPos - iPrev == iSpac, qPrintable(sWhat));
        if (i == iNumb - 1) {
            QCOMPARE(iPos, iLast);
            QVERIFY2(iPos - iPrev > 0 && iPos - iPrev <= iSpac * 3 / 2, qPrintable(sWhat));
        }
        const bool bBrig = i == iNumb / 2;
        if (bBrig) QCOMPARE(iPos, iBrig);
        QCOMPARE(aLabe[i]->styleSheet(),
                 QString(bBrig ? "background-color:#888888;" : "background-color:#444444;"));
        iPrev = iPos;
    }
}

} // namespace

class TestCard : public testutil::WindowCase {
    Q_OBJECT

    // Every piece of the card, shown or hidden as one.
    void fCheckShown(bool bShow) {
        QCOMPARE(w->gTest, bShow);
        for (const auto* aLabe : {&w->labTestHori, &w->labTestVert})
            for (QLabel* lab : *aLabe) QVERIFY2(lab->isVisible() == bShow, "a card line");
        for (QWidget* pWidg : {static_cast<QWidget*>(w->butTestRows), static_cast<QWidget*>(w->fraTestRows),
                               static_cast<QWidget*>(w->butTestMenu), static_cast<QWidget*>(w->butTestGrid)})
            QVERIFY2(pWidg->isHidden() != bShow, qPrintable(pWidg->metaObject()->className()));
        // The grid's tag shows with the grid only.
        if (w->gGridShow) QCOMPARE(w->butTestGrid->isVisible(), bShow);
    }

    // A title file opened as the operator opens it; the grid takes the keys.
    void fOpen(const QString& sPath) {
        QCOMPARE(testutil::openTitles(*w, sPath), 0);
        QVERIFY(w->gGridShow);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->griText));
    }

    void fCheckDisplayTag() {
        const rowSkin* fra = w->fraRows;
        QCOMPARE(w->fraTestRows->geometry(), QRect(fra->iX - 1, fra->iY - 1, fra->iW + 2, fra->iH + 2));
        QCOMPARE(w->butTestRows->text(), fTag(fra->iX, fra->iY, fra->iW, fra->iH));
    }

protected:
    void fInit() override {
        WindowCase::fInit();
        QVERIFY(fActivate());
    }

private slots:

    // The card is built for the screen the program starts on. Each row needs an X server of its
    // size: the suite's runs the 1920 x 1080 row; the others have CTest entries of their own
    // (tst_card_WIDTHxHEIGHT), which set DARVO_CARD_SCREEN so that a wrong server fails, not skips.
    void cardLines_data() {
        QTest::addColumn<QSize>("qScre");
        QTest::addColumn<int>("iSpaH");
        QTest::addColumn<int>("iSpaV");
        QTest::addColumn<int>("iNumH");
        QTest::addColumn<int>("iNumV");
        QTest::addColumn<QPoint>("qBrig");
        QTest::addColumn<QPoint>("qLast"); // where the last vertical and horizontal lines stand
        QTest::newRow("1920x1080") << QSize(1920, 1080) << 20 << 20 << 55 << 97 << QPoint(960, 540)
                                   << QPoint(1919, 1079);
        // 768 is a multiple of 8 only; 1366 of neither, so it takes the spacing across, and its last
        // line stands a pixel before 85 x 16.
        QTest::newRow("1366x768") << QSize(1366, 768) << 16 << 16 << 49 << 86 << QPoint(688, 384)
                                  << QPoint(1359, 767);
        QTest::newRow("3840x2160") << QSize(3840, 2160) << 20 << 20 << 109 << 193 << QPoint(1920, 1080)
                                   << QPoint(3839, 2159);
        // 1003 is a multiple of neither: spacing 20, the last line on the bottom edge.
        QTest::newRow("1000x1003") << QSize(1000, 1003) << 20 << 20 << 51 << 51 << QPoint(500, 500)
                                   << QPoint(999, 1002);
    }
    void cardLines() {
        QFETCH(QSize, qScre);
        QFETCH(int, iSpaH);
        QFETCH(int, iSpaV);
        QFETCH(int, iNumH);
        QFETCH(int, iNumV);
        QFETCH(QPoint, qBrig);
        QFETCH(QPoint, qLast);
        const QString sTag = QTest::currentDataTag();
        const QSize qReal = QGuiApplication::primaryScreen()->geometry().size();
        if (qReal != qScre) {
            const QString sWhy = QString("needs a %1 screen, this one is %2x%3 (CTest entry tst_card_%1)")
                                     .arg(sTag)
                                     .arg(qReal.width())
                                     .arg(qReal.height());
            if (qEnvironmentVariable("DARVO_CARD_SCREEN") == sTag) QFAIL(qPrintable(sWhy));
            QSKIP(qPrintable(sWhy));
        }
        QCOMPARE(QSize(w->objWind.widt, w->objWind.heig), qScre);
        fCheckLines(w->labTestHori, true, qScre.width(), iSpaH, iNumH, qLast.y(), qBrig.y());
        fCheckLines(w->labTestVert, false, qScre.height(), iSpaV, iNumV, qLast.x(), qBrig.x());
        for (const auto* aLabe : {&w->labTestHori, &w->labTestVert})
            for (QLabel* lab : *aLabe) QVERIFY(lab->parentWidget() == w->winWind && lab->isHidden());
        // The whole card shows, however many lines the screen needs.
        fPress(Qt::Key_T, Qt::ControlModifier);
        fCheckShown(true);
        fCheckDisplayTag();
    }

    // Ctrl+T shows the card, the three tags and the display's frame together, and hides them again.
    void ctrlTShowsAndHidesTheWholeCard() {
        fOpen(testutil::writeTitles("card.txt", {{"A first title"}, {"The second", "in two lines"}}));
        fPress(Qt::Key_Down);
        QCOMPARE(w->objRow1.text, QString("A first title"));
        QCOMPARE(w->butTestRows->text(), QString("x-y-w-h"));
        fCheckShown(false);

        fPress(Qt::Key_T, Qt::ControlModifier);
        fCheckShown(true);
        fCheckDisplayTag();
        QCOMPARE(w->butTestMenu->text(),
                 fTag(w->fraMenu->iX, w->fraMenu->iY, w->fraMenu->iW, w->fraMenu->iH));
        QCOMPARE(w->butTestGrid->text(),
                 fTag(w->diaGrid->iX, w->diaGrid->iY, w->diaGrid->iW, w->diaGrid->iH));
        for (QPushButton* but : {w->butTestRows, w->butTestMenu, w->butTestGrid}) {
            QCOMPARE(but->geometry(), QRect(0, 0, 60, 30));
            QCOMPARE(but->styleSheet(), w->gTestStyl);
        }
        QCOMPARE(w->fraTestRows->styleSheet(), w->gTestFramStyl);
        // The frame stands under the display, so only its border shows around it.
        const QObjectList aKids = w->winWind->children();
        QVERIFY(aKids.indexOf(w->fraTestRows) < aKids.indexOf(w->fraRows));
        // The lines just shown are painted before the screen is read.
        w->winWind->repaint();
        testutil::screenShot("test-card");
        // The grid dragged by its title bar: its tag follows.
        const QPoint qGrid(w->diaGrid->iX, w->diaGrid->iY);
        testutil::drag(w->diaGrid, w->diaGrid->mapToGlobal(QPoint(200, 10)),
                       {QPoint(-10, 0), QPoint(-40, -100)});
        QVERIFY(QPoint(w->diaGrid->iX, w->diaGrid->iY) != qGrid);
        QCOMPARE(w->butTestGrid->text(),
                 fTag(w->diaGrid->iX, w->diaGrid->iY, w->diaGrid->iW, w->diaGrid->iH));

        fPress(Qt::Key_T, Qt::ControlModifier);
        fCheckShown(false);
        // Still stepping: the card kept no key for itself.
        fPress(Qt::Key_Down);
        QVERIFY(w->objRow1.text.isEmpty());
    }

    // Each red tag switches the card off, and the settings window's button switches it on.
    void tagsAndButtonToggle_data() {
        QTest::addColumn<QString>("sWhich");
        QTest::newRow("display tag") << "rows";
        QTest::newRow("bar tag") << "menu";
        QTest::newRow("grid tag") << "grid";
    }
    void tagsAndButtonToggle() {
        QFETCH(QString, sWhich);
        fOpen(testutil::fixture("step_four.txt"));
        QPushButton* butCard = nullptr;
        for (const winMain::objSettText& oText : w->gSettText)
            if (oText.sKey == "butTestCard") butCard = qobject_cast<QPushButton*>(oText.wid.data());
        QVERIFY(butCard);
        butCard->click();
        fCheckShown(true);
        QPushButton* but = sWhich == "rows"   ? w->butTestRows
                           : sWhich == "menu" ? w->butTestMenu
                                              : w->butTestGrid;
        QCOMPARE(but->focusPolicy(), Qt::NoFocus);
        QTest::mouseClick(but, Qt::LeftButton);
        fCheckShown(false);
    }

    // Moving a frame with the card on moves the display's red frame and updates the tags at once.
    void tagsFollowTheFrames() {
        fPress(Qt::Key_T, Qt::ControlModifier);
        QCOMPARE(w->butTestRows->text(), QString("x:1 y:1\nw:1918 h:120"));
        QCOMPARE(w->fraTestRows->geometry(), QRect(0, 0, 1920, 122));
        fPress(Qt::Key_PageDown, Qt::ShiftModifier);
        QCOMPARE(w->butTestRows->text(), QString("x:1 y:6\nw:1918 h:120"));
        QCOMPARE(w->fraTestRows->geometry(), QRect(0, 5, 1920, 122));
        // Narrower, so it can move sideways.
        w->fraRows->iW = 600;
        w->fRowsFram();
        fPress(Qt::Key_End);
        QCOMPARE(w->butTestRows->text(), QString("x:2 y:6\nw:600 h:120"));
        QCOMPARE(w->fraTestRows->geometry(), QRect(1, 5, 602, 122));

        // The bar starts at the bottom centre; dragged, its tag follows.
        QCOMPARE(w->butTestMenu->text(), QString("x:842 y:1040\nw:236 h:40"));
        const QPoint qGrip = w->fraMenu->mapToGlobal(QPoint(5, 20));
        testutil::drag(w->fraMenu, qGrip, {QPoint(-10, 0), QPoint(-30, -100)});
        const QPoint qMenu = w->fraMenu->pos();
        QVERIFY(qMenu.x() < 842 && qMenu.y() < 1000);
        QCOMPARE(w->butTestMenu->text(), fTag(qMenu.x(), qMenu.y(), 236, 40));

        // The display dragged with the mouse: its frame follows too.
        testutil::drag(w->fraRows, w->fraRows->mapToGlobal(QPoint(300, 60)), {QPoint(50, 200)});
        QCOMPARE(w->fraRows->pos(), QPoint(52, 206));
        QCOMPARE(w->butTestRows->text(), QString("x:52 y:206\nw:600 h:120"));
        QCOMPARE(w->fraTestRows->geometry(), QRect(51, 205, 602, 122));
    }

    // Off empties all twelve texts; on fills them with the values of the moment, and they follow.
    void statisticsOnAndOff() {
        fOpen(testutil::fixture("step_four.txt"));
        const QList<QLabel*> aLabe = {w->labRowsCent, w->labRowsLoca, w->labRowsSize, w->labMenuLoca,
                                      w->labMenuSize, w->labScreSize, w->labGridLoca, w->labGridSize,
                                      w->labGridCol3, w->labGridCol4, w->labGridCol5, w->labGridCol6};
        for (QLabel* lab : aLabe) QVERIFY(lab->text().isEmpty());
        w->radShedStat->click();
        QVERIFY(w->gShedStat);
        QVERIFY(w->radShedStat->isChecked());
        const rowSkin* fra = w->fraRows;
        const QRect qGrid = w->diaGrid->frameGeometry();
        auto fPair = [](const char* sForm, int i1, int i2) { return QString(sForm).arg(i1).arg(i2); };
        // The grid's line columns: the file's widest lines, the third and fourth columns unused.
        const int iCol3 = w->griText->columnWidth(3);
        const int iCol4 = w->griText->columnWidth(4);
        QVERIFY(iCol3 > 0 && iCol4 > 0);
        const QStringList aWant = {
            fPair("Lines center = %1,%2", fra->iX + fra->iW / 2, fra->iY + fra->iH / 2),
            fPair("Lines location = %1,%2", fra->iX, fra->iY),
            fPair("Lines size = %1,%2", fra->iW, fra->iH),
            // The manual-stepping bar, 376 wide, at the bottom centre.
            "Menu location = 772,1040",
            "Menu size = 376,40",
            "Screen size = 1920,1080",
            fPair("Grid location = %1,%2", qGrid.x(), qGrid.y()),
            fPair("Grid size = %1,%2", qGrid.width(), qGrid.height()),
            QString("Grid c-1 width = %1").arg(iCol3),
            QString("Grid c-2 width = %1").arg(iCol4),
            "Grid c-3 width = 0",
            "Grid c-4 width = 0",
        };
        for (int i = 0; i < aLabe.size(); ++i) QCOMPARE(aLabe[i]->text(), aWant[i]);
        // Whole texts, not cut at the width the labels were built with.
        for (QLabel* lab : aLabe) QVERIFY(lab->width() >= lab->fontMetrics().horizontalAdvance(lab->text()));

        const int iY = fra->iY;
        fPress(Qt::Key_PageUp);
        QCOMPARE(w->labRowsLoca->text(), fPair("Lines location = %1,%2", fra->iX, iY - 1));
        QCOMPARE(w->labRowsCent->text(),
                 fPair("Lines center = %1,%2", fra->iX + fra->iW / 2, iY - 1 + fra->iH / 2));

        w->radShedStat->click();
        QVERIFY(!w->gShedStat);
        for (QLabel* lab : aLabe) QVERIFY2(lab->text().isEmpty(), qPrintable(lab->text()));
        fPress(Qt::Key_PageDown);
        for (QLabel* lab : aLabe) QVERIFY2(lab->text().isEmpty(), qPrintable(lab->text()));
    }

    // A change of the display made without the settings window (here the records set behind its
    // back) reaches its boxes at the next key move or drag, without running their handlers.
    void settingsBoxesFollowQuietly_data() {
        QTest::addColumn<bool>("bDrag");
        QTest::newRow("key move") << false;
        QTest::newRow("drag") << true;
    }
    void settingsBoxesFollowQuietly() {
        QFETCH(bool, bDrag);
        int iRuns = 0;
        QList<QSpinBox*> aSpin = {
            w->spiRowsDimH, w->spiRowsDimV, w->spiRowsSpac, w->spiRowsOutl, w->spiShedHei0, w->spiShedHei1,
            w->spiShedHei2, w->spiShedHei3, w->spiShedHei4, w->spiShedSpa0, w->spiShedSpa1, w->spiShedSpa2,
            w->spiShedSpa3, w->spiShedOut0, w->spiShedOut1, w->spiShedOut2, w->spiShedOut3, w->spiShedOut4};
        QList<QDoubleSpinBox*> aDspi = {w->spiRowsRota, w->spiShedRot0, w->spiShedRot1,
                                        w->spiShedRot2, w->spiShedRot3, w->spiShedRot4};
        for (QSpinBox* spi : aSpin) connect(spi, &QSpinBox::valueChanged, this, [&iRuns] { ++iRuns; });
        for (QDoubleSpinBox* spi : aDspi)
            connect(spi, &QDoubleSpinBox::valueChanged, this, [&iRuns] { ++iRuns; });

        w->fraRows->iW = 700;
        w->objRow0.heig = 34;
        w->objRow0.spac = 6;
        w->objRow0.rota = 1.5;
        w->objRow0.outl = 3;
        w->objRow2.heig = 41;
        w->objRow3.spac = 7;
        w->objRow4.rota = -2.0;
        w->objRow1.outl = 4;
        w->butRowsCent->show();
        if (bDrag) {
            w->fraRows->resize(700, w->fraRows->iH);
            testutil::drag(w->fraRows, w->fraRows->mapToGlobal(QPoint(100, 50)), {QPoint(20, 30)});
            QCOMPARE(w->fraRows->pos(), QPoint(21, 31));
            // A drag leaves the centre marker behind, so it goes.
            QVERIFY(w->butRowsCent->isHidden());
        } else {
            fPress(Qt::Key_PageDown);
            QCOMPARE(w->fraRows->pos(), QPoint(1, 2));
        }
        QCOMPARE(iRuns, 0);
        QCOMPARE(w->spiRowsDimH->value(), 700);
        QCOMPARE(w->spiRowsDimV->value(), 34);
        QCOMPARE(w->spiRowsSpac->value(), 6);
        QCOMPARE(w->spiRowsRota->value(), 1.5);
        QCOMPARE(w->spiRowsOutl->value(), 3);
        QCOMPARE(w->spiShedHei0->value(), 34);
        QCOMPARE(w->spiShedHei2->value(), 41);
        QCOMPARE(w->spiShedSpa0->value(), 6);
        QCOMPARE(w->spiShedSpa3->value(), 7);
        QCOMPARE(w->spiShedRot0->value(), 1.5);
        QCOMPARE(w->spiShedRot4->value(), -2.0);
        QCOMPARE(w->spiShedOut0->value(), 3);
        QCOMPARE(w->spiShedOut1->value(), 4);
        // Nothing the width handler would have done: the lines keep their width.
        QCOMPARE(w->objRow1.widt, 1918);
    }
};

DARVO_TEST_MAIN(TestCard)
#include "tst_card.moc"
