#include "script/Nodes.h"

#include "script/FastBuiltins.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace zv::script {

namespace {

bool truthOf(const Value& v) {
  if (v.isNull() || v.isEmpty()) return false;
  if (v.type() == VType::Boolean || v.type() == VType::Integer || v.type() == VType::Long)
    return v.intPayload() != 0;
  return v.toBool();
}

// Room for up to N values of which only the first `count` are made (Empty) and destroyed.
template <std::size_t N>
struct PieceValues {
  alignas(Value) unsigned char bytes[N * sizeof(Value)];
  std::size_t made = 0;
  explicit PieceValues(std::size_t count) {
    for (; made < count; ++made) new (&(*this)[made]) Value();
  }
  ~PieceValues() {
    for (std::size_t i = 0; i < made; ++i) (*this)[i].~Value();
  }
  PieceValues(const PieceValues&) = delete;
  PieceValues& operator=(const PieceValues&) = delete;
  Value& operator[](std::size_t i) { return reinterpret_cast<Value*>(bytes)[i]; }
};

// Releases a call's frame on every way out of the call.
// The frame is the slots from `base` to the stack's top (the calls it made have left theirs).
struct FrameGuard {
  Engine& eng;
  std::size_t base;
  ~FrameGuard() {
    Value* const stack = eng.stack.get();
    for (Value *v = stack + base, *end = stack + eng.sp; v != end; ++v) v->clear();
    eng.sp = base;
    --eng.depth;
  }
};

constexpr std::size_t kMaxDims = 60;  // an array's dimensions at most, as Dim and ReDim allow

struct Indices {
  int32_t v[kMaxDims];
  std::size_t n = 0;
};

void evalIndices(Ctx& ctx, const std::vector<ExprPtr>& args, Indices& out) {
  if (args.size() > kMaxDims) raise(err::SubscriptOutOfRange);  // no array has that many dimensions
  out.n = args.size();
  for (std::size_t i = 0; i < args.size(); ++i) out.v[i] = args[i]->eval(ctx).toLong();
}

std::size_t offsetIn(const ArrayBlock& a, const Indices& ix) {
  if (ix.n == 1 && a.upper.size() == 1) {
    if (ix.v[0] < 0 || ix.v[0] > a.upper[0]) raise(err::SubscriptOutOfRange);
    return static_cast<std::size_t>(ix.v[0]);
  }
  if (ix.n == 0 || ix.n != a.upper.size()) raise(err::SubscriptOutOfRange);
  std::size_t off = 0;
  for (std::size_t d = 0; d < ix.n; ++d) {
    if (ix.v[d] < 0 || ix.v[d] > a.upper[d]) raise(err::SubscriptOutOfRange);
    off = off * (static_cast<std::size_t>(a.upper[d]) + 1) + static_cast<std::size_t>(ix.v[d]);
  }
  return off;
}

Value readElement(Ctx& ctx, const Expr& base, const Indices& ix) {
  Value* loc = base.location(ctx);
  Value tmp;
  if (!loc) {
    tmp = base.eval(ctx);
    loc = &tmp;
  }
  if (!loc->isArray()) raise(err::TypeMismatch);
  const ArrayBlock* a = loc->arrayBlock();
  return a->get(offsetIn(*a, ix));
}

void writeElement(Ctx& ctx, const Expr& base, const Indices& ix, Value v) {
  Value* loc = base.location(ctx);
  if (!loc) raise(err::IllegalAssignment);
  if (!loc->isArray()) raise(err::TypeMismatch);
  ArrayBlock* a = loc->detachedArray();
  const std::size_t at = offsetIn(*a, ix);
  if (!v.isArray()) return a->set(at, std::move(v));
  a->noteItem(v);
  storeInto(a->at(at), std::move(v));
}

std::vector<Value> evalArgs(Ctx& ctx, const std::vector<ExprPtr>& args) {  // for host objects
  std::vector<Value> values;
  values.reserve(args.size());
  for (const auto& a : args) values.push_back(a->eval(ctx));
  return values;
}

}  // namespace

bool Expr::test(Ctx& ctx) const { return truthOf(eval(ctx)); }

void checkNativeStack(Engine& eng) {
  char probe = 0;
  if (eng.depth >= Engine::kMaxDepth) raise(err::OutOfStackSpace);
  if (eng.nativeBase) {
    const auto used =
        reinterpret_cast<std::uintptr_t>(eng.nativeBase) - reinterpret_cast<std::uintptr_t>(&probe);
    if (static_cast<std::ptrdiff_t>(used) > Engine::kMaxNativeStack) raise(err::OutOfStackSpace);
  }
}

void failAt(int number, const Stmt& s) { raiseAt(number, s.line, s.column); }

bool recoverAt(ScriptException& e, const Stmt& s, Ctx& ctx) {
  if (!e.located) {
    e.info.line = s.line;
    e.info.column = s.column;
    e.located = true;
  }
  if (ctx.frame->resumeNext && !e.fatal) {
    ctx.eng.errObject.info = e.info;
    return true;
  }
  return false;
}

namespace {
// A variable and a literal ("n - 1", "i Mod 7"): the variable is read in place.
struct VarLitBase : Binary {
  Operand kind = Operand::None;
  int slot = 0;
};

}  // namespace

namespace {
// v = v + k or v = v - k with a whole literal k: the variable's number changes in place while it
// keeps its type; otherwise the sum is computed in full.
struct StepVariable final : Stmt {
  Operand kind = Operand::None;
  int slot = 0;
  int32_t step = 0;
  bool integerStep = false;  // the literal is an Integer: an Integer variable may stay one
  ExprPtr value;             // the whole right side
  Flow exec(Ctx& ctx) const override {
    Value& v = const_cast<Value&>(variableAt(ctx, kind, slot));
    if ((v.type() == VType::Long || (integerStep && v.type() == VType::Integer)) && v.addInPlace(step))
      return Flow::Normal;
    storeInto(v, value->eval(ctx));
    return Flow::Normal;
  }
};
}  // namespace

StmtPtr makeStepAssign(const Expr& target, ExprPtr& value) {
  int slot = 0;
  const Operand kind = variableKind(&target, slot);
  const auto* b = dynamic_cast<const VarLitBase*>(value.get());
  if (!isVariable(kind) || !b || b->kind != kind || b->slot != slot ||
      (b->op != BinOp::Add && b->op != BinOp::Sub))
    return nullptr;
  const Value& k = static_cast<const Literal&>(*b->right).value;
  if ((k.type() != VType::Integer && k.type() != VType::Long) || k.intPayload() == INT32_MIN) return nullptr;
  auto s = std::make_unique<StepVariable>();
  s->kind = kind;
  s->slot = slot;
  s->step = b->op == BinOp::Add ? k.intPayload() : -k.intPayload();
  s->integerStep = k.type() == VType::Integer && s->step != -32768;
  s->value = std::move(value);
  return s;
}

namespace {
struct CopyVariable final : Stmt {
  Operand kind = Operand::None, fromKind = Operand::None;
  int slot = 0, fromSlot = 0;
  ExprPtr value;  // the variable copied
  Flow exec(Ctx& ctx) const override {
    const Value& from = variableAt(ctx, fromKind, fromSlot);
    Value& to = const_cast<Value&>(variableAt(ctx, kind, slot));
    if (!from.isArray()) {
      to = from;
      return Flow::Normal;
    }
    storeInto(to, Value(from));  // an array: the variable gets a copy of its own
    return Flow::Normal;
  }
};
}  // namespace

