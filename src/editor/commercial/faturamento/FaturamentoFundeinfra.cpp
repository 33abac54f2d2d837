// The " Fundeinfra " page of the "Faturamento" tab: the payable title invoicing generates to
// collect the Fundeinfra contribution, its six code fields (each with its search, its exit
// check and its description) and the title's prefix, due day and collection mode.

#include "editor/commercial/faturamento/TabFaturamento.h"

#include "editor/common/AccountCostObject.h"
#include "editor/common/PageForm.h"
#include "editor/shell/PageBuilder.h"
#include "editor/shell/TabHost.h"
#include "parameters/ColumnCatalogue.h"
#include "framework/C_Global_FormXE.h"
#include "platform/data/DisplayFormat.h"
#include "platform/data/Errors.h"
#include "platform/data/Query.h"
#include "platform/data/Text.h"
#include "platform/ui/CodeLookupField.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Dialogs.h"
#include "session/DatabaseRoutines.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace editor {

using platform::data::Query;
using platform::data::u;

namespace {

// These constants are the row's column names. kCodeFields, the search and the exit check all
// compare against them by value.
const QString kTipoImposto = QStringLiteral("TIPO_IMPOSTO_FUNDEINFRA");
const QString kConta = QStringLiteral("CONTA_CONTABIL_FUNDEINFRA");
const QString kFornecedor = QStringLiteral("FORNECEDOR_FUNDEINFRA");
const QString kEspecie = QStringLiteral("ESPECIE_FUNDEINFRA");
const QString kEmpresaLocal = QStringLiteral("EMPRESA_LOCAL_FUNDEINFRA");
const QString kObjetoCusto = QStringLiteral("OBJETO_CUSTO_FUNDEINFRA");

// The six code fields in the screen's order, with the names of their parts.
struct CodeField {
    const QString& column;
    const char* name;  // edt<name>, btn<name>, lbl<name>
};
// This order sets the order of the screen rows and of the enable and clear loops. The exit checks
// on page show use an order of their own.
const CodeField kCodeFields[] = {
    {kTipoImposto, "TipoImpostoFundeinfra"}, {kConta, "ContaContabilFundeinfra"}, {kFornecedor, "FornecedorFundeinfra"},
    {kEspecie, "EspecieFundeinfra"},         {kEmpresaLocal, "EmpresaLocalFundeinfra"}, {kObjetoCusto, "ObjetoCustoFundeinfra"},
};

bool editing(const Query& row)
{
    return row.state() == platform::data::DataSetState::Edit || row.state() == platform::data::DataSetState::Insert;
}

bool isBlank(const QVariant& v)
{
    // A null value or a string of only spaces counts as blank, so "  " is treated like an empty
    // field.
    return v.isNull() || v.toString().trimmed().isEmpty();
}

// A code as the number the look-up table keys on; null when it is none (found nowhere).
QVariant number(const QVariant& code)
{
    double value = 0;
    // For example, " 12 " gives 12.0, while "12a" or a blank value gives null.
    if (isBlank(code) || !platform::data::parseNumber(code.toString().trimmed(), value)) return {};
    return value;
}

QVariant lookUp(const QString& table, const QString& column, const QString& key, const QVariant& code)
{
    const QVariant n = number(code);
    // A code that is not a number is never looked up, so it reads exactly as a code that was not
    // found.
    return n.isNull() ? QVariant() : session::BuscaValor(table, column, key, n);
}

}  // namespace

platform::ui::CodeLookupField* TabFaturamento::fundeinfraField(const QString& column) const
{
    // Keys are upper-cased to match the constants the entries were stored under. A column that was
    // not registered gives the default entry, which is why callers test the pointer.
    return fundeinfra_.value(column.toUpper()).field;
}

QLabel* TabFaturamento::fundeinfraDescription(const QString& column) const
{
    return fundeinfra_.value(column.toUpper()).description;
}

