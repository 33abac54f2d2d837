/*
 * Builds message boxes and modal dialogs, shows them and turns each answer into a ModalResult
 * number. Two process-wide handler slots, both empty at first, let a test answer a box or drive a
 * window in place of the real one. messageBox maps a request to a QMessageBox through iconOf and
 * buttonsOf, and it reads the clicked standard button back through resultOf. When a box is closed
 * without a button, it falls back to the box's escape answer. showModal either runs the dialog's
 * own exec loop or, when a handler is set, shows and activates the window, lets the handler act
 * and then settles what the window left open.
 */
#include "platform/ui/Dialogs.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>

namespace platform::ui {

namespace {

MessageBoxHandler& messageHandler()
{
    // A function-local static is created on first use and shared by every later call. An empty
    // std::function means no handler is installed.
    static MessageBoxHandler handler;
    return handler;
}

ModalHandler& modalHandler()
{
    static ModalHandler handler;
    return handler;
}

QMessageBox::Icon iconOf(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Warning: return QMessageBox::Warning;
    case MessageKind::Error: return QMessageBox::Critical;
    case MessageKind::Information: return QMessageBox::Information;
    case MessageKind::Confirmation: return QMessageBox::Question;
    }
    // Reached only for a value outside the listed enumerators, because every listed kind returns
    // inside the switch.
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons buttonsOf(MessageButtons buttons)
{
    switch (buttons) {
    case MessageButtons::Ok: return QMessageBox::Ok;
    case MessageButtons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case MessageButtons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case MessageButtons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

int resultOf(int button)
{
    // exec returns the clicked StandardButton. Any value not listed here becomes mrNone, which
    // messageBox then replaces with the escape answer.
    switch (button) {
    case QMessageBox::Ok: return mrOk;
    case QMessageBox::Cancel: return mrCancel;
    case QMessageBox::Yes: return mrYes;
    case QMessageBox::No: return mrNo;
    case QMessageBox::Abort: return mrAbort;
    case QMessageBox::Retry: return mrRetry;
    case QMessageBox::Ignore: return mrIgnore;
    default: return mrNone;
    }
}

// A modal window is the active one, as the window system makes it when it opens
// (some platforms do not activate a window shown again after it was hidden).
void activate(QWidget& window)
{
    window.activateWindow();
    // Processing events lets the activation take effect before showModal hands the window to its
    // handler.
    QApplication::processEvents();
#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
    // Compiled only below Qt 6.5, where activation is also forced through setActiveWindow when
    // activateWindow did not make the window active.
    if (QApplication::activeWindow() != &window) QApplication::setActiveWindow(&window);
    QApplication::processEvents();
#endif
}

int simple(MessageKind kind, MessageButtons buttons, const QString& text, const QString& caption)
{
    // The request fields go in the order kind, caption, text, buttons, while this function takes
    // text before caption.
    return messageBox(MessageBoxRequest{kind, caption, text, buttons});
}

}  // namespace

QString defaultCaption(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Warning: return QStringLiteral("Aviso");
    case MessageKind::Error: return QStringLiteral("Erro");
    case MessageKind::Information: return QStringLiteral("Informação");
    case MessageKind::Confirmation: return QStringLiteral("Confirmação");
    }
    return {};
}

std::unique_ptr<QMessageBox> buildMessageBox(const MessageBoxRequest& request, QWidget* parent)
{
    // With no parent given, the box is parented to the application's active window, if there is
    // one.
    auto box = std::make_unique<QMessageBox>(parent ? parent : QApplication::activeWindow());
    box->setIcon(iconOf(request.kind));
    box->setWindowTitle(request.caption.isEmpty() ? defaultCaption(request.kind) : request.caption);
    box->setText(request.text);
    // Plain text, so markup such as "<b>" in the message is shown as typed.
    box->setTextFormat(Qt::PlainText);
    box->setStandardButtons(buttonsOf(request.buttons));
    // The first button is the default one, as the suite's boxes have it.
    switch (request.buttons) {
    case MessageButtons::Ok:
    case MessageButtons::OkCancel: box->setDefaultButton(QMessageBox::Ok); break;
    case MessageButtons::YesNo:
    case MessageButtons::YesNoCancel: box->setDefaultButton(QMessageBox::Yes); break;
    }
    return box;
}

int messageBox(const MessageBoxRequest& request, QWidget* parent)
{
    // A non-empty handler answers alone: no box is built and the parent goes unused.
    if (const MessageBoxHandler& handler = messageHandler()) return handler(request);
    const std::unique_ptr<QMessageBox> box = buildMessageBox(request, parent);
    const int answer = resultOf(box->exec());
    if (answer != mrNone) return answer;
    // Closed without a button: the box's escape answer.
    switch (request.buttons) {
    case MessageButtons::Ok: return mrOk;
    case MessageButtons::YesNo: return mrNo;
    case MessageButtons::OkCancel:
    case MessageButtons::YesNoCancel: return mrCancel;
    }
    return mrCancel;
}

int showWarning(const QString& text, const QString& caption)
{
    return simple(MessageKind::Warning, MessageButtons::Ok, text, caption);
}

int showError(const QString& text, const QString& caption)
{
    return simple(MessageKind::Error, MessageButtons::Ok, text, caption);
}

int showInformation(const QString& text, const QString& caption)
{
    return simple(MessageKind::Information, MessageButtons::Ok, text, caption);
}

int askYesNo(const QString& text, const QString& caption)
{
    return simple(MessageKind::Confirmation, MessageButtons::YesNo, text, caption);
}

int askYesNoCancel(const QString& text, const QString& caption)
{
    return simple(MessageKind::Confirmation, MessageButtons::YesNoCancel, text, caption);
}

MessageBoxHandler setMessageBoxHandler(MessageBoxHandler handler)
{
    // std::exchange stores the new handler and returns the old one, so a test can put the old one
    // back when it ends.
    return std::exchange(messageHandler(), std::move(handler));
}

int showModal(QDialog& window)
{
    window.setModal(true);
    // Copied, so a handler that replaces itself through setModalHandler while it runs does not
    // destroy the function being called.
    const ModalHandler handler = modalHandler();
    if (!handler) return window.exec();

    // The QPointer becomes null if the handler deletes the window, and then no member of the
    // window is touched again.
    QPointer<QDialog> guard(&window);
    // Reset so a result from an earlier showing of the same window is not returned.
    window.setResult(mrNone);
    window.show();
    activate(window);
    handler(window);
    if (!guard) return mrCancel;
    if (window.isVisible()) {
        window.hide();
        window.setResult(mrCancel);
    }
    // This is the result set by done(), accept() or reject() during the handler. QDialog::Accepted
    // (1) equals mrOk and QDialog::Rejected (0) equals mrNone, which is why callers can compare
    // against QDialog::Accepted.
    return window.result();
}

ModalHandler setModalHandler(ModalHandler handler)
{
    return std::exchange(modalHandler(), std::move(handler));
}

}  // namespace platform::ui
