/*
 * Builds the invented identities of the demo group. Taxpayer numbers are padded to a fixed width
 * and completed with two modulus-11 check digits, the second computed over the first, and
 * validTaxpayerNumber reuses the same completion to check a number. Names and places come from
 * fixed lists. Every random choice goes through the caller's Random, so the result depends only on
 * its seed and on the order of the calls.
 */
#include "suite/demo/DemoIdentity.h"

namespace suite::demo {

namespace {

// Check digit of the modulus-11 scheme shared by CNPJ and CPF.
int checkDigit(const QString& digits, const QVector<int>& weights)
{
    // Weights the first weights.size() characters of digits, which must be at least that long. For
    // example, CPF base 123456789 with weights 10 down to 2 sums to 210, whose rest is 1.
    int sum = 0;
    for (int i = 0; i < weights.size(); ++i) sum += digits[i].digitValue() * weights[i];
    const int rest = sum % 11;
    // Rests 0 and 1 would give 11 and 10, which are not single digits, so both map to 0; the CPF
    // example above therefore gets 0.
    return rest < 2 ? 0 : 11 - rest;
}

const QVector<int>& cnpjWeights1() { static const QVector<int> w = {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2}; return w; }
const QVector<int>& cnpjWeights2() { static const QVector<int> w = {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2}; return w; }
const QVector<int>& cpfWeights1() { static const QVector<int> w = {10, 9, 8, 7, 6, 5, 4, 3, 2}; return w; }
const QVector<int>& cpfWeights2() { static const QVector<int> w = {11, 10, 9, 8, 7, 6, 5, 4, 3, 2}; return w; }

// The second check digit is computed over the base plus the first digit, which is why each second
// weight list is one longer. Tracing CPF 123456789: the first digit is 0, then 1234567890 weighs
// to 255, rest 2, second digit 9, giving 12345678909.
QString withCheckDigits(QString digits, const QVector<int>& w1, const QVector<int>& w2)
{
    digits += QString::number(checkDigit(digits, w1));
    digits += QString::number(checkDigit(digits, w2));
    return digits;
}

const QStringList& givenNames()
{
    static const QStringList n = {
        QStringLiteral("Ana"),      QStringLiteral("Bruno"),   QStringLiteral("Carla"),    QStringLiteral("Diego"),
        QStringLiteral("Eduarda"),  QStringLiteral("Fábio"),   QStringLiteral("Gisele"),   QStringLiteral("Henrique"),
        QStringLiteral("Isabela"),  QStringLiteral("João"),    QStringLiteral("Karina"),   QStringLiteral("Leandro"),
        QStringLiteral("Mariana"),  QStringLiteral("Nelson"),  QStringLiteral("Otávio"),   QStringLiteral("Patrícia"),
        QStringLiteral("Rafael"),   QStringLiteral("Sueli"),   QStringLiteral("Tiago"),    QStringLiteral("Vanessa"),
        QStringLiteral("Wagner"),   QStringLiteral("Jussara"), QStringLiteral("Cleiton"),  QStringLiteral("Rosângela")};
    return n;
}

const QStringList& surnames()
{
    static const QStringList n = {
        QStringLiteral("Bortolanza"), QStringLiteral("Marchetti"), QStringLiteral("Albuquerque"), QStringLiteral("Toledo"),
        QStringLiteral("Siqueira"),   QStringLiteral("Fagundes"),  QStringLiteral("Bittencourt"), QStringLiteral("Paranhos"),
        QStringLiteral("Dal Molin"),  QStringLiteral("Andrade"),   QStringLiteral("Queiroz"),     QStringLiteral("Menegatti"),
        QStringLiteral("Rezende"),    QStringLiteral("Camargo"),   QStringLiteral("Nogueira"),    QStringLiteral("Zanella"),
        QStringLiteral("Figueiredo"), QStringLiteral("Tonial"),    QStringLiteral("Brandão"),     QStringLiteral("Guimarães"),
        QStringLiteral("Pizzolatto"), QStringLiteral("Moraes"),    QStringLiteral("Lacerda"),     QStringLiteral("Cavalcanti")};
    return n;
}

}  // namespace

QString cnpj(int root, int establishment)
{
    // The moduli keep only the low 8 and 4 digits, and the zero padding fills them out. So
    // cnpj(12345678, 1) has base 123456780001, and its check digits come out as 9 and then 5.
    const QString base = QStringLiteral("%1%2").arg(root % 100000000, 8, 10, QLatin1Char('0')).arg(establishment % 10000, 4, 10, QLatin1Char('0'));
    return withCheckDigits(base, cnpjWeights1(), cnpjWeights2());
}

QString cpf(int base)
{
    // The base is padded to 9 digits and gets the two CPF check digits, 11 digits in all.
    return withCheckDigits(QStringLiteral("%1").arg(base % 1000000000, 9, 10, QLatin1Char('0')), cpfWeights1(), cpfWeights2());
}

bool validTaxpayerNumber(const QString& digits)
{
    // Any non-digit rejects the text before checkDigit reads digit values. The length then picks
    // the scheme, and any other length, the empty string included, gives false.
    for (QChar ch : digits)
        if (!ch.isDigit()) return false;
    if (digits.size() == 14) return withCheckDigits(digits.left(12), cnpjWeights1(), cnpjWeights2()) == digits;
    if (digits.size() == 11) return withCheckDigits(digits.left(9), cpfWeights1(), cpfWeights2()) == digits;
    return false;
}

QString formatCnpj(const QString& d)
{
    // Assumes 14 digits; on a shorter string, mid yields shorter or empty groups rather than
    // failing.
    return QStringLiteral("%1.%2.%3/%4-%5").arg(d.mid(0, 2), d.mid(2, 3), d.mid(5, 3), d.mid(8, 4), d.mid(12, 2));
}

QString formatCpf(const QString& d)
{
    return QStringLiteral("%1.%2.%3-%4").arg(d.mid(0, 3), d.mid(3, 3), d.mid(6, 3), d.mid(9, 2));
}

const QVector<Place>& places()
{
    static const QVector<Place> p = {
        {QStringLiteral("Rio Verde"), QStringLiteral("GO")},          {QStringLiteral("Goiânia"), QStringLiteral("GO")},
        {QStringLiteral("Rondonópolis"), QStringLiteral("MT")},       {QStringLiteral("Dourados"), QStringLiteral("MS")},
        {QStringLiteral("Chapecó"), QStringLiteral("SC")},            {QStringLiteral("Cascavel"), QStringLiteral("PR")},
        {QStringLiteral("Uberlândia"), QStringLiteral("MG")},         {QStringLiteral("Presidente Prudente"), QStringLiteral("SP")},
        {QStringLiteral("Passo Fundo"), QStringLiteral("RS")},        {QStringLiteral("Barreiras"), QStringLiteral("BA")},
        {QStringLiteral("Araguaína"), QStringLiteral("TO")},          {QStringLiteral("Ji-Paraná"), QStringLiteral("RO")},
        {QStringLiteral("Marabá"), QStringLiteral("PA")},             {QStringLiteral("Imperatriz"), QStringLiteral("MA")},
        {QStringLiteral("Sinop"), QStringLiteral("MT")},              {QStringLiteral("Anápolis"), QStringLiteral("GO")},
        {QStringLiteral("Campo Grande"), QStringLiteral("MS")},       {QStringLiteral("Concórdia"), QStringLiteral("SC")},
        {QStringLiteral("Londrina"), QStringLiteral("PR")},           {QStringLiteral("Montes Claros"), QStringLiteral("MG")},
        {QStringLiteral("Ribeirão Preto"), QStringLiteral("SP")},     {QStringLiteral("Santa Maria"), QStringLiteral("RS")},
        {QStringLiteral("Feira de Santana"), QStringLiteral("BA")},   {QStringLiteral("Palmas"), QStringLiteral("TO")}};
    return p;
}

QString businessName(Random& r, const QStringList& activities)
{
    static const QStringList forms = {QStringLiteral("Ltda"), QStringLiteral("S.A."), QStringLiteral("Eireli"), QStringLiteral("ME")};
    const QString& s1 = r.pick(surnames());
    // When the two surnames come out equal, the single-surname form is used, but the extra draw
    // has still advanced the generator. activities must not be empty, since pick calls below with
    // its size.
    if (r.chance(30)) {
        const QString& s2 = r.pick(surnames());
        if (s2 != s1) return QStringLiteral("%1 & %2 %3 %4").arg(s1, s2, r.pick(activities), r.pick(forms));
    }
    return QStringLiteral("%1 %2 %3").arg(r.pick(activities), s1, r.pick(forms));
}

QString personName(Random& r)
{
    return r.pick(givenNames()) + QLatin1Char(' ') + r.pick(surnames());
}

QString asciiUpper(const QString& s)
{
    QString out;
    // Form D splits an accented letter into its base letter and a combining mark. The mark is not
    // a letter, so it is dropped: "João" gives "JOAO", "Ji-Paraná" gives "JI_PARANA" and "Dal
    // Molin" gives "DAL_MOLIN". Other punctuation is dropped too, so "S.A." gives "SA".
    for (QChar ch : s.normalized(QString::NormalizationForm_D)) {
        if (ch.isLetterOrNumber() && ch.unicode() < 128) out += ch.toUpper();
        else if (ch.isSpace() || ch == QLatin1Char('-')) out += QLatin1Char('_');
    }
    return out;
}

}  // namespace suite::demo
