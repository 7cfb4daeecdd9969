// Text title files: the line normaliser, splitting at backslashes, encodings, line ends, the grid.
#include "Darvo_diaSkin.h"
#include "readerutil.h"

#include <QProgressBar>
#include <QSet>

namespace {

using readerutil::rowCells;
using testutil::openTitles;

// The four line cells of a grid row.
QStringList rowLines(const winMain& w, int iR) {
    // Grid cells 0 to 2 are left out, so index 0 here is grid column 3, the first line of the
    // title. split() checks the three skipped cells itself.
    return rowCells(w, iR).mid(3);
}

// A title file of these bytes in the scratch folder.
QString scratchFile(const QString& sName, const QByteArray& aByte) {
    return testutil::writeFile(testutil::scratchPath(sName), aByte);
}

} // namespace

// Each test function builds its own winMain, and so does each data row, which keeps tags left open
// in one case out of the next. Where openTitles() is expected to return 1 a message box comes up,
// and 0 stands for a quiet read.
class TestReaderText : public testutil::TestCase {
    Q_OBJECT

private slots:
    // QTest fills the table from the slot ending in _data, then runs the slot of the same name
    // once per row. Rename them together, or QFETCH finds no data.
    void lineForm_data();
    void lineForm();
    void cleanOnlyKeepsFlags();
    void carryOverAcrossFiles();
    void split_data();
    void split();
    void encoding_data();
    void encoding();
    void lineEnds_data();
    void lineEnds();
    void emptyFile();
    void unreadableFileKeepsGrid();
    void tooWideLine();
    void hugeLineIsTooWide();
    void widestLineOfFile();
    void progressBarOnlyWhileReading();
};

// The lines of a row go through one window in order, so an expected line may depend on the lines
// before it. The flag column is the state after the last line.
void TestReaderText::lineForm_data() {
    QTest::addColumn<QStringList>("sIn");
    QTest::addColumn<QStringList>("sOut");
    QTest::addColumn<QString>("sFlag"); // carry-over flags left open: any of "b", "i", "u"

    QTest::newRow("two_spaces_become_one") << QStringList{"a  b"} << QStringList{"a b"} << "";
    // Pairs of spaces are replaced in a single pass: three are a pair and a single, which leaves
    // two, and four are two pairs, which also leave two. Repeating the pass until nothing changes
    // would give one space and fail here.
    QTest::newRow("three_spaces_become_two") << QStringList{"a   b"} << QStringList{"a  b"} << "";
    QTest::newRow("four_spaces_become_two") << QStringList{"a    b"} << QStringList{"a  b"} << "";
    QTest::newRow("ends_trimmed_tabs_blank") << QStringList{" \ta\tb \t"} << QStringList{"a b"} << "";
    QTest::newRow("brackets_lose_inner_space")
        << QStringList{"( a ) [ b ] { c }"} << QStringList{"(a) [b] {c}"} << "";
    // Spaces are halved before the brackets are handled: "(   a  )" becomes "(  a )", then one
    // space goes on each inner side, giving "( a)". The other order would leave "( a )".
    QTest::newRow("bracket_space_removed_once") << QStringList{"(   a  )"} << QStringList{"( a)"} << "";
    // Three angles are a pair and a single, so one pass leaves two, as with the spaces.
    QTest::newRow("double_angles_single_pass") << QStringList{"<<<a>>>"} << QStringList{"<<a>>"} << "";
    QTest::newRow("double_closing_angle_alone") << QStringList{"a >> b"} << QStringList{"a > b"} << "";
    QTest::newRow("balanced_pair_leaves_flags")
        << QStringList{"<b>x</b>", "y"} << QStringList{"<b>x</b>", "y"} << "";
    QTest::newRow("italic_over_three_titles")
        << QStringList{"<i>one", "two", "three</i>", "four"}
        << QStringList{"<i>one</i>", "<i>two</i>", "<i>three</i>", "four"} << "";
    QTest::newRow("blank_while_italic_open")
        << QStringList{"<i>a", "", "b</i>"} << QStringList{"<i>a</i>", "<i></i>", "<i>b</i>"} << "";
    // The second line closes the carried italics and opens new ones, so it is completed at both
    // ends and the flag stays set. It is still set after "e", hence "i".
    QTest::newRow("close_and_reopen_same_tag")
        << QStringList{"<i>a", "b</i> c <i>d", "e"}
        << QStringList{"<i>a</i>", "<i>b</i> c <i>d</i>", "<i>e</i>"} << "i";
    // One closing and one opening tag balance out, whatever their order, so nothing is added and
    // nothing is carried on.
    QTest::newRow("closing_order_irrelevant") << QStringList{"</u>x<u>"} << QStringList{"</u>x<u>"} << "";
    // A line that needs its own tag completed does not get the other carried tags: "<b>b" is only
    // closed, though italics are still open. The flags remember both, so the plain "c" is wrapped
    // in both, and "d</b>" again gets bold alone.
    QTest::newRow("completed_tag_blocks_carried_ones")
        << QStringList{"<i>a", "<b>b", "c", "d</b>", "e</i>"}
        << QStringList{"<i>a</i>", "<b>b</b>", "<i><b>c</b></i>", "<b>d</b>", "<i>e</i>"} << "";
    QTest::newRow("underline_outermost_bold_innermost")
        << QStringList{"<b>1", "<i>2", "<u>3", "x"}
        << QStringList{"<b>1</b>", "<i>2</i>", "<u>3</u>", "<u><i><b>x</b></i></u>"} << "biu";
    QTest::newRow("tags_case_sensitive") << QStringList{"<I>a", "b"} << QStringList{"<I>a", "b"} << "";
}

