#pragma once
// Message boxes and modal windows. Every message box of the library is built
// by messageBox() and every modal window is shown by showModal(); tests
// install handlers that answer a box or drive a window instead of showing it.

#include <QMessageBox>
#include <QString>

#include <functional>
#include <memory>

class QDialog;
class QWidget;

namespace platform::ui {

// The numbers by which a message box or a modal window reports its answer.
enum ModalResult : int {
    mrNone = 0,
    mrOk = 1,
    mrCancel = 2,
    mrAbort = 3,
    mrRetry = 4,
    mrIgnore = 5,
    mrYes = 6,
    mrNo = 7,
};

enum class MessageKind { Warning, Error, Information, Confirmation };
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };

struct MessageBoxRequest {
    MessageKind kind = MessageKind::Information;
    QString caption;  // empty: the kind's own caption
    QString text;
    MessageButtons buttons = MessageButtons::Ok;
};

// Caption used when a request names none: "Aviso", "Erro", "Informação", "Confirmação".
QString defaultCaption(MessageKind kind);

// Builds the box of a request (icon, buttons, caption, text) without showing it.
std::unique_ptr<QMessageBox> buildMessageBox(const MessageBoxRequest& request, QWidget* parent = nullptr);

// Shows the box modally and answers mrOk, mrCancel, mrYes or mrNo. Closing a box
// by its close button answers mrCancel when it has a Cancel button, mrNo for Yes/No
// and mrOk for a single OK button.
int messageBox(const MessageBoxRequest& request, QWidget* parent = nullptr);

int showWarning(const QString& text, const QString& caption = {});
int showError(const QString& text, const QString& caption = {});
int showInformation(const QString& text, const QString& caption = {});
// Confirmation icon with Yes and No: mrYes or mrNo.
int askYesNo(const QString& text, const QString& caption = {});
// Confirmation icon with Yes, No and Cancel: mrYes, mrNo or mrCancel.
int askYesNoCancel(const QString& text, const QString& caption = {});

// Answers every box instead of showing it (an empty handler restores the real box);
// returns the previous handler.
using MessageBoxHandler = std::function<int(const MessageBoxRequest&)>;
MessageBoxHandler setMessageBoxHandler(MessageBoxHandler handler);

// Shows a window modally and answers its result when it closes.
int showModal(QDialog& window);

// Replaces the modal loop (an empty handler restores it); returns the previous handler.
// With a handler the window is shown without a loop of its own and its pending events
// are processed; the handler then acts on it as a user would (clicks, typing, close).
// A window the handler leaves open is hidden and answers mrCancel.
using ModalHandler = std::function<void(QDialog& window)>;
ModalHandler setModalHandler(ModalHandler handler);

}  // namespace platform::ui
