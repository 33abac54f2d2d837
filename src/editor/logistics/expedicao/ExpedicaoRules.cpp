// The rules between the rows of the shipping grid of the "Expedição" tab.

#include "editor/logistics/expedicao/TabExpedicao.h"

#include "editor/common/LookupInstance.h"
#include "editor/shell/TabHost.h"
#include "platform/data/DataSource.h"
#include "platform/data/Query.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/PropertyGrid.h"

namespace editor {

using platform::data::Query;

namespace {

// A switch of the grid is on when it holds anything but 0.
std::function<bool(const Query&)> switchOn(const char* column)
{
    const QString name = QString::fromLatin1(column);
    return [name](const Query& row) {
        const platform::data::Field* f = row.findField(name);
        return f && !f->isNull() && f->asFloat() != 0;
    };
}

std::function<bool(const Query&)> holds(const char* column, const char* value)
{
    const QString name = QString::fromLatin1(column);
    const QString expected = QString::fromLatin1(value);
    return [name, expected](const Query& row) {
        const platform::data::Field* f = row.findField(name);
        return f && !f->isNull() && f->asString().trimmed() == expected;
    };
}

bool editing(const Query& row)
{
    return row.state() == platform::data::DataSetState::Edit || row.state() == platform::data::DataSetState::Insert;
}

}  // namespace

void TabExpedicao::pageBuilt()
{
    // Traceability labels are read only by a scale; a reader turns them off.
    rules().add({"TIPO_EXPEDICAO", {"UTILIZA_ETIQUETA_RAST"}, RuleEffect::Show, holds("TIPO_EXPEDICAO", "B"), false, [](Query& row, bool scale) {
                     if (!scale && row.fieldByName(QStringLiteral("TIPO_EXPEDICAO")).asString() == QLatin1String("L"))
                         setRowValue(row, QStringLiteral("UTILIZA_ETIQUETA_RAST"), 0);
                 }});
    // The sex is checked against the traceability label. Only the user's own switching off
    // of the labels clears it (below), not the reader turning them off.
    rules().add({"UTILIZA_ETIQUETA_RAST", {"VALIDAR_SEXO_PRODUTO_EXPEDICAO"}, RuleEffect::Show});
    if (auto* traceability = qobject_cast<platform::ui::DBCheckBox*>(controlOf(QStringLiteral("UTILIZA_ETIQUETA_RAST"))))
        connect(traceability, &platform::ui::DBCheckBox::changedByUser, this, [this](bool on) {
            if (!on && editing(host_.row())) setRowValue(host_.row(), QStringLiteral("VALIDAR_SEXO_PRODUTO_EXPEDICAO"), 0);
        });

    // The labels print by themselves except on a Líder scale.
    for (const char* column : {"TIPO_BALANCA_EXPEDICAO", "FECHAMENTO_EXPEDICAO"})
        rules().add({column, {}, RuleEffect::ReadOnly, [](const Query&) { return true; }, false, [](Query& row, bool) {
                         const bool lider = row.fieldByName(QStringLiteral("TIPO_BALANCA_EXPEDICAO")).asString() == QLatin1String("L");
                         setRowValue(row, QStringLiteral("IMPRESSAO_ETIQUETA_AUTOMATICO"), lider ? 0 : 1);
                     }});

    // Rows that hang under a switch are typed only while it is on.
    rules().add({"TRAVA_DATA_VALIDADE_EXPEDICAO", {"LIMITE_DIAS_ENTREGA"}, RuleEffect::ReadOnly, switchOn("TRAVA_DATA_VALIDADE_EXPEDICAO")});
    rules().add({"UTILIZA_REMESSA_ARMAZENAGEM", {"DIRETORIO_ARQUIVO_ARMAZENAGEM"}, RuleEffect::ReadOnly,
                 switchOn("UTILIZA_REMESSA_ARMAZENAGEM"), true});
    rules().add({"UTILIZA_REMESSA_ARMAZENAGEM", {"TIPO_MOV_DEV_ARMAZEM"}, RuleEffect::ReadOnly, switchOn("UTILIZA_REMESSA_ARMAZENAGEM")});
    rules().add({"UTILIZA_AREA_SEPARACAO", {"ID_CAMARA_SEPARACAO"}, RuleEffect::ReadOnly, switchOn("UTILIZA_AREA_SEPARACAO"), true});
    rules().add({"UTILIZA_ETIQUETA_VEICULO", {"ID_LAYOUT_ETQ_CAMINHAO"}, RuleEffect::ReadOnly, switchOn("UTILIZA_ETIQUETA_VEICULO"), true});
    rules().add({"TIPO_TAMANHO_CARRINHO", {"QUANTIDADE_ITENS_CARRINHO"}, RuleEffect::ReadOnly, holds("TIPO_TAMANHO_CARRINHO", "1"), true});
    rules().add({"TIPO_TAMANHO_ETIQUETA_LOTE", {"QUANTIDADE_ITENS_ETQ_LOTE"}, RuleEffect::ReadOnly, holds("TIPO_TAMANHO_ETIQUETA_LOTE", "1"),
                 true});
    // The pallet layout keeps the grid's own state as a row is loaded; only switching
    // pallet weighing changes it.
    connect(host_.rowSource(), &platform::data::DataSource::fieldChanged, this, [this](platform::data::Field* field) {
        if (!field || field->name().compare(QLatin1String("ATIVAR_PESO_PALLET_EXPEDICAO"), Qt::CaseInsensitive) != 0) return;
        Query& row = host_.row();
        if (!editing(row)) return;
        const bool on = switchOn("ATIVAR_PESO_PALLET_EXPEDICAO")(row);
        cxDBVerticalGrid1->row(QStringLiteral("ID_ETIQUETA_PESAGEM_PALLET"))->setReadOnly(!on);
        if (!on) setRowValue(row, QStringLiteral("ID_ETIQUETA_PESAGEM_PALLET"), QVariant());
    });

    // The list buttons.
    rules().add({"CONFIRMA_PESO_EXPEDICAO_TENDAL", {"ExcecoesButton"}, RuleEffect::Enable});
    rules().add({"PERMISSAO_ESTACAO_EXPEDICAO", {"EstacoesTrabalhoCaixariaButton", "EstacoesTrabalhoCarneOssoButton"}, RuleEffect::Enable});

    readExceptions();
    showListTexts();
}

}  // namespace editor
