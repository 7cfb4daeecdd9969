// The title grid: sentinel rows, headers, the title strip, column layout, styles, the grid font
// and the copy of a row into the display lines.
#include "Darvo_diaButt.h"
#include "Darvo_diaGrid.h"
#include "Darvo_diaSkin.h"
#include "Darvo_winMain.h"
#include "testutil.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLinearGradient>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>

#include <memory>

namespace {

// Opens a file of these titles: SubRip or text, as the name says.
void fFill(winMain& w, const QList<QStringList>& aTitl, bool bSrtx) {
    // The flag changes nothing but the extension here; the title texts passed on are the same for
    // both kinds of file.
    testutil::fillTitles(w, bSrtx ? "titles.srt" : "titles.txt", aTitl);
}

QList<QStringList> fTitles(int n, int nLines) {
    QList<QStringList> aTitl;
    for (int i = 1; i <= n; ++i) {
        QStringList aLine;
        for (int k = 1; k <= nLines; ++k) aLine << QString("title %1 line %2").arg(i).arg(k);
        aTitl << aLine;
    }
    return aTitl;
}

// The colours a cell is painted with: its own, or the table's when it has none (an empty cell
// has no item at all).
QColor fCellBack(const winMain& w, const QTableWidgetItem* pItem) {
    // The role is asked for first because background() on an item without one gives a default
    // brush, whose colour is black: an unset cell would pass for a black one.
    return pItem && pItem->data(Qt::BackgroundRole).isValid() ? pItem->background().color()
                                                              : QColor(w.gGridBack);
}
// As with the background, an item without a text colour would report black, so it must fall back
// to the colour the table draws with.
QColor fCellText(const winMain& w, const QTableWidgetItem* pItem) {
    return pItem && pItem->data(Qt::ForegroundRole).isValid() ? pItem->foreground().color()
                                                              : QColor(w.gGridColo);
}

} // namespace

// Tests reach straight into the window's fields and call its methods without going through the
// interface. They count on a window that no earlier test has used: one of them, for example,
// expects a table of 0 rows without opening a file.
class TestGrid : public testutil::TestCase {
    Q_OBJECT
    std::unique_ptr<winMain> w;

protected:
    // The window is shown because a widget can have the keyboard focus, and a child can count as
    // visible, only inside a window that is itself shown.
    void fInit() override {
        w = std::make_unique<winMain>();
        w->show();
    }
    // Destroying the window here keeps two from existing at once: an assignment in fInit alone
    // would build the new window before deleting the old one.
    void fClean() override { w.reset(); }

private slots:
    void creationBuildsFrameTableAndBar() {
        diaGridSkin* dia = w->diaGrid;
        const int iW = w->width() - 2;
        QVERIFY(dia->isHidden());
        QCOMPARE(dia->labTitl->text(), w->fL("Grid"));
        // Built across the window, then sized by the built-in settings; the table inside is laid
        // out again when a file is read.
        QCOMPARE(dia->size(), QSize(1278, 160));
        QCOMPARE(w->griText->parentWidget(), dia);
        // The height is 7 * 18 + 2 = 128: room for seven rows of 18 pixels and the 2 pixels of the
        // horizontal header. The 81 pixels taken from the width leave the right side to the
        // buttons, whose left column starts at iW - 69.
        QCOMPARE(w->griText->geometry(), QRect(2, 31, iW - 81, 7 * 18 + 2));
        QCOMPARE(w->griText->columnCount(), 7);
        QCOMPARE(w->griText->selectionBehavior(), QAbstractItemView::SelectRows);
        QCOMPARE(w->griText->selectionMode(), QAbstractItemView::SingleSelection);
        // The table lies under the left border, the borders over the table's edges.
        const QObjectList aKids = dia->children();
        // Qt keeps children() in stacking order, later siblings on top, so a lower index means
        // lying beneath. Building these widgets in another order changes what covers what.
        QVERIFY(aKids.indexOf(w->griText) < aKids.indexOf(dia->fraSizL));
        QVERIFY(aKids.indexOf(dia->fraSizT) < aKids.indexOf(w->griText));

        QVERIFY(w->butTestGrid->isHidden());
        QCOMPARE(w->butTestGrid->text(), QString("x-y"));
        QCOMPARE(w->butTestGrid->geometry(), QRect(0, 0, 60, 30));

        const QList<butToolC*> aButt = dia->findChildren<butToolC*>(QString(), Qt::FindDirectChildrenOnly);
        const QList<butToolC*> aWant = {w->butGridInfo, w->butGridSave, w->butGridEdit, w->butGridUndo,
                                        w->butGridGoto, w->butGridFind, w->butGridClea, w->butGridLink};
        // The text keys equal the member names except the last: butGridLink takes its text from
        // "butLink".
        const char* aKeys[8] = {"butGridInfo", "butGridSave", "butGridEdit", "butGridUndo",
                                "butGridGoto", "butGridFind", "butGridClea", "butLink"};
        // findChildren gives the buttons in the order of the frame's children, so this fixes their
        // order and also that the frame has no other direct child of this class.
        QCOMPARE(aButt, aWant);
        for (int i = 0; i < 8; ++i) {
            // Two columns of four, filled row by row with a step of 30 pixels. Button 5 is odd, so
            // it goes in the right column at x = iW - 39, in row 5 / 2 = 2, at y = 36 + 60 = 96.
            QCOMPARE(aButt[i]->geometry(), QRect(i % 2 == 0 ? iW - 69 : iW - 39, 36 + 30 * (i / 2), 28, 28));
            QCOMPARE(aButt[i]->text(), w->fL(aKeys[i]));
            // Without auto-repeat a button held down acts once, not over and over.
            QVERIFY(!aButt[i]->autoRepeat());
        }
    }

