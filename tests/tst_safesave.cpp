// Saves on a full disk and saves killed half-way: a title file, the settings and the log are
// either written whole or left as they were, and a save that failed says so, with the reason.
#include "Darvo_diaGrid.h"
#include "Darvo_fileText.h"
#include "Darvo_winMain.h"
#include "testutil.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTime>
#include <QTimer>

#include <cerrno>
#include <csignal>
#include <cstring>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The small disks of these tests are mounted in a mount namespace of the test's own, so they go
// with the process however it ends. Done before any thread starts; without root it fails, and
// the tests that need a disk of their own are skipped.
const bool bOwnMounts =
    ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;

QByteArray fRead(const QString& sPath) {
    QFile oFile(sPath);
    return oFile.open(QIODevice::ReadOnly) ? oFile.readAll() : QByteArray("(unreadable)");
}

// iCoun titles of two lines, each file written of them well over 8 KiB.
QByteArray fTitles(int iCoun, bool bSrtx) {
    QByteArray aByte;
    for (int n = 1; n <= iCoun; ++n) {
        const QByteArray aLine = "Title " + QByteArray::number(n) + " of the evening";
        if (bSrtx) {
            const QByteArray aTime = QTime(0, 0).addSecs(n).toString("hh:mm:ss").toLatin1();
            aByte += QByteArray::number(n) + '\n' + aTime + ",000 --> " + aTime + ",500\n" + aLine +
                     "\nand its second line\n\n";
        } else {
            aByte += aLine + "\\and its second line\n";
        }
    }
    return aByte;
}

// Free bytes of the file system that holds sPath.
qint64 fFree(const QString& sPath) {
    struct statvfs oStat {};
    return ::statvfs(QFile::encodeName(sPath).constData(), &oStat) == 0
               ? qint64(oStat.f_bavail) * qint64(oStat.f_frsize)
               : -1;
}

// Fills the file system of the folder sDir until iFree bytes (whole pages) are left.
bool fFill(const QString& sDir, qint64 iFree) {
    const int iFile =
        ::open(QFile::encodeName(sDir + "/filler").constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (iFile < 0) return false;
    static const char aZero[4096] = {};
    qint64 iSize = 0;
    for (ssize_t n; (n = ::write(iFile, aZero, sizeof aZero)) > 0;) iSize += n;
    const bool bCut = iSize >= iFree && ::ftruncate(iFile, iSize - iFree) == 0;
    ::close(iFile);
    return bCut && fFree(sDir) == iFree;
}

} // namespace

class TestSafeSave : public testutil::WindowCase {
    Q_OBJECT

