#pragma once
// The clock: the current date and time, and seconds since midnight. Tests can fix it.
#include <QDateTime>
#include <functional>

namespace zv {

QDateTime Now();
double SecondsSinceMidnight();  // with fractions, as the runtime's Timer gives it

void setClockForTests(std::function<QDateTime()> clock);  // empty: the real clock again

}  // namespace zv
