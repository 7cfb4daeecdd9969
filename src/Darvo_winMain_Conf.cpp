/**
 * @brief Settings files: the format, reading, writing, and the choice of settings when a title file opens.
 */
#include "Darvo_diaButt.h"
#include "Darvo_diaGrid.h"
#include "Darvo_diaSkin.h"
#include "Darvo_fileSave.h"
#include "Darvo_fileText.h"
#include "Darvo_winMain.h"

#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <cmath>
#include <iterator>

namespace {

/// One key as the writer writes it: its name (a suffix in the line blocks), kind and comment.
/// Kinds: i integer, b boolean, c colour, f font family, d decimal, t text kept as read.
struct objConfKey {
    const char* sKey;
    char cKind;
    const char* sComm;
};

const objConfKey aConfHead[] = {
    {"Cent-H", 'i', "center left"},
    {"Cent-V", 'i', "center top"},
    {"Grid-H", 'i', "grid frame height"},
    {"Grid-W", 'i', "grid frame width"},
    {"Grid-X", 'i', "grid frame left"},
    {"Grid-Y", 'i', "grid frame top"},
    {"GridFontFami", 'f', "grid font"},
    {"GridFontSize", 'i', "grid font size"},
    {"JumpBase", 'd', "jump base (1/10 sec.)"},
    {"Lang", 'i', "0=english,1=other (from Darvo_Lang.txt)"},
    {"MenuLink", 'b', "menu linked to grid"},
    {"Menu-H", 'i', "menu height"},
    {"Menu-W", 'i', "menu width"},
    {"Menu-X", 'i', "menu left"},
    {"Menu-Y", 'i', "menu top"},
};

// The first line's comment names its line: "line N background color".
const objConfKey aConfRows[] = {
    {"BackColo", 'c', nullptr},
    {"FontItal", 'b', "     font italic"},
    {"FontName", 'f', "     font"},
    {"FontSize", 'i', "     font size"},
    {"FontWeig", 'i', "     font weight"},
    {"Heig", 'i', "     height"},
    {"Hori", 'i', "     alignment hori. (left=-1,center=0,right=1)"},
    {"Outl", 'i', "     outline thickness"},
    {"OutlColo", 'c', "     outline color"},
    {"Rota", 'd', "     rotation"},
    {"Show", 'b', "     shown"},
    {"Spac", 'i', "     spacing"},
    {"TextColo", 'c', "     text colour"},
    {"Vert", 'i', "     alignment vert. (top=1,center=0,bottom=-1)"},
    {"Widt", 'i', "     width"},
    {"-X", 'i', "     left (always 0)"},
    {"-Y", 'i', "     top"},
};

const objConfKey aConfTail[] = {
    {"RowsHone", 'i', "height of one line"},
    {"RowsNumb", 'i', "number of lines (min=1,max=4)"},
    {"RowsSpac", 'i', "space between lines"},
    {"Rows-H", 'i', "display frame height"},
    {"Rows-W", 'i', "display frame width"},
    {"Rows-X", 'i', "display frame left"},
    {"Rows-Y", 'i', "display frame top"},
    {"TextSecoItal", 'b', "Second text line in italic"},
    {"TextSecoText", 'b', "Single text line displayed on second line"},
    {"WindBack", 't', "screen background color"},
};

/// A line key split: its record (0 to 4) and suffix; false when sKey is no line key.
bool fConfRowsKey(const QString& sKey, int& iN, QString& sSuff) {
    if (sKey.size() < 5 || !sKey.startsWith(QLatin1String("Row")) || sKey[3] < u'0' || sKey[3] > u'4')
        return false;
    iN = sKey[3].unicode() - u'0';
    sSuff = sKey.mid(4);
    return true;
}

/// The kind of a known key, 0 for an unknown one.
char fConfKind(const QString& sKey) {
    int iN = 0;
    QString sSuff;
    if (fConfRowsKey(sKey, iN, sSuff)) {
        for (const objConfKey& o : aConfRows)
            if (sSuff == QLatin1String(o.sKey)) return o.cKind;
        return 0;
    }
    for (const objConfKey& o : aConfHead)
        if (sKey == QLatin1String(o.sKey)) return o.cKind;
    for (const objConfKey& o : aConfTail)
        if (sKey == QLatin1String(o.sKey)) return o.cKind;
    return 0;
}

// Settings files keep the old 0..99 weight scale; between its anchors the scales map linearly, so
// every old value has a weight of its own and comes back unchanged.
const int aWeigOld[] = {0, 12, 25, 50, 57, 63, 75, 81, 87, 99};
const int aWeigNew[] = {100, 200, 300, 400, 500, 600, 700, 800, 900, 1000};

int fConfWeig(int iFrom, const int* aFrom, const int* aTo) {
    const int iLast = int(std::size(aWeigOld)) - 1;
    iFrom = qBound(aFrom[0], iFrom, aFrom[iLast]);
    int k = 0;
    while (k < iLast - 1 && iFrom > aFrom[k + 1]) ++k;
    const double dPart = double(iFrom - aFrom[k]) / (aFrom[k + 1] - aFrom[k]);
    return int(std::lround(aTo[k] + dPart * (aTo[k + 1] - aTo[k])));
}

int fConfWeigNew(int iOld) {
    return fConfWeig(iOld, aWeigOld, aWeigNew);
}

int fConfWeigOld(int iNew) {
    return fConfWeig(iNew, aWeigNew, aWeigOld);
}

QString fConfBool(bool b) {
    return b ? QStringLiteral("true") : QStringLiteral("false");
}

QString fConfRota(double d) {
    return QString::number(d, 'g', 6);
}

// No screen is this large; the bound keeps a damaged file's sums of positions within an int.
constexpr int kConfGeom = 32767;

int fConfGeom(int iV) {
    return qBound(-kConfGeom, iV, kConfGeom);
}

int fConfSize(int iV) {
    return qBound(0, iV, kConfGeom);
}

/// A place computed for a negative value: iRoom / iPart, but not negative, since a negative value
/// read back would be computed again, from other sizes. A frame larger than the screen starts at its edge.
int fConfAuto(int iRoom, int iPart) {
    return qMax(0, iRoom / iPart);
}

/// A font family cut to kConfFamiMaxi characters, never in the middle of a character.
QString fConfFamiCut(const QString& sFami) {
    if (sFami.size() <= winMain::kConfFamiMaxi) return sFami;
    const qsizetype iKeep =
        winMain::kConfFamiMaxi - (sFami.at(winMain::kConfFamiMaxi - 1).isHighSurrogate() ? 1 : 0);
    return sFami.left(iKeep);
}

/// A colour value: exactly "#" and six hexadecimal digits, else the fallback.
QString fConfColo(const QString& sValu, const QString& sBack) {
    return sValu.size() == 7 && sValu[0] == u'#' && QColor(sValu).isValid() ? sValu : sBack;
}

/// Whether the value read and the value kept mean the same for a key of kind cKind.
bool fConfSame(char cKind, const QString& sRead, const QString& sKept) {
    bool bOk = false;
    switch (cKind) {
    case 'i': {
        const int iRead = sRead.toInt(&bOk);
        return bOk && iRead == sKept.toInt();
    }
    case 'd': {
        const double dRead = sRead.toDouble(&bOk);
        return bOk && dRead == sKept.toDouble();
    }
    case 'c':
        return fConfColo(sRead, QString()) == sRead && QColor(sRead) == QColor(sKept);
    default:
        return sRead == sKept;
    }
}

/// The value of a line key's suffix in record o, as the writer writes it; empty for no suffix.
QString fConfRowsValu(const winMain::objRows& o, const QString& sSuff) {
    if (sSuff == QLatin1String("BackColo")) return o.colB.name();
    if (sSuff == QLatin1String("FontItal")) return fConfBool(o.font.italic());
    if (sSuff == QLatin1String("FontName")) return o.font.family();
    if (sSuff == QLatin1String("FontSize")) return QString::number(o.font.pointSize());
    if (sSuff == QLatin1String("FontWeig")) return QString::number(fConfWeigOld(o.font.weight()));
    if (sSuff == QLatin1String("Heig")) return QString::number(o.heig);
    if (sSuff == QLatin1String("Hori")) return QString::number(o.hori);
    if (sSuff == QLatin1String("Outl")) return QString::number(o.outl);
    if (sSuff == QLatin1String("OutlColo")) return o.colO.name();
    if (sSuff == QLatin1String("Rota")) return fConfRota(o.rota);
    if (sSuff == QLatin1String("Show")) return fConfBool(o.show);
    if (sSuff == QLatin1String("Spac")) return QString::number(o.spac);
    if (sSuff == QLatin1String("TextColo")) return o.colF.name();
    if (sSuff == QLatin1String("Vert")) return QString::number(o.vert);
    if (sSuff == QLatin1String("Widt")) return QString::number(o.widt);
    if (sSuff == QLatin1String("-X")) return QString::number(o.x);
    if (sSuff == QLatin1String("-Y")) return QString::number(o.y);
    return QString();
}

/// The 17 lines of block iN, from record o.
QString fConfWritBloc(int iN, const winMain::objRows& o) {
    QString sText;
    for (const objConfKey& oKey : aConfRows) {
        const QString sComm = oKey.sComm ? QString(oKey.sComm) : QString("line %1 background color").arg(iN);
        sText += winMain::fConfWritLine(
            QString("Row%1%2=").arg(iN).arg(QLatin1String(oKey.sKey)) + fConfRowsValu(o, oKey.sKey), sComm);
    }
    return sText;
}

} // namespace

