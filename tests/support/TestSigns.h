#pragma once
// The signs the pages write, as the tests expect to read them. Each is stated here by its code
// point rather than taken from the program's Charset.h, so that a wrong sign in the program
// fails the tests that read it.
#include <QString>

namespace zv::test::signs {

inline const QString kTimes = QStringLiteral("\u00D7");
inline const QString kDivide = QStringLiteral("\u00F7");
// The signs as a sum writes them between two numbers.
inline const QString kSpacedTimes = QStringLiteral(" \u00D7 ");
inline const QString kSpacedDivide = QStringLiteral(" \u00F7 ");
inline const QString kPlusMinus = QStringLiteral("\u00B1");
inline const QString kDeg = QStringLiteral("\u00B0");
inline const QString kSquared = QStringLiteral("\u00B2");
inline const QString kCubed = QStringLiteral("\u00B3");
inline const QString kAngle = QStringLiteral("\u00F8");  // the letter the pages mark an angle with
inline const QString kPound = QStringLiteral("\u00A3");
inline const QString kMicro = QStringLiteral("\u00B5");  // the prefix micro
inline const QString kPiSign = QStringLiteral("\u03C0");

}  // namespace zv::test::signs
