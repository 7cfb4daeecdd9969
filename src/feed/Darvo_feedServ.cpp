/**
 * @brief The spectators' feed server: one port for the page and the WebSocket, one broadcast loop.
 */
#include "Darvo_feedServ.h"

#include <QDir>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QWebSocket>
#include <QWebSocketServer>

namespace {

// Connections the listening socket takes before the server sees them: each is a descriptor that
// no count knows of yet.
constexpr int gServPend = 16;
// Below this many free descriptors accepting pauses (an accept that fails spins the event loop);
// it resumes from gServHigh on.
constexpr int gServLows = 2 * gServPend;
constexpr int gServHigh = 3 * gServPend;
// Descriptors kept free beyond the viewers, for the "feed full" answers, the page and the pending
// connections: more than gServHigh, so that a full house still answers the next phone.
constexpr int gServSpar = 4 * gServPend;

QByteArray fServPage() {
    QFile oPage(":/feed/Darvo_feedPage.htm");
    return oPage.open(QIODevice::ReadOnly) ? oPage.readAll() : QByteArray();
}

const char* const gServFull =
    "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><meta name=\"viewport\" "
    "content=\"width=device-width\"><title>Titles</title></head><body style=\"background:#000;"
    "color:#ddd;font:1.5em sans-serif;text-align:center;padding-top:3em\">feed full</body></html>";

} // namespace

feedServ::feedServ(int iMaxi, int iFdsLimi, QObject* parent)
    : QObject(parent), iMaxi(iMaxi), iFdsLimi(iFdsLimi) {
    iFdsOpen = QDir("/proc/self/fd").entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot).size();
    srvTcp = new QTcpServer(this);
    srvTcp->setListenBacklogSize(1024);
    srvTcp->setMaxPendingConnections(gServPend);
    srvSock = new QWebSocketServer("darvo-feed", QWebSocketServer::NonSecureMode, this);
    srvSock->setMaxPendingConnections(gServPend);
    connect(srvTcp, &QTcpServer::newConnection, this, &feedServ::fServAcce);
    connect(srvSock, &QWebSocketServer::newConnection, this, &feedServ::fServJoin);
    aTitl = fFeedTitl(iSeqn, objFeedTitl());
    connect(&qBeat, &QTimer::timeout, this, &feedServ::fServBeat);
    qGate.setInterval(200);
    connect(&qGate, &QTimer::timeout, this, &feedServ::fServGate);
}

feedServ::~feedServ() {
    // Sockets closed while the server goes call none of its members.
    for (QObject* pKids : findChildren<QObject*>()) pKids->disconnect(this);
}

bool feedServ::fServList(const QHostAddress& qHost, quint16 iPort, QString& sErro) {
    // The server's own descriptor is counted in the process's own ones.
    if (!srvTcp->listen(qHost, iPort)) {
        sErro = srvTcp->errorString();
        return false;
    }
    iFdsBase = ++iFdsOpen;
    qBeat.start(gServBeat);
    return true;
}

quint16 feedServ::fServPort() const {
    return srvTcp->serverPort();
}

void feedServ::fServCoun(QTcpSocket* pSock) {
    ++iFdsOpen;
    connect(pSock, &QObject::destroyed, this, [this]() {
        --iFdsOpen;
        if (bPaus) fServGate();
    });
}

bool feedServ::fServRoom() const {
    // Viewers stay; connections still reading their head or being told "feed full" come and go.
    return aView.size() < iMaxi && iFdsBase + aView.size() + gServSpar <= iFdsLimi;
}

void feedServ::fServGate() {
    const int iFree = iFdsLimi - iFdsOpen;
    if (!bPaus && iFree < gServLows) {
        srvTcp->pauseAccepting();
        bPaus = true;
        qGate.start();
    } else if (bPaus && iFree >= gServHigh) {
        srvTcp->resumeAccepting();
        bPaus = false;
        qGate.stop();
        // Those the listening socket took meanwhile wait in its list.
        QTimer::singleShot(0, this, &feedServ::fServAcce);
    }
}

void feedServ::fServAcce() {
    // Taking a connection turns accepting on again: none is taken while paused.
    while (!bPaus) {
        QTcpSocket* pSock = srvTcp->nextPendingConnection();
        if (!pSock) break;
        fServCoun(pSock);
        connect(pSock, &QTcpSocket::disconnected, pSock, &QObject::deleteLater);
        connect(pSock, &QTcpSocket::readyRead, this, &feedServ::fServHead);
        // A connection that never completes its head, or never takes its answer, gives its
        // descriptor back; one handed to the WebSocket server is that server's.
        auto* qTime = new QTimer(pSock);
        qTime->setObjectName("feedHeadTime");
        qTime->setSingleShot(true);
        connect(qTime, &QTimer::timeout, pSock, &QTcpSocket::abort);
        qTime->start(gServHeadTime);
        // A connection taken while accepting was paused may hold its whole head already, and
        // no further bytes would tell.
        if (pSock->bytesAvailable() > 0) fServHeadRead(pSock);
        fServGate();
    }
}

void feedServ::fServHead() {
    if (QTcpSocket* pSock = qobject_cast<QTcpSocket*>(sender())) fServHeadRead(pSock);
}

