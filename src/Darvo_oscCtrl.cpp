/**
 * @brief Show control: OSC commands in over UDP, the display's state out.
 */
#include "Darvo_oscCtrl.h"

#include "Darvo_diaGrid.h"

#include <QApplication>
#include <QPointer>
#include <QSettings>
#include <QTimer>
#include <QUdpSocket>
#include <QtEndian>

#include <lo/lo.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// What a command waits for before it runs, besides a dialog closing.
enum class objOscWhen { Always, TimerStopped, TimerRunning };

// One address: the argument types it takes and the key-table member it runs (by the name the table
// gives it), so that a cue can do nothing a key cannot. No member: handled here (go-to, query).
struct objOscPath {
    const char* sPath;
    const char* sType;
    const char* sKeys;
    objOscWhen eWhen;
};

const objOscPath kPath[] = {
    {"/darvo/next", "", "fButtNext", objOscWhen::Always},
    {"/darvo/prev", "", "fButtPrev", objOscWhen::Always},
    {"/darvo/hide", "", "fRowsShow", objOscWhen::Always},
    {"/darvo/goto", "i", nullptr, objOscWhen::Always},
    // Space runs the timer in timer mode: start only when it stands, pause only when it runs.
    {"/darvo/timer/start", "", "fAutoStar / fButtNext", objOscWhen::TimerStopped},
    {"/darvo/timer/pause", "", "fAutoStar / fButtNext", objOscWhen::TimerRunning},
    {"/darvo/timer/jump", "", "fAutoJump", objOscWhen::Always},
    {"/darvo/timer/back", "", "fAutoBack", objOscWhen::Always},
    {"/darvo/speed/up", "", "fAutoAcce", objOscWhen::Always},
    {"/darvo/speed/down", "", "fAutoDece", objOscWhen::Always},
    {"/darvo/hold", "", "fTitlHold", objOscWhen::Always},
    {"/darvo/query", "", nullptr, objOscWhen::Always},
};
const int kPathGoto = 3;
const int kPathQuer = int(std::size(kPath)) - 1;

// Bundles in bundles deeper than this are refused rather than followed.
const int kDeptMaxi = 4;
// A datagram larger than any command needs is refused unread.
const int kDataMaxi = 8192;
// Running waiting commands stops after this long, so that a flood never holds up a key.
const qint64 kTurnNsec = 500000;
// An address that queried is sent the state for this long.
const qint64 kQuerMsec = qint64(3600) * 1000;

const winMain::objKeys* fKeysName(const char* sName) {
    for (const winMain::objKeys& oKeys : winMain::fKeysTabl())
        if (std::strcmp(oKeys.sName, sName) == 0) return &oKeys;
    return nullptr;
}

} // namespace

oscCtrl::oscCtrl(winMain& wMain, QObject* pPare) : QObject(pPare), w(wMain) {
    tmrTurn = new QTimer(this);
    tmrTurn->setSingleShot(true);
    connect(tmrTurn, &QTimer::timeout, this, &oscCtrl::fOscTurn);
    connect(&w, &winMain::sDispChan, this, &oscCtrl::fOscSend);
    // A file's log counts what was ignored while that file was loaded, over all its readings: a
    // count already in its log then means nothing new, and another file's count is not its own.
    sOscFile = w.gFile;
    connect(&w, &winMain::sFileLoad, this, [this] {
        aOscBaddFile[sOscFile] += gOscBadd - gOscBaddMark;
        sOscFile = w.gFile;
        gOscBaddMark = gOscBadd;
    });
}

oscCtrl::~oscCtrl() = default;

bool oscCtrl::fOscOpen(const QString& sHost, quint16 iPort, QString& sFail) {
    QHostAddress qHost;
    if (!qHost.setAddress(sHost)) {
        sFail = QString("not an address: %1").arg(sHost);
        return false;
    }
    delete sock;
    sock = new QUdpSocket(this);
    // Not shared: another program on the port would take half the cues.
    if (!sock->bind(qHost, iPort, QAbstractSocket::DontShareAddress)) {
        sFail = sock->errorString();
        delete sock;
        sock = nullptr;
        return false;
    }
    // Room for a burst of cues while the window is busy drawing.
    sock->setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, 1 << 20);
    connect(sock, &QUdpSocket::readyRead, this, &oscCtrl::fOscRead);
    // The log of the loaded file says how many commands were ignored.
    // Deleted as the main window's child, after its members: the hook checks the object instead.
    w.gFlogMore = [pCtrl = QPointer<oscCtrl>(this)] { return pCtrl ? pCtrl->fOscLogx() : QString(); };
    return true;
}