StmtPtr makeCopyAssign(const Expr& target, ExprPtr& value) {
  int slot = 0, fromSlot = 0;
  const Operand kind = variableKind(&target, slot);
  const Operand fromKind = variableKind(value.get(), fromSlot);
  if (!isVariable(kind) || !isVariable(fromKind)) return nullptr;
  auto s = std::make_unique<CopyVariable>();
  s->kind = kind;
  s->slot = slot;
  s->fromKind = fromKind;
  s->fromSlot = fromSlot;
  s->value = std::move(value);
  return s;
}

void Index::setFastPaths() {
  if (args.size() > 2) return;
  baseKind = variableKind(base.get(), baseSlot);
  for (std::size_t i = 0; i < args.size(); ++i) {
    argKind[i] = variableKind(args[i].get(), argSlot[i]);
    const auto* b = dynamic_cast<const VarLitBase*>(args[i].get());
    if (isVariable(argKind[i]) || !b || (b->op != BinOp::Add && b->op != BinOp::Sub)) continue;
    const Value& k = static_cast<const Literal&>(*b->right).value;
    if ((k.type() != VType::Integer && k.type() != VType::Long) || k.intPayload() == INT32_MIN) continue;
    argKind[i] = b->kind;
    argSlot[i] = b->slot;
    argAdd[i] = b->op == BinOp::Add ? k.intPayload() : -k.intPayload();
  }
  if (isVariable(baseKind) && !args.empty() && isVariable(argKind[0]) &&
      (args.size() == 1 || isVariable(argKind[1])))
    fastIndices = static_cast<int>(args.size());
}

namespace {

// The element's offset in the array its base holds, when the base is an array variable with as
// many dimensions (one or two) and the indices are inside it: read in place by fastOffset
// first, else with the indices evaluated into `ix`. -1 otherwise, for the general path with the
// indices already evaluated.
[[gnu::always_inline]] inline std::ptrdiff_t elementOffset(const Index& x, Ctx& ctx, Indices& ix,
                                                           Value*& loc) {
  if (x.fastIndices) {
    const std::ptrdiff_t at = x.fastOffset(ctx, loc);
    if (at >= 0) return at;
  }
  const std::size_t n = x.args.size();
  if (n > 2) {
    evalIndices(ctx, x.args, ix);
    return -1;
  }
  ix.n = n;
  for (std::size_t i = 0; i < n; ++i) ix.v[i] = x.indexAt(ctx, i);
  loc = x.baseLocation(ctx);
  return smallArrayOffset(loc, ix.v, n);
}

}  // namespace

Value Index::eval(Ctx& ctx) const {
  if (fastIndices) {
    // Kept apart from the general path, whose room for indices would make every call pay.
    Value* loc = nullptr;
    const std::ptrdiff_t at = fastOffset(ctx, loc);
    if (at >= 0) return loc->arrayBlock()->get(static_cast<std::size_t>(at));
  }
  return evalGeneral(ctx);
}

Value Index::evalGeneral(Ctx& ctx) const {
  Value* loc = nullptr;
  Indices ix;
  const std::ptrdiff_t at = elementOffset(*this, ctx, ix, loc);
  if (at >= 0) return loc->arrayBlock()->get(static_cast<std::size_t>(at));
  return readElement(ctx, *base, ix);
}

const Value& Index::read(Ctx& ctx, Value& tmp) const {
  if (fastIndices) {
    Value* loc = nullptr;
    const std::ptrdiff_t at = fastOffset(ctx, loc);
    if (at >= 0) {
      const ArrayBlock* a = loc->arrayBlock();
      if (!a->compact) return a->items[static_cast<std::size_t>(at)];
      return tmp = a->get(static_cast<std::size_t>(at));
    }
  }
  return readGeneral(ctx, tmp);
}

const Value& Index::readGeneral(Ctx& ctx, Value& tmp) const {
  Value* loc = nullptr;
  Indices ix;
  const std::ptrdiff_t at = elementOffset(*this, ctx, ix, loc);
  if (at >= 0) {
    const ArrayBlock* a = loc->arrayBlock();
    if (!a->compact) return a->items[static_cast<std::size_t>(at)];
    return tmp = a->get(static_cast<std::size_t>(at));
  }
  return tmp = readElement(ctx, *base, ix);
}

bool Index::test(Ctx& ctx) const {
  if (fastIndices) {
    // "If flags(i) Then": a compact Empty, Boolean or whole number element tested in its cell.
    Value* loc = nullptr;
    const std::ptrdiff_t at = fastOffset(ctx, loc);
    if (at >= 0 && loc->arrayBlock()->compact) {
      const uint64_t cell = loc->arrayBlock()->cells[at];
      const uint64_t kind = cell >> 32;  // a double's cell has bits above these (see Value::toCell)
      if (kind == static_cast<uint64_t>(VType::Empty) || kind == static_cast<uint64_t>(VType::Boolean) ||
          kind == static_cast<uint64_t>(VType::Integer) || kind == static_cast<uint64_t>(VType::Long))
        return static_cast<uint32_t>(cell) != 0;
    }
  }
  return Expr::test(ctx);
}

bool Index::pure() const {
  if (!base->pure()) return false;
  for (const auto& a : args)
    if (!a->pure()) return false;
  return true;
}

Value* Index::location(Ctx& ctx) const {
  Value* loc = base->location(ctx);
  if (!loc || !loc->isArray()) return nullptr;
  Indices ix;
  evalIndices(ctx, args, ix);
  ArrayBlock* a = loc->detachedArray();
  return &a->at(offsetIn(*a, ix));
}

void Index::assign(Ctx& ctx, Value v) const {
  Indices ix;
  if (v.isArray()) {
    evalIndices(ctx, args, ix);
  } else {
    Value* loc = nullptr;
    const std::ptrdiff_t at = elementOffset(*this, ctx, ix, loc);
    if (at >= 0) {
      // An element inside an array variable: stored in place (after the copy a shared array needs).
      loc->detachedArray()->set(static_cast<std::size_t>(at), std::move(v));
      return;
    }
  }
  writeElement(ctx, *base, ix, std::move(v));
}

