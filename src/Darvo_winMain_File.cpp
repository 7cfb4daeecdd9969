/**
 * @brief Title files: the open command, the file picker's choice, the encoding test and the line count.
 */
#include "Darvo_diaGrid.h"
#include "Darvo_diaSkin.h"
#include "Darvo_fileText.h"
#include "Darvo_winMain.h"

#include <QFileInfo>

#include <limits>

bool winMain::fFileTypeSrtx(const QString& sFile) {
    return QFileInfo(sFile).suffix().toLower() == "srt";
}

void winMain::fFileReadType(const QByteArray* pByte) {
    if (gSrtx)
        fFileReadSrtx(pByte);
    else
        fFileRead(pByte);
    if (gWork) emit sFileLoad();
}

void winMain::fFileDial() {
    if (gFileDial) {
        if (diaFile) diaFile->close();
        gFileDial = false;
        return;
    }
    fWindLogoHide();
    if (gGridSave) {
        if (!fGridModi()) return;
    } else if (gGridShow) {
        if (!fMessShow(fL("FileProbOpenMess"), fL("butYeYe"), fL("butNoNo"))) return;
    }
    gFileDial = true;
    diaFile = new diaFileSkin(winWind, fraMenu, fL("diaFile"), fL("diaFileFolder"), fL("diaFileName"),
                              fL("diaFileType"));
    // Queued: the file is read once the picker's own confirm has returned, so a box shown while
    // reading cannot delete the closed picker from under it.
    connect(diaFile, &diaFileSkin::sFileGet, this, &winMain::fFileDialRepo, Qt::QueuedConnection);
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

namespace {

// Opening from disk and from memory differ only in where the reader takes the bytes.
bool fFileOpenFrom(winMain& w, const QString& sFile, const QByteArray* pByte) {
    // The flags and edits of the file in the grid are recorded before another one replaces it.
    if (!w.gQuie) w.fFileLogxShut();
    w.g1rst = false;
    w.gFile = sFile;
    w.fClearAll(false);
    w.gSrtx = winMain::fFileTypeSrtx(w.gFile);
    w.fFileConf();
    w.fSettAdapt();
    w.fFileReadType(pByte);
    return w.gFileFail.isEmpty();
}

} // namespace

bool winMain::fFileOpen(const QString& sFile) {
    return fFileOpenFrom(*this, sFile, nullptr);
}

bool winMain::fFileOpenData(const QString& sFile, const QByteArray& aByte) {
    return fFileOpenFrom(*this, sFile, &aByte);
}

// Without an operator nobody can answer: the built-in settings are taken, as a fresh start has them.
void winMain::fFileConf() {
    if (gQuie) {
        gConf = 0;
        fConfRead();
        return;
    }
    fConfDial();
}

// ---- the bytes of a title file, encoding and line count ----

QString winMain::fFileBytes(const QString& sFile, QByteArray& aByte) {
    return fFileBytes(sFile, aByte, kFileByteMaxi, fL("FileProbSizeMess"));
}

QString winMain::fFileBytes(const QString& sFile, QByteArray& aByte, qint64 iMaxi, const QString& sSize) {
    aByte.clear();
    // A FIFO would block the open and a device never ends: only a regular file (a link is
    // followed) is read. A missing file goes on to the open, which names the system's reason.
    const QFileInfo oInfo(sFile);
    if (oInfo.exists() && !oInfo.isFile()) return fL("FileProbKindMess");
    if (oInfo.size() > iMaxi) return sSize;
    QFile oProb(sFile);
    if (!oProb.open(QIODevice::ReadOnly)) return oProb.errorString();
    // The size is checked again while reading: a file may grow, and some report no size at all.
    aByte.reserve(oInfo.size());
    char aPiec[1 << 16];
    for (;;) {
        const qint64 iRead = oProb.read(aPiec, sizeof aPiec);
        if (iRead < 0) {
            aByte.clear();
            return oProb.errorString();
        }
        if (iRead == 0) break;
        if (aByte.size() + iRead > iMaxi) {
            QByteArray().swap(aByte);
            return sSize;
        }
        aByte.append(aPiec, iRead);
    }
    return QString();
}

void winMain::fFileRefu(const QString& sWhy) {
    gFileFail = sWhy;
    fMessShow(fL("FileProbWarnMess") + QString("|%1|%2").arg(gFile, gFileFail), fL("butOkOk"));
}

void winMain::fFileEncoding(const QString& sFile) {
    QByteArray aByte;
    fFileBytes(sFile, aByte);
    const objFileCode oCode = fFileCode(aByte);
    gFileEnco = oCode.enco == QStringConverter::Latin1;
    gFileEncoName = oCode.sName;
}

int winMain::fFileSize(const QString& sFile) {
    QByteArray aByte;
    if (!fFileBytes(sFile, aByte).isEmpty()) return 0;
    return int(fFileLineCoun(fFileDeco(aByte, fFileCode(aByte)), std::numeric_limits<int>::max() - 1));
}
