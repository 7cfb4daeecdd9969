/**
 * @brief Entry function: the application object, its style, the main window and the event loop.
 */
#include "Darvo_winMain.h"

#include <QApplication>
#include <QHostAddress>
#include <QSettings>
#include <QStyleFactory>

#include <cstdio>

namespace {

// --feed PORT [--feed-host ADDRESS] starts the spectators' feed and remembers the choice; without
// them the feed starts when it was on at the end of the last run. Other options are left alone.
// False, with a message, for a port or address that cannot be one.
bool fMainFeed(const QStringList& aArgs, winMain& w) {
    QSettings oSett("Darvo", "Darvo");
    const int iPort = aArgs.indexOf("--feed");
    const int iHost = aArgs.indexOf("--feed-host");
    if (iPort < 0 && iHost < 0) {
        if (oSett.value("feed/on", false).toBool())
            w.fFeedStar(oSett.value("feed/port", 8080).toInt(), oSett.value("feed/host").toString());
        return true;
    }
    bool bOkay = iPort > 0 && iPort + 1 < aArgs.size();
    const uint uPort = bOkay ? aArgs.at(iPort + 1).toUInt(&bOkay) : 0;
    QString sHost;
    if (iHost > 0) {
        sHost = iHost + 1 < aArgs.size() ? aArgs.at(iHost + 1) : QString();
        bOkay = bOkay && QHostAddress(sHost).protocol() != QAbstractSocket::UnknownNetworkLayerProtocol;
    }
    if (!bOkay || uPort > 65535) {
        std::fputs("darvo: --feed PORT [--feed-host ADDRESS]\n", stderr);
        return false;
    }
    oSett.setValue("feed/on", true);
    oSett.setValue("feed/port", uPort);
    oSett.setValue("feed/host", sHost);
    w.fFeedStar(int(uPort), sHost);
    return true;
}

} // namespace

int main(int argc, char** argv) {
    QApplication qAppl(argc, argv);
    qAppl.setStyle(QStyleFactory::create("Fusion"));
    winMain wMain;
    wMain.show();
    if (!fMainFeed(qAppl.arguments(), wMain)) return 2;
    return qAppl.exec();
}
