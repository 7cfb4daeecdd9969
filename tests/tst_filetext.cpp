// Title-file text on its own, without a main window: the UTF-8 test, decoding, line ends and
// the measure of lines, one by one and many at once.
#include "Darvo_fileMeas.h"
#include "Darvo_fileText.h"

#include <QFont>
#include <QFontMetrics>
#include <QTest>

// Follows title text through its stages: the encoding is picked from the bytes, the bytes become a
// string, the string is split into lines, and lines are measured in pixels. Qt Test runs a slot
// once for each row added by the slot of the same name ending in _data, and QFETCH reads that
// row's values by column name. Simple calls check the others: the line count must agree with the
// split, and the threaded measure with the single one. The class holds no state, but the thread
// setting lies outside it and has to be put back after use.
class TestFileText : public QObject {
    Q_OBJECT

private slots:
    void utf8_data() {
        QTest::addColumn<QByteArray>("aByte");
        QTest::addColumn<bool>("bUtf8");
        // False means no proof of UTF-8 rather than bad bytes; plain ASCII reads the same either
        // way.
        QTest::newRow("ascii only has no multi-byte sequence") << QByteArray("plain text\n") << false;
        QTest::newRow("e acute") << QByteArray("caf\xC3\xA9") << true;
        QTest::newRow("right single quote") << QByteArray("it\xE2\x80\x99s") << true;
        QTest::newRow("four-byte emoji") << QByteArray("\xF0\x9F\x98\x80") << true;
        QTest::newRow("latin-1 e acute") << QByteArray("caf\xE9") << false;
        // C0 AA would decode to 2A, an asterisk, which has a one-byte form; the longer form must
        // be refused.
        QTest::newRow("overlong pair C0 AA") << QByteArray("a\xC0\xAA") << false;
        QTest::newRow("overlong three-byte slash") << QByteArray("\xE0\x80\xAF") << false;
        // ED A0 80 works out to D800, half of a UTF-16 pair and no character by itself.
        QTest::newRow("surrogate D800") << QByteArray("\xED\xA0\x80") << false;
        // The bytes work out to 110000 hex, one past the last code point.
        QTest::newRow("above U+10FFFF") << QByteArray("\xF4\x90\x80\x80") << false;
        // A truncated copy: the cut character does not spoil the rest, but proves nothing alone.
        QTest::newRow("sequence cut at the end after a whole one") << QByteArray("\xC3\xA9t\xE2\x80") << true;
        QTest::newRow("sequence cut at the end, nothing whole before") << QByteArray("caf\xC3") << false;
        QTest::newRow("latin-1 ending in e acute") << QByteArray("d\xE9j\xE0 vu, caf\xE9") << false;
        // After ED only 80 to 9F may follow, so A0 is wrong already. Being cut at the end does not
        // excuse it, even with a whole sequence before.
        QTest::newRow("cut sequence that could only be a surrogate")
            << QByteArray("\xC3\xA9\xED\xA0") << false;
        QTest::newRow("lone continuation byte") << QByteArray("a\x80z") << false;
        QTest::newRow("valid then invalid") << QByteArray("\xC3\xA9\xE9z") << false;
    }
    void utf8() {
        QFETCH(QByteArray, aByte);
        QFETCH(bool, bUtf8);
        QCOMPARE(fFileUtf8(aByte), bUtf8);
        // None of the rows starts with a byte-order mark, so the name has to follow from the UTF-8
        // test.
        QCOMPARE(fFileCode(aByte).sName, QString(bUtf8 ? "UTF8" : "ANSI"));
    }

