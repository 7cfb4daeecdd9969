/**
 * @brief Skinned window kit: icon tool buttons and spin boxes that keep the keyboard free for stepping.
 */
#ifndef DARVO_DIABUTT_H
#define DARVO_DIABUTT_H

#include <QDoubleSpinBox>
#include <QPixmap>
#include <QSpinBox>
#include <QString>
#include <QToolButton>

/// Sets a spin box with its signals blocked, so that no handler runs; a box not built yet is skipped.
void fSpinQuie(QSpinBox* spi, int iValu);
void fSpinQuie(QDoubleSpinBox* spi, double dValu);

/// An icon tool button whose size comes from the first letter of its text: "L" 35 x 35, "M" 28 x 28,
/// "S" 17 x 17, "R" 65 x 35; the rest of the text is its tool tip. The icon is 3 pixels smaller.
class butToolC : public QToolButton {
    Q_OBJECT
public:
    butToolC(QWidget* pPare, const QPixmap& pIcon, const QString& pText, bool pAuto);

protected:
    bool event(QEvent* ev) override;
    void keyPressEvent(QKeyEvent* qe) override;
};

/// A 17 x 17 auto-repeating icon tool button (alignment and position steps).
class butToolX : public QToolButton {
    Q_OBJECT
public:
    explicit butToolX(QWidget* wParent);

protected:
    bool event(QEvent* ev) override;
    void keyPressEvent(QKeyEvent* qe) override;
};

/// A whole-number spin box, black on white, that keeps only the keys of typing a value (digits,
/// minus, Delete, Backspace, Left, Right) and sends every other key on to its parent.
class butSpin : public QSpinBox {
    Q_OBJECT
public:
    butSpin(QWidget* wParent, int iX, int iY, int iMini, int iMaxi, int iStep, int iValu);

    QWidget* parWin = nullptr; ///< the parent the other keys go to

protected:
    void keyPressEvent(QKeyEvent* qe) override;
};

/// The decimal spin box of the same rules; the decimal point is not among its keys.
class butDspi : public QDoubleSpinBox {
    Q_OBJECT
public:
    butDspi(QWidget* wParent, int iX, int iY, double dMini, double dMaxi, double dStep, double dValu,
            int iDeci);

    QWidget* parWin = nullptr; ///< the parent the other keys go to

protected:
    void keyPressEvent(QKeyEvent* qe) override;
};

#endif
