/*
 * Derives and checks salted PBKDF2-HMAC-SHA256 password hashes and produces random text.
 * hashPassword draws a 16-byte salt from the system generator and calls pbkdf2Sha256.
 * verifyPassword recomputes the hash with the stored salt, iteration count and length, then
 * compares the two in constant time. A process-wide cache behind a mutex remembers each successful
 * check as an HMAC of the password under a random key of the process. A repeat check with the same
 * stored hash and password therefore skips the iterations. randomUpperAlnum and randomPassword
 * draw characters from fixed sets.
 */
#include "suite/objects/PasswordHash.h"

#include <QCryptographicHash>
#include <QHash>
#include <QMessageAuthenticationCode>
#include <QMutex>
#include <QRandomGenerator>

namespace suite::objects {

namespace {

QByteArray randomBytes(int n)
{
    QByteArray b(n, Qt::Uninitialized);
    QRandomGenerator* g = QRandomGenerator::system();
    // bounded(256) yields 0..255, so every byte value can occur.
    for (int i = 0; i < n; ++i) b[i] = char(g->bounded(256));
    return b;
}

bool equalInConstantTime(const QByteArray& a, const QByteArray& b)
{
    if (a.size() != b.size()) return false;
    unsigned char diff = 0;
    // ORs the XOR of every byte pair over the full length, so the time taken depends only on the
    // size and not on where the first difference is.
    for (qsizetype i = 0; i < a.size(); ++i) diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

// Logins verified in this process: stored hash -> HMAC of the password under a
// random key of the process. Nothing here can be turned back into a password.
struct VerifiedCache {
    QMutex mutex;
    // The key is drawn once, when the static cache is first built, and lasts for the life of the
    // process.
    QByteArray key = randomBytes(32);
    QHash<QByteArray, QByteArray> digests;

    QByteArray digest(const QByteArray& password) const
    {
        return QMessageAuthenticationCode::hash(password, key, QCryptographicHash::Sha256);
    }
};

VerifiedCache& cache()
{
    // A function-local static, built on the first call; C++ makes that construction thread-safe.
    static VerifiedCache c;
    return c;
}

QByteArray cacheKey(const PasswordHash& h)
{
    // Salt, hash and iteration count are joined with NUL separators, so a change to any one of
    // them gives a different cache entry.
    return h.salt + '\0' + h.hash + '\0' + QByteArray::number(h.iterations);
}

const char kUpper[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
const char kLower[] = "abcdefghijklmnopqrstuvwxyz";
const char kDigits[] = "0123456789";

QChar pick(const char* set, int size)
{
    return QLatin1Char(set[QRandomGenerator::system()->bounded(size)]);
}

}  // namespace

PasswordHash PasswordHash::fromText(const QString& salt, const QString& hash, int iterations)
{
    return {QByteArray::fromBase64(salt.toLatin1()), QByteArray::fromBase64(hash.toLatin1()), iterations};
}

QByteArray pbkdf2Sha256(const QByteArray& password, const QByteArray& salt, int iterations, int length)
{
    QByteArray out;
    out.reserve(length);
    QMessageAuthenticationCode mac(QCryptographicHash::Sha256, password);
    // Each block is U1 = HMAC(password, salt + block number), and T is the XOR of U1..Uc. A length
    // of 32 needs one block; a length of 40 needs two, cut to 40 bytes.
    for (quint32 block = 1; out.size() < length; ++block) {
        mac.reset();
        mac.addData(salt);
        // The block number is written big-endian in four bytes.
        const char counter[4] = {char(block >> 24), char(block >> 16), char(block >> 8), char(block)};
        mac.addData(counter, 4);
        QByteArray u = mac.result();
        QByteArray t = u;
        // With iterations = 1 this loop does not run, and T is just U1.
        for (int i = 1; i < iterations; ++i) {
            mac.reset();
            mac.addData(u);
            u = mac.result();
            for (qsizetype j = 0; j < t.size(); ++j) t[j] = char(t[j] ^ u[j]);
        }
        out += t;
    }
    out.truncate(length);
    return out;
}

PasswordHash hashPassword(const QString& password, int iterations)
{
    PasswordHash h;
    // A count of zero or less falls back to kDefaultHashIterations.
    h.iterations = iterations > 0 ? iterations : kDefaultHashIterations;
    h.salt = randomBytes(16);
    h.hash = pbkdf2Sha256(password.toUtf8(), h.salt, h.iterations);
    return h;
}

bool verifyPassword(const QString& password, const PasswordHash& stored)
{
    // An empty password or an incomplete stored hash is refused before any hashing is done.
    if (password.isEmpty() || stored.salt.isEmpty() || stored.hash.isEmpty() || stored.iterations <= 0) return false;
    const QByteArray pw = password.toUtf8();
    VerifiedCache& c = cache();
    const QByteArray key = cacheKey(stored);
    {
        QMutexLocker lock(&c.mutex);
        auto it = c.digests.constFind(key);
        // A cache entry counts only when this password's digest equals the remembered one. A wrong
        // password falls through to the full computation and fails there.
        if (it != c.digests.constEnd() && equalInConstantTime(*it, c.digest(pw))) return true;
    }
    // The output length follows the stored hash, so a stored hash of any length can be checked.
    const QByteArray computed = pbkdf2Sha256(pw, stored.salt, stored.iterations, int(stored.hash.size()));
    if (!equalInConstantTime(computed, stored.hash)) return false;
    QMutexLocker lock(&c.mutex);
    // Past 1024 entries the whole cache is emptied instead of evicting single entries.
    if (c.digests.size() > 1024) c.digests.clear();
    c.digests.insert(key, c.digest(pw));
    return true;
}

QString randomUpperAlnum(int length)
{
    QString s;
    s.reserve(length);
    for (int i = 0; i < length; ++i) {
        // Values 0..25 pick a letter and 26..35 pick a digit.
        const int r = QRandomGenerator::system()->bounded(36);
        s += r < 26 ? QLatin1Char(kUpper[r]) : QLatin1Char(kDigits[r - 26]);
    }
    return s;
}

QString randomPassword(int length)
{
    // At least 3, so one upper-case letter, one lower-case letter and one digit always fit.
    if (length < 3) length = 3;
    static const QByteArray all = QByteArray(kUpper) + kLower + kDigits;
    QString s;
    s.reserve(length);
    // One of each class, then any, then shuffled.
    s += pick(kUpper, 26);
    s += pick(kLower, 26);
    s += pick(kDigits, 10);
    while (s.size() < length) s += pick(all.constData(), int(all.size()));
    // A Fisher-Yates shuffle, so the three guaranteed characters do not stay at the front.
    for (qsizetype i = s.size() - 1; i > 0; --i) {
        const qsizetype j = QRandomGenerator::system()->bounded(int(i + 1));
        const QChar tmp = s[i];
        s[i] = s[j];
        s[j] = tmp;
    }
    return s;
}

}  // namespace suite::objects
