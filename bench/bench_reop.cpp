// Memory over many openings: one 10,000-title file opened again and again in one window, the
// resident size printed every 100 openings. scripts/bench.sh sets the growth after the first
// 100 against its target. Usage: bench_reop [OPENINGS]   (default 1000)
#include "benchdata.h"
#include "benchshow.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// The resident size now, in MB (VmRSS, which the peak cannot show falling).
double fRssMb() {
    QFile oStat("/proc/self/status");
    if (!oStat.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& aLine : oStat.readAll().split('\n'))
        if (aLine.startsWith("VmRSS:")) return aLine.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    DARVO_BENCH_APPL(argc, argv);
    const int iOpen = qMax(100, app.arguments().value(1, "1000").toInt());
    benchshow::fThreads();
    QTemporaryDir tmpDir;
    const QString sPath = tmpDir.filePath("titles.srt");
    if (!benchdata::fWrite(sPath, benchdata::fFile(true, 10000))) return 2;
    const std::unique_ptr<winMain> pWind = benchshow::fWindow();
    for (int i = 1; i <= iOpen; ++i) {
        benchshow::fShow(*pWind, sPath);
        if (pWind->gRowsMaxi - 1 != 10000) return 1;
        if (i % 100 == 0) printf("openings %d: rss %.1f MB\n", i, fRssMb());
        fflush(stdout);
    }
    return 0;
}
