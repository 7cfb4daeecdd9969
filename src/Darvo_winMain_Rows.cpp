/**
 * @brief Title display: the line records, the display frame's layout and the drawing of a title line.
 */
#include "Darvo_diaButt.h"
#include "Darvo_diaGrid.h"
#include "Darvo_diaSkin.h"
#include "Darvo_fileText.h"
#include "Darvo_titlScre.h"
#include "Darvo_winMain.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QRadioButton>
#include <QSpinBox>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolButton>

namespace {

// The key of a widest line: its measured width / 1.1, truncated.
int fRowsWidtKey(int iPixels) {
    return int(iPixels / 1.1);
}

} // namespace

winMain::objRows& winMain::fRowsLine(int iR) {
    switch (iR) {
    case 0:
        return objRow0;
    case 2:
        return objRow2;
    case 3:
        return objRow3;
    case 4:
        return objRow4;
    default:
        return objRow1;
    }
}

QLabel* winMain::fRowsLabe(int iR) const {
    switch (iR) {
    case 2:
        return texRow2;
    case 3:
        return texRow3;
    case 4:
        return texRow4;
    default:
        return texRow1;
    }
}

void winMain::fRowsCrea() {
    gRowsFont = QFont(gSystFontFami, 22, QFont::Normal, false);
    gRowsBack = "#000000";
    gRowsColo = "#ffffff";

    objRow0 = objRows();
    objRow0.show = true;
    objRow0.font = gRowsFont;
    objRow0.colB = QColor(gRowsBack);
    objRow0.colF = QColor(gRowsColo);
    objRow0.colO = QColor(gOutlColo);
    objRow0.widt = objWind.widt - 2;
    objRow0.heig = objRowsHeig.val0;
    objRow0.spac = objRowsSpac.val0;
    objRow0.savH = 30;
    objRow0.savS = 0;
    objRow0.hori = 0;
    objRow0.vert = 0;
    objRow0.outl = objRowsOutl.val0;
    objRow0.rota = objRowsRota.dbas;

    fRowsBase(1, 0);
    fRowsBase(2, 30);
    fRowsBase(3, 60);
    fRowsBase(4, 90);

    fraRows = new rowSkin(winWind, objWind.basW, objRow4.y + objRow4.heig);
    if (fraMenu) fraRows->stackUnder(fraMenu);
    connect(fraRows, &rowSkin::sMoved, this, &winMain::fRowsStatMove);
    connect(fraRows, &rowSkin::sMoved, this, &winMain::fRowsTextSeen);
    fTestRowsCrea();

    QLabel** aLabe[4] = {&texRow1, &texRow2, &texRow3, &texRow4};
    for (int n = 1; n <= 4; ++n) {
        const objRows& oRow = fRowsLine(n);
        QLabel* lab = new QLabel(fraRows);
        lab->setGeometry(oRow.x, oRow.y, oRow.widt, oRow.heig);
        lab->setStyleSheet("border:none;");
        *aLabe[n - 1] = lab;
    }

    butRowsCent = new QToolButton(winWind);
    butRowsCent->setIcon(QIcon(":/Imag/Darvo_cent.png"));
    butRowsCent->setIconSize(QSize(16, 16));
    butRowsCent->setStyleSheet("background-color:transparent;border:none;");
    butRowsCent->setContentsMargins(0, 0, 0, 0);
    butRowsCent->setAutoRepeat(false);
    butRowsCent->setGeometry(0, 0, 16, 16);
    butRowsCent->hide();

    gRowsHcen = objWind.midW;
    gRowsVcen = 61;
    // Paint the empty lines at once, so the display shows its background and not the label style.
    fRowsTextForm();
}

void winMain::fRowsBase(int iR, int iY) {
    objRows& oRow = fRowsLine(iR);
    oRow.text = objRow0.text;
    oRow.show = objRow0.show;
    oRow.font = objRow0.font;
    oRow.colB = objRow0.colB;
    oRow.colF = objRow0.colF;
    oRow.colO = objRow0.colO;
    oRow.widt = objRow0.widt;
    oRow.heig = objRow0.heig;
    oRow.savH = objRow0.savH;
    oRow.hori = objRow0.hori;
    oRow.vert = objRow0.vert;
    oRow.outl = objRow0.outl;
    oRow.rota = objRow0.rota;
    oRow.spac = iR < 4 ? objRow0.spac : 0;
    oRow.savS = iR < 4 ? objRow0.savS : 0;
    oRow.x = 0;
    oRow.y = iY;
}

