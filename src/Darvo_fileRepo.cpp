/**
 * @brief Title file reports: the JSON and plain-text accounts of a loaded file, written as they go.
 */
#include "Darvo_fileRepo.h"
#include "Darvo_diaGrid.h"
#include "Darvo_winMain.h"

#include <QDateTime>
#include <QFileInfo>
#include <QIODevice>
#include <QTableWidgetItem>

namespace {

// Turns the state of a loaded file into an account for a program (JSON) or for a reader (padded
// label and value lines), sent to an output device in pieces. The JSON side gathers bytes in one
// buffer that is written and emptied after each grid row and each problem, so text appended later
// waits for the next write. The plain side writes each line directly, taking its fixed rows and
// its widest-line texts from helpers that return them without writing. Both sides walk the problem
// list through the same template.
const char* const sHexa = "0123456789abcdef";

void fJsonEsca(QByteArray& aOut, char16_t c) {
    aOut += "\\u";
    for (int iShif = 12; iShif >= 0; iShif -= 4) aOut += sHexa[(c >> iShif) & 0xF];
}

// Takes only units below 0x80, because the default case writes the unit as a single byte.
void fJsonChar(QByteArray& aOut, char16_t c) {
    switch (c) {
    case '"':
        aOut += "\\\"";
        break;
    case '\\':
        aOut += "\\\\";
        break;
    case '\n':
        aOut += "\\n";
        break;
    case '\r':
        aOut += "\\r";
        break;
    case '\t':
        aOut += "\\t";
        break;
    case '\b':
        aOut += "\\b";
        break;
    case '\f':
        aOut += "\\f";
        break;
    default:
        if (c < 0x20)
            fJsonEsca(aOut, c);
        else
            aOut += char(c);
    }
}

// Emptying the buffer lets the caller go on appending without sending a piece twice; whatever is
// appended after the last call never reaches the output.
void fWrite(QIODevice& oOut, QByteArray& aOut) {
    oOut.write(aOut);
    aOut.resize(0);
}

/// One line of the plain report: the label (blank after a label's first value) and one value.
void fTextRow(QIODevice& oOut, const QString& sLabe, QStringView sValu) {
    // Values start after 36 characters: the label padded to 35, then a space. A longer label is
    // not cut, it pushes its value to the right.
    const int iLabe = 36;
    oOut.write((sLabe.leftJustified(iLabe - 1) + u' ' + sValu.toString() + u'\n').toUtf8());
}

} // namespace

void fRepoJsonText(QByteArray& aOut, QStringView sText) {
    aOut += '"';
    const qsizetype n = sText.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = sText[i].unicode();
        if (c < 0x80) {
            fJsonChar(aOut, c);
        } else if (c < 0x800) {
            // Two bytes, 5 and 6 bits: U+00E9 becomes C3 A9.
            aOut += char(0xC0 | (c >> 6));
            aOut += char(0x80 | (c & 0x3F));
        } else if (QChar::isHighSurrogate(c) && i + 1 < n && sText[i + 1].isLowSurrogate()) {
            // The increment consumes the low half, which would otherwise come round again as a
            // lone surrogate. D83D DE00 joins to U+1F600, written F0 9F 98 80.
            const char32_t u = QChar::surrogateToUcs4(c, sText[++i].unicode());
            aOut += char(0xF0 | (u >> 18));
            aOut += char(0x80 | ((u >> 12) & 0x3F));
            aOut += char(0x80 | ((u >> 6) & 0x3F));
            aOut += char(0x80 | (u & 0x3F));
        } else if (QChar::isSurrogate(c)) {
            fJsonEsca(aOut, c);
        } else {
            // Three bytes, 4, 6 and 6 bits: U+20AC becomes E2 82 AC.
            aOut += char(0xE0 | (c >> 12));
            aOut += char(0x80 | ((c >> 6) & 0x3F));
            aOut += char(0x80 | (c & 0x3F));
        }
    }
    aOut += '"';
}

