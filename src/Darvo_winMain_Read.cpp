/**
 * @brief Title files: reading text and SubRip files, normalising their lines, the widest lines.
 */
#include "Darvo_diaGrid.h"
#include "Darvo_diaSkin.h"
#include "Darvo_fileMeas.h"
#include "Darvo_fileText.h"
#include "Darvo_winMain.h"

#include <QProgressBar>
#include <QSignalBlocker>
#include <QTableWidgetItem>

#include <algorithm>
#include <limits>
#include <utility>

namespace {

// The start of a SubRip problem entry: the title number and the file line.
QString fFileHead(qint64 iLine, int iRows) {
    return QString("|%1 (file line %2) - ").arg(iLine).arg(iRows);
}

QString fFileStop(int iLine, int iRows) {
    return fFileHead(iLine, iRows) + "STOPPED BEFORE END OF FILE";
}

} // namespace

// ---- loading, progress, start and end of a read ----

bool winMain::fFileLoad(QString& sText, const QByteArray* pByte) {
    gFileFail.clear();
    oFile.setFileName(gFile);
    QByteArray aByte;
    // Bytes given in memory are held to the size limit of a file's.
    QString sWhy;
    if (!pByte)
        sWhy = fFileBytes(gFile, aByte);
    else if (pByte->size() > kFileByteMaxi)
        sWhy = fL("FileProbSizeMess");
    else
        aByte = *pByte;
    if (!sWhy.isEmpty()) {
        fFileRefu(sWhy);
        return false;
    }
    const objFileCode oCode = fFileCode(aByte);
    gFileEnco = oCode.enco == QStringConverter::Latin1;
    gFileEncoName = oCode.sName;
    sText = fFileDeco(aByte, oCode);
    return true;
}

void winMain::fFileBarCrea(int iMaxi) {
    fFileBarDone();
    proFile = new QProgressBar(winWind);
    gFileBarMaxi = iMaxi;
    gFileBarLast = 0;
    // Painting on every line would cost more than the reading; 200 steps look the same.
    gFileBarStep = qMax(1, iMaxi / 200);
    int iX = 0;
    int iY = 0;
    int iW = 200;
    if (fraMenu) {
        iX = fraMenu->frameGeometry().x();
        iW = fraMenu->width();
        // Placed as a dialog 21 high: above the bar in the lower half of the screen, else below.
        iY = fCalcPosY(21, fraMenu);
    }
    proFile->setGeometry(iX, iY, iW, 20);
    proFile->setRange(0, qMax(1, iMaxi)); // a range of 0 to 0 would be a busy indicator
    proFile->setValue(0);
    proFile->show();
    proFile->raise();
}

void winMain::fFileBarStep(int iDone) {
    if (!proFile || (iDone - gFileBarLast < gFileBarStep && iDone != gFileBarMaxi)) return;
    proFile->setValue(iDone);
    gFileBarLast = iDone;
}

void winMain::fFileBarDone() {
    delete proFile;
    proFile = nullptr;
}

void winMain::fFileReadStar(bool bSrtx) {
    gManu = !bSrtx;
    gAuto = bSrtx;
    gWork = true;
    gGridSave = false;
    gGridNext = 0;
    gGridMark = 0;
    fGridEditZero();
    fGridSaveIcon();
    fGridShow(false);
    fGridZero();
    gFileErro.clear();
    if (bSrtx) gSrtxStop.clear();
    gWarn = false;
    fFileTextZero();
}

void winMain::fFileReadDone(std::deque<objFileRows>& aRows, int iCols, objFileWait& oWait) {
    if (!aRows.empty()) {
        griText->model()->insertRows(1, int(aRows.size()));
        // The view learns of the new rows at once; the change signal of each of their cells would
        // only ask it to repaint, so the cells are filled quietly and the view repainted once.
        // An empty cell gets no item. Each row read goes once its cells hold its texts, so the
        // rows and the grid never stand whole side by side.
        {
            const QSignalBlocker oBloc(griText->model());
            for (int iR = 1; !aRows.empty(); ++iR) {
                for (int iC = 0; iC < 7; ++iC)
                    if (!aRows.front()[iC].isEmpty()) fGridItemSetx(aRows.front()[iC], iR, iC);
                aRows.pop_front();
            }
        }
        griText->viewport()->update();
    }
    std::deque<objFileRows>().swap(aRows);
    fFileTextMeas(oWait);
    fFileBarDone();

    // A file without any text line is laid out as one line; the grid divides by this count.
    const int iNumb = qBound(1, iCols, 4);
    gRowsMaxi = griText->rowCount() - 1;
    objRowsNumb.valu = iNumb;
    gGridCols = iNumb;
    fRowsChck();
    fRowsNumb();
    fRowsFramInit();
    // A new file's heights go to every line, whichever line was adjusted last.
    if (gConf == 0 || gConf == 1) fRowsFontChan(0);
    fGridInit();
    fGridTitle();
    fGridShow(true);
    fSettEnab();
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
    if (iGrid < 0) return fFileTextZero();
    fFileTextWide(iLeng, iLine);
    fFileTextRank(iGrid, iLeng, iChar, iRows, iLine, iC);
}

