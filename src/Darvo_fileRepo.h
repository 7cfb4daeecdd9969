/**
 * @brief Title file reports: what the file-info window shows of a loaded file, as JSON or plain text.
 *
 * Each report is written to its output as it is built, a row at a time, so a file of any size
 * costs no more memory than one grid row.
 */
#ifndef DARVO_FILEREPO_H
#define DARVO_FILEREPO_H

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringView>

class QIODevice;
class winMain;

/// One row of the file-info window: its label and its value.
struct objRepoFact {
    QString sLabe;
    QString sValu;
};

/// The fixed rows of the file-info window for the file at sPath that w has loaded, top to bottom:
/// name, folder, date, encoding, lines per title, titles and, for SubRip, the last timecode.
QList<objRepoFact> fRepoFact(const winMain& w, const QString& sPath);

/// Whether widest-line entry i (0 to 8) is listed: entry 0 always, a later one when it names a
/// line, and not the same one as the entry before (a text file's line splits into several).
bool fRepoWideShow(const winMain& w, int i);

/// Widest-line entry i as listed: title, line within it, pixels, characters.
QString fRepoWideText(const winMain& w, int i);

/// Calls fEach with every entry of the problem list sErro, without its leading "|".
template <typename F> void fRepoProbEach(const QString& sErro, F fEach) {
    if (sErro.isEmpty()) return;
    QStringView sRest(sErro);
    if (sRest.startsWith(u'|')) sRest = sRest.mid(1);
    for (;;) {
        const qsizetype iNext = sRest.indexOf(u'|');
        if (iNext < 0) return fEach(sRest);
        fEach(sRest.left(iNext));
        sRest = sRest.mid(iNext + 1);
    }
}

/// Appends sText to aOut as a JSON string in UTF-8. A surrogate without its pair is written as
/// its escape (\udxxx), so it cannot be taken for a real "?".
void fRepoJsonText(QByteArray& aOut, QStringView sText);

/// The JSON object of the file w has loaded, named sName, and a line end.
void fRepoJson(QIODevice& oOut, const winMain& w, const QString& sName);

/// The JSON object of a file named sName that could not be read, sFail saying why, and a line end.
void fRepoJsonFail(QIODevice& oOut, const QString& sName, const QString& sFail);

/// The rows of the file-info window for the file at sPath that w has loaded, one label and its
/// values a line.
void fRepoText(QIODevice& oOut, const winMain& w, const QString& sPath);

/// The plain report of a file named sName that could not be read, sFail saying why.
void fRepoTextFail(QIODevice& oOut, const winMain& w, const QString& sName, const QString& sFail);

#endif
