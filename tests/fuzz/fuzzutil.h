// What the harnesses share: the check that aborts with what it saw, and the one main window of a
// run for those that drive one.
#ifndef DARVO_FUZZUTIL_H
#define DARVO_FUZZUTIL_H

#include "Darvo_winMain.h"

#include <QApplication>
#include <QString>
#include <QStyleFactory>

#include <cstdio>
#include <cstdlib>

namespace fuzzutil {

/// Aborts the run, naming the harness sName, what failed and what was seen, unless bHold.
inline void fMust(const char* sName, bool bHold, const char* sWhat, const QString& sSeen = QString()) {
    if (bHold) return;
    fprintf(stderr, "%s: %s%s%s\n", sName, sWhat, sSeen.isEmpty() ? "" : ": ",
            sSeen.left(300).toUtf8().constData());
    abort();
}

/// The application and the one main window of the run, as the program keeps one: offscreen
/// unless a platform is named, quiet, on a 1920 x 1080 screen.
inline winMain* fMainInit(int* argc, char*** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    new QApplication(*argc, *argv);
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    auto* pMain = new winMain;
    pMain->gQuie = true;
    pMain->fApplScre(1920, 1080);
    return pMain;
}

} // namespace fuzzutil

#endif
