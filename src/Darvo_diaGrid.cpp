/**
 * @brief Title grid: the movable, resizable grid frame and the grid table's keys, go-to, find and flags.
 */
#include "Darvo_diaGrid.h"
#include "Darvo_diaButt.h"
#include "Darvo_diaSkin.h"

#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QMoveEvent>
#include <QPixmap>
#include <QPushButton>
#include <QStyleOptionHeader>

namespace {

// The first entry of a key wins; a missing key stands for itself.
QString fLangLook(const QStringList& aCode, const QStringList& aText, const QString& sI) {
    const int i = aCode.indexOf(sI);
    return i >= 0 && i < aText.size() ? aText.at(i) : sI;
}

} // namespace

// ---- diaGridSkin ----

diaGridSkin::diaGridSkin(QWidget* parent, menuSkin* menu, const QString& pTitl, int pWidt, int pHeig)
    : QFrame(parent), parMen(menu) {
    parWin = parent;
    fSkinLimi(fDeskSize());
    sPf = fFaceFami();

    bLink = true;
    iW = pWidt;
    iH = pHeig;
    iX = fCalcPosX(iW);
    iY = fCalcPosY(iH, parMen);

    setStyleSheet(fStylFram());
    setMinimumSize(500, iH);
    setMaximumSize(iW, iH + 160);
    setContentsMargins(0, 0, 0, 0);
    setCursor(Qt::ArrowCursor);
    setGeometry(iX, iY, iW, iH);
    hide();

    labTitl = fSkinTitl(this, pTitl, iW);

    sStylBord = "border:none;background-color:transparent;";
    auto fBord = [this](const QRect& qRect, bool bRais, const QCursor& qCurs) {
        auto* fra = new QFrame(this);
        fra->setFrameShape(QFrame::NoFrame);
        if (bRais) fra->setFrameShadow(QFrame::Raised);
        fra->setStyleSheet(sStylBord);
        fra->setCursor(qCurs);
        fra->setGeometry(qRect);
        return fra;
    };
    const QCursor qVert = fSkinCurs(":/Imag/Darvo_size_vert.png", Qt::SizeVerCursor);
    const QCursor qHori = fSkinCurs(":/Imag/Darvo_size.png", Qt::SizeHorCursor);
    fraSizT = fBord(QRect(0, 0, iW, 5), true, qVert);
    fraSizL = fBord(QRect(0, 0, 5, iH), true, qHori);
    fraSizR = fBord(QRect(iW - 5, 0, 5, iH), false, qHori);
    fraSizB = fBord(QRect(0, iH - 5, iW, 5), true, qVert);
}

void diaGridSkin::fWorkLang(const QStringList& pCode, const QStringList& pText) {
    gLangCode = pCode;
    gLangText = pText;
}

QString diaGridSkin::fL(const QString& sI) const {
    return fLangLook(gLangCode, gLangText, sI);
}

QTableWidget* diaGridSkin::fGridTabl() const {
    return findChild<QTableWidget*>(QString(), Qt::FindDirectChildrenOnly);
}

void diaGridSkin::mousePressEvent(QMouseEvent* qe) {
    // Borders are children that ignore the press, so it arrives here in frame coordinates.
    const QPoint qPos = qe->position().toPoint();
    bSizT = qPos.y() >= 0 && qPos.y() <= 5;
    bSizL = qPos.x() <= 5;
    bSizB = qPos.y() >= iH - 5 && qPos.y() <= iH;
    bSizR = qPos.x() >= iW - 5;
    const QPoint qGlob = qe->globalPosition().toPoint();
    iCx = qGlob.x();
    iCy = qGlob.y();
}

