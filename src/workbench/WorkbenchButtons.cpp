/*
 * Holds the button tables of the workbench and builds the text that buttons insert. The tables are
 * constant data, built on the first call and then shared by reference. A statement button is
 * looked up by its index, and its row says whether it has a template; the code for that template
 * comes from a separate switch on the same index, so the two have to agree. Function buttons carry
 * their inserted text in the row itself. Nothing here touches a control: callers get text and
 * place it themselves.
 */
#include "workbench/WorkbenchButtons.h"

#include <QStringList>

namespace zv {

namespace {

const QString Q = QStringLiteral("\"");
const QString CrLf = QStringLiteral("\r\n");

// Breaks go between lines, so an empty string in the list becomes a blank line. With finalBreak,
// text that follows the inserted block starts on a new line instead of running on from its last
// one.
QString joined(const QStringList& lines, bool finalBreak) {
  return lines.join(CrLf) + (finalBreak ? CrLf : QString());
}

}  // namespace

// The numbering has gaps (8, 10, 13 and 15 have no row), so a row's position is not its index:
// position 8 holds index 9. Rows marked true at the end need a case in StatementTemplate; they
// leave the example empty because they insert a block instead of opening the line keyboard.
const std::vector<StatementButton>& StatementButtons() {
  static const std::vector<StatementButton> rows = {
      {0, "INPUT", "Displays a dialog box for user to enter text. ", QStringLiteral("INPUT"),
       QStringLiteral("INPUT user message, variable name or value. There are no quotation marks around the "
                      "'user message'."),
       false},
      {1, "PRINT", "Prints the result of a calculation or a message on a new line of the run pane.",
       QStringLiteral("PRINT"),
       QStringLiteral("PRINT variable name or ") + Q + QStringLiteral("Message") + Q +
           QStringLiteral(" or function. Use join '&&' operator and spaces to format line. eg. PRINT ") + Q +
           QStringLiteral("Message") + Q + QStringLiteral("&&ABC&&") + Q + QStringLiteral(" Amount = ") + Q +
           QStringLiteral("&&123"),
       false},
      {2, "LET", "Assigns value of an expression to a variable.", QStringLiteral("LET"),
       QStringLiteral("LET variable name or message = variable name or value or function"), false},
      {3, "DO UNTIL LOOP", "Executes program loop until condition met.", QStringLiteral("DO UNTIL LOOP"),
       QString(), true},
      {4, "ARRAY", "Allocates a number of consecutive memory locations.",
       QStringLiteral("DIM arrayname (   )"),
       QStringLiteral(
           "DIM MyArray(n)  where n is the highest index: n + 1 consecutive memory locations, 0 to n."),
       false},
      {5, "SUB", "Declares a block of program as a sub procedure.", QStringLiteral("SUB"),
       QStringLiteral("SUB procedure name."), false},
      {6, "CALL", "Executes a sub procedure.", QStringLiteral("CALL"), QStringLiteral("CALL procedure name."),
       false},
      {7, "FUNCTION", "Declares a block of program that will return a value.", QStringLiteral("FUNCTION"),
       QStringLiteral("FUNCTION function name."), false},
      {9, "FOR/NEXT", "Programmed loop with variable count. ", QStringLiteral("FOR/NEXT"), QString(), true},
      {11, "SELECT CASE", "Statement block with conditional exits.", QStringLiteral("SELECT CASE"), QString(),
       true},
      {12, "CONST", "Declares a constant value or string.", QStringLiteral("CONST"),
       QStringLiteral("CONST name = number or character string"), false},
      {14, "IF THEN", "Conditional statement block.", QStringLiteral("IF  THEN "), QString(), true},
      {16, "LEFT", "Returns a string from left of n characters.", QStringLiteral("LEFT"),
       QStringLiteral("LEFT(variable name , no characters)"), false},
      {17, "RIGHT", "Returns a string from right of n characters.", QStringLiteral("RIGHT"),
       QStringLiteral("RIGHT(variable name, no characters)"), false},
      {18, "LEN", "Returns the length of a character string.", QStringLiteral("LEN"),
       QStringLiteral("LEN(variable name)"), false},
      {19, "MID", "Returns a string from middle of n characters.", QStringLiteral("MID"),
       QStringLiteral("MID(variable name, start ,no characters)"), false},
      {20, "REM", "Program comment Line.", QStringLiteral("REM"), QStringLiteral("REM Add program notes."),
       false},
  };
  return rows;
}

// Searches by the stored index because of the gaps in the numbering. The pointer refers into the
// static table, so it stays valid after the call and must not be deleted; callers have to handle
// null, which index 8 gives, for instance.
const StatementButton* FindStatementButton(int16_t index) {
  for (const StatementButton& row : StatementButtons())
    if (row.index == index) return &row;
  return nullptr;
}

// A function button has no index field: its position in this list is its index, so moving or
// inserting a row renumbers those after it. Functions insert an empty pair of brackets, operators
// a leading space, and digits nothing extra, so that 1 and then 2 gives 12. The caption "&&" is
// Qt's way of showing a single ampersand on a button, which is why that row inserts only one.
const std::vector<FunctionButton>& FunctionButtons() {
  static const std::vector<FunctionButton> rows = [] {
    const auto call = [](const char* name) { return QString::fromLatin1(name) + QStringLiteral("(  )"); };
    std::vector<FunctionButton> r = {
        {"ABS", QStringLiteral("Returns the absolute value of number."), call("ABS")},
        {"ATN", QStringLiteral("Returns the arctangent of value."), call("ATN")},
        {"COS", QStringLiteral("Returns the cosine of the angle."), call("COS")},
        {"EXP", QStringLiteral("Returns the exponential of the argument."), call("EXP")},
        {"1", QStringLiteral("Number 1."), QStringLiteral("1")},
        {"INT",
         QStringLiteral(
             "Returns the largest whole number not above the argument: INT(2.7) = 2, INT(-2.7) = -3."),
         call("INT")},
        {"LOG", QStringLiteral("Returns the natural logarithm (base e) of the argument."), call("LOG")},
        {"RND", QStringLiteral("Returns the next random number in a sequence. "), call("RND")},
        {"SIN", QStringLiteral("Returns the sine of the argument."), call("SIN")},
        {"SQR", QStringLiteral("Returns the square root of a given number."), call("SQR")},
        {"TAN", QStringLiteral("Returns the tangent of the argument."), call("TAN")},
        {".", QStringLiteral("Decimal point."), QStringLiteral(" .")},
        {"+", QStringLiteral("Addition operator."), QStringLiteral(" +")},
        {"-", QStringLiteral("Subtraction operator."), QStringLiteral(" -")},
        {"*", QStringLiteral("Multiplication operator."), QStringLiteral(" *")},
        {"/", QStringLiteral("Division operator."), QStringLiteral(" /")},
        {"=", QStringLiteral("Equals operator."), QStringLiteral(" =")},
        {"^", QStringLiteral("Used to raise a number to the power of an exponent"), QStringLiteral(" ^")},
        {"&&", QStringLiteral("Concatenation. Joins together two string variables."), QStringLiteral(" &")},
        {"<", QStringLiteral("Less than operator"), QStringLiteral(" <")},
        {">", QStringLiteral("Greater than operator."), QStringLiteral(" >")},
        {"\"", QStringLiteral("Quotation mark."), Q},
        {"2", QStringLiteral("Number 2."), QStringLiteral("2")},
        {"CINT", QStringLiteral("Converts expression or value to integer data type."), call("CINT")},
        {"DATE", QStringLiteral("Returns the current system date."), QStringLiteral("DATE")},
        {"3", QStringLiteral("Number 3."), QStringLiteral("3")},
        {"LCASE", QStringLiteral("Converts string to all lower case characters."), call("LCASE")},
        {"UCASE", QStringLiteral("Converts string to all upper case characters."), call("UCASE")},
        {"4", QStringLiteral("Number 4."), QStringLiteral("4")},
        {"CSTR", QStringLiteral("Converts value or expression to string data type."), call("CSTR")},
    };
    static const char* const digits[] = {"5", "6", "7", "8", "9", "0"};
    // These six follow the 30 rows above, so digit 5 is button 30 and digit 0 is button 35. The
    // row keeps only a pointer for its caption, which stays valid because it points to a string
    // literal.
    for (const char* digit : digits)
      r.push_back(
          {digit, QStringLiteral("Number %1.").arg(QLatin1String(digit)), QString::fromLatin1(digit)});
    return r;
  }();
  return rows;
}

// The cases are the indices whose rows are marked as templates; any other index gives an empty
// string. The loop of case 3 is five lines joined by four breaks and ends right after LOOP,
// whereas the other templates end with a break. SELECT CASE has no blank lines around its
// placeholders, unlike the rest.
QString StatementTemplate(int16_t index) {
  const QString add = QStringLiteral("Add your code here ...");
  switch (index) {
    case 3:
      return joined({QStringLiteral("DO  UNTIL "), QString(), add, QString(), QStringLiteral("LOOP")}, false);
    case 9:
      return joined({QStringLiteral("FOR    =   TO"), QString(), add, QString(), QStringLiteral("NEXT")},
                    true);
    case 11:
      return joined({QStringLiteral("SELECT CASE"), QStringLiteral("CASE"), add, QStringLiteral("CASE"), add,
                     QStringLiteral("END SELECT")},
                    true);
    case 14:
      return joined({QStringLiteral("IF     THEN"), QString(), add, QString(), QStringLiteral("ELSE "),
                     QString(), add, QString(), QStringLiteral("END IF")},
                    true);
    default:
      return QString();
  }
}

QString KeyboardNote() {
  return QStringLiteral(
             "Note: Line formatting and Syntax of Statements.  Upper and Lower Case, spaces, brackets and "
             "comma "
             "separations and ") +
         Q + Q +
         QStringLiteral(" around strings where shown. You can use both Keyboard or Button Click for entry.");
}

// `line` is used as it stands, as the opening line of the block. The two leading breaks end the
// program's last line and leave a blank one, so the block does not run on from existing code. For
// index 5 and "SUB Show" the result is a blank line, SUB Show, a blank line, the indented
// placeholder, a blank line and END SUB, with no final break. Every index other than
// FunctionBlockButton closes with END SUB.
QString ProcedureBlock(int16_t index, const QString& line) {
  const QString end =
      index == FunctionBlockButton ? QStringLiteral("END FUNCTION") : QStringLiteral("END SUB");
  return CrLf + CrLf + line + CrLf + CrLf + QStringLiteral("     Add your code here....") + CrLf + CrLf + end;
}

}  // namespace zv
