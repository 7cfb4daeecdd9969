/**
 * @brief Title files: opening, reading text and SubRip files, the widest lines.
 */
#include "Darvo_diaGrid.h"
#include "Darvo_diaSkin.h"
#include "Darvo_winMain.h"

#include <QFontMetrics>
#include <QProgressBar>
#include <QStringDecoder>
#include <QTableWidgetItem>

#include <array>
#include <limits>
#include <memory>
#include <vector>

namespace {

// How the bytes of a title file become text.
struct objFileCode {
    QStringConverter::Encoding enco = QStringConverter::Latin1;
    int iSkip = 0;          // length of the byte order mark
    QString sName = "ANSI"; // as the file-info window shows it
};

// One grid row as read: mark, time in, time out, four lines.
using objFileRows = std::array<QString, 7>;

// Valid UTF-8 holding at least one multi-byte sequence. Overlong forms, surrogates and code
// points above U+10FFFF are invalid, so ISO-8859-1 text with an accented capital is not taken
// for UTF-8 by accident.
bool fFileUtf8(const QByteArray& aByte) {
    const auto* p = reinterpret_cast<const unsigned char*>(aByte.constData());
    const qsizetype n = aByte.size();
    bool bMult = false;
    for (qsizetype i = 0; i < n;) {
        const unsigned c = p[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        int iMore = 0;
        char32_t uCode = 0;
        char32_t uMini = 0;
        if ((c & 0xE0) == 0xC0) {
            iMore = 1, uCode = c & 0x1F, uMini = 0x80;
        } else if ((c & 0xF0) == 0xE0) {
            iMore = 2, uCode = c & 0x0F, uMini = 0x800;
        } else if ((c & 0xF8) == 0xF0) {
            iMore = 3, uCode = c & 0x07, uMini = 0x10000;
        } else {
            return false;
        }
        if (i + iMore >= n) return false;
        for (int k = 1; k <= iMore; ++k) {
            const unsigned b = p[i + k];
            if ((b & 0xC0) != 0x80) return false;
            uCode = (uCode << 6) | (b & 0x3F);
        }
        if (uCode < uMini || uCode > 0x10FFFF || (uCode >= 0xD800 && uCode <= 0xDFFF)) return false;
        bMult = true;
        i += iMore + 1;
    }
    return bMult;
}

objFileCode fFileCode(const QByteArray& aByte) {
    auto fHead = [&](const char* sHead, int iLeng) { return aByte.startsWith(QByteArrayView(sHead, iLeng)); };
    // UTF-32 first: its little-endian mark begins with the UTF-16 one.
    if (fHead("\x00\x00\xFE\xFF", 4)) return {QStringConverter::Utf32BE, 4, "UTF32"};
    if (fHead("\xFF\xFE\x00\x00", 4)) return {QStringConverter::Utf32LE, 4, "UTF32"};
    if (fHead("\xFE\xFF", 2)) return {QStringConverter::Utf16BE, 2, "UTF16"};
    if (fHead("\xFF\xFE", 2)) return {QStringConverter::Utf16LE, 2, "UTF16"};
    if (fHead("\xEF\xBB\xBF", 3)) return {QStringConverter::Utf8, 3, "UTF8"};
    if (fFileUtf8(aByte)) return {QStringConverter::Utf8, 0, "UTF8"};
    return {};
}

// The text without its byte order mark.
QString fFileDeco(const QByteArray& aByte, const objFileCode& oCode) {
    const QByteArrayView aBody = QByteArrayView(aByte).sliced(qMin<qsizetype>(oCode.iSkip, aByte.size()));
    if (oCode.enco == QStringConverter::Latin1) return QString::fromLatin1(aBody);
    QStringDecoder oDeco(oCode.enco, QStringConverter::Flag::ConvertInitialBom);
    return oDeco.decode(aBody);
}

// The lines of a text: LF, CR LF and a lone CR each end one; a last line without an end counts.
std::vector<QStringView> fFileLines(const QString& sText) {
    std::vector<QStringView> aLine;
    const QChar* p = sText.constData();
    const qsizetype n = sText.size();
    qsizetype iFrom = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = p[i].unicode();
        if (c != u'\n' && c != u'\r') continue;
        aLine.emplace_back(p + iFrom, i - iFrom);
        if (c == u'\r' && i + 1 < n && p[i + 1] == u'\n') ++i;
        iFrom = i + 1;
    }
    if (iFrom < n) aLine.emplace_back(p + iFrom, n - iFrom);
    return aLine;
}

void fFileCodeKeep(winMain& w, const objFileCode& oCode) {
    w.gFileEnco = oCode.enco == QStringConverter::Latin1;
    w.gFileEncoName = oCode.sName;
}

int fFileWidt(const QFontMetrics& qMetr, const QString& sText) {
    // Qt's measure wraps round past some 33 million pixels; a line that long (a binary file
    // opened by mistake) is measured in pieces, so it is still found too wide.
    constexpr int kPiec = 1 << 16;
    if (sText.size() <= kPiec) return sText.isEmpty() ? 0 : qMetr.horizontalAdvance(sText);
    qint64 iSum = 0;
    for (qsizetype i = 0; i < sText.size(); i += kPiec) iSum += qMetr.horizontalAdvance(sText.mid(i, kPiec));
    return int(qMin<qint64>(iSum, std::numeric_limits<int>::max()));
}

// Opens gFile and returns its text, after the encoding test; tells the operator when it cannot.
bool fFileLoad(winMain& w, QString& sText) {
    w.gFileFail.clear();
    w.oFile.setFileName(w.gFile);
    if (!w.oFile.open(QIODevice::ReadOnly)) {
        w.gFileFail = w.oFile.errorString();
        w.fMessShow(w.fL("FileProbWarnMess") + QString("|%1|%2").arg(w.gFile, w.gFileFail), w.fL("butOkOk"));
        return false;
    }
    const QByteArray aByte = w.oFile.readAll();
    w.oFile.close();
    const objFileCode oCode = fFileCode(aByte);
    fFileCodeKeep(w, oCode);
    sText = fFileDeco(aByte, oCode);
    return true;
}

// The progress bar of a read, against the control bar; it goes when this object goes.
class objFileBar {
public:
    objFileBar(winMain& w, int iMaxi) : pBar(new QProgressBar(w.winWind)), iMaxi(iMaxi) {
        // Painting on every line would cost more than the reading; 200 steps look the same.
        iStep = qMax(1, iMaxi / 200);
        int iX = 0;
        int iY = 0;
        int iW = 200;
        if (w.fraMenu) {
            iX = w.fraMenu->frameGeometry().x();
            iW = w.fraMenu->width();
            // Placed as a dialog 21 high: above the bar in the lower half of the screen, else below.
            iY = fCalcPosY(21, w.fraMenu);
        }
        pBar->setGeometry(iX, iY, iW, 20);
        pBar->setRange(0, qMax(1, iMaxi)); // a range of 0 to 0 would be a busy indicator
        pBar->setValue(0);
        pBar->show();
        pBar->raise();
    }
    void fStep(int iDone) {
        if (!pBar || (iDone - iLast < iStep && iDone != iMaxi)) return;
        pBar->setValue(iDone);
        iLast = iDone;
    }
    /// Reading is over: the bar goes before the display is laid out and any message is shown.
    void fDone() { pBar.reset(); }

private:
    std::unique_ptr<QProgressBar> pBar;
    int iMaxi = 0;
    int iStep = 1;
    int iLast = 0;
};

// Shared by both readers once the file is read: the rows go between the two sentinels in one
// insertion, what reading held is freed, and the display and the grid take the file's shape.
// The state every read starts from: the mode of the file type, an empty grid, no problems.
void fFileReadStar(winMain& w, bool bSrtx) {
    w.gManu = !bSrtx;
    w.gAuto = bSrtx;
    w.gWork = true;
    w.gGridSave = false;
    w.gGridNext = 0;
    w.gGridMark = 0;
    w.gGridModi = 0;
    w.fGridSaveIcon();
    w.fGridShow(false);
    w.fGridZero();
    w.gFileErro.clear();
    if (bSrtx) w.gSrtxStop.clear();
    w.gWarn = false;
    w.fFileTextMaxi(-1, 0, 0, 0, 0, 0);
}

void fFileReadDone(winMain& w, std::vector<objFileRows>& aRows, objFileBar& oBar, int iCols) {
    if (!aRows.empty()) {
        w.griText->model()->insertRows(1, int(aRows.size()));
        for (size_t n = 0; n < aRows.size(); ++n)
            for (int iC = 0; iC < 7; ++iC) w.fGridItemSetx(aRows[n][iC], int(n) + 1, iC);
    }
    std::vector<objFileRows>().swap(aRows);
    oBar.fDone();

    // A file without any text line is laid out as one line; the grid divides by this count.
    const int iNumb = qBound(1, iCols, 4);
    w.gRowsMaxi = w.griText->rowCount() - 1;
    w.objRowsNumb.valu = iNumb;
    w.gGridCols = iNumb;
    w.fRowsChck();
    w.fRowsNumb();
    w.fRowsFramInit();
    if (w.gConf == 0 || w.gConf == 1) w.fRowsFontChan();
    w.fGridInit();
    w.fGridTitle();
    w.fGridShow(true);
    w.fSettEnab();
}

// The start of a SubRip problem entry: the title number and the file line.
QString fFileHead(qint64 iLine, int iRows) {
    return QString("|%1 (file line %2) - ").arg(iLine).arg(iRows);
}

QString fFileStop(int iLine, int iRows) {
    return fFileHead(iLine, iRows) + "STOPPED BEFORE END OF FILE";
}

} // namespace

