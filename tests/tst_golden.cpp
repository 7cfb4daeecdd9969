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
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <memory>
#include <vector>

#include <sys/stat.h>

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

// What one run of the checker gave.
struct objRun {
    int iExit = -1; ///< -1: it did not end normally within a minute
    QByteArray aOut;
    QByteArray aErr;
};

// Runs already made, by command line: every case starts its checker at once in initTestCase,
// since one start under the sanitizers costs about a second.
QHash<QString, objRun>& fRunDone() {
    static QHash<QString, objRun> s_done;
    return s_done;
}

QString fRunKey(const QStringList& sArgs, bool bBare) {
    return (bBare ? QString("bare") : QString("offscreen")) + '\n' + sArgs.join('\n');
}

// bBare: no platform and no display in the environment; else the offscreen platform, the same as
// the script that wrote the expectations, whatever this test runs on.
void fRunStar(QProcess& oProc, const QStringList& sArgs, bool bBare) {
    QProcessEnvironment oEnv = QProcessEnvironment::systemEnvironment();
    if (bBare)
        for (const char* sVar : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) oEnv.remove(sVar);
    else
        oEnv.insert("QT_QPA_PLATFORM", "offscreen");
    oProc.setProcessEnvironment(oEnv);
    oProc.start(testutil::checkerPath(), sArgs);
}

objRun fRunEnd(QProcess& oProc) {
    objRun oRun;
    if (!oProc.waitForFinished(60000) || oProc.exitStatus() != QProcess::NormalExit) return oRun;
    oRun.iExit = oProc.exitCode();
    oRun.aOut = oProc.readAllStandardOutput();
    oRun.aErr = oProc.readAllStandardError();
    return oRun;
}

// Runs the command lines side by side, as many at once as there are cores.
void fRunMany(const QList<QStringList>& aArgs, bool bBare = false) {
    const int iMaxi = qMax(2, QThread::idealThreadCount());
    for (int iFrom = 0; iFrom < aArgs.size(); iFrom += iMaxi) {
        std::vector<std::unique_ptr<QProcess>> aProc;
        const int iTo = qMin(int(aArgs.size()), iFrom + iMaxi);
        for (int i = iFrom; i < iTo; ++i) {
            aProc.push_back(std::make_unique<QProcess>());
            fRunStar(*aProc.back(), aArgs[i], bBare);
        }
        for (int i = iFrom; i < iTo; ++i)
            fRunDone().insert(fRunKey(aArgs[i], bBare), fRunEnd(*aProc[i - iFrom]));
    }
}

// The checker run with these arguments: from initTestCase's runs, or run now.
objRun fRun(const QStringList& sArgs, bool bBare = false) {
    const QString sKey = fRunKey(sArgs, bBare);
    if (!fRunDone().contains(sKey)) {
        QProcess oProc;
        fRunStar(oProc, sArgs, bBare);
        fRunDone().insert(sKey, fRunEnd(oProc));
    }
    return fRunDone().value(sKey);
}

// Runs the checker on the named files (names inside tests/golden unless absolute); returns its
// exit code and its standard output.
int fCheck(const QStringList& sOpts, const QStringList& sName, QByteArray& aOut, bool bBare = false) {
    QStringList sArgs = sOpts;
    for (const QString& s : sName) sArgs << (QDir::isAbsolutePath(s) ? s : sGold + "/" + s);
    const objRun oRun = fRun(sArgs, bBare);
    aOut = oRun.aOut;
    return oRun.iExit;
}

// The golden cases and the checker's arguments for each.
QStringList fTitleCases(const QStringList& sGlob) {
    return QDir(sGold).entryList(sGlob, QDir::Files, QDir::Name | QDir::IgnoreCase);
}
QStringList fJsonArgs(const QString& sCase) {
    return QStringList{"--json", "--screen", "1920x1080"} + fCaseFiles(sCase);
}
QList<std::pair<QString, QString>> fSettingsCases() {
    QList<std::pair<QString, QString>> aCase{
        {QStringLiteral(DARVO_SOURCE_DIR) + "/Help/Darvo_Default.cfg", sGold + "/Darvo_Default.cfg"}};
    for (const QString& s : QDir(sGold).entryList({"*.cfg"}, QDir::Files, QDir::Name))
        aCase.append({sGold + "/" + s, sGold + "/" + s});
    return aCase;
}
QStringList fSettingsArgs(const QString& sPath) {
    QStringList sArgs{"--screen", "1920x1080", "--settings", sPath};
    const QRegularExpressionMatch qLine = QRegularExpression("\\.lines(\\d)\\.cfg$").match(sPath);
    if (qLine.hasMatch()) sArgs << "--settings-lines" << qLine.captured(1);
    return sArgs;
}
QStringList fWriterArgs(const QString& sMode, const QString& sCase) {
    return {sMode, "--screen", "1920x1080", sGold + "/" + sCase};
}

} // namespace

