/*
 * Checks the parameters column catalogue, the list that describes each column of the parameter row
 * by kind, SQL type, caption, tab, group path, lookup, code values, flag values and secret mark.
 * The first tests hold rules over the whole list: count, key first, unique upper-case names, the
 * details each kind must carry, unique description aliases, the set of tabs and which columns are
 * secret. findColumn is checked for case-insensitive lookup that returns pointers into the list
 * from columns(). The last test compares selected columns against fixed values, using two helpers
 * that search a column's descriptions and code values.
 */
#include "parameters/ColumnCatalogue.h"
#include "platform/data/Text.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSet>

#include <vector>

using parameters::Column;
using parameters::ColumnKind;
using platform::data::SqlType;

namespace {

using platform::data::u;

// Returns the description with the given alias. Null when the column has no lookup or no
// description uses that alias. The pointer refers into the column's own lookup.
const parameters::Description* findDescription(const Column& c, const QString& alias)
{
    if (!c.lookup) return nullptr;
    for (const parameters::Description& d : c.lookup->descriptions)
        if (d.alias == alias) return &d;
    return nullptr;
}

// Caption of the first code equal to value. An absent value gives "<missing>", so the comparison
// fails with a readable text.
QString codeCaption(const Column& c, const QString& value)
{
    for (const parameters::CodeValue& v : c.codes)
        if (v.value == value) return v.caption;
    return QStringLiteral("<missing>");
}

}  // namespace

TEST(ColumnCatalogue, HoldsEveryColumnOfTheRowOnceWithTheKeyFirst)
{
    const auto& all = parameters::columns();
    ASSERT_EQ(all.size(), 533);
    // keyColumnName must name the first entry, which is also the only Key column counted below.
    EXPECT_EQ(all.first().name, parameters::keyColumnName());
    EXPECT_EQ(all.first().kind, ColumnKind::Key);
    EXPECT_EQ(all.first().type, SqlType::number(8));

    QSet<QString> seen;
    int keys = 0;
    for (const Column& c : all) {
        EXPECT_FALSE(c.name.isEmpty());
        // Names are stored upper case without surrounding spaces; "codigo_empresa" or "
        // CODIGO_EMPRESA" would fail here.
        EXPECT_EQ(c.name, c.name.trimmed().toUpper()) << c.name.toStdString();
        // Duplicates are checked on the upper-cased name, in line with findColumn ignoring case.
        EXPECT_FALSE(seen.contains(c.name.toUpper())) << "duplicate " << c.name.toStdString();
        seen.insert(c.name.toUpper());
        // The bool adds as 0 or 1.
        keys += c.kind == ColumnKind::Key;
    }
    EXPECT_EQ(keys, 1);
    // Read and written by its own query, not through the row.
    EXPECT_FALSE(seen.contains(QStringLiteral("OBSERVACAO")));
}

