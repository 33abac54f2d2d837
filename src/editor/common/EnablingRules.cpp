/*
 * Applies declared enabling rules to a tab's controls. Each rule reads a deciding column of the
 * row behind a data source, then enables, shows or makes read-only the controls its target names
 * map to. The constructor connects the source's field change to the rules of that field, treated
 * as an assignment, and its data-set change to every rule, treated as a loaded row. Nothing runs
 * until start, so the control lookup is used only once the controls exist. The three free
 * functions switch a control together with its code-lookup wrapper, its caption and its
 * property-grid row.
 */
#include "editor/common/EnablingRules.h"

#include "platform/data/DataSource.h"
#include "platform/data/Query.h"
#include "platform/ui/CodeLookupField.h"
#include "platform/ui/DataControl.h"
#include "platform/ui/PropertyGrid.h"

#include <QFormLayout>
#include <QToolButton>
#include <QWidget>

namespace editor {

using platform::data::DataSetState;

namespace {

// The whole field of a code edit: its button and description go with it.
QWidget* wholeControl(QWidget* control)
{
    // A code edit sits directly inside its CodeLookupField, so that parent is returned and the
    // button and description switch with it; any other control, and null, come back unchanged.
    if (auto* lookup = qobject_cast<platform::ui::CodeLookupField*>(control ? control->parentWidget() : nullptr)) return lookup;
    return control;
}

// Finds the label a form layout pairs with the control, first in the parent's own form layout,
// else in a form layout that is a direct item of the parent's layout; null when neither has one.
QWidget* captionOf(QWidget* control)
{
    QWidget* parent = control ? control->parentWidget() : nullptr;
    auto* form = parent ? qobject_cast<QFormLayout*>(parent->layout()) : nullptr;
    if (!form) {
        // Forms sit in a box's own layout: look one level down.
        for (QLayout* l = parent ? parent->layout() : nullptr; l;) {
            for (int i = 0; i < l->count(); ++i)
                if (auto* f = qobject_cast<QFormLayout*>(l->itemAt(i)->layout()))
                    if (QWidget* label = f->labelForField(control)) return label;
            // The loop body runs once, so only one level of nesting is searched and a form deeper
            // down yields no caption.
            break;
        }
        return nullptr;
    }
    return form->labelForField(control);
}

}  // namespace

// The enabled state goes on the whole field but the look on the control itself; a null control
// gives a null whole and does nothing.
void setControlEnabled(QWidget* control, bool enabled)
{
    QWidget* whole = wholeControl(control);
    if (!whole) return;
    whole->setEnabled(enabled);
    platform::ui::applyReadOnlyLook(control, !enabled);
}

void setControlVisible(QWidget* control, bool visible)
{
    // The editor of a property grid's row: the whole row, caption included.
    for (QWidget* w = control ? control->parentWidget() : nullptr; w; w = w->parentWidget())
        if (auto* grid = qobject_cast<platform::ui::PropertyGrid*>(w)) {
            // Only the nearest property grid among the ancestors is asked; when it has no row for
            // the control the search stops, and the control is shown or hidden alone with its form
            // caption.
            if (platform::ui::PropertyRow* row = grid->rowOf(control)) {
                row->setVisible(visible);
                return;
            }
            break;
        }
    QWidget* whole = wholeControl(control);
    if (!whole) return;
    whole->setVisible(visible);
    // The caption is looked up for the whole field, so a code field's label is found in the form
    // that holds the CodeLookupField.
    if (QWidget* label = captionOf(whole)) label->setVisible(visible);
}

void setControlReadOnly(QWidget* control, bool readOnly)
{
    if (!control) return;
    for (QWidget* w = control->parentWidget(); w; w = w->parentWidget())
        if (auto* grid = qobject_cast<platform::ui::PropertyGrid*>(w)) {
            if (platform::ui::PropertyRow* row = grid->rowOf(control)) {
                row->setReadOnly(readOnly);
                return;
            }
            break;
        }
    // A control with a data link also has that link made read-only, not only its look.
    if (platform::ui::DataControl* data = platform::ui::DataControl::of(control)) data->setDataReadOnly(readOnly);
    platform::ui::applyReadOnlyLook(control, readOnly, readOnly);
    // A code that cannot be typed cannot be searched either.
    if (auto* lookup = qobject_cast<platform::ui::CodeLookupField*>(control->parentWidget()); lookup && lookup->codeEdit() == control)
        lookup->searchButton()->setEnabled(!readOnly);
}

// A null source leaves the rules unconnected, and run returns at once for every rule.
EnablingRules::EnablingRules(platform::data::DataSource* rowSource, std::function<QWidget*(const QString&)> controlOf, QObject* parent)
    : QObject(parent), source_(rowSource), controlOf_(std::move(controlOf))
{
    if (!source_) return;
    connect(source_, &platform::data::DataSource::fieldChanged, this, [this](platform::data::Field* field) {
        // A field change counts as an assignment, so rules may clear targets and call their
        // changed callback; a null field is ignored.
        if (field) apply(field->name(), true);
    });
    // A data-set change runs every rule without touching the row.
    connect(source_, &platform::data::DataSource::dataSetChanged, this, [this] { applyAll(); });
}

void EnablingRules::add(EnablingRule rule)
{
    rules_.append(std::move(rule));
}

void EnablingRules::start()
{
    // Must be set before applyAll, which returns at once while inactive.
    active_ = true;
    applyAll();
}

void EnablingRules::applyAll()
{
    if (!active_) return;
    for (const EnablingRule& r : rules_) run(r, false);
}

void EnablingRules::apply(const QString& column)
{
    apply(column, false);
}

void EnablingRules::apply(const QString& column, bool changed)
{
    // Rules run only once the page they act on exists.
    if (!active_) return;
    // Matching is case-insensitive; every rule on the column runs, in the order added.
    for (const EnablingRule& r : rules_)
        if (r.column.compare(column, Qt::CaseInsensitive) == 0) run(r, changed);
}

void EnablingRules::run(const EnablingRule& rule, bool changed)
{
    platform::data::Query* row = source_ ? source_->dataSet() : nullptr;
    // A closed row, or a deciding column the row lacks, leaves the controls as they are.
    if (!row || !row->isActive()) return;
    const platform::data::Field* decider = row->findField(rule.column);
    if (!decider) return;
    // By default on only for a non-null value whose float equals exactly 1; for example 1 turns
    // targets on, while 0, 2 or null turn them off.
    const bool on = rule.when ? rule.when(*row) : (!decider->isNull() && decider->asFloat() == 1);
    const bool editing = row->state() == DataSetState::Edit || row->state() == DataSetState::Insert;
    for (const QString& target : rule.targets) {
        // A target without a control still has its value cleared below; the setters return on a
        // null control.
        QWidget* control = controlOf_ ? controlOf_(target) : nullptr;
        switch (rule.effect) {
        case RuleEffect::Enable: setControlEnabled(control, on); break;
        case RuleEffect::Show: setControlVisible(control, on); break;
        // ReadOnly is inverted: a rule that is on makes the target editable.
        case RuleEffect::ReadOnly: setControlReadOnly(control, !on); break;
        }
        // Values are cleared only on an assignment while editing or inserting, so loading a row
        // never modifies it; a target already null is left alone.
        if (changed && editing && !on && rule.clearWhenOff)
            if (platform::data::Field* f = row->findField(target); f && !f->isNull()) f->clear();
    }
    // Runs once per rule, after all its targets followed, with the rule's new state.
    if (changed && editing && rule.changed) rule.changed(*row, on);
}

}  // namespace editor
