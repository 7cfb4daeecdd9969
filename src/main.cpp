/**
 * @brief Entry function: the window system, the application object, its style, the main window,
 * its screen-saver hold and the event loop.
 */
#include "Darvo_deskPlat.h"
#include "Darvo_oscCtrl.h"
#include "Darvo_winMain.h"

#include <QApplication>
#include <QHostAddress>
#include <QSettings>
#include <QStyleFactory>

#include <cstdio>

namespace {

// The value of "--titles-screen NAME|NUMBER" (or "--titles-screen=..."), empty without the option;
// false when the option has no value.
bool fMainTitl(const QStringList& aArgu, QString& sScre) {
    for (int i = 1; i < aArgu.size(); ++i) {
        if (aArgu[i].startsWith("--titles-screen=")) {
            sScre = aArgu[i].mid(16);
        } else if (aArgu[i] == "--titles-screen") {
            if (i + 1 >= aArgu.size()) return false;
            sScre = aArgu[++i];
        } else {
            continue;
        }
        if (sScre.isEmpty()) return false;
    }
    return true;
}

// --feed PORT [--feed-host ADDRESS] starts the spectators' feed and remembers the choice; without
// them the feed starts when it was on at the end of the last run. Other options are left alone.
// False, with a message, for a port or address that cannot be one.
bool fMainFeed(const QStringList& aArgs, winMain& w) {
    QSettings oSett("darvo", "darvo");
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
    const QByteArray sWayl = qgetenv("WAYLAND_DISPLAY");
    const QByteArray sDisp = qgetenv("DISPLAY");
    QByteArray sPlat = qgetenv("QT_QPA_PLATFORM");
    // Qt's own -platform option names one too.
    for (int i = 1; i + 1 < argc && sPlat.isEmpty(); ++i)
        if (qstrcmp(argv[i], "-platform") == 0) sPlat = argv[i + 1];
    if (fPlatNone(sWayl, sDisp, sPlat)) {
        std::fprintf(stderr, "%s\n", kPlatNoneMess);
        return 1;
    }
    const QByteArray sChoo = fPlatChoo(sWayl, sDisp, sPlat);
    if (!sChoo.isEmpty()) qputenv("QT_QPA_PLATFORM", sChoo);

    QApplication qAppl(argc, argv);
    // The desktop entry's name: the window's class under X11, its application id on Wayland.
    QGuiApplication::setDesktopFileName("darvo");
    qAppl.setStyle(QStyleFactory::create("Fusion"));
    QString sScre;
    if (!fMainTitl(qAppl.arguments(), sScre)) {
        std::fputs("darvo: --titles-screen needs a screen's name or number\n", stderr);
        return 2;
    }
    winMain wMain;
    wMain.fScrSaveHook();
    wMain.show();
    // Show control, when asked for on the command line or kept on for this computer.
    oscCtrl::fOscStar(wMain, qAppl.arguments());
    if (!sScre.isEmpty() && !wMain.fTitlPick(sScre))
        std::fprintf(stderr, "darvo: no screen \"%s\": the titles stay where they are\n", qPrintable(sScre));
    if (!fMainFeed(qAppl.arguments(), wMain)) return 2;
    return qAppl.exec();
}
