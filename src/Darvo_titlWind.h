/**
 * @brief Titles screen: the audience's window, black and frameless over a whole screen.
 */
#ifndef DARVO_TITLWIND_H
#define DARVO_TITLWIND_H

#include <QPointer>
#include <QWidget>

class QLabel;
class QScreen;

/// A frameless, stay-on-top window covering one screen; the display frame stands on it. It never
/// takes the keyboard: keys that reach it go on to the main window.
class titlWind : public QWidget {
    Q_OBJECT
public:
    /// pKeys gets the key presses; the window is owned by it.
    explicit titlWind(QWidget* pKeys);

    /// Covers the whole of pScre.
    void fCove(QScreen* pScre);
    /// The screen colour: the same sheet as the operator's background, so the display looks alike.
    void fStyl(const QString& sStyl);
    /// Holds (a frozen copy of the window over it) or releases the audience's picture.
    void fHold(bool bHold);

protected:
    void keyPressEvent(QKeyEvent* qe) override;

private:
    QPointer<QWidget> pKeys;
    QLabel* labHold = nullptr; ///< a window of its own over this one while held
};

#endif
