/*
 * The Builder keeps the current tab and group as state that every later declaration copies into
 * the column it appends. So tab() and group() must come before the columns they cover, and they
 * stay in force until the next call. Each declaration goes through add(), which appends a Column
 * and returns it so the caller can set the fields of its kind. The LookupTable constants give
 * reference() the table, the key column and the column's type. take() hands the whole vector over
 * once all areas have declared.
 */
#pragma once
// The builder the catalogue's areas declare their columns on, in the order of the
// editor's tabs. It derives the flag values, the code types and the look-up key types
// so that each line only states what is particular to its column. Only the catalogue's
// own files include this.

#include "parameters/ColumnCatalogue.h"
#include "platform/data/Text.h"

#include <algorithm>
#include <initializer_list>
#include <optional>

namespace parameters::catalogue {

using platform::data::SqlType;

// A look-up table of the suite and the type of its key, which is also the
// type of every parameter column that references it.
struct LookupTable {
    const char* table;
    const char* keyColumn;
    SqlType keyType;
};

// One description of a reference, given as record alias then look-up column; reference() copies
// each into a Description.
struct DescriptionItem {
    const char* alias;
    const char* sourceColumn;
};

// One entry of a code list, given as stored value then caption; code() copies each into a
// CodeValue.
struct CodeItem {
    const char* value;
    const char* caption;
};

using platform::data::u;

// Digits only: a small number; otherwise a text as wide as the longest value.
inline SqlType codeType(const QVector<CodeValue>& codes)
{
    // Starts true and turns false at the first non-digit character of any value. An empty list, or
    // values that are all empty strings, therefore give number(2).
    bool digits = true;
    qsizetype width = 1;
    for (const CodeValue& c : codes) {
        // The width is the character count of the longest value; "ABC" and "D" give 3.
        width = std::max(width, c.value.size());
        for (QChar ch : c.value) digits = digits && ch.isDigit();
    }
    // Example: "D" and "C" hold a letter, so the type is varchar(1). "0" to "3" are all digits, so
    // the type is number(2) whatever their length.
    return digits ? SqlType::number(2) : SqlType::varchar(int(width));
}

// Look-up tables referenced by the parameter row.
inline const LookupTable kAlmoxarifado{"KORVA_MAT.ALMOXARIFADO", "CODIGO_ALMOXARIFADO", SqlType::number(8)};
inline const LookupTable kAutoTexto{"KORVA.AUTO_TEXTO", "ID_AUTO_TEXTO", SqlType::number(10)};
inline const LookupTable kCamara{"KORVA_MAT.CAMARA", "ID_CAMARA", SqlType::number(10)};
inline const LookupTable kCanalVendas{"KORVA_VEN.CANAL_VENDAS", "ID_CANAL_VENDAS", SqlType::number(10)};
inline const LookupTable kCategoriaNotaEntrada{"KORVA_MAT.CATEGORIA_NOTA_ENTRADA", "SEQUENCIAL_CATEGORIA_ENTRADA", SqlType::number(10)};
inline const LookupTable kCategoriaPedido{"KORVA_VEN.CATEGORIA_PEDIDO", "SEQUENCIAL_CATEGORIA_PEDIDO", SqlType::number(10)};
inline const LookupTable kCategoriaViagem{"KORVA_FRO.CATEGORIA_VIAGEM", "ID_CATEGORIA_VIAGEM", SqlType::number(10)};
inline const LookupTable kClienteFuncionarios{"KORVA_FIN.CLIENTE_FUNCIONARIOS", "ID_CLIENTE_FUNCIONARIOS", SqlType::number(10)};
inline const LookupTable kClienteMetragem{"KORVA_FIN.CLIENTE_METRAGEM", "ID_CLIENTE_METRAGEM", SqlType::number(10)};
inline const LookupTable kClienteNiveis{"KORVA_FIN.CLIENTE_NIVEIS", "ID_CLIENTE_NIVEIS", SqlType::number(10)};
inline const LookupTable kClienteTamanho{"KORVA_FIN.CLIENTE_TAMANHO", "ID_CLIENTE_TAMANHO", SqlType::number(10)};
inline const LookupTable kCondicaoPagamento{"KORVA_VEN.CONDICAO_PAGAMENTO", "SEQUENCIAL_CONDICAO_PAGAMENTO", SqlType::number(10)};
// This entry and the next both name KORVA_FIS.CONTA_CONTABIL. This one is keyed by
// CODIGO_CONTA_CONTABIL as number(10), the next by CONTA as number(15). The chosen entry fixes
// both the compared column and the referencing column's type.
inline const LookupTable kContaContabil{"KORVA_FIS.CONTA_CONTABIL", "CODIGO_CONTA_CONTABIL", SqlType::number(10)};
inline const LookupTable kContaContabilPorConta{"KORVA_FIS.CONTA_CONTABIL", "CONTA", SqlType::number(15)};
inline const LookupTable kContaCorrente{"KORVA_FIN.CONTA_CORRENTE", "SEQUENCIAL_CONTA_CORRENTE", SqlType::number(10)};
inline const LookupTable kDestinoRecepcao{"KORVA_VEN.DESTINO_RECEPCAO_PRODUTO", "ID_DESTINO_RECEPCAO_PRODUTO", SqlType::number(10)};
inline const LookupTable kEmpenho{"KORVA_GER.EMPENHO", "CODIGO_EMPENHO", SqlType::number(8)};
// Its key type, number(8), is the same one key() gives CODIGO_EMPRESA.
inline const LookupTable kEmpresa{"KORVA_FIS.EMPRESA", "CODIGO_EMPRESA", SqlType::number(8)};
inline const LookupTable kEntidade{"KORVA_VEN.ENTIDADE", "ID_ENTIDADE", SqlType::number(10)};
inline const LookupTable kEspecieCobranca{"KORVA_FIN.ESPECIE_COBRANCA", "ID_ESPECIE_COBRANCA", SqlType::number(10)};
inline const LookupTable kEspecieComissao{"KORVA_FIN.ESPECIE_COMISSAO", "SEQUENCIAL_ESPECIE_COMISSAO", SqlType::number(10)};
inline const LookupTable kEspecieTitulo{"KORVA_FIN.ESPECIE_TITULO", "SEQUENCIAL_ESPECIE_TITULO", SqlType::number(10)};
inline const LookupTable kFornecedor{"KORVA_MAT.FORNECEDOR", "CODIGO_FORNECEDOR", SqlType::number(8)};
inline const LookupTable kIndice{"KORVA_FIN.INDICE", "CODIGO_INDICE", SqlType::number(8)};
inline const LookupTable kInstrucaoCobranca{"KORVA_FIN.INSTRUCAO_COBRANCA", "CODIGO_INSTRUCAO_COBRANCA", SqlType::number(8)};
inline const LookupTable kIntegracaoApi{"KORVA_MAT.INTEGRACAO_API", "ID_INTEGRACAO_API", SqlType::number(10)};
// The only look-up named without a schema prefix.
inline const LookupTable kJobs{"DBA_JOBS", "JOB", SqlType::number(10)};
inline const LookupTable kLayoutExp{"KORVA_VEN.LAYOUT_EXP", "ID_LAYOUT_EXP", SqlType::number(10)};
inline const LookupTable kModeloDocumento{"KORVA.MODELO_DOCUMENTO", "ID_MODELO_DOCUMENTO", SqlType::number(10)};
inline const LookupTable kMotivoBloqueio{"KORVA_PCP.MOTIVO_BLOQUEIO", "ID_MOTIVO_BLOQUEIO", SqlType::number(10)};
inline const LookupTable kNaturezaOperacao{"KORVA_MAT.NATUREZA_OPERACAO", "CODIGO_NATUREZA_OPERACAO", SqlType::number(8)};
inline const LookupTable kObjetoCusto{"KORVA_GER.OBJETO_CUSTO", "CODIGO_OBJETO_CUSTO", SqlType::number(8)};
inline const LookupTable kOcorrenciaPagar{"KORVA_FIN.OCORRENCIA_PAGAR", "ID_OCORRENCIA_PAGAR", SqlType::number(10)};
inline const LookupTable kPublicoVendas{"KORVA_VEN.PUBLICO_VENDAS", "ID_PUBLICO_VENDAS", SqlType::number(10)};
inline const LookupTable kRegiaoVenda{"KORVA_FIN.REGIAO_VENDA", "SEQUENCIAL_REGIAO_VENDA", SqlType::number(10)};
inline const LookupTable kRepresentante{"KORVA_FIN.REPRESENTANTE", "CODIGO_REPRESENTANTE", SqlType::number(8)};
inline const LookupTable kSetorIndustria{"KORVA_PCP.SETOR_INDUSTRIA", "ID_SETOR_INDUSTRIA", SqlType::number(10)};
inline const LookupTable kSituacaoCliente{"KORVA_FIN.SITUACAO_CLIENTE", "SEQUENCIAL_SITUACAO_CLIENTE", SqlType::number(10)};
inline const LookupTable kTabelaPreco{"KORVA_VEN.TABELA_PRECO", "SEQUENCIAL_TABELA_PRECO", SqlType::number(10)};
inline const LookupTable kTipoAtendimento{"KORVA_VEN.TIPO_ATENDIMENTO", "ID_TIPO_ATENDIMENTO", SqlType::number(10)};
inline const LookupTable kTipoBaixa{"KORVA_FIN.TIPO_BAIXA", "CODIGO_TIPO_BAIXA", SqlType::number(8)};
inline const LookupTable kTipoCadastro{"KORVA_FIN.TIPO_CADASTRO", "ID_TIPO_CADASTRO", SqlType::number(10)};
inline const LookupTable kTipoCliente{"KORVA_FIN.TIPO_CLIENTE", "SEQUENCIAL_TIPO_CLIENTE", SqlType::number(10)};
inline const LookupTable kTipoDespesa{"KORVA_FRO.TIPO_DESPESA", "SEQUENCIAL_TIPO_DESPESA", SqlType::number(10)};
inline const LookupTable kTipoImposto{"KORVA_FIS.TIPO_IMPOSTO", "CODIGO_TIPO_IMPOSTO", SqlType::number(8)};
inline const LookupTable kTipoMovimentacao{"KORVA_MAT.TIPO_MOVIMENTACAO", "CODIGO_TIPO_MOVIMENTACAO", SqlType::number(8)};
inline const LookupTable kTransportadora{"KORVA_VEN.TRANSPORTADORA", "SEQUENCIAL_TRANSPORTADORA", SqlType::number(10)};

class Builder {
public:
    // Applies to every column added after it, until the next call. An empty caption leaves the
    // columns outside every tab.
    void tab(const char* caption) { tab_ = u(caption); }

