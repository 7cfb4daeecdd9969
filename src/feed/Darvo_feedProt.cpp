/**
 * @brief The spectators' feed protocol: request heads, the operator's lines, the phones' messages.
 */
#include "Darvo_feedProt.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

// Keeps no state between calls: fServHeadRead peeks from the head's first byte each time, so the
// whole head is judged again whenever bytes arrive, until the result is no longer More.
enuFeedHead fFeedHead(const QByteArray& aHead) {
    const int iEnds = aHead.indexOf("\r\n\r\n");
    // The four bytes of the blank line count towards the limit: a head of exactly 8192 bytes
    // passes. Without an end in 8192 bytes, none can come in time, hence Large.
    if (iEnds < 0 || iEnds + 4 > gFeedHeadMaxi)
        return aHead.size() >= gFeedHeadMaxi ? enuFeedHead::Large : enuFeedHead::More;
    const QList<QByteArray> aRows = aHead.left(iEnds).split('\n');
    // split keeps empty parts, so two spaces in a row give four parts and the request is Bad.
    const QList<QByteArray> aReqs = aRows.first().trimmed().split(' ');
    if (aReqs.size() != 3 || aReqs.at(0) != "GET" || !aReqs.at(2).startsWith("HTTP/1."))
        return enuFeedHead::Bad;
    QByteArray sPath = aReqs.at(1);
    const int iQuer = sPath.indexOf('?');
    if (iQuer >= 0) sPath.truncate(iQuer);
    if (sPath == "/" || sPath == "/index.html") return enuFeedHead::Page;
    if (sPath != "/ws") return enuFeedHead::NotFound;
    for (int i = 1; i < aRows.size(); ++i) {
        const QByteArray sRows = aRows.at(i).trimmed();
        const int iColo = sRows.indexOf(':');
        if (iColo < 0) continue;
        // The value must match whole, in any case of letters: a list such as "websocket, h2c" does
        // not count.
        if (sRows.left(iColo).trimmed().toLower() == "upgrade" &&
            sRows.mid(iColo + 1).trimmed().toLower() == "websocket")
            return enuFeedHead::Sock;
    }
    return enuFeedHead::Bad;
}

// One pass with i as the read position: a kept tag or a hidden stretch moves it by its whole
// length, a plain character by one. "a<x>b & c" becomes "ab &amp; c".
QString fFeedEsca(const QString& sText) {
    static const QString aTags[] = {"<i>", "</i>", "<b>", "</b>", "<u>", "</u>"};
    QString sOut;
    sOut.reserve(sText.size() + 16);
    for (int i = 0; i < sText.size();) {
        const QChar c = sText.at(i);
        if (c == '<') {
            bool bTags = false;
            // Tags match exactly, in lower case: "<I>" or "<b >" falls through to the hidden text
            // below.
            for (const QString& sTags : aTags)
                if (QStringView(sText).mid(i).startsWith(sTags)) {
                    sOut += sTags;
                    i += sTags.size();
                    bTags = true;
                    break;
                }
            if (bTags) continue;
            // Any other bracketed text is the operator's comment or cue, which the display hides:
            // the phones never see it either.
            const int iEnds = sText.indexOf('>', i);
            i = iEnds < 0 ? sText.size() : iEnds + 1;
            continue;
        }
        if (c == '>')
            sOut += "&gt;";
        else if (c == '&')
            sOut += "&amp;";
        else if (c == '"')
            sOut += "&quot;";
        else if (c == '\'')
            sOut += "&#39;";
        else
            sOut += c;
        ++i;
    }
    return sOut;
}

// On false oTitl is left as it was, since it is reset only after the checks.
bool fFeedLine(const QByteArray& aLine, objFeedTitl& oTitl) {
    QJsonParseError oErro;
    const QJsonDocument oDocu = QJsonDocument::fromJson(aLine, &oErro);
    if (oErro.error != QJsonParseError::NoError || !oDocu.isObject()) return false;
    const QJsonObject oObje = oDocu.object();
    if (!oObje.value("lines").isArray()) return false;
    const QJsonArray aText = oObje.value("lines").toArray();
    const QJsonArray aShow = oObje.value("shown").toArray();
    oTitl = objFeedTitl();
    bool bText = false;
    // Four lines at most, as the display has.
    for (int n = 0; n < 4 && n < aText.size(); ++n) {
        // Cut before escaping, so that no entity is split; the escaped text may therefore be
        // longer than gFeedTextMaxi. An entry that is not a string becomes an empty line.
        const QString sText = aText.at(n).toString().left(gFeedTextMaxi);
        // Looks at the raw text: a line holding only a hidden comment still counts as text.
        bText = bText || !sText.isEmpty();
        oTitl.aText << fFeedEsca(sText);
        // A missing or short "shown" gives false, which keeps aShow as long as aText.
        oTitl.aShow << (n < aShow.size() && aShow.at(n).toBool());
    }
    // The empty display between titles is a title without lines: the phones go dark too.
    if (!bText) oTitl = objFeedTitl();
    return true;
}

QByteArray fFeedTitl(qint64 iSeqn, const objFeedTitl& oTitl) {
    QJsonArray aShow;
    for (bool bShow : oTitl.aShow) aShow.append(bShow);
    const QJsonObject oObje{
        {"t", "title"}, {"seq", iSeqn}, {"lines", QJsonArray::fromStringList(oTitl.aText)}, {"shown", aShow}};
    return QJsonDocument(oObje).toJson(QJsonDocument::Compact);
}

QByteArray fFeedBeat(qint64 iSeqn) {
    return QJsonDocument(QJsonObject{{"t", "beat"}, {"seq", iSeqn}}).toJson(QJsonDocument::Compact);
}

QByteArray fFeedFull() {
    return QByteArrayLiteral("{\"t\":\"full\"}");
}

// aBuff and bSkip must be kept by the caller between calls. Reading "ab\ncd" yields "ab" and
// leaves "cd"; a following "e\n" yields "cde".
void fFeedSpli(QByteArray& aBuff, bool& bSkip, const QByteArray& aRead, QList<QByteArray>& aLine) {
    int iFrom = 0;
    while (iFrom < aRead.size()) {
        const int iEnds = aRead.indexOf('\n', iFrom);
        const int iUpto = iEnds < 0 ? aRead.size() : iEnds;
        if (!bSkip) {
            // Checked before appending, so aBuff never grows past gFeedLineMaxi, however long the
            // line.
            if (aBuff.size() + (iUpto - iFrom) > gFeedLineMaxi) {
                aBuff.clear();
                bSkip = true;
            } else {
                aBuff.append(aRead.constData() + iFrom, iUpto - iFrom);
            }
        }
        // Leaves before the reset below, so the unfinished line or the skipping carries on in the
        // next call.
        if (iEnds < 0) break;
        if (!bSkip) aLine << aBuff;
        aBuff.clear();
        bSkip = false;
        iFrom = iEnds + 1;
    }
}
