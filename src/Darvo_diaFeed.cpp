/**
 * @brief The spectators' feed, the operator's side: darvo-feed started, fed and watched.
 */
#include "Darvo_diaFeed.h"

#include "Darvo_diaSkin.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QNetworkInterface>
#include <QPixmap>
#include <QSettings>
#include <QTimer>

#include <qrencode.h>

QString diaFeed::gFeedProg;

namespace {

constexpr int gFeedWidt = 300;
constexpr int gFeedHeig = 340;
constexpr int gFeedCode = 220; // the QR code's side on screen
constexpr int gFeedRestMaxi = 5;
// Characters of a line the feed keeps (it cuts the rest itself): a line of a million characters
// stays a line the feed reads.
constexpr int gFeedTextMaxi = 4096;

} // namespace

diaFeed::diaFeed(winMain* w) : QObject(w), w(w) {
    connect(w, &winMain::sDispChan, this, &diaFeed::fFeedDisp);
    qRest = new QTimer(this);
    qRest->setSingleShot(true);
    qRest->setInterval(2000);
    connect(qRest, &QTimer::timeout, this, &diaFeed::fFeedRun);
}

diaFeed::~diaFeed() {
    // At quit: the feed ends at the end of its input, or is ended.
    for (QProcess* pProc : findChildren<QProcess*>()) {
        pProc->disconnect(this);
        pProc->closeWriteChannel();
        if (!pProc->waitForFinished(1000)) {
            pProc->kill();
            pProc->waitForFinished(1000);
        }
    }
}

QByteArray diaFeed::fFeedJson(const winMain::objDisp& oDisp) {
    QJsonArray aText;
    QJsonArray aShow;
    if (oDisp.bShow)
        for (int n = 0; n < 4; ++n) {
            aText.append(oDisp.aText[n].left(gFeedTextMaxi));
            aShow.append(oDisp.aLine[n]);
        }
    return QJsonDocument(QJsonObject{{"lines", aText}, {"shown", aShow}}).toJson(QJsonDocument::Compact);
}

QString diaFeed::fFeedHost(const QString& sHost) {
    if (!sHost.isEmpty()) return sHost;
    for (const QNetworkInterface& oFace : QNetworkInterface::allInterfaces()) {
        const auto eFlag = oFace.flags();
        if (!eFlag.testFlag(QNetworkInterface::IsUp) || !eFlag.testFlag(QNetworkInterface::IsRunning) ||
            eFlag.testFlag(QNetworkInterface::IsLoopBack))
            continue;
        for (const QNetworkAddressEntry& oAddr : oFace.addressEntries())
            if (oAddr.ip().protocol() == QAbstractSocket::IPv4Protocol) return oAddr.ip().toString();
    }
    return "127.0.0.1";
}

QImage diaFeed::fFeedCode(const QString& sText) {
    QRcode* pCode = QRcode_encodeString(sText.toUtf8().constData(), 0, QR_ECLEVEL_M, QR_MODE_8, 1);
    if (!pCode) return QImage();
    // Four modules of white around it, as readers expect.
    const int iSide = pCode->width + 8;
    QImage qImag(iSide, iSide, QImage::Format_RGB32);
    qImag.fill(Qt::white);
    for (int y = 0; y < pCode->width; ++y)
        for (int x = 0; x < pCode->width; ++x)
            if (pCode->data[y * pCode->width + x] & 1) qImag.setPixel(x + 4, y + 4, qRgb(0, 0, 0));
    QRcode_free(pCode);
    return qImag;
}

void diaFeed::fFeedTogg() {
    if (bWant && diaFram && diaFram->isVisible()) {
        fFeedStop();
        QSettings("darvo", "darvo").setValue("feed/on", false);
        return;
    }
    if (!bWant) {
        QSettings oSett("darvo", "darvo");
        oSett.setValue("feed/on", true);
        fFeedStar(oSett.value("feed/port", 8080).toInt(), oSett.value("feed/host").toString());
    }
    fFeedShow();
}

void diaFeed::fFeedStar(int iPortWant, const QString& sHostWant) {
    fFeedStop();
    iPort = iPortWant;
    sHost = fFeedHost(sHostWant);
    bLoop = sHostWant.isEmpty() && sHost == "127.0.0.1";
    bWant = true;
    iRest = 0;
    fFeedRun();
}

void diaFeed::fFeedRun() {
    if (!bWant) return;
    if (proFeed) {
        proFeed->disconnect(this);
        proFeed->deleteLater();
    }
    bList = false;
    aLast.clear();
    aPend.clear();
    aOutp.clear();
    gFeedAddr.clear();
    gFeedView = 0;
    gFeedStat.clear();
    proFeed = new QProcess(this);
    proFeed->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    connect(proFeed, &QProcess::readyReadStandardOutput, this, &diaFeed::fFeedRead);
    connect(proFeed, &QProcess::bytesWritten, this, &diaFeed::fFeedMore);
    connect(proFeed, &QProcess::finished, this, &diaFeed::fFeedEnds);
    connect(proFeed, &QProcess::errorOccurred, this, [this](QProcess::ProcessError eErro) {
        if (eErro != QProcess::FailedToStart) return;
        gFeedStat = w->fL("labFeedErro").arg(proFeed->errorString());
        bWant = false;
        fFeedDraw();
    });
    const QString sProg =
        gFeedProg.isEmpty() ? QDir(QCoreApplication::applicationDirPath()).filePath("darvo-feed") : gFeedProg;
    proFeed->start(sProg, {"--port", QString::number(iPort), "--host", sHost});
    // The state on display now, so a phone that connects first sees the title on stage.
    fFeedDisp(w->fRowsDisp());
    fFeedDraw();
}

