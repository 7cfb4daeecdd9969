/**
 * @brief The file checker: reads title files with the program's own readers and reports what they found.
 *
 * darvo-check [--json] [--screen WIDTHxHEIGHT] FILE...
 * darvo-check --settings FILE.cfg [--settings-lines N] [--screen WIDTHxHEIGHT]
 * darvo-check --resave|--log [--screen WIDTHxHEIGHT] FILE
 * Exit status: 0 no file has a problem, 1 a file has one, 2 a file cannot be opened (or a usage error).
 */
#include "Darvo_fileMeas.h"
#include "Darvo_fileRepo.h"
#include "Darvo_winMain.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStyleFactory>
#include <QTemporaryDir>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace {

const char* const sUsage =
    "usage: darvo-check [--json] [--screen WIDTHxHEIGHT] FILE...\n"
    "       darvo-check --settings FILE.cfg [--settings-lines N] [--screen WIDTHxHEIGHT]\n"
    "       darvo-check --resave|--log [--screen WIDTHxHEIGHT] FILE\n"
    "Reads each title file as the program does and lists what its file-info window\n"
    "would show. --json prints one JSON object per file and line instead.\n"
    "--screen is the projection screen that decides which lines are too wide\n"
    "(default 1920x1080).\n"
    "--settings reads FILE.cfg as the general settings over the built-in ones, with no title\n"
    "file loaded (--settings-lines N: as the settings of a loaded text file of titles of N\n"
    "lines, 1 to 4), prints the settings file the program would then write, and on standard\n"
    "error each key it ignored, refused or changed.\n"
    "--resave prints the title file the program would save from FILE unedited (exit 1, and\n"
    "why on standard error, when it would refuse to); --log prints the log it would write\n"
    "for FILE at quit (nothing when there is nothing to record).\n"
    "Exit status: 0 no problem, 1 a file has a problem (a key refused or changed), 2 a file\n"
    "cannot be opened.\n";

struct objArgs {
    bool bJson = false;
    bool bHelp = false;
    int iWidt = 1920;
    int iHeig = 1080;
    QStringList sFile;
    QString sSett;      ///< settings file to read instead of title files
    int iLine = 0;      ///< read it as the settings of a text file of titles of this many lines; 0 general
    bool bSave = false; ///< print the file a save would write
    bool bLogx = false; ///< print the log the quit would write
    QString sErro;      ///< a usage error, empty when the arguments are fine
};

/// The value of option sName at sArgs[i] ("--name VALUE" or "--name=VALUE"), i moved past it;
/// false (with the error set) when it has none.
bool fArgsValu(const QStringList& sArgs, int& i, const QString& sName, QString& sValu, QString& sErro) {
    if (sArgs[i] != sName) {
        sValu = sArgs[i].mid(sName.size() + 1);
        return true;
    }
    if (i + 1 >= sArgs.size()) {
        sErro = sName + " needs a value";
        return false;
    }
    sValu = sArgs[++i];
    return true;
}