void diaGridSkin::mouseMoveEvent(QMouseEvent* qe) {
    const QPoint qGlob = qe->globalPosition().toPoint();
    // In a corner the first border of the order top, left, bottom, right wins.
    if (bSizT) {
        fGridSizeVert(false, iCy - qGlob.y());
    } else if (bSizL) {
        fGridSizeHori(true, qGlob.x());
    } else if (bSizB) {
        fGridSizeVert(true, iCy - qGlob.y());
    } else if (bSizR) {
        fGridSizeHori(false, qGlob.x());
    } else {
        int jX = iX + qGlob.x() - iCx;
        if (jX <= 0) jX = 1;
        if (jX > iPr - iW) jX = iPr - iW;
        if (bLink && parMen) {
            // The bar must stay on the screen: push the grid back instead.
            if (parMen->iX <= 0) jX = iX + 1;
            if (parMen->iX > iPr - parMen->width()) jX = iX - 1;
        }
        iX = jX;
        int jY = iY + qGlob.y() - iCy;
        if (jY <= 0) jY = 1;
        // Linked, the 40-pixel bar needs room above or below the grid.
        if (bLink && jY <= 40) jY = 41;
        if (jY > iPb - iH) jY = iPb - iH;
        if (bLink && jY > iPb - iH - 40) jY = iPb - iH - 40;
        iY = jY;
        move(iX, iY);
        iCx = qGlob.x();
        iCy = qGlob.y();
        emit sMoved();
        return;
    }
    iCx = qGlob.x();
    iCy = qGlob.y();
}

void diaGridSkin::moveEvent(QMoveEvent* qe) {
    iX = qe->pos().x();
    iY = qe->pos().y();
    if (bLink) fMenuMove();
    QFrame::moveEvent(qe);
}

void diaGridSkin::fMoveFree(int pX, int pY) {
    // The caller places the frame against the bar itself; the bar must not follow this move.
    const bool bKeep = bLink;
    bLink = false;
    move(pX, pY);
    bLink = bKeep;
}

void diaGridSkin::fMenuMove() {
    if (!parMen) return;
    parMen->iX = iX + (iW - parMen->frameGeometry().width()) / 2;
    if (iY + iH / 2 > iPm)
        parMen->iY = iY + frameGeometry().height();
    else
        parMen->iY = iY - parMen->frameGeometry().height();
    parMen->move(parMen->iX, parMen->iY);
}

void diaGridSkin::fGridLink() {
    const bool bNew = !bLink;
    if (parMen) parMen->bLink = bNew;
    if (bNew) fMenuMove();
    bLink = bNew;
}

void diaGridSkin::fRePosi() {
    iX = fCalcPosX(iW);
    if (bLink) iY = fCalcPosY(iH, parMen);
    fMoveFree(iX, iY);
}

void diaGridSkin::fGridSizeInit(int pW, int pRowsMaxi, int pConf) {
    setMaximumHeight(pRowsMaxi <= 15 ? qMax(0, 18 * pRowsMaxi + 34) : 322);
    // The record follows what the frame can really take, so the table and the saved
    // settings never describe a size the limits refuse (the minimum wins over the maximum).
    iW = qMax(minimumWidth(), qMin(pW, maximumWidth()));
    iH = qMax(minimumHeight(), qMin(iH, maximumHeight()));
    if (pConf <= 1 || iX + iW > iPr) iX = (iPr - iW) / 2;
    setGeometry(iX, iY, iW, iH);

    const int w = iW - 81;
    if (QTableWidget* tab = fGridTabl()) {
        tab->resize(w, iH - 33);
        const int aWid[4] = {iWid3, iWid4, iWid5, iWid6};
        double* aPou[4] = {&dPou3, &dPou4, &dPou5, &dPou6};
        for (int k = 0; k < 4; ++k) {
            tab->setColumnWidth(3 + k, aWid[k]);
            *aPou[k] = w > 0 ? double(aWid[k]) / w : 0.0;
        }
    }
    fGridSizeBord();
    fGridSizeButt();
    if (pConf <= 1 && bLink) fMenuMove();
}

void diaGridSkin::fGridSizeVert(bool pB, int pD) {
    const int h = pB ? iH - pD : iH + pD;
    if (h < minimumHeight() || h > maximumHeight()) return;
    iH = h;
    resize(iW, iH);
    if (bLink) {
        // A linked grid grows away from the bar, whichever border is dragged.
        iY = fCalcPosY(iH, parMen);
        fMoveFree(iX, iY);
    } else {
        if (iY > iPb - iH) iY = iPb - iH;
        move(iX, iY);
    }
    if (QTableWidget* tab = fGridTabl()) tab->resize(tab->width(), iH - 33);
    fGridSizeBord();
    if (bLink) fMenuMove();
    emit sMoved();
}