namespace {

struct WriteBack {
  std::size_t arg;
  Indices ix;
};

Value invokeProc(Engine& eng, const Proc& p, Ctx* caller, const CallUser* call,
                 std::vector<Value>* argValues) {
  const std::vector<ExprPtr>* argExprs = call ? &call->args : nullptr;
  const std::size_t nargs = argExprs ? argExprs->size() : argValues->size();
  if (nargs != p.byRef.size()) raise(err::WrongArguments);
  eng.checkpoint();
  checkNativeStack(eng);
  const std::size_t n = static_cast<std::size_t>(p.slotCount);
  if (eng.sp + n > Engine::kStackSlots) raise(err::OutOfStackSpace);
  if (!eng.stack) eng.allocateStack();
  const std::size_t base = eng.sp;
  eng.sp += n;
  ++eng.depth;
  FrameGuard guard{eng, base};
  Value* storage = &eng.stack[base];
  Value** slots = &eng.slotStack[base];
  std::vector<WriteBack> writeBacks;
  for (std::size_t i = 0; i < nargs; ++i) {
    slots[i] = &storage[i];
    if (argValues) {
      storeInto(storage[i], std::move((*argValues)[i]));
      continue;
    }
    const Expr& a = *(*argExprs)[i];
    const ArgKind kind = call->kinds[i];
    if (kind != ArgKind::Value && p.byRef[i]) {
      if (kind == ArgKind::Variable) {
        slots[i] = a.location(*caller);
        continue;
      }
      {
        // An array element by reference: copied in and written back after the call.
        const auto& idx = static_cast<const Index&>(a);
        WriteBack wb{i, {}};
        evalIndices(*caller, idx.args, wb.ix);
        storage[i] = readElement(*caller, *idx.base, wb.ix);
        writeBacks.push_back(wb);
        continue;
      }
    }
    storeInto(storage[i], a.eval(*caller));
  }
  if (call) makeGlobals(eng.globals, call->makes);
  Frame frame;
  Ctx ctx{eng, &frame, slots, storage, eng.globals.data()};
  pointFound(p, eng.globals, slots, storage, ctx.globals);
  execBlock(p.body, ctx);
  Value result = p.resultSlot >= 0 ? std::move(storage[p.resultSlot]) : Value();
  for (const WriteBack& wb : writeBacks) {
    const auto& idx = static_cast<const Index&>(*(*argExprs)[wb.arg]);
    try {
      writeElement(*caller, *idx.base, wb.ix, storage[wb.arg]);
    } catch (const ScriptException&) {
      // The array changed shape during the call; the element is gone.
    }
  }
  return result;
}

}  // namespace

Value CallUser::eval(Ctx& ctx) const {
  Engine& eng = ctx.eng;
  const Proc* p = eng.procs[static_cast<std::size_t>(procSlot)].get();
  if (!p) raise(err::ProcNotDefined);
  if (generalCall) return invokeProc(eng, *p, &ctx, this, nullptr);
  // The common call: arguments by value or variables by reference.
  const std::size_t nargs = args.size();
  if (nargs != p->byRef.size()) raise(err::WrongArguments);
  eng.checkpoint();
  checkNativeStack(eng);
  const std::size_t n = static_cast<std::size_t>(p->slotCount);
  const std::size_t base = eng.sp;
  if (base + n > Engine::kStackSlots) raise(err::OutOfStackSpace);
  if (!eng.stack) eng.allocateStack();
  Value* const storage = &eng.stack[base];
  Value** const slots = &eng.slotStack[base];
  eng.sp = base + n;
  ++eng.depth;
  FrameGuard guard{eng, base};
  const ExprPtr* argv = args.data();
  for (std::size_t i = 0; i < nargs; ++i) {
    if (variableArgs && kinds[i] == ArgKind::Variable && p->byRef[i]) {
      slots[i] = argv[i]->location(ctx);
    } else {
      // The slot is Empty (frames leave their slots so): the value is made right in it.
      Value* at = new (&storage[i]) Value(argv[i]->eval(ctx));
      if (at->isArray()) at->detachedArray()->fixed = false;  // a copy of the caller's array
      slots[i] = at;
    }
  }
  Frame frame;
  Ctx inner{eng, &frame, slots, storage, eng.globals.data()};
  pointFound(*p, eng.globals, slots, storage, inner.globals);
  execBlock(p->body, inner);
  if (p->resultSlot < 0) return Value();
  return std::move(storage[p->resultSlot]);
}

Value callProc(Engine& eng, const Proc& proc, std::vector<Value>& args) {
  return invokeProc(eng, proc, nullptr, nullptr, &args);
}

void CallBuiltin::setBorrows(bool inPlace) {
  const std::size_t n = args.size();
  borrowKind.assign(n, Operand::None);
  borrowSlot.assign(n, 0);
  direct = directBuiltin(id);
  if (!inPlace || builtinCallsHost(id)) return;  // the host might run script code that changes a variable
  for (std::size_t i = n; i-- > 0;) {
    int slot = 0;
    Operand kind = variableKind(args[i].get(), slot);
    if (kind == Operand::None && !args[i]->pure()) break;  // this argument may change earlier ones
    if (kind == Operand::None && dynamic_cast<const Literal*>(args[i].get())) kind = Operand::Literal;
    borrowKind[i] = kind;
    borrowSlot[i] = slot;
  }
  allBorrowed =
      std::all_of(borrowKind.begin(), borrowKind.end(), [](Operand k) { return k != Operand::None; });
  const BuiltinFastFn q = n >= 1 && n <= kFastArgsMax ? fastBuiltin(id) : nullptr;
  if (!q) return;
  (allBorrowed ? fast : fastHeld) = q;
  for (std::size_t i = 0; i < n; ++i) {
    fastArgs[i].kind = borrowKind[i];
    fastArgs[i].slot = borrowSlot[i];
    if (borrowKind[i] == Operand::Literal) fastArgs[i].fixed = &static_cast<const Literal&>(*args[i]).value;
  }
}

namespace {
// More arguments than a Room holds (Array with many items): each evaluated into a vector.
[[gnu::noinline]] Value callWithManyArgs(const CallBuiltin& c, Ctx& ctx) {
  const std::size_t n = c.args.size();
  std::vector<Value> values = evalArgs(ctx, c.args);
  std::vector<const Value*> at(n);
  for (std::size_t i = 0; i < n; ++i) at[i] = &values[i];
  BuiltinArgs a(at.data(), values.data());
  return callBuiltin(c.id, ctx.eng, a, n);
}
}  // namespace

Value CallBuiltin::eval(Ctx& ctx) const {
  Value out;
  if (fast) {
    // Every argument where it is, and no room made for converted ones.
    const Value* at[kFastArgsMax];
    fastArgsAt(ctx, at);
    if (fast(ctx.eng, at, args.size(), out)) return out;
  }
  out = evalFull(ctx);
  return out;
}

namespace {
template <BuiltinFastFn Fast>
struct FastCall final : CallBuiltin {
  Value eval(Ctx& ctx) const override {
    Value out;
    const Value* at[kFastArgsMax];
    fastArgsAt(ctx, at);
    if (!Fast(ctx.eng, at, args.size(), out)) out = evalFull(ctx);
    return out;
  }
};

// The same with some arguments evaluated ("Right("0000" & i, 5)"): each evaluated once, in
// order, and the full built-in given the values made when the fast form does not apply.
template <BuiltinFastFn Fast>
struct FastCallHeld final : CallBuiltin {
  Value eval(Ctx& ctx) const override {
    const std::size_t n = args.size();
    const Value* at[kFastArgsMax];
    Value held[kFastArgsMax];
    for (std::size_t i = 0; i < n; ++i)
      at[i] = borrowKind[i] != Operand::None ? fastArgs[i].get(ctx) : &(held[i] = args[i]->eval(ctx));
    Value out;
    if (Fast(ctx.eng, at, n, out)) return out;
    Value own[kFastArgsMax];
    BuiltinArgs a(at, own);
    out = direct ? direct(ctx.eng, a, n) : callBuiltin(id, ctx.eng, a, n);
    return out;
  }
};

template <BuiltinFastFn Fast>
ExprPtr fastCall(CallBuiltin& call) {
  std::unique_ptr<CallBuiltin> q;
  if (call.fast)
    q = std::make_unique<FastCall<Fast>>();
  else
    q = std::make_unique<FastCallHeld<Fast>>();
  *q = std::move(call);
  return q;
}
}  // namespace

