// Settings files: the built-in settings, every key's check and effect as one table, damaged files,
// the writer's layout and its round trip, the per-file path, and writes that fail.
#include "testutil.h"

#include "Darvo_diaGrid.h"
#include "Darvo_diaSkin.h"
#include "Darvo_winMain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cmath>

namespace {

// A file that can't be opened and an empty one give the same empty array, so a check that
// something is absent says nothing by itself; callers pair it with a count or a line that must be
// there.
QByteArray fReadAll(const QString& sPath) {
    QFile oFile(sPath);
    return oFile.open(QIODevice::ReadOnly) ? oFile.readAll() : QByteArray();
}

// Reads the lines as a settings file of source iConf.
void fReadLines(winMain& w, const QStringList& sLine, int iConf) {
    // The source has to be set before the read, because it decides what some keys do: Menu-X=300
    // ends as the centred position for source 1 and as 300 for source 2.
    w.gConf = iConf;
    // join puts newlines between the lines but none after the last, so the last setting ends with
    // the file itself.
    const QString sPath = testutil::writeFile(testutil::scratchPath("read.cfg"), sLine.join("\n").toUtf8());
    // An empty string is the reader's answer for success; a refused file gives back a reason. A
    // failed QCOMPARE leaves this helper but not the test that called it, which goes on to its own
    // checks.
    QCOMPARE(w.fConfReadFile(sPath), QString());
}

} // namespace

// The tests work on the window w from both sides: fConfReadFile, fConfReadData and fConfConf take
// settings in, fConfValu and fConfWritText give them back as text, and the records and widgets are
// checked directly where the text is not enough. gConf picks the source: 0 after the start, 1 for
// the general settings in gHome, 2 for those kept beside a title file.
class tst_conf : public testutil::WindowCase {
    Q_OBJECT

    QTemporaryDir tmpDir;

    // What a read of aByte leaves must be written and read back to the very same settings.
    void fRoundTrip(const QByteArray& aByte) {
        w->gConf = 1;
        QCOMPARE(w->fConfReadFile(testutil::writeFile(tmpDir.filePath("a.cfg"), aByte)), QString());
        // The first text is the reference, not aByte: damaged input may be dropped or corrected on
        // the first read, and from then on the text must stay the same. A file with Row1Heig=40
        // and then 41, for example, has to settle on one value here.
        const QString sOnce = w->fConfWritText();
        QCOMPARE(w->fConfReadFile(testutil::writeFile(tmpDir.filePath("b.cfg"), sOnce.toUtf8())), QString());
        QCOMPARE(w->fConfWritText(), sOnce);
    }

private slots:
    void builtInFile() {
        const QByteArray aFile = fReadAll(":/Help/Darvo_Default.cfg");
        // Equal counts of CR LF and of LF mean that no newline stands alone. The writer's own
        // files are the opposite, without a single CR.
        QCOMPARE(aFile.count("\r\n"), 109);
        QCOMPARE(aFile.count('\n'), 109);
        QVERIFY(!aFile.contains("Row4Spac"));
        QVERIFY(aFile.contains("Rows-H=120                             ' rows frame height\r\n"));
        // Read at start: four lines of 30 one under the other in a frame 120 high, all but 2 wide.
        QCOMPARE(w->gConf, 0);
        for (int n = 1; n <= 4; ++n) {
            QCOMPARE(w->fRowsLine(n).heig, 30);
            // The tops come to 0, 30, 60 and 90, so the fourth line ends at 120, the frame height
            // checked below.
            QCOMPARE(w->fRowsLine(n).y, 30 * (n - 1));
            QCOMPARE(w->fRowsLine(n).widt, 1918);
        }
        QCOMPARE(w->fraRows->iH, 120);
        QCOMPARE(w->fraRows->iW, 1918);
        QCOMPARE(w->diaGrid->iW, 1278);
        // Centred on a screen 1920 wide: (1920 - 1278) / 2 = 321.
        QCOMPARE(w->diaGrid->iX, (1920 - 1278) / 2);
    }

