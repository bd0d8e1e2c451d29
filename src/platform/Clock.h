#pragma once
// The clock: the current date and time. Tests can fix it.
#include <QDateTime>
#include <functional>

namespace zv {

QDateTime Now();

void setClockForTests(std::function<QDateTime()> clock);  // empty: the real clock again

}  // namespace zv
