/**
 * @brief Title file text: encodings, decoding, line splitting and measuring, without any widget.
 */
#include "Darvo_fileText.h"

#include <QFileInfo>
#include <QFontMetrics>
#include <QStringDecoder>

#include <limits>

bool fFileUtf8(const QByteArray& aByte) {
    // ISO-8859-1 text with an accented capital must not be taken for UTF-8 by accident, so
    // every invalid form counts.
    const auto* p = reinterpret_cast<const unsigned char*>(aByte.constData());
    const qsizetype n = aByte.size();
    bool bMult = false;
    for (qsizetype i = 0; i < n;) {
        const unsigned c = p[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        int iMore = 0;
        char32_t uCode = 0;
        char32_t uMini = 0;
        if ((c & 0xE0) == 0xC0) {
            iMore = 1, uCode = c & 0x1F, uMini = 0x80;
        } else if ((c & 0xF0) == 0xE0) {
            iMore = 2, uCode = c & 0x0F, uMini = 0x800;
        } else if ((c & 0xF8) == 0xF0) {
            iMore = 3, uCode = c & 0x07, uMini = 0x10000;
        } else {
            return false;
        }
        // A truncated copy cuts the last character: what is left of it must still be able to
        // end as a valid one, and the text before it must show that the file is UTF-8.
        const int iHave = int(qMin<qsizetype>(iMore, n - i - 1));
        for (int k = 1; k <= iHave; ++k) {
            const unsigned b = p[i + k];
            if ((b & 0xC0) != 0x80) return false;
            uCode = (uCode << 6) | (b & 0x3F);
        }
        const int iMiss = 6 * (iMore - iHave);
        const char32_t uLow = uCode << iMiss;
        const char32_t uHigh = uLow | ((char32_t(1) << iMiss) - 1);
        if (uHigh < uMini || uLow > 0x10FFFF || (uLow >= 0xD800 && uHigh <= 0xDFFF)) return false;
        if (iHave < iMore) return bMult;
        bMult = true;
        i += iMore + 1;
    }
    return bMult;
}

objFileCode fFileCode(const QByteArray& aByte) {
    auto fHead = [&](const char* sHead, int iLeng) { return aByte.startsWith(QByteArrayView(sHead, iLeng)); };
    // UTF-32 first: its little-endian mark begins with the UTF-16 one.
    if (fHead("\x00\x00\xFE\xFF", 4)) return {QStringConverter::Utf32BE, 4, "UTF32"};
    if (fHead("\xFF\xFE\x00\x00", 4)) return {QStringConverter::Utf32LE, 4, "UTF32"};
    if (fHead("\xFE\xFF", 2)) return {QStringConverter::Utf16BE, 2, "UTF16"};
    if (fHead("\xFF\xFE", 2)) return {QStringConverter::Utf16LE, 2, "UTF16"};
    if (fHead("\xEF\xBB\xBF", 3)) return {QStringConverter::Utf8, 3, "UTF8"};
    if (fFileUtf8(aByte)) return {QStringConverter::Utf8, 0, "UTF8"};
    return {};
}

namespace {

// Qt's own UTF-32 decoder passes units above U+10FFFF and surrogates through as broken text.
QString fFileDecoUtf32(QByteArrayView aBody, bool bBige) {
    const auto* p = reinterpret_cast<const unsigned char*>(aBody.data());
    const qsizetype n = aBody.size();
    QString sText;
    sText.reserve(n / 4 + 1);
    qsizetype i = 0;
    for (; i + 4 <= n; i += 4) {
        const char32_t uCode = bBige ? char32_t(p[i]) << 24 | p[i + 1] << 16 | p[i + 2] << 8 | p[i + 3]
                                     : char32_t(p[i + 3]) << 24 | p[i + 2] << 16 | p[i + 1] << 8 | p[i];
        if (uCode > 0x10FFFF || (uCode >= 0xD800 && uCode <= 0xDFFF))
            sText += QChar::ReplacementCharacter;
        else if (QChar::requiresSurrogates(uCode))
            sText += QChar(QChar::highSurrogate(uCode)), sText += QChar(QChar::lowSurrogate(uCode));
        else
            sText += QChar(char16_t(uCode));
    }
    if (i < n) sText += QChar::ReplacementCharacter; // a unit cut by the end of the file
    return sText;
}

// Length of a multi-byte sequence cut short by the end of the bytes, 0 when the last one is whole.
qsizetype fFileUtf8Cut(QByteArrayView aBody) {
    const qsizetype n = aBody.size();
    for (qsizetype k = 1; k <= qMin<qsizetype>(3, n); ++k) {
        const unsigned c = static_cast<unsigned char>(aBody[n - k]);
        if ((c & 0xC0) == 0x80) continue;
        const int iLeng = (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 1;
        return iLeng > k ? k : 0;
    }
    return 0;
}

} // namespace

QString fFileDeco(const QByteArray& aByte, const objFileCode& oCode) {
    const QByteArrayView aBody = QByteArrayView(aByte).sliced(qMin<qsizetype>(oCode.iSkip, aByte.size()));
    if (oCode.enco == QStringConverter::Latin1) return QString::fromLatin1(aBody);
    if (oCode.enco == QStringConverter::Utf32BE || oCode.enco == QStringConverter::Utf32LE)
        return fFileDecoUtf32(aBody, oCode.enco == QStringConverter::Utf32BE);
    QStringDecoder oDeco(oCode.enco,
                         QStringConverter::Flag::ConvertInitialBom | QStringConverter::Flag::Stateless);
    // The decoder would give one U+FFFD for each byte of a character cut by the end of a
    // truncated copy: it is one character.
    const qsizetype iCut = oCode.enco == QStringConverter::Utf8 ? fFileUtf8Cut(aBody) : 0;
    QString sText = oDeco.decode(aBody.chopped(iCut));
    if (iCut > 0) sText += QChar::ReplacementCharacter;
    return sText;
}

bool fFileLineNext(QStringView sText, qsizetype& iFrom, QStringView& sLine) {
    const qsizetype n = sText.size();
    if (iFrom >= n) return false;
    const QChar* p = sText.data();
    for (qsizetype i = iFrom; i < n; ++i) {
        const char16_t c = p[i].unicode();
        if (c != u'\n' && c != u'\r') continue;
        sLine = sText.sliced(iFrom, i - iFrom);
        // CR CR LF is a CR LF file whose ends were converted once more: still one end.
        if (c == u'\r' && i + 1 < n && p[i + 1] == u'\n')
            ++i;
        else if (c == u'\r' && i + 2 < n && p[i + 1] == u'\r' && p[i + 2] == u'\n')
            i += 2;
        iFrom = i + 1;
        return true;
    }
    sLine = sText.sliced(iFrom);
    iFrom = n;
    return true;
}

qsizetype fFileLineCoun(QStringView sText, qsizetype iMaxi) {
    qsizetype iCoun = 0;
    qsizetype iFrom = 0;
    QStringView sLine;
    while (iCoun <= iMaxi && fFileLineNext(sText, iFrom, sLine)) ++iCoun;
    return iCoun;
}

std::vector<QStringView> fFileLines(const QString& sText) {
    std::vector<QStringView> aLine;
    qsizetype iFrom = 0;
    QStringView sLine;
    while (fFileLineNext(sText, iFrom, sLine)) aLine.push_back(sLine);
    return aLine;
}

QString fFileTextClean(const QString& sText) {
    QString sClean = sText.trimmed();
    for (const char* sTag : {"<b>", "</b>", "<i>", "</i>", "<u>", "</u>"}) sClean.remove(QLatin1String(sTag));
    return sClean;
}

int fFileWidt(const QFontMetrics& qMetr, const QString& sText) {
    // Qt's measure wraps round past some 33 million pixels; a line that long (a binary file
    // opened by mistake) is measured in pieces, so it is still found too wide.
    constexpr int kPiec = 1 << 16;
    if (sText.size() <= kPiec) return sText.isEmpty() ? 0 : qMetr.horizontalAdvance(sText);
    qint64 iSum = 0;
    for (qsizetype i = 0; i < sText.size(); i += kPiec) iSum += qMetr.horizontalAdvance(sText.mid(i, kPiec));
    return int(qMin<qint64>(iSum, std::numeric_limits<int>::max()));
}

int fFileTime(QStringView sText, qsizetype iFrom) {
    // Hours, minutes, seconds and milliseconds: where each part starts, its length, its weight.
    static const struct {
        int iPosi, iLeng, iWeig;
    } aPart[] = {{0, 2, 3600000}, {3, 2, 60000}, {6, 2, 1000}, {9, 3, 1}};
    int iMsec = 0;
    for (const auto& oPart : aPart) {
        const qsizetype iStar = iFrom + oPart.iPosi;
        if (iFrom < 0 || iStar + oPart.iLeng > sText.size()) continue;
        int iValu = 0;
        for (qsizetype i = iStar; i < iStar + oPart.iLeng && iValu >= 0; ++i) {
            // The checker's own test of a digit: a superscript two has a value but is no digit.
            const QChar c = sText.at(i);
            iValu = c.isDigit() ? iValu * 10 + c.digitValue() : -1;
        }
        if (iValu > 0) iMsec += iValu * oPart.iWeig;
    }
    return iMsec;
}

objFileTimeStop fFileTimeStop(QStringView sLine) {
    if (sLine.isEmpty()) return objFileTimeStop::Empty;
    return sLine.size() == kFileTimeLeng ? objFileTimeStop::None : objFileTimeStop::Length;
}

QString fFilePathBesi(const QString& sTitl, const QString& sSuff) {
    if (sTitl.isEmpty()) return QString();
    const QString sName = QFileInfo(sTitl).fileName();
    const qsizetype iDot = sName.lastIndexOf(u'.');
    QString sBesi = (iDot >= 0 ? sName.left(iDot) : sName) + sSuff;
    // A title file named like the file beside it keeps its own name.
    if (sBesi.compare(sName, Qt::CaseInsensitive) == 0) sBesi = sName + sSuff;
    return sTitl.left(sTitl.size() - sName.size()) + sBesi;
}
