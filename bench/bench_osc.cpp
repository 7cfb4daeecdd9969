// Show control under a flood: 10,000 "next" commands sent within about a second from another
// thread, as a control system's burst comes, and a key pressed every 10 ms meanwhile. Prints how
// long the commands took to be applied and the key-to-screen time (from the key's turn in the event
// queue to its step drawn) with and without the flood.
#include "benchdata.h"
#include "benchshow.h"

#include "Darvo_oscCtrl.h"
#include "oscutil.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <thread>
#include <vector>

namespace {

const QEvent::Type kKeyx = QEvent::Type(QEvent::User + 1);

// A key press that waits its turn in the event queue like a real one, timed from when it was queued.
class keyProbe : public QObject {
public:
    explicit keyProbe(winMain& wMain) : w(wMain) { tClok.start(); }
    std::vector<double> aMsec;
    void fPost() {
        QCoreApplication::postEvent(this, new QEvent(kKeyx));
        aPost.push_back(tClok.nsecsElapsed());
    }
    bool event(QEvent* e) override {
        if (e->type() != kKeyx) return QObject::event(e);
        QTest::keyClick(w.griText, Qt::Key_Down);
        aMsec.push_back((tClok.nsecsElapsed() - aPost[aMsec.size()]) / 1e6);
        return true;
    }

private:
    winMain& w;
    QElapsedTimer tClok;
    std::vector<qint64> aPost;
};

void fPrint(const char* sWhat, std::vector<double> aMsec) {
    std::sort(aMsec.begin(), aMsec.end());
    if (aMsec.empty()) return;
    std::printf("%-34s median %.3f ms, p99 %.3f ms, max %.3f ms (%zu keys)\n", sWhat, aMsec[aMsec.size() / 2],
                aMsec[std::min(aMsec.size() - 1, aMsec.size() * 99 / 100)], aMsec.back(), aMsec.size());
}

// Keys every 10 ms for iMsec, while fMore says the load goes on (or for the whole time without one).
std::vector<double> fKeys(winMain& w, int iMsec, const std::function<bool()>& fMore) {
    keyProbe oProb(w);
    QTimer tmrKeys;
    QObject::connect(&tmrKeys, &QTimer::timeout, [&oProb] { oProb.fPost(); });
    tmrKeys.start(10);
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < iMsec || (fMore && fMore()))
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    tmrKeys.stop();
    QCoreApplication::processEvents();
    return oProb.aMsec;
}

} // namespace

int main(int argc, char** argv) {
    DARVO_BENCH_APPL(argc, argv);
    QTemporaryDir tmpDir;
    benchshow::fThreads();
    auto w = benchshow::fWindow();
    const QString sPath = tmpDir.filePath("titles.txt");
    if (!benchdata::fWrite(sPath, benchdata::fFile(false, 20000))) return 2;
    benchshow::fShow(*w, sPath);
    oscCtrl oOsc(*w);
    QString sFail;
    if (!oOsc.fOscOpen("127.0.0.1", 0, sFail)) {
        std::fprintf(stderr, "bench_osc: %s\n", qPrintable(sFail));
        return 2;
    }
    w->griText->setFocus();

    fPrint("key to screen, no commands:", fKeys(*w, 1000, nullptr));

    QByteArray aNext("/darvo/next\0,\0\0\0", 16);
    const quint16 iPort = oOsc.fOscPort();
    const int iDone = oOsc.fOscDone();
    std::atomic<bool> bSent{false};
    QElapsedTimer tFloo;
    tFloo.start();
    std::thread oSend([&] {
        oscutil::fFlood(iPort, aNext, 10000);
        bSent = true;
    });
    qint64 iSent = 0;
    const std::vector<double> aLoad = fKeys(*w, 0, [&] {
        if (bSent && !iSent) iSent = tFloo.elapsed();
        return (oOsc.fOscDone() - iDone < 10000 || !bSent) && tFloo.elapsed() < 120000;
    });
    const qint64 iAppl = tFloo.elapsed();
    oSend.join();
    const int iRun = oOsc.fOscDone() - iDone;
    std::printf("10,000 commands: sent in %lld ms, applied in %lld ms (%d applied, %d ignored)\n", iSent,
                iAppl, iRun, oOsc.fOscBadd());
    fPrint("key to screen, under the commands:", aLoad);
    return iRun == 10000 && oOsc.fOscBadd() == 0 ? 0 : 1;
}
