// The search matcher: splitting search texts, finding terms by whole word and case, matching events by
// fields, all or any words and date range, and filling the store's search results.
#include "model/eventitem.h"
#include "platform/cp1252.h"
#include "store/search.h"
#include "store/vantrydoc.h"
#include "testdates.h"

#include <QTest>
#include <random>

namespace {

// Hands back the only owner of a new event: the search tests pass it on to a store through
// AddEvent, the matcher tests keep it for one call. Callers that give no date get 10 March 1999,
// so events made without one share a day. searchEventsDoesNotCarryTextFromEventToEvent needs that
// to keep its events in the order of adding.
std::unique_ptr<CEventItem> MakeEvent(const QString& description, const QString& details,
                                      const COleDateTime& start = Day(1999, 3, 10)) {
    auto event = std::make_unique<CEventItem>();
    event->SetDescription(description);
    event->SetDetails(details);
    event->SetStartDate(start);
    // The begin value is the same for each event made here, so two events on one day do not differ
    // by it.
    event->m_begin.Set(9, 0, true);
    return event;
}

// The matcher written the slow, obvious way: every position, every character, upper-cased on the fly.
qsizetype NaiveFind(const QString& text, const QString& term, bool wholeWord, bool matchCase) {
    // The empty-term check matters. Without it the inner loop would end at once with i equal to
    // the term's size 0, and a search without whole word would report position 0 instead of -1.
    if (text.isEmpty() || term.isEmpty() || term.size() > text.size())
        return -1;
    // Compares one UTF-16 unit with one other. Both sides go through the same upper-casing when
    // case is ignored, so it does not matter whether the term or the text holds the capital.
    const auto same = [matchCase](QChar a, QChar b) {
        return matchCase ? a == b : Cp1252::ToUpper(a.unicode()) == Cp1252::ToUpper(b.unicode());
    };
    // The bound includes the last position where the term still fits. For "cat" in "xxcat" that is
    // 2, since 2 + 3 = 5; with < instead of <= the match at the end would be lost.
    for (qsizetype p = 0; p + term.size() <= text.size(); ++p) {
        qsizetype i = 0;
        // Stops at the first difference or after the whole term, so i below the term's size
        // afterwards means that this position failed.
        while (i < term.size() && same(text[p + i], term[i]))
            ++i;
        if (i < term.size())
            continue;
        if (!wholeWord)
            return p;
        // The index just past the match. In "cats and cat" the match at 0 has end 3, where an "s"
        // follows, so the search goes on; the match at 9 has end 12, the size of the text, and is
        // returned.
        const qsizetype end = p + term.size();
        // The tests for the start and the end of the text come first in each pair, which keeps
        // text[-1] and text[size] from being read. Only letters spoil a whole word: digits,
        // underscores and apostrophes may stand next to it.
        if ((p == 0 || !Cp1252::IsLetter(text[p - 1].unicode())) &&
            (end == text.size() || !Cp1252::IsLetter(text[end].unicode())))
            return p;
    }
    return -1;
}

} // namespace

// Qt Test runs the private slots as tests. A slot whose name ends in _data is not a test itself
// but fills the table for the slot of the same name, which then runs once for each row and fetches
// its columns by name. A slot without such a partner runs once, so a new column must be added in
// both halves of a pair.
class TstSearch : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void parseSearchQuery_data();
    void parseSearchQuery();
    void findText_data();
    void findText();
    void findTextAgreesWithCharacterByCharacterSearch();
    void findTextAgreesOnLongTexts();
    void matchEventFields_data();
    void matchEventFields();
    void matchEventDateRange_data();
    void matchEventDateRange();
    void searchEventsFillsResultsInStoreOrder();
    void searchEventsClearsEarlierResults();
    void searchEventsDoesNotCarryTextFromEventToEvent();
};

