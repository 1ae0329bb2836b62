// Preloaded into an unchanged program (LD_PRELOAD) to end it right after its
// first top-level window has painted, so that a whole run measures start-up to
// first paint. The process ends there, without tearing its widgets down: that
// cost belongs to closing, not to starting.
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdlib>

namespace {

void end_at_first_frame()
{
    // On X, one round trip proves the server has taken the frame. No Qt event
    // is processed any more: what the program would do next is not start-up.
    auto* app = qGuiApp;
    auto* x11 = app && QGuiApplication::platformName() == QLatin1String("xcb")
        ? app->nativeInterface<QNativeInterface::QX11Application>()
        : nullptr;
    if (xcb_connection_t* connection = x11 ? x11->connection() : nullptr)
        std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    std::_Exit(0);
}

class QuitAfterFirstPaint : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()
            && static_cast<QWidget*>(watched)->isWindow()) {
            QCoreApplication::instance()->removeEventFilter(this);
            // Queued: the paint and its flush to the window finish first.
            QMetaObject::invokeMethod(QCoreApplication::instance(), &end_at_first_frame,
                                      Qt::QueuedConnection);
        }
        return false;
    }
};

void install()
{
    QCoreApplication::instance()->installEventFilter(new QuitAfterFirstPaint);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(install)