quint16 oscCtrl::fOscPort() const {
    return sock ? sock->localPort() : 0;
}

void oscCtrl::fOscRepl(const QHostAddress& qHost, quint16 iPort) {
    objOscRepl oRepl;
    oRepl.qHost = qHost;
    oRepl.iPort = iPort;
    aRepl.push_back(oRepl);
}

QString oscCtrl::fOscLogx() const {
    const int iBadd = aOscBaddFile.value(sOscFile) + gOscBadd - gOscBaddMark;
    if (iBadd == 0) return QString();
    return QString("[Show control] Commands ignored: %1\n").arg(iBadd);
}

void oscCtrl::fOscRead() {
    QByteArray aData;
    // A bounded share at a go: the socket signals again for the rest.
    for (int n = 0; n < 4096 && sock && sock->hasPendingDatagrams(); ++n) {
        const qint64 iSize = sock->pendingDatagramSize();
        QHostAddress qFrom;
        quint16 iFrom = 0;
        if (iSize < 0 || iSize > kDataMaxi) {
            sock->readDatagram(nullptr, 0);
            ++gOscBadd;
            continue;
        }
        aData.resize(iSize);
        if (sock->readDatagram(aData.data(), iSize, &qFrom, &iFrom) != iSize) {
            ++gOscBadd;
            continue;
        }
        fOscTake(aData, qFrom, iFrom);
    }
    // Everything waiting has been read before anything runs, so that a burst is not left to
    // overflow the socket while the first of it is drawn.
    fOscTurn();
}

oscCtrl::objOscTake oscCtrl::fOscData(const QByteArray& aData, const QHostAddress& qFrom, quint16 iFrom) {
    const objOscTake eTake = fOscTake(aData, qFrom, iFrom);
    fOscTurn();
    return eTake;
}

oscCtrl::objOscTake oscCtrl::fOscTake(const QByteArray& aData, const QHostAddress& qFrom, quint16 iFrom) {
    std::vector<objOscComm> aComm;
    // A datagram runs whole or not at all: half a bundle of cues is worse than none.
    if (aData.size() > kDataMaxi || !fOscPack(aData.constData(), int(aData.size()), 0, aComm, qFrom, iFrom)) {
        ++gOscBadd;
        return objOscTake::Ignore;
    }
    const bool bDial = QApplication::activeModalWidget() != nullptr;
    for (const objOscComm& oComm : aComm) {
        if (oComm.iComm == kPathQuer) continue; // answered as it was read
        if (int(aWait.size()) >= (bDial ? kWaitDial : kWaitMaxi)) {
            ++gOscBadd;
            continue;
        }
        aWait.push_back(oComm);
    }
    return objOscTake::Run;
}

