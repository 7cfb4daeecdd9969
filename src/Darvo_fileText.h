/**
 * @brief Title file text: encodings, decoding, line splitting and measuring, without any widget.
 */
#ifndef DARVO_FILETEXT_H
#define DARVO_FILETEXT_H

#include <QByteArray>
#include <QString>
#include <QStringConverter>
#include <QStringView>

#include <vector>

class QFontMetrics;

/// How the bytes of a title file become text.
struct objFileCode {
    QStringConverter::Encoding enco = QStringConverter::Latin1;
    int iSkip = 0;          ///< length of the byte order mark
    QString sName = "ANSI"; ///< as the file-info window shows it
};

/// Valid UTF-8 holding at least one whole multi-byte sequence. Overlong forms, surrogates and
/// code points above U+10FFFF are invalid; a sequence cut by the end of the bytes is not, as long
/// as it could still end as a valid one.
bool fFileUtf8(const QByteArray& aByte);

/// The encoding of a title file's bytes: a UTF-32, UTF-16 or UTF-8 byte order mark, else UTF-8
/// when fFileUtf8 holds, else ISO-8859-1.
objFileCode fFileCode(const QByteArray& aByte);

/// The text of the bytes, without its byte order mark. A broken or cut sequence and a UTF-32
/// unit that is no character (above U+10FFFF, a surrogate) become U+FFFD.
QString fFileDeco(const QByteArray& aByte, const objFileCode& oCode);

/// The line of sText that starts at iFrom, with iFrom moved past its end; false at the end of the
/// text. LF, CR LF, CR CR LF and a lone CR each end one line; a last line without an end counts.
bool fFileLineNext(QStringView sText, qsizetype& iFrom, QStringView& sLine);

/// Number of lines of sText as fFileLineNext walks them, counted no further than iMaxi + 1.
qsizetype fFileLineCoun(QStringView sText, qsizetype iMaxi);

/// Every line of a text, as fFileLineNext walks them. The views point into sText.
std::vector<QStringView> fFileLines(const QString& sText);

/// sText trimmed and without its b, i and u tags: the text a display line shows.
QString fFileTextClean(const QString& sText);

/// Milliseconds of the timecode hh:mm:ss,zzz that starts at iFrom in sText, each part read digit
/// by digit by the digits' values, so minutes and seconds above 59 count as they stand. A part
/// that is not wholly digits (or lies past the end of the text) counts 0.
int fFileTime(QStringView sText, qsizetype iFrom = 0);

/// Why the SubRip reader stops at a timecode line (trimmed as it reads it): an empty line, or one
/// that is not kFileTimeLeng characters long, leaves it no time in or out to follow.
enum class objFileTimeStop { None, Empty, Length };
/// Length of a SubRip timecode line: time in, " --> ", time out.
constexpr qsizetype kFileTimeLeng = 29;
objFileTimeStop fFileTimeStop(QStringView sLine);

/// The file beside the title file sTitl that shares its name (its settings, its log): the name's
/// last suffix replaced by sSuff (".cfg", ".log"), or sSuff appended when the name has no suffix
/// or when replacing would name the title file itself. Empty for no title file.
QString fFilePathBesi(const QString& sTitl, const QString& sSuff);

/// Width of sText in qMetr's font; lines too long for the library's own measure are measured in
/// pieces, and the sum is capped at the largest int.
int fFileWidt(const QFontMetrics& qMetr, const QString& sText);

#endif
