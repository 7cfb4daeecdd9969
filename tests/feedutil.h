// Shared helpers of the feed's tests and benchmark: darvo-feed started as the program starts it,
// and viewers that connect, read and reconnect as the page does.
#ifndef DARVO_FEEDUTIL_H
#define DARVO_FEEDUTIL_H

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <QWebSocket>

namespace feedutil {

/// CPU time (user + system) of a process, in clock ticks; -1 when it cannot be read.
inline qint64 fTick(qint64 iPid) {
    QFile oStat(QString("/proc/%1/stat").arg(iPid));
    if (!oStat.open(QIODevice::ReadOnly)) return -1;
    const QByteArray aStat = oStat.readAll();
    const QList<QByteArray> aPart = aStat.mid(aStat.lastIndexOf(')') + 2).split(' ');
    return aPart.size() > 12 ? aPart.at(11).toLongLong() + aPart.at(12).toLongLong() : -1;
}

/// The feed program of this build, unless DARVO_FEED names another.
inline QString feedPath() {
    const QString sEnvi = qEnvironmentVariable("DARVO_FEED");
    return sEnvi.isEmpty() ? QStringLiteral(DARVO_FEED_PROG) : sEnvi;
}

/// darvo-feed as a child process: its standard input the display's lines, its output read.
class feedProc : public QObject {
public:
    QProcess qProc;
    quint16 iPort = 0; ///< the port it listens on, from its "port N" line
    int iView = 0;     ///< its last "viewers N" line
    QByteArray aErro;  ///< its "error ..." line
    QByteArray aOutp;  ///< everything it wrote

    feedProc() {
        qProc.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        connect(&qProc, &QProcess::readyReadStandardOutput, this, [this]() {
            aOutp += qProc.readAllStandardOutput();
            int iEnds;
            while ((iEnds = aOutp.indexOf('\n', iRead)) >= 0) {
                const QByteArray sLine = aOutp.mid(iRead, iEnds - iRead);
                iRead = iEnds + 1;
                if (sLine.startsWith("port ")) iPort = quint16(sLine.mid(5).toUInt());
                if (sLine.startsWith("viewers ")) iView = sLine.mid(8).toInt();
                if (sLine.startsWith("error ")) aErro = sLine;
            }
        });
    }
    ~feedProc() override { fStop(); }

    /// Starts it with sArgs (loopback, a free port unless told) and waits for its port; with
    /// sUlim, under the shell's "ulimit sUlim".
    bool fStar(QStringList sArgs = {}, const QString& sUlim = {}) {
        if (!sArgs.contains("--host"))
            sArgs << "--host"
                  << "127.0.0.1";
        if (!sArgs.contains("--port"))
            sArgs << "--port"
                  << "0";
        iPort = 0;
        aErro.clear();
        if (sUlim.isEmpty())
            qProc.start(feedPath(), sArgs);
        else
            qProc.start("/bin/sh",
                        QStringList{"-c", "ulimit " + sUlim + " && exec \"$0\" \"$@\"", feedPath()} + sArgs);
        if (!qProc.waitForStarted(5000)) return false;
        QElapsedTimer qTime;
        qTime.start();
        while (iPort == 0 && aErro.isEmpty() && qProc.state() == QProcess::Running && qTime.elapsed() < 10000)
            QTest::qWait(10);
        return iPort != 0;
    }
    /// Writes one line to its standard input.
    void fSend(const QByteArray& sLine) { qProc.write(sLine + "\n"); }
    /// A display state with these four lines, all projected.
    void fTitl(const QStringList& aText) {
        QJsonArray aLine, aShow;
        for (const QString& s : aText) {
            aLine.append(s);
            aShow.append(true);
        }
        fSend(QJsonDocument(QJsonObject{{"lines", aLine}, {"shown", aShow}}).toJson(QJsonDocument::Compact));
    }
    void fKill() {
        if (qProc.state() == QProcess::NotRunning) return;
        qProc.kill();
        qProc.waitForFinished(5000);
    }
    void fStop() {
        if (qProc.state() == QProcess::NotRunning) return;
        qProc.closeWriteChannel();
        if (!qProc.waitForFinished(5000)) fKill();
    }
    QUrl fUrl(const char* sPath = "/ws") const {
        return QUrl(QString("ws://127.0.0.1:%1%2").arg(iPort).arg(sPath));
    }

private:
    int iRead = 0;
};

/// One phone: the messages it got, and, when bReco, the page's reconnection (exponential
/// backoff from 500 ms, with jitter).
class feedView : public QObject {
public:
    QWebSocket qSock;
    QList<QJsonObject> aMess; ///< every message received, in order
    QList<qint64> aTime;      ///< when each came, by qClck (ns)
    bool bReco = false;
    bool bFull = false; ///< told "feed full"
    int iOpen = 0;      ///< connections made
    QUrl qUrl;
    const QElapsedTimer* pClck = nullptr;

    feedView() {
        connect(&qSock, &QWebSocket::textMessageReceived, this, [this](const QString& sMess) {
            aTime << (pClck ? pClck->nsecsElapsed() : 0);
            const QJsonObject oMess = QJsonDocument::fromJson(sMess.toUtf8()).object();
            if (oMess.value("t").toString() == "full") bFull = true;
            aMess << oMess;
        });
        connect(&qSock, &QWebSocket::connected, this, [this]() {
            ++iOpen;
            iTrie = 0;
        });
        // A refused attempt ends in the unconnected state as a lost connection does.
        connect(&qSock, &QWebSocket::stateChanged, this, [this](QAbstractSocket::SocketState eStat) {
            if (!bReco || eStat != QAbstractSocket::UnconnectedState) return;
            const int iBase = qMin(30000, 500 << qMin(iTrie++, 6));
            QTimer::singleShot(iBase / 2 + int(QRandomGenerator::global()->bounded(iBase / 2 + 1)), this,
                               [this]() { qSock.open(qUrl); });
        });
    }
    void fOpen(const QUrl& qWher) {
        qUrl = qWher;
        qSock.open(qUrl);
    }
    /// The title messages' numbers, in the order they came.
    QList<qint64> fSeqs() const {
        QList<qint64> aSeqs;
        for (const QJsonObject& o : aMess)
            if (o.value("t").toString() == "title") aSeqs << o.value("seq").toInteger();
        return aSeqs;
    }
    QJsonObject fLast() const {
        for (int i = aMess.size() - 1; i >= 0; --i)
            if (aMess.at(i).value("t").toString() == "title") return aMess.at(i);
        return {};
    }

private:
    int iTrie = 0;
};

} // namespace feedutil

#endif