// ---- paths ----

QString winMain::fConfPathFile(const QString& sTitl) {
    return fFilePathBesi(sTitl, ".cfg");
}

QString winMain::fConfPath(int iConf) const {
    switch (iConf) {
    case 1:
        return gHome + "darvo.cfg";
    case 2:
        return fConfPathFile(gFile);
    default:
        return QStringLiteral(":/Help/Darvo_Default.cfg");
    }
}

// ---- reading ----

void winMain::fConfRead() {
    fConfReadFile(fConfPath(gConf));
}

QString winMain::fConfReadFile(const QString& sPath) {
    gConfNote.clear();
    gConfWarn = false;
    QByteArray aByte;
    // A settings file is only read when it is a regular file of sane size: a pipe would never end.
    const QString sSize = fL("FileProbSizeSmal");
    const QString sFail =
        sPath.isEmpty() ? fL("FileProbKindMess") : fFileBytes(sPath, aByte, kConfByteMaxi, sSize);
    if (sFail.isEmpty()) {
        fConfReadData(aByte);
        return sFail;
    }
    // A missing file is the usual case of no settings; one the guard refuses is named.
    if (!sPath.isEmpty() && (sFail == sSize || sFail == fL("FileProbKindMess")))
        fMessShow(fL("FileProbWarnMess") + QString("|%1|%2").arg(sPath, sFail), fL("butOkOk"));
    return sFail;
}

