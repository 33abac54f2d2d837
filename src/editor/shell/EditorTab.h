#pragma once
// A tab page of the parameter editor. A tab owns its page (the generated fields of its
// columns plus its own widgets), its sub-tables, its look-ups, its enabling rules, its
// sub-dialogs and its checks before saving. The editor's shell orders the show, save and
// close sequences and reaches a tab only through the entry points below; a tab page is
// built the first time it is needed (shown, or a control of it asked for), and its
// rules then run on the row.

#include "editor/common/EnablingRules.h"
#include "editor/common/LookupInstance.h"

#include <QStringList>
#include <QVector>
#include <QWidget>

#include <memory>

class QTabWidget;

namespace editor {

class PageBuilder;
class TabHost;

class EditorTab : public QWidget {
    Q_OBJECT

public:
    EditorTab(const QString& objectName, const QString& caption, TabHost& host, QWidget* parent = nullptr);
    ~EditorTab() override;

    const QString& caption() const { return caption_; }

    // Builds the page once; the tab's rules then run on the row.
    void ensureBuilt();
    bool isBuilt() const { return built_; }
    // The control that edits a column of this tab (the page is built first); nullptr when
    // the tab shows no such column.
    QWidget* controlOf(const QString& column);

    // ---- what the editor's sequences call ----
    // Step `step` of the show sequence. Work on the row and on the tab's queries runs
    // always; work on controls only once the page exists (building it runs the rules).
    virtual void showStep(int step) { Q_UNUSED(step); }
    // Check `step` of the save sequence, before the row's own rules; false stops the save
    // (the tab has told the user why).
    virtual bool saveStep(int step)
    {
        Q_UNUSED(step);
        return true;
    }
    // The tab became the current one (current true) or another tab did.
    virtual void tabChanged(bool current) { Q_UNUSED(current); }
    // The editor closes: pending rows are posted and the tab's queries closed.
    virtual void closing() {}

    // The tab's look-up instances (code column -> instance); code fields without one get
    // the instance their catalogue column implies.
    virtual const QVector<LookupInstance>& lookups() const;
    // The tab's enabling rules.
    EnablingRules& rules() { return *rules_; }

protected:
    // Puts the page together: by default every column of the tab, generated. A tab with
    // widgets of its own builds them here and lets the builder generate the rest.
    virtual void buildPage(PageBuilder& builder);
    // The page exists: declare and run the enabling rules, fill what the controls show.
    virtual void pageBuilt() {}

    // A named page of one of the tab's page controls.
    QWidget* addPage(QTabWidget* pages, const char* name, const QString& caption);
    // The same page holding the tab's columns of that group, generated.
    QWidget* addGeneratedPage(QTabWidget* pages, const char* name, const QString& caption, const QStringList& groupPath);

    TabHost& host_;

private:
    QString caption_;
    bool built_ = false;
    std::unique_ptr<EnablingRules> rules_;
};

}  // namespace editor