// ---- encoding and line count ----

void winMain::fFileEncoding(const QString& sFile) {
    QFile oProb(sFile);
    QByteArray aByte;
    if (oProb.open(QIODevice::ReadOnly)) aByte = oProb.readAll();
    fFileCodeKeep(*this, fFileCode(aByte));
}

int winMain::fFileSize(const QString& sFile) {
    QFile oProb(sFile);
    if (!oProb.open(QIODevice::ReadOnly)) return 0;
    const QByteArray aByte = oProb.readAll();
    return int(fFileLines(fFileDeco(aByte, fFileCode(aByte))).size());
}

// ---- line normaliser ----

QString winMain::fFileLineForm(const QString& sLine, bool bTags) {
    QString sText = sLine.trimmed();
    sText.replace(QLatin1Char('\t'), QLatin1Char(' '));
    // Each replacement is one pass: three blanks become two, not one.
    static const char* const aPair[][2] = {{"  ", " "}, {"( ", "("}, {" )", ")"}, {"[ ", "["}, {" ]", "]"},
                                           {"{ ", "{"}, {" }", "}"}, {"<<", "<"}, {">>", ">"}};
    // Most lines hold none of the pairs; one look at each neighbour pair spares nine searches.
    auto fPair = [](QChar c1, QChar c2) {
        return (c1 == u' ' && (c2 == u' ' || c2 == u')' || c2 == u']' || c2 == u'}')) ||
               (c2 == u' ' && (c1 == u'(' || c1 == u'[' || c1 == u'{')) || (c1 == u'<' && c2 == u'<') ||
               (c1 == u'>' && c2 == u'>');
    };
    bool bRepl = false;
    for (qsizetype i = 0; i + 1 < sText.size() && !bRepl; ++i) bRepl = fPair(sText.at(i), sText.at(i + 1));
    if (bRepl)
        for (const auto& aRepl : aPair) sText.replace(QLatin1String(aRepl[0]), QLatin1String(aRepl[1]));
    if (!bTags) return sText;

    // Each line is drawn by itself, so a tag left open is closed here and carried to the next lines.
    bool bDone = false;
    auto fTags = [&](const char* sOpen, const char* sClos, bool& bCarr) {
        const QLatin1String qOpen(sOpen);
        const QLatin1String qClos(sClos);
        if (sText.contains(qOpen) && !sText.contains(qClos)) {
            sText += qClos;
            bDone = true;
            bCarr = true;
        }
        if (sText.contains(qClos) && !sText.contains(qOpen)) {
            sText.prepend(qOpen);
            bDone = true;
            bCarr = false;
        }
    };
    if (sText.contains(QLatin1Char('<'))) {
        fTags("<b>", "</b>", bB);
        fTags("<i>", "</i>", bI);
        fTags("<u>", "</u>", bU);
    }
    if (!bDone) {
        if (bB) sText = "<b>" + sText + "</b>";
        if (bI) sText = "<i>" + sText + "</i>";
        if (bU) sText = "<u>" + sText + "</u>";
    }
    return sText;
}