void diaGridSkin::fGridSizeHori(bool pL, int pW) {
    const int jX = pL ? pW : iX;
    const int jW = pL ? iX + iW - pW : pW - iX;
    if (jW < minimumWidth() || jW > maximumWidth()) return;
    if (pL) {
        iX = jX;
        move(iX, iY);
    }
    iW = jW;
    resize(iW, iH);
    const int w = iW - 81;
    if (QTableWidget* tab = fGridTabl()) {
        tab->resize(w, tab->height());
        // Only the columns the display shows follow; the others keep their width.
        const double aPou[4] = {dPou3, dPou4, dPou5, dPou6};
        const int nUsed = qBound(0, nColo, 4);
        for (int k = 0; k < nUsed; ++k) tab->setColumnWidth(3 + k, int(w * aPou[k]));
    }
    fGridSizeBord();
    fGridSizeButt();
    if (bLink) fMenuMove();
    emit sMoved();
}

void diaGridSkin::fGridSizeBord() {
    labTitl->resize(iW, 30);
    fraSizT->resize(iW, 5);
    fraSizL->resize(5, iH);
    fraSizB->setGeometry(0, iH - 5, iW, 5);
    fraSizR->setGeometry(iW - 5, 0, 5, iH);
}

void diaGridSkin::fGridSizeButt() {
    // Creation order: the odd ones form the left column, the even ones the right.
    const QList<butToolC*> aButt = findChildren<butToolC*>(QString(), Qt::FindDirectChildrenOnly);
    for (int i = 0; i < aButt.size(); ++i) aButt[i]->move(i % 2 == 0 ? iW - 69 : iW - 39, aButt[i]->y());
}

// ---- diaGridHead ----

diaGridHead::diaGridHead(QWidget* parent) : QHeaderView(Qt::Vertical, parent) {
    // As the table's own row header would be.
    setSectionsClickable(true);
    setHighlightSections(true);
}

void diaGridHead::initStyleOptionForIndex(QStyleOptionHeader* opt, int iLogi) const {
    QHeaderView::initStyleOptionForIndex(opt, iLogi);
    opt->text = fHeadText(iLogi);
}

// ---- diaGridCell ----

QVariant diaGridItem::data(int role) const {
    if (role == Qt::DisplayRole || role == Qt::EditRole) return sText;
    return QTableWidgetItem::data(role);
}

void diaGridItem::setData(int role, const QVariant& value) {
    if (role != Qt::DisplayRole && role != Qt::EditRole) return QTableWidgetItem::setData(role, value);
    // The same text again changes nothing and tells nobody, as with a plain table item.
    const QString sNewx = value.toString();
    if (sNewx == sText) return;
    sText = sNewx;
    iShow = -1;
    QTableWidgetItem::setData(role, value);
}

void diaGridCell::initStyleOption(QStyleOptionViewItem* opt, const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(opt, index);
    if (index.data(Qt::FontRole).isValid()) return;
    opt->font = qFont;
    opt->fontMetrics = QFontMetrics(qFont);
}

// ---- diaGridC ----

diaGridC::diaGridC(diaGridSkin* parent, QWidget* wind, QFrame* menu)
    : QTableWidget(parent), parEnt(parent), parWin(wind), parMen(menu) {
    setVerticalHeader(new diaGridHead(this));
    dlgCell = new diaGridCell(this);
    setItemDelegate(dlgCell);
}

void diaGridC::fCellFont(const QFont& qFont) {
    dlgCell->qFont = qFont;
    viewport()->update();
}

QFont diaGridC::fCellFont() const {
    return dlgCell->qFont;
}

QString diaGridC::fCellText(int iR, int iC) const {
    const QTableWidgetItem* pItem = item(iR, iC);
    return pItem ? pItem->text() : QString();
}

void diaGridC::fWorkLang(const QStringList& pCode, const QStringList& pText) {
    gLangCode = pCode;
    gLangText = pText;
}

QString diaGridC::fL(const QString& sI) const {
    return fLangLook(gLangCode, gLangText, sI);
}

void diaGridC::keyPressEvent(QKeyEvent* qe) {
    // The table never moves its own selection: the main window steps through the titles.
    const Qt::KeyboardModifiers qMods = qe->modifiers();
    if (qMods == Qt::NoModifier) {
        if (qe->key() == Qt::Key_Exclam) {
            fGridMarkRows();
            return;
        }
        if (qe->key() == Qt::Key_F3) {
            if (!gFindText.isEmpty()) fGridFindLoop(gFindText, gFindFrom);
            return;
        }
    } else if (qMods == Qt::ControlModifier) {
        if (qe->key() == Qt::Key_F) {
            fGridFind();
            return;
        }
        if (qe->key() == Qt::Key_G) {
            fGridGoto();
            return;
        }
    }
    fKeySend(parWin, qe);
}

