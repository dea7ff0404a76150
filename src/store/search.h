// The search matcher: splitting a search text into words and phrases, finding a term in a text by
// whole word and case, matching an event against a query, and filling the store's search results.
#pragma once

#include "model/oledatetime.h"

#include <QString>
#include <QStringList>
#include <QStringView>

class CEventItem;
class CVantryDoc;

// Strips white space (space, tab, LF, VT, FF, CR) from both ends of text, in place, and splits it into
// terms: white space separates terms except inside double quotes; quote characters never reach a term;
// empty terms are dropped; an unclosed quote runs to the end. True when at least one term results.
bool ParseSearchQuery(QString& text, QStringList& terms);

// Position of the first occurrence of term in text, or -1 (also when either is empty or the term is the
// longer). Without matchCase both are compared upper-cased by the cp1252 rules; with wholeWord a match
// must not have a letter right before or after it.
qsizetype FindText(QStringView text, QStringView term, bool wholeWord, bool matchCase);

// Whether the event matches: its start date within from..to when both are valid; then every term (or,
// with anyWord, at least one) found in the description, or with descriptionAndDetails alternatively all
// of them in the details. No terms: every event in the range matches.
bool MatchEvent(const CEventItem& event, const QStringList& terms, bool wholeWord, bool matchCase,
                bool anyWord, bool descriptionAndDetails, const COleDateTime& from, const COleDateTime& to);

// Empties the store's search results, then adds every stored event that MatchEvent accepts, in the
// store's iteration order.
void SearchEvents(CVantryDoc& store, const QStringList& terms, bool wholeWord, bool matchCase, bool anyWord,
                  bool descriptionAndDetails, const COleDateTime& from, const COleDateTime& to);