void winMain::fRowsFramCent() {
    gRowsHcen = fraRows->iX + fraRows->iW / 2;
    gRowsVcen = fraRows->iY + fraRows->iH / 2;
    butRowsCent->move(gRowsHcen - 8, gRowsVcen - 8);
}

void winMain::fRowsAdapt() {
    if (objRow1.show) texRow1->setGeometry(objRow1.x, objRow1.y, objRow1.widt, objRow1.heig);
    int iLow = 0;
    for (int n = 2; n <= 4; ++n) {
        objRows& oRow = fRowsLine(n);
        if (!oRow.show) continue;
        // A hidden line above keeps its last y with height and spacing 0, so this one starts there.
        const objRows& oAbov = fRowsLine(n - 1);
        oRow.y = oAbov.y + oAbov.heig + oAbov.spac;
        fRowsLabe(n)->setGeometry(oRow.x, oRow.y, oRow.widt, oRow.heig);
        iLow = n;
    }
    if (iLow > 0) {
        // Down to the lowest shown line; a line's left (its x) has no say in the height.
        const objRows& oLow = fRowsLine(iLow);
        fraRows->iH = oLow.y + oLow.heig;
    } else {
        fraRows->iH = objRow1.heig;
    }
    fRowsFramPosi();
    fRowsTextForm();
}

void winMain::fRowsFramPosi() {
    // Built-in settings keep the display centred and inside the screen; a settings file keeps
    // its stored corner, so the display grows to the right and downwards.
    if (gConf == 0) {
        rowSkin* fra = fraRows;
        // Both edges are placed from the centre before either push, so pushing one axis
        // does not move the centre of the other.
        fra->iX = gRowsHcen - fra->iW / 2;
        fra->iY = gRowsVcen - fra->iH / 2;
        if (fra->iX <= 0) fra->iX = 1;
        if (fra->iX + fra->iW >= objWind.widt) fra->iX = objWind.widt - fra->iW - 1;
        if (fra->iY <= 0) fra->iY = 1;
        if (fra->iY + fra->iH >= objWind.heig) fra->iY = objWind.heig - fra->iH - 1;
    }
    fRowsFramCent();
    fRowsFram();
}

void winMain::fRowsFram() {
    fraRows->setGeometry(fraRows->iX, fraRows->iY, fraRows->iW, fraRows->iH);
    fRowsTextSeen();
    fRowsStat();
}

void winMain::fRowsFramInit() {
    if (gConf != 0) return;
    fraRows->iW = gFileMaxiLeng[0];
    fraRows->iH = objRow4.y + objRow4.heig;
    fraRows->iX = gRowsHcen - fraRows->iW / 2;
    fraRows->iY = gRowsVcen - fraRows->iH / 2;
    fRowsFramPosi();
}

void winMain::fRowsChck() {
    QRadioButton* aRadi[4] = {radShedSho1, radShedSho2, radShedSho3, radShedSho4};
    for (QRadioButton* rad : aRadi)
        if (rad) rad->setChecked(false);
    const int iNumb = objRowsNumb.valu;
    if (aRadi[0] && iNumb > 0) aRadi[0]->setChecked(true);
    if (aRadi[1] && iNumb > 1) aRadi[1]->setChecked(true);
    if (aRadi[2] && iNumb > 2) aRadi[2]->setChecked(true);
    if (aRadi[3] && iNumb == 4) aRadi[3]->setChecked(true);
}

void winMain::fRowsNumb() {
    for (int n = 1; n <= 4; ++n) fRowsLine(n).show = gGridCols >= n;
    fRowsNumbAdap();
    if (gGridShow) fGridInit();
}

