/**
 * @brief The skinned window kit: movable frames, skinned dialogs, the message box and the pickers.
 */
#include "Darvo_diaSkin.h"

#include <QApplication>
#include <QColorDialog>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QTextEdit>
#include <QToolButton>

// Takes the whole screen's size, panels included, and drops its origin. Without a primary screen
// the answer is 1920 by 1080, so the placement sums still have something to work with.
QSize fDeskSize() {
    QScreen* pScre = QGuiApplication::primaryScreen();
    return pScre ? pScre->geometry().size() : QSize(1920, 1080);
}

// Sends a fresh press that carries only the key and its modifiers: no text, no auto-repeat flag, a
// count of 1. sendEvent returns after w has handled it, which is why the event can live on the
// stack. Whether w accepted the copy is not passed back to qe.
void fKeySend(QWidget* w, const QKeyEvent* qe) {
    if (!w) return;
    QKeyEvent qNew(QEvent::KeyPress, qe->key(), qe->modifiers(), QString(), false, 1);
    QCoreApplication::sendEvent(w, &qNew);
}

// Holds the left edge between 1 and iPr - iW, and the top between 1 and iPb - iH. With iPr 1919
// and a width of 500, a frame at 1400 dragged 50 to the right stops at 1419 instead of 1450. The
// far limit is applied last, so it wins over the 1 when the frame is larger than the room.
QPoint fDragClamp(int iX, int iY, int iW, int iH, int iDx, int iDy, int iPr, int iPb) {
    int jX = iX + iDx;
    if (jX <= 0) jX = 1;
    if (jX > iPr - iW) jX = iPr - iW;
    int jY = iY + iDy;
    if (jY <= 0) jY = 1;
    if (jY > iPb - iH) jY = iPb - iH;
    return QPoint(jX, jY);
}

// Screen coordinates are kept, not widget ones: the widget moves under the pointer during a drag,
// which would shift positions measured inside it.
void fSkinPres(const QMouseEvent* qe, int& iCx, int& iCy) {
    const QPoint qPos = qe->globalPosition().toPoint();
    iCx = qPos.x();
    iCy = qPos.y();
}

// Each step is the pointer's way since the previous step, added to qFrom. The pointer is stored
// even when the clamp cut the step short, so after running against an edge the frame turns back as
// soon as the pointer does.
QPoint fSkinDrag(const QMouseEvent* qe, int& iCx, int& iCy, QPoint qFrom, QSize qSize, int iPr, int iPb) {
    const QPoint qPos = qe->globalPosition().toPoint();
    const QPoint qTo = fDragClamp(qFrom.x(), qFrom.y(), qSize.width(), qSize.height(), qPos.x() - iCx,
                                  qPos.y() - iCy, iPr, iPb);
    iCx = qPos.x();
    iCy = qPos.y();
    return qTo;
}

// From a counter of 0 the answers run false, true, false, true. Setting it back to 0 on each true
// keeps the counter from growing over a long drag.
bool fSkinEven(int& iCoun) {
    if (++iCoun % 2 != 0) return false;
    iCoun = 0;
    return true;
}

// Turns a size into the last usable pixel of each axis: 1920 by 1080 gives iPr 1919 and iPb 1079,
// with iPm 540 as the middle height.
void objSkinMove::fSkinLimi(QSize qSize) {
    iPr = qSize.width() - 1;
    iPb = qSize.height() - 1;
    iPm = qSize.height() / 2;
}

// Lays the 30-pixel title strip across the top; the pickers place their embedded dialogs at y 30,
// just below it. The label belongs to dia through the Qt parent.
QLabel* fSkinTitl(QWidget* dia, const QString& sTitl, int iWidt) {
    auto* lab = new QLabel(sTitl, dia);
    lab->setStyleSheet(fStylTitl());
    lab->setGeometry(0, 0, iWidt, 30);
    return lab;
}

// The button comes back unconnected, so each caller must wire clicked itself. Callers pass their
// width less 22, which leaves 6 pixels to the right of the 16-pixel button; 7 pixels above and
// below centre it in the title strip.
QToolButton* fSkinClos(QWidget* dia, int iX) {
    auto* but = new QToolButton(dia);
    but->setStyleSheet(fStylClos());
    but->setContentsMargins(0, 0, 0, 0);
    but->setGeometry(iX, 7, 16, 16);
    but->setAutoRepeat(false);
    return but;
}

// The hot spot is the middle of the picture, so the pointer acts at its centre. A picture that
// cannot be loaded gives the system shape eFall instead.
QCursor fSkinCurs(const QString& sPict, Qt::CursorShape eFall) {
    const QPixmap pCurs(sPict);
    return pCurs.isNull() ? QCursor(eFall) : QCursor(pCurs, pCurs.width() / 2, pCurs.height() / 2);
}

// ---- rowSkin ----

rowSkin::rowSkin(QWidget* parent, int pWidt, int pHeig) : QFrame(parent) {
    parWin = parent;
    iW = pWidt;
    iH = pHeig;
    fSkinLimi(fDeskSize());
    setStyleSheet(fStylWrap("border:none;border-radius:0px;"));
    setContentsMargins(0, 0, 0, 0);
    setCursor(fSkinCurs(":/Imag/Darvo_curH.png", Qt::SizeAllCursor));
    setGeometry(iX, iY, iW, iH);
    show();
    raise();
}

void rowSkin::mousePressEvent(QMouseEvent* qe) {
    fSkinPres(qe, iCx, iCy);
}

// Starts from the recorded iX and iY, not from pos(). Code that moves the frame another way must
// update both, or the next drag step jumps back to the old place.
void rowSkin::mouseMoveEvent(QMouseEvent* qe) {
    const QPoint qTo = fSkinDrag(qe, iCx, iCy, QPoint(iX, iY), QSize(iW, iH), iPr, iPb);
    iX = qTo.x();
    iY = qTo.y();
    move(iX, iY);
    emit sMoved();
}

