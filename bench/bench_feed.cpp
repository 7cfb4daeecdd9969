// The spectators' feed under a full house: darvo-feed with 2,500 viewers on loopback and 20
// titles. Prints the feed's CPU per title, the delivery time from the title written on the feed's
// input to its arrival at each viewer (p50, p99, max), the feed's memory per viewer, and the
// projector's key-to-screen time (a Down press until the display is drawn) with the feed off and
// with it running beside the show, each against its target. Exit status 1 when a target is missed.
// Usage: bench_feed [VIEWERS] [TITLES]   (default 2500 and 20)
#include "benchshow.h"
#include "feedutil.h"

#include "Darvo_diaFeed.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QWebSocket>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <memory>
#include <mutex>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace {

QElapsedTimer gClck; // one clock for every thread

// Viewers living on one thread: each arrival's title number and time.
class viewPack : public QObject {
public:
    std::vector<QWebSocket*> aSock;
    std::vector<std::pair<int, qint64>> aRecv; // (seq, ns), on this thread only
    std::atomic<int> iOpen{0};
    std::atomic<int> iRecv{0};
    void fOpen(const QUrl& qUrl, int iNumb) {
        for (int i = 0; i < iNumb; ++i) {
            auto* pSock = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, this);
            connect(pSock, &QWebSocket::connected, this, [this]() { ++iOpen; });
            connect(pSock, &QWebSocket::textMessageReceived, this, [this](const QString& sMess) {
                const qint64 iTime = gClck.nsecsElapsed();
                const int iSeqn = sMess.indexOf("\"seq\":");
                if (!sMess.startsWith("{\"lines\"") && !sMess.contains("\"t\":\"title\"")) return;
                aRecv.emplace_back(QStringView(sMess).mid(iSeqn + 6).toString().section(',', 0, 0).toInt(),
                                   iTime);
                ++iRecv;
            });
            pSock->open(qUrl);
            aSock.push_back(pSock);
        }
    }
};

double fRssx(qint64 iPid) {
    QFile oStat(QString("/proc/%1/status").arg(iPid));
    if (!oStat.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& sLine : oStat.readAll().split('\n'))
        if (sLine.startsWith("VmRSS:")) return sLine.mid(6).trimmed().split(' ').at(0).toDouble() / 1024.0;
    return -1;
}

bool fWait(const std::function<bool()>& fDone, int iMs) {
    QElapsedTimer qTime;
    qTime.start();
    while (!fDone() && qTime.elapsed() < iMs) QTest::qWait(2);
    return fDone();
}

int gMiss = 0;
const char* fVerd(bool bMet) {
    if (!bMet) gMiss = 1;
    return bMet ? "met" : "MISSED";
}

