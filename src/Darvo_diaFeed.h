/**
 * @brief The spectators' feed, the operator's side: darvo-feed started, fed and watched.
 */
#ifndef DARVO_DIAFEED_H
#define DARVO_DIAFEED_H

#include "Darvo_diaSkin.h"
#include "Darvo_winMain.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QProcess>
#include <QString>

class QLabel;
class QTimer;

/// Runs darvo-feed beside the show: one JSON line on its standard input per display change,
/// never more than a bounded queue of them, and a small frame with its address, a QR code of
/// it and the viewers it reports. Whatever the process does, the show goes on.
class diaFeed : public QObject {
    Q_OBJECT
public:
    explicit diaFeed(winMain* w);
    ~diaFeed() override;

    /// The key: the feed turned on with its frame shown; when the frame shows, turned off.
    void fFeedTogg();
    /// Starts the feed on iPort of the interface sHost (empty: the first non-loopback IPv4).
    void fFeedStar(int iPort, const QString& sHost);
    /// Stops the feed and hides its frame.
    void fFeedStop();
    /// The feed is wanted on (started, or starting again).
    bool fFeedOnxx() const { return bWant; }
    /// Bytes written and not yet taken by the feed.
    qint64 fFeedWait() const { return proFeed ? proFeed->bytesToWrite() : 0; }

    /// The line that tells the feed a display state: four texts and the projected lines, or no
    /// lines at all when the display is hidden.
    static QByteArray fFeedJson(const winMain::objDisp& oDisp);
    /// The address the feed listens on: sHost, else the first non-loopback IPv4, else loopback.
    static QString fFeedHost(const QString& sHost);
    /// The QR code of sText, one pixel a module, with its quiet zone; null when it cannot be made.
    static QImage fFeedCode(const QString& sText);

    /// The feed program; empty: darvo-feed beside the program.
    static QString gFeedProg;
    /// Bytes waiting for the feed past which only the latest state is kept.
    static constexpr qint64 gFeedQueu = 64 * 1024;

    QString gFeedAddr;          ///< the page's address, once the feed listens
    int gFeedView = 0;          ///< viewers, as the feed last reported
    QString gFeedStat;          ///< the frame's status line (a failure), empty when all is well
    diaSkin* diaFram = nullptr; ///< the frame, made at its first showing
    QLabel* labAddr = nullptr;  ///< the page's address
    QLabel* labCode = nullptr;  ///< its QR code
    QLabel* labView = nullptr;  ///< the viewer count
    QLabel* labStat = nullptr;  ///< the status line

private:
    void fFeedDisp(const winMain::objDisp& oDisp);
    void fFeedWrit(const QByteArray& aLine);
    void fFeedMore();
    void fFeedRead();
    void fFeedEnds();
    void fFeedRun();
    void fFeedShow();
    void fFeedDraw();

    winMain* w;
    QProcess* proFeed = nullptr;
    QByteArray aLast;   ///< the last state written to the feed
    QByteArray aPend;   ///< the latest state, waiting for the pipe to drain; empty: none
    QByteArray aOutp;   ///< the feed's output not yet split into lines
    bool bWant = false; ///< the operator wants the feed on
    bool bList = false; ///< the running feed has said it listens
    int iPort = 0;
    QString sHost;
    bool bLoop = false; ///< no network was found: the feed serves this computer only
    int iRest = 0;      ///< restarts after the feed stopped by itself
    QTimer* qRest = nullptr;
};

#endif
