/**
 * @brief Titles screen: the operator's live copy of the audience's window, with the next title.
 */
#include "Darvo_titlPrev.h"

#include <QPainter>
#include <QTimer>

// Opaque painting means Qt clears nothing beforehand, so paintEvent must fill the whole widget
// itself.
titlPrev::titlPrev(QWidget* pPare, QWidget* pTitl) : QWidget(pPare), pTitl(pTitl) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    tmrRepa = new QTimer(this);
    tmrRepa->setSingleShot(true);
    tmrRepa->setInterval(0);
    connect(tmrRepa, &QTimer::timeout, this, [this] { update(); });
}

void titlPrev::fPlac(QSize qOper, QSize qTitl) {
    if (qTitl.isEmpty() || qOper.isEmpty()) return;
    // Kept in proportion inside the operator's width and half its height, less the blue frame.
    const QSize qPict = qTitl.scaled(qOper.width() - 2, qOper.height() / 2 - 2, Qt::KeepAspectRatio);
    // The 2 extra pixels are the frame's, one a side: a 1280x720 titles screen on a 1920x1080
    // operator's screen gives a 956x538 copy in a widget 958 wide and 562 high.
    const int iW = qPict.width() + 2;
    setGeometry((qOper.width() - iW) / 2, 0, iW, qPict.height() + 2 + kNextHeig);
    rPict = QRect(QPoint(1, 1), qPict);
    fRepa();
}

void titlPrev::fText(const QString& sNext, const QString& sHeld) {
    if (sNext == this->sNext && sHeld == this->sHeld) return;
    this->sNext = sNext;
    this->sHeld = sHeld;
    fRepa();
}

void titlPrev::fRepa() {
    // A running timer is not restarted, so a steady stream of changes cannot put the repaint off.
    if (isVisible() && !tmrRepa->isActive()) tmrRepa->start();
}

void titlPrev::paintEvent(QPaintEvent*) {
    QPainter qPain(this);
    qPain.fillRect(rect(), Qt::black);
    qPain.setPen(QColor("#0055aa"));
    // A one-pixel pen draws its right and bottom edges one past the rectangle's size, so the frame
    // lies just outside the copy on all four sides.
    qPain.drawRect(rPict.adjusted(-1, -1, 0, 0));
    // The pointer turns null once the titles window is deleted, and a zero size would divide by
    // zero in the scale.
    if (pTitl && pTitl->width() > 0 && pTitl->height() > 0) {
        qPain.save();
        qPain.setClipRect(rPict);
        qPain.translate(rPict.topLeft());
        qPain.scale(qreal(rPict.width()) / pTitl->width(), qreal(rPict.height()) / pTitl->height());
        pTitl->render(&qPain, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
        qPain.restore();
    }
    QFont qFont = font();
    qFont.setPixelSize(13);
    qPain.setFont(qFont);
    if (!sHeld.isEmpty()) {
        const QRect rHeld(rPict.left() + 6, rPict.top() + 4, rPict.width() - 12, 20);
        qPain.setPen(QColor("#ff0000"));
        qFont.setBold(true);
        qPain.setFont(qFont);
        qPain.drawText(rHeld, Qt::AlignLeft | Qt::AlignVCenter, sHeld);
        // Back to normal weight, or the next title would be drawn and elided in bold.
        qFont.setBold(false);
        qPain.setFont(qFont);
    }
    qPain.setPen(QColor("#888888"));
    const QRect rNext(rPict.left() + 4, rPict.bottom() + 2, rPict.width() - 8, kNextHeig - 2);
    qPain.drawText(rNext, Qt::AlignHCenter | Qt::AlignVCenter,
                   qPain.fontMetrics().elidedText(sNext, Qt::ElideRight, rNext.width()));
}
