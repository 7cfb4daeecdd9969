/**
 * @brief The file checker: reads title files with the program's own readers and reports what they found.
 *
 * darvo-check [--json] [--screen WIDTHxHEIGHT] FILE...
 * Exit status: 0 no file has a problem, 1 a file has one, 2 a file cannot be opened (or a usage error).
 */
#include "Darvo_diaGrid.h"
#include "Darvo_winMain.h"

#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStyleFactory>
#include <QTableWidgetItem>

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

QString fJsonText(const QString& sText) {
    QString sJson = "\"";
    for (const QChar c : sText) {
        switch (c.unicode()) {
        case '"':
            sJson += "\\\"";
            break;
        case '\\':
            sJson += "\\\\";
            break;
        case '\n':
            sJson += "\\n";
            break;
        case '\r':
            sJson += "\\r";
            break;
        case '\t':
            sJson += "\\t";
            break;
        case '\b':
            sJson += "\\b";
            break;
        case '\f':
            sJson += "\\f";
            break;
        default:
            if (c.unicode() < 0x20)
                sJson += QString("\\u%1").arg(int(c.unicode()), 4, 16, QChar('0'));
            else
                sJson += c;
        }
    }
    return sJson + "\"";
}

QString fJsonList(const QStringList& sItem) {
    QStringList sJson;
    for (const QString& s : sItem) sJson << fJsonText(s);
    return "[" + sJson.join(',') + "]";
}

/// The entries of the problem list, without their leading "|".
QStringList fProbList(const QString& sErro) {
    QStringList sProb = sErro.split('|', Qt::KeepEmptyParts);
    if (!sProb.isEmpty() && sProb.first().isEmpty()) sProb.removeFirst();
    return sProb;
}

QString fCellText(const winMain& w, int iR, int iC) {
    const QTableWidgetItem* pItem = w.griText->item(iR, iC);
    return pItem ? pItem->text() : QString();
}

QString fJsonFile(const winMain& w, const QString& sName) {
    QStringList sRows;
    for (int iR = 0; iR < w.griText->rowCount(); ++iR) {
        QStringList sCell;
        for (int iC = 0; iC < 7; ++iC) sCell << fCellText(w, iR, iC);
        sRows << fJsonList(sCell);
    }
    QStringList sWide;
    for (int i = 0; i < 9; ++i) {
        if (w.gFileMaxiLeng[i] <= 0) continue;
        sWide
            << QString(
                   "{\"row\":%1,\"column\":%2,\"reference\":%3,\"pixels\":%4,\"gridPixels\":%5,\"chars\":%6}")
                   .arg(w.gFileMaxiRows[i])
                   .arg(w.gFileMaxiColo[i])
                   .arg(w.gFileMaxiLine[i])
                   .arg(w.gFileMaxiLeng[i])
                   .arg(w.gFileMaxiGrid[i])
                   .arg(w.gFileMaxiChar[i]);
    }
    return "{\"file\":" + fJsonText(sName) + ",\"format\":" + fJsonText(w.gSrtx ? "srt" : "text") +
           ",\"encoding\":" + fJsonText(w.fFileEncoText()) +
           ",\"linesPerTitle\":" + QString::number(w.gGridCols) +
           ",\"titles\":" + QString::number(w.gRowsMaxi - 1) +
           ",\"lastTimecode\":" + fJsonText(w.gSrtx ? w.gSrtxStop : QString()) + ",\"rows\":[" +
           sRows.join(',') + "],\"problems\":" + fJsonList(fProbList(w.gFileErro)) + ",\"widest\":[" +
           sWide.join(',') + "]}\n";
}

/// One label and its values, the values one under the other as in the file-info window.
QString fTextRow(const QString& sLabe, const QStringList& sValu) {
    const int iLabe = 36;
    QString sText;
    for (int i = 0; i < sValu.size(); ++i)
        sText += (i == 0 ? sLabe : QString()).leftJustified(iLabe - 1) + " " + sValu[i] + "\n";
    return sText;
}

QString fTextFile(const winMain& w, const QString& sPath) {
    const QFileInfo qFile(sPath);
    QString sText = fTextRow(w.fL("widInfoName"), {qFile.fileName()});
    sText += fTextRow(w.fL("widInfoPath"), {qFile.absolutePath()});
    sText += fTextRow(w.fL("widInfoModi"), {qFile.lastModified().toString("yyyy-MM-dd, hh:mm")});
    sText += fTextRow(w.fL("widInfoEnco"), {w.fFileEncoText()});
    sText += fTextRow(w.fL("widInfoCols"), {QString::number(w.gGridCols)});
    sText += fTextRow(w.fL("widInfoRows"), {QString::number(w.gRowsMaxi - 1)});
    if (w.gSrtx) sText += fTextRow(w.fL("GridLastItem"), {w.gSrtxStop.left(8)});

    // Entry 0 always; a further entry when it names a line, and not the same one as the entry before.
    QStringList sWide;
    for (int i = 0; i < 9; ++i) {
        if (i > 0 && (w.gFileMaxiLine[i] <= 0 || w.gFileMaxiLine[i] == w.gFileMaxiLine[i - 1])) continue;
        sWide << QString("%1 - %2   (%3 pix)   (%4 c.)")
                     .arg(w.gFileMaxiRows[i])
                     .arg(w.gFileMaxiColo[i] - 2)
                     .arg(w.gFileMaxiLeng[i])
                     .arg(w.gFileMaxiChar[i]);
    }
    sText += fTextRow(w.fL("widInfoLine"), sWide);
    const QStringList sProb = fProbList(w.gFileErro);
    if (!sProb.isEmpty()) sText += fTextRow(w.fL("widInfoProb"), sProb);
    return sText;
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

    int iExit = 0;
    for (int i = 0; i < oArgs.sFile.size(); ++i) {
        const QString& sPath = oArgs.sFile[i];
        const QString sName = QFileInfo(sPath).fileName();
        if (!oArgs.bJson && i > 0) fPrint(stdout, "\n");

        if (!w.fFileOpen(sPath)) {
            iExit = 2;
            if (oArgs.bJson)
                fPrint(stdout,
                       "{\"file\":" + fJsonText(sName) + ",\"error\":" + fJsonText(w.gFileFail) + "}\n");
            else
                fPrint(stdout, fTextRow(w.fL("widInfoName"), {sName}) +
                                   fTextRow(w.fL("FileProbWarnMess"), {w.gFileFail}));
            continue;
        }
        if (!w.gFileErro.isEmpty() && iExit == 0) iExit = 1;
        fPrint(stdout, oArgs.bJson ? fJsonFile(w, sName) : fTextFile(w, sPath));
    }
    fflush(stdout);
    return iExit;
}
