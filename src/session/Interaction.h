#pragma once
// The two things of the outside world that the session routines and the host
// entry points consult and that tests replace: the local clock and the modal
// message box. Without a replacement they are the real clock and a real box.

#include <QDateTime>
#include <QMessageBox>
#include <QString>

#include <functional>

namespace session {

// The local computer's current date and time.
QDateTime localNow();
using Clock = std::function<QDateTime()>;
// Replaces the clock (an empty function restores the real one); returns the previous replacement.
Clock setLocalClock(Clock clock);

struct MessageRequest {
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString caption;
    QString text;
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
};
using MessageHandler = std::function<QMessageBox::StandardButton(const MessageRequest&)>;

// Shows a modal message box and answers the button the user pressed.
QMessageBox::StandardButton showMessage(QMessageBox::Icon icon, const QString& caption, const QString& text,
                                        QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
// Hands every message box to a handler instead of showing it (an empty handler restores
// the real box); returns the previous handler.
MessageHandler setMessageHandler(MessageHandler handler);

}  // namespace session
