// Helpers of the reader tests: grid rows as texts, and a count of the message boxes shown.
#ifndef DARVO_READERUTIL_H
#define DARVO_READERUTIL_H

#include "Darvo_diaGrid.h"
#include "Darvo_winMain.h"
#include "testutil.h"

#include <QApplication>
#include <QEvent>
#include <QTableWidgetItem>

namespace readerutil {

/// The seven cell texts of a grid row (an empty cell has no item).
inline QStringList rowCells(const winMain& w, int iR) {
    QStringList sCell;
    for (int iC = 0; iC < 7; ++iC) {
        const QTableWidgetItem* pItem = w.griText->item(iR, iC);
        sCell << (pItem ? pItem->text() : QString());
    }
    return sCell;
}

/// Counts the modal dialogs shown while it lives, and answers each one with its first button.
class ModalCount : public QObject {
public:
    ModalCount() { qApp->installEventFilter(this); }
    ~ModalCount() override { qApp->removeEventFilter(this); }
    int count() const { return iShown; }

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override {
        auto* pWidg = qobject_cast<QWidget*>(obj);
        if (ev->type() == QEvent::Show && pWidg && pWidg->isWindow() && pWidg->isModal()) {
            ++iShown;
            testutil::answerModal(QString(), 0);
        }
        return false;
    }

private:
    int iShown = 0;
};

} // namespace readerutil

#endif