objArgs fArgsRead(const QStringList& sArgs) {
    objArgs oArgs;
    bool bOpts = true;
    for (int i = 1; i < sArgs.size(); ++i) {
        const QString& sArg = sArgs[i];
        if (!bOpts || !sArg.startsWith("-") || sArg == "-") {
            oArgs.sFile << sArg;
        } else if (sArg == "--") {
            bOpts = false;
        } else if (sArg == "--json") {
            oArgs.bJson = true;
        } else if (sArg == "--resave") {
            oArgs.bSave = true;
        } else if (sArg == "--log") {
            oArgs.bLogx = true;
        } else if (sArg == "--help" || sArg == "-h") {
            oArgs.bHelp = true;
        } else if (sArg == "--screen" || sArg.startsWith("--screen=")) {
            QString sSize;
            if (sArg == "--screen") {
                if (i + 1 >= sArgs.size()) {
                    oArgs.sErro = "--screen needs a size, for example 1920x1080";
                    return oArgs;
                }
                sSize = sArgs[++i];
            } else {
                sSize = sArg.mid(9);
            }
            const QRegularExpressionMatch qMatc = QRegularExpression("^(\\d{1,5})x(\\d{1,5})$").match(sSize);
            const int iW = qMatc.hasMatch() ? qMatc.captured(1).toInt() : 0;
            const int iH = qMatc.hasMatch() ? qMatc.captured(2).toInt() : 0;
            if (iW < 100 || iH < 100) {
                oArgs.sErro = "--screen wants WIDTHxHEIGHT of at least 100x100, not '" + sSize + "'";
                return oArgs;
            }
            oArgs.iWidt = iW;
            oArgs.iHeig = iH;
        } else if (sArg == "--settings" || sArg.startsWith("--settings=")) {
            if (!fArgsValu(sArgs, i, "--settings", oArgs.sSett, oArgs.sErro)) return oArgs;
        } else if (sArg == "--settings-lines" || sArg.startsWith("--settings-lines=")) {
            QString sNumb;
            if (!fArgsValu(sArgs, i, "--settings-lines", sNumb, oArgs.sErro)) return oArgs;
            oArgs.iLine = QRegularExpression("^[1-4]$").match(sNumb).hasMatch() ? sNumb.toInt() : -1;
            if (oArgs.iLine < 0) {
                oArgs.sErro = "--settings-lines wants 1 to 4, not '" + sNumb + "'";
                return oArgs;
            }
        } else {
            oArgs.sErro = "unknown option '" + sArg + "'";
            return oArgs;
        }
    }
    if (oArgs.bHelp) return oArgs;
    if (oArgs.sSett.isEmpty() && oArgs.iLine > 0)
        oArgs.sErro = "--settings-lines goes with --settings";
    else if (!oArgs.sSett.isEmpty() && (!oArgs.sFile.isEmpty() || oArgs.bJson))
        oArgs.sErro = "--settings reads one settings file and takes no title file nor --json";
    else if (oArgs.sSett.isEmpty() && oArgs.sFile.isEmpty())
        oArgs.sErro = "no file named";
    else if ((oArgs.bSave || oArgs.bLogx) &&
             (oArgs.bSave == oArgs.bLogx || oArgs.sFile.size() != 1 || oArgs.bJson || !oArgs.sSett.isEmpty()))
        oArgs.sErro =
            "--resave or --log reads one title file, and takes neither the other nor --json or --settings";
    return oArgs;
}

void fPrint(FILE* pOut, const QString& sText) {
    const QByteArray aUtf8 = sText.toUtf8();
    fwrite(aUtf8.constData(), 1, size_t(aUtf8.size()), pOut);
}

/// sText with its control characters written as escapes ("\\x1b"), so a settings file cannot
/// send raw terminal sequences through the account of its keys.
QString fEscaCtrl(const QString& sText) {
    QString sOut;
    sOut.reserve(sText.size());
    for (const QChar c : sText) {
        const char16_t u = c.unicode();
        if (u < 0x20 || (u >= 0x7f && u < 0xa0))
            sOut += QString("\\x%1").arg(int(u), 2, 16, QLatin1Char('0'));
        else
            sOut += c;
    }
    return sOut;
}

/// The exit status of a run that wrote to standard output: 2 when a write failed (a full disk, a
/// closed descriptor), so "darvo-check --resave f > g && mv g f" never puts an empty g in place.
int fExitOutp(int iExit) {
    errno = 0;
    if (fflush(stdout) == 0 && !ferror(stdout)) return iExit;
    const int iErrn = errno;
    fPrint(stderr, "darvo-check: cannot write to standard output" +
                       (iErrn != 0 ? ": " + QString::fromLocal8Bit(strerror(iErrn)) : QString()) + "\n");
    return 2;
}

