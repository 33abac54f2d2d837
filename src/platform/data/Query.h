#pragma once
// A query over a connection: its statement and bind parameters, the rows it
// read, a cursor with browse/edit/insert states, and the writing of changed
// rows back to one table, either at once or from a log of cached changes.
//
// Every row is read when the query opens. Rows are held as one vector of
// values each; a field indexes into it. While a row is edited or inserted its
// values live in an edit buffer until post.
//
// Event handlers are plain function members, one per event. A "before" handler
// (and onNewRecord) may throw, Abort to stay silent or any other exception: the
// action does not happen, the query keeps its state and every value already
// assigned, and the exception reaches the caller. An "after" handler that
// throws leaves the action done and passes the exception on.

#include "platform/data/Connection.h"
#include "platform/data/Field.h"
#include "platform/data/FieldType.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <functional>
#include <memory>
#include <vector>

namespace platform::data {

enum class DataSetState { Inactive, Browse, Edit, Insert };

// Status of a row in the log of cached changes.
enum class RowStatus { Unmodified, Modified, Inserted, Deleted };

// A bind parameter of the statement (":name" or ":1" in the text).
class QueryParam {
public:
    QueryParam() = default;
    explicit QueryParam(const QString& name) : name_(name) {}

    const QString& name() const { return name_; }
    const QVariant& value() const { return value_; }
    void setValue(const QVariant& value) { value_ = value; }
    // Type the value is bound as; Unknown binds the value's own type.
    FieldType dataType() const { return type_; }
    void setDataType(FieldType type) { type_ = type; }
    bool isNull() const { return value_.isNull(); }
    void clear() { value_ = QVariant(); }
    // Masked in the statement log, for a secret bound under a name that does not say so.
    bool isSecret() const { return secret_; }
    void setSecret(bool secret) { secret_ = secret; }

    void setAsFloat(double v) { value_ = v; type_ = FieldType::Float; }
    void setAsInteger(qint64 v) { value_ = v; type_ = FieldType::Int64; }
    void setAsString(const QString& v) { value_ = v; type_ = FieldType::String; }
    void setAsDateTime(const QDateTime& v) { value_ = v; type_ = FieldType::DateTime; }

    // The value as bound: converted to the data type (a null stays a typed null).
    QVariant boundValue() const;

private:
    QString name_;
    QVariant value_;
    FieldType type_ = FieldType::Unknown;
    bool secret_ = false;
};

class Query : public QObject {
    Q_OBJECT

public:
    explicit Query(Connection* connection = nullptr, QObject* parent = nullptr);
    ~Query() override;

    Connection* connection() const { return connection_; }
    void setConnection(Connection* connection);

    // Statement text, also as lines (sorting by a title click replaces lines).
    // Changing it closes the query; parameters found in the text keep their values.
    QString sql() const;
    void setSql(const QString& sql);
    const QStringList& sqlLines() const { return lines_; }
    void setSqlLines(const QStringList& lines);

    QVector<QueryParam>& params() { return params_; }
    const QVector<QueryParam>& params() const { return params_; }
    QueryParam* findParam(const QString& name);
    // Case-insensitive; throws DatabaseError when the statement has no such parameter.
    QueryParam& paramByName(const QString& name);

    // Runs the statement and reads every row; the cursor is on the first row.
    void open();
    // Discards rows, fields and cached changes.
    void close();
    bool isActive() const { return state_ != DataSetState::Inactive; }
    // Reads the rows again and returns to the row with the same key (the fields
    // flagged Key, or the key fields), or to the same position. Refused while
    // cached changes wait.
    void refresh();
    // Runs a statement that returns no rows; answers the number of rows it changed.
    int execSql();

    DataSetState state() const { return state_; }
    bool isEmpty() const { return rows_.isEmpty() && state_ != DataSetState::Insert; }
    int recordCount() const { return int(rows_.size()); }
    // Position of the current row, 0-based (-1 without rows); while inserting, where the new row goes.
    int recNo() const { return cur_; }
    void moveTo(int index);
    void first();
    void next();
    void prior();
    void last();
    bool eof() const { return eof_; }
    bool bof() const { return bof_; }
    // Moves to the first row whose fields equal the values; false (and no move) when none does.
    bool locate(const QStringList& fieldNames, const QVariantList& values);

    const QVector<Field*>& fields() const { return fields_; }
    int fieldCount() const { return int(fields_.size()); }
    Field* field(int index) const { return fields_.value(index); }
    Field* findField(const QString& name) const;
    // Case-insensitive; throws DatabaseError naming the query and the field when there is none.
    Field& fieldByName(const QString& name) const;
    // Stored value of any row (as read or last posted).
    QVariant valueAt(int row, int fieldIndex) const;

    // Editing. insert() puts a new row before the current one, append() after the last.
    void insert();
    void append();
    void edit();
    void post();
    void cancel();
    // Deletes the current row (cancels an insert instead).
    void remove();
    // Posts a changed edit or insert, cancels an unchanged one.
    void checkBrowseMode();
    bool isModified() const { return modified_; }

