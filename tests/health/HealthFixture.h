#pragma once
// The demo group with planted faults: a rural series out of range (company 4), the
// returns block switched on without its sector (company 7), the delinquency job of
// company 2 dropped by hand, the inactivity job running at another hour than its row
// says (company 1), and company 6 running the shared order cancellation at an hour of
// its own. Each test works on its own copy of the demo, in the session the host opens.

#include "parameters/ParametrosVendaJobs.h"
#include "platform/data/Connection.h"
#include "platform/data/Text.h"
#include "session/DatabaseRoutines.h"
#include "session/U_Global_Library.h"
#include "tests/common/DemoSession.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

#include <gtest/gtest.h>

namespace health_test {

using platform::data::Connection;
using platform::data::u;

constexpr qint64 kRuralSeries = 4;
constexpr qint64 kReturnsBlock = 7;
constexpr qint64 kDroppedDelinquency = 2;
constexpr qint64 kInactivityElsewhere = 1;
constexpr qint64 kCancellationApart = 6;
constexpr double kInactivityRunsAt = 3.0 / 24;    // 03:00
constexpr double kCancellationApartAt = 22.5 / 24;  // 22:30

class HealthTest : public test_support::DemoSessionTest {
public:
    qint64 jobOf(qint64 company, const char* column)
    {
        return scalar(QStringLiteral("SELECT %1 FROM KORVA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :c").arg(QString::fromLatin1(column)),
                      {{QStringLiteral("c"), company}})
            .toLongLong();
    }

    void plantFaults()
    {
        Connection& c = connection();
        exec(QStringLiteral("UPDATE KORVA_VEN.PARAMETROS SET SERIE_NFE_ENT_PRODUTOR_RURAL = '919' WHERE CODIGO_EMPRESA = :c"),
             {{QStringLiteral("c"), kRuralSeries}});
        exec(QStringLiteral("UPDATE KORVA_VEN.PARAMETROS SET ATIVA_BLOQUEIO_DEVOLUCAO = 1, ID_SETOR_INDUSTRIA = NULL WHERE CODIGO_EMPRESA = :c"),
             {{QStringLiteral("c"), kReturnsBlock}});

        const qint64 delinquency = jobOf(kDroppedDelinquency, "NUMERO_JOB_INADIMPLENCIA");
        ASSERT_GT(delinquency, 0);
        parameters::dropJob(c, parameters::JobProcedures::Notification, delinquency);

        const qint64 inactivity = jobOf(kInactivityElsewhere, "NUMERO_JOB_INATIVIDADE");
        ASSERT_GT(inactivity, 0);
        const QString what = scalar(QStringLiteral("SELECT WHAT FROM ") + c.dialect().jobView() + QStringLiteral(" WHERE JOB = :j"),
                                    {{QStringLiteral("j"), inactivity}})
                                 .toString();
        parameters::dropJob(c, parameters::JobProcedures::Notification, inactivity);
        parameters::createJob(c, parameters::JobProcedures::Notification, inactivity,
                              parameters::jobSchedule(session::DataServidor(c), kInactivityRunsAt), what);

        exec(QStringLiteral("UPDATE KORVA_VEN.PARAMETROS SET HR_EXECUCAO_JOB_CANCEL_PEDIDO = :h WHERE CODIGO_EMPRESA = :c"),
             {{QStringLiteral("h"), kCancellationApartAt}, {QStringLiteral("c"), kCancellationApart}});
    }

    // Everything a save could write: every parameter row, the job queue, the change log,
    // the customers' integration flag.
    QStringList snapshot()
    {
        QStringList out;
        const auto dump = [&](const QString& sql) {
            QSqlQuery q = connection().exec(sql);
            while (q.next()) {
                QStringList values;
                for (int i = 0; i < q.record().count(); ++i) values << q.value(i).toString();
                out << values.join(QLatin1Char('|'));
            }
        };
        dump(QStringLiteral("SELECT * FROM KORVA_VEN.PARAMETROS ORDER BY CODIGO_EMPRESA"));
        dump(QStringLiteral("SELECT * FROM ") + connection().dialect().jobView() + QStringLiteral(" ORDER BY JOB"));
        dump(QStringLiteral("SELECT COUNT(*), MAX(ID_PARAMETRO_LOG) FROM KORVA.PARAMETRO_LOG"));
        dump(QStringLiteral("SELECT CODIGO_CLIENTE, ATIVO_SAFE_TRACE FROM KORVA_FIN.CLIENTE ORDER BY CODIGO_CLIENTE"));
        return out;
    }
};

}  // namespace health_test