TEST(ColumnCatalogue, EachKindCarriesExactlyItsOwnDetails)
{
    int outsideTabs = 0;
    for (const Column& c : parameters::columns()) {
        SCOPED_TRACE(c.name.toStdString());

        // A lookup exists exactly on Reference columns; such columns must also be numeric, as
        // checked at the end of this block.
        EXPECT_EQ(c.kind == ColumnKind::Reference, c.lookup.has_value());
        if (c.lookup) {
            EXPECT_FALSE(c.lookup->table.isEmpty());
            EXPECT_FALSE(c.lookup->keyColumn.isEmpty());
            ASSERT_FALSE(c.lookup->descriptions.isEmpty());
            for (const auto& d : c.lookup->descriptions) {
                EXPECT_FALSE(d.alias.isEmpty());
                EXPECT_FALSE(d.sourceColumn.isEmpty()) << d.alias.toStdString();
            }
            // codeEntry is optional. When set, it must be the alias of one of the column's own
            // descriptions, as CONTA is for CONTA_CONTABIL_ICMSST_ANT.
            if (!c.lookup->codeEntry.isEmpty()) {
                EXPECT_NE(findDescription(c, c.lookup->codeEntry), nullptr) << c.lookup->codeEntry.toStdString();
            }
            EXPECT_EQ(c.type.base, SqlType::Base::Number);
        }

        if (c.kind == ColumnKind::Code) {
            EXPECT_GE(c.codes.size(), 2);
            QSet<QString> values;
            bool digits = true;
            int width = 0;
            for (const auto& v : c.codes) {
                EXPECT_FALSE(v.value.isEmpty());
                EXPECT_FALSE(v.caption.isEmpty());
                EXPECT_FALSE(values.contains(v.value)) << "value " << v.value.toStdString() << " listed twice";
                values.insert(v.value);
                // size() returns qsizetype, so it is cast to int for std::max, which needs both
                // arguments of one type.
                width = std::max(width, int(v.value.size()));
                // digits turns false at the first non-digit character of any value and stays
                // false.
                for (QChar ch : v.value) digits = digits && ch.isDigit();
            }
            // A varchar must hold the longest value; TIPO_MONITORAMENTO's "TRF" needs varchar(3).
            // Any other type is allowed only when every value is digits and the type is Number.
            if (c.type.base == SqlType::Base::Varchar) {
                EXPECT_GE(c.type.precision, width);
            } else {
                EXPECT_TRUE(digits && c.type.base == SqlType::Base::Number);
            }
        } else {
            EXPECT_TRUE(c.codes.isEmpty());
        }

        // Flags store two distinct non-empty values in one character; TARA_RECEPCAO uses P and B
        // in varchar(1).
        if (c.kind == ColumnKind::Flag) {
            EXPECT_FALSE(c.checkedValue.isEmpty());
            EXPECT_FALSE(c.uncheckedValue.isEmpty());
            EXPECT_NE(c.checkedValue, c.uncheckedValue);
            EXPECT_TRUE(c.type == SqlType::number(1) || c.type == SqlType::varchar(1));
        } else {
            EXPECT_TRUE(c.checkedValue.isEmpty() && c.uncheckedValue.isEmpty());
        }

        // Key, Flag, Code and Reference fall to default here; their types are checked above, or
        // for the key in the first test.
        switch (c.kind) {
        case ColumnKind::DayFraction: EXPECT_EQ(c.type, SqlType::number(20, 10)); break;
        case ColumnKind::LongText: EXPECT_EQ(c.type, SqlType::longText()); break;
        case ColumnKind::Date:
        case ColumnKind::Time: EXPECT_EQ(c.type, SqlType::date()); break;
        case ColumnKind::Text: EXPECT_EQ(c.type.base, SqlType::Base::Varchar); EXPECT_GT(c.type.precision, 0); break;
        case ColumnKind::Number: EXPECT_EQ(c.type.base, SqlType::Base::Number); EXPECT_GT(c.type.precision, 0); break;
        default: break;
        }

        // The key (chosen above the tabs) and the columns without an editing
        // control sit outside the tabs; only the key has a caption there.
        if (c.tab.isEmpty()) {
            ++outsideTabs;
            EXPECT_TRUE(c.group.isEmpty());
            EXPECT_EQ(c.caption.isEmpty(), c.kind != ColumnKind::Key);
        }
    }
    // 32 columns sit outside the tabs: the key plus 31 without an editing control.
    EXPECT_EQ(outsideTabs, 1 + 31);
}

// Aliases come from every Reference column's descriptions. findColumn ignores case, so an alias
// that differs from a base column only in case also fails.
TEST(ColumnCatalogue, DescriptionAliasesAreUniqueAndNeverShadowABaseColumn)
{
    // No alias of the record is shown by two references.
    QSet<QString> aliases;
    for (const Column& c : parameters::columns()) {
        if (!c.lookup) continue;
        for (const auto& d : c.lookup->descriptions) {
            EXPECT_FALSE(aliases.contains(d.alias)) << d.alias.toStdString() << " repeated by " << c.name.toStdString();
            aliases.insert(d.alias);
            EXPECT_EQ(parameters::findColumn(d.alias), nullptr) << d.alias.toStdString() << " is also a base column";
        }
    }
    // 174 aliases across all references.
    EXPECT_EQ(aliases.size(), 174);
}

TEST(ColumnCatalogue, TabsAreTheEditorsTabs)
{
    // QString() stands for the columns outside any tab. Every column's tab must be one of these,
    // and every one of these must be used.
    const QSet<QString> expected = {
        QString(), u("Parâmetros Gerais"), u("Estoque"), u("Pedido"), u("Faturamento"), u("ICMS"), u("Frete"),
        u("Expedição"), u("Recepção de Produtos"), u("Crédito e Cobrança"), u("Certificado Inspeção Sanitária"),
        u("Devolução Nota de Saída"), u("Integração")};
    QSet<QString> tabs;
    for (const Column& c : parameters::columns()) tabs.insert(c.tab);
    EXPECT_EQ(tabs, expected);
}

