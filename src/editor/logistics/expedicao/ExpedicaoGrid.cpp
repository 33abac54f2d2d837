// The shipping grid cxDBVerticalGrid1 of the "Expedição" tab: its categories and rows in
// the screen's order, each row named after the column it edits.

#include "editor/logistics/expedicao/TabExpedicao.h"

#include "editor/shell/PageBuilder.h"
#include "editor/shell/TabHost.h"
#include "framework/C_Global_FormXE.h"
#include "parameters/ColumnCatalogue.h"
#include "platform/data/DataSource.h"
#include "platform/data/Text.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/PropertyGrid.h"

#include <QToolButton>

namespace editor {

using platform::data::u;
using platform::ui::PropertyRow;

namespace {

// Chooses how buildGrid makes a row. Switch makes a check row, Radio a radio row from the
// catalogue's codes, and Number and Text both a plain text row. Whole makes a spin row limited to
// 0..99999999, List a look-up list row, and Display a row with a button and no column.
enum class Cell {
    Switch,   // "Sim" / "Não"
    Radio,    // the column's codes side by side
    Number,   // a number typed
    Whole,    // a whole number with spin buttons
    Text,
    List,     // a look-up list of the tab (the query named in the row)
    Display,  // a text the tab fills, with a button (no column)
};

// One grid row, written positionally as name, cell, under, list, caption, hint; omitted trailing
// fields stay null. For example, {"LIMITE_DIAS_ENTREGA", Cell::Whole,
// "TRAVA_DATA_VALIDADE_EXPEDICAO", nullptr, "A partir de quantos dias:  "} hangs the spin row
// under the date lock and replaces its catalogue caption.
struct GridRow {
    const char* name;  // the column, or the name of a display row
    Cell cell;
    // Looked up with grid->row when this row is added, so it must name a row added earlier; in the
    // table each one names an earlier entry of the same category. Null hangs the row straight
    // under its category.
    const char* under = nullptr;    // the row it hangs under
    // The object name of a Query child of the tab; buildGrid finds it with findChild and takes its
    // data source from listSources_.
    const char* list = nullptr;     // the look-up list's query
    // Null keeps the catalogue caption; every Display row in the table sets one, since it has no
    // column to take one from.
    const char* caption = nullptr;  // where the grid's caption is not the column's
    const char* hint = nullptr;     // a display row's button
};

struct GridCategory {
    const char* name;
    const char* caption;
    // Null for a top-level category; otherwise it must name a category that comes earlier in the
    // table, since buildGrid looks it up when this one is added.
    const char* parent;  // the category it sits in
    // An empty list makes a category that only holds sub-categories, as with
    // CategoriaControleLogistica, CategoriaControleBalancao and CategoriaSeparacao.
    QVector<GridRow> rows;
};

// Builds the table once, on the first call, as a function-local static. Its order is the grid's
// order, with every parent category and every under row placed before what hangs from it.
const QVector<GridCategory>& categories()
{
    static const QVector<GridCategory> all = {
        {"CategoriaTipoExpedicao", "Tipo Expedição", nullptr, {{"TIPO_EXPEDICAO", Cell::Radio}, {"UTILIZA_ETIQUETA_RAST", Cell::Switch}}},
        {"CategoriaTipoBalanca", "Tipo Balança", nullptr, {{"TIPO_BALANCA_EXPEDICAO", Cell::Radio}}},
        {"CategoriaExecucaoFechamento", "Execução Fechamento", nullptr,
         {{"FECHAMENTO_EXPEDICAO", Cell::Radio}, {"UTILIZA_CONTROLE_CSN", Cell::Switch}}},
        {"CategoriaOutros", "Outros", nullptr,
         {{"IMPRESSAO_ETIQUETA_AUTOMATICO", Cell::Switch},
          {"EXIBE_OPCAO_NAO_ACEITA_ENCERRA", Cell::Switch},
          {"IMPRIME_PESO_BRUTO_ROMANEIO", Cell::Switch},
          {"SOLICITA_PLACA_EXPEDICAO", Cell::Switch},
          {"TRAVA_DATA_VALIDADE_EXPEDICAO", Cell::Switch},
          {"LIMITE_DIAS_ENTREGA", Cell::Whole, "TRAVA_DATA_VALIDADE_EXPEDICAO", nullptr, "A partir de quantos dias:  "},
          {"EXPEDE_PRODUTO_TERCEIRO", Cell::Switch},
          {"UTILIZA_DATA_PRODUCAO_RECEPCAO", Cell::Switch},
          {"DESAB_ESTABILIZACAO_PESAGEM", Cell::Switch},
          {"IMPRIMIR_DATA_ABATE_ETIQUETA", Cell::Switch},
          {"VALIDAR_SEXO_PRODUTO_EXPEDICAO", Cell::Switch},
          {"SOLICITA_DATA_ABATE", Cell::Switch},
          {"MANTER_MARCADO_F4_EXPEDICAO", Cell::Switch},
          {"EXIBE_PROD_EXPEDICAO", Cell::Switch},
          {"EXIBE_PROD_PAI_COMPOSICAO", Cell::Switch},
          {"REVALIDAR_VALOR_PEDIDO_MIN_EXP", Cell::Switch},
          {"EXPEDICAO_MANUAL_SIMPLIFICADA", Cell::Switch}}},
        {"CategoriaPeso", "Peso", nullptr,
         {{"PESO_MINIMO_EXPEDICAO", Cell::Number}, {"PESO_MAXIMO_EXPEDICAO", Cell::Number}, {"PESO_LIMITE_EXPEDICAO", Cell::Number}}},
        {"CategoriaEtiquetaCliente", "Imprimir Etiqueta de Identificação do Cliente a cada caixa Expedida", nullptr,
         {{"IMPRIME_ETQ_CLIENTE_EXPEDICAO", Cell::Radio},
          {"LAYOUT_ETQ_CLIENTE_EXPEDICAO", Cell::List, nullptr, "Q_LayoutEtiqueta"},
          {"UTILIZA_LAYOUT_CARNE_OSSO_EXP", Cell::Switch},
          {"LAYOUT_CLIENTE_CARNE_OSSO", Cell::List, "UTILIZA_LAYOUT_CARNE_OSSO_EXP", "Q_LayoutEtiquetaClienteOsso"}}},
        {"CategoriaControleLogistica", "Controle Logística", nullptr, {}},
        {"CategoriaEmail", "E-mail", "CategoriaControleLogistica", {}},
        {"CategoriaDivergenciaTara", "Divergência de Tara", "CategoriaEmail",
         {{"ID_AUTO_TEXTO_TARA_LOGISTICA", Cell::List, nullptr, "Q_AutoTexto"}, {"EMAIL_DEST_TARA_LOGISTICA", Cell::Text}}},
        {"CategoriaCapacidadeExcedida", "Capacidade Excedida", "CategoriaEmail",
         {{"ID_AUTO_TEXTO_EXPED_LOGISTICA", Cell::List, nullptr, "Q_AutoTexto"}, {"EMAIL_DEST_EXPED_LOGISTICA", Cell::Text}}},
        {"CategoriaControleFifoFefo", "Controle FIFO/ FEFO", "CategoriaControleLogistica",
         {{"DIAS_ALERTA_PEPS", Cell::Number}, {"DIAS_BLOQUEIO_PEPS", Cell::Number}, {"INCLUIR_DEVOLUCAO_PEPS", Cell::Switch}}},
        {"CategoriaArmazenagemTerceiros", "Armazenagem Terceiros", nullptr,
         {{"TIPO_MOV_ARMAZENAGEM", Cell::List, nullptr, "Q_TipoMovimentacao"},
          {"UTILIZA_REMESSA_ARMAZENAGEM", Cell::Switch},
          {"DIRETORIO_ARQUIVO_ARMAZENAGEM", Cell::Text, "UTILIZA_REMESSA_ARMAZENAGEM"},
          {"TIPO_MOV_DEV_ARMAZEM", Cell::List, "UTILIZA_REMESSA_ARMAZENAGEM", "Q_TipoMovimentacao"}}},
        {"CategoriaControleBalancao", "Controle Balanção", nullptr, {}},
        {"CategoriaBalancaoCarregamento", "Balanção X Carregamento", "CategoriaControleBalancao",
         {{"PESO_MINIMO_BALANCAO", Cell::Number},
          {"PESO_MAXIMO_BALANCAO", Cell::Number},
          {"TARA_MAXIMA_BALANCAO", Cell::Number},
          {"TARA_MINIMA_BALANCAO", Cell::Number},
          {"PESO_MEDIO_PALLET", Cell::Number},
          {"PESO_MEDIO_GANCHO", Cell::Number}}},
        {"CategoriaDiversos", "Diversos", "CategoriaControleBalancao",
         {{"PERCENTUAL_TOLERANCIA_TARA", Cell::Number},
          {"PERCENTUAL_TOLERANCIA_CARGA", Cell::Number},
          {"PERMITE_PESAGEM_MULT_ROMANEIO", Cell::Switch}}},
        {"CategoriaPalletCaixaria", "Expedição Pallet de Caixaria", nullptr,
         {{"ATIVAR_PESO_PALLET_EXPEDICAO", Cell::Switch},
          {"ID_ETIQUETA_PESAGEM_PALLET", Cell::List, "ATIVAR_PESO_PALLET_EXPEDICAO", "Q_LayoutEtiquetaPesagemPallet"}}},
        {"CategoriaExpedicaoTendal", "Expedição Tendal", nullptr,
         {{"CONFIRMA_PESO_EXPEDICAO_TENDAL", Cell::Switch},
          {"Excecoes", Cell::Display, "CONFIRMA_PESO_EXPEDICAO_TENDAL", nullptr, "Exceções", "Incluir exeções"}}},
        {"CategoriaSeparacao", "Separação", nullptr, {}},
        {"CategoriaOrdemSeparacao", "Ordem Separação ", "CategoriaSeparacao",
         {{"UTILIZA_AREA_SEPARACAO", Cell::Switch},
          {"ID_CAMARA_SEPARACAO", Cell::List, "UTILIZA_AREA_SEPARACAO", "Q_Camaras"},
          {"DIVIDIR_PROCESSO_SEPARACAO", Cell::Switch},
          {"DIVIDIR_SEPARACAO_POR_GRUPO", Cell::Switch},
          {"ID_LAYOUT_ETQ_CARRINHO", Cell::List, nullptr, "Q_Layout"},
          {"ID_LAYOUT_ETQ_CLIENTE", Cell::List, nullptr, "Q_Layout"},
          {"TIPO_TAMANHO_ETIQUETA_LOTE", Cell::Radio},
          {"QUANTIDADE_ITENS_ETQ_LOTE", Cell::Whole, "TIPO_TAMANHO_ETIQUETA_LOTE"},
          {"SEPARACAO_PRODUTOS_POR_LOTE", Cell::Radio},
          {"TIPO_TAMANHO_CARRINHO", Cell::Radio},
          {"QUANTIDADE_ITENS_CARRINHO", Cell::Whole, "TIPO_TAMANHO_CARRINHO"}}},
        {"CategoriaEmbarque", "Embarque", "CategoriaSeparacao",
         {{"UTILIZA_ETIQUETA_VEICULO", Cell::Switch},
          {"ID_LAYOUT_ETQ_CAMINHAO", Cell::List, "UTILIZA_ETIQUETA_VEICULO", "Q_Layout"},
          {"FORMA_CONFERENCIA_EMBARQUE", Cell::Radio}}},
        {"CategoriaPermissaoEstacao", "Permissão por Estação de Trabalho", nullptr,
         {{"PERMISSAO_ESTACAO_EXPEDICAO", Cell::Switch},
          {"EstacoesTrabalhoCaixaria", Cell::Display, nullptr, nullptr, "Estações de Trabalho Caixaria", "Incluir Estações de Trabalho"},
          {"EstacoesTrabalhoCarneOsso", Cell::Display, nullptr, nullptr, "Estações de Trabalho Carne com Osso",
           "Incluir Estações de Trabalho"}}},
    };
    return all;
}

}  // namespace

void TabExpedicao::buildGrid(QWidget* parent)
{
    using namespace platform::ui;
    // The grid is kept in cxDBVerticalGrid1 as well as in the local name, and is bound to the
    // host's row source.
    auto* grid = cxDBVerticalGrid1 = new PropertyGrid(parent);
    grid->setObjectName(QStringLiteral("cxDBVerticalGrid1"));
    grid->setDataSource(host_.rowSource());
    grid->setCaptionWidth(520);
    PageBuilder& builder = host_.pageBuilder();

    for (const GridCategory& category : categories()) {
        // Parent categories are found by name, which works because each parent precedes its
        // children in categories().
        PropertyRow* categoryRow = grid->addCategory(QString::fromLatin1(category.name), u(category.caption),
                                                     category.parent ? grid->row(QString::fromLatin1(category.parent)) : nullptr);
        for (const GridRow& entry : category.rows) {
            const QString name = QString::fromLatin1(entry.name);
            // A row hangs under its under row when one is named, and otherwise under its category
            // row.
            PropertyRow* above = entry.under ? grid->row(QString::fromLatin1(entry.under)) : categoryRow;
            if (entry.cell == Cell::Display) {
                // Display rows get only a caption and a button tooltip. They skip the column
                // lookup and are not registered with the page builder, and their buttons are wired
                // after the loop.
                PropertyRow* row = grid->addLookupRow(name, u(entry.caption), {}, above);
                row->button()->setToolTip(u(entry.hint));
                continue;
            }
            // Every other row's name is looked up in the column catalogue, which supplies the
            // column name, default caption, codes and check values.
            const parameters::Column& c = *parameters::findColumn(name);
            const QString caption = entry.caption ? u(entry.caption) : c.caption;
            // Two parallel lists in the catalogue's code order, so captions[i] labels values[i];
            // only Radio rows use them.
            QStringList captions, values;
            for (const parameters::CodeValue& v : c.codes) {
                captions << v.caption;
                values << v.value;
            }
            PropertyRow* row = nullptr;
            switch (entry.cell) {
            case Cell::Switch:
                // The row stores c.checkedValue or c.uncheckedValue in the column and shows them
                // as "Sim" and "Não".
                row = grid->addCheckRow(c.name, caption, c.name, c.checkedValue, c.uncheckedValue, above, QStringLiteral("Sim"), u("Não"));
                break;
            case Cell::Radio: row = grid->addRadioRow(c.name, caption, c.name, captions, values, above); break;
            // Number differs from Text only in the table; both become the same text row.
            case Cell::Number:
            case Cell::Text: row = grid->addTextRow(c.name, caption, c.name, above); break;
            case Cell::Whole: {
                row = grid->addSpinRow(c.name, caption, c.name, above);
                // Spin rows take 0 up to 99999999, so no negative value can be spun in.
                row->editorAs<DBSpinEdit>()->setRange(0, 99999999);
                break;
            }
            case Cell::List: {
                // The query is found among the tab's children by the name in the table, for
                // example "Q_Camaras" for ID_CAMARA_SEPARACAO; several rows share "Q_Layout" or
                // "Q_AutoTexto".
                auto* list = findChild<platform::data::Query*>(QString::fromLatin1(entry.list));
                row = grid->addLookupListRow(c.name, caption, c.name, listSources_.value(list), u("Código"), u("Descrição;Código"), above);
                break;
            }
            // Never reached, because Display rows continued above; the case keeps every enumerator
            // handled.
            case Cell::Display: break;
            }
            // Registers each column's editor with the page builder under the column name.
            builder.addControl(c.name, row->editor());
        }
    }

    // Button handlers are set after every row exists; both station rows share
    // EstacoesTrabalhoClick and differ only by StationKind.
    grid->row(QStringLiteral("Excecoes"))->onButtonClick = [this] { ExcecoesClick(); };
    grid->row(QStringLiteral("EstacoesTrabalhoCaixaria"))->onButtonClick = [this] { EstacoesTrabalhoClick(StationKind::Box); };
    grid->row(QStringLiteral("EstacoesTrabalhoCarneOsso"))->onButtonClick = [this] { EstacoesTrabalhoClick(StationKind::BoneIn); };
}

}  // namespace editor
