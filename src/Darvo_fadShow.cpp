/**
 * @brief Application core: the overlay that fades the start-up logo into its background.
 */
#include "Darvo_fadShow.h"

#include <QPainter>
#include <QTimer>

FaderWidget::FaderWidget(QWidget* parent) : QWidget(parent) {
    startColor = parent ? parent->palette().window().color() : QColor(Qt::white);
    currentAlpha = 0;
    duration = 2000;
    timer = new QTimer(this);
    timer->setInterval(50);
    connect(timer, &QTimer::timeout, this, qOverload<>(&QWidget::update));
    setAttribute(Qt::WA_DeleteOnClose);
    if (parent) resize(parent->size());
}

FaderWidget::~FaderWidget() = default;

void FaderWidget::start() {
    currentAlpha = 0;
    timer->start();
    show();
}

void FaderWidget::paintEvent(QPaintEvent*) {
    QPainter qPain(this);
    QColor qColo = startColor;
    qColo.setAlpha(currentAlpha);
    qPain.fillRect(rect(), qColo);
    // Integer steps, as many as the fade has repaints: 0, 6, ..., 252 for 2000 ms.
    if (duration > 0) currentAlpha += (timer->interval() * 255) / duration;
    if (duration <= 0 || currentAlpha > 254) {
        timer->stop();
        hide();
        close();
    }
}
