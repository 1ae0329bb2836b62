#pragma once

// The main function of every Qt Test suite: VELMORA_TEST_MAIN(Suite) in place of
// QTEST_MAIN, VELMORA_TEST_APPLESS_MAIN(Suite) where no QApplication is wanted.
// Both run the suite as Qt Test does and make every Qt warning or error that a
// test did not announce (QTest::ignoreMessage) fail the test it came from: Qt
// Charts warns about every non-finite value it is handed, and the program
// prints nothing in normal use.

#include <QApplication>
#include <QRegularExpression>
#include <QTest>

namespace velmora::test {

// Qt Test's own message handler, which logs and honours ignoreMessage.
inline QtMessageHandler& qt_test_message_handler()
{
    static QtMessageHandler handler = nullptr;
    return handler;
}

inline void fail_on_unexpected_message(QtMsgType type, const QMessageLogContext& context,
                                       const QString& message)
{
    // The offscreen platform notes what it cannot do (for a window, for a
    // popup menu); that is not ours.
    if (message.startsWith(QLatin1String("This plugin does not support")))
        return;
    // Qt Test fails on a warning listed with failOnWarning unless the test
    // ignores it: list this one, then let Qt Test judge it.
    if (type == QtWarningMsg) {
        QTest::failOnWarning(
            QRegularExpression(QRegularExpression::anchoredPattern(QRegularExpression::escape(message))));
    }
    qt_test_message_handler()(type, context, message);
    if (type == QtCriticalMsg)
        QTest::qFail(qPrintable(QStringLiteral("Qt printed: ") + message), context.file, context.line);
}

// QTest::qExec, with the handler above in front of Qt Test's own for the
// duration of the tests (Qt Test installs its own when it starts).
inline int run_suite(QObject* suite, int argc, char* argv[])
{
    QTest::qInit(suite, argc, argv);
    qt_test_message_handler() = qInstallMessageHandler(fail_on_unexpected_message);
    const int failures = QTest::qRun();
    qInstallMessageHandler(qt_test_message_handler());
    QTest::qCleanup();
    return failures;
}

} // namespace velmora::test

// As QTEST_MAIN for a Widgets application.
#define VELMORA_TEST_MAIN(Suite)                                                                   \
    int main(int argc, char* argv[])                                                               \
    {                                                                                              \
        QApplication app(argc, argv);                                                              \
        QApplication::setAttribute(Qt::AA_Use96Dpi, true);                                         \
        Suite suite;                                                                               \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return velmora::test::run_suite(&suite, argc, argv);                                       \
    }

#define VELMORA_TEST_APPLESS_MAIN(Suite)                                                           \
    int main(int argc, char* argv[])                                                               \
    {                                                                                              \
        Suite suite;                                                                               \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return velmora::test::run_suite(&suite, argc, argv);                                       \
    }
