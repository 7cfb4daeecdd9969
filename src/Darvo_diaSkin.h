/**
 * @brief The skinned window kit: frameless dark frames and dialogs that live on the fullscreen background.
 */
#ifndef DARVO_DIASKIN_H
#define DARVO_DIASKIN_H

#include <QColor>
#include <QCursor>
#include <QDialog>
#include <QFont>
#include <QFrame>
#include <QPoint>
#include <QPointer>
#include <QSize>
#include <QString>

class QColorDialog;
class QFileDialog;
class QFontDialog;
class QKeyEvent;
class QMouseEvent;

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

/// Size of the desktop the frames are kept on: the primary screen's geometry.
QSize fDeskSize();

/// Re-sends a key press to w as a fresh event (same key and modifiers, no text, no repeat).
void fKeySend(QWidget* w, const QKeyEvent* qe);

/// Where a dragged frame of iW x iH at (iX, iY) lands after the mouse moved by (iDx, iDy):
/// at least 1 from the left and top, and inside the right and bottom limits iPr, iPb
/// (the lower bound is applied first, so an oversized frame ends at the upper one).
QPoint fDragClamp(int iX, int iY, int iW, int iH, int iDx, int iDy, int iPr, int iPb);

/// Starts a drag: remembers the press's global position in iCx, iCy.
void fSkinPres(const QMouseEvent* qe, int& iCx, int& iCy);

/// One drag step of a frame at qFrom of size qSize: where it lands (fDragClamp); the event's
/// global position becomes the new iCx, iCy.
QPoint fSkinDrag(const QMouseEvent* qe, int& iCx, int& iCy, QPoint qFrom, QSize qSize, int iPr, int iPb);

/// The skinned dialogs' drag rule: only every second move event moves. iCoun is the class's own
/// counter; true when this event is to move the frame.
bool fSkinEven(int& iCoun);

/// What every movable frame and skinned dialog keeps to be dragged and to pass keys on.
struct objSkinMove {
    QWidget* parWin = nullptr; ///< receives forwarded key presses
    int iCx = 0;               ///< last global mouse x seen
    int iCy = 0;               ///< last global mouse y seen
    int iPr = 0;               ///< right limit: screen width - 1
    int iPb = 0;               ///< bottom limit: screen height - 1
    int iPm = 0;               ///< half the screen height

    /// The limits of a screen of qSize.
    void fSkinLimi(QSize qSize);
};

/// One drag step of a skinned dialog of class T (an objSkinMove and a QWidget): only every
/// second move event moves it, counted once for the whole class.
template <class T> void fSkinDragEven(T* dia, const QMouseEvent* qe) {
    static int iCoun = 0;
    if (!fSkinEven(iCoun)) return;
    dia->move(fSkinDrag(qe, dia->iCx, dia->iCy, dia->pos(), dia->size(), dia->iPr, dia->iPb));
}

/// The title strip of a skinned frame iWidt wide: bold blue text at the top left, 30 high.
QLabel* fSkinTitl(QWidget* dia, const QString& sTitl, int iWidt);

/// The 16 x 16 close button of a skinned frame, at (iX, 7).
QToolButton* fSkinClos(QWidget* dia, int iX);

/// A cursor from the picture sPict, its hot spot at the centre; eFall when the picture is missing.
QCursor fSkinCurs(const QString& sPict, Qt::CursorShape eFall);

/// The display frame: moves itself while dragged, keeps inside the screen, passes keys on.
class rowSkin : public QFrame, public objSkinMove {
    Q_OBJECT
public:
    rowSkin(QWidget* parent, int pWidt, int pHeig);

    int iX = 1;
    int iY = 1;
    int iW = 0;
    int iH = 0;

signals:
    void sMoved();

protected:
    void mousePressEvent(QMouseEvent* qe) override;
    void mouseMoveEvent(QMouseEvent* qe) override;
    void keyPressEvent(QKeyEvent* qe) override;
};

/// The control bar frame; while linked to the grid it does not drag by itself.
/// Its limits are those of its parent, not of the screen.
class menuSkin : public QFrame, public objSkinMove {
    Q_OBJECT
public:
    menuSkin(QWidget* parent, int pWidt, int pHeig, int pLefx, int pTopy);

    int iX = 0;
    int iY = 0;
    int iW = 0;
    int iH = 0;
    bool bLink = false; ///< bound to the grid frame

signals:
    void sMoved();

protected:
    void mousePressEvent(QMouseEvent* qe) override;
    void mouseMoveEvent(QMouseEvent* qe) override;
    void keyPressEvent(QKeyEvent* qe) override;
};