void winMain::fFileTextZero() {
    for (int& iColu : gFileMaxiColu) iColu = 0;
    for (int* aEntr :
         {gFileMaxiLeng, gFileMaxiGrid, gFileMaxiChar, gFileMaxiRows, gFileMaxiColo, gFileMaxiLine})
        for (int i = 0; i < 9; ++i) aEntr[i] = 0;
}

void winMain::fFileTextWide(int iLeng, int iLine) {
    if (int(iLeng / 1.1) <= objWind.basW) return;
    gFileErro += QString("|%1 - Line is too wide").arg(iLine);
    gWarn = true;
}

void winMain::fFileTextRank(int iGrid, int iLeng, int iChar, int iRows, int iLine, int iC) {
    int* aTabl[6] = {gFileMaxiLeng, gFileMaxiGrid, gFileMaxiChar,
                     gFileMaxiRows, gFileMaxiColo, gFileMaxiLine};
    const int iKey = int(iLeng / 1.1);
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

void winMain::fFileTextMeas(objFileWait& oWait) {
    const std::vector<objFileCellWidt> aWidt = oWait.oWidt.get();
    // The problems of the read, with each title's "too wide" entries put back where they belong.
    const QString sRead = std::exchange(gFileErro, QString());
    qsizetype iFrom = 0;
    int iRows = 0;
    for (size_t i = 0; i < aWidt.size(); ++i) {
        const objFileWher& oWher = oWait.aWher[i];
        const objFileMark& oMark = oWait.aMark[size_t(oWher.iRows - 1)];
        if (oWher.iRows != iRows) {
            iRows = oWher.iRows;
            const qsizetype iErro = qBound(iFrom, oMark.iErro, sRead.size());
            gFileErro += QStringView(sRead).sliced(iFrom, iErro - iFrom);
            iFrom = iErro;
        }
        fFileTextMaxi(aWidt[i].iGrid, aWidt[i].iLeng, aWidt[i].iChar, oWher.iRows, oMark.iRefe, oWher.iC);
        // Each cell keeps its display width: a grid font change cannot change it, nor measure it again.
        if (aWidt[i].bSame)
            if (auto* pItem = dynamic_cast<diaGridItem*>(griText->item(oWher.iRows, oWher.iC)))
                pItem->fShowSetx(aWidt[i].iLeng);
    }
    griText->gShowFont = gRowsFont;
    if (!fFileWidtGrid()) {
        // Only the widest lines were wanted in the grid font: measured now, as the ranking left them.
        const QFontMetrics qMetr(gGridFont);
        for (int i = 0; i < 9; ++i)
            if (gFileMaxiColo[i] >= 3)
                gFileMaxiGrid[i] = fFileWidt(qMetr, griText->fCellText(gFileMaxiRows[i], gFileMaxiColo[i]));
    }
    gFileErro += QStringView(sRead).sliced(iFrom);
    oWait = objFileWait();
}

// ---- text title files ----

void winMain::fFileRead(const QByteArray* pByte) {
    QString sText;
    if (!fFileLoad(sText, pByte)) return;
    // One title a line: the count decides before anything is read (a file of empty lines would
    // otherwise become millions of grid rows).
    const qsizetype iCoun = fFileLineCoun(sText, gFileTitlMaxi);
    if (iCoun > gFileTitlMaxi) return fFileRefu(fL("FileProbRowsMess"));
    fFileBarCrea(int(iCoun));

    fFileReadStar(false);

    std::deque<objFileRows> aRows;
    std::vector<objFileCell> aCell;
    objFileWait oWait;
    oWait.aMark.reserve(size_t(iCoun));
    int iCols = 0;
    qsizetype iFrom = 0;
    QStringView sLine;
    for (int iLine = 1; fFileLineNext(sText, iFrom, sLine); ++iLine) {
        fFileBarStep(iLine);
        const QStringList aPart = sLine.trimmed().toString().split(QLatin1Char('\\'), Qt::KeepEmptyParts);
        aRows.emplace_back();
        oWait.aMark.push_back({iLine, gFileErro.size()});
        // Parts beyond the fourth have no column: they are neither stored nor counted.
        const int iPart = qMin(4, int(aPart.size()));
        for (int k = 0; k < iPart; ++k) {
            aRows.back()[3 + k] = fFileLineForm(aPart[k]);
            // The display width is the part's own, before the line is normalised.
            aCell.push_back({aRows.back()[3 + k], aPart[k]});
            oWait.aWher.push_back({int(aRows.size()), 3 + k});
        }
        iCols = qMax(iCols, iPart);
    }
    // The file's text is not needed any more: freed before the grid holds its copies.
    sText = QString();
    oWait.oWidt = fFileWidtCells(gGridFont, gRowsFont, std::move(aCell));
    fFileReadDone(aRows, iCols, oWait);
    fManuInit();

    if (gWarn) {
        gWarn = false;
        fMessShow(fL("FileProbCritMess"), fL("butOkOk"));
    }
}

// ---- SubRip files ----

void winMain::fFileReadSrtx(const QByteArray* pByte) {
    QString sText;
    if (!fFileLoad(sText, pByte)) return;
    const qsizetype iCoun = fFileLineCoun(sText, std::numeric_limits<int>::max() - 1);
    fFileBarCrea(int(iCoun));
    // A refused file must not pass its open tags on to the next one.
    const bool aCarr[3] = {bB, bI, bU};

    fFileReadStar(true);
    // The time order is a file's own: what the previous file left must not judge this one.
    gSrtxPrev = 0;

    // Grown a block at a time: no room is held for titles the file does not have, and no row moves.
    std::deque<objFileRows> aRows;
    std::vector<objFileCell> aCell;
    objFileWait oWait;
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
        oWait.aMark.push_back({iLine, gFileErro.size()});
        // An empty line measures 0 and changes nothing in the record.
        for (int k = 0; k < 4; ++k) {
            if (sTex[k].isEmpty()) continue;
            aCell.push_back({sTex[k], QString()});
            oWait.aWher.push_back({iGrid, 3 + k});
        }
        gSrtxStop = sStop;
        sNumb.clear();
        sStar.clear();
        sStop.clear();
        for (QString& s : sTex) s.clear();
    };

    bool bMany = false;
    qsizetype iFrom = 0;
    QStringView sView;
    while (bOk && fFileLineNext(sText, iFrom, sView)) {
        ++iRows;
        fFileBarStep(iRows);
        if (iStru == 1 && !sNumb.isEmpty()) {
            // Stopped as soon as the count passes the limit, so a normal file pays one comparison.
            if (aRows.size() >= size_t(gFileTitlMaxi)) {
                bMany = true;
                break;
            }
            fStor();
        }
        const QString sLine = sView.trimmed().toString();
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
    sText = QString();
    if (bMany || (!sNumb.isEmpty() && aRows.size() >= size_t(gFileTitlMaxi))) {
        // Nothing of the refused file stays: an empty grid, no problems, no carried tags.
        std::deque<objFileRows>().swap(aRows);
        fFileBarDone();
        fFileReadStar(true);
        gRowsMaxi = griText->rowCount() - 1;
        gWork = false;
        bB = aCarr[0], bI = aCarr[1], bU = aCarr[2];
        return fFileRefu(fL("FileProbRowsMess"));
    }
    // The title at the end of the file or at the stop, closed or not.
    if (!sNumb.isEmpty()) fStor();

    oWait.oWidt = fFileWidtCells(gGridFont, gRowsFont, std::move(aCell));
    fFileReadDone(aRows, iColo, oWait);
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
    // Wholly digits first: the conversion stops at a NUL byte, so "2", NUL, "junk" would read as 2.
    bool bNumb = std::all_of(sText.begin(), sText.end(), [](QChar c) { return c.isDigit(); });
    int iRead = bNumb ? sText.toInt(&bNumb) : 0;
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
    // The writer refuses by the same rule what this would stop at.
    const objFileTimeStop eStop = fFileTimeStop(sText);
    if (eStop != objFileTimeStop::None) {
        gFileErro += fHead() +
                     (eStop == objFileTimeStop::Empty ? "unexpected empty line"
                                                      : "wrong length (should be 29 char.)") +
                     fFileStop(iLine, iRows);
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

    // In milliseconds, as the timer reads them: the order checked is the order played.
    const int iStar = fFileTime(sText, 0);
    const int iStop = fFileTime(sText, 17);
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
    // Characters, not code units: a pair of surrogates is one, as in the position below.
    auto fLeng = [&]() {
        qsizetype iLeng = sText.size();
        for (qsizetype i = 0; i + 1 < sText.size(); ++i)
            if (sText.at(i).isHighSurrogate() && sText.at(i + 1).isLowSurrogate()) --iLeng, ++i;
        return iLeng;
    };
    if (sText.size() > 99 && fLeng() > 99) {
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
