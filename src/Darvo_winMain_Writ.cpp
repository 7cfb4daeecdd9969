/**
 * @brief Title files: writing the grid back as a title file after edits, and the log file.
 */
#include "Darvo_diaGrid.h"
#include "Darvo_diaSkin.h"
#include "Darvo_fileSave.h"
#include "Darvo_fileText.h"
#include "Darvo_winMain.h"

#include <QFileDialog>

#include <algorithm>
#include <array>
#include <numeric>
#include <vector>

namespace {

// A line of blanks is read back as an empty line, which would end a SubRip title.
bool fLineEmpt(const QString& sLine) {
    return sLine.trimmed().isEmpty();
}

// Refused titles listed in the message box, at most; a long list would not fit on the screen.
constexpr int kStopList = 20;

// Written whole or not at all: the old file stays until the new one is complete.
bool fWritFile(winMain& w, const QString& sFile, bool bSrtx) {
    if (bSrtx) {
        const QString sStop = w.fFileWritStop();
        if (!sStop.isEmpty()) {
            w.fMessShow(sStop, w.fL("butOkOk"));
            return false;
        }
    }
    const QString sWhy = fFileSave(sFile, [&](QIODevice& oDevi) { w.fFileWritDevi(oDevi, bSrtx); });
    if (sWhy.isEmpty()) {
        w.gGridSave = false;
        return true;
    }
    w.fFileWritFail(sFile, sWhy);
    return false;
}

} // namespace

// ---- title files ----

void winMain::fGridSave() {
    if (!gGridSave || (gAuto && gPlay)) return;
    const QString sFile = fSaveFileName(this, fL("diaSaveFileTitl"), gFile, fL("diaSaveFileExte"));
    if (!sFile.isEmpty()) {
        // The loaded file's form, whatever the name's extension.
        if (gSrtx)
            fFileWritSrtx(sFile);
        else
            fFileWrit(sFile);
        fGridSaveIcon();
    }
    fGridFocus();
}

bool winMain::fFileWrit(const QString& sFile) {
    return fWritFile(*this, sFile, false);
}

bool winMain::fFileWritSrtx(const QString& sFile) {
    return fWritFile(*this, sFile, true);
}

void winMain::fFileWritDevi(QIODevice& oDevi, bool bSrtx) const {
    QByteArray aOut;
    for (int iR = 1; iR < gRowsMaxi; ++iR) {
        std::array<QString, 4> sLine;
        for (int k = 0; k < 4; ++k) sLine[k] = griText->fCellText(iR, 3 + k);
        // What the display shows on the bottom lines goes first in the file.
        if (gSecoText && fLineEmpt(sLine[0])) {
            sLine[0] = sLine[1];
            sLine[1].clear();
        }
        QString sTitl;
        if (bSrtx) {
            sTitl = QString::number(iR) + '\n' + griText->fCellText(iR, 1) + " --> " +
                    griText->fCellText(iR, 2) + '\n';
            for (const QString& s : sLine)
                if (!fLineEmpt(s)) sTitl += s + '\n';
            sTitl += '\n';
        } else {
            sTitl = sLine[0];
            for (int k = 1; k < 4; ++k)
                if (!fLineEmpt(sLine[k])) sTitl += '\\' + sLine[k];
            sTitl += '\n';
        }
        aOut += sTitl.toUtf8();
        if (aOut.size() >= (1 << 16)) {
            oDevi.write(aOut);
            aOut.clear();
        }
    }
    oDevi.write(aOut);
}

