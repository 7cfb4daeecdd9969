/**
 * @brief darvo-feed: the titles for the spectators' phones, fed by the program on standard input.
 *
 * darvo-feed [--port N] [--host ADDRESS] [--max VIEWERS] [--beat SECONDS]
 * reads one JSON line per display change on standard input and reports on standard output
 * "port N" once listening, "viewers N" as the count changes, or "error TEXT" before it exits.
 */
#include "Darvo_feedProt.h"
#include "Darvo_feedServ.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QSocketNotifier>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/resource.h>
#include <unistd.h>

namespace {

void fFeedSayx(const QByteArray& sLine) {
    std::fwrite(sLine.constData(), 1, sLine.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// The soft descriptor limit raised to the hard one: at the usual 1024 a full house cannot even connect.
int fFeedLimi() {
    rlimit oLimi{};
    if (getrlimit(RLIMIT_NOFILE, &oLimi) != 0) return 1024;
    if (oLimi.rlim_cur < oLimi.rlim_max) {
        rlimit oRais = oLimi;
        oRais.rlim_cur = oLimi.rlim_max;
        if (setrlimit(RLIMIT_NOFILE, &oRais) == 0) oLimi = oRais;
    }
    return oLimi.rlim_cur > 1 << 20 ? 1 << 20 : int(oLimi.rlim_cur);
}

} // namespace

int main(int argc, char** argv) {
    // The plain event dispatcher fans out to thousands of sockets at half the cost of glib's.
    setenv("QT_NO_GLIB", "1", 1);
    std::signal(SIGPIPE, SIG_IGN);
    const int iFdsLimi = fFeedLimi();
    QCoreApplication qAppl(argc, argv);

    QHostAddress qHost(QHostAddress::LocalHost);
    quint16 iPort = 0;
    int iMaxi = 3000;
    int iBeat = 30;
    const QStringList aArgs = qAppl.arguments();
    for (int i = 1; i < aArgs.size(); ++i) {
        const QString sArgs = aArgs.at(i);
        const QString sNext = i + 1 < aArgs.size() ? aArgs.at(i + 1) : QString();
        bool bOkay = false;
        if (sArgs == "--port") {
            const uint iValu = sNext.toUInt(&bOkay);
            if (bOkay && iValu > 65535) bOkay = false;
            iPort = quint16(iValu);
        } else if (sArgs == "--host") {
            bOkay = qHost.setAddress(sNext);
        } else if (sArgs == "--max") {
            iMaxi = sNext.toInt(&bOkay);
            bOkay = bOkay && iMaxi > 0;
        } else if (sArgs == "--beat") {
            iBeat = sNext.toInt(&bOkay);
            bOkay = bOkay && iBeat > 0 && iBeat <= 3600;
        }
        if (!bOkay) {
            fFeedSayx("error usage: darvo-feed [--port N] [--host ADDRESS] [--max VIEWERS] [--beat SECONDS]");
            return 2;
        }
        ++i;
    }

    feedServ oServ(iMaxi, iFdsLimi);
    oServ.gServBeat = iBeat * 1000;
    QString sErro;
    if (!oServ.fServList(qHost, iPort, sErro)) {
        fFeedSayx("error " + qHost.toString().toUtf8() + ":" + QByteArray::number(iPort) + ": " +
                  sErro.toUtf8());
        return 1;
    }
    fFeedSayx("port " + QByteArray::number(oServ.fServPort()));

    // The count goes out at most four times a second, whatever the house does.
    QTimer qView;
    qView.setSingleShot(true);
    qView.setInterval(250);
    int iSaid = -1;
    QObject::connect(&qView, &QTimer::timeout, [&]() {
        if (oServ.fServView() == iSaid) return;
        iSaid = oServ.fServView();
        fFeedSayx("viewers " + QByteArray::number(iSaid));
    });
    QObject::connect(&oServ, &feedServ::sServView, [&qView]() {
        if (!qView.isActive()) qView.start();
    });
    fFeedSayx("viewers 0");
    iSaid = 0;

    // Standard input: the display's states, one JSON line each. Its end is the program's end.
    QByteArray aBuff;
    bool bSkip = false;
    QSocketNotifier qInpu(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&qInpu, &QSocketNotifier::activated, [&]() {
        char aRead[65536];
        const ssize_t iRead = read(STDIN_FILENO, aRead, sizeof aRead);
        if (iRead <= 0) {
            if (iRead < 0 && errno == EINTR) return;
            qInpu.setEnabled(false);
            qAppl.quit();
            return;
        }
        QList<QByteArray> aLine;
        fFeedSpli(aBuff, bSkip, QByteArray::fromRawData(aRead, int(iRead)), aLine);
        for (const QByteArray& sLine : aLine) {
            objFeedTitl oTitl;
            if (fFeedLine(sLine, oTitl)) oServ.fServTitl(oTitl);
        }
    });
    return qAppl.exec();
}
