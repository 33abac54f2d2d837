#pragma once
// The demo group, each test on its own copy, in the session the host opens. Company 4's
// row is one the save refuses (a rural-producer series out of range); companies 1 and 2
// run a delinquency job of their own; companies 1, 5 and 10 share the punctuality job.

#include "platform/data/Connection.h"
#include "platform/data/Text.h"
#include "session/U_Global_Library.h"
#include "tests/common/DemoSession.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

#include <gtest/gtest.h>

namespace copy_test {

using platform::data::Connection;
using platform::data::u;

constexpr qint64 kRefused = 4;

class CopyTest : public test_support::DemoSessionTest {
public:
    QVariant valueOf(qint64 company, const QString& column)
    {
        return scalar(QStringLiteral("SELECT %1 FROM KORVA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :c").arg(column),
                      {{QStringLiteral("c"), company}});
    }
    // Sets a column of a row behind the save's back, to prepare a source.
    void setValue(qint64 company, const QString& column, const QVariant& value)
    {
        exec(QStringLiteral("UPDATE KORVA_VEN.PARAMETROS SET %1 = :v WHERE CODIGO_EMPRESA = :c").arg(column),
             {{QStringLiteral("v"), value}, {QStringLiteral("c"), company}});
    }

    void plantRefusal()
    {
        setValue(kRefused, QStringLiteral("SERIE_NFE_ENT_PRODUTOR_RURAL"), QStringLiteral("919"));
    }

    QStringList dump(const QString& sql, const platform::data::Params& params = {})
    {
        QStringList out;
        QSqlQuery q = connection().exec(sql, params);
        while (q.next()) {
            QStringList values;
            for (int i = 0; i < q.record().count(); ++i) values << q.value(i).toString();
            out << values.join(QLatin1Char('|'));
        }
        return out;
    }
    // The company's row and change log, and the whole job queue.
    QStringList snapshotOf(qint64 company)
    {
        const platform::data::Params key{{QStringLiteral("c"), company}};
        QStringList out = dump(QStringLiteral("SELECT * FROM KORVA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :c"), key);
        out += dump(QStringLiteral("SELECT * FROM ") + connection().dialect().jobView() + QStringLiteral(" ORDER BY JOB"));
        out += dump(QStringLiteral("SELECT COUNT(*) FROM KORVA.PARAMETRO_LOG WHERE CHAVE_TABELA = :k"),
                    {{QStringLiteral("k"), QStringLiteral("CODIGO_EMPRESA: %1").arg(company)}});
        return out;
    }
    // NOME_CAMPO: VALOR_ANTERIOR -> VALOR_ATUAL of the company's change log, oldest first.
    QStringList changeLog(qint64 company)
    {
        return dump(QStringLiteral("SELECT NOME_CAMPO, VALOR_ANTERIOR, VALOR_ATUAL FROM KORVA.PARAMETRO_LOG "
                                   "WHERE CHAVE_TABELA = :k ORDER BY ID_PARAMETRO_LOG"),
                    {{QStringLiteral("k"), QStringLiteral("CODIGO_EMPRESA: %1").arg(company)}});
    }
};

}  // namespace copy_test
