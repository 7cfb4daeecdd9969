/**
 * @brief Fuzzing the settings reader: any bytes read as a settings file, then written and read again.
 *
 * The first input byte is the source: bit 0 reads the rest as a title file's own settings (else as
 * the general ones). Every record must end within what the checks allow, and what the writer then
 * writes must read back to the very same settings.
 */
#include "Darvo_diaGrid.h"
#include "Darvo_diaSkin.h"
#include "Darvo_winMain.h"
#include "fuzzutil.h"

#include <QApplication>
#include <QStyleFactory>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

winMain* pMain = nullptr; // one window for the whole run, as the program keeps one

void fMust(bool bHold, const char* sWhat, const QString& sSeen = QString()) {
    fuzzutil::fMust("fuzz_conf", bHold, sWhat, sSeen);
}

void fMustRanges(const winMain& w) {
    const winMain::objRows* aRows[5] = {&w.objRow0, &w.objRow1, &w.objRow2, &w.objRow3, &w.objRow4};
    for (int n = 0; n <= 4; ++n) {
        const winMain::objRows& o = *aRows[n];
        const QString sAt = QString("line record %1").arg(n);
        fMust(o.font.pointSize() >= 1 && o.font.pointSize() <= 500, "font size out of 1..500", sAt);
        fMust(o.font.weight() >= 100 && o.font.weight() <= 1000, "font weight out of the scale", sAt);
        fMust(o.heig >= 0 && o.heig <= 100, "line height out of 0..100", sAt);
        fMust(o.spac >= -20 && o.spac <= 200, "spacing out of -20..200", sAt);
        fMust(o.widt >= 100 && o.widt <= w.objWind.basW, "line width out of 100..screen", sAt);
        fMust(o.outl >= 0 && o.outl <= 30, "outline out of 0..30", sAt);
        fMust(std::isfinite(o.rota), "rotation not a finite angle", sAt);
        fMust(o.colB.isValid() && o.colF.isValid() && o.colO.isValid(), "a colour that is none", sAt);
        fMust(qAbs(o.x) <= 32767 && qAbs(o.y) <= 32767, "line position beyond any screen", sAt);
    }
    fMust(w.gJumpBase >= 0.1 && w.gJumpBase <= 1.0 && std::lround(w.gJumpBase * 10) == w.gJumpBase * 10,
          "jump step not 0.1..1.0 in steps of 0.1", QString::number(w.gJumpBase));
    fMust(w.gLang == 0 || w.gLang == 1, "language not 0 or 1");
    fMust(w.objRowsHeig.valu >= 0 && w.objRowsHeig.valu <= 100, "height of one line out of 0..100");
    fMust(w.objRowsNumb.valu >= 1 && w.objRowsNumb.valu <= 4, "number of lines out of 1..4");
    fMust(w.objRowsSpac.valu >= -20 && w.objRowsSpac.valu <= 200, "space between lines out of -20..200");
    fMust(w.fraRows->iW >= 100 && w.fraRows->iW <= w.objWind.basW, "display width out of 100..screen");
    fMust(w.fraRows->iH >= 0, "display of negative height", QString::number(w.fraRows->iH));
    fMust(w.gGridFont.pointSize() >= 6 && w.gGridFont.pointSize() <= 72, "grid font size out of 6..72");
    fMust(QColor(w.gWindBack).isValid() && w.gWindBack.size() == 7, "screen colour not #rrggbb", w.gWindBack);
    for (int iV : {w.fraMenu->iW, w.fraMenu->iH, w.diaGrid->iW, w.diaGrid->iH})
        fMust(iV >= 0 && iV <= 32767, "a frame size beyond any screen", QString::number(iV));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    pMain = fuzzutil::fMainInit(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t iSize) {
    if (iSize == 0) return 0;
    winMain& w = *pMain;
    // Each input starts from the built-in settings, so what it finds does not hang on the last one.
    w.gConf = 0;
    w.fConfRead();
    w.gConf = pData[0] & 1 ? 2 : 1;
    w.fConfReadData(QByteArray(reinterpret_cast<const char*>(pData) + 1, qsizetype(iSize - 1)));
    fMustRanges(w);

    const QString sOnce = w.fConfWritText();
    fMust(sOnce.count('\n') == 110, "written settings not of 110 lines");
    w.fConfReadData(sOnce.toUtf8());
    fMust(!w.gConfWarn, "written settings read back with a key refused or changed", w.gConfNote.join(" / "));
    const QString sTwice = w.fConfWritText();
    if (sTwice != sOnce) {
        const QStringList sA = sOnce.split('\n');
        const QStringList sB = sTwice.split('\n');
        for (int i = 0; i < sA.size() && i < sB.size(); ++i)
            fMust(sA[i] == sB[i], "settings written, read and written again differ", sA[i] + " -> " + sB[i]);
    }
    QCoreApplication::processEvents();
    return 0;
}