void winMain::fRowsNumbAdap() {
    QRadioButton* aRadi[4] = {radShedSho1, radShedSho2, radShedSho3, radShedSho4};
    QSpinBox* aHeig[4] = {spiShedHei1, spiShedHei2, spiShedHei3, spiShedHei4};
    QSpinBox* aSpac[4] = {spiShedSpa1, spiShedSpa2, spiShedSpa3, nullptr};
    QFrame* aHide[4] = {fraShedHid1, fraShedHid2, fraShedHid3, fraShedHid4};
    for (int n = 1; n <= 4; ++n) {
        objRows& oRow = fRowsLine(n);
        if (QRadioButton* rad = aRadi[n - 1]) {
            const bool bOld = rad->blockSignals(true);
            rad->setChecked(oRow.show);
            rad->blockSignals(bOld);
        }
        fRowsLabe(n)->setVisible(oRow.show);
        if (oRow.show) {
            objRowsNumb.valu = n;
            if (oRow.heig < objRow0.heig) oRow.heig = objRow0.heig;
            if (n < 4) oRow.spac = oRow.savS;
        } else {
            if (oRow.heig != 0) {
                oRow.savH = oRow.heig;
                if (n < 4) oRow.savS = oRow.spac;
            }
            oRow.heig = 0;
            if (n < 4) oRow.spac = 0;
        }
        fSpinQuie(aHeig[n - 1], oRow.heig);
        fSpinQuie(aSpac[n - 1], oRow.spac);
        if (QFrame* fra = aHide[n - 1]) {
            fra->setVisible(!oRow.show);
            if (!oRow.show) {
                const int iX = 249 + 90 * (n - 1);
                if (gGridCols >= n)
                    fra->setGeometry(iX, 48, 73, 185);
                else
                    fra->setGeometry(iX, 28, 73, 205);
            }
        }
    }
    // A hidden grid is being filled: its layout comes once the rows are in.
    if (gGridShow) fGridInitRows();
    fRowsAdapt();
}

void winMain::fRowsFontChan(int iShed) {
    fRowsHeigCalc(iShed);
    fRowsWidtCalc();
    fRowsAdapt();
}

void winMain::fRowsHeigCalc(int iShed) {
    const int iHone = qMin(int(2 * gRowsFont.pointSize() / 1.3), objRowsHeig.maxi);
    QRadioButton* aRadi[4] = {radShedSho1, radShedSho2, radShedSho3, radShedSho4};
    if (iShed == 0) {
        objRow0.heig = iHone;
        for (int n = 1; n <= 4; ++n) {
            // Until the settings window exists, its "shown" buttons mirror the show flags.
            const bool bShow = aRadi[n - 1] ? aRadi[n - 1]->isChecked() : fRowsLine(n).show;
            if (bShow) fRowsLine(n).heig = iHone;
        }
    } else if (iShed >= 1 && iShed <= 4) {
        fRowsLine(iShed).heig = iHone;
    }
    objRowsHeig.valu = iHone;
}

int winMain::fRowsWidtKeep(int iPixels) const {
    int iW = fRowsWidtKey(iPixels);
    if (iW % 2 != 0) iW += 1;
    if (iW < objRowsWidt.mini) iW = objRowsWidt.mini;
    return iW;
}

void winMain::fRowsWidtCalc() {
    QFont qMeas = gRowsFont;
    for (int n = 0; n <= 4; ++n)
        if (fRowsLine(n).font.pointSize() > qMeas.pointSize()) qMeas = fRowsLine(n).font;
    const QFontMetrics qMetr(qMeas);
    // Measured again as stored, a line can change places or come to nothing (a text file's "<<i>>"
    // is stored as an empty italic line): the entries are ranked again, so the record stays in order.
    int aPixe[9] = {};
    for (int i = 0; i < 9; ++i) {
        if (gFileMaxiColo[i] < 3 || !griText) continue; // an empty entry names no line column
        const QTableWidgetItem* pItem = griText->item(gFileMaxiRows[i], gFileMaxiColo[i]);
        if (pItem) aPixe[i] = fFileWidt(qMetr, fGridTextClean(pItem->text()));
    }
    int aEntr[5][9]; // the entries as they were, but for their keys
    int* aTabl[5] = {gFileMaxiGrid, gFileMaxiChar, gFileMaxiRows, gFileMaxiColo, gFileMaxiLine};
    for (int t = 0; t < 5; ++t)
        for (int i = 0; i < 9; ++i) {
            aEntr[t][i] = aTabl[t][i];
            aTabl[t][i] = 0;
        }
    for (int& iKey : gFileMaxiLeng) iKey = 0;
    int iWide = 0;
    for (int i = 0; i < 9; ++i) {
        if (aPixe[i] <= 0) continue;
        fFileTextRank(aEntr[0][i], aPixe[i], aEntr[1][i], aEntr[2][i], aEntr[4][i], aEntr[3][i]);
        iWide = qMax(iWide, aPixe[i]);
    }
    int iW = fRowsWidtKeep(iWide);
    if (iW > objWind.basW && !gWarn) {
        iW = objWind.basW;
        fMessNote("msgFontWideMess");
    }
    fraRows->iW = iW;
    for (int n = 0; n <= 4; ++n) fRowsLine(n).widt = iW;
}

