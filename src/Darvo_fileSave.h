/**
 * @brief Files written for the operator (title files, settings, the log): whole or not at all.
 */
#ifndef DARVO_FILESAVE_H
#define DARVO_FILESAVE_H

#include <QByteArray>
#include <QString>

#include <functional>

class QIODevice;

/// Writes sFile whole or not at all: fWrit writes the new contents into a temporary file beside
/// it, which replaces sFile only once every byte has reached the disk. Returns an empty string,
/// or the system's reason why the file could not be written; sFile is then as it was before.
QString fFileSave(const QString& sFile, const std::function<void(QIODevice&)>& fWrit);

/// The same for contents already in memory.
QString fFileSave(const QString& sFile, const QByteArray& aByte);

#endif
