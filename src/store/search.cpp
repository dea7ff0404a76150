// The search matcher. A search prepares its terms once (upper-cased when case does not matter) and
// compares each event's text against them in place, upper-casing character by character, so the walk
// over the store allocates nothing. Without regard to case, eight positions at a time are screened for
// the term's first two characters before any is compared in full.
#include "store/search.h"

#include "model/eventitem.h"
#include "platform/cp1252.h"
#include "store/vantrydoc.h"

#include <array>
#include <bit>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

bool IsSearchSpace(QChar c) {
    const char16_t u = c.unicode();
    return u == u' ' || u == u'\t' || u == u'\n' || u == u'\v' || u == u'\f' || u == u'\r';
}

// Upper case of the first 256 code points, where nearly all calendar text lies.
const std::array<char16_t, 256> kUpperLatin1 = [] {
    std::array<char16_t, 256> table{};
    for (int i = 0; i < 256; ++i)
        table[size_t(i)] = Cp1252::ToUpper(char16_t(i));
    return table;
}();

inline char16_t Upper(char16_t c) {
    return c < 256 ? kUpperLatin1[c] : Cp1252::ToUpper(c);
}

QString UpperText(QStringView text) {
    QString out(text.size(), Qt::Uninitialized);
    char16_t* p = reinterpret_cast<char16_t*>(out.data());
    for (const QChar c : text)
        *p++ = Upper(c.unicode());
    return out;
}

// Whether a letter stands just before index, or at index; a surrogate pair counts as one character.
bool LetterBefore(QStringView text, qsizetype index) {
    const QChar c = text[index - 1];
    if (c.isLowSurrogate() && index >= 2 && text[index - 2].isHighSurrogate())
        return QChar::isLetter(QChar::surrogateToUcs4(text[index - 2], c));
    return Cp1252::IsLetter(c.unicode());
}

bool LetterAt(QStringView text, qsizetype index) {
    const QChar c = text[index];
    if (c.isHighSurrogate() && index + 1 < text.size() && text[index + 1].isLowSurrogate())
        return QChar::isLetter(QChar::surrogateToUcs4(c, text[index + 1]));
    return Cp1252::IsLetter(c.unicode());
}

bool IsWholeWord(QStringView text, qsizetype p, qsizetype length) {
    const qsizetype end = p + length;
    return (p == 0 || !LetterBefore(text, p)) && (end == text.size() || !LetterAt(text, end));
}

// The one ASCII character besides itself that upper-cases to c (c itself when there is none).
char16_t AsciiLower(char16_t c) {
    return c >= u'A' && c <= u'Z' ? char16_t(c + 0x20) : c;
}

// A term as a search compares it.
class CTerm {
public:
    CTerm(const QString& term, bool matchCase) : m_text(matchCase ? term : UpperText(term)) {
        if (!m_text.isEmpty()) {
            m_first = m_text.front().unicode();
            m_firstLower = AsciiLower(m_first);
        }
        if (m_text.size() >= 2) {
            m_second = m_text[1].unicode();
            m_secondLower = AsciiLower(m_second);
        }
    }