    QTemporaryDir* pTemp = nullptr;
    bool bMount = false; ///< pTemp is a small disk of its own

protected:
    void fInit() override {
        WindowCase::fInit();
        w->tmrClok->stop();
        w->fWindLogoHide();
        w->bB = w->bI = w->bU = false;
        pTemp = new QTemporaryDir;
        QVERIFY(pTemp->isValid());
        bMount = bOwnMounts &&
                 ::mount("tmpfs", QFile::encodeName(pTemp->path()).constData(), "tmpfs", 0, "size=1m") == 0;
    }
    void fClean() override {
        if (bMount) ::umount2(QFile::encodeName(pTemp->path()).constData(), MNT_DETACH);
        delete pTemp;
        pTemp = nullptr;
        WindowCase::fClean();
    }

private slots:
    // A save that finds the disk full, or with less room than it needs, leaves the file that was
    // there byte for byte and no temporary file beside it; it returns false and the operator
    // reads the system's reason.
    void fullDisk_data() {
        QTest::addColumn<QString>("sKind");
        QTest::addColumn<int>("iFree");
        for (const char* sKind : {"text", "SubRip", "settings", "log"})
            for (int iFree : {0, 4096, 8192})
                QTest::addRow("%s, %d bytes free", sKind, iFree) << sKind << iFree;
    }
    void fullDisk() {
        QFETCH(QString, sKind);
        QFETCH(int, iFree);
        if (!bMount) QSKIP("needs a small disk of its own (a tmpfs mount): run as root");
        const QString sDir = pTemp->path();
        const bool bSrtx = sKind == "SubRip";
        const QString sTitl = sDir + (bSrtx ? "/show.srt" : "/show.txt");
        QCOMPARE(testutil::openTitles(*w, testutil::writeFile(sTitl, fTitles(300, bSrtx))), 0);
        QCOMPARE(w->gRowsMaxi, 301);

        QString sFile;
        QByteArray aNew;
        if (sKind == "settings") {
            w->gHome = sDir + "/home/";
            QVERIFY(QDir().mkpath(w->gHome));
            sFile = w->gHome + "darvo.cfg";
            // Long family names make the settings larger than the room left.
            const QString sFami(400, u'F');
            for (int n = 0; n <= 4; ++n) w->fRowsLine(n).font.setFamily(sFami);
            w->gGridFont.setFamily(sFami);
            w->gConf = 1;
            w->gSettGene = false;
            aNew = w->fConfWritText().toUtf8();
        } else if (sKind == "log") {
            sFile = fFilePathBesi(sTitl, ".log");
            for (int iR = 1; iR < w->gRowsMaxi; ++iR) w->fGridItemSetx("I", iR, 0);
            aNew = w->fFileLogxText().toUtf8();
        } else {
            sFile = sDir + (bSrtx ? "/saved.srt" : "/saved.txt");
            w->gGridSave = true;
            QBuffer oBuff(&aNew);
            oBuff.open(QIODevice::WriteOnly);
            w->fFileWritDevi(oBuff, bSrtx);
        }
        QVERIFY2(aNew.size() > iFree, qPrintable(QString::number(aNew.size())));
        const QByteArray aOld = "what was saved before\n";
        testutil::writeFile(sFile, aOld);
        QVERIFY(fFill(sDir, iFree));

        testutil::answerModal("OK");
        bool bDone = true;
        if (sKind == "settings")
            bDone = w->fConfWrit();
        else if (sKind == "log")
            bDone = w->fFileLogx();
        else
            bDone = bSrtx ? w->fFileWritSrtx(sFile) : w->fFileWrit(sFile);

        QVERIFY(!bDone);
        QCOMPARE(fRead(sFile), aOld);
        QCOMPARE(QDir(sDir).entryList({QFileInfo(sFile).fileName() + ".*"}, QDir::Files | QDir::Hidden),
                 QStringList());
        const QStringList sText = testutil::lastModalText().split('\n');
        QCOMPARE(sText.value(0), QString("Can't write file:"));
        QCOMPARE(sText.value(1), sFile);
        QCOMPARE(sText.value(2), QString::fromLocal8Bit(std::strerror(ENOSPC)));
        if (sKind == "settings") QVERIFY(!w->gSettGene);
        if (sKind == "text" || bSrtx) QVERIFY(w->gGridSave);

        // Room again: the same save goes through.
        QVERIFY(QFile::remove(sDir + "/filler"));
        if (sKind == "settings") {
            testutil::answerModal("OK");
            QVERIFY(w->fConfWrit());
            QCOMPARE(testutil::lastModalText(), QString("Settings saved."));
        } else if (sKind == "log") {
            QVERIFY(w->fFileLogx());
        } else {
            QVERIFY(bSrtx ? w->fFileWritSrtx(sFile) : w->fFileWrit(sFile));
            QVERIFY(!w->gGridSave);
        }
        QCOMPARE(fRead(sFile), aNew);
    }

