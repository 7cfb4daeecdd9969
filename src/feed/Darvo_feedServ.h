/**
 * @brief The spectators' feed server: one port for the page and the WebSocket, one broadcast loop.
 */
#ifndef DARVO_FEEDSERV_H
#define DARVO_FEEDSERV_H

#include "Darvo_feedProt.h"

#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QTimer>

class QTcpServer;
class QTcpSocket;
class QWebSocket;
class QWebSocketServer;

/// Serves the page on GET /, takes WebSocket viewers on /ws and sends them every title once.
/// Phones never send it anything that counts: what they send is read only to be bounded.
class feedServ : public QObject {
    Q_OBJECT
public:
    /// A server of at most iMaxi viewers, within iFdsLimi open descriptors of the process.
    feedServ(int iMaxi, int iFdsLimi, QObject* parent = nullptr);
    ~feedServ() override;

    /// Listens on qHost:iPort (0: a free port); false with the reason in sErro.
    bool fServList(const QHostAddress& qHost, quint16 iPort, QString& sErro);
    /// The port listened on.
    quint16 fServPort() const;
    /// A new display state: numbered, serialised once and sent to every viewer.
    void fServTitl(const objFeedTitl& oTitl);
    /// Sends the heartbeat to every viewer.
    void fServBeat();
    /// Viewers connected now.
    int fServView() const { return aView.size(); }

    int gServBeat = 30000;        ///< heartbeat period, ms
    qint64 gServSend = 64 * 1024; ///< send buffer past which a slow phone is dropped
    qint64 gServRecv = 4 * 1024;  ///< bytes a phone may send before it is closed
    int gServHeadTime = 10000;    ///< ms a connection has to send its request head

signals:
    /// The number of viewers changed.
    void sServView(int iView);

private:
    void fServAcce();
    /// (slot) Bytes came on a connection that has not sent its whole head yet.
    void fServHead();
    /// Reads what pSock has received as a request head, and answers or hands it on once whole.
    void fServHeadRead(QTcpSocket* pSock);
    void fServAnsw(QTcpSocket* pSock, const QByteArray& sStat, const QByteArray& sType,
                   const QByteArray& aBody);
    void fServJoin();
    void fServDrop(QWebSocket* pView);
    void fServSend(const QByteArray& aMess);
    /// Counts the socket's descriptor until the socket is destroyed.
    void fServCoun(QTcpSocket* pSock);
    /// Pauses accepting while few descriptors are left, resumes when some came back.
    void fServGate();
    /// Room for one more viewer: under the limit and with descriptors to spare.
    bool fServRoom() const;

    QTcpServer* srvTcp = nullptr;
    QWebSocketServer* srvSock = nullptr;
    QList<QWebSocket*> aView; ///< viewers, in the order they joined
    QByteArray aTitl;         ///< the current title's message, the snapshot for newcomers
    qint64 iSeqn = 0;         ///< the current title's number
    int iMaxi;                ///< most viewers
    int iFdsLimi;             ///< descriptors the process may open
    int iFdsOpen = 0;         ///< descriptors open: the process's own at start and the sockets
    int iFdsBase = 0;         ///< the process's own, with the listening socket
    bool bPaus = false;       ///< accepting is paused
    QTimer qBeat;
    QTimer qGate; ///< looks again whether accepting may resume
};

#endif