void winMain::fConfReadData(const QByteArray& aByte) {
    gConfNote.clear();
    gConfWarn = false;
    QString sText = QString::fromUtf8(aByte);
    if (sText.startsWith(QChar(0xFEFF))) sText.remove(0, 1);
    // Lines end as a title file's may: LF, CR LF or a lone CR.
    qsizetype iFrom = 0;
    QStringView sLine;
    for (int iLine = 0; fFileLineNext(sText, iFrom, sLine); ++iLine) {
        const QString sTidy = fFileLineForm(sLine.toString(), false);
        if (sTidy.isEmpty()) continue;
        const QString sNote = QString("line %1: ").arg(iLine + 1);
        const qsizetype iEqua = sTidy.indexOf(u'=');
        if (iEqua < 0) {
            if (!sTidy.startsWith(u'\'')) gConfNote << sNote + sTidy.left(40) + ": no '=', skipped";
            continue;
        }
        // The value lies between the first "=" and the next, cut at the first apostrophe.
        const QString sKey = sTidy.left(iEqua).trimmed();
        const qsizetype iNext = sTidy.indexOf(u'=', iEqua + 1);
        QStringView sRest = QStringView(sTidy).mid(iEqua + 1, iNext < 0 ? -1 : iNext - iEqua - 1);
        const qsizetype iApos = sRest.indexOf(u'\'');
        const QString sValu = (iApos < 0 ? sRest : sRest.left(iApos)).trimmed().toString();
        const objConfTake eTake = fConfConf(sKey, sValu);
        const QString sSaid = sNote + sKey + "=" + sValu;
        if (eTake == objConfTake::Ignore) {
            gConfNote << sSaid + ": ignored";
            continue;
        }
        const QString sKept = fConfValu(sKey);
        if (eTake == objConfTake::Refuse) {
            gConfNote << sSaid + ": refused, kept " + sKept;
            gConfWarn = true;
        } else if (!fConfSame(fConfKind(sKey), sValu, sKept)) {
            gConfNote << sSaid + ": changed to " + sKept;
            gConfWarn = true;
        }
    }
    fConfSprd();
}

