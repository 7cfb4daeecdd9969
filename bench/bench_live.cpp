// What an operator waits for once a file is open: a grid font change, loading settings, F3 to a
// match far down, and a key to the screen with the grid painted. Prints one line a figure,
// "NAME TITLES: MEDIAN ms" (and the largest for the keys); scripts/bench.sh sets them against
// their targets. Usage: bench_live [REPEATS [TITLES]]   (default 7, the keys pressed 40 times as
// many; TITLES 1000 stops after the small file, for a profile)
#include "benchdata.h"
#include "benchshow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

double fMedi(std::vector<double> aTime) {
    std::sort(aTime.begin(), aTime.end());
    return aTime.empty() ? 0 : aTime[aTime.size() / 2];
}

// The times in milliseconds of iRepe runs of fRun, each followed by the painting it left pending.
std::vector<double> fTime(winMain& w, int iRepe, const std::function<void()>& fRun) {
    std::vector<double> aTime;
    QElapsedTimer oTime;
    for (int i = 0; i < iRepe; ++i) {
        oTime.start();
        fRun();
        QCoreApplication::processEvents();
        w.diaGrid->repaint();
        aTime.push_back(oTime.nsecsElapsed() / 1e6);
    }
    return aTime;
}

void fKey(QWidget* pWidg, int iKey) {
    QKeyEvent qe(QEvent::KeyPress, iKey, Qt::NoModifier);
    QCoreApplication::sendEvent(pWidg, &qe);
}

} // namespace

int main(int argc, char** argv) {
    DARVO_BENCH_APPL(argc, argv);
    const int iRepe = qMax(1, app.arguments().value(1, "7").toInt());
    const int iMost = app.arguments().value(2, "100000").toInt();
    benchshow::fThreads();
    QTemporaryDir tmpDir;
    const std::unique_ptr<winMain> pWind = benchshow::fWindow();
    winMain& w = *pWind;
    bool bOk = true;
    for (const int iTitles : {1000, 100000}) {
        if (iTitles > iMost) break;
        const QString sPath = tmpDir.filePath(QString("titles-%1.srt").arg(iTitles));
        if (!benchdata::fWrite(sPath, benchdata::fFile(true, iTitles))) return 2;
        benchshow::fShow(w, sPath);
        if (w.gRowsMaxi - 1 != iTitles) {
            fprintf(stderr, "bench_live: %d titles read of %d\n", w.gRowsMaxi - 1, iTitles);
            return 1;
        }
        // The built-in settings again, as the settings window's button loads them (the file is read anew).
        printf("settings %d: %.1f ms\n", iTitles,
               fMedi(fTime(w, iRepe, [&] { w.fSettLoad(0, "msgSettBaseMess"); })));
        if (w.gRowsMaxi - 1 != iTitles) {
            fprintf(stderr, "bench_live: %d titles after loading settings, not %d\n", w.gRowsMaxi - 1,
                    iTitles);
            bOk = false;
        }
        if (iTitles < 100000) continue;

        QFont qFont = w.gGridFont;
        printf("grid font %d: %.1f ms\n", iTitles, fMedi(fTime(w, iRepe, [&] {
                   qFont.setPointSize(qFont.pointSize() == 9 ? 10 : 9);
                   w.fGridFontGet(qFont);
               })));

        // A text found only in the title 99,000 rows on, searched from the top each time.
        const int iFind = 99001;
        w.fGridItemSetx("Zanzibar at last", iFind, 3);
        w.griText->gFindText = "zanzibar";
        printf("find %d: %.1f ms\n", iTitles, fMedi(fTime(w, iRepe, [&] {
                   w.griText->setCurrentCell(1, 1);
                   w.griText->gFindFrom = 1;
                   fKey(w.griText, Qt::Key_F3);
               })));
        if (w.griText->currentRow() != iFind) {
            fprintf(stderr, "bench_live: F3 stopped on row %d, not %d\n", w.griText->currentRow(), iFind);
            bOk = false;
        }

        // Down from the start, the display and the grid painted after each key.
        w.fClearRese(false);
        std::vector<double> aKeys;
        QElapsedTimer oTime;
        for (int i = 0; i < 40 * iRepe; ++i) {
            oTime.start();
            fKey(&w, Qt::Key_Down);
            QCoreApplication::processEvents();
            w.fraRows->repaint();
            w.diaGrid->repaint();
            aKeys.push_back(oTime.nsecsElapsed() / 1e6);
        }
        printf("key %d: %.3f ms, max %.3f ms\n", iTitles, fMedi(aKeys),
               *std::max_element(aKeys.begin(), aKeys.end()));
        // A SubRip file steps through the gap after each title: half as many rows as keys.
        if (w.griText->currentRow() != 20 * iRepe) {
            fprintf(stderr, "bench_live: the keys stopped on row %d, not %d\n", w.griText->currentRow(),
                    20 * iRepe);
            bOk = false;
        }
    }
    return bOk ? 0 : 1;
}