    // Each row: the lines of one file, the source it is read as, and "key=value" as the writer
    // would then write it. $SYS is the application's font family, $BARC the centred bar's left.
    void keys_data() {
        QTest::addColumn<QStringList>("sLine");
        QTest::addColumn<int>("iConf");
        QTest::addColumn<QStringList>("sWant");
        // A position of -1 is worked out when its line is read, with the size known by then: (1920
        // - 1000) / 2 = 460. With the two lines swapped, the earlier width would count.
        QTest::newRow("Grid-X centres the Grid-W read before it")
            << QStringList{"Grid-W=1000", "Grid-X=-1"} << 1 << QStringList{"Grid-X=460"};
        // 1080 less the bar's 40 and the grid's 200 is 840. Had the later Menu-H=50 counted, it
        // would be 830.
        QTest::newRow("Grid-Y uses the bar height in force, Menu-H comes later")
            << QStringList{"Grid-H=200", "Grid-Y=-1", "Menu-H=50"} << 1
            << QStringList{"Grid-Y=840", "Menu-H=50"};
        QTest::newRow("general settings still centre the bar")
            << QStringList{"Menu-X=300"} << 1 << QStringList{"Menu-X=$BARC"};
        QTest::newRow("file settings put the bar at 300")
            << QStringList{"Menu-X=300"} << 2 << QStringList{"Menu-X=300"};
        // Plain centring would give (1920 - 3000) / 2 = -540, so the result is held at 0. It has
        // to be read as source 2, since source 1 doesn't take Menu-W from the file.
        QTest::newRow("a bar wider than the screen starts at its edge")
            << QStringList{"Menu-W=3000", "Menu-X=-1"} << 2 << QStringList{"Menu-X=0"};
        // The bar is 40 high, so its top stands at 1080 - 40 = 1040.
        QTest::newRow("Menu-Y -1 touches the bottom edge")
            << QStringList{"Menu-Y=-1"} << 2 << QStringList{"Menu-Y=1040"};
        QTest::newRow("Menu-W without a file: the bar's own width")
            << QStringList{"Menu-W=500"} << 1 << QStringList{"Menu-W=236"};
        QTest::newRow("Menu-W of file settings is stored")
            << QStringList{"Menu-W=500"} << 2 << QStringList{"Menu-W=500"};
        QTest::newRow("Lang 2 is English") << QStringList{"Lang=2"} << 1 << QStringList{"Lang=0"};
        // A spacing out of range does not end at the nearest limit, and neither does the height in
        // the next row. The outline further down behaves differently: there 99 becomes 30.
        QTest::newRow("Row1Spac 250 -> 0") << QStringList{"Row1Spac=250"} << 1 << QStringList{"Row1Spac=0"};
        QTest::newRow("Row1Heig -5 -> 30") << QStringList{"Row1Heig=-5"} << 1 << QStringList{"Row1Heig=30"};
        QTest::newRow("Rows-W 50 -> screen less 2")
            << QStringList{"Rows-W=50"} << 1 << QStringList{"Rows-W=1918"};
        // The writer puts out a Row4Spac line, so the reader meets this key in its own files and
        // has to pass over whatever value it carries.
        QTest::newRow("Row4Spac ignored") << QStringList{"Row4Spac=7"} << 1 << QStringList{"Row4Spac=0"};
        QTest::newRow("Row2Rota 1.5") << QStringList{"Row2Rota=1.5"} << 1 << QStringList{"Row2Rota=1.5"};
        // Six significant digits survive, so 1.23456789 comes out as 1.23457.
        QTest::newRow("rotation kept to what can be written")
            << QStringList{"Row2Rota=1.23456789"} << 1 << QStringList{"Row2Rota=1.23457"};
        // Angles are neither folded into one turn nor held to a limit: 400 does not become 40.
        QTest::newRow("rotation beyond a turn kept as read")
            << QStringList{"Row2Rota=400", "Row3Rota=-720.5"} << 1
            << QStringList{"Row2Rota=400", "Row3Rota=-720.5"};
        // The first line sets 1.5 so that a refusal can be told from a reset: a nan that was
        // turned into 0 would show as 0 here.
        QTest::newRow("rotation not a number refused")
            << QStringList{"Row2Rota=1.5", "Row2Rota=nan"} << 1 << QStringList{"Row2Rota=1.5"};
        // A colour name is not taken, while the short form #fff in the next row is, and is written
        // out in six digits.
        QTest::newRow("WindBack red") << QStringList{"WindBack=red"} << 1 << QStringList{"WindBack=#000000"};
        QTest::newRow("Row0TextColo #fff")
            << QStringList{"Row0TextColo=#fff"} << 1 << QStringList{"Row0TextColo=#ffffff"};
        QTest::newRow("colour of 7 characters but not hexadecimal")
            << QStringList{"Row1BackColo=#gggggg", "Row1OutlColo=#zz0000"} << 1
            << QStringList{"Row1BackColo=#000000", "Row1OutlColo=#ffff00"};
        QTest::newRow("colour in capitals")
            << QStringList{"Row1TextColo=#FF8000"} << 1 << QStringList{"Row1TextColo=#ff8000"};
        // Serif is set first, so the system family found afterwards must come from the question
        // mark and not from a value that was there before.
        QTest::newRow("? family") << QStringList{"Row3FontName=Serif", "Row3FontName=?"} << 1
                                  << QStringList{"Row3FontName=$SYS"};
        QTest::newRow("blanks around = and a comment")
            << QStringList{"  Row1Hori   =   1      ' right-aligned", "\tRow1Vert\t=\t-1\t'"} << 1
            << QStringList{"Row1Hori=1", "Row1Vert=-1"};
        QTest::newRow("value ends at a second =")
            << QStringList{"Row1Heig=40=50"} << 1 << QStringList{"Row1Heig=40"};
        QTest::newRow("stray lines, comments, wrong case skipped")
            << QStringList{"' a comment", "stray text", "", "row1heig=50", "Row1Heig=40"} << 1
            << QStringList{"Row1Heig=40"};
        // The two keys are independent: switching the text off leaves its italic setting on.
        QTest::newRow("TextSecoText false clears it")
            << QStringList{"TextSecoText=true", "TextSecoItal=true", "TextSecoText=false"} << 1
            << QStringList{"TextSecoText=false", "TextSecoItal=true"};
        QTest::newRow("boolean is exactly true") << QStringList{"Row1FontItal=True", "Row2Show=yes"} << 1
                                                 << QStringList{"Row1FontItal=false", "Row2Show=false"};
        // The 0 then goes through the key's own check: it is no valid number of lines, so RowsNumb
        // comes out as 4, but it is a valid position, so Grid-X keeps it.
        QTest::newRow("integer that is no number gives 0")
            << QStringList{"RowsNumb=abc", "Grid-X=abc"} << 1 << QStringList{"RowsNumb=4", "Grid-X=0"};
        // The written centre is worked out from the frame, which starts at 1,1 and measures 1918 x
        // 120: 1 + 1918 / 2 = 960 and 1 + 120 / 2 = 61.
        QTest::newRow("display centre is not read")
            << QStringList{"Cent-H=5", "Cent-V=5"} << 1 << QStringList{"Cent-H=960", "Cent-V=61"};
        QTest::newRow("JumpBase 5 -> 1.0") << QStringList{"JumpBase=5"} << 1 << QStringList{"JumpBase=1.0"};
        QTest::newRow("JumpBase 0.22 -> 0.2")
            << QStringList{"JumpBase=0.22"} << 1 << QStringList{"JumpBase=0.2"};
        // Text that is no number counts as 0 and is then raised to the lower limit, 0.1; the 5
        // above is lowered to the upper one, 1.0.
        QTest::newRow("JumpBase not a number -> 0.1")
            << QStringList{"JumpBase=x"} << 1 << QStringList{"JumpBase=0.1"};
        // A refused size leaves the font as it was: the 30 from the first line outlives the 0
        // after it. The grid's font size is held to its limits instead, so 2 becomes 6.
        QTest::newRow("font size 0 and 501 refused")
            << QStringList{"Row1FontSize=30", "Row1FontSize=0", "Row2FontSize=501"} << 1
            << QStringList{"Row1FontSize=30", "Row2FontSize=22"};
        QTest::newRow("grid font size held to 6..72")
            << QStringList{"GridFontSize=2"} << 1 << QStringList{"GridFontSize=6"};
        QTest::newRow("outline held to the spin boxes' 0..30")
            << QStringList{"Row1Outl=25", "Row2Outl=99", "Row3Outl=-3"} << 1
            << QStringList{"Row1Outl=25", "Row2Outl=30", "Row3Outl=0"};
        QTest::newRow("weight on the old scale, held to 0..99")
            << QStringList{"Row1FontWeig=75", "Row2FontWeig=60", "Row3FontWeig=150"} << 1
            << QStringList{"Row1FontWeig=75", "Row2FontWeig=60", "Row3FontWeig=99"};
        // These are the two ends of a 32-bit int, where adding a width or height could overflow.
        // The limits are symmetric, so the lower one is -32767 and not -32768.
        QTest::newRow("positions held within any screen")
            << QStringList{"Rows-X=2147483647", "Row1-Y=-2147483648"} << 2
            << QStringList{"Rows-X=32767", "Row1-Y=-32767"};
        QTest::newRow("MenuLink false")
            << QStringList{"MenuLink=false"} << 1 << QStringList{"MenuLink=false"};
    }
    void keys() {
        QFETCH(QStringList, sLine);
        QFETCH(int, iConf);
        QFETCH(QStringList, sWant);
        fReadLines(*w, sLine, iConf);
        // The loop takes copies because the placeholders are replaced in place.
        for (QString sPair : sWant) {
            sPair.replace("$SYS", w->gSystFontFami);
            // The bar's width is asked for after the read, so the expected left edge fits the bar
            // as the file left it: 236 wide gives (1920 - 236) / 2 = 842.
            sPair.replace("$BARC", QString::number((1920 - w->fraMenu->iW) / 2));
            const QString sKey = sPair.section('=', 0, 0);
            // The key is put back in front of the value so that a failed row with several pairs
            // shows which one differs.
            QCOMPARE(sKey + "=" + w->fConfValu(sKey), sPair);
        }
    }

