// CEventNotifyPage: the sheet's Remind page (dialog 133): whether and how long in advance the event
// reminds, and the withdrawal of an acknowledgement already given.
#pragma once

#include "ui/propertysheet.h"

class CEventSheet;
class QButtonGroup;

class CEventNotifyPage : public CPropertyPage {
    Q_OBJECT

public:
    explicit CEventNotifyPage(CEventSheet* sheet);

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

    CEventSheet* m_sheet;
    QButtonGroup* m_units = nullptr;
    bool m_unacknowledge = false;
};
