// Properties of many values (RDATE, EXDATE): libical keeps at most 500 values of one line and drops the
// rest without a word, so the values past that are read here, 500 to a parse.
#pragma once

#include <QList>
#include <QtGlobal>

struct icalcomponent_impl;

// Adds to the VEVENT the RDATE and EXDATE values of its own content lines (unfolded, as written) that
// libical left out, up to 100,000 values a line; gives the number of values past that, which are not read.
qint64 AddValuesPastLimit(icalcomponent_impl* event, const QList<const char*>& lines);