void rowSkin::keyPressEvent(QKeyEvent* qe) {
    fKeySend(parWin, qe);
}

// ---- menuSkin ----

menuSkin::menuSkin(QWidget* parent, int pWidt, int pHeig, int pLefx, int pTopy)
    : QFrame(parent), iX(pLefx), iY(pTopy), iW(pWidt), iH(pHeig) {
    parWin = parent;
    const int iParW = parent ? parent->width() : fDeskSize().width();
    const int iParH = parent ? parent->height() : fDeskSize().height();
    // The bar is limited by its parent's size as it is at construction, or by the desktop when
    // there is no parent; the other frames here use the desktop.
    fSkinLimi(QSize(iParW, iParH));
    // -1 asks for a computed place: centred across, and one pixel clear of the bottom edge. A 600
    // by 60 bar in a 1920 by 1080 parent lands at 660, 1019.
    if (iX == -1) iX = (iParW - iW) / 2;
    if (iY == -1) iY = iParH - iH - 1;
    setStyleSheet(fStylWrap("background-color:#101010;color:#ffffff;border:none;"));
    setFrameShape(QFrame::NoFrame);
    setContentsMargins(0, 0, 0, 0);
    setCursor(Qt::ArrowCursor);
    setGeometry(iX, iY, iW, iH);
    // The policy shuts out focus by Tab and by click only. The press handler still takes it with
    // setFocus, and from then on keys arrive in keyPressEvent and go to parWin.
    setFocusPolicy(Qt::NoFocus);
    show();
    raise();
}

void menuSkin::mousePressEvent(QMouseEvent* qe) {
    fSkinPres(qe, iCx, iCy);
    raise();
    setFocus();
}

// While linked, the bar's place is derived from the grid frame, so dragging the bar itself does
// nothing. Unlinked, it moves inside its parent and reports each step with sMoved.
void menuSkin::mouseMoveEvent(QMouseEvent* qe) {
    if (bLink) return;
    const QPoint qTo = fSkinDrag(qe, iCx, iCy, QPoint(iX, iY), QSize(iW, iH), iPr, iPb);
    iX = qTo.x();
    iY = qTo.y();
    move(iX, iY);
    emit sMoved();
}

void menuSkin::keyPressEvent(QKeyEvent* qe) {
    fKeySend(parWin, qe);
}

// ---- placement and styles ----

int fCalcPosX(int iWidt) {
    // A box 642 wide on a 1920 desktop starts at 639; one wider than the desktop gets a negative
    // left.
    return (fDeskSize().width() - iWidt) / 2;
}

// Puts the box against the bar on the side with more room. On a 1080 desktop, a bar with its top
// at 1019 and a box 307 high give 712; a bar whose top is at 540 or less gets the box below. The
// bar's rectangle is in its parent's coordinates and is used as desktop coordinates.
int fCalcPosY(int iHeig, QFrame* parMen) {
    const int iDesH = fDeskSize().height();
    // Boxes can be asked for before the bar exists (a failed read at start-up): centre them.
    if (!parMen) return (iDesH - iHeig) / 2;
    const QRect qBar = parMen->frameGeometry();
    if (qBar.top() > iDesH / 2) return qBar.top() - iHeig;
    // QRect's bottom is its last row, top + height - 1, so the 1 gives the first free row under
    // the bar.
    return qBar.bottom() + 1;
}

// The one place that names the interface font: the style sheets built here and the control font
// take the family from it.
QString fFaceFami() {
    return QStringLiteral("DejaVu Sans Condensed");
}

void fFaceFont() {
    // The pixel size of the style sheets' texts, which the fixed control sizes were made for.
    QFont qFace(fFaceFami());
    qFace.setPixelSize(11);
    // An application font set for a class also reaches the classes derived from it, so
    // QAbstractButton covers push and tool buttons alike. A font in a widget's style sheet still
    // goes before it.
    for (const char* sClas : {"QAbstractButton", "QTabBar", "QAbstractSpinBox", "QComboBox", "QLineEdit"})
        QApplication::setFont(qFace, sClas);
}

QString fStylTips(const QString& sFami) {
    return "QToolTip {font:normal 11px " + sFami +
           ";background-color:#33ff33;color:#000000;border-style:outset;"
           "border:1px solid #33ff33;padding:0px;}";
}

// sDecl must be bare declarations, since it is put between braces. The star matches the widget's
// tooltips too; the QToolTip rule wins there because a type selector is more specific than the
// star.
QString fStylWrap(const QString& sDecl) {
    return "* {" + sDecl + "}" + fStylTips(fFaceFami());
}

// Through the star selector, children get this border, radius and background as well, unless a
// sheet of their own says otherwise, as the resize grips of the text frames do with border:none.
QString fStylFram() {
    return fStylWrap("font:normal 11px " + fFaceFami() +
                     ";background-color:#151515;color:#ffffff;border:1px solid #0055aa;border-radius:3px;");
}

// Bare declarations without a selector: they work as a widget's own sheet, but cannot be joined to
// a sheet made of rules.
QString fStylTitl() {
    return "font:bold;color:#0055aa;padding-left:10px;";
}

QString fStylClos() {
    return "QToolButton {image:url(:/Imag/Darvo_clos.png);border:none;background-color:transparent;} "
           "QToolButton:hover {image:url(:/Imag/Darvo_clos_over.png);background-color:transparent;}";
}

