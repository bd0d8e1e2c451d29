#pragma once
// The node types of the resolved tree.
//
// Besides the general form of each construct the parser builds fast forms for the commonest
// shapes, each giving the same results with fewer calls through nodes. Each reads its operands
// by Operand kind (Runtime.h) and, for binary operators, serves the operators of one list
// below. With Engine::fastForms off the parser builds only the general forms (a test runs
// the conformance programs both ways and compares them).
//
//   general form           fast form                 when
//   ---------------------  ------------------------  -----------------------------------------
//   BinaryOf<Op, false>    BinaryOf<Op, true>        right a literal (AllBinOps)
//     (both evaluated)     BinaryVarLit<Op>          left a variable, right a literal
//                          BinaryVarAny<Op, Pure>    left a variable, right evaluated
//                          BinaryVar<Op>             right a variable, left a variable or
//                                                    evaluated (these three ArithmeticOps;
//                                                    fastBinary in Nodes.cpp has the table)
//   Compare::compare       leftIn / rightIn and      operands that are variables, literals or
//                          testLead's leads          elements found in place
//   CallBuiltin::evalFull  borrowKind                arguments read in place
//     (values made)        FastCall, FastCallHeld    a built-in with a fast form (FastBuiltins.h)
//   Index::evalGeneral     Index::fastIndices        an array variable with one or two indices,
//                                                    each a variable or "v + k"
//   Assign                 AssignLocal, ...Param,    a local variable, a parameter or undeclared
//                          ...Global                 name (read through its slot), a global
//                          AssignElement, ...Cell    an element with Index::fastIndices
//                          StepVariable              v = v + k or v = v - k (makeStepAssign)
//                          CopyVariable              v = w (makeCopyAssign)
//   Assign of a "&" chain  AppendAssign              v = v & x & ... (evalConcatChain's rules)
//   IfStmt (arm's test)    IfStmt::firstCompare      the first condition a comparison
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "script/Ops.h"
#include "script/Runtime.h"

