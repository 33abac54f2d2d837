#pragma once
// Enabling rules of a tab as data: each names the column whose value decides and the
// columns whose controls follow it. A rule runs when the page is built on a loaded row,
// when another row is loaded, and whenever its column changes.

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

namespace platform::data {
class DataSource;
class Field;
class Query;
}  // namespace platform::data

namespace editor {

enum class RuleEffect {
    Enable,    // enabled with the window colour, or disabled with the button-face colour
    Show,      // shown or hidden (with its caption label)
    ReadOnly,  // editable, or read-only with grey text (a row of a property grid: its caption too)
};

struct EnablingRule {
    QString column;          // the column whose value decides
    QStringList targets;     // the columns whose controls follow (or object names of the tab's own controls)
    RuleEffect effect = RuleEffect::Enable;
    // When the targets are on; by default when the column holds 1.
    std::function<bool(const platform::data::Query& row)> when = {};
    // When the column changes while the row is being edited (not when a row is loaded):
    // turning the targets off also clears their values,
    bool clearWhenOff = false;
    // and this runs after the targets followed (on: the rule's new state).
    std::function<void(platform::data::Query& row, bool on)> changed = {};
};

class EnablingRules : public QObject {
    Q_OBJECT

public:
    // controlOf maps a column to the control that edits it.
    EnablingRules(platform::data::DataSource* rowSource, std::function<QWidget*(const QString&)> controlOf, QObject* parent = nullptr);

    void add(EnablingRule rule);
    const QVector<EnablingRule>& all() const { return rules_; }

    // The controls exist: from now on the rules run (at once, and on every change).
    void start();
    // Runs every rule on the row as it is (once started).
    void applyAll();
    // Runs the rules decided by a column, as on a loaded row (nothing is changed).
    void apply(const QString& column);

private:
    // changed: the column was just assigned (the rule may change the row), not loaded.
    void apply(const QString& column, bool changed);
    void run(const EnablingRule& rule, bool changed);

    platform::data::DataSource* source_;
    std::function<QWidget*(const QString&)> controlOf_;
    QVector<EnablingRule> rules_;
    bool active_ = false;
};

// Gives a control the enabled or disabled look of the editor: window colour when enabled,
// button-face colour when not; a code field's button and description follow its code edit.
void setControlEnabled(QWidget* control, bool enabled);
// Shows or hides a control, with its caption label; the editor of a property grid's row
// shows or hides its row.
void setControlVisible(QWidget* control, bool visible);
// Makes a control editable or read-only with grey text; the editor of a property grid's row
// makes its row so, caption included.
void setControlReadOnly(QWidget* control, bool readOnly);

}  // namespace editor
