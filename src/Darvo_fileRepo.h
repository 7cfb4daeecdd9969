/**
 * @brief Title file reports: what the file-info window shows of a loaded file, as JSON or plain text.
 *
 * Each report is written to its output as it is built, a row at a time, so a file of any size
 * costs no more memory than one grid row.
 */
#ifndef DARVO_FILEREPO_H
#define DARVO_FILEREPO_H

#include <QByteArray>
#include <QString>
#include <QStringView>

class QIODevice;
class winMain;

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