ExprPtr specialiseCall(std::unique_ptr<CallBuiltin> call) {
  const BuiltinFastFn f = call->fast ? call->fast : call->fastHeld;
  if (f == fastMid) return fastCall<fastMid>(*call);
  if (f == fastAsc) return fastCall<fastAsc>(*call);
  if (f == fastInStr) return fastCall<fastInStr>(*call);
  if (f == fastLen) return fastCall<fastLen>(*call);
  if (f == fastEnd<true>) return fastCall<fastEnd<true>>(*call);
  if (f == fastEnd<false>) return fastCall<fastEnd<false>>(*call);
  return call;
}

Value CallBuiltin::evalFull(Ctx& ctx) const {
  // Arguments in place on the machine stack: a built-in call allocates nothing itself, reads
  // variables and literals without copying them (Mid(s, i, 1)), and makes a value only for an
  // argument it evaluates.
  const std::size_t n = args.size();
  if (n > BuiltinArgs::kRoomMax) return callWithManyArgs(*this, ctx);
  const Value* at[BuiltinArgs::kRoomMax];
  BuiltinArgs::Room room;
  BuiltinArgs a(at, room);
  if (allBorrowed) {
    for (std::size_t i = 0; i < n; ++i) at[i] = borrowed(ctx, i);
  } else {
    for (std::size_t i = 0; i < n; ++i)
      at[i] = borrowKind[i] != Operand::None ? borrowed(ctx, i) : a.hold(i, args[i]->eval(ctx));
  }
  return direct ? direct(ctx.eng, a, n) : callBuiltin(id, ctx.eng, a, n);
}

Value KnownMember::eval(Ctx& ctx) const {
  std::vector<Value> values = evalArgs(ctx, args);
  return object->invoke(member, values);
}

void KnownMember::assign(Ctx&, Value v) const {
  if (!args.empty() || !object->assign(member, v)) raise(err::NoSuchMember);
}

namespace {
ScriptObject* objectOf(Ctx& ctx, const Expr& base, const std::string& name, int& member) {
  const Value v = base.eval(ctx);
  ScriptObject* o = v.objectPtr();
  if (!o) raise(err::ObjectRequired);
  member = o->memberIndex(name);
  if (member < 0) raise(err::NoSuchMember);
  return o;
}
}  // namespace

Value Member::eval(Ctx& ctx) const {
  int member;
  ScriptObject* o = objectOf(ctx, *base, name, member);
  std::vector<Value> values = evalArgs(ctx, args);
  return o->invoke(member, values);
}

void Member::assign(Ctx& ctx, Value v) const {
  int member;
  ScriptObject* o = objectOf(ctx, *base, name, member);
  if (!args.empty() || !o->assign(member, v)) raise(err::NoSuchMember);
}

namespace {

// "a & b & c & ...": the pieces are evaluated left to right and joined into one new text,
// instead of a new text for every "&". An array or an object fails as "&" fails it, once both
// its operands are evaluated: the first piece after the second, any other at once, before the
// pieces after it run.
Value evalConcatChain(Ctx& ctx, const Binary& top) {
  const Expr* parts[kMaxConcatPieces];
  std::size_t n = 0;
  const Expr* node = &top;
  while (node->concat && n + 1 < kMaxConcatPieces) {
    const auto* b = static_cast<const Binary*>(node);
    parts[n++] = b->right.get();
    node = b->left.get();
  }
  parts[n++] = node;
  PieceValues<kMaxConcatPieces> values(n);
  // Each piece's text: a literal's and a text's where they are, a whole number's digits written
  // into `digits` (as CStr writes them), any other kind converted into values.
  const Value* at[kMaxConcatPieces];
  std::string_view view[kMaxConcatPieces];
  char digits[kMaxConcatPieces][12];
  bool allNull = true;
  std::size_t total = 0;
  const auto take = [&](std::size_t i) {
    const Expr* part = parts[n - 1 - i];
    if (part->literal) {
      at[i] = &part->read(ctx, values[i]);
    } else {
      values[i] = part->eval(ctx);
      at[i] = &values[i];
    }
  };
  const auto note = [&](std::size_t i) {
    const Value& v = *at[i];
    if (v.type() >= VType::Array) raise(err::TypeMismatch);  // an array or an object (the last kinds)
    if (v.isNull()) return;
    allNull = false;
    if (v.isString()) {
      view[i] = v.str();
    } else if (v.type() == VType::Integer || v.type() == VType::Long) {
      const char* end = std::to_chars(digits[i], digits[i] + sizeof digits[i], v.intPayload()).ptr;
      view[i] = std::string_view(digits[i], static_cast<std::size_t>(end - digits[i]));
    } else if (!v.isEmpty()) {
      values[i] = Value::string(v.toString());
      view[i] = values[i].str();
    }
    total += view[i].size();
  };
  take(0);
  take(1);
  note(0);
  note(1);
  for (std::size_t i = 2; i < n; ++i) {
    take(i);
    note(i);
  }
  if (allNull) return Value::null();
  if (total > kMaxStringLength) raise(err::OutOfStringSpace);
  std::string text(total, '\0');
  std::size_t pos = 0;
  for (std::size_t i = 0; i < n; ++i) {
    if (!view[i].empty()) std::memcpy(&text[pos], view[i].data(), view[i].size());
    pos += view[i].size();
  }
  return Value::string(std::move(text));
}

template <BinOp Op, bool LiteralRight>
struct BinaryOf final : Binary {
  Value eval(Ctx& ctx) const override {
    if constexpr (Op == BinOp::Concat) {
      if (left->concat) return evalConcatChain(ctx, *this);
    }
    const Value a = left->eval(ctx);
    if constexpr (LiteralRight) {
      return apply(a, static_cast<const Literal*>(right.get())->value);
    } else {
      const Value b = right->eval(ctx);
      return apply(a, b);
    }
  }

