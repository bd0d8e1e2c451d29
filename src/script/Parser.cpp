/*
 * Turns a token list into trees of statements and expressions by recursive descent, writing the
 * names it meets into the engine's tables as it goes. A whole program is scanned once for its
 * procedures, top-level declarations and assigned names before it is parsed, so a use may stand
 * ahead of the definition. Each name is then resolved to a slot, a member, a builtin or a node
 * that fails when it runs. Globals first named by top-level code wait in made_ until a call, an
 * expression or a statement takes them and creates them at the right moment. New table entries are
 * recorded, so rollback can put the engine back as it was before the parse.
 */
#include "script/Parser.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <unordered_set>

namespace zv::script {

namespace {

// One counter, nesting_, is shared by blocks, expressions, argument lists, Not, signs and, under
// mathsRules, exponents. It bounds how deep the parser recurses: the 60th level is accepted and
// the 61st raises OutOfStackSpace.
constexpr int kMaxNesting = 60;             // nested blocks and parenthesised expressions
constexpr std::size_t kMaxDimensions = 60;  // of an array, as the language allows
// A chain such as a + b + c is built in a loop, so it adds no nesting but grows one level taller
// per operator. The height therefore needs its own limit, which finish applies.
constexpr int kMaxExprDepth = 300;          // height of an expression tree
// Applies both to the arguments of a call and to the parameters a procedure declares.
constexpr std::size_t kMaxArgs = 64;
constexpr std::size_t kNodeBytes = 128;  // what a tree node costs, roughly, with its vectors

// The words are in lower case, so a lookup only works on token text in lower case. "error",
// "resume", "step", "explicit" and "erase" are not in the set: they are recognised by their
// position and can otherwise serve as names.
const std::unordered_set<std::string>& reservedWords() {
  static const std::unordered_set<std::string> words = {
      "and",  "byref",  "byval",  "call", "case",     "class",   "const",  "dim",   "do",       "each",
      "else", "elseif", "empty",  "end",  "eqv",      "exit",    "false",  "for",   "function", "goto",
      "if",   "imp",    "in",     "is",   "loop",     "mod",     "new",    "next",  "not",      "nothing",
      "null", "on",     "option", "or",   "preserve", "private", "public", "redim", "rem",      "select",
      "set",  "sub",    "then",   "to",   "true",     "until",   "wend",   "while", "xor"};
  return words;
}

bool isReserved(const std::string& w) { return reservedWords().count(w) != 0; }

// A word as compared with keywords: most words differ from a keyword in the first letter, which
// is looked at before the whole text.
struct Word {
  // Only a reference is held, so the string must outlive the Word.
  const std::string& text;
  // An empty text is handled too: text[0] of an empty std::string is the null character, which
  // matches no keyword's first letter.
  bool operator==(const char* keyword) const { return text[0] == keyword[0] && text.compare(keyword) == 0; }
};

// Declared here because parseNameStatement uses it well before its definition further down.
ExprPtr index(bool fastForms, ExprPtr base, std::vector<ExprPtr> args);

// An assignment of `value` to a variable's slot, in the node for its kind of variable.
template <class Node>
StmtPtr slotAssign(int slot, ExprPtr value) {
  // The position is left unset; parseStatementOf or parseConst stamps the finished statement.
  auto s = std::make_unique<Node>();
  s->slot = slot;
  s->value = std::move(value);
  return s;
}

}  // namespace

// The table sizes and the Option Explicit flag are taken before the first token is read, because
// rollback cuts the tables back to these sizes. A null charge is allowed and means that nodes are
// not accounted for.
Parser::Parser(Engine& eng, TokenList tokens, BudgetCharge* charge)
    : eng_(eng),
      charge_(charge),
      list_(std::move(tokens)),
      globalsBefore_(eng.globals.size()),
      procsBefore_(eng.procs.size()),
      explicitBefore_(eng.optionExplicit) {
  seek(0);  // the tokens end with Tok::End
}

// Undoes what this parse did to the engine's tables. The name indexes are cleaned before the
// tables are cut, so that no name is left pointing at a slot that is gone.
void Parser::rollback() {
  for (const auto& n : newGlobals_) eng_.globalIndex.erase(n);
  for (const auto& n : newProcs_) eng_.procIndex.erase(n);
  for (const auto& n : newConstants_) eng_.globalConstants.erase(n);
  // A reserved slot that top-level code took over goes back to the reservations under its old
  // number, since procedures parsed earlier may refer to that slot.
  for (const auto& [name, slot] : adoptedReserved_) eng_.reservedGlobals.emplace(name, slot);
  // A name may have been both reserved and adopted during this parse. The loop above has then just
  // put it back, and it is removed here because its slot lies at or past globalsBefore_ and goes
  // with the resize.
  for (const auto& n : newReserved_) {
    auto it = eng_.reservedGlobals.find(n);
    if (it != eng_.reservedGlobals.end() && static_cast<std::size_t>(it->second) >= globalsBefore_)
      eng_.reservedGlobals.erase(it);
  }
  // Only slots older than this parse need their made flag cleared; newer ones disappear with the
  // resize below.
  for (const int g : declaredOlder_) eng_.globals.setMade(static_cast<std::size_t>(g), false);
  eng_.globals.resize(globalsBefore_);
  eng_.procs.resize(procsBefore_);
  eng_.optionExplicit = explicitBefore_;
}

// ---- tokens

const Token& Parser::peekAhead(std::size_t ahead) const {
  // Looking past the end gives the last token, Tok::End, so callers may look ahead by any distance
  // without a bounds check.
  const std::size_t i = std::min(pos_ + ahead, toks_.size() - 1);
  return toks_[i];
}

// Takes the reference before moving on, and stays put on the last token, so repeated calls at the
// end keep returning Tok::End.
const Token& Parser::next() {
  const Token& t = *cur_;
  if (pos_ + 1 < toks_.size()) seek(pos_ + 1);
  return t;
}

// The kind is tested first, so a string whose content is "then" is not taken for the keyword.
bool Parser::isKw(const Token& t, const char* word) const {
  return t.kind == Tok::Ident && Word{t.text()} == word;
}

// Says whether a statement may stop here, without consuming anything. Else counts because of
// one-line Ifs, so parseProgram and parseBlock refuse it again where no one-line If is open. End
// Select is not among the endings and needs a line break or a colon before it.
bool Parser::atStatementEnd() const {
  const Tok k = peek().kind;
  // "x = 3 End If", "Call f(x)End Sub": a block's end may follow a statement on its line.
  return k == Tok::Newline || k == Tok::Colon || k == Tok::End || atKw("else") || atKw("rem") ||
         (atKw("end") && (isKw(peek(1), "if") || isKw(peek(1), "sub") || isKw(peek(1), "function")));
}

void Parser::fail(int error) const { failAt(error, peek()); }

// Callers rely on this not returning. parseExit, for instance, would go on with an unset Flow.
void Parser::failAt(int error, const Token& t) const { raiseAt(error, t.line, t.column); }

void Parser::expect(Tok kind, int error) {
  if (peek().kind != kind) fail(error);
  next();
}

void Parser::expectKw(const char* word, int error) {
  if (!atKw(word)) fail(error);
  next();
}

// The name comes back as a copy of the token's text, the form used for lookups; reserved words are
// refused here, so they never become names through this path.
std::string Parser::expectIdent() {
  const Token& t = peek();
  if (t.kind != Tok::Ident || isReserved(t.text())) fail(err::ExpectedIdentifier);
  next();
  return t.text();
}

// ---- tables

int Parser::globalSlot(const std::string& name) {
  auto it = eng_.globalIndex.find(name);
  if (it != eng_.globalIndex.end()) return it->second;
  int slot;
  if (auto r = eng_.reservedGlobals.find(name); r != eng_.reservedGlobals.end()) {
    slot = r->second;
    adoptedReserved_.emplace_back(name, slot);
    eng_.reservedGlobals.erase(r);
  } else {
    slot = static_cast<int>(eng_.globals.size());
    eng_.globals.emplace_back();
  }
  eng_.globalIndex.emplace(name, slot);
  newGlobals_.push_back(name);
  return slot;
}

// Gives the name a slot and marks it as existing from the start, so reads and writes of it need no
// step that creates it. Slots older than this parse are noted, since rollback must clear their
// flag.
int Parser::declareGlobal(const std::string& name) {
  const int slot = globalSlot(name);
  const auto g = static_cast<std::size_t>(slot);
  if (!eng_.globals.made(g)) {
    if (g < globalsBefore_) declaredOlder_.push_back(slot);
    eng_.globals.setMade(g, true);
  }
  return slot;
}

// Sets a slot aside for a name that only a procedure has mentioned. The name stays out of
// globalIndex, so findVariable does not see it as a global until top-level code names it and
// globalSlot adopts the slot.
int Parser::reserveGlobal(const std::string& name) {
  if (auto it = eng_.globalIndex.find(name); it != eng_.globalIndex.end()) return it->second;
  if (auto it = eng_.reservedGlobals.find(name); it != eng_.reservedGlobals.end()) return it->second;
  const int slot = static_cast<int>(eng_.globals.size());
  eng_.globals.emplace_back();
  eng_.reservedGlobals.emplace(name, slot);
  newReserved_.push_back(name);
  return slot;
}

ExprPtr Parser::topGlobal(int slot) {
  if (!scope_->isProc) nameGlobal(slot);
  return std::make_unique<GlobalVar>(slot);
}

// A global that already exists has nothing to wait for; only one not made yet joins the waiting
// names.
void Parser::nameGlobal(int slot) {
  if (!eng_.globals.made(static_cast<std::size_t>(slot))) made_.name(slot);
}

// The procedure may look up globals by name as it starts, so those named so far must exist by
// then. The call takes all waiting names with it, and counting the call lets loop headers and
// statements see later that one took place. A call that makes globals must use the general path.
void Parser::makeBeforeCall(CallUser& call) {
  if (scope_->isProc) return;
  made_.countCall();
  call.makes = made_.take();
  if (!call.makes.empty()) call.generalCall = true;
}

// Wraps a read only when all of this holds: top-level code, an On Error Resume Next somewhere at
// top level, a plain global, not certain to have been made here, and not existing already. The
// order of the tests matters, because variableKind fills in the slot that the last two use.
ExprPtr Parser::reachedRead(ExprPtr var) {
  int slot = 0;
  if (scope_->isProc || !topResumes_ || variableKind(var.get(), slot) != Operand::Global ||
      made_.certain(slot) || eng_.globals.made(static_cast<std::size_t>(slot)))
    return var;
  auto r = std::make_unique<ReachedGlobal>();
  r->slot = slot;
  r->inner = std::move(var);
  return r;
}

// The wrapper copies the position and the literal flag of what it wraps, so errors point to the
// same place and comparisons treat the operand as before. They are read before the inner
// expression is moved away. With no name waiting, the expression comes back unchanged.
ExprPtr Parser::madeAfter(ExprPtr e) {
  if (!made_.waiting()) return e;
  auto m = std::make_unique<MakeGlobalsAfter>();
  m->line = e->line;
  m->column = e->column;
  m->depth = e->depth + 1;
  m->literal = e->literal;
  m->slots = made_.take();
  m->inner = std::move(e);
  return m;
}

// A loop header's globals: made as the loop starts when the header calls no procedure, else
// once its last part (`last`) is evaluated.
void Parser::makeInLoopHeader(const std::vector<int>& counter, int callsBefore, ExprPtr& last,
                              std::vector<int>& makes) {
  // The caller set the counter aside before parsing the rest of the header, so a call in there
  // could not take it. Here it joins the waiting names again.
  for (const int g : counter) nameGlobal(g);
  if (made_.calls() == callsBefore)
    makes = made_.take();
  else
    last = madeAfter(std::move(last));
}

// Names still waiting at the end of a statement are made once it has run. The caller passes the
// call count from before the statement, which tells whether a procedure call happened inside it.
StmtPtr Parser::madeAfter(StmtPtr s, int callsBefore) {
  std::vector<int> after = made_.take();
  if (after.empty()) return s;
  auto* a = dynamic_cast<AssignGlobal*>(s.get());
  // The common first assignment, "x = 5", leaves exactly one waiting name, the one assigned, and
  // becomes a single node that makes and assigns. "x = y" with both names new leaves two and takes
  // the general wrapper below.
  if (a && callsBefore == made_.calls() && after.size() == 1 && after[0] == a->slot) {
    StmtPtr m = slotAssign<AssignGlobalMaking>(a->slot, std::move(a->value));
    m->line = s->line;
    m->column = s->column;
    return m;
  }
  auto m = std::make_unique<MakeGlobalsStmt>();
  m->line = s->line;
  m->column = s->column;
  m->after = std::move(after);
  m->inner = std::move(s);
  return m;
}

int Parser::procSlot(const std::string& name) {
  auto it = eng_.procIndex.find(name);
  if (it != eng_.procIndex.end()) return it->second;
  const int slot = static_cast<int>(eng_.procs.size());
  eng_.procs.emplace_back();
  eng_.procIndex.emplace(name, slot);
  newProcs_.push_back(name);
  return slot;
}

// Procedures, top-level declarations and the names top-level code assigns are known before any
// code that uses them, wherever they stand.
void Parser::prescan() {
  // The scan looks only at the first word of each statement. atStart is set after a line break, a
  // colon, Then or Else, and inProc keeps names inside a procedure from being taken for globals.
  bool inProc = false;
  bool atStart = true;
  for (std::size_t i = 0; i < toks_.size(); ++i) {
    const Token& t = toks_[i];
    // "Sub P() x = 1 End Sub": a procedure may end within a line.
    if (endsProc(i)) {
      inProc = false;
      atStart = false;
      // Steps over Sub or Function after End, so the word is not looked at again.
      ++i;
      continue;
    }
    // "If a Then total = 5" holds a second statement on its line, so Then and Else open a new
    // start as well.
    if (t.kind == Tok::Newline || t.kind == Tok::Colon || isKw(t, "then") || isKw(t, "else")) {
      atStart = true;
      continue;
    }
    if (!atStart) continue;
    atStart = false;
    if (t.kind != Tok::Ident) continue;
    if (prescanProc(i)) {
      inProc = true;
      continue;
    }
    if (!inProc) prescanTopStatement(i);
  }
}

bool Parser::endsProc(std::size_t i) const {
  return isKw(toks_[i], "end") && i + 1 < toks_.size() &&
         (isKw(toks_[i + 1], "sub") || isKw(toks_[i + 1], "function"));
}

// A procedure's first line at toks_[i]: its name is registered.
bool Parser::prescanProc(std::size_t i) {
  // j steps over an optional Public or Private. A malformed first line is passed over without an
  // error here, since parseProc reports it with its position.
  std::size_t j = i;
  if (isKw(toks_[i], "public") || isKw(toks_[i], "private")) ++j;
  if (j + 1 >= toks_.size() || !(isKw(toks_[j], "sub") || isKw(toks_[j], "function"))) return false;
  const Token& name = toks_[j + 1];
  if (name.kind != Tok::Ident || isReserved(name.text())) return false;
  // With the slot registered before any body is parsed, a call written above the definition
  // resolves to the procedure and not to a builtin or a variable.
  procSlot(name.text());
  declaredProcs_.insert(name.text());
  return true;
}

// A top-level statement at toks_[i]: the globals it declares, or the name it assigns to.
void Parser::prescanTopStatement(std::size_t i) {
  const Token& t = toks_[i];
  const bool visibility = isKw(t, "public") || isKw(t, "private");
  // One such statement anywhere at top level sets the flag for the whole parse, including the code
  // written above it, because that code may run again in a loop after the statement.
  if (isKw(t, "on") && i + 2 < toks_.size() && isKw(toks_[i + 1], "error") && isKw(toks_[i + 2], "resume"))
    topResumes_ = true;
  if (!(visibility || isKw(t, "dim") || isKw(t, "const") || isKw(t, "redim"))) {
    prescanAssigned(i);
    return;
  }
  std::size_t k = i + 1;
  // Covers both "Const a = 1" and "Public Const a = 1"; the next line steps over the extra word so
  // that k rests on the first name.
  const bool constant = isKw(t, "const") || (visibility && k < toks_.size() && isKw(toks_[k], "const"));
  if (k < toks_.size() && (isKw(toks_[k], "preserve") || (visibility && isKw(toks_[k], "const")))) ++k;
  // Names: the first, and each after a comma outside brackets.
  bool expectName = true;
  int depth = 0;
  // In "Dim a(3, 4), b" the comma inside the brackets is met at depth 1 and starts no name, while
  // the one after them is met at depth 0, so a and b are declared and the bounds are not.
  for (; k < toks_.size(); ++k) {
    const Token& u = toks_[k];
    if (u.kind == Tok::Newline || u.kind == Tok::Colon || u.kind == Tok::End) break;
    if (expectName && u.kind == Tok::Ident && !isReserved(u.text())) {
      declareGlobal(u.text());
      if (constant) markConstant(u.text(), global_);
    }
    expectName = false;
    if (u.kind == Tok::LParen) ++depth;
    if (u.kind == Tok::RParen) --depth;
    if (u.kind == Tok::Comma && depth == 0) expectName = true;
  }
}

// "total = 5", "Set s = ...", "For i = ...", "For Each v In ...": the name becomes a global when
// the statement runs, and a procedure finds it wherever the procedure is written.
void Parser::prescanAssigned(std::size_t i) {
  const bool forLoop = isKw(toks_[i], "for");
  const bool forEach = forLoop && i + 1 < toks_.size() && isKw(toks_[i + 1], "each");
  // k is the place of the name: two tokens on after For Each, one after For or Set, none for a
  // plain assignment. The token after it must be In or "=", so "d(1) = 5" records nothing.
  const std::size_t k = i + (forEach ? 2 : forLoop || isKw(toks_[i], "set") ? 1 : 0);
  if (k + 1 >= toks_.size()) return;
  const Token& name = toks_[k];
  if (name.kind != Tok::Ident || isReserved(name.text())) return;
  if (forEach ? isKw(toks_[k + 1], "in") : toks_[k + 1].kind == Tok::Eq) topAssigned_.insert(name.text());
}

// A procedure's Dim and Const names are local from its first line on, wherever they stand.
void Parser::declareProcLocals(Scope& scope) {
  bool atStart = true;
  for (std::size_t i = pos_; i < toks_.size(); ++i) {
    const Token& t = toks_[i];
    if (t.kind == Tok::End || endsProc(i)) return;
    if (t.kind == Tok::Newline || t.kind == Tok::Colon || isKw(t, "then") || isKw(t, "else")) {
      atStart = true;
      continue;
    }
    if (!atStart) continue;
    atStart = false;
    if (t.kind != Tok::Ident) continue;
    if (t.text() != "dim" && t.text() != "const") continue;
    const bool constant = t.text() == "const";
    bool expectName = true;
    int depth = 0;
    for (std::size_t k = i + 1; k < toks_.size(); ++k) {
      const Token& u = toks_[k];
      if (u.kind == Tok::Newline || u.kind == Tok::Colon || u.kind == Tok::End) break;
      if (expectName && constant && u.kind == Tok::Ident && !isReserved(u.text()))
        scope.constants.insert(u.text());
      // A parameter already in locals keeps its slot, and a function's own name gets none here
      // because its result slot stands for it. ReDim is not looked for, so a name that only ReDim
      // mentions is resolved like any assigned name.
      if (expectName && u.kind == Tok::Ident && !isReserved(u.text()) && !scope.locals.count(u.text()) &&
          u.text() != scope.funcName)
        scope.locals[u.text()] = scope.slotCount++;
      expectName = false;
      if (u.kind == Tok::LParen) ++depth;
      if (u.kind == Tok::RParen) --depth;
      if (u.kind == Tok::Comma && depth == 0) expectName = true;
    }
  }
}

// ---- program

ParsedProgram Parser::parseProgram() {
  // Must come before any parsing: name resolution relies on the procedures, globals, constants and
  // assigned names that it records.
  prescan();
  ParsedProgram out;
  // Lets parseBlock add a procedure written inside a top-level block to the same result.
  program_ = &out;
  for (;;) {
    while (peek().kind == Tok::Newline || peek().kind == Tok::Colon) next();
    if (peek().kind == Tok::End) break;
    // j is 1 after Public or Private, so "Public Sub" is parsed as a procedure, while "Public x"
    // falls through to parseStatement with its first word still unread.
    std::size_t j = 0;
    if (atKw("public") || atKw("private")) j = 1;
    if (isKw(peek(j), "sub") || isKw(peek(j), "function")) {
      if (j) next();
      parseProc(out);
      continue;
    }
    StmtPtr s = parseStatement(false);
    if (s) out.top.push_back(std::move(s));
    // atStatementEnd accepts Else, but at this level no If is open for it to belong to.
    if (!atStatementEnd() || atKw("else")) fail(err::ExpectedEndOfStatement);
  }
  // The Const assignments collected during the parse go ahead of all other top-level code, in the
  // order they were written.
  if (!global_.hoisted.empty()) {
    for (auto& s : out.top) global_.hoisted.push_back(std::move(s));
    out.top = std::move(global_.hoisted);
  }
  program_ = nullptr;
  return out;
}

ExprPtr Parser::parseWholeExpression() {
  // A text that is only a line end evaluates to Empty.
  if (peek().kind == Tok::Newline && peek(1).kind == Tok::End) return std::make_unique<Constant>(Value());
  ExprPtr e = parseExpr();
  while (peek().kind == Tok::Newline) next();
  if (peek().kind != Tok::End) fail(err::ExpectedEndOfStatement);
  return madeAfter(std::move(e));
}

// Parameters are numbered first, then the function's result, then the locals. For "Function f(a,
// b)" a is slot 0, b is 1, the result is 2 and the first local is 3. localNode relies on the
// parameters being the lowest slots.
void Parser::parseProc(ParsedProgram& out) {
  const Token& kw = next();
  const bool isFunction = kw.text() == "function";
  const Token& nameTok = peek();
  const std::string name = expectIdent();
  // No top-level variable shares a procedure's name; a procedure written again replaces the
  // earlier one (the later is installed last).
  if (!global_.declared.insert(name).second && !definedProcs_.count(name))
    failAt(err::NameRedefined, nameTok);
  definedProcs_.insert(name);
  auto proc = std::make_shared<Proc>();
  proc->name = nameTok.spelling();
  proc->line = nameTok.line;
  proc->isFunction = isFunction;
  Scope scope;
  scope.isProc = true;
  scope.isFunction = isFunction;
  const bool bracketed = peek().kind == Tok::LParen;
  if (bracketed) {
    next();
    while (peek().kind != Tok::RParen) {
      bool byRef = true;
      if (atKw("byval")) {
        byRef = false;
        next();
      } else if (atKw("byref")) {
        next();
      }
      const std::string param = expectIdent();
      if (peek().kind == Tok::LParen) {
        next();
        expect(Tok::RParen, err::ExpectedCloseParen);
      }
      // A repeated parameter is reported at the procedure's name, not at the parameter.
      if (!scope.declared.insert(param).second) failAt(err::NameRedefined, nameTok);
      scope.locals[param] = scope.slotCount++;
      proc->byRef.push_back(byRef ? 1 : 0);
      if (proc->byRef.size() > kMaxArgs) fail(err::Syntax);
      if (peek().kind == Tok::Comma) {
        next();
        continue;
      }
      if (peek().kind != Tok::RParen) fail(err::ExpectedCloseParen);
    }
    next();
  }
  scope.paramCount = scope.slotCount;
  if (isFunction) {
    scope.funcName = name;
    scope.resultSlot = scope.slotCount++;
  }
  // After the brackets the body may begin on the same line ("Sub s() x = 1 End Sub").
  if (!bracketed && !atStatementEnd()) fail(err::ExpectedEndOfStatement);
  // Runs once the parameters and the result have their slots, so it does not number them again,
  // and before the body, so that a local used above its Dim is already known.
  declareProcLocals(scope);
  parseProcBody(scope, *proc);
  expectKw("end", err::ExpectedEnd);
  expectKw(isFunction ? "function" : "sub", isFunction ? err::ExpectedFunction : err::ExpectedSub);
  // Read only after the body, because undeclared names found there add slots while it is parsed.
  proc->slotCount = scope.slotCount;
  proc->resultSlot = scope.resultSlot;
  out.procs.emplace_back(procSlot(name), std::move(proc));
}

// The body, with each undeclared name read through its slot, which each call points (pointFound).
void Parser::parseProcBody(Scope& scope, Proc& proc) {
  // The outer scope and loop counts are put aside and restored. A procedure can stand inside a
  // top-level loop, and with the counts at zero an Exit For in its body cannot refer to that loop.
  Scope* outer = scope_;
  scope_ = &scope;
  const int loopFor = loopFor_, loopDo = loopDo_;
  loopFor_ = loopDo_ = 0;
  Block body = parseBlock();
  loopFor_ = loopFor;
  loopDo_ = loopDo;
  scope_ = outer;
  proc.found = std::move(scope.foundNames);
  if (scope.hoisted.empty()) {
    proc.body = std::move(body);
    return;
  }
  // The procedure's Const assignments run before the rest of its body on each call.
  for (auto& s : body) scope.hoisted.push_back(std::move(s));
  proc.body = std::move(scope.hoisted);
}

// ---- statements

bool Parser::atBlockEnd(bool singleLine) const {
  // Only recognises that a block stops here and consumes nothing. Which ending is the right one is
  // checked by the caller, so "Loop" in an If block ends the block and then fails in parseIf,
  // where End is expected.
  const Token& t = peek();
  if (t.kind == Tok::End) return true;
  if (singleLine) return t.kind == Tok::Newline || isKw(t, "else") || (isKw(t, "end") && isKw(peek(1), "if"));
  if (t.kind != Tok::Ident) return false;
  static const char* const enders[] = {"end", "else", "elseif", "case", "next", "loop", "wend"};
  for (const char* e : enders)
    if (Word{t.text()} == e) return true;
  return false;
}

// A one-line block stops at the line break, so it skips colons but not newlines between
// statements. The block's names are certain inside it only, since the block as a whole may not
// run.
Block Parser::parseBlock(bool singleLine) {
  if (++nesting_ > kMaxNesting) fail(err::OutOfStackSpace);
  const MadeGlobals::Skippable blockMakes(made_);
  Block block;
  for (;;) {
    while (peek().kind == Tok::Colon || (!singleLine && peek().kind == Tok::Newline)) next();
    if (atBlockEnd(singleLine)) break;
    if (atKw("sub") || atKw("function")) {
      // A procedure written inside a block at top level is defined like any other.
      if (scope_->isProc || !program_ || singleLine) fail(err::Syntax);
      // parseProc may not disturb the state of the block around it, so the loop counts and the
      // nesting are restored. The nesting is not reset on the way in: the body counts on from the
      // level reached here.
      const int loopFor = loopFor_, loopDo = loopDo_, nesting = nesting_;
      parseProc(*program_);
      loopFor_ = loopFor;
      loopDo_ = loopDo;
      nesting_ = nesting;
      continue;
    }
    StmtPtr s = parseStatement(singleLine);
    if (s) block.push_back(std::move(s));
    if (!atStatementEnd()) fail(err::ExpectedEndOfStatement);
    // Else is a legal end for a one-line statement only. In a block over several lines it must
    // start a statement of its own, where atBlockEnd sees it.
    if (!singleLine && atKw("else")) fail(err::ExpectedEndOfStatement);
  }
  --nesting_;
  return block;
}

StmtPtr Parser::parseStatement(bool singleLine) {
  // Only top-level code has names waiting to be made; a procedure reaches such globals through its
  // found slots.
  if (scope_->isProc) return parseStatementOf(singleLine);
  // Under a top-level On Error Resume Next a statement may fail before the end that makes its
  // names, and the code after it runs on: what it names is certain only inside it.
  std::optional<MadeGlobals::Skippable> mayStop;
  if (topResumes_) mayStop.emplace(made_);
  const int callsBefore = made_.calls();
  StmtPtr s = parseStatementOf(singleLine);
  if (!s) {
    made_.dropWaiting();  // Const is hoisted and names no global that may not exist
    return s;
  }
  return madeAfter(std::move(s), callsBefore);
}

// Chooses the statement by its first word, and stamps the result with that word's position. A null
// result means there is nothing to run in place: Rem, Option Explicit, or a Const whose assignment
// was hoisted.
StmtPtr Parser::parseStatementOf(bool singleLine) {
  const Token& t = peek();
  StmtPtr s;
  if (t.kind != Tok::Ident) fail(err::ExpectedStatement);
  const Word w{t.text()};
  if (w == "rem") {
    next();
    return nullptr;
  }
  if (w == "dim") {
    next();
    s = parseDim(false);
  } else if ((w == "public" || w == "private") && !scope_->isProc) {
    next();
    if (atKw("const")) {
      next();
      s = parseConst();
    } else {
      s = parseDim(false);
    }
  } else if (w == "erase") {
    s = parseErase();
  } else if (w == "redim") {
    next();
    s = parseDim(true);
  } else if (w == "const") {
    next();
    s = parseConst();
  } else if (w == "if") {
    s = parseIf();
  } else if (w == "select") {
    s = parseSelect();
  } else if (w == "for") {
    s = parseFor();
  } else if (w == "do") {
    s = parseDo();
  } else if (w == "while") {
    s = parseWhile();
  } else if (w == "exit") {
    s = parseExit();
  } else if (w == "on") {
    s = parseOnError();
  } else if (w == "option") {
    next();
    expectKw("explicit", err::Syntax);
    // Affects names resolved from here on: an undeclared one then becomes a node that raises
    // VariableUndefined when it runs. rollback restores the earlier setting.
    eng_.optionExplicit = true;
    return nullptr;
  } else if (w == "set") {
    next();
    // The flag is read by makeAssign, which clears it. It is cleared again after the statement for
    // the forms that do not pass through there.
    setStatement_ = true;
    s = parseNameStatement();
    setStatement_ = false;
  } else if (w == "call") {
    s = parseCallStatement();
  } else if (w == "goto") {
    fail(err::Syntax);  // the language has no jumps but On Error GoTo 0
  } else if (isReserved(w.text)) {
    fail(err::ExpectedStatement);
  } else {
    s = parseNameStatement();
  }
  (void)singleLine;
  if (s) {
    s->line = t.line;
    s->column = t.column;
  }
  return s;
}

StmtPtr Parser::parseErase() {
  next();  // Erase
  const Token nameTok = peek();
  const std::string name = expectIdent();
  auto e = std::make_unique<EraseStmt>();
  e->target = resolveTarget(name, nullptr, nameTok);
  return e;
}

StmtPtr Parser::parseCallStatement() {
  next();  // Call
  // "Call (((f))) (x)": the name in brackets is the name.
  const std::size_t brackets = bracketedName(false);
  // bracketedName has checked that there are as many closing as opening brackets, so the same
  // count skips both sides.
  for (std::size_t i = 0; i < brackets; ++i) next();
  const Token& nameTok = peek();
  const std::string name = expectIdent();
  for (std::size_t i = 0; i < brackets; ++i) next();
  ScriptObject* known = knownObject(name);
  auto st = std::make_unique<ExprStmt>();
  if (peek().kind == Tok::Dot) {
    ExprPtr base = resolveValue(name, nullptr, nameTok);
    st->expr = parseMemberChain(std::move(base), known);
  } else {
    std::vector<ExprPtr> args;
    if (peek().kind == Tok::LParen) args = parseParenArgs();
    st->expr = resolveCall(name, std::move(args), nameTok);
  }
  return st;
}

// Tries the specialised assignments from the narrowest to the widest: append, step, copy, plain
// variable, array element, and at last the general node. A target that failed to resolve fits none
// of these and ends in the general one.
StmtPtr Parser::makeAssign(ExprPtr target, ExprPtr value) {
  if (setStatement_) {
    // Set assigns only an object (or Nothing).
    setStatement_ = false;
    // The depth is set here because the node does not pass through finish.
    auto object = std::make_unique<ObjectValue>();
    object->line = value->line;
    object->column = value->column;
    object->depth = value->depth + 1;
    object->inner = std::move(value);
    value = std::move(object);
  }
  if (!eng_.fastForms) return generalAssign(std::move(target), std::move(value));
  // v = v & x & y becomes an in-place append when v is the leftmost operand.
  Expr* leftmost = value.get();
  std::size_t pieces = 0;
  // Follows the left side of the "&" chain. "v = v & x & y" is the tree ((v & x) & y), which gives
  // two pieces with v as the leftmost operand. A chain on the right, as in "v & (x & y)", is not
  // followed and counts as one piece.
  while (auto* b = dynamic_cast<Binary*>(leftmost)) {
    if (b->op != BinOp::Concat) break;
    leftmost = b->left.get();
    ++pieces;
  }
  if (pieces > 0 && pieces <= kMaxAppendPieces) {
    int ts = -1, vs = -1;
    const Operand tk = variableKind(target.get(), ts);
    // The target and the leftmost operand must be the same kind of variable in the same slot;
    // equal slot numbers alone could mean a local and a global.
    if (isVariable(tk) && tk == variableKind(leftmost, vs) && ts == vs) {
      std::vector<ExprPtr> tails;
      ExprPtr node = std::move(value);
      // Takes the tree apart from the outside in, so the pieces come out as y, x and are reversed
      // afterwards to be appended in written order.
      while (node.get() != leftmost) {
        auto* b = static_cast<Binary*>(node.get());
        tails.push_back(std::move(b->right));
        // The left child is moved out before node is replaced, because replacing node destroys the
        // Binary that owned it.
        ExprPtr left = std::move(b->left);
        node = std::move(left);
      }
      std::reverse(tails.begin(), tails.end());
      auto s = makeAppendAssign(tails);
      s->target = std::move(target);
      return s;
    }
  }
  // These two give null when their form does not fit, and value must then still be whole, since
  // the code below goes on to use it.
  if (StmtPtr step = makeStepAssign(*target, value)) return step;
  if (StmtPtr copy = makeCopyAssign(*target, value)) return copy;
  int slot;
  switch (variableKind(target.get(), slot)) {
    case Operand::Local:
      return slotAssign<AssignLocal>(slot, std::move(value));
    case Operand::Param:
      return slotAssign<AssignParam>(slot, std::move(value));
    case Operand::Global:
      return slotAssign<AssignGlobal>(slot, std::move(value));
    default:
      break;
  }
  if (const auto* x = dynamic_cast<const Index*>(target.get()); x && x->fastIndices) {
    // Points into the node that value still owns, so it is copied into the statement before value
    // goes away.
    const Value* fixed = nullptr;
    if (const auto* l = dynamic_cast<const Literal*>(value.get())) fixed = &l->value;
    if (const auto* c = dynamic_cast<const Constant*>(value.get())) fixed = &c->value;
    uint64_t cell = 0;
    // A fixed value that can be written as a cell is converted once here, so the assignment has no
    // expression to evaluate each time it runs.
    if (fixed && fixed->toCell(cell)) {
      auto s = std::make_unique<AssignElementCell>();
      s->target = std::move(target);
      s->value = *fixed;
      s->cell = cell;
      return s;
    }
    auto s = std::make_unique<AssignElement>();
    s->target = std::move(target);
    s->value = std::move(value);
    return s;
  }
  return generalAssign(std::move(target), std::move(value));
}

StmtPtr Parser::generalAssign(ExprPtr target, ExprPtr value) {
  auto s = std::make_unique<Assign>();
  s->target = std::move(target);
  s->value = std::move(value);
  return s;
}

// Sorts out the statements that begin with a name: an assignment, a member access, an element, or
// a call with or without brackets. The name alone does not decide it; the token after it, or after
// its brackets, does.
StmtPtr Parser::parseNameStatement() {
  const Token nameTok = peek();
  const std::string name = expectIdent();
  ScriptObject* known = knownObject(name);
  if (peek().kind == Tok::Eq) {
    next();
    // The value is parsed before the target is resolved. In "x = f()" the call takes the names
    // waiting at that point, and x, not named yet, is not among them, so x is made after the call
    // and not before it.
    ExprPtr value = parseExpr();
    return makeAssign(resolveTarget(name, nullptr, nameTok), std::move(value));
  }
  if (peek().kind == Tok::Dot) return parseMemberStatement(resolveValue(name, nullptr, nameTok), known);
  if (peek().kind == Tok::LParen) {
    // Brackets after a name may hold the whole argument list or only start the first argument.
    // They are read as a list first, and the position is kept so that they can be read again.
    const std::size_t save = pos_;
    std::vector<ExprPtr> args = parseParenArgs();
    if (peek().kind == Tok::LParen) {
      // "a(i)(j) = v" or "f(x)(i)": an element of an element or of a call's result.
      ExprPtr e = resolveValue(name, &args, nameTok);
      while (peek().kind == Tok::LParen)
        e = finish(index(eng_.fastForms, std::move(e), parseParenArgs()), nameTok);
      if (peek().kind == Tok::Eq) {
        next();
        return makeAssign(std::move(e), parseExpr());
      }
      auto st = std::make_unique<ExprStmt>();
      st->expr = std::move(e);
      return st;
    }
    if (peek().kind == Tok::Eq) {
      next();
      ExprPtr value = parseExpr();
      return makeAssign(resolveTarget(name, &args, nameTok), std::move(value));
    }
    if (peek().kind == Tok::Dot) return parseMemberStatement(resolveValue(name, &args, nameTok), nullptr);
    if (atStatementEnd()) {
      // "Foo (a, b)" is refused; "Foo (x)": a bracketed single argument is passed by value.
      if (args.size() > 1) failAt(err::ParenthesesInSubCall, nameTok);
      if (args.size() == 1) {
        auto p = std::make_unique<Paren>();
        p->line = args[0]->line;
        p->column = args[0]->column;
        p->depth = args[0]->depth + 1;
        p->inner = std::move(args[0]);
        args[0] = std::move(p);
      }
      auto st = std::make_unique<ExprStmt>();
      st->expr = resolveCall(name, std::move(args), nameTok);
      return st;
    }
    seek(save);  // "Foo (a) + b, c": the bracket starts the first argument
  }
  std::vector<ExprPtr> args;
  if (!atStatementEnd()) args = parseBareArgs();
  auto st = std::make_unique<ExprStmt>();
  st->expr = resolveCall(name, std::move(args), nameTok);
  int slot;
  // A variable standing alone is not a call. It becomes a node that raises TypeMismatch when it
  // runs, so the text still parses and the code before it still runs.
  if (isVariable(variableKind(st->expr.get(), slot)))
    st->expr = finish(std::make_unique<Failing>(err::TypeMismatch), nameTok);
  return st;
}

// Each pass consumes one ".name". While another dot follows, the member becomes the base of the
// next pass; the last one is assigned to or called.
StmtPtr Parser::parseMemberStatement(ExprPtr base, ScriptObject* known) {
  for (;;) {
    expect(Tok::Dot, err::Syntax);
    const Token memberTok = peek();
    if (memberTok.kind != Tok::Ident) fail(err::ExpectedIdentifier);
    next();
    const std::string member = memberTok.text();
    if (peek().kind == Tok::Dot) {
      base = memberOf(std::move(base), known, member, {}, memberTok);
      // Only the first member belongs to the object known by name; what that member yields is
      // known only when the code runs.
      known = nullptr;
      continue;
    }
    if (peek().kind == Tok::Eq) {
      next();
      ExprPtr target = memberOf(std::move(base), known, member, {}, memberTok);
      auto s = std::make_unique<Assign>();
      s->target = std::move(target);
      s->value = parseExpr();
      return s;
    }
    std::vector<ExprPtr> args;
    if (peek().kind == Tok::LParen) {
      // As in parseNameStatement, "o.m (a) + b" is first read as an argument list and, when the
      // statement does not end there, read again as bare arguments.
      const std::size_t save = pos_;
      args = parseParenArgs();
      if (peek().kind == Tok::Dot) {
        base = memberOf(std::move(base), known, member, std::move(args), memberTok);
        known = nullptr;
        continue;
      }
      if (atStatementEnd() && args.size() > 1) failAt(err::ParenthesesInSubCall, memberTok);
      if (!atStatementEnd()) {
        seek(save);
        args = parseBareArgs();
      }
    } else if (!atStatementEnd()) {
      args = parseBareArgs();
    }
    auto s = std::make_unique<ExprStmt>();
    s->expr = memberOf(std::move(base), known, member, std::move(args), memberTok);
    return s;
  }
}

// Serves both Dim and ReDim: both nodes are prepared and the one asked for is returned.
StmtPtr Parser::parseDim(bool redim) {
  auto s = std::make_unique<DimStmt>();
  auto r = std::make_unique<ReDimStmt>();
  if (redim && atKw("preserve")) {
    next();
    r->preserve = true;
  }
  for (;;) {
    const Token nameTok = peek();
    const std::string name = expectIdent();
    // Dim refuses a second declaration in its scope, while ReDim may name the same array again.
    if (!redim) declareOnce(name, nameTok);
    // ReDim may repeat, but not name a procedure of the top level.
    if (redim && !scope_->isProc && (declaredProcs_.count(name) || definedProcs_.count(name)))
      failAt(err::NameRedefined, nameTok);
    DimItem item;
    if (scope_->isProc && !redim) {
      auto it = scope_->locals.find(name);
      const int slot = it != scope_->locals.end() ? it->second : (scope_->locals[name] = scope_->slotCount++);
      item.target = localNode(slot);
    } else if (!scope_->isProc && !redim) {
      item.target = std::make_unique<GlobalVar>(declareGlobal(name));
    } else {
      // ReDim resolves its name as an assignment would, so it can reach a variable that already
      // exists, or bring in an undeclared one when Option Explicit is off.
      item.target = resolveTarget(name, nullptr, nameTok);
    }
    if (peek().kind == Tok::LParen) {
      next();
      item.isArray = true;
      while (peek().kind != Tok::RParen) {
        item.bounds.push_back(parseExpr());
        if (item.bounds.size() > kMaxDimensions) fail(err::Syntax);
        if (peek().kind == Tok::Comma) {
          next();
          continue;
        }
        if (peek().kind != Tok::RParen) fail(err::ExpectedCloseParen);
      }
      next();
    }
    // "Dim a()" without bounds is accepted and marks an array, but ReDim needs at least one bound.
    if (redim && item.bounds.empty()) fail(err::ExpectedOpenParen);
    (redim ? r->items : s->items).push_back(std::move(item));
    if (peek().kind != Tok::Comma) break;
    next();
  }
  if (redim) return r;
  return s;
}

StmtPtr Parser::parseConst() {
  for (;;) {
    const Token nameTok = peek();
    const std::string name = expectIdent();
    declareOnce(name, nameTok);
    expect(Tok::Eq, err::ExpectedEquals);
    ExprPtr value = parseConstValue();
    markConstant(name, *scope_);
    ExprPtr target;
    if (scope_->isProc) {
      auto it = scope_->locals.find(name);
      const int slot = it != scope_->locals.end() ? it->second : (scope_->locals[name] = scope_->slotCount++);
      target = localNode(slot);
    } else {
      target = std::make_unique<GlobalVar>(declareGlobal(name));
    }
    // The target is built directly and not through resolveTarget, which refuses any name marked as
    // a constant, as this one now is.
    StmtPtr a = makeAssign(std::move(target), std::move(value));
    // The statement goes straight to the hoisted list, so parseStatementOf does not get to stamp
    // its position.
    a->line = nameTok.line;
    a->column = nameTok.column;
    scope_->hoisted.push_back(std::move(a));
    if (peek().kind != Tok::Comma) break;
    next();
  }
  return nullptr;  // constants are known before the code runs
}

// A Const takes a literal (a number, a text, True, False, Empty, Null or Nothing), with signs
// and brackets around it, never an expression or another constant.
ExprPtr Parser::parseConstValue() {
  // Scans ahead to find where a permitted value must end, then lets parseExpr read it and checks
  // that it stopped there. For "5 + 1" the scan ends after 5 but the expression runs on past 1, so
  // it is refused. The scan cannot leave the list, because Tok::End is neither a bracket nor a
  // sign.
  std::size_t end = pos_;
  int open = 0;
  for (;; ++end) {
    const Tok k = toks_[end].kind;
    if (k == Tok::LParen)
      ++open;
    else if (k != Tok::Minus && k != Tok::Plus)
      break;
  }
  const Token& t = toks_[end];
  const Word w{t.text()};
  const bool literal = t.kind == Tok::Number || t.kind == Tok::String ||
                       (t.kind == Tok::Ident &&
                        (w == "true" || w == "false" || w == "empty" || w == "null" || w == "nothing"));
  if (!literal) failAt(err::ExpectedLiteralConstant, t);
  for (++end; open > 0 && toks_[end].kind == Tok::RParen; --open) ++end;
  if (open > 0) failAt(err::ExpectedLiteralConstant, toks_[end]);
  ExprPtr value = parseExpr();
  if (pos_ != end) failAt(err::ExpectedLiteralConstant, toks_[end]);
  return value;
}

// The first condition when it is a comparison, for IfStmt to test without a virtual call.
const Compare* Parser::firstCompareOf(const IfStmt& s) const {
  // Needs at least one arm. The pointer refers to a node owned by that arm, so it must not outlive
  // the statement. A condition wrapped to make globals is no longer a Compare, gives null, and is
  // tested the general way.
  return eng_.fastForms ? dynamic_cast<const Compare*>(s.arms.front().first.get()) : nullptr;
}

// A condition (or a Select Case's subject), its names made once it has run. Under a top-level
// On Error Resume Next a failing condition goes on into its block: what it names is not
// certain there.
ExprPtr Parser::parseCondition() {
  std::optional<MadeGlobals::Skippable> mayFail;
  if (topResumes_) mayFail.emplace(made_);
  return madeAfter(parseExpr());
}

StmtPtr Parser::parseIf() {
  next();  // If
  auto s = std::make_unique<IfStmt>();
  if (++nesting_ > kMaxNesting) fail(err::OutOfStackSpace);
  ExprPtr cond = parseCondition();
  // Placed after the first condition, which is evaluated whenever the If is reached, so what that
  // condition names stays certain after the whole statement.
  const MadeGlobals::Skippable laterArms(made_);  // later conditions may not run
  expectKw("then", err::ExpectedThen);
  // What follows Then decides the form: anything but a line break means that the If is finished on
  // this line.
  if (peek().kind != Tok::Newline && peek().kind != Tok::End) {
    // One-line form: statements up to the line break, with an optional Else part and an
    // optional "End If".
    Block then = parseBlock(true);
    s->arms.emplace_back(std::move(cond), std::move(then));
    s->firstCompare = firstCompareOf(*s);
    if (atKw("else")) {
      next();
      s->elseBlock = parseBlock(true);
    }
    if (atKw("end") && isKw(peek(1), "if")) {
      next();
      next();
    }
    --nesting_;
    return s;
  }
  Block then = parseBlock();
  s->arms.emplace_back(std::move(cond), std::move(then));
  s->firstCompare = firstCompareOf(*s);
  for (;;) {
    if (atKw("elseif")) {
      next();
      ExprPtr c = parseCondition();
      expectKw("then", err::ExpectedThen);
      Block b = parseBlock();
      s->arms.emplace_back(std::move(c), std::move(b));
      continue;
    }
    if (atKw("else")) {
      next();
      s->elseBlock = parseBlock();
      // Else must be the last part. After this test the loop finds neither word and leaves for End
      // If.
      if (atKw("elseif") || atKw("else")) fail(err::ExpectedEnd);
      continue;
    }
    break;
  }
  expectKw("end", err::ExpectedEnd);
  expectKw("if", err::ExpectedIf);
  --nesting_;
  return s;
}

// Each arm's block stops at the next Case or at End, which atBlockEnd treats as endings, and the
// loop here then decides between another arm and End Select.
StmtPtr Parser::parseSelect() {
  next();  // Select
  expectKw("case", err::ExpectedCase);
  if (++nesting_ > kMaxNesting) fail(err::OutOfStackSpace);
  auto s = std::make_unique<SelectStmt>();
  s->subject = parseCondition();
  const MadeGlobals::Skippable arms(made_);  // a case's values may not be reached
  if (!atStatementEnd()) fail(err::ExpectedEndOfStatement);
  for (;;) {
    while (peek().kind == Tok::Newline || peek().kind == Tok::Colon) next();
    if (!atKw("case")) break;
    next();
    if (atKw("else")) {
      next();
      s->elseBlock = parseBlock();
      s->hasElse = true;
      continue;
    }
    // No Case may follow Case Else, not even a second Case Else once this test is reached with a
    // value.
    if (s->hasElse) fail(err::ExpectedEnd);
    CaseArm arm;
    // A value after the one that matches is not evaluated: only the first is certain in the arm.
    {
      std::optional<MadeGlobals::Skippable> laterValues;
      for (;;) {
        arm.values.push_back(madeAfter(parseExpr()));
        if (!laterValues) laterValues.emplace(made_);
        if (peek().kind != Tok::Comma) break;
        next();
      }
    }
    arm.body = parseBlock();
    s->arms.push_back(std::move(arm));
  }
  expectKw("end", err::ExpectedEnd);
  expectKw("select", err::ExpectedSelect);
  --nesting_;
  return s;
}

StmtPtr Parser::parseFor() {
  next();  // For
  if (++nesting_ > kMaxNesting) fail(err::OutOfStackSpace);
  ++loopFor_;
  StmtPtr result;
  if (atKw("each")) {
    next();
    const Token nameTok = peek();
    const std::string name = expectIdent();
    auto s = std::make_unique<ForEachStmt>();
    s->var = resolveTarget(name, nullptr, nameTok);
    const std::vector<int> counter = made_.setAside();  // assigned after the collection is evaluated
    const int callsBefore = made_.calls();
    expectKw("in", err::Syntax);
    s->collection = parseExpr();
    makeInLoopHeader(counter, callsBefore, s->collection, s->makes);
    s->body = parseBlock();
    result = std::move(s);
  } else {
    const Token nameTok = peek();
    const std::string name = expectIdent();
    auto s = std::make_unique<ForStmt>();
    s->var = resolveTarget(name, nullptr, nameTok);
    int slot;
    // For needs a plain variable as its counter, and this is settled while parsing. A constant
    // resolves to a failing node, so it lands here too and gets its own error.
    if (!isVariable(variableKind(s->var.get(), slot)))
      failAt(isConstant(name) ? err::IllegalAssignment : err::Syntax, nameTok);
    const std::vector<int> counter = made_.setAside();  // assigned after the bounds are evaluated
    const int callsBefore = made_.calls();
    expect(Tok::Eq, err::ExpectedEquals);
    s->from = parseExpr();
    expectKw("to", err::ExpectedTo);
    s->to = parseExpr();
    if (atKw("step")) {
      next();
      s->step = parseExpr();
    }
    // The last part of the header is the step when there is one, otherwise the upper bound. Both
    // are lvalues of the same type, so a wrapper put around the chosen one replaces the field of
    // the statement itself.
    makeInLoopHeader(counter, callsBefore, s->step ? s->step : s->to, s->makes);
    s->body = parseBlock();
    result = std::move(s);
  }
  expectKw("next", err::ExpectedNext);  // a counter named after it is refused as the statement's end
  --loopFor_;
  --nesting_;
  return result;
}

// The condition may stand at the head or at the foot, but not at both. "Do ... Loop" without one
// leaves cond null.
StmtPtr Parser::parseDo() {
  next();  // Do
  if (++nesting_ > kMaxNesting) fail(err::OutOfStackSpace);
  ++loopDo_;
  auto s = std::make_unique<DoStmt>();
  if (atKw("while") || atKw("until")) {
    s->until = next().text() == "until";
    s->cond = parseCondition();
    s->testFirst = true;
  }
  s->body = parseBlock();
  expectKw("loop", err::ExpectedLoop);
  if (atKw("while") || atKw("until")) {
    if (s->cond) fail(err::ExpectedEndOfStatement);
    s->until = next().text() == "until";
    // Exit Do may leave the loop before its condition ever runs: what the condition makes is
    // not certain after the loop.
    const MadeGlobals::Skippable foot(made_);
    s->cond = madeAfter(parseExpr());
    s->testFirst = false;
  }
  --loopDo_;
  --nesting_;
  return s;
}

// Uses the same node as Do, marked with wend. loopDo_ is not raised, so Exit Do inside a While is
// accepted only when a Do encloses it.
StmtPtr Parser::parseWhile() {
  next();  // While
  if (++nesting_ > kMaxNesting) fail(err::OutOfStackSpace);
  auto s = std::make_unique<DoStmt>();
  s->wend = true;
  s->cond = parseCondition();
  s->body = parseBlock();
  expectKw("wend", err::ExpectedWend);
  --nesting_;
  return s;
}

// For and Do are accepted only inside such a loop of the same procedure, and Sub or Function only
// when it matches the kind of procedure being parsed. Anything else is reported at the word Exit.
StmtPtr Parser::parseExit() {
  const Token& at = next();
  const Token& what = peek();
  Flow f;
  if (isKw(what, "for") && loopFor_ > 0)
    f = Flow::ExitFor;
  else if (isKw(what, "do") && loopDo_ > 0)
    f = Flow::ExitDo;
  else if (scope_->isProc && isKw(what, scope_->isFunction ? "function" : "sub"))
    f = Flow::ExitProc;
  else
    failAt(err::InvalidExit, at);
  next();
  return std::make_unique<ExitStmt>(f);
}

StmtPtr Parser::parseOnError() {
  next();  // On
  expectKw("error", err::Syntax);
  if (atKw("resume")) {
    next();
    expectKw("next", err::ExpectedNext);
    return std::make_unique<OnErrorStmt>(true);
  }
  expectKw("goto", err::Syntax);
  // The number must be zero; no other jump target exists.
  if (peek().kind != Tok::Number || peek().number().toDouble() != 0) fail(err::Syntax);
  next();
  return std::make_unique<OnErrorStmt>(false);
}

// ---- expressions

ExprPtr Parser::finish(ExprPtr e, const Token& at) {
  if (charge_) charge_->add(kNodeBytes);
  try {
    eng_.checkpoint();  // a long text stops at the time limit while it is parsed
  } catch (ScriptException& stop) {
    // The limit knows no place in the text, so the position of the token being parsed is added.
    // The exception is caught by reference and rethrown with a bare throw, which keeps these
    // changes.
    stop.info.line = at.line;
    stop.info.column = at.column;
    stop.located = true;
    throw;
  }
  e->line = at.line;
  e->column = at.column;
  if (e->depth > kMaxExprDepth) failAt(err::OutOfStackSpace, at);
  return e;
}

ExprPtr Parser::binary(BinOp op, ExprPtr l, ExprPtr r, const Token& at) {
  return finish(makeBinary(op, std::move(l), std::move(r), eng_.fastForms), at);
}

ExprPtr Parser::parseExpr() {
  // Failures leave by exception, so the count is lowered only on the normal way out.
  if (++nesting_ > kMaxNesting) fail(err::OutOfStackSpace);
  ExprPtr e = parseLogic(0);
  --nesting_;
  return e;
}

// Imp, Eqv, Xor, Or, And: loosest first.
ExprPtr Parser::parseLogic(int level) {
  static const char* const words[] = {"imp", "eqv", "xor", "or", "and"};
  static const BinOp ops[] = {BinOp::Imp, BinOp::Eqv, BinOp::Xor, BinOp::Or, BinOp::And};
  // Each level takes its operands from the next tighter one. In "a Or b And c" the Or level reads
  // a, and its right operand comes from the And level as "b And c", giving a Or (b And c). The
  // loop below makes operators of one level group from the left.
  auto operand = [&]() { return level == 4 ? parseNot() : parseLogic(level + 1); };
  ExprPtr l = operand();
  while (atKw(words[level])) {
    const Token at = next();
    l = binary(ops[level], std::move(l), operand(), at);
  }
  return l;
}

// Binds more loosely than comparisons: "Not a = b" is Not (a = b). The operand is read by parseNot
// itself, so "Not Not a" works, with each Not counted as a level of nesting.
ExprPtr Parser::parseNot() {
  if (atKw("not")) {
    const Token at = next();
    if (++nesting_ > kMaxNesting) fail(err::OutOfStackSpace);
    auto n = std::make_unique<NotOp>();
    n->operand = parseNot();
    n->depth = n->operand->depth + 1;
    --nesting_;
    return finish(std::move(n), at);
  }
  return parseCompare();
}

// Comparisons group from the left, so "a = b = c" compares the result of "a = b" with c.
ExprPtr Parser::parseCompare() {
  ExprPtr l = parseConcat();
  for (;;) {
    CmpOp op;
    switch (peek().kind) {
      case Tok::Eq:
        op = CmpOp::Eq;
        break;
      case Tok::Ne:
        op = CmpOp::Ne;
        break;
      case Tok::Lt:
        op = CmpOp::Lt;
        break;
      case Tok::Le:
        op = CmpOp::Le;
        break;
      case Tok::Gt:
        op = CmpOp::Gt;
        break;
      case Tok::Ge:
        op = CmpOp::Ge;
        break;
      default:
        if (!atKw("is")) return l;
        op = CmpOp::Is;
    }
    const Token at = next();
    auto c = std::make_unique<Compare>();
    c->op = op;
    c->right = parseConcat();
    if (eng_.mathsRules && op != CmpOp::Is) {
      l = shownDigits(std::move(l), at);
      c->right = shownDigits(std::move(c->right), at);
    }
    // Taken while l still owns the left operand; the next line moves it into the node.
    c->depth = std::max(l->depth, c->right->depth) + 1;
    c->left = std::move(l);
    c->rightPure = c->right->pure();
    if (op != CmpOp::Is && eng_.fastForms) {
      c->leftIn.set(c->left.get());
      c->rightIn.set(c->right.get());
      // The direct comparison needs both operands in a form it can read, so a right side that has
      // none switches off the left as well.
      if (c->rightIn.kind == Operand::None) c->leftIn.kind = Operand::None;
      c->setLead();
    }
    l = finish(std::move(c), at);
  }
}

ExprPtr Parser::shownDigits(ExprPtr operand, const Token& at) {
  auto n = std::make_unique<ShownDigits>();
  n->depth = operand->depth + 1;
  n->literal = operand->literal;  // a number literal still decides how a text compares with it
  n->operand = std::move(operand);
  return finish(std::move(n), at);
}

// Looser than "+", so "n" & 1 + 2 joins "n" with 3.
ExprPtr Parser::parseConcat() {
  ExprPtr l = parseAdd();
  while (peek().kind == Tok::Amp) {
    const Token at = next();
    l = binary(BinOp::Concat, std::move(l), parseAdd(), at);
  }
  return l;
}

// Groups from the left: 7 - 2 - 1 is (7 - 2) - 1, which is 4.
ExprPtr Parser::parseAdd() {
  ExprPtr l = parseMod();
  while (peek().kind == Tok::Plus || peek().kind == Tok::Minus) {
    const Token at = next();
    l = binary(at.kind == Tok::Plus ? BinOp::Add : BinOp::Sub, std::move(l), parseMod(), at);
  }
  return l;
}

ExprPtr Parser::parseMod() {
  ExprPtr l = parseIntDiv();
  while (atKw("mod")) {
    const Token at = next();
    l = binary(BinOp::Mod, std::move(l), parseIntDiv(), at);
  }
  return l;
}

ExprPtr Parser::parseIntDiv() {
  ExprPtr l = parseMul();
  while (peek().kind == Tok::Backslash) {
    const Token at = next();
    l = binary(BinOp::IntDiv, std::move(l), parseMul(), at);
  }
  return l;
}

ExprPtr Parser::parseMul() {
  // In mathematics a sign applies to the power after it, so a factor starts at the sign.
  const auto factor = [this] { return eng_.mathsRules ? parseUnary() : parsePow(); };
  ExprPtr l = factor();
  while (peek().kind == Tok::Star || peek().kind == Tok::Slash) {
    const Token at = next();
    l = binary(at.kind == Tok::Star ? BinOp::Mul : BinOp::Div, std::move(l), factor(), at);
  }
  return l;
}

// The two rule sets differ in where the sign goes and how powers group. Under mathsRules -2^2 is
// -(2^2) = -4 and 2^3^2 is 512. Otherwise the sign belongs to the base, so -2^2 is (-2)^2 = 4, and
// powers group from the left, so 2^3^2 is 8^2 = 64.
ExprPtr Parser::parsePow() {
  if (eng_.mathsRules) {
    // base ^ exponent, the exponent a signed power in its turn: 2^3^2 = 2^(3^2), 2^-1 = 0.5.
    ExprPtr base = parsePrimary();
    if (peek().kind != Tok::Caret) return base;
    const Token at = next();
    // Under mathsRules each further "^" is a recursive call through parseUnary, so a long chain of
    // powers has to be counted against the nesting limit.
    if (++nesting_ > kMaxNesting) fail(err::OutOfStackSpace);
    ExprPtr exponent = parseUnary();
    --nesting_;
    return binary(BinOp::Pow, std::move(base), std::move(exponent), at);
  }
  ExprPtr l = parseUnary();
  while (peek().kind == Tok::Caret) {
    const Token at = next();
    l = binary(BinOp::Pow, std::move(l), parseUnary(), at);
  }
  return l;
}

ExprPtr Parser::parseUnary() {
  if (peek().kind == Tok::Minus || peek().kind == Tok::Plus) {
    const Token at = next();
    if (++nesting_ > kMaxNesting) fail(err::OutOfStackSpace);
    ExprPtr operand = parseUnary();
    --nesting_;
    // A plus sign leaves no node behind; the operand is returned as it is.
    if (at.kind == Tok::Plus) return operand;
    if (auto* lit = dynamic_cast<Literal*>(operand.get()); lit && !lit->value.isString()) {
      // A negated number is worked out once, but compares as a computed value, not as a
      // literal: "abc" = -5 is False where "abc" = 5 cannot be compared.
      auto negated = std::make_unique<Literal>(opNeg(lit->value));
      // The flag stays off through repeated signs: in "- -5" the inner result is already a
      // Literal, is negated again to 5, and still compares as a computed value.
      negated->literal = false;
      return finish(std::move(negated), at);
    }
    auto n = std::make_unique<Negate>();
    n->depth = operand->depth + 1;
    n->operand = std::move(operand);
    return finish(std::move(n), at);
  }
  return eng_.mathsRules ? parsePow() : parsePrimary();
}

ExprPtr Parser::parsePrimary() {
  // Handles the operands that no operator splits: literals, bracketed expressions, the value words
  // and names. The token is copied, since its position is needed after the parser has moved on.
  const Token t = peek();
  switch (t.kind) {
    case Tok::Number:
      next();
      return finish(std::make_unique<Literal>(t.number()), t);
    case Tok::String:
      next();
      return finish(std::make_unique<Literal>(Value::string(t.text())), t);
    case Tok::LParen: {
      // "(f)(x)", "((a))(0)": a bracketed name called or indexed is that name's call or element.
      if (const std::size_t brackets = bracketedName(true)) {
        for (std::size_t i = 0; i < brackets; ++i) next();
        const Token nameTok = next();
        for (std::size_t i = 0; i < brackets; ++i) next();
        return parseNameExpr(nameTok);
      }
      next();
      auto p = std::make_unique<Paren>();
      p->inner = parseExpr();
      expect(Tok::RParen, err::ExpectedCloseParen);
      p->depth = p->inner->depth + 1;
      // Brackets do not change how a literal compares: (5) still decides the comparison as 5 does.
      p->literal = p->inner->literal;
      return finish(std::move(p), t);
    }
    case Tok::Ident:
      break;
    default:
      fail(err::ExpectedExpression);
  }
  if (Word{t.text()} == "true" || Word{t.text()} == "false") {
    next();
    return finish(std::make_unique<Constant>(Value::boolean(Word{t.text()} == "true")), t);
  }
  if (Word{t.text()} == "empty") {
    next();
    return finish(std::make_unique<Constant>(Value()), t);
  }
  if (Word{t.text()} == "null") {
    next();
    return finish(std::make_unique<Constant>(Value::null()), t);
  }
  if (Word{t.text()} == "nothing") {
    next();
    return finish(std::make_unique<Constant>(Value::object(nullptr)), t);
  }
  if (Word{t.text()} == "not") return parseNot();  // "a & Not b": Not as an operand takes the rest
  if (isReserved(t.text())) fail(err::ExpectedExpression);
  return parseNameExpr();
}

// "f(a, , b)" gives three arguments with Empty in the middle, "f(a,)" gives two with Empty last,
// and "f()" gives none.
std::vector<ExprPtr> Parser::parseParenArgs() {
  expect(Tok::LParen, err::ExpectedOpenParen);
  if (++nesting_ > kMaxNesting) fail(err::OutOfStackSpace);
  std::vector<ExprPtr> args;
  while (peek().kind != Tok::RParen) {
    // An argument left out ("FormatNumber(x, , , -1)") is Empty: the default.
    const bool left = peek().kind == Tok::Comma;
    args.push_back(left ? omitted(peek()) : parseExpr());
    if (args.size() > kMaxArgs) fail(err::Syntax);
    if (peek().kind == Tok::Comma) {
      next();
      if (peek().kind == Tok::RParen) args.push_back(omitted(peek()));
      continue;
    }
    if (peek().kind != Tok::RParen) fail(err::ExpectedCloseParen);
  }
  next();
  --nesting_;
  return args;
}

ExprPtr Parser::omitted(const Token& at) { return finish(std::make_unique<Constant>(Value()), at); }

// Arguments without brackets need at least one expression, and none may be left out: "Foo a, , b"
// fails at the second comma.
std::vector<ExprPtr> Parser::parseBareArgs() {
  std::vector<ExprPtr> args;
  for (;;) {
    args.push_back(parseExpr());
    if (args.size() > kMaxArgs) fail(err::Syntax);
    if (peek().kind != Tok::Comma) break;
    next();
  }
  return args;
}

// Looks ahead only and returns the number of bracket pairs around a lone name, or 0 when the text
// is something else. For "((a))(0)" k is 2: the name is at 2, its closing brackets at 3 and 4, and
// the bracket that argsFollow asks for at 5.
std::size_t Parser::bracketedName(bool argsFollow) const {
  std::size_t k = 0;
  while (peek(k).kind == Tok::LParen) ++k;
  if (k == 0 || peek(k).kind != Tok::Ident || isReserved(peek(k).text())) return 0;
  for (std::size_t i = 1; i <= k; ++i)
    if (peek(k + i).kind != Tok::RParen) return 0;
  if (argsFollow && peek(2 * k + 1).kind != Tok::LParen) return 0;
  return k;
}

ExprPtr Parser::parseNameExpr() { return parseNameExpr(next()); }

ExprPtr Parser::parseNameExpr(const Token nameTok) {
  const std::string& name = nameTok.text();
  ScriptObject* known = knownObject(name);
  ExprPtr e;
  if (peek().kind == Tok::LParen) {
    std::vector<ExprPtr> args = parseParenArgs();
    e = resolveValue(name, &args, nameTok);
    // The object was known by the bare name; with arguments the base is whatever the call or
    // element yields.
    known = nullptr;
    // An element of what a call or an element gives: "Split(s)(0)", "a(i)(j)".
    while (peek().kind == Tok::LParen)
      e = finish(index(eng_.fastForms, std::move(e), parseParenArgs()), nameTok);
  } else {
    e = resolveValue(name, nullptr, nameTok);
  }
  if (peek().kind == Tok::Dot) return parseMemberChain(std::move(e), known);
  return e;
}

// Only the first step can use the known object. Later members are looked up by name on the value
// that the step before gives.
ExprPtr Parser::parseMemberChain(ExprPtr base, ScriptObject* known) {
  while (peek().kind == Tok::Dot) {
    next();
    const Token memberTok = peek();
    if (memberTok.kind != Tok::Ident) fail(err::ExpectedIdentifier);
    next();
    std::vector<ExprPtr> args;
    if (peek().kind == Tok::LParen) args = parseParenArgs();
    base = memberOf(std::move(base), known, memberTok.text(), std::move(args), memberTok);
    known = nullptr;
  }
  return base;
}

// ---- names

ScriptObject* Parser::knownObject(const std::string& name) const {
  // A variable hides an object of the same name, so locals and globals are asked first, even for
  // "err".
  if (scope_->locals.count(name) || eng_.globalIndex.count(name)) return nullptr;
  if (name == "err") return &eng_.errObject;
  for (const AddedObject& o : eng_.objects)
    if (o.name == name) return o.object;
  return nullptr;
}

// For a known object the member's index is found now and base is no longer needed; otherwise the
// name is kept and looked up when the code runs. An unknown member gives a failing node and not a
// parse error, so the error appears only if that code is reached.
ExprPtr Parser::memberOf(ExprPtr base, ScriptObject* known, const std::string& member,
                         std::vector<ExprPtr> args, const Token& at) {
  int depth = base->depth;
  for (const auto& a : args) depth = std::max(depth, a->depth);
  if (known) {
    const int idx = known->memberIndex(member);
    if (idx < 0) return finish(std::make_unique<Failing>(err::NoSuchMember), at);
    auto m = std::make_unique<KnownMember>();
    m->object = known;
    m->member = idx;
    m->args = std::move(args);
    m->depth = depth + 1;
    return finish(std::move(m), at);
  }
  auto m = std::make_unique<Member>();
  m->base = std::move(base);
  m->name = member;
  m->args = std::move(args);
  m->depth = depth + 1;
  return finish(std::move(m), at);
}

// Locals hide globals. When nothing is found, out is left untouched and the caller goes on to
// other meanings of the name.
bool Parser::findVariable(const std::string& name, ExprPtr& out) {
  auto it = scope_->locals.find(name);
  if (it != scope_->locals.end()) {
    out = localNode(it->second);
    return true;
  }
  auto g = eng_.globalIndex.find(name);
  if (g != eng_.globalIndex.end()) {
    // A procedure finds a global that exists already for good; one not made yet, at each call.
    if (scope_->isProc && !eng_.globals.made(static_cast<std::size_t>(g->second)))
      out = foundName(name, g->second);
    else
      out = topGlobal(g->second);
    return true;
  }
  return false;
}

ExprPtr Parser::localNode(int slot) const {
  // Parameters and found names share a node type because the slot of each may stand for a variable
  // that lives elsewhere; ordinary locals are held in their own slot.
  if (slot < scope_->paramCount || scope_->foundSlots.count(slot)) return std::make_unique<ParamVar>(slot);
  return std::make_unique<LocalVar>(slot);
}

// An undeclared name: in a procedure, the global or the call's own variable, found at each
// call (see FoundName); at top level, the global.
ExprPtr Parser::declareVariable(const std::string& name) {
  // The error belongs to the running program, not to the parse, so the code before the undeclared
  // name still runs.
  if (eng_.optionExplicit) return std::make_unique<Failing>(err::VariableUndefined);
  if (scope_->isProc) return foundName(name, reserveGlobal(name));
  return topGlobal(globalSlot(name));
}

// Entering the name in locals means that later uses in the same procedure find this slot, so there
// is one entry in foundNames per name.
ExprPtr Parser::foundName(const std::string& name, int global) {
  const int slot = scope_->slotCount++;
  scope_->locals[name] = slot;
  scope_->foundNames.push_back({slot, global});
  scope_->foundSlots.insert(slot);
  return localNode(slot);
}

void Parser::declareOnce(const std::string& name, const Token& at) {
  if (!scope_->declared.insert(name).second) failAt(err::NameRedefined, at);
}

// A Const's name takes no assignment, from the start of its scope on (its value is set there).
void Parser::markConstant(const std::string& name, Scope& scope) {
  // A global name is noted for rollback only when it was newly inserted, so a constant from an
  // earlier parse survives a failed one.
  if (scope.isProc)
    scope.constants.insert(name);
  else if (eng_.globalConstants.insert(name).second)
    newConstants_.push_back(name);
}

// Whether `name`, as this scope sees it, is a Const: a local name hides the top level's.
bool Parser::isConstant(const std::string& name) const {
  if (scope_->locals.count(name)) return scope_->constants.count(name) > 0;
  return eng_.globalConstants.count(name) > 0;
}

// found separates two outcomes: a null result with found false means the name is no builtin, while
// a wrong number of arguments gives a failing node with found true. args is left intact when
// nothing is found, because the callers go on to use it.
ExprPtr Parser::builtinCall(const std::string& name, std::vector<ExprPtr>& args, const Token& at,
                            bool& found) {
  BuiltinInfo info;
  found = findBuiltin(name, info);
  if (!found) return nullptr;
  const int n = static_cast<int>(args.size());
  if (n < info.minArgs || n > info.maxArgs) return finish(std::make_unique<Failing>(err::WrongArguments), at);
  auto c = std::make_unique<CallBuiltin>();
  c->id = info.id;
  int depth = 0;
  for (const auto& a : args) depth = std::max(depth, a->depth);
  c->depth = depth + 1;
  c->args = std::move(args);
  c->setBorrows(eng_.fastForms);
  return finish(specialiseCall(std::move(c)), at);
}

namespace {
// Fills kinds in step with args and notes what sort of call is needed. A bare x can be passed by
// reference and is a Variable, a(1) is an Element and forces the general call, and x + 1 is just a
// Value. makeBeforeCall must follow, since it collects the globals whose wrappers are taken off
// here.
void classifyArgs(CallUser& c) {
  c.kinds.clear();
  for (auto& a : c.args) {
    // An argument goes by reference: the call makes the global before it starts.
    if (auto* r = dynamic_cast<ReachedGlobal*>(a.get())) a = std::move(r->inner);
    ArgKind k = ArgKind::Value;
    int slot;
    if (isVariable(variableKind(a.get(), slot)))
      k = ArgKind::Variable, c.variableArgs = true;
    else if (a->isElement())
      k = ArgKind::Element, c.generalCall = true;
    c.kinds.push_back(k);
  }
}

// setFastPaths comes last because the base and the arguments must be in place by then.
ExprPtr index(bool fastForms, ExprPtr base, std::vector<ExprPtr> args) {
  auto ix = std::make_unique<Index>();
  int depth = 0;
  for (const auto& a : args) depth = std::max(depth, a->depth);
  ix->depth = depth + 1;
  ix->base = std::move(base);
  ix->args = std::move(args);
  if (fastForms) ix->setFastPaths();
  return ix;
}
}  // namespace

// Finds what a name means when it is read, the first match winning: the function's own result, a
// variable, a user's procedure, an added object, a member of an object with global members, a
// builtin, a named constant. A user's procedure therefore replaces a builtin of the same name.
// With arguments an unmatched name becomes a call, without them a variable.
ExprPtr Parser::resolveValue(const std::string& name, std::vector<ExprPtr>* args, const Token& at) {
  // Inside a function its own name with brackets is a recursive call, and without brackets the
  // result assigned so far.
  const bool selfCall = args && scope_->isProc && name == scope_->funcName;
  ExprPtr var;
  if (!selfCall && scope_->isProc && name == scope_->funcName)
    var = std::make_unique<LocalVar>(scope_->resultSlot);
  if (var || (!selfCall && findVariable(name, var))) {
    if (args) {
      var = index(eng_.fastForms, std::move(var), std::move(*args));
    } else if (!isConstant(name)) {
      var = reachedRead(std::move(var));
    } else if (var->variable != Operand::None) {
      // A Const is read as a value, never as a variable: passed ByRef it goes as a copy, so the
      // procedure cannot change it.
      auto value = std::make_unique<Paren>();
      value->depth = var->depth + 1;
      value->inner = std::move(var);
      var = std::move(value);
    }
    return finish(std::move(var), at);
  }
  if (auto p = eng_.procIndex.find(name); p != eng_.procIndex.end()) {
    auto c = std::make_unique<CallUser>();
    c->procSlot = p->second;
    if (args) c->args = std::move(*args);
    for (const auto& a : c->args) c->depth = std::max(c->depth, a->depth + 1);
    classifyArgs(*c);
    makeBeforeCall(*c);
    return finish(std::move(c), at);
  }
  if (!args) {
    if (name == "err")
      return memberOf(std::make_unique<Constant>(Value()), &eng_.errObject, "number", {}, at);
    for (const AddedObject& o : eng_.objects)
      if (o.name == name) return finish(std::make_unique<Constant>(o.value), at);
  }
  for (const AddedObject& o : eng_.objects) {
    if (!o.globalMembers) continue;
    const int idx = o.object->memberIndex(name);
    if (idx >= 0) {
      std::vector<ExprPtr> a;
      if (args) a = std::move(*args);
      return memberOf(std::make_unique<Constant>(o.value), o.object, name, std::move(a), at);
    }
  }
  bool found = false;
  std::vector<ExprPtr> none;
  // args is still whole here, since the member loop moves it only when it returns.
  ExprPtr b = builtinCall(name, args ? *args : none, at, found);
  if (found) return b;
  Value constant;
  if (!args && findConstant(name, constant)) return finish(std::make_unique<Constant>(constant), at);
  // "d(1)" in a procedure, where the top-level code assigns the array d.
  if (args && scope_->isProc && topAssigned_.count(name) && !eng_.optionExplicit)
    return finish(index(eng_.fastForms, declareVariable(name), std::move(*args)), at);
  if (args) {
    auto c = std::make_unique<CallUser>();
    c->procSlot = procSlot(name);  // defined later, or an error 35 when called
    c->args = std::move(*args);
    for (const auto& a : c->args) c->depth = std::max(c->depth, a->depth + 1);
    classifyArgs(*c);
    makeBeforeCall(*c);
    return finish(std::move(c), at);
  }
  return finish(reachedRead(declareVariable(name)), at);
}

// Resolves a name used as a statement. Unlike resolveValue, it turns an unknown bare name into a
// procedure call and not into a new variable, so "Foo" alone can call a procedure that is defined
// later.
ExprPtr Parser::resolveCall(const std::string& name, std::vector<ExprPtr> args, const Token& at) {
  ExprPtr var;
  if (findVariable(name, var)) {
    if (!args.empty()) var = index(eng_.fastForms, std::move(var), std::move(args));
    return finish(std::move(var), at);
  }
  if (auto p = eng_.procIndex.find(name); p == eng_.procIndex.end()) {
    for (const AddedObject& o : eng_.objects) {
      if (!o.globalMembers) continue;
      if (o.object->memberIndex(name) >= 0)
        return memberOf(std::make_unique<Constant>(o.value), o.object, name, std::move(args), at);
    }
    bool found = false;
    ExprPtr b = builtinCall(name, args, at, found);
    // A conversion's result may not be thrown away ("Call CInt(1)").
    if (auto* call = dynamic_cast<CallBuiltin*>(b.get()); call && isConversionBuiltin(call->id)) {
      auto d = std::make_unique<DiscardedConversion>();
      d->depth = b->depth + 1;
      d->call = std::move(b);
      return finish(std::move(d), at);
    }
    if (found) return b;
  }
  auto c = std::make_unique<CallUser>();
  c->procSlot = procSlot(name);
  c->args = std::move(args);
  for (const auto& a : c->args) c->depth = std::max(c->depth, a->depth + 1);
  classifyArgs(*c);
  makeBeforeCall(*c);
  return finish(std::move(c), at);
}

// Resolves a name that is to be written. A function's own name means its result slot, and a
// procedure or constant gives a node that raises IllegalAssignment when it runs.
ExprPtr Parser::resolveTarget(const std::string& name, std::vector<ExprPtr>* args, const Token& at) {
  ExprPtr var;
  if (!args && scope_->isProc && name == scope_->funcName) {
    var = std::make_unique<LocalVar>(scope_->resultSlot);
  } else if (!findVariable(name, var)) {
    auto p = eng_.procIndex.find(name);
    // Having a slot is not enough to be a procedure, because a call to an unknown name also
    // creates one. The entry must be installed already or declared in this text; otherwise the
    // name may still become a variable.
    if (p != eng_.procIndex.end() &&
        (eng_.procs[static_cast<std::size_t>(p->second)] || declaredProcs_.count(name)))
      return finish(std::make_unique<Failing>(err::IllegalAssignment), at);
    var = declareVariable(name);
  } else if (isConstant(name)) {
    return finish(std::make_unique<Failing>(err::IllegalAssignment), at);
  }
  if (args) var = index(eng_.fastForms, std::move(var), std::move(*args));
  return finish(std::move(var), at);
}

}  // namespace zv::script
