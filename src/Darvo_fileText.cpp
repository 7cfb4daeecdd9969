/**
 * @brief Title file text: encodings, decoding, line splitting and measuring, without any widget.
 */
#include "Darvo_fileText.h"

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
        if (i + iMore >= n) return false;
        for (int k = 1; k <= iMore; ++k) {
            const unsigned b = p[i + k];
            if ((b & 0xC0) != 0x80) return false;
            uCode = (uCode << 6) | (b & 0x3F);
        }
        if (uCode < uMini || uCode > 0x10FFFF || (uCode >= 0xD800 && uCode <= 0xDFFF)) return false;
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

QString fFileDeco(const QByteArray& aByte, const objFileCode& oCode) {
    const QByteArrayView aBody = QByteArrayView(aByte).sliced(qMin<qsizetype>(oCode.iSkip, aByte.size()));
    if (oCode.enco == QStringConverter::Latin1) return QString::fromLatin1(aBody);
    QStringDecoder oDeco(oCode.enco, QStringConverter::Flag::ConvertInitialBom);
    return oDeco.decode(aBody);
}

std::vector<QStringView> fFileLines(const QString& sText) {
    std::vector<QStringView> aLine;
    const QChar* p = sText.constData();
    const qsizetype n = sText.size();
    qsizetype iFrom = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = p[i].unicode();
        if (c != u'\n' && c != u'\r') continue;
        aLine.emplace_back(p + iFrom, i - iFrom);
        if (c == u'\r' && i + 1 < n && p[i + 1] == u'\n') ++i;
        iFrom = i + 1;
    }
    if (iFrom < n) aLine.emplace_back(p + iFrom, n - iFrom);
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