// Shared by the save dialog and the file picker. The order matters: plain type selectors weigh the
// same, so the later one wins, and the QWidget rule moved to the end would take the border off the
// scroll areas.
QString fStylFileDial() {
    return "QFileDialog {background-color:#151515;border:none;}"
           "QWidget {border:none;}"
           "QLabel {background-color:#151515;border:none;}"
           "QComboBox {background-color:#cccccc;color:#000000;border:none;}"
           "QComboBox:editable {background-color:#aaaaaa;color:#000000;border:1px solid #555555;}"
           "QComboBox:!editable {background-color:#aaaaaa;color:#000000;border:none;}"
           "QComboBox QAbstractItemView {selection-background-color:#aaaaaa;color:#000000;border:none;}"
           "QHeaderView::section:horizontal {background-color:#aaaaaa;color:#000000;border:none;}"
           "QAbstractScrollArea {background-color:#cccccc;color:#000000;border:1px solid #aaaaaa;}"
           "QLineEdit {background-color:#aaaaaa;color:#000000;border:none;selection-background-color:#0055aa;"
           "selection-color:#000000;}";
}

// Runs modally and returns the chosen path, or an empty string when the user cancels. A given
// sFile supplies both the start folder and the proposed name; without one the dialog picks its own
// start folder and the name stays empty.
QString fSaveFileName(QWidget* parent, const QString& sTitl, const QString& sFile, const QString& sType) {
    // Built here rather than by the library's one-call form, so that it can be given a sheet.
    const QFileInfo oInfo(sFile);
    QFileDialog oDial(parent, sTitl, sFile.isEmpty() ? QString() : oInfo.absolutePath(), sType);
    // The platform's own dialog would ignore the style sheet set below.
    oDial.setOption(QFileDialog::DontUseNativeDialog);
    oDial.setAcceptMode(QFileDialog::AcceptSave);
    oDial.setFileMode(QFileDialog::AnyFile);
    oDial.setStyleSheet(fStylFileDial());
    if (!sFile.isEmpty()) oDial.selectFile(oInfo.fileName());
    if (oDial.exec() != QDialog::Accepted) return QString();
    const QStringList sPick = oDial.selectedFiles();
    return sPick.isEmpty() ? QString() : sPick.first();
}

// ---- diaSkin ----

diaSkin::diaSkin(QWidget* parent, QFrame* menu, const QString& pTitl, int pWidt, int pHeig, int pLefx,
                 int pTopy)
    : QFrame(parent), parMen(menu) {
    parWin = parent;
    fSkinLimi(fDeskSize());
    // -1 stands for "compute it", so it cannot be asked for as a real coordinate. The vertical
    // place depends on where the control bar is at this moment; fRePosi works it out again later.
    const int iX = pLefx == -1 ? fCalcPosX(pWidt) : pLefx;
    const int iY = pTopy == -1 ? fCalcPosY(pHeig, menu) : pTopy;

    setStyleSheet(fStylFram());
    // Equal minimum and maximum sizes make the frame fixed, so the title and the close button
    // never need a new layout.
    setMinimumSize(pWidt, pHeig);
    setMaximumSize(pWidt, pHeig);
    setContentsMargins(0, 0, 0, 0);
    setCursor(Qt::ArrowCursor);
    setGeometry(iX, iY, pWidt, pHeig);

    labTitl = fSkinTitl(this, pTitl, pWidt);
    connect(fSkinClos(this, pWidt - 22), &QToolButton::clicked, this, &diaSkin::fGridClos);

    // The frame starts hidden, and its owner shows it once the contents are in.
    hide();
}

// Recomputes the place from the bar's present position and the current size, which also undoes any
// drag by the user.
void diaSkin::fRePosi() {
    move(fCalcPosX(frameGeometry().width()), fCalcPosY(frameGeometry().height(), parMen));
}

void diaSkin::fGridClos() {
    // The owner is told first, so it still sees the dialog as it was.
    emit sClosed();
    close();
}

// Taking the focus on a press is what brings later keys to keyPressEvent, where Escape closes and
// the others go to the main window.
void diaSkin::mousePressEvent(QMouseEvent* qe) {
    fSkinPres(qe, iCx, iCy);
    raise();
    setFocus();
}

void diaSkin::mouseMoveEvent(QMouseEvent* qe) {
    fSkinDragEven(this, qe);
}

void diaSkin::keyPressEvent(QKeyEvent* qe) {
    if (qe->key() == Qt::Key_Escape)
        fGridClos();
    else
        fKeySend(parWin, qe);
}

// ---- frameSkin, diaExitSkin, diaConfSkin ----

frameSkin::frameSkin(QWidget* parent, QFrame* menu, const QString& pTitl, int pWidt, int pHeig, int pLefx,
                     int pTopy, const QString& sBack, const QString& sLabe, const QString& sTitl)
    : QDialog(parent), parMen(menu) {
    parWin = parent;
    fSkinLimi(fDeskSize());
    const int iX = pLefx == -1 ? fCalcPosX(pWidt) : pLefx;
    const int iY = pTopy == -1 ? fCalcPosY(pHeig, menu) : pTopy;

    // Setting the parent again with window flags turns the dialog into a frameless top-level
    // window. It also hides the widget and resets its position, so it has to come before
    // setGeometry.
    setParent(parWin, Qt::Window | Qt::FramelessWindowHint);
    setModal(true);
    setMinimumSize(pWidt, pHeig);
    setMaximumSize(pWidt, pHeig);
    setContentsMargins(0, 0, 0, 0);
    setCursor(Qt::ArrowCursor);
    setGeometry(iX, iY, pWidt, pHeig);

    const QString sFami = fFaceFami();
    // sBack and sLabe are put in as colour values, while sTitl becomes the title label's own
    // sheet. The QLabel rule here also borders the labels a derived dialog adds.
    setStyleSheet("QDialog {font:normal 11px " + sFami + ";color:#ffffff;background-color:" + sBack +
                  ";border:1px solid #0055aa;border-radius:3px;}"
                  "QLabel {font:bold 11px " +
                  sFami + ";background-color:transparent;color:" + sLabe +
                  ";border:1px solid #0055aa;border-radius:3px;text-align:left;padding-left:5px;}"
                  "QPushButton {min-height:20px;max-height:20px;min-width:70px;max-width:90px;"
                  "background-color:#202020;color:#ffffff;border:1px solid #555555;border-radius:3px;"
                  "text-align:left;padding-left:2px;}"
                  "QPushButton:hover {border-color:#0055aa;}");

    labTitl = new QLabel(pTitl, this);
    labTitl->setStyleSheet(sTitl);
    labTitl->setMinimumSize(pWidt, 30);
    labTitl->move(0, 0);
}