bool oscCtrl::fOscPack(const char* pData, int iSize, int iDept, std::vector<objOscComm>& aComm,
                       const QHostAddress& qFrom, quint16 iFrom) {
    if (iSize < 4 || iSize % 4 != 0) return false;
    static const char kBund[8] = {'#', 'b', 'u', 'n', 'd', 'l', 'e', '\0'};
    if (iSize >= 8 && std::memcmp(pData, kBund, 8) == 0) {
        // "#bundle", a time tag (cues run when they come), then elements each led by its size.
        if (iDept >= kDeptMaxi || iSize < 16) return false;
        int iPosi = 16;
        while (iPosi < iSize) {
            if (iSize - iPosi < 4) return false;
            const qint32 iElem = qFromBigEndian<qint32>(pData + iPosi);
            iPosi += 4;
            if (iElem <= 0 || iElem > iSize - iPosi) return false;
            if (!fOscPack(pData + iPosi, iElem, iDept + 1, aComm, qFrom, iFrom)) return false;
            iPosi += iElem;
        }
        return true;
    }
    // liblo checks the message's form; it may reorder bytes in what it is given, so it gets a copy.
    QByteArray aCopy(pData, iSize);
    int iRslt = 0;
    lo_message pMess = lo_message_deserialise(aCopy.data(), size_t(iSize), &iRslt);
    if (!pMess) return false;
    const int iPath = int(qstrnlen(pData, size_t(iSize)));
    const QByteArray sPath(pData, iPath);
    const char* sType = lo_message_get_types(pMess);
    int iComm = -1;
    for (int i = 0; i < int(std::size(kPath)); ++i)
        if (sPath == kPath[i].sPath) iComm = i;
    bool bTake = iComm >= 0 && sType && std::strcmp(sType, kPath[iComm].sType) == 0;
    objOscComm oComm;
    oComm.iComm = iComm;
    if (bTake && iComm == kPathGoto) {
        // liblo's arguments are packed as they came: copied, not read in place.
        qint32 iArgu = 0;
        std::memcpy(&iArgu, static_cast<const void*>(lo_message_get_argv(pMess)[0]), sizeof iArgu);
        oComm.iArgu = iArgu;
        // Only a row a click could reach.
        bTake = w.gGridShow && oComm.iArgu >= 0 && oComm.iArgu <= w.gRowsMaxi;
    }
    if (bTake && !kPath[iComm].sKeys && iComm != kPathGoto && iComm != kPathQuer) bTake = false;
    if (bTake && kPath[iComm].sKeys && !fKeysName(kPath[iComm].sKeys)) bTake = false;
    lo_message_free(pMess);
    if (!bTake) return false;
    if (iComm == kPathQuer && iFrom != 0) {
        auto pRepl = std::find_if(aRepl.begin(), aRepl.end(), [&](const objOscRepl& o) {
            return o.tQuer.isValid() && o.iPort == iFrom && o.qHost.isEqual(qFrom);
        });
        if (pRepl == aRepl.end()) {
            // The longest silent of those that queried gives way; the fixed reply address stays.
            if (int(aRepl.size()) >= kReplMaxi) {
                auto pOldt = aRepl.end();
                for (auto p = aRepl.begin(); p != aRepl.end(); ++p)
                    if (p->tQuer.isValid() &&
                        (pOldt == aRepl.end() || p->tQuer.elapsed() > pOldt->tQuer.elapsed()))
                        pOldt = p;
                if (pOldt != aRepl.end()) aRepl.erase(pOldt);
            }
            if (int(aRepl.size()) < kReplMaxi) {
                fOscRepl(qFrom, iFrom);
                pRepl = aRepl.end() - 1;
            }
        }
        if (pRepl != aRepl.end()) {
            pRepl->tQuer.start();
            fOscSendTo(fOscStat(w.fRowsDisp()), qFrom, iFrom);
        }
    }
    aComm.push_back(oComm);
    return true;
}

void oscCtrl::fOscTurn() {
    static bool bTurn = false;
    if (bTurn) return; // a command that waits in an event loop of its own: the rest after it
    bTurn = true;
    QElapsedTimer tTurn;
    tTurn.start();
    while (!aWait.empty()) {
        // Nothing runs under a dialog: look again once it may have closed.
        if (QApplication::activeModalWidget()) {
            tmrTurn->start(20);
            break;
        }
        if (tTurn.nsecsElapsed() > kTurnNsec) {
            tmrTurn->start(0);
            break;
        }
        const objOscComm oComm = aWait.front();
        aWait.pop_front();
        fOscRunx(oComm);
    }
    bTurn = false;
}

void oscCtrl::fOscRunx(const objOscComm& oComm) {
    const objOscPath& oPath = kPath[oComm.iComm];
    ++gOscDone;
    if (oComm.iComm == kPathGoto) {
        // As a click on the row: it becomes current (which shows it), then the click itself.
        if (!w.gGridShow || oComm.iArgu < 0 || oComm.iArgu > w.gRowsMaxi) return;
        w.griText->setCurrentCell(oComm.iArgu, 1);
        w.fGridClic(oComm.iArgu, 1);
        return;
    }
    if (oPath.eWhen == objOscWhen::TimerStopped && (!w.gAuto || w.gPlay)) return;
    if (oPath.eWhen == objOscWhen::TimerRunning && (!w.gAuto || !w.gPlay)) return;
    if (const winMain::objKeys* pKeys = fKeysName(oPath.sKeys)) pKeys->fRun(w);
}