// Each row gives the text as typed, the terms expected from it, and what the text itself must be
// after the call, because ParseSearchQuery also strips the white space at both ends of the string
// it is given.
void TstSearch::parseSearchQuery_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("terms");
    QTest::addColumn<QString>("stripped");
    // Being a QString, the quote lets plain literals be joined to it with +, which two bare
    // literals could not do.
    const QString q = QStringLiteral("\"");
    // The two spaces at either end go, while the three between the word and the phrase stay in the
    // stripped text. They separate terms but add none.
    QTest::newRow("word and phrase among spaces")
        << "  meeting   " + q + "project x" + q + "  " << QStringList{"meeting", "project x"}
        << "meeting   " + q + "project x" + q;
    QTest::newRow("unterminated phrase runs to the end")
        << q + "unterminated phrase" << QStringList{"unterminated phrase"} << q + "unterminated phrase";
    // A phrase closed with nothing in it makes no term, so the call returns false although the
    // stripped text is not empty.
    QTest::newRow("two quotes only give no terms") << q + q << QStringList{} << q + q;
    // Quotes switch splitting off and on but do not end a term. In ab"c d"e the space falls inside
    // the quotes, so everything joins into the one term "abc de".
    QTest::newRow("quotes inside a word")
        << "ab" + q + "c d" + q + "e" << QStringList{"abc de"} << "ab" + q + "c d" + q + "e";
    QTest::newRow("empty text") << QString() << QStringList{} << QString();
    QTest::newRow("white space only") << QStringLiteral(" \t\n\v\f\r ") << QStringList{} << QString();
    QTest::newRow("every white space separates")
        << QStringLiteral("a\tb\nc\vd\fe\rf g") << QStringList{"a", "b", "c", "d", "e", "f", "g"}
        << QStringLiteral("a\tb\nc\vd\fe\rf g");
    // U+00A0 neither separates terms nor is stripped from the ends; it stays in the term as an
    // ordinary character.
    QTest::newRow("no-break space is no white space")
        << QStringLiteral("\u00a0a\u00a0b\u00a0") << QStringList{"\u00a0a\u00a0b\u00a0"}
        << QStringLiteral("\u00a0a\u00a0b\u00a0");
    QTest::newRow("single character") << QStringLiteral("x") << QStringList{"x"} << QStringLiteral("x");
    QTest::newRow("quote ends the text") << "word" + q << QStringList{"word"} << "word" + q;
    QTest::newRow("phrase keeps its inner spaces")
        << q + "a \t b" + q << QStringList{"a \t b"} << q + "a \t b" + q;
    // The two closing spaces stand inside the open phrase and still go: the term is "y z", not "y
    // z" with spaces behind it.
    QTest::newRow("open phrase after a word")
        << "x " + q + "y z  " << QStringList{"x", "y z"} << "x " + q + "y z";
    // With no white space between the closing and the next opening quote, the term simply goes on,
    // which gives "ab" and not two terms.
    QTest::newRow("two phrases side by side join")
        << q + "a" + q + q + "b" + q << QStringList{"ab"} << q + "a" + q + q + "b" + q;
    QTest::newRow("two phrases apart")
        << q + "a" + q + " " + q + "b" + q << QStringList{"a", "b"} << q + "a" + q + " " + q + "b" + q;
    // The closing quote does not end the term, so "c" is added to "a b"; the next space, now
    // outside quotes, does end it and leaves "d".
    QTest::newRow("phrase running into a word")
        << q + "a b" + q + "c d" << QStringList{"a bc", "d"} << q + "a b" + q + "c d";
    // The second quote closed the first phrase, so the third opens a new one. It has no partner
    // and runs to the end, keeping both spaces in "c  d".
    QTest::newRow("third quote opens a phrase")
        << q + "a" + q + " b " + q + "c  d" << QStringList{"a", "b", "c  d"}
        << q + "a" + q + " b " + q + "c  d";
    QTest::newRow("empty phrase between words")
        << "a " + q + q + " b" << QStringList{"a", "b"} << "a " + q + q + " b";
    QTest::newRow("repeated word kept twice")
        << QStringLiteral("a a") << QStringList{"a", "a"} << QStringLiteral("a a");
    QTest::newRow("accented words") << QStringLiteral(" caf\u00e9 \u0160koda ")
                                    << QStringList{"caf\u00e9", "\u0160koda"}
                                    << QStringLiteral("caf\u00e9 \u0160koda");
}

void TstSearch::parseSearchQuery() {
    QFETCH(QString, text);
    QFETCH(QStringList, terms);
    QFETCH(QString, stripped);
    // The list starts with an entry, so the rows that expect no terms also prove that the call
    // empties what it is given.
    QStringList got{"left over"};
    // The return value must be true exactly when there are terms. This call has to come before the
    // two checks below, since it fills got and changes text in place.
    QCOMPARE(ParseSearchQuery(text, got), !terms.isEmpty());
    QCOMPARE(got, terms);
    QCOMPARE(text, stripped);
}