    // The encoding a file's bytes are read in, and the text they give.
    void decoding_data() {
        QTest::addColumn<QByteArray>("aByte");
        QTest::addColumn<QString>("sName");
        QTest::addColumn<QString>("sText");
        QTest::newRow("utf-8") << QByteArray("\xEF\xBB\xBFok") << "UTF8"
                               << "ok";
        // The length is given because a QByteArray built from a bare literal ends at the first
        // zero byte.
        QTest::newRow("utf-16 le") << QByteArray("\xFF\xFEo\0k\0", 6) << "UTF16"
                                   << "ok";
        QTest::newRow("utf-16 be") << QByteArray("\xFE\xFF\0o\0k", 6) << "UTF16"
                                   << "ok";
        // The first two bytes are also the UTF-16 LE mark, so the four-byte mark has to win;
        // otherwise the zeros would be read as characters.
        QTest::newRow("utf-32 le, not utf-16") << QByteArray("\xFF\xFE\0\0o\0\0\0", 8) << "UTF32"
                                               << "o";
        QTest::newRow("utf-32 be") << QByteArray("\0\0\xFE\xFF\0\0\0o", 8) << "UTF32"
                                   << "o";
        QTest::newRow("mark alone") << QByteArray("\xEF\xBB\xBF") << "UTF8"
                                    << "";
        QTest::newRow("latin-1") << QByteArray("\xE9t\xE9") << "ANSI" << QString::fromUtf8("été");
        QTest::newRow("utf-8 cut at the end is one replacement")
            << QByteArray("\xC3\xA9t\xE2\x80") << "UTF8" << QString::fromUtf8("ét\uFFFD");
        // After the mark come A, 110000, FFFFFFFF, D800 and B: each bad unit gives one
        // replacement, and reading stays in step for the B.
        QTest::newRow("utf-32 units that are no character")
            << QByteArray("\xFF\xFE\0\0A\0\0\0\0\0\x11\0\xFF\xFF\xFF\xFF\0\xD8\0\0B\0\0\0", 24) << "UTF32"
            << QString::fromUtf8("A\uFFFD\uFFFD\uFFFDB");
        // 00 01 F6 00 is U+1F600, stored as two UTF-16 units; the two bytes left over give a
        // single replacement.
        QTest::newRow("utf-32 be beyond the first plane, then a cut unit")
            << QByteArray("\0\0\xFE\xFF\0\x01\xF6\x00\0\0", 10) << "UTF32"
            << QString::fromUtf8("\U0001F600\uFFFD");
    }
    void decoding() {
        QFETCH(QByteArray, aByte);
        QFETCH(QString, sName);
        QFETCH(QString, sText);
        const objFileCode oCode = fFileCode(aByte);
        QCOMPARE(oCode.sName, sName);
        QCOMPARE(fFileDeco(aByte, oCode), sText);
    }

    void lines_data() {
        QTest::addColumn<QString>("sText");
        QTest::addColumn<QStringList>("aWant");
        QTest::newRow("empty") << "" << QStringList();
        QTest::newRow("LF") << "a\nb\n" << QStringList{"a", "b"};
        QTest::newRow("CR LF") << "a\r\nb\r\n" << QStringList{"a", "b"};
        QTest::newRow("lone CR") << "a\rb\r" << QStringList{"a", "b"};
        QTest::newRow("mixed, last line without an end") << "a\r\n\rb\nc" << QStringList{"a", "", "b", "c"};
        QTest::newRow("LF CR is two ends") << "a\n\rb" << QStringList{"a", "", "b"};
        QTest::newRow("blank lines kept") << "\n\n" << QStringList{"", ""};
        // A CR LF file converted once more: CR CR LF.
        QTest::newRow("CR CR LF is one end") << "a\r\r\nb\r\r\nc" << QStringList{"a", "b", "c"};
        QTest::newRow("two lone CRs are two ends") << "a\r\rb" << QStringList{"a", "", "b"};
        // The first CR ends "a" and the other three characters together end an empty line, so a CR
        // has to be judged by the two characters after it.
        QTest::newRow("CR before CR CR LF") << "a\r\r\r\nb" << QStringList{"a", "", "b"};
    }
    void lines() {
        QFETCH(QString, sText);
        QFETCH(QStringList, aWant);
        QStringList aGot;
        for (QStringView s : fFileLines(sText)) aGot << s.toString();
        QCOMPARE(aGot, aWant);
        // The limit of 100 lies far above the longest row, so the count is complete and must equal
        // the split.
        QCOMPARE(fFileLineCoun(sText, 100), qsizetype(aWant.size()));
    }

    void lineCountStopsPastTheLimit() {
        // Four lines with a limit of 2 give 3: one past the limit is enough to tell that there are
        // too many.
        QCOMPARE(fFileLineCoun(u"a\nb\nc\nd", 2), qsizetype(3));
        QCOMPARE(fFileLineCoun(u"a\nb", 2), qsizetype(2));
    }

