/**
 * @brief Desktop: which window system the program starts on, chosen from the session's variables.
 */
#include "Darvo_deskPlat.h"

const char* const kPlatNoneMess =
    "darvo: needs a desktop session (neither DISPLAY nor WAYLAND_DISPLAY is set); to try it without "
    "one, under Xvfb (Debian package xvfb): xvfb-run -s '-screen 0 1920x1080x24' darvo";

QByteArray fPlatChoo(const QByteArray& sWayl, const QByteArray& sDisp, const QByteArray& sPlat) {
    if (!sPlat.isEmpty() || sWayl.isEmpty() || sDisp.isEmpty()) return QByteArray();
    return QByteArrayLiteral("xcb");
}

bool fPlatNone(const QByteArray& sWayl, const QByteArray& sDisp, const QByteArray& sPlat) {
    return sPlat.isEmpty() && sWayl.isEmpty() && sDisp.isEmpty();
}
