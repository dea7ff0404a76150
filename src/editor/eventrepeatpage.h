// CEventRepeatPage: the sheet's Repeat page (dialog 134): whether the event repeats, the kind of rule
// with its values, and how long it is effective; defaults come from the start date.
#pragma once

#include "model/eventitem.h"
#include "ui/propertysheet.h"

class QButtonGroup;

class CEventRepeatPage : public CPropertyPage {
    Q_OBJECT

public:
    // work is the sheet's working copy (not owned), whose rule the page loads and stores; the defaults
    // follow its start date.
    explicit CEventRepeatPage(CEventItem& work);

    // Stores the rule into the working copy and validates it in order, including the next-occurrence
    // checks; the first failure shows its message, focuses the control and returns false.
    bool OnKillActive() override;

protected:
    void OnInitDialog() override;

private:
    void FillLists();
    void SetDefaults();
    void PlaceGroups();
    void LoadRule();
    void ApplyEnabling();
    void OnKindChosen(int radioId);
    void UpdateDuration();
    // Stores the chosen kind's values with SetRule; lastField is the control to focus if the next
    // occurrence check fails (null: the focus stays).
    bool StoreKind(QWidget*& lastField);
    bool StoreEffective(const COleDateTime& next);

    CEventItem& m_work;
    QButtonGroup* m_kinds = nullptr;
    QButtonGroup* m_monthly = nullptr;
    QButtonGroup* m_yearly = nullptr;
    QButtonGroup* m_effective = nullptr;
};
