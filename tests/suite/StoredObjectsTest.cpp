// Contracts of the stand-in's stored objects, as the system's statements call them.

#include "SuiteFixture.h"
#include "parameters/ColumnCatalogue.h"
#include "suite/schema/Schema.h"

#include <QDateTime>

#include <cmath>
#include <functional>
#include <stdexcept>

using namespace suite_test;

namespace {

// Runs the statement with the given binds and returns the first column of every row as text, in
// the order the engine returns them. A statement with no rows gives an empty list, which the tests
// compare against expected lists.
QStringList column(Connection& c, const QString& sql, const Params& params = {})
{
    QStringList out;
    QSqlQuery q = c.exec(sql, params);
    while (q.next()) out << q.value(0).toString();
    return out;
}

// A date-time as text, whether the engine gives it as a date-time or as text.
QString dateText(const QVariant& v)
{
    // A QDateTime is formatted as "yyyy-MM-dd HH:mm:ss", the same shape text values already have,
    // so a comparison does not depend on which type the driver returns for the column.
    if (v.metaType().id() == QMetaType::QDateTime) return v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    return v.toString();
}

QString day(int offset)
{
    // Gives midnight of today plus offset days, so day(-10) is ten days ago at 00:00:00. Because
    // dates are relative to the current day, cases such as "10 days late" or "due tomorrow" keep
    // their meaning whenever the suite runs.
    return QDate::currentDate().addDays(offset).toString(QStringLiteral("yyyy-MM-dd 00:00:00"));
}

void addTitle(Connection& c, int id, int company, int customer, const QString& issued, const QString& due, const QVariant& paid,
              double value)
{
    // The open balance VALOR_SALDO is the full value when paid is null and 0 otherwise. For
    // example, addTitle(..., QVariant(), 100) leaves 100 outstanding, while a paid date gives a
    // balance of 0.
    c.exec(QStringLiteral("INSERT INTO KORVA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, CODIGO_CLIENTE, "
                          "DATA_EMISSAO, DATA_VENCIMENTO, DATA_PAGAMENTO, VALOR_TITULO, VALOR_SALDO) "
                          "VALUES (:id, :e, :c, :emi, :venc, :pag, :v, :saldo)"),
           {{QStringLiteral("id"), id}, {QStringLiteral("e"), company}, {QStringLiteral("c"), customer},
            {QStringLiteral("emi"), issued}, {QStringLiteral("venc"), due}, {QStringLiteral("pag"), paid},
            {QStringLiteral("v"), value}, {QStringLiteral("saldo"), paid.isNull() ? value : 0.0}});
}

}  // namespace

// The session company must live in the connection, not in shared state. Each login helper call
// opens its own connection, so a and b must not see each other's setting.
TEST_F(SuiteTest, SessionCompanyBelongsToItsConnection)
{
    auto a = joao();
    auto b = joao();
    const QString get = QStringLiteral("select KORVA.PKG_KORVA.Get_Empresa EMPRESA from dual");
    EXPECT_TRUE(a->scalar(get).isNull());
    // A double argument of 12.0 is accepted and reads back as the integer 12.
    call(*a, QStringLiteral("KORVA.PKG_KORVA.SET_EMPRESA"), {12.0});
    EXPECT_EQ(a->scalar(get).toLongLong(), 12);
    // The second connection still reads null after the first one has set its company.
    EXPECT_TRUE(b->scalar(get).isNull());
    call(*b, QStringLiteral("KORVA.PKG_KORVA.SET_EMPRESA"), {QStringLiteral("3")});
    EXPECT_EQ(b->scalar(get).toLongLong(), 3);
    EXPECT_EQ(a->scalar(get).toLongLong(), 12);
    // Text that is not a number is refused with a DatabaseError instead of being stored.
    EXPECT_THROW(call(*a, QStringLiteral("KORVA.PKG_KORVA.SET_EMPRESA"), {QStringLiteral("doze")}), DatabaseError);
    EXPECT_NO_THROW(call(*a, QStringLiteral("KORVA.SET_NLS_PARAMETERS")));
    // DUAL yields exactly one row, so statements written as "select ... from dual" return one
    // value.
    EXPECT_EQ(a->scalar(QStringLiteral("SELECT COUNT(*) FROM DUAL")).toInt(), 1);
}

TEST_F(SuiteTest, RestrictionsAreThoseOfTheLoggedInUser)
{
    // NVL maps an unset flag to 0, so a login with no restriction reads 0, 0, 0.
    const QString sql = QStringLiteral(
        "SELECT NVL(korva.pkg_korva.get_NO_INSERT,0) NO_INSERT, NVL(korva.pkg_korva.get_NO_UPDATE,0) NO_UPDATE, "
        "NVL(korva.pkg_korva.get_NO_DELETE,0) NO_DELETE from DUAL");
    struct Case {
        const char* user;
        std::unique_ptr<Connection> c;
        int noInsert, noUpdate, noDelete;
    };
    // The expected flags for each login; only the second row has NO_UPDATE set. Each row owns its
    // connection through its unique_ptr for the length of the loop.
    Case cases[] = {{"DEMO", admin(), 0, 0, 0}, {"MARIA", maria(), 0, 1, 0}, {"JOAO", joao(), 0, 0, 0}};
    for (Case& k : cases) {
        QSqlQuery q = k.c->exec(sql);
        // The user name is streamed into every failure message so that a failing row identifies
        // its login.
        ASSERT_TRUE(q.next()) << k.user;
        EXPECT_EQ(q.value(0).toInt(), k.noInsert) << k.user;
        EXPECT_EQ(q.value(1).toInt(), k.noUpdate) << k.user;
        EXPECT_EQ(q.value(2).toInt(), k.noDelete) << k.user;
    }
}