    // The records behind a few of the rows above, and the widgets they reach.
    void keyEffects() {
        // The check of the bar's link below holds only while no title file has been chosen, so
        // that state is made sure of first.
        QVERIFY(w->g1rst);
        // Noted before the read, since the file sets MenuLink=false and the bar must come out with
        // whatever link it had.
        const bool bBarLink = w->fraMenu->bLink;
        fReadLines(*w,
                   {"Row1FontWeig=50", "Row2FontWeig=75", "MenuLink=false", "Row2Show=false", "Row1Heig=44",
                    "Row2Spac=9"},
                   2);
        // On the old scale 50 is normal and 75 is bold; QFont in Qt 6 counts 400 and 700, so a
        // number passed straight through would give a far lighter font.
        QCOMPARE(w->objRow1.font.weight(), int(QFont::Normal));
        QCOMPARE(w->objRow2.font.weight(), int(QFont::Bold));
        QVERIFY(!w->diaGrid->bLink);
        // Until the first title file is chosen the bar's own link stays.
        QCOMPARE(w->fraMenu->bLink, bBarLink);
        QVERIFY(!w->objRow2.show);
        // A height or spacing from a file has to reach savH and savS as well as the value in use.
        QCOMPARE(w->objRow1.savH, 44);
        QCOMPARE(w->objRow2.savS, 9);
        QCOMPARE(w->gRowsFont, w->objRow0.font);
    }

