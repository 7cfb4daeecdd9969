// The feed's page in a real browser: headless Chromium driven through its DevTools protocol loads
// the page from darvo-feed, shows a pushed title, keeps the line choice over a reload, shows a
// title's markup as text, and leaves a screenshot. Skipped where Chromium is not installed.
#include "feedutil.h"
#include "testutil.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <unistd.h>

using feedutil::feedProc;

namespace {

// One DevTools connection to the browser, with one page attached.
class devTools {
public:
    QWebSocket qSock;
    QHash<int, QJsonObject> aAnsw;
    QString sSess;
    int iNext = 1;

    devTools() {
        QObject::connect(&qSock, &QWebSocket::textMessageReceived, [this](const QString& sMess) {
            const QJsonObject o = QJsonDocument::fromJson(sMess.toUtf8()).object();
            if (o.contains("id")) aAnsw.insert(o.value("id").toInt(), o);
        });
    }
    int fSend(const QString& sMeth, const QJsonObject& oPara = {}) {
        QJsonObject o{{"id", iNext}, {"method", sMeth}, {"params", oPara}};
        if (!sSess.isEmpty()) o.insert("sessionId", sSess);
        qSock.sendTextMessage(QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact)));
        return iNext++;
    }
    QJsonObject fWait(int iId, int iMs = 10000) {
        QElapsedTimer qTime;
        qTime.start();
        while (!aAnsw.contains(iId) && qTime.elapsed() < iMs) QTest::qWait(2);
        return aAnsw.take(iId);
    }
    QJsonObject fCall(const QString& sMeth, const QJsonObject& oPara = {}) {
        return fWait(fSend(sMeth, oPara));
    }
    /// A JavaScript expression's value in the page.
    QJsonValue fEval(const QString& sExpr) {
        return fCall("Runtime.evaluate", {{"expression", sExpr}, {"returnByValue", true}})
            .value("result")
            .toObject()
            .value("result")
            .toObject()
            .value("value");
    }
    /// True once sExpr is true in the page, within iMs.
    bool fUntil(const QString& sExpr, int iMs = 10000) {
        QElapsedTimer qTime;
        qTime.start();
        while (qTime.elapsed() < iMs) {
            if (fEval(sExpr).toBool()) return true;
            QTest::qWait(20);
        }
        return false;
    }
};

} // namespace

class TestFeedPage : public testutil::TestCase {
    Q_OBJECT

    QString sChro;
    QTemporaryDir oProf;
    QProcess qChro;
    feedProc oFeed;
    devTools oTool;

private slots:
    void initTestCase() {
        sChro = QStandardPaths::findExecutable("chromium");
        if (sChro.isEmpty()) QSKIP("chromium is not installed (scripts/setup-deps.sh --tests installs it)");
        QVERIFY(oFeed.fStar());
        QStringList sArgs{"--headless",
                          "--disable-gpu",
                          "--no-first-run",
                          "--disable-background-networking",
                          "--disable-component-update",
                          "--disable-sync",
                          "--user-data-dir=" + oProf.path(),
                          "--remote-debugging-port=0",
                          "--window-size=412,800",
                          "about:blank"};
        // Chromium's sandbox refuses root; elsewhere it stays on.
        if (geteuid() == 0) sArgs.prepend("--no-sandbox");
        qChro.setProcessChannelMode(QProcess::ForwardedOutputChannel);
        qChro.setStandardErrorFile(QProcess::nullDevice());
        qChro.start(sChro, sArgs);
        QVERIFY(qChro.waitForStarted(10000));
        const QString sPort = oProf.filePath("DevToolsActivePort");
        QTRY_VERIFY_WITH_TIMEOUT(QFile(sPort).size() > 0, 30000);
        QFile oPort(sPort);
        QVERIFY(oPort.open(QIODevice::ReadOnly));
        const QList<QByteArray> aPort = oPort.readAll().split('\n');
        QVERIFY(aPort.size() >= 2);
        oTool.qSock.open(QUrl("ws://127.0.0.1:" + aPort.at(0).trimmed() + aPort.at(1).trimmed()));
        QTRY_COMPARE_WITH_TIMEOUT(oTool.qSock.state(), QAbstractSocket::ConnectedState, 10000);

        // The page the browser opened with, attached in the same connection.
        QString sTarg;
        for (const QJsonValue& v :
             oTool.fCall("Target.getTargets").value("result").toObject().value("targetInfos").toArray())
            if (v.toObject().value("type").toString() == "page")
                sTarg = v.toObject().value("targetId").toString();
        QVERIFY(!sTarg.isEmpty());
        oTool.sSess = oTool.fCall("Target.attachToTarget", {{"targetId", sTarg}, {"flatten", true}})
                          .value("result")
                          .toObject()
                          .value("sessionId")
                          .toString();
        QVERIFY(!oTool.sSess.isEmpty());
        oTool.fCall("Page.navigate", {{"url", QString("http://127.0.0.1:%1/").arg(oFeed.iPort)}});
        QVERIFY(oTool.fUntil("document.getElementById('stat') !== null && "
                             "document.getElementById('stat').textContent === ''"));
    }