void winMain::fRowsInit() {
    butRowsCent->hide();
    if (gGridShow) return;
    if (gSettShow) {
        const QString sLine = fL("fRowsInit");
        for (int n = 1; n <= 4; ++n)
            fRowsLine(n).text = sLine + QString(" %1 - ").arg(n) + sLine + QString(" %1").arg(n);
        if (gSecoText) objRow2.text = sLine + " 2 / " + sLine + " 1";
        if (gSecoItal) objRow2.text = "<i>" + objRow2.text + "</i>";
        gRowsDisp = -1;
    } else {
        fRowsClear();
    }
    fRowsFram();
    fRowsTextForm();
    fRowsShow(1);
}

void winMain::fRowsClear() {
    for (int n = 1; n <= 4; ++n) fRowsLine(n).text.clear();
    gRowsDisp = -1;
    fRowsTextForm();
}

void winMain::fRowsTextSet(const QString& s1, const QString& s2, const QString& s3, const QString& s4) {
    QString t1 = s1;
    QString t2;
    if (gGridCols > 1) {
        t2 = s2;
        if (gSecoText && t2.isEmpty()) {
            t2 = t1;
            t1.clear();
        }
        if (gSecoItal) {
            // A second line already in italics is drawn upright instead.
            if (t2.contains("<i>"))
                t2.remove("<i>").remove("</i>");
            else
                t2 = "<i>" + t2 + "</i>";
        }
    }
    objRow1.text = t1;
    if (gGridCols > 1) objRow2.text = t2;
    if (gGridCols > 2) objRow3.text = s3;
    if (gGridCols > 3) objRow4.text = s4;
    fRowsTextForm();
}

void winMain::fRowsTextForm() {
    for (int n = 1; n <= 4; ++n) fRowsTextDraw(n);
    fRowsDispAnno();
}

winMain::objDisp winMain::fRowsDisp() const {
    objDisp oDisp;
    oDisp.iRows = gRowsDisp;
    oDisp.bShow = fraRows && !fraRows->isHidden();
    oDisp.bHeld = titlCtrl && titlCtrl->fHeld();
    const objRows* aRows[4] = {&objRow1, &objRow2, &objRow3, &objRow4};
    for (int n = 0; n < 4; ++n) {
        oDisp.aText[n] = aRows[n]->text;
        oDisp.aLine[n] = aRows[n]->show && n < objRowsNumb.valu;
    }
    return oDisp;
}

void winMain::fRowsDispAnno() {
    emit sDispChan(fRowsDisp());
}

QRect winMain::fRowsSeen(int iR) const {
    const QLabel* lab = fRowsLabe(iR);
    QRect rSeen = lab->rect();
    // Each widget up to the screen's background cuts off what lies outside it.
    QPoint qOffs = lab->pos();
    for (const QWidget* pPare = lab->parentWidget(); pPare; pPare = pPare->parentWidget()) {
        rSeen &= pPare->rect().translated(-qOffs);
        if (pPare == winWind || pPare->isWindow()) break;
        qOffs += pPare->pos();
    }
    return rSeen;
}

void winMain::fRowsTextSeen() {
    for (int n = 1; n <= 4; ++n) {
        const QLabel* lab = fRowsLabe(n);
        const QRect rSeen = fRowsLine(n).show ? fRowsSeen(n) : QRect();
        const bool bDraw = !lab->pixmap().isNull();
        if (rSeen.isEmpty() ? bDraw : !bDraw || lab->contentsRect() != rSeen) fRowsTextDraw(n);
    }
    fRowsDispAnno();
}