// The expected value is the position of the match counted in UTF-16 units, or -1 for none.
void TstSearch::findText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("term");
    QTest::addColumn<bool>("wholeWord");
    QTest::addColumn<bool>("matchCase");
    QTest::addColumn<int>("expected");
    QTest::newRow("whole word in a sentence") << "the cat sat"
                                              << "cat" << true << false << 4;
    QTest::newRow("whole word before an apostrophe") << "cat's"
                                                     << "cat" << true << false << 0;
    // A digit is no letter, so "cat" counts as a whole word in "cat5". The underscore row below
    // rests on the same rule.
    QTest::newRow("whole word before a digit") << "cat5"
                                               << "cat" << true << false << 0;
    QTest::newRow("whole word after an apostrophe") << "o'cat"
                                                    << "cat" << true << false << 2;
    QTest::newRow("whole word between underscores") << "_cat_"
                                                    << "cat" << true << false << 1;
    QTest::newRow("whole word not inside a word") << "concatenate"
                                                  << "cat" << true << false << -1;
    QTest::newRow("part of a word without whole word") << "concatenate"
                                                       << "cat" << false << false << 3;
    QTest::newRow("whole word not before a letter") << "cats"
                                                    << "cat" << true << false << -1;
    QTest::newRow("whole word not after a letter") << "tomcat"
                                                   << "cat" << true << false << -1;
    QTest::newRow("whole word found after a part") << "cats and cat"
                                                   << "cat" << true << false << 9;
    QTest::newRow("whole word after an accented letter") << "\u00e9cat"
                                                         << "cat" << true << false << -1;
    QTest::newRow("whole word before an accented letter") << "cat\u00e9"
                                                          << "cat" << true << false << -1;
    QTest::newRow("whole word before a cp1252 letter") << "cat\u0153"
                                                       << "cat" << true << false << -1;
    // This letter takes two UTF-16 units. Whether it is a letter can be told only from both
    // together, not from the single unit just before "cat". NaiveFind looks at one unit, and the
    // agreement tests hold no such characters, so this row and the next are the ones that cover
    // the case.
    QTest::newRow("whole word next to a letter beyond 16 bits") << "\U0001D400cat"
                                                                << "cat" << true << false << -1;
    // The symbol also fills two units, so "cat" starts at 2 and not at 1.
    QTest::newRow("whole word next to a symbol beyond 16 bits") << "\U0001F600cat"
                                                                << "cat" << true << false << 2;
    QTest::newRow("case ignored") << "MEETING TODAY"
                                  << "meeting" << false << false << 0;
    QTest::newRow("case kept") << "MEETING TODAY"
                               << "meeting" << false << true << -1;
    QTest::newRow("case kept and equal") << "a Meeting"
                                         << "Meeting" << false << true << 2;
    QTest::newRow("upper-case term in lower-case text") << "see bob"
                                                        << "BOB" << false << false << 4;
    QTest::newRow("accented letters ignore case") << "CAF\u00c9"
                                                  << "caf\u00e9" << false << false << 0;
    QTest::newRow("accented letters keep case") << "CAF\u00c9"
                                                << "caf\u00e9" << false << true << -1;
    QTest::newRow("s with caron ignores case") << "\u0160KODA"
                                               << "\u0161koda" << false << false << 0;
    QTest::newRow("oe ligature ignores case") << "\u0152UVRE"
                                              << "\u0153uvre" << false << false << 0;
    QTest::newRow("y with diaeresis ignores case") << "\u0178ES"
                                                   << "\u00ffes" << false << false << 0;
    // Case is ignored unit by unit, without changing lengths: the sharp s never becomes "SS", so
    // it is compared with a single "S" and fails.
    QTest::newRow("sharp s stays one letter") << "STRASSE"
                                              << "stra\u00dfe" << false << false << -1;
    QTest::newRow("sharp s matches itself") << "STRA\u00dfE"
                                            << "stra\u00dfe" << false << false << 0;
    QTest::newRow("greek text ignores case") << "\u0391\u039b\u03a6\u0391"
                                             << "\u03b1\u03bb\u03c6\u03b1" << false << false << 0;
    // Both sides are upper-cased before they are compared, and dotless i and plain i both become
    // "I". Comparing lower-case forms would miss this match.
    QTest::newRow("dotless i upper-cases to I") << "\u0131tem"
                                                << "item" << false << false << 0;
    QTest::newRow("long s upper-cases to S") << "a \u017Fun"
                                             << "SUN" << true << false << 2;
    // The Kelvin sign lower-cases to "k" but is its own upper-case form. A matcher changed to
    // compare lower-case forms would wrongly find this one.
    QTest::newRow("kelvin sign is no K") << "\u212Aelvin"
                                         << "kelvin" << false << false << -1;
    QTest::newRow("empty text") << ""
                                << "cat" << false << false << -1;
    QTest::newRow("empty term") << "cat"
                                << "" << false << false << -1;
    QTest::newRow("empty term whole word") << "cat"
                                           << "" << true << true << -1;
    QTest::newRow("term longer than text") << "ca"
                                           << "cat" << false << false << -1;
    QTest::newRow("term equal to text") << "cat"
                                        << "CAT" << true << false << 0;
    QTest::newRow("match at the last position") << "xxcat"
                                                << "cat" << false << false << 2;
    // The try at 0 matches "aa" and fails on the third character. The next try must start at 1,
    // not after the characters already compared, or "aab" at 1 would be skipped.
    QTest::newRow("overlapping start") << "aaab"
                                       << "aab" << false << false << 1;
    // The whole word rule looks at the two ends of the term only. The space inside the phrase is
    // compared like any other character.
    QTest::newRow("phrase with spaces") << "the project x plan"
                                        << "project x" << true << false << 4;
}

