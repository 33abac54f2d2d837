/*
 * Provides the local clock and the modal message box as replaceable hooks. Each hook is a
 * function-local static std::function. When a hook is set, localNow and showMessage call it;
 * otherwise they use the real clock, a console warning or the library's message box. Each setter
 * swaps in the new function and returns the old one, so a test can restore it afterwards.
 */
#include "session/Interaction.h"

#include "platform/ui/Dialogs.h"

#include <QApplication>

namespace session {

namespace {

Clock& clockOverride()
{
    // A default-constructed std::function is empty, which is the "no override" state; building it
    // on first use lets a setter run before any other call.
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
    // A handler receives every request, so neither the console fallback nor a real box is reached.
    if (const MessageHandler& h = messageOverride()) return h(MessageRequest{icon, caption, text, buttons, defaultButton});
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        // No screen to ask on: the message goes to the program's error output and the default answer is taken.
        qWarning("%s: %s", qUtf8Printable(caption), qUtf8Printable(text));
        // An unset default becomes Ok, so the caller never receives NoButton from this path.
        return defaultButton != QMessageBox::NoButton ? defaultButton : QMessageBox::Ok;
    }
    // The real box comes from the one message-box helper of the library.
    platform::ui::MessageBoxRequest request;
    request.caption = caption;
    request.text = text;
    switch (icon) {
    case QMessageBox::Critical: request.kind = platform::ui::MessageKind::Error; break;
    case QMessageBox::Warning: request.kind = platform::ui::MessageKind::Warning; break;
    case QMessageBox::Question: request.kind = platform::ui::MessageKind::Confirmation; break;
    default: request.kind = platform::ui::MessageKind::Information; break;
    }
    // For example, Yes|No|Cancel gives YesNoCancel and Ok|Cancel gives OkCancel. Yes without
    // Cancel gives YesNo. Any other set keeps the request's default buttons.
    if (buttons.testFlag(QMessageBox::Cancel)) request.buttons = buttons.testFlag(QMessageBox::Yes) ? platform::ui::MessageButtons::YesNoCancel
                                                                                                     : platform::ui::MessageButtons::OkCancel;
    else if (buttons.testFlag(QMessageBox::Yes)) request.buttons = platform::ui::MessageButtons::YesNo;
    switch (platform::ui::messageBox(request, QApplication::activeWindow())) {
    case platform::ui::mrYes: return QMessageBox::Yes;
    case platform::ui::mrNo: return QMessageBox::No;
    case platform::ui::mrCancel: return QMessageBox::Cancel;
    // Any other result, including an Ok press, is reported as Ok.
    default: return QMessageBox::Ok;
    }
}

MessageHandler setMessageHandler(MessageHandler handler)
{
    MessageHandler previous = std::move(messageOverride());
    messageOverride() = std::move(handler);
    return previous;
}

}  // namespace session