  [[gnu::always_inline]] static Value apply(const Value& a, const Value& b) {
    if constexpr (Op == BinOp::Add || Op == BinOp::Sub || Op == BinOp::Mul) {
      if (bothWhole(a, b)) {
        const int64_t x = a.intPayload(), y = b.intPayload();
        return wholeResult(Op == BinOp::Add ? x + y : Op == BinOp::Sub ? x - y : x * y, a, b);
      }
      double x, y;
      if (realPair(a, b, x, y)) {
        const double r = Op == BinOp::Add ? x + y : Op == BinOp::Sub ? x - y : x * y;
        if (std::isfinite(r)) return Value::real(r);
      }
      if constexpr (Op == BinOp::Add) return opAdd(a, b);
      if constexpr (Op == BinOp::Sub) return opSub(a, b);
      if constexpr (Op == BinOp::Mul) return opMul(a, b);
    }
    if constexpr (Op == BinOp::Div) {
      double x, y;
      if ((realPair(a, b, x, y) || (bothWhole(a, b) && ((x = a.intPayload()), (y = b.intPayload()), true))) &&
          y != 0) {
        const double r = x / y;
        if (std::isfinite(r)) return Value::real(r);
      }
      return opDiv(a, b);
    }
    if constexpr (Op == BinOp::IntDiv || Op == BinOp::Mod) {
      if (bothWhole(a, b) && b.intPayload() != 0 && b.intPayload() != -1) {
        const int32_t x = a.intPayload(), y = b.intPayload();
        return wholeResult(Op == BinOp::IntDiv ? x / y : x % y, a, b);
      }
      if constexpr (Op == BinOp::IntDiv) return opIntDiv(a, b);
      if constexpr (Op == BinOp::Mod) return opMod(a, b);
    }
    if constexpr (Op == BinOp::Pow) return opPow(a, b);
    if constexpr (Op == BinOp::Concat) return opConcat(a, b);
    if constexpr (Op == BinOp::And) return opLogic(Logic::And, a, b);
    if constexpr (Op == BinOp::Or) return opLogic(Logic::Or, a, b);
    if constexpr (Op == BinOp::Xor) return opLogic(Logic::Xor, a, b);
    if constexpr (Op == BinOp::Eqv) return opLogic(Logic::Eqv, a, b);
    if constexpr (Op == BinOp::Imp) return opLogic(Logic::Imp, a, b);
  }
};

// Left a variable, right a literal ("n - 1", "i Mod 7"): both read in place.
template <BinOp Op>
struct BinaryVarLit final : VarLitBase {
  Value eval(Ctx& ctx) const override {
    return BinaryOf<Op, true>::apply(variableAt(ctx, kind, slot),
                                     static_cast<const Literal*>(right.get())->value);
  }
};

// Left a variable, right evaluated ("s + a(k) * b(k)", "sum + Asc(c)"): the variable read
// without a call through its node; in place when the right runs no code that could change it
// (RightPure), else copied before the right is evaluated.
struct VarAnyBase : Binary {
  Operand kind = Operand::None;
  int slot = 0;
};

template <BinOp Op, bool RightPure>
struct BinaryVarAny final : VarAnyBase {
  Value eval(Ctx& ctx) const override {
    if constexpr (RightPure) {
      const Value b = right->eval(ctx);
      return BinaryOf<Op, false>::apply(variableAt(ctx, kind, slot), b);
    } else {
      const Value a = variableAt(ctx, kind, slot);
      const Value b = right->eval(ctx);
      return BinaryOf<Op, false>::apply(a, b);
    }
  }
};
template <BinOp Op>
using BinaryVarPure = BinaryVarAny<Op, true>;
template <BinOp Op>
using BinaryVarHeld = BinaryVarAny<Op, false>;

// Right a variable, left a variable or evaluated ("b - a", "a + (b - a) * t"): the variables
// read where they are, the left evaluated first.
struct VarVarBase : Binary {
  Operand leftKind = Operand::None, rightKind = Operand::None;  // leftKind None: evaluated
  int leftSlot = 0, rightSlot = 0;
};

template <BinOp Op>
struct BinaryVar final : VarVarBase {
  Value eval(Ctx& ctx) const override {
    using Of = BinaryOf<Op, false>;
    if (leftKind == Operand::None) {
      const Value a = left->eval(ctx);
      return Of::apply(a, variableAt(ctx, rightKind, rightSlot));
    }
    return Of::apply(variableAt(ctx, leftKind, leftSlot), variableAt(ctx, rightKind, rightSlot));
  }
};

template <BinOp Op>
using BinaryLit = BinaryOf<Op, true>;
template <BinOp Op>
using BinaryGeneral = BinaryOf<Op, false>;

// A Node<Op> for op when the list holds op; nullptr otherwise.
template <template <BinOp> class Node, BinOp... Ops>
std::unique_ptr<Binary> nodeFor(BinOp op, BinOps<Ops...>) {
  std::unique_ptr<Binary> b;
  (void)((op == Ops && (b = std::make_unique<Node<Ops>>(), true)) || ...);
  return b;
}

// The fast form for an arithmetic operator, by the kinds of its operands (V a variable, L
// a literal, E evaluated); nullptr for the general form:
//   left \ right   L                V                E
//   V              BinaryVarLit     BinaryVar        BinaryVarAny (pure or held)
//   E              BinaryOf<true>   BinaryVar        - (general)
std::unique_ptr<Binary> fastBinary(BinOp op, const Expr& l, const Expr& r) {
  int leftSlot = 0, rightSlot = 0;
  const Operand leftKind = variableKind(&l, leftSlot);
  const Operand rightKind = variableKind(&r, rightSlot);
  const bool literalRight = dynamic_cast<const Literal*>(&r) != nullptr;
  if (literalRight) {
    auto b = leftKind == Operand::None ? nullptr : nodeFor<BinaryVarLit>(op, ArithmeticOps{});
    if (!b) return nodeFor<BinaryLit>(op, AllBinOps{});
    static_cast<VarLitBase&>(*b).kind = leftKind;
    static_cast<VarLitBase&>(*b).slot = leftSlot;
    return b;
  }
  if (rightKind != Operand::None) {
    auto b = nodeFor<BinaryVar>(op, ArithmeticOps{});
    if (b) {
      auto& v = static_cast<VarVarBase&>(*b);
      v.leftKind = leftKind;
      v.leftSlot = leftSlot;
      v.rightKind = rightKind;
      v.rightSlot = rightSlot;
    }
    return b;
  }
  if (leftKind == Operand::None) return nullptr;
  auto b =
      r.pure() ? nodeFor<BinaryVarPure>(op, ArithmeticOps{}) : nodeFor<BinaryVarHeld>(op, ArithmeticOps{});
  if (b) {
    static_cast<VarAnyBase&>(*b).kind = leftKind;
    static_cast<VarAnyBase&>(*b).slot = leftSlot;
  }
  return b;
}

}  // namespace

ExprPtr makeBinary(BinOp op, ExprPtr left, ExprPtr right, bool fastForms) {
  // Brackets only group: an operand is the expression inside them.
  while (auto* p = dynamic_cast<Paren*>(left.get())) left = std::move(p->inner);
  while (auto* p = dynamic_cast<Paren*>(right.get())) right = std::move(p->inner);
  std::unique_ptr<Binary> b;
  if (fastForms) b = fastBinary(op, *left, *right);
  if (!b) b = nodeFor<BinaryGeneral>(op, AllBinOps{});
  b->op = op;
  b->concat = op == BinOp::Concat;
  b->depth = std::max(left->depth, right->depth) + 1;
  b->left = std::move(left);
  b->right = std::move(right);
  return b;
}

namespace {
// For = and <> only whether the texts differ matters: the length or the first byte often tells.
inline int compareTexts(CmpOp op, const std::string& x, const std::string& y) {
  if ((op == CmpOp::Eq || op == CmpOp::Ne) && (x.size() != y.size() || (!x.empty() && x[0] != y[0])))
    return 1;
  return cmpText(x, y);
}
}  // namespace