void frameSkin::fRePosi() {
    move(fCalcPosX(frameGeometry().width()), fCalcPosY(frameGeometry().height(), parMen));
}

void frameSkin::mousePressEvent(QMouseEvent* qe) {
    fSkinPres(qe, iCx, iCy);
    raise();
    setFocus();
}

void frameSkin::mouseMoveEvent(QMouseEvent* qe) {
    fSkinDragEven(this, qe);
}

// The library's own dialog keys would reject on Escape and press the default button on Return.
void frameSkin::keyPressEvent(QKeyEvent* qe) {
    fKeySend(parWin, qe);
}

diaExitSkin::diaExitSkin(QWidget* parent, QFrame* menu, const QString& pTitl, int pWidt, int pHeig, int pLefx,
                         int pTopy)
    : frameSkin(parent, menu, pTitl, pWidt, pHeig, pLefx, pTopy, "#000000", "#0055aa", fStylTitl()) {
    // Only the exit dialog gets a close button from its constructor; the base class and the
    // confirmation dialog have none.
    connect(fSkinClos(this, pWidt - 22), &QToolButton::clicked, this, &diaExitSkin::fGridClos);
    hide();
}

// Escape takes the same way as the close button, so the owner hears sClosed in both cases.
void diaExitSkin::keyPressEvent(QKeyEvent* qe) {
    if (qe->key() == Qt::Key_Escape)
        fGridClos();
    else
        frameSkin::keyPressEvent(qe);
}

void diaExitSkin::fGridClos() {
    emit sClosed();
    close();
}

diaConfSkin::diaConfSkin(QWidget* parent, QFrame* menu, const QString& pTitl, int pWidt, int pHeig, int pLefx,
                         int pTopy)
    : frameSkin(parent, menu, pTitl, pWidt, pHeig, pLefx, pTopy, "#151515", "#ffffff",
                "font:bold;color:#ffffff;padding-left:10px;") {}

// The question must be answered: Escape is swallowed, not passed on.
void diaConfSkin::keyPressEvent(QKeyEvent* qe) {
    if (qe->key() != Qt::Key_Escape) frameSkin::keyPressEvent(qe);
}

// ---- grpSkin ----

grpSkin::grpSkin(QWidget* parent, int pWidt, int pHeig, int pLefx, int pTopy) : QFrame(parent) {
    setStyleSheet(
        fStylWrap("background-color:#222222;color:#ffffff;border:1px solid #222222;border-radius:3px;"));
    setMinimumSize(pWidt, pHeig);
    setMaximumSize(pWidt, pHeig);
    setContentsMargins(0, 0, 0, 0);
    setCursor(Qt::ArrowCursor);
    setGeometry(pLefx, pTopy, pWidt, pHeig);
    // A child created after its parent is already visible stays hidden until it is shown itself.
    show();
}

// ---- diaTextSkin, diaInfoSkin, diaHelpSkin ----

diaTextSkin::diaTextSkin(QWidget* parent, QFrame* menu, const QString& pTitl, int pWidt, int pHeig, int pLefx,
                         int pTopy, int iMini, int iMaxi, bool bRaiB)
    : QFrame(parent), parMen(menu), bRaiB(bRaiB) {
    parWin = parent;
    fSkinLimi(fDeskSize());
    // The width is fixed. The height is held between the two limits: with 164 and 308, a wanted
    // 120 becomes 164. The inner qMax keeps the range in order for qBound when iMaxi is below
    // iMini.
    iW = pWidt;
    // The record follows what the limits let the frame be.
    iH = qBound(iMini, pHeig, qMax(iMini, iMaxi));
    iX = pLefx == -1 ? fCalcPosX(iW) : pLefx;
    iY = pTopy == -1 ? fCalcPosY(iH, menu) : pTopy;

    // Must be set before the grips are made, since each takes it as its sheet; without it they
    // would inherit the frame's border and background.
    sStylBord = "border:none;background-color:transparent;";
    setStyleSheet(fStylFram());
    setMinimumSize(iW, iMini);
    setMaximumSize(iW, iMaxi);
    setContentsMargins(0, 0, 0, 0);
    setCursor(Qt::ArrowCursor);
    setGeometry(iX, iY, iW, iH);

    labTitl = fSkinTitl(this, pTitl, iW);
    connect(fSkinClos(this, iW - 22), &QToolButton::clicked, this, &diaTextSkin::fGridClos);

    const QCursor qVert = fSkinCurs(":/Imag/Darvo_size_vert.png", Qt::SizeVerCursor);
    // Makes one 5-pixel strip across the frame. It is only a cursor zone and a marker: the
    // resizing is done by the frame's own mouse handlers. raise() puts it above what exists so
    // far, the title strip included.
    auto fGrip = [this, &qVert](int iTopy) {
        auto* fra = new QFrame(this);
        fra->setFrameShape(QFrame::NoFrame);
        fra->setStyleSheet(sStylBord);
        fra->setCursor(qVert);
        fra->setGeometry(0, iTopy, iW, 5);
        fra->raise();
        return fra;
    };
    fraSizT = fGrip(0);
    fraSizB = fGrip(iH - 5);
    hide();
}

void diaTextSkin::fGridClos() {
    // The owner is told first, so it still sees the frame as it was.
    emit sClosed();
    close();
}