/// x of a frame iWidt wide centred on the desktop (negative when the frame is wider).
int fCalcPosX(int iWidt);

/// y of a frame iHeig high against the control bar: just above it when the bar stands in the
/// lower half of the desktop, else just below it. Without a bar the frame is centred.
int fCalcPosY(int iHeig, QFrame* parMen);

/// The family of the interface's texts (labels, buttons, tabs, the styles' fonts): DejaVu Sans
/// Condensed, whose widths suit the interface's fixed pixel sizes. The titles and the grid keep the
/// application's own font.
QString fFaceFami();
/// Gives the interface's widget classes (buttons, tabs, spin boxes, fields) the interface family
/// at the style sheets' 11 pixels; the other widgets keep the application's font.
void fFaceFont();

/// The tool tip rule of the interface style sheet, in font family sFami.
QString fStylTips(const QString& sFami);
/// A widget's own style sheet from declarations without a selector, which style the widget and its
/// children as before. Such declarations are a "*" rule, which a tool tip shown over the widget
/// matches too, and the sheets of the widget a tip is shown for win over the application's whatever
/// the selector: the tool tip rule added here keeps the tip's own look.
QString fStylWrap(const QString& sDecl);
/// Style sheet of a skinned dialog frame, in the application's current font.
QString fStylFram();
/// Style sheet of a skinned dialog's title.
QString fStylTitl();
/// Style sheet of a skinned dialog's close button.
QString fStylClos();
/// Style sheet of the library's file dialog in the interface's colours: light fields, lists and
/// headers with black text on the dark dialog, which the application's sheet alone would leave
/// black on black.
QString fStylFileDial();

/// The save dialog of title files: the library's own dialog in the file picker's colours, starting
/// at sFile, titled sTitl, with the name filter sType. The chosen path, or empty when cancelled.
QString fSaveFileName(QWidget* parent, const QString& sTitl, const QString& sFile, const QString& sType);

/// The base skinned dialog: a frame on the main window with a title strip and a close button;
/// it drags, closes on Escape and passes every other key on to the main window.
class diaSkin : public QFrame, public objSkinMove {
    Q_OBJECT
public:
    /// A hidden dialog of fixed size pWidt x pHeig at (pLefx, pTopy) in parent; -1 in either
    /// coordinate places it automatically against the control bar menu.
    diaSkin(QWidget* parent, QFrame* menu, const QString& pTitl, int pWidt, int pHeig, int pLefx, int pTopy);

    /// Places the dialog again by the automatic rule, with its current size.
    void fRePosi();

    QLabel* labTitl = nullptr; ///< title text at the top left
    QFrame* parMen = nullptr;  ///< control bar the dialog is placed against

signals:
    /// The user closed the dialog; sent while it is still visible.
    void sClosed();

protected:
    void mousePressEvent(QMouseEvent* qe) override;
    void mouseMoveEvent(QMouseEvent* qe) override;
    void keyPressEvent(QKeyEvent* qe) override;

protected slots:
    /// The close button and Escape.
    virtual void fGridClos();
};

/// A plain dark panel grouping controls inside a dialog.
class grpSkin : public QFrame {
    Q_OBJECT
public:
    grpSkin(QWidget* parent, int pWidt, int pHeig, int pLefx, int pTopy);
};

/// What the file-info and help frames share: a skinned frame around one scrolling content widget,
/// made taller or shorter by dragging its top or bottom edge (a 5-pixel strip each). Every move
/// event acts; a press neither raises nor focuses it. Hidden when built; its owner adds the content.
class diaTextSkin : public QFrame, public objSkinMove {
    Q_OBJECT
public:
    QLabel* labTitl = nullptr; ///< title text at the top left
    QFrame* fraSizB = nullptr; ///< bottom grip
    QFrame* parMen = nullptr;  ///< control bar, for the automatic placement
    int iX = 0;                ///< left, main window pixels
    int iY = 0;                ///< top
    int iW = 0;                ///< width, fixed
    int iH = 0;                ///< height
    QFrame* fraSizT = nullptr; ///< top grip
    bool bSizT = false;        ///< the press began on the top grip
    bool bSizB = false;        ///< the press began on the bottom grip
    QString sStylBord;         ///< style of the grips (invisible)

signals:
    /// The close button or Escape; sent while the frame is still visible.
    void sClosed();

protected:
    /// A frame pWidt x pHeig at (pLefx, pTopy), -1 placing it against the bar menu; its height
    /// stays within iMini to iMaxi. bRaiB keeps the bottom grip above the content after a resize.
    diaTextSkin(QWidget* parent, QFrame* menu, const QString& pTitl, int pWidt, int pHeig, int pLefx,
                int pTopy, int iMini, int iMaxi, bool bRaiB);
    /// The content widget that follows the height, if the owner has added it.
    virtual QWidget* fTextBody() const = 0;
    void mousePressEvent(QMouseEvent* qe) override;
    void mouseMoveEvent(QMouseEvent* qe) override;
    void keyPressEvent(QKeyEvent* qe) override;

protected slots:
    void fGridClos();

private:
    /// Resizes by pD pixels at the bottom edge (pB), dragging down being negative, or at the top
    /// edge, dragging up being positive; the other edge stays.
    void fGridSizeVert(bool pB, int pD);
    /// The bottom grip to the bottom edge.
    void fGridSizeBord();
    bool bRaiB = false; ///< the bottom grip is raised after each resize
};