    void threeTitlesGiveFiveNumberedRows() {
        testutil::fillTitles(*w, "notes.txt", fTitles(3, 1));
        QCOMPARE(w->griText->rowCount(), 5);
        // gRowsMaxi is the index of the last row, not a count: three titles take rows 1 to 3
        // between the sentinels 0 and 4.
        QCOMPARE(w->gRowsMaxi, 4);
        // The row header shows each row's own index, the sentinels' included.
        auto* pHead = qobject_cast<diaGridHead*>(w->griText->verticalHeader());
        // The cast gives null if the table has some other header class; stopping here keeps the
        // loop from calling through a null pointer.
        QVERIFY(pHead);
        for (int iR = 0; iR < 5; ++iR) {
            QCOMPARE(pHead->fHeadText(iR), QString::number(iR));
            QCOMPARE(w->griText->rowHeight(iR), 18);
        }
        QCOMPARE(w->griText->verticalHeader()->width(), 34);
        QCOMPARE(w->griText->horizontalHeader()->height(), 2);
        // Only the start is compared, up to the bracket; titleStrip checks the whole text with
        // values it sets itself.
        QVERIFY(w->diaGrid->labTitl->text().startsWith("notes.txt  " + QString(QChar(0xB7)) + "  3 " +
                                                       w->fL("diaGridTitlLine") + " ("));
    }