// ---- go-to, find and flags ----

const char* const kGridDialEdiCour = "QLineEdit {background-color:#ffffff;color:#000000;border:1px solid "
                                     "#202020;font:11px normal courier new;}";

QString fGridDialStyl(const QString& sFami, const QString& sEdiStyl) {
    return "QDialog {font:normal 11px " + sFami + ";background-color:#33ff33;color:#000000;border:none;}" +
           sEdiStyl +
           "QLabel {background-color:#33ff33;color:#202020;border:none;text-align:left;}"
           "QPushButton {font:normal 11px " +
           sFami +
           ";min-height:20px;max-height:20px;min-width:70px;max-width:90px;background-color:#202020;"
           "color:#ffffff;border:1px solid #555555;border-radius:3px;text-align:left;padding-left:2px;}"
           "QPushButton:hover {border-color:#cccccc;}";
}

QDialog* diaGridC::fGridDial(int iW, int iEdiW, const QString& sEdiStyl, QLineEdit*& edi,
                             const QString& sLabe, const QString& sSave, const QString& sCanc,
                             void (diaGridC::*fSave)(), void (diaGridC::*fCanc)()) {
    const QString sFami = fFaceFami();
    auto* dia = new QDialog(parEnt, Qt::Window | Qt::FramelessWindowHint);
    dia->setCursor(Qt::ArrowCursor);
    dia->setFixedSize(iW, 65);
    // Its right edge on the table's right edge, just below the frame's top.
    dia->move(parEnt->x() + parEnt->width() - iW - 79, parEnt->y() + 2);
    dia->setStyleSheet(fGridDialStyl(sFami, sEdiStyl));

    edi = new QLineEdit(dia);
    edi->setEchoMode(QLineEdit::Normal);
    edi->setGeometry(10, 10, iEdiW, 20);
    connect(edi, &QLineEdit::returnPressed, this, fSave);

    auto* lab = new QLabel(sLabe, dia);
    lab->move(10, 35);

    const int iButX = iEdiW + 15;
    auto fButt = [&](const char* sIcon, const QString& sText, int iY, void (diaGridC::*fRun)()) {
        auto* but = new QPushButton(QIcon(sIcon), sText, dia);
        but->setIconSize(QSize(16, 16));
        but->setGeometry(iButX, iY, 70, 20);
        // Return belongs to the entry alone: a default button would answer it a second time.
        but->setAutoDefault(false);
        connect(but, &QPushButton::clicked, this, fRun);
    };
    fButt(":/Imag/Darvo_okok.png", sSave, 10, fSave);
    fButt(":/Imag/Darvo_canc.png", sCanc, 35, fCanc);
    edi->setFocus();
    return dia;
}

void diaGridC::fGridGoto() {
    diaGoto = fGridDial(145, 50, kGridDialEdiCour, ediGoto, QString("1 \u2192 %1").arg(rowCount() - 2),
                        fL("butGridGotoSave"), fL("butGridGotoCanc"), &diaGridC::fGridGotoLine,
                        &diaGridC::fGridGotoCanc);
    gGridGoto = false;
    diaGoto->exec();
    const int iR = ediGoto->text().toInt();
    delete diaGoto;
    diaGoto = nullptr;
    ediGoto = nullptr;
    if (gGridGoto) {
        setCurrentCell(iR, 3);
        // By place, not by item: an empty cell has none.
        scrollTo(model()->index(iR, 3), QAbstractItemView::PositionAtCenter);
    }
    activateWindow();
    setFocus();
}

void diaGridC::fGridGotoLine() {
    // A title number; anything else leaves the dialog open for another try.
    const int iR = ediGoto ? ediGoto->text().toInt() : 0;
    if (iR <= 0 || iR >= rowCount() - 1) return;
    gGridGoto = true;
    diaGoto->close();
}

void diaGridC::fGridGotoCanc() {
    gGridGoto = false;
    if (diaGoto) diaGoto->close();
}