namespace zv::script {

struct Literal final : Expr {
  Value value;
  explicit Literal(Value v) : value(std::move(v)) {
    literal = true;
    readsInPlace = true;
  }
  Value eval(Ctx&) const override { return value; }
  const Value& read(Ctx&, Value&) const override { return value; }
  bool pure() const override { return true; }
};

// A value that must not be a literal for comparisons (True, Empty, vbCrLf are not).
struct Constant final : Expr {
  Value value;
  explicit Constant(Value v) : value(std::move(v)) { readsInPlace = true; }
  Value eval(Ctx&) const override { return value; }
  const Value& read(Ctx&, Value&) const override { return value; }
  bool pure() const override { return true; }
};

// Raises an error when evaluated (a name used under Option Explicit, a wrong argument count).
struct Failing final : Expr {
  int number;
  explicit Failing(int n) : number(n) {}
  Value eval(Ctx&) const override { raise(number); }
  void assign(Ctx&, Value) const override { raise(number); }
};

// A conversion called as a statement ("Call CDbl(x)"): its result may not be thrown away, so it
// fails with 458 once the conversion has run, after any error of its argument.
struct DiscardedConversion final : Expr {
  ExprPtr call;
  Value eval(Ctx& ctx) const override {
    call->eval(ctx);
    raise(err::UnsupportedType);
  }
};

struct Paren final : Expr {
  ExprPtr inner;
  Value eval(Ctx& ctx) const override { return inner->eval(ctx); }
  const Value& read(Ctx& ctx, Value& tmp) const override { return inner->read(ctx, tmp); }
  bool pure() const override { return inner->pure(); }
};

// The value a Set statement assigns: an object or Nothing, any other value refused (424).
struct ObjectValue final : Expr {
  ExprPtr inner;
  Value eval(Ctx& ctx) const override {
    Value v = inner->eval(ctx);
    if (!v.isObject()) raise(err::ObjectRequired);
    return v;
  }
};

inline void storeInto(Value& target, Value v) {
  target = std::move(v);
  if (target.isArray()) target.detachedArray()->fixed = false;  // arrays are copied on assignment
}

// A local variable or function result, in the frame's own storage.
struct LocalVar final : Expr {
  int slot;
  explicit LocalVar(int s) : slot(s) {
    readsInPlace = true;
    variable = Operand::Local;
  }
  Value eval(Ctx& ctx) const override { return ctx.storage[slot]; }
  const Value& read(Ctx& ctx, Value&) const override { return ctx.storage[slot]; }
  bool pure() const override { return true; }
  Value* location(Ctx& ctx) const override { return &ctx.storage[slot]; }
  void assign(Ctx& ctx, Value v) const override { storeInto(ctx.storage[slot], std::move(v)); }
};

// A parameter: the frame's own copy, or the caller's variable when passed by reference.
struct ParamVar final : Expr {
  int slot;
  explicit ParamVar(int s) : slot(s) {
    readsInPlace = true;
    variable = Operand::Param;
  }
  Value eval(Ctx& ctx) const override { return *ctx.slots[slot]; }
  const Value& read(Ctx& ctx, Value&) const override { return *ctx.slots[slot]; }
  bool pure() const override { return true; }
  Value* location(Ctx& ctx) const override { return ctx.slots[slot]; }
  void assign(Ctx& ctx, Value v) const override { storeInto(*ctx.slots[slot], std::move(v)); }
};

struct GlobalVar final : Expr {
  int slot;
  explicit GlobalVar(int s) : slot(s) {
    readsInPlace = true;
    variable = Operand::Global;
  }
  Value eval(Ctx& ctx) const override { return ctx.globals[slot]; }
  const Value& read(Ctx& ctx, Value&) const override { return ctx.globals[slot]; }
  bool pure() const override { return true; }
  Value* location(Ctx& ctx) const override { return &ctx.globals[slot]; }
  void assign(Ctx& ctx, Value v) const override { storeInto(*location(ctx), std::move(v)); }
};

// The Operand kind of a variable node (Local, Param or Global) and its slot; Operand::None for
// any other node.
inline Operand variableKind(const Expr* e, int& slot) {
  switch (e->variable) {
    case Operand::Local:
      return slot = static_cast<const LocalVar*>(e)->slot, Operand::Local;
    case Operand::Param:
      return slot = static_cast<const ParamVar*>(e)->slot, Operand::Param;
    case Operand::Global:
      return slot = static_cast<const GlobalVar*>(e)->slot, Operand::Global;
    default:
      return Operand::None;
  }
}

// The variable of a kind and slot as variableKind reports them.
inline const Value& variableAt(Ctx& ctx, Operand kind, int slot) {
  if (kind == Operand::Param) return *ctx.slots[slot];
  if (kind == Operand::Local) return ctx.storage[slot];
  return ctx.globals[slot];
}

// The offset of the element at indices ix[0..n) (n is 1 or 2) in the array `loc` holds; -1 when
// `loc` holds no array of n dimensions or an index lies outside it (the general path then
// raises the error).
template <class I>
[[gnu::always_inline]] inline std::ptrdiff_t smallArrayOffset(const Value* loc, const I* ix, std::size_t n) {
  if (!loc || !loc->isArray()) return -1;
  const ArrayBlock* a = loc->arrayBlock();
  const int32_t* upper = a->upper.data();
  if (n == 0 || a->upper.size() != n || ix[0] < 0 || ix[0] > upper[0]) return -1;
  if (n == 1) return static_cast<std::ptrdiff_t>(ix[0]);
  if (ix[1] < 0 || ix[1] > upper[1]) return -1;
  return static_cast<std::ptrdiff_t>(ix[0]) * (static_cast<std::ptrdiff_t>(upper[1]) + 1) +
         static_cast<std::ptrdiff_t>(ix[1]);
}

// An array element: a(i) or a(i, j).
struct Index final : Expr {
  Index() { readsInPlace = true; }
  ExprPtr base;
  std::vector<ExprPtr> args;
  // With one or two indices: the base and each index when they are variables (their Operand
  // kinds), read in place without calls through their nodes; Operand::None otherwise. Set by
  // setFastPaths.
  Operand baseKind = Operand::None;
  int baseSlot = 0;
  // An index "v + k" or "v - k" with a whole literal k is read as the variable v and argAdd
  // (k or -k) while v holds a whole number.
  Operand argKind[2] = {Operand::None, Operand::None};
  int argSlot[2] = {0, 0};
  int32_t argAdd[2] = {0, 0};
  void setFastPaths();
  int32_t indexAt(Ctx& ctx, std::size_t i) const {
    if (isVariable(argKind[i])) {
      const Value& v = variableAt(ctx, argKind[i], argSlot[i]);
      if (v.type() == VType::Integer || v.type() == VType::Long) {
        const int64_t x = static_cast<int64_t>(v.intPayload()) + argAdd[i];
        if (x >= INT32_MIN && x <= INT32_MAX) return static_cast<int32_t>(x);
      } else if (argAdd[i] == 0) {
        return v.toLong();
      }
    }
    return args[i]->eval(ctx).toLong();
  }
  int fastIndices = 0;  // 1 or 2: an array variable with as many indices, each read as above
  // With fastIndices: the element's offset when the base holds an array of as many dimensions, the
  // indices hold whole numbers and they are inside it; -1 otherwise (for the general path,
  // which reads the same variables again).
  [[gnu::always_inline]] std::ptrdiff_t fastOffset(Ctx& ctx, Value*& loc) const {
    return fastIndices == 1 ? fastOffsetOf<1>(ctx, loc) : fastOffsetOf<2>(ctx, loc);
  }
  template <std::size_t N>
  [[gnu::always_inline]] std::ptrdiff_t fastOffsetOf(Ctx& ctx, Value*& loc) const {
    int64_t ix[N];
    for (std::size_t i = 0; i < N; ++i) {
      const Value& v = variableAt(ctx, argKind[i], argSlot[i]);
      if (v.type() != VType::Integer && v.type() != VType::Long) return -1;
      ix[i] = static_cast<int64_t>(v.intPayload()) + argAdd[i];
    }
    loc = baseLocation(ctx);
    return smallArrayOffset(loc, ix, N);
  }
  [[gnu::always_inline]] Value* baseLocation(Ctx& ctx) const {
    if (baseKind == Operand::Local) return &ctx.storage[baseSlot];
    if (baseKind == Operand::Param) return ctx.slots[baseSlot];
    if (baseKind == Operand::Global) return &ctx.globals[baseSlot];
    return base->location(ctx);
  }
  Value eval(Ctx& ctx) const override;
  const Value& read(Ctx& ctx, Value& tmp) const override;
  // eval and read past the fast form.
  [[gnu::noinline]] Value evalGeneral(Ctx& ctx) const;
  [[gnu::noinline]] const Value& readGeneral(Ctx& ctx, Value& tmp) const;
  bool test(Ctx& ctx) const override;
  bool pure() const override;
  void assign(Ctx& ctx, Value v) const override;
  // The element itself, when the base is a variable or an element ("a(i)(j) = v").
  Value* location(Ctx& ctx) const override;
  bool isElement() const override { return true; }
};

// How an argument may be passed by reference.
enum class ArgKind : uint8_t { Value, Variable, Element };

struct CallUser final : Expr {
  int procSlot;
  std::vector<ExprPtr> args;
  std::vector<ArgKind> kinds;  // filled by the parser, one per argument
  // An element passed by reference, or globals to make: the call takes the general path.
  bool generalCall = false;
  bool variableArgs = false;  // an argument is a variable (ArgKind::Variable)
  // In top-level code: the globals named before the call (in its arguments, or earlier in its
  // statement), made once the arguments are evaluated, before the procedure starts.
  std::vector<int> makes;
  Value eval(Ctx& ctx) const override;
};

struct CallBuiltin : Expr {
  int id;
  std::vector<ExprPtr> args;
  // Per argument: its Operand kind (a variable or a literal) when the built-in may read it in
  // place, Operand::None when it is evaluated into a value of its own. A variable is read in
  // place only when no later argument can run code that changes it. Set by setBorrows.
  std::vector<Operand> borrowKind;
  std::vector<int> borrowSlot;
  BuiltinFn direct = nullptr;        // see directBuiltin
  BuiltinFastFn fast = nullptr;      // see fastBuiltin; only with every argument read in place
  BuiltinFastFn fastHeld = nullptr;  // the same when some arguments are evaluated (see specialiseCall)
  bool allBorrowed = false;          // every argument read in place
  // With `fast`: each argument's place, kept here so that finding it takes no loads from the
  // vectors above: a literal's value, or a variable's kind and slot.
  static constexpr std::size_t kFastArgsMax = 4;
  struct FastArg {
    const Value* fixed = nullptr;
    Operand kind = Operand::None;
    int slot = 0;
    const Value* get(Ctx& ctx) const { return fixed ? fixed : &variableAt(ctx, kind, slot); }
  };
  FastArg fastArgs[kFastArgsMax];
  // With inPlace false, every argument is evaluated and no fast form is chosen.
  void setBorrows(bool inPlace);
  Value eval(Ctx& ctx) const override;
  Value evalFull(Ctx& ctx) const;
  // A fast form runs no script code, and its arguments are variables and literals.
  bool pure() const override { return fast != nullptr; }
  // Reads the fast form's arguments into at[0..count).
  [[gnu::always_inline]] void fastArgsAt(Ctx& ctx, const Value** at) const {
    at[0] = fastArgs[0].get(ctx);  // a fast form takes at least one argument
    for (std::size_t i = 1; i < args.size(); ++i) at[i] = fastArgs[i].get(ctx);
  }
  // Argument i where it is, when borrowKind[i] says it is read in place.
  const Value* borrowed(Ctx& ctx, std::size_t i) const {
    return borrowKind[i] == Operand::Literal ? &static_cast<const Literal&>(*args[i]).value
                                             : &variableAt(ctx, borrowKind[i], borrowSlot[i]);
  }
};

// The call itself when it has a fast form, else a node that calls that form directly (and
// inlines it) before the full built-in.
ExprPtr specialiseCall(std::unique_ptr<CallBuiltin> call);

// A Dim'd array's variable and a statement on it: Erase.
struct EraseStmt final : Stmt {
  ExprPtr target;
  Flow exec(Ctx& ctx) const override;
};

// A method or property of an object known while parsing (an added object, Err).
struct KnownMember final : Expr {
  ScriptObject* object;
  int member;
  std::vector<ExprPtr> args;
  Value eval(Ctx& ctx) const override;
  void assign(Ctx& ctx, Value v) const override;
};

// obj.name(args) on an object found at run time.
struct Member final : Expr {
  ExprPtr base;
  std::string name;  // lower case
  std::vector<ExprPtr> args;
  Value eval(Ctx& ctx) const override;
  void assign(Ctx& ctx, Value v) const override;
};

enum class BinOp : uint8_t { Add, Sub, Mul, Div, IntDiv, Mod, Pow, Concat, And, Or, Xor, Eqv, Imp };

// Lists of operators, each the set a family of nodes serves (see makeBinary).
template <BinOp... Ops>
struct BinOps {};
using ArithmeticOps =
    BinOps<BinOp::Add, BinOp::Sub, BinOp::Mul, BinOp::Div, BinOp::IntDiv, BinOp::Mod, BinOp::Pow>;
using AllBinOps =
    BinOps<BinOp::Add, BinOp::Sub, BinOp::Mul, BinOp::Div, BinOp::IntDiv, BinOp::Mod, BinOp::Pow,
           BinOp::Concat, BinOp::And, BinOp::Or, BinOp::Xor, BinOp::Eqv, BinOp::Imp>;

// A binary operator; each operator is its own subclass (see makeBinary).
struct Binary : Expr {
  BinOp op;
  ExprPtr left, right;
  bool pure() const override { return left->pure() && right->pure(); }
};
// The node for "left op right": a fast form when one applies and fastForms is on, else
// the general form.
ExprPtr makeBinary(BinOp op, ExprPtr left, ExprPtr right, bool fastForms = true);

// Integer or Long on both sides: the common case of counters and indices.
inline bool bothWhole(const Value& a, const Value& b) {
  return static_cast<unsigned>(a.type()) - static_cast<unsigned>(VType::Integer) <= 1u &&
         static_cast<unsigned>(b.type()) - static_cast<unsigned>(VType::Integer) <= 1u;
}
inline bool bothDouble(const Value& a, const Value& b) {
  return a.type() == VType::Double && b.type() == VType::Double;
}
// Double with Double, Integer or Long: computed in double precision.
[[gnu::always_inline]] inline bool realPair(const Value& a, const Value& b, double& x, double& y) {
  const auto realOrWhole = [](const Value& v, double& out) {
    switch (v.type()) {
      case VType::Double:
        out = v.realPayload();
        return true;
      case VType::Integer:
      case VType::Long:
        out = v.intPayload();
        return true;
      default:
        return false;
    }
  };
  return (a.type() == VType::Double || b.type() == VType::Double) && realOrWhole(a, x) && realOrWhole(b, y);
}
// A whole result: Integer when both operands were and it fits, else Long, else Double.
inline Value wholeResult(int64_t r, const Value& a, const Value& b) {
  if (a.type() == VType::Integer && b.type() == VType::Integer && r >= -32768 && r <= 32767)
    return Value::integer(static_cast<int16_t>(r));
  if (r >= -2147483648LL && r <= 2147483647LL) return Value::longValue(static_cast<int32_t>(r));
  return Value::real(static_cast<double>(r));
}

enum class CmpOp : uint8_t { Eq, Ne, Lt, Le, Gt, Ge, Is };

// An operand read where it is, without a call through its node: a variable, a literal or an
// element that Index::fastOffset finds.
struct InPlace {
  Operand kind = Operand::None;  // a variable's kind, Literal or Element

