// CVantryView: the month view filling the main window: the month grid, navigation and the selected
// day's event list.
#pragma once

#include "model/oledatetime.h"

#include <QWidget>

class CCommandRouter;
class CVantryDoc;

class CVantryView : public QWidget {
    Q_OBJECT

public:
    CVantryView(CVantryDoc* doc, CCommandRouter* router, QWidget* parent = nullptr);
    ~CVantryView() override;

    CVantryDoc* GetDocument() const { return m_doc; }
    // After each new or open: rebuilds the grid (the one-time set-up runs at the first call only).
    void OnInitialUpdate();
    const COleDateTime& GetSelectedDate() const { return m_selectedDate; }

private:
    CVantryDoc* m_doc;
    CCommandRouter* m_router;
    COleDateTime m_selectedDate;
};
