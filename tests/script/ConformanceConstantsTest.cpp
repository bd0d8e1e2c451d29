// The language's named constants.
#include "Conformance.h"

namespace {

using C = zv::script::testing::ConformanceCase;

// Pins each constant's value through the text it joins to, so a wrong value or a changed order in
// a row alters what is shown. Values of one digit run together, while wider ones are set apart by
// blanks. In the Tristate row -1, 0 and -2 join to "-10-2". The Strings row counts characters
// instead, since control characters would not show: 2 + 2 + 1 + 1 + 1 + 0 + 1 = 8, with
// vbNullString adding none.
ZV_CONFORMANCE_TABLE(
    Constants,
    C{"DateFormats", "Show vbGeneralDate & vbLongDate & vbShortDate & vbLongTime & vbShortTime", "01234"},
    C{"Compare", "Show vbBinaryCompare & vbTextCompare & vbDatabaseCompare", "012"},
    C{"MsgBoxOptions",
      "Show vbApplicationModal & \" \" & vbSystemModal & \" \" & vbMsgBoxHelpButton & \" \" & "
      "vbMsgBoxSetForeground & \" \" & vbMsgBoxRight & \" \" & vbMsgBoxRtlReading",
      "0 4096 16384 65536 524288 1048576"},
    C{"DefaultButtons",
      "Show vbDefaultButton1 & \" \" & vbDefaultButton2 & \" \" & vbDefaultButton3 & \" \" & "
      "vbDefaultButton4",
      "0 256 512 768"},
    C{"FirstWeek",
      "Show vbUseSystem & vbFirstJan1 & vbFirstFourDays & vbFirstFullWeek & vbUseSystemDayOfWeek", "01230"},
    C{"VarTypes",
      "Show vbEmpty & \" \" & vbNull & \" \" & vbInteger & \" \" & vbLong & \" \" & vbSingle & \" \" & "
      "vbDouble & "
      "\" \" & vbCurrency & \" \" & vbDate & \" \" & vbString & \" \" & vbObject & \" \" & vbError & \" \" & "
      "vbBoolean & \" \" & vbVariant & \" \" & vbDataObject & \" \" & vbDecimal & \" \" & vbByte & \" \" & "
      "vbArray",
      "0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 17 8192"},
    C{"Tristate", "Show vbTrue & vbFalse & vbUseDefault", "-10-2"},
    C{"Strings", "Show Len(vbCrLf & vbNewLine & vbCr & vbLf & vbTab & vbNullString & vbNullChar)", "8"},
    C{"ObjectError", "Show vbObjectError", "-2147221504"});

}  // namespace
