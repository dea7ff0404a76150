// Properties of an imported VEVENT that no field of the event holds, kept so that an export gives them
// back: LOCATION, URL, CATEGORIES, ORGANIZER and ATTENDEE also show as lines of the details ("Location:
// Room 101"); every other property the import does not read is kept as it was written. The event holds
// them as one blob (CEventItem::m_kept), which the sidecar stores as it is.
//
// Blob (little-endian): groups one after another, each
//   u32 byte count and the UTF-8 of the details line it shows as (0: none, written on every export)
//   u32 number of content lines, then for each a u32 byte count and its UTF-8 (unfolded, as read)
// A reader stops at the first group that does not fit.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <vector>

struct SKeptGroup {
    QString line;                 // the line of the details it shows as; empty: none
    QList<QByteArray> properties; // content lines as written, unfolded
};

QByteArray EncodeKept(const std::vector<SKeptGroup>& groups);
std::vector<SKeptGroup> DecodeKept(const QByteArray& blob);

struct icalcomponent_impl;

// The groups of a parsed VEVENT: lines are its own property lines as written (unfolded; not those of its
// VALARMs, nor damaged ones; damaged: the component had some). The shown properties first, in a fixed
// order, then the others in file order.
std::vector<SKeptGroup> KeptOf(icalcomponent_impl* event, const QList<const char*>& lines, bool damaged);

// Whether a content line is of a property the import reads (IsReadProperty), by its name as written.
bool IsReadLine(const char* line);
// Whether the import reads the property itself (or it describes the component, as UID and DTSTAMP do),
// so that it is not kept; name in upper case.
bool IsReadProperty(QByteArrayView name);

// The details with the lines of the groups appended, each on a line of its own after the text.
QString DetailsWithLines(const QString& details, const std::vector<SKeptGroup>& groups);

// For export: the details without the lines that groups added while the details still hold them, and the
// content lines to write back (those of groups without a line, and of groups whose line is still there).
struct SKeptForExport {
    QString details;
    QList<QByteArray> properties;
};
SKeptForExport KeptForExport(const QString& details, const QByteArray& blob);

// A content line folded as RFC 5545 wants (75 octets, not inside a UTF-8 sequence), with CR LF after each
// part.
QByteArray FoldContentLine(const QByteArray& line);