void diaTextSkin::mousePressEvent(QMouseEvent* qe) {
    // The grips take no press themselves, so it arrives here in frame coordinates.
    const int iPosY = qe->position().toPoint().y();
    // Both ends count, so the top zone is rows 0 to 5, and the bottom one starts at iH - 5. The
    // flags hold for the whole drag, until the next press decides again.
    bSizT = iPosY >= 0 && iPosY <= 5;
    bSizB = iPosY >= iH - 5 && iPosY <= iH;
    fSkinPres(qe, iCx, iCy);
}

// A press on an edge resizes and any other moves. The distance passed on is positive when the
// pointer went up. The pointer is recorded after each step, so every call carries just the newest
// movement.
void diaTextSkin::mouseMoveEvent(QMouseEvent* qe) {
    if (bSizT || bSizB) {
        const int iGlob = qe->globalPosition().toPoint().y();
        fGridSizeVert(bSizB, iCy - iGlob);
        fSkinPres(qe, iCx, iCy);
        return;
    }
    const QPoint qTo = fSkinDrag(qe, iCx, iCy, QPoint(iX, iY), QSize(iW, iH), iPr, iPb);
    iX = qTo.x();
    iY = qTo.y();
    move(iX, iY);
}

void diaTextSkin::keyPressEvent(QKeyEvent* qe) {
    if (qe->key() == Qt::Key_Escape)
        fGridClos();
    else
        fKeySend(parWin, qe);
}

void diaTextSkin::fGridSizeVert(bool pB, int pD) {
    // pD counts pixels upward: from 200 high, 10 up gives 190 at the bottom edge and 210 at the
    // top one. Growth then stops at the desktop: with iY 300 and iH 200, the top edge allows 499
    // at most, which puts iY at 1. The qMax with iH keeps that limit from turning growth into
    // shrinking.
    int h = qBound(minimumHeight(), pB ? iH - pD : iH + pD, maximumHeight());
    // The dragged edge stops at the desktop's edge, so the other one never moves.
    if (h > iH) h = qMax(iH, qMin(h, pB ? iPb - iY : iH + iY - 1));
    if (h == iH) return;
    const int iGrow = h - iH;
    // Dragging the top edge moves the frame up by what it grew, so the bottom edge stays where it
    // was.
    if (!pB) iY -= iGrow;
    iH = h;
    setGeometry(iX, iY, iW, iH);
    // The content keeps the gap its owner left below it.
    if (QWidget* wBody = fTextBody()) wBody->resize(wBody->width(), wBody->height() + iGrow);
    fGridSizeBord();
}

void diaTextSkin::fGridSizeBord() {
    // Only the bottom grip has to follow: the top one stays at 0 and the width never changes. With
    // bRaiB it is lifted again above siblings that were added after it and might cover it.
    fraSizB->setGeometry(0, iH - 5, iW, 5);
    if (bRaiB) fraSizB->raise();
}

diaInfoSkin::diaInfoSkin(QWidget* parent, QFrame* menu, const QString& pTitl, int pWidt, int pHeig, int pLefx,
                         int pTopy)
    // A frame made taller than 308 (a SubRip file's) may come back to the height it was made.
    : diaTextSkin(parent, menu, pTitl, pWidt, pHeig, pLefx, pTopy, 164, qMax(308, pHeig), false) {}

// Takes the first table that is a direct child, so a table nested deeper is never resized. It is
// null while the owner has added none, which fGridSizeVert checks for.
QWidget* diaInfoSkin::fTextBody() const {
    return findChild<QTableWidget*>(QString(), Qt::FindDirectChildrenOnly);
}

// The maximum is the height the frame is made with, so the help frame can be shrunk and brought
// back but not made taller than it was. The minimum is 236.
diaHelpSkin::diaHelpSkin(QWidget* parent, QFrame* menu, const QString& pTitl, int pWidt, int pHeig, int pLefx,
                         int pTopy)
    : diaTextSkin(parent, menu, pTitl, pWidt, pHeig, pLefx, pTopy, 236, pHeig, true) {}

QWidget* diaHelpSkin::fTextBody() const {
    return findChild<QTextEdit*>(QString(), Qt::FindDirectChildrenOnly);
}

// ---- messSkin ----

