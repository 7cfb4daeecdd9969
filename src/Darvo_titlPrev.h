/**
 * @brief Titles screen: the operator's live copy of the audience's window, with the next title.
 */
#ifndef DARVO_TITLPREV_H
#define DARVO_TITLPREV_H

#include <QPointer>
#include <QString>
#include <QWidget>

class QTimer;

/// A scaled copy of the titles window framed in blue, "held" in red while the audience's picture
/// is held, and the title the next step shows in grey under it.
class titlPrev : public QWidget {
    Q_OBJECT
public:
    titlPrev(QWidget* pPare, QWidget* pTitl);

    /// At the top of an operator's screen of qOper, centred, the copy at most half its height.
    void fPlac(QSize qOper, QSize qTitl);
    /// The texts under and over the copy.
    void fText(const QString& sNext, const QString& sHeld);
    /// Paints again once the current event is done: many changes in a row give one repaint.
    void fRepa();
    /// The next title it shows.
    QString fNext() const { return sNext; }
    /// Where the copy lies, in this widget.
    QRect fPict() const { return rPict; }

protected:
    void paintEvent(QPaintEvent* qe) override;

private:
    QPointer<QWidget> pTitl;
    QTimer* tmrRepa = nullptr;
    QRect rPict;                         ///< the copy, inside the blue frame
    QString sNext;                       ///< the next title, one line
    QString sHeld;                       ///< "held", or empty
    static constexpr int kNextHeig = 22; ///< the next title's strip
};

#endif
