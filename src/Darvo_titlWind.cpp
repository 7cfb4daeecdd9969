/**
 * @brief Titles screen: the audience's window, black and frameless over a whole screen.
 */
#include "Darvo_titlWind.h"

#include "Darvo_diaSkin.h"

#include <QKeyEvent>
#include <QLabel>
#include <QScreen>

namespace {

// Over everything on its screen, never the window manager's nor the keyboard's.
constexpr Qt::WindowFlags kTitlFlag = Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                                      Qt::X11BypassWindowManagerHint | Qt::WindowDoesNotAcceptFocus;

} // namespace

titlWind::titlWind(QWidget* pKeys) : QWidget(pKeys, kTitlFlag), pKeys(pKeys) {
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::BlankCursor);
    setStyleSheet(fStylWrap("background-color:#000000;color:#ffffff;border:none;"));
}

void titlWind::fCove(QScreen* pScre) {
    if (!pScre) return;
    setScreen(pScre);
    setGeometry(pScre->geometry());
    if (labHold) labHold->setGeometry(pScre->geometry());
}

void titlWind::fStyl(const QString& sStyl) {
    if (styleSheet() != sStyl) setStyleSheet(sStyl);
}

void titlWind::fHold(bool bHold) {
    delete labHold;
    labHold = nullptr;
    if (!bHold) return;
    // A window of its own: what is under it goes on changing, and the preview copies that.
    labHold = new QLabel(this, kTitlFlag);
    labHold->setAttribute(Qt::WA_ShowWithoutActivating);
    labHold->setStyleSheet("border:none;");
    labHold->setPixmap(grab());
    labHold->setGeometry(geometry());
    if (isVisible()) labHold->show();
}

void titlWind::keyPressEvent(QKeyEvent* qe) {
    fKeySend(pKeys, qe);
}