    // First match in text, or -1.
    qsizetype Find(QStringView text, bool wholeWord, bool matchCase) const {
        const qsizetype m = m_text.size();
        if (text.isEmpty() || m == 0 || m > text.size())
            return -1;
        if (matchCase) {
            for (qsizetype p = text.indexOf(m_text, 0, Qt::CaseSensitive); p >= 0;
                 p = text.indexOf(m_text, p + 1, Qt::CaseSensitive))
                if (!wholeWord || IsWholeWord(text, p, m))
                    return p;
            return -1;
        }
        const char16_t* s = text.utf16();
        const qsizetype last = text.size() - m;
        qsizetype p = 0;
#if defined(__SSE2__)
        if (m >= 2) {
            // Lanes whose character may upper-case to the term's: one of its two ASCII forms, or any
            // character from 0x80 up (those are looked up one by one). Both characters must pass.
            const __m128i first = _mm_set1_epi16(short(m_first));
            const __m128i firstLower = _mm_set1_epi16(short(m_firstLower));
            const __m128i second = _mm_set1_epi16(short(m_second));
            const __m128i secondLower = _mm_set1_epi16(short(m_secondLower));
            const __m128i highBits = _mm_set1_epi16(short(0xFF80));
            const __m128i zero = _mm_setzero_si128();
            const auto candidates = [&](__m128i v, __m128i upper, __m128i lower) {
                const __m128i ascii = _mm_cmpeq_epi16(_mm_and_si128(v, highBits), zero);
                const __m128i same = _mm_or_si128(_mm_cmpeq_epi16(v, upper), _mm_cmpeq_epi16(v, lower));
                return _mm_or_si128(same, _mm_andnot_si128(ascii, _mm_cmpeq_epi16(zero, zero)));
            };
            // Positions p .. p + 7 all start inside the text; the second load ends at p + 8 <= size - 1.
            for (; p + 7 <= last; p += 8) {
                const __m128i at0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + p));
                const __m128i at1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + p + 1));
                unsigned mask = unsigned(_mm_movemask_epi8(
                    _mm_and_si128(candidates(at0, first, firstLower), candidates(at1, second, secondLower))));
                while (mask != 0) {
                    const qsizetype q = p + std::countr_zero(mask) / 2;
                    if (MatchesAt(text, q, wholeWord))
                        return q;
                    mask &= mask - 1; // the lane's two bits
                    mask &= mask - 1;
                }
            }
        }
#endif
        for (; p <= last; ++p) {
            const char16_t c = s[p];
            // Characters from 0x80 upward may upper-case to anything; below it only a-z change.
            if (c != m_first && c != m_firstLower && (c < 0x80 || Upper(c) != m_first))
                continue;
            if (MatchesAt(text, p, wholeWord))
                return p;
        }
        return -1;
    }

private:
    // Whether the upper-cased term stands at p (and, with wholeWord, as a whole word).
    bool MatchesAt(QStringView text, qsizetype p, bool wholeWord) const {
        const char16_t* s = text.utf16() + p;
        const char16_t* t = reinterpret_cast<const char16_t*>(m_text.utf16());
        const qsizetype m = m_text.size();
        qsizetype k = 0;
        while (k < m && Upper(s[k]) == t[k])
            ++k;
        return k == m && (!wholeWord || IsWholeWord(text, p, m));
    }

    QString m_text; // upper-cased unless the case must match
    char16_t m_first = 0;
    char16_t m_firstLower = 0;
    char16_t m_second = 0;
    char16_t m_secondLower = 0;
};

// One query, prepared for many events.
class CPreparedQuery {
public:
    CPreparedQuery(const QStringList& terms, bool wholeWord, bool matchCase, bool anyWord,
                   bool descriptionAndDetails, const COleDateTime& from, const COleDateTime& to)
        : m_wholeWord(wholeWord), m_matchCase(matchCase), m_anyWord(anyWord),
          m_descriptionAndDetails(descriptionAndDetails), m_useRange(from.IsValid() && to.IsValid()),
          m_from(from), m_to(to) {
        m_terms.reserve(size_t(terms.size()));
        for (const QString& term : terms)
            m_terms.emplace_back(term, matchCase);
    }

    bool SearchesDetails() const { return m_descriptionAndDetails && !m_terms.empty(); }
    bool UsesRange() const { return m_useRange; }

    bool Matches(const CEventItem& event) const {
        if (m_useRange && (event.GetStartDate() < m_from || event.GetStartDate() > m_to))
            return false;
        if (m_terms.empty())
            return true;
        const QStringView description = event.GetDescription();
        const QStringView details = event.GetDetails();
        if (m_anyWord) {
            for (const CTerm& term : m_terms) {
                if (Found(description, term))
                    return true;
                if (m_descriptionAndDetails && Found(details, term))
                    return true;
            }
            return false;
        }
        // All words: all of them in the description, or all of them in the details.
        if (FoundAll(description))
            return true;
        return m_descriptionAndDetails && FoundAll(details);
    }

private:
    bool Found(QStringView text, const CTerm& term) const {
        return term.Find(text, m_wholeWord, m_matchCase) >= 0;
    }

