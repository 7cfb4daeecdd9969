/**
 * @brief Fuzzing show control: any bytes taken as one OSC datagram by the dispatch member.
 *
 * A datagram that cannot be taken (malformed, unknown address, wrong arguments, a row out of range)
 * must be counted once and leave the titles exactly as they were; one that is taken may step them.
 */
#include "Darvo_diaGrid.h"
#include "Darvo_oscCtrl.h"
#include "Darvo_winMain.h"
#include "fuzzutil.h"

#include <QApplication>

#include <cstdint>

namespace {

winMain* pMain = nullptr;
oscCtrl* pCtrl = nullptr;

void fMust(bool bHold, const char* sWhat, const QString& sSeen = QString()) {
    fuzzutil::fMust("fuzz_osc", bHold, sWhat, sSeen);
}

// What a refused datagram must leave as it was.
QString fSeen(const winMain& w) {
    return QString("%1 %2 %3 %4 %5 %6|%7|%8|%9|%10")
        .arg(w.gRows)
        .arg(w.griText->currentRow())
        .arg(w.gAcce)
        .arg(w.gPlay)
        .arg(w.fraRows->isHidden())
        .arg(w.gShow)
        .arg(w.objRow1.text, w.objRow2.text, w.objRow3.text, w.objRow4.text);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    pMain = fuzzutil::fMainInit(argc, argv);
    QByteArray aTitl;
    for (int n = 1; n <= 30; ++n) aTitl += QByteArray("Title ") + QByteArray::number(n) + "\\second line\n";
    if (!pMain->fFileOpenData("show.txt", aTitl)) fMust(false, "the harness's title file did not open");
    if (pMain->gRowsMaxi != 31) fMust(false, "the harness's title file did not fill the grid");
    pCtrl = new oscCtrl(*pMain, pMain);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t iSize) {
    winMain& w = *pMain;
    const QString sBefo = fSeen(w);
    const int iBadd = pCtrl->fOscBadd();
    const QByteArray aData(reinterpret_cast<const char*>(pData), qsizetype(iSize));
    if (pCtrl->fOscData(aData) == oscCtrl::objOscTake::Ignore) {
        fMust(pCtrl->fOscBadd() == iBadd + 1, "a refused datagram not counted once");
        fMust(fSeen(w) == sBefo, "a refused datagram changed the titles", sBefo + " -> " + fSeen(w));
    }
    // Commands beyond one slice of time run on later turns of the event loop.
    for (int n = 0; n < 1000 && pCtrl->fOscWait() > 0; ++n) QCoreApplication::processEvents();
    fMust(pCtrl->fOscWait() == 0, "commands left waiting with no dialog open");
    fMust(w.griText->currentRow() <= w.gRowsMaxi, "current row outside the grid");
    return 0;
}
