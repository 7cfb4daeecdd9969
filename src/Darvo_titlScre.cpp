/**
 * @brief Titles screen: which screen shows the titles, remembered per computer, followed as screens
 * come and go; the preview and hold on the operator's side.
 */
#include "Darvo_titlScre.h"

#include "Darvo_diaGrid.h"
#include "Darvo_diaSkin.h"
#include "Darvo_titlPrev.h"
#include "Darvo_titlWind.h"
#include "Darvo_winMain.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QSettings>
#include <QTextDocumentFragment>
#include <QTimer>

namespace {

bool fIdenSame(const objScreIden& a, const objScreIden& b) {
    return a.sName == b.sName && a.sManu == b.sManu && a.sMode == b.sMode && a.sSeri == b.sSeri;
}

std::vector<objScreIden> fScreList() {
    std::vector<objScreIden> aScre;
    for (const QScreen* pScre : QGuiApplication::screens()) aScre.push_back(titlScre::fIdenOf(pScre));
    return aScre;
}

// The choice is the computer's, not a title file's: the user's own settings, beside nothing else.
const char* const kSettGrou = "titlesScreen";

} // namespace

int fScreFind(const std::vector<objScreIden>& aScre, const objScreIden& oIden) {
    if (oIden.fEmpty()) return -1;
    for (size_t i = 0; i < aScre.size(); ++i)
        if (fIdenSame(aScre[i], oIden)) return int(i);
    // The same monitor on another output: only a serial number tells two alike apart.
    if (oIden.sSeri.isEmpty()) return -1;
    for (size_t i = 0; i < aScre.size(); ++i)
        if (aScre[i].sSeri == oIden.sSeri && aScre[i].sManu == oIden.sManu && aScre[i].sMode == oIden.sMode)
            return int(i);
    return -1;
}

int fScreNext(int iCount, int iPrim, int iCurr) {
    if (iCount <= 1 || iPrim < 0 || iPrim >= iCount) return iPrim;
    // The round without the primary, which comes first and last.
    std::vector<int> aRoun;
    aRoun.push_back(iPrim);
    for (int i = 0; i < iCount; ++i)
        if (i != iPrim) aRoun.push_back(i);
    for (size_t i = 0; i < aRoun.size(); ++i)
        if (aRoun[i] == iCurr) return aRoun[(i + 1) % aRoun.size()];
    return aRoun[1];
}

int fScrePick(const std::vector<objScreIden>& aScre, const QString& sArgu) {
    const QString sName = sArgu.trimmed();
    if (sName.isEmpty()) return -1;
    for (size_t i = 0; i < aScre.size(); ++i)
        if (aScre[i].sName == sName) return int(i);
    for (size_t i = 0; i < aScre.size(); ++i)
        if (aScre[i].sName.compare(sName, Qt::CaseInsensitive) == 0) return int(i);
    bool bNumb = false;
    const int iNumb = sName.toInt(&bNumb);
    if (bNumb && iNumb >= 1 && iNumb <= int(aScre.size())) return iNumb - 1;
    return -1;
}

titlScre::titlScre(winMain& w) : QObject(&w), w(w) {
    tmrNote = new QTimer(this);
    tmrNote->setSingleShot(true);
    tmrNote->setInterval(3000);
    connect(tmrNote, &QTimer::timeout, this, [this] {
        if (labNote) labNote->hide();
    });
    connect(qGuiApp, &QGuiApplication::screenAdded, this, &titlScre::fScreAdde);
    connect(qGuiApp, &QGuiApplication::screenRemoved, this, &titlScre::fScreRemo);
    connect(&w, &winMain::sDispChan, this, &titlScre::fAnno);
    oIden = fIdenRead();
    if (QScreen* pFind = fFind()) fMove(pFind);
}

titlScre::~titlScre() = default;

objScreIden titlScre::fIdenOf(const QScreen* pScre) {
    objScreIden oIden;
    if (!pScre) return oIden;
    oIden.sName = pScre->name();
    oIden.sManu = pScre->manufacturer();
    oIden.sMode = pScre->model();
    oIden.sSeri = pScre->serialNumber();
    oIden.rGeom = pScre->geometry();
    return oIden;
}

