/*
 * Relays a query's signals to bound controls, each one passed on only while the source is enabled.
 * It re-announces state, rows and record whenever the query is swapped, the enabled flag flips or
 * the query is destroyed, so controls refresh without asking. state() folds the disabled and
 * query-less cases into Inactive, and field() and edit() build on it.
 */
#include "platform/data/DataSource.h"

namespace platform::data {

DataSource::DataSource(QObject* parent) : QObject(parent) {}

DataSource::DataSource(Query* dataSet, QObject* parent) : QObject(parent)
{
    setDataSet(dataSet);
}

void DataSource::setDataSet(Query* dataSet)
{
    // The same query again needs no reconnect and no announce.
    if (dataSet == dataSet_) return;
    // Drops every connection from the old query to this source, so its signals stop arriving here.
    if (dataSet_) disconnect(dataSet_, nullptr, this, nullptr);
    dataSet_ = dataSet;
    if (dataSet_) {
        connect(dataSet_, &Query::stateChanged, this, [this](DataSetState s) {
            if (enabled_) emit stateChanged(s);
        });
        connect(dataSet_, &Query::dataSetChanged, this, [this] {
            if (enabled_) emit dataSetChanged();
        });
        connect(dataSet_, &Query::recordChanged, this, [this] {
            if (enabled_) emit recordChanged();
        });
        connect(dataSet_, &Query::fieldChanged, this, [this](Field* f) {
            if (enabled_) emit fieldChanged(f);
        });
        connect(dataSet_, &Query::updateData, this, [this] {
            if (enabled_) emit updateData();
        });
        // Runs even when disabled. The QPointer no longer yields the query by then, so announce
        // reports Inactive.
        connect(dataSet_, &QObject::destroyed, this, [this] { announce(); });
    }
    announce();
}

void DataSource::setEnabled(bool enabled)
{
    if (enabled == enabled_) return;
    enabled_ = enabled;
    announce();
}

void DataSource::announce()
{
    emit stateChanged(state());
    emit dataSetChanged();
    emit recordChanged();
}

DataSetState DataSource::state() const
{
    // For example, an enabled source on a browsing query reports Browse, and the same source
    // disabled reports Inactive.
    return enabled_ && dataSet_ ? dataSet_->state() : DataSetState::Inactive;
}

Field* DataSource::field(const QString& name) const
{
    return state() == DataSetState::Inactive ? nullptr : dataSet_->findField(name);
}

bool DataSource::edit()
{
    const DataSetState s = state();
    // A query that is already editing or inserting counts as success and is left untouched.
    if (s == DataSetState::Edit || s == DataSetState::Insert) return true;
    if (s != DataSetState::Browse || !autoEdit_) return false;
    dataSet_->edit();
    // Reports whether edit() really reached Edit rather than assuming it did.
    return dataSet_->state() == DataSetState::Edit;
}

}  // namespace platform::data