bool messSkin::fMess(QWidget* parent, QFrame* menu, const QString& sMess, const QString& sBut1,
                     const QString& sBut2) {
    parWin = parent;
    parMen = menu;
    bOk = false; // Escape answers like the second button
    QApplication::beep();
    const QString sFami = fFaceFami();

    // The bar character separates lines. Only the first five are used; the rest is dropped, and
    // empty parts stay as blank lines. "a| b||c" makes four lines, 72 pixels high.
    QStringList sPart = sMess.split('|', Qt::KeepEmptyParts).mid(0, 5);
    QString sWide;
    // The longest line is picked by its number of characters; only that one is measured in pixels
    // afterwards.
    for (QString& sLine : sPart) {
        sLine = sLine.trimmed();
        if (sLine.size() > sWide.size()) sWide = sLine;
    }
    const int iMesH = 18 * sPart.size();
    // QFont takes 11 as a point size while the sheet draws 11 pixels, so the measured width is
    // scaled down: 204 gives 163, made even to 164. An even width lets the margins on both sides
    // be halved exactly.
    int iMesW = int(QFontMetrics(QFont(sFami, 11, QFont::Normal, false)).horizontalAdvance(sWide) / 1.25);
    if (iMesW % 2 != 0) ++iMesW;
    // At least 180 wide, so that two buttons fit: they then run from 10 to 80 and from 97 to 167.
    // The 50 added to the height are 10 above the text, 10 between text and buttons, 20 for the
    // buttons and 10 below.
    const int iBoxW = qMax(iMesW + 20, 180);
    const int iBoxH = iMesH + 50;

    setParent(parWin, Qt::Window | Qt::FramelessWindowHint);
    setModal(true);
    setMinimumSize(iBoxW, iBoxH);
    setMaximumSize(iBoxW, iBoxH);
    setContentsMargins(0, 0, 0, 0);
    setCursor(Qt::ArrowCursor);
    const QString sFont = "font:normal 11px " + sFami + ";";
    setStyleSheet("QDialog {" + sFont +
                  "color:#000000;background-color:#151515;border:1px solid #33ff33;border-radius:3px;}"
                  "QLabel {" +
                  sFont +
                  "color:#000000;background-color:#33ff33;border:none;text-align:left;padding-left:5px;}"
                  "QPushButton {" +
                  sFont +
                  "height:20px;;width:70px;background-color:#202020;color:#ffffff;border:1px solid #555555;"
                  "border-radius:3px;text-align:left;padding-left:2px;}"
                  "QPushButton:hover {border-color:#cccccc;}");

    // Created first, so it lies under the message and the buttons. The inset of one pixel leaves
    // the dialog's border visible around the coloured face.
    auto* labBack = new QLabel(this);
    labBack->setGeometry(1, 1, iBoxW - 2, iBoxH - 2);

    labMess = new QLabel(sPart.join('\n'), this);
    labMess->setGeometry((iBoxW - iMesW) / 2, 10, iMesW, iMesH);
    labMess->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    labMess->setWordWrap(false);

    const bool bTwo = !sBut2.isEmpty();
    bY = new QPushButton(QIcon(":/Imag/Darvo_okok.png"), sBut1, this);
    bY->setIconSize(QSize(16, 16));
    bY->setGeometry(bTwo ? iBoxW / 2 - 80 : iBoxW / 2 - 35, iBoxH - 30, 70, 20);
    bY->setFocus();
    connect(bY, &QPushButton::clicked, this, &messSkin::fButY);
    if (bTwo) {
        // The focus goes to the second button, so Enter gives the cautious answer.
        bN = new QPushButton(QIcon(":/Imag/Darvo_canc.png"), sBut2, this);
        bN->setIconSize(QSize(16, 16));
        bN->setGeometry(iBoxW / 2 + 7, iBoxH - 30, 70, 20);
        bN->setFocus();
        connect(bN, &QPushButton::clicked, this, &messSkin::fButN);
    }

    move(fCalcPosX(iBoxW), fCalcPosY(iBoxH, parMen));
    // Blocks until one of the buttons or Escape ends the dialog. The result of exec is not used,
    // since both buttons end with 0; the answer is in bOk.
    exec();
    return bOk;
}

void messSkin::fButY() {
    bOk = true;
    done(0);
}

void messSkin::fButN() {
    bOk = false;
    done(0);
}

// ---- pickers ----

namespace {

// A dialog's own confirm or cancel button in the look of the skinned dialogs; sFont goes in
// front of the style where the dialog's font is not the frame's.
void fPickButt(QPushButton* but, const QString& sText, const QString& sIcon,
               const QString& sFont = QString()) {
    // fPickRole returns null when the dialog has no button of that role, and then there is nothing
    // to style.
    if (!but) return;
    but->setText(sText);
    but->setIcon(QIcon(sIcon));
    but->setIconSize(QSize(16, 16));
    but->setStyleSheet(
        sFont + "height:20px;width:70px;background-color:#151515;color:#ffffff;border:1px solid #0055aa;"
                "border-radius:3px;text-align:left;padding-left:2px;");
}

// By role rather than by creation order: the box is where a dialog keeps its confirm and cancel
// buttons, whatever else it creates before them.
QPushButton* fPickRole(QDialog* dia, QDialogButtonBox::ButtonRole eRole) {
    // Searches the dialog's first button box and returns the first button of that role. The cast
    // gives null for one that is not a push button.
    if (auto* pBox = dia->findChild<QDialogButtonBox*>())
        for (QAbstractButton* but : pBox->buttons())
            if (pBox->buttonRole(but) == eRole) return qobject_cast<QPushButton*>(but);
    return nullptr;
}

} // namespace

pickSkin::pickSkin(QWidget* parent, QFrame* menu, const QString& pTitl, int pWidt, int pHeig,
                   const QString& sStyl)
    : QFrame(parent), parMen(menu) {
    parWin = parent;
    fSkinLimi(fDeskSize());
    // Once closed, the picker deletes itself, so the owner must drop its pointer on the closing or
    // picking signal. Qt defers the deletion to the event loop, so a signal emitted right after
    // close() still comes from a live object.
    setAttribute(Qt::WA_DeleteOnClose);
    setStyleSheet(sStyl);
    setMinimumSize(pWidt, pHeig);
    setMaximumSize(pWidt, pHeig);
    setContentsMargins(0, 0, 0, 0);
    setCursor(Qt::ArrowCursor);
    setGeometry(fCalcPosX(pWidt), fCalcPosY(pHeig, menu), pWidt, pHeig);
    labTitl = fSkinTitl(this, pTitl, pWidt);
    butClos = fSkinClos(this, pWidt - 22);
    connect(butClos, &QToolButton::clicked, this, &pickSkin::fGridClos);
}

// Called last by the derived constructors, after their style sheets are set, because the minimum
// size asked for below depends on them.
void pickSkin::fPickShow(QDialog* dia) {
    diaPick = dia;
    dia->setCursor(Qt::ArrowCursor);
    // This library's colour dialog needs more room than the frame's own size: the frame grows
    // rather than cut off the dialog's confirm and cancel buttons.
    dia->ensurePolished();
    const QSize qMini = dia->minimumSizeHint();
    // The frame adds a pixel on each side, the 30-pixel title above and a pixel below. A dialog
    // that needs 540 by 360 in a 500 by 380 frame makes it 542 by 391, and the frame is centred
    // again.
    const int iW = qMax(width(), qMini.width() + 2);
    const int iH = qMax(height(), qMini.height() + 31);
    if (iW != width() || iH != height()) {
        setMinimumSize(iW, iH);
        setMaximumSize(iW, iH);
        setGeometry(fCalcPosX(iW), fCalcPosY(iH, parMen), iW, iH);
        labTitl->resize(iW, labTitl->height());
        butClos->move(iW - 22, butClos->y());
    }
    dia->setFixedSize(iW - 2, iH - 31);
    dia->move(1, 30);
    // The dialog's own cancel button and its Escape end in a rejection, which closes the frame
    // along with it.
    connect(dia, &QDialog::rejected, this, &pickSkin::fGridClos);
    dia->show();
    show();
    raise();
    setFocus();
}

