// Synthetic title files for the benchmarks: the same file for the same arguments on every run.
#ifndef DARVO_BENCHDATA_H
#define DARVO_BENCHDATA_H

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

namespace benchdata {

// A fixed pseudo-random sequence (a linear congruential generator), so runs compare.
class Dice {
public:
    explicit Dice(quint32 iSeed) : iState(iSeed) {}
    int roll(int iSides) {
        iState = iState * 1664525u + 1013904223u;
        return int((iState >> 8) % quint32(iSides));
    }

private:
    quint32 iState;
};

// One title line of dialogue, 2 to 8 words with the punctuation of speech; some accented words,
// so the file is UTF-8 as most surtitles are.
inline QString fLine(Dice& oDice) {
    static const QStringList sWord = {
        "the",    "you",      "I",      "we",     "never",  "tonight", "letter",  "train",    "music",
        "father", "tomorrow", "listen", "please", "always", "nothing", "forgive", "remember", "heart",
        "river",  "house",    "garden", "voice",  "night",  "morning", "stay",    "leave",    "know",
        "café",   "déjà",     "voilà",  "été",    "garçon", "naïve",   "façade",  "soirée",   "au revoir",
        "love",   "why",      "here",   "there",  "again",  "before",  "after",   "while",    "because",
        "she",    "he",       "they",   "my",     "your",   "old",     "young",   "dear",     "friend"};
    static const QStringList sEnd = {".", ".", ".", "?", "!", "...", ",", " -"};
    const int iWord = 2 + oDice.roll(7);
    QString sText;
    for (int i = 0; i < iWord; ++i) {
        QString s = sWord[oDice.roll(sWord.size())];
        if (i == 0) s[0] = s[0].toUpper();
        sText += (i ? " " : "") + s;
    }
    sText += sEnd[oDice.roll(sEnd.size())];
    if (oDice.roll(20) == 0) sText = "<i>" + sText + "</i>";
    if (oDice.roll(12) == 0) sText = "- " + sText;
    return sText;
}

// A file of iTitles titles of 1 to 3 lines: SubRip with rising timecodes, or the text form
// (one title a line, its lines joined by backslashes). A SubRip file of more than 500,000 titles
// gets one line of at most three words a title, so that a million titles stay under the 64 MiB a
// title file may have.
inline QByteArray fFile(bool bSrtx, int iTitles, quint32 iSeed = 2024) {
    Dice oDice(iSeed);
    QByteArray aData;
    aData.reserve(iTitles * (bSrtx ? 90 : 50));
    qint64 iTime = 5000;
    auto fTime = [](qint64 iMs) {
        return QString("%1:%2:%3,%4")
            .arg(iMs / 3600000, 2, 10, QChar('0'))
            .arg(iMs / 60000 % 60, 2, 10, QChar('0'))
            .arg(iMs / 1000 % 60, 2, 10, QChar('0'))
            .arg(iMs % 1000, 3, 10, QChar('0'));
    };
    const bool bShort = bSrtx && iTitles > 500000;
    for (int n = 1; n <= iTitles; ++n) {
        const int iRoll = oDice.roll(20);
        const int iLine = bShort || iRoll < 8 ? 1 : iRoll < 17 ? 2 : 3;
        QStringList sLine;
        for (int k = 0; k < iLine; ++k) sLine << (bShort ? fLine(oDice).section(' ', 0, 2) : fLine(oDice));
        if (bSrtx) {
            // Short gaps and spans keep 100,000 titles within the 99 hours a timecode can hold;
            // more titles get shorter ones, in proportion.
            const qint64 iScal = qMax(iTitles, 100000);
            const qint64 iStar = iTime + (80 + oDice.roll(600)) * 100000 / iScal;
            const qint64 iStop = iStar + (900 + oDice.roll(2200)) * 100000 / iScal;
            iTime = iStop;
            aData += QString::number(n).toUtf8() + "\n" + fTime(iStar).toUtf8() + " --> " +
                     fTime(iStop).toUtf8() + "\n" + sLine.join('\n').toUtf8() + "\n\n";
        } else {
            aData += sLine.join('\\').toUtf8() + "\n";
        }
    }
    return aData;
}

inline bool fWrite(const QString& sPath, const QByteArray& aData) {
    QFile oFile(sPath);
    return oFile.open(QIODevice::WriteOnly) && oFile.write(aData) == aData.size();
}

} // namespace benchdata

#endif
