/**
 * @brief Fuzzing the choice of the titles screen: the command line's screen and a remembered
 * identity (the user's settings) against any list of screens.
 */
#include "Darvo_titlScre.h"
#include "fuzzutil.h"

#include <QStringList>

#include <cstdint>

namespace {

void fMust(bool bHold, const char* sWhat, const QString& sSeen = QString()) {
    fuzzutil::fMust("fuzz_titl", bHold, sWhat, sSeen);
}

} // namespace

// Lines: the command line's value, the remembered name, manufacturer, model and serial, then four
// lines a screen.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t iSize) {
    const QStringList aLine =
        QString::fromUtf8(reinterpret_cast<const char*>(pData), qsizetype(iSize)).split('\n');
    const auto fLine = [&aLine](int i) { return i < aLine.size() ? aLine[i] : QString(); };
    objScreIden oIden;
    oIden.sName = fLine(1);
    oIden.sManu = fLine(2);
    oIden.sMode = fLine(3);
    oIden.sSeri = fLine(4);
    std::vector<objScreIden> aScre;
    for (int i = 5; i + 3 < aLine.size() && aScre.size() < 64; i += 4) {
        objScreIden oScre;
        oScre.sName = aLine[i];
        oScre.sManu = aLine[i + 1];
        oScre.sMode = aLine[i + 2];
        oScre.sSeri = aLine[i + 3];
        aScre.push_back(oScre);
    }
    const int iCoun = int(aScre.size());

    const int iPick = fScrePick(aScre, fLine(0));
    fMust(iPick >= -1 && iPick < iCoun, "picked a screen that is not there", fLine(0));
    const int iFind = fScreFind(aScre, oIden);
    fMust(iFind >= -1 && iFind < iCoun, "found a screen that is not there", oIden.sName);
    fMust(iFind < 0 ||
              (!oIden.fEmpty() && aScre[iFind].sManu == oIden.sManu && aScre[iFind].sMode == oIden.sMode),
          "found another monitor", oIden.sName);
    for (int iPrim = 0; iPrim < iCoun; ++iPrim) {
        // The round from the primary comes back to it after every screen, each once.
        std::vector<bool> aSeen(size_t(iCoun), false);
        int iCurr = iPrim;
        for (int n = 0; n < iCoun; ++n) {
            iCurr = fScreNext(iCoun, iPrim, iCurr);
            fMust(iCurr >= 0 && iCurr < iCoun && !aSeen[size_t(iCurr)],
                  "the round repeats or leaves the list");
            aSeen[size_t(iCurr)] = true;
        }
        fMust(iCoun <= 1 || iCurr == iPrim, "the round does not end on the primary");
    }
    return 0;
}
