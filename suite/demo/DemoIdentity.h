#pragma once
// Invented identities of the demo group: taxpayer numbers with valid check
// digits, places, people and business names. Everything is drawn from a
// seeded generator so that one seed always gives the same group.

#include <QString>
#include <QStringList>
#include <QVector>

#include <cstdint>
#include <random>

namespace suite::demo {

// Seeded draws that do not depend on the standard library's distributions.
class Random {
public:
    explicit Random(std::uint32_t seed) : engine_(seed) {}
    // 0 <= n < bound (bound > 0).
    int below(int bound) { return int(engine_() % std::uint32_t(bound)); }
    // lo <= n <= hi.
    int between(int lo, int hi) { return lo + below(hi - lo + 1); }
    // True with the given probability in percent.
    bool chance(int percent) { return below(100) < percent; }
    // A value with two decimals between lo and hi.
    double amount(double lo, double hi) { return lo + (hi - lo) * double(engine_() % 100001u) / 100000.0; }
    template <typename List>
    const auto& pick(const List& list) { return list[below(int(list.size()))]; }

private:
    std::mt19937 engine_;
};

struct Place {
    QString city;
    QString state;  // UF
};

// CNPJ of 14 digits: 8 digits of the root, 4 of the establishment, 2 check digits.
QString cnpj(int root, int establishment);
// CPF of 11 digits: 9 digits and 2 check digits.
QString cpf(int base);
// True when the digits of a CNPJ or CPF carry the right check digits.
bool validTaxpayerNumber(const QString& digits);
// "12.345.678/0001-95" and "123.456.789-09".
QString formatCnpj(const QString& digits);
QString formatCpf(const QString& digits);

// Municipalities where the group has plants and branches, head office first.
const QVector<Place>& places();
// Business names: "<surname> <activity> Ltda" and the like.
QString businessName(Random& r, const QStringList& activities);
// Given name and surname.
QString personName(Random& r);
// Plain upper-case ASCII of a name (for user names, e-mail boxes and database links).
QString asciiUpper(const QString& s);

}  // namespace suite::demo
