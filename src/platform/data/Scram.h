#pragma once
// Salted challenge-response keys (SHA-256), as the PostgreSQL server keeps its logins'
// passwords: the server stores only keys derived from a password, which do not open a
// session by themselves, and a client proves it knows the password by answering a
// fresh challenge, so nothing it sends can be used a second time.
//
//   SaltedPassword = PBKDF2-HMAC-SHA-256(password, salt, iterations)
//   ClientKey = HMAC(SaltedPassword, "Client Key")    StoredKey = SHA-256(ClientKey)
//   ServerKey = HMAC(SaltedPassword, "Server Key")
//   proof = ClientKey XOR HMAC(StoredKey, challenge)

#include <QByteArray>
#include <QString>

namespace platform::data::scram {

// The server's own default for its logins.
constexpr int kIterations = 4096;

struct Keys {
    QByteArray salt;  // random, 16 bytes
    int iterations = 0;
    QByteArray storedKey;
    QByteArray serverKey;
};

QByteArray saltedPassword(const QByteArray& password, const QByteArray& salt, int iterations);

// Keys of a password under a fresh random salt.
Keys keysOf(const QByteArray& password, int iterations = kIterations);

// The answer to a challenge, from the password and the salt and iterations the server
// keeps for it.
QByteArray proof(const QByteArray& password, const QByteArray& salt, int iterations, const QByteArray& challenge);

// A login password as the server and its client library derive the keys from it: the
// UTF-8 text after the string preparation of RFC 4013 (ASCII text is taken as it is,
// and text the preparation refuses is taken as it is too).
QByteArray preparedLoginPassword(const QString& password);

// The stored form of a login password the server accepts in CREATE/ALTER ROLE ... PASSWORD
// instead of the password itself: "SCRAM-SHA-256$<iterations>:<salt>$<StoredKey>:<ServerKey>".
QString loginVerifier(const QString& password);

}  // namespace platform::data::scram
