/**
 * @brief Desktop: which window system the program starts on, chosen from the session's variables.
 */
#ifndef DARVO_DESKPLAT_H
#define DARVO_DESKPLAT_H

#include <QByteArray>

/// The Qt platform to ask for, from the values of WAYLAND_DISPLAY, DISPLAY and QT_QPA_PLATFORM:
/// "xcb" when a Wayland and an X display are both offered and no platform is named, since on
/// Wayland a program cannot place its own windows and the frames have their places; empty to
/// leave the choice to Qt (a platform named is always respected).
QByteArray fPlatChoo(const QByteArray& sWayl, const QByteArray& sDisp, const QByteArray& sPlat);

/// True when no platform is named and neither display is offered: Qt would abort at start.
bool fPlatNone(const QByteArray& sWayl, const QByteArray& sDisp, const QByteArray& sPlat);

/// The one line the program ends with when fPlatNone holds.
extern const char* const kPlatNoneMess;

#endif
