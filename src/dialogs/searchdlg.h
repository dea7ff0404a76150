// CSearchDlg: the Search window (dialog 145): the search text with the last ten searched texts, where to
// look, whole words, case, all or any words and an optional range of start dates, kept in the profile
// section "Search". OK validates, stores, and searches the store; it closes only when something was found.
#pragma once

#include "model/oledatetime.h"

#include <QDialog>
#include <QStringList>

class CVantryDoc;
class QComboBox;
class QLineEdit;
class QTimer;

class CSearchDlg : public QDialog {
    Q_OBJECT

public:
    // Reads the "Search" section and the two date sections.
    explicit CSearchDlg(CVantryDoc& store, QWidget* parent = nullptr);
    ~CSearchDlg() override;

    // kIdOk when a search found events (the store holds them as its search results), else kIdCancel.
    int DoModal();
    // OK: validate, write the profile, search; stays open with "No events found" when nothing matched.
    void accept() override;

    // The members as OK left them (the text stripped of its surrounding white space by then).
    const QString& GetSearchText() const { return m_searchText; }
    const QStringList& GetSearchTerms() const { return m_searchTerms; }
    bool IsMatchWholeWord() const { return m_matchWholeWord; }
    bool IsMatchCase() const { return m_matchCase; }
    int GetSearchWhat() const { return m_searchWhat; } // 0 the description, 1 with the details
    int GetSearchType() const { return m_searchType; } // 0 all words, 1 at least one
    bool IsUseDateRange() const { return m_useDateRange; }
    const COleDateTime& GetFromDate() const { return m_fromDate; }
    const COleDateTime& GetToDate() const { return m_toDate; }

    // The searched texts the drop-down offers, the latest first ("Recent1" ..).
    static QStringList ReadRecentSearches();

    // The edit of 1009 (inside its drop-down).
    QLineEdit* SearchEdit() const;
    // Clock timer tick: the clock label.
    void OnClockTick();
    // Enables the multiple-word options when the text holds more than one term.
    void UpdateMultipleWordOptions();
    // Enables the date controls when the range check box is set.
    void UpdateDateControls();

private:
    void ReadProfile();
    void SetUpDateControls();
    // Reads the controls into the members and checks the date range; false after a message.
    bool Validate();
    // A date from its day edit, month list and year edit; false after a message.
    bool ReadDate(int dayId, int monthId, int yearId, COleDateTime& date);
    void WriteProfile() const;
    // The stripped text joins the front of the recent texts, each kept once.
    void RememberSearch(const QString& text) const;

    CVantryDoc& m_store;
    QComboBox* m_searchBox = nullptr;
    QTimer* m_clockTimer = nullptr;

    QString m_searchText;
    bool m_matchWholeWord = false;
    bool m_matchCase = false;
    int m_searchWhat = 1;
    int m_searchType = 0;
    bool m_useDateRange = false;
    COleDateTime m_fromDate = COleDateTime::Null();
    COleDateTime m_toDate = COleDateTime::Null();
    QStringList m_searchTerms;
};
