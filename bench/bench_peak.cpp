// Time and peak memory of showing one synthetic title file: bench_peak srt|txt TITLES. Prints the
// time from the picker's choice to the grid painted, and the process's peak resident size before
// and after.
#include "benchdata.h"
#include "benchshow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QStyleFactory>
#include <QTemporaryDir>

#include <cstdio>
#include <sys/resource.h>

namespace {

double fPeakMb() {
    rusage oUse{};
    getrusage(RUSAGE_SELF, &oUse);
    return oUse.ru_maxrss / 1024.0; // kilobytes on Linux
}

} // namespace

int main(int argc, char** argv) {
    DARVO_BENCH_APPL(argc, argv);
    const QStringList sArgs = app.arguments();
    const bool bSrtx = sArgs.value(1, "srt") == "srt";
    const int iTitles = sArgs.value(2, "100000").toInt();
    if (iTitles <= 0) {
        fprintf(stderr, "usage: bench_peak srt|txt TITLES\n");
        return 2;
    }
    benchshow::fThreads();

    QTemporaryDir tmpDir;
    const QString sPath = tmpDir.filePath(QString("titles.%1").arg(bSrtx ? "srt" : "txt"));
    if (!benchdata::fWrite(sPath, benchdata::fFile(bSrtx, iTitles))) return 2;

    const std::unique_ptr<winMain> pWind = benchshow::fWindow();
    winMain& w = *pWind;
    QCoreApplication::processEvents();
    const double dBefore = fPeakMb();
    QElapsedTimer oTime;
    oTime.start();
    benchshow::fShow(w, sPath);
    const qint64 iMs = oTime.elapsed();
    const double dAfter = fPeakMb();
    printf("%s %d titles: %lld ms, peak RSS before reading %.1f MB, after %.1f MB (titles read: %d)\n",
           bSrtx ? "srt" : "txt", iTitles, iMs, dBefore, dAfter, w.gRowsMaxi - 1);
    return w.gRowsMaxi - 1 == iTitles ? 0 : 1;
}