void diaGridC::fGridFind() {
    // The previous text is not offered: F3 goes on with it.
    diaFind =
        fGridDial(195, 100, "QLineEdit {background-color:#ffffff;color:#000000;border:1px solid #202020;}",
                  ediFind, fL("labGridFind"), fL("butGridFindSave"), fL("butGridFindCanc"),
                  &diaGridC::fGridFindWord, &diaGridC::fGridFindCanc);
    gGridFind = false;
    diaFind->exec();
    const QString sText = ediFind->text();
    if (gGridFind && !sText.isEmpty()) {
        gFindText = sText;
        gFindFrom = 0;
        fGridFindLoop(gFindText, 0);
    }
    delete diaFind;
    diaFind = nullptr;
    ediFind = nullptr;
    activateWindow();
    setFocus();
}

void diaGridC::fGridFindWord() {
    gGridFind = true;
    if (diaFind) diaFind->close();
}

void diaGridC::fGridFindCanc() {
    gGridFind = false;
    if (diaFind) diaFind->close();
}

namespace {

// Whether sText, lowered, holds sFind (lowered already). Most titles are Latin-1 (ASCII and the
// accented letters of Western Europe), where lowering is one character for one and the capitals
// are two ranges: they are compared in place, as lowering the whole text would have lowered them.
// Any other text is lowered whole, with every rule of the full case mapping.
bool fGridFindHas(const QString& sText, const QString& sFind) {
    const auto* p = reinterpret_cast<const char16_t*>(sText.constData());
    const qsizetype n = sText.size();
    for (qsizetype i = 0; i < n; ++i)
        if (p[i] > 0xFF) return sText.toLower().contains(sFind);
    const auto* f = reinterpret_cast<const char16_t*>(sFind.constData());
    const qsizetype m = sFind.size();
    auto fLowe = [](char16_t c) {
        return (c >= u'A' && c <= u'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7) ? char16_t(c + 32) : c;
    };
    for (qsizetype i = 0; i + m <= n; ++i) {
        qsizetype j = 0;
        while (j < m && fLowe(p[i + j]) == f[j]) ++j;
        if (j == m) return true;
    }
    return false;
}

} // namespace

void diaGridC::fGridFindLoop(const QString& pText, int pFrom) {
    const QString sFind = pText.toLower();
    bool aSeen[7] = {};
    for (int iC = 1; iC <= 6; ++iC) aSeen[iC] = columnWidth(iC) > 0;
    const int nRows = rowCount();
    for (int iR = qMax(0, pFrom); iR < nRows; ++iR)
        for (int iC = 1; iC <= 6; ++iC) {
            if (!aSeen[iC]) continue;
            const QTableWidgetItem* pItem = item(iR, iC);
            if (!pItem) continue;
            const auto* pGrid = dynamic_cast<const diaGridItem*>(pItem);
            if (!(pGrid ? fGridFindHas(pGrid->fText(), sFind) : fGridFindHas(pItem->text(), sFind))) continue;
            setCurrentCell(iR, iC);
            gGridFind = true;
            // One match a row: the next search starts on the following one.
            gFindFrom = iR + 1;
            if (diaFind && diaFind->isVisible()) diaFind->close();
            return;
        }
    // No wrap-around: F3 keeps saying so until a new search starts from the top.
    messSkin oMess;
    oMess.fMess(this, parMen, fL("butGridFindEnd"), fL("butOkOk"), QString());
}

void diaGridC::fGridMarkRows() {
    fGridMarkTogg(currentRow());
}

void diaGridC::fGridMarkTogg(int iR) {
    // The sentinels are no titles, and an edited title keeps its edit mark.
    if (iR <= 0 || iR >= rowCount() - 1) return;
    const QTableWidgetItem* pMark = item(iR, 0);
    if (pMark && pMark->text() == "E") return;
    if (pMark && !pMark->icon().isNull())
        fGridMarkSetx(iR, QString(), QString());
    else
        fGridMarkSetx(iR, "I", ":/Imag/Darvo_flag.png");
}

void diaGridC::fGridMarkSetx(int iR, const QString& sText, const QString& sIcon) {
    const QTableWidgetItem* pOld = item(iR, 0);
    const QBrush qBack = pOld ? pOld->background() : QBrush();
    auto* pItem = new diaGridItem(sText);
    pItem->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    if (!sIcon.isEmpty()) pItem->setIcon(QIcon(sIcon));
    if (qBack.style() != Qt::NoBrush) pItem->setBackground(qBack);
    setItem(iR, 0, pItem);
}