objScreIden titlScre::fIdenRead() {
    QSettings oSett("darvo", "darvo");
    oSett.beginGroup(kSettGrou);
    objScreIden oIden;
    oIden.sName = oSett.value("name").toString();
    oIden.sManu = oSett.value("manufacturer").toString();
    oIden.sMode = oSett.value("model").toString();
    oIden.sSeri = oSett.value("serial").toString();
    return oIden;
}

void titlScre::fIdenWrit(const objScreIden& oIden) {
    // A failure to write only means the choice is not found again next time.
    QSettings oSett("darvo", "darvo");
    oSett.beginGroup(kSettGrou);
    if (oIden.fEmpty()) {
        oSett.remove("");
        return;
    }
    oSett.setValue("name", oIden.sName);
    oSett.setValue("manufacturer", oIden.sManu);
    oSett.setValue("model", oIden.sMode);
    oSett.setValue("serial", oIden.sSeri);
}

QScreen* titlScre::fFind() const {
    const int iFind = fScreFind(fScreList(), oIden);
    const QList<QScreen*> aList = QGuiApplication::screens();
    if (iFind < 0 || iFind >= aList.size()) return nullptr;
    QScreen* pFind = aList[iFind];
    return pFind == QGuiApplication::primaryScreen() ? nullptr : pFind;
}

void titlScre::fMove(QScreen* pNew) {
    if (pNew == QGuiApplication::primaryScreen()) pNew = nullptr;
    // A held picture belongs to the screen it was taken on.
    if (bHeld) {
        fHoldFree();
        bHeld = false;
    }
    if (pScre) disconnect(pScre, nullptr, this, nullptr);
    pScre = pNew;
    if (pNew) {
        if (!wTitl) {
            wTitl = new titlWind(&w);
            wPrev = new titlPrev(w.winWind, wTitl);
        }
        connect(pNew, &QScreen::geometryChanged, this, &titlScre::fScreGeom);
        // Should a screen go without its removal being told, the titles come back all the same.
        connect(pNew, &QObject::destroyed, this, [this] {
            if (wTitl && wTitl->isVisible()) fMove(nullptr);
        });
        wTitl->fStyl(w.winWind->styleSheet());
        wTitl->fCove(pNew);
        wTitl->show();
        w.fTitlMove(wTitl, pNew->geometry().size());
        wPrev->fPlac(QSize(w.objOper.widt, w.objOper.heig), pNew->geometry().size());
        if (w.fraMenu) wPrev->stackUnder(w.fraMenu);
        wPrev->show();
    } else {
        if (wTitl) {
            wTitl->hide();
            wPrev->hide();
        }
        w.fTitlMove(w.winWind, QSize(w.objOper.widt, w.objOper.heig));
    }
    w.fRowsDispAnno();
}

void titlScre::fNext() {
    const QList<QScreen*> aList = QGuiApplication::screens();
    QScreen* pPrim = QGuiApplication::primaryScreen();
    if (aList.size() < 2 || !pPrim) {
        // Where the jump label is, over the bar: the display may be in the audience's sight.
        QPoint qCent = w.fraMenu ? w.fraMenu->geometry().center() : QPoint(w.objOper.midW, w.objOper.midH);
        if (w.labJump && w.labJump->isVisible())
            qCent = w.labJump->mapTo(w.winWind, w.labJump->rect().center());
        fNote(w.fL("fTitlOnly"), qCent);
        return;
    }
    const int iPrim = int(aList.indexOf(pPrim));
    const int iCurr = pScre ? int(aList.indexOf(pScre.data())) : iPrim;
    QScreen* pNext = aList[fScreNext(int(aList.size()), iPrim, iCurr)];
    oIden = pNext == pPrim ? objScreIden() : fIdenOf(pNext);
    fIdenWrit(oIden);
    fMove(pNext);
    // In the display's place on the operator's screen: the preview, or the display itself.
    const QPoint qCent = wPrev && pScre ? wPrev->geometry().topLeft() + wPrev->fPict().center()
                                        : QPoint(w.gRowsHcen, w.gRowsVcen);
    fNote(w.fL("fTitlScre").arg(pNext->name()), qCent);
}