    bool FoundAll(QStringView text) const {
        for (const CTerm& term : m_terms)
            if (!Found(text, term))
                return false;
        return true;
    }

    std::vector<CTerm> m_terms;
    bool m_wholeWord;
    bool m_matchCase;
    bool m_anyWord;
    bool m_descriptionAndDetails;
    bool m_useRange;
    COleDateTime m_from;
    COleDateTime m_to;
};

constexpr qsizetype kPrefetchAhead = 16;

inline void Prefetch(const void* address) {
#if defined(__GNUC__)
    __builtin_prefetch(address);
#else
    Q_UNUSED(address);
#endif
}

// The lines of a text, up to four.
inline void PrefetchText(const QString& text) {
    const char* data = reinterpret_cast<const char*>(text.constData());
    const qsizetype bytes = qMin<qsizetype>(text.size() * 2, 4 * 64);
    for (qsizetype at = 0; at < bytes; at += 64)
        Prefetch(data + at);
}

} // namespace

bool ParseSearchQuery(QString& text, QStringList& terms) {
    terms.clear();
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && IsSearchSpace(text[first]))
        ++first;
    while (last > first && IsSearchSpace(text[last - 1]))
        --last;
    if (first > 0 || last < text.size())
        text = text.sliced(first, last - first);

    int quotes = 0;
    QString term;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const bool space = IsSearchSpace(c);
        if (c == u'"')
            ++quotes;
        else if (!space || quotes % 2 == 1)
            term += c;
        if ((space && quotes % 2 == 0) || i == text.size() - 1) {
            if (!term.isEmpty())
                terms.append(term);
            term.clear();
        }
    }
    return !terms.isEmpty();
}

qsizetype FindText(QStringView text, QStringView term, bool wholeWord, bool matchCase) {
    return CTerm(term.toString(), matchCase).Find(text, wholeWord, matchCase);
}

bool MatchEvent(const CEventItem& event, const QStringList& terms, bool wholeWord, bool matchCase,
                bool anyWord, bool descriptionAndDetails, const COleDateTime& from, const COleDateTime& to) {
    CPreparedQuery query(terms, wholeWord, matchCase, anyWord, descriptionAndDetails, from, to);
    return query.Matches(event);
}

void SearchEvents(CVantryDoc& store, const QStringList& terms, bool wholeWord, bool matchCase, bool anyWord,
                  bool descriptionAndDetails, const COleDateTime& from, const COleDateTime& to) {
    store.ClearSearchResults();
    CPreparedQuery query(terms, wholeWord, matchCase, anyWord, descriptionAndDetails, from, to);
    const EventList events = store.GetAllEvents();
    const qsizetype n = events.size();
    for (qsizetype i = 0; i < n; ++i) {
        // The events lie scattered on the heap: ask for the ones a few steps ahead while this one is
        // compared, first the event (and its start date when the range is tested), then (once it has
        // arrived) the first lines of the texts to be searched.
        if (i + 2 * kPrefetchAhead < n) {
            const CEventItem* later = events[i + 2 * kPrefetchAhead];
            Prefetch(later);
            if (query.UsesRange())
                Prefetch(&later->GetStartDate());
        }
        if (i + kPrefetchAhead < n) {
            const CEventItem* ahead = events[i + kPrefetchAhead];
            PrefetchText(ahead->GetDescription());
            if (query.SearchesDetails())
                PrefetchText(ahead->GetDetails());
        }
        if (query.Matches(*events[i]))
            store.AddSearchResult(events[i]);
    }
}
