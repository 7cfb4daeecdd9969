// The spectators' feed process: viewers, titles in order, the snapshot, escaping, request heads,
// phones that flood or stall, a restart, and the descriptor limit.
#include "Darvo_feedProt.h"
#include "feedutil.h"
#include "testutil.h"

#include <QDir>
#include <QFile>
#include <QTcpSocket>

#include <memory>
#include <sys/resource.h>
#include <unistd.h>

using feedutil::feedProc;
using feedutil::feedView;
using Views = std::vector<std::unique_ptr<feedView>>;

namespace {

Views fViews(int iNumb, const QUrl& qUrl, bool bReco = false) {
    Views aView;
    for (int i = 0; i < iNumb; ++i) {
        aView.push_back(std::make_unique<feedView>());
        aView.back()->bReco = bReco;
        aView.back()->fOpen(qUrl);
    }
    return aView;
}

// True when fWhat holds for every viewer, within iMs.
bool fAll(const Views& aView, const std::function<bool(const feedView&)>& fWhat, int iMs = 20000) {
    QElapsedTimer qTime;
    qTime.start();
    auto fDone = [&]() {
        return std::all_of(aView.begin(), aView.end(), [&](const auto& p) { return fWhat(*p); });
    };
    while (!fDone() && qTime.elapsed() < iMs) QTest::qWait(5);
    return fDone();
}

// True when every viewer's last title is iSeqn, within iMs.
bool fAllAt(const Views& aView, qint64 iSeqn, int iMs = 20000) {
    return fAll(
        aView,
        [iSeqn](const feedView& o) {
            return !o.fSeqs().isEmpty() && o.fLast().value("seq").toInteger(-1) == iSeqn;
        },
        iMs);
}

// One raw request to the feed; the whole answer once the feed has closed the connection.
QByteArray fAsk(quint16 iPort, const QByteArray& aHead) {
    QTcpSocket qSock;
    qSock.connectToHost("127.0.0.1", iPort);
    if (!qSock.waitForConnected(5000)) return "no connection";
    qSock.write(aHead);
    QByteArray aAnsw;
    QElapsedTimer qTime;
    qTime.start();
    while (qSock.state() == QAbstractSocket::ConnectedState && qTime.elapsed() < 10000) {
        qSock.waitForReadyRead(100);
        aAnsw += qSock.readAll();
    }
    return aAnsw + qSock.readAll();
}

} // namespace

class TestFeed : public testutil::TestCase {
    Q_OBJECT

private slots:
    // The test's own clients need more descriptors than a default soft limit gives.
    void initTestCase() {
        rlimit oLimi{};
        getrlimit(RLIMIT_NOFILE, &oLimi);
        oLimi.rlim_cur = oLimi.rlim_max;
        setrlimit(RLIMIT_NOFILE, &oLimi);
        QVERIFY2(QFile::exists(feedutil::feedPath()), "darvo-feed is not built");
    }

