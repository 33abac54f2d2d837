/*
 * Builds a tab's page lazily and finds the control that edits a column, limited to controls inside
 * this tab; it also reads single column values from the host's row. The constructor gives the
 * enabling rules a resolver: it looks up a target first as a column's control, then as a child
 * widget by object name. ensureBuilt runs buildPage, shows the new direct children, calls
 * pageBuilt and then starts the rules, so the rules only see a finished page.
 */
#include "editor/shell/EditorTab.h"

#include "editor/shell/PageBuilder.h"
#include "editor/shell/TabHost.h"
#include "platform/data/DataSource.h"
#include "platform/data/Query.h"

#include <QTabWidget>

namespace editor {

// Gives an invalid QVariant when the row's query is not active or has no field of that name.
QVariant TabHost::rowValue(const QString& column)
{
    platform::data::Query& q = row();
    if (!q.isActive()) return {};
    const platform::data::Field* f = q.findField(column);
    return f ? f->value() : QVariant();
}

EditorTab::EditorTab(const QString& objectName, const QString& caption, TabHost& host, QWidget* parent)
    : QWidget(parent), host_(host), caption_(caption)
{
    setObjectName(objectName);
    // Rules can name a column or a hand-made widget; the object-name fallback covers widgets that
    // no column maps to.
    rules_ = std::make_unique<EnablingRules>(host.rowSource(), [this](const QString& target) {
        QWidget* control = controlOf(target);
        return control ? control : findChild<QWidget*>(target);
    });
}

EditorTab::~EditorTab() = default;

void EditorTab::ensureBuilt()
{
    if (built_) return;
    // Set before building so that a controlOf call made from buildPage or pageBuilt returns at
    // once instead of building again.
    built_ = true;
    buildPage(host_.pageBuilder());
    // Controls added to a page already on screen stay hidden until shown; those that the
    // page hid on purpose stay hidden.
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!child->isWindow() && !child->testAttribute(Qt::WA_WState_ExplicitShowHide)) child->show();
    pageBuilt();
    rules_->start();
}

QWidget* EditorTab::controlOf(const QString& column)
{
    ensureBuilt();
    // The builder's map can hold controls from pages it filled for other tabs; the parent walk
    // below rejects any control not inside this tab.
    QWidget* control = host_.pageBuilder().controlOf(column);
    if (!control) return nullptr;
    for (QWidget* w = control; w; w = w->parentWidget())
        if (w == this) return control;
    return nullptr;
}

const QVector<LookupInstance>& EditorTab::lookups() const
{
    // A function-local static, so the reference returned stays valid for tabs that have no
    // look-ups.
    static const QVector<LookupInstance> none;
    return none;
}

void EditorTab::buildPage(PageBuilder& builder)
{
    builder.fill(this, caption_);
}

QWidget* EditorTab::addPage(QTabWidget* pages, const char* name, const QString& caption)
{
    auto* page = new QWidget(pages);
    page->setObjectName(QString::fromLatin1(name));
    pages->addTab(page, caption);
    return page;
}

QWidget* EditorTab::addGeneratedPage(QTabWidget* pages, const char* name, const QString& caption, const QStringList& groupPath)
{
    QWidget* page = addPage(pages, name, caption);
    // Filters by the tab's caption, not the page's caption, and uses no placed set, so every
    // column of the tab under groupPath is generated on the page.
    host_.pageBuilder().fill(page, this->caption(), {}, groupPath);
    return page;
}

}  // namespace editor