  int slot = 0;
  const Expr* node = nullptr;
  void set(const Expr* e);
  // nullptr when an element is not where fastOffset looks (the node then evaluates it). An
  // element of a compact array is made in `tmp`.
  [[gnu::always_inline]] const Value* get(Ctx& ctx, Value& tmp) const {
    if (kind == Operand::Literal) return &static_cast<const Literal*>(node)->value;
    if (kind == Operand::Element) {
      Value* loc = nullptr;
      const std::ptrdiff_t at = static_cast<const Index*>(node)->fastOffset(ctx, loc);
      if (at < 0) return nullptr;
      const ArrayBlock* a = loc->arrayBlock();
      if (!a->compact) return &a->items[static_cast<std::size_t>(at)];
      tmp = Value::fromCell(a->cells[at]);
      return &tmp;
    }
    return &variableAt(ctx, kind, slot);
  }
};

struct Compare final : Expr {
  CmpOp op;
  ExprPtr left, right;
  // Both operands read in place when each is a variable, a literal or a simple element (set
  // by the parser, not for Is); leftIn.kind is Operand::None otherwise.
  InPlace leftIn, rightIn;
  bool rightPure = false;  // the right operand runs no code, so the left may be read in place
  Value eval(Ctx& ctx) const override;
  // The commonest conditions, told apart once (see setLead): a variable against a literal whole
  // number or text, a computed value against a literal whole number, two operands in place.
  enum class Lead : uint8_t { None, VarWhole, VarText, ComputedWhole, BothInPlace };
  Lead lead = Lead::None;
  // The test for the lead, a function of its own so that each keeps a short entry.
  template <Lead L>
  static bool testLead(const Compare& c, Ctx& ctx);
  bool (*testFn)(const Compare&, Ctx&) = testLead<Lead::None>;
  void setLead();
  bool test(Ctx& ctx) const override;
  bool testOperands(Ctx& ctx) const;  // test past its leads
  bool pure() const override { return left->pure() && right->pure(); }
  int compare(Ctx& ctx, bool& isNull) const;
  int compareOperands(const Value& a, const Value& b, bool& isNull) const;
};

struct Negate final : Expr {
  ExprPtr operand;
  Value eval(Ctx& ctx) const override { return opNeg(operand->eval(ctx)); }
  bool pure() const override { return operand->pure(); }
};

// A comparison's operand under the expression editors' rules: a Double is taken at the fifteen
// significant digits the editors show it with, so that 0.1 + 0.2 = 0.3 holds as the page writes
// both sides; other values pass unchanged.
struct ShownDigits final : Expr {
  ExprPtr operand;
  Value eval(Ctx& ctx) const override;
  bool pure() const override { return operand->pure(); }
};

struct NotOp final : Expr {
  ExprPtr operand;
  Value eval(Ctx& ctx) const override { return opNot(operand->eval(ctx)); }
  bool pure() const override { return operand->pure(); }
};

// Top-level code names a global that may not exist yet: it is made once the expression or
// statement that names it has run, so that the procedures called later find it (and those
// called before, in the middle of it, do not).
struct MakeGlobalsAfter final : Expr {
  ExprPtr inner;
  std::vector<int> slots;
  Value eval(Ctx& ctx) const override {
    Value v = inner->eval(ctx);
    makeGlobals(ctx.eng.globals, slots);
    return v;
  }
  bool test(Ctx& ctx) const override {
    const bool t = inner->test(ctx);
    makeGlobals(ctx.eng.globals, slots);
    return t;
  }
  const Value& read(Ctx& ctx, Value& tmp) const override {
    const Value& v = inner->read(ctx, tmp);
    makeGlobals(ctx.eng.globals, slots);
    return v;
  }
  bool pure() const override { return inner->pure(); }
};

// Under a top-level On Error Resume Next, the read of a global that may not exist yet: the
// global is made as it is read, so that a statement failing after it has made what it reached.
struct ReachedGlobal final : Expr {
  ExprPtr inner;  // the GlobalVar, read in place where it is passed by reference
  int slot = 0;
  ReachedGlobal() { readsInPlace = true; }
  Value eval(Ctx& ctx) const override {
    ctx.eng.globals.setMade(static_cast<std::size_t>(slot), true);
    return ctx.globals[slot];
  }
  const Value& read(Ctx& ctx, Value&) const override {
    ctx.eng.globals.setMade(static_cast<std::size_t>(slot), true);
    return ctx.globals[slot];
  }
  bool pure() const override { return true; }
};

// ---- statements

// A top-level statement that names globals which may not exist yet (see MakeGlobalsAfter):
// `after` are made when it ends. One that fails has not reached them and leaves them unmade.
struct MakeGlobalsStmt final : Stmt {
  StmtPtr inner;
  std::vector<int> after;
  Flow exec(Ctx& ctx) const override {
    const Flow f = inner->exec(ctx);
    makeGlobals(ctx.eng.globals, after);
    return f;
  }
};

struct ExprStmt final : Stmt {
  ExprPtr expr;
  Flow exec(Ctx& ctx) const override;
};

struct Assign final : Stmt {
  ExprPtr target, value;
  Flow exec(Ctx& ctx) const override;
};

// Assignment to a local or a global variable: the most common statement, without the
// call through the target node.
struct AssignLocal final : Stmt {
  int slot;
  ExprPtr value;
  Flow exec(Ctx& ctx) const override {
    storeInto(ctx.storage[slot], value->eval(ctx));
    return Flow::Normal;
  }
};

// A parameter, or a procedure's undeclared name, through the call's slot.
struct AssignParam final : Stmt {
  int slot;
  ExprPtr value;
  Flow exec(Ctx& ctx) const override {
    storeInto(*ctx.slots[slot], value->eval(ctx));
    return Flow::Normal;
  }
};

struct AssignGlobal final : Stmt {
  int slot;
  ExprPtr value;
  Flow exec(Ctx& ctx) const override {
    storeInto(ctx.globals[slot], value->eval(ctx));
    return Flow::Normal;
  }
};

// The same in top-level code, for a global that may not exist yet and that the statement names
// alone, with no call of a procedure in it: made once its value is worked out, since no
// procedure can look before then; a value that fails leaves it unmade (see MakeGlobalsStmt).
struct AssignGlobalMaking final : Stmt {
  int slot;
  ExprPtr value;
  Flow exec(Ctx& ctx) const override {
    Value v = value->eval(ctx);
    ctx.eng.globals.setMade(static_cast<std::size_t>(slot), true);
    storeInto(ctx.globals[slot], std::move(v));
    return Flow::Normal;
  }
};

// a(i) = x or a(i, j) = x on an array variable with indices read in place (see Index::fastIndices):
// a number or a Boolean goes straight into an unshared compact array's cell.
struct AssignElement final : Stmt {
  ExprPtr target;  // an Index with fastIndices
  ExprPtr value;
  Flow exec(Ctx& ctx) const override {
    Value tmp;
    const Value& v = value->read(ctx, tmp);
    const auto& x = static_cast<const Index&>(*target);
    Value* loc = nullptr;
    const std::ptrdiff_t at = x.fastOffset(ctx, loc);
    uint64_t cell;
    if (at >= 0) {
      ArrayBlock* a = loc->arrayBlock();
      if (a->refs == 1 && a->compact && v.toCell(cell)) {
        a->cells[at] = cell;
        return Flow::Normal;
      }
    }
    target->assign(ctx, &v == &tmp ? std::move(tmp) : Value(v));
    return Flow::Normal;
  }
};

// The same with a literal or constant value that a compact cell holds ("flags(j) = False",
// "a(i) = 0"): the cell is made once, when parsed.
struct AssignElementCell final : Stmt {
  ExprPtr target;  // an Index with fastIndices
  Value value;
  uint64_t cell = 0;
  Flow exec(Ctx& ctx) const override {
    const auto& x = static_cast<const Index&>(*target);
    Value* loc = nullptr;
    const std::ptrdiff_t at = x.fastOffset(ctx, loc);
    if (at >= 0) {
      ArrayBlock* a = loc->arrayBlock();
      if (a->refs == 1 && a->compact) {
        a->cells[at] = cell;
        return Flow::Normal;
      }
    }
    target->assign(ctx, value);
    return Flow::Normal;
  }
};

// v = v + k or v = v - k on a variable with a whole literal k, stepped in place; nullptr for any
// other assignment (value is then left as it was).
StmtPtr makeStepAssign(const Expr& target, ExprPtr& value);

// v = w with variables v and w: w's value copied without a call through its node; nullptr for
// any other assignment (value is then left as it was).
StmtPtr makeCopyAssign(const Expr& target, ExprPtr& value);

// The pieces of a "&" chain joined in one step; a longer chain is joined in parts.
constexpr std::size_t kMaxConcatPieces = 16;

// v = v & x & y ..., appended in place when v holds the only reference to its text; with at
// most kMaxAppendPieces pieces after v (longer chains are assigned as a whole). It gives what
// the general form's chain gives, whatever the pieces do: each piece is evaluated and checked
// before the next, after the value v held before any of them ran.
constexpr std::size_t kMaxAppendPieces = kMaxConcatPieces - 1;
struct AppendAssign : Stmt {
  ExprPtr target;
  std::vector<ExprPtr> tails;
};
// The node for the pieces x, y, ... (taken from `tails`); its target is set by the caller.
std::unique_ptr<AppendAssign> makeAppendAssign(std::vector<ExprPtr>& tails);

struct DimItem {
  ExprPtr target;
  std::vector<ExprPtr> bounds;
  bool isArray = false;  // declared with parentheses
};

struct DimStmt final : Stmt {
  std::vector<DimItem> items;
  Flow exec(Ctx& ctx) const override;
};

struct ReDimStmt final : Stmt {
  // Raises 10 for an array declared with its size.
  bool preserve = false;
  std::vector<DimItem> items;
  Flow exec(Ctx& ctx) const override;
};

struct IfStmt final : Stmt {
  std::vector<std::pair<ExprPtr, Block>> arms;
  Block elseBlock;
  const Compare* firstCompare = nullptr;  // the first condition when it is a comparison, tested directly
  Flow exec(Ctx& ctx) const override;
};

struct CaseArm {
  std::vector<ExprPtr> values;
  Block body;
};

struct SelectStmt final : Stmt {
  ExprPtr subject;
  std::vector<CaseArm> arms;
  Block elseBlock;
  bool hasElse = false;
  Flow exec(Ctx& ctx) const override;
};

// In top-level code, a loop header without calls makes the globals it names (the counter's
// among them) as the loop starts (see MakeGlobalsStmt).
struct ForStmt final : Stmt {
  ExprPtr var, from, to, step;
  Block body;
  std::vector<int> makes;
  Flow exec(Ctx& ctx) const override;
};

struct ForEachStmt final : Stmt {
  ExprPtr var, collection;
  Block body;
  std::vector<int> makes;
  Flow exec(Ctx& ctx) const override;
};

struct DoStmt final : Stmt {
  ExprPtr cond;  // may be null: loop until an Exit
  bool testFirst = true;
  bool until = false;
  bool wend = false;  // a While...Wend: Exit Do inside it leaves the Do around it
  Block body;
  Flow exec(Ctx& ctx) const override;
};

struct ExitStmt final : Stmt {
  Flow flow;
  explicit ExitStmt(Flow f) : flow(f) {}
  Flow exec(Ctx&) const override { return flow; }
};

struct OnErrorStmt final : Stmt {
  bool resumeNext;
  explicit OnErrorStmt(bool r) : resumeNext(r) {}
  Flow exec(Ctx& ctx) const override;
};

// Runs a procedure with arguments already evaluated (by value).
Value callProc(Engine& eng, const Proc& proc, std::vector<Value>& args);

}  // namespace zv::script
