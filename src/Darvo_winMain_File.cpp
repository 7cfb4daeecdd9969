/**
 * @brief Title files: the open command, the file picker's choice, the encoding test and the line count.
 */
#include "Darvo_diaGrid.h"
#include "Darvo_diaSkin.h"
#include "Darvo_fileText.h"
#include "Darvo_winMain.h"

#include <QFileInfo>

bool winMain::fFileTypeSrtx(const QString& sFile) {
    return QFileInfo(sFile).suffix().toLower() == "srt";
}

void winMain::fFileReadType(const QByteArray* pByte) {
    if (gSrtx)
        fFileReadSrtx(pByte);
    else
        fFileRead(pByte);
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

// Until the settings source dialog exists, a new file keeps the settings in force; without an
// operator the built-in settings are taken.
void winMain::fFileConf() {
    if (gQuie) gConf = 0;
}

// ---- encoding and line count ----

void winMain::fFileEncoding(const QString& sFile) {
    QFile oProb(sFile);
    QByteArray aByte;
    if (oProb.open(QIODevice::ReadOnly)) aByte = oProb.readAll();
    const objFileCode oCode = fFileCode(aByte);
    gFileEnco = oCode.enco == QStringConverter::Latin1;
    gFileEncoName = oCode.sName;
}

int winMain::fFileSize(const QString& sFile) {
    QFile oProb(sFile);
    if (!oProb.open(QIODevice::ReadOnly)) return 0;
    const QByteArray aByte = oProb.readAll();
    return int(fFileLines(fFileDeco(aByte, fFileCode(aByte))).size());
}
