/*
 * Supplies the search setups of the receiving tab's code fields and the exit checks that test a
 * typed code against its table. The lookup list is a function-local static of LookupInstance
 * entries, three of them made by layout() for label layouts. Each check reads the edited row,
 * queries the database and writes descriptions or ids back with setRowValue. On refusal it shows a
 * message, blanks the dependent columns and throws platform::data::Abort. checkSector and
 * checkBlockingReason do nothing unless the row is in Edit or Insert.
 */
#include "editor/logistics/recepcao/RecepcaoLookups.h"

#include "platform/data/Errors.h"
#include "platform/data/Query.h"
#include "platform/data/Text.h"
#include "platform/ui/Dialogs.h"
#include "session/DatabaseRoutines.h"

namespace editor {

using platform::data::Query;
using platform::data::u;

namespace {

// Shared by the three layout lookups; the search offers only active layouts, while checkLayout
// separately refuses an inactive one typed by hand.
const QString kLayoutSearch = u("SELECT id_layout_exp \"Código\", descricao \"Descrição\"\n"
                                "  FROM KORVA_VEN.LAYOUT_EXP\n"
                                " WHERE ativo = 1");

// Preset comparisons of the search dialog.
constexpr int kStartsWith = 1;
constexpr int kContains = 3;

// Builds one layout lookup that searches kLayoutSearch with field 2 and kStartsWith preset,
// resolves the code by ID_LAYOUT_EXP and copies the found DESCRICAO into the description column;
// the pair order in writes is row column first, table column second.
LookupInstance layout(const char* column, const char* description)
{
    return {.codeColumn = QString::fromLatin1(column),
            .searchSql = kLayoutSearch,
            .defaultField = 2,
            .defaultOperator = kStartsWith,
            .table = QStringLiteral("KORVA_VEN.LAYOUT_EXP"),
            .keyColumn = QStringLiteral("ID_LAYOUT_EXP"),
            .writes = {{QString::fromLatin1(description), QStringLiteral("DESCRICAO")}},
            .clearWhenEmpty = true};
}

// Only Edit and Insert count, so the sector and blocking-reason checks stay silent while the row
// is just being browsed.
bool editing(const Query& row)
{
    return row.state() == platform::data::DataSetState::Edit || row.state() == platform::data::DataSetState::Insert;
}

// Null, empty and whitespace-only values all count as no code: "  " gives true, "0" gives false.
bool blank(const QVariant& v)
{
    return v.isNull() || v.toString().trimmed().isEmpty();
}

// Never returns: it warns, clears each listed column and throws Abort, so callers need no else
// branch after a call.
void refuse(Query& row, const QString& message, std::initializer_list<const char*> cleared)
{
    platform::ui::showWarning(message);
    // Cleared before the throw, so the description and id do not keep values taken from a code
    // that is now refused.
    for (const char* column : cleared) setRowValue(row, QString::fromLatin1(column), QVariant());
    throw platform::data::Abort();
}

}  // namespace

// Built once on first call. The default warehouse search carries a {EMPRESA} filter, matching
// checkDefaultWarehouse's company filter, while the returns warehouse search has none. The sector
// and blocking-reason entries write both a description and an id, and checkSector and
// checkBlockingReason clear both of them when the code is blank.
const QVector<LookupInstance>& recepcaoLookups()
{
    static const QVector<LookupInstance> instances = {
        layout("ID_LAYOUT_TESTEIRA_RECEPCAO", "DESCRICAO_LAYOUT_TST_RECEPCAO"),
        layout("ID_LAYOUT_TENDAL_RECEPCAO", "DESCRICAO_LAYOUT_TND_RECEPCAO"),
        layout("ID_LAYOUT_ETIQUETA_LOTE_RECEP", "DESC_LAYOUT_ETQ_LOTE_RECEP"),

        {.codeColumn = QStringLiteral("ALMOXARIFADO_PADRAO_RECEPCAO"),
         .searchSql = u("SELECT codigo_almoxarifado \"Código\", nome \"Almoxarifado\"\n"
                        "  FROM KORVA_MAT.V_ALMOXARIFADO\n"
                        " WHERE codigo_empresa = {EMPRESA}"),
         .defaultField = 2,
         .defaultOperator = kStartsWith,
         .table = QStringLiteral("KORVA_MAT.V_ALMOXARIFADO"),
         .keyColumn = QStringLiteral("CODIGO_ALMOXARIFADO"),
         .writes = {{QStringLiteral("DESCRICAO_ALMOX_DEFAULT"), QStringLiteral("NOME")}},
         .clearWhenEmpty = true},

        {.codeColumn = QStringLiteral("ALMOXARIFADO_DEVOLUCAO"),
         .searchSql = u("SELECT codigo_almoxarifado \"Código\", nome \"Almoxarifado\"\n"
                        "  FROM KORVA_MAT.V_ALMOXARIFADO"),
         .defaultField = 2,
         .defaultOperator = kStartsWith,
         .table = QStringLiteral("KORVA_MAT.V_ALMOXARIFADO"),
         .keyColumn = QStringLiteral("CODIGO_ALMOXARIFADO"),
         .writes = {{QStringLiteral("NOME_ALMOXARIFADO_DEVOLUCAO"), QStringLiteral("NOME")}},
         .clearWhenEmpty = true,
         .notFoundMessage = u("Atenção! Almoxarifado não cadastrado ou inativo no sistema! ")},

        {.codeColumn = QStringLiteral("CODIGO_SETOR"),
         .searchSql = u("SELECT CODIGO_SETOR \"Código\", DESCRICAO \"Descrição\"\n"
                        "  FROM KORVA_PCP.SETOR_INDUSTRIA\n"
                        " WHERE ATIVO = 1\n"
                        " ORDER BY CODIGO_SETOR"),
         .defaultField = 2,
         .defaultOperator = kContains,
         .table = QStringLiteral("KORVA_PCP.SETOR_INDUSTRIA"),
         .keyColumn = QStringLiteral("CODIGO_SETOR"),
         .writes = {{QStringLiteral("DESCRICAO_SETOR"), QStringLiteral("DESCRICAO")},
                    {QStringLiteral("ID_SETOR_INDUSTRIA"), QStringLiteral("ID_SETOR_INDUSTRIA")}}},

        {.codeColumn = QStringLiteral("CODIGO_MOTIVO_BLOQUEIO"),
         .searchSql = u("SELECT CODIGO_MOTIVO_BLOQUEIO \"Código\", DESCRICAO \"Descrição\"\n"
                        "  FROM KORVA_PCP.MOTIVO_BLOQUEIO\n"
                        " WHERE ATIVO = 1\n"
                        "   AND TIPO = 'B'\n"
                        " ORDER BY CODIGO_MOTIVO_BLOQUEIO"),
         .defaultField = 2,
         .defaultOperator = kContains,
         .table = QStringLiteral("KORVA_PCP.MOTIVO_BLOQUEIO"),
         .keyColumn = QStringLiteral("CODIGO_MOTIVO_BLOQUEIO"),
         .writes = {{QStringLiteral("DESCRICAO_MOTIVO"), QStringLiteral("DESCRICAO")},
                    {QStringLiteral("ID_MOTIVO_BLOQUEIO"), QStringLiteral("ID_MOTIVO_BLOQUEIO")}}},
    };
    return instances;
}

// The pallet number comes first. Type 'M' reads Misto and any other type Normal; a situation other
// than I, E or C yields null. TO_CHAR with '00000000' gives " 00001234" for 1234, and TRIM drops
// the sign space, giving "00001234 - " plus the order description. The LEFT JOIN keeps pallets
// with no sales order, and the box count is a correlated count of LOTE_ENTRADA rows.
QString palletSearchSql()
{
    return u("SELECT P.ID_PALLET \"N° Pallet\",\n"
             "       CASE WHEN P.TIPO_PALLET = 'M' THEN 'Misto' ELSE 'Normal' END \"Tipo Pallet\",\n"
             "       CASE P.SITUACAO WHEN 'I' THEN 'IMCOMPLETO' WHEN 'E' THEN 'ENCERRADO' WHEN 'C' THEN 'COMPLETO' END \"Situação\",\n"
             "       TRIM(TO_CHAR(OV.ID_ORDEM_VENDA, '00000000')) || ' - ' || OV.DESCRICAO \"Ordem Venda\",\n"
             "       (SELECT COUNT(*) FROM KORVA_PCP.LOTE_ENTRADA L WHERE L.ID_PALLET = P.ID_PALLET) \"Qtd Caixas Palletizadas\"\n"
             "  FROM KORVA_PCP.PALLET P\n"
             "  LEFT JOIN KORVA_VEN.ORDEM_VENDA OV ON OV.ID_ORDEM_VENDA = P.ID_ORDEM_VENDA\n"
             " ORDER BY P.SITUACAO");
}

// A blank code clears the description and is accepted. Otherwise DESCRICAO is looked up by
// ID_LAYOUT_EXP: if no row is found the message is "inexistente" and LayoutAtivo is not called; if
// a row is found and LayoutAtivo returns 0 the message is "inativo". On refusal only the
// description is cleared, so the typed code stays in the field.
void checkLayout(Query& row, const QString& codeColumn, const QString& descriptionColumn)
{
    const QVariant code = row.fieldByName(codeColumn).value();
    if (blank(code)) {
        setRowValue(row, descriptionColumn, QVariant());
        return;
    }
    // The trimmed text is used only to build the messages; the lookup itself uses the raw field
    // value.
    const QString typed = row.fieldByName(codeColumn).asString().trimmed();
    const QVariant description =
        session::BuscaValor(QStringLiteral("KORVA_VEN.LAYOUT_EXP"), QStringLiteral("DESCRICAO"), QStringLiteral("ID_LAYOUT_EXP"), code);
    QString message;
    if (description.isNull()) message = u("Layout (") + typed + u(") inexistente! Por favor, verifique!");
    else if (session::LayoutAtivo(row.fieldByName(codeColumn).asFloat()) == 0)
        message = u("O Layout (") + typed + u(") encontra-se inativo! Por favor, verifique! ");
    // An empty message means the layout was found and is active.
    if (message.isEmpty()) {
        setRowValue(row, descriptionColumn, description);
        return;
    }
    platform::ui::showError(message);
    setRowValue(row, descriptionColumn, QVariant());
    throw platform::data::Abort();
}

// Only warns: it never throws and never clears the field, so an unknown pallet number is kept in
// the row.
void checkPallet(Query& row)
{
    const QVariant pallet = row.fieldByName(QStringLiteral("ID_PALLET_RECEPCAO_PRODUTO")).value();
    if (blank(pallet)) return;
    // A non-null ID_PALLET coming back means the pallet exists.
    if (!session::BuscaValor(QStringLiteral("KORVA_PCP.PALLET"), QStringLiteral("ID_PALLET"), QStringLiteral("ID_PALLET"), pallet).isNull())
        return;
    platform::ui::showWarning(u("Pallet informado \"") + row.fieldByName(QStringLiteral("ID_PALLET_RECEPCAO_PRODUTO")).asString()
                                  + u("\" não encontrado!"),
                              u(".:: Advertência ::."));
}

// Filters by the code and by the row's CODIGO_EMPRESA, so a warehouse that belongs only to another
// company is refused just like an unknown one. Unlike checkLayout, a refusal clears the code as
// well as the description.
void checkDefaultWarehouse(Query& row)
{
    const QVariant warehouse = row.fieldByName(QStringLiteral("ALMOXARIFADO_PADRAO_RECEPCAO")).value();
    if (blank(warehouse)) {
        setRowValue(row, QStringLiteral("DESCRICAO_ALMOX_DEFAULT"), QVariant());
        return;
    }
    Query q(row.connection());
    q.setSql(QStringLiteral("SELECT nome FROM KORVA_MAT.V_ALMOXARIFADO\n"
                            " WHERE codigo_almoxarifado = :codigo_almoxarifado\n"
                            "   AND codigo_empresa = :codigo_empresa"));
    q.paramByName(QStringLiteral("codigo_almoxarifado")).setValue(warehouse);
    // The company code is bound as a float taken from the row.
    q.paramByName(QStringLiteral("codigo_empresa")).setAsFloat(row.fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat());
    q.open();
    if (q.isEmpty()) {
        platform::ui::showError(u("Atenção! Almoxarifado não cadastrado ou inativo no sistema! "));
        setRowValue(row, QStringLiteral("ALMOXARIFADO_PADRAO_RECEPCAO"), QVariant());
        setRowValue(row, QStringLiteral("DESCRICAO_ALMOX_DEFAULT"), QVariant());
        throw platform::data::Abort();
    }
    setRowValue(row, QStringLiteral("DESCRICAO_ALMOX_DEFAULT"), q.fieldByName(QStringLiteral("nome")).value());
}

// Runs only while editing. A blank code clears the description and the id. The query finds the
// sector whatever its ATIVO value, so an unknown sector and an inactive one get different
// messages. A refusal clears both written columns.
void checkSector(Query& row)
{
    if (!editing(row)) return;
    const QVariant code = row.fieldByName(QStringLiteral("CODIGO_SETOR")).value();
    if (blank(code)) {
        setRowValue(row, QStringLiteral("DESCRICAO_SETOR"), QVariant());
        setRowValue(row, QStringLiteral("ID_SETOR_INDUSTRIA"), QVariant());
        return;
    }
    Query q(row.connection());
    // COALESCE makes a null ATIVO read as 0, so such a sector is refused as inactive.
    q.setSql(QStringLiteral("SELECT CODIGO_SETOR, DESCRICAO, ID_SETOR_INDUSTRIA, COALESCE(ATIVO, 0) ATIVO\n"
                            "  FROM KORVA_PCP.SETOR_INDUSTRIA\n"
                            " WHERE CODIGO_SETOR = :CODIGO_SETOR"));
    q.paramByName(QStringLiteral("CODIGO_SETOR")).setValue(code);
    q.open();
    // refuse throws, so the lines below run only for a sector that was found.
    if (q.isEmpty()) refuse(row, u("Setor Responsável inválido ou não cadastrado."), {"DESCRICAO_SETOR", "ID_SETOR_INDUSTRIA"});
    const QString description = q.fieldByName(QStringLiteral("DESCRICAO")).asString();
    if (q.fieldByName(QStringLiteral("ATIVO")).asFloat() == 0)
        refuse(row, u("Setor Responsável ") + description + u(" inativo no sistema."), {"DESCRICAO_SETOR", "ID_SETOR_INDUSTRIA"});
    setRowValue(row, QStringLiteral("DESCRICAO_SETOR"), description);
    setRowValue(row, QStringLiteral("ID_SETOR_INDUSTRIA"), q.fieldByName(QStringLiteral("ID_SETOR_INDUSTRIA")).value());
}

// Checks in order: found, active, type 'B'. For example, an active reason whose TIPO is not 'B'
// gets the third message. The search list already filters to TIPO 'B', so the type test catches
// codes typed by hand.
void checkBlockingReason(Query& row)
{
    if (!editing(row)) return;
    const QVariant code = row.fieldByName(QStringLiteral("CODIGO_MOTIVO_BLOQUEIO")).value();
    if (blank(code)) {
        setRowValue(row, QStringLiteral("DESCRICAO_MOTIVO"), QVariant());
        setRowValue(row, QStringLiteral("ID_MOTIVO_BLOQUEIO"), QVariant());
        return;
    }
    Query q(row.connection());
    q.setSql(QStringLiteral("SELECT ID_MOTIVO_BLOQUEIO, DESCRICAO, TIPO, COALESCE(ATIVO, 0) ATIVO\n"
                            "  FROM KORVA_PCP.MOTIVO_BLOQUEIO\n"
                            " WHERE CODIGO_MOTIVO_BLOQUEIO = :CODIGO_MOTIVO_BLOQUEIO"));
    q.paramByName(QStringLiteral("CODIGO_MOTIVO_BLOQUEIO")).setValue(code);
    q.open();
    if (q.isEmpty()) refuse(row, u("Motivo Bloqueio inválido ou não cadastrado."), {"DESCRICAO_MOTIVO", "ID_MOTIVO_BLOQUEIO"});
    const QString description = q.fieldByName(QStringLiteral("DESCRICAO")).asString();
    if (q.fieldByName(QStringLiteral("ATIVO")).asFloat() == 0)
        refuse(row, u("Motivo Bloqueio ") + description + u(" inativo no sistema."), {"DESCRICAO_MOTIVO", "ID_MOTIVO_BLOQUEIO"});
    if (q.fieldByName(QStringLiteral("TIPO")).asString() != QLatin1String("B"))
        refuse(row, u("Motivo Bloqueio ") + description + u(" não é do tipo de Bloqueio."), {"DESCRICAO_MOTIVO", "ID_MOTIVO_BLOQUEIO"});
    setRowValue(row, QStringLiteral("DESCRICAO_MOTIVO"), description);
    setRowValue(row, QStringLiteral("ID_MOTIVO_BLOQUEIO"), q.fieldByName(QStringLiteral("ID_MOTIVO_BLOQUEIO")).value());
}

}  // namespace editor