void InPlace::set(const Expr* e) {
  node = e;
  kind = variableKind(e, slot);
  if (kind != Operand::None) return;
  if (dynamic_cast<const Literal*>(e)) {
    kind = Operand::Literal;
  } else if (const auto* x = dynamic_cast<const Index*>(e); x && x->fastIndices) {
    kind = Operand::Element;
  }
}

[[gnu::always_inline]] inline int Compare::compare(Ctx& ctx, bool& isNull) const {
  if (leftIn.kind != Operand::None) {
    // Nothing on the right runs code, so both operands are read where they are.
    Value ta, tb;
    const Value* a = leftIn.get(ctx, ta);
    const Value* b = a ? rightIn.get(ctx, tb) : nullptr;
    if (b) return compareOperands(*a, *b, isNull);
  }
  if (rightPure && left->readsInPlace) {
    // Nothing on the right can change the left operand, so both are read in place.
    Value leftTmp, rightTmp;
    const Value& a = left->read(ctx, leftTmp);
    return compareOperands(a, right->read(ctx, rightTmp), isNull);
  }
  const Value a = left->eval(ctx);
  if (right->readsInPlace) {
    Value rightTmp;
    return compareOperands(a, right->read(ctx, rightTmp), isNull);
  }
  const Value b = right->eval(ctx);
  return compareOperands(a, b, isNull);
}

Value ShownDigits::eval(Ctx& ctx) const {
  Value v = operand->eval(ctx);
  if (v.type() != VType::Double || !std::isfinite(v.toDouble())) return v;
  // The shortest text of fifteen significant digits read back: the value the editors write.
  char buf[48];
  const char* end = std::to_chars(buf, buf + sizeof buf, v.toDouble(), std::chars_format::general, 15).ptr;
  double shown = v.toDouble();
  std::from_chars(buf, end, shown, std::chars_format::general);
  return Value::real(shown);
}

int Compare::compareOperands(const Value& a, const Value& b, bool& isNull) const {
  isNull = false;
  if (op == CmpOp::Is) {
    if (!a.isObject() || !b.isObject()) raise(err::ObjectRequired);
    return a.objectPtr() == b.objectPtr() ? 0 : 1;
  }
  if (bothWhole(a, b)) return threeWay(a.intPayload(), b.intPayload());
  double x, y;
  if (realPair(a, b, x, y)) return threeWay(x, y);
  if (a.isString() && b.isString()) return compareTexts(op, a.str(), b.str());
  const int c = compareValues(a, b, left->literal, right->literal);
  isNull = c == kNullCompare;
  return c;
}

namespace {
// Whether a comparison result (-1, 0, 1) satisfies the operator: bit c + 1 of the operator's mask.
constexpr uint8_t kHoldsMask[] = {
    0b010,  // Eq
    0b101,  // Ne
    0b001,  // Lt
    0b011,  // Le
    0b100,  // Gt
    0b110,  // Ge
    0b010,  // Is
};
inline bool holds(CmpOp op, int c) {
  const int bit = c < 0 ? 0 : (c > 0 ? 2 : 1);
  return (kHoldsMask[static_cast<std::size_t>(op)] >> bit) & 1u;
}
}  // namespace

Value Compare::eval(Ctx& ctx) const {
  bool isNull;
  const int c = compare(ctx, isNull);
  if (isNull) return Value::null();
  return Value::boolean(holds(op, c));
}

void Compare::setLead() {
  lead = Lead::None;
  const Value* literal =
      rightIn.kind == Operand::Literal ? &static_cast<const Literal*>(rightIn.node)->value : nullptr;
  const bool whole = literal && (literal->type() == VType::Integer || literal->type() == VType::Long);
  if (literal && isVariable(leftIn.kind)) {
    if (whole) lead = Lead::VarWhole;
    if (literal->isString()) lead = Lead::VarText;
  } else if (literal && leftIn.kind == Operand::None && !left->readsInPlace && whole) {
    lead = Lead::ComputedWhole;
  }
  if (lead == Lead::None && leftIn.kind != Operand::None) lead = Lead::BothInPlace;
  switch (lead) {
    case Lead::VarWhole:
      testFn = testLead<Lead::VarWhole>;
      break;
    case Lead::VarText:
      testFn = testLead<Lead::VarText>;
      break;
    case Lead::ComputedWhole:
      testFn = testLead<Lead::ComputedWhole>;
      break;
    case Lead::BothInPlace:
      testFn = testLead<Lead::BothInPlace>;
      break;
    case Lead::None:
      testFn = testLead<Lead::None>;
      break;
  }
}

template <Compare::Lead L>
bool Compare::testLead(const Compare& c, Ctx& ctx) {
  const CmpOp op = c.op;
  if constexpr (L == Lead::VarWhole) {
    // "n < 2": decided here while the variable holds a whole number.
    const Value& a = variableAt(ctx, c.leftIn.kind, c.leftIn.slot);
    if (a.type() == VType::Integer || a.type() == VType::Long)
      return holds(op,
                   threeWay(a.intPayload(), static_cast<const Literal*>(c.rightIn.node)->value.intPayload()));
  } else if constexpr (L == Lead::VarText) {
    // c = " ": decided here while the variable holds a text.
    const Value& a = variableAt(ctx, c.leftIn.kind, c.leftIn.slot);
    if (a.isString())
      return holds(op, compareTexts(op, a.str(), static_cast<const Literal*>(c.rightIn.node)->value.str()));
  } else if constexpr (L == Lead::ComputedWhole) {
    // "InStr(s, c) > 0", "n Mod 3 = 0": the value computed once, whatever kind it turns out.
    const Value a = c.left->eval(ctx);
    const Value& b = static_cast<const Literal*>(c.rightIn.node)->value;
    if (a.type() == VType::Integer || a.type() == VType::Long)
      return holds(op, threeWay(a.intPayload(), b.intPayload()));
    bool isNull;
    const int r = c.compareOperands(a, b, isNull);
    return !isNull && holds(op, r);
  } else if constexpr (L == Lead::BothInPlace) {
    // "a(j) > a(j + 1)", "names(k) = w": whole numbers or texts decided here.
    Value ta, tb;
    const Value* a = c.leftIn.get(ctx, ta);
    const Value* b = a ? c.rightIn.get(ctx, tb) : nullptr;
    if (b && bothWhole(*a, *b)) return holds(op, threeWay(a->intPayload(), b->intPayload()));
    if (b && a->isString() && b->isString()) return holds(op, compareTexts(op, a->str(), b->str()));
  }
  return c.testOperands(ctx);
}

template bool Compare::testLead<Compare::Lead::None>(const Compare&, Ctx&);  // the default testFn

bool Compare::test(Ctx& ctx) const { return testFn(*this, ctx); }

