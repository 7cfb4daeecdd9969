/**
 * @brief Fuzzing what darvo-feed reads: request heads from the network, display lines on its input.
 *
 * The first byte is the mode: bit 0 reads the rest as a request head, else as standard input, cut
 * in two reads at the place the second byte gives.
 */
#include "Darvo_feedProt.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void fMust(bool bHold, const char* sWhat, const QString& sSeen = QString()) {
    if (bHold) return;
    fprintf(stderr, "fuzz_feed: %s%s%s\n", sWhat, sSeen.isEmpty() ? "" : ": ",
            sSeen.left(300).toUtf8().constData());
    abort();
}

void fHead(const QByteArray& aHead) {
    const enuFeedHead eHead = fFeedHead(aHead);
    const int iEnds = aHead.indexOf("\r\n\r\n");
    const bool bWhol = iEnds >= 0 && iEnds + 4 <= gFeedHeadMaxi;
    fMust(bWhol == (eHead != enuFeedHead::More && eHead != enuFeedHead::Large), "a head read wrong",
          QString::fromLatin1(aHead.left(200)));
    if (eHead == enuFeedHead::Large) fMust(aHead.size() >= gFeedHeadMaxi, "a small head refused as large");
    if (eHead == enuFeedHead::Page || eHead == enuFeedHead::Sock)
        fMust(aHead.startsWith("GET /"), "a page or socket for what is not a GET");
}

void fText(const QString& sText) {
    // Only the three tags are markup; nothing else may open a tag, an attribute or a quote.
    QString sRest = sText;
    for (const char* sTags : {"<i>", "</i>", "<b>", "</b>", "<u>", "</u>"}) sRest.remove(sTags);
    fMust(!sRest.contains('<') && !sRest.contains('>') && !sRest.contains('"') && !sRest.contains('\''),
          "markup left in a line", sText);
    static const QRegularExpression qAmps("&(?!(amp|lt|gt|quot|#39);)");
    fMust(!qAmps.match(sRest).hasMatch(), "a bare ampersand in a line", sText);
}

void fInpu(const QByteArray& aInpu, int iCutx) {
    QByteArray aBuff;
    bool bSkip = false;
    QList<QByteArray> aLine;
    fFeedSpli(aBuff, bSkip, aInpu.left(iCutx), aLine);
    fFeedSpli(aBuff, bSkip, aInpu.mid(iCutx), aLine);
    fMust(aLine.size() <= aInpu.count('\n'), "more lines than line ends");
    fMust(aBuff.size() <= gFeedLineMaxi, "the line buffer passed its bound");
    for (const QByteArray& sLine : aLine) {
        fMust(sLine.size() <= gFeedLineMaxi && !sLine.contains('\n'), "a line out of its bounds");
        objFeedTitl oTitl;
        if (!fFeedLine(sLine, oTitl)) continue;
        fMust(oTitl.aText.size() <= 4 && oTitl.aText.size() == oTitl.aShow.size(),
              "lines and shown disagree");
        for (const QString& sText : oTitl.aText) fText(sText);
        const QJsonDocument oDocu = QJsonDocument::fromJson(fFeedTitl(7, oTitl));
        fMust(oDocu.isObject() && oDocu.object().value("t").toString() == "title" &&
                  oDocu.object().value("seq").toInteger() == 7,
              "a title message that does not read back");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t iSize) {
    if (iSize < 2) return 0;
    const QByteArray aRest(reinterpret_cast<const char*>(pData) + 2, qsizetype(iSize - 2));
    if (pData[0] & 1)
        fHead(aRest);
    else
        fInpu(aRest, int(pData[1] % (aRest.size() + 1)));
    return 0;
}