    // The diagnostic key shows the two spacings in a plain box.
    void testKeyShowsSpacings() {
        // The answer is prepared before the read, because the box opens during it and would
        // otherwise wait for the operator. The test key stands last so that both spacings are
        // already in place.
        testutil::answerModal(QString());
        fReadLines(*w, {"Row1Spac=5", "Row2Spac=7", "test=1"}, 1);
        QCOMPARE(testutil::lastModalText(), QString("objRow1.spac 5, objRow2.spac 7"));
    }

    // Every weight of the old scale reads and writes back as itself.
    void weightScaleRoundTrips() {
        // The 100 old weights go to QFont's wider scale and back, so the conversion must not let
        // two neighbours fall together; a rounding slip would show as a weight off by one.
        for (int iWeig = 0; iWeig <= 99; ++iWeig) {
            w->fConfConf("Row1FontWeig", QString::number(iWeig));
            QCOMPARE(w->fConfValu("Row1FontWeig"), QString::number(iWeig));
        }
    }

    // A tag left open by the last title file does not reach the settings.
    void readAfterAnOpenItalicTag() {
        testutil::openTitles(*w, testutil::fixture("text_italic_open.txt"));
        // Without the tag still open the test would prove nothing, so that is checked first. The
        // same check at the end shows that the read does not close the tag either.
        QVERIFY(w->bI);
        fReadLines(*w, {"Row1FontName=Serif", "WindBack=#102030"}, 1);
        QCOMPARE(w->objRow1.font.family(), QString("Serif"));
        QCOMPARE(w->gWindBack, QString("#102030"));
        QVERIFY(w->bI);
    }