    // Replaces the whole panel path rather than adding to it. An empty list puts the following
    // columns at the tab's top level.
    void group(std::initializer_list<const char*> names)
    {
        group_.clear();
        for (const char* n : names) group_ << u(n);
    }

    // The key is always number(8), and its Identity rule keeps it out of copies between companies.
    void key(const char* name, const char* caption, const char* note)
    {
        add(name, ColumnKind::Key, caption, SqlType::number(8), note).copy = CopyRule::Identity;
    }

    // The column declared last belongs to its company: copies between companies leave it out.
    void notCopied(CopyRule why) { columns_.last().copy = why; }

    // Stored as number(1) holding "1" when on and "0" when off.
    void flag(const char* name, const char* caption, const char* note = nullptr)
    {
        Column& c = add(name, ColumnKind::Flag, caption, SqlType::number(1), note);
        c.checkedValue = QStringLiteral("1");
        c.uncheckedValue = QStringLiteral("0");
    }

    // A check box that stores letters instead of 1 and 0.
    void textFlag(const char* name, const char* caption, const char* on, const char* off)
    {
        // The column is varchar(1), so on and off are single letters such as "P" and "B". No note
        // can be given.
        Column& c = add(name, ColumnKind::Flag, caption, SqlType::varchar(1), nullptr);
        c.checkedValue = u(on);
        c.uncheckedValue = u(off);
    }