QString winMain::fFileWritStop() const {
    QStringList sStop;
    int iStop = 0;
    for (int iR = 1; iR < gRowsMaxi; ++iR) {
        const QString sTime = griText->fCellText(iR, 1) + " --> " + griText->fCellText(iR, 2);
        // The line as the reader would take it back: up to its first line end, trimmed.
        qsizetype iFrom = 0;
        QStringView sRead;
        fFileLineNext(sTime, iFrom, sRead);
        if (sRead.size() == sTime.size() && fFileTimeStop(sRead.trimmed()) == objFileTimeStop::None) continue;
        if (++iStop <= kStopList) sStop << QString::number(iR);
    }
    if (iStop == 0) return QString();
    if (iStop > kStopList) sStop << "...";
    return fL("GridTimeProbMess") + '|' + sStop.join(", ");
}

// ---- the log ----

bool winMain::fFileLogx() {
    const QString sLog = fFileLogxText();
    if (sLog.isEmpty() || sLog == gFlogText) return true;
    const QString sPath = fFilePathBesi(gFile, ".log");
    const QString sDone = gFlogDone.value(sPath);
    // A new reading with no record the earlier ones lack adds nothing.
    if (gFlogText.isEmpty() && !sDone.isEmpty()) {
        const QStringList sSeen = sDone.split(u'\n');
        const QStringList sOwn = sLog.split(u'\n', Qt::SkipEmptyParts);
        if (std::all_of(sOwn.cbegin(), sOwn.cend(), [&](const QString& s) { return sSeen.contains(s); }))
            return true;
    }
    // An old log stays whole until the new one is: a full disk or a kill leaves the last record.
    const QString sWhy = fFileSave(sPath, (sDone + sLog).toUtf8());
    if (!sWhy.isEmpty()) {
        fFileWritFail(sPath, sWhy);
        return false;
    }
    gFlogText = sLog;
    return true;
}

void winMain::fFileLogxShut() {
    fFileLogx();
    if (!gFlogText.isEmpty()) gFlogDone[fFilePathBesi(gFile, ".log")] += gFlogText;
    gFlogText.clear();
}

QString winMain::fFileLogxText() const {
    QString sLog;
    // A file that could not be read leaves nothing of its own to record.
    if (!gWork || gFile.isEmpty() || !gFileFail.isEmpty() || !griText) return sLog;
    const QStringList sErro = gFileErro.split(u'|');
    for (qsizetype i = 1; i < sErro.size(); ++i) sLog += "[Error] Row " + sErro[i] + '\n';

    // The edits row by row, each row's in the order they were made.
    std::vector<int> aEdit(size_t(gEditTextRows.size()));
    std::iota(aEdit.begin(), aEdit.end(), 0);
    std::stable_sort(aEdit.begin(), aEdit.end(),
                     [this](int a, int b) { return gEditTextRows[a] < gEditTextRows[b]; });
    auto pEdit = aEdit.cbegin();
    for (int iR = 0; iR < gRowsMaxi; ++iR) {
        const QString sMark = griText->fCellText(iR, 0);
        if (sMark == QLatin1String("I"))
            sLog += "[Flag] Row " + QString::number(iR) + " Col 1 : Text [" + griText->fCellText(iR, 3) +
                    "...]\n";
        while (pEdit != aEdit.cend() && gEditTextRows[*pEdit] < iR) ++pEdit;
        for (; pEdit != aEdit.cend() && gEditTextRows[*pEdit] == iR; ++pEdit) {
            if (sMark != QLatin1String("E")) continue;
            // A text file has no time columns: its columns count the lines.
            const int iC = gSrtx ? gEditTextColu[*pEdit] : gEditTextColu[*pEdit] - 2;
            sLog += "[Edit] Row " + QString::number(iR) + " Col " + QString::number(iC) + " : [" +
                    gEditTextOldx[*pEdit] + "]? [" + gEditTextNewx[*pEdit] + "]\n";
        }
    }
    if (gFlogMore) sLog += gFlogMore();
    return sLog;
}

void winMain::fFileWritFail(const QString& sFile, const QString& sWhy) {
    fMessShow(fL("FileProbWritMess") + QString("|%1|%2").arg(sFile, sWhy), fL("butOkOk"));
}