    // Writing back.
    void setCachedUpdates(bool cached);
    bool cachedUpdates() const { return cached_; }
    // Table written by INSERT/UPDATE/DELETE; when empty, the first table after FROM.
    void setUpdateTable(const QString& table) { updateTable_ = table; }
    const QString& updateTable() const { return updateTable_; }
    // Key field names separated by ";" or ","; the fields get the Key flag.
    void setKeyFields(const QString& names);
    const QStringList& keyFields() const { return keyFields_; }
    // Post refuses required fields left null (on by default).
    void setCheckRequired(bool check) { checkRequired_ = check; }
    bool checkRequired() const { return checkRequired_; }

    bool updatesPending() const { return !log_.isEmpty(); }
    RowStatus rowStatus() const;  // of the current row
    // Sends the logged changes not sent yet, in the order they were made. Inside the
    // caller's transaction the changes stay logged (sent once) until commitUpdates; a row
    // posted again is sent again. Without an open transaction they are sent in one of
    // their own, committed, and leave the log. A statement that fails, or an UPDATE or
    // DELETE that finds no row, throws DatabaseError; the log and the rows stay as they
    // were, so the caller can roll back, edit the row again and retry.
    void applyUpdates();
    // Forgets the log: the rows' present values become their originals.
    void commitUpdates();
    // Undoes every logged change: deleted rows come back, inserted rows go, changed rows
    // get their original values.
    void cancelUpdates();

    using Handler = std::function<void(Query&)>;
    Handler onBeforeOpen, onAfterOpen;
    Handler onBeforeClose, onAfterClose;
    Handler onBeforeRefresh, onAfterRefresh;
    Handler onBeforeInsert, onAfterInsert;
    Handler onNewRecord;  // fills defaults of a new row; values set here do not count as modifications
    Handler onBeforeEdit, onAfterEdit;
    Handler onBeforePost, onAfterPost;
    Handler onBeforeCancel, onAfterCancel;
    Handler onBeforeDelete, onAfterDelete;
    Handler onBeforeScroll, onAfterScroll;
    std::function<void(Field&)> onFieldChange;

signals:
    void stateChanged(platform::data::DataSetState state);
    // The rows as a whole may have changed (open, close, refresh, insert, post, delete, cancel).
    void dataSetChanged();
    // The current record is another one or shows other values (every change above, and scrolling).
    void recordChanged();
    void fieldChanged(platform::data::Field* field);
    // Emitted before a post: bound editors write their pending text into their fields.
    void updateData();

private:
    friend class Field;

    struct Row {
        QVector<QVariant> values;
        quint64 id = 0;
    };
    struct Change {
        RowStatus kind = RowStatus::Unmodified;
        quint64 rowId = 0;  // Deleted with 0: a row this query inserted and sent; never restored
        QVector<QVariant> original;  // Modified, Deleted: the values before the change
        quint64 nextRowId = 0;       // Deleted: the row that followed it (0: it was the last)
        bool applied = false;        // sent by applyUpdates, not yet committed
    };

    QString objectLabel() const;
    Connection& requireConnection() const;
    Params boundParams() const;
    void reparseParams();
    void setState(DataSetState state);
    void requireActive() const;
    void scrollTo(int index, bool bof, bool eof);
    void notifyRecord(bool dataSet);

    void readRows(bool keepFields);
    void readRows(QSqlQuery& q, bool keepFields);
    void buildFields(const QStringList& names, const QVector<FieldType>& types, const QVector<int>& sizes);

    // A stored value in the field's type (converting, once, a date still held as engine text).
    // Rows and the edit buffer may hold such texts: values compared across them go through here.
    const QVariant& storedValue(int row, int index) const;
    bool sameStored(const QVariant& a, const QVariant& b, int index) const;
    QVariant currentValue(int index) const;
    QVariant currentOldValue(int index) const;
    bool currentModified(int index) const;
    void setFieldValue(Field& field, const QVariant& value);

    void beginInsert(int position);
    void postRecord();
    int rowIndexOf(quint64 id) const;
    int changeIndexOf(quint64 id) const;
    void logDelete(int rowIndex);
    void write(const Change& change, const QVector<QVariant>& values);
    QString targetTable() const;
    QStringList keyNames() const;

    Connection* connection_ = nullptr;
    QStringList lines_;
    QVector<QueryParam> params_;

    DataSetState state_ = DataSetState::Inactive;
    std::vector<std::unique_ptr<Field>> fieldStore_;
    QVector<Field*> fields_;
    QHash<QString, int> fieldIndex_;  // exact and upper-case names
    QStringList columns_;             // result column names as the engine gave them

    mutable QVector<Row> rows_;  // mutable: dates are converted on first read
    quint64 nextRowId_ = 0;
    int cur_ = -1;
    bool bof_ = true;
    bool eof_ = true;

    mutable QVector<QVariant> buffer_;  // the row being edited or inserted
    QVector<bool> modifiedFields_;
    bool modified_ = false;
    int insertPos_ = -1;

    bool cached_ = false;
    QString updateTable_;
    QStringList keyFields_;
    bool checkRequired_ = true;
    QVector<Change> log_;
};

}  // namespace platform::data
