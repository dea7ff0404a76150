// CEventNotifyPage: the sheet's Remind page (dialog 133): whether and how long in advance the event
// reminds, and the withdrawal of an acknowledgement already given.
#pragma once

#include "model/eventitem.h"
#include "ui/propertysheet.h"

class QButtonGroup;

class CEventNotifyPage : public CPropertyPage {
    Q_OBJECT

public:
    // work is the sheet's working copy (not owned), whose reminder the page loads and stores.
    explicit CEventNotifyPage(CEventItem& work);

    // Stores the reminder; with it on, checks the chosen unit's amount and records the un-acknowledge
    // request.
    bool OnKillActive() override;
    // Whether the sheet is to clear the acknowledged date on OK: "Un-acknowledge event" was enabled and
    // checked at the last store with the reminder on.
    bool UnacknowledgeRequest() const { return m_unacknowledge; }

protected:
    void OnInitDialog() override;

private:
    void ApplyEnabling();
    void ApplyUnitRule();
    // 0 minutes, 1 hours, 2 days.
    int ChosenUnit() const;

    CEventItem& m_work;
    QButtonGroup* m_units = nullptr;
    bool m_unacknowledge = false;
};