/// Closes an open text frame and forgets it and its content widget. It is deleted later: the
/// command may come from a key the frame itself passed on.
template <class T, class C> void fTextShut(QPointer<T>& dia, C*& pCont, bool& bOpen) {
    if (dia) {
        dia->close();
        dia->deleteLater();
    }
    dia = nullptr;
    pCont = nullptr;
    bOpen = false;
}

/// The file-info frame: its content is its table; 164 to 308 pixels high (or as created, when taller).
class diaInfoSkin : public diaTextSkin {
    Q_OBJECT
public:
    diaInfoSkin(QWidget* parent, QFrame* menu, const QString& pTitl, int pWidt, int pHeig, int pLefx,
                int pTopy);

protected:
    QWidget* fTextBody() const override;
};

/// The help frame: its content is its text viewer; from 236 pixels up to the height it was made.
class diaHelpSkin : public diaTextSkin {
    Q_OBJECT
public:
    diaHelpSkin(QWidget* parent, QFrame* menu, const QString& pTitl, int pWidt, int pHeig, int pLefx,
                int pTopy);

protected:
    QWidget* fTextBody() const override;
};

/// The message box: a modal green box of one to five lines with one or two buttons.
class messSkin : public QDialog {
    Q_OBJECT
public:
    messSkin() : QDialog(nullptr) {}

    /// Shows sMess ("|" separates lines) with the buttons sBut1 and, unless empty, sBut2, as a
    /// window of parent placed against the bar menu. True when the first button was pressed;
    /// false for the second button and for Escape.
    bool fMess(QWidget* parent, QFrame* menu, const QString& sMess, const QString& sBut1,
               const QString& sBut2);

    bool bOk = false;          ///< the answer: true for the first button
    QWidget* parWin = nullptr; ///< the widget the box belongs to
    QFrame* parMen = nullptr;  ///< control bar the box is placed against
    QLabel* labMess = nullptr; ///< message label
    QPushButton* bY = nullptr; ///< first button
    QPushButton* bN = nullptr; ///< second button, when there is one

private slots:
    void fButY();
    void fButN();
};

/// What the quit frame and the settings question share: a real modal dialog, a frameless window
/// over the main window run with exec() by its owner, which adds the controls. It drags, raises
/// and focuses on a press, and passes keys on to the window it was made for.
class frameSkin : public QDialog, public objSkinMove {
    Q_OBJECT
public:
    /// Places the dialog again by the automatic rule, with its current size.
    void fRePosi();

    QLabel* labTitl = nullptr; ///< title text at the top left
    QFrame* parMen = nullptr;  ///< control bar the dialog is placed against

protected:
    /// A dialog of fixed size pWidt x pHeig at (pLefx, pTopy), -1 placing it against the bar menu;
    /// sBack and sLabe colour its body and its labels, sTitl styles its title.
    frameSkin(QWidget* parent, QFrame* menu, const QString& pTitl, int pWidt, int pHeig, int pLefx, int pTopy,
              const QString& sBack, const QString& sLabe, const QString& sTitl);
    void mousePressEvent(QMouseEvent* qe) override;
    void mouseMoveEvent(QMouseEvent* qe) override;
    void keyPressEvent(QKeyEvent* qe) override;
};

/// The quit dialog's frame: black with a blue title and a close button; Escape closes it.
/// Hidden when built.
class diaExitSkin : public frameSkin {
    Q_OBJECT
public:
    diaExitSkin(QWidget* parent, QFrame* menu, const QString& pTitl, int pWidt, int pHeig, int pLefx,
                int pTopy);

signals:
    /// The close button or Escape; sent before the dialog closes.
    void sClosed();

protected:
    void keyPressEvent(QKeyEvent* qe) override;

private slots:
    void fGridClos();
};

