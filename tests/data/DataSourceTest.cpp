// What controls bound to a data source hear from the query.

#include "DataFixture.h"

#include "platform/data/DataSource.h"

namespace data_test {
namespace {

// Heard records what a bound control would receive. It counts the signals that carry no data and
// keeps field names and states in the order they arrive, so each step can compare the exact
// sequence.
struct Heard {
    int records = 0, dataSets = 0, updates = 0;
    QStringList fields;
    QVector<DataSetState> states;

    void listen(DataSource& ds)
    {
        QObject::connect(&ds, &DataSource::recordChanged, [this] { ++records; });
        QObject::connect(&ds, &DataSource::dataSetChanged, [this] { ++dataSets; });
        QObject::connect(&ds, &DataSource::updateData, [this] { ++updates; });
        QObject::connect(&ds, &DataSource::fieldChanged, [this](Field* f) { fields << f->name(); });
        QObject::connect(&ds, &DataSource::stateChanged, [this](DataSetState s) { states << s; });
    }
    // Assigning a fresh Heard clears the counters and lists. The connections made in listen
    // remain, because their lambdas capture this rather than copies of the members.
    void reset() { *this = Heard(); }
};

using DataSourceTest = DataFixture;

TEST_F(DataSourceTest, ForwardsTheQueryEventsWhileEnabled)
{
    auto q = tableQuery();
    q->setCachedUpdates(true);
    DataSource ds;
    Heard h;
    h.listen(ds);
    // Binding to a query that is still closed reports Inactive and offers no fields. The reset
    // that follows makes the open step start counting from zero.
    ds.setDataSet(q.get());
    EXPECT_EQ(ds.state(), DataSetState::Inactive);
    EXPECT_EQ(ds.field(QStringLiteral("NOME")), nullptr);
    h.reset();

    q->open();
    // Opening sends exactly one state change, to Browse, plus at least one record change.
    EXPECT_EQ(h.states, QVector<DataSetState>({DataSetState::Browse}));
    EXPECT_GE(h.records, 1);
    // A lookup through the data source ignores case and returns the query's own Field object, not
    // a copy.
    EXPECT_EQ(ds.field(QStringLiteral("nome")), q->findField(QStringLiteral("NOME")));

    h.reset();
    q->next();
    EXPECT_EQ(h.records, 1);
    EXPECT_EQ(h.dataSets, 0) << "scrolling changes no rows";

    h.reset();
    // The edit is accepted here because auto edit is still on; it is only switched off further
    // down.
    EXPECT_TRUE(ds.edit());
    q->fieldByName(QStringLiteral("NOME")).setValue(QStringLiteral("x"));
    q->post();
    // Editing and then posting produces exactly two state changes, Edit followed by Browse, and
    // the one changed field is named once.
    EXPECT_EQ(h.states, QVector<DataSetState>({DataSetState::Edit, DataSetState::Browse}));
    EXPECT_EQ(h.fields, QStringList({"NOME"}));
    EXPECT_EQ(h.updates, 1) << "editors flush their text before a post";

    ds.setAutoEdit(false);
    // With auto edit off, the data source refuses to start an edit and the query stays in Browse.
    EXPECT_FALSE(ds.edit());
    EXPECT_EQ(q->state(), DataSetState::Browse);

    // While disabled, nothing from the query is forwarded, and the data source reports Inactive
    // even though the query has moved on and entered Edit.
    ds.setEnabled(false);
    h.reset();
    q->next();
    q->edit();
    EXPECT_EQ(h.records, 0);
    EXPECT_TRUE(h.states.isEmpty());
    EXPECT_EQ(ds.state(), DataSetState::Inactive);
    h.reset();
    // Re-enabling replays the query's current state once (Edit) and one record change, so bound
    // controls catch up on what they missed.
    ds.setEnabled(true);
    EXPECT_EQ(h.states, QVector<DataSetState>({DataSetState::Edit}));
    EXPECT_EQ(h.records, 1);

    // Destroying the query detaches it: the data source drops its pointer and goes back to
    // Inactive.
    q.reset();
    EXPECT_EQ(ds.dataSet(), nullptr);
    EXPECT_EQ(ds.state(), DataSetState::Inactive);
}

}  // namespace
}  // namespace data_test
