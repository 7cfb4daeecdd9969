/**
 * @brief The title grid and its movable, resizable frame.
 */
#ifndef DARVO_DIAGRID_H
#define DARVO_DIAGRID_H

#include "Darvo_diaSkin.h"

#include <QFrame>
#include <QHeaderView>
#include <QString>
#include <QStringList>
#include <QStyledItemDelegate>
#include <QTableWidget>

class QLabel;
class QLineEdit;
class QDialog;
class menuSkin;

/// The grid frame: dragged by its body, resized by its four 5-pixel borders, optionally linked
/// to the control bar, which then follows it directly above or below.
class diaGridSkin : public QFrame, public objSkinMove {
    Q_OBJECT
public:
    diaGridSkin(QWidget* parent, menuSkin* menu, const QString& pTitl, int pWidt, int pHeig);

    QLabel* labTitl = nullptr;  ///< title strip: file name, title count, widest line
    QFrame* fraSizL = nullptr;  ///< left resize border; the table is stacked just under it
    int iX = 0;                 ///< left, main window pixels
    int iY = 0;                 ///< top
    int iW = 0;                 ///< width
    int iH = 0;                 ///< height
    bool bLink = true;          ///< the control bar follows the frame
    int nColo = 4;              ///< title-line columns in use (the display's line count)
    int iWid3 = 0;              ///< wanted width of line column 3, set before fGridSizeInit
    int iWid4 = 0;              ///< line column 4
    int iWid5 = 0;              ///< line column 5
    int iWid6 = 0;              ///< line column 6
    double dPou3 = 0.0;         ///< line column 3 as a fraction of the table width
    double dPou4 = 0.0;         ///< line column 4
    double dPou5 = 0.0;         ///< line column 5
    double dPou6 = 0.0;         ///< line column 6
    menuSkin* parMen = nullptr; ///< the control bar
    QString sPf;                ///< interface font family at construction
    QFrame* fraSizT = nullptr;  ///< top resize border
    QFrame* fraSizR = nullptr;  ///< right resize border
    QFrame* fraSizB = nullptr;  ///< bottom resize border
    bool bSizT = false;         ///< the press grabbed the top border
    bool bSizL = false;         ///< the press grabbed the left border
    bool bSizB = false;         ///< the press grabbed the bottom border
    bool bSizR = false;         ///< the press grabbed the right border
    QString sStylBord;          ///< style of the four borders
    QStringList gLangCode;      ///< copy of the language table: keys
    QStringList gLangText;      ///< copy of the language table: texts

    /// Centres the frame horizontally; linked, also puts it against the control bar.
    void fRePosi();
    /// Applies a wanted width (at least 500), the table's row count and the settings source
    /// (0 default, 1 general, 2 the title file's own): lays out the table, its line columns and the buttons.
    void fGridSizeInit(int pW, int pRowsMaxi, int pConf);
    /// Toggles the link with the control bar; linking moves the bar at once.
    void fGridLink();
    /// Puts the control bar against the frame, centred on it.
    void fMenuMove();
    void fWorkLang(const QStringList& pCode, const QStringList& pText);
    /// Text of a language key from the frame's copy, or the key itself.
    QString fL(const QString& sI) const;

signals:
    /// After every drag step and every resize by the mouse.
    void sMoved();

protected:
    void mousePressEvent(QMouseEvent* qe) override;
    void mouseMoveEvent(QMouseEvent* qe) override;
    void moveEvent(QMoveEvent* qe) override;

private:
    void fGridSizeVert(bool pB, int pD);
    void fGridSizeHori(bool pL, int pW);
    void fGridSizeBord();
    /// Moves the frame without dragging the control bar along.
    void fMoveFree(int pX, int pY);
    /// The eight grid bar buttons into their two columns at the right edge.
    void fGridSizeButt();
    QTableWidget* fGridTabl() const;
};

/// The grid's row header: every row shows its own index, the sentinels' 0 and last included,
/// without an item per row.
class diaGridHead : public QHeaderView {
    Q_OBJECT
public:
    explicit diaGridHead(QWidget* parent);

    /// The text row iLogi shows.
    static QString fHeadText(int iLogi) { return QString::number(iLogi); }

protected:
    void initStyleOptionForIndex(QStyleOptionHeader* opt, int iLogi) const override;
};

/// The style of the grid's small green dialogs (edit, go-to, find): sEdiStyl styles the entry.
QString fGridDialStyl(const QString& sFami, const QString& sEdiStyl);
/// The entry style of the edit and go-to dialogs, in a fixed-width font.
extern const char* const kGridDialEdiCour;

/// Draws the grid's cells: a cell without a font of its own is drawn in the grid font. The
/// table's own font cannot serve, since its style sheet hands it the frame's.
class diaGridCell : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit diaGridCell(QObject* parent) : QStyledItemDelegate(parent) {}

    QFont qFont; ///< the grid font