void TabFaturamento::buildFundeinfra(PageBuilder& builder)
{
    TabSheetFundeinfra = addPage(PageControl4, "TabSheetFundeinfra", QStringLiteral(" Fundeinfra "));
    QWidget* content = PageBuilder::scrollingContent(TabSheetFundeinfra);
    auto* layout = new QVBoxLayout(content);
    PageForm form(builder, new QWidget(content));
    form.add("GERAR_CONTRIBUICAO_FUNDEINFRA");

    platform::data::DataSource* source = host_.rowSource();
    for (const CodeField& c : kCodeFields) {
        const QString name = QString::fromLatin1(c.name);
        // Only the tax type keeps its description in the row; the others show it in a label.
        const bool taxType = c.column == kTipoImposto;
        // The field's own description is hidden; the description appears in the separate label
        // beside it.
        auto* field = new platform::ui::CodeLookupField(source, c.column, {}, form.page());
        field->setObjectName(QStringLiteral("lkp") + name);
        const ControlName known = controlNames().value(c.column);
        // A code edit that has a known name from controlNames keeps that name; otherwise it is
        // named edt plus the field's name.
        field->setNames(known.edit.isEmpty() ? QStringLiteral("edt") + name : known.edit, QStringLiteral("btn") + name,
                        QStringLiteral("edtDesc") + name);
        field->setCodeWidth(110);
        field->setDescriptionVisible(false);
        // The tax type's label is a DBText bound to DESCRICAO_IMPOSTO, so its text follows the
        // row. The other five labels are plain QLabels that only FundeinfraExit fills.
        QLabel* description = taxType ? new platform::ui::DBText(source, QStringLiteral("DESCRICAO_IMPOSTO"), form.page())
                                      : new QLabel(form.page());
        description->setObjectName(QStringLiteral("lbl") + name);
        description->setMinimumWidth(260);
        auto* line = new QWidget(form.page());
        auto* lineLayout = new QHBoxLayout(line);
        lineLayout->setContentsMargins(0, 0, 0, 0);
        lineLayout->addWidget(field);
        lineLayout->addWidget(description, 1);
        const parameters::Column* column = parameters::findColumn(c.column);
        auto* caption = new QLabel(column ? column->caption : c.column, form.page());
        caption->setBuddy(field->codeEdit());
        form.layout()->addRow(caption, line);
        // The code edit is registered under its column, which lets controlOf and setControlEnabled
        // reach it.
        builder.addControl(c.column, field->codeEdit());
        fundeinfra_.insert(c.column, {field, description});

        const QString columnName = c.column;
        // The search writes the picked code and runs the exit check itself, so the empty return
        // leaves nothing for the field to apply.
        field->onSearch = [this, columnName]() -> QVariant {
            FundeinfraSearch(columnName);
            return {};  // the search wrote the code and ran the exit check itself
        };
        field->codeEdit()->onExit = [this, columnName] { FundeinfraExit(columnName); };
        // A code erased clears its description at once.
        connect(field->codeEdit(), &QLineEdit::textChanged, this, [this, columnName, description](const QString& text) {
            // Only an emptied edit triggers this. For the tax type, DESCRICAO_IMPOSTO is cleared
            // only while the row is being edited.
            if (!text.trimmed().isEmpty()) return;
            if (columnName == kTipoImposto) {
                if (editing(host_.row())) setRowValue(host_.row(), QStringLiteral("DESCRICAO_IMPOSTO"), QVariant());
            } else {
                description->clear();
            }
        });
    }
    form.add("PREFIXO_DOCUMENTO_FUNDEINFRA")->setMaximumWidth(260);
    // The due day is stepped, not typed as a code.
    auto* due = new platform::ui::DBSpinEdit(source, QStringLiteral("DIAS_VENCIMENTO_FUNDEINFRA"), form.page());
    due->setObjectName(QStringLiteral("edtDiasVencimentoFundeinfra"));
    // The due day can be stepped from 0 to 31.
    due->setRange(0, 31);
    due->setMaximumWidth(80);
    builder.addControl(QStringLiteral("DIAS_VENCIMENTO_FUNDEINFRA"), due);
    auto* dueCaption = new QLabel(QStringLiteral("Dia Vencimento"), form.page());
    dueCaption->setBuddy(due);
    form.layout()->addRow(dueCaption, due);
    form.add("VENCIMENTO_PROX_MES_FUNDEINFRA");
    form.add("RECOLHIMENTO_FUNDEINFRA");
    layout->addWidget(form.page());
    layout->addStretch(1);

    // Every showing of the page refreshes the descriptions and the enabled state.
    onPageShown(TabSheetFundeinfra, [this] { TabSheetFundeinfraShow(); });
}

