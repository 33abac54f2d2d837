#pragma once
// The link between a query and the controls that show it. Controls bind by
// field name and follow the query through these signals; a disabled source
// passes nothing on and reports the query as inactive.

#include "platform/data/Query.h"

#include <QObject>
#include <QPointer>

namespace platform::data {

class DataSource : public QObject {
    Q_OBJECT

public:
    explicit DataSource(QObject* parent = nullptr);
    explicit DataSource(Query* dataSet, QObject* parent = nullptr);

    Query* dataSet() const { return dataSet_; }
    void setDataSet(Query* dataSet);

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);

    // Controls may put the query into edit state when the user starts typing.
    bool autoEdit() const { return autoEdit_; }
    void setAutoEdit(bool autoEdit) { autoEdit_ = autoEdit; }

    // The query's state as the controls see it: Inactive without a query or when disabled.
    DataSetState state() const;
    // The named field of an open query, or nullptr.
    Field* field(const QString& name) const;
    // For a control whose user starts typing: true when the query is (now) editing or
    // inserting; enters edit state when allowed and browsing. Errors of edit() pass on.
    bool edit();

signals:
    void stateChanged(platform::data::DataSetState state);
    // Rows as a whole changed (open, close, refresh, insert, post, delete, cancel, another query).
    void dataSetChanged();
    // The current record is another one or shows other values (all of the above and scrolling).
    void recordChanged();
    void fieldChanged(platform::data::Field* field);
    // Before a post: write pending text into the fields.
    void updateData();

private:
    void announce();

    QPointer<Query> dataSet_;
    bool enabled_ = true;
    bool autoEdit_ = true;
};

}  // namespace platform::data
