/**
 * @brief Fuzzing the title readers: any bytes opened as a text or SubRip file, then the checker's reports.
 *
 * The first input byte is the mode: bit 0 reads the rest as SubRip (else as a text file), bit 1
 * keeps the tags the previous input left open (else they start closed). What must hold after
 * every read is checked, and a violation aborts. Then what a save of the grid would write is read
 * back: it must give every title again, without a stop.
 */
#include "Darvo_diaGrid.h"
#include "Darvo_fileRepo.h"
#include "Darvo_fileText.h"
#include "Darvo_winMain.h"
#include "fuzzutil.h"

#include <QApplication>
#include <QBuffer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStyleFactory>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

winMain* pMain = nullptr; // one window for the whole run, as the program keeps one

void fMust(bool bHold, const char* sWhat, const QString& sSeen = QString()) {
    fuzzutil::fMust("fuzz_read", bHold, sWhat, sSeen);
}

// The entries of a problem list are "|"-led, in the form of their reader.
void fMustProb(const winMain& w, int iLine) {
    if (w.gFileErro.isEmpty()) return;
    fMust(w.gFileErro.startsWith('|'), "problem list without a leading |", w.gFileErro);
    // A too-wide line of a SubRip file is named by its title number, which can be any number.
    static const QRegularExpression qSrtx(QStringLiteral("^(\\d+) \\(file line (\\d+)\\) - \\S"));
    static const QRegularExpression qWide(QStringLiteral("^(\\d+) - Line is too wide$"));
    for (const QString& sProb : w.gFileErro.mid(1).split('|')) {
        const QRegularExpressionMatch qMatc = w.gSrtx ? qSrtx.match(sProb) : qWide.match(sProb);
        fMust(qMatc.hasMatch() || (w.gSrtx && qWide.match(sProb).hasMatch()),
              "problem entry of no known form", sProb);
        if (!qMatc.hasMatch()) continue;
        // The file line of an entry is a line of the file.
        const qint64 iAt = qMatc.captured(w.gSrtx ? 2 : 1).toLongLong();
        fMust(iAt >= 1 && iAt <= iLine, "problem entry names no line of the file", sProb);
    }
}

// The widest-line record: listed entries first, each with a key above 0, in falling order.
void fMustWide(const winMain& w) {
    bool bEnd = false;
    for (int i = 0; i < 9; ++i) {
        const bool bList = w.gFileMaxiLeng[i] || w.gFileMaxiGrid[i] || w.gFileMaxiChar[i] ||
                           w.gFileMaxiRows[i] || w.gFileMaxiColo[i] || w.gFileMaxiLine[i];
        if (!bList) {
            bEnd = true;
            continue;
        }
        const QString sAt = QString("entry %1").arg(i);
        fMust(!bEnd, "widest-line entry after an empty one", sAt);
        fMust(w.gFileMaxiLeng[i] > 0, "widest-line entry with a key not above 0", sAt);
        fMust(i == 0 || w.gFileMaxiLeng[i] < w.gFileMaxiLeng[i - 1], "widest-line keys not falling", sAt);
        fMust(w.gFileMaxiRows[i] >= 1 && w.gFileMaxiRows[i] < w.gRowsMaxi, "widest line in no title row",
              sAt);
        fMust(w.gFileMaxiColo[i] >= 3 && w.gFileMaxiColo[i] < 3 + w.gGridCols,
              "widest line in no line column", sAt);
        fMust(w.gFileMaxiChar[i] > 0 && w.gFileMaxiGrid[i] >= 0, "widest line of no characters", sAt);
    }
}

// The reports of the checker: the JSON one parses, with a row for each title and the two empty rows.
void fMustRepo(const winMain& w) {
    QBuffer oJson;
    oJson.open(QIODevice::WriteOnly);
    fRepoJson(oJson, w, "fuzz");
    QJsonParseError oErro;
    const QJsonObject oFile = QJsonDocument::fromJson(oJson.data(), &oErro).object();
    fMust(oErro.error == QJsonParseError::NoError, "JSON report does not parse", oErro.errorString());
    const QJsonArray aRows = oFile.value("rows").toArray();
    fMust(aRows.size() == oFile.value("titles").toInt() + 2, "rows are not titles + 2");
    for (const QJsonValue& oRows : aRows) fMust(oRows.toArray().size() == 7, "a row of not seven cells");
    // The two rows around the titles hold no mark and no line (a SubRip file's hold its time limits).
    for (const QJsonValue& oEdge : {aRows.first(), aRows.last()}) {
        const QJsonArray aCell = oEdge.toArray();
        fMust(aCell[0] == "" && aCell[3] == "" && aCell[4] == "" && aCell[5] == "" && aCell[6] == "",
              "first or last row holds a title");
    }

    QBuffer oText;
    oText.open(QIODevice::WriteOnly);
    fRepoText(oText, w, "fuzz");
    fMust(oText.data().endsWith('\n'), "plain report not ended");
}

// A save never writes a file that reading would cut short: what the writer writes (unless it
// refuses a SubRip grid) reads back with every title and no stop.
void fMustSave(winMain& w) {
    if (w.gSrtx && !w.fFileWritStop().isEmpty()) return;
    QBuffer oSave;
    oSave.open(QIODevice::WriteOnly);
    w.fFileWritDevi(oSave, w.gSrtx);
    const int iTitl = w.gRowsMaxi - 1;
    // Read back as a file of its own; the next input may want the tags the first read left.
    const bool aCarr[3] = {w.bB, w.bI, w.bU};
    w.bB = w.bI = w.bU = false;
    fMust(w.fFileOpenData(w.gSrtx ? "save.srt" : "save.txt", oSave.data()), "a saved file could not be read",
          w.gFileFail);
    fMust(w.gRowsMaxi - 1 == iTitl, "a saved file reads back with other titles",
          QString("%1 saved, %2 read").arg(iTitl).arg(w.gRowsMaxi - 1));
    fMust(!w.gFileErro.contains("STOPPED BEFORE END OF FILE"), "a saved file stops the reader", w.gFileErro);
    w.bB = aCarr[0];
    w.bI = aCarr[1];
    w.bU = aCarr[2];
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    pMain = fuzzutil::fMainInit(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t iSize) {
    if (iSize == 0) return 0;
    winMain& w = *pMain;
    const bool bSrtx = pData[0] & 1;
    if (!(pData[0] & 2)) w.bB = w.bI = w.bU = false;
    const QByteArray aByte(reinterpret_cast<const char*>(pData) + 1, qsizetype(iSize - 1));

    fMust(w.fFileOpenData(bSrtx ? "fuzz.srt" : "fuzz.txt", aByte), "bytes in memory could not be read",
          w.gFileFail);
    fMust(w.gSrtx == bSrtx, "read with the wrong reader");
    const int iLine = int(fFileLines(fFileDeco(aByte, fFileCode(aByte))).size());
    fMust(w.gGridCols >= 1 && w.gGridCols <= 4, "lines per title not 1 to 4", QString::number(w.gGridCols));
    fMust(w.griText->rowCount() == w.gRowsMaxi + 1 && w.gRowsMaxi >= 1, "grid rows and row count disagree");
    // A text file has a title for every line; a SubRip title takes two lines at least.
    if (bSrtx)
        fMust(w.gRowsMaxi - 1 <= iLine / 2 + 1, "more SubRip titles than lines allow");
    else
        fMust(w.gRowsMaxi - 1 == iLine, "text titles are not the file's lines");
    fMustProb(w, iLine);
    fMustWide(w);
    fMustRepo(w);
    fMustSave(w);
    QCoreApplication::processEvents();
    return 0;
}