    // A file that is not there changes nothing without a word; one that is there but refused (not
    // a regular file, larger than 1 MiB: a settings file is about 7 KB) is named to the operator.
    void unreadableChangesNothing_data() {
        QTest::addColumn<QString>("sPath");
        QTest::addColumn<QString>("sBox");
        QTest::newRow("missing") << QString("/nonexistent/darvo.cfg") << QString();
        QTest::newRow("no path") << QString() << QString();
        QTest::newRow("a folder") << QDir::tempPath() << "Not a regular file (a folder, a device or a pipe).";
        // This device never comes to an end and reports no useful size, so it has to be turned
        // away by its kind, before anything is read.
        QTest::newRow("a device") << QString("/dev/zero")
                                  << "Not a regular file (a folder, a device or a pipe).";
        QTest::newRow("larger than 1 MiB") << QString("large") << "The file is larger than 1 MiB.";
    }
    void unreadableChangesNothing() {
        QFETCH(QString, sPath);
        QFETCH(QString, sBox);
        if (sPath == "large") {
            QByteArray aByte;
            while (aByte.size() <= (1 << 20)) aByte += "Row1Heig=44\n";
            sPath = testutil::writeFile(tmpDir.filePath("large.cfg"), aByte);
        }
        const QString sBefore = w->fConfWritText();
        w->gConf = 1;
        // An answer is prepared just for the rows that open a box; a missing file or an empty path
        // must pass in silence.
        if (!sBox.isEmpty()) testutil::answerModal("OK");
        // The reason is returned even where no box is shown, so the caller can still tell that
        // nothing was read.
        QVERIFY(!w->fConfReadFile(sPath).isEmpty());
        QCOMPARE(w->fConfWritText(), sBefore);
        if (!sBox.isEmpty()) QCOMPARE(testutil::lastModalText(), "Can't read file:\n" + sPath + "\n" + sBox);
    }

    // Lines end as a title file's may; a file of lone CRs is read line by line, not as one.
    void lineEnds_data() { testutil::lineEndRows(); }
    void lineEnds() {
        QFETCH(QByteArray, aEnd);
        w->gConf = 1;
        // The comment on the first line is what catches an end of line that goes unnoticed:
        // everything after the apostrophe would count as comment and Row2Heig would be lost. The
        // doubled end makes an empty line, and the last setting has no end at all.
        const QByteArray aByte = "Row1Heig=44   ' a comment" + aEnd + "Row2Heig=45" + aEnd + aEnd +
                                 "WindBack=#102030" + aEnd + "Grid-W=700";
        QCOMPARE(w->fConfReadFile(testutil::writeFile(tmpDir.filePath("ends.cfg"), aByte)), QString());
        QCOMPARE(w->objRow1.heig, 44);
        QCOMPARE(w->objRow2.heig, 45);
        QCOMPARE(w->gWindBack, QString("#102030"));
        QCOMPARE(w->diaGrid->iW, 700);
        // An empty line and a comment are ordinary content and must not raise the warning; if it
        // is raised, the reader's notes are printed.
        QVERIFY2(!w->gConfWarn, qPrintable(w->gConfNote.join('\n')));
    }

    // A font family is cut to 255 characters when read (never inside a character), and what is
    // kept writes and reads back the same.
    void longFamilyIsCut_data() {
        QTest::addColumn<QString>("sFami");
        QTest::addColumn<QString>("sKept");
        QTest::newRow("255 kept whole") << QString(255, u'a') << QString(255, u'a');
        QTest::newRow("300 cut to 255") << QString(300, u'b') << QString(255, u'b');
        // The character after the 254 letters takes two UTF-16 units, the 255th and 256th. Cutting
        // at 255 would leave half of it, so it goes as a whole and 254 remain.
        QTest::newRow("a character across the cut")
            << QString(254, u'c') + QString::fromUtf8("\xf0\x9f\x98\x80") + "cc" << QString(254, u'c');
    }
    void longFamilyIsCut() {
        QFETCH(QString, sFami);
        QFETCH(QString, sKept);
        // The family of a line and the family of the grid are separate keys, and the limit has to
        // hold for both.
        fReadLines(*w, {"Row1FontName=" + sFami, "GridFontFami=" + sFami}, 1);
        QCOMPARE(w->objRow1.font.family(), sKept);
        QCOMPARE(w->gGridFont.family(), sKept);
        const QString sText = w->fConfWritText();
        w->fConfReadData(sText.toUtf8());
        // The text just written must be read without a complaint, which also shows that a
        // shortened family is not reported as too long again.
        QVERIFY2(!w->gConfWarn, qPrintable(w->gConfNote.join('\n')));
        QCOMPARE(w->fConfWritText(), sText);
    }