/// The frame of the question asked when a title file is opened: dark grey with a white title, no
/// close button; Escape does nothing, so only its owner's buttons end it.
class diaConfSkin : public frameSkin {
    Q_OBJECT
public:
    diaConfSkin(QWidget* parent, QFrame* menu, const QString& pTitl, int pWidt, int pHeig, int pLefx,
                int pTopy);

protected:
    void keyPressEvent(QKeyEvent* qe) override;
};

/// The file picker: the library's own file dialog, skinned and limited to title files, in a frame
/// on the main window. Visible from construction; it deletes itself when it closes and reports
/// exactly once, by sFileGet or by sClosed, each sent after it has closed.
/// sClosed, unlike the base dialog's, comes after the picker has closed (close button, Escape,
/// the dialog's cancel button).
class diaFileSkin : public diaSkin {
    Q_OBJECT
public:
    /// pTitl is the title; pFold, pFile and pType caption the folder, file name and file type fields.
    diaFileSkin(QWidget* parent, QFrame* menu, const QString& pTitl, const QString& pFold,
                const QString& pFile, const QString& pType);
    ~diaFileSkin() override;

    QFileDialog* diaFile = nullptr; ///< the embedded file dialog

signals:
    /// The closed picker chose the file at this absolute path.
    void sFileGet(const QString& sFile);

protected:
    void mouseMoveEvent(QMouseEvent* qe) override;
    void fGridClos() override;
    /// The name field's Ctrl+O goes to the main window; the accept button keeps "Confirm".
    bool eventFilter(QObject* obj, QEvent* qe) override;

private slots:
    void fFileGet(const QString& sFile);

private:
    /// Closes the dialog and the frame; false when they were closed already.
    bool fFileClos();
    bool bDone = false;           ///< closed: the dialog's own rejection while closing must not report again
    QLineEdit* ediName = nullptr; ///< the dialog's file-name field
    QPushButton* butOkok = nullptr; ///< the dialog's accept button
};

/// What the colour and font pickers share: a frame on the background window, with a title strip
/// and a close button, around one of the library's own dialogs. Visible from construction; it
/// deletes itself when it closes and reports exactly once, by its value signal or by sClosed,
/// each sent after it has closed.
class pickSkin : public QFrame, public objSkinMove {
    Q_OBJECT
public:
    QFrame* parMen = nullptr; ///< the control bar the picker is placed against

signals:
    /// Closed without a choice (close button, Cancel, Escape); sent after closing.
    void sClosed();

protected:
    /// A frame of pWidt x pHeig with the style sStyl, placed against the bar menu.
    pickSkin(QWidget* parent, QFrame* menu, const QString& pTitl, int pWidt, int pHeig, const QString& sStyl);
    /// The embedded dialog at (1, 30), filling the frame, wired to close the picker when it is
    /// rejected; then the dialog and the frame are shown and the frame takes the focus.
    void fPickShow(QDialog* dia);
    /// Closes the dialog and the frame; false when they were closed already.
    bool fPickClos();
    void mousePressEvent(QMouseEvent* qe) override;
    void keyPressEvent(QKeyEvent* qe) override;

protected slots:
    /// The close button, the dialog's Cancel and Escape.
    void fGridClos();

private:
    QLabel* labTitl = nullptr;      ///< title strip
    QToolButton* butClos = nullptr; ///< close button
    QDialog* diaPick = nullptr;     ///< the embedded dialog
    bool bDone = false; ///< closed: the dialog's own rejection while closing must not report again
};

/// The colour picker: the library's colour dialog in the dark look, starting at pColo ("#rrggbb").
class diaColoSkin : public pickSkin {
    Q_OBJECT
public:
    diaColoSkin(QWidget* parent, QFrame* menu, const QString& pTitl, const QString& pColo);

    QColorDialog* diaColo = nullptr; ///< the embedded colour dialog

signals:
    /// The colour confirmed; sent after the picker has closed.
    void sColorGet(const QColor& qColo);

protected:
    void mouseMoveEvent(QMouseEvent* qe) override;

private slots:
    /// By value: the dialog's argument is its own field, which closing the dialog resets.
    void fColorGet(QColor qColo);
};

/// The font picker: the library's font dialog in the dark look, starting at pFont.
class diaFontSkin : public pickSkin {
    Q_OBJECT
public:
    diaFontSkin(QWidget* parent, QFrame* menu, const QString& pTitl, const QFont& pFont);

    QFontDialog* diaFont = nullptr; ///< the embedded font dialog

signals:
    /// The font confirmed; sent after the picker has closed.
    void sFontGet(const QFont& qFont);

protected:
    void mouseMoveEvent(QMouseEvent* qe) override;

private slots:
    /// By value, as the colour.
    void fFontGet(QFont qFont);
};

#endif
