// Outcomes of the store's file work: success and the messages the window that asked is to show.
#pragma once

#include <QList>
#include <QString>

// Icon of a message for the user.
enum class MessageIcon {
    Warning,
    Information,
    Question,
};

// A message a store operation asks its caller to show, in order.
struct SDocMessage {
    QString text;
    MessageIcon icon = MessageIcon::Warning;
    int helpContext = 0;
};

// The outcome of opening or saving: success, and the messages to show (also on success: a backup warning).
struct [[nodiscard]] SDocResult {
    bool ok = true;
    QList<SDocMessage> messages;
};