void feedServ::fServHeadRead(QTcpSocket* pSock) {
    // Peeked, not read: the WebSocket server reads the same head again for its handshake.
    const QByteArray aHead = pSock->peek(gFeedHeadMaxi + 1);
    const enuFeedHead eHead = fFeedHead(aHead);
    if (eHead == enuFeedHead::More) return;
    disconnect(pSock, &QTcpSocket::readyRead, this, &feedServ::fServHead);
    switch (eHead) {
    case enuFeedHead::Sock:
        // From here on the socket is the WebSocket server's: no timer of ours may touch it.
        disconnect(pSock, &QTcpSocket::disconnected, pSock, &QObject::deleteLater);
        delete pSock->findChild<QTimer*>("feedHeadTime", Qt::FindDirectChildrenOnly);
        // Qt answers a ping by itself and tells no one: what a phone sends is counted here too,
        // before Qt reads it, so that pings close it like any other flood.
        connect(pSock, &QTcpSocket::readyRead, this, [this, pSock]() {
            const qint64 iRecv = pSock->property("feedRecv").toLongLong() + pSock->bytesAvailable();
            pSock->setProperty("feedRecv", iRecv);
            if (iRecv > gFeedHeadMaxi + gServRecv) pSock->abort();
        });
        srvSock->handleConnection(pSock);
        break;
    case enuFeedHead::Page:
        if (fServRoom())
            fServAnsw(pSock, "200 OK", "text/html; charset=utf-8", fServPage());
        else
            fServAnsw(pSock, "503 Service Unavailable", "text/html; charset=utf-8", gServFull);
        break;
    case enuFeedHead::NotFound:
        fServAnsw(pSock, "404 Not Found", "text/plain", "not found\n");
        break;
    case enuFeedHead::Large:
        fServAnsw(pSock, "431 Request Header Fields Too Large", "text/plain", "request too large\n");
        break;
    default:
        fServAnsw(pSock, "400 Bad Request", "text/plain", "bad request\n");
        break;
    }
}

void feedServ::fServAnsw(QTcpSocket* pSock, const QByteArray& sStat, const QByteArray& sType,
                         const QByteArray& aBody) {
    QByteArray aAnsw = "HTTP/1.1 " + sStat + "\r\nContent-Type: " + sType +
                       "\r\nContent-Length: " + QByteArray::number(aBody.size()) +
                       "\r\nCache-Control: no-cache\r\nX-Content-Type-Options: nosniff\r\n"
                       "Connection: close\r\n\r\n";
    pSock->write(aAnsw + aBody);
    pSock->disconnectFromHost();
}

void feedServ::fServJoin() {
    while (QWebSocket* pView = srvSock->nextPendingConnection()) {
        if (!fServRoom()) {
            pView->sendTextMessage(QString::fromUtf8(fFeedFull()));
            pView->close(QWebSocketProtocol::CloseCode(4013), "feed full");
            connect(pView, &QWebSocket::disconnected, pView, &QObject::deleteLater);
            // An application's own code: Qt's client refuses 1013, "try again later". A phone
            // that never answers the close is let go all the same.
            QTimer::singleShot(500, pView, &QWebSocket::abort);
            continue;
        }
        pView->setParent(this);
        pView->setMaxAllowedIncomingFrameSize(gServRecv);
        pView->setMaxAllowedIncomingMessageSize(gServRecv);
        aView << pView;
        connect(pView, &QWebSocket::disconnected, this, [this, pView]() { fServDrop(pView); });
        // What a phone sends is ignored, but counted: a flood closes it.
        auto fRecv = [this, pView](qint64 iSize) {
            const qint64 iRecv = pView->property("feedRecv").toLongLong() + iSize;
            pView->setProperty("feedRecv", iRecv);
            if (iRecv > gServRecv) pView->abort();
        };
        connect(pView, &QWebSocket::textFrameReceived, this,
                [fRecv](const QString& sFram, bool) { fRecv(sFram.toUtf8().size()); });
        connect(pView, &QWebSocket::binaryFrameReceived, this,
                [fRecv](const QByteArray& aFram, bool) { fRecv(aFram.size()); });
        connect(pView, &QWebSocket::pong, this,
                [fRecv](quint64, const QByteArray& aLoad) { fRecv(aLoad.size() + 2); });
        pView->sendTextMessage(QString::fromUtf8(aTitl));
        emit sServView(aView.size());
    }
}

void feedServ::fServDrop(QWebSocket* pView) {
    if (aView.removeOne(pView)) emit sServView(aView.size());
    pView->deleteLater();
}

void feedServ::fServSend(const QByteArray& aMess) {
    const QString sMess = QString::fromUtf8(aMess);
    QList<QWebSocket*> aSlow;
    for (QWebSocket* pView : aView) {
        pView->sendTextMessage(sMess);
        // Written now, not at the event loop's next turn: the first phones need not wait for the
        // last ones, and no write notifier has to wake for each.
        pView->flush();
        if (pView->bytesToWrite() > gServSend) aSlow << pView;
    }
    // Dropped after the loop: an abort takes the viewer out of the list at once.
    for (QWebSocket* pView : aSlow) pView->abort();
}

void feedServ::fServTitl(const objFeedTitl& oTitl) {
    aTitl = fFeedTitl(++iSeqn, oTitl);
    fServSend(aTitl);
}

void feedServ::fServBeat() {
    fServSend(fFeedBeat(iSeqn));
}
