#pragma once

#include <QString>

#include <exception>
#include <stdexcept>

namespace platform::data {

// A failure reported by the database or by the data layer; what() is the text shown to the user.
class DatabaseError : public std::runtime_error {
public:
    explicit DatabaseError(const QString& message, const QString& nativeCode = {})
        : std::runtime_error(message.toStdString()), message_(message), nativeCode_(nativeCode) {}
    const QString& message() const { return message_; }
    const QString& nativeCode() const { return nativeCode_; }

private:
    QString message_;
    QString nativeCode_;
};

// A save met, inside its transaction, a state that its checks did not see (another
// session changed what they looked at in between): the transaction is rolled back and
// the save runs again from its checks. The message is shown if it cannot.
class CheckAgain : public DatabaseError {
public:
    using DatabaseError::DatabaseError;
};
// How many times in all a save runs before its CheckAgain is reported.
constexpr int kSaveAttempts = 3;

// Cancels the action under way without any message (a rule that refused has already spoken).
class Abort : public std::exception {
public:
    const char* what() const noexcept override { return "Operation aborted"; }
};

}  // namespace platform::data
