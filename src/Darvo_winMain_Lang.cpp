/**
 * @brief Language: the table of interface texts, its file and the re-labelling of the interface.
 */
#include "Darvo_diaButt.h"
#include "Darvo_diaGrid.h"
#include "Darvo_diaSkin.h"
#include "Darvo_fileText.h"
#include "Darvo_winMain.h"

#include <QAbstractButton>
#include <QBuffer>
#include <QLabel>
#include <QRadioButton>
#include <QToolButton>

#include <utility>

QString winMain::fL(const QString& sKey) const {
    const auto it = gLangLook.constFind(sKey);
    return it != gLangLook.cend() && *it < gLangText.size() ? gLangText.at(*it) : sKey;
}

QString winMain::fLangFilePars(QIODevice& oDev, QStringList& sCode, QStringList& sText) {
    // Its lines end as a title file's may: LF, CR LF or a lone CR.
    const QString sAll = QString::fromUtf8(oDev.readAll());
    qsizetype iFrom = 0;
    QStringView sLine;
    // Header "[Name]": only its first 19 characters count, brackets dropped.
    QString sName =
        fFileLineNext(sAll, iFrom, sLine) ? sLine.trimmed().left(19).trimmed().toString() : QString();
    sName = sName.size() >= 2 ? sName.mid(1, sName.size() - 2) : QString();

    sCode.clear();
    sText.clear();
    // Fixed columns: the key in 0 to 18, a separator, the text from 20 on.
    while (fFileLineNext(sAll, iFrom, sLine)) {
        const QStringView sTidy = sLine.trimmed();
        if (sTidy.isEmpty()) continue;
        sCode << sTidy.left(19).trimmed().toString();
        sText << sTidy.mid(qMin<qsizetype>(20, sTidy.size())).left(99).trimmed().toString();
    }
    return sName;
}

void winMain::fLangFileRead() {
    const QString sName =
        gLang == 1 ? QStringLiteral("./Darvo_Lang.txt") : QStringLiteral(":/Help/Darvo_Lang_En.txt");
    // Read before the show can start: a pipe would hang it, a device never ends.
    QByteArray aByte;
    const QString sWhy = fFileBytes(sName, aByte, kConfByteMaxi, fL("FileProbSizeSmal"));
    if (!sWhy.isEmpty()) {
        fMessShow(fL("FileProbWarnMess") + QString("|%1|%2").arg(sName, sWhy), fL("butOkOk"));
        return;
    }
    QBuffer oBuff(&aByte);
    oBuff.open(QIODevice::ReadOnly);
    const QString sLangName = fLangFilePars(oBuff, gLangCode, gLangText);
    // Every interface text is looked up by key: the first entry of a key wins.
    gLangLook.clear();
    gLangLook.reserve(gLangCode.size());
    for (qsizetype i = gLangCode.size() - 1; i >= 0; --i) gLangLook.insert(gLangCode[i], i);
    // The other language's button carries that language's own name from its file's header.
    if (gLang == 1 && radLangOthe) radLangOthe->setText(sLangName);
}

void winMain::fLAll() {
    fLangFileRead();

    // Widgets that live for the whole run; those not built yet are skipped.
    const std::pair<QAbstractButton*, const char*> aButt[] = {
        {butGridClea, "butGridClea"}, {butGridEdit, "butGridEdit"}, {butGridFind, "butGridFind"},
        {butGridGoto, "butGridGoto"}, {butGridInfo, "butGridInfo"}, {butGridLink, "butLink"},
        {butGridSave, "butGridSave"}, {butGridUndo, "butGridUndo"}, {butRoll, "butRoll"},
        {radGridDark, "radGridDark"}, {radGridWhit, "radGridWhit"}, {radTaskHide, "radTaskHide"},
        {radTaskShow, "radTaskShow"}, {butExit, "butExit"},         {butHelp, "butHelp"},
        {butFile, "butFile"},         {butSett, "butSett"},         {butProjUpup, "butProjUpup"},
        {butProjDown, "butProjDown"}, {butProjPlay, "butProjPlay"}, {butProjDece, "butProjDece"},
        {butProjAcce, "butProjAcce"}, {butProjBack, "butProjBack"}, {butProjJump, "butProjJump"},
    };
    for (const auto& [pButt, sKey] : aButt)
        if (pButt) pButt->setText(fL(sKey));
    if (labClok) labClok->setToolTip(fL("labClok"));
    if (labTime) labTime->setToolTip(fL("labTime"));
    if (texPuls) texPuls->setText(fL("texPuls"));
    if (texJump) texJump->setText(fL("texJump"));
    fSettLang();

    if (gGridShow) fGridTitle();
    // The grid builds dialogs of its own and keeps its own copy of the table.
    if (diaGrid) diaGrid->fWorkLang(gLangCode, gLangText);
    if (griText) griText->fWorkLang(gLangCode, gLangText);
    if (butRowsCent) fRowsInit();
}