// Median time of iPress Down presses, each until the display is drawn, in microseconds.
double fKeys(winMain& w, int iPress) {
    std::vector<double> aTime;
    for (int i = 0; i < iPress; ++i) {
        QCoreApplication::processEvents();
        QElapsedTimer qTime;
        qTime.start();
        QTest::keyClick(w.griText, Qt::Key_Down);
        QCoreApplication::processEvents();
        aTime.push_back(qTime.nsecsElapsed() / 1000.0);
    }
    std::sort(aTime.begin(), aTime.end());
    return aTime[aTime.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    DARVO_BENCH_APPL(argc, argv);
    rlimit oLimi{};
    getrlimit(RLIMIT_NOFILE, &oLimi);
    oLimi.rlim_cur = oLimi.rlim_max;
    setrlimit(RLIMIT_NOFILE, &oLimi);
    const int iView = argc > 1 ? atoi(argv[1]) : 2500;
    const int iTitl = argc > 2 ? atoi(argv[2]) : 20;
    gClck.start();

    // The show: a title file of 1,000 two-line titles, stepped with the Down key (title, empty
    // display, title...: each press one display change).
    QTemporaryDir tmpDir;
    const QString sPath = tmpDir.filePath("show.txt");
    QFile oFile(sPath);
    oFile.open(QIODevice::WriteOnly);
    for (int i = 1; i <= 1000; ++i)
        oFile.write(QString("Title %1, first line\\and its second line\n").arg(i).toUtf8());
    oFile.close();
    auto w = benchshow::fWindow();
    if (!w->fFileOpen(sPath)) return 2;
    w->griText->setFocus();
    const double dKeysOff = fKeys(*w, 300);

    // The feed, started as the program starts it, with the house connected.
    diaFeed::gFeedProg = QStringLiteral(DARVO_FEED_PROG);
    w->fFeedStar(0, "127.0.0.1");
    if (!fWait([&]() { return !w->objFeed->gFeedAddr.isEmpty(); }, 10000)) {
        std::printf("the feed did not start\n");
        return 2;
    }
    QProcess* pFeed = w->objFeed->findChild<QProcess*>();
    const qint64 iPid = pFeed->processId();
    QTest::qWait(300);
    const double dRssx = fRssx(iPid);
    QUrl qUrl(w->objFeed->gFeedAddr);
    qUrl.setScheme("ws");
    qUrl.setPath("/ws");

    const int iThre = 4;
    std::vector<std::unique_ptr<QThread>> aThre;
    std::vector<viewPack*> aPack;
    for (int t = 0; t < iThre; ++t) {
        aThre.push_back(std::make_unique<QThread>());
        auto* pPack = new viewPack;
        pPack->moveToThread(aThre.back().get());
        aThre.back()->start();
        const int iNumb = iView / iThre + (t < iView % iThre ? 1 : 0);
        QMetaObject::invokeMethod(pPack, [pPack, qUrl, iNumb]() { pPack->fOpen(qUrl, iNumb); });
        aPack.push_back(pPack);
    }
    auto fOpen = [&]() {
        int n = 0;
        for (auto* p : aPack) n += p->iOpen;
        return n;
    };
    auto fRecv = [&]() {
        int n = 0;
        for (auto* p : aPack) n += p->iRecv;
        return n;
    };
    if (!fWait([&]() { return fOpen() == iView && w->objFeed->gFeedView == iView && fRecv() == iView; },
               60000)) {
        std::printf("only %d of %d viewers connected (%d reported by the feed)\n", fOpen(), iView,
                    w->objFeed->gFeedView);
        return 2;
    }
    QTest::qWait(500);
    const double dRssy = fRssx(iPid);

    // Twenty titles, each from the display to every viewer, one after the other.
    std::vector<qint64> aSent(iTitl + 2, 0);
    const qint64 iTic0 = feedutil::fTick(iPid);
    int iBase = fRecv();
    for (int n = 0; n < iTitl; ++n) {
        QCoreApplication::processEvents();
        const qint64 iTime = gClck.nsecsElapsed();
        QTest::keyClick(w->griText, Qt::Key_Down);
        aSent[n] = iTime;
        if (!fWait([&]() { return fRecv() >= iBase + iView; }, 30000)) break;
        iBase = fRecv();
        QTest::qWait(100);
    }
    const qint64 iTic1 = feedutil::fTick(iPid);
    // Arrival times against the moment each title's key was pressed; titles are told by number.
    std::vector<double> aLate;
    std::vector<int> aSeqs;
    for (auto* p : aPack)
        for (const auto& r : p->aRecv) aSeqs.push_back(r.first);
    std::sort(aSeqs.begin(), aSeqs.end());
    aSeqs.erase(std::unique(aSeqs.begin(), aSeqs.end()), aSeqs.end());
    // The first number is the snapshot each viewer got on joining; the next ones the titles.
    for (auto* p : aPack)
        for (const auto& r : p->aRecv) {
            const int i = int(std::find(aSeqs.begin(), aSeqs.end(), r.first) - aSeqs.begin()) - 1;
            if (i >= 0 && i < iTitl) aLate.push_back((r.second - aSent[i]) / 1e6);
        }
    std::sort(aLate.begin(), aLate.end());
    const double dCpux = double(iTic1 - iTic0) / sysconf(_SC_CLK_TCK) * 1000.0 / iTitl;

    // The projector's keys with the house connected.
    const double dKeysOn = fKeys(*w, 300);

    const auto fPerc = [&](double d) {
        return aLate.empty() ? -1.0 : aLate[std::min(aLate.size() - 1, size_t(d * aLate.size()))];
    };
    const double dPerV = (dRssy - dRssx) / iView * 1000.0;
    std::printf("machine: %d cores, load average %s\n", int(sysconf(_SC_NPROCESSORS_ONLN)),
                [] {
                    QFile f("/proc/loadavg");
                    f.open(QIODevice::ReadOnly);
                    return f.readAll().left(14).toStdString();
                }()
                    .c_str());
    std::printf("%d viewers on loopback, %d titles (%zu arrivals of %d)\n", iView, iTitl, aLate.size(),
                iView * iTitl);
    std::printf("feed CPU per title:        %8.1f ms (clock ticks of %ld ms), no target\n", dCpux,
                1000 / sysconf(_SC_CLK_TCK));
    std::printf("delivery p50:              %8.1f ms\n", fPerc(0.50));
    std::printf("delivery p99:              %8.1f ms: < 100 ms, %s\n", fPerc(0.99),
                fVerd(fPerc(0.99) >= 0 && fPerc(0.99) < 100));
    std::printf("delivery max:              %8.1f ms\n", aLate.empty() ? -1.0 : aLate.back());
    std::printf("feed memory:               %8.1f MB idle, %.1f MB with the house: %.1f MB per 1,000 "
                "viewers: < 25 MB, %s\n",
                dRssx, dRssy, dPerV, fVerd(dPerV < 25));
    std::printf("key to screen, feed off:   %8.0f us (median of 300)\n", dKeysOff);
    std::printf("key to screen, feed on:    %8.0f us: no more than 1 ms slower, %s\n", dKeysOn,
                fVerd(dKeysOn - dKeysOff <= 1000));
    if (int(aLate.size()) < iView * iTitl) fVerd(false);

    for (size_t t = 0; t < aThre.size(); ++t) {
        viewPack* pPack = aPack[t];
        QMetaObject::invokeMethod(
            pPack, [pPack]() { delete pPack; }, Qt::BlockingQueuedConnection);
        aThre[t]->quit();
        aThre[t]->wait();
    }
    w.reset();
    return gMiss;
}