    // Whatever a file holds, what is read writes and reads back to the same settings.
    void damagedFilesRoundTrip_data() {
        QTest::addColumn<QByteArray>("aByte");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("only = signs") << QByteArray("=\n==\n===x\n");
        QTest::newRow("bytes that are no UTF-8")
            << QByteArray("Row1FontName=\xff\xfe\x80Sans\nWindBack=\xc3\n");
        QTest::newRow("byte order mark and CR LF") << QByteArray("\xef\xbb\xbfRow1Heig=44\r\nRow1Hori=1\r\n");
        QTest::newRow("a family of odd blanks and brackets")
            << QByteArray("Row1FontName=( [   x   ]  ) <<<<y>>>>\nGridFontFami=a    b\n");
        // These probe the conversions: 1e308 is still a finite double and -inf is not, 99999999999
        // does not fit an int while 2000000000 does. The range checks after the round trip then
        // show that nothing unusable stayed in the records.
        QTest::newRow("huge and tiny numbers")
            << QByteArray("Row1Rota=1e308\nRow2Rota=-inf\nRow1-X=99999999999\nGrid-W=-5\nMenu-H=-40\n"
                          "Row1Heig=100\nRow1Widt=100\nJumpBase=-3\nRows-H=2000000000\nRow3Rota=359.9\n");
        QTest::newRow("keys twice, the last wins") << QByteArray("Row1Heig=40\nRow1Heig=41\nRowsNumb=0\n");
        // The literal is split after \0 because a digit following it directly would be taken as
        // part of the octal escape. The length is given because QByteArray would otherwise stop at
        // the NUL.
        QTest::newRow("a NUL inside a line") << QByteArray("Row1Heig=4\0"
                                                           "0\nRow1Hori=-1\n",
                                                           26);
    }
    void damagedFilesRoundTrip() {
        QFETCH(QByteArray, aByte);
        fRoundTrip(aByte);
        for (int n = 0; n <= 4; ++n) {
            const winMain::objRows& o = w->fRowsLine(n);
            QVERIFY(o.font.pointSize() > 0 && o.font.pointSize() <= 500);
            QVERIFY(o.heig >= 0 && o.heig <= 100);
            QVERIFY(o.outl >= 0 && o.outl <= 30);
            QVERIFY(std::isfinite(o.rota));
        }
        QVERIFY(w->gJumpBase >= 0.1 && w->gJumpBase <= 1.0);
    }

    // The writer's whole form: 110 lines, the comment in column 40, no "?" and no -1 left.
    void writesBuiltInSettings() {
        w->gConf = 1;
        // Saving ends in a box that waits for a button, so the answer is set up before fConfWrit
        // is called, by the button's text in the language in use.
        testutil::answerModal(w->fL("butOkOk"));
        w->fConfWrit();
        QCOMPARE(testutil::lastModalText(), QString("Settings saved."));
        QVERIFY(w->gSettGene);
        const QByteArray aFile = fReadAll(w->gHome + "darvo.cfg");
        // The file ends with a newline, which would count as one more, empty line if empty parts
        // were kept.
        const QStringList sLine = QString::fromUtf8(aFile).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(sLine.size(), 110);
        QVERIFY(!aFile.contains('\r'));
        for (const QString& s : sLine) {
            QVERIFY2(s.indexOf('\'') == 39, qPrintable(s));
            // The question mark and -1 stand for values worked out on reading, and the writer must
            // put out the results. The blank after -1 keeps the check to exactly that number, so
            // -10 would pass.
            QVERIFY2(!s.contains("=?") && !s.contains("=-1 "), qPrintable(s));
        }
        QVERIFY(sLine.contains("Row4Spac=0                             '      spacing"));
        QVERIFY(sLine.contains("Row2BackColo=#000000                   ' line 2 background color"));
        QVERIFY(sLine.contains("RowsHone=30                            ' height of one line"));
        QVERIFY(sLine.contains("JumpBase=0.2                           ' jump base (1/10 sec.)"));
        // Menu-X= takes 7 characters and the value is padded to 32, which makes 39 and puts the
        // apostrophe in column 40.
        QVERIFY(sLine.contains("Menu-X=" + QString::number((1920 - w->fraMenu->iW) / 2).leftJustified(32) +
                               "' menu left"));
        // Read back and written again: the same bytes.
        w->fConfRead();
        QVERIFY2(!w->gConfWarn, qPrintable(w->gConfNote.join('\n')));
        // The second save opens a box of its own and needs its own answer.
        testutil::answerModal(w->fL("butOkOk"));
        w->fConfWrit();
        QCOMPARE(fReadAll(w->gHome + "darvo.cfg"), aFile);
    }

