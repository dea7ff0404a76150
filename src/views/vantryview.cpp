// The month view.
#include "views/vantryview.h"

#include "model/calendar.h"

CVantryView::CVantryView(CVantryDoc* doc, CCommandRouter* router, QWidget* parent)
    : QWidget(parent), m_doc(doc), m_router(router), m_selectedDate(GetLocalNow()) {}

CVantryView::~CVantryView() = default;

void CVantryView::OnInitialUpdate() {}