QString winMain::fConfFami(const QString& sValu) {
    if (sValu == QLatin1String("?")) return gSystFontFami;
    // The line's tidying is one pass; done until it stays put, the family written reads back the same.
    // No family is longer than kConfFamiMaxi: a longer one only slows every drawing of a title.
    QString sFami = fConfFamiCut(sValu);
    for (int i = 0; i < 64; ++i) {
        const QString sNext = fConfFamiCut(fFileLineForm(sFami, false));
        if (sNext == sFami) break;
        sFami = sNext;
    }
    return sFami;
}

winMain::objConfTake winMain::fConfConf(const QString& pVari, const QString& pValu) {
    const int iV = pValu.toInt();
    const bool bV = pValu == QLatin1String("true");
    const auto fPick = [&](int iMini, int iMaxi, int iElse) { return iV < iMini || iV > iMaxi ? iElse : iV; };

    int iN = 0;
    QString sSuff;
    if (fConfRowsKey(pVari, iN, sSuff)) {
        objRows& oRow = fRowsLine(iN);
        if (sSuff == QLatin1String("BackColo")) {
            oRow.colB = QColor(fConfColo(pValu, gRowsBack));
        } else if (sSuff == QLatin1String("FontItal")) {
            oRow.font.setItalic(bV);
        } else if (sSuff == QLatin1String("FontName")) {
            oRow.font.setFamily(fConfFami(pValu));
        } else if (sSuff == QLatin1String("FontSize")) {
            // Nothing can draw a size of 0 or less, and a huge one would only stall the drawing.
            if (iV <= 0 || iV > 500) return objConfTake::Refuse;
            oRow.font.setPointSize(iV);
        } else if (sSuff == QLatin1String("FontWeig")) {
            oRow.font.setWeight(QFont::Weight(fConfWeigNew(qBound(0, iV, 99))));
        } else if (sSuff == QLatin1String("Heig")) {
            oRow.heig = oRow.savH = fPick(objRowsHeig.mini, objRowsHeig.maxi, objRowsHeig.val0);
        } else if (sSuff == QLatin1String("Hori")) {
            oRow.hori = iV;
        } else if (sSuff == QLatin1String("Outl")) {
            oRow.outl = qBound(objRowsOutl.mini, iV, objRowsOutl.maxi);
        } else if (sSuff == QLatin1String("OutlColo")) {
            oRow.colO = QColor(fConfColo(pValu, gOutlColo));
        } else if (sSuff == QLatin1String("Rota")) {
            const double dV = pValu.toDouble();
            // Any finite angle draws (more than a turn is kept as written); NaN or infinity would not.
            if (!std::isfinite(dV)) return objConfTake::Refuse;
            // Kept as the writer can write it, so a file read twice gives the same angle.
            oRow.rota = fConfRota(dV).toDouble();
        } else if (sSuff == QLatin1String("Show")) {
            oRow.show = bV;
            QRadioButton* aRadi[5] = {nullptr, radShedSho1, radShedSho2, radShedSho3, radShedSho4};
            if (QRadioButton* rad = aRadi[iN]) {
                const bool bOld = rad->blockSignals(true);
                rad->setChecked(bV);
                rad->blockSignals(bOld);
            }
        } else if (sSuff == QLatin1String("Spac")) {
            // Nothing lies below line 4.
            if (iN == 4) return objConfTake::Ignore;
            oRow.spac = oRow.savS = fPick(objRowsSpac.mini, objRowsSpac.maxi, objRowsSpac.val0);
        } else if (sSuff == QLatin1String("TextColo")) {
            oRow.colF = QColor(fConfColo(pValu, gRowsColo));
        } else if (sSuff == QLatin1String("Vert")) {
            oRow.vert = iV;
        } else if (sSuff == QLatin1String("Widt")) {
            oRow.widt = fPick(objRowsWidt.mini, objWind.basW, objWind.basW);
        } else if (sSuff == QLatin1String("-X")) {
            oRow.x = fConfGeom(iV);
        } else if (sSuff == QLatin1String("-Y")) {
            oRow.y = fConfGeom(iV);
        } else {
            return objConfTake::Ignore;
        }
        return objConfTake::Take;
    }

    if (pVari == QLatin1String("Grid-H")) {
        diaGrid->iH = fConfSize(iV);
    } else if (pVari == QLatin1String("Grid-W")) {
        diaGrid->iW = fConfSize(iV);
    } else if (pVari == QLatin1String("Grid-X")) {
        diaGrid->iX = iV < 0 ? fConfAuto(objOper.widt - diaGrid->iW, 2) : fConfGeom(iV);
    } else if (pVari == QLatin1String("Grid-Y")) {
        diaGrid->iY = iV < 0 ? fConfAuto(objOper.heig - fraMenu->iH - diaGrid->iH, 1) : fConfGeom(iV);
    } else if (pVari == QLatin1String("GridFontFami")) {
        gGridFont.setFamily(fConfFami(pValu));
    } else if (pVari == QLatin1String("GridFontSize")) {
        gGridFont.setPointSize(qBound(6, iV, 72));
    } else if (pVari == QLatin1String("JumpBase")) {
        // The jump step box's own range and step: a file cannot make the timer jump by 5 s.
        const double dV = pValu.toDouble();
        gJumpBase =
            std::isfinite(dV) ? qBound(1, int(std::lround(qBound(0.0, dV, 1.0) * 10)), 10) / 10.0 : 0.1;
    } else if (pVari == QLatin1String("Lang")) {
        gLang = fPick(0, 1, 0);
    } else if (pVari == QLatin1String("MenuLink")) {
        diaGrid->bLink = bV;
        // Before the first title file is chosen the bar stays free.
        if (!g1rst) fraMenu->bLink = bV;
        if (butGridLink)
            butGridLink->setIcon(QIcon(bV ? ":/Imag/Darvo_link_none.png" : ":/Imag/Darvo_link_done.png"));
    } else if (pVari == QLatin1String("Menu-H")) {
        fraMenu->iH = fConfSize(iV);
        fraMenu->resize(fraMenu->iW, fraMenu->iH);
    } else if (pVari == QLatin1String("Menu-W")) {
        // Under the built-in or general settings the bar takes the width of its own buttons.
        if (!gWork && (gConf == 0 || gConf == 1)) {
            fMenuAdapt(0);
            return objConfTake::Ignore;
        }
        if (gWork && gConf == 1) {
            fMenuAdapt(gSrtx ? 2 : 1);
            return objConfTake::Ignore;
        }
        fraMenu->iW = fConfSize(iV);
        fraMenu->resize(fraMenu->iW, fraMenu->iH);
    } else if (pVari == QLatin1String("Menu-X")) {
        fraMenu->iX =
            iV < 0 || gConf == 0 || gConf == 1 ? fConfAuto(objOper.widt - fraMenu->iW, 2) : fConfGeom(iV);
    } else if (pVari == QLatin1String("Menu-Y")) {
        fraMenu->iY = iV < 0 ? fConfAuto(objOper.heig - fraMenu->iH, 1) : fConfGeom(iV);
    } else if (pVari == QLatin1String("RowsHone")) {
        objRowsHeig.valu = fPick(objRowsHeig.mini, objRowsHeig.maxi, objRowsHeig.val0);
    } else if (pVari == QLatin1String("RowsNumb")) {
        objRowsNumb.valu = fPick(objRowsNumb.mini, objRowsNumb.maxi, objRowsNumb.val0);
    } else if (pVari == QLatin1String("RowsSpac")) {
        objRowsSpac.valu = fPick(objRowsSpac.mini, objRowsSpac.maxi, objRowsSpac.val0);
    } else if (pVari == QLatin1String("Rows-H")) {
        fraRows->iH = fConfSize(iV);
    } else if (pVari == QLatin1String("Rows-W")) {
        fraRows->iW = fPick(objRowsWidt.mini, objWind.basW, objWind.basW);
    } else if (pVari == QLatin1String("Rows-X")) {
        fraRows->iX = fConfGeom(iV);
    } else if (pVari == QLatin1String("Rows-Y")) {
        fraRows->iY = fConfGeom(iV);
    } else if (pVari == QLatin1String("TextSecoItal")) {
        gSecoItal = bV;
    } else if (pVari == QLatin1String("TextSecoText")) {
        gSecoText = bV;
    } else if (pVari == QLatin1String("WindBack")) {
        gWindBack = fConfColo(pValu, "#000000");
    } else if (pVari == QLatin1String("test")) {
        if (gQuie) return objConfTake::Ignore;
        QMessageBox::information(
            this, "test", QString("objRow1.spac %1, objRow2.spac %2").arg(objRow1.spac).arg(objRow2.spac));
        return objConfTake::Ignore;
    } else {
        // Unknown keys, and the display centre, which follows from the frame.
        return objConfTake::Ignore;
    }
    return objConfTake::Take;
}

