// Built with the program's own entry point (src/main.cpp) into a program
// that closes its window as soon as it is shown, the way a window manager
// closes it for a user: a close event to the window. The test of it is the
// exit status of a normal close, 0, and a silent console, in a fraction of a
// second on the offscreen platform (the real-window tests check the same on a
// real X server, much more slowly). Exits 3 when no window ever shows.
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QMainWindow>
#include <QTimer>
#include <QWindow>

namespace {

constexpr int kPollMs = 10;
constexpr int kMaxPolls = 1000; // 10 s: a window never shown

void close_once_shown()
{
    auto* timer = new QTimer(QCoreApplication::instance());
    QObject::connect(timer, &QTimer::timeout, timer, [timer, polls = 0]() mutable {
        const auto windows = QApplication::topLevelWidgets();
        for (QWidget* window : windows) {
            if (!qobject_cast<QMainWindow*>(window) || !window->isVisible() || !window->windowHandle())
                continue;
            timer->stop();
            // To the platform window, as a window manager's close arrives.
            QCloseEvent close;
            QCoreApplication::sendEvent(window->windowHandle(), &close);
            return;
        }
        if (++polls > kMaxPolls)
            QCoreApplication::exit(3);
    });
    timer->start(kPollMs);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(close_once_shown)
