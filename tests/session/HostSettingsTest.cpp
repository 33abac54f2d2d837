/*
 * Checks how the host's settings text, one NAME=value per line, is parsed and applied to
 * connection settings. Names match without regard to case, and a value is split off at the first
 * equals sign only. A later apply clears the fields whose value is missing or empty, while
 * parameters it does not name are left alone. companyFromSetting turns the DEFAULT COMPANY value
 * into a number, with zero for anything that is not a whole number after trimming.
 */
#include "session/HostSettings.h"

#include <gtest/gtest.h>

using namespace session;
using platform::data::ConnectionSettings;

TEST(HostSettings, NamesIgnoreCaseAndValuesKeepEverythingAfterTheFirstEquals)
{
    ConnectionSettings s;
    // Lines may end in CRLF, a bare CR or LF. Unknown names such as ROLE are dropped, and the
    // password keeps its surrounding spaces.
    applyHostSettings(s, QStringLiteral("server name=sqlite:/x/korva.db\r\n"
                                        "User Name=ana\r"
                                        "PASSWORD= a=b=c \n"
                                        "default COMPANY=12\n"
                                        "ROLE=ignored"));
    EXPECT_EQ(s.serverName, QStringLiteral("sqlite:/x/korva.db"));
    EXPECT_EQ(s.userName, QStringLiteral("ana"));
    EXPECT_EQ(s.password, QStringLiteral(" a=b=c "));
    EXPECT_EQ(s.params.value(QStringLiteral("DEFAULT COMPANY")), QStringLiteral("12"));
    EXPECT_FALSE(s.params.contains(QStringLiteral("ROLE")));
}

TEST(HostSettings, MissingOrEmptyValuesRemoveWhatAnEarlierCallSet)
{
    ConnectionSettings s;
    s.params.insert(QStringLiteral("KEEP"), QStringLiteral("1"));
    applyHostSettings(s, QStringLiteral("SERVER NAME=A\nUSER NAME=U\nPASSWORD=P\nDEFAULT COMPANY=3"));
    applyHostSettings(s, QStringLiteral("SERVER NAME=B\nUSER NAME=\nDEFAULT COMPANY="));
    EXPECT_EQ(s.serverName, QStringLiteral("B"));
    EXPECT_TRUE(s.userName.isEmpty());
    EXPECT_TRUE(s.password.isEmpty());
    EXPECT_FALSE(s.params.contains(QStringLiteral("DEFAULT COMPANY")));
    EXPECT_EQ(s.params.value(QStringLiteral("KEEP")), QStringLiteral("1"));
}

TEST(HostSettings, FirstLineOfARepeatedNameCounts)
{
    // The line without an equals sign is skipped, so only one entry remains.
    const auto values = parseHostSettings(QStringLiteral("USER NAME=first\nuser name=second\nno equals sign"));
    EXPECT_EQ(values.value(QStringLiteral("USER NAME")), QStringLiteral("first"));
    EXPECT_EQ(values.size(), 1);
}

TEST(HostSettings, CompanyOfTheDefaultCompanyValue)
{
    const struct {
        const char* value;
        double company;
    } cases[] = {{"12", 12}, {"", 0}, {"abc", 0}, {" 7 ", 7}, {"12x", 0}};
    for (const auto& c : cases) EXPECT_EQ(companyFromSetting(QString::fromUtf8(c.value)), c.company) << c.value;
}