TEST(ColumnCatalogue, FindColumnIgnoresCase)
{
    const auto& all = parameters::columns();
    // Lookups return the address of the catalogue entry itself, so pointer equality holds for the
    // first and the last column.
    EXPECT_EQ(parameters::findColumn(QStringLiteral("CODIGO_EMPRESA")), &all.first());
    EXPECT_EQ(parameters::findColumn(QStringLiteral("codigo_empresa")), &all.first());
    EXPECT_EQ(parameters::findColumn(QStringLiteral("Consultar_Sefaz_Fat_Originacao")), &all.last());
    EXPECT_EQ(parameters::findColumn(QStringLiteral("OBSERVACAO")), nullptr);
    // Aliases of descriptions are not base columns and are not found.
    EXPECT_EQ(parameters::findColumn(QStringLiteral("RAZAO_SOCIAL_TRANSPORTADORA")), nullptr);  // an alias
    // An empty name finds nothing.
    EXPECT_EQ(parameters::findColumn(QString()), nullptr);
    // Every name in lower case leads back to its own entry.
    for (const Column& c : all) EXPECT_EQ(parameters::findColumn(c.name.toLower()), &c);
}

TEST(ColumnCatalogue, EveryPasswordOfAnOutsideServiceIsSecretAndNothingElse)
{
    // Exactly these three names, in this order.
    EXPECT_EQ(parameters::secretColumnNames(),
              (QStringList{QStringLiteral("SENHA_WS_VISILOG"), QStringLiteral("WEB_SERVICE_SENHA"), QStringLiteral("SENHA_SAFE_TRACE")}));
    // A column added later whose name or caption says password, secret or token must be marked too.
    static const QRegularExpression says(QStringLiteral("SENHA|PASSWORD|PASSWD|SECRET|SEGREDO|TOKEN"),
                                         QRegularExpression::CaseInsensitiveOption);
    for (const Column& c : parameters::columns()) {
        SCOPED_TRACE(c.name.toStdString());
        // The mark must agree with the pattern both ways: a matching name or caption makes a
        // column secret, and a secret column must match.
        EXPECT_EQ(c.secret, says.match(c.name).hasMatch() || says.match(c.caption).hasMatch());
        if (c.secret) {
            // Secret columns are plain text columns on the Integração tab.
            EXPECT_EQ(c.kind, ColumnKind::Text);
            EXPECT_EQ(c.tab, u("Integração"));
        }
    }
}