void diaFeed::fFeedStop() {
    bWant = false;
    qRest->stop();
    if (proFeed) {
        proFeed->disconnect(this);
        // The feed ends at the end of its input; one that does not is killed a moment later.
        proFeed->closeWriteChannel();
        QProcess* pProc = proFeed;
        QTimer::singleShot(2000, pProc, [pProc]() { pProc->kill(); });
        connect(pProc, &QProcess::finished, pProc, &QObject::deleteLater);
        proFeed = nullptr;
    }
    gFeedAddr.clear();
    gFeedView = 0;
    if (diaFram) diaFram->hide();
}

void diaFeed::fFeedDisp(const winMain::objDisp& oDisp) {
    // While the audience's picture is held the phones keep theirs too.
    if (oDisp.bHeld || !proFeed) return;
    const QByteArray aLine = fFeedJson(oDisp);
    if (aLine == (aPend.isEmpty() ? aLast : aPend)) return;
    // A feed that falls behind gets only the latest state: the show never waits for it.
    if (proFeed->bytesToWrite() > gFeedQueu) {
        aPend = aLine == aLast ? QByteArray() : aLine;
        return;
    }
    fFeedWrit(aLine);
}

void diaFeed::fFeedWrit(const QByteArray& aLine) {
    aLast = aLine;
    aPend.clear();
    if (proFeed->state() != QProcess::NotRunning) proFeed->write(aLine + '\n');
}

void diaFeed::fFeedMore() {
    if (!aPend.isEmpty() && proFeed && proFeed->bytesToWrite() <= gFeedQueu) fFeedWrit(aPend);
}

void diaFeed::fFeedRead() {
    aOutp += proFeed->readAllStandardOutput();
    int iEnds;
    while ((iEnds = aOutp.indexOf('\n')) >= 0) {
        const QString sLine = QString::fromUtf8(aOutp.left(iEnds)).trimmed();
        aOutp.remove(0, iEnds + 1);
        if (sLine.startsWith("port ")) {
            bList = true;
            iRest = 0;
            // An IPv6 address goes in brackets.
            gFeedAddr =
                QString(sHost.contains(':') ? "http://[%1]:%2/" : "http://%1:%2/").arg(sHost, sLine.mid(5));
            gFeedStat = bLoop ? w->fL("labFeedLoop") : QString();
        } else if (sLine.startsWith("viewers ")) {
            gFeedView = sLine.mid(8).toInt();
        } else if (sLine.startsWith("error ")) {
            gFeedStat = w->fL("labFeedErro").arg(sLine.mid(6));
        }
    }
    // A feed that talks without end cannot grow this buffer.
    if (aOutp.size() > 4096) aOutp.clear();
    fFeedDraw();
}

void diaFeed::fFeedEnds() {
    // A feed that never listened (a port taken) keeps its reason on the status line; one that
    // stopped during the show starts again, and the phones come back by themselves.
    if (bWant && bList && iRest < gFeedRestMaxi) {
        ++iRest;
        gFeedStat = w->fL("labFeedRest");
        qRest->start();
    } else {
        if (bList || gFeedStat.isEmpty()) gFeedStat = w->fL("labFeedGone");
        bWant = false;
    }
    gFeedAddr.clear();
    gFeedView = 0;
    fFeedDraw();
}

void diaFeed::fFeedShow() {
    if (!diaFram) {
        diaFram = new diaSkin(w->winWind, w->fraMenu, w->fL("diaFeed"), gFeedWidt, gFeedHeig, -1, -1);
        diaFram->setObjectName("diaFeed");
        labAddr = new QLabel(diaFram);
        labAddr->setGeometry(10, 28, gFeedWidt - 20, 22);
        labAddr->setAlignment(Qt::AlignCenter);
        labAddr->setTextInteractionFlags(Qt::TextSelectableByMouse);
        labCode = new QLabel(diaFram);
        labCode->setGeometry((gFeedWidt - gFeedCode) / 2, 54, gFeedCode, gFeedCode);
        labCode->setAlignment(Qt::AlignCenter);
        labView = new QLabel(diaFram);
        labView->setGeometry(10, 54 + gFeedCode + 4, gFeedWidt - 20, 20);
        labView->setAlignment(Qt::AlignCenter);
        labStat = new QLabel(diaFram);
        labStat->setGeometry(10, 54 + gFeedCode + 26, gFeedWidt - 20, 36);
        labStat->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        labStat->setWordWrap(true);
        // The frame's close button hides the frame; the feed goes on.
    }
    fFeedDraw();
    diaFram->show();
    diaFram->raise();
}

void diaFeed::fFeedDraw() {
    if (!diaFram) return;
    labAddr->setText(gFeedAddr);
    const QImage qCode = gFeedAddr.isEmpty() ? QImage() : fFeedCode(gFeedAddr);
    // Whole pixels a module, so that every module stays square and sharp.
    labCode->setPixmap(qCode.isNull()
                           ? QPixmap()
                           : QPixmap::fromImage(qCode.scaled(qCode.size() * (gFeedCode / qCode.width()))));
    labView->setText(gFeedAddr.isEmpty() ? QString() : w->fL("labFeedView").arg(gFeedView));
    labStat->setText(gFeedStat);
}

// ---- the main window's hook ----

void winMain::fFeedTogg() {
    if (!objFeed) objFeed = new diaFeed(this);
    objFeed->fFeedTogg();
}

void winMain::fFeedStar(int iPort, const QString& sHost) {
    if (!objFeed) objFeed = new diaFeed(this);
    objFeed->fFeedStar(iPort, sHost);
}