void TestReaderText::lineForm() {
    QFETCH(QStringList, sIn);
    QFETCH(QStringList, sOut);
    QFETCH(QString, sFlag);
    winMain w;
    QStringList sGot;
    // Call once per line and in order, as every call may change the flags that the next one reads.
    for (const QString& s : sIn) sGot << w.fFileLineForm(s);
    QCOMPARE(sGot, sOut);
    QCOMPARE(w.bB, sFlag.contains('b'));
    QCOMPARE(w.bI, sFlag.contains('i'));
    QCOMPARE(w.bU, sFlag.contains('u'));
}

void TestReaderText::cleanOnlyKeepsFlags() {
    winMain w;
    w.bI = true;
    // With false as second argument only spaces, tabs and brackets are tidied. The open <b> is
    // neither closed nor remembered, and the italics already open are not put in front of the
    // text.
    QCOMPARE(w.fFileLineForm(" Key\t=  <b>( x )", false), QString("Key = <b>(x)"));
    QVERIFY(w.bI);
    QVERIFY(!w.bB);
}

void TestReaderText::carryOverAcrossFiles() {
    winMain w;
    w.show();
    openTitles(w, testutil::fixture("text_italic_open.txt"));
    QCOMPARE(rowLines(w, 1).first(), QString("<i>Once upon</i>"));
    QCOMPARE(rowLines(w, 2).first(), QString("<i>a time</i>"));
    QVERIFY(w.bI);
    // The next file opened in the same run starts in italics until a line closes them.
    openTitles(w, testutil::fixture("text_italic_close.txt"));
    // gRowsMaxi is one more than the number of titles, as these stand in rows 1 to 3.
    QCOMPARE(w.gRowsMaxi, 4);
    QCOMPARE(rowLines(w, 1).first(), QString("<i>in a land</i>"));
    QCOMPARE(rowLines(w, 2).first(), QString("<i>far away</i>"));
    QCOMPARE(rowLines(w, 3).first(), QString("The end."));
    QVERIFY(!w.bI);
}

