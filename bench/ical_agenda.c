/* ical_agenda: the agenda of a rules file (written by makecalendar) through libical's recurrence
 * iterator, for the side-by-side comparison with orvana-cli agenda. Each rule's iterator runs once
 * over the range; the occurrences of each month are ordered by day, begin time and rule, and printed
 * as a date line and one line per event.
 *   ical_agenda RULES FROM TO      (FROM and TO as YYYYMMDD) */
#include <libical/ical.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

struct rule {
    icalrecur_iterator* it;
    icaltimetype next;
    int minute;
    char* description;
};

struct occurrence {
    int day; /* YYYYMMDD */
    int minute;
    int rule;
};

static int compare(const void* a, const void* b) {
    const struct occurrence *x = a, *y = b;
    if (x->day != y->day)
        return x->day < y->day ? -1 : 1;
    if (x->minute != y->minute)
        return x->minute < y->minute ? -1 : 1;
    return x->rule - y->rule;
}

static int day_of(icaltimetype t) {
    return t.year * 10000 + t.month * 100 + t.day;
}

int main(int argc, char** argv) {
    if (argc != 4) {
        fputs("usage: ical_agenda RULES FROM TO\n", stderr);
        return 2;
    }
    FILE* in = fopen(argv[1], "r");
    if (!in) {
        perror(argv[1]);
        return 1;
    }
    const int from = atoi(argv[2]);
    const int to = atoi(argv[3]);
    struct rule* rules = NULL;
    size_t count = 0, capacity = 0;
    char line[4096];
    while (fgets(line, sizeof line, in)) {
        char* start = strtok(line, "\t");
        char* time = strtok(NULL, "\t");
        char* rrule = strtok(NULL, "\t");
        char* description = strtok(NULL, "\n");
        if (!start || !time || !rrule)
            continue;
        if (count == capacity) {
            capacity = capacity ? capacity * 2 : 256;
            rules = realloc(rules, capacity * sizeof *rules);
        }
        struct rule* r = &rules[count];
        const struct icalrecurrencetype recur = icalrecurrencetype_from_string(rrule);
        r->it = icalrecur_iterator_new(recur, icaltime_from_string(start));
        if (!r->it)
            continue;
        r->minute = atoi(time) * 60 + atoi(time + 3);
        r->description = strdup(description ? description : "");
        r->next = icalrecur_iterator_next(r->it);
        while (!icaltime_is_null_time(r->next) && day_of(r->next) < from)
            r->next = icalrecur_iterator_next(r->it);
        ++count;
    }
    fclose(in);

    struct occurrence* month = NULL;
    size_t used = 0, room = 0;
    /* One calendar month at a time: every iterator is advanced to the month's end. */
    int printed = 0;
    const int first_month = from / 10000 * 12 + from / 100 % 100 - 1;
    const int last_month = to / 10000 * 12 + to / 100 % 100 - 1;
    for (int ym = first_month; ym <= last_month; ++ym) {
        const int last = (ym / 12 * 100 + ym % 12 + 1) * 100 + 31;
        used = 0;
        for (size_t i = 0; i < count; ++i) {
            struct rule* r = &rules[i];
            while (!icaltime_is_null_time(r->next) && day_of(r->next) <= last) {
                const int day = day_of(r->next);
                if (day > to)
                    break;
                if (used == room) {
                    room = room ? room * 2 : 4096;
                    month = realloc(month, room * sizeof *month);
                }
                month[used].day = day;
                month[used].minute = r->minute;
                month[used].rule = (int)i;
                ++used;
                r->next = icalrecur_iterator_next(r->it);
            }
        }
        qsort(month, used, sizeof *month, compare);
        for (size_t k = 0; k < used; ++k) {
            const struct occurrence* o = &month[k];
            if (k == 0 || month[k - 1].day != o->day)
                printf("%s%04d-%02d-%02d\n", printed++ ? "\n" : "", o->day / 10000, o->day / 100 % 100,
                       o->day % 100);
            printf("  %02d:%02d  %s\n", o->minute / 60, o->minute % 60, rules[o->rule].description);
        }
    }
    for (size_t i = 0; i < count; ++i) {
        icalrecur_iterator_free(rules[i].it);
        free(rules[i].description);
    }
    free(rules);
    free(month);
    return 0;
}
