// Tables of texts in the current language: a table is made again whenever the application's
// translators change, element by element, so that pointers into it (and into its elements' lists)
// stay valid.
#pragma once

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

// Counts the changes of the application's translators; -1 while there is no application object. The
// count starts at the first call on the application's thread.
int LanguageGeneration();

template <class T> class CLanguageTable {
public:
    explicit CLanguageTable(std::function<std::vector<T>()> make)
        : m_make(std::move(make)), m_generation(LanguageGeneration()), m_items(m_make()) {}

    // The table in the current language. Only the thread of the application object calls this.
    const std::vector<T>& Items() {
        const int generation = LanguageGeneration();
        if (generation != m_generation) {
            m_generation = generation;
            std::vector<T> fresh = m_make();
            if (fresh.size() == m_items.size())
                std::copy(fresh.begin(), fresh.end(), m_items.begin()); // copies keep the inner buffers
            else
                m_items = std::move(fresh);
        }
        return m_items;
    }

private:
    std::function<std::vector<T>()> m_make;
    int m_generation;
    std::vector<T> m_items;
};