// ---- widest lines ----

void winMain::fFileTextMaxi(int iGrid, int iLeng, int iChar, int iRows, int iLine, int iC) {
    int* aTabl[6] = {gFileMaxiLeng, gFileMaxiGrid, gFileMaxiChar,
                     gFileMaxiRows, gFileMaxiColo, gFileMaxiLine};
    if (iGrid < 0) {
        for (int& iColu : gFileMaxiColu) iColu = 0;
        for (int* aEntr : aTabl)
            for (int i = 0; i < 9; ++i) aEntr[i] = 0;
        return;
    }
    const int iKey = int(iLeng / 1.1);
    if (iKey > objWind.basW) {
        gFileErro += QString("|%1 - Line is too wide").arg(iLine);
        gWarn = true;
    }
    if (iC >= 3 && iC <= 6 && iGrid > gFileMaxiColu[iC - 3]) gFileMaxiColu[iC - 3] = iGrid;
    const int aNewx[6] = {iKey, iGrid, iChar, iRows, iC, iLine};
    for (int i = 0; i < 9; ++i) {
        // Equal keys are listed once: the line met first keeps the place.
        if (gFileMaxiLeng[i] == iKey) return;
        if (gFileMaxiLeng[i] < iKey) {
            for (int t = 0; t < 6; ++t) {
                for (int j = 8; j > i; --j) aTabl[t][j] = aTabl[t][j - 1];
                aTabl[t][i] = aNewx[t];
            }
            return;
        }
    }
}

