/*
 * Ties a control to one field of a DataSource, held through a QPointer. It re-emits the source's
 * signals as its own and answers whether the field may be changed now. setDataSource cuts every
 * connection to the old source, attaches to the new one and emits both refresh signals. field()
 * looks the name up again on each call.
 */
#include "platform/ui/FieldLink.h"

namespace platform::ui {

using platform::data::DataSetState;
using platform::data::DataSource;
using platform::data::Field;

FieldLink::FieldLink(QObject* parent) : QObject(parent) {}

void FieldLink::setDataSource(DataSource* source)
{
    if (source == source_) return;
    // Removes all of the old source's connections to this object, including the lambda
    // connections.
    if (source_) disconnect(source_, nullptr, this, nullptr);
    source_ = source;
    attach();
    // Emitted even when the new source is null, so the control clears itself.
    emit editingChanged();
    emit recordChanged();
}

void FieldLink::setFieldName(const QString& name)
{
    if (name == fieldName_) return;
    fieldName_ = name;
    emit recordChanged();
}

void FieldLink::attach()
{
    if (!source_) return;
    connect(source_, &DataSource::recordChanged, this, &FieldLink::recordChanged);
    connect(source_, &DataSource::stateChanged, this, &FieldLink::editingChanged);
    connect(source_, &DataSource::updateData, this, &FieldLink::updateData);
    connect(source_, &DataSource::fieldChanged, this, [this](Field* f) {
        // The assigned field is compared by pointer with a fresh lookup, so only this link's field
        // raises fieldChanged.
        if (f && !fieldName_.isEmpty() && f == field()) emit fieldChanged();
    });
    // The QPointer is already null here, so the refresh shows the unbound state.
    connect(source_, &QObject::destroyed, this, [this] {
        emit editingChanged();
        emit recordChanged();
    });
}

Field* FieldLink::field() const
{
    if (!source_ || fieldName_.isEmpty()) return nullptr;
    return source_->field(fieldName_);
}

bool FieldLink::isEditing() const
{
    if (!source_) return false;
    const DataSetState s = source_->state();
    return s == DataSetState::Edit || s == DataSetState::Insert;
}

bool FieldLink::canModify() const
{
    const Field* f = field();
    if (!f || f->isReadOnly()) return false;
    if (isEditing()) return true;
    // source_ is non-null here because field() returned a field. An empty data set cannot enter
    // auto-edit.
    return source_->state() == DataSetState::Browse && source_->autoEdit() && !source_->dataSet()->isEmpty();
}

bool FieldLink::edit()
{
    const Field* f = field();
    if (!f || f->isReadOnly()) return false;
    return source_->edit();
}

}  // namespace platform::ui