bool Compare::testOperands(Ctx& ctx) const {
  if (leftIn.kind != Operand::None) {
    // Whole numbers or texts read in place ("n < 2", c = " ", a(j) > a(j + 1)): decided here.
    Value ta, tb;
    const Value* a = leftIn.get(ctx, ta);
    const Value* b = a ? rightIn.get(ctx, tb) : nullptr;
    if (b) {
      if (bothWhole(*a, *b)) return holds(op, threeWay(a->intPayload(), b->intPayload()));
      double x, y;
      if (realPair(*a, *b, x, y)) return holds(op, threeWay(x, y));
      if (a->isString() && b->isString()) return holds(op, compareTexts(op, a->str(), b->str()));
    }
  } else if (rightIn.kind != Operand::None && !left->readsInPlace) {
    // A computed left and a plain right ("InStr(v, c) > 0"): the right read where it is.
    const Value a = left->eval(ctx);
    Value tb;
    if (const Value* b = rightIn.get(ctx, tb)) {
      if (bothWhole(a, *b)) return holds(op, threeWay(a.intPayload(), b->intPayload()));
      bool isNull;
      const int c = compareOperands(a, *b, isNull);
      return !isNull && holds(op, c);
    }
    Value rightTmp;
    bool isNull;
    const int c = compareOperands(a, right->read(ctx, rightTmp), isNull);
    return !isNull && holds(op, c);
  }
  bool isNull;
  const int c = compare(ctx, isNull);
  return !isNull && holds(op, c);
}

Flow ExprStmt::exec(Ctx& ctx) const {
  expr->eval(ctx);
  return Flow::Normal;
}

Flow Assign::exec(Ctx& ctx) const {
  target->assign(ctx, value->eval(ctx));
  return Flow::Normal;
}

namespace {
// An append whose pieces run no code (PiecesPure), so that the variable stays as it is while
// they are evaluated, or may run some.
template <bool PiecesPure>
struct AppendAssignOf final : AppendAssign {
  Flow exec(Ctx& ctx) const override;
};

template <bool PiecesPure>
Flow AppendAssignOf<PiecesPure>::exec(Ctx& ctx) const {
  // What the general form's chain gives (evalConcatChain): the variable's value as it was before
  // any piece ran, each piece evaluated and checked before the next, and the variable left as it
  // was when one fails.
  const std::size_t count = tails.size();  // 1 to kMaxAppendPieces, as the parser makes it
  PieceValues<kMaxAppendPieces> pieces(count);
  const Value* at[kMaxAppendPieces];  // a literal is read where it is, anything else from pieces
  Value* loc = target->location(ctx);
  // Pieces that may run code may change the variable: its value is held from the start. Pieces
  // that run none leave it as it is, so it is read in place.
  Value before;
  if constexpr (!PiecesPure) before = *loc;
  const Value& first = PiecesPure ? *loc : before;
  const auto take = [&](std::size_t i) {
    const Expr& tail = *tails[i];
    at[i] = tail.literal ? &tail.read(ctx, pieces[i]) : &(pieces[i] = tail.eval(ctx));
  };
  // Arrays and objects (the last kinds) fail "&": the variable's value once the first piece is
  // evaluated, a piece at once.
  take(0);
  if (first.type() >= VType::Array || at[0]->type() >= VType::Array) raise(err::TypeMismatch);
  for (std::size_t i = 1; i < count; ++i) {
    take(i);
    if (at[i]->type() >= VType::Array) raise(err::TypeMismatch);
  }
  const Value* from = loc;  // the value the pieces go after
  if constexpr (!PiecesPure) {
    loc = target->location(ctx);  // found again after the pieces' code
    if (loc->sameText(before)) {
      before.clear();  // the variable still holds the text read first: appended to in place
      from = loc;
    } else {
      from = &before;
    }
  }
  StringBlock* b = from == loc ? loc->uniqueString() : nullptr;
  if (!b) {
    Value v = *from;
    for (std::size_t i = 0; i < count; ++i) v = opConcat(v, *at[i]);
    storeInto(*loc, std::move(v));
    return Flow::Normal;
  }
  const std::size_t size = b->text.size(), room = b->text.capacity();
  const auto append = [b, size](const char* text, std::size_t n) {
    if (b->text.size() + n > kMaxStringLength) {
      b->text.resize(size);  // the text too long: the variable as it was
      raise(err::OutOfStringSpace);
    }
    b->text.append(text, n);
  };
  for (std::size_t i = 0; i < count; ++i) {
    const Value& t = *at[i];
    if (t.isString()) {
      append(t.str().data(), t.str().size());
    } else if (t.type() == VType::Integer || t.type() == VType::Long) {
      // A whole number's digits go straight onto the text, as CStr writes them.
      char digits[16];
      const char* end = std::to_chars(digits, digits + sizeof digits, t.intPayload()).ptr;
      append(digits, static_cast<std::size_t>(end - digits));
    } else if (!t.isNull() && !t.isEmpty()) {
      const std::string add = t.toString();
      append(add.data(), add.size());
    }
  }
  if (b->text.capacity() != room) {
    try {
      chargeGrowth(*b);
    } catch (...) {
      b->text.resize(size);  // past the memory budget: the variable as it was
      throw;
    }
  }
  return Flow::Normal;
}
}  // namespace

std::unique_ptr<AppendAssign> makeAppendAssign(std::vector<ExprPtr>& tails) {
  const bool pure = std::all_of(tails.begin(), tails.end(), [](const ExprPtr& t) { return t->pure(); });
  std::unique_ptr<AppendAssign> s;
  if (pure)
    s = std::make_unique<AppendAssignOf<true>>();
  else
    s = std::make_unique<AppendAssignOf<false>>();
  s->tails = std::move(tails);
  return s;
}

namespace {
std::vector<int32_t> evalBounds(Ctx& ctx, const std::vector<ExprPtr>& bounds) {
  std::vector<int32_t> upper;
  for (const auto& b : bounds) upper.push_back(b->eval(ctx).toLong());
  return upper;
}
}  // namespace

Flow DimStmt::exec(Ctx& ctx) const {
  for (const DimItem& item : items) {
    if (!item.isArray) continue;
    item.target->assign(ctx, Value::array(evalBounds(ctx, item.bounds)));
    Value* loc = item.target->location(ctx);
    if (loc && loc->isArray() && !item.bounds.empty()) loc->arrayBlock()->fixed = true;
  }
  return Flow::Normal;
}

Flow EraseStmt::exec(Ctx& ctx) const {
  Value* loc = target->location(ctx);
  if (!loc || !loc->isArray()) raise(err::TypeMismatch);
  if (loc->arrayBlock()->fixed) {
    loc->detachedArray()->clearAll();
  } else {
    *loc = Value::array({});
  }
  return Flow::Normal;
}