void TstSearch::findText() {
    QFETCH(QString, text);
    QFETCH(QString, term);
    QFETCH(bool, wholeWord);
    QFETCH(bool, matchCase);
    QFETCH(int, expected);
    // The column holds int, and the cast gives both sides of the comparison the type that FindText
    // is compared in elsewhere.
    QCOMPARE(FindText(text, term, wholeWord, matchCase), qsizetype(expected));
}

// Runs FindText against NaiveFind for 16 texts, 14 terms and the four settings of the two flags,
// 896 cases in all. The slow matcher supplies the expected positions, so a text or term can be
// added without working out results by hand.
void TstSearch::findTextAgreesWithCharacterByCharacterSearch() {
    const QStringList texts = {
        "Staff meeting",
        "MEETING: staff",
        "re-meeting",
        "meetings meeting",
        "caf\u00e9 CAF\u00c9 cafe",
        "\u0161koda \u0160KODA",
        "a",
        "",
        "ab ab'ab",
        "x1meeting1x",
        "\u00ffes\u0178ES",
        "mmmeetingg",
        "\u0131tem ITEM \u017Fun",
        "\u212Aelvin Kelvin",
        "MEETIN",
        "tomeeting meeting",
    };
    const QStringList terms = {"meeting", "MEETING", "caf\u00e9", "\u0160koda", "ab",  "a",      "es",
                               "g",       "x",       "m",         "item",       "sun", "kelvin", "\u00c9"};
    int checked = 0;
    for (const QString& text : texts)
        for (const QString& term : terms)
            for (const bool wholeWord : {false, true})
                for (const bool matchCase : {false, true}) {
                    const qsizetype expected = NaiveFind(text, term, wholeWord, matchCase);
                    const qsizetype got = FindText(text, term, wholeWord, matchCase);
                    // QFAIL leaves the test at the first difference, and its message carries the
                    // text, the term and both flags, which a bare comparison of two positions
                    // would not show.
                    if (got != expected)
                        QFAIL(qPrintable(QStringLiteral("'%1' in '%2' (whole %3, case %4): %5, expected %6")
                                             .arg(term, text)
                                             .arg(wholeWord)
                                             .arg(matchCase)
                                             .arg(got)
                                             .arg(expected)));
                    ++checked;
                }
    // Makes sure that the loops really ran through the full product.
    QCOMPARE(checked, texts.size() * terms.size() * 4);
}