void winMain::fConfSprd() {
    if (gLang == 1) fLAll();
    if (!gLogo) fWindBack();
    gRowsFont = objRow0.font;
    // The grid font read gives the rows the height the font picker would.
    fGridRowsHeigSet();
    fRowsFramCent();
    fRowsAdapt();
    fraMenu->move(fraMenu->iX, fraMenu->iY);
    diaGrid->setGeometry(diaGrid->iX, diaGrid->iY, diaGrid->iW, diaGrid->iH);
    fSettFill();
}

// ---- writing ----

QString winMain::fConfValu(const QString& sKey) const {
    int iN = 0;
    QString sSuff;
    if (fConfRowsKey(sKey, iN, sSuff)) {
        const objRows* aRows[5] = {&objRow0, &objRow1, &objRow2, &objRow3, &objRow4};
        return fConfRowsValu(*aRows[iN], sSuff);
    }
    const std::pair<const char*, int> aInts[] = {
        {"Cent-H", gRowsHcen},
        {"Cent-V", gRowsVcen},
        {"Grid-H", diaGrid->iH},
        {"Grid-W", diaGrid->iW},
        {"Grid-X", diaGrid->iX},
        {"Grid-Y", diaGrid->iY},
        {"GridFontSize", gGridFont.pointSize()},
        {"Lang", gLang},
        {"Menu-H", fraMenu->iH},
        {"Menu-W", fraMenu->iW},
        {"Menu-X", fraMenu->iX},
        {"Menu-Y", fraMenu->iY},
        {"RowsHone", objRowsHeig.valu},
        {"RowsNumb", objRowsNumb.valu},
        {"RowsSpac", objRowsSpac.valu},
        {"Rows-H", fraRows->iH},
        {"Rows-W", fraRows->iW},
        {"Rows-X", fraRows->iX},
        {"Rows-Y", fraRows->iY},
    };
    for (const auto& [sName, iValu] : aInts)
        if (sKey == QLatin1String(sName)) return QString::number(iValu);
    if (sKey == QLatin1String("GridFontFami")) return gGridFont.family();
    if (sKey == QLatin1String("JumpBase")) return QString::number(gJumpBase, 'f', 1);
    if (sKey == QLatin1String("MenuLink")) return fConfBool(diaGrid->bLink);
    if (sKey == QLatin1String("TextSecoItal")) return fConfBool(gSecoItal);
    if (sKey == QLatin1String("TextSecoText")) return fConfBool(gSecoText);
    if (sKey == QLatin1String("WindBack")) return gWindBack;
    return QString();
}