// True on the first call only, and the caller that gets it emits its signal. So either sClosed or
// the chosen value goes out, never both, whatever order the closing events come in.
bool pickSkin::fPickClos() {
    if (bDone) return false;
    bDone = true;
    // Closing a visible dialog rejects it, which comes back here; bDone makes that a no-op.
    if (diaPick) diaPick->close();
    close();
    return true;
}

// Reached from the close button, from Escape and from the dialog's rejection. The signal follows
// the closing here, while diaSkin::fGridClos emits it first.
void pickSkin::fGridClos() {
    if (fPickClos()) emit sClosed();
}

void pickSkin::mousePressEvent(QMouseEvent* qe) {
    fSkinPres(qe, iCx, iCy);
    raise();
    setFocus();
}

void pickSkin::keyPressEvent(QKeyEvent* qe) {
    if (qe->key() == Qt::Key_Escape)
        fGridClos();
    else
        fKeySend(parWin, qe);
}

diaColoSkin::diaColoSkin(QWidget* parent, QFrame* menu, const QString& pTitl, const QString& pColo)
    : pickSkin(parent, menu, pTitl, 500, 380, fStylFram()) {
    diaColo = new QColorDialog(this);
    // A dialog is a window of its own by default; the SubWindow flag embeds it in the frame, where
    // move(1, 30) counts from the frame's corner.
    diaColo->setWindowFlags(Qt::SubWindow);
    diaColo->setOption(QColorDialog::DontUseNativeDialog);
    diaColo->setCurrentColor(QColor(pColo));
    connect(diaColo, &QColorDialog::colorSelected, this, &diaColoSkin::fColorGet);

    // Besides its confirm and cancel buttons the dialog has "Add to custom" and, in this library
    // version, a screen colour picker before it: both get the dimmed look.
    const QString sDimm =
        "height:20px;width:90px;background-color:#151515;color:#555555;border:none;padding-left:2px;";
    // The confirm and cancel buttons are looked up first, so that the loop can skip them. butCust
    // ends up as the last remaining button, which is why the screen picker coming earlier does not
    // take its text.
    QPushButton* butOkok = fPickRole(diaColo, QDialogButtonBox::AcceptRole);
    QPushButton* butCanc = fPickRole(diaColo, QDialogButtonBox::RejectRole);
    QPushButton* butCust = nullptr;
    for (QPushButton* but : diaColo->findChildren<QPushButton*>()) {
        if (but == butOkok || but == butCanc) continue;
        but->setIconSize(QSize(0, 0));
        but->setStyleSheet(sDimm);
        butCust = but;
    }
    if (butCust) butCust->setText("Add to custom");
    fPickButt(butOkok, "Confirm", ":/Imag/Darvo_okok.png");
    fPickButt(butCanc, "Cancel", ":/Imag/Darvo_canc.png");

    diaColo->setStyleSheet(
        "QColorDialog {background-color:#151515;border:none;}"
        "QWidget {border:none;}"
        "QLabel {background-color:#151515;}"
        "QSpinBox {height:24px;color:#ffffff;border:1px solid #777777;background-color:#eeeeee;"
        "color:#000000;}"
        "QFocusFrame {border:1px solid #eeeeee;}");
    fPickShow(diaColo);
}

// The colour comes by value, so it outlives the closing of the dialog. When the picker is already
// closing, the choice is dropped.
void diaColoSkin::fColorGet(QColor qColo) {
    if (fPickClos()) emit sColorGet(qColo);
}

void diaColoSkin::mouseMoveEvent(QMouseEvent* qe) {
    fSkinDragEven(this, qe);
}

diaFontSkin::diaFontSkin(QWidget* parent, QFrame* menu, const QString& pTitl, const QFont& pFont)
    : pickSkin(parent, menu, pTitl, 505, 395,
               "background-color:#151515;color:#ffffff;border:1px solid #0055aa;border-radius:3px;") {
    // This frame's sheet, unlike the colour picker's, names no font, so the font goes into each
    // rule and in front of the button styles.
    const QString sFont = "font:normal 11px " + fFaceFami() + ";";
    diaFont = new QFontDialog(this);
    diaFont->setOption(QFontDialog::DontUseNativeDialog);
    diaFont->setWindowFlags(Qt::SubWindow);
    diaFont->setSizeGripEnabled(false);
    diaFont->setCurrentFont(pFont);
    connect(diaFont, &QFontDialog::fontSelected, this, &diaFontSkin::fFontGet);

    fPickButt(fPickRole(diaFont, QDialogButtonBox::AcceptRole), "Confirm", ":/Imag/Darvo_okok.png", sFont);
    fPickButt(fPickRole(diaFont, QDialogButtonBox::RejectRole), "Cancel", ":/Imag/Darvo_canc.png", sFont);

    diaFont->setStyleSheet(
        "QFontDialog {background-color:#151515;border:none;}"
        "QWidget {border:none;}"
        "QLabel {" +
        sFont +
        "background-color:#151515;}"
        "QGroupBox {margin-top:7px;border:1px solid #555555;}"
        "QGroupBox::title {" +
        sFont +
        "subcontrol-origin:margin;subcontrol-position:top left;border:none;}"
        "QComboBox {" +
        sFont +
        "background-color:#cccccc;color:#000000;border:none;}"
        "QComboBox:editable {background-color:#aaaaaa;color:#000000;border:1px solid #555555;}"
        "QComboBox:!editable {background-color:#aaaaaa;color:#000000;border:none;}"
        "QComboBox QAbstractItemView {selection-background-color:#aaaaaa;color:#000000;border:none;}"
        "QAbstractScrollArea {" +
        sFont +
        "background-color:#cccccc;color:#000000;border:1px solid #aaaaaa;}"
        "QLineEdit {background-color:#aaaaaa;color:#000000;border:none;selection-background-color:#0055aa;"
        "selection-color:#000000;}");
    fPickShow(diaFont);
}