void TestReaderText::split_data() {
    QTest::addColumn<QByteArray>("aFile");
    QTest::addColumn<QList<QStringList>>("aRows"); // line cells of rows 1..N
    QTest::addColumn<int>("iCols");

    // The C++ literal holds two backslashes in a row, and the nothing between them is a part of
    // its own. It counts, so "two" lands in the third cell.
    QTest::newRow("empty_middle_part")
        << QByteArray("one\\\\two\n") << QList<QStringList>{{"one", "", "two", ""}} << 3;
    QTest::newRow("empty_first_and_last_parts")
        << QByteArray("\\mid\\\n") << QList<QStringList>{{"", "mid", "", ""}} << 3;
    // The column count is that of the title with the most parts, cut at four: six parts give 4,
    // and "short" with its one part does not lower it.
    QTest::newRow("fifth_part_ignored_count_capped")
        << QByteArray("a\\b\\c\\d\\e\\f\nshort\n")
        << QList<QStringList>{{"a", "b", "c", "d"}, {"short", "", "", ""}} << 4;
    QTest::newRow("blank_line_is_a_title")
        << QByteArray("first\n   \nthird\n")
        << QList<QStringList>{{"first", "", "", ""}, {"", "", "", ""}, {"third", "", "", ""}} << 1;
    QTest::newRow("line_trimmed_before_split")
        << QByteArray("  a \\ b  \n") << QList<QStringList>{{"a", "b", "", ""}} << 2;
    // Carry-over works between the parts of one title as it does between titles: "<i>x" is closed,
    // "y</i>" gets its opening tag, and the third part stays plain.
    QTest::newRow("normalised_per_part")
        << QByteArray("<i>x\\y</i>\\( z )\n") << QList<QStringList>{{"<i>x</i>", "<i>y</i>", "(z)", ""}} << 3;
}

void TestReaderText::split() {
    QFETCH(QByteArray, aFile);
    QFETCH(QList<QStringList>, aRows);
    QFETCH(int, iCols);
    winMain w;
    w.show();
    QCOMPARE(openTitles(w, scratchFile("split.txt", aFile)), 0);
    QCOMPARE(w.gRowsMaxi, int(aRows.size()) + 1);
    for (int n = 0; n < aRows.size(); ++n) {
        QCOMPARE(rowLines(w, n + 1), aRows[n]);
        QCOMPARE(rowCells(w, n + 1).mid(0, 3), QStringList({"", "", ""}));
    }
    QCOMPARE(w.gGridCols, iCols);
    QCOMPARE(w.objRowsNumb.valu, iCols);
    QVERIFY(w.gFileErro.isEmpty());
}

