/**
 * @brief The skinned window kit: frameless dark frames and dialogs that live on the fullscreen background.
 */
#ifndef DARVO_DIASKIN_H
#define DARVO_DIASKIN_H

#include <QDialog>
#include <QFrame>
#include <QPoint>
#include <QSize>
#include <QString>

class QLabel;
class QPushButton;

/// Size of the desktop the frames are kept on: the primary screen's geometry.
QSize fDeskSize();

/// Re-sends a key press to w as a fresh event (same key and modifiers, no text, no repeat).
void fKeySend(QWidget* w, const QKeyEvent* qe);

/// Where a dragged frame of iW x iH at (iX, iY) lands after the mouse moved by (iDx, iDy):
/// at least 1 from the left and top, and inside the right and bottom limits iPr, iPb
/// (the lower bound is applied first, so an oversized frame ends at the upper one).
QPoint fDragClamp(int iX, int iY, int iW, int iH, int iDx, int iDy, int iPr, int iPb);

/// The display frame: moves itself while dragged, keeps inside the screen, passes keys on.
class rowSkin : public QFrame {
    Q_OBJECT
public:
    rowSkin(QWidget* parent, int pWidt, int pHeig);

    int iX = 1;
    int iY = 1;
    int iW = 0;
    int iH = 0;
    QWidget* parWin = nullptr; ///< receives forwarded key presses
    int iCx = 0;               ///< last global mouse x seen
    int iCy = 0;               ///< last global mouse y seen
    int iPr = 0;               ///< right limit: desktop width - 1
    int iPb = 0;               ///< bottom limit: desktop height - 1
    int iPm = 0;               ///< half the desktop height

signals:
    void sMoved();

protected:
    void mousePressEvent(QMouseEvent* qe) override;
    void mouseMoveEvent(QMouseEvent* qe) override;
    void keyPressEvent(QKeyEvent* qe) override;
};

/// The control bar frame; while linked to the grid it does not drag by itself.
class menuSkin : public QFrame {
    Q_OBJECT
public:
    menuSkin(QWidget* parent, int pWidt, int pHeig, int pLefx, int pTopy);

    int iX = 0;
    int iY = 0;
    int iW = 0;
    int iH = 0;
    bool bLink = false;        ///< bound to the grid frame
    QWidget* parWin = nullptr; ///< receives forwarded key presses
    int iCx = 0;
    int iCy = 0;
    int iPr = 0; ///< parent width - 1
    int iPb = 0; ///< parent height - 1
    int iPm = 0; ///< parent height / 2

signals:
    void sMoved();

protected:
    void mousePressEvent(QMouseEvent* qe) override;
    void mouseMoveEvent(QMouseEvent* qe) override;
    void keyPressEvent(QKeyEvent* qe) override;
};

/// The base skinned dialog.
class diaSkin : public QFrame {
    Q_OBJECT
public:
    explicit diaSkin(QWidget* parent) : QFrame(parent) {}
    void fRePosi() {}
};

// ---- file picker ----

#endif
