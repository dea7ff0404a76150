// Events for the store tests.
#pragma once

#include "model/eventitem.h"
#include "store/eventstore.h"

#include <QString>
#include <QStringList>
#include <memory>

// An event with a description on a day, beginning at hour:minute.
inline std::unique_ptr<CEventItem> MakeEvent(const QString& text, const COleDateTime& day, int hour = 9,
                                             int minute = 0) {
    auto event = std::make_unique<CEventItem>();
    event->SetDescription(text);
    event->SetStartDate(day);
    event->m_begin.Set(hour, minute, true);
    return event;
}

// The UIDs of every stored event, in the store's order.
inline QStringList UidTexts(const CEventStore& store) {
    QStringList uids;
    for (const CEventItem* e : store.GetAllEvents())
        uids << e->m_uid.Text();
    return uids;
}
