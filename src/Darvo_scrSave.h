/**
 * @brief Desktop: the screen saver and display power-off held off while a title file is loaded.
 */
#ifndef DARVO_SCRSAVE_H
#define DARVO_SCRSAVE_H

#include <QDBusError>
#include <QDBusPendingCall>
#include <QObject>
#include <QString>

class QDBusPendingCallWatcher;

/// Holds off the desktop's screen saver through org.freedesktop.ScreenSaver on the session bus,
/// and under X11 the server's own saver and power-off through the screen-saver extension. Either
/// may be missing (no session bus, no such service, not X11): then that half does nothing, and
/// nothing is ever shown. No call waits on the bus while the program runs.
class scrSave : public QObject {
    Q_OBJECT

public:
    explicit scrSave(QObject* parent = nullptr);
    /// Lets the saver go, waiting for the bus (two seconds at most for each call), so the
    /// release reaches the desktop before the program ends.
    ~scrSave() override;

    static const char* const kAppl; ///< the application name the desktop shows
    static const char* const kWhy;  ///< the reason it shows

    /// The saver is held off now (what was asked, whatever the desktop answered).
    bool fHeld() const { return gHold; }

public slots:
    /// A title file is loaded: hold the saver off. A second call while held does nothing.
    void fHold();
    /// The file is gone (a reset): let the saver run again.
    void fFree();

private:
    void fBusCall(const char* sMeth, const QVariantList& aArgs, bool bWait);
    void fBusHeld(QDBusPendingCallWatcher* oCall);
    void fXssSusp(bool bOn);

    bool gHold = false;    ///< held off, as asked
    bool gBus = false;     ///< a session bus is there to ask
    bool gBusWait = false; ///< an Inhibit call has no answer yet
    uint gBusCook = 0;     ///< the desktop's cookie for the hold, 0 when none
    QDBusPendingCall gBusPend = QDBusPendingCall::fromError(QDBusError()); ///< the last Inhibit call
    void* gXssDisp = nullptr; ///< the X display (Display*) when its screen-saver extension can suspend
};

#endif
