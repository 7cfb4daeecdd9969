/**
 * @brief Files written for the operator (title files, settings, the log): whole or not at all.
 */
#include "Darvo_fileSave.h"

#include <QSaveFile>

#include <cerrno>
#include <cstring>

#include <unistd.h>

namespace {

/// Hands every byte on to the save file and keeps the first failure with its reason: the library
/// reports a write the disk cut short as a shorter write, without any error.
class objSaveDevi : public QIODevice {
public:
    explicit objSaveDevi(QSaveFile& oSave) : oSave(oSave) { open(QIODevice::WriteOnly); }
    bool bFail = false; ///< a byte did not reach the file
    QString sWhy;       ///< the system's reason

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* pData, qint64 iSize) override {
        if (bFail) return -1;
        // The rest of a short write is tried again: then the system names what stopped it.
        for (qint64 iDone = 0; iDone < iSize;) {
            const qint64 iWrit = oSave.write(pData + iDone, iSize - iDone);
            if (iWrit <= 0) {
                bFail = true;
                sWhy = oSave.errorString();
                return -1;
            }
            iDone += iWrit;
        }
        return iSize;
    }

private:
    QSaveFile& oSave;
};

} // namespace

QString fFileSave(const QString& sFile, const std::function<void(QIODevice&)>& fWrit) {
    QSaveFile oSave(sFile);
    // Unbuffered: commit() would write a last buffered piece itself without looking whether that
    // worked, and on a full disk the short file would replace the old one.
    if (!oSave.open(QIODevice::WriteOnly | QIODevice::Text | QIODevice::Unbuffered))
        return oSave.errorString();
    objSaveDevi oDevi(oSave);
    fWrit(oDevi);
    // The reason is taken now, before cancelling resets it.
    bool bFail = oDevi.bFail;
    QString sWhy = oDevi.sWhy;
    if (!bFail && (!oSave.flush() || oSave.error() != QFileDevice::NoError)) {
        bFail = true;
        sWhy = oSave.errorString();
    } else if (!bFail && ::fsync(oSave.handle()) != 0 && errno != EINVAL && errno != EROFS) {
        // Some file systems only find the disk full when the data goes out to it.
        bFail = true;
        sWhy = QString::fromLocal8Bit(std::strerror(errno));
    }
    if (!bFail) {
        if (oSave.commit()) return QString();
        sWhy = oSave.errorString();
    } else {
        oSave.cancelWriting();
        oSave.commit(); // drops the temporary file
    }
    // Empty would read as written.
    return sWhy.isEmpty() ? QString::fromLocal8Bit(std::strerror(EIO)) : sWhy;
}

QString fFileSave(const QString& sFile, const QByteArray& aByte) {
    return fFileSave(sFile, [&aByte](QIODevice& oDevi) { oDevi.write(aByte); });
}
