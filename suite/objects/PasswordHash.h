#pragma once
// Salted, iterated password hashes (PBKDF2-HMAC-SHA256) of the stand-in's users
// and roles. Passwords never leave these functions in any other form.

#include <QByteArray>
#include <QString>

namespace suite::objects {

// Iterations used for new hashes; each stored hash keeps its own count.
constexpr int kDefaultHashIterations = 100000;

struct PasswordHash {
    QByteArray salt;     // random, 16 bytes
    QByteArray hash;     // 32 bytes
    int iterations = 0;

    // Text forms as the users table keeps them.
    QString saltText() const { return QString::fromLatin1(salt.toBase64()); }
    QString hashText() const { return QString::fromLatin1(hash.toBase64()); }
    static PasswordHash fromText(const QString& salt, const QString& hash, int iterations);
};

// PBKDF2 with HMAC-SHA256 (RFC 8018), one block per 32 bytes of output.
QByteArray pbkdf2Sha256(const QByteArray& password, const QByteArray& salt, int iterations, int length = 32);

// A fresh hash of the password with a random salt.
PasswordHash hashPassword(const QString& password, int iterations = kDefaultHashIterations);

// True when the password matches. A successful check is remembered for the life of
// the process (as a keyed digest, never the password), so that opening further
// connections with the same login does not pay the iterations again.
bool verifyPassword(const QString& password, const PasswordHash& stored);

// Random text of upper-case letters and digits, from the system's secure generator.
QString randomUpperAlnum(int length);
// Random text of letters, digits and a few symbols, with at least one of each class.
QString randomPassword(int length);

}  // namespace suite::objects
