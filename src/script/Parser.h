#pragma once
// Parses tokens into the resolved tree, registering names in the engine's tables. The
// registrations are journaled: rollback() undoes them after a syntax error.
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "script/Lexer.h"
#include "script/MadeGlobals.h"
#include "script/Nodes.h"

namespace zv::script {

struct ParsedProgram {
  std::vector<std::pair<int, std::shared_ptr<Proc>>> procs;  // slot and procedure
  Block top;                                                 // top-level statements
};

class Parser {
 public:
  // The tree's memory is added to `charge` (when given) as it is built.
  Parser(Engine& eng, TokenList tokens, BudgetCharge* charge = nullptr);
  ParsedProgram parseProgram();
  ExprPtr parseWholeExpression();
  void rollback();

 private:
  struct Scope {
    bool isProc = false;
    bool isFunction = false;  // Exit Function is allowed, Exit Sub is not
    std::unordered_map<std::string, int> locals;
    int slotCount = 0;
    int paramCount = 0;
    std::string funcName;
    int resultSlot = -1;
    Block hoisted;                              // Const assignments, run before the scope's other statements
    std::unordered_set<std::string> constants;  // local names declared Const
    std::unordered_set<std::string> declared;   // names declared so far: parameters, Dim, Const
    std::vector<FoundName> foundNames;          // a procedure's undeclared names (see FoundName)
    std::unordered_set<int> foundSlots;         // their slots, read as parameters are
  };

  // The token `ahead` places on (the last, Tok::End, past the end).
  const Token& peek(std::size_t ahead = 0) const { return ahead == 0 ? *cur_ : peekAhead(ahead); }
  const Token& peekAhead(std::size_t ahead) const;
  const Token& next();
  void seek(std::size_t pos) {
    pos_ = pos;
    cur_ = &toks_[pos];
  }
  bool isKw(const Token& t, const char* word) const;
  bool atKw(const char* word) const { return isKw(peek(), word); }
  bool atStatementEnd() const;
  void expect(Tok kind, int error);
  void expectKw(const char* word, int error);
  std::string expectIdent();
  [[noreturn]] void fail(int error) const;
  [[noreturn]] void failAt(int error, const Token& t) const;

  void prescan();
  bool endsProc(std::size_t i) const;  // "End Sub" or "End Function" at toks_[i]
  bool prescanProc(std::size_t i);
  void prescanTopStatement(std::size_t i);
  void prescanAssigned(std::size_t i);
  void declareProcLocals(Scope& scope);
  ExprPtr omitted(const Token& at);
  int globalSlot(const std::string& name);
  // A global declared by Dim, Public, Private, Const or ReDim: made before any code runs.
  int declareGlobal(const std::string& name);
  // The slot a procedure's undeclared name finds its global in, kept until top-level code names it.
  int reserveGlobal(const std::string& name);
  int procSlot(const std::string& name);

  // Top-level code makes a global where it first names it (see MadeGlobals).
  ExprPtr topGlobal(int slot);
  void nameGlobal(int slot);
  void makeBeforeCall(CallUser& call);
  void makeInLoopHeader(const std::vector<int>& counter, int callsBefore, ExprPtr& last,
                        std::vector<int>& makes);
  ExprPtr madeAfter(ExprPtr e);
  // A global read in top-level code under On Error Resume Next, made as it is read.
  ExprPtr reachedRead(ExprPtr var);
  StmtPtr madeAfter(StmtPtr s, int callsBefore);

  // Statements.
  void parseProc(ParsedProgram& out);
  void parseProcBody(Scope& scope, Proc& proc);
  Block parseBlock(bool singleLine = false);
  bool atBlockEnd(bool singleLine) const;
  StmtPtr parseStatement(bool singleLine);
  StmtPtr parseStatementOf(bool singleLine);
  StmtPtr parseNameStatement();
  StmtPtr parseMemberStatement(ExprPtr base, ScriptObject* known);
  StmtPtr parseDim(bool redim);
  StmtPtr parseConst();
  ExprPtr parseConstValue();
  ExprPtr parseCondition();
  StmtPtr parseIf();
  StmtPtr parseSelect();
  StmtPtr parseFor();
  StmtPtr parseDo();
  StmtPtr parseWhile();
  StmtPtr parseExit();
  StmtPtr parseOnError();
  StmtPtr parseErase();
  StmtPtr parseCallStatement();
  const Compare* firstCompareOf(const IfStmt& s) const;
  // An assignment in its fast form when one applies (see Nodes.h), else generalAssign's.
  StmtPtr makeAssign(ExprPtr target, ExprPtr value);
  StmtPtr generalAssign(ExprPtr target, ExprPtr value);