    void longLinesMeasureInPieces() {
        const QFontMetrics qMetr(QFont("DejaVu Sans", 22));
        QCOMPARE(fFileWidt(qMetr, QString()), 0);
        const QString sPiec(1000, QChar('W'));
        const int iPiec = fFileWidt(qMetr, sPiec);
        QVERIFY(iPiec > 0);
        // Two million characters: far past the library's own limit, still growing with the text.
        const int iLong = fFileWidt(qMetr, sPiec.repeated(2000));
        QVERIFY(iLong > 1000 * iPiec);
        // Allows one pixel of rounding for each of the 2000 repeats.
        QVERIFY(iLong <= 2000 * iPiec + 2000);
    }

    // Many cells at once, spread over threads, give each cell's own widths in both fonts:
    // scripts that shape, fallback fonts, repeated texts, tags, empty ones and a line measured
    // in pieces.
    void manyMeasureAsOne_data() {
        QTest::addColumn<int>("iThre");
        QTest::addColumn<QFont>("qFont");
        QTest::newRow("one thread") << 1 << QFont("DejaVu Sans", 22);
        QTest::newRow("three threads") << 3 << QFont("DejaVu Sans", 22);
        QTest::newRow("one per core, bold italic") << 0 << QFont("DejaVu Serif", 13, QFont::Bold, true);
    }
    void manyMeasureAsOne() {
        QFETCH(int, iThre);
        QFETCH(QFont, qFont);
        const QFont qShow("DejaVu Sans", 30);
        const QStringList sBase = {QString::fromUtf8("Déjà vu, garçon!"),
                                   QString::fromUtf8("\u0645\u0631\u062D\u0628\u0627 \u0628\u0643"),
                                   QString::fromUtf8("\u05E9\u05DC\u05D5\u05DD"),
                                   QString::fromUtf8("\u4F60\u597D\uFF0C\u4E16\u754C"),
                                   QString::fromUtf8("e\u0301\u0323 a\u030A"),
                                   QString::fromUtf8("\U0001F468\u200D\U0001F469\u200D\U0001F467"),
                                   "<i>tags count in the grid</i>",
                                   "office ffi AV To",
                                   QString()};
        std::vector<objFileCell> aCell;
        for (int i = 0; i < 12000; ++i) {
            // With nine base texts, i = 9 repeats the first as it is, i = 10 gives the second
            // followed by " 10", and i = 17 stays empty.
            const QString& s = sBase[i % sBase.size()];
            // Every third text repeats an earlier one; every fifth shows another text than it stores.
            const QString sText = i % 3 == 0 || s.isEmpty() ? s : s + " " + QString::number(i);
            aCell.push_back(
                {sText, i % 5 == 0 ? "<b>" + sBase[(i + 1) % sBase.size()] + "</b> " : QString()});
        }
        aCell.push_back({QString(70000, QChar('W')), QString()});
        fFileWidtThreads(iThre);
        const std::vector<objFileCellWidt> aWidt = fFileWidtCells(qFont, qShow, aCell).get();
        // Put back before the first QCOMPARE, since a failing one leaves the slot at once and the
        // setting would carry over to later rows.
        fFileWidtThreads(0);
        const QFontMetrics qMetr(qFont);
        const QFontMetrics qMetrShow(qShow);
        QCOMPARE(aWidt.size(), aCell.size());
        for (size_t i = 0; i < aCell.size(); ++i) {
            // Null, not empty, means that the cell shows its stored text. The grid width below
            // takes the stored text uncleaned, so its tags count.
            const QString sShow = fFileTextClean(aCell[i].sShow.isNull() ? aCell[i].sGrid : aCell[i].sShow);
            QCOMPARE(aWidt[i].iGrid, fFileWidt(qMetr, aCell[i].sGrid));
            QCOMPARE(aWidt[i].iLeng, fFileWidt(qMetrShow, sShow));
            // Counts UTF-16 units, so a character beyond the first plane counts as two.
            QCOMPARE(aWidt[i].iChar, int(sShow.size()));
        }
    }
};

// Fonts can be measured only with a GUI application object, which this macro creates before the
// slots run.
QTEST_MAIN(TestFileText)
#include "tst_filetext.moc"