void TstSearch::findTextAgreesOnLongTexts() {
    // Texts long enough to be screened eight positions at a time, with matches at every offset, across
    // the screen's block ends and in the last positions, among characters that upper-case to ASCII
    // letters (dotless i, long s), letters that do not (sharp s, y with diaeresis) and the Kelvin sign.
    const QString alphabet = QStringLiteral("abAB \u0131\u017f\u00e9\u00c9\u00df\u00ff\u0178\u212a'5sSiIkK");
    const QStringList terms = {"a",  "ab", "AB", "ba",   "aab",          "sI",       "\u00c9a", "\u00dfb",
                               "ik", "b ", " a", "abab", "\u0131\u017f", "\u00ffab", "kka",     "SSSS"};
    // The fixed seed gives the same texts on each run of one build, so a failure can be repeated.
    // Another standard library may turn the same generator output into different texts, because
    // the distributions are not fixed by the C++ standard.
    std::mt19937 rng(2024);
    // Both bounds are included, hence the - 1; without it the pick could index one past the end of
    // the alphabet.
    std::uniform_int_distribution<int> pick(0, int(alphabet.size()) - 1);
    // From 0 to 40 characters, both included, so empty texts and texts shorter than the term come
    // up too.
    std::uniform_int_distribution<int> length(0, 40);
    // Counts the cases where NaiveFind has a match. There are 400 × 16 × 4 = 25600 cases, and the
    // check at the end wants more than 1000 hits, so that agreement is not reached merely by both
    // sides returning -1.
    int found = 0;
    for (int round = 0; round < 400; ++round) {
        QString text;
        // The length is drawn once, in the loop's first part. Drawn in the condition, it would
        // change with each character.
        for (int i = 0, n = length(rng); i < n; ++i)
            text += alphabet[pick(rng)];
        for (const QString& term : terms)
            for (const bool wholeWord : {false, true})
                for (const bool matchCase : {false, true}) {
                    const qsizetype expected = NaiveFind(text, term, wholeWord, matchCase);
                    found += expected >= 0;
                    if (FindText(text, term, wholeWord, matchCase) != expected)
                        QFAIL(qPrintable(QStringLiteral("'%1' in '%2' (whole %3, case %4): expected %5")
                                             .arg(term, text)
                                             .arg(wholeWord)
                                             .arg(matchCase)
                                             .arg(expected)));
                }
    }
    // The cases are not all misses.
    QVERIFY(found > 1000);
}

// With all words, one field alone must hold every term; with any word, one term in one searched
// field is enough. The details count only when descriptionAndDetails is set.
void TstSearch::matchEventFields_data() {
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("details");
    QTest::addColumn<QStringList>("terms");
    QTest::addColumn<bool>("wholeWord");
    QTest::addColumn<bool>("matchCase");
    QTest::addColumn<bool>("anyWord");
    QTest::addColumn<bool>("descriptionAndDetails");
    QTest::addColumn<bool>("expected");
    const QStringList lunchBob{"lunch", "Bob"};
    // "lunch" is found in the description and "Bob" in the details, but neither field has both, so
    // the event is refused. The next row differs only in the any word flag and matches.
    QTest::newRow("terms split over both fields, all words")
        << "lunch"
        << "with Bob" << lunchBob << false << false << false << true << false;
    QTest::newRow("terms split over both fields, any word")
        << "lunch"
        << "with Bob" << lunchBob << false << false << true << true << true;
    QTest::newRow("description only, any word")
        << "lunch"
        << "with Bob" << lunchBob << false << false << true << false << true;
    QTest::newRow("description only, all words")
        << "lunch"
        << "with Bob" << lunchBob << false << false << false << false << false;
    QTest::newRow("all words in the details")
        << "meeting"
        << "lunch with Bob" << lunchBob << false << false << false << true << true;
    QTest::newRow("details not searched for description only")
        << "meeting"
        << "lunch with Bob" << lunchBob << false << false << false << false << false;
    QTest::newRow("all words in the description")
        << "lunch with Bob"
        << "" << lunchBob << false << false << false << false << true;
    // The first term is nowhere and the description has neither, so a search that gave up after
    // the first term or the first field would fail here.
    QTest::newRow("any word, only the second found, in details")
        << "a"
        << "bob" << QStringList{"zed", "bob"} << false << false << true << true << true;
    QTest::newRow("any word, nothing found")
        << "a"
        << "b" << QStringList{"zed", "bob"} << false << false << true << true << false;
    // An empty term list sets no condition on the text, so even an event with two empty fields
    // matches. The date range tests rely on this.
    QTest::newRow("no terms match every event")
        << ""
        << "" << QStringList{} << true << true << false << false << true;
    QTest::newRow("no terms with any word") << "x"
                                            << "" << QStringList{} << false << false << true << true << true;
    QTest::newRow("case kept in the description")
        << "Lunch"
        << "" << QStringList{"lunch"} << false << true << false << false << false;
    QTest::newRow("case ignored in the details")
        << ""
        << "LUNCH" << QStringList{"lunch"} << false << false << false << true << true;
    QTest::newRow("whole word refuses a longer word")
        << "lunches"
        << "lunches" << QStringList{"lunch"} << true << false << false << true << false;
    QTest::newRow("phrase term") << "Project X review"
                                 << "" << QStringList{"project x"} << true << false << false << false << true;
    QTest::newRow("empty description and details")
        << ""
        << "" << QStringList{"a"} << false << false << true << true << false;
}

