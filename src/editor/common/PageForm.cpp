/*
 * Lays out a tab's page as a form: each add asks the page builder for a column's control and
 * caption label, then places them as one row of a QFormLayout set on the page.
 */
#include "editor/common/PageForm.h"

#include "editor/shell/PageBuilder.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>

namespace editor {

// The form is created on the page and becomes its layout; labels align right beside fields that
// grow.
PageForm::PageForm(PageBuilder& builder, QWidget* page) : builder_(builder), page_(page), form_(new QFormLayout(page))
{
    form_->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    form_->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

QWidget* PageForm::add(const char* column, const QString& caption)
{
    QLabel* label = nullptr;
    // createControl may leave the label null; the control then spans the row and any caption given
    // is dropped.
    QWidget* control = builder_.createControl(QString::fromLatin1(column), page_, label);
    if (label && !caption.isNull()) label->setText(caption);
    if (label) form_->addRow(label, control);
    else form_->addRow(control);
    return control;
}

QWidget* PageForm::addWithUnit(const char* column, const QString& unit)
{
    // The unit label keeps its natural size: the control does not grow, and a stretch keeps both
    // at the left.
    return addFollowedBy(column, new QLabel(unit, page_), false);
}

QWidget* PageForm::addWithButton(const char* column, QWidget* button)
{
    button->setParent(page_);
    return addFollowedBy(column, button, true);
}

// Unlike add, the label is passed even when null, and a nested horizontal layout keeps the
// follower beside the control.
QWidget* PageForm::addFollowedBy(const char* column, QWidget* after, bool controlGrows)
{
    QLabel* label = nullptr;
    QWidget* control = builder_.createControl(QString::fromLatin1(column), page_, label);
    auto* row = new QHBoxLayout;
    row->addWidget(control, controlGrows ? 1 : 0);
    row->addWidget(after);
    if (!controlGrows) row->addStretch(1);
    form_->addRow(label, row);
    return control;
}

}  // namespace editor
