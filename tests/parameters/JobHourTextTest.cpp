// A job's hour is edited through a text column the catalogue names; the job families
// and the record read that pairing from the catalogue, so the three must agree.

#include "parameters/ColumnCatalogue.h"
#include "parameters/ParametrosVendaJobs.h"
#include "parameters/Record.h"

#include <gtest/gtest.h>

#include <QSet>

using parameters::Column;
using parameters::ColumnKind;
using parameters::JobFamily;

namespace {

const JobFamily kAllFamilies[] = {
    JobFamily::DueTitleReminder, JobFamily::OrderCancellation,   JobFamily::Punctuality,     JobFamily::Inactivity,
    JobFamily::Delinquency,      JobFamily::BiggestAccumulation, JobFamily::BiggestExposure,
};

TEST(JobHourText, EveryJobHourHasItsTextColumnAndTheFamiliesAgree)
{
    QSet<QString> familyHours;
    for (JobFamily family : kAllFamilies) {
        const parameters::JobColumns jc = parameters::jobColumns(family);
        SCOPED_TRACE(jc.hour.toStdString());
        familyHours.insert(jc.hour);
        const Column* hour = parameters::findColumn(jc.hour);
        ASSERT_NE(hour, nullptr);
        EXPECT_EQ(hour->kind, ColumnKind::DayFraction);
        EXPECT_FALSE(hour->hourText.isEmpty());
        EXPECT_EQ(jc.hourText, hour->hourText);
    }
    EXPECT_EQ(familyHours.size(), int(std::size(kAllFamilies)));

    // No hour text without a family, none shared, none the name of a stored column, and
    // each one a field of the record.
    const QStringList computed = parameters::computedFields();
    QSet<QString> texts;
    for (const Column& c : parameters::columns()) {
        if (c.hourText.isEmpty()) continue;
        SCOPED_TRACE(c.name.toStdString());
        EXPECT_EQ(c.kind, ColumnKind::DayFraction);
        EXPECT_TRUE(familyHours.contains(c.name));
        EXPECT_FALSE(texts.contains(c.hourText));
        texts.insert(c.hourText);
        EXPECT_EQ(parameters::findColumn(c.hourText), nullptr);
        EXPECT_TRUE(computed.contains(c.hourText));
    }
    EXPECT_EQ(texts.size(), familyHours.size());
}

}  // namespace