void TabFaturamento::HabilitaFundeinfra(bool AStatus, bool AClearFields)
{
    // Enabling only affects the six code edits. The prefix, due day and collection mode stay as
    // they are.
    for (const CodeField& c : kCodeFields)
        if (platform::ui::CodeLookupField* field = fundeinfraField(c.column)) setControlEnabled(field->codeEdit(), AStatus);
    if (!AClearFields) return;
    Query& row = host_.row();
    if (!row.isActive()) return;
    // All six codes and DESCRICAO_IMPOSTO are nulled. The tax type's label follows
    // DESCRICAO_IMPOSTO through its binding, so only the five plain labels need clearing by hand.
    for (const CodeField& c : kCodeFields) setRowValue(row, c.column, QVariant());
    setRowValue(row, QStringLiteral("DESCRICAO_IMPOSTO"), QVariant());
    for (const CodeField& c : kCodeFields)
        if (QLabel* label = fundeinfraDescription(c.column); label && c.column != kTipoImposto) label->clear();
}

void TabFaturamento::TabSheetFundeinfraShow()
{
    // A new row is collected periodically unless the user says otherwise.
    if (host_.isInsert())
        if (auto* collection = qobject_cast<platform::ui::DBRadioGroup*>(controlOf(QStringLiteral("RECOLHIMENTO_FUNDEINFRA"))))
            collection->setItemIndex(1);
    // Each exit check fills its description from the stored code. A code that is refused throws
    // Abort, which skips the checks after it and the disabling step below.
    for (const QString& column : {kEmpresaLocal, kEspecie, kFornecedor, kConta, kObjetoCusto, kTipoImposto}) FundeinfraExit(column);
    // When generation is not exactly 1, the edits are disabled but their stored codes are kept.
    if (host_.rowValue(QStringLiteral("GERAR_CONTRIBUICAO_FUNDEINFRA")).toInt() != 1) HabilitaFundeinfra(false, false);
}

void TabFaturamento::FundeinfraSearch(const QString& column)
{
    Query& row = host_.row();
    const QVariant company = host_.company();
    QVariant picked;
    // Each column opens its own search list. A column that is none of the six leaves picked null,
    // and the function returns.
    if (column == kTipoImposto) {
        picked = openWordSearch(u("SELECT i.DESCRICAO \"Descrição\", i.CODIGO_TIPO_IMPOSTO \"Código\"\n"
                                  "  FROM KORVA_FIS.TIPO_IMPOSTO i\n"
                                  " ORDER BY i.DESCRICAO"),
                                2, 2, 1);
    } else if (column == kConta) {
        picked = openWordSearch(postingAccountSearch(company), 2, 2, 1);
    } else if (column == kFornecedor) {
        picked = openWordSearch(u("SELECT CODIGO_FORNECEDOR \"Código\", RAZAO_SOCIAL \"Nome do Fornecedor\"\n"
                                  "  FROM KORVA_MAT.FORNECEDOR"),
                                1, 2, 1);
    } else if (column == kEspecie) {
        picked = openWordSearch(u("SELECT SEQUENCIAL_ESPECIE_TITULO \"Cód\", CODIGO_ESPECIE || ' - ' || DESCRICAO \"Descrição\",\n"
                                  "       CODIGO_ESPECIE \"Código\"\n"
                                  "  FROM KORVA_FIN.ESPECIE_TITULO"),
                                1, 2, 1);
    } else if (column == kEmpresaLocal) {
        picked = openWordSearch(u("SELECT RAZAO_SOCIAL \"Razão Social\", CODIGO_EMPRESA \"Código\"\n"
                                  "  FROM KORVA_FIS.EMPRESA"),
                                2, 2, 1);
    } else if (column == kObjetoCusto) {
        // With the unified chart the list is narrowed to the account's cost objects.
        const QVariant account = linkingAccount(factsOfAccount(host_.connection(), host_.rowValue(kConta), company), host_.unifiedChart() == 1);
        picked = openWordSearch(costObjectSearch(account, u("o.Descricao \"Descrição\", o.Codigo_Objeto_Custo \"Código\"")), 2, 2, 1);
    }
    // A cancelled search returns null and changes nothing.
    if (picked.isNull()) return;
    setRowValue(row, column, picked);
    if (platform::ui::CodeLookupField* field = fundeinfraField(column)) field->codeEdit()->setFocus();
    // For any column except the cost object, the exit check runs at once, so a picked code gets
    // its description or is refused just as a typed one would be.
    if (column != kObjetoCusto) {
        FundeinfraExit(column);
        return;
    }
    // The pick came from the narrowed list: its exit check need not narrow it again.
    vValidaObjetoCustoDaContaContabil = false;
    try {
        FundeinfraExit(column);
    } catch (...) {
        vValidaObjetoCustoDaContaContabil = true;
        throw;
    }
    vValidaObjetoCustoDaContaContabil = true;
}

