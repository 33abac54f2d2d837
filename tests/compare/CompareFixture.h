#pragma once
// Two companies of the demo made alike in every compared column, then set apart in
// exactly a flag, a carrier and a job hour. Each test works on its own copy of the
// demo, in the session the host opens.

#include "parameters/ColumnCatalogue.h"
#include "parameters/compare/ParameterComparison.h"
#include "platform/data/Connection.h"
#include "platform/data/Text.h"
#include "session/U_Global_Library.h"
#include "tests/common/DemoSession.h"

#include <QSqlQuery>
#include <QStringList>

#include <gtest/gtest.h>

namespace compare_test {

using platform::data::Connection;
using platform::data::u;

constexpr qint64 kA = 1;
constexpr qint64 kB = 2;
constexpr qint64 kC = 3;

const char* const kFlag = "PEDIDO_TROCA_ROMANEIO";
const char* const kCarrier = "SEQUENCIAL_TRANSPORTADORA";
const char* const kHour = "HR_EXECUCAO_JOB_PONTUALIDADE";

struct Carrier {
    qint64 key = 0;
    QString name;
};

class CompareTest : public test_support::DemoSessionTest {
public:
    Carrier first, second;

    void set(qint64 company, const char* column, const QVariant& value)
    {
        exec(QStringLiteral("UPDATE KORVA_VEN.PARAMETROS SET %1 = :v WHERE CODIGO_EMPRESA = :c").arg(QString::fromLatin1(column)),
             {{QStringLiteral("v"), value}, {QStringLiteral("c"), company}});
    }

    // Every compared column of `to` takes the value of `from`.
    void makeAlike(qint64 from, qint64 to)
    {
        QStringList sets;
        for (const parameters::Column& c : parameters::columns())
            if (parameters::compare::isCompared(c))
                sets << QStringLiteral("%1 = (SELECT S.%1 FROM KORVA_VEN.PARAMETROS S WHERE S.CODIGO_EMPRESA = %2)").arg(c.name).arg(from);
        exec(QStringLiteral("UPDATE KORVA_VEN.PARAMETROS SET ") + sets.join(QStringLiteral(", ")) + QStringLiteral(" WHERE CODIGO_EMPRESA = :c"),
             {{QStringLiteral("c"), to}});
    }

    // A and B alike but for the three columns.
    void plantThree()
    {
        QSqlQuery q = connection().exec(
            QStringLiteral("SELECT SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL FROM KORVA_VEN.TRANSPORTADORA ORDER BY SEQUENCIAL_TRANSPORTADORA"));
        ASSERT_TRUE(q.next());
        first = {q.value(0).toLongLong(), q.value(1).toString().trimmed()};
        ASSERT_TRUE(q.next());
        second = {q.value(0).toLongLong(), q.value(1).toString().trimmed()};
        ASSERT_FALSE(first.name.isEmpty());

        makeAlike(kA, kB);
        set(kA, kFlag, 1);
        set(kB, kFlag, 0);
        set(kA, kCarrier, first.key);
        set(kB, kCarrier, second.key);
        set(kA, kHour, 8.0 / 24);
        set(kB, kHour, 14.5 / 24);
    }

    QStringList differingNames(const parameters::compare::Comparison& comparison)
    {
        QStringList out;
        for (const parameters::compare::ComparedColumn& c : comparison.columns)
            if (c.differs) out << c.column->name;
        return out;
    }
};

}  // namespace compare_test