// ---- text title files ----

void winMain::fFileRead() {
    QString sText;
    if (!fFileLoad(*this, sText)) return;
    std::vector<QStringView> aLine = fFileLines(sText);
    objFileBar oBar(*this, int(aLine.size()));

    fFileReadStar(*this, false);

    const QFontMetrics qGrid(gGridFont);
    const QFontMetrics qRows(gRowsFont);
    std::vector<objFileRows> aRows;
    aRows.reserve(aLine.size());
    int iCols = 0;
    for (size_t n = 0; n < aLine.size(); ++n) {
        const int iLine = int(n) + 1;
        oBar.fStep(iLine);
        const QStringList aPart = aLine[n].trimmed().toString().split(QLatin1Char('\\'), Qt::KeepEmptyParts);
        aRows.emplace_back();
        objFileRows& aCell = aRows.back();
        const int iRows = int(aRows.size());
        // Parts beyond the fourth have no column: they are neither stored nor counted.
        const int iPart = qMin(4, int(aPart.size()));
        for (int k = 0; k < iPart; ++k) {
            aCell[3 + k] = fFileLineForm(aPart[k]);
            const QString sClean = fGridTextClean(aPart[k]);
            fFileTextMaxi(fFileWidt(qGrid, aCell[3 + k]), fFileWidt(qRows, sClean), int(sClean.size()), iRows,
                          iLine, 3 + k);
        }
        iCols = qMax(iCols, iPart);
    }
    // The file's text is not needed any more: freed before the grid holds its copies.
    std::vector<QStringView>().swap(aLine);
    sText.clear();
    fFileReadDone(*this, aRows, oBar, iCols);
    fManuInit();

    if (gWarn) {
        gWarn = false;
        fMessShow(fL("FileProbCritMess"), fL("butOkOk"));
    }
}

