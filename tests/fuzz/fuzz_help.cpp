/**
 * @brief Fuzzing the help window: any bytes as the other language's help document, read and shown.
 *
 * The input is written as "./Darvo_Help.htm" in a folder of the run's own; the
 * window must read it as it stands (UTF-8), show it, and close, whatever the markup asks for.
 */
#include "Darvo_diaSkin.h"
#include "Darvo_winMain.h"
#include "fuzzutil.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextEdit>

#include <cstdint>

namespace {

winMain* pMain = nullptr;       // one window for the whole run, as the program keeps one
QTemporaryDir* pWork = nullptr; // the folder the document is read from

void fMust(bool bHold, const char* sWhat, const QString& sSeen = QString()) {
    fuzzutil::fMust("fuzz_help", bHold, sWhat, sSeen);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    pMain = fuzzutil::fMainInit(argc, argv);
    static QTemporaryDir oWork; // removed when the run ends
    pWork = &oWork;
    fMust(pWork->isValid(), "no folder of its own");
    pMain->gLang = 1;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t iSize) {
    winMain& w = *pMain;
    // The document is read from the working folder: the run's own while the input is tried, and
    // the fuzzer's own again for its corpus and findings.
    const QString sBack = QDir::currentPath();
    fMust(QDir::setCurrent(pWork->path()), "cannot enter the folder of the run");
    const QByteArray aByte(reinterpret_cast<const char*>(pData), qsizetype(iSize));
    QFile oFile("Darvo_Help.htm");
    fMust(oFile.open(QIODevice::WriteOnly | QIODevice::Truncate) && oFile.write(aByte) == aByte.size(),
          "the document could not be written");
    oFile.close();

    fMust(w.fHelpFileRead() == QString::fromUtf8(aByte), "the document read is not the one written");
    w.fHelpDial();
    fMust(w.gHelpDial && w.diaHelp && w.texHelp, "the window did not open");
    fMust(w.diaHelp->geometry() == QRect(1, 1, 740, w.objWind.heig - w.fraMenu->height() - 1),
          "the window is not where it belongs");
    fMust(w.texHelp->isReadOnly(), "the document can be edited");
    // Laid out, so every picture it names has been asked for.
    w.texHelp->document()->size();
    w.fHelpDial();
    fMust(!w.gHelpDial && !w.diaHelp && !w.texHelp, "the window did not close");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QDir::setCurrent(sBack);
    return 0;
}
