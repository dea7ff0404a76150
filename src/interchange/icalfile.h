// The .ics files of import and export: reading one whole (only a regular file, of a bounded size), and
// writing one safely, so that the path holds the complete old or new file at every moment.
#pragma once

#include "store/docresult.h"

#include <QByteArray>
#include <QString>

// The largest file read, in MB: a calendar of a million events is far smaller.
constexpr int kMaxICalendarMegabytes = 512;

// The bytes of the file at path; false with what is wrong with it.
bool ReadICalendarFile(const QString& path, QByteArray& bytes, QString& problem);
// Writes bytes as the file at path (a new name or a regular file, replaced whole; no backup).
SDocResult WriteICalendarFile(const QString& path, const QByteArray& bytes);
