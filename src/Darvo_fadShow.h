/**
 * @brief Application core: the overlay that fades the start-up logo into its background.
 */
#ifndef DARVO_FADSHOW_H
#define DARVO_FADSHOW_H

#include <QColor>
#include <QWidget>

class QPaintEvent;
class QTimer;

/// Covers its parent and paints the parent's window colour over it, more opaque at each repaint
/// (every 50 ms), until it is fully opaque; then it closes and deletes itself.
class FaderWidget : public QWidget {
    Q_OBJECT

public:
    explicit FaderWidget(QWidget* parent);
    ~FaderWidget() override;

    QColor fadeColor() const { return startColor; }
    /// Only stores the colour; the next paint uses it.
    void setFadeColor(const QColor& newColor) { startColor = newColor; }
    int fadeDuration() const { return duration; }
    /// Only stores the length (ms), which sets the opacity step of the next paints.
    void setFadeDuration(int milliseconds) { duration = milliseconds; }
    /// From transparent again, repainted by the timer.
    void start();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QTimer* timer = nullptr; ///< drives the repaints
    QColor startColor;       ///< the colour painted over the parent
    int currentAlpha = 0;    ///< opacity of the next paint, 0 to 255
    int duration = 2000;     ///< length of the fade, ms
};

#endif
