// Events for the store tests.
#pragma once

#include "model/eventitem.h"
#include "store/eventstore.h"

#include <QFile>
#include <QString>
#include <QStringList>
#include <QTest>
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

// The bytes of a file; "<missing>" when it cannot be read.
inline QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

inline void WriteAll(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}