QString winMain::fConfWritLine(const QString& sText, const QString& sComm) {
    // A longer key=value keeps one blank before the comment, so its value still reads back whole.
    const QString sLeft = sText.size() <= 39 ? sText.leftJustified(39) : sText + " ";
    return sLeft + "' " + sComm + "\n";
}

QString winMain::fConfWritRowx(int iR) const {
    const objRows* aRows[5] = {&objRow0, &objRow1, &objRow2, &objRow3, &objRow4};
    // Lines the open file does not use are saved in the "All lines" style.
    return fConfWritBloc(iR, iR > gGridCols ? objRow0 : *aRows[qBound(1, iR, 4)]);
}

QString winMain::fConfWritText() const {
    QString sText;
    for (const objConfKey& o : aConfHead)
        sText += fConfWritLine(QLatin1String(o.sKey) + QString("=") + fConfValu(o.sKey), o.sComm);
    sText += fConfWritBloc(0, objRow0);
    for (int iR = 1; iR <= 4; ++iR) sText += fConfWritRowx(iR);
    for (const objConfKey& o : aConfTail)
        sText += fConfWritLine(QLatin1String(o.sKey) + QString("=") + fConfValu(o.sKey), o.sComm);
    return sText;
}

bool winMain::fConfWrit() {
    QString sPath;
    if (gConf == 1) sPath = fConfPath(1);
    // Without a loaded title file there is no file to keep settings beside.
    if (gConf == 2 && gWork) sPath = fConfPath(2);
    fSettAdapt();
    if (sPath.isEmpty()) return false;

    const QString sWhy = fFileSave(sPath, fConfWritText().toUtf8());
    if (!sWhy.isEmpty()) {
        fFileWritFail(sPath, sWhy);
        return false;
    }
    (gConf == 1 ? gSettGene : gSettFile) = true;
    fSettAdapt();
    fMessShow(fL("msgConfWriteDone"), fL("butOkOk"));
    return true;
}

