// Core tables of the suite: companies and branches, units, the configuration
// row, the database users with their restrictions and company permissions, the
// application role, the change log of the parameter row, the job queue and the
// run log of the job routines.

#include "suite/schema/Schema.h"

namespace suite {

namespace {

void declareCompanies(SchemaBuilder& b)
{
    // Companies of the group; CNPJ holds the digits only.
    b.table("KORVA_FIS.EMPRESA")
        .key({"CODIGO_EMPRESA"})
        .col("CODIGO_EMPRESA", SqlType::number(8), true)
        .text("RAZAO_SOCIAL", 100)
        .text("NOME_FANTASIA", 100)
        .text("NOME", 100)
        .text("UF", 2)
        .text("CIDADE", 60)
        .num("CNPJ", 14)
        .text("CGC", 18)
        .text("INSCRICAO_ESTADUAL", 20)
        .flag("PARTICIPA_CREDITO_COBRANCA")
        .col("ATIVA", SqlType::number(1), false, "1");

    // Head company (CODIGO_EMPRESA) and each of its branches (CODIGO_EMPRESA_FILIAL).
    b.table("KORVA_FIS.FILIAL")
        .key({"CODIGO_EMPRESA", "CODIGO_EMPRESA_FILIAL"})
        .col("CODIGO_EMPRESA", SqlType::number(8), true)
        .col("CODIGO_EMPRESA_FILIAL", SqlType::number(8), true)
        // Every save reads the ledger accounts of the company or of its head company.
        .index("IX_FILIAL_EMPRESA_FILIAL", {"CODIGO_EMPRESA_FILIAL", "CODIGO_EMPRESA"});

    // Units of the suite; DBLINK names the database link of the unit's company.
    b.table("KORVA.UNIDADE")
        .key({"CODIGO_UNIDADE"})
        .col("CODIGO_UNIDADE", SqlType::number(8), true)
        .num("CODIGO_EMPRESA", 8)
        .text("NOME", 100)
        .text("DBLINK", 128);

    // The suite's configuration: at most one row (the key can only be 1).
    b.table("KORVA.CONFIG_KORVA")
        .key({"ID_CONFIG_KORVA"})
        .col("ID_CONFIG_KORVA", SqlType::number(1), true, "1")
        .flag("PLANO_CONTAS_UNIFICADO")
        .flag("UTILIZA_ICMS_ST_ANTECIPADO")
        .text("CALCULO_FATURAMENTO", 30);
}

void declareSecurity(SchemaBuilder& b)
{
    // Database users. USUARIO is kept in upper case; the password is kept only as a
    // salted PBKDF2-HMAC-SHA256 hash (base64). NO_INSERT / NO_UPDATE / NO_DELETE are the
    // user's restrictions; TODAS_EMPRESAS grants every company, also those created later.
    b.table("KORVA.USUARIO_BANCO")
        .key({"USUARIO"})
        .col("USUARIO", SqlType::varchar(30), true)
        .num("USER_ID", 10)
        .text("SENHA_SALT", 64)
        .text("SENHA_HASH", 128)
        .num("SENHA_ITERACOES", 10)
        .flag("NO_INSERT")
        .flag("NO_UPDATE")
        .flag("NO_DELETE")
        .flag("TODAS_EMPRESAS")
        .col("ACCOUNT_STATUS", SqlType::varchar(32), true, "'OPEN'")
        .col("DEFAULT_TABLESPACE", SqlType::varchar(30), false, "'USERS'")
        .date("DATA_CRIACAO");

    // Password-protected roles (the application role KORVA_USER), hashed like user passwords.
    b.table("KORVA.PAPEL_BANCO")
        .key({"PAPEL"})
        .col("PAPEL", SqlType::varchar(30), true)
        .text("SENHA_SALT", 64)
        .text("SENHA_HASH", 128)
        .num("SENHA_ITERACOES", 10);

    // Roles granted to each user.
    b.table("KORVA.USUARIO_PAPEL")
        .key({"USUARIO", "PAPEL"})
        .col("USUARIO", SqlType::varchar(30), true)
        .col("PAPEL", SqlType::varchar(30), true);

    // Companies each user may work in (the view KORVA.EMPRESAS_PERMITIDAS reads it).
    b.table("KORVA.USUARIO_EMPRESA")
        .key({"USUARIO", "CODIGO_EMPRESA"})
        .col("USUARIO", SqlType::varchar(30), true)
        .col("CODIGO_EMPRESA", SqlType::number(8), true);
}

void declareLogs(SchemaBuilder& b)
{
    // One row per changed column of a parameter row: who, when, which table,
    // column and row ("CODIGO_EMPRESA: n"), the value before and after.
    b.table("KORVA.PARAMETRO_LOG")
        .key({"ID_PARAMETRO_LOG"})
        .col("ID_PARAMETRO_LOG", SqlType::number(18), true)
        .text("USUARIO", 30)
        .date("DATA_ALTERACAO")
        .text("NOME_TABELA", 100)
        .text("NOME_CAMPO", 100)
        .text("CHAVE_TABELA", 250)
        .memo("VALOR_ANTERIOR")
        .memo("VALOR_ATUAL")
        // The history of one row reads its key's changes, newest first.
        .index(QStringLiteral("IX_PARAMETRO_LOG_CHAVE"), {QStringLiteral("CHAVE_TABELA"), QStringLiteral("NOME_TABELA"), QStringLiteral("DATA_ALTERACAO")});
    b.sequence("KORVA.SQ_PARAMETRO_LOG");

    // Runs of the job routines (blocking, punctuality, reminders, ...): what ran,
    // for which company, by whom, when, and how many rows it touched.
    b.table("KORVA.LOG_EXECUCAO_ROTINA")
        .key({"ID_LOG_EXECUCAO_ROTINA"})
        .col("ID_LOG_EXECUCAO_ROTINA", SqlType::number(18), true)
        .text("ROTINA", 100)
        .num("CODIGO_EMPRESA", 8)
        .text("USUARIO", 30)
        .date("DATA_EXECUCAO")
        .num("REGISTROS", 10);
    b.sequence("KORVA.SQ_LOG_EXECUCAO_ROTINA");
}

void declareJobsAndInvoiceTexts(SchemaBuilder& b)
{
    // The job queue, under the dictionary name the suite's statements read. Rows are
    // written only by the job procedures of the stand-in.
    b.table("DBA_JOBS")
        .key({"JOB"})
        .col("JOB", SqlType::number(10), true)
        .text("LOG_USER", 30)
        .text("PRIV_USER", 30)
        .text("SCHEMA_USER", 30)
        .date("LAST_DATE")
        .date("THIS_DATE")
        .date("NEXT_DATE")
        .num("TOTAL_TIME", 10)
        .col("BROKEN", SqlType::varchar(1), false, "'N'")
        .text("INTERVAL", 200)
        .col("FAILURES", SqlType::number(10), false, "0")
        .text("WHAT", 4000);

    // Variables that may be used in the invoice's additional-data text.
    b.table("KORVA_NFE.PPL_VARIAVEIS_DADOS_INFCPL")
        .key({"CAMPO"})
        .col("CAMPO", SqlType::varchar(60), true)
        .text("SIGNIFICADO", 250);
}

}  // namespace

void declareCoreTables(SchemaBuilder& b)
{
    declareCompanies(b);
    declareSecurity(b);
    declareLogs(b);
    declareJobsAndInvoiceTexts(b);
}

}  // namespace suite