    // An explicit type overrides the one codeType() would derive from the values.
    void code(const char* name, const char* caption, std::initializer_list<CodeItem> codes,
              std::optional<SqlType> type = std::nullopt, const char* note = nullptr)
    {
        QVector<CodeValue> values;
        for (const CodeItem& cs : codes) values.push_back({u(cs.value), u(cs.caption)});
        // The values are converted before add() so that codeType() can size the column from them.
        // They are then stored on the column it returns.
        Column& c = add(name, ColumnKind::Code, caption, type ? *type : codeType(values), note);
        c.codes = values;
    }

    // The column takes its SQL type from the table's keyType, so it always matches the key it is
    // compared with. codeEntry should name one of the given aliases, e.g. NUMERO_TABELA.
    void reference(const char* name, const char* caption, const LookupTable& table,
                   std::initializer_list<DescriptionItem> descriptions, const char* codeEntry = nullptr,
                   const char* note = nullptr)
    {
        Lookup l;
        l.table = u(table.table);
        l.keyColumn = u(table.keyColumn);
        for (const DescriptionItem& d : descriptions) l.descriptions.push_back({u(d.alias), u(d.sourceColumn)});
        l.codeEntry = u(codeEntry);
        // The lookup is assembled first and then assigned through the reference add() returns,
        // before any other push_back can move the vector.
        Column& c = add(name, ColumnKind::Reference, caption, table.keyType, note);
        c.lookup = l;
    }

