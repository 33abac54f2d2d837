#pragma once
// The two passwords the session needs and that the program never carries: the
// application role's (KORVA_USER) and the point-of-sale user's (KORVA$PDV).
// Each is read from its environment variable or, when that is unset or empty,
// from the credentials file named by KORVA_CREDENTIALS ("ROLE PASSWORD=..." and
// "PDV PASSWORD=..." lines). That file, when named, must be readable by its owner only.
//
// A password is never placed into a message, a log or an error text.

#include <QString>

#include <optional>

namespace session {

// Refuses a credentials file that group or others may read or write, or that does not
// exist: the one check, and the one message, of every program that reads such a file.
// Throws platform::data::DatabaseError.
void requirePrivateCredentialsFile(const QString& path);

// Looks a secret up; nullopt when neither source has it. Throws
// platform::data::DatabaseError when the credentials file is unsafe or unreadable.
std::optional<QString> findSecret(const char* environmentVariable, const QString& fileKey);

// The application role's password; throws platform::data::DatabaseError (with a
// text that names where to configure it) when it is not configured.
QString rolePassword();
// The point-of-sale user's password, likewise.
QString pdvPassword();

}  // namespace session