    // 500 viewers get the snapshot, then five titles in order; a late viewer gets the title on
    // stage at once.
    void viewersGetEveryTitle() {
        feedProc oFeed;
        QVERIFY(oFeed.fStar());
        const Views aView = fViews(500, oFeed.fUrl());
        QVERIFY(fAllAt(aView, 0));
        for (const auto& p : aView) QCOMPARE(p->fLast().value("lines").toArray().size(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(oFeed.iView, 500, 10000);

        Views aLate;
        for (int n = 1; n <= 5; ++n) {
            oFeed.fTitl({QString("title %1").arg(n), QString("line 2 of %1").arg(n)});
            if (n == 3) {
                QVERIFY(fAllAt(aView, 3));
                aLate = fViews(1, oFeed.fUrl());
                QVERIFY(fAllAt(aLate, 3));
                QCOMPARE(aLate.front()->fSeqs(), QList<qint64>{3});
                QCOMPARE(aLate.front()->fLast().value("lines").toArray().at(0).toString(),
                         QString("title 3"));
            }
        }
        QVERIFY(fAllAt(aView, 5));
        QVERIFY(fAllAt(aLate, 5));
        for (const auto& p : aView) QCOMPARE(p->fSeqs(), (QList<qint64>{0, 1, 2, 3, 4, 5}));
        const QJsonObject oLast = aView.front()->fLast();
        QCOMPARE(oLast.value("lines").toArray().at(1).toString(), QString("line 2 of 5"));
        QCOMPARE(oLast.value("shown").toArray().at(0).toBool(), true);

        // The empty display between titles is a title without lines.
        oFeed.fTitl({"", "", "", ""});
        QVERIFY(fAllAt(aView, 6));
        QCOMPARE(aView.front()->fLast().value("lines").toArray().size(), 0);
        // A line that is not a display state changes nothing.
        oFeed.fSend("not json");
        oFeed.fSend("{\"lines\":7}");
        oFeed.fTitl({"after"});
        QVERIFY(fAllAt(aView, 7));
    }

    // A title line reaches a browser with only <i>, <b> and <u> as markup, and without the
    // comments and cues the display hides.
    void escaped_data() {
        QTest::addColumn<QString>("sText");
        QTest::addColumn<QString>("sSent");
        QTest::newRow("script") << "<script>alert(1)</script>"
                                << "alert(1)";
        QTest::newRow("img onerror") << "<img src=x onerror=alert(1)>bravo"
                                     << "bravo";
        QTest::newRow("the three tags stay") << "<i>a</i> <b>b</b> <u>c</u>"
                                             << "<i>a</i> <b>b</b> <u>c</u>";
        QTest::newRow("upper case tags") << "<I>a</I>"
                                         << "a";
        QTest::newRow("tag with attribute") << "<i onclick=x>a</i>"
                                            << "a</i>";
        QTest::newRow("entities and quotes") << "a & b \"c\" 'd' &lt; 1 > 0"
                                             << "a &amp; b &quot;c&quot; &#39;d&#39; &amp;lt; 1 &gt; 0";
        QTest::newRow("cue comment") << "<cue: the door slams>Out!"
                                     << "Out!";
        QTest::newRow("bracket to the end") << "a <b"
                                            << "a ";
        QTest::newRow("bracket inside a tag's place") << "<<i>>x"
                                                      << "&gt;x";
    }
    void escaped() {
        QFETCH(QString, sText);
        QFETCH(QString, sSent);
        QCOMPARE(fFeedEsca(sText), sSent);
    }

    // End to end: what a viewer receives is the escaped text, never the title file's markup.
    void escapedOnTheWire() {
        feedProc oFeed;
        QVERIFY(oFeed.fStar());
        const Views aView = fViews(1, oFeed.fUrl());
        QVERIFY(fAllAt(aView, 0));
        oFeed.fTitl({"<script>alert(1)</script>", "<img src=x onerror=alert(1)>", "\"a\" & <i>b</i>"});
        QVERIFY(fAllAt(aView, 1));
        const QJsonArray aLine = aView.front()->fLast().value("lines").toArray();
        QCOMPARE(aLine.at(0).toString(), QString("alert(1)"));
        QCOMPARE(aLine.at(1).toString(), QString(""));
        QCOMPARE(aLine.at(2).toString(), QString("&quot;a&quot; &amp; <i>b</i>"));
    }

    // One port: the page on /, the socket on /ws, nothing else.
    void requestHeads_data() {
        QTest::addColumn<QByteArray>("aHead");
        QTest::addColumn<QByteArray>("sStat");
        QTest::newRow("page") << QByteArray("GET / HTTP/1.1\r\nHost: x\r\n\r\n")
                              << QByteArray("HTTP/1.1 200 OK");
        QTest::newRow("page with a query")
            << QByteArray("GET /?a=1 HTTP/1.1\r\n\r\n") << QByteArray("HTTP/1.1 200 OK");
        QTest::newRow("unknown path")
            << QByteArray("GET /etc/passwd HTTP/1.1\r\n\r\n") << QByteArray("HTTP/1.1 404");
        QTest::newRow("dot dot") << QByteArray("GET /../feed.cpp HTTP/1.1\r\n\r\n")
                                 << QByteArray("HTTP/1.1 404");
        QTest::newRow("post") << QByteArray("POST / HTTP/1.1\r\nContent-Length: 0\r\n\r\n")
                              << QByteArray("HTTP/1.1 400");
        QTest::newRow("socket path without upgrade")
            << QByteArray("GET /ws HTTP/1.1\r\n\r\n") << QByteArray("HTTP/1.1 400");
        QTest::newRow("not http") << QByteArray("hello\r\n\r\n") << QByteArray("HTTP/1.1 400");
        QTest::newRow("head over 8 KiB") << "GET / HTTP/1.1\r\nX-A: " + QByteArray(9000, 'a') + "\r\n\r\n"
                                         << QByteArray("HTTP/1.1 431");
        QTest::newRow("endless head")
            << "GET / HTTP/1.1\r\n" + QByteArray(20000, 'a') << QByteArray("HTTP/1.1 431");
    }
    void requestHeads() {
        QFETCH(QByteArray, aHead);
        QFETCH(QByteArray, sStat);
        feedProc oFeed;
        QVERIFY(oFeed.fStar());
        const QByteArray aAnsw = fAsk(oFeed.iPort, aHead);
        QVERIFY2(aAnsw.startsWith(sStat), aAnsw.left(200).constData());
        if (sStat.endsWith("200 OK")) {
            QVERIFY(aAnsw.contains("<!DOCTYPE html>"));
            QVERIFY(aAnsw.size() < 20 * 1024);
        }
    }

    // What phones send is ignored; one that sends more than 4 KiB is closed, the others stay.
    void phonesThatSend() {
        feedProc oFeed;
        QVERIFY(oFeed.fStar());
        const Views aView = fViews(2, oFeed.fUrl());
        QVERIFY(fAllAt(aView, 0));
        aView.at(0)->qSock.sendTextMessage("{\"lines\":[\"from a phone\"]}");
        aView.at(1)->qSock.sendTextMessage(QString(5000, 'x'));
        QTRY_COMPARE_WITH_TIMEOUT(aView.at(1)->qSock.state(), QAbstractSocket::UnconnectedState, 5000);
        oFeed.fTitl({"for the house"});
        QTRY_COMPARE_WITH_TIMEOUT(aView.at(0)->fLast().value("seq").toInteger(), qint64(1), 5000);
        QCOMPARE(aView.at(0)->fLast().value("lines").toArray().at(0).toString(), QString("for the house"));
        QCOMPARE(aView.at(0)->qSock.state(), QAbstractSocket::ConnectedState);
        // Many small messages add up to the same limit.
        for (int i = 0; i < 50; ++i) aView.at(0)->qSock.sendTextMessage(QString(100, 'y'));
        QTRY_COMPARE_WITH_TIMEOUT(aView.at(0)->qSock.state(), QAbstractSocket::UnconnectedState, 5000);
        // Pings too, though Qt answers them by itself.
        const Views aPing = fViews(1, oFeed.fUrl());
        QVERIFY(fAllAt(aPing, 1));
        for (int i = 0; i < 200; ++i) aPing.at(0)->qSock.ping(QByteArray(100, 'p'));
        QTRY_COMPARE_WITH_TIMEOUT(aPing.at(0)->qSock.state(), QAbstractSocket::UnconnectedState, 5000);
    }

    // A phone that stops reading is dropped once its send buffer passes 64 KiB; the house goes on.
    void slowPhoneDropped() {
        feedProc oFeed;
        QVERIFY(oFeed.fStar());
        const Views aView = fViews(1, oFeed.fUrl());
        QVERIFY(fAllAt(aView, 0));
        QTcpSocket qSlow;
        qSlow.setReadBufferSize(4096);
        qSlow.setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, 4096);
        qSlow.connectToHost("127.0.0.1", oFeed.iPort);
        QVERIFY(qSlow.waitForConnected(5000));
        qSlow.write("GET /ws HTTP/1.1\r\nHost: x\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                    "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n");
        QTRY_COMPARE_WITH_TIMEOUT(oFeed.iView, 2, 5000);
        // From here on the slow phone reads nothing.
        const QString sLong(4000, 'w');
        int n = 0;
        QElapsedTimer qTime;
        qTime.start();
        while (oFeed.iView == 2 && qTime.elapsed() < 30000) {
            oFeed.fTitl({sLong, sLong, sLong, sLong});
            QVERIFY(fAllAt(aView, ++n));
        }
        QCOMPARE(oFeed.iView, 1);
        QVERIFY(fAllAt(aView, n));
    }

    // Killed and started again: every viewer reconnects by the page's rule and gets the title.
    void restartReconnects() {
        feedProc oFeed;
        QVERIFY(oFeed.fStar());
        const quint16 iPort = oFeed.iPort;
        const Views aView = fViews(500, oFeed.fUrl(), true);
        QVERIFY(fAllAt(aView, 0));
        oFeed.fTitl({"before"});
        QVERIFY(fAllAt(aView, 1));
        oFeed.fKill();
        QVERIFY(oFeed.fStar({"--port", QString::number(iPort)}));
        // The operator's side sends the display's state to a feed that starts.
        oFeed.fTitl({"after the restart"});
        QVERIFY(fAll(
            aView,
            [](const feedView& o) {
                return o.iOpen == 2 &&
                       o.fLast().value("lines").toArray().at(0).toString() == "after the restart";
            },
            30000));
    }

    // Under a soft limit of 256 descriptors the feed raises it to the hard one; with a hard limit
    // of 256 it takes what it can and tells the others "feed full", without spinning.
    void descriptorLimit_data() {
        QTest::addColumn<bool>("bHard");
        QTest::newRow("hard limit allows") << false;
        QTest::newRow("hard limit 256") << true;
    }
    void descriptorLimit() {
        QFETCH(bool, bHard);
        feedProc oFeed;
        QVERIFY(oFeed.fStar({}, bHard ? "-n 256" : "-Sn 256"));
        const Views aView = fViews(400, oFeed.fUrl());
        QElapsedTimer qTime;
        qTime.start();
        auto fSett = [&]() {
            int iDone = 0;
            for (const auto& p : aView) iDone += p->bFull || !p->fSeqs().isEmpty();
            return iDone;
        };
        while (fSett() < 400 && qTime.elapsed() < 20000) QTest::qWait(20);
        int iFull = 0;
        for (const auto& p : aView) iFull += p->bFull;
        QVERIFY2(fSett() == 400, oFeed.aOutp.right(300).constData());
        QTRY_COMPARE_WITH_TIMEOUT(oFeed.iView, 400 - iFull, 5000);
        if (bHard) {
            QVERIFY(iFull > 0);
            QVERIFY2(oFeed.iView > 100, qPrintable(QString("%1 viewers").arg(oFeed.iView)));
        } else {
            QCOMPARE(iFull, 0);
        }
        // Settled: the feed uses next to nothing.
        QTest::qWait(500);
        const qint64 iTick = feedutil::fTick(oFeed.qProc.processId());
        QTest::qWait(2000);
        const double dLoad =
            double(feedutil::fTick(oFeed.qProc.processId()) - iTick) / sysconf(_SC_CLK_TCK) / 2.0;
        QVERIFY2(dLoad < 0.2, qPrintable(QString("CPU %1 of a core").arg(dLoad)));
        // The viewers it took still get the titles.
        oFeed.fTitl({"still here"});
        int iSeen = 0;
        QTRY_VERIFY_WITH_TIMEOUT((iSeen = int(std::count_if(aView.begin(), aView.end(),
                                                            [](const auto& p) {
                                                                return p->fLast().value("seq").toInteger() ==
                                                                       1;
                                                            }))) == 400 - iFull,
                                 10000);
    }

    // Past the viewer limit a phone is told "feed full", and the page is the short "feed full" one.
    void viewerLimit() {
        feedProc oFeed;
        QVERIFY(oFeed.fStar({"--max", "3"}));
        const Views aView = fViews(3, oFeed.fUrl());
        QVERIFY(fAllAt(aView, 0));
        const Views aMore = fViews(1, oFeed.fUrl());
        QTRY_VERIFY_WITH_TIMEOUT(aMore.front()->bFull, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(aMore.front()->qSock.state(), QAbstractSocket::UnconnectedState, 5000);
        QCOMPARE(aMore.front()->qSock.closeReason(), QString("feed full"));
        QVERIFY(aMore.front()->fSeqs().isEmpty());
        const QByteArray aAnsw = fAsk(oFeed.iPort, "GET / HTTP/1.1\r\n\r\n");
        QVERIFY2(aAnsw.startsWith("HTTP/1.1 503"), aAnsw.left(100).constData());
        QVERIFY(aAnsw.contains("feed full"));
        QTRY_COMPARE_WITH_TIMEOUT(oFeed.iView, 3, 5000);
    }

    // Every viewer hears the heartbeat, with the number of the title on stage.
    void heartbeat() {
        feedProc oFeed;
        QVERIFY(oFeed.fStar({"--beat", "1"}));
        const Views aView = fViews(3, oFeed.fUrl());
        QVERIFY(fAllAt(aView, 0));
        oFeed.fTitl({"one"});
        QVERIFY(fAllAt(aView, 1));
        QVERIFY(fAll(aView, [](const feedView& o) {
            const QJsonObject oLast = o.aMess.last();
            return oLast.value("t").toString() == "beat" && oLast.value("seq").toInteger() == 1;
        }));
    }

    // A wrong command line: the usage as an error line, exit status 2.
    void commandLine_data() {
        QTest::addColumn<QStringList>("sArgs");
        QTest::newRow("port out of range") << QStringList{"--port", "70000"};
        QTest::newRow("port not a number") << QStringList{"--port", "http"};
        QTest::newRow("host not an address") << QStringList{"--host", "stage.local"};
        QTest::newRow("no viewers") << QStringList{"--max", "0"};
        QTest::newRow("beat without a value") << QStringList{"--beat"};
        QTest::newRow("unknown option") << QStringList{"--files", "/"};
    }
    void commandLine() {
        QFETCH(QStringList, sArgs);
        QProcess qProc;
        qProc.start(feedutil::feedPath(), sArgs);
        QVERIFY(qProc.waitForFinished(10000));
        QCOMPARE(qProc.exitCode(), 2);
        QVERIFY(qProc.readAllStandardOutput().startsWith("error usage: darvo-feed"));
    }

    // A port taken: one error line, and the process ends.
    void portTaken() {
        feedProc oFirs;
        QVERIFY(oFirs.fStar());
        feedProc oSeco;
        QVERIFY(!oSeco.fStar({"--port", QString::number(oFirs.iPort)}));
        oSeco.qProc.waitForFinished(5000);
        QCOMPARE(oSeco.qProc.state(), QProcess::NotRunning);
        QVERIFY2(oSeco.aErro.startsWith("error 127.0.0.1:"), oSeco.aErro.constData());
        QCOMPARE(oSeco.qProc.exitCode(), 1);
    }

    // The end of its standard input is the end of the feed.
    void endsWithItsInput() {
        feedProc oFeed;
        QVERIFY(oFeed.fStar());
        oFeed.qProc.closeWriteChannel();
        QVERIFY(oFeed.qProc.waitForFinished(5000));
        QCOMPARE(oFeed.qProc.exitCode(), 0);
    }
};

DARVO_TEST_MAIN(TestFeed)
#include "tst_feed.moc"
