// The start-up logo: where it stands, its fade painted step by step, and the clock ticks and
// operator actions that end it.
#include "Darvo_fadShow.h"
#include "Darvo_winMain.h"
#include "testutil.h"

#include <QLabel>
#include <QMainWindow>
#include <QPixmap>
#include <QTimer>

namespace {

// One paint of the fader, driven by hand; the opacity it painted (its colour must be black).
int fPaint(FaderWidget* pFade) {
    QImage qImag(pFade->size(), QImage::Format_ARGB32);
    qImag.fill(Qt::transparent);
    pFade->render(&qImag, QPoint(), QRegion(), QWidget::RenderFlags());
    const QRgb qPixe = qImag.pixel(qImag.width() / 2, qImag.height() / 2);
    if (qAlpha(qPixe) != 0 && (qRed(qPixe) || qGreen(qPixe) || qBlue(qPixe))) return -1;
    return qAlpha(qPixe);
}

// The fade's own timer stopped: the test gives the paints itself.
void fHold(FaderWidget* pFade) {
    for (QTimer* pTime : pFade->findChildren<QTimer*>()) pTime->stop();
}

void fDeleteLater() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class TestLogo : public testutil::WindowCase {
    Q_OBJECT

    QString sGene; ///< the general settings file

    // A general settings file, read when the logo goes, with its own screen colour.
    void fWriteGene(const QString& sColo) { testutil::writeFile(sGene, "WindBack=" + sColo.toUtf8() + "\n"); }

protected:
    void fInit() override {
        WindowCase::fInit();
        // The test gives the clock's ticks itself.
        w->tmrClok->stop();
        sGene = w->gHome + "darvo.cfg";
        QFile::remove(sGene);
    }
    void fClean() override {
        QFile::remove(sGene);
        WindowCase::fClean();
    }

private slots:
    // At start the logo stands alone in the middle of a black screen, over everything else.
    void shownAtStart() {
        QVERIFY(w->gLogo);
        QVERIFY(w->labLogo && w->labLogo->isVisible());
        QCOMPARE(w->labLogo->pixmap().size(), QSize(250, 300));
        QCOMPARE(w->labLogo->geometry(), QRect((1920 - 250) / 2, (1080 - 300) / 2, 250, 300));
        QVERIFY(w->winWind->styleSheet().contains("background-color:#000000;"));
        QCOMPARE(w->winWind->childAt(960, 540), static_cast<QWidget*>(w->labLogo));
        QVERIFY(!w->faderWidget);
    }

    // The fade paints black at 0, 6, ..., 252 and is gone after its 43rd paint.
    void fadesInEqualStepsThenDeletesItself() {
        w->fMenuClok();
        QPointer<FaderWidget> pFade = w->faderWidget;
        QVERIFY(pFade);
        QCOMPARE(pFade->parentWidget(), static_cast<QWidget*>(w->labLogo));
        QCOMPARE(pFade->size(), QSize(250, 300));
        QCOMPARE(pFade->fadeColor(), QColor(Qt::black));
        QCOMPARE(pFade->fadeDuration(), 2000);
        QVERIFY(pFade->isVisible());
        fHold(pFade);
        QList<int> aAlph, aWant;
        for (int n = 0; n < 43; ++n) {
            QVERIFY2(pFade->isVisible(), qPrintable(QString("hidden before paint %1").arg(n + 1)));
            aAlph << fPaint(pFade);
            aWant << 6 * n;
        }
        QCOMPARE(aAlph, aWant);
        QVERIFY(!pFade->isVisible());
        fDeleteLater();
        QVERIFY(pFade.isNull());
        QVERIFY(w->faderWidget.isNull());
        // The logo itself waits for the third tick.
        QVERIFY(w->gLogo && w->labLogo->isVisible());
    }

    // The first tick starts the fade, the third removes the logo and reads the general settings;
    // later ticks change nothing.
    void followsTheClock() {
        w->fMenuClok();
        QVERIFY(w->faderWidget && w->faderWidget->isVisible());
        fWriteGene("#203040");
        w->fMenuClok();
        QVERIFY(w->gLogo && w->labLogo->isVisible());
        QCOMPARE(w->gWindBack, QString("#000000"));
        w->fMenuClok();
        QVERIFY(!w->gLogo);
        QVERIFY(!w->labLogo->isVisible());
        fDeleteLater();
        // Hidden, the fade would never paint again, so it goes with the logo.
        QVERIFY(w->faderWidget.isNull());
        QCOMPARE(w->gConf, 1);
        QCOMPARE(w->gWindBack, QString("#203040"));
        QVERIFY(w->winWind->styleSheet().contains("background-color:#203040;color:#ffffff;border:none;"));
        fWriteGene("#405060");
        w->fMenuClok();
        w->fMenuClok();
        QVERIFY(w->faderWidget.isNull());
        QCOMPARE(w->gWindBack, QString("#203040"));
    }

    // Opening the file picker before the first tick removes the logo at once; the ticks still
    // start a fade on the hidden logo and run the step after the logo again.
    void pickerRemovesTheLogoAtOnce() {
        w->fFileDial();
        QVERIFY(w->gFileDial);
        QVERIFY(!w->gLogo);
        QVERIFY(!w->labLogo->isVisible());
        w->fMenuClok();
        QVERIFY(w->faderWidget);
        QVERIFY(!w->faderWidget->isVisible());
        fWriteGene("#102030");
        w->fMenuClok();
        w->fMenuClok();
        fDeleteLater();
        QVERIFY(w->faderWidget.isNull());
        QCOMPARE(w->gWindBack, QString("#102030"));
        w->fFileDial();
        QVERIFY(!w->gFileDial);
    }

    // For the reader: the logo half faded into the black.
    void halfFadedOnScreen() {
        QVERIFY(QTest::qWaitForWindowExposed(w->winFram));
        w->fMenuClok();
        FaderWidget* pFade = w->faderWidget;
        QVERIFY(pFade);
        fHold(pFade);
        int iAlph = 0;
        for (int n = 0; n < 21; ++n) iAlph = fPaint(pFade);
        QCOMPARE(iAlph, 120);
        // The screen's own next paint is the 22nd, at 126 of 255.
        testutil::screenShot("logo-half-faded");
        QVERIFY(w->faderWidget && w->gLogo);
    }
};

DARVO_TEST_MAIN(TestLogo)
#include "tst_logo.moc"