void TabFaturamento::FundeinfraExit(const QString& column)
{
    Query& row = host_.row();
    const QVariant code = row.fieldByName(column).value();
    QLabel* label = fundeinfraDescription(column);
    auto show = [&](const QString& text) {
        // The tax type's description is written into the row, where a null text becomes a null
        // value. The others go to their label, if it exists.
        if (column == kTipoImposto) setRowValue(row, QStringLiteral("DESCRICAO_IMPOSTO"), text.isNull() ? QVariant() : QVariant(text));
        else if (label) label->setText(text);
    };
    // A code refused: its message, the description cleared, the focus kept in the edit.
    auto refuse = [&](const QString& message, bool error) {
        if (error) platform::ui::showError(message);
        else platform::ui::showWarning(message);
        show({});
        if (!error)
            if (platform::ui::CodeLookupField* field = fundeinfraField(column)) field->codeEdit()->setFocus();
        // refuse always throws, so no code after a refuse call runs. This is what keeps the
        // dereferences that follow it from ever seeing an empty optional.
        throw platform::data::Abort();
    };

    if (column == kObjetoCusto) {
        // The cost object is checked only while the row is being edited. A blank code simply
        // clears its description.
        if (!editing(row)) return;
        if (isBlank(code)) return show({});
        // The account the cost object must be linked to is the row's company's.
        const QVariant account = host_.unifiedChart() == 1 && vValidaObjetoCustoDaContaContabil
                                     ? linkingAccount(factsOfAccount(host_.connection(), host_.rowValue(kConta), host_.company()), true)
                                     : QVariant();
        const std::optional<QString> description = allowedCostObject(host_.connection(), code, account);
        // An empty optional means the object is not allowed for the account: the code is cleared
        // and the user is warned. An empty string means the object does not exist: the code is
        // kept and the user is warned with the focus left in the edit.
        if (!description) {
            setRowValue(row, column, QVariant());
            refuse(u("O \"Objeto Custo\" informado não pode ser usado para a \"Conta Contábil\" informada."), false);
        }
        if (description->isEmpty()) refuse(u("Objeto Custo não encontrado, por favor, verifique!"), false);
        return show(*description);
    }

    if (isBlank(code)) {
        // An account erased is no account: the stored number goes too.
        if (column == kConta) setRowValue(row, column, QVariant());
        return show({});
    }
    if (column == kConta) {
        const std::optional<QString> description = postingAccountDescription(host_.connection(), code, host_.company());
        // An account not found for the company is cleared before the warning, so the row never
        // keeps an account that was refused.
        if (!description) {
            setRowValue(row, column, QVariant());
            refuse(u("Conta Contábil não encontrada, por favor, verifique"), false);
        }
        return show(*description);
    }

    struct Reading {
        const QString& column;
        const char* table;
        const char* description;
        const char* key;
        const char* message;
        bool error;
    };
    // Each entry gives the table, the description expression, the key and the message for one
    // column. Only the local company counts as an error; the others are warnings that keep the
    // focus in the edit. For example, supplier code "15" looks up RAZAO_SOCIAL where
    // CODIGO_FORNECEDOR is 15.0.
    static const Reading readings[] = {
        {kTipoImposto, "KORVA_FIS.TIPO_IMPOSTO", "DESCRICAO", "CODIGO_TIPO_IMPOSTO",
         "Tipo de Imposto Fundeinfra não localizado, por favor verifique!", false},
        {kFornecedor, "KORVA_MAT.FORNECEDOR", "RAZAO_SOCIAL", "CODIGO_FORNECEDOR", "Fornecedor não encontrado. por favor, verifique!", false},
        {kEspecie, "KORVA_FIN.ESPECIE_TITULO", "CODIGO_ESPECIE || ' - ' || DESCRICAO", "SEQUENCIAL_ESPECIE_TITULO",
         "Espécie não encontrada, por favor, verifique!", false},
        {kEmpresaLocal, "KORVA_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", "Empresa não encontrada. Verifique!", true},
    };
    for (const Reading& r : readings) {
        // Only the matching entry is used. The account and the cost object returned earlier, so
        // for them nothing here applies.
        if (r.column != column) continue;
        const QVariant found = lookUp(QString::fromLatin1(r.table), QString::fromLatin1(r.description), QString::fromLatin1(r.key), code);
        if (found.isNull()) refuse(u(r.message), r.error);
        return show(found.toString());
    }
}

}  // namespace editor
