/**
 * @brief Language: the table of interface texts, its file and the re-labelling of the interface.
 */
#include "Darvo_diaButt.h"
#include "Darvo_diaGrid.h"
#include "Darvo_diaSkin.h"
#include "Darvo_winMain.h"

#include <QAbstractButton>
#include <QLabel>
#include <QRadioButton>
#include <QToolButton>

#include <utility>

QString winMain::fL(const QString& sKey) const {
    const int iPos = gLangCode.indexOf(sKey);
    return iPos >= 0 && iPos < gLangText.size() ? gLangText.at(iPos) : sKey;
}

QString winMain::fLangFilePars(QIODevice& oDev, QStringList& sCode, QStringList& sText) {
    // Header "[Name]": only its first 19 characters count, brackets dropped.
    QString sName = QString::fromUtf8(oDev.readLine()).trimmed().left(19).trimmed();
    sName = sName.size() >= 2 ? sName.mid(1, sName.size() - 2) : QString();

    sCode.clear();
    sText.clear();
    // Fixed columns: the key in 0 to 18, a separator, the text from 20 on.
    while (!oDev.atEnd()) {
        const QString sLine = QString::fromUtf8(oDev.readLine()).trimmed();
        if (sLine.isEmpty()) continue;
        sCode << sLine.left(19).trimmed();
        sText << sLine.mid(20, 99).trimmed();
    }
    return sName;
}

void winMain::fLangFileRead() {
    const QString sName =
        gLang == 1 ? QStringLiteral("./Darvo_Lang.txt") : QStringLiteral(":/Help/Darvo_Lang_En.txt");
    oLang.setFileName(sName);
    if (!oLang.open(QIODevice::ReadOnly | QIODevice::Text)) {
        fMessShow(fL("FileProbWarnMess") + QString("|%1|%2").arg(sName, oLang.errorString()), fL("butOkOk"));
        return;
    }
    const QString sLangName = fLangFilePars(oLang, gLangCode, gLangText);
    oLang.close();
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