void TestReaderText::encoding_data() {
    QTest::addColumn<QString>("sFile");
    QTest::addColumn<bool>("bLatin");
    QTest::addColumn<QString>("sShow");
    QTest::addColumn<QStringList>("sLine"); // line 1 of each title

    // Plain ASCII reads the same as Latin-1 and as UTF-8; with no byte above 127 to decide it, the
    // answer expected is ANSI.
    QTest::newRow("ascii_only") << "enc_ascii.txt" << true << "ANSI" << QStringList{"Good evening."};
    QTest::newRow("utf8_right_quote_only")
        << "enc_utf8_quote.txt" << false << "UTF8" << QStringList{QString::fromUtf8("It\u2019s late.")};
    QTest::newRow("latin1_e_acute") << "enc_latin1_eacute.txt" << true << "ANSI"
                                    << QStringList{QString::fromUtf8("Caf\u00e9 cr\u00e8me")};
    // In Latin-1 the tilde A is byte C3, which in UTF-8 would start a two-byte character. The "O"
    // after it cannot continue one, so a lead byte alone must not settle the matter.
    QTest::newRow("latin1_a_tilde") << "enc_latin1_atilde.txt" << true << "ANSI"
                                    << QStringList{QString::fromUtf8("S\u00c3O PAULO")};
    QTest::newRow("utf8_greek") << "enc_utf8_greek.txt" << false << "UTF8"
                                << QStringList{QString::fromUtf8("Καλησπέρα")};
    QTest::newRow("utf8_cyrillic") << "enc_utf8_cyrillic.txt" << false << "UTF8"
                                   << QStringList{QString::fromUtf8("Добрый вечер")};
    QTest::newRow("utf8_bom_not_in_line")
        << "enc_utf8_bom.txt" << false << "UTF8" << QStringList{"Good evening."};
    // The second title shows that line ends are found in two-byte units too, not only the first
    // line decoded.
    QTest::newRow("utf16le_bom") << "enc_utf16le_bom.txt" << false << "UTF16"
                                 << QStringList{QString::fromUtf8("Καλησπέρα"), "Zwei"};
    QTest::newRow("utf16be_bom") << "enc_utf16be_bom.txt" << false << "UTF16"
                                 << QStringList{QString::fromUtf8("Καλησπέρα"), "Zwei"};
    // This byte order mark, FF FE 00 00, begins with the UTF-16LE one, FF FE, so the longer mark
    // has to be tried first.
    QTest::newRow("utf32le_bom") << "enc_utf32le_bom.txt" << false << "UTF32"
                                 << QStringList{QString::fromUtf8("Καλησπέρα"), "Zwei"};
}

void TestReaderText::encoding() {
    QFETCH(QString, sFile);
    QFETCH(bool, bLatin);
    QFETCH(QString, sShow);
    QFETCH(QStringList, sLine);
    winMain w;
    w.show();
    const QString sPath = testutil::fixture(sFile);
    w.fFileEncoding(sPath);
    QCOMPARE(w.gFileEnco, bLatin);
    QCOMPARE(w.fFileEncoText(), sShow);
    // fFileSize() gives the number of titles, not of bytes.
    QCOMPARE(w.fFileSize(sPath), int(sLine.size()));

    // The reader decides the same way on its own.
    w.gFileEnco = !bLatin;
    // With the flag turned the wrong way and the name emptied, the right answers below cannot be
    // left over from fFileEncoding().
    w.gFileEncoName.clear();
    QCOMPARE(openTitles(w, sPath), 0);
    QCOMPARE(w.gFileEnco, bLatin);
    QCOMPARE(w.fFileEncoText(), sShow);
    QCOMPARE(w.gRowsMaxi, int(sLine.size()) + 1);
    for (int n = 0; n < sLine.size(); ++n) QCOMPARE(rowLines(w, n + 1).first(), sLine[n]);
}

void TestReaderText::lineEnds_data() {
    QTest::addColumn<QByteArray>("aFile");
    QTest::addColumn<int>("iSize");
    QTest::addColumn<QStringList>("sLine");

    QTest::newRow("lf") << QByteArray("a\nb\n") << 2 << QStringList{"a", "b"};
    QTest::newRow("crlf") << QByteArray("a\r\nb\r\n") << 2 << QStringList{"a", "b"};
    QTest::newRow("lone_cr") << QByteArray("a\rb\r") << 2 << QStringList{"a", "b"};
    // CR LF is one line end, while CR CR and LF LF are two. That gives a, blank, b, blank, c,
    // blank, d: seven titles, the last without a line end.
    QTest::newRow("mixed_with_blank_lines")
        << QByteArray("a\r\rb\n\nc\r\n\r\nd") << 7 << QStringList{"a", "", "b", "", "c", "", "d"};
    QTest::newRow("last_line_without_end") << QByteArray("a\nb") << 2 << QStringList{"a", "b"};
    // A single line end makes one blank title, unlike the file of no bytes in emptyFile(), which
    // has none.
    QTest::newRow("only_a_line_end") << QByteArray("\r\n") << 1 << QStringList{""};
}