protected:
    void initStyleOption(QStyleOptionViewItem* opt, const QModelIndex& index) const override;
};

/// A grid cell that keeps its text by itself: a table item keeps every value in a list of its
/// own, which in a grid of a hundred thousand titles costs more than the texts. Any value but the
/// text, and a text set after the cell joined the table, goes through the table item as usual, so
/// the table still hears of every change.
class diaGridItem : public QTableWidgetItem {
public:
    explicit diaGridItem(const QString& sText) : sText(sText) {}

    QVariant data(int role) const override;
    void setData(int role, const QVariant& value) override;
    QTableWidgetItem* clone() const override { return new diaGridItem(*this); }
    /// The text itself, without the copy through a QVariant that text() makes (find reads them all).
    const QString& fText() const { return sText; }
    /// The width of the text without its tags in the display font of diaGridC::gShowFont, as the
    /// reader measured it; -1 when not known (a new text forgets it).
    int fShow() const { return iShow; }
    void fShowSetx(int iWidt) { iShow = iWidt; }

private:
    // The width first: it fits in the table item's own tail, so a cell is no larger than before.
    int iShow = -1; ///< see fShow
    QString sText;  ///< the display and edit text
};

/// The title grid: a start sentinel row, one row per title, an end sentinel row. Keys it does not
/// use go on to the main window, so stepping works while the grid has the focus.
class diaGridC : public QTableWidget {
    Q_OBJECT
public:
    diaGridC(diaGridSkin* parent, QWidget* wind, QFrame* menu);

    diaGridSkin* parEnt = nullptr;  ///< the grid frame
    QWidget* parWin = nullptr;      ///< the background window; receives forwarded keys
    QFrame* parMen = nullptr;       ///< the control bar
    QStringList gLangCode;          ///< copy of the language table: keys
    QStringList gLangText;          ///< copy of the language table: texts
    bool gGridGoto = false;         ///< the go-to dialog ended with a valid title number
    bool gGridFind = false;         ///< the find dialog was confirmed / a match was found
    QString gFindText;              ///< the last text searched for
    int gFindFrom = 0;              ///< row where the next search starts
    QFont gShowFont;                ///< the display font of the cells' kept widths (fShow)
    QDialog* diaGoto = nullptr;     ///< go-to dialog while open
    QDialog* diaFind = nullptr;     ///< find dialog while open
    QLineEdit* ediGoto = nullptr;   ///< its entry field
    QLineEdit* ediFind = nullptr;   ///< its entry field
    diaGridCell* dlgCell = nullptr; ///< draws the cells

    void fWorkLang(const QStringList& pCode, const QStringList& pText);
    /// Text of a language key from the table's copy, or the key itself.
    QString fL(const QString& sI) const;
    /// The font of every cell without one of its own.
    void fCellFont(const QFont& qFont);
    QFont fCellFont() const;
    /// The text of cell (iR, iC); empty for a cell that has no item.
    QString fCellText(int iR, int iC) const;
    /// Flags row iR, or unflags it when flagged; a sentinel row or an edited title stays as it is.
    void fGridMarkTogg(int iR);
    /// A new mark cell for row iR: sText with the picture sIcon, both empty for a plain title. It
    /// keeps the background of the cell it replaces, so a next-row band stays whole.
    void fGridMarkSetx(int iR, const QString& sText, const QString& sIcon);

protected:
    void keyPressEvent(QKeyEvent* qe) override;

private slots:
    void fGridGotoCanc();
    /// Closes the go-to dialog when the entry is a title number; otherwise it stays open.
    void fGridGotoLine();
    void fGridFindCanc();
    void fGridFindWord();

private:
    /// The go-to dialog: a title number, then that title is current.
    void fGridGoto();
    /// The find dialog: a text, then the first cell holding it is current.
    void fGridFind();
    /// Makes current the first cell of columns 1 to 6 shown, from row pFrom on, that holds pText
    /// in any case; without one, says the end of the file was reached.
    void fGridFindLoop(const QString& pText, int pFrom);
    void fGridMarkRows();
    /// A small green modal dialog iW wide against the table's right edge: an entry iEdiW wide
    /// (styled by sEdiStyl) kept in edi, a label, the confirm button running fSave (as Return in
    /// the entry does) and the cancel button running fCanc. The caller runs and deletes it.
    QDialog* fGridDial(int iW, int iEdiW, const QString& sEdiStyl, QLineEdit*& edi, const QString& sLabe,
                       const QString& sSave, const QString& sCanc, void (diaGridC::*fSave)(),
                       void (diaGridC::*fCanc)());
};

#endif