TEST(ColumnCatalogue, SpotChecksAcrossTheAreas)
{
    struct Case {
        const char* name;
        ColumnKind kind;
        const char* caption;
        const char* tab;
        std::vector<const char*> group;
    };
    // Captions and group paths are compared exactly, inner quotes and spaces included, such as the
    // double space in "Devolução  Entrada Suprimentos" and the spaces around " Fundeinfra ". The
    // last two columns have no caption, tab or group.
    const Case cases[] = {
        {"CONDICAO_DESCONTO", ColumnKind::Code, "Condição Desconto", "Parâmetros Gerais", {}},
        {"MODELO_IMPRESSAO_PEDIDO", ColumnKind::Code, "Modelo Impressão (Desktop)", "Pedido", {}},
        {"EMITIR_ALERTA_PEDIDO_PENDENTE", ColumnKind::Flag, "Emitir Alerta de Pedidos \"Pendentes\" digitados nos dias Anteriores", "Pedido", {}},
        {"PERMITE_DESCONTO", ColumnKind::Flag, "Permite Desconto", "Pedido",
         {"Tabela de Preço", "Atualização Tabela Filha", "Propagar a atualização dos campos selecionados abaixo nas tabelas filhas:"}},
        {"COTA_ESTOQUE_SEGMENTAR", ColumnKind::Code, "Segmentar Cota", "Estoque", {" Cota de Estoque Comercial ", "Geral"}},
        {"HR_EXECUCAO_JOB_CANCEL_PEDIDO", ColumnKind::DayFraction, "Horário da Execução", "Pedido", {"Cancelamento Pedido"}},
        {"ESPECIE_DEVOLUCAO_ENTRADA", ColumnKind::Text, "Devolução  Entrada Suprimentos", "Faturamento", {"Espécie / Série Notas Fiscais"}},
        {"DADOS_ADICIONAIS_DANFE", ColumnKind::LongText, "Dados Adicionais Danfe", "Faturamento", {"Dados Adicionais Danfe", "Dados Adicionais Danfe"}},
        {"CONTA_CONTABIL_ICMSST_ANT", ColumnKind::Reference, "Conta Contábil", "ICMS", {"Parâmetros para ICMS-ST Antecipado", "Dados do Título a Pagar"}},
        {"VALIDAR_FRETE_PREV_REALIZADO", ColumnKind::Flag, "Validar Valor Frete Previsto x Frete Realizado (CT-e´s)", "Frete", {"Fechamento Frete de Venda"}},
        {"TARA_RECEPCAO", ColumnKind::Flag, "Utiliza Tara na Recepção", "Recepção de Produtos", {"Geral"}},
        {"MONTAR_PALLET_DEVOLUCAO", ColumnKind::Code, "", "Recepção de Produtos", {"Devolução Entrada Física"}},
        {"NUMERO_JOB_INADIMPLENCIA", ColumnKind::Reference, "ID Job", "Crédito e Cobrança", {"Bloqueio / Desbloqueio Cliente", " Serviço "}},
        {"TIPO_MONITORAMENTO", ColumnKind::Code, "Tipo Monitoramento", "Integração", {"Sistema Monitoramento", "Ravex 1.0"}},
        {"CONTA_CONTABIL_FUNDEINFRA", ColumnKind::Number, "Conta Contábil", "Faturamento", {" Fundeinfra "}},
        {"ALMOXARIFADO_LABEL_10", ColumnKind::Text, "", "", {}},
        {"CONSULTAR_SEFAZ_OC_ORIGINACAO", ColumnKind::Flag, "", "", {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // ASSERT_NE returns from the whole test, so a name that is not found skips every later
        // case and check.
        const Column* c = parameters::findColumn(u(k.name));
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->kind, k.kind);
        EXPECT_EQ(c->caption, u(k.caption));
        EXPECT_EQ(c->tab, u(k.tab));
        QStringList group;
        for (const char* g : k.group) group << u(g);
        EXPECT_EQ(c->group, group);
    }

    const Column* modelo = parameters::findColumn(QStringLiteral("MODELO_IMPRESSAO_PEDIDO"));
    // Code captions keep their inner quotes and spaces.
    EXPECT_EQ(codeCaption(*modelo, QStringLiteral("A")), u("Modelo \"A\""));
    EXPECT_EQ(codeCaption(*modelo, QStringLiteral("B")), u("Modelo \" B \""));
    EXPECT_EQ(modelo->type, SqlType::varchar(1));

    const Column* monitoramento = parameters::findColumn(QStringLiteral("TIPO_MONITORAMENTO"));
    // Five monitoring types, stored in varchar(3).
    EXPECT_EQ(monitoramento->codes.size(), 5);
    EXPECT_EQ(codeCaption(*monitoramento, QStringLiteral("TRF")), u("Transfência"));
    EXPECT_EQ(monitoramento->type, SqlType::varchar(3));

    const Column* modo = parameters::findColumn(QStringLiteral("MODO_ESTOQUE_COMERCIAL"));
    // A numeric code list: its values are digits and the column is number(2).
    EXPECT_EQ(codeCaption(*modo, QStringLiteral("2")), u("Submeter Aprovação"));
    EXPECT_EQ(modo->type, SqlType::number(2));

    // Value-only lists show the value itself.
    const Column* casas = parameters::findColumn(QStringLiteral("CASA_DECIMAL_QUANTIDADE_NFE"));
    EXPECT_EQ(casas->codes.size(), 6);
    EXPECT_EQ(codeCaption(*casas, QStringLiteral("5")), QStringLiteral("5"));

    // The two billing-grid entries that used to share 3 are told apart.
    const Column* tipoNota = parameters::findColumn(QStringLiteral("IMPRIME_TIPO_NOTA"));
    // The values 3 and 0 have distinct captions.
    EXPECT_EQ(codeCaption(*tipoNota, QStringLiteral("3")), QStringLiteral("Ambas"));
    EXPECT_EQ(codeCaption(*tipoNota, QStringLiteral("0")), QStringLiteral("Branco"));

    const Column* tara = parameters::findColumn(QStringLiteral("TARA_RECEPCAO"));
    // P is stored when checked, B when not.
    EXPECT_EQ(tara->checkedValue, QStringLiteral("P"));
    EXPECT_EQ(tara->uncheckedValue, QStringLiteral("B"));
    EXPECT_EQ(tara->type, SqlType::varchar(1));

    const Column* conta = parameters::findColumn(QStringLiteral("CONTA_CONTABIL_ICMSST_ANT"));
    // The reference reads KORVA_FIS.CONTA_CONTABIL by CODIGO_CONTA_CONTABIL; CONTA is its code
    // entry, and NOME_CONTA_ICMS_ANT shows DESCRICAO.
    EXPECT_EQ(conta->lookup->table, QStringLiteral("KORVA_FIS.CONTA_CONTABIL"));
    EXPECT_EQ(conta->lookup->keyColumn, QStringLiteral("CODIGO_CONTA_CONTABIL"));
    EXPECT_EQ(conta->lookup->codeEntry, QStringLiteral("CONTA"));
    EXPECT_EQ(findDescription(*conta, QStringLiteral("NOME_CONTA_ICMS_ANT"))->sourceColumn, QStringLiteral("DESCRICAO"));

    const Column* carrier = parameters::findColumn(QStringLiteral("SEQUENCIAL_TRANSPORTADORA"));
    EXPECT_EQ(carrier->lookup->table, QStringLiteral("KORVA_VEN.TRANSPORTADORA"));
    EXPECT_EQ(findDescription(*carrier, QStringLiteral("RAZAO_SOCIAL_TRANSPORTADORA"))->sourceColumn, QStringLiteral("RAZAO_SOCIAL"));
    // A reference may have no code entry.
    EXPECT_TRUE(carrier->lookup->codeEntry.isEmpty());

    const Column* tipoCliente = parameters::findColumn(QStringLiteral("SEQUENCIAL_TIPO_CLIENTE"));
    ASSERT_EQ(tipoCliente->lookup->descriptions.size(), 3);
    EXPECT_EQ(tipoCliente->lookup->codeEntry, QStringLiteral("CODIGO_TIPO_CLIENTE"));
    EXPECT_EQ(findDescription(*tipoCliente, QStringLiteral("DETALHE_TIPO_CLIENTE"))->sourceColumn, QStringLiteral("DETALHES"));

    const Column* job = parameters::findColumn(QStringLiteral("NUMERO_JOB_INADIMPLENCIA"));
    // Job numbers look up DBA_JOBS by JOB and show NEXT_DATE under the alias
    // DESC_PROXIMA_EXEC_INADIMPLE.
    EXPECT_EQ(job->lookup->table, QStringLiteral("DBA_JOBS"));
    EXPECT_EQ(job->lookup->keyColumn, QStringLiteral("JOB"));
    EXPECT_EQ(findDescription(*job, QStringLiteral("DESC_PROXIMA_EXEC_INADIMPLE"))->sourceColumn, QStringLiteral("NEXT_DATE"));

    const Column* hour = parameters::findColumn(QStringLiteral("HR_EXECUCAO_JOB_CANCEL_PEDIDO"));
    // The note is free text kept on the column and compared exactly.
    EXPECT_EQ(hour->note, QStringLiteral("edited as HH:MM in DESC_HR_EXECUCAO_CANCEL_PED"));

    const Column* canal = parameters::findColumn(QStringLiteral("ID_CANAL_VENDAS"));
    EXPECT_EQ(canal->note, QStringLiteral("set by the search button beside DESCRICAO_CANAL_VENDAS"));
    EXPECT_TRUE(canal->lookup->codeEntry.isEmpty());

    // A column that, by its note, no editor control shows or changes still carries a caption and a
    // lookup description.
    const Column* slot = parameters::findColumn(QStringLiteral("ALMOXARIFADO_PRODUTO_10"));
    EXPECT_EQ(slot->caption, QStringLiteral("Coluna 10"));
    EXPECT_TRUE(slot->note.startsWith(QStringLiteral("no control of the editor shows or changes it")));
    EXPECT_NE(findDescription(*slot, QStringLiteral("CODIGO_ALMOX_PRODUTO_10")), nullptr);
}
