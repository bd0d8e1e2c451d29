#pragma once
// Checks on a page's texts shared by the tests of the powers, roots and compound measures
// windows.
#include <gtest/gtest.h>

#include <QStringList>

#include "platform/Picture.h"
#include "topics/TopicTestSupport.h"

namespace zv::test {

// No text of `actual` contains any of `parts`.
inline ::testing::AssertionResult NoneContains(const QStringList& actual, const QStringList& parts) {
  for (const QString& t : actual)
    for (const QString& p : parts)
      if (!p.isEmpty() && t.contains(p))
        return ::testing::AssertionFailure()
               << "\"" << t.toStdString() << "\" contains \"" << p.toStdString() << "\"";
  return ::testing::AssertionSuccess();
}

// No text of `actual` starts with any of `prefixes`.
inline ::testing::AssertionResult NoneStartsWith(const QStringList& actual, const QStringList& prefixes) {
  for (const QString& t : actual)
    for (const QString& p : prefixes)
      if (t.startsWith(p))
        return ::testing::AssertionFailure()
               << "\"" << t.toStdString() << "\" starts with \"" << p.toStdString() << "\"";
  return ::testing::AssertionSuccess();
}

}  // namespace zv::test
