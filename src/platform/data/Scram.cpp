/*
 * Derives and checks SCRAM-SHA-256 login keys from a password. saltedPassword runs PBKDF2 with
 * HMAC-SHA-256 for a single 32-byte block. keysOf draws a fresh salt and keeps the stored key and
 * server key from that block; proof rebuilds the client key from the same salt and iterations and
 * masks it with a signature over the challenge. preparedLoginPassword applies the RFC 4013
 * mapping, normalization and checks, and falls back to the raw UTF-8 whenever any check refuses
 * the text. loginVerifier chains preparation and keysOf into the text form the server accepts.
 */
#include "platform/data/Scram.h"

#include <QCryptographicHash>
#include <QList>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>

#include <algorithm>
#include <initializer_list>

namespace platform::data::scram {

namespace {

// QMessageAuthenticationCode::hash takes the message first and the key second, so the argument
// order here is swapped on purpose.
QByteArray hmac(const QByteArray& key, const QByteArray& data)
{
    return QMessageAuthenticationCode::hash(data, key, QCryptographicHash::Sha256);
}

QByteArray clientKey(const QByteArray& salted)
{
    return hmac(salted, QByteArrayLiteral("Client Key"));
}

// Each byte comes from its own bounded(256) draw on the system generator, giving values 0 to 255.
QByteArray randomBytes(int n)
{
    QByteArray b(n, Qt::Uninitialized);
    QRandomGenerator* g = QRandomGenerator::system();
    for (int i = 0; i < n; ++i) b[i] = char(g->bounded(256));
    return b;
}

// ---- string preparation of login passwords (RFC 4013, tables of RFC 3454) ----

struct Range {
    char32_t first;
    char32_t last;
};

// Both ends of each range are inclusive, so a single code point is written as {x, x}.
bool inRanges(char32_t c, std::initializer_list<Range> ranges)
{
    return std::any_of(ranges.begin(), ranges.end(), [c](const Range& r) { return c >= r.first && c <= r.last; });
}

// C.1.2: spaces other than U+0020, which become U+0020.
bool isNonAsciiSpace(char32_t c)
{
    return inRanges(c, {{0x00A0, 0x00A0}, {0x1680, 0x1680}, {0x2000, 0x200B}, {0x202F, 0x202F}, {0x205F, 0x205F}, {0x3000, 0x3000}});
}

// B.1: characters commonly mapped to nothing.
bool isMappedToNothing(char32_t c)
{
    return inRanges(c, {{0x00AD, 0x00AD},
                        {0x034F, 0x034F},
                        {0x1806, 0x1806},
                        {0x180B, 0x180D},
                        {0x200B, 0x200D},
                        {0x2060, 0x2060},
                        {0xFE00, 0xFE0F},
                        {0xFEFF, 0xFEFF}});
}

// C.1.2 to C.9, and A.1 (code points not assigned in Unicode 3.2).
bool isProhibited(char32_t c)
{
    // The mask clears bit 0 and keeps the low 16 bits, so both FFFE and FFFF of any plane match;
    // for example 0x1FFFF & 0xFFFE == 0xFFFE.
    if (isNonAsciiSpace(c) || (c & 0xFFFE) == 0xFFFE) return true;  // C.4 at the end of every plane
    if (inRanges(c, {{0x0000, 0x001F},   {0x007F, 0x009F},   {0x0340, 0x0341},   {0x06DD, 0x06DD},   {0x070F, 0x070F},
                     {0x180E, 0x180E},   {0x200C, 0x200F},   {0x2028, 0x202E},   {0x2060, 0x2063},   {0x206A, 0x206F},
                     {0x2FF0, 0x2FFB},   {0xD800, 0xF8FF},   {0xFDD0, 0xFDEF},   {0xFEFF, 0xFEFF},   {0xFFF9, 0xFFFD},
                     {0x1D173, 0x1D17A}, {0xE0001, 0xE0001}, {0xE0020, 0xE007F}, {0xF0000, 0xFFFFD}, {0x100000, 0x10FFFD}}))
        return true;
    // Code points that were unassigned in Unicode 3.2 count as prohibited: anything Qt sees as
    // unassigned, or as added after 3.2.
    const QChar::UnicodeVersion v = QChar::unicodeVersion(c);
    return v == QChar::Unicode_Unassigned || v > QChar::Unicode_3_2;
}

}  // namespace

// Only block 1 is computed, because the wanted length equals the 32-byte SHA-256 output. The
// result T is U1 XOR U2 XOR ... XOR Un, and an iteration count of 1 or less returns U1 alone.
QByteArray saltedPassword(const QByteArray& password, const QByteArray& salt, int iterations)
{
    QMessageAuthenticationCode mac(QCryptographicHash::Sha256, password);
    mac.addData(salt);
    // The block index is the four-byte big-endian integer 1; the explicit length is needed because
    // the text starts with NUL bytes.
    mac.addData("\0\0\0\1", 4);
    QByteArray u = mac.result();
    QByteArray t = u;
    for (int i = 1; i < iterations; ++i) {
        // reset() drops the buffered data but keeps the password key, so each round computes
        // HMAC(password, previous U).
        mac.reset();
        mac.addData(u);
        u = mac.result();
        for (qsizetype j = 0; j < t.size(); ++j) t[j] = char(t[j] ^ u[j]);
    }
    return t;
}

Keys keysOf(const QByteArray& password, int iterations)
{
    Keys k;
    k.salt = randomBytes(16);
    k.iterations = iterations;
    const QByteArray salted = saltedPassword(password, k.salt, iterations);
    // Only the hash of the client key is kept, so the stored keys alone cannot produce a proof.
    k.storedKey = QCryptographicHash::hash(clientKey(salted), QCryptographicHash::Sha256);
    k.serverKey = hmac(salted, QByteArrayLiteral("Server Key"));
    return k;
}

QByteArray proof(const QByteArray& password, const QByteArray& salt, int iterations, const QByteArray& challenge)
{
    const QByteArray key = clientKey(saltedPassword(password, salt, iterations));
    // Both values are 32 bytes long, so the XOR covers every byte. The server reverses it with the
    // same signature and checks that the hash of the recovered client key equals StoredKey.
    const QByteArray signature = hmac(QCryptographicHash::hash(key, QCryptographicHash::Sha256), challenge);
    QByteArray out = key;
    for (qsizetype i = 0; i < out.size(); ++i) out[i] = char(out[i] ^ signature[i]);
    return out;
}

QByteArray preparedLoginPassword(const QString& password)
{
    const QByteArray raw = password.toUtf8();
    // Text whose bytes all lie below 0x80 needs no preparation and is returned byte for byte.
    if (std::all_of(raw.begin(), raw.end(), [](char b) { return (static_cast<unsigned char>(b) & 0x80) == 0; })) return raw;

    QString mapped;
    for (const char32_t c : QString::fromUtf8(raw).toUcs4()) {
        if (isNonAsciiSpace(c)) mapped += QLatin1Char(' ');
        else if (!isMappedToNothing(c)) mapped += QString::fromUcs4(&c, 1);
    }
    // A password made only of characters that map to nothing falls back to its raw bytes, not to
    // an empty string.
    if (mapped.isEmpty()) return raw;
    const QList<uint> prepared = mapped.normalized(QString::NormalizationForm_KC).toUcs4();

    bool rightToLeft = false;
    bool leftToRight = false;
    for (const uint c : prepared) {
        if (isProhibited(c)) return raw;
        const QChar::Direction d = QChar::direction(c);
        rightToLeft = rightToLeft || d == QChar::DirR || d == QChar::DirAL;
        leftToRight = leftToRight || d == QChar::DirL;
    }
    // The bidirectional rule: if any R or AL character is present, no L character may appear, and
    // both the first and the last character must be R or AL; otherwise the raw bytes are used.
    if (rightToLeft) {
        const auto isRtl = [](uint c) { return QChar::direction(c) == QChar::DirR || QChar::direction(c) == QChar::DirAL; };
        if (leftToRight || !isRtl(prepared.first()) || !isRtl(prepared.last())) return raw;
    }
    // The uint elements of the list are reinterpreted as char32_t, which has the same 32-bit
    // width.
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(prepared.constData()), prepared.size()).toUtf8();
}

QString loginVerifier(const QString& password)
{
    // keysOf uses its default count of kIterations and a new random salt, so two calls with one
    // password give different verifiers.
    const Keys k = keysOf(preparedLoginPassword(password));
    return QStringLiteral("SCRAM-SHA-256$%1:%2$%3:%4")
        .arg(k.iterations)
        .arg(QString::fromLatin1(k.salt.toBase64()), QString::fromLatin1(k.storedKey.toBase64()),
             QString::fromLatin1(k.serverKey.toBase64()));
}

}  // namespace platform::data::scram
