// The record of the widest lines: ranking, equal keys, too-wide lines, the per-column grid widths.
#include "Darvo_winMain.h"
#include "testutil.h"

namespace {

// One offered line: display width, grid width, characters, row, reference, column.
struct objLine {
    int iLeng;
    int iGrid;
    int iRows;
    int iLine;
    int iC;
};

// The call takes the grid width before the display width, the reverse of the struct's order. The
// character count is just iLeng / 10, a filler that ranking() never reads back.
void offer(winMain& w, const objLine& o) {
    w.fFileTextMaxi(o.iGrid, o.iLeng, o.iLeng / 10, o.iRows, o.iLine, o.iC);
}

QList<int> keys(const winMain& w) {
    // Begin and past-the-end pointers: all nine slots are copied, so expected lists must be padded
    // with zeros to nine.
    return QList<int>(w.gFileMaxiLeng, w.gFileMaxiLeng + 9);
}
QList<int> rows(const winMain& w) {
    return QList<int>(w.gFileMaxiRows, w.gFileMaxiRows + 9);
}

} // namespace

Q_DECLARE_METATYPE(QList<objLine>)

class TestWidest : public testutil::TestCase {
    Q_OBJECT

private slots:
    void ranking_data();
    void ranking();
    void entryMovesWhole();
    void tooWide();
    void columnWidths();
    void reset();
    void rankedAsStored_data();
    void rankedAsStored();
};

void TestWidest::ranking_data() {
    QTest::addColumn<QList<objLine>>("aLine");
    QTest::addColumn<QList<int>>("iKeys");
    QTest::addColumn<QList<int>>("iRows");

    QList<objLine> aDecr;
    // The key is the width divided by 1.1 and truncated, so a step of 110 moves it by 100: 1105
    // gives 1004, the ninth line's 225 gives 204, and the tenth's 115 gives 104, which finds no
    // slot left.
    for (int n = 1; n <= 10; ++n) aDecr << objLine{1105 - 110 * (n - 1), 50, n, n, 3};
    QTest::newRow("ten_decreasing_tenth_left_out")
        << aDecr << QList<int>{1004, 904, 804, 704, 604, 504, 404, 304, 204}
        << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9};
    // The lines keep their row numbers in reverse order, so the record is full with 104 at the
    // bottom when 1105 arrives and must push it out.
    QList<objLine> aIncr(aDecr.rbegin(), aDecr.rend());
    QTest::newRow("ten_increasing_first_drops_out")
        << aIncr << QList<int>{1004, 904, 804, 704, 604, 504, 404, 304, 204}
        << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9};
    // 1000 and 1001 pixels both give 909 once divided by 1.1 and truncated.
    QTest::newRow("equal_keys_first_kept")
        << QList<objLine>{{1000, 10, 1, 1, 3}, {1001, 10, 2, 2, 4}, {500, 10, 3, 3, 3}, {500, 10, 4, 4, 3}}
        << QList<int>{909, 454, 0, 0, 0, 0, 0, 0, 0} << QList<int>{1, 3, 0, 0, 0, 0, 0, 0, 0};
    // A width of 1 gives 0.9, truncated to 0, which is no entry; 3 gives 2.7 and is kept as 2.
    QTest::newRow("empty_and_tiny_never_enter")
        << QList<objLine>{{0, 0, 1, 1, 3}, {1, 5, 2, 2, 3}, {3, 5, 3, 3, 3}}
        << QList<int>{2, 0, 0, 0, 0, 0, 0, 0, 0} << QList<int>{3, 0, 0, 0, 0, 0, 0, 0, 0};
    QTest::newRow("inserted_in_the_middle")
        << QList<objLine>{{335, 1, 1, 1, 3}, {115, 1, 2, 2, 3}, {225, 1, 3, 3, 3}}
        << QList<int>{304, 204, 104, 0, 0, 0, 0, 0, 0} << QList<int>{1, 3, 2, 0, 0, 0, 0, 0, 0};
}

void TestWidest::ranking() {
    QFETCH(QList<objLine>, aLine);
    QFETCH(QList<int>, iKeys);
    QFETCH(QList<int>, iRows);
    winMain w;
    w.fFileTextMaxi(-1, 0, 0, 0, 0, 0);
    for (const objLine& o : aLine) offer(w, o);
    QCOMPARE(keys(w), iKeys);
    QCOMPARE(rows(w), iRows);
    // The widest key is 1004 and no screen size is set here, so the size a new window starts with
    // must leave at least that much.
    QVERIFY(w.gFileErro.isEmpty());
}

void TestWidest::entryMovesWhole() {
    winMain w;
    w.fFileTextMaxi(-1, 0, 0, 0, 0, 0);
    w.fFileTextMaxi(40, 225, 7, 5, 12, 4);
    w.fFileTextMaxi(60, 445, 9, 8, 30, 6);
    // Column comes before line here, while the call passes line first. The second offer, 445 wide,
    // gives 404 and must push all six fields of the 204 entry down together.
    const int aWant[2][6] = {{404, 60, 9, 8, 6, 30}, {204, 40, 7, 5, 4, 12}};
    for (int i = 0; i < 2; ++i) {
        const int aHave[6] = {w.gFileMaxiLeng[i], w.gFileMaxiGrid[i], w.gFileMaxiChar[i],
                              w.gFileMaxiRows[i], w.gFileMaxiColo[i], w.gFileMaxiLine[i]};
        for (int t = 0; t < 6; ++t) QCOMPARE(aHave[t], aWant[i][t]);
    }
}