Flow ReDimStmt::exec(Ctx& ctx) const {
  for (const DimItem& item : items) {
    Value* loc = item.target->location(ctx);
    if (loc && loc->isArray() && loc->arrayBlock()->fixed) raise(err::ArrayFixed);
    std::vector<int32_t> upper = evalBounds(ctx, item.bounds);
    loc = item.target->location(ctx);
    // The elements kept stay in the form they had.
    const bool compact = !(preserve && loc && loc->isArray() && !loc->arrayBlock()->compact);
    Value fresh = Value::array(upper, compact);
    if (preserve && loc && loc->isArray()) {
      const ArrayBlock* old = loc->arrayBlock();
      if (old->upper.size() != upper.size() && !old->upper.empty()) raise(err::SubscriptOutOfRange);
      // Only the last dimension may change.
      for (std::size_t d = 0; d + 1 < upper.size() && d < old->upper.size(); ++d)
        if (old->upper[d] != upper[d]) raise(err::SubscriptOutOfRange);
      ArrayBlock* now = fresh.arrayBlock();
      now->nesting = old->nesting;
      Indices ix;
      ix.n = upper.size();
      for (std::size_t off = 0; off < now->size(); ++off) {
        // The multi-index of this element, last dimension fastest.
        std::size_t rest = off;
        bool inside = !old->upper.empty();
        for (std::size_t d = upper.size(); d-- > 0;) {
          const std::size_t extent = static_cast<std::size_t>(upper[d]) + 1;
          ix.v[d] = static_cast<int32_t>(rest % extent);
          rest /= extent;
          if (inside && ix.v[d] > old->upper[d]) inside = false;
        }
        if (inside) {
          const std::size_t from = offsetIn(*old, ix);
          if (old->compact)
            now->cells[off] = old->cells[from];
          else
            now->items[off] = old->items[from];
        }
        if ((off & 0x3FFFF) == 0x3FFFF) ctx.eng.checkpointNow();
      }
    }
    item.target->assign(ctx, std::move(fresh));
  }
  return Flow::Normal;
}

namespace {
// A condition that fails under On Error Resume Next counts as met: the run resumes at the
// statement after the failing one, the first of the block the condition guards.
template <class Condition>
bool testOrResume(const Condition& cond, const Stmt& s, Ctx& ctx) {
  try {
    return cond.test(ctx);
  } catch (ScriptException& e) {
    if (!recoverAt(e, s, ctx)) throw;
    return true;
  }
}
}  // namespace

Flow IfStmt::exec(Ctx& ctx) const {
  auto arm = arms.begin();
  if (firstCompare) {
    if (testOrResume(*firstCompare, *this, ctx)) return execBlock(arm->second, ctx);
    ++arm;
  }
  for (; arm != arms.end(); ++arm)
    if (testOrResume(*arm->first, *this, ctx)) return execBlock(arm->second, ctx);
  if (elseBlock.empty()) return Flow::Normal;
  return execBlock(elseBlock, ctx);
}

Flow SelectStmt::exec(Ctx& ctx) const {
  // The subject is evaluated once and compared as a value held, never as a literal. When it
  // fails under On Error Resume Next the run resumes in the first case's statements.
  Value s;
  try {
    s = subject->eval(ctx);
  } catch (ScriptException& e) {
    if (!recoverAt(e, *this, ctx)) throw;
    return execBlock(arms.empty() ? elseBlock : arms.front().body, ctx);
  }
  const bool wholeSubject = s.type() == VType::Integer || s.type() == VType::Long;
  for (const CaseArm& arm : arms) {
    for (const auto& v : arm.values) {
      Value tmp;
      const Value& c = v->read(ctx, tmp);
      if (wholeSubject && (c.type() == VType::Integer || c.type() == VType::Long)) {
        if (s.intPayload() == c.intPayload()) return execBlock(arm.body, ctx);
      } else if (compareValues(s, c, false, v->literal) == 0) {
        return execBlock(arm.body, ctx);
      }
    }
  }
  return execBlock(elseBlock, ctx);
}

namespace {
Value numericBound(Value v) {
  if (v.isString() || v.isEmpty() || v.type() == VType::Boolean) {
    if (v.isString()) return Value::real(v.toDouble());
    return Value::whole(v.isEmpty() ? 0 : v.intPayload());
  }
  if (!v.isNumberLike()) raise(v.isNull() ? err::InvalidUseOfNull : err::TypeMismatch);
  return v;
}
}  // namespace

Flow ForStmt::exec(Ctx& ctx) const {
  makeGlobals(ctx.eng.globals, makes);
  Value start, end, stepValue;
  try {
    start = numericBound(from->eval(ctx));
    end = numericBound(to->eval(ctx));
    stepValue = step ? numericBound(step->eval(ctx)) : Value::integer(1);
  } catch (ScriptException& e) {
    // Under On Error Resume Next the loop is skipped, and Next reports it was never begun.
    if (e.fatal || !ctx.frame->resumeNext) throw;
    raise(err::ForNotInitialized);
  }
  const bool up = stepValue.toDouble() >= 0;
  const double endReal = end.toDouble();
  var->assign(ctx, start);
  Value* loc = var->location(ctx);
  for (;;) {
    const Value& cur = *loc;
    if (cur.isIntegral() && end.isIntegral()) {
      const int32_t c = cur.intPayload(), e = end.intPayload();
      if (up ? c > e : c < e) break;
    } else {
      const double c = cur.toDouble();
      if (up ? c > endReal : c < endReal) break;
    }
    const Flow f = execBlock(body, ctx);
    if (f == Flow::ExitFor) break;
    if (f != Flow::Normal) return f;
    ctx.eng.checkpoint();
    if (bothWhole(*loc, stepValue)) {
      if (stepValue.type() == VType::Integer
              ? loc->addInPlace(stepValue.intPayload())
              : (loc->type() == VType::Long && loc->addInPlace(stepValue.intPayload())))
        continue;
      *loc = wholeResult(static_cast<int64_t>(loc->intPayload()) + stepValue.intPayload(), *loc, stepValue);
    } else {
      *loc = opAdd(*loc, stepValue);
    }
  }
  return Flow::Normal;
}

Flow ForEachStmt::exec(Ctx& ctx) const {
  makeGlobals(ctx.eng.globals, makes);
  const Value c = collection->eval(ctx);
  if (!c.isArray()) raise(err::NotACollection);
  const ArrayBlock* a = c.arrayBlock();  // c keeps this block alive while the body runs
  const std::size_t dims = a->upper.size();
  Indices ix;
  ix.n = dims;
  for (std::size_t d = 0; d < dims; ++d) ix.v[d] = 0;
  for (std::size_t i = 0; i < a->size(); ++i) {
    if (dims <= 1) {
      var->assign(ctx, a->get(i));
    } else {
      // The first index varies fastest.
      var->assign(ctx, a->get(offsetIn(*a, ix)));
      for (std::size_t d = 0; d < dims && ++ix.v[d] > a->upper[d]; ++d) ix.v[d] = 0;
    }
    const Flow f = execBlock(body, ctx);
    if (f == Flow::ExitFor) break;
    if (f != Flow::Normal) return f;
    ctx.eng.checkpoint();
  }
  return Flow::Normal;
}

Flow DoStmt::exec(Ctx& ctx) const {
  for (;;) {
    // A failing test at the top resumes in the body; one at the bottom, after the loop.
    if (cond && testFirst) {
      bool enter;
      try {
        enter = cond->test(ctx) != until;
      } catch (ScriptException& e) {
        if (!recoverAt(e, *this, ctx)) throw;
        enter = true;
      }
      if (!enter) break;
    }
    const Flow f = execBlock(body, ctx);
    if (f == Flow::ExitDo && !wend) break;
    if (f != Flow::Normal) return f;
    if (cond && !testFirst && cond->test(ctx) == until) break;
    ctx.eng.checkpoint();
  }
  return Flow::Normal;
}

Flow OnErrorStmt::exec(Ctx& ctx) const {
  ctx.frame->resumeNext = resumeNext;
  ctx.eng.errObject.clear();
  return Flow::Normal;
}

}  // namespace zv::script