void TestReaderText::lineEnds() {
    QFETCH(QByteArray, aFile);
    QFETCH(int, iSize);
    QFETCH(QStringList, sLine);
    const QString sPath = scratchFile("ends.txt", aFile);
    winMain w;
    w.show();
    QCOMPARE(w.fFileSize(sPath), iSize);
    openTitles(w, sPath);
    QCOMPARE(w.gRowsMaxi, int(sLine.size()) + 1);
    for (int n = 0; n < sLine.size(); ++n) QCOMPARE(rowLines(w, n + 1).first(), sLine[n]);
}

void TestReaderText::emptyFile() {
    winMain w;
    w.show();
    const QString sPath = testutil::fixture("text_empty.txt");
    QCOMPARE(w.fFileSize(sPath), 0);
    QCOMPARE(openTitles(w, sPath), 0);
    // No title at all, laid out as a one-line file.
    QCOMPARE(w.griText->rowCount(), 2);
    QCOMPARE(w.gRowsMaxi, 1);
    QCOMPARE(w.gGridCols, 1);
    QCOMPARE(w.objRowsNumb.valu, 1);
    QVERIFY(w.gFileErro.isEmpty());
    QVERIFY(w.gGridShow);
    QVERIFY(w.gManu && w.gWork && !w.gAuto);
}

void TestReaderText::unreadableFileKeepsGrid() {
    winMain w;
    w.show();
    openTitles(w, testutil::fixture("text_italic_close.txt"));
    QCOMPARE(w.gRowsMaxi, 4);
    // A marker that must survive: a failed open leaves the problem list of the file still in the
    // grid.
    w.gFileErro = "|kept";
    const QString sPath = testutil::fixture("no_such_file.txt");
    QCOMPARE(openTitles(w, sPath), 1);
    QVERIFY(testutil::lastModalText().contains("Can't read file:"));
    QVERIFY(testutil::lastModalText().contains("no_such_file.txt"));
    QCOMPARE(w.gRowsMaxi, 4);
    QCOMPARE(w.griText->rowCount(), 5);
    QCOMPARE(rowLines(w, 3).first(), QString("The end."));
    QCOMPARE(w.gFileErro, QString("|kept"));
}

void TestReaderText::tooWideLine() {
    winMain w;
    w.show();
    // A narrow projection screen makes the long lines too wide; one problem per line offered.
    w.fApplScre(62, 1080);
    const QString sPath =
        scratchFile("wide.txt", "ok\nA rather long first line\\and its long second line\nok\n");
    QCOMPARE(openTitles(w, sPath), 1);
    QVERIFY(testutil::lastModalText().contains("Problem encountered, see 'File info'."));
    // Each problem starts with a bar and the grid row. Both parts of title 2 are too wide, so row
    // 2 is listed twice, yet only one message came up.
    QCOMPARE(w.gFileErro, QString("|2 - Line is too wide|2 - Line is too wide"));
    QVERIFY(!w.gWarn); // cleared once the message was shown
    QCOMPARE(w.gRowsMaxi, 4);
}

void TestReaderText::hugeLineIsTooWide() {
    // Past some 33 million pixels Qt's measure wraps round; such a line must still count as too wide.
    winMain w;
    w.show();
    // Qt measures text in 1/64 pixel in a 32-bit integer, so widths wrap at 2^31 / 64 = 33,554,432
    // pixels. Two million letters pass that once each is 17 pixels wide or more.
    const QString sPath = scratchFile("huge.txt", "ok\n" + QByteArray(2'000'000, 'W') + "\n");
    QCOMPARE(openTitles(w, sPath), 1);
    QCOMPARE(w.gFileErro, QString("|2 - Line is too wide"));
    QCOMPARE(w.gFileMaxiRows[0], 2);
}

