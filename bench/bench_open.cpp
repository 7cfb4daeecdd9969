// Showing a title file of 1,000, 10,000 and 100,000 titles in both formats, from the picker's
// choice to the grid painted: reading and checking, the widths, the grid filled and the display
// sized. scripts/bench.sh runs it in Release and sets the figures against their targets.
#include "benchdata.h"
#include "benchshow.h"

#include <QApplication>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

class bench_open : public QObject {
    Q_OBJECT

    QTemporaryDir tmpDir;
    std::unique_ptr<winMain> w;

private slots:
    void initTestCase() {
        QVERIFY(tmpDir.isValid());
        for (const bool bSrtx : {true, false})
            for (const int iTitles : {1000, 10000, 100000})
                QVERIFY(benchdata::fWrite(
                    tmpDir.filePath(QString("titles-%1.%2").arg(iTitles).arg(bSrtx ? "srt" : "txt")),
                    benchdata::fFile(bSrtx, iTitles)));
        benchshow::fThreads();
        w = benchshow::fWindow();
    }
    void cleanupTestCase() { w.reset(); }

    void open_data() {
        QTest::addColumn<QString>("sName");
        QTest::addColumn<int>("iTitles");
        for (const char* sType : {"srt", "txt"})
            for (const int iTitles : {1000, 10000, 100000}) {
                const QString sName = QString("titles-%1.%2").arg(iTitles).arg(sType);
                QTest::newRow(qPrintable(QString("%1-%2").arg(sType).arg(iTitles))) << sName << iTitles;
            }
    }
    void open() {
        QFETCH(QString, sName);
        QFETCH(int, iTitles);
        const QString sPath = tmpDir.filePath(sName);
        QBENCHMARK {
            benchshow::fShow(*w, sPath);
        }
        QCOMPARE(w->gFileFail, QString());
        // A benchmark of a reader that read nothing would be no benchmark.
        QCOMPARE(w->gRowsMaxi - 1, iTitles);
        QCOMPARE(w->gFileErro, QString());
        QCOMPARE(w->fFileEncoText(), QString("UTF8"));
    }
};

DARVO_BENCH_MAIN(bench_open)

#include "bench_open.moc"