TEST_F(SuiteTest, PermittedCompaniesFollowTheUser)
{
    auto j = joao();
    // The view and the per-company function must agree: both give this login companies 1 and 3.
    EXPECT_EQ(column(*j, QStringLiteral("SELECT X.CODIGO_EMPRESA FROM KORVA.EMPRESAS_PERMITIDAS X ORDER BY 1")),
              (QStringList{QStringLiteral("1"), QStringLiteral("3")}));
    EXPECT_EQ(column(*j, QStringLiteral("SELECT CODIGO_EMPRESA FROM KORVA_FIS.EMPRESA EMPRESA "
                                        "WHERE KORVA.PERMISSAO_EMPRESA(EMPRESA.CODIGO_EMPRESA)=1 ORDER BY 1")),
              (QStringList{QStringLiteral("1"), QStringLiteral("3")}));
    // A null company code is never permitted, so the function returns 0 rather than null.
    EXPECT_EQ(j->scalar(QStringLiteral("SELECT KORVA.PERMISSAO_EMPRESA(NULL) FROM DUAL")).toInt(), 0);
    EXPECT_EQ(column(*maria(), QStringLiteral("SELECT CODIGO_EMPRESA FROM KORVA.EMPRESAS_PERMITIDAS")), QStringList{QStringLiteral("2")});

    // The demo user may work in every company, also in one created after it.
    auto a = admin();
    // Company 9 is created after the logins exist. The admin's list picks it up at once, while the
    // other login's list must not include it.
    a->exec(QStringLiteral("INSERT INTO KORVA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (9, 'Nova')"));
    EXPECT_EQ(column(*a, QStringLiteral("SELECT CODIGO_EMPRESA FROM KORVA.EMPRESAS_PERMITIDAS ORDER BY 1")),
              (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("9")}));
    EXPECT_FALSE(column(*j, QStringLiteral("SELECT CODIGO_EMPRESA FROM KORVA.EMPRESAS_PERMITIDAS")).contains(QStringLiteral("9")));
}

TEST_F(SuiteTest, DictionaryViewsListUsersAndRoleHolders)
{
    auto a = admin();
    // Only open accounts whose default tablespace is USERS are listed, sorted, and these are the
    // three logins the fixture provides.
    EXPECT_EQ(column(*a, QStringLiteral("SELECT USERNAME FROM DBA_USERS WHERE ACCOUNT_STATUS = 'OPEN' AND "
                                        "DEFAULT_TABLESPACE = 'USERS' ORDER BY 1")),
              (QStringList{QStringLiteral("DEMO"), QStringLiteral("JOAO"), QStringLiteral("MARIA")}));
    // Joining the role grants to the user list counts the holders of the role KORVA_USER; each of
    // the three logins must hold it.
    EXPECT_EQ(a->scalar(QStringLiteral("SELECT COUNT(*) FROM DBA_ROLE_PRIVS R, ALL_USERS U WHERE R.GRANTEE = U.USERNAME "
                                       "AND R.GRANTED_ROLE = 'KORVA_USER'"))
                  .toInt(),
              3);
}

