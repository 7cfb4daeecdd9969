// The file checker against the checked-in expectations: every title file in tests/golden, read
// alone, and every .list there (files read one after another in one run), gives exactly the
// lines of its NAME.json (x.srt -> x.srt.json). scripts/update-golden.sh writes those files again after a
// wanted change. Also the checker's exit status, its answer for a file it cannot open, and its
// plain report. First, that the tests measure in the fonts the setup installs and no other.
#include "testutil.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

namespace {

const QString sGold = QStringLiteral(DARVO_SOURCE_DIR) + "/tests/golden";

// The arguments of one case: the file itself, or the files a .list names, one a line.
QStringList fCaseFiles(const QString& sCase) {
    if (!sCase.endsWith(".list")) return {sGold + "/" + sCase};
    QFile oList(sGold + "/" + sCase);
    QStringList sFile;
    if (!oList.open(QIODevice::ReadOnly | QIODevice::Text)) return sFile;
    for (const QString& sLine : QString::fromUtf8(oList.readAll()).split('\n'))
        if (!sLine.trimmed().isEmpty()) sFile << sGold + "/" + sLine.trimmed();
    return sFile;
}

// A line-by-line account of where two outputs part, for the failure message.
QString fDiff(const QStringList& sWant, const QStringList& sGot) {
    QString sText;
    for (int i = 0; i < qMax(sWant.size(), sGot.size()); ++i) {
        const QString sW = i < sWant.size() ? sWant[i] : "(no line)";
        const QString sG = i < sGot.size() ? sGot[i] : "(no line)";
        if (sW == sG) continue;
        int iAt = 0;
        while (iAt < sW.size() && iAt < sG.size() && sW[iAt] == sG[iAt]) ++iAt;
        sText += QString("line %1 differs from character %2\n- %3\n+ %4\n")
                     .arg(i + 1)
                     .arg(iAt)
                     .arg(sW.mid(qMax(0, iAt - 40), 160), sG.mid(qMax(0, iAt - 40), 160));
    }
    return sText;
}

QStringList fLines(const QByteArray& aText) {
    QStringList sLine = QString::fromUtf8(aText).split('\n');
    if (!sLine.isEmpty() && sLine.last().isEmpty()) sLine.removeLast();
    return sLine;
}

// Runs the checker on the named files (names inside tests/golden unless absolute); returns its
// exit code and its standard output. bBare: no platform and no display in the environment.
int fCheck(const QStringList& sOpts, const QStringList& sName, QByteArray& aOut, bool bBare = false) {
    QStringList sArgs = sOpts;
    for (const QString& s : sName) sArgs << (QDir::isAbsolutePath(s) ? s : sGold + "/" + s);
    QProcess oProc;
    QProcessEnvironment oEnv = QProcessEnvironment::systemEnvironment();
    if (bBare)
        for (const char* sVar : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) oEnv.remove(sVar);
    else
        oEnv.insert("QT_QPA_PLATFORM", "offscreen");
    oProc.setProcessEnvironment(oEnv);
    oProc.start(testutil::checkerPath(), sArgs);
    if (!oProc.waitForFinished(60000) || oProc.exitStatus() != QProcess::NormalExit) return -1;
    aOut = oProc.readAllStandardOutput();
    return oProc.exitCode();
}

} // namespace

