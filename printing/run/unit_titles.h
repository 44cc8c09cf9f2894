#pragma once
// The units' names in the language in use, written once for both front ends:
// the title a teacher chooses a unit by (the window's picker, --list-focuses),
// the words that name it inside a sentence (a job's name, a PDF file's title,
// the command line's reports), and the grades' headings.

#include <QString>

#include "problems/focus.h"

namespace numoria {

// The unit's title: "Adding within 10" / 「たし算（10まで）」, "Fractions: ÷" /
// 「分数のわり算」; the fourteen-type review is "All fourteen kinds" / 「14種類」.
QString FocusTitle(Focus focus);

// The unit named inside a sentence, after the set's number: "fractions ÷",
// "adding within 10"; in Japanese the title again (「分数のわり算」). Empty for
// the fourteen-type review, whose sets are named by their number alone.
QString FocusInSentence(Focus focus);

// The heading of a grade's units (1..6): "Grade 3" / 「3年」.
QString GradeHeading(int grade);

}  // namespace numoria
