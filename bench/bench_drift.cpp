// Drift of the timer over ten minutes of ticks: the real tick handler fed with a simulated clock
// whose ticks come 0 to 30 ms late (with any fraction of a millisecond) and now and then half a
// second late, as on a busy machine. For each speed it prints how far the timer time ends from the
// clock's elapsed time times the speed, beside what a stopwatch restarted at each tick (whole
// milliseconds, the rest lost) would have made of the same ticks, and that stopwatch with the
// speed added as a fixed amount per tick.
// Exit status 1 when the timer's own drift reaches 1 ms.
#include "benchshow.h"

#include <QApplication>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <random>

int main(int argc, char** argv) {
    DARVO_BENCH_APPL(argc, argv);

    QTemporaryDir tmpDir;
    const QString sPath = tmpDir.filePath("show.srt");
    QFile oFile(sPath);
    if (!oFile.open(QIODevice::WriteOnly) ||
        oFile.write("1\n00:00:00,000 --> 09:00:00,000\nA long show\n") < 0)
        return 2;
    oFile.close();

    winMain w;
    w.gQuie = true;
    if (!w.fFileOpen(sPath)) return 2;

    const qint64 kMsec = 1000000;
    const qint64 kShow = qint64(600) * 1000 * kMsec; // ten minutes of the clock
    int iMiss = 0;
    std::printf("%-6s %12s %14s %16s %16s\n", "speed", "clock (s)", "drift (ms)", "whole ms (ms)",
                "+ fixed (ms)");
    for (const int iAcce : {0, 3, -3, 50}) {
        qint64 iClok = 0;
        w.gAutoRead = [&iClok]() { return iClok; };
        w.gAcce = iAcce;
        w.gInit = false;
        w.gPlay = false;
        w.fAutoStar();
        w.tmrAuto->stop();
        const qint64 iTime0 = w.timAuto;

        std::mt19937_64 oDice(2024);
        std::uniform_int_distribution<qint64> oLate(0, 30 * kMsec);
        qint64 iWhol = 0; // a stopwatch restarted at each tick: whole milliseconds, the rest lost
        qint64 iFixd = 0; // that stopwatch, and the speed as a fixed amount of milliseconds per tick
        for (int n = 0; iClok < kShow; ++n) {
            const qint64 iReal = 100 * kMsec + (n % 600 == 599 ? 500 * kMsec : oLate(oDice));
            iClok += iReal;
            w.fAutoClok();
            iWhol += iReal / kMsec * (100 + iAcce); // hundredths of a ms
            iFixd += iReal / kMsec + iAcce;
        }
        const double dWant = double(iClok) * (100 + iAcce) / 100 / kMsec; // ms
        const double dDrif = double(w.timAuto - iTime0) / kMsec - dWant;
        std::printf("%-6.2f %12.3f %14.6f %16.3f %16.3f\n", (100 + iAcce) / 100.0, double(iClok) / 1e9, dDrif,
                    iWhol / 100.0 - dWant, double(iFixd) - dWant);
        if (qAbs(dDrif) >= 1.0) iMiss = 1;
        w.fAutoStar();
    }
    w.gAutoRead = nullptr;
    std::printf("timer drift over ten minutes under 1 ms: %s\n", iMiss ? "MISSED" : "met");
    return iMiss;
}