class tst_golden : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY2(QFileInfo(testutil::checkerPath()).isExecutable(),
                 qPrintable("no checker at " + testutil::checkerPath()));
    }

    // tests/fonts.conf.in, given by ctest in FONTCONFIG_FILE and inherited by the checker: the
    // widths of the golden files hold only where exactly these fonts are seen. A config that
    // does not load, a missing package or an extra font of the machine shows here first.
    void fontsOfTheSetupOnly() {
        QVERIFY2(qEnvironmentVariable("FONTCONFIG_FILE").endsWith("/fonts.conf"),
                 "run through ctest, which names the tests' fonts.conf in FONTCONFIG_FILE");
        // Qt adds its own three generic names to fontconfig's families.
        QCOMPARE(QFontDatabase::families(),
                 (QStringList{"DejaVu Sans", "DejaVu Sans Mono", "DejaVu Serif", "Monospace", "Sans Serif",
                              "Serif", "WenQuanYi Micro Hei", "WenQuanYi Micro Hei Mono"}));
        // What DejaVu lacks is drawn in the CJK face, not as missing-glyph boxes.
        QFont qFont = QApplication::font();
        qFont.setPointSize(22);
        QCOMPARE(QFontMetrics(qFont).horizontalAdvance("日本語"),
                 QFontMetrics(QFont("WenQuanYi Micro Hei", 22)).horizontalAdvance("日本語"));
    }

    // The families Qt asks for resolve to one installed face each, whatever the machine prefers.
    void genericFamilies_data() {
        QTest::addColumn<QString>("sAsked");
        QTest::addColumn<QString>("sFami");
        QTest::newRow("application font") << QApplication::font().family() << QString("DejaVu Sans");
        QTest::newRow("sans-serif") << QString("sans-serif") << QString("DejaVu Sans");
        QTest::newRow("serif") << QString("serif") << QString("DejaVu Serif");
        QTest::newRow("monospace") << QString("monospace") << QString("DejaVu Sans Mono");
        QTest::newRow("a family not installed") << QString("Helvetica") << QString("DejaVu Sans");
    }
    void genericFamilies() {
        QFETCH(QString, sAsked);
        QFETCH(QString, sFami);
        QCOMPARE(QFontInfo(QFont(sAsked, 11)).family(), sFami);
    }

    void matchesGolden_data() {
        QTest::addColumn<QString>("sCase");
        const QStringList sCase =
            QDir(sGold).entryList({"*.srt", "*.txt", "*.list"}, QDir::Files, QDir::Name | QDir::IgnoreCase);
        QVERIFY(!sCase.isEmpty());
        for (const QString& s : sCase) QTest::newRow(qPrintable(s)) << s;
    }
    void matchesGolden() {
        QFETCH(QString, sCase);
        QFile oWant(sGold + "/" + sCase + ".json");
        QVERIFY2(oWant.open(QIODevice::ReadOnly),
                 qPrintable("missing " + oWant.fileName() + " (scripts/update-golden.sh writes it)"));
        const QStringList sWant = fLines(oWant.readAll());

        // The same platform as the script that wrote the expectations, whatever this test runs on.
        QByteArray aOut;
        const int iExit = fCheck({"--json", "--screen", "1920x1080"}, fCaseFiles(sCase), aOut);
        QVERIFY(iExit >= 0);
        const QStringList sGot = fLines(aOut);
        QVERIFY2(sGot == sWant, qPrintable("\n" + fDiff(sWant, sGot) +
                                           "(run scripts/update-golden.sh after a wanted change)"));

        // The status follows from the objects: 2 for an unopened file, else 1 for a problem.
        int iWant = 0;
        for (const QString& sLine : sGot) {
            const QJsonObject oJson = QJsonDocument::fromJson(sLine.toUtf8()).object();
            QVERIFY2(!oJson.isEmpty(), qPrintable("not one JSON object: " + sLine.left(80)));
            if (oJson.contains("error"))
                iWant = 2;
            else if (!oJson.value("problems").toArray().isEmpty() && iWant == 0)
                iWant = 1;
        }
        QCOMPARE(iExit, iWant);
    }

    // A file that cannot be opened is one {"file", "error"} object and status 2, whatever else
    // the run holds; the other files are still read.
    void unopened_data() {
        QTest::addColumn<QStringList>("sName");
        QTest::addColumn<int>("iError"); // the line of the error object
        QTest::newRow("missing file") << QStringList{"no-such-file.srt"} << 0;
        QTest::newRow("folder") << QStringList{sGold} << 0;
        QTest::newRow("after a file with problems")
            << QStringList{"srt-problems.srt", "no-such-file.srt"} << 1;
        QTest::newRow("before a clean file") << QStringList{"no-such-file.txt", "srt-basic.srt"} << 0;
    }
    void unopened() {
        QFETCH(QStringList, sName);
        QFETCH(int, iError);
        QByteArray aOut;
        QCOMPARE(fCheck({"--json"}, sName, aOut), 2);
        const QStringList sGot = fLines(aOut);
        QCOMPARE(sGot.size(), sName.size());
        const QJsonObject oErro = QJsonDocument::fromJson(sGot[iError].toUtf8()).object();
        QCOMPARE(oErro.keys(), (QStringList{"error", "file"}));
        QCOMPARE(oErro.value("file").toString(), QFileInfo(sName[iError]).fileName());
        QVERIFY(!oErro.value("error").toString().isEmpty());
        if (sName[iError].startsWith("no-such"))
            QCOMPARE(oErro.value("error").toString(), QString("No such file or directory"));
        for (int i = 0; i < sName.size(); ++i) {
            if (i == iError) continue;
            QFile oWant(sGold + "/" + sName[i] + ".json");
            QVERIFY(oWant.open(QIODevice::ReadOnly));
            QCOMPARE(sGot[i], fLines(oWant.readAll()).value(0));
        }
    }

    // A surrogate without its pair reaches the grid from a UTF-16 file; written through UTF-8 it
    // would come out as "?", the same as a real question mark.
    void loneSurrogate() {
        QByteArray aOut;
        QCOMPARE(fCheck({"--json"}, {testutil::fixture("enc_utf16le_lone.txt")}, aOut), 0);
        QVERIFY2(aOut.contains(R"(["","","","Is it?","\ud800 alone","",""])"), aOut.constData());
        QVERIFY2(aOut.contains("A pair \xF0\x9F\x98\x80 and a low \\udc00 end"), aOut.constData());
        const QJsonArray aRows = QJsonDocument::fromJson(aOut).object().value("rows").toArray();
        QCOMPARE(aRows.size(), 4);
    }

    // The plain report: the rows of the file-info window, run without any display.
    void textReport_data() {
        QTest::addColumn<QStringList>("sName");
        QTest::addColumn<int>("iExit");
        QTest::addColumn<QStringList>("sHave"); // lines present, blanks collapsed
        QTest::addColumn<QStringList>("sNot");  // labels absent

        QTest::newRow("SubRip with problems")
            << QStringList{"srt-problems.srt"} << 1
            << QStringList{"File name srt-problems.srt",
                           "File encoding ANSI",
                           "Max. number of lines per title 2",
                           "Number of titles 11",
                           "Last timecode 00:00:19",
                           "Problems found in title file 3 (file line 9) - Title number · read: 4, expected: "
                           "3",
                           "8 (file line 28) - Text line · line length > 99 char."}
            << QStringList{};
        QTest::newRow("clean text file")
            << QStringList{"text-basic.txt"} << 0
            << QStringList{"File name text-basic.txt", "Max. number of lines per title 4",
                           "Number of titles 10"}
            << QStringList{"Last timecode", "Problems found in title file"};
        QTest::newRow("missing file")
            << QStringList{"no-such-file.srt"} << 2
            << QStringList{"Can't read file: No such file or directory"} << QStringList{"Number of titles"};
        QTest::newRow("no file named") << QStringList{} << 2 << QStringList{} << QStringList{"File name"};
    }
    void textReport() {
        QFETCH(QStringList, sName);
        QFETCH(int, iExit);
        QFETCH(QStringList, sHave);
        QFETCH(QStringList, sNot);
        QByteArray aOut;
        QCOMPARE(fCheck({}, sName, aOut, true), iExit);
        QStringList sGot;
        for (const QString& s : fLines(aOut)) sGot << s.simplified();
        for (const QString& s : sHave)
            QVERIFY2(sGot.contains(s), qPrintable(s + "\n---\n" + sGot.join('\n')));
        for (const QString& s : sNot)
            for (const QString& g : sGot) QVERIFY2(!g.startsWith(s), qPrintable(g));
    }
};

DARVO_TEST_MAIN(tst_golden)
#include "tst_golden.moc"