    void rotationAndLongFamilyReadBack() {
        w->objRow2.rota = 0.1;
        const QString sFami = "A Family Name Far Longer Than The Column Allows";
        w->objRow3.font.setFamily(sFami);
        const QString sText = w->fConfWritText();
        QVERIFY(sText.contains("Row2Rota=0.1                           '"));
        // Key and family come to 13 + 47 = 60 characters, well past the comment column. The family
        // must be written whole, with a single blank before the apostrophe.
        QVERIFY(sText.contains("Row3FontName=" + sFami + " '      font\n"));
        // Both values are changed before the text is read, so that finding them again proves they
        // came from it.
        w->objRow2.rota = 0;
        w->objRow3.font.setFamily("Serif");
        fReadLines(*w, sText.split('\n'), 1);
        QCOMPARE(w->objRow2.rota, 0.1);
        QCOMPARE(w->objRow3.font.family(), sFami);
    }

    // The comment's apostrophe is in column 40 up to a key=value of 39 characters; a longer one
    // keeps a blank before it.
    void commentColumnAtTheEdge_data() {
        QTest::addColumn<int>("iFami"); ///< length of the family name after "Row3FontName="
        QTest::addColumn<int>("iQuot"); ///< column of the apostrophe, from 1
        // Row3FontName= is 13 characters long, so a family of 25 makes 38 and leaves one blank
        // before column 40; 26 makes 39 and the apostrophe follows at once; 27 makes 40, and the
        // blank in column 41 moves the apostrophe to 42.
        QTest::newRow("38 characters") << 25 << 40;
        QTest::newRow("39 characters") << 26 << 40;
        QTest::newRow("40 characters") << 27 << 42;
    }
    void commentColumnAtTheEdge() {
        QFETCH(int, iFami);
        QFETCH(int, iQuot);
        const QString sFami = QString("Abcdefghijklmnopqrstuvwxyzabcdef").left(iFami);
        w->objRow3.font.setFamily(sFami);
        const QString sText = w->fConfWritText();
        // section drops the separator it cuts at, so the key is put back to make the columns count
        // from the start of the line.
        const QString sLine = sText.section("Row3FontName=", 1).section('\n', 0, 0).prepend("Row3FontName=");
        QCOMPARE(sLine.indexOf('\'') + 1, iQuot);
        QVERIFY(sLine.endsWith("'      font"));
        w->objRow3.font.setFamily("Serif");
        // With 26 letters the apostrophe touches the family name, and the reader must still end
        // the value before it.
        fReadLines(*w, sText.split('\n'), 1);
        QCOMPARE(w->objRow3.font.family(), sFami);
    }

    // Lines the open file does not use are saved in the "All lines" style, beside the title file.
    void fileSettingsOfTwoLineTitles() {
        testutil::fillTitles(*w, "two.srt", {{"one", "two"}, {"three"}});
        QCOMPARE(w->gGridCols, 2);
        w->objRow0.heig = 33;
        w->objRow2.heig = 44;
        w->gConf = 2;
        testutil::answerModal(w->fL("butOkOk"));
        w->fConfWrit();
        QVERIFY(w->gSettFile);
        const QString sPath = testutil::scratchPath("two.cfg");
        QCOMPARE(winMain::fConfPathFile(w->gFile), sPath);
        const QString sFile = QString::fromUtf8(fReadAll(sPath));
        // The blank after the number belongs to the check; without it 440 would pass too.
        QVERIFY(sFile.contains("Row2Heig=44 "));
        QVERIFY(sFile.contains("Row3Heig=33 "));
        QVERIFY(sFile.contains("Row4Heig=33 "));
        QVERIFY(sFile.contains("Row3Show=true "));
    }

