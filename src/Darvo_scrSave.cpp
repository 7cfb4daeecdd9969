/**
 * @brief Desktop: the screen saver and display power-off held off while a title file is loaded.
 */
#include "Darvo_scrSave.h"

#include "Darvo_winMain.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QFileInfo>
#include <QGuiApplication>

#include <X11/Xlib.h>
#include <X11/extensions/scrnsaver.h>

const char* const scrSave::kAppl = "Darvo";
const char* const scrSave::kWhy = "Surtitles on screen";

namespace {

const char* const kServ = "org.freedesktop.ScreenSaver";
const char* const kPath = "/org/freedesktop/ScreenSaver";
// A desktop that has not answered by then never will; the end of the program waits no longer.
const int kBusWait = 2000; // ms

// Without an address libdbus would start a bus of its own through the X display (autolaunch),
// which a desktop session never needs: only a bus that is already there is used.
bool fBusThere() {
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) return true;
    const QString sRun = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !sRun.isEmpty() && QFileInfo::exists(sRun + "/bus");
}

} // namespace

scrSave::scrSave(QObject* parent) : QObject(parent) {
    gBus = fBusThere() && QDBusConnection::sessionBus().isConnected();
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
    auto* oX11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    Display* pDisp = oX11 ? oX11->display() : nullptr;
    int iEven = 0;
    int iErro = 0;
    int iMajo = 0;
    int iMino = 0;
    // Suspending came with version 1.1 of the extension.
    if (pDisp && XScreenSaverQueryExtension(pDisp, &iEven, &iErro) &&
        XScreenSaverQueryVersion(pDisp, &iMajo, &iMino) && (iMajo > 1 || (iMajo == 1 && iMino >= 1)))
        gXssDisp = pDisp;
}

scrSave::~scrSave() {
    if (!gHold) return;
    gHold = false;
    fXssSusp(false);
    // A hold still on its way is waited for (its own time limit bounds it), so it is released too.
    if (gBusWait) {
        gBusPend.waitForFinished();
        const QDBusPendingReply<uint> oRepl = gBusPend;
        if (!oRepl.isError()) gBusCook = oRepl.value();
    }
    if (gBusCook != 0) fBusCall("UnInhibit", {gBusCook}, true);
}

void scrSave::fHold() {
    if (gHold) return;
    gHold = true;
    fXssSusp(true);
    // A cookie kept or a call on its way already holds the desktop's saver.
    if (gBus && gBusCook == 0 && !gBusWait) {
        gBusWait = true;
        fBusCall("Inhibit", {QString::fromLatin1(kAppl), QString::fromLatin1(kWhy)}, false);
    }
}

void scrSave::fFree() {
    if (!gHold) return;
    gHold = false;
    fXssSusp(false);
    if (gBusCook != 0) {
        fBusCall("UnInhibit", {gBusCook}, false);
        gBusCook = 0;
    }
}

void scrSave::fBusCall(const char* sMeth, const QVariantList& aArgs, bool bWait) {
    QDBusMessage oMess = QDBusMessage::createMethodCall(kServ, kPath, kServ, sMeth);
    oMess.setArguments(aArgs);
    QDBusConnection oBus = QDBusConnection::sessionBus();
    if (bWait) {
        oBus.call(oMess, QDBus::Block, kBusWait);
        return;
    }
    const QDBusPendingCall oPend = oBus.asyncCall(oMess, kBusWait);
    // Only the hold's answer matters: it carries the cookie.
    if (qstrcmp(sMeth, "Inhibit") != 0) return;
    gBusPend = oPend;
    auto* oCall = new QDBusPendingCallWatcher(oPend, this);
    connect(oCall, &QDBusPendingCallWatcher::finished, this, &scrSave::fBusHeld);
}

void scrSave::fBusHeld(QDBusPendingCallWatcher* oCall) {
    oCall->deleteLater();
    gBusWait = false;
    const QDBusPendingReply<uint> oRepl = *oCall;
    // No service, or one that refused: the X extension, if any, is all there is.
    if (oRepl.isError()) return;
    gBusCook = oRepl.value();
    // Freed while the call was on its way, or held again since: the answer decides.
    if (!gHold && gBusCook != 0) {
        fBusCall("UnInhibit", {gBusCook}, false);
        gBusCook = 0;
    }
}

void scrSave::fXssSusp(bool bOn) {
    if (!gXssDisp) return;
    auto* pDisp = static_cast<Display*>(gXssDisp);
    XScreenSaverSuspend(pDisp, bOn ? True : False);
    XFlush(pDisp);
}

// ---- the main window's hook ----

void winMain::fScrSaveHook() {
    auto* oSave = new scrSave(this);
    connect(this, &winMain::sFileLoad, oSave, &scrSave::fHold);
    connect(this, &winMain::sFileRese, oSave, &scrSave::fFree);
    // A reset lets the saver go; the show going on (a title on the display again) holds it off
    // again, so a projector left alone over an interval does not blank in the next act.
    connect(this, &winMain::sDispChan, oSave, [this, oSave](const winMain::objDisp& oDisp) {
        if (gWork && oDisp.iRows > 0) oSave->fHold();
    });
}
