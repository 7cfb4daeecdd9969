/**
 * @brief The spectators' feed protocol: request heads, the operator's lines, the phones' messages.
 *
 * Pure functions over bytes, shared by darvo-feed, its tests and its fuzz harness.
 */
#ifndef DARVO_FEEDPROT_H
#define DARVO_FEEDPROT_H

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

/// Largest request head read; a longer one is refused.
constexpr int gFeedHeadMaxi = 8 * 1024;
/// Largest line read from standard input; a longer one is skipped whole.
constexpr int gFeedLineMaxi = 1024 * 1024;
/// Characters kept of one title line: a phone's message stays small whatever the title file holds.
constexpr int gFeedTextMaxi = 4096;

/// What a request head asks for.
enum class enuFeedHead {
    More,     ///< the head is not complete yet
    Page,     ///< GET / : the page
    Sock,     ///< GET /ws with a WebSocket upgrade
    NotFound, ///< any other path (404)
    Bad,      ///< not a GET request, or /ws without an upgrade (400)
    Large     ///< the head passes gFeedHeadMaxi (431)
};

/// Reads the bytes received so far on a connection as an HTTP request head.
enuFeedHead fFeedHead(const QByteArray& aHead);

/// One display state as the operator's program sends it: four line texts, the projected ones.
struct objFeedTitl {
    QStringList aText; ///< the lines' texts, escaped for a browser; empty when the display is dark
    QList<bool> aShow; ///< each line is projected; as long as aText
};

/// Reads one line of standard input, {"lines":[...],"shown":[...]}; false when it is not one.
/// The texts come back escaped (fFeedEsca); a display with no text at all has no lines.
bool fFeedLine(const QByteArray& aLine, objFeedTitl& oTitl);

/// A title line as a browser may show it and as the display shows it: the tags <i>, <b>, <u> and
/// their closing tags stay, any other text from a "<" to the next ">" (or the end) is left out, as
/// the display hides it, and every other character that HTML gives a meaning to is escaped.
QString fFeedEsca(const QString& sText);

/// The message of a title to the phones, one JSON text.
QByteArray fFeedTitl(qint64 iSeqn, const objFeedTitl& oTitl);
/// The heartbeat message; it carries the current title's number.
QByteArray fFeedBeat(qint64 iSeqn);
/// The message to a phone that finds the feed full.
QByteArray fFeedFull();

/// Appends aRead to aBuff and moves every complete line (without its "\n") into aLine. A line
/// longer than gFeedLineMaxi is dropped up to its end; bSkip carries that over between calls.
void fFeedSpli(QByteArray& aBuff, bool& bSkip, const QByteArray& aRead, QList<QByteArray>& aLine);

#endif
