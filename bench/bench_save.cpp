// Saving the grid of a 100,000-title file in both formats, and writing its log with a flag and an
// edit on every hundredth title: what the operator waits for after "Save title file" and at quit.
#include "benchdata.h"
#include "benchshow.h"

#include "Darvo_fileText.h"

#include <QApplication>
#include <QFileInfo>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// Times the two savers and the log writer on one window that all the test rows share, created once
// before them and destroyed after them. Each row calls fOpen first, outside the timed block, so
// writing and showing the input file stay out of the figure.
class bench_save : public QObject {
    Q_OBJECT

    QTemporaryDir tmpDir;
    std::unique_ptr<winMain> w;

    void fOpen(bool bSrtx, bool bMark) {
        const QString sPath = tmpDir.filePath(QString("titles.%1").arg(bSrtx ? "srt" : "txt"));
        QVERIFY(benchdata::fWrite(sPath, benchdata::fFile(bSrtx, 100000)));
        benchshow::fShow(*w, sPath);
        QCOMPARE(w->gRowsMaxi - 1, 100000);
        if (!bMark) return;
        // Flags fall on rows 1, 101 to 99901 and edits on 51, 151 to 99951: 1,000 of each, never
        // on the same row, and iR + 50 stays within the 100,000 titles.
        for (int iR = 1; iR < w->gRowsMaxi; iR += 100) {
            w->griText->fGridMarkTogg(iR);
            // Read before the cell is overwritten, since fGridEditMemo below is given the earlier
            // text.
            const QString sOrig = w->griText->fCellText(iR + 50, 3);
            w->fGridItemSetx(sOrig + " (edited)", iR + 50, 3);
            w->fGridItemSetx("E", iR + 50, 0);
            w->fGridEditMemo(iR + 50, 3, sOrig);
        }
    }

private slots:
    void initTestCase() {
        QVERIFY(tmpDir.isValid());
        benchshow::fThreads();
        w = benchshow::fWindow();
    }
    void cleanupTestCase() { w.reset(); }

    void save_data() {
        QTest::addColumn<bool>("bSrtx");
        QTest::newRow("srt-100000") << true;
        QTest::newRow("txt-100000") << false;
    }
    void save() {
        QFETCH(bool, bSrtx);
        fOpen(bSrtx, false);
        const QString sOut = tmpDir.filePath(bSrtx ? "saved.srt" : "saved.txt");
        bool bDone = false;
        QBENCHMARK {
            bDone = bSrtx ? w->fFileWritSrtx(sOut) : w->fFileWrit(sOut);
        }
        // Holds the result of the last pass only, as QBENCHMARK may repeat its block.
        QVERIFY(bDone);
        // More than 10 bytes a title on average, so a nearly empty file fails.
        QVERIFY(QFileInfo(sOut).size() > 1000000);
    }

    // Qt Test pairs log_data with log by name, hence this forwarder to the same two rows.
    void log_data() { save_data(); }
    void log() {
        QFETCH(bool, bSrtx);
        fOpen(bSrtx, true);
        const QString sLog = fFilePathBesi(w->gFile, ".log");
        QBENCHMARK {
            w->fFileLogx();
        }
        QVERIFY(QFileInfo(sLog).size() > 50000);
    }
};

DARVO_BENCH_MAIN(bench_save)

#include "bench_save.moc"