/// The settings mode: reads sSett as the program would, prints what its writer would then write.
int fSettCheck(winMain& w, const objArgs& oArgs) {
    // The built-in settings again, now on the projection screen.
    w.gConf = 0;
    w.fConfRead();
    QTemporaryDir oTemp;
    if (oArgs.iLine > 0) {
        QStringList sLine;
        for (int n = 1; n <= oArgs.iLine; ++n) sLine << QString("line %1").arg(n);
        QFile oTitl(oTemp.filePath("titles.txt"));
        if (!oTemp.isValid() || !oTitl.open(QIODevice::WriteOnly) ||
            oTitl.write(sLine.join('\\').toUtf8()) < 0) {
            fPrint(stderr, "darvo-check: no scratch folder for the title file\n");
            return 2;
        }
        oTitl.close();
        if (!w.fFileOpen(oTitl.fileName())) {
            fPrint(stderr, "darvo-check: " + w.gFileFail + "\n");
            return 2;
        }
    }
    w.gConf = oArgs.iLine > 0 ? 2 : 1;
    const QString sFail = w.fConfReadFile(oArgs.sSett);
    if (!sFail.isEmpty()) {
        fPrint(stderr, "darvo-check: " + oArgs.sSett + ": " + sFail + "\n");
        return 2;
    }
    fPrint(stdout, w.fConfWritText());
    for (const QString& sNote : w.gConfNote) fPrint(stderr, fEscaCtrl(sNote) + "\n");
    return w.gConfWarn ? 1 : 0;
}

/// The save and log modes: what the program would write from the one file, through its own writers.
int fWritCheck(winMain& w, const objArgs& oArgs) {
    const QString& sPath = oArgs.sFile.first();
    if (!w.fFileOpen(sPath)) {
        fPrint(stderr, "darvo-check: " + sPath + ": " + w.gFileFail + "\n");
        return 2;
    }
    QFile oOut;
    oOut.open(stdout, QIODevice::WriteOnly);
    if (oArgs.bLogx) {
        oOut.write(w.fFileLogxText().toUtf8());
        return 0;
    }
    // The message box's line breaks become blanks on one line.
    const QString sStop = w.gSrtx ? w.fFileWritStop() : QString();
    if (!sStop.isEmpty()) {
        fPrint(stderr, "darvo-check: " + sPath + ": " + QString(sStop).replace(u'|', u' ') + "\n");
        return 1;
    }
    w.fFileWritDevi(oOut, w.gSrtx);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    // A closed standard output would be taken by the next file opened, and the report written into it.
    if (fcntl(STDOUT_FILENO, F_GETFD) == -1) {
        fputs("darvo-check: standard output is closed\n", stderr);
        return 2;
    }
    // No window is wanted: the checker measures text, it shows nothing.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qAppl(argc, argv);
    qAppl.setStyle(QStyleFactory::create("Fusion"));

    const objArgs oArgs = fArgsRead(qAppl.arguments());
    if (oArgs.bHelp) {
        fPrint(stdout, sUsage);
        return fExitOutp(0);
    }
    if (!oArgs.sErro.isEmpty()) {
        fPrint(stderr, "darvo-check: " + oArgs.sErro + "\n" + sUsage);
        return 2;
    }

    // No grid is shown: its column widths are not needed, only the widest lines' grid widths.
    fFileWidtGrid(false);
    winMain w;
    w.gQuie = true;
    w.fApplScre(oArgs.iWidt, oArgs.iHeig);
    if (!oArgs.sSett.isEmpty()) {
        return fExitOutp(fSettCheck(w, oArgs));
    }
    if (oArgs.bSave || oArgs.bLogx) {
        return fExitOutp(fWritCheck(w, oArgs));
    }

    // Each report goes out as it is written, so a long file never waits whole in memory.
    QFile oOut;
    oOut.open(stdout, QIODevice::WriteOnly);
    int iExit = 0;
    for (int i = 0; i < oArgs.sFile.size(); ++i) {
        const QString& sPath = oArgs.sFile[i];
        const QString sName = QFileInfo(sPath).fileName();
        if (!oArgs.bJson && i > 0) oOut.write("\n");

        if (!w.fFileOpen(sPath)) {
            iExit = 2;
            if (oArgs.bJson)
                fRepoJsonFail(oOut, sName, w.gFileFail);
            else
                fRepoTextFail(oOut, w, sName, w.gFileFail);
            continue;
        }
        if (!w.gFileErro.isEmpty() && iExit == 0) iExit = 1;
        if (oArgs.bJson)
            fRepoJson(oOut, w, sName);
        else
            fRepoText(oOut, w, sPath);
    }
    oOut.close();
    return fExitOutp(iExit);
}
