/**
 * @brief The skinned window kit: movable frames, skinned dialogs, the message box.
 */
#include "Darvo_diaSkin.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>

QSize fDeskSize() {
    QScreen* pScre = QGuiApplication::primaryScreen();
    return pScre ? pScre->geometry().size() : QSize(1920, 1080);
}

void fKeySend(QWidget* w, const QKeyEvent* qe) {
    if (!w) return;
    QKeyEvent qNew(QEvent::KeyPress, qe->key(), qe->modifiers(), QString(), false, 1);
    QCoreApplication::sendEvent(w, &qNew);
}

QPoint fDragClamp(int iX, int iY, int iW, int iH, int iDx, int iDy, int iPr, int iPb) {
    int jX = iX + iDx;
    if (jX <= 0) jX = 1;
    if (jX > iPr - iW) jX = iPr - iW;
    int jY = iY + iDy;
    if (jY <= 0) jY = 1;
    if (jY > iPb - iH) jY = iPb - iH;
    return QPoint(jX, jY);
}

// ---- rowSkin ----

rowSkin::rowSkin(QWidget* parent, int pWidt, int pHeig) : QFrame(parent), parWin(parent) {
    iW = pWidt;
    iH = pHeig;
    const QSize qDesk = fDeskSize();
    iPr = qDesk.width() - 1;
    iPb = qDesk.height() - 1;
    iPm = qDesk.height() / 2;
    setStyleSheet("border:none;border-radius:0px;");
    setContentsMargins(0, 0, 0, 0);
    const QPixmap pCurs(":/Imag/Darvo_curH.png");
    setCursor(pCurs.isNull() ? QCursor(Qt::SizeAllCursor) : QCursor(pCurs, pCurs.width() / 2, pCurs.height() / 2));
    setGeometry(iX, iY, iW, iH);
    show();
    raise();
}

void rowSkin::mousePressEvent(QMouseEvent* qe) {
    const QPoint qPos = qe->globalPosition().toPoint();
    iCx = qPos.x();
    iCy = qPos.y();
}

void rowSkin::mouseMoveEvent(QMouseEvent* qe) {
    const QPoint qPos = qe->globalPosition().toPoint();
    const QPoint qTo = fDragClamp(iX, iY, iW, iH, qPos.x() - iCx, qPos.y() - iCy, iPr, iPb);
    iX = qTo.x();
    iY = qTo.y();
    move(iX, iY);
    iCx = qPos.x();
    iCy = qPos.y();
    emit sMoved();
}

void rowSkin::keyPressEvent(QKeyEvent* qe) { fKeySend(parWin, qe); }

// ---- menuSkin ----

menuSkin::menuSkin(QWidget* parent, int pWidt, int pHeig, int pLefx, int pTopy)
    : QFrame(parent), iX(pLefx), iY(pTopy), iW(pWidt), iH(pHeig), parWin(parent) {
    const int iParW = parent ? parent->width() : fDeskSize().width();
    const int iParH = parent ? parent->height() : fDeskSize().height();
    iPr = iParW - 1;
    iPb = iParH - 1;
    iPm = iParH / 2;
    if (iX == -1) iX = (iParW - iW) / 2;
    if (iY == -1) iY = iParH - iH - 1;
    setStyleSheet("background-color:#101010;color:#ffffff;border:none;");
    setFrameShape(QFrame::NoFrame);
    setContentsMargins(0, 0, 0, 0);
    setCursor(Qt::ArrowCursor);
    setGeometry(iX, iY, iW, iH);
    setFocusPolicy(Qt::NoFocus);
    show();
    raise();
}

void menuSkin::mousePressEvent(QMouseEvent* qe) {
    const QPoint qPos = qe->globalPosition().toPoint();
    iCx = qPos.x();
    iCy = qPos.y();
    raise();
    setFocus();
}

void menuSkin::mouseMoveEvent(QMouseEvent* qe) {
    if (bLink) return;
    const QPoint qPos = qe->globalPosition().toPoint();
    const QPoint qTo = fDragClamp(iX, iY, iW, iH, qPos.x() - iCx, qPos.y() - iCy, iPr, iPb);
    iX = qTo.x();
    iY = qTo.y();
    move(iX, iY);
    iCx = qPos.x();
    iCy = qPos.y();
    emit sMoved();
}

void menuSkin::keyPressEvent(QKeyEvent* qe) { fKeySend(parWin, qe); }

// ---- file picker ----
