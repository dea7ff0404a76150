// makecalendar: writes the generated calendars of calendargen.h as .orv files for the whole-process
// comparisons (bench/compare_agenda.py), with the rules as RRULE lines for the libical program.
//   makecalendar rules COUNT FIRSTYEAR LASTYEAR OUT.orv OUT.rules
//   makecalendar store EVENTS REPEATING OUT.orv [shuffled]
// Each rules line is "YYYYMMDD<TAB>HH:MM<TAB>RRULE<TAB>description", weeks starting on the locale's day.
#include "calendargen.h"
#include "model/rrule.h"
#include "platform/archive.h"
#include "platform/localetexts.h"
#include "store/calendarformat.h"
#include "store/vantrydoc.h"

#include <QCoreApplication>
#include <QFile>
#include <cstdio>

namespace {

int Usage() {
    std::fputs("usage: makecalendar rules COUNT FIRSTYEAR LASTYEAR OUT.orv OUT.rules\n"
               "       makecalendar store EVENTS REPEATING OUT.orv [shuffled]\n",
               stderr);
    return 2;
}

bool Save(std::vector<std::unique_ptr<CEventItem>> events, const QString& path) {
    CVantryDoc doc;
    doc.AddEvents(std::move(events));
    const SDocResult saved = doc.OnSaveDocument(path, false);
    if (!saved.ok)
        std::fprintf(stderr, "makecalendar: %s could not be written\n", qPrintable(path));
    return saved.ok;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    LocaleTexts::PinUserLocale();
    const QStringList args = app.arguments();
    if (args.size() >= 7 && args[1] == QLatin1String("rules")) {
        auto events = bench::RuleCalendar(args[2].toInt(), args[3].toInt(), args[4].toInt());
        QFile rules(args[6]);
        if (!rules.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 1;
        const int firstDay = GetFirstDayOfWeek();
        // The same order as the store files them: the agenda of each day lists rules in this order.
        for (const auto& e : events) {
            const SDateFields f = e->GetStartDate().GetFields();
            const QString line = QString::asprintf("%04d%02d%02d\t%02d:%02d\t", f.year, f.month, f.day,
                                                   e->m_begin.GetHour(), e->m_begin.GetMinute()) +
                                 RepeatToRRule(e->m_repeat, firstDay) + u'\t' + e->GetDescription() + u'\n';
            rules.write(line.toUtf8());
        }
        return Save(std::move(events), args[5]) ? 0 : 1;
    }
    if (args.size() >= 5 && args[1] == QLatin1String("store")) {
        auto events = bench::StoreCalendar(args[2].toInt(), args[3].toInt());
        if (args.size() <= 5 || args[5] != QLatin1String("shuffled"))
            return Save(std::move(events), args[4]) ? 0 : 1;
        // Saving walks the day table, which puts the records in day order; a shuffled file keeps the
        // order given, as another program might write it.
        bench::Shuffle(events);
        QList<CEventItem*> list;
        for (const auto& e : events)
            list.append(e.get());
        CArchive ar;
        WriteCalendar(ar, list);
        QFile out(args[4]);
        return out.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                       out.write(ar.Bytes()) == ar.Bytes().size()
                   ? 0
                   : 1;
    }
    return Usage();
}