void TestWidest::tooWide() {
    winMain w;
    w.fFileTextMaxi(-1, 0, 0, 0, 0, 0);
    // A screen 1002 wide leaves 1000 for the display.
    w.fApplScre(1002, 800);
    w.fFileTextMaxi(10, 1101, 80, 4, 17, 3); // key 1000.9 -> 1000: fits
    QVERIFY(w.gFileErro.isEmpty());
    QVERIFY(!w.gWarn);
    w.fFileTextMaxi(10, 1102, 80, 5, 18, 3); // key 1001.8 -> 1001: too wide, and ranked
    w.fFileTextMaxi(10, 1500, 80, 5, 18, 4);
    // The number is the line argument, not the row, which is 5. Each offer appends its own
    // message, even for the same line.
    QCOMPARE(w.gFileErro, QString("|18 - Line is too wide|18 - Line is too wide"));
    QVERIFY(w.gWarn);
    QCOMPARE(w.gFileMaxiLeng[0], 1363);
    // The 1001 entry stands above the 1000 of row 4, so row 5 here shows that both too-wide lines
    // were ranked.
    QCOMPARE(w.gFileMaxiRows[1], 5);
}

void TestWidest::columnWidths() {
    winMain w;
    w.fFileTextMaxi(-1, 0, 0, 0, 0, 0);
    w.fFileTextMaxi(30, 10, 1, 1, 1, 3);
    w.fFileTextMaxi(80, 10, 1, 2, 2, 3); // same key: not ranked, still the widest of its column
    w.fFileTextMaxi(50, 10, 1, 3, 3, 3);
    w.fFileTextMaxi(70, 0, 0, 3, 3, 6);
    // Columns 3 to 6 map to indexes 0 to 3. Column 6 gets its 70 from a line whose display width
    // of 0 keeps it out of the ranking.
    QCOMPARE(QList<int>(w.gFileMaxiColu, w.gFileMaxiColu + 4), QList<int>({80, 0, 0, 70}));
    QCOMPARE(w.gFileMaxiRows[0], 1);
    QCOMPARE(w.gFileMaxiRows[1], 0);
}

void TestWidest::reset() {
    winMain w;
    // Twelve distinct keys overfill the nine slots and 3 + n % 4 reaches columns 3 to 6, so every
    // value checked below was nonzero before the reset.
    for (int n = 1; n <= 12; ++n) w.fFileTextMaxi(n * 10, n * 100, n, n, n, 3 + n % 4);
    w.fFileTextMaxi(-1, 0, 0, 0, 0, 0);
    for (int i = 0; i < 9; ++i) {
        QCOMPARE(w.gFileMaxiLeng[i] | w.gFileMaxiGrid[i] | w.gFileMaxiChar[i], 0);
        QCOMPARE(w.gFileMaxiRows[i] | w.gFileMaxiColo[i] | w.gFileMaxiLine[i], 0);
    }
    QCOMPARE(QList<int>(w.gFileMaxiColu, w.gFileMaxiColu + 4), QList<int>({0, 0, 0, 0}));
}

// A text file's lines are ranked as read, then measured again as stored for the display width;
// the record must come out in order, with no entry of a line stored empty.
void TestWidest::rankedAsStored_data() {
    QTest::addColumn<QByteArray>("aFile");
    QTest::addColumn<QList<int>>("aRows"); // grid rows of the entries, widest first
    QTest::newRow("stored_empty_left_out") << QByteArray("<<i>>\nab\n") << QList<int>{2};
    // Row 2 is expected first with 6 characters against 22, so the order must follow measured
    // width, not length.
    QTest::newRow("blanks_halved_when_stored")
        << QByteArray("a                    b\nmmmmmm\n") << QList<int>{2, 1};
}
void TestWidest::rankedAsStored() {
    QFETCH(QByteArray, aFile);
    QFETCH(QList<int>, aRows);
    winMain w;
    w.gQuie = true;
    w.fApplScre(1920, 1080);
    QVERIFY(w.fFileOpenData("titles.txt", aFile));
    QCOMPARE(rows(w).mid(0, aRows.size()), aRows);
    for (int i = 0; i < 9; ++i) {
        // Used slots must be contiguous from the top, with nothing left over behind them.
        QCOMPARE(w.gFileMaxiLeng[i] > 0, i < aRows.size());
        if (i > 0 && i < aRows.size()) QVERIFY(w.gFileMaxiLeng[i] < w.gFileMaxiLeng[i - 1]);
    }
}

DARVO_TEST_MAIN(TestWidest)
#include "tst_widest.moc"
