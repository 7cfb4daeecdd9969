// What the benchmarks time: a title file taken from the picker's choice until the grid is painted.
#ifndef DARVO_BENCHSHOW_H
#define DARVO_BENCHSHOW_H

#include "Darvo_diaGrid.h"
#include "Darvo_fileMeas.h"
#include "Darvo_winMain.h"

#include <QApplication>
#include <QStyleFactory>
#include <QTest>

#include <memory>

// The application as the program starts it, on the offscreen platform unless one is named.
#define DARVO_BENCH_APPL(argc, argv)                                                                         \
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");             \
    QApplication app(argc, argv);                                                                            \
    app.setStyle(QStyleFactory::create("Fusion"))

// Entry of a Qt Test benchmark class.
#define DARVO_BENCH_MAIN(BenchClass)                                                                         \
    int main(int argc, char** argv) {                                                                        \
        DARVO_BENCH_APPL(argc, argv);                                                                        \
        BenchClass tc;                                                                                       \
        return QTest::qExec(&tc, argc, argv);                                                                \
    }

namespace benchshow {

// The main window with no operator, on a 1920 x 1080 screen, shown.
inline std::unique_ptr<winMain> fWindow() {
    auto w = std::make_unique<winMain>();
    w->gQuie = true;
    w->fApplScre(1920, 1080);
    w->show();
    return w;
}

// DARVO_BENCH_THREADS=N measures widths on at most N threads (unset: one per core).
inline int fThreads() {
    const int iThre = qEnvironmentVariableIntValue("DARVO_BENCH_THREADS");
    fFileWidtThreads(iThre);
    return iThre;
}

// The picker's choice, then the grid painted at once, with whatever the load left pending.
inline void fShow(winMain& w, const QString& sPath) {
    w.fFileDialRepo(sPath);
    QCoreApplication::processEvents();
    w.diaGrid->repaint();
}

} // namespace benchshow

#endif
