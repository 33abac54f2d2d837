// The scheduled routines of the demo group, created through the suite's job
// procedures exactly as saving the parameter rows would create them: same job
// texts, same numbering (the reminder is job 200001, the others take the next
// free number), so that the rows and the job queue agree.

#include "suite/demo/DemoInternal.h"

#include "platform/data/Dialect.h"

namespace suite::demo {

namespace {

// Wraps a call in a block that sets the working company first and commits after it. The spacing is
// part of the job text, so it must stay exactly as written for the texts to agree.
QString companyFrame(int company, const QString& call)
{
    return QStringLiteral(" begin      korva.pkg_korva.Set_Empresa(") + QString::number(company) + QStringLiteral(" ) ;  ") + call
        + QStringLiteral("    COMMIT;       ") + QStringLiteral(" end;             ");
}

class JobQueue {
public:
    explicit JobQueue(Group& g) : g_(g) {}

    // The next free number is one above the highest job in the dialect's job view, or 1 when the
    // view is empty. Because it reads the queue, each number must be created before next is called
    // again, or two jobs would get the same number.
    qint64 next()
    {
        return g_.c.scalar(QStringLiteral("SELECT COALESCE(MAX(JOB), 0) + 1 FROM ") + g_.c.dialect().jobView()).toLongLong();
    }

    void create(qint64 job, double hour, const QString& what, const char* procedure = "KORVA.PKG_NOTIFICACAO.CRIAR_JOB_NOTIFICACAO")
    {
        // The first run is tomorrow at the given hour. The reminder's 6/24 of a day adds 21600
        // seconds, which is 06:00; the exposure's 4.5/24 adds 16200 seconds, which is 04:30.
        const QDateTime nextRun = QDateTime(g_.today.addDays(1), QTime(0, 0)).addSecs(qRound64(hour * 86400));
        // The interval repeats the same hour each day. With 10 significant digits it reads 0.25
        // for the reminder and 0.9583333333 for 23/24.
        const QString interval = QStringLiteral("trunc(SYSDATE) + 1 +  ") + QString::number(hour, 'g', 10);
        g_.c.exec(g_.c.dialect().callProcedure(QString::fromLatin1(procedure),
                                               {QStringLiteral("job"), QStringLiteral("p_nextDate"), QStringLiteral("p_interval"),
                                                QStringLiteral("p_what")}),
                  {{QStringLiteral("job"), job},
                   {QStringLiteral("p_nextDate"), nextRun},
                   {QStringLiteral("p_interval"), interval},
                   {QStringLiteral("p_what"), what}});
    }

private:
    Group& g_;
};

}  // namespace

JobPlan jobPlan(const Company& co)
{
    JobPlan p;
    // A company without a parameter row gets no routine. The head switches on all of them, and
    // other codes follow the arithmetic: code 2 gets the reminder, delinquency and accumulation,
    // while code 6 gets the reminder and cancellation.
    if (!co.hasParameters) return p;
    p.reminder = co.head || co.code % 4 == 2;
    p.cancel = co.head || co.code % 3 == 0;
    p.punctuality = co.head || co.code % 5 == 0;
    p.inactivity = co.head;
    p.delinquency = co.code <= 2;
    p.accumulation = co.head || co.code == 2;
    p.exposure = co.head;
    return p;
}

void loadJobs(Group& g)
{
    JobQueue q(g);
    // A shared routine needs one job if any company uses it, while per-company routines collect
    // their company codes in company order.
    bool reminder = false, cancel = false, punctuality = false, inactivity = false, accumulation = false;
    QVector<int> delinquency, exposure;
    for (const Company& co : g.companies) {
        const JobPlan p = jobPlan(co);
        reminder = reminder || p.reminder;
        cancel = cancel || p.cancel;
        punctuality = punctuality || p.punctuality;
        inactivity = inactivity || p.inactivity;
        accumulation = accumulation || p.accumulation;
        if (p.delinquency) delinquency << co.code;
        if (p.exposure) exposure << co.code;
    }
    // head() reads the first company, so the group must hold at least one company.
    const int head = g.head().code;

    // Jobs are created in this order: reminder, cancellation, punctuality, inactivity,
    // delinquency, accumulation, exposure. The reminder comes before any next() call, so once it
    // exists every later job numbers from at least 200002.
    if (reminder)
        q.create(200001, JobHours::reminder,
                 QStringLiteral(" begin      KORVA.PKG_NOTIFICACAO.NOTIFICA_TITULOS_VENCENDO_DIA;     COMMIT;        end;             "));
    if (cancel) {
        g.jobs.cancel = q.next();
        q.create(g.jobs.cancel, JobHours::cancel,
                 QStringLiteral(" begin      KORVA_VEN.PKG_PEDIDO.CANCELAR_PEDIDOS_PENDENTES;     COMMIT;        end;             "));
    }
    // Shared routines run inside the head company's frame, once for every company that uses them.
    if (punctuality) {
        g.jobs.punctuality = q.next();
        q.create(g.jobs.punctuality, JobHours::punctuality,
                 companyFrame(head, QStringLiteral("    korva_fin.pkg_historico_pontual_cliente.gerar_pontualidade_cliente; ")));
    }
    if (inactivity) {
        g.jobs.inactivity = q.next();
        q.create(g.jobs.inactivity, JobHours::inactivity, companyFrame(head, QStringLiteral("    korva_fin.pkg_cliente.bloqueio_inatividade; ")));
    }
    // Each number is kept in g.jobs under its company, so later steps can find the job of each
    // company.
    for (int company : delinquency) {
        const qint64 job = q.next();
        g.jobs.delinquency.insert(company, job);
        q.create(job, JobHours::delinquency, companyFrame(company, QStringLiteral("KORVA_FIN.PKG_CLIENTE.BLOQUEIO_INADIMPLENCIA;")));
    }
    if (accumulation) {
        g.jobs.accumulation = q.next();
        q.create(g.jobs.accumulation, JobHours::accumulation,
                 companyFrame(head, QStringLiteral("    KORVA_FIN.PKG_CLIENTE_ACUMULO_DEBITO.CALCULA_ACUMULO_CLIENTE(0, SYSDATE-1, SYSDATE-1); ")));
    }
    for (int company : exposure) {
        const qint64 job = q.next();
        g.jobs.exposure.insert(company, job);
        // Exposure jobs use their own creating procedure and their own text, which sets the NLS
        // parameters before setting the company.
        q.create(job, JobHours::exposure,
                 QStringLiteral(" begin         korva.set_nls_parameters;     korva.pkg_korva.Set_Empresa(") + QString::number(company)
                     + QStringLiteral(" ) ;  ") + QStringLiteral("    korva_fin.pkg_cliente_acumulo_debito.calcula_maior_exposicao(0, SYSDATE-1); ")
                     + QStringLiteral("    COMMIT; ") + QStringLiteral(" end;      "),
                 "KORVA_FIN.PKG_CLIENTE_ACUMULO_DEBITO.CRIAR_JOB_MAIOR_EXPOSICAO");
    }
}

}  // namespace suite::demo
