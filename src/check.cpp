/**
 * @brief The file checker: reads title files with the program's own readers and reports what they found.
 *
 * darvo-check [--json] [--screen WIDTHxHEIGHT] FILE...
 * Exit status: 0 no file has a problem, 1 a file has one, 2 a file cannot be opened (or a usage error).
 */
#include "Darvo_fileRepo.h"
#include "Darvo_winMain.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStyleFactory>

#include <cstdio>

namespace {

const char* const sUsage = "usage: darvo-check [--json] [--screen WIDTHxHEIGHT] FILE...\n"
                           "Reads each title file as the program does and lists what its file-info window\n"
                           "would show. --json prints one JSON object per file and line instead.\n"
                           "--screen is the projection screen that decides which lines are too wide\n"
                           "(default 1920x1080).\n"
                           "Exit status: 0 no problem, 1 a file has a problem, 2 a file cannot be opened.\n";

struct objArgs {
    bool bJson = false;
    bool bHelp = false;
    int iWidt = 1920;
    int iHeig = 1080;
    QStringList sFile;
    QString sErro; ///< a usage error, empty when the arguments are fine
};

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
        } else {
            oArgs.sErro = "unknown option '" + sArg + "'";
            return oArgs;
        }
    }
    if (oArgs.sFile.isEmpty() && !oArgs.bHelp) oArgs.sErro = "no file named";
    return oArgs;
}

void fPrint(FILE* pOut, const QString& sText) {
    const QByteArray aUtf8 = sText.toUtf8();
    fwrite(aUtf8.constData(), 1, size_t(aUtf8.size()), pOut);
}

} // namespace

int main(int argc, char** argv) {
    // No window is wanted: the checker measures text, it shows nothing.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qAppl(argc, argv);
    qAppl.setStyle(QStyleFactory::create("Fusion"));

    const objArgs oArgs = fArgsRead(qAppl.arguments());
    if (oArgs.bHelp) {
        fPrint(stdout, sUsage);
        return 0;
    }
    if (!oArgs.sErro.isEmpty()) {
        fPrint(stderr, "darvo-check: " + oArgs.sErro + "\n" + sUsage);
        return 2;
    }

    winMain w;
    w.gQuie = true;
    w.fApplScre(oArgs.iWidt, oArgs.iHeig);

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
    fflush(stdout);
    return iExit;
}
