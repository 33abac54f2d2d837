#include "session/Interaction.h"

#include <QApplication>

namespace session {

namespace {

Clock& clockOverride()
{
    static Clock clock;
    return clock;
}

MessageHandler& messageOverride()
{
    static MessageHandler handler;
    return handler;
}

}  // namespace

QDateTime localNow()
{
    const Clock& c = clockOverride();
    return c ? c() : QDateTime::currentDateTime();
}

Clock setLocalClock(Clock clock)
{
    Clock previous = std::move(clockOverride());
    clockOverride() = std::move(clock);
    return previous;
}

QMessageBox::StandardButton showMessage(QMessageBox::Icon icon, const QString& caption, const QString& text,
                                        QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton)
{
    if (const MessageHandler& h = messageOverride()) return h(MessageRequest{icon, caption, text, buttons, defaultButton});
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        // No screen to ask on: the message goes to the program's error output and the default answer is taken.
        qWarning("%s: %s", qUtf8Printable(caption), qUtf8Printable(text));
        return defaultButton != QMessageBox::NoButton ? defaultButton : QMessageBox::Ok;
    }
    QMessageBox box(icon, caption, text, buttons, QApplication::activeWindow());
    if (defaultButton != QMessageBox::NoButton) box.setDefaultButton(defaultButton);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

MessageHandler setMessageHandler(MessageHandler handler)
{
    MessageHandler previous = std::move(messageOverride());
    messageOverride() = std::move(handler);
    return previous;
}

}  // namespace session
