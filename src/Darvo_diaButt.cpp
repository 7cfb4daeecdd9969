/**
 * @brief Skinned window kit: icon tool buttons and spin boxes that keep the keyboard free for stepping.
 */
#include "Darvo_diaButt.h"
#include "Darvo_diaSkin.h"

#include <QCoreApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QSpinBox>
#include <QToolTip>

void fSpinQuie(QSpinBox* spi, int iValu) {
    if (!spi) return;
    const bool bOld = spi->blockSignals(true);
    spi->setValue(iValu);
    spi->blockSignals(bOld);
}

void fSpinQuie(QDoubleSpinBox* spi, double dValu) {
    if (!spi) return;
    const bool bOld = spi->blockSignals(true);
    spi->setValue(dValu);
    spi->blockSignals(bOld);
}

namespace {

// The text is the tool tip; the button draws its icon only. Other events keep the tool button's
// own handling (hover, shortcuts, disabled state).
bool fButtTip(QToolButton* but, QEvent* ev) {
    if (ev->type() != QEvent::ToolTip) return false;
    QToolTip::showText(static_cast<QHelpEvent*>(ev)->globalPos(), but->text(), but);
    return true;
}

// Space never presses a focused tool button: it walks the focus chain (Shift+Space backwards),
// so a stray space bar press during a performance cannot trigger a command. Escape and Return
// are swallowed for the same reason. Returns false when the base class is to handle the key.
bool fButtKey(QToolButton* but, QKeyEvent* qe) {
    const Qt::KeyboardModifiers qMods = qe->modifiers();
    switch (qe->key()) {
    case Qt::Key_Space:
        if (qMods == Qt::NoModifier || qMods == Qt::ShiftModifier) {
            QKeyEvent qNew(QEvent::KeyPress, qMods == Qt::NoModifier ? Qt::Key_Down : Qt::Key_Up,
                           Qt::NoModifier, QString(), false, 1);
            QCoreApplication::sendEvent(but, &qNew);
            return true;
        }
        return false;
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return true;
    default:
        return false;
    }
}

// The keys a spin box needs to type a value. Every other one (the arrows up and down, the pages,
// Return, the decimal point) steps titles and moves the display as everywhere else, so a box
// that happens to hold the focus never changes a value by a stepping key.
bool fSpinKeep(const QKeyEvent* qe) {
    const int iKey = qe->key();
    return (iKey >= Qt::Key_0 && iKey <= Qt::Key_9) || iKey == Qt::Key_Minus || iKey == Qt::Key_Delete ||
           iKey == Qt::Key_Backspace || iKey == Qt::Key_Left || iKey == Qt::Key_Right;
}

void fSpinPass(QWidget* parWin, const QKeyEvent* qe) {
    if (!parWin) return;
    QKeyEvent qNew(QEvent::KeyPress, qe->key(), qe->modifiers(), QString(), false, 1);
    QCoreApplication::sendEvent(parWin, &qNew);
}

void fSpinLook(QAbstractSpinBox* spi, int iX, int iY) {
    spi->setStyleSheet(fStylWrap("background-color:#ffffff;color:#000000;border:1px solid #777777;"));
    spi->move(iX, iY);
}

void fButtRepe(QToolButton* but, bool bAuto) {
    but->setAutoRepeat(bAuto);
    if (bAuto) {
        but->setAutoRepeatDelay(200);
        but->setAutoRepeatInterval(50);
    }
}

} // namespace

// ---- butToolC ----

butToolC::butToolC(QWidget* pPare, const QPixmap& pIcon, const QString& pText, bool pAuto)
    : QToolButton(pPare) {
    setIcon(QIcon(pIcon));
    setText(pText.mid(1));
    setStyleSheet(fStylWrap("border:none;"));
    setContentsMargins(0, 0, 0, 0);
    QSize qSize(28, 28); // an unknown size letter gets the grid bar's size
    switch ((pText.isEmpty() ? QChar() : pText.at(0)).unicode()) {
    case 'L':
        qSize = QSize(35, 35);
        break;
    case 'S':
        qSize = QSize(17, 17);
        break;
    case 'R':
        qSize = QSize(65, 35);
        break;
    default:
        break;
    }
    resize(qSize);
    setIconSize(qSize - QSize(3, 3));
    fButtRepe(this, pAuto);
    show();
}

bool butToolC::event(QEvent* ev) {
    return fButtTip(this, ev) || QToolButton::event(ev);
}

void butToolC::keyPressEvent(QKeyEvent* qe) {
    if (!fButtKey(this, qe)) QAbstractButton::keyPressEvent(qe);
}

// ---- butToolX ----

butToolX::butToolX(QWidget* wParent) : QToolButton(wParent) {
    resize(17, 17);
    setStyleSheet(fStylWrap("border:none;"));
    setContentsMargins(0, 0, 0, 0);
    setIconSize(QSize(16, 16));
    fButtRepe(this, true);
    show();
}

bool butToolX::event(QEvent* ev) {
    return fButtTip(this, ev) || QToolButton::event(ev);
}

void butToolX::keyPressEvent(QKeyEvent* qe) {
    if (!fButtKey(this, qe)) QAbstractButton::keyPressEvent(qe);
}

// ---- butSpin ----

butSpin::butSpin(QWidget* wParent, int iX, int iY, int iMini, int iMaxi, int iStep, int iValu)
    : QSpinBox(wParent), parWin(wParent) {
    fSpinLook(this, iX, iY);
    setFocusPolicy(Qt::WheelFocus);
    setRange(iMini, iMaxi);
    setSingleStep(iStep);
    setValue(iValu);
    show();
}

void butSpin::keyPressEvent(QKeyEvent* qe) {
    if (!fSpinKeep(qe)) return fSpinPass(parWin, qe);
    QSpinBox::keyPressEvent(qe);
    qe->accept();
}

// ---- butDspi ----

butDspi::butDspi(QWidget* wParent, int iX, int iY, double dMini, double dMaxi, double dStep, double dValu,
                 int iDeci)
    : QDoubleSpinBox(wParent), parWin(wParent) {
    fSpinLook(this, iX, iY);
    setDecimals(iDeci);
    setRange(dMini, dMaxi);
    setSingleStep(dStep);
    setValue(dValu);
    show();
}

void butDspi::keyPressEvent(QKeyEvent* qe) {
    if (!fSpinKeep(qe)) return fSpinPass(parWin, qe);
    QDoubleSpinBox::keyPressEvent(qe);
}
