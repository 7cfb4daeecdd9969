// What the benchmarks time: a title file taken from the picker's choice until the grid is painted.
#ifndef DARVO_BENCHSHOW_H
#define DARVO_BENCHSHOW_H

#include "Darvo_diaGrid.h"
#include "Darvo_fileMeas.h"
#include "Darvo_winMain.h"

#include <QCoreApplication>

namespace benchshow {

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
