// A VEVENT built without libical's parser where each of its lines is in one plain form (the forms
// Orvana's export and most programs write: no parameters but VALUE=DATE, well-formed values), giving
// the same component the parser gives for those lines in a fraction of its time. Any other line, and
// the component is left to the parser.
#pragma once

#include "interchange/icaltext.h"

#include <cstddef>

struct icalcomponent_impl;

struct SPlainComponent {
    icalcomponent_impl* component = nullptr; // owned by the caller; null: not plain, parse the lines
    std::ptrdiff_t uidLine = -1; // the line index of the event's own UID, which is not in the component
};

// A line that the parser need not see, in a form libical takes without a fault: a UID with a value
// (the import reads it from the text), a DTSTAMP of 8 digits, "T", 6 digits and an optional "Z". Every
// event has both; leaving them to the parser costs a fifth of the parse and changes nothing (any other
// form is still parsed, so that its fault is reported as before).
bool IsUnreadLine(const SContentLine& line, const char* text);

// The component of content lines first..last, BEGIN:VEVENT through END:VEVENT, or null. UID lines with
// a value and DTSTAMP lines of the form ParseLines leaves out are left out here too.
SPlainComponent BuildPlainComponent(const SICalText& text, size_t first, size_t last);
