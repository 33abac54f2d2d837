/*
 * Generates the editing controls for the catalogue's parameter columns. fill goes through the
 * catalogue in order and takes the columns of one tab, optionally under one group prefix. It nests
 * them in group boxes that follow each column's group path, then spreads the top-level boxes over
 * two columns by weight. editorFor picks the widget for a column's kind and names it from the
 * controlNames table or from a prefix; createControl builds a single control outside fill. Both
 * record a control per column in controls_ and its label in labels_, so callers can later find the
 * control that edits a column.
 */
#include "editor/shell/PageBuilder.h"

#include "editor/common/JobHour.h"
#include "parameters/ColumnCatalogue.h"
#include "platform/data/DataSource.h"
#include "platform/ui/CodeLookupField.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBEdit.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRegularExpression>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>
#include <vector>

namespace editor {

using parameters::Column;
using parameters::ColumnKind;
using namespace platform::ui;

// Fixed object names for the edit and, optionally, its label. Columns not listed get a prefix plus
// the column name. Two columns can map to the same edit name, as the emitter entries do.
const QHash<QString, ControlName>& controlNames()
{
    static const QHash<QString, ControlName> names = {
        {QStringLiteral("DADOS_ADICIONAIS_DANFE"), {QStringLiteral("mmDados"), {}}},
        {QStringLiteral("ID_TIPO_CADASTRO"), {QStringLiteral("DBEdittipocadastro"), {}}},
        {QStringLiteral("PERCENTUAL_LIMITE_TROCA"), {QStringLiteral("DBEditLimiteTroca"), {}}},
        {QStringLiteral("CATEGORIA_FRETE_SAIDA"), {QStringLiteral("DBEdit58"), {}}},
        {QStringLiteral("CATEGORIA_TRANSFERENCIA"), {QStringLiteral("DBEdit57"), {}}},
        {QStringLiteral("CODIGO_EMITENTE"), {QStringLiteral("edtEmitente"), {}}},
        {QStringLiteral("EMITENTE_ID_ENTIDADE"), {QStringLiteral("edtEmitente"), {}}},
        {QStringLiteral("SEQUENCIAL_TIPO_DESPESA_DESCAR"), {QStringLiteral("edtDespesaDescarga"), {}}},
        {QStringLiteral("DESPESA_TAXA_ENTREGA"), {QStringLiteral("edtDespesaTaxaEntrega"), {}}},
        {QStringLiteral("ID_AUTO_TEXTO_LOGISTICA"), {QStringLiteral("edtAutoTextoEmail"), {}}},
        {QStringLiteral("ID_LAYOUT_TESTEIRA_RECEPCAO"), {QStringLiteral("dbLayoutTesteira"), {}}},
        {QStringLiteral("ID_LAYOUT_TENDAL_RECEPCAO"), {QStringLiteral("dbLayoutTendal"), {}}},
        {QStringLiteral("ID_SETOR_INDUSTRIA"), {QStringLiteral("Edit_CodigoSetor"), {}}},
        {QStringLiteral("ID_MOTIVO_BLOQUEIO"), {QStringLiteral("Edt_CodigoMotivoBloqueio"), {}}},
        {QStringLiteral("CATEGORIA_ENTRADA_FRETE"), {QStringLiteral("Edt_CategoriaEntradaFrete"), QStringLiteral("Lbl_CategoriaEntrada")}},
        {QStringLiteral("TIPO_DESPESA_COMPLEMENTO"),
         {QStringLiteral("Edit_TipoDespesaComplemento"), QStringLiteral("Lbl_TipoDespesaComplemento")}},
        {QStringLiteral("MULTICTE_CATEGORIA"), {QStringLiteral("dbeCategoriaCTe"), {}}},
        {QStringLiteral("MULTICTE_COMP_CATEGORIA"), {QStringLiteral("dbeCategoriaCTeComplementar"), {}}},
        {QStringLiteral("CONTA_CONTABIL_FUNDEINFRA"), {QStringLiteral("edtContaContabilFundeinfra"), {}}},
        {QStringLiteral("OBJETO_CUSTO_FUNDEINFRA"), {QStringLiteral("edtObjetoCustoFundeinfra"), {}}},
        {QStringLiteral("MULTICTE_CONTA_CONTABIL"), {QStringLiteral("dbeContaContabilMultiCteDistribuicaoFinanceira"), {}}},
        {QStringLiteral("MULTICTE_OBJETO_CUSTO"), {QStringLiteral("dbeObjetoCustoMultiCteDistribuicaoFinanceira"), {}}},
    };
    return names;
}

namespace {

const QString kTimeMask = QStringLiteral("!90:00;1;_");

QString hourTextColumn(const Column& c)
{
    return c.hourText;
}

// Example: a flag column "X" that is not in the table, with prefix "chk_", is named "chk_X".
QString nameFor(const Column& c, const char* prefix)
{
    const ControlName n = controlNames().value(c.name);
    if (!n.edit.isEmpty()) return n.edit;
    return QString::fromLatin1(prefix) + c.name;
}

// A box of the page: its layout, the form it is filling and its weight (rows) for the
// distribution over the page's two columns.
struct Box {
    QWidget* widget = nullptr;
    QVBoxLayout* layout = nullptr;
    QFormLayout* form = nullptr;
    QHash<QString, Box*> children;
    int weight = 0;
};

// The form is created on first use. Clearing box.form after a nested box is added makes the next
// field start a new form below that box.
QFormLayout* formOf(Box& box)
{
    if (!box.form) {
        box.form = new QFormLayout;
        box.form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
        box.form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
        box.layout->addLayout(box.form);
    }
    return box.form;
}

}  // namespace

PageBuilder::PageBuilder(platform::data::DataSource* source) : source_(source) {}

// Distinct non-empty tab captions, in order of first appearance in the catalogue.
QStringList PageBuilder::tabCaptions()
{
    QStringList tabs;
    for (const Column& c : parameters::columns())
        if (!c.tab.isEmpty() && !tabs.contains(c.tab)) tabs << c.tab;
    return tabs;
}

// label stays null for kinds that carry their own caption (check box, radio group). Key columns
// get no editor.
QWidget* PageBuilder::editorFor(const Column& c, QWidget* parent, QLabel*& label)
{
    label = nullptr;
    auto makeLabel = [&] {
        label = new QLabel(c.caption, parent);
        const ControlName n = controlNames().value(c.name);
        label->setObjectName(n.label.isEmpty() ? QStringLiteral("lbl_") + c.name : n.label);
    };
    switch (c.kind) {
    case ColumnKind::Key:
        return nullptr;
    case ColumnKind::Flag: {
        auto* box = new DBCheckBox(source_, c.name, c.caption, parent);
        box->setValueChecked(c.checkedValue);
        box->setValueUnchecked(c.uncheckedValue);
        box->setObjectName(nameFor(c, "chk_"));
        return box;
    }
    case ColumnKind::Code: {
        QStringList items, values;
        for (const parameters::CodeValue& v : c.codes) {
            items << v.caption;
            values << v.value;
        }
        // A column with up to four codes becomes a radio group with one column per code. Five or
        // more codes become a combo box with a separate label.
        if (c.codes.size() <= 4) {
            auto* group = new DBRadioGroup(source_, c.name, c.caption, items, values, parent);
            group->setColumns(int(c.codes.size()));
            group->setObjectName(nameFor(c, "rg_"));
            return group;
        }
        makeLabel();
        auto* combo = new DBComboBox(source_, c.name, items, values, parent);
        combo->setObjectName(nameFor(c, "cb_"));
        return combo;
    }
    case ColumnKind::Reference: {
        makeLabel();
        // The code field defaults to the column itself, and the look-up's codeEntry can override
        // it. The description is the first alias that differs from the code field, compared
        // case-insensitively. With no such alias, the description edit is hidden.
        QString codeField = c.name, descriptionField;
        if (c.lookup) {
            if (!c.lookup->codeEntry.isEmpty()) codeField = c.lookup->codeEntry;
            for (const parameters::Description& d : c.lookup->descriptions)
                if (d.alias.compare(codeField, Qt::CaseInsensitive) != 0) {
                    descriptionField = d.alias;
                    break;
                }
        }
        auto* field = new CodeLookupField(source_, codeField, descriptionField, parent);
        const QString edit = nameFor(c, "edt_");
        // The composite gets an "lkp_" name. The mapped or prefixed name goes to the inner code
        // edit, where rules look for it.
        field->setObjectName(QStringLiteral("lkp_") + c.name);
        field->setNames(edit, QStringLiteral("btn_") + c.name, QStringLiteral("edtDesc_") + c.name);
        field->setCodeWidth(90);
        field->setDescriptionVisible(!descriptionField.isEmpty());
        if (onLookupField) onLookupField(*field, c);
        // Plain insert overwrites any earlier entry, and callers add the composite only if absent.
        // So for reference columns the map holds the code edit.
        controls_.insert(c.name, field->codeEdit());
        return field;
    }
    case ColumnKind::LongText: {
        makeLabel();
        auto* memo = new DBMemo(source_, c.name, parent);
        memo->setObjectName(nameFor(c, "mm_"));
        memo->setFixedHeight(90);
        return memo;
    }
    case ColumnKind::Date: {
        makeLabel();
        auto* edit = new DBDateEdit(source_, c.name, parent);
        edit->setObjectName(nameFor(c, "edt_"));
        edit->setMaximumWidth(130);
        return edit;
    }
    case ColumnKind::Time: {
        makeLabel();
        auto* edit = new DBTimeEdit(source_, c.name, TimeStorage::DateTime, parent);
        edit->setObjectName(nameFor(c, "edt_"));
        edit->setMaximumWidth(80);
        return edit;
    }
    case ColumnKind::DayFraction: {
        makeLabel();
        const QString text = hourTextColumn(c);
        // With an hour-text column, a masked edit is bound to that text column and, on exit, the
        // text is carried over to the hour column. Otherwise a time edit stores the day fraction
        // directly.
        DBEdit* edit = text.isEmpty() ? static_cast<DBEdit*>(new DBTimeEdit(source_, c.name, TimeStorage::DayFraction, parent))
                                      : new DBMaskEdit(source_, text, kTimeMask, parent);
        edit->setObjectName(nameFor(c, "edt_"));
        if (!text.isEmpty())
            edit->onExit = [source = source_, hour = c.name, text] {
                if (platform::data::Query* row = source ? source->dataSet() : nullptr) leaveJobHour(*row, hour, text);
            };
        edit->setMaximumWidth(80);
        return edit;
    }
    case ColumnKind::Number:
    case ColumnKind::Text: {
        makeLabel();
        auto* edit = new DBEdit(source_, c.name, parent);
        edit->setObjectName(nameFor(c, "edt_"));
        if (c.kind == ColumnKind::Number) edit->setMaximumWidth(140);
        else if (c.type.precision > 0 && c.type.precision <= 20) edit->setMaximumWidth(std::max(60, c.type.precision * 9));
        return edit;
    }
    }
    return nullptr;
}

// The page gets a zero-margin layout that holds one frameless, vertically scrolling area. Fields
// go into the returned content widget, whose name is derived from the page's object name.
QWidget* PageBuilder::scrollingContent(QWidget* page)
{
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(page);
    scroll->setObjectName(page->objectName() + QStringLiteral("_Scroll"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    pageLayout->addWidget(scroll);
    auto* content = new QWidget(scroll);
    content->setObjectName(page->objectName() + QStringLiteral("_Content"));
    scroll->setWidget(content);
    return content;
}

// Unknown columns and columns without an hour text are returned as given.
QString PageBuilder::shownColumn(const QString& column)
{
    const Column* c = parameters::findColumn(column);
    if (!c || c->kind != ColumnKind::DayFraction) return column;
    const QString text = hourTextColumn(*c);
    return text.isEmpty() ? column : text;
}

// Returns nullptr for unknown or key columns. The first control recorded for a column is kept.
QWidget* PageBuilder::createControl(const QString& column, QWidget* parent, QLabel*& label)
{
    label = nullptr;
    const Column* c = parameters::findColumn(column);
    if (!c) return nullptr;
    QWidget* editor = editorFor(*c, parent, label);
    if (!editor) return nullptr;
    if (!controls_.contains(c->name)) controls_.insert(c->name, editor);
    if (label) {
        labels_.insert(c->name, label);
        label->setBuddy(editor);
    }
    return editor;
}

// placed holds columns the tab built by hand, which are skipped. groupPath keeps only columns
// whose group starts with it, and that prefix is dropped before nesting.
void PageBuilder::fill(QWidget* page, const QString& tabCaption, const QSet<QString>& placed, const QStringList& groupPath)
{
    const auto onPage = [&](const Column& c) {
        // Example: groupPath {"A"} matches a group {"A","B"} (nested in box "B") but not {"C"} or
        // an empty group.
        return c.tab == tabCaption && c.kind != ColumnKind::Key && !placed.contains(c.name)
               && (groupPath.isEmpty() || c.group.mid(0, groupPath.size()) == groupPath);
    };
    // Its two columns share the width.
    QWidget* content = scrollingContent(page);

    // The tab's columns build a tree of boxes; the loose columns form a box without frame.
    std::vector<std::unique_ptr<Box>> boxes;
    QVector<Box*> topLevel;
    QHash<QString, Box*> topByName;
    auto newBox = [&](const QString& title, QWidget* parent) {
        auto box = std::make_unique<Box>();
        // Only a null title makes the frameless box of loose columns. An empty but non-null title
        // still makes a group box.
        if (title.isNull()) {
            box->widget = new QWidget(parent);
            box->widget->setObjectName(page->objectName() + QStringLiteral("_Geral"));
        } else {
            auto* group = new QGroupBox(title.trimmed(), parent);
            group->setObjectName(QStringLiteral("grp_") + title.trimmed());
            box->widget = group;
        }
        box->layout = new QVBoxLayout(box->widget);
        if (title.isNull()) box->layout->setContentsMargins(4, 4, 4, 4);
        boxes.push_back(std::move(box));
        return boxes.back().get();
    };

    // A long run of loose columns fills both columns of the page: its second half gets a box of its own.
    int loose = 0, looseSeen = 0;
    // Loose columns are those with nothing left of their group after the prefix.
    for (const Column& c : parameters::columns())
        if (onPage(c) && c.group.size() == groupPath.size()) ++loose;

    for (const Column& c : parameters::columns()) {
        if (!onPage(c)) continue;
        const QStringList group = c.group.mid(groupPath.size());
        Box* box = nullptr;
        QVector<Box*> path;
        if (group.isEmpty()) {
            // Only when there are more than 20 loose columns. Example: with 25, (25+1)/2 = 13, so
            // the first 13 stay in the first box and the last 12 go to the "#2" box.
            const bool second = loose > 20 && looseSeen++ >= (loose + 1) / 2;
            const QString key = second ? QStringLiteral("#2") : QString();
            box = topByName.value(key);
            if (!box) {
                box = newBox(QString(), content);
                if (second) box->widget->setObjectName(box->widget->objectName() + QStringLiteral("2"));
                topByName.insert(key, box);
                topLevel.push_back(box);
            }
            path << box;
        } else {
            for (int i = 0; i < group.size(); ++i) {
                const QString& name = group[i];
                // The first level is found among top-level boxes, deeper levels among the parent's
                // children. Each box is created the first time a column reaches it, so boxes keep
                // catalogue order.
                Box* next = i == 0 ? topByName.value(name) : box->children.value(name);
                if (!next) {
                    next = newBox(name, i == 0 ? content : box->widget);
                    if (i == 0) {
                        topByName.insert(name, next);
                        topLevel.push_back(next);
                    } else {
                        box->form = nullptr;  // fields after a nested box start a new form below it
                        box->layout->addWidget(next->widget);
                        box->children.insert(name, next);
                    }
                }
                box = next;
                path << box;
            }
        }

        QLabel* label = nullptr;
        QWidget* editor = editorFor(c, box->widget, label);
        if (!editor) continue;
        if (!controls_.contains(c.name)) controls_.insert(c.name, editor);
        if (label) {
            labels_.insert(c.name, label);
            label->setBuddy(editor);
            formOf(*box)->addRow(label, editor);
        } else {
            formOf(*box)->addRow(editor);
        }
        // A long text weighs 4, a radio group 2 and anything else 1. The weight is added to every
        // box on the path, so a top-level box counts its nested fields.
        const int weight = c.kind == ColumnKind::LongText ? 4 : qobject_cast<DBRadioGroup*>(editor) ? 2 : 1;
        for (Box* b : path) b->weight += weight;
    }

    // The boxes go to two columns, each to the shorter one, in catalogue order.
    auto* columnsLayout = new QHBoxLayout(content);
    QVBoxLayout* columns[2] = {new QVBoxLayout, new QVBoxLayout};
    int heights[2] = {0, 0};
    for (Box* b : topLevel) {
        // Greedy: ties go left, and each box adds its weight plus 2. Example: weights 10, 3, 4
        // give left 12, then right 5, then right 11.
        const int i = heights[1] < heights[0] ? 1 : 0;
        columns[i]->addWidget(b->widget);
        heights[i] += b->weight + 2;
    }
    for (QVBoxLayout* l : columns) {
        // The stretch keeps boxes at the top, and the equal factor 1 gives both columns the same
        // width.
        l->addStretch(1);
        columnsLayout->addLayout(l, 1);
    }
}

}  // namespace editor
