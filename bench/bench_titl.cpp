// Key to screen with the titles on a screen of their own: the time from a "next" key press until
// every window it changed is painted (the display's, and the operator's preview), median of many
// presses that show a title and empty the display in turn. Three runs: the display on the
// operator's screen, on a second 1920 x 1080 screen without the preview, and with it.
// Run on an X server of 3840 x 1080 (tests/xserver.sh --screen 3840x1080): it splits the server
// into two monitors of 1920 x 1080 itself. Exit status 1 when the preview costs more than 2 ms
// (median), 2 when the two screens are not there.
#include "benchshow.h"

#include "Darvo_titlPrev.h"
#include "Darvo_titlScre.h"
#include "Darvo_titlWind.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// The times of iPres presses, ms, added to aTime.
void fPres(winMain& w, int iPres, std::vector<double>& aTime) {
    for (int i = 0; i < iPres; ++i) {
        QElapsedTimer oTime;
        oTime.start();
        QTest::keyClick(w.winWind, Qt::Key_Down);
        // The posted repaints, the preview's coalesced one coming due, and its repaint.
        for (int n = 0; n < 3; ++n) QCoreApplication::processEvents();
        aTime.push_back(oTime.nsecsElapsed() / 1e6);
    }
}

double fMedi(std::vector<double> aTime) {
    std::sort(aTime.begin(), aTime.end());
    return aTime.empty() ? 0.0 : aTime[aTime.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "xcb");
    DARVO_BENCH_APPL(argc, argv);
    // Split while connected: a server whose last client leaves starts again without the monitors.
    for (const QStringList& aArgu :
         {QStringList{"--setmonitor", "LAPTOP", "1920/508x1080/286+0+0", "screen"},
          QStringList{"--setmonitor", "PROJ", "1920/508x1080/286+1920+0", "none"}}) {
        QProcess oRand;
        oRand.setStandardOutputFile(QProcess::nullDevice());
        oRand.start("xrandr", aArgu);
        oRand.waitForFinished();
    }
    QElapsedTimer oWait;
    oWait.start();
    while (QGuiApplication::screens().size() < 2 && oWait.elapsed() < 5000) QCoreApplication::processEvents();
    if (QGuiApplication::screens().size() < 2) {
        std::fputs("bench_titl: no second screen (run under tests/xserver.sh --screen 3840x1080)\n", stderr);
        return 2;
    }

    QTemporaryDir tmpDir;
    QString sText;
    for (int i = 1; i <= 400; ++i)
        sText += QString("Title number %1 with a line of ordinary length\\and its second line, %1\n").arg(i);
    const QString sPath = tmpDir.filePath("show.txt");
    QFile oFile(sPath);
    if (!oFile.open(QIODevice::WriteOnly) || oFile.write(sText.toUtf8()) < 0) return 2;
    oFile.close();

    winMain w;
    w.gQuie = true;
    w.show();
    if (!w.fFileOpen(sPath)) return 2;
    QCoreApplication::processEvents();

    // Runs of 20 presses in turn, so that a busy moment of the machine weighs on both alike.
    const int kRuns = 20;
    const int kPres = 20;
    std::vector<double> aOne, aOff, aOn;
    for (int r = 0; r < kRuns; ++r) fPres(w, kPres, aOne);
    if (!w.fTitlPick("PROJ") || !w.titlCtrl->fAway()) return 2;
    QCoreApplication::processEvents();
    titlPrev* wPrev = w.titlCtrl->fPrev();
    for (int r = 0; r < kRuns; ++r) {
        wPrev->hide();
        fPres(w, kPres, aOff);
        wPrev->show();
        fPres(w, kPres, aOn);
    }
    const double dOne = fMedi(aOne);
    const double dOff = fMedi(aOff);
    const double dOn = fMedi(aOn);

    std::printf("Key to screen, median of %d presses (1920 x 1080 screens):\n", kRuns * kPres);
    std::printf("  display on the operator's screen   %8.3f ms\n", dOne);
    std::printf("  titles screen, preview off         %8.3f ms\n", dOff);
    std::printf("  titles screen, preview on          %8.3f ms\n", dOn);
    const bool bMet = dOn - dOff <= 2.0;
    std::printf("  the preview adds %.3f ms: at most 2 ms, %s\n", dOn - dOff, bMet ? "met" : "MISSED");
    return bMet ? 0 : 1;
}