    void number(const char* name, const char* caption, SqlType type, const char* note = nullptr)
    {
        add(name, ColumnKind::Number, caption, type, note);
    }

    void text(const char* name, const char* caption, int width, const char* note = nullptr)
    {
        add(name, ColumnKind::Text, caption, SqlType::varchar(width), note);
    }

    // A password or token of an outside service, stored as typed.
    void secretText(const char* name, const char* caption, int width)
    {
        // Sets the secret mark on a plain Text column of the given width. It has no note.
        add(name, ColumnKind::Text, caption, SqlType::varchar(width), nullptr).secret = true;
    }

    void longText(const char* name, const char* caption) { add(name, ColumnKind::LongText, caption, SqlType::longText(), nullptr); }
    void date(const char* name, const char* caption) { add(name, ColumnKind::Date, caption, SqlType::date(), nullptr); }
    // Stored in the same date type as date(); only the kind tells the two apart.
    void time(const char* name, const char* caption) { add(name, ColumnKind::Time, caption, SqlType::date(), nullptr); }

    // An hour held as a fraction of a day. A job's hour is edited as HH:MM through its
    // text column; any other is edited as a time.
    void dayFraction(const char* name, const char* caption, const char* hourText = nullptr)
    {
        // number(20, 10) holds the hour as a fraction of a day; 12:00 is 0.5 and 06:00 is 0.25.
        Column& c = add(name, ColumnKind::DayFraction, caption, SqlType::number(20, 10), nullptr);
        // Without a hour-text column, hourText and the note both stay empty.
        if (!hourText) return;
        c.hourText = u(hourText);
        // Overwrites the note; e.g. DESC_HR_EXECUCAO_CANCEL_PED gives "edited as HH:MM in
        // DESC_HR_EXECUCAO_CANCEL_PED".
        c.note = QStringLiteral("edited as HH:MM in ") + c.hourText;
    }

    // Moves the columns out, so it is called once, after every area has declared.
    QVector<Column> take() { return std::move(columns_); }

private:
    // Returns columns_.last() by reference. A later push_back may reallocate the vector, so
    // callers set their fields at once and never keep the reference.
    Column& add(const char* name, ColumnKind kind, const char* caption, SqlType type, const char* note)
    {
        Column c;
        c.name = u(name);
        c.kind = kind;
        c.caption = u(caption);
        c.type = type;
        // The current tab and group are copied by value, so later tab() or group() calls leave
        // earlier columns unchanged.
        c.tab = tab_;
        c.group = group_;
        c.note = u(note);
        columns_.push_back(std::move(c));
        return columns_.last();
    }

    // The state carried from one declaration to the next.
    QString tab_;
    QStringList group_;
    QVector<Column> columns_;
};

// The areas, each a file of its own, called in this order.
void declareGeneralColumns(Builder& b);    // the key, general parameters, stock, order
// The general area declares the key before anything else, which puts CODIGO_EMPRESA first in the
// catalogue.
void declareBillingColumns(Builder& b);    // billing, ICMS
void declareLogisticsColumns(Builder& b);  // freight, shipping, product receiving
void declareCreditColumns(Builder& b);     // credit and collection, sanitary inspection certificate, returns, integration
void declareColumnsWithoutControl(Builder& b);  // columns no tab edits

}  // namespace parameters::catalogue