QByteArray oscCtrl::fOscStat(const winMain::objDisp& oDisp) const {
    lo_message pMess = lo_message_new();
    lo_message_add_int32(pMess, oDisp.iRows);
    lo_message_add_int32(pMess, oDisp.bShow ? 1 : 0);
    lo_message_add_int32(pMess, w.gPlay ? 1 : 0);
    lo_message_add_float(pMess, float(w.gPuls + w.gAcce) / float(w.gPuls > 0 ? w.gPuls : 100));
    for (const QString& sText : oDisp.aText) lo_message_add_string(pMess, sText.toUtf8().constData());
    size_t iSize = 0;
    void* pData = lo_message_serialise(pMess, "/darvo/state", nullptr, &iSize);
    QByteArray aMess(static_cast<const char*>(pData), qsizetype(iSize));
    std::free(pData);
    lo_message_free(pMess);
    return aMess;
}

void oscCtrl::fOscSend(const winMain::objDisp& oDisp) {
    // While the audience's picture is held, followers of it keep theirs too.
    if (aRepl.empty() || oDisp.bHeld) return;
    const QByteArray aMess = fOscStat(oDisp);
    if (aMess == aLast) return;
    aLast = aMess;
    for (auto p = aRepl.begin(); p != aRepl.end();) {
        if (p->tQuer.isValid() && p->tQuer.elapsed() > kQuerMsec) {
            p = aRepl.erase(p);
            continue;
        }
        fOscSendTo(aMess, p->qHost, p->iPort);
        ++p;
    }
}

void oscCtrl::fOscSendTo(const QByteArray& aMess, const QHostAddress& qHost, quint16 iPort) {
    // A full send buffer drops this state; the next change sends a whole one again.
    if (sock) sock->writeDatagram(aMess, qHost, iPort);
}

oscCtrl* oscCtrl::fOscStar(winMain& w, const QStringList& sArgs) {
    // Settings of this computer, not of a title file.
    QSettings oSett("darvo", "darvo");
    auto fValu = [&sArgs](const QString& sOpti) {
        const qsizetype i = sArgs.indexOf(sOpti);
        return i >= 0 && i + 1 < sArgs.size() ? sArgs[i + 1] : QString();
    };
    const QString sOsc = fValu("--osc");
    if (!sOsc.isEmpty()) {
        if (sOsc == "off") {
            oSett.setValue("showControl/on", false);
            return nullptr;
        }
        bool bOkok = false;
        const uint iPort = sOsc.toUInt(&bOkok);
        if (!bOkok || iPort > 65535) {
            std::fprintf(stderr, "darvo: --osc takes a port number or \"off\", not %s\n", qPrintable(sOsc));
            return nullptr;
        }
        oSett.setValue("showControl/on", true);
        oSett.setValue("showControl/port", iPort);
        const QString sHost = fValu("--osc-host");
        oSett.setValue("showControl/host", sHost.isEmpty() ? QString("127.0.0.1") : sHost);
    }
    if (!oSett.value("showControl/on", false).toBool()) return nullptr;
    const QString sHost = oSett.value("showControl/host", "127.0.0.1").toString();
    const quint16 iPort = quint16(oSett.value("showControl/port", 0).toUInt());
    auto* pCtrl = new oscCtrl(w, &w);
    QString sFail;
    if (!pCtrl->fOscOpen(sHost, iPort, sFail)) {
        std::fprintf(stderr, "darvo: show control cannot listen on %s port %u: %s\n", qPrintable(sHost),
                     iPort, qPrintable(sFail));
        delete pCtrl;
        return nullptr;
    }
    const QString sRepl = fValu("--osc-reply");
    if (!sRepl.isEmpty()) {
        const qsizetype iColo = sRepl.lastIndexOf(':');
        bool bOkok = false;
        const uint iRepl = iColo > 0 ? sRepl.mid(iColo + 1).toUInt(&bOkok) : 0;
        QHostAddress qRepl;
        if (bOkok && iRepl > 0 && iRepl <= 65535 && qRepl.setAddress(sRepl.left(iColo)))
            pCtrl->fOscRepl(qRepl, quint16(iRepl));
        else
            std::fprintf(stderr, "darvo: --osc-reply takes HOST:PORT, not %s\n", qPrintable(sRepl));
    }
    std::fprintf(stderr, "darvo: show control listening on %s port %u\n", qPrintable(sHost),
                 pCtrl->fOscPort());
    return pCtrl;
}