// ---- the settings question ----

void winMain::fConfDial() {
    gSettGene = QFileInfo(fConfPath(1)).isFile();
    gSettFile = QFileInfo(fConfPath(2)).isFile();
    fSettAdapt();

    diaConfSkin oDial(winWind, fraMenu, fL("diaConf"), 300, 170, -1, -1);
    diaConf = &oDial;
    const auto fRadi = [&](const char* sKey, int iY, bool bEnab, bool bChck) {
        auto* rad = new QRadioButton(fL(sKey), &oDial);
        rad->setObjectName(sKey);
        rad->move(10, iY);
        rad->setEnabled(bEnab);
        rad->setChecked(bChck);
        rad->setStyleSheet(bEnab ? "background-color:transparent;color:#ffffff;border:none;"
                                 : "background-color:transparent;color:#555555;border:none;");
        return rad;
    };
    radConfFile = fRadi("radConfFile", 40, gSettFile, gSettFile);
    radConfGene = fRadi("radConfGene", 60, gSettGene, gSettGene && !gSettFile);
    radConfCurr = fRadi("radConfCurr", 80, true, !gSettGene && !gSettFile);
    radConfDefa = fRadi("radConfDefa", 100, true, false);
    butConfOkok = new QPushButton(QIcon(":/Imag/Darvo_okok.png"), " " + fL("butConfOkok"), &oDial);
    butConfOkok->setIconSize(QSize(16, 16));
    butConfOkok->setGeometry(300 / 2 - 35, 130, 70, 20);
    connect(butConfOkok, &QPushButton::clicked, this, &winMain::fConfDialRepo);

    gConfDial = true;
    oDial.exec();
    gConfDial = false;
    // The keys go back to the show, whatever window the closing question left active.
    if (winFram) winFram->activateWindow();
    radConfFile = radConfGene = radConfCurr = radConfDefa = nullptr;
    butConfOkok = nullptr;
}

void winMain::fConfDialRepo() {
    const std::pair<QRadioButton*, int> aChoi[] = {{radConfDefa, 0}, {radConfGene, 1}, {radConfFile, 2}};
    for (const auto& [rad, iConf] : aChoi) {
        if (rad && rad->isChecked()) {
            gConf = iConf;
            fConfRead();
        }
    }
    fWindBack();
    if (diaConf) diaConf->accept();
}