  // Expressions.
  ExprPtr parseExpr();
  ExprPtr parseLogic(int level);
  ExprPtr parseNot();
  ExprPtr parseCompare();
  ExprPtr parseConcat();
  // A comparison's operand under mathematics' rules (ShownDigits).
  ExprPtr shownDigits(ExprPtr operand, const Token& at);
  ExprPtr parseAdd();
  ExprPtr parseMod();
  ExprPtr parseIntDiv();
  ExprPtr parseMul();
  ExprPtr parsePow();
  ExprPtr parseUnary();
  ExprPtr parsePrimary();
  ExprPtr parseNameExpr();
  ExprPtr parseNameExpr(Token nameTok);  // after the name
  // k when the next tokens are a name in k brackets, "((f))" (and, with argsFollow, a "(" after
  // them); 0 otherwise.
  std::size_t bracketedName(bool argsFollow) const;
  ExprPtr parseMemberChain(ExprPtr base, ScriptObject* known);
  std::vector<ExprPtr> parseParenArgs();
  std::vector<ExprPtr> parseBareArgs();
  ExprPtr binary(BinOp op, ExprPtr l, ExprPtr r, const Token& at);
  ExprPtr finish(ExprPtr e, const Token& at);

  // Name resolution.
  ScriptObject* knownObject(const std::string& name) const;
  bool findVariable(const std::string& name, ExprPtr& out);
  ExprPtr resolveValue(const std::string& name, std::vector<ExprPtr>* args, const Token& at);
  ExprPtr resolveCall(const std::string& name, std::vector<ExprPtr> args, const Token& at);
  ExprPtr resolveTarget(const std::string& name, std::vector<ExprPtr>* args, const Token& at);
  ExprPtr declareVariable(const std::string& name);
  ExprPtr foundName(const std::string& name, int global);
  // A name declared a second time in its scope is an error.
  void declareOnce(const std::string& name, const Token& at);
  void markConstant(const std::string& name, Scope& scope);
  bool isConstant(const std::string& name) const;
  ExprPtr localNode(int slot) const;
  ExprPtr memberOf(ExprPtr base, ScriptObject* known, const std::string& member, std::vector<ExprPtr> args,
                   const Token& at);
  // A call of the built-in `name`, taking `args`; left untouched when there is none of that name.
  ExprPtr builtinCall(const std::string& name, std::vector<ExprPtr>& args, const Token& at, bool& found);

  Engine& eng_;
  BudgetCharge* charge_;
  TokenList list_;
  const std::deque<Token>& toks_ = list_.tokens;
  std::size_t pos_ = 0;
  const Token* cur_ = nullptr;  // toks_[pos_]
  Scope global_;
  Scope* scope_ = &global_;
  int nesting_ = 0;
  int loopFor_ = 0;
  int loopDo_ = 0;
  ParsedProgram* program_ = nullptr;  // receives procedures defined inside blocks

  // Journal of registrations, for rollback.
  std::vector<std::string> newGlobals_;
  std::vector<std::string> newProcs_;
  std::vector<std::string> newConstants_;
  std::unordered_set<std::string> declaredProcs_;  // procedures defined in this text
  std::unordered_set<std::string> definedProcs_;   // those parsed so far
  std::unordered_set<std::string> topAssigned_;    // names the top-level code assigns to
  // Reserved slots taken over, reservations made, and older globals this text declares.
  std::vector<std::pair<std::string, int>> adoptedReserved_;
  std::vector<std::string> newReserved_;
  std::vector<int> declaredOlder_;
  MadeGlobals made_;
  bool topResumes_ = false;    // top-level code holds On Error Resume Next
  bool setStatement_ = false;  // the statement being parsed began with Set
  std::size_t globalsBefore_;
  std::size_t procsBefore_;
  bool explicitBefore_;
};

}  // namespace zv::script