void diaFontSkin::fFontGet(QFont qFont) {
    if (fPickClos()) emit sFontGet(qFont);
}

void diaFontSkin::mouseMoveEvent(QMouseEvent* qe) {
    fSkinDragEven(this, qe);
}

// ---- file picker ----

diaFileSkin::diaFileSkin(QWidget* parent, QFrame* menu, const QString& pTitl, const QString& pFold,
                         const QString& pFile, const QString& pType)
    : diaSkin(parent, menu, pTitl, 642, 307, -1, -1) {
    const int iW = 642;
    // diaSkin on its own only hides when closed; this picker is made for one use and deletes
    // itself.
    setAttribute(Qt::WA_DeleteOnClose);

    // An empty start folder is the process's current folder.
    diaFile = new QFileDialog(this, QString(), QString(), "Supported (*.srt *.txt)");
    diaFile->setOption(QFileDialog::DontUseNativeDialog);
    diaFile->setWindowFlags(Qt::SubWindow);
    // pFold, pFile and pType are the captions of the dialog's three fields, not a start folder, a
    // file name or a filter.
    diaFile->setLabelText(QFileDialog::LookIn, pFold);
    diaFile->setLabelText(QFileDialog::FileName, pFile);
    diaFile->setLabelText(QFileDialog::FileType, pType);
    // These two captions only hold until the buttons have been found by role; they are set again
    // below.
    diaFile->setLabelText(QFileDialog::Accept, "Ouvrir");
    diaFile->setLabelText(QFileDialog::Reject, "Abandon");
    diaFile->setSizeGripEnabled(false);
    diaFile->setCursor(Qt::ArrowCursor);
    diaFile->setFileMode(QFileDialog::ExistingFile);
    diaFile->setViewMode(QFileDialog::Detail);
    diaFile->setAcceptMode(QFileDialog::AcceptOpen);
    diaFile->move(1, 30);
    // The frame is 642 by 307, so 640 by 276 leaves a pixel on each side and at the bottom, under
    // the 30-pixel title.
    diaFile->setFixedSize(iW - 2, 276);
    connect(diaFile, &QFileDialog::fileSelected, this, &diaFileSkin::fFileGet);
    connect(diaFile, &QFileDialog::rejected, this, &diaFileSkin::fGridClos);

    butOkok = fPickRole(diaFile, QDialogButtonBox::AcceptRole);
    fPickButt(butOkok, "Confirm", ":/Imag/Darvo_okok.png");
    fPickButt(fPickRole(diaFile, QDialogButtonBox::RejectRole), "Cancel", ":/Imag/Darvo_canc.png");
    // The dialog writes its accept label on the button again whenever the selection changes;
    // as labels, the new texts stay.
    diaFile->setLabelText(QFileDialog::Accept, "Confirm");
    diaFile->setLabelText(QFileDialog::Reject, "Cancel");
    // But a folder in the name field makes it write its own "Open": put back before it is drawn.
    if (butOkok) butOkok->installEventFilter(this);

    diaFile->setStyleSheet(fStylFileDial());

    diaFile->show();
    show();
    raise();
    // The name field takes the keys: a name typed there must not step or hide the display.
    // Keys that reach the frame itself still go on to the main window.
    ediName = diaFile->findChild<QLineEdit*>("fileNameEdit");
    // The field is found by the object name Qt gives it inside the dialog. If it is not there, the
    // frame takes the focus, and the keys go on to the main window as in the other frames.
    if (ediName) {
        ediName->installEventFilter(this);
        ediName->setFocus();
    } else {
        setFocus();
    }
}

bool diaFileSkin::eventFilter(QObject* obj, QEvent* qe) {
    // The field eats every key but Escape; the open command pressed again must still close the picker.
    if (obj == ediName && qe->type() == QEvent::KeyPress) {
        const auto* qKey = static_cast<QKeyEvent*>(qe);
        // The modifiers must be exactly Ctrl, so Ctrl+Shift+O still goes to the field. Returning
        // true keeps the forwarded key from reaching the field as well.
        if (qKey->key() == Qt::Key_O && qKey->modifiers() == Qt::ControlModifier) {
            fKeySend(parWin, qKey);
            return true;
        }
    }
    // Changing the text asks for another paint, and the comparison ends that: the next paint finds
    // "Confirm" and changes nothing. The event itself still goes on to the button through the base
    // class.
    if (obj == butOkok && qe->type() == QEvent::Paint && butOkok->text() != QLatin1String("Confirm"))
        butOkok->setText("Confirm");
    return diaSkin::eventFilter(obj, qe);
}

diaFileSkin::~diaFileSkin() = default;

// Does what pickSkin::fPickClos does, for a class that derives from diaSkin: only the first call
// gets true. The constructor always creates diaFile, so it needs no null check here.
bool diaFileSkin::fFileClos() {
    if (bDone) return false;
    bDone = true;
    // Closing a visible dialog rejects it, which comes back here; bDone makes that a no-op.
    diaFile->close();
    close();
    return true;
}

void diaFileSkin::fGridClos() {
    if (fFileClos()) emit sClosed();
}

// Setting bDone inside fFileClos before the dialog closes keeps a picked file from being reported
// as sClosed too.
void diaFileSkin::fFileGet(const QString& sFile) {
    if (fFileClos()) emit sFileGet(sFile);
}

void diaFileSkin::mouseMoveEvent(QMouseEvent* qe) {
    fSkinDragEven(this, qe);
}