// ---- SubRip files ----

void winMain::fFileReadSrtx() {
    QString sText;
    if (!fFileLoad(*this, sText)) return;
    std::vector<QStringView> aLine = fFileLines(sText);
    objFileBar oBar(*this, int(aLine.size()));

    fFileReadStar(*this, true);
    // The time order is a file's own: what the previous file left must not judge this one.
    gSrtxPrev = 0;

    const QFontMetrics qGrid(gGridFont);
    const QFontMetrics qRows(gRowsFont);
    std::vector<objFileRows> aRows;
    int iStru = 1;
    bool bOk = true;
    int iRows = 0;
    int iLine = 0;
    int iColo = 0;
    QString sNumb;
    QString sStar;
    QString sStop;
    std::array<QString, 4> sTex;

    auto fStor = [&]() {
        aRows.push_back({QString(), sStar, sStop, sTex[0], sTex[1], sTex[2], sTex[3]});
        const int iGrid = int(aRows.size());
        for (int k = 0; k < 4; ++k) {
            const QString sClean = fGridTextClean(sTex[k]);
            fFileTextMaxi(fFileWidt(qGrid, sTex[k]), fFileWidt(qRows, sClean), int(sClean.size()), iGrid,
                          iLine, 3 + k);
        }
        gSrtxStop = sStop;
        sNumb.clear();
        sStar.clear();
        sStop.clear();
        for (QString& s : sTex) s.clear();
    };

    for (size_t n = 0; n < aLine.size() && bOk; ++n) {
        ++iRows;
        oBar.fStep(iRows);
        if (iStru == 1 && !sNumb.isEmpty()) fStor();
        const QString sLine = aLine[n].trimmed().toString();
        switch (iStru) {
        case 1: {
            const int iNumb = fFileSrtxVeriNumb(iRows, sLine, iLine);
            if (iNumb < 0) {
                bOk = false;
                break;
            }
            iLine = iNumb;
            sNumb = sLine;
            iStru = 2;
            break;
        }
        case 2: {
            if (!fFileSrtxVeriHour(iRows, sLine, iLine)) {
                bOk = false;
                break;
            }
            const qsizetype iSepa = sLine.indexOf(QLatin1String(" --> "));
            if (iSepa < 0) {
                // No separator to split at: the whole line is the time in, the time out is empty.
                sStar = sLine;
                sStop.clear();
            } else {
                sStar = sLine.left(iSepa);
                const qsizetype iNext = sLine.indexOf(QLatin1String(" --> "), iSepa + 5);
                sStop = sLine.mid(iSepa + 5, iNext < 0 ? -1 : iNext - iSepa - 5);
            }
            iStru = 3;
            break;
        }
        case 7:
            if (!fFileSrtxVeriBlan(iRows, sLine, iLine))
                bOk = false;
            else
                iStru = 1;
            break;
        default: {
            const int k = iStru - 2; // text line 1 to 4
            if (!sLine.isEmpty()) {
                sTex[k - 1] = fFileLineForm(sLine);
                fFileSrtxVeriText(iRows, sTex[k - 1], iLine);
                iColo = qMax(iColo, k);
                ++iStru;
            } else {
                sTex[k - 1].clear();
                iStru = 1;
            }
            break;
        }
        }
    }
    // The title at the end of the file or at the stop, closed or not.
    if (!sNumb.isEmpty()) fStor();

    std::vector<QStringView>().swap(aLine);
    sText.clear();
    fFileReadDone(*this, aRows, oBar, iColo);
    fAutoInit();

    if (!bOk || gWarn) {
        gWarn = false;
        fMessShow(fL("FileProbCritMess"), fL("butOkOk"));
    }
}