    void sentinels_data() {
        QTest::addColumn<bool>("bSrtx");
        QTest::addColumn<QString>("sHead");
        QTest::addColumn<QString>("sTail");
        // The two SubRip sentinels carry the lowest and the highest value their time fields can
        // show, so the times of the titles lie between them. A text file has no times and leaves
        // these cells empty.
        QTest::newRow("subrip") << true << "00:00:00,000"
                                << "99:99:99,999";
        QTest::newRow("text") << false << ""
                              << "";
    }
    void sentinels() {
        QFETCH(bool, bSrtx);
        QFETCH(QString, sHead);
        QFETCH(QString, sTail);
        fFill(*w, fTitles(2, 2), bSrtx);
        const int iLast = w->griText->rowCount() - 1;
        // Two titles and two sentinels make four rows, the last with index 3.
        QCOMPARE(iLast, 3);
        for (int iC : {1, 2}) {
            QCOMPARE(w->griText->item(0, iC)->text(), sHead);
            QCOMPARE(w->griText->item(iLast, iC)->text(), sTail);
        }
        // Unlike other empty cells, those of the sentinel rows must have an item, since item() is
        // used here without a null check.
        for (int iC : {0, 3, 4, 5, 6}) {
            QCOMPARE(w->griText->item(0, iC)->text(), QString());
            QCOMPARE(w->griText->item(iLast, iC)->text(), QString());
        }
        // The flags are compared as a whole: a sentinel cell can be selected but lacks
        // ItemIsEditable, so nobody can type into it.
        QCOMPARE(w->griText->item(0, 1)->flags(), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    }

    void cellChangesReachTheTable() {
        fFill(*w, fTitles(2, 1), true);
        QTableWidgetItem* pItem = w->griText->item(1, 3);
        QVERIFY(pItem);
        QAbstractItemModel* pModl = w->griText->model();
        const QModelIndex qIndx = pModl->index(1, 3);
        QCOMPARE(pModl->data(qIndx).toString(), QString("title 1 line 1"));
        QCOMPARE(pModl->data(qIndx, Qt::EditRole).toString(), QString("title 1 line 1"));
        // The spy is connected after the file is filled in, so its count starts at 0 and holds
        // only the changes made below.
        QSignalSpy oSpy(w->griText, &QTableWidget::itemChanged);
        // The same text again tells nobody; a new one, from the item or through the model, is heard.
        pItem->setText("title 1 line 1");
        QCOMPARE(oSpy.count(), 0);
        pItem->setText("changed");
        QCOMPARE(oSpy.count(), 1);
        QCOMPARE(pModl->data(qIndx).toString(), QString("changed"));
        QVERIFY(pModl->setData(qIndx, "edited"));
        QCOMPARE(oSpy.count(), 2);
        QCOMPARE(pItem->text(), QString("edited"));
        // A colour is a change like a text: itemChanged fires for it too, so a handler of that
        // signal also hears every repaint of a cell through its item.
        pItem->setBackground(QColor(Qt::red));
        QCOMPARE(oSpy.count(), 3);
        QCOMPARE(pModl->data(qIndx, Qt::BackgroundRole).value<QBrush>().color(), QColor(Qt::red));
        QCOMPARE(pItem->text(), QString("edited"));
        // A copy keeps the text and the other values.
        std::unique_ptr<QTableWidgetItem> pCopy(pItem->clone());
        QCOMPARE(pCopy->text(), QString("edited"));
        QCOMPARE(pCopy->background().color(), QColor(Qt::red));
    }

    void titleStrip_data() {
        QTest::addColumn<bool>("bSrtx");
        QTest::addColumn<QString>("sFile");
        QTest::addColumn<int>("iMaxi");
        QTest::addColumn<int>("iWide");
        QTest::addColumn<QString>("sStop");
        QTest::addColumn<QString>("sWant");
        // The title count is the last row's index less one: 813 gives 812. The path is cut to the
        // file name and the last time loses its milliseconds.
        QTest::newRow("subrip") << true << "/films/film.srt" << 813 << 305 << "01:52:07,480"
                                << QString::fromUtf8(
                                       "film.srt  ·  812 titles (widest: 305 · last: 01:52:07)");
        // The same stop time is passed as in the SubRip case, to show that a text file's strip
        // leaves it out. The index 4 gives 3 titles.
        QTest::newRow("text") << false << "C:/stage/notes.txt" << 4 << 2 << "01:52:07,480"
                              << QString::fromUtf8("notes.txt  ·  3 titles (widest: 2)");
    }
    void titleStrip() {
        QFETCH(bool, bSrtx);
        QFETCH(QString, sFile);
        QFETCH(int, iMaxi);
        QFETCH(int, iWide);
        QFETCH(QString, sStop);
        QFETCH(QString, sWant);
        // No file is opened: fGridTitle builds the strip from these five fields alone, so each
        // case sets all of them.
        w->gSrtx = bSrtx;
        w->gFile = sFile;
        w->gRowsMaxi = iMaxi;
        w->gFileMaxiRows[0] = iWide;
        w->gSrtxStop = sStop;
        w->fGridTitle();
        QCOMPARE(w->diaGrid->labTitl->text(), sWant);
    }

    void columnWidths_data() {
        // A column is as wide as its widest text plus 9 pixels, never wider than the cap, and 0
        // when it has no text. In the first case the cap is 1773 / 4 = 443, which cuts 5000; 10
        // becomes 19; and the frame is 145 + 443 + 19 = 607.
        QTest::addColumn<int>("nLines");
        QTest::addColumn<bool>("bSrtx");
        QTest::addColumn<QList<int>>("aMaxi");
        QTest::addColumn<QList<int>>("aWant"); // -1: the cap of a SubRip file
        QTest::addColumn<int>("iFram");        // -1: as wide as the columns of a SubRip file
        // The line columns share 1918 - 145 = 1773 pixels of a 1920 screen.
        QTest::newRow("wide column cut to the cap, empty ones 0")
            << 4 << false << QList<int>{5000, 0, 10, 0} << QList<int>{443, 0, 19, 0} << 145 + 443 + 19;
        // A count of 0 must not become a divisor: it is taken as 1, so the first column may use
        // all 1773 pixels and the frame is 145 + 1773 = 1918.
        QTest::newRow("no text lines lay out as one")
            << 0 << false << QList<int>{5000, 0, 0, 0} << QList<int>{1773, 0, 0, 0} << 1918;
        // The columns would need only 145 + 109 + 59 = 313 pixels, which is under the least frame
        // width of 500.
        QTest::newRow("narrow columns give the frame its least width")
            << 4 << false << QList<int>{100, 50, 0, 0} << QList<int>{109, 59, 0, 0} << 500;
        // The time columns' width depends on the grid font, so the cap and the frame cannot be
        // written as numbers here; -1 tells the test to work them out.
        QTest::newRow("time columns narrow the cap")
            << 2 << true << QList<int>{5000, 40, 0, 0} << QList<int>{-1, 49, 0, 0} << -1;
    }
    void columnWidths() {
        QFETCH(int, nLines);
        QFETCH(bool, bSrtx);
        QFETCH(QList<int>, aMaxi);
        QFETCH(QList<int>, aWant);
        QFETCH(int, iFram);
        fFill(*w, fTitles(3, 4), bSrtx);
        // The display shows nLines lines of the file's four.
        w->objRowsNumb.valu = nLines;
        // Set after the read, which measures the real texts, and before fGridInit, which lays out
        // the columns from these values.
        for (int k = 0; k < 4; ++k) w->gFileMaxiColu[k] = aMaxi[k];
        w->fGridInit();

        const int iTime = bSrtx ? QFontMetrics(w->gGridFont).horizontalAdvance("99:99:99,999") + 9 : 0;
        QCOMPARE(w->griText->columnWidth(0), 20);
        QCOMPARE(w->griText->columnWidth(1), iTime);
        QCOMPARE(w->griText->columnWidth(2), iTime);
        // Fixed sections cannot be dragged by the user and change only when the code sets a width.
        for (int iC = 0; iC < 3; ++iC)
            QCOMPARE(w->griText->horizontalHeader()->sectionResizeMode(iC), QHeaderView::Fixed);
        // A SubRip file's two time columns come out of the 1773 pixels first.
        const int iCap = (1773 - 2 * iTime) / qMax(1, nLines);
        for (int k = 0; k < 4; ++k) QCOMPARE(w->griText->columnWidth(3 + k), aWant[k] < 0 ? iCap : aWant[k]);
        // The last term is the second text column, 40 + 9 = 49 pixels. This case is far above the
        // least width of 500, so the plain sum holds.
        QCOMPARE(w->diaGrid->width(), iFram < 0 ? 145 + 2 * iTime + iCap + 49 : iFram);
        QCOMPARE(w->griText->width(), w->diaGrid->width() - 81);
    }

    void hiddenDisplayLinesAreGrey() {
        fFill(*w, fTitles(2, 4), false);
        w->objRow3.show = false;
        w->fGridInitRows();
        for (int iR = 0; iR < w->griText->rowCount(); ++iR)
            for (int iC = 0; iC < 7; ++iC) {
                const QTableWidgetItem* pItem = w->griText->item(iR, iC);
                QCOMPARE(fCellBack(*w, pItem), QColor(w->gGridBack));
                QCOMPARE(fCellText(*w, pItem), QColor(iC == 5 ? w->gColoGray : w->gGridColo));
            }
    }

    void gridFont_data() {
        QTest::addColumn<int>("iAsked");
        QTest::addColumn<int>("iPoin");
        QTest::addColumn<int>("iHeig");
        // The point size is held to 8 to 16 and the row height to 18 to 20. Sizes 8 and 9 both
        // give 18, 10 gives 19, and everything from 11 up gives 20.
        QTest::newRow("20 clamps to 16") << 20 << 16 << 20;
        QTest::newRow("6 clamps to 8") << 6 << 8 << 18;
        QTest::newRow("9") << 9 << 9 << 18;
        QTest::newRow("10") << 10 << 10 << 19;
        QTest::newRow("11") << 11 << 11 << 20;
    }
    void gridFont() {
        QFETCH(int, iAsked);
        QFETCH(int, iPoin);
        QFETCH(int, iHeig);
        // A file of four lines on a display of two: the columns it does not show are rebuilt too.
        fFill(*w, fTitles(3, 4), false);
        w->objRowsNumb.valu = 2;
        w->fGridInit();
        QFont qFont = w->gGridFont;
        qFont.setPointSize(iAsked);
        // The flag is raised beforehand so that the check after the call shows fGridFontGet itself
        // lowers it.
        w->gGridDial = true;
        w->fGridFontGet(qFont);
        QVERIFY(!w->gGridDial);
        QCOMPARE(w->gGridFont.pointSize(), iPoin);
        QCOMPARE(w->gGridRowsHeig, iHeig);
        // The cells have no font of their own: they are drawn in the grid font.
        QCOMPARE(w->griText->fCellFont().pointSize(), iPoin);
        for (int iR = 0; iR < w->griText->rowCount(); ++iR) {
            QCOMPARE(w->griText->rowHeight(iR), iHeig);
            // Cells without text may have no item, hence the test in the loop. An item with a font
            // of its own would keep the old size when the grid font changes.
            for (int iC = 1; iC < 7; ++iC)
                if (const QTableWidgetItem* pItem = w->griText->item(iR, iC))
                    QVERIFY(!pItem->data(Qt::FontRole).isValid());
        }
    }

    // A grid font read from a title file's settings sets the row height as the picker does (the
    // reader keeps sizes 6 to 72, the rows follow the picker's 8 to 16).
    void gridFontFromSettings_data() {
        QTest::addColumn<int>("iSize");
        QTest::addColumn<int>("iHeig");
        QTest::newRow("12") << 12 << 20;
        QTest::newRow("10") << 10 << 19;
        QTest::newRow("9") << 9 << 18;
        QTest::newRow("2 read as 6") << 2 << 18;
        // The font may stay at 40 points while the row height is worked out as if it were 16,
        // giving 20. Likewise 6 points count as 8 and give 18.
        QTest::newRow("40") << 40 << 20;
    }
    void gridFontFromSettings() {
        QFETCH(int, iSize);
        QFETCH(int, iHeig);
        const QString sTitl = testutil::writeTitles("gridfont.txt", fTitles(3, 2));
        // The settings must lie at the path the window derives from the title file, and be there
        // before the file is opened, because they are read along with it.
        testutil::writeFile(winMain::fConfPathFile(sTitl),
                            "GridFontSize=" + QByteArray::number(iSize) + "\n");
        testutil::openTitles(*w, sTitl);
        // Several cases expect 18, which is also the height without any settings file. The height
        // alone would not prove that the settings were used, so this is checked first.
        QCOMPARE(w->gConf, 2);
        QCOMPARE(w->gGridRowsHeig, iHeig);
        for (int iR = 0; iR < w->griText->rowCount(); ++iR) QCOMPARE(w->griText->rowHeight(iR), iHeig);
    }

    void gridFontMeasuresEveryLineColumnAgain() {
        // Four lines in the file, two on the display; one line too wide for any screen.
        fFill(*w, {{"a", "b", "third line", "fourth line"}, {"a", QString(300, 'W'), "c", "d"}}, false);
        w->objRowsNumb.valu = 2;
        w->fGridInit();
        w->gFileErro = "|1 - read before";
        w->gWarn = false;
        QFont qFont = w->gGridFont;
        qFont.setPointSize(14);
        w->fGridFontGet(qFont);
        const QFontMetrics qGrid(w->gGridFont);
        QCOMPARE(w->gFileMaxiColu[2], qGrid.horizontalAdvance("third line"));
        QCOMPARE(w->gFileMaxiColu[3], qGrid.horizontalAdvance("fourth line"));
        QCOMPARE(w->griText->columnWidth(5), w->gFileMaxiColu[2] + 9);
        QCOMPARE(w->griText->columnWidth(6), w->gFileMaxiColu[3] + 9);
        QCOMPARE(w->gFileMaxiRows[0], 2);
        QCOMPARE(w->gFileMaxiColo[0], 4);
        // The problems of the read stay as they were.
        QCOMPARE(w->gFileErro, QString("|1 - read before"));
        QVERIFY(!w->gWarn);
    }

    void gridFontRanksLinesWithoutTheirTags() {
        // Tags are not shown, so they cannot make a line the widest, whatever the grid font.
        fFill(*w, {{"<i>xxxxxxxx</i>"}, {"xxxxxxxxxx"}}, false);
        QFont qFont = w->gGridFont;
        qFont.setPointSize(12);
        w->fGridFontGet(qFont);
        // Row 1 holds 15 characters with its tags but only 8 that are shown, so the 10 of row 2
        // rank first.
        QCOMPARE(w->gFileMaxiRows[0], 2);
        QCOMPARE(w->gFileMaxiChar[0], 10);
        QCOMPARE(w->gFileMaxiRows[1], 1);
        QCOMPARE(w->gFileMaxiChar[1], 8);
        // The grid cell shows the tags as text, so the width for the grid counts them although the
        // ranking does not. Index 1 is the second place in the ranking, here row 1.
        QCOMPARE(w->gFileMaxiGrid[1], QFontMetrics(w->gGridFont).horizontalAdvance("<i>xxxxxxxx</i>"));
    }

    // The display widths a read leaves in the cells spare a grid font change measuring them again,
    // and give what measuring them anew gives: also for a line the reader tidied (measured before
    // tidying), a line edited since, and a display font changed since.
    void gridFontKeepsTheDisplayWidths_data() {
        QTest::addColumn<QList<QStringList>>("aTitl");
        QTest::addColumn<bool>("bSrtx");
        QTest::addColumn<int>("iChan"); // 1: a short line edited into the widest, 2: a larger display font
        const QList<QStringList> aTidy = {{"a  b  (c )  d", "<i>wide wide wide wide</i>"},
                                          {"xx   yy   zz   ww   vv", "W"},
                                          {"[ q ]  r  s", "<<i>>w  w  w  w  w  w</i>"}};
        QTest::newRow("text lines the reader tidied") << aTidy << false << 0;
        QTest::newRow("SubRip") << aTidy << true << 0;
        QTest::newRow("a line edited since the read") << aTidy << false << 1;
        QTest::newRow("the display font changed since the read") << aTidy << true << 2;
    }
    void gridFontKeepsTheDisplayWidths() {
        QFETCH(QList<QStringList>, aTitl);
        QFETCH(bool, bSrtx);
        QFETCH(int, iChan);
        fFill(*w, aTitl, bSrtx);
        // Cell (2, 4) held a single W in the file. A width kept from the read would leave it near
        // the bottom of the ranking, while 60 of them must come first.
        if (iChan == 1) w->griText->item(2, 4)->setText(QString(60, 'W'));
        // This changes the display font only. Widths kept from the read were measured in the old
        // size and must not be used again.
        if (iChan == 2) w->gRowsFont.setPointSize(w->gRowsFont.pointSize() + 9);
        // Collects the column widths and all nine places of the six ranking arrays in one list, so
        // that one comparison covers both the widths and the order of the lines.
        auto fRecord = [this]() {
            QList<int> aAll(std::begin(w->gFileMaxiColu), std::end(w->gFileMaxiColu));
            for (const int* aEntr : {w->gFileMaxiLeng, w->gFileMaxiGrid, w->gFileMaxiChar, w->gFileMaxiRows,
                                     w->gFileMaxiColo, w->gFileMaxiLine})
                aAll << QList<int>(aEntr, aEntr + 9);
            return aAll;
        };
        QFont qFont = w->gGridFont;
        qFont.setPointSize(12);
        w->fGridFontGet(qFont);
        const QList<int> aKept = fRecord();
        // The same font again with nothing kept: every width measured anew.
        w->griText->gShowFont = QFont("no font kept");
        // The detour over 13 points makes the return to 12 a real font change, and ends at the
        // size at which aKept was recorded, so the two lists can be compared.
        qFont.setPointSize(13);
        w->fGridFontGet(qFont);
        qFont.setPointSize(12);
        w->fGridFontGet(qFont);
        QCOMPARE(aKept, fRecord());
    }

    // Without a file the table has 0 rows and there is nothing to measure, yet the limits still
    // apply: 30 points become 16 and the row height 20, ready for the next file.
    void gridFontWithoutFileOnlySetsRowHeight() {
        QFont qFont = w->gGridFont;
        qFont.setPointSize(30);
        w->fGridFontGet(qFont);
        QCOMPARE(w->gGridFont.pointSize(), 16);
        QCOMPARE(w->gGridRowsHeig, 20);
        QCOMPARE(w->griText->rowCount(), 0);
    }

    void whiteStyleAndBack() {
        // The grid is made dark before the file is filled in, so that picking white below is a
        // change whatever the settings start with.
        w->radGridDark->setChecked(true);
        fFill(*w, fTitles(2, 2), false);

        // The operator picks "white".
        w->radGridWhit->setChecked(true);
        // setChecked() does not emit clicked(), so the test calls the handler itself, after the
        // button has its new state.
        w->fGridColoTogg();
        QVERIFY(!w->gGridColoDark);
        QCOMPARE(w->gGriCStyl, QString("background:#ffffff;color:#000000;selection-background-color:#0055aa;"
                                       "selection-color:#000000;border:none;"));
        QCOMPARE(w->griText->styleSheet(), w->gGriCStyl);
        QCOMPARE(fCellBack(*w, w->griText->item(1, 3)), QColor("#ffffff"));
        QCOMPARE(fCellText(*w, w->griText->item(1, 3)), QColor("#000000"));
        QVERIFY(w->radGridWhit->isChecked());
        QVERIFY(!w->radGridDark->isChecked());
        // The header sections take their colours from the application's style sheet, not from the
        // table's own, so both must change together.
        QVERIFY(qApp->styleSheet().contains("QHeaderView::section:horizontal {background-color:#ffffff;"));

        // And back to "dark".
        w->radGridDark->setChecked(true);
        w->fGridColoTogg();
        QVERIFY(w->gGridColoDark);
        QCOMPARE(w->gGridBack, QString("#222222"));
        QCOMPARE(w->gGridColo, QString("#ffffff"));
        QCOMPARE(w->gGriCStyl, QString("background:#222222;color:#ffffff;selection-background-color:#0055aa;"
                                       "selection-color:#ffffff;border:none;"));
        QCOMPARE(fCellBack(*w, w->griText->item(1, 3)), QColor("#222222"));
        QCOMPARE(fCellText(*w, w->griText->item(1, 3)), QColor("#ffffff"));
        QVERIFY(w->radGridDark->isChecked());
        QVERIFY(!w->radGridWhit->isChecked());
    }

    void gridRows_data() {
        QTest::addColumn<bool>("bSeco");
        QTest::addColumn<bool>("bItal");
        QTest::addColumn<QStringList>("aCell"); // the title's lines: the file has as many
        QTest::addColumn<QStringList>("aWant");
        QTest::newRow("two lines") << false << false << QStringList{"a", "b"}
                                   << QStringList{"a", "b", "old 3", "old 4"};
        QTest::newRow("one line moves down")
            << true << false << QStringList{"a", ""} << QStringList{"", "a", "old 3", "old 4"};
        QTest::newRow("two lines stay with TextSecoText")
            << true << false << QStringList{"a", "b"} << QStringList{"a", "b", "old 3", "old 4"};
        QTest::newRow("second line set italic")
            << false << true << QStringList{"a", "b"} << QStringList{"a", "<i>b</i>", "old 3", "old 4"};
        // The italic setting turns the second line's state over, so tags already there are taken
        // off, not doubled.
        QTest::newRow("italic second line set upright")
            << false << true << QStringList{"a", "<i>b</i>"} << QStringList{"a", "b", "old 3", "old 4"};
        // The move comes first and the italic after it. In the other order the still empty second
        // line would be set italic and the text would arrive plain.
        QTest::newRow("moved down and italic")
            << true << true << QStringList{"a", ""} << QStringList{"", "<i>a</i>", "old 3", "old 4"};
        // With one column in the file neither setting applies, even with both on: there is no
        // second line to move to or to set italic.
        QTest::newRow("one-line file leaves line 2")
            << true << true << QStringList{"a"} << QStringList{"a", "old 2", "old 3", "old 4"};
        QTest::newRow("four lines") << false << false << QStringList{"a", "b", "c", "d"}
                                    << QStringList{"a", "b", "c", "d"};
    }
    void gridRows() {
        QFETCH(bool, bSeco);
        QFETCH(bool, bItal);
        QFETCH(QStringList, aCell);
        QFETCH(QStringList, aWant);
        fFill(*w, {aCell}, false);
        QCOMPARE(w->gGridCols, int(aCell.size()));
        // Each display line gets its own marker after the file is open, so a line that fGridRows
        // leaves alone can be told from one it has set to empty.
        for (int n = 1; n <= 4; ++n) w->fRowsLine(n).text = QString("old %1").arg(n);
        w->gSecoText = bSeco;
        w->gSecoItal = bItal;
        w->fGridRows(1);
        const QStringList aGot{w->objRow1.text, w->objRow2.text, w->objRow3.text, w->objRow4.text};
        QCOMPARE(aGot, aWant);
    }

    void gridRowsOutsideTheTableChangesNothing() {
        fFill(*w, fTitles(1, 1), false);
        w->objRow1.text = "kept";
        // One title makes rows 0 to 2, so -1 and 99 lie on either side of the table, where item()
        // returns null.
        w->fGridRows(-1);
        w->fGridRows(99);
        QCOMPARE(w->objRow1.text, QString("kept"));
    }

    void nextRowGradient_data() {
        QTest::addColumn<bool>("bMirr");
        QTest::newRow("forward") << false;
        QTest::newRow("backward") << true;
    }
    void nextRowGradient() {
        QFETCH(bool, bMirr);
        fFill(*w, fTitles(3, 1), false);
        w->fGridRowsGrad(2, bMirr);
        const QColor qSele(w->gGridSele), qBack(w->gGridBack);
        for (int iC = 0; iC < 7; ++iC) {
            // Every one of the seven cells must have an item, the empty ones too, so that the mark
            // runs across the whole row. gradient() returns null for a plain brush, hence the
            // check before its use.
            const QGradient* pGrad = w->griText->item(2, iC)->background().gradient();
            QVERIFY(pGrad);
            QCOMPARE(pGrad->type(), QGradient::LinearGradient);
            const auto* pLine = static_cast<const QLinearGradient*>(pGrad);
            QCOMPARE(pLine->start(), QPointF(0, 0));
            QCOMPARE(pLine->finalStop(), QPointF(0, w->gGridRowsHeig));
            const QGradientStops aStop = pGrad->stops();
            QCOMPARE(aStop.size(), 3);
            // Going forward, the selection colour is at the top edge and fades out by the middle
            // of the row; going backward, it starts at the middle and is strongest at the bottom
            // edge.
            QCOMPARE(aStop[0].second, bMirr ? qBack : qSele);
            QCOMPARE(aStop[1], QGradientStop(0.5, qBack));
            QCOMPARE(aStop[2].second, bMirr ? qSele : qBack);
        }
        // Showing a row takes the mark away again.
        w->gGridNext = 2;
        w->fGridRows(1);
        for (int iC = 0; iC < 7; ++iC) {
            const QBrush qBrus = w->griText->item(2, iC)->background();
            // The style is checked besides the colour, since a brush that still held a gradient
            // could report a colour as well.
            QCOMPARE(qBrus.style(), Qt::SolidPattern);
            QCOMPARE(qBrus.color(), qBack);
        }
        w->fGridRowsGrad(99, bMirr); // outside the table: nothing, no crash
    }

    void showNeverMovesTheBar() {
        fFill(*w, fTitles(3, 1), false);
        w->fGridShow(false); // reading showed it already
        const QPoint qBar = w->fraMenu->pos();
        w->fGridShow(true);
        QVERIFY(w->gGridShow);
        QVERIFY(w->diaGrid->isVisible());
        QCOMPARE(w->fraMenu->pos(), qBar);
        QCOMPARE(w->diaGrid->x(), fCalcPosX(w->diaGrid->width()));
        w->fGridFocus();
        // Focus may arrive only after the window system's events have been handled, so the check
        // is repeated while events run instead of made once.
        QTRY_VERIFY(w->griText->hasFocus());
        w->fGridShow(false);
        QVERIFY(!w->gGridShow);
        QVERIFY(w->diaGrid->isHidden());
        // Hiding the grid does not undo the link: it is still set when the grid is shown again.
        QVERIFY(w->diaGrid->bLink);
    }

    void linkToggleMovesTheBarAtOnce() {
        fFill(*w, fTitles(10, 1), false);
        diaGridSkin* dia = w->diaGrid;
        menuSkin* bar = w->fraMenu;
        // QIcon has no comparison of its own, so the drawn pixels are compared. The linked grid
        // shows the "none" picture and the unlinked one the "done" picture: each matches the state
        // the next click leads to.
        QCOMPARE(w->butGridLink->icon().pixmap(25).toImage(),
                 QIcon(":/Imag/Darvo_link_none.png").pixmap(25).toImage());

        w->fGridLink();
        QVERIFY(!dia->bLink);
        QVERIFY(!bar->bLink);
        QCOMPARE(w->butGridLink->icon().pixmap(25).toImage(),
                 QIcon(":/Imag/Darvo_link_done.png").pixmap(25).toImage());
        // Unlinked, the grid moves alone.
        const QPoint qBar = bar->pos();
        const int iY0 = dia->iY;
        // The drag starts at y = 15, in the strip above the table, which begins at y = 31; a press
        // on the table would go to the table instead.
        testutil::drag(dia, dia->mapToGlobal(QPoint(200, 15)), {QPoint(0, -300)});
        QCOMPARE(bar->pos(), qBar);
        QCOMPARE(dia->iY, iY0 - 300);
        QCOMPARE(dia->y(), iY0 - 300);

        w->fGridLink();
        QVERIFY(dia->bLink);
        QVERIFY(bar->bLink);
        // Linking again brings the bar back at once, centred on the grid where the drag has left
        // it, without waiting for the next move.
        QCOMPARE(bar->iX, dia->iX + (dia->width() - bar->width()) / 2);
        QCOMPARE(bar->iY, dia->iY + dia->height()); // the grid's middle is in the lower half
        QCOMPARE(bar->pos(), QPoint(bar->iX, bar->iY));
    }
};

// A Q_OBJECT class defined in a .cpp file needs its generated moc code included at the end, or the
// program does not link.
DARVO_TEST_MAIN(TestGrid)
#include "tst_grid.moc"
