/**
 * @brief Fuzzing the language file parser: any bytes read as a language file, as the program opens it.
 */
#include "Darvo_winMain.h"
#include "fuzzutil.h"

#include <QBuffer>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void fMust(bool bHold, const char* sWhat, const QString& sSeen = QString()) {
    fuzzutil::fMust("fuzz_lang", bHold, sWhat, sSeen);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t iSize) {
    QByteArray aByte(reinterpret_cast<const char*>(pData), qsizetype(iSize));
    QBuffer oBuff(&aByte);
    // As the program reads it: bytes as they stand, so that lone CRs end lines too.
    oBuff.open(QIODevice::ReadOnly);
    // Filled before, so a table left over from an earlier file would show.
    QStringList sCode{"stale"};
    QStringList sText{"stale", "stale"};
    const QString sName = winMain::fLangFilePars(oBuff, sCode, sText);

    fMust(sName.size() <= 17, "language name longer than its header allows", sName);
    fMust(sCode.size() == sText.size(), "keys and texts do not pair up");
    for (int i = 0; i < sCode.size(); ++i) {
        fMust(!sCode[i].isEmpty() && sCode[i].size() <= 19 && sCode[i] == sCode[i].trimmed(),
              "key not of 1 to 19 trimmed characters", sCode[i]);
        fMust(sText[i].size() <= 99 && sText[i] == sText[i].trimmed(),
              "text not of 0 to 99 trimmed characters", sText[i]);
    }
    return 0;
}