int winMain::fFileSrtxVeriNumb(int iRows, const QString& sText, int iLine) {
    auto fHead = [&]() { return fFileHead(iLine, iRows) + "Title number · "; };
    if (sText.isEmpty()) {
        gFileErro += fHead() + "unexpected empty line" + fFileStop(iLine, iRows);
        return -1;
    }
    if (!sText.at(0).isDigit()) {
        gFileErro += fHead() + QString("expected: %1").arg(iLine) + fFileStop(iLine, iRows);
        return -1;
    }
    bool bNumb = false;
    int iRead = sText.toInt(&bNumb);
    if (!bNumb) iRead = 0;
    // The first title sets the count; each later one must follow the one before (counted wide,
    // so a file that reaches the largest int still gets its entry rather than a wrapped count).
    const qint64 iExpe = iLine == 0 ? iRead : qint64(iLine) + 1;
    if (iRead == iExpe) return iRead;
    gFileErro +=
        fFileHead(iExpe, iRows) + QString("Title number · read: %1, expected: %2").arg(iRead).arg(iExpe);
    gWarn = true;
    return iRead;
}

bool winMain::fFileSrtxVeriHour(int iRows, const QString& sText, int iLine) {
    if (iLine == 1) gSrtxPrev = 0;
    auto fHead = [&]() { return fFileHead(iLine, iRows) + "Timecode · "; };
    if (sText.isEmpty()) {
        gFileErro += fHead() + "unexpected empty line" + fFileStop(iLine, iRows);
        return false;
    }
    if (sText.size() != 29) {
        gFileErro += fHead() + "wrong length (should be 29 char.)" + fFileStop(iLine, iRows);
        return false;
    }
    auto fDigi = [&](std::initializer_list<int> aPosi) {
        for (int i : aPosi)
            if (!sText.at(i).isDigit()) return false;
        return true;
    };
    auto fSepa = [&](std::initializer_list<int> aPosi, char cSepa) {
        for (int i : aPosi)
            if (sText.at(i) != QLatin1Char(cSepa)) return false;
        return true;
    };
    const char* sFail = nullptr;
    if (!fDigi({0, 1, 17, 18}))
        sFail = "wrong hours format";
    else if (!fSepa({2, 19}, ':'))
        sFail = "wrong separator, expected ':'";
    else if (!fDigi({3, 4, 20, 21}))
        sFail = "wrong minutes format";
    else if (!fSepa({5, 22}, ':'))
        sFail = "wrong separator, expected ':'";
    else if (!fDigi({6, 7, 23, 24}))
        sFail = "wrong seconds format";
    else if (!fSepa({8, 25}, ','))
        sFail = "wrong separator, expected ','";
    else if (!fDigi({9, 10, 11, 26, 27, 28}))
        sFail = "wrong milliseconds format";
    else if (QStringView(sText).mid(12, 5) != QLatin1String(" --> "))
        sFail = "wrong 'time in' - 'time out' separator, expected ' --> '";
    if (sFail) {
        gFileErro += fHead() + QLatin1String(sFail);
        gWarn = true;
        return true;
    }

    // hhmmsszzz as one number, so the order of two times is the order of two integers.
    auto fTime = [&](int iFrom) {
        int iTime = 0;
        for (int i : {0, 1, 3, 4, 6, 7, 9, 10, 11}) iTime = iTime * 10 + sText.at(iFrom + i).digitValue();
        return iTime;
    };
    const int iStar = fTime(0);
    const int iStop = fTime(17);
    if (iStar >= iStop) {
        gFileErro += fHead() + "time in >= time out";
        gWarn = true;
    } else if (iStar < gSrtxPrev) {
        gFileErro += fHead() + "time in < previous time out";
        gWarn = true;
    } else {
        gSrtxPrev = iStop;
    }
    return true;
}

