/**
 * @brief Show control: OSC commands in over UDP, the display's state out.
 *
 * A cue player, a lighting desk or a stage manager's computer drives the titles with the same
 * members the keys run, and reads back where the titles are. Off unless asked for; it listens on
 * loopback unless another address is named. Packets are read with Qt's own socket on the GUI thread
 * and taken apart by liblo; nothing a packet holds can open a dialog or run while one is open.
 */
#ifndef DARVO_OSCCTRL_H
#define DARVO_OSCCTRL_H

#include "Darvo_winMain.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QHostAddress>
#include <QObject>
#include <QString>
#include <QStringList>

#include <deque>
#include <vector>

class QTimer;
class QUdpSocket;

class oscCtrl : public QObject {
    Q_OBJECT

public:
    /// What a datagram did.
    enum class objOscTake {
        Run,   ///< every command in it ran (or was queued behind a dialog)
        Ignore ///< it held at least one command that was malformed, unknown or out of range
    };

    /// One command as it waits its turn: its entry in the command table and its row argument.
    struct objOscComm {
        int iComm = 0;
        int iArgu = 0;
    };

    explicit oscCtrl(winMain& w, QObject* pPare = nullptr);
    ~oscCtrl() override;

    /// Listens on sHost (an address) port iPort, 0 for any free port; false with the reason in sFail.
    bool fOscOpen(const QString& sHost, quint16 iPort, QString& sFail);
    /// The port listened on, 0 when closed.
    quint16 fOscPort() const;
    /// Sends the state after every change to sHost:iPort as well, whether it queried or not.
    void fOscRepl(const QHostAddress& qHost, quint16 iPort);

    /// Takes one datagram from qFrom:iFrom: each command in it runs now, or after the dialog open now
    /// has closed. Commands that cannot be taken are counted and ignored.
    objOscTake fOscData(const QByteArray& aData, const QHostAddress& qFrom = QHostAddress(),
                        quint16 iFrom = 0);
    /// Commands ignored since the start (malformed, unknown, wrong arguments, row out of range, or
    /// over the queue's bound).
    int fOscBadd() const { return gOscBadd; }
    /// Commands run since the start.
    int fOscDone() const { return gOscDone; }
    /// Commands waiting for a dialog to close or for their turn.
    int fOscWait() const { return int(aWait.size()); }
    /// The log record of the ignored commands; empty when none was ignored.
    QString fOscLogx() const;

    /// The /darvo/state message of oDisp and the timer, serialised.
    QByteArray fOscStat(const winMain::objDisp& oDisp) const;

    /// Start-up hook: show control from the command line (--osc PORT|off, --osc-host ADDRESS,
    /// --osc-reply HOST:PORT) or, without --osc, as this computer last had it. Null when off. A
    /// port that cannot be listened on is one line on standard error; the show goes on.
    static oscCtrl* fOscStar(winMain& w, const QStringList& sArgs);

    /// Commands kept while a dialog is open; more are ignored.
    static constexpr int kWaitDial = 100;
    /// Commands kept for their turn at most (a flood beyond it is ignored).
    static constexpr int kWaitMaxi = 20000;
    /// Addresses that queried and are sent the state; the oldest goes first.
    static constexpr int kReplMaxi = 32;

private:
    /// Takes the commands of one datagram into the queue; fOscData without running them.
    objOscTake fOscTake(const QByteArray& aData, const QHostAddress& qFrom, quint16 iFrom);
    /// A datagram or an element of a bundle; iDept counts bundles within bundles.
    bool fOscPack(const char* pData, int iSize, int iDept, std::vector<objOscComm>& aComm,
                  const QHostAddress& qFrom, quint16 iFrom);
    /// Reads every datagram waiting on the socket.
    void fOscRead();
    /// Runs the waiting commands, a slice of time at a go, so that keys and the timer keep their turn.
    void fOscTurn();
    /// Runs one command through the member the key table runs for it.
    void fOscRunx(const objOscComm& oComm);
    /// The display changed: its state to every address that asked for it.
    void fOscSend(const winMain::objDisp& oDisp);
    void fOscSendTo(const QByteArray& aMess, const QHostAddress& qHost, quint16 iPort);

    struct objOscRepl {
        QHostAddress qHost;
        quint16 iPort = 0;
        QElapsedTimer tQuer; ///< since its last query; invalid for the fixed --osc-reply address
    };

    winMain& w;
    QUdpSocket* sock = nullptr;
    QTimer* tmrTurn = nullptr;
    std::deque<objOscComm> aWait;
    std::vector<objOscRepl> aRepl;
    QByteArray aLast; ///< the state last sent, so that a repeated announcement sends nothing
    int gOscBadd = 0;
    /// Per title file, the commands ignored while it was loaded before its latest reading began.
    QHash<QString, int> aOscBaddFile;
    QString sOscFile;     ///< the loaded file, as last read (empty: none)
    int gOscBaddMark = 0; ///< gOscBadd when it was read
    int gOscDone = 0;
};

#endif