void TestReaderText::widestLineOfFile() {
    winMain w;
    w.show();
    openTitles(
        w, scratchFile("widest.txt", "short\\x\n<i>mid</i>\\the very widest line of all\n\nmiddling line\n"));
    // Index 0 is the widest line of the file and index 1 the next. Here it is title 2, grid column
    // 4, which is the second line of that title.
    QCOMPARE(w.gFileMaxiRows[0], 2);
    QCOMPARE(w.gFileMaxiColo[0], 4);
    QCOMPARE(w.gFileMaxiLine[0], 2);
    QCOMPARE(w.gFileMaxiChar[0], int(QString("the very widest line of all").size()));
    QVERIFY(w.gFileMaxiLeng[0] > w.gFileMaxiLeng[1]);
    QCOMPARE(w.gFileMaxiRows[1], 4);
    // Tags count in the grid width, not in the display width or the characters.
    const QFontMetrics qGrid(w.gGridFont);
    // Unlike the ranking above, this array goes by line column: index 0 is the widest first line
    // of all titles, measured with its tags in the grid's font.
    QCOMPARE(w.gFileMaxiColu[0],
             qMax(qGrid.horizontalAdvance("middling line"), qGrid.horizontalAdvance("<i>mid</i>")));
    QCOMPARE(w.gFileMaxiColu[1], qGrid.horizontalAdvance("the very widest line of all"));
    int iMid = -1;
    // Looks through the nine ranked entries for the tagged line, title 2 in grid column 3, as its
    // rank depends on the fonts.
    for (int i = 0; i < 9; ++i)
        if (w.gFileMaxiRows[i] == 2 && w.gFileMaxiColo[i] == 3) iMid = i;
    QVERIFY(iMid >= 0);
    QCOMPARE(w.gFileMaxiChar[iMid], 3);
    QCOMPARE(w.gFileMaxiGrid[iMid], qGrid.horizontalAdvance("<i>mid</i>"));
}

void TestReaderText::progressBarOnlyWhileReading() {
    winMain w;
    w.show();
    QList<QPair<QRect, QRect>> aSeen; // the bar, and the control bar at that moment
    // Rows go into the grid while the file is being read.
    connect(w.griText->model(), &QAbstractItemModel::rowsInserted, this, [&]() {
        // A maximum of 3, the number of titles in the file, picks out the reading bar from other
        // progress bars.
        for (QProgressBar* pBar : w.winWind->findChildren<QProgressBar*>())
            if (pBar->isVisible() && pBar->maximum() == 3)
                aSeen << qMakePair(pBar->geometry(), w.fraMenu->frameGeometry());
    });
    // Just above the control bar in the lower half of the screen, just below it in the upper half.
    QSet<bool> aHalf;
    // The control bar's own place is read before the loop moves anything; 100 is the place in the
    // upper half.
    for (const int iTopy : {w.fraMenu->y(), 100}) {
        w.fraMenu->move(w.fraMenu->x(), iTopy);
        aSeen.clear();
        openTitles(w, testutil::fixture("text_italic_close.txt"));
        QVERIFY(!aSeen.isEmpty());
        for (const auto& [qBar, qMenu] : aSeen) {
            const bool bLowe = qMenu.top() > fDeskSize().height() / 2;
            aHalf << bLowe;
            // The bar is 20 pixels high. With the control bar's top at 1000 it covers 979 to 998,
            // one pixel clear of it. Below, it starts right under the last row, since QRect's
            // bottom() is still inside the rectangle.
            QCOMPARE(qBar,
                     QRect(qMenu.x(), bLowe ? qMenu.top() - 21 : qMenu.bottom() + 1, qMenu.width(), 20));
        }
        QVERIFY(w.winWind->findChildren<QProgressBar*>().isEmpty());
    }
    // Both halves must have come up, or one of the two placements above was never checked.
    QCOMPARE(aHalf.size(), 2);
}

// The test class is declared in this source file, so moc's output has to be included after it, or
// the class has no meta-object and the program does not link.
DARVO_TEST_MAIN(TestReaderText)
#include "tst_reader_text.moc"