void TstSearch::matchEventFields() {
    QFETCH(QString, description);
    QFETCH(QString, details);
    QFETCH(QStringList, terms);
    QFETCH(bool, wholeWord);
    QFETCH(bool, matchCase);
    QFETCH(bool, anyWord);
    QFETCH(bool, descriptionAndDetails);
    QFETCH(bool, expected);
    const auto event = MakeEvent(description, details);
    // Two null dates switch the date range off, so the result rests on the fields and flags of the
    // row alone.
    QCOMPARE(MatchEvent(*event, terms, wholeWord, matchCase, anyWord, descriptionAndDetails,
                        COleDateTime::Null(), COleDateTime::Null()),
             expected);
}

// Both ends of the range belong to it: 1 March and 31 March match, 28 February and 1 April do not.
void TstSearch::matchEventDateRange_data() {
    QTest::addColumn<COleDateTime>("start");
    QTest::addColumn<bool>("weekly");
    QTest::addColumn<COleDateTime>("from");
    QTest::addColumn<COleDateTime>("to");
    QTest::addColumn<bool>("expected");
    const COleDateTime march1 = Day(1999, 3, 1);
    const COleDateTime march31 = Day(1999, 3, 31);
    QTest::newRow("last day of the range") << march31 << false << march1 << march31 << true;
    QTest::newRow("first day of the range") << march1 << false << march1 << march31 << true;
    QTest::newRow("day after the range") << Day(1999, 4, 1) << false << march1 << march31 << false;
    QTest::newRow("day before the range") << Day(1999, 2, 28) << false << march1 << march31 << false;
    // 4 January 1999 is a Monday and the event repeats on Mondays, so it also falls on days in
    // March. It is still refused: the range is held against the start date, not against the
    // repeats.
    QTest::newRow("weekly event from January, range in March")
        << Day(1999, 1, 4) << true << march1 << march31 << false;
    QTest::newRow("range off when both null")
        << Day(1950, 1, 1) << false << COleDateTime::Null() << COleDateTime::Null() << true;
    QTest::newRow("range off when only from is valid")
        << Day(2050, 1, 1) << false << march1 << COleDateTime::Null() << true;
    QTest::newRow("range off when from is invalid")
        << Day(1950, 1, 1) << false << COleDateTime::Invalid() << march31 << true;
    // The ends are not swapped. 15 March lies between the two dates, but no day is both on or
    // after 31 March and on or before 1 March.
    QTest::newRow("from after to matches nothing") << Day(1999, 3, 15) << false << march31 << march1 << false;
    QTest::newRow("one-day range") << march1 << false << march1 << march1 << true;
}

void TstSearch::matchEventDateRange() {
    QFETCH(COleDateTime, start);
    QFETCH(bool, weekly);
    QFETCH(COleDateTime, from);
    QFETCH(COleDateTime, to);
    QFETCH(bool, expected);
    const auto event = MakeEvent(QStringLiteral("Staff meeting"), QString(), start);
    if (weekly) {
        // The flags start out all zero, so Monday is the one day set for the rule.
        WeekdayFlags days{};
        days[1] = 1; // Monday
        event->m_repeat.SetRule(int(RepeatKind::Weekly), 1, 0, 0, days);
    }
    // Without terms the date alone decides. The second call adds a term that the event does
    // contain, so the date must still decide; the third asks for a missing word and must fail even
    // on days inside the range.
    QCOMPARE(MatchEvent(*event, {}, false, false, false, false, from, to), expected);
    QCOMPARE(MatchEvent(*event, {"staff"}, true, false, false, false, from, to), expected);
    QVERIFY(!MatchEvent(*event, {"lunch"}, false, false, false, false, from, to));
}

