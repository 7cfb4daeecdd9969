// Writes one synthetic title file, the benchmarks' own: bench_make srt|txt TITLES PATH.
#include "benchdata.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList sArgs = app.arguments();
    const int iTitles = sArgs.value(2).toInt();
    if (sArgs.size() != 4 || iTitles <= 0) {
        fprintf(stderr, "usage: bench_make srt|txt TITLES PATH\n");
        return 2;
    }
    return benchdata::fWrite(sArgs[3], benchdata::fFile(sArgs[1] == "srt", iTitles)) ? 0 : 1;
}