    // A save loop killed at random moments: the title file, the settings and the log are each
    // the old file or the whole new one, never a part.
    void killedSaves() {
        QTemporaryDir oDir;
        QVERIFY(oDir.isValid());
        const QString sTitl = oDir.filePath("show.srt");
        QCOMPARE(testutil::openTitles(*w, testutil::writeFile(sTitl, fTitles(2000, true))), 0);
        // A log of some size: flags, and edits of long lines.
        for (int iR = 1; iR < w->gRowsMaxi; ++iR) {
            if (iR % 3 == 1) w->fGridItemSetx("I", iR, 0);
            if (iR % 3 != 2) continue;
            w->fGridItemSetx("E", iR, 0);
            w->gEditTextRows << iR;
            w->gEditTextColu << 3;
            w->gEditTextLine << 0;
            w->gEditTextOldx << QString(300, u'o');
            w->gEditTextNewx << QString(300, u'n');
            ++w->gGridModi;
        }
        w->gHome = oDir.filePath("home/");
        QVERIFY(QDir().mkpath(w->gHome));
        w->gConf = 1;
        // Nobody answers a box in the child.
        w->gQuie = true;

        const QString sSave = oDir.filePath("saved.srt");
        const QString aPath[3] = {sSave, w->gHome + "darvo.cfg", fFilePathBesi(sTitl, ".log")};
        const char* aName[3] = {"title file", "settings", "log"};
        QByteArray aNew[3];
        QBuffer oBuff(&aNew[0]);
        oBuff.open(QIODevice::WriteOnly);
        w->fFileWritDevi(oBuff, true);
        aNew[1] = w->fConfWritText().toUtf8();
        aNew[2] = w->fFileLogxText().toUtf8();
        const QByteArray aOld[3] = {"old titles\n", "old settings\n", "old log\n"};
        const auto fSave = [&](int k) {
            if (k == 2) w->gFlogText.clear(); // else a log already written is not written again
            return k == 0 ? w->fFileWritSrtx(sSave) : k == 1 ? w->fConfWrit() : w->fFileLogx();
        };

        // How long one save of each takes: the kills fall within the first few.
        qint64 aSpan[3];
        for (int k = 0; k < 3; ++k) {
            QElapsedTimer oTime;
            oTime.start();
            QVERIFY(fSave(k));
            aSpan[k] = qMax<qint64>(oTime.nsecsElapsed() / 1000, 100);
            QCOMPARE(fRead(aPath[k]), aNew[k]);
        }

        int aSeen[3][2] = {};
        for (int iRoun = 0; iRoun < 30; ++iRoun) {
            const int k = iRoun % 3;
            testutil::writeFile(aPath[k], aOld[k]);
            // The child says when its saves begin.
            int aPipe[2];
            QCOMPARE(::pipe(aPipe), 0);
            const pid_t iChil = ::fork();
            QVERIFY(iChil >= 0);
            if (iChil == 0) {
                ::close(aPipe[0]);
                const char c = 0;
                if (::write(aPipe[1], &c, 1) != 1) ::_exit(1);
                for (;;) fSave(k);
            }
            ::close(aPipe[1]);
            char c = 1;
            const bool bBegun = ::read(aPipe[0], &c, 1) == 1;
            ::close(aPipe[0]);
            ::usleep(useconds_t(QRandomGenerator::global()->bounded(3 * aSpan[k])));
            ::kill(iChil, SIGKILL);
            int iStat = 0;
            QCOMPARE(::waitpid(iChil, &iStat, 0), iChil);
            QVERIFY(bBegun);
            QVERIFY(WIFSIGNALED(iStat) && WTERMSIG(iStat) == SIGKILL);
            const QByteArray aFile = fRead(aPath[k]);
            QVERIFY2(aFile == aOld[k] || aFile == aNew[k],
                     qPrintable(QString("round %1: the %2 is %3 bytes, neither the old %4 nor the new %5")
                                    .arg(iRoun)
                                    .arg(aName[k])
                                    .arg(aFile.size())
                                    .arg(aOld[k].size())
                                    .arg(aNew[k].size())));
            ++aSeen[k][aFile == aNew[k]];
        }
        qInfo("one save takes %lld / %lld / %lld us; rounds that left the old / the new title file %d / %d, "
              "settings %d / %d, log %d / %d",
              aSpan[0], aSpan[1], aSpan[2], aSeen[0][0], aSeen[0][1], aSeen[1][0], aSeen[1][1], aSeen[2][0],
              aSeen[2][1]);
    }
};

DARVO_TEST_MAIN(TestSafeSave)
#include "tst_safesave.moc"