    void cleanupTestCase() {
        if (qChro.state() == QProcess::NotRunning) return;
        qChro.terminate();
        if (!qChro.waitForFinished(5000)) {
            qChro.kill();
            qChro.waitForFinished(5000);
        }
    }

    // A title pushed to the feed shows in the page; the time it took is printed.
    void titleAppears() {
        // The page tells when its text changes, so the time is not the polling's.
        const int iWait = oTool.fSend(
            "Runtime.evaluate",
            {{"expression",
              "new Promise(function (r) { var t = document.getElementById('t');"
              "new MutationObserver(function () { if (t.innerText.indexOf('Bravo') >= 0) r(true); })"
              ".observe(t, {childList: true, subtree: true, characterData: true}); })"},
             {"awaitPromise", true},
             {"returnByValue", true}});
        QTest::qWait(100);
        QElapsedTimer qTime;
        qTime.start();
        oFeed.fTitl({"<i>Bravo</i>", "Brava"});
        const QJsonObject oAnsw = oTool.fWait(iWait);
        const qint64 iMs = qTime.elapsed();
        QVERIFY(oAnsw.value("result").toObject().value("result").toObject().value("value").toBool());
        qInfo("title in the page's DOM %lld ms after it was written to the feed (target 200 ms)", iMs);
        QCOMPARE(oTool.fEval("document.querySelector('#t i') && document.querySelector('#t i').textContent")
                     .toString(),
                 QString("Bravo"));
    }

    // The line chosen stays chosen over a reload, and the reloaded page shows the title on stage.
    void lineChoiceSurvivesReload() {
        oFeed.fTitl({"Première ligne", "Second line"});
        QVERIFY(oTool.fUntil("document.getElementById('t').innerText.indexOf('Second line') >= 0"));
        oTool.fEval("var s = document.getElementById('line'); s.value = '2';"
                    "s.dispatchEvent(new Event('change')); true");
        QVERIFY(oTool.fUntil("document.getElementById('t').innerText.trim() === 'Second line'"));
        oTool.fCall("Page.reload");
        QVERIFY(oTool.fUntil("document.getElementById('line') !== null && "
                             "document.getElementById('line').value === '2' && "
                             "document.getElementById('t').innerText.trim() === 'Second line'"));
        oTool.fEval("var s = document.getElementById('line'); s.value = 'p';"
                    "s.dispatchEvent(new Event('change')); true");
    }

    // A title's markup never becomes an element on the phone; its cues stay hidden as on the
    // display, its text shows as text.
    void markupIsText() {
        oFeed.fTitl({"<img src=x onerror=\"document.title='owned'\">Bravo & \"brava\"",
                     "<script>document.title='owned'</script>"});
        QVERIFY(oTool.fUntil("document.getElementById('t').innerText.indexOf('Bravo & \"brava\"') >= 0"));
        QCOMPARE(oTool.fEval("document.querySelectorAll('#t *').length").toInt(),
                 oTool.fEval("document.querySelectorAll('#t > div').length").toInt());
        QVERIFY(oTool.fEval("document.title").toString() != "owned");
        QVERIFY(!oTool.fEval("document.getElementById('t').innerText.indexOf('<') >= 0").toBool());
    }

    // The feed killed and started again: the page says so, comes back by itself, shows the title.
    void reconnectsAfterRestart() {
        const QString sPort = QString::number(oFeed.iPort);
        oFeed.fKill();
        QVERIFY(oTool.fUntil("document.getElementById('stat').textContent === 'reconnecting\u2026'"));
        QVERIFY(oFeed.fStar({"--port", sPort}));
        oFeed.fTitl({"After the interval"});
        QVERIFY(oTool.fUntil("document.getElementById('t').innerText.indexOf('After the interval') >= 0 && "
                             "document.getElementById('stat').textContent === ''"));
    }

    // The page as a phone shows it, kept beside the test (or in DARVO_SHOT_DIR).
    void screenshot() {
        oFeed.fTitl({"Vedrai, carino, se sei buonino", "You'll see, my dear, if you are good"});
        QVERIFY(oTool.fUntil("document.getElementById('t').innerText.indexOf('carino') >= 0"));
        const QByteArray aPict =
            QByteArray::fromBase64(oTool.fCall("Page.captureScreenshot", {{"format", "png"}})
                                       .value("result")
                                       .toObject()
                                       .value("data")
                                       .toString()
                                       .toLatin1());
        QVERIFY(aPict.startsWith("\x89PNG"));
        const QString sDir = qEnvironmentVariable("DARVO_SHOT_DIR", QDir::currentPath());
        QFile oShot(QDir(sDir).filePath("feed_page.png"));
        QVERIFY(oShot.open(QIODevice::WriteOnly));
        oShot.write(aPict);
        qInfo("screenshot: %s", qPrintable(oShot.fileName()));
    }
};

DARVO_TEST_MAIN(TestFeedPage)
#include "tst_feedpage.moc"
