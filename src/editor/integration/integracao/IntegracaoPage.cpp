/*
 * Supplies the small widget helpers the Integração pages share: caption labels, named controls
 * from the page builder, panels, read-only folder fields, masked password fields and caption
 * alignment. Each helper sets the object name the screen uses. The field helpers change a control
 * only when it is a QLineEdit and otherwise just rename it.
 */
#include "editor/integration/integracao/IntegracaoPage.h"

#include "editor/shell/PageBuilder.h"
#include "platform/ui/DataControl.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace editor {

QLabel* captionLabel(const QString& text, const char* name, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

QWidget* named(QWidget* parent, PageBuilder& builder, const char* column, const char* name)
{
    QLabel* label = nullptr;
    QWidget* control = builder.createControl(QString::fromLatin1(column), parent, label);
    // The builder may hand back a caption; it is hidden because these controls show their own
    // text.
    if (label) label->hide();
    control->setObjectName(QString::fromLatin1(name));
    return control;
}

QWidget* panel(QWidget* parent, const char* name)
{
    auto* w = new QWidget(parent);
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

QWidget* folderField(QWidget* control, const char* name)
{
    control->setObjectName(QString::fromLatin1(name));
    // Only a line edit is made read-only and given the read-only look; any other control comes
    // back just renamed.
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        edit->setReadOnly(true);
        platform::ui::applyReadOnlyLook(edit, true);
    }
    return control;
}

QWidget* masked(QWidget* control, const char* name)
{
    control->setObjectName(QString::fromLatin1(name));
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        edit->setEchoMode(QLineEdit::Password);
        // Character 42 is the asterisk, shown for each typed character.
        edit->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));
        edit->setMaximumWidth(220);
    }
    return control;
}

// Collects the label of every row of every form below the page, then gives each the widest size
// hint as its minimum width; for example, labels of 80 and 120 pixels both become at least 120.
void alignCaptions(QWidget* page)
{
    QVector<QWidget*> labels;
    int width = 0;
    for (QFormLayout* form : page->findChildren<QFormLayout*>())
        for (int row = 0; row < form->rowCount(); ++row)
            if (QLayoutItem* item = form->itemAt(row, QFormLayout::LabelRole))
                if (QWidget* label = item->widget()) {
                    labels << label;
                    width = std::max(width, label->sizeHint().width());
                }
    for (QWidget* label : labels) label->setMinimumWidth(width);
}

}  // namespace editor