void winMain::fRowsTextDraw(int iR) {
    if (iR < 1 || iR > 4) iR = 1;
    QLabel* lab = fRowsLabe(iR);
    const objRows& oRow = fRowsLine(iR);
    const int w = lab->width();
    const int h = lab->height();
    // Only the part on the screen is painted: a label as wide as a line of a million characters
    // would otherwise take gigabytes. A hidden line paints nothing at all.
    const QRect rSeen = oRow.show ? fRowsSeen(iR) : QRect();
    if (rSeen.isEmpty()) {
        lab->setPixmap(QPixmap());
        lab->setContentsMargins(0, 0, 0, 0);
        return;
    }
    // The picture sits where its part of the label is.
    lab->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lab->setContentsMargins(rSeen.left(), rSeen.top(), w - 1 - rSeen.right(), h - 1 - rSeen.bottom());

    QString sHead = "<body><style>body{border:none;background-color:transparent;}p{border:none;";
    sHead += QString("color:%1;").arg(oRow.colF.name());
    sHead += QString("font-family:%1;").arg(oRow.font.family());
    sHead += QString("font-size:%1px;").arg(oRow.font.pointSize());
    if (oRow.font.weight() > QFont::Normal) sHead += "font-weight:bold;";
    if (oRow.font.italic()) sHead += "font-style:italic;";
    if (oRow.font.underline()) sHead += "text-decoration:underline;";
    sHead += "}</style>";
    if (oRow.hori < 0)
        sHead += "<p align=left>";
    else if (oRow.hori == 0)
        sHead += "<p align=center>";
    else
        sHead += "<p align=right>";
    const QString sHtml = sHead + oRow.text + "</p>";

    QPixmap pPict(rSeen.size());
    pPict.fill(oRow.colB);
    QPainter qPain(&pPict);
    qPain.setRenderHint(QPainter::Antialiasing);
    qPain.setRenderHint(QPainter::TextAntialiasing);
    qPain.translate(-rSeen.topLeft());

    auto fDocu = [&](QTextDocument& doc) {
        doc.setDocumentMargin(0);
        doc.setPageSize(QSizeF(w, h));
        doc.setTextWidth(w);
        doc.setHtml(sHtml);
    };
    QTextDocument qDocu;
    fDocu(qDocu);

    // The laid-out height of the text; the paginated size would always be the page height.
    const qreal dDocH = qDocu.documentLayout()->blockBoundingRect(qDocu.lastBlock()).bottom();
    if (oRow.vert == 0)
        qPain.translate(QPointF(0, h / 2 - dDocH / 2));
    else if (oRow.vert < 0)
        qPain.translate(QPointF(0, h - dDocH));

    if (oRow.rota != 0.0) {
        qPain.translate(w / 2, h / 2);
        qPain.rotate(oRow.rota);
        qPain.translate(-(w / 2), -(h / 2));
    }

    // The picture's own area in the text's coordinates: the glyphs beyond it are not drawn.
    const QRectF qClip = qPain.worldTransform().inverted().mapRect(QRectF(pPict.rect()));
    if (oRow.outl != 0) {
        // The stroke is drawn first so the plain text covers its inner half.
        QTextDocument qOutl;
        fDocu(qOutl);
        QTextCharFormat qForm;
        qForm.setTextOutline(QPen(QBrush(oRow.colO), oRow.outl, Qt::SolidLine));
        QTextCursor qCurs(&qOutl);
        qCurs.select(QTextCursor::Document);
        qCurs.mergeCharFormat(qForm);
        qOutl.drawContents(&qPain, qClip);
    }
    qDocu.drawContents(&qPain, qClip);
    qPain.end();
    lab->setPixmap(pPict);
}

void winMain::fRowsShow(int iShow) {
    int sShow = iShow;
    if (iShow == -1) sShow = fraRows->isHidden() ? 1 : 0;
    fraRows->setVisible(sShow == 1);
    if (butRoll)
        butRoll->setIcon(QIcon(sShow == 1 ? ":/Imag/Darvo_roll_open.png" : ":/Imag/Darvo_roll_clos.png"));
    fRowsDispAnno();
}

void winMain::fRowsShowSlot() {
    fRowsShow(-1);
}
