/**
 * @brief Titles screen: which screen shows the titles, remembered per computer, followed as screens
 * come and go; the preview and hold on the operator's side.
 */
#ifndef DARVO_TITLSCRE_H
#define DARVO_TITLSCRE_H

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>

#include <vector>

class QLabel;
class QScreen;
class QTimer;
class titlPrev;
class titlWind;
class winMain;

/// What makes a screen the same one again: its name and the identity its monitor reports.
struct objScreIden {
    QString sName; ///< the output's name ("HDMI-1")
    QString sManu; ///< manufacturer
    QString sMode; ///< model
    QString sSeri; ///< serial number
    QRect rGeom;   ///< where it lies on the desktop (not part of the identity)

    bool fEmpty() const { return sName.isEmpty() && sManu.isEmpty() && sMode.isEmpty() && sSeri.isEmpty(); }
};

/// The screen of aScre that is the remembered oIden: the same four fields, or else the same
/// monitor (manufacturer, model and a serial number) on another output; -1 for none.
int fScreFind(const std::vector<objScreIden>& aScre, const objScreIden& oIden);
/// The screen after iCurr in the titles' round: the primary iPrim first, then the others in
/// their order, then the primary again.
int fScreNext(int iCount, int iPrim, int iCurr);
/// The screen a command line names: its name (exact, else ignoring case), or its number counted
/// from 1 in the order of aScre; -1 for none.
int fScrePick(const std::vector<objScreIden>& aScre, const QString& sArgu);

/// Titles on a screen of their own. With one screen, or while the titles screen is the operator's,
/// nothing of it shows and the display stays on the main window.
class titlScre : public QObject {
    Q_OBJECT
public:
    explicit titlScre(winMain& w);
    ~titlScre() override;

    /// Ctrl+P: the titles go to the next screen, and the choice is remembered.
    void fNext();
    /// The command line's choice, for this run; false when no screen goes by that name or number.
    bool fPick(const QString& sArgu);
    /// Ctrl+H: holds the audience's picture, or releases it.
    void fHold();
    /// The audience's picture is held.
    bool fHeld() const { return bHeld; }
    /// The titles are on a screen of their own.
    bool fAway() const { return !pScre.isNull(); }
    /// The titles window and the preview, while the titles are away (tests, screenshots).
    titlWind* fWind() const { return wTitl; }
    titlPrev* fPrev() const { return wPrev; }

    /// The remembered choice in the user's settings.
    static objScreIden fIdenRead();
    static void fIdenWrit(const objScreIden& oIden);
    static objScreIden fIdenOf(const QScreen* pScre);

private:
    /// The titles to pNew, or back to the operator's screen for nullptr or the primary.
    void fMove(QScreen* pNew);
    /// The remembered screen if it is there and not the operator's.
    QScreen* fFind() const;
    void fScreAdde(QScreen* pScre);
    void fScreRemo(QScreen* pScre);
    void fScreGeom();
    /// The display changed: the titles window's colour, the preview's next title and hold mark.
    void fAnno();
    /// sText for 3 s, in the style of the jump label, at qCent on the operator's screen.
    void fNote(const QString& sText, QPoint qCent);
    /// The hold's frozen picture goes.
    void fHoldFree();

    winMain& w;
    objScreIden oIden;         ///< the chosen screen; empty: the operator's
    QPointer<QScreen> pScre;   ///< the screen the titles are on now; null: the operator's
    titlWind* wTitl = nullptr; ///< the audience's window on pScre
    titlPrev* wPrev = nullptr; ///< the copy on the operator's screen
    QLabel* labNote = nullptr; ///< "Titles screen: ..."
    QTimer* tmrNote = nullptr; ///< hides labNote
    QLabel* labHold = nullptr; ///< the frozen picture of one-screen mode, over the display
    bool bHeld = false;        ///< the audience's picture is held
};

#endif