bool winMain::fFileSrtxVeriText(int iRows, const QString& sText, int iLine) {
    auto fHead = [&]() { return fFileHead(iLine, iRows) + "Text line · "; };
    if (sText.size() > 99) {
        gFileErro += fHead() + "line length > 99 char.";
        gWarn = true;
        return false;
    }
    // Whole characters: a pair of surrogates is one character, judged by its own category.
    const qsizetype n = sText.size();
    int iChar = 0;
    for (qsizetype i = 0; i < n; ++iChar) {
        char32_t uCode = sText.at(i).unicode();
        qsizetype iWide = 1;
        if (uCode >= 0x20 && uCode < 0x7F) { // printable ASCII, the common case
            ++i;
            continue;
        }
        if (QChar::isHighSurrogate(uCode) && i + 1 < n && sText.at(i + 1).isLowSurrogate()) {
            uCode = QChar::surrogateToUcs4(sText.at(i), sText.at(i + 1));
            iWide = 2;
        }
        const QChar::Category eCate = QChar::category(uCode);
        if (eCate == QChar::Other_Control || eCate == QChar::Other_Format ||
            eCate == QChar::Other_NotAssigned || eCate == QChar::Other_Surrogate) {
            gFileErro += fHead() + QString("non-printable character (at %1)").arg(iChar);
            gWarn = true;
            return false;
        }
        i += iWide;
    }
    return true;
}

bool winMain::fFileSrtxVeriBlan(int iRows, const QString& sText, int iLine) {
    if (sText.isEmpty()) return true;
    gFileErro +=
        fFileHead(iLine, iRows) + "Line break not found, empty line expected" + fFileStop(iLine, iRows);
    return false;
}

// Not built yet: stepping, the timer, the save icons and the settings window's availability.
void winMain::fManuInit() {}
void winMain::fAutoInit() {}
void winMain::fGridSaveIcon() {}
void winMain::fSettEnab() {}

// ---- opening a title file ----
// The picker and the grid frame are only needed from here on.
#include "Darvo_diaGrid.h"
#include "Darvo_diaSkin.h"

#include <QFileInfo>

bool winMain::fFileTypeSrtx(const QString& sFile) {
    return QFileInfo(sFile).suffix().toLower() == "srt";
}

void winMain::fFileReadType() {
    if (gSrtx)
        fFileReadSrtx();
    else
        fFileRead();
}

void winMain::fFileDial() {
    if (gFileDial) {
        if (diaFile) diaFile->close();
        gFileDial = false;
        return;
    }
    fWindLogoHide();
    if (gGridSave) {
        fGridModi();
    } else if (gGridShow) {
        if (!fMessShow(fL("FileProbOpenMess"), fL("butYeYe"), fL("butNoNo"))) return;
    }
    gFileDial = true;
    diaFile = new diaFileSkin(winWind, fraMenu, fL("diaFile"), fL("diaFileFolder"), fL("diaFileName"),
                              fL("diaFileType"));
    connect(diaFile, &diaFileSkin::sFileGet, this, &winMain::fFileDialRepo);
    connect(diaFile, &diaFileSkin::sClosed, this, &winMain::fFileDialCanc);
}

void winMain::fFileDialCanc() {
    gFileDial = false;
    if (fraMenu) fraMenu->setFocus();
}

void winMain::fFileDialRepo(const QString& sRepo) {
    g1rst = false;
    gFileDial = false;
    if (fraMenu) fraMenu->setFocus();
    if (sRepo.isEmpty()) {
        // Nothing chosen: a loaded file stays loaded, and so does its name, which its log and save use.
        if (!gGridShow && diaGrid) diaGrid->hide();
        return;
    }
    fFileOpen(sRepo);
}

bool winMain::fFileOpen(const QString& sFile) {
    g1rst = false;
    gFile = sFile;
    fClearAll(false);
    gSrtx = fFileTypeSrtx(gFile);
    fFileConf();
    fSettAdapt();
    fFileReadType();
    return gFileFail.isEmpty();
}

// Until the settings source dialog exists, a new file keeps the settings in force; without an
// operator the built-in settings are taken.
void winMain::fFileConf() {
    if (gQuie) gConf = 0;
}

// Not built yet: the reset, the logo and the save question.
void winMain::fClearAll(bool) {}
void winMain::fWindLogoHide() {}
void winMain::fGridModi() {}