class tst_golden : public testutil::TestCase {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY2(QFileInfo(testutil::checkerPath()).isExecutable(),
                 qPrintable("no checker at " + testutil::checkerPath()));
        QList<QStringList> aArgs;
        for (const QString& s : fTitleCases({"*.srt", "*.txt", "*.list"})) aArgs << fJsonArgs(s);
        for (const auto& [sPath, sWant] : fSettingsCases()) aArgs << fSettingsArgs(sPath);
        for (const QString& s : fTitleCases({"*.srt", "*.txt"}))
            aArgs << fWriterArgs("--resave", s) << fWriterArgs("--log", s);
        fRunMany(aArgs);
    }

    // tests/fonts.conf.in, given by ctest in FONTCONFIG_FILE and inherited by the checker: the
    // widths of the golden files hold only where exactly these fonts are seen. A config that
    // does not load, a missing package or an extra font of the machine shows here first.
    void fontsOfTheSetupOnly() {
        QVERIFY2(qEnvironmentVariable("FONTCONFIG_FILE").endsWith("/fonts.conf"),
                 "run through ctest, which names the tests' fonts.conf in FONTCONFIG_FILE");
        // Qt adds its own three generic names to fontconfig's families.
        QCOMPARE(QFontDatabase::families(),
                 (QStringList{"DejaVu Sans", "DejaVu Sans Condensed", "DejaVu Sans Mono", "DejaVu Serif",
                              "Monospace", "Sans Serif", "Serif", "WenQuanYi Micro Hei",
                              "WenQuanYi Micro Hei Mono"}));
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
        QTest::newRow("the interface's")
            << QString("DejaVu Sans Condensed") << QString("DejaVu Sans Condensed");
    }
    void genericFamilies() {
        QFETCH(QString, sAsked);
        QFETCH(QString, sFami);
        QCOMPARE(QFontInfo(QFont(sAsked, 11)).family(), sFami);
    }

    void matchesGolden_data() {
        QTest::addColumn<QString>("sCase");
        const QStringList sCase = fTitleCases({"*.srt", "*.txt", "*.list"});
        QVERIFY(!sCase.isEmpty());
        for (const QString& s : sCase) QTest::newRow(qPrintable(s)) << s;
    }
    void matchesGolden() {
        QFETCH(QString, sCase);
        QFile oWant(sGold + "/" + sCase + ".json");
        QVERIFY2(oWant.open(QIODevice::ReadOnly),
                 qPrintable("missing " + oWant.fileName() + " (scripts/update-golden.sh writes it)"));
        const QStringList sWant = fLines(oWant.readAll());

        const objRun oRun = fRun(fJsonArgs(sCase));
        const int iExit = oRun.iExit;
        const QByteArray& aOut = oRun.aOut;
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

    // Settings files through --settings: the writer's 110 lines in NAME.cfg.out, and in
    // NAME.cfg.err the exit status and the account of the keys. NAME.linesN.cfg is read as the
    // settings of a title file of N lines; the built-in settings are a case of their own.
    void settingsGolden_data() {
        QTest::addColumn<QString>("sPath");
        QTest::addColumn<QString>("sWant");
        for (const auto& [sPath, sWant] : fSettingsCases())
            QTest::newRow(
                qPrintable(sPath.startsWith(sGold) ? QFileInfo(sPath).fileName() : QString("built-in")))
                << sPath << sWant;
    }
    void settingsGolden() {
        QFETCH(QString, sPath);
        QFETCH(QString, sWant);
        const objRun oRun = fRun(fSettingsArgs(sPath));
        QVERIFY(oRun.iExit >= 0);
        QStringList sErr{QString("exit %1").arg(oRun.iExit)};
        for (const QString& s : fLines(oRun.aErr))
            if (s.startsWith("line ") || s.startsWith("darvo-check:")) sErr << s;

        for (const auto& [sSuff, sGot] :
             {std::pair{QString(".out"), fLines(oRun.aOut)}, std::pair{QString(".err"), sErr}}) {
            QFile oWant(sWant + sSuff);
            QVERIFY2(oWant.open(QIODevice::ReadOnly),
                     qPrintable("missing " + oWant.fileName() + " (scripts/update-golden.sh writes it)"));
            const QStringList sLine = fLines(oWant.readAll());
            QVERIFY2(sGot == sLine, qPrintable("\n" + fDiff(sLine, sGot) +
                                               "(run scripts/update-golden.sh after a wanted change)"));
        }
    }

    // What a save and the quit's log would write from each title file unedited: the bytes of
    // NAME.resave (with the exit status and any refusal in NAME.resave.err) and of NAME.log.
    void writersGolden_data() {
        QTest::addColumn<QString>("sCase");
        for (const QString& s : fTitleCases({"*.srt", "*.txt"})) QTest::newRow(qPrintable(s)) << s;
    }
    void writersGolden() {
        QFETCH(QString, sCase);
        auto fWant = [&](const QString& sSuff) {
            QFile oWant(sGold + "/" + sCase + sSuff);
            if (!oWant.open(QIODevice::ReadOnly))
                QTest::qFail(
                    qPrintable("missing " + oWant.fileName() + " (scripts/update-golden.sh writes it)"),
                    __FILE__, __LINE__);
            return oWant.readAll();
        };
        for (const QString& sMode : {QString("--resave"), QString("--log")}) {
            const objRun oRun = fRun(fWriterArgs(sMode, sCase));
            QVERIFY(oRun.iExit >= 0);
            const QByteArray& aOut = oRun.aOut;
            if (sMode == "--log") {
                QCOMPARE(oRun.iExit, 0);
                QCOMPARE(aOut, fWant(".log"));
                continue;
            }
            QStringList sErr{QString("exit %1").arg(oRun.iExit)};
            for (const QString& s : fLines(oRun.aErr))
                if (s.startsWith("darvo-check:")) sErr << QString(s).remove(sGold + "/");
            const QStringList sWant = fLines(fWant(".resave.err"));
            QVERIFY2(sErr == sWant, qPrintable("\n" + fDiff(sWant, sErr)));
            // Refused: nothing at all on standard output.
            QCOMPARE(aOut, fWant(".resave"));
        }
    }

    // The save and log modes take one title file that opens; else status 2 and nothing written.
    void writersRefused_data() {
        QTest::addColumn<QStringList>("sArgs");
        QTest::newRow("--resave, missing file") << QStringList{"--resave", "no-such-file.srt"};
        QTest::newRow("--log, missing file") << QStringList{"--log", "no-such-file.txt"};
        QTest::newRow("--resave, two files") << QStringList{"--resave", "srt-basic.srt", "text-basic.txt"};
        QTest::newRow("--resave and --log") << QStringList{"--resave", "--log", "srt-basic.srt"};
        QTest::newRow("--log with --json") << QStringList{"--log", "--json", "srt-basic.srt"};
    }
    void writersRefused() {
        QFETCH(QStringList, sArgs);
        QStringList sOpts;
        QStringList sName;
        for (const QString& s : sArgs) (s.startsWith("--") ? sOpts : sName) << s;
        QByteArray aOut;
        QCOMPARE(fCheck(sOpts, sName, aOut), 2);
        QCOMPARE(aOut, QByteArray());
    }

    // Standard output that takes no bytes (a full disk, a closed descriptor) fails the run with
    // status 2 and a word on standard error, in every mode, so "--resave f > g && mv g f" stops.
    void outputUnwritable_data() {
        QTest::addColumn<QStringList>("sArgs");
        QTest::addColumn<QString>("sRedi");
        const QList<std::pair<const char*, QStringList>> aMode{
            {"report", {sGold + "/srt-basic.srt"}},
            {"json", {"--json", sGold + "/srt-basic.srt"}},
            {"settings", {"--settings", QStringLiteral(DARVO_SOURCE_DIR) + "/Help/Darvo_Default.cfg"}},
            {"resave", {"--resave", sGold + "/srt-basic.srt"}},
            {"log", {"--log", sGold + "/srt-problems.srt"}},
            {"help", {"--help"}}};
        for (const auto& [sName, sArgs] : aMode) {
            QTest::newRow(qPrintable(QString(sName) + ", full disk")) << sArgs << ">/dev/full";
            QTest::newRow(qPrintable(QString(sName) + ", closed")) << sArgs << ">&-";
        }
    }
    void outputUnwritable() {
        QFETCH(QStringList, sArgs);
        QFETCH(QString, sRedi);
        QProcess oProc;
        QProcessEnvironment oEnv = QProcessEnvironment::systemEnvironment();
        oEnv.insert("QT_QPA_PLATFORM", "offscreen");
        oProc.setProcessEnvironment(oEnv);
        oProc.start("/bin/sh",
                    QStringList{"-c", "exec \"$0\" \"$@\" " + sRedi, testutil::checkerPath()} + sArgs);
        const objRun oRun = fRunEnd(oProc);
        QCOMPARE(oRun.iExit, 2);
        QVERIFY2(oRun.aErr.contains("darvo-check: ") && oRun.aErr.contains("standard output"),
                 oRun.aErr.constData());
    }

    // The account of the keys goes to a terminal: a settings file's control characters reach it
    // as escapes, never as raw sequences.
    void settingsAccountEscapesControls() {
        QTemporaryDir oTemp;
        const QString sPath = testutil::writeFile(oTemp.filePath("esc.cfg"),
                                                  "Bogus\x1b[2J=1\nRowsNumb=9\x07\nRow0FontName=A\xc2\x85"
                                                  "B\n");
        const objRun oRun = fRun({"--settings", sPath});
        QCOMPARE(oRun.iExit, 1);
        const QString sErr = QString::fromUtf8(oRun.aErr);
        QVERIFY2(sErr.contains("line 1: Bogus\\x1b[2J=1: ignored"), qPrintable(sErr));
        QVERIFY2(sErr.contains("line 2: RowsNumb=9\\x07: changed to"), qPrintable(sErr));
        for (const QChar c : sErr) QVERIFY2(c >= ' ' || c == '\n', qPrintable(sErr));
        QVERIFY(!sErr.contains(QChar(0x85)));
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
        QTest::newRow("before a file with problems")
            << QStringList{"no-such-file.srt", "srt-problems.srt"} << 0;
        // Opening a pipe would wait for a writer for ever.
        static QTemporaryDir s_tmp;
        const QString sPipe = s_tmp.filePath("x.srt");
        if (!QFileInfo(sPipe).exists()) mkfifo(QFile::encodeName(sPipe).constData(), 0600);
        QTest::newRow("pipe before a clean file") << QStringList{sPipe, "srt-basic.srt"} << 0;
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
        if (sName[iError].endsWith("/x.srt"))
            QCOMPARE(oErro.value("error").toString(),
                     QString("Not a regular file (a folder, a device or a pipe)."));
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
        // The widest-lines rows in full; "{n}" stands for the pixels of widest entry n, which the
        // fonts decide ("pixels" of the --json output).
        QTest::addColumn<QStringList>("sWide");

        // Both lines of title 8 rank first and second: the second is not listed again.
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
            << QStringList{}
            << QStringList{"Widest lines (in decreasing order) 7 - 2 ({0} pix) (100 c.)",
                           "6 - 1 ({2} pix) (34 c.)",
                           "3 - 1 ({3} pix) (25 c.)",
                           "5 - 1 ({4} pix) (23 c.)",
                           "9 - 1 ({5} pix) (19 c.)",
                           "11 - 1 ({6} pix) (19 c.)",
                           "4 - 1 ({7} pix) (13 c.)",
                           "10 - 1 ({8} pix) (9 c.)"};
        QTest::newRow("clean SubRip file")
            << QStringList{"srt-basic.srt"} << 0 << QStringList{"File name srt-basic.srt"}
            << QStringList{"Problems found in title file"}
            // Title 4 ranks four times in a row, shown once; title 2 again after it; empty entries
            // are not shown.
            << QStringList{"Widest lines (in decreasing order) 1 - 1 ({0} pix) (23 c.)",
                           "2 - 2 ({1} pix) (25 c.)", "4 - 3 ({2} pix) (6 c.)", "2 - 1 ({6} pix) (1 c.)"};
        QTest::newRow("clean text file")
            << QStringList{"text-basic.txt"} << 0
            << QStringList{"File name text-basic.txt", "Max. number of lines per title 4",
                           "Number of titles 10"}
            << QStringList{"Last timecode", "Problems found in title file"}
            // One entry a file line; lines 4 and 1 come back further down with their second parts.
            << QStringList{"Widest lines (in decreasing order) 6 - 1 ({0} pix) (42 c.)",
                           "5 - 1 ({1} pix) (24 c.)",
                           "4 - 1 ({2} pix) (17 c.)",
                           "2 - 1 ({3} pix) (13 c.)",
                           "3 - 1 ({4} pix) (15 c.)",
                           "9 - 1 ({5} pix) (11 c.)",
                           "1 - 1 ({6} pix) (10 c.)",
                           "4 - 2 ({7} pix) (11 c.)",
                           "1 - 2 ({8} pix) (8 c.)"};
        QTest::newRow("missing file") << QStringList{"no-such-file.srt"} << 2
                                      << QStringList{"Can't read file: No such file or directory"}
                                      << QStringList{"Number of titles"} << QStringList{};
        QTest::newRow("no file named")
            << QStringList{} << 2 << QStringList{} << QStringList{"File name"} << QStringList{};
    }
    void textReport() {
        QFETCH(QStringList, sName);
        QFETCH(int, iExit);
        QFETCH(QStringList, sHave);
        QFETCH(QStringList, sNot);
        QFETCH(QStringList, sWide);
        QByteArray aOut;
        QCOMPARE(fCheck({}, sName, aOut, true), iExit);
        const QStringList sRaw = fLines(aOut);
        QStringList sGot;
        for (const QString& s : sRaw) sGot << s.simplified();
        for (const QString& s : sHave)
            QVERIFY2(sGot.contains(s), qPrintable(s + "\n---\n" + sGot.join('\n')));
        for (const QString& s : sNot)
            for (const QString& g : sGot) QVERIFY2(!g.startsWith(s), qPrintable(g));
        if (sWide.isEmpty()) return;

        QByteArray aJson;
        fCheck({"--json"}, sName, aJson);
        const QJsonArray aEntr = QJsonDocument::fromJson(aJson).object().value("widest").toArray();
        for (QString& s : sWide)
            for (int i = 0; i < aEntr.size(); ++i)
                s.replace(QString("{%1}").arg(i),
                          QString::number(aEntr[i].toObject().value("pixels").toInt()));
        // The widest lines' row: its label, then the lines whose label column is blank.
        QStringList sBloc;
        for (int i = 0; i < sRaw.size(); ++i) {
            if (!sRaw[i].startsWith("Widest lines")) continue;
            sBloc << sGot[i];
            while (++i < sRaw.size() && sRaw[i].startsWith(' ')) sBloc << sGot[i];
            break;
        }
        QCOMPARE(sBloc, sWide);
    }

    // The checker's projection screen leaves its width less 2 for the display: a line fits on a
    // screen 2 wider than it, and is too wide for one only 1 wider. (A SubRip reader measures the
    // lines as the grid holds them, as the ranking does.)
    void screenDecidesTooWide_data() {
        QTest::addColumn<int>("iMore");
        QTest::addColumn<bool>("bWide");
        QTest::newRow("2 wider: fits") << 2 << false;
        QTest::newRow("1 wider: too wide") << 1 << true;
    }
    void screenDecidesTooWide() {
        QFETCH(int, iMore);
        QFETCH(bool, bWide);
        QByteArray aOut;
        QCOMPARE(fCheck({"--json"}, {"srt-basic.srt"}, aOut), 0);
        const int iPixe = QJsonDocument::fromJson(aOut)
                              .object()
                              .value("widest")
                              .toArray()
                              .at(0)
                              .toObject()
                              .value("pixels")
                              .toInt();
        QVERIFY(iPixe >= 100);
        const QString sScre = QString("%1x600").arg(iPixe + iMore);
        QCOMPARE(fCheck({"--json", "--screen", sScre}, {"srt-basic.srt"}, aOut), bWide ? 1 : 0);
        const QJsonArray aProb = QJsonDocument::fromJson(aOut).object().value("problems").toArray();
        QCOMPARE(aProb.size(), bWide ? 1 : 0);
        if (bWide) QCOMPARE(aProb.at(0).toString(), QString("1 - Line is too wide"));
    }
};

DARVO_TEST_MAIN(tst_golden)
#include "tst_golden.moc"
