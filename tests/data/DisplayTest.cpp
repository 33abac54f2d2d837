// How values are shown: numeric display formats with Brazilian separators, default texts.

#include "DataFixture.h"

#include "platform/data/DisplayFormat.h"

namespace data_test {
namespace {

// Output uses a comma for decimals and a dot for thousands. Trace: 1234567.891 with
// "R$###,###,##0.00" rounds to 1234567.89, is grouped in threes as 1.234.567, and keeps the
// literal prefix, giving R$1.234.567,89. A format with ';' sections picks positive;negative;zero,
// so -5 under "0.00;(0.00)" takes the second section without a minus sign, giving (5,00).
TEST(DisplayFormat, NumericFormats)
{
    // Each case pairs an input value and a format with the exact text expected.
    const struct {
        double value;
        const char* format;
        const char* text;
    } cases[] = {
        {1234.5, "##0.00", "1234,50"},
        {0, "##0.00", "0,00"},
        {0.125, "##0.00", "0,13"},  // half away from zero
        {-7.5, "##0.00", "-7,50"},
        {-0.001, "##0.00", "0,00"},  // no sign on a value that rounds to zero
        {1234567.891, "R$###,###,##0.00", "R$1.234.567,89"},
        {5, "R$###,###,##0.00", "R$5,00"},
        {123456789012.0, "R$###,###,##0.00", "R$123.456.789.012,00"},  // more digits than placeholders
        {1234.5, ",0.00", "1.234,50"},
        {0.5, ",0.00", "0,50"},
        {-1234567.5, ",0.00", "-1.234.567,50"},
        {1234567, "###,###,##0", "1.234.567"},
        {999.6, "###,###,##0", "1.000"},
        {0, "###,###,##0", "0"},
        {1234.5678, "###,###,##0.000", "1.234,568"},
        {999.9996, "###,###,##0.000", "1.000,000"},
        {12.5, "#.##", "12,5"},
        {7, "00000", "00007"},
        {-5, "0.00;(0.00)", "(5,00)"},
        {0, "0.00;(0.00);zero", "zero"},
        {3, "0 'kg'", "3 kg"},
    };
    // The value and format are streamed into the failure message, so a failing row names itself.
    for (const auto& c : cases)
        EXPECT_EQ(formatNumber(c.value, QString::fromLatin1(c.format)), QString::fromUtf8(c.text))
            << c.value << " with " << c.format;
}

TEST(DisplayFormat, DefaultTextsAndParsing)
{
    // Default number text drops trailing zeros: 12 gives "12", not "12,0", and 1.5 gives "1,5".
    EXPECT_EQ(defaultNumberText(1.5), "1,5");
    EXPECT_EQ(defaultNumberText(12), "12");
    EXPECT_EQ(defaultNumberText(-0.25), "-0,25");
    // At midnight the time is left out; any other time is appended as hh:mm:ss.
    EXPECT_EQ(defaultDateTimeText(QDateTime(QDate(2024, 12, 31), QTime(0, 0))), "31/12/2024");
    EXPECT_EQ(defaultDateTimeText(QDateTime(QDate(2024, 1, 2), QTime(8, 5, 9))), "02/01/2024 08:05:09");
    // Here "nn" means minutes. At 135, "mm" right after "hh" is also read as minutes, which is why
    // the result is 08:05 rather than the month 01.
    EXPECT_EQ(formatDateTime(QDateTime(QDate(2024, 1, 2), QTime(8, 5, 9)), QStringLiteral("dd/mm/yyyy hh:nn")),
              "02/01/2024 08:05");
    EXPECT_EQ(formatDateTime(QDateTime(QDate(2024, 1, 2), QTime(8, 5, 9)), QStringLiteral("hh:mm")), "08:05");

    double d = 0;
    // Parsing trims surrounding spaces and accepts dot grouping with a comma decimal, giving
    // 1234567.5.
    EXPECT_TRUE(parseNumber(QStringLiteral(" 1.234.567,5 "), d));
    EXPECT_DOUBLE_EQ(d, 1234567.5);
    // A lone dot is taken as the decimal point, so -3.75 parses as written.
    EXPECT_TRUE(parseNumber(QStringLiteral("-3.75"), d));
    EXPECT_DOUBLE_EQ(d, -3.75);
    // Several commas do not form a number, so parsing reports false instead of guessing.
    EXPECT_FALSE(parseNumber(QStringLiteral("1,2,3"), d));
    EXPECT_FALSE(parseNumber(QStringLiteral("abc"), d));
}

using FieldDisplayTest = DataFixture;

TEST_F(FieldDisplayTest, FieldsShowTheirValuesThroughTheirFormat)
{
    auto q = tableQuery();
    q->open();
    Field& valor = q->fieldByName(QStringLiteral("VALOR"));
    Field& codigo = q->fieldByName(QStringLiteral("CODIGO_EMPRESA"));
    Field& data = q->fieldByName(QStringLiteral("DATA"));
    // Without a format, VALOR shows the default number text, which here is the same as asString.
    EXPECT_EQ(valor.displayText(), "10,5");
    EXPECT_EQ(valor.asString(), "10,5");
    // The formats change only how values are displayed; asString keeps the plain text.
    valor.setDisplayFormat(QStringLiteral("R$###,###,##0.00"));
    codigo.setDisplayFormat(QStringLiteral("000"));
    EXPECT_EQ(valor.displayText(), "R$10,50");
    EXPECT_EQ(valor.asString(), "10,5") << "the format is for showing only";
    // The "000" format pads the key 1 with zeros to three digits.
    EXPECT_EQ(codigo.displayText(), "001");
    EXPECT_EQ(data.displayText(), "31/01/2024");
    // textOf formats a value from another row without moving the cursor: row 1's VALOR of 20
    // becomes R$20,00.
    EXPECT_EQ(valor.textOf(q->valueAt(1, valor.index())), "R$20,00");
    // Row 2 holds nulls in VALOR and DATA, and a null displays as empty text even when the field
    // has a format.
    q->moveTo(2);
    EXPECT_EQ(valor.displayText(), "") << "null shows nothing";
    EXPECT_EQ(data.displayText(), "");
}

}  // namespace
}  // namespace data_test
