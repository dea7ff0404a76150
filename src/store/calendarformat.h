// The .orv byte format: version, record count, then the event records, little-endian through CArchive.
#pragma once

#include "model/eventitem.h"
#include "store/docresult.h"

#include <QList>
#include <functional>
#include <memory>
#include <vector>

class CArchive;

// The only version this program reads and writes.
constexpr std::int32_t kCalendarFileVersion = 1;

// Writes version, count and the records in the order given.
void WriteCalendar(CArchive& ar, const QList<CEventItem*>& events);
// Reads version, count and records; each record read goes to sink. Failures are left on the archive.
void ReadCalendar(CArchive& ar, const std::function<void(std::unique_ptr<CEventItem>)>& sink);
// The same into records, sized once for the count the file gives.
void ReadCalendar(CArchive& ar, std::vector<std::unique_ptr<CEventItem>>& records);
// The failure of a read the archive abandoned: NeedsNewerVersion for a later version (2 to 1000), then
// UnexpectedFormat.
SDocResult UnexpectedFormat(const CArchive& ar, const QString& path);