TEST_F(SuiteTest, JobsAreCreatedAndDroppedByNumber)
{
    auto c = joao();
    const QString create = QStringLiteral("KORVA.PKG_NOTIFICACAO.CRIAR_JOB_NOTIFICACAO");
    const QString drop = QStringLiteral("KORVA.PKG_NOTIFICACAO.DROP_JOB_NOTIFICACAO");
    // The date is tomorrow at 06:00. That matches the interval text "trunc(SYSDATE) + 1 + 0.25":
    // the next day plus a quarter day, which is 6 hours.
    const QDateTime next(QDate::currentDate().addDays(1), QTime(6, 0));
    const QString what = QStringLiteral(" begin      KORVA.PKG_NOTIFICACAO.NOTIFICA_TITULOS_VENCENDO_DIA;     COMMIT;        end;             ");
    call(*c, create, {200001, next, QStringLiteral("trunc(SYSDATE) + 1 +  0.25"), what});
    // The second package creates job 7 with an interval of "x"; creation does not refuse an
    // interval that is not an expression.
    call(*c, QStringLiteral("KORVA_FIN.PKG_CLIENTE_ACUMULO_DEBITO.CRIAR_JOB_MAIOR_EXPOSICAO"), {7, next, QStringLiteral("x"), what});

    // The columns are 0 JOB, 1 WHAT, 2 NEXT_DATE, 3 LAST_DATE, 4 INTERVAL and 5 LOG_USER, and the
    // indices below rely on this order.
    QSqlQuery q = c->exec(QStringLiteral("SELECT JOB, WHAT, NEXT_DATE, LAST_DATE, INTERVAL, LOG_USER FROM DBA_JOBS WHERE JOB = 200001"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(1).toString(), what);
    EXPECT_EQ(dateText(q.value(2)), next.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    // A job that has never run has a null LAST_DATE.
    EXPECT_TRUE(q.value(3).isNull());
    EXPECT_EQ(q.value(4).toString(), QStringLiteral("trunc(SYSDATE) + 1 +  0.25"));
    // LOG_USER records the login of the session that created the job.
    EXPECT_EQ(q.value(5).toString(), QStringLiteral("JOAO"));
    // The padded statement must still parse. The maximum is 200001 even though job 7 also exists,
    // so both packages share one job table.
    EXPECT_EQ(c->scalar(QStringLiteral("  SELECT max(JOB) maior_job         FROM DBA_JOBS    ")).toLongLong(), 200001);

    // A taken number, a missing one, and no number at all are refused with the number in the text.
    struct Case {
        const char* name;
        QString procedure;
        QVariantList args;
        QString expected;
    };
    // Each case gives the text its refusal message must contain. The two "taken" cases reuse
    // numbers created above; "missing" drops a number that was never created.
    const Case cases[] = {
        {"taken", create, {200001, next, QString(), what}, QStringLiteral("200001")},
        {"taken, exposure package", QStringLiteral("KORVA_FIN.PKG_CLIENTE_ACUMULO_DEBITO.CRIAR_JOB_MAIOR_EXPOSICAO"), {7, next, QString(), what},
         QStringLiteral("já existe o job número 7")},
        {"missing", drop, {424242}, QStringLiteral("424242 não existe")},
        {"no number", create, {QVariant(), next, QString(), what}, QStringLiteral("número do job")},
        {"no text", create, {8, next, QString(), QString()}, QStringLiteral("texto do job")},
    };
    for (const Case& k : cases) {
        try {
            call(*c, k.procedure, k.args);
            // This is reached only when the call did not throw. The failure is recorded without
            // stopping the loop, so the remaining cases still run.
            ADD_FAILURE() << k.name << ": accepted";
        } catch (const DatabaseError& e) {
            EXPECT_TRUE(e.message().contains(k.expected)) << k.name << ": " << e.message().toStdString();
            // Only when running on the server, the two duplicate-number cases (names starting with
            // "taken") must also carry native code 23505.
            if (onServer() && QLatin1String(k.name).startsWith(QLatin1String("taken"))) {
                EXPECT_EQ(e.nativeCode(), QStringLiteral("23505")) << k.name;
            }
        }
    }

    // Dropping is keyed by number alone. The second package accepts 7.0 as a double, and
    // afterwards no jobs remain.
    call(*c, drop, {200001});
    call(*c, QStringLiteral("KORVA_FIN.PKG_CLIENTE_ACUMULO_DEBITO.DROP_JOB_MAIOR_EXPOSICAO"), {7.0});
    EXPECT_EQ(c->scalar(QStringLiteral("SELECT COUNT(*) FROM DBA_JOBS")).toInt(), 0);
    // A number that has already been dropped no longer exists, so a second drop is refused.
    EXPECT_THROW(call(*c, drop, {200001}), DatabaseError);
}

TEST_F(SuiteTest, JobBodiesRunForEachCompanyWithTheirFlag)
{
    auto c = joao();
    // Only companies 1 and 3 get the notification flag. Title 1 is due today and open, title 2 is
    // due today but paid, and title 3 is due tomorrow in company 3.
    c->exec(QStringLiteral("UPDATE KORVA_VEN.PARAMETROS SET NOTIFICAR_TITULO_VENCENDO = 1 WHERE CODIGO_EMPRESA IN (1, 3)"));
    addTitle(*c, 1, 1, 10, day(-30), day(0), QVariant(), 100);  // due today
    addTitle(*c, 2, 1, 10, day(-30), day(0), day(-1), 100);     // due today, paid
    addTitle(*c, 3, 3, 10, day(-30), day(1), QVariant(), 100);  // due tomorrow
    // Each log row reads as "routine company count", with '-' when no company was recorded.
    // Ordering by id means new runs appear at the end.
    const QString runs = QStringLiteral("SELECT ROTINA || ' ' || NVL(CAST(CODIGO_EMPRESA AS VARCHAR(8)), '-') || ' ' || REGISTROS "
                                        "FROM KORVA.LOG_EXECUCAO_ROTINA ORDER BY ID_LOG_EXECUCAO_ROTINA");
    struct Case {
        const char* name;
        QVariant company;  // the session's company; null for none
        QString routine;
        QStringList expected;
    };
    const QString notify = QStringLiteral("KORVA.PKG_NOTIFICACAO.NOTIFICA_TITULOS_VENCENDO_DIA");
    const QString cancel = QStringLiteral("KORVA_VEN.PKG_PEDIDO.CANCELAR_PEDIDOS_PENDENTES");
    // With no session company, notify runs for each flagged company. Company 1 counts 1 (title 2
    // is paid), and company 3 counts 0 (title 3 is not due today). A session company restricts the
    // run to that company and logs it even without the flag. The cancel routine, with no flagged
    // company, still logs one run with '-' and 0.
    const Case cases[] = {
        {"every company with the flag", QVariant(), notify, {notify + QStringLiteral(" 1 1"), notify + QStringLiteral(" 3 0")}},
        {"the session's company only", 3, notify, {notify + QStringLiteral(" 3 0")}},
        {"company without the flag", 2, notify, {notify + QStringLiteral(" 2 0")}},
        {"no company has the flag", QVariant(), cancel, {cancel + QStringLiteral(" - 0")}},
    };
    for (const Case& k : cases) {
        // The row count before the call lets mid(before) compare only the rows this case added.
        const int before = column(*c, runs).size();
        // A null QVariant clears the session company, which is what selects the "every company"
        // path.
        call(*c, QStringLiteral("KORVA.PKG_KORVA.SET_EMPRESA"), {k.company});
        call(*c, k.routine);
        EXPECT_EQ(column(*c, runs).mid(before), k.expected) << k.name;
    }
}

TEST_F(SuiteTest, HoursFromAFractionOfADay)
{
    auto c = joao();
    struct Case {
        QVariant in;
        QVariant out;
    };
    // The function turns a fraction of a day into HH:MM:SS. For example, 0.25 × 24 = 6 h; 3725 s =
    // 1 h 2 min 5 s; and 1.0 gives 24:00:00 rather than wrapping to zero. A comma decimal in text
    // ("0,5") is read as 12:00:00, while negative or non-numeric input yields null instead of an
    // error.
    const Case cases[] = {
        {0, QStringLiteral("00:00:00")},
        {QVariant(), QVariant()},
        {0.25, QStringLiteral("06:00:00")},
        {8.0 / 24 + 30.0 / 1440, QStringLiteral("08:30:00")},
        {23.0 / 24 + 59.0 / 1440, QStringLiteral("23:59:00")},
        {1.0 / 86400 * 3725, QStringLiteral("01:02:05")},
        {1.0, QStringLiteral("24:00:00")},
        {QStringLiteral("0,5"), QStringLiteral("12:00:00")},
        {-0.1, QVariant()},
        {QStringLiteral("abc"), QVariant()},
    };
    for (const Case& k : cases) {
        const QVariant got = c->scalar(QStringLiteral("SELECT KORVA.CONVERTE_NUMERO_EM_HORAS(:h) FROM DUAL"), {{QStringLiteral("h"), k.in}});
        // Nullness is compared separately because a null and an empty string both convert to ""
        // with toString.
        EXPECT_EQ(got.isNull(), k.out.isNull()) << k.in.toString().toStdString();
        EXPECT_EQ(got.toString(), k.out.toString()) << k.in.toString().toStdString();
    }
    // The screens take the first five characters.
    EXPECT_EQ(c->scalar(QStringLiteral("SELECT SUBSTR(KORVA.CONVERTE_NUMERO_EM_HORAS(:h), 1, 5) FROM DUAL"),
                        {{QStringLiteral("h"), 6.5 / 24}})
                  .toString(),
              QStringLiteral("06:30"));
}

TEST_F(SuiteTest, DigitsAndTaxpayerNumbers)
{
    auto c = joao();
    struct Case {
        const char* function;
        QVariant in;
        QVariant out;
    };
    // SO_NUMERO keeps digits only, so "12.345-678/9" becomes "123456789", and input without digits
    // or null gives null. FORMATA_CPF left-pads to 11 digits, so 191 becomes "000.000.001-91", and
    // already-masked text passes through unchanged. FORMATA_CNPJ gives the same 14-digit mask from
    // an integer or a double.
    const Case cases[] = {
        {"KORVA.SO_NUMERO", QStringLiteral(" begin korva.pkg_korva.Set_Empresa(12 ) ; end;"), QStringLiteral("12")},
        {"KORVA.SO_NUMERO", QStringLiteral("12.345-678/9"), QStringLiteral("123456789")},
        {"KORVA.SO_NUMERO", QStringLiteral("abc"), QVariant()},
        {"KORVA.SO_NUMERO", QVariant(), QVariant()},
        {"KORVA.FORMATA_CPF", qlonglong(12345678909), QStringLiteral("123.456.789-09")},
        {"KORVA.FORMATA_CPF", 191, QStringLiteral("000.000.001-91")},
        {"KORVA.FORMATA_CPF", QStringLiteral("123.456.789-09"), QStringLiteral("123.456.789-09")},
        {"KORVA.FORMATA_CNPJ", qlonglong(11222333000181), QStringLiteral("11.222.333/0001-81")},
        {"KORVA.FORMATA_CNPJ", 11222333000181.0, QStringLiteral("11.222.333/0001-81")},
        {"KORVA.FORMATA_CNPJ", QVariant(), QVariant()},
    };
    for (const Case& k : cases) {
        // The function name is spliced into the statement text, while the argument is bound as :v
        // so its type reaches the engine unchanged.
        const QVariant got = c->scalar(QStringLiteral("SELECT ") + QLatin1String(k.function) + QStringLiteral("(:v) FROM DUAL"),
                                       {{QStringLiteral("v"), k.in}});
        EXPECT_EQ(got.isNull(), k.out.isNull()) << k.function << " " << k.in.toString().toStdString();
        EXPECT_EQ(got.toString(), k.out.toString()) << k.function;
        if (QLatin1String(k.function).startsWith(QLatin1String("KORVA.FORMATA"))) {
            // Each formatted result is bounded to 19 characters.
            EXPECT_LE(got.toString().size(), 19);
        }
    }
    // Numbers read from a column give the same texts.
    c->exec(QStringLiteral("UPDATE KORVA_FIS.EMPRESA SET CNPJ = 11222333000181 WHERE CODIGO_EMPRESA = 1"));
    QSqlQuery q = c->exec(QStringLiteral("SELECT KORVA.FORMATA_CNPJ(CNPJ), KORVA.SO_NUMERO(CNPJ), KORVA.FORMATA_CPF(CODIGO_EMPRESA) "
                                         "FROM KORVA_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("11.222.333/0001-81"));
    EXPECT_EQ(q.value(1).toString(), QStringLiteral("11222333000181"));
    EXPECT_EQ(q.value(2).toString(), QStringLiteral("000.000.000-01"));
    // Number formats of digits keep a blank where the sign goes (the company list's '09').
    const QString toChar = QStringLiteral("SELECT TO_CHAR(CAST(:n AS NUMERIC(8)), :f) FROM DUAL");
    // Format "09" applied to 5 gives " 05": a leading blank where a minus sign would go, and
    // zero-padding from the 0.
    EXPECT_EQ(c->scalar(toChar, {{QStringLiteral("n"), 5}, {QStringLiteral("f"), QStringLiteral("09")}}).toString(), QStringLiteral(" 05"));
    // The server's own TO_CHAR fills an overflow and places the sign its way.
    if (onServer()) return;
    // 123 does not fit two digits, so the result is all '#', three characters wide (two digits
    // plus the sign position).
    EXPECT_EQ(c->scalar(toChar, {{QStringLiteral("n"), 123}, {QStringLiteral("f"), QStringLiteral("09")}}).toString(), QStringLiteral("###"));
    // In the local engine the minus sign occupies the leading sign position and the digits stay
    // right-aligned in the width of the format.
    EXPECT_EQ(c->scalar(toChar, {{QStringLiteral("n"), -7}, {QStringLiteral("f"), QStringLiteral("999")}}).toString(), QStringLiteral("-  7"));
}

TEST_F(SuiteTest, SequencesCountOnIndependently)
{
    auto c = joao();
    // The dialect supplies the next-value statement for the engine in use, so the same test works
    // on either engine.
    const auto next = [&](const QString& s) { return c->scalar(c->dialect().nextValue(s)).toLongLong(); };
    // Each sequence starts at 1 and advances on its own; drawing from one does not move the other.
    EXPECT_EQ(next(QStringLiteral("KORVA_VEN.SQ_PERMISSAO_ANALISE_CREDITO")), 1);
    EXPECT_EQ(next(QStringLiteral("KORVA_VEN.SQ_PERMISSAO_ANALISE_CREDITO")), 2);
    EXPECT_EQ(next(QStringLiteral("KORVA.SQ_PARAMETRO_LOG")), 1);
    // An undeclared sequence is refused instead of being created on first use.
    EXPECT_THROW(next(QStringLiteral("KORVA_VEN.SQ_NAO_EXISTE")), DatabaseError);
}

TEST_F(SuiteTest, ChangesOfTheParameterRowAreLogged)
{
    auto c = joao();
    const auto update = [&](const QString& sql, const Params& p = {}) { c->exec(sql, p); };
    // Log rows are keyed by table, field and a key text of the form "CODIGO_EMPRESA: " followed by
    // the company code.
    const QString history = QStringLiteral(
        "SELECT USUARIO, DATA_ALTERACAO, VALOR_ANTERIOR, VALOR_ATUAL FROM KORVA.PARAMETRO_LOG WHERE NOME_TABELA = 'KORVA_VEN.PARAMETROS' "
        "AND NOME_CAMPO = 'DADOS_ADICIONAIS_DANFE' AND CHAVE_TABELA = 'CODIGO_EMPRESA: ' || :EMPRESA ORDER BY ID_PARAMETRO_LOG");

    // The first value replaces a null, so the log row has a null previous value.
    update(QStringLiteral("UPDATE KORVA_VEN.PARAMETROS SET DADOS_ADICIONAIS_DANFE = :t WHERE CODIGO_EMPRESA = 1"),
           {{QStringLiteral("t"), QStringLiteral("Pedido <numero_pedido>")}});
    update(QStringLiteral("UPDATE KORVA_VEN.PARAMETROS SET DADOS_ADICIONAIS_DANFE = :t WHERE CODIGO_EMPRESA = 1"),
           {{QStringLiteral("t"), QStringLiteral("Pedido <numero_pedido>")}});  // same value: nothing to log
    // One statement changing two columns writes one log row per changed column.
    update(QStringLiteral("UPDATE KORVA_VEN.PARAMETROS SET DADOS_ADICIONAIS_DANFE = :t, PROCESSA_BLOQUEIO_AUTOMATICO = 1 "
                          "WHERE CODIGO_EMPRESA = 1"),
           {{QStringLiteral("t"), QStringLiteral("Romaneio <numero_romaneio>")}});

    QSqlQuery q = c->exec(history, {{QStringLiteral("EMPRESA"), QStringLiteral("1")}});
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("JOAO"));
    EXPECT_FALSE(q.value(1).isNull());
    EXPECT_TRUE(q.value(2).isNull());
    EXPECT_EQ(q.value(3).toString(), QStringLiteral("Pedido <numero_pedido>"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(2).toString(), QStringLiteral("Pedido <numero_pedido>"));
    EXPECT_EQ(q.value(3).toString(), QStringLiteral("Romaneio <numero_romaneio>"));
    EXPECT_FALSE(q.next());

    // Apart from the text field, the only logged change is the flag set by the third update.
    EXPECT_EQ(column(*c, QStringLiteral("SELECT NOME_CAMPO || '=' || VALOR_ATUAL FROM KORVA.PARAMETRO_LOG "
                                        "WHERE NOME_CAMPO <> 'DADOS_ADICIONAIS_DANFE'")),
              QStringList{QStringLiteral("PROCESSA_BLOQUEIO_AUTOMATICO=1")});
    // New and deleted rows are not logged (the demo login works in every company).
    auto demo = admin();
    // The admin login is used here because the new row belongs to company 9, outside the other
    // login's companies.
    demo->exec(QStringLiteral("INSERT INTO KORVA_VEN.PARAMETROS (CODIGO_EMPRESA, DADOS_ADICIONAIS_DANFE) VALUES (9, 'novo')"));
    demo->exec(QStringLiteral("DELETE FROM KORVA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 9"));
    // Neither the insert nor the delete of company 9's row leaves a log entry.
    EXPECT_EQ(c->scalar(QStringLiteral("SELECT COUNT(*) FROM KORVA.PARAMETRO_LOG WHERE CHAVE_TABELA = 'CODIGO_EMPRESA: 9'")).toInt(), 0);
    // Another company's row, and the text of another session's user.
    demo->exec(QStringLiteral("UPDATE KORVA_VEN.PARAMETROS SET DADOS_ADICIONAIS_DANFE = 'x' WHERE CODIGO_EMPRESA = 2"));
    // The entry carries the user of the session that made the change and the key of company 2,
    // even when read from another connection.
    EXPECT_EQ(column(*c, QStringLiteral("SELECT USUARIO || ' ' || CHAVE_TABELA FROM KORVA.PARAMETRO_LOG WHERE VALOR_ATUAL = 'x'")),
              QStringList{logins().demo.demoUser + QStringLiteral(" CODIGO_EMPRESA: 2")});
}

TEST_F(SuiteTest, TheChangeLogSaysASecretColumnChangedButNeverHoldsItsValue)
{
    auto c = joao();
    // An empty list would let the loops below pass vacuously, so the test stops if there are no
    // secret columns.
    const QStringList secrets = parameters::secretColumnNames();
    ASSERT_FALSE(secrets.isEmpty());
    // Each statement also changes a plain text column, whose values stay in the log.
    int n = 0;
    for (const QString& name : secrets) {
        const QString set = QStringLiteral("UPDATE KORVA_VEN.PARAMETROS SET %1 = :v, USUARIO_SAFE_TRACE = :u WHERE CODIGO_EMPRESA = 1").arg(name);
        const QVariant secret = QStringLiteral("s3nh4-") + name;
        // Each secret gets three updates: set, set to the same value, and clear with a typed null
        // string. Every statement also sets USUARIO_SAFE_TRACE to u1, u2, … through ++n, so that
        // column changes every time.
        for (const QVariant& v : {secret, secret /* unchanged */, QVariant(QMetaType(QMetaType::QString))})
            c->exec(set, {{QStringLiteral("v"), v}, {QStringLiteral("u"), QStringLiteral("u%1").arg(++n)}});
    }
    const QString logged = QStringLiteral(
        "SELECT NOME_CAMPO || ' ' || COALESCE(VALOR_ANTERIOR, 'NULL') || ' ' || COALESCE(VALOR_ATUAL, 'NULL') "
        "FROM KORVA.PARAMETRO_LOG WHERE NOME_CAMPO = :c ORDER BY ID_PARAMETRO_LOG");
    for (const QString& name : secrets) {
        // Both the old and the new value are replaced by the marker, even for the change from
        // null.
        const QString changed = name + QStringLiteral(" (alterada) (alterada)");
        // Two entries are expected per secret, one for setting and one for clearing; the unchanged
        // repeat logs nothing.
        EXPECT_EQ(column(*c, logged, {{QStringLiteral("c"), name}}), QStringList({changed, changed})) << name.toStdString();
    }
    QStringList plain;
    // Consecutive pairs u1→u2, u2→u3, … up to u(n-1)→un are expected. For example, two secrets
    // give six statements and five pairs.
    for (int k = 1; k < n; ++k) plain << QStringLiteral("USUARIO_SAFE_TRACE u%1 u%2").arg(k).arg(k + 1);
    // mid(1) skips the first entry, whose previous value is whatever the column held before u1.
    EXPECT_EQ(column(*c, logged, {{QStringLiteral("c"), QStringLiteral("USUARIO_SAFE_TRACE")}}).mid(1), plain);
    // No stored previous or current value contains the secrets' prefix.
    EXPECT_EQ(c->scalar(QStringLiteral("SELECT COUNT(*) FROM KORVA.PARAMETRO_LOG "
                                       "WHERE VALOR_ANTERIOR LIKE '%s3nh4%' OR VALOR_ATUAL LIKE '%s3nh4%'")).toInt(),
              0);
}

TEST_F(SuiteTest, LargestAccumulationAndExposure)
{
    auto c = joao();
    // Customer 10: 100 from 01/03 to 06/03 (paid), 50 open from 04/03; 30 in another company.
    // Customer 20: 70 open from 02/03.
    addTitle(*c, 1, 1, 10, QStringLiteral("2024-03-01 00:00:00"), QStringLiteral("2024-03-31 00:00:00"),
             QStringLiteral("2024-03-06 10:00:00"), 100);
    addTitle(*c, 2, 1, 10, QStringLiteral("2024-03-04 00:00:00"), QStringLiteral("2024-04-04 00:00:00"), QVariant(), 50);
    addTitle(*c, 3, 3, 10, QStringLiteral("2024-03-04 00:00:00"), QStringLiteral("2024-04-04 00:00:00"), QVariant(), 30);
    addTitle(*c, 4, 1, 20, QStringLiteral("2024-03-02 00:00:00"), QStringLiteral("2024-04-02 00:00:00"), QVariant(), 70);
    const QString acc = QStringLiteral("KORVA_FIN.PKG_CLIENTE_ACUMULO_DEBITO.CALCULA_ACUMULO_CLIENTE");
    // Each row reads as "customer/company day value", sorted by day, then customer, then company.
    const QString rows = QStringLiteral(
        "SELECT CODIGO_CLIENTE || '/' || CODIGO_EMPRESA || ' ' || substr(CAST(DATA_BASE AS VARCHAR(19)), 1, 10) || ' ' || "
        "CAST(VALOR AS INTEGER) "
        "FROM KORVA_FIN.CLIENTE_ACUMULO_DEBITO WHERE TIPO = :t ORDER BY DATA_BASE, CODIGO_CLIENTE, CODIGO_EMPRESA");

    // Customer 0 covers every customer. On 5 March customer 10 in company 1 owes 100 + 50 = 150.
    // On 6 March title 1 is paid that day, so only 50 remains. Company 3's 30 is kept separately.
    call(*c, acc, {0, QDate(2024, 3, 5), QDate(2024, 3, 6)});
    call(*c, acc, {0, QDate(2024, 3, 5), QDate(2024, 3, 6)});  // a rerun replaces
    EXPECT_EQ(column(*c, rows, {{QStringLiteral("t"), QStringLiteral("A")}}),
              (QStringList{QStringLiteral("10/1 2024-03-05 150"), QStringLiteral("10/3 2024-03-05 30"), QStringLiteral("20/1 2024-03-05 70"),
                           QStringLiteral("10/1 2024-03-06 50"), QStringLiteral("10/3 2024-03-06 30"), QStringLiteral("20/1 2024-03-06 70")}));

    // One customer only: the others' rows stay as they were.
    c->exec(QStringLiteral("UPDATE KORVA_FIN.TITULO_RECEBER SET VALOR_TITULO = 80 WHERE SEQUENCIAL_TITULO_RECEBER = 4"));
    // Recomputing customer 20 for 6 March alone picks up the new VALOR_TITULO of 80. The count of
    // six shows that 20's 5 March row and every other customer's rows were left as they were.
    call(*c, acc, {20, QDate(2024, 3, 6), QDate(2024, 3, 6)});
    EXPECT_EQ(column(*c, rows, {{QStringLiteral("t"), QStringLiteral("A")}}).last(), QStringLiteral("20/1 2024-03-06 80"));
    EXPECT_EQ(column(*c, rows, {{QStringLiteral("t"), QStringLiteral("A")}}).size(), 6);
    // A range whose start is after its end is refused.
    EXPECT_THROW(call(*c, acc, {0, QDate(2024, 3, 6), QDate(2024, 3, 5)}), DatabaseError);

    // Exposure at 30/04: the largest debt of the twelve months before.
    call(*c, QStringLiteral("KORVA_FIN.PKG_CLIENTE_ACUMULO_DEBITO.CALCULA_MAIOR_EXPOSICAO"), {0, QDate(2024, 4, 30)});
    // Exposure rows (type E) hold each customer-company pair's largest accumulated debt over the
    // window. Customer 10 in company 1 peaked at 150 in early March, and customer 20 is now at 80.
    EXPECT_EQ(column(*c, rows, {{QStringLiteral("t"), QStringLiteral("E")}}),
              (QStringList{QStringLiteral("10/1 2024-04-30 150"), QStringLiteral("10/3 2024-04-30 30"), QStringLiteral("20/1 2024-04-30 80")}));
    // A year later the paid title has left the window.
    call(*c, QStringLiteral("KORVA_FIN.PKG_CLIENTE_ACUMULO_DEBITO.CALCULA_MAIOR_EXPOSICAO"), {10, QDate(2025, 3, 10)});
    // On 10 March 2025 the days when title 1 was open, 1 to 6 March 2024, lie outside the twelve
    // months. The peak is then the 50 of title 2, which is still open.
    EXPECT_TRUE(column(*c, rows, {{QStringLiteral("t"), QStringLiteral("E")}}).contains(QStringLiteral("10/1 2025-03-10 50")));
}

TEST_F(SuiteTest, DefaultersAreBlockedAndRunsRecorded)
{
    auto c = joao();
    // Customers more than 5 days late are blocked, moved to situation 4, and the block spreads to
    // their whole chain.
    c->exec(QStringLiteral("UPDATE KORVA_VEN.PARAMETROS SET PROCESSA_BLOQUEIO_AUTOMATICO = 1, LIMITE_ATRASO_BLOQUEIO = 5, "
                           "ALTERAR_SITUACAO_BLOQUEIO_AUT = 1, SITUACAO_CLIENTE_AUTO_BLOQUEIO = 4, BLOQUEIO_REDE = 1 "
                           "WHERE CODIGO_EMPRESA = 1"));
    // Customers 10 and 11 share chain 500; 20 and 30 belong to no chain.
    for (int k : {10, 11, 20, 30})
        c->exec(QStringLiteral("INSERT INTO KORVA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL, BLOQUEADO, SEQUENCIAL_SITUACAO_CLIENTE, "
                               "CODIGO_CLIENTE_REDE) VALUES (:k, 'Cliente', 0, 1, :rede)"),
                {{QStringLiteral("k"), k}, {QStringLiteral("rede"), k < 20 ? QVariant(500) : QVariant()}});
    addTitle(*c, 1, 1, 10, day(-40), day(-10), QVariant(), 100);  // 10 days late: blocked, and 11 of the same chain
    addTitle(*c, 2, 1, 20, day(-40), day(-2), QVariant(), 100);   // 2 days late: not yet
    addTitle(*c, 3, 1, 30, day(-40), day(-10), day(-9), 100);     // paid
    call(*c, QStringLiteral("KORVA.PKG_KORVA.SET_EMPRESA"), {1});
    // The run is limited to the session company set just before.
    call(*c, QStringLiteral("KORVA_FIN.PKG_CLIENTE.BLOQUEIO_INADIMPLENCIA"));
    // Customer 10 (10 days late) and 11 (same chain) are blocked with situation 4. Customer 20 is
    // only 2 days late, within the limit of 5, and 30's title is paid; both are untouched.
    EXPECT_EQ(column(*c, QStringLiteral("SELECT CODIGO_CLIENTE || ':' || BLOQUEADO || ':' || SEQUENCIAL_SITUACAO_CLIENTE "
                                        "FROM KORVA_FIN.CLIENTE ORDER BY 1")),
              (QStringList{QStringLiteral("10:1:4"), QStringLiteral("11:1:4"), QStringLiteral("20:0:1"), QStringLiteral("30:0:1")}));
    // One run is logged for company 1 with 2 records, the two blocked customers, together with the
    // session's user.
    EXPECT_EQ(column(*c, QStringLiteral("SELECT ROTINA || ' ' || CODIGO_EMPRESA || ' ' || REGISTROS || ' ' || USUARIO "
                                        "FROM KORVA.LOG_EXECUCAO_ROTINA")),
              QStringList{QStringLiteral("KORVA_FIN.PKG_CLIENTE.BLOQUEIO_INADIMPLENCIA 1 2 JOAO")});
}

TEST_F(SuiteTest, InactiveCustomersAreBlocked)
{
    auto c = joao();
    // Customers without a purchase for 6 months are blocked with situation 7, unless they were
    // unblocked within the last 30 days.
    c->exec(QStringLiteral("UPDATE KORVA_VEN.PARAMETROS SET PROCESSA_BLOQUEIO_INATIVIDADE = 1, ULTIMA_COMPRA_REALIZADA = 6, "
                           "QUANTIDADE_DIAS_DESBLOQUEADO = 30, ALTERAR_SITUACAO_BLOQUEIO_INA = 1, SITUACAO_CLIENTE_INATIVO = 7 "
                           "WHERE CODIGO_EMPRESA = 1"));
    const QString month = QStringLiteral("yyyy-MM-dd 00:00:00");
    const QDate today = QDate::currentDate();
    struct Case {
        int customer;
        QVariant lastPurchase, registered, unblocked;
        const char* expected;  // blocked:situation
    };
    // Customer 12 has never bought, and its registration a year ago counts as the last date, so it
    // is blocked. Customer 13 has no date at all and is kept. Customers 14 and 15 differ only in
    // their unblock date: 10 days ago is within the 30-day grace, while 40 days ago is not.
    const Case cases[] = {
        {10, today.addMonths(-7).toString(month), QVariant(), QVariant(), "1:7"},                             // inactive
        {11, today.addMonths(-2).toString(month), today.addYears(-3).toString(month), QVariant(), "0:1"},     // bought lately
        {12, QVariant(), today.addYears(-1).toString(month), QVariant(), "1:7"},                              // never bought
        {13, QVariant(), QVariant(), QVariant(), "0:1"},                                                      // no date at all
        {14, today.addMonths(-7).toString(month), QVariant(), day(-10), "0:1"},                               // unblocked lately
        {15, today.addMonths(-7).toString(month), QVariant(), day(-40), "1:7"},                               // unblocked long ago
    };
    for (const Case& k : cases)
        c->exec(QStringLiteral("INSERT INTO KORVA_FIN.CLIENTE (CODIGO_CLIENTE, BLOQUEADO, SEQUENCIAL_SITUACAO_CLIENTE, DATA_ULTIMA_COMPRA, "
                               "DATA_CADASTRO, DATA_DESBLOQUEIO) VALUES (:k, 0, 1, :compra, :cadastro, :desbloqueio)"),
                {{QStringLiteral("k"), k.customer}, {QStringLiteral("compra"), k.lastPurchase}, {QStringLiteral("cadastro"), k.registered},
                 {QStringLiteral("desbloqueio"), k.unblocked}});
    // The procedure returns how many customers it blocked: 10, 12 and 15.
    EXPECT_EQ(call(*c, QStringLiteral("KORVA_FIN.PKG_CLIENTE.BLOQUEIO_INATIVIDADE")).toInt(), 3);
    for (const Case& k : cases)
        EXPECT_EQ(c->scalar(QStringLiteral("SELECT BLOQUEADO || ':' || SEQUENCIAL_SITUACAO_CLIENTE FROM KORVA_FIN.CLIENTE WHERE CODIGO_CLIENTE = :k"),
                            {{QStringLiteral("k"), k.customer}})
                      .toString(),
                  QLatin1String(k.expected))
            << k.customer;
}

TEST_F(SuiteTest, PunctualityHistoryOfTheSessionCompany)
{
    auto c = joao();
    // With the session company set to 1, only company 1 is summarised; company 3's title is
    // ignored even though its flag is on.
    c->exec(QStringLiteral("UPDATE KORVA_VEN.PARAMETROS SET ATIVA_POLITICA_PONTUALIDADE = 1 WHERE CODIGO_EMPRESA IN (1, 3)"));
    addTitle(*c, 1, 1, 10, day(-60), day(-30), day(-30), 100);  // on time
    addTitle(*c, 2, 1, 10, day(-60), day(-20), day(-16), 100);  // 4 days late
    addTitle(*c, 3, 1, 10, day(-60), day(-2), QVariant(), 100); // open, 2 days late
    addTitle(*c, 4, 1, 10, day(-1), day(10), QVariant(), 100);  // not due yet
    addTitle(*c, 5, 3, 10, day(-60), day(-30), QVariant(), 100); // other company
    call(*c, QStringLiteral("KORVA.PKG_KORVA.SET_EMPRESA"), {1});
    call(*c, QStringLiteral("korva_fin.pkg_historico_pontual_cliente.gerar_pontualidade_cliente"));
    QSqlQuery q = c->exec(QStringLiteral("SELECT CODIGO_EMPRESA, QUANTIDADE_TITULOS, QUANTIDADE_TITULOS_ATRASO, MEDIA_DIAS_ATRASO, "
                                         "PERCENTUAL_PONTUALIDADE FROM KORVA_FIN.HISTORICO_PONTUAL_CLIENTE"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 1);
    // Titles 1 to 3 count, and title 4 is not due yet. Two are late: title 2 by 4 days and title 3
    // still open 2 days after its due date. The average delay is (4 + 2) / 2 = 3, and punctuality
    // is 1 of 3, about 33.33 %.
    EXPECT_EQ(q.value(1).toInt(), 3);
    EXPECT_EQ(q.value(2).toInt(), 2);
    EXPECT_DOUBLE_EQ(q.value(3).toDouble(), 3.0);
    EXPECT_NEAR(q.value(4).toDouble(), 33.3333, 1e-4);
    EXPECT_FALSE(q.next());
}

TEST_F(SuiteTest, CreditRulesAreCopiedToTheCompanyGroup)
{
    auto c = joao();
    c->exec(QStringLiteral("UPDATE KORVA_VEN.PARAMETROS SET ATIVAR_CONTROLE_ANALI_CREDITO = 1 WHERE CODIGO_EMPRESA = 1"));
    for (const char* user : {"ANA", "BRUNO"})
        c->exec(QStringLiteral("INSERT INTO KORVA_VEN.PERMISSAO_ANALISE_CREDITO (ID_PERMISSAO_CREDITO, CODIGO_EMPRESA, USUARIO, "
                               "SOLICITAR_CREDITO, APROVAR_CREDITO) VALUES (NEXTVAL('KORVA_VEN.SQ_PERMISSAO_ANALISE_CREDITO'), 1, :u, 1, 0)"),
                {{QStringLiteral("u"), QString::fromLatin1(user)}});
    c->exec(QStringLiteral("INSERT INTO KORVA_VEN.PERMISSAO_ANALISE_CREDITO (ID_PERMISSAO_CREDITO, CODIGO_EMPRESA, USUARIO) "
                           "VALUES (NEXTVAL('KORVA_VEN.SQ_PERMISSAO_ANALISE_CREDITO'), 2, 'ANTIGO')"));

    // Company 1 is the source and company 2 receives the copy; the call returns 1.
    const QVariant copied = call(*c, QStringLiteral("KORVA_VEN.PKG_ALCADA_LIMITE_CREDITO.COPIAR_REGRAS_ANALISE_CREDITO"), {1, 1, 2, 0});
    EXPECT_EQ(copied.toInt(), 1);
    const QString settings = QStringLiteral(
        "SELECT CODIGO_EMPRESA || ':' || NVL(CAST(ATIVAR_CONTROLE_ANALI_CREDITO AS VARCHAR(1)), '-') || "
        "NVL(CAST(ALCADA_APROVAR_AVFINANCEIRA AS VARCHAR(1)), '-') || NVL(CAST(APROVAR_DESBLOQUEIO_INATIVOS AS VARCHAR(1)), '-') || "
        "NVL(CAST(APROVAR_DESBLOQ_INADIMPLENTE AS VARCHAR(1)), '-') FROM KORVA_VEN.PARAMETROS ORDER BY 1");
    // Company 2 takes the control flag 1 from company 1, then 1, 2 and 0 in its three approval
    // columns, matching the last three arguments. Company 3 stays all '-', so it is outside the
    // group.
    EXPECT_EQ(column(*c, settings), (QStringList{QStringLiteral("1:1---"), QStringLiteral("2:1120"), QStringLiteral("3:----")}));
    // Company 2's permission rows are replaced by copies of company 1's rows, so its earlier user
    // row is gone.
    EXPECT_EQ(column(*c, QStringLiteral("SELECT CODIGO_EMPRESA || USUARIO || SOLICITAR_CREDITO FROM KORVA_VEN.PERMISSAO_ANALISE_CREDITO "
                                        "ORDER BY CODIGO_EMPRESA, USUARIO")),
              (QStringList{QStringLiteral("1ANA1"), QStringLiteral("1BRUNO1"), QStringLiteral("2ANA1"), QStringLiteral("2BRUNO1")}));
    // From the branch, the head receives the copy (by a login that may change the branch's row).
    EXPECT_EQ(call(*admin(), QStringLiteral("KORVA_VEN.PKG_ALCADA_LIMITE_CREDITO.COPIAR_REGRAS_ANALISE_CREDITO"), {2, 0, 0, 0}).toInt(), 1);
    // Copying from branch 2 with zeros writes 0, 0, 0 into the head company's approval columns
    // while keeping its control flag of 1.
    EXPECT_EQ(column(*c, settings).first(), QStringLiteral("1:1000"));
}

TEST_F(SuiteTest, AccountsWithChildrenAndInvoiceVariables)
{
    auto c = joao();
    c->exec(QStringLiteral("INSERT INTO KORVA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CONTA, CODIGO_EMPRESA) VALUES (100, 1, 1)"));
    c->exec(QStringLiteral("INSERT INTO KORVA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CONTA, CODIGO_EMPRESA, CONTA_CONTABIL_PAI) "
                           "VALUES (101, 11, 1, 100)"));
    const QString sql = QStringLiteral("SELECT KORVA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(:c) FROM DUAL");
    // Account 100 has child 101, so it returns 1. A leaf and a null code both return 0.
    EXPECT_EQ(c->scalar(sql, {{QStringLiteral("c"), 100}}).toInt(), 1);
    EXPECT_EQ(c->scalar(sql, {{QStringLiteral("c"), 101}}).toInt(), 0);
    EXPECT_EQ(c->scalar(sql, {{QStringLiteral("c"), QVariant()}}).toInt(), 0);

    // Only variables with a meaning are listed. At least ten are required, including the
    // consumer-notes placeholder.
    const QStringList fields = column(*c, QStringLiteral("SELECT T.CAMPO FROM KORVA_NFE.PPL_VARIAVEIS_DADOS_INFCPL T WHERE T.SIGNIFICADO IS NOT NULL"));
    EXPECT_TRUE(fields.contains(QStringLiteral("<trecho_observacoes_consumidor_final>")));
    EXPECT_GE(fields.size(), 10);
}

// Each table, column, key and sequence of the stand-in is declared once, by the area
// that owns it, so no two areas can give a column two types or a table two keys: the
// builder refuses a second declaration, whatever the case of the name.
TEST(SuiteSchema, EveryTableColumnKeyAndSequenceIsDeclaredOnce)
{
    // Building the full declared schema must not throw, and lookup must ignore case, since the
    // lower-case name is found.
    ASSERT_NO_THROW(suite::suiteTables());
    ASSERT_NE(suite::findTable(QStringLiteral("korva_fin.cliente")), nullptr);

    struct Case {
        const char* name;
        std::function<void(suite::SchemaBuilder&)> second;
    };
    // Each lambda repeats a declaration that already exists, in a different case or, for the
    // sequence, with a leading blank, and each must be refused.
    const Case refused[] = {
        {"table", [](suite::SchemaBuilder& b) { b.table(QStringLiteral("korva.exemplo")); }},
        {"column", [](suite::SchemaBuilder& b) { b.tableToComplete(QStringLiteral("KORVA.EXEMPLO")).text(QStringLiteral("nome"), 20); }},
        {"key", [](suite::SchemaBuilder& b) { b.tableToComplete(QStringLiteral("KORVA.EXEMPLO")).key({QStringLiteral("ID")}); }},
        {"sequence", [](suite::SchemaBuilder& b) { b.sequence(QStringLiteral(" korva.sq_exemplo")); }},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.name);
        // A fresh builder per case ensures each lambda is the only repeated declaration being
        // tested.
        suite::SchemaBuilder b;
        b.table(QStringLiteral("KORVA.EXEMPLO")).key({QStringLiteral("ID")}).num(QStringLiteral("ID"), 10).text(QStringLiteral("NOME"), 30);
        b.sequence(QStringLiteral("KORVA.SQ_EXEMPLO"));
        EXPECT_THROW(c.second(b), std::logic_error);
    }

    // Completing a declaration adds only what it lacks, and declares a table nobody did.
    suite::SchemaBuilder b;
    b.table(QStringLiteral("KORVA.EXEMPLO")).num(QStringLiteral("ID"), 10);
    // ID already exists, so it keeps its number(10) type instead of varchar(60); only NOME is
    // added.
    b.tableToComplete(QStringLiteral("korva.exemplo")).colIfMissing(QStringLiteral("ID"), platform::data::SqlType::varchar(60)).colIfMissing(QStringLiteral("NOME"), platform::data::SqlType::varchar(60));
    // A table that was never declared is created by completing it.
    b.tableToComplete(QStringLiteral("KORVA.OUTRA")).colIfMissing(QStringLiteral("ID"), platform::data::SqlType::varchar(10));
    ASSERT_EQ(b.tables().size(), 2);
    ASSERT_EQ(b.tables()[0].columns.size(), 2);
    EXPECT_EQ(b.tables()[0].columns[0].type, platform::data::SqlType::number(10));
    EXPECT_EQ(b.tables()[0].columns[1].name, QStringLiteral("NOME"));
    EXPECT_EQ(b.tables()[1].qualifiedName(), QStringLiteral("KORVA.OUTRA"));
}
