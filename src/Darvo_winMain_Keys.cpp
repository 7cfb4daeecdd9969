/**
 * @brief The keyboard map: every key that reaches the main window, from any widget.
 */
#include "Darvo_diaGrid.h"
#include "Darvo_winMain.h"

#include <QKeyEvent>

namespace {

using objKeys = winMain::objKeys;

// Space and keypad 0 are the operator's one big key: the timer in timer mode, else the next title.
void fKeysStep(winMain& w) {
    if (w.gAuto)
        w.fAutoStar();
    else
        w.fButtNext();
}

std::vector<objKeys> fKeysBuil() {
    const Qt::KeyboardModifiers N = Qt::NoModifier;
    const Qt::KeyboardModifiers S = Qt::ShiftModifier;
    const Qt::KeyboardModifiers C = Qt::ControlModifier;
    std::vector<objKeys> aTabl = {
        {N, Qt::Key_Space, "fAutoStar / fButtNext", fKeysStep},
        {N, Qt::Key_Down, "fButtNext", [](winMain& w) { w.fButtNext(); }},
        {N, Qt::Key_Up, "fButtPrev", [](winMain& w) { w.fButtPrev(); }},
        {N, Qt::Key_Right, "fAutoJump", [](winMain& w) { w.fAutoJump(); }},
        {N, Qt::Key_Left, "fAutoBack", [](winMain& w) { w.fAutoBack(); }},
        {N, Qt::Key_Plus, "fAutoAcce", [](winMain& w) { w.fAutoAcce(); }},
        {N, Qt::Key_P, "fAutoAcce", [](winMain& w) { w.fAutoAcce(); }},
        {N, Qt::Key_Minus, "fAutoDece", [](winMain& w) { w.fAutoDece(); }},
        {N, Qt::Key_M, "fAutoDece", [](winMain& w) { w.fAutoDece(); }},
        {N, Qt::Key_X, "fRowsShow", [](winMain& w) { w.fRowsShow(-1); }},
        {N, Qt::Key_PageUp, "fRowsLocU", [](winMain& w) { w.fRowsLocU(); }},
        {N, Qt::Key_PageDown, "fRowsLocD", [](winMain& w) { w.fRowsLocD(); }},
        {N, Qt::Key_Home, "fRowsLocL", [](winMain& w) { w.fRowsLocL(); }},
        {N, Qt::Key_End, "fRowsLocR", [](winMain& w) { w.fRowsLocR(); }},
        {N, Qt::Key_F1, "fHelpDial", [](winMain& w) { w.fHelpDial(); }},
        // On many keyboards "+" needs Shift.
        {S, Qt::Key_Plus, "fAutoAcce", [](winMain& w) { w.fAutoAcce(); }},
        {S, Qt::Key_PageUp, "fRowsLocUFast", [](winMain& w) { w.fRowsLocUFast(); }},
        {S, Qt::Key_PageDown, "fRowsLocDFast", [](winMain& w) { w.fRowsLocDFast(); }},
        {S, Qt::Key_Home, "fRowsLocLFast", [](winMain& w) { w.fRowsLocLFast(); }},
        {S, Qt::Key_End, "fRowsLocRFast", [](winMain& w) { w.fRowsLocRFast(); }},
        {C, Qt::Key_O, "fFileDial", [](winMain& w) { w.fFileDial(); }},
        {C, Qt::Key_Q, "fWindExitDial", [](winMain& w) { w.fWindExitDial(); }},
        // The first Ctrl+S frees the bar's settings button too, which shows it at once.
        {C, Qt::Key_S, "fSettShow",
         [](winMain& w) {
             w.fSettEnab();
             w.fSettShow();
         }},
        {C, Qt::Key_C, "fClearGrid", [](winMain& w) { w.fClearGrid(); }},
        {C, Qt::Key_I, "fFileInfoDial", [](winMain& w) { w.fFileInfoDial(); }},
        {C, Qt::Key_E, "fGridEditButt", [](winMain& w) { w.fGridEditButt(); }},
        {C, Qt::Key_Z, "fGridUndo", [](winMain& w) { w.fGridUndo(); }},
        {C, Qt::Key_T, "fTestTogg", [](winMain& w) { w.fTestTogg(); }},
        {C, Qt::Key_P, "fTitlScre", [](winMain& w) { w.fTitlScre(); }},
        {C, Qt::Key_H, "fTitlHold", [](winMain& w) { w.fTitlHold(); }},
        {C, Qt::Key_W, "fFeedTogg", [](winMain& w) { w.fFeedTogg(); }},
        {C, Qt::Key_Up, "fRowsLocU", [](winMain& w) { w.fRowsLocU(); }},
        {C, Qt::Key_Down, "fRowsLocD", [](winMain& w) { w.fRowsLocD(); }},
        {C, Qt::Key_Left, "fRowsLocL", [](winMain& w) { w.fRowsLocL(); }},
        {C, Qt::Key_Right, "fRowsLocR", [](winMain& w) { w.fRowsLocR(); }},
    };

    // A keypad key gives a digit with Num Lock on and a navigation key with it off: both alike,
    // so a remote keypad works whatever its Num Lock says. Keypad 5 has no action.
    auto fPad = [&aTabl](int iNumb, int iNavi, const char* sName, void (*fRun)(winMain&)) {
        aTabl.push_back({Qt::KeypadModifier, iNumb, sName, fRun});
        if (iNavi != 0) aTabl.push_back({Qt::KeypadModifier, iNavi, sName, fRun});
    };
    fPad(Qt::Key_0, Qt::Key_Insert, "fAutoStar / fButtNext", fKeysStep);
    fPad(Qt::Key_2, Qt::Key_Down, "fButtNext", [](winMain& w) { w.fButtNext(); });
    fPad(Qt::Key_8, Qt::Key_Up, "fButtPrev", [](winMain& w) { w.fButtPrev(); });
    fPad(Qt::Key_6, Qt::Key_Right, "fAutoJump", [](winMain& w) { w.fAutoJump(); });
    fPad(Qt::Key_4, Qt::Key_Left, "fAutoBack", [](winMain& w) { w.fAutoBack(); });
    fPad(Qt::Key_9, Qt::Key_PageUp, "fRowsLocU", [](winMain& w) { w.fRowsLocU(); });
    fPad(Qt::Key_3, Qt::Key_PageDown, "fRowsLocD", [](winMain& w) { w.fRowsLocD(); });
    fPad(Qt::Key_7, Qt::Key_Home, "fRowsLocL", [](winMain& w) { w.fRowsLocL(); });
    fPad(Qt::Key_1, Qt::Key_End, "fRowsLocR", [](winMain& w) { w.fRowsLocR(); });
    fPad(Qt::Key_Period, Qt::Key_Delete, "fRowsShow", [](winMain& w) { w.fRowsShow(-1); });
    fPad(Qt::Key_Plus, 0, "fAutoAcce", [](winMain& w) { w.fAutoAcce(); });
    fPad(Qt::Key_Minus, 0, "fAutoDece", [](winMain& w) { w.fAutoDece(); });
    fPad(Qt::Key_Slash, 0, "fGridMarkRows", [](winMain& w) {
        if (w.gGridShow) w.fGridMarkRows(w.griText->currentRow());
    });
    return aTabl;
}

} // namespace

const std::vector<objKeys>& winMain::fKeysTabl() {
    static const std::vector<objKeys> aTabl = fKeysBuil();
    return aTabl;
}

const objKeys* winMain::fKeysFind(Qt::KeyboardModifiers qMods, int iKey) {
    for (const objKeys& oKeys : fKeysTabl())
        if (oKeys.mods == qMods && oKeys.key == iKey) return &oKeys;
    return nullptr;
}

void winMain::keyPressEvent(QKeyEvent* qe) {
    const Qt::KeyboardModifiers qMods = qe->modifiers();
    if (const objKeys* pKeys = fKeysFind(qMods, qe->key())) {
        pKeys->fRun(*this);
        return;
    }
    // With any other modifier set (Alt, Shift with a keypad key...) these keys would move the
    // focus or press a button: they go nowhere.
    const bool bTabl = qMods == Qt::NoModifier || qMods == Qt::ShiftModifier ||
                       qMods == Qt::ControlModifier || qMods == Qt::KeypadModifier;
    const int iKey = qe->key();
    if (!bTabl && (iKey == Qt::Key_Return || iKey == Qt::Key_Enter || iKey == Qt::Key_Tab)) return;
    QWidget::keyPressEvent(qe);
}