bool titlScre::fPick(const QString& sArgu) {
    const int iPick = fScrePick(fScreList(), sArgu);
    const QList<QScreen*> aList = QGuiApplication::screens();
    if (iPick < 0 || iPick >= aList.size()) return false;
    QScreen* pPick = aList[iPick];
    oIden = pPick == QGuiApplication::primaryScreen() ? objScreIden() : fIdenOf(pPick);
    fMove(pPick);
    return true;
}

void titlScre::fHold() {
    bHeld = !bHeld;
    if (!bHeld) {
        fHoldFree();
    } else if (wTitl && pScre) {
        wTitl->fHold(true);
    } else if (rowSkin* fra = w.fraRows) {
        // One screen: a frozen copy just over the display, whatever moves under it.
        labHold = new QLabel(fra->parentWidget());
        labHold->setAttribute(Qt::WA_TransparentForMouseEvents);
        labHold->setGeometry(fra->geometry());
        if (fra->isHidden())
            labHold->setStyleSheet("border:none;background-color:" + w.gWindBack + ";");
        else
            labHold->setPixmap(fra->grab());
        labHold->show();
        labHold->stackUnder(fra);
        fra->stackUnder(labHold);
    }
    w.fRowsDispAnno();
}

void titlScre::fHoldFree() {
    if (wTitl) wTitl->fHold(false);
    delete labHold;
    labHold = nullptr;
}

void titlScre::fScreAdde(QScreen* pAdde) {
    Q_UNUSED(pAdde);
    if (pScre || oIden.fEmpty()) return;
    if (QScreen* pFind = fFind()) fMove(pFind);
}

void titlScre::fScreRemo(QScreen* pRemo) {
    // The show goes on on the operator's screen, the choice kept for when the screen comes back.
    // The operator's screen gone, the titles screen is the primary now: the titles give it way, or
    // they would cover the grid, the bar and every dialog with no key to bring them back.
    if (pRemo == pScre.data() || pScre.data() == QGuiApplication::primaryScreen() ||
        (pScre.isNull() && wTitl && wTitl->isVisible()))
        fMove(nullptr);
}

void titlScre::fScreGeom() {
    if (pScre) fMove(pScre);
}

void titlScre::fAnno() {
    if (!pScre || !wTitl) return;
    wTitl->fStyl(w.winWind->styleSheet());
    QString sNext;
    if (w.gGridShow && w.griText) {
        // A title on display: the one after the empty line; an empty display: the one the step shows.
        int iRows = w.gRowsDisp + 1;
        if (w.gRowsDisp < 0) {
            const int iCurr = w.griText->currentRow();
            iRows = w.gManu && iCurr <= 0 ? 1 : w.gShowButt ? iCurr + 1 : w.gRows;
        }
        if (iRows >= 1 && iRows < w.gRowsMaxi) {
            QStringList aLine;
            for (int iC = 3; iC <= 6; ++iC) {
                // As the display reads it: rich text, whose unknown tags (cues) show nothing.
                const QString sLine =
                    QTextDocumentFragment::fromHtml(w.griText->fCellText(iRows, iC)).toPlainText().trimmed();
                if (!sLine.isEmpty()) aLine << sLine;
            }
            sNext = aLine.join(" / ");
        }
    }
    wPrev->fText(sNext, bHeld ? w.fL("fTitlHeld") : QString());
    wPrev->fRepa();
}

void titlScre::fNote(const QString& sText, QPoint qCent) {
    if (!w.winWind) return;
    if (!labNote) {
        labNote = new QLabel(w.winWind);
        labNote->setAlignment(Qt::AlignCenter);
        labNote->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    labNote->setStyleSheet(w.gPulsStyl);
    labNote->setText(sText);
    labNote->adjustSize();
    labNote->resize(labNote->width() + 12, 20);
    const int iX =
        qBound(1, qCent.x() - labNote->width() / 2, qMax(1, w.objOper.widt - labNote->width() - 1));
    const int iY =
        qBound(1, qCent.y() - labNote->height() / 2, qMax(1, w.objOper.heig - labNote->height() - 1));
    labNote->move(iX, iY);
    labNote->show();
    labNote->raise();
    tmrNote->start();
}