    // Settings that cannot be written are never said to be saved: the operator reads why, and
    // what was there stays. Without a title file there is nothing to write beside, and no word.
    void failedWritesAreReported_data() {
        QTest::addColumn<QString>("sCase");
        QTest::newRow("the folder is missing") << "missing";
        QTest::newRow("a folder in place of the file") << "folder";
    }
    void failedWritesAreReported() {
        QFETCH(QString, sCase);
        QTemporaryDir oDir;
        w->gHome = oDir.filePath(sCase == "missing" ? "missing/" : "home/");
        // A folder by the name of the settings file makes the write fail even for a user with full
        // rights, which a read-only file would not.
        if (sCase == "folder") QVERIFY(QDir().mkpath(w->gHome + "darvo.cfg"));
        w->gConf = 1;
        testutil::answerModal("OK");
        QVERIFY(!w->fConfWrit());
        const QStringList sText = testutil::lastModalText().split('\n');
        QCOMPARE(sText.value(0), QString("Can't write file:"));
        QCOMPARE(sText.value(1), w->gHome + "darvo.cfg");
        // The third line gives the reason, whose wording differs between the two cases, so it just
        // has to be there.
        QVERIFY2(!sText.value(2).isEmpty(), qPrintable(testutil::lastModalText()));
        QVERIFY(!w->gSettGene);
        // The folder must still be there afterwards, neither removed nor replaced; in the other
        // case nothing of that name may have appeared.
        QCOMPARE(QFileInfo(w->gHome + "darvo.cfg").isDir(), sCase == "folder");

        w->gConf = 2;
        const QString sCwd = QDir::currentPath();
        // The current folder is moved into the temporary one so that a settings file written under
        // a relative name would land there and be found by the listing below.
        QDir::setCurrent(oDir.path());
        QVERIFY(!w->fConfWrit());
        // The current folder belongs to the whole process, so it is put back for the tests that
        // follow and before oDir is deleted.
        QDir::setCurrent(sCwd);
        QVERIFY(!w->gSettFile);
        QCOMPARE(QDir(oDir.path()).entryList(QStringList{"*.cfg"}), QStringList());
    }

    void perFilePath_data() {
        QTest::addColumn<QString>("sTitl");
        QTest::addColumn<QString>("sConf");
        QTest::newRow("srt") << "/x/y/a.srt"
                             << "/x/y/a.cfg";
        QTest::newRow("txt beside it shares it") << "/x/y/a.txt"
                                                 << "/x/y/a.cfg";
        QTest::newRow("only the last suffix") << "/x/y/a.b.txt"
                                              << "/x/y/a.b.cfg";
        QTest::newRow("long suffix") << "/x/y/show.subtitles"
                                     << "/x/y/show.cfg";
        // Searching the whole path for the last dot would go wrong without a suffix, above all in
        // the next row, where /x/y.d/a would lose its file name and become /x/y.cfg.
        QTest::newRow("no dot: appended, not the folder above") << "/x/y/a"
                                                                << "/x/y/a.cfg";
        QTest::newRow("dot in the folder only") << "/x/y.d/a"
                                                << "/x/y.d/a.cfg";
        // Swapping the suffix would give the title file's own path, and saving the settings would
        // overwrite the titles; hence the second .cfg, whatever the case of the first.
        QTest::newRow("a title file named .cfg") << "/x/y/x.cfg"
                                                 << "/x/y/x.cfg.cfg";
        QTest::newRow("in capitals too") << "/x/y/X.CFG"
                                         << "/x/y/X.CFG.cfg";
        QTest::newRow("relative") << "a.srt"
                                  << "a.cfg";
        // No title file gives no path, not a bare .cfg.
        QTest::newRow("no file") << ""
                                 << "";
    }
    void perFilePath() {
        QFETCH(QString, sTitl);
        QFETCH(QString, sConf);
        QCOMPARE(winMain::fConfPathFile(sTitl), sConf);
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so the moc output must be included here after
// it; without that include its meta-object code is missing when the program is linked.
DARVO_TEST_MAIN(tst_conf)
#include "tst_conf.moc"
