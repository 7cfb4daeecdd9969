/**
 * @brief The keyboard map: every key that reaches the main window, from any widget.
 */
#include "Darvo_winMain.h"

#include <QApplication>
#include <QKeyEvent>

void winMain::keyPressEvent(QKeyEvent* qe) {
    // The modifier set must match exactly: Ctrl+Shift+O is not Ctrl+O.
    const Qt::KeyboardModifiers qMods = qe->modifiers();
    const int iKey = qe->key();
    if (qMods == Qt::NoModifier) {
        if (iKey == Qt::Key_X) return fRowsShow(-1);
    } else if (qMods == Qt::ControlModifier) {
        if (iKey == Qt::Key_O) return fFileDial();
        // Until the quit dialog exists there is nothing to save or write: end the run.
        if (iKey == Qt::Key_Q) return qApp->quit();
    } else if (qMods == Qt::KeypadModifier) {
        if (iKey == Qt::Key_Period || iKey == Qt::Key_Delete) return fRowsShow(-1);
    }
    QWidget::keyPressEvent(qe);
}