// The events are added out of date order. The expected list is taken from GetAllEvents, so the
// test asks that the results follow the store's own walk without fixing what that order is.
void TstSearch::searchEventsFillsResultsInStoreOrder() {
    CVantryDoc store;
    store.AddEvent(MakeEvent("Dentist", "bring the card", Day(2001, 5, 2)));
    store.AddEvent(MakeEvent("Staff meeting", "room 4", Day(1999, 3, 1)));
    store.AddEvent(MakeEvent("Lunch", "staff outing", Day(1999, 3, 1)));
    store.AddEvent(MakeEvent("staffing review", "", Day(1999, 3, 2)));
    store.AddEvent(MakeEvent("Meeting with staff", "", Day(1980, 1, 1)));

    SearchEvents(store, {"staff"}, true, false, false, true, COleDateTime::Null(), COleDateTime::Null());
    EventList expected;
    for (CEventItem* event : store.GetAllEvents())
        if (FindText(event->GetDescription(), u"staff", true, false) >= 0 ||
            FindText(event->GetDetails(), u"staff", true, false) >= 0)
            expected.append(event);
    // Three events hold the whole word: "Staff meeting", "Lunch" through its details, and "Meeting
    // with staff". "staffing review" is out because an "i" follows. Without this check, two empty
    // lists would agree and the loop below would compare nothing.
    QCOMPARE(expected.size(), 3);
    QCOMPARE(store.GetSearchResultCount(), int(expected.size()));
    // Compares pointers, so the results must be the store's own events and not copies of them.
    for (int i = 0; i < store.GetSearchResultCount(); ++i)
        QCOMPARE(store.GetSearchResult(i), expected[i]);

    // The range drops the 1980 event and keeps the two on 1 March 1999, its first day.
    SearchEvents(store, {"staff"}, true, false, false, true, Day(1999, 3, 1), Day(1999, 12, 31));
    QCOMPARE(store.GetSearchResultCount(), 2);
}

void TstSearch::searchEventsClearsEarlierResults() {
    CVantryDoc store;
    store.AddEvent(MakeEvent("Dentist", ""));
    // No terms and no range match everything, which leaves one result for the next search to
    // clear.
    SearchEvents(store, {}, false, false, false, false, COleDateTime::Null(), COleDateTime::Null());
    QCOMPARE(store.GetSearchResultCount(), 1);
    SearchEvents(store, {"lunch"}, false, false, true, true, COleDateTime::Null(), COleDateTime::Null());
    QCOMPARE(store.GetSearchResultCount(), 0);
    // An index past the end of the results gives a null pointer, so callers can ask without
    // checking the count first.
    QCOMPARE(store.GetSearchResult(0), nullptr);
}

void TstSearch::searchEventsDoesNotCarryTextFromEventToEvent() {
    // A long text followed by shorter ones, on one day so the walk keeps this order.
    CVantryDoc store;
    store.AddEvent(MakeEvent("a long description ending in zebra", "details ending in yak"));
    store.AddEvent(MakeEvent("short", "tiny"));
    store.AddEvent(MakeEvent("", ""));
    store.AddEvent(MakeEvent("ZEBRA", "YAK"));
    // Only the first and last events hold the word, whether or not the details are searched. If
    // text from the first event were still seen while the empty or short ones are matched, the
    // count would rise above 2.
    for (const bool descriptionAndDetails : {false, true}) {
        SearchEvents(store, {"zebra"}, false, false, false, descriptionAndDetails, COleDateTime::Null(),
                     COleDateTime::Null());
        QCOMPARE(store.GetSearchResultCount(), 2);
        QCOMPARE(store.GetSearchResult(1)->GetDescription(), QStringLiteral("ZEBRA"));
    }
    // The same check for the details: "yak" stands in no description, so both hits must come from
    // the second field.
    SearchEvents(store, {"yak"}, true, false, true, true, COleDateTime::Null(), COleDateTime::Null());
    QCOMPARE(store.GetSearchResultCount(), 2);
    QCOMPARE(store.GetSearchResult(1)->GetDetails(), QStringLiteral("YAK"));
}

// Supplies a main that runs the tests without a GUI. The .moc file has to be included below
// because the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(TstSearch)
#include "tst_search.moc"
