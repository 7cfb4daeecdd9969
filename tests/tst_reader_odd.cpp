// Title files that are not what they seem, opened as the operator would: special files and
// files too large are refused before reading, a failed read is reported, and the reader faults
// of unusual bytes (a NUL in a number, UTF-32 units that are no character, CR CR LF, a cut last
// character, characters beyond the first plane) read soundly.
#include "readerutil.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace {

const QString sKind = QStringLiteral("Not a regular file (a folder, a device or a pipe).");
const QString sSize = QStringLiteral("The file is larger than 64 MiB.");
const QString sMany = QStringLiteral("The file holds more than 2,000,000 titles.");

// Column 3 (the first line) of every title row.
QStringList firstLines(const winMain& w) {
    QStringList sLine;
    for (int iR = 1; iR < w.gRowsMaxi; ++iR) sLine << readerutil::rowCells(w, iR).value(3);
    return sLine;
}

} // namespace

class TestReaderOdd : public testutil::TestCase {
    Q_OBJECT

    QTemporaryDir tmpDir;

    // A fixture, or a file made here: "make:" and what it is.
    QString fPath(const QString& sFile) {
        if (!sFile.startsWith("make:")) return testutil::fixture(sFile);
        const QString sWhat = sFile.mid(5);
        const QString sPath = tmpDir.filePath(sWhat + (sWhat.startsWith("lines") ? ".txt" : ".srt"));
        if (QFileInfo::exists(sPath) || QFileInfo(sPath).isSymLink()) return sPath;
        if (sWhat == "zero") QFile::link("/dev/zero", sPath);
        if (sWhat == "mem") QFile::link("/proc/self/mem", sPath);
        if (sWhat == "folder") QDir().mkdir(sPath);
        if (sWhat == "fifo") mkfifo(QFile::encodeName(sPath).constData(), 0600);
        QFile oFile(sPath);
        // A sparse file: its size alone must refuse it.
        if (sWhat == "big" && oFile.open(QIODevice::WriteOnly)) oFile.resize((qint64(64) << 20) + 1);
        if (sWhat == "lines" && oFile.open(QIODevice::WriteOnly)) oFile.write(QByteArray(2000001, '\n'));
        return sPath;
    }

private slots:
    void initTestCase() { QVERIFY(tmpDir.isValid()); }

    void oddFile_data() {
        QTest::addColumn<QString>("sFile");
        QTest::addColumn<int>("iMaxi");         // most titles allowed, 0 for the program's own
        QTest::addColumn<QString>("sFail");     // why it is refused, empty when it is read
        QTest::addColumn<QString>("sEnco");     // read: the encoding
        QTest::addColumn<QStringList>("sLine"); // read: the first line of every title
        QTest::addColumn<QStringList>("sProb"); // read: the problem entries

        // Refused before reading, whatever the reader.
        QTest::newRow("link to a device")
            << "make:zero" << 0 << sKind << "" << QStringList() << QStringList();
        QTest::newRow("fifo does not block")
            << "make:fifo" << 0 << sKind << "" << QStringList() << QStringList();
        QTest::newRow("folder") << "make:folder" << 0 << sKind << "" << QStringList() << QStringList();
        QTest::newRow("larger than 64 MiB")
            << "make:big" << 0 << sSize << "" << QStringList() << QStringList();
        QTest::newRow("read fails after the open") << "make:mem" << 0 << "Input/output error"
                                                   << "" << QStringList() << QStringList();
        QTest::newRow("missing file keeps the system's reason")
            << "no_such_file.srt" << 0 << "No such file or directory"
            << "" << QStringList() << QStringList();
        QTest::newRow("text, 2,000,001 empty lines")
            << "make:lines" << 0 << sMany << "" << QStringList() << QStringList();
        QTest::newRow("text, one line past the limit")
            << "odd_cr_cr_lf.txt" << 2 << sMany << "" << QStringList() << QStringList();
        QTest::newRow("srt, one title past the limit")
            << "odd_four_titles.srt" << 3 << sMany << "" << QStringList() << QStringList();
        QTest::newRow("srt, at the limit")
            << "odd_four_titles.srt" << 4 << ""
            << "ANSI" << QStringList{"<i>Open</i>", "<i>T2</i>", "<i>T3</i>", "<i>T4</i>"} << QStringList();

        // Read, with the faults of unusual bytes mended.
        QTest::newRow("NUL after a number")
            << "odd_number_nul.srt" << 0 << ""
            << "ANSI" << QStringList{"One", "Two"}
            << QStringList{"2 (file line 5) - Title number · read: 0, expected: 2"};
        QTest::newRow("CR CR LF is one line end")
            << "odd_cr_cr_lf.txt" << 0 << ""
            << "ANSI" << QStringList{"One", "Two", "Three"} << QStringList();
        QTest::newRow("utf-32 units that are no character")
            << "odd_utf32_units.txt" << 0 << ""
            << "UTF32"
            << QStringList{QString::fromUtf8("A\uFFFDB\uFFFDC\uFFFDD"), QString::fromUtf8("\U0001F600")}
            << QStringList();
        QTest::newRow("utf-8 copy cut inside its last character")
            << "odd_utf8_cut.txt" << 0 << ""
            << "UTF8" << QStringList{QString::fromUtf8("Café"), QString::fromUtf8("Th\uFFFD")}
            << QStringList();
        QTest::newRow("latin-1 ending in e acute")
            << "odd_latin1_end.txt" << 0 << ""
            << "ANSI" << QStringList{QString::fromUtf8("Déjà vu"), QString::fromUtf8("Café")}
            << QStringList();
        QTest::newRow("99 emoji pass, 100 do not")
            << "odd_emoji_99_100.srt" << 0 << ""
            << "UTF8"
            << QStringList{QString::fromUtf8("😀").repeated(99), QString::fromUtf8("😀").repeated(100)}
            << QStringList{"2 (file line 7) - Text line · line length > 99 char."};
    }
    void oddFile() {
        QFETCH(QString, sFile);
        QFETCH(int, iMaxi);
        QFETCH(QString, sFail);
        QFETCH(QString, sEnco);
        QFETCH(QStringList, sLine);
        QFETCH(QStringList, sProb);
        winMain w;
        w.show();
        // Wide enough that no line here is too wide, whatever the fonts.
        w.fApplScre(16000, 1080);
        if (iMaxi > 0) w.gFileTitlMaxi = iMaxi;
        const QString sPath = fPath(sFile);
        const int nMess = testutil::openTitles(w, sPath);
        QCOMPARE(w.gFileFail, sFail);
        if (!sFail.isEmpty()) {
            QCOMPARE(nMess, 1);
            QCOMPARE(testutil::lastModalText(), "Can't read file:\n" + sPath + "\n" + sFail);
            // Nothing of a refused file stays: no titles, no problems, no tag carried on.
            QVERIFY(w.griText->rowCount() <= 2);
            QVERIFY(w.gFileErro.isEmpty());
            QVERIFY(!w.bI);
            return;
        }
        QCOMPARE(nMess, sProb.isEmpty() ? 0 : 1);
        QCOMPARE(w.fFileEncoText(), sEnco);
        QCOMPARE(firstLines(w), sLine);
        QCOMPARE(w.gFileErro.split('|').mid(1), sProb);
    }
};

DARVO_TEST_MAIN(TestReaderOdd)
#include "tst_reader_odd.moc"