void fRepoJson(QIODevice& oOut, const winMain& w, const QString& sName) {
    QByteArray aOut = "{\"file\":";
    fRepoJsonText(aOut, sName);
    aOut += ",\"format\":";
    fRepoJsonText(aOut, w.gSrtx ? u"srt" : u"text");
    aOut += ",\"encoding\":";
    fRepoJsonText(aOut, w.fFileEncoText());
    aOut += ",\"linesPerTitle\":" + QByteArray::number(w.gGridCols);
    aOut += ",\"titles\":" + QByteArray::number(w.gRowsMaxi - 1);
    aOut += ",\"lastTimecode\":";
    // Without SubRip the empty view still yields "", so the key is present in both formats.
    fRepoJsonText(aOut, w.gSrtx ? QStringView(w.gSrtxStop) : QStringView());
    aOut += ",\"rows\":[";
    for (int iR = 0; iR < w.griText->rowCount(); ++iR) {
        if (iR > 0) aOut += ',';
        aOut += '[';
        for (int iC = 0; iC < 7; ++iC) {
            if (iC > 0) aOut += ',';
            fRepoJsonText(aOut, w.griText->fCellText(iR, iC));
        }
        aOut += ']';
        fWrite(oOut, aOut);
    }
    aOut += "],\"problems\":[";
    // The walk passes no index, so this flag tells whether a comma is due; an empty list leaves
    // [].
    bool bNext = false;
    fRepoProbEach(w.gFileErro, [&](QStringView sProb) {
        if (bNext) aOut += ',';
        fRepoJsonText(aOut, sProb);
        bNext = true;
        fWrite(oOut, aOut);
    });
    aOut += "],\"widest\":[";
    bNext = false;
    for (int i = 0; i < 9; ++i) {
        // Skipped entries leave no gap, so a position in this array need not be the entry's index.
        // Repeated lines stay in, unlike in the plain report.
        if (w.gFileMaxiLeng[i] <= 0) continue;
        if (bNext) aOut += ',';
        aOut += "{\"row\":" + QByteArray::number(w.gFileMaxiRows[i]) +
                ",\"column\":" + QByteArray::number(w.gFileMaxiColo[i]) +
                ",\"reference\":" + QByteArray::number(w.gFileMaxiLine[i]) +
                ",\"pixels\":" + QByteArray::number(w.gFileMaxiLeng[i]) +
                ",\"gridPixels\":" + QByteArray::number(w.gFileMaxiGrid[i]) +
                ",\"chars\":" + QByteArray::number(w.gFileMaxiChar[i]) + "}";
        bNext = true;
    }
    aOut += "]}\n";
    fWrite(oOut, aOut);
}

void fRepoJsonFail(QIODevice& oOut, const QString& sName, const QString& sFail) {
    QByteArray aOut = "{\"file\":";
    fRepoJsonText(aOut, sName);
    aOut += ",\"error\":";
    fRepoJsonText(aOut, sFail);
    aOut += "}\n";
    oOut.write(aOut);
}

QList<objRepoFact> fRepoFact(const winMain& w, const QString& sPath) {
    const QFileInfo qFile(sPath);
    QList<objRepoFact> aFact = {
        {w.fL("widInfoName"), qFile.fileName()},
        {w.fL("widInfoPath"), qFile.absolutePath()},
        {w.fL("widInfoModi"), qFile.lastModified().toString("yyyy-MM-dd, hh:mm")},
        {w.fL("widInfoEnco"), w.fFileEncoText()},
        {w.fL("widInfoCols"), QString::number(w.gGridCols)},
        {w.fL("widInfoRows"), QString::number(w.gRowsMaxi - 1)},
    };
    // Keeps the first eight characters, so 01:02:03,456 shows as 01:02:03; the JSON gives the
    // whole value.
    if (w.gSrtx) aFact.append({w.fL("GridLastItem"), w.gSrtxStop.left(8)});
    return aFact;
}

bool fRepoWideShow(const winMain& w, int i) {
    if (i < 0 || i > 8) return false;
    // Testing for entry 0 first keeps the comparison from reading index -1.
    return i == 0 || (w.gFileMaxiLine[i] > 0 && w.gFileMaxiLine[i] != w.gFileMaxiLine[i - 1]);
}

QString fRepoWideText(const winMain& w, int i) {
    return QString("%1 - %2   (%3 pix)   (%4 c.)")
        .arg(w.gFileMaxiRows[i])
        .arg(w.gFileMaxiColo[i] - 2)
        .arg(w.gFileMaxiLeng[i])
        .arg(w.gFileMaxiChar[i]);
}

void fRepoText(QIODevice& oOut, const winMain& w, const QString& sPath) {
    for (const objRepoFact& o : fRepoFact(w, sPath)) fTextRow(oOut, o.sLabe, o.sValu);

    QString sLabe = w.fL("widInfoLine");
    for (int i = 0; i < 9; ++i) {
        if (!fRepoWideShow(w, i)) continue;
        fTextRow(oOut, sLabe, fRepoWideText(w, i));
        // Later values of the group get a blank label, so the label stands once above them.
        sLabe.clear();
    }
    sLabe = w.fL("widInfoProb");
    // With no problems the callback never runs, and the label is not printed either.
    fRepoProbEach(w.gFileErro, [&](QStringView sProb) {
        fTextRow(oOut, sLabe, sProb);
        sLabe.clear();
    });
}

void fRepoTextFail(QIODevice& oOut, const winMain& w, const QString& sName, const QString& sFail) {
    fTextRow(oOut, w.fL("widInfoName"), sName);
    fTextRow(oOut, w.fL("FileProbWarnMess"), sFail);
}
