// The file checker against the checked-in expectations: every title file in tests/golden, read
// alone, and every .list there (files read one after another in one run), gives exactly the
// lines of its NAME.json (x.srt -> x.srt.json). scripts/update-golden.sh writes those files again after a
// wanted change.
#include "testutil.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

namespace {

const QString sGold = QStringLiteral(DARVO_SOURCE_DIR) + "/tests/golden";

// The checker beside the test folder of the build, unless DARVO_CHECK names another.
QString fCheckPath() {
    const QString sEnv = qEnvironmentVariable("DARVO_CHECK");
    if (!sEnv.isEmpty()) return sEnv;
    return QDir(QCoreApplication::applicationDirPath() + "/..").absoluteFilePath("darvo-check");
}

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

} // namespace

class tst_golden : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY2(QFileInfo(fCheckPath()).isExecutable(), qPrintable("no checker at " + fCheckPath()));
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
        QProcess oProc;
        QProcessEnvironment oEnv = QProcessEnvironment::systemEnvironment();
        oEnv.insert("QT_QPA_PLATFORM", "offscreen");
        oProc.setProcessEnvironment(oEnv);
        oProc.start(fCheckPath(), QStringList{"--json", "--screen", "1920x1080"} + fCaseFiles(sCase));
        QVERIFY(oProc.waitForFinished(60000));
        QCOMPARE(oProc.exitStatus(), QProcess::NormalExit);
        const QStringList sGot = fLines(oProc.readAllStandardOutput());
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
        QCOMPARE(oProc.exitCode(), iWant);
    }
};

DARVO_TEST_MAIN(tst_golden)
#include "tst_golden.moc"
